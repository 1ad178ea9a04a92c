#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/AudioClip.h"

namespace eng {

// Renders a sound parameter file to 16-bit mono PCM at AudioClip::kRate.
//
// An effect is one voice, or {"layers": [voice, ...], "volume": v} mixed:
//   wave       "square" | "saw" | "sine" | "triangle" | "noise"   (square)
//   frequency  start pitch in Hz (440); noise uses it for its colour
//   slide      pitch change in octaves per second (0); deltaSlide per second² (0)
//   minFrequency, vibratoDepth (fraction), vibratoSpeed (Hz)
//   duty, dutySweep (per second)       square only
//   attack, sustain, decay             envelope in seconds (0, 0.1, 0.1)
//   punch                              extra loudness fading over the sustain
//   arpeggio {"at": s, "factor": f}    one pitch jump
//   repeat                             restart the pitch sweep every s seconds
//   lowPass, highPass                  one-pole filter cut-offs in Hz (off)
//   volume (0.5), delay (layer start in seconds), seed (noise)
//
// A tune is {"type": "music", "tempo": bpm, "volume": v, "tracks": [...]}: each
// track has a wave, volume, duty, attack, decay, sustainLevel, release, octave,
// repeat and "notes": "C4 E4 G4:2 r:0.5 Bb3" (name, octave, beats after ':';
// r is a rest). Tracks play together; the tune lasts as long as its longest.
//
// On a fault returns false with "FILE: PATH: problem".
bool RenderSoundJson(const nlohmann::json& j, const std::string& file, AudioClip& out, std::string& error);

// Checks the file as RenderSoundJson does and gives the clip its rate, channels
// and duration, but no samples: what a run without a sound device needs.
bool MeasureSoundJson(const nlohmann::json& j, const std::string& file, AudioClip& out, std::string& error);

// Raised whenever the synthesiser would turn the same file into other
// samples; clips cached by an older synthesiser are then made again.
constexpr int kSynthVersion = 1;

}  // namespace eng

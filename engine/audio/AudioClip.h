#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class ClipSamples;

// Decoded sound data shared by every source that plays it. WAV clips hold
// 16-bit PCM at kRate; OGG clips keep their encoded bytes for the backend that
// plays them. Synthesised clips as AudioClips::Get gives them carry no samples
// but the means to make them (`synth`): the null backend needs only the
// duration, a real device asks for the samples when it first plays the clip.
struct AudioClip {
  static constexpr int kRate = 44100;
  // From this length on a clip is played as a stream, never held whole by the
  // mixer (the mixer's own copy of a long tune is several times its size).
  static constexpr double kStreamSeconds = 8;

  std::string name;
  std::string file;
  int rate = kRate;
  int channels = 1;
  std::vector<std::int16_t> samples;  // interleaved when stereo
  std::vector<std::uint8_t> encoded;  // OGG Vorbis file bytes
  double duration = 0;                // seconds
  std::shared_ptr<ClipSamples> synth;

  bool isEncoded() const { return !encoded.empty(); }
  bool streamed() const { return !isEncoded() && duration >= kStreamSeconds; }
  size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

}  // namespace eng

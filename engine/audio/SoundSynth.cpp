/*
 * Turns JSON descriptions of sounds into 16-bit mono samples, or only checks them and works out
 * their duration. Synthesise picks one of three shapes: a tune with tracks, an effect with layers,
 * or a single effect voice. Each part is read and range-checked, then added into one float buffer
 * that ToPcm converts at the end. Measuring takes the same path with a null buffer, so both modes
 * apply the same checks and arrive at the same length. A fault found by the reader travels as a
 * JsonFault up to Synthesise, which turns it into an error text.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>

#include "engine/content/JsonPathReader.h"

namespace eng {

using json = nlohmann::json;

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr double kMaxEffectSeconds = 20;
constexpr double kMaxMusicSeconds = 600;

enum class Wave { Square, Saw, Sine, Triangle, Noise };

class Reader : public JsonPathReader {
 public:
  // A number in [lo, hi], or the fallback when absent.
  float Number(const json& j, const char* key, float fallback, float lo, float hi) {
    if (!j.contains(key)) return fallback;
    Scope s(*this, key);
    const json& v = j[key];
    if (!v.is_number()) Fail(std::string("must be a number, got ") + v.type_name());
    float f = v.get<float>();
    // Written as a negated range test so that NaN fails as well.
    if (!(f >= lo && f <= hi)) Fail("must lie between " + Short(lo) + " and " + Short(hi) + ", got " + Short(f));
    return f;
  }
  Wave WaveOf(const json& j) {
    if (!j.contains("wave")) return Wave::Square;
    static const std::map<std::string, Wave> kWaves = {{"square", Wave::Square},
                                                       {"saw", Wave::Saw},
                                                       {"sine", Wave::Sine},
                                                       {"triangle", Wave::Triangle},
                                                       {"noise", Wave::Noise}};
    Scope s(*this, "wave");
    const json& v = j["wave"];
    auto it = v.is_string() ? kWaves.find(v.get<std::string>()) : kWaves.end();
    if (it == kWaves.end()) Fail("unknown wave " + v.dump() + " (square, saw, sine, triangle, noise)");
    return it->second;
  }
  static std::string Short(float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
    return buf;
  }
};

// Oscillator with the sfxr trick for noise: 32 random values per period, so
// the frequency colours the noise from rumble to hiss.
class Oscillator {
 public:
  // The generator is made of shifts and xors, which would stay at 0 for ever from a seed of 0, so
  // 1 takes its place.
  Oscillator(Wave w, std::uint32_t seed) : wave_(w), rng_(seed ? seed : 1) { Refill(); }
  float Next(float freq, float duty) {
    // The phase counts periods from 0 up to 1, so a frequency of a quarter of the sample rate
    // moves it 0.25 per sample. Keeping it between calls lets the pitch change without a jump in
    // the wave.
    phase_ += freq / AudioClip::kRate;
    if (phase_ >= 1) {
      phase_ -= std::floor(phase_);
      if (wave_ == Wave::Noise) Refill();
    }
    switch (wave_) {
      case Wave::Square: return phase_ < duty ? 1.0f : -1.0f;
      case Wave::Saw: return 2 * phase_ - 1;
      case Wave::Sine: return std::sin(kTwoPi * phase_);
      // Runs from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then back down.
      case Wave::Triangle: return 1 - 4 * std::fabs(phase_ - 0.5f);
      // Phase 0.5 picks value 16; the mask keeps the index inside the 32 entries.
      case Wave::Noise: return noise_[static_cast<size_t>(phase_ * 32) & 31];
    }
    return 0;
  }

 private:
  void Refill() {
    for (float& n : noise_) {
      rng_ ^= rng_ << 13;
      rng_ ^= rng_ >> 17;
      rng_ ^= rng_ << 5;
      // Maps the low 16 bits onto -1 to 1: 0 gives -1 and 65535 gives 1.
      n = static_cast<float>(rng_ & 0xffff) / 32767.5f - 1.0f;
    }
  }
  Wave wave_;
  std::uint32_t rng_;
  float phase_ = 0;
  std::array<float, 32> noise_{};
};

// One-pole low- and high-pass filters; a cut-off of 0 leaves the signal alone.
class Filter {
 public:
  Filter(float lowPass, float highPass) {
    // The share of the remaining distance to the input that the filter covers in each sample; a
    // higher cut-off brings it nearer to 1, so the output follows faster.
    if (lowPass > 0) lpA_ = 1 - std::exp(-kTwoPi * lowPass / AudioClip::kRate);
    if (highPass > 0) hpA_ = 1 - std::exp(-kTwoPi * highPass / AudioClip::kRate);
  }
  float Run(float x) {
    if (lpA_ > 0) x = lp_ += lpA_ * (x - lp_);
    if (hpA_ > 0) {
      // hp_ follows the slow part of the signal, and subtracting it leaves the fast part. This
      // runs on the output of the low-pass, so both together pass a band.
      hp_ += hpA_ * (x - hp_);
      x -= hp_;
    }
    return x;
  }

 private:
  float lpA_ = 0, hpA_ = 0, lp_ = 0, hp_ = 0;
};

// The settings of one effect voice. Times are in seconds, slide is in octaves per second and
// deltaSlide in octaves per second squared. Zero turns off arpAt, repeat and both filters.
struct Voice {
  Wave wave = Wave::Square;
  float frequency = 440, minFrequency = 20, slide = 0, deltaSlide = 0;
  float vibratoDepth = 0, vibratoSpeed = 0;
  float duty = 0.5f, dutySweep = 0;
  float attack = 0, sustain = 0.1f, punch = 0, decay = 0.1f;
  float arpAt = 0, arpFactor = 1;
  float repeat = 0;
  float lowPass = 0, highPass = 0;
  float volume = 0.5f, delay = 0;
  std::uint32_t seed = 1;
  float length() const { return delay + attack + sustain + decay; }
};

Voice ReadVoice(Reader& r, const json& j) {
  r.Only(j, {"wave",   "frequency", "minFrequency", "slide",   "deltaSlide", "vibratoDepth", "vibratoSpeed",
             "duty",   "dutySweep", "attack",       "sustain", "punch",      "decay",        "arpeggio",
             "repeat", "lowPass",   "highPass",     "volume",  "delay",      "seed"});
  Voice v;
  v.wave = r.WaveOf(j);
  v.frequency = r.Number(j, "frequency", v.frequency, 1, 20000);
  v.minFrequency = r.Number(j, "minFrequency", v.minFrequency, 1, 20000);
  v.slide = r.Number(j, "slide", 0, -64, 64);
  v.deltaSlide = r.Number(j, "deltaSlide", 0, -256, 256);
  v.vibratoDepth = r.Number(j, "vibratoDepth", 0, 0, 1);
  v.vibratoSpeed = r.Number(j, "vibratoSpeed", 0, 0, 100);
  v.duty = r.Number(j, "duty", v.duty, 0, 1);
  v.dutySweep = r.Number(j, "dutySweep", 0, -10, 10);
  v.attack = r.Number(j, "attack", v.attack, 0, 10);
  v.sustain = r.Number(j, "sustain", v.sustain, 0, 10);
  v.punch = r.Number(j, "punch", 0, 0, 4);
  v.decay = r.Number(j, "decay", v.decay, 0, 10);
  v.repeat = r.Number(j, "repeat", 0, 0, 10);
  v.lowPass = r.Number(j, "lowPass", 0, 0, 22050);
  v.highPass = r.Number(j, "highPass", 0, 0, 22050);
  v.volume = r.Number(j, "volume", v.volume, 0, 1);
  v.delay = r.Number(j, "delay", 0, 0, 10);
  v.seed = static_cast<std::uint32_t>(r.Number(j, "seed", 1, 0, 1e9f));
  if (j.contains("arpeggio")) {
    Reader::Scope s(r, "arpeggio");
    const json& a = j["arpeggio"];
    r.Only(a, {"at", "factor"});
    v.arpAt = r.Number(a, "at", 0, 0, 10);
    v.arpFactor = r.Number(a, "factor", 1, 0.01f, 100);
  }
  // No part can be negative, so this happens only when all three are 0. Sustain and decay default
  // to 0.1, so both must have been set to 0 explicitly.
  if (v.attack + v.sustain + v.decay <= 0) r.Fail("the sound has no length (attack + sustain + decay is 0)");
  return v;
}

// Without `mix` only the length (in samples) is taken.
void RenderVoice(const Voice& v, std::vector<float>* mixOut, size_t& length) {
  const size_t start = static_cast<size_t>(std::lround(v.delay * AudioClip::kRate));
  const size_t n = static_cast<size_t>(std::lround((v.attack + v.sustain + v.decay) * AudioClip::kRate));
  // Layers overlap rather than follow one another, so the sound is as long as the layer that ends
  // last, its delay included.
  length = std::max(length, start + n);
  if (!mixOut) return;
  std::vector<float>& mix = *mixOut;
  Oscillator osc(v.wave, v.seed);
  Filter filter(v.lowPass, v.highPass);
  if (mix.size() < start + n) mix.resize(start + n, 0.0f);
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / AudioClip::kRate;
    // Repeating restarts the slide and the arpeggio only; vibrato, duty sweep and envelope keep
    // running on t. With repeat 0.2, t = 0.5 gives tp = 0.1.
    float tp = v.repeat > 0 ? std::fmod(t, v.repeat) : t;
    // With slide -2 and deltaSlide 4, half a second in gives -1 + 0.5 = -0.5 octaves, so 440 Hz
    // has fallen to about 311.
    float octaves = v.slide * tp + 0.5f * v.deltaSlide * tp * tp;
    float f = v.frequency * std::exp2(octaves);
    if (v.arpAt > 0 && tp >= v.arpAt) f *= v.arpFactor;
    if (v.vibratoDepth > 0) f *= 1 + v.vibratoDepth * std::sin(kTwoPi * v.vibratoSpeed * t);
    // minFrequency is read with an upper limit of 20000, so the bounds are never the wrong way
    // round.
    f = std::clamp(f, v.minFrequency, 20000.0f);
    // Kept off 0 and 1, where a square wave would become a constant level and fall silent.
    float duty = std::clamp(v.duty + v.dutySweep * t, 0.02f, 0.98f);
    float env;
    // With attack 0.1, sustain 0.2, punch 1 and decay 0.4, the envelope is 0.5 at t = 0.05, jumps
    // to 2 at 0.1, sinks to 1 at 0.3 and is 0.5 at 0.5. A zero attack or sustain is never divided
    // by, since its branch cannot be entered.
    if (t < v.attack) env = t / v.attack;
    else if (t < v.attack + v.sustain) env = 1 + v.punch * (1 - (t - v.attack) / v.sustain);
    else env = v.decay > 0 ? 1 - (t - v.attack - v.sustain) / v.decay : 0;
    // Added rather than assigned, so layers sum. The filter sees the bare wave, before the
    // envelope and volume shape it.
    mix[start + i] += filter.Run(osc.Next(f, duty)) * std::max(env, 0.0f) * v.volume;
  }
}

// --- music -------------------------------------------------------------------

struct Note {
  float freq = 0;  // 0: rest
  float beats = 1;
};

// Takes a letter in either case, an optional # or b, and exactly one octave digit, then counts
// semitones from A4. A4 gives 5 * 12 + 9 = 69 and so 440 Hz; Bb2 gives 3 * 12 + 10 = 46. The token
// must not be empty, which ReadNotes makes sure of.
float NoteFrequency(Reader& r, const std::string& tok, int octaveShift) {
  static const int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(tok[0])));
  if (letter < 'A' || letter > 'G') r.Fail("bad note '" + tok + "' (like C4, F#3, Bb2 or r)");
  int semi = kSemis[letter - 'A'];
  size_t i = 1;
  // A 'b' is a flat only in second place, so "b3" is the note B and "bb3" is B flat.
  if (i < tok.size() && tok[i] == '#') ++semi, ++i;
  else if (i < tok.size() && tok[i] == 'b') --semi, ++i;
  if (i >= tok.size() || !std::isdigit(static_cast<unsigned char>(tok[i])) || i + 1 != tok.size())
    r.Fail("bad note '" + tok + "' (like C4, F#3, Bb2 or r)");
  int octave = tok[i] - '0' + octaveShift;
  int midi = (octave + 1) * 12 + semi;
  return 440.0f * std::exp2((midi - 69) / 12.0f);
}

std::vector<Note> ReadNotes(Reader& r, const json& j, int octaveShift) {
  Reader::Scope s(r, "notes");
  std::vector<std::string> tokens;
  if (j.is_string()) {
    std::string text = j.get<std::string>(), cur;
    // The added space ends the last token, which would otherwise never be pushed.
    for (char ch : text + " ") {
      if (std::isspace(static_cast<unsigned char>(ch))) {
        if (!cur.empty()) tokens.push_back(cur), cur.clear();
      } else {
        cur += ch;
      }
    }
  } else if (j.is_array()) {
    for (auto& e : j) {
      if (!e.is_string()) r.Fail("notes are texts like \"C4:2\"");
      tokens.push_back(e.get<std::string>());
    }
  } else {
    r.Fail("notes must be a text or an array of texts");
  }
  if (tokens.empty()) r.Fail("a track needs notes");
  std::vector<Note> notes;
  for (const std::string& tok : tokens) {
    Note n;
    std::string name = tok;
    if (size_t colon = tok.find(':'); colon != std::string::npos) {
      name = tok.substr(0, colon);
      try {
        size_t used = 0;
        n.beats = std::stof(tok.substr(colon + 1), &used);
        // stof stops quietly at the first character it cannot use, so "C4:2x" would pass as 2.
        // Throwing here joins the path of stof's own exceptions, and all end in the same message.
        if (used != tok.size() - colon - 1) throw std::invalid_argument("trailing");
      } catch (const std::exception&) {
        r.Fail("bad beat count in '" + tok + "'");
      }
      if (!(n.beats > 0 && n.beats <= 64)) r.Fail("beats of '" + tok + "' must lie above 0 and at most 64");
    }
    if (name.empty()) r.Fail("bad note '" + tok + "'");
    n.freq = (name == "r" || name == "-") ? 0.0f : NoteFrequency(r, name, octaveShift);
    notes.push_back(n);
  }
  return notes;
}

// Renders the tracks one after another into the same buffer, each starting at time 0, so they
// sound together and the longest sets the length. While measuring, each track is still read and
// checked before it is skipped.
void RenderMusic(Reader& r, const json& j, std::vector<float>* mixOut, size_t& length) {
  r.Only(j, {"type", "tempo", "volume", "tracks"});
  float tempo = r.Number(j, "tempo", 120, 10, 400);
  float master = r.Number(j, "volume", 1, 0, 1);
  if (!j.contains("tracks") || !j["tracks"].is_array() || j["tracks"].empty()) r.Fail("a tune needs \"tracks\"");
  // Seconds per beat: 0.5 at tempo 120, so 8 beats repeated twice last 8 seconds.
  const float beat = 60.0f / tempo;
  Reader::Scope ts(r, "tracks");
  for (size_t ti = 0; ti < j["tracks"].size(); ++ti) {
    Reader::Scope s(r, std::to_string(ti));
    const json& t = j["tracks"][ti];
    r.Only(t, {"wave", "volume", "duty", "attack", "decay", "sustainLevel", "release", "octave", "repeat", "notes"});
    Wave wave = r.WaveOf(t);
    float vol = r.Number(t, "volume", 0.5f, 0, 1) * master;
    float duty = r.Number(t, "duty", 0.5f, 0, 1);
    float attack = r.Number(t, "attack", 0.01f, 0, 4);
    float decay = r.Number(t, "decay", 0.1f, 0, 4);
    float level = r.Number(t, "sustainLevel", 0.7f, 0, 1);
    float release = r.Number(t, "release", 0.05f, 0, 4);
    int octave = static_cast<int>(r.Number(t, "octave", 0, -4, 4));
    int repeat = static_cast<int>(r.Number(t, "repeat", 1, 1, 256));
    if (!t.contains("notes")) r.Fail("a track needs notes");
    std::vector<Note> notes = ReadNotes(r, t["notes"], octave);
    double beats = 0;
    for (const Note& n : notes) beats += n.beats;
    double seconds = beats * beat * repeat;
    // Checked before the buffer grows, so an overlong tune never claims the memory.
    if (seconds > kMaxMusicSeconds) r.Fail("the tune lasts over " + Reader::Short(kMaxMusicSeconds) + " seconds");
    size_t total = static_cast<size_t>(std::lround(seconds * AudioClip::kRate));
    length = std::max(length, total);
    if (!mixOut) continue;
    std::vector<float>& mix = *mixOut;
    if (mix.size() < total) mix.resize(total, 0.0f);
    // Seeds start at 1 and differ by track, so two noise tracks do not play identical noise.
    Oscillator osc(wave, static_cast<std::uint32_t>(ti + 1));
    size_t pos = 0;
    double at = 0;
    for (int rep = 0; rep < repeat; ++rep)
      for (const Note& n : notes) {
        // Note ends are rounded from a running total, not from each note's own length, so rounding
        // errors do not add up and tracks stay in step.
        at += n.beats * beat;
        // The running sum may differ slightly from the total worked out above; the limit keeps
        // writes inside this track's samples.
        size_t end = std::min(total, static_cast<size_t>(std::lround(at * AudioClip::kRate)));
        float len = static_cast<float>(end - pos) / AudioClip::kRate;
        // A rest has frequency 0 and writes nothing, but pos still moves past it.
        for (size_t i = pos; n.freq > 0 && i < end; ++i) {
          float u = static_cast<float>(i - pos) / AudioClip::kRate;
          // With the defaults, 0.06 seconds into a note is halfway through the decay, giving 1 -
          // 0.3 * 0.5 = 0.85.
          float env = u < attack ? u / attack : u < attack + decay ? 1 - (1 - level) * (u - attack) / decay : level;
          if (float left = len - u; left < release) env *= left / release;  // no clicks between notes
          mix[i] += osc.Next(n.freq, duty) * env * vol;
        }
        pos = end;
      }
  }
}

// The duration comes from the length and not from the samples, so it is right without a buffer
// too. Summed layers can exceed 1, so values are clamped before scaling to keep them within 16
// bits: 1.3 becomes 32767.
void ToPcm(const std::vector<float>* mix, size_t length, float volume, AudioClip& out) {
  out.samples.clear();
  if (mix) {
    out.samples.resize(mix->size());
    for (size_t i = 0; i < mix->size(); ++i)
      out.samples[i] = static_cast<std::int16_t>(std::lround(std::clamp((*mix)[i] * volume, -1.0f, 1.0f) * 32767));
  }
  out.rate = AudioClip::kRate;
  out.channels = 1;
  out.duration = static_cast<double>(length) / AudioClip::kRate;
}

// Returns false with the file, the place in the JSON and the problem in error. ToPcm comes last on
// each path, so after such a fault out is unchanged.
bool Synthesise(const json& j, const std::string& file, AudioClip& out, std::string& error, bool render) {
  Reader r;
  std::vector<float> mixBuffer;
  std::vector<float>* mix = render ? &mixBuffer : nullptr;
  size_t length = 0;
  try {
    if (!j.is_object()) r.Fail(std::string("expected an object, got ") + j.type_name());
    if (j.contains("type")) {
      Reader::Scope s(r, "type");
      if (j["type"] != "music" && j["type"] != "effect") r.Fail("type is \"effect\" or \"music\"");
    }
    if (j.value("type", "") == "music") {
      RenderMusic(r, j, mix, length);
      ToPcm(mix, length, 1, out);
      return true;
    }
    float volume = 1;
    if (j.contains("layers")) {
      r.Only(j, {"type", "layers", "volume"});
      volume = r.Number(j, "volume", 1, 0, 1);
      Reader::Scope s(r, "layers");
      if (!j["layers"].is_array() || j["layers"].empty()) r.Fail("layers must be a non-empty array");
      for (size_t i = 0; i < j["layers"].size(); ++i) {
        Reader::Scope ls(r, std::to_string(i));
        Voice v = ReadVoice(r, j["layers"][i]);
        // The limit includes the layer's delay, not just its audible part.
        if (v.length() > kMaxEffectSeconds) r.Fail("an effect lasts at most 20 seconds");
        RenderVoice(v, mix, length);
      }
    } else {
      // ReadVoice rejects keys it does not know, "type" among them, so that key is removed from a
      // copy first.
      json voice = j;
      voice.erase("type");
      Voice v = ReadVoice(r, voice);
      if (v.length() > kMaxEffectSeconds) r.Fail("an effect lasts at most 20 seconds");
      RenderVoice(v, mix, length);
    }
    ToPcm(mix, length, volume, out);
  } catch (const JsonFault& f) {
    error = file + ": " + f.where + ": " + f.problem;
    return false;
  }
  return true;
}

}  // namespace

bool RenderSoundJson(const json& j, const std::string& file, AudioClip& out, std::string& error) {
  return Synthesise(j, file, out, error, true);
}

// Leaves the samples empty but sets the same rate, channels and duration as a full render.
bool MeasureSoundJson(const json& j, const std::string& file, AudioClip& out, std::string& error) {
  return Synthesise(j, file, out, error, false);
}

}  // namespace eng

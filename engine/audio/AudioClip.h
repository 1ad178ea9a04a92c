#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Decoded sound data shared by every source that plays it. Synthesised and WAV
// clips hold 16-bit PCM at kRate; OGG clips keep their encoded bytes for the
// backend that plays them (the null backend needs only the duration).
struct AudioClip {
  static constexpr int kRate = 44100;

  std::string name;
  std::string file;
  int rate = kRate;
  int channels = 1;
  std::vector<std::int16_t> samples;  // interleaved when stereo
  std::vector<std::uint8_t> encoded;  // OGG Vorbis file bytes
  double duration = 0;                // seconds

  bool isEncoded() const { return !encoded.empty(); }
  size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

}  // namespace eng

#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

// Loads sound clips by name from assets/sounds (<name>.json synthesised,
// .wav or .ogg) and keeps them, so each file is read once. Synthesised clips
// are checked and measured here; their samples are made only when a device
// plays them, and kept in the synth cache folder for the next start.
class AudioClips {
 public:
  // Null when the sound cannot be used; the reason, naming the file, is logged
  // once per name.
  static std::shared_ptr<const AudioClip> Get(const std::string& name);
  // The whole clip, samples included (content checks, tools).
  static std::shared_ptr<const AudioClip> LoadFile(const std::filesystem::path& file, const std::string& name,
                                                   std::string& error);
  static void ClearCache();
  // Where synthesised samples are kept between runs; an empty folder keeps
  // none. Until it is set, SynthCache::DefaultFolder() is used.
  static void SetCacheFolder(std::filesystem::path folder);
  static std::filesystem::path CacheFolder();
};

// A RIFF/WAVE image of 16-bit PCM, the form SDL_mixer takes from memory.
std::vector<std::uint8_t> EncodeWav(const AudioClip& clip);
std::vector<std::uint8_t> EncodeWav(int rate, int channels, const std::vector<std::int16_t>& samples);

// Reads channels, rate and duration from an Ogg Vorbis file's first and last
// pages without decoding it; false when the bytes are not Ogg Vorbis.
bool ProbeOggVorbis(const std::vector<std::uint8_t>& bytes, int& channels, int& rate, double& duration);

}  // namespace eng

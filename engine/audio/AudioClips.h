#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

// Loads sound clips by name from assets/sounds (<name>.json synthesised,
// .wav or .ogg) and keeps them, so each file is read and rendered once.
class AudioClips {
 public:
  // Null when the sound cannot be used; the reason, naming the file, is logged
  // once per name.
  static std::shared_ptr<const AudioClip> Get(const std::string& name);
  static std::shared_ptr<const AudioClip> LoadFile(const std::filesystem::path& file, const std::string& name,
                                                   std::string& error);
  static void ClearCache();
};

// A RIFF/WAVE image of 16-bit PCM, the form SDL_mixer takes from memory.
std::vector<std::uint8_t> EncodeWav(const AudioClip& clip);

// Reads channels, rate and duration from an Ogg Vorbis file's first and last
// pages without decoding it; false when the bytes are not Ogg Vorbis.
bool ProbeOggVorbis(const std::vector<std::uint8_t>& bytes, int& channels, int& rate, double& duration);

}  // namespace eng

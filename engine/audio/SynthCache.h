#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Synthesised clips kept on disk so a later start reads them instead of
// synthesising again. An entry is keyed by a hash of the sound file and the
// synthesiser's version, so editing the file or changing the synthesiser
// makes it anew; a truncated or damaged entry reads as a miss. Entries are
// written to a temporary file and renamed, so a reader never sees half of one.
class SynthCache {
 public:
  struct Pcm {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
  };

  // An empty folder keeps nothing (every Load misses, Store does nothing).
  explicit SynthCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // $XDG_CACHE_HOME/grumo/sounds, else ~/.cache/grumo/sounds; empty when
  // neither can be found.
  static std::filesystem::path DefaultFolder();
  // The key of a sound file's bytes under a synthesiser version.
  static std::uint64_t Key(const std::string& fileBytes, int synthVersion);
  static std::uint64_t Key(const std::string& fileBytes);  // the current version

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path EntryFile(const std::string& name, std::uint64_t key) const;

  std::optional<Pcm> Load(const std::string& name, std::uint64_t key) const;
  // Replaces any older entry of the same name; false when it cannot be written.
  bool Store(const std::string& name, std::uint64_t key, const Pcm& pcm) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace eng

#pragma once
#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/SynthCache.h"

namespace eng {

// The samples of one synthesised clip, made on the first request only: read
// back from the synth cache, or synthesised and stored there. A clip is
// described (checked, its duration known) without them, so runs that play
// into no device never make them at all.
class ClipSamples {
 public:
  using Pcm = std::shared_ptr<const SynthCache::Pcm>;  // null when they cannot be made

  ClipSamples(std::string name, std::string file, nlohmann::json params, std::uint64_t key,
              std::filesystem::path cacheFolder);

  // Waits for them (made here, or by a request already running elsewhere).
  Pcm Get();
  // Makes them on another thread (here, where the platform has none); the
  // future is shared by every caller.
  std::shared_future<Pcm> Request();
  // Whether the last making found them in the cache (tests, benchmarks).
  bool fromCache() const { return fromCache_; }

 private:
  Pcm Make();

  std::string name_, file_;
  nlohmann::json params_;
  std::uint64_t key_;
  SynthCache cache_;
  std::atomic<bool> fromCache_{false};
  std::mutex mutex_;
  std::shared_future<Pcm> future_;  // destroyed first: waits for a making still running
};

}  // namespace eng

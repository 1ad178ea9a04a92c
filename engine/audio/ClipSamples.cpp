#include "engine/audio/ClipSamples.h"

#include "engine/audio/SoundSynth.h"
#include "engine/platform/Threads.h"

namespace eng {

ClipSamples::ClipSamples(std::string name, std::string file, nlohmann::json params, std::uint64_t key,
                         std::filesystem::path cacheFolder)
    : name_(std::move(name)),
      file_(std::move(file)),
      params_(std::move(params)),
      key_(key),
      cache_(std::move(cacheFolder)) {}

ClipSamples::Pcm ClipSamples::Make() {
  if (auto hit = cache_.Load(name_, key_)) {
    fromCache_ = true;
    return std::make_shared<const SynthCache::Pcm>(std::move(*hit));
  }
  fromCache_ = false;
  AudioClip clip;
  std::string error;
  // The file was checked when the clip was described, so this cannot fail
  // short of running out of memory.
  if (!RenderSoundJson(params_, file_, clip, error)) return nullptr;
  auto pcm = std::make_shared<SynthCache::Pcm>();
  pcm->rate = clip.rate;
  pcm->channels = clip.channels;
  pcm->samples = std::move(clip.samples);
  cache_.Store(name_, key_, *pcm);  // a cache that cannot be written only costs the next start
  return pcm;
}

ClipSamples::Pcm ClipSamples::Get() {
  std::shared_future<Pcm> f;
  {
    std::lock_guard lock(mutex_);
    if (!future_.valid()) future_ = std::async(std::launch::deferred, [this] { return Make(); }).share();
    f = future_;
  }
  return f.get();
}

std::shared_future<ClipSamples::Pcm> ClipSamples::Request() {
  std::lock_guard lock(mutex_);
  if (future_.valid()) return future_;
  if constexpr (kPlatformHasThreads) {
    future_ = std::async(std::launch::async, [this] { return Make(); }).share();
  } else {
    std::promise<Pcm> made;
    made.set_value(Make());
    future_ = made.get_future().share();
  }
  return future_;
}

}  // namespace eng

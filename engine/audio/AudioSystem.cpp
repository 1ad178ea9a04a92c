/*
 * Hands out voice numbers to sources and forwards their sounds to the current backend, keeping a
 * bounded queue of accepted plays until TakePlays empties it. Numbers belong to this class rather
 * than to a backend, which is why they survive a switch.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
constexpr size_t kMaxPending = 4096;
}

AudioSystem::AudioSystem(Engine&) : backend_(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() { backend_->StopAll(); }

bool AudioSystem::UseSdlBackend() {
  auto sdl = std::make_unique<SdlAudioBackend>();
  if (!sdl->ok()) {
    Log::Info("Audio: " + sdl->error() + "; sound stays off");
    return false;
  }
  SetBackend(std::move(sdl));
  return true;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Voices keep their numbers; whatever played on the old backend stops.
  backend_->StopAll();
  backend_ = std::move(backend);
}

std::vector<SoundPlay> AudioSystem::TakePlays() {
  std::vector<SoundPlay> out(pending_.begin(), pending_.end());
  pending_.clear();
  return out;
}

int AudioSystem::AcquireVoice() {
  // The number released last is reused first, so numbers stay low and backends that size storage
  // by voice stay small.
  if (!freeVoices_.empty()) {
    int v = freeVoices_.back();
    freeVoices_.pop_back();
    return v;
  }
  return nextVoice_++;
}

void AudioSystem::ReleaseVoice(int voice) {
  if (voice < 0) return;
  // Stopped before it is listed as free, so the next owner starts on a silent voice.
  backend_->Stop(voice);
  freeVoices_.push_back(voice);
}

bool AudioSystem::Play(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume, bool muted,
                       const std::string& source) {
  // A play the backend refuses is not recorded.
  if (!backend_->Play(voice, clip, loop, muted ? 0.0f : volume)) return false;
  pending_.push_back({source, clip->name, muted, loop, Time::time});
  if (pending_.size() > kMaxPending) pending_.pop_front();
  return true;
}

}  // namespace eng

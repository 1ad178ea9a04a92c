#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/StreamMixer.h"

struct Mix_Chunk;

namespace eng {

// SDL_mixer output: one mixer channel per voice for effects, which are turned
// into mixer chunks on first play and kept; long clips (music) are streamed
// through the mixer's music hook instead. SDL_AUDIODRIVER chooses the driver
// ("dummy" plays into nothing, for machines without a sound card).
class SdlAudioBackend : public AudioBackend {
 public:
  SdlAudioBackend();
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  // False when no device opened; error() says why.
  bool ok() const { return open_; }
  const std::string& error() const { return error_; }

  const char* name() const override { return "sdl"; }
  bool Play(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  void Pause(bool paused) override;
  void StopAll() override;
  // Streams running or waiting for their samples (tests).
  int streams() const { return streams_ ? streams_->streams() : 0; }
  int chunks() const { return static_cast<int>(chunks_.size()); }

 private:
  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
  bool EnsureChannel(int voice);

  struct Cached {
    std::shared_ptr<const AudioClip> clip;  // keeps the key alive
    Mix_Chunk* chunk = nullptr;
  };
  std::map<const AudioClip*, Cached> chunks_;
  std::unique_ptr<StreamMixer> streams_;
  int channels_ = 0;
  bool open_ = false;
  bool sdlInit_ = false;
  std::string error_;
};

}  // namespace eng

#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Subsystem.h"

namespace eng {

class Engine;

// One play of a source, as tests and the `sounds` command see it.
struct SoundPlay {
  std::string source;  // the source object's name ("stoneHit")
  std::string clip;
  bool muted = false;
  bool loop = false;
  double time = 0;  // game time of the play
};

// Owns the audio backend and the voices sources play on, and records every
// play whichever backend is in use. It starts with the null backend (headless
// runs and tests); the application switches to SDL_mixer for real output.
class AudioSystem : public Subsystem {
 public:
  explicit AudioSystem(Engine&);
  ~AudioSystem() override;

  // False (staying on the current backend, with a log line) when no device opens.
  bool UseSdlBackend();
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  const char* backendName() const { return backend_->name(); }

  // Plays since the last call, oldest first (the most recent few thousand).
  std::vector<SoundPlay> TakePlays();

  // --- used by AudioSource
  int AcquireVoice();
  void ReleaseVoice(int voice);
  bool Play(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume, bool muted,
            const std::string& source);
  void Stop(int voice) { backend_->Stop(voice); }
  void SetVolume(int voice, float volume) { backend_->SetVolume(voice, volume); }
  bool IsPlaying(int voice) const { return voice >= 0 && backend_->IsPlaying(voice); }

  void OnPause(bool paused) override { backend_->Pause(paused); }
  void OnQuit() override { backend_->StopAll(); }

 private:
  std::unique_ptr<AudioBackend> backend_;
  std::deque<SoundPlay> pending_;
  std::vector<int> freeVoices_;
  int nextVoice_ = 0;
};

}  // namespace eng

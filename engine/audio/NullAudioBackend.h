#pragma once
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

// No device: a voice counts as playing for its clip's duration of game time
// (for ever when looping), so isPlaying behaves as it would with sound.
class NullAudioBackend : public AudioBackend {
 public:
  const char* name() const override { return "null"; }
  bool Play(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  void StopAll() override { voices_.clear(); }
  float Volume(int voice) const;

 private:
  struct Voice {
    bool on = false;
    bool loop = false;
    double start = 0, duration = 0;
    float volume = 1;
  };
  Voice* At(int voice);
  std::vector<Voice> voices_;
};

}  // namespace eng

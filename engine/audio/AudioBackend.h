#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

namespace eng {

// Where sound goes. A voice is a slot the audio system hands to one source; a
// voice plays one clip at a time, and playing again restarts it.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  virtual bool Play(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) = 0;
  virtual void Stop(int voice) = 0;
  // Volume 0 keeps the clip running silently (how a source is muted).
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  virtual void Pause(bool /*paused*/) {}
  virtual void StopAll() = 0;
};

}  // namespace eng

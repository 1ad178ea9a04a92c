#pragma once
#include <SDL.h>

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSamples.h"

namespace eng {

// Long clips (music) mixed into the device output a block at a time, straight
// from their 16-bit samples: converted to the device format on the way, so no
// whole copy in the device format is ever made. A stream may start before its
// samples exist (they are being synthesised on another thread); it is silent
// until they arrive and then plays from their start. Muted streams keep
// running, so unmuting is heard mid-track. Loops wrap without a seam.
class StreamMixer {
 public:
  // The device format the output buffers are in.
  StreamMixer(SDL_AudioFormat format, int channels, int rate);
  ~StreamMixer();
  StreamMixer(const StreamMixer&) = delete;
  StreamMixer& operator=(const StreamMixer&) = delete;

  void Play(int voice, std::shared_ptr<const AudioClip> clip, bool loop, float volume);
  void Stop(int voice);
  void SetVolume(int voice, float volume);
  bool IsPlaying(int voice) const;
  void Pause(bool paused);
  void StopAll();
  int streams() const;

  // Adds every stream to `out` (len bytes in the device format). Runs on the
  // audio thread.
  void Mix(Uint8* out, int len);
  // The form SDL_mixer's music hook takes.
  static void Hook(void* self, Uint8* out, int len);

 private:
  struct Stream {
    std::shared_ptr<const AudioClip> clip;
    std::shared_future<ClipSamples::Pcm> future;  // synthesised clips
    ClipSamples::Pcm pcm;
    const std::int16_t* data = nullptr;  // null until the samples are there
    size_t frames = 0;
    int channels = 1;
    size_t pos = 0;  // next frame to convert
    bool loop = false;
    bool drained = false;
    bool finished = false;
    float volume = 1;
    SDL_AudioStream* convert = nullptr;
  };
  bool Ready(Stream& s);
  static void Free(Stream& s);

  SDL_AudioFormat format_;
  int channels_, rate_;
  mutable std::mutex mutex_;
  std::map<int, Stream> streams_;
  std::vector<Uint8> scratch_;
  bool paused_ = false;
};

}  // namespace eng

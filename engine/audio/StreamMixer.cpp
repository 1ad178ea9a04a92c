/*
 * Mixes any number of streams, keyed by voice number, into the device's output buffer. The control
 * calls and Mix share the stream map under one mutex. On each Mix call a stream first passes
 * Ready, which finds its samples and opens a converter; Mix then feeds the converter until it
 * holds a buffer's worth and adds that to the output. A stream that ends is only marked finished:
 * it stays in the map, and in the streams() count, until Stop, StopAll or a new Play on its voice.
 */
#include "engine/audio/StreamMixer.h"

#include <algorithm>
#include <chrono>

namespace eng {

namespace {
// Most source frames given to the converter at once, which bounds how far conversion runs ahead:
// 10000 frames go in as 4096, 4096 and 1808.
constexpr size_t kBlockFrames = 4096;
}

StreamMixer::StreamMixer(SDL_AudioFormat format, int channels, int rate)
    : format_(format), channels_(channels), rate_(rate) {}

StreamMixer::~StreamMixer() { StopAll(); }

// Stream has no destructor, so this must run before an entry is erased or overwritten, or its
// converter leaks.
void StreamMixer::Free(Stream& s) {
  if (s.convert) SDL_FreeAudioStream(s.convert);
  s.convert = nullptr;
}

void StreamMixer::Play(int voice, std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
  Stream s;
  s.loop = loop;
  s.volume = std::clamp(volume, 0.0f, 1.0f);
  // Asked for before the lock is taken, so the audio thread is not held up by it. The clip must
  // not be null.
  if (clip->synth) s.future = clip->synth->Request();  // made off this thread
  s.clip = std::move(clip);
  std::lock_guard lock(mutex_);
  auto it = streams_.find(voice);
  if (it != streams_.end()) Free(it->second);
  streams_[voice] = std::move(s);
}

void StreamMixer::Stop(int voice) {
  std::lock_guard lock(mutex_);
  auto it = streams_.find(voice);
  if (it == streams_.end()) return;
  Free(it->second);
  streams_.erase(it);
}

void StreamMixer::SetVolume(int voice, float volume) {
  std::lock_guard lock(mutex_);
  auto it = streams_.find(voice);
  if (it != streams_.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

// A stream that is paused or still waiting for its samples counts as playing.
bool StreamMixer::IsPlaying(int voice) const {
  std::lock_guard lock(mutex_);
  auto it = streams_.find(voice);
  return it != streams_.end() && !it->second.finished;
}

void StreamMixer::Pause(bool paused) {
  std::lock_guard lock(mutex_);
  paused_ = paused;
}

void StreamMixer::StopAll() {
  std::lock_guard lock(mutex_);
  for (auto& [_, s] : streams_) Free(s);
  streams_.clear();
}

int StreamMixer::streams() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(streams_.size());
}

bool StreamMixer::Ready(Stream& s) {
  if (s.data) return true;
  if (s.future.valid()) {
    // A zero wait only polls, so the audio thread never blocks on the synthesis.
    if (s.future.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    s.pcm = s.future.get();
    if (!s.pcm || s.pcm->samples.empty()) return s.finished = true, false;
    s.data = s.pcm->samples.data();
    s.channels = s.pcm->channels;
    s.frames = s.pcm->samples.size() / static_cast<size_t>(s.channels);
    s.convert = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(s.channels), s.pcm->rate, format_,
                                   static_cast<Uint8>(channels_), rate_);
  } else {
    const AudioClip& c = *s.clip;
    if (c.samples.empty()) return s.finished = true, false;
    s.data = c.samples.data();
    s.channels = c.channels;
    s.frames = c.frames();
    s.convert = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(s.channels), c.rate, format_,
                                   static_cast<Uint8>(channels_), rate_);
  }
  // A stream of zero frames must not get through: if looped, it would keep Mix's fill loop
  // spinning forever.
  if (!s.convert || s.frames == 0) return s.finished = true, false;
  return true;
}

void StreamMixer::Mix(Uint8* out, int len) {
  std::lock_guard lock(mutex_);
  if (paused_ || len <= 0) return;
  if (scratch_.size() < static_cast<size_t>(len)) scratch_.resize(static_cast<size_t>(len));
  for (auto& [_, s] : streams_) {
    if (s.finished || !Ready(s)) continue;
    while (!s.drained && SDL_AudioStreamAvailable(s.convert) < len) {
      if (s.pos >= s.frames) {
        if (s.loop) {
          s.pos = 0;  // the converter carries on across the seam
        } else {
          // The converter can hold back input for resampling; the flush releases that tail.
          SDL_AudioStreamFlush(s.convert);
          s.drained = true;
          break;
        }
      }
      size_t n = std::min(kBlockFrames, s.frames - s.pos);
      const auto ch = static_cast<size_t>(s.channels);
      if (SDL_AudioStreamPut(s.convert, s.data + s.pos * ch, static_cast<int>(n * ch * sizeof(std::int16_t))) != 0) {
        s.finished = true;
        break;
      }
      s.pos += n;
    }
    if (s.finished) continue;
    int got = SDL_AudioStreamGet(s.convert, scratch_.data(), len);
    if (got <= 0) {
      if (s.drained) s.finished = true;
      continue;
    }
    // Rounds to SDL's scale of 0 to 128: 0.7 gives 89.6, so 90. The data has already been taken
    // out, which keeps a muted stream moving.
    int volume = static_cast<int>(s.volume * SDL_MIX_MAXVOLUME + 0.5f);
    if (volume > 0) SDL_MixAudioFormat(out, scratch_.data(), format_, static_cast<Uint32>(got), volume);
    if (s.drained && SDL_AudioStreamAvailable(s.convert) == 0) s.finished = true;
  }
}

void StreamMixer::Hook(void* self, Uint8* out, int len) { static_cast<StreamMixer*>(self)->Mix(out, len); }

}  // namespace eng

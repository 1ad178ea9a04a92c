/*
 * Imitates playback without a device by noting when each voice started and comparing that with
 * game time. Nothing has to run as time passes, because IsPlaying works out the answer when asked.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/core/Time.h"

namespace eng {

NullAudioBackend::Voice* NullAudioBackend::At(int voice) {
  if (voice < 0) return nullptr;
  // Grows to fit the voice, which may move the array, so use the returned pointer before calling
  // At again.
  if (static_cast<size_t>(voice) >= voices_.size()) voices_.resize(static_cast<size_t>(voice) + 1);
  return &voices_[static_cast<size_t>(voice)];
}

bool NullAudioBackend::Play(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) {
  Voice* v = At(voice);
  if (!v || !clip) return false;
  *v = Voice{true, loop, Time::time, clip->duration, volume};
  return true;
}

void NullAudioBackend::Stop(int voice) {
  if (Voice* v = At(voice)) v->on = false;
}

void NullAudioBackend::SetVolume(int voice, float volume) {
  if (Voice* v = At(voice)) v->volume = volume;
}

float NullAudioBackend::Volume(int voice) const {
  if (voice < 0 || static_cast<size_t>(voice) >= voices_.size()) return 0;
  return voices_[static_cast<size_t>(voice)].volume;
}

bool NullAudioBackend::IsPlaying(int voice) const {
  if (voice < 0 || static_cast<size_t>(voice) >= voices_.size()) return false;
  const Voice& v = voices_[static_cast<size_t>(voice)];
  // A 2 second clip started at 10 plays at 11.9 and has ended at 12.
  return v.on && (v.loop || Time::time - v.start < v.duration);
}

}  // namespace eng

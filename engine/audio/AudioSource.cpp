/*
 * Lets a game object play one named clip through the shared audio system. A voice number is taken
 * at the first play that finds its clip, then kept until the object is destroyed, so stopping or
 * disabling gives nothing back. While no voice is held (-1), setters just store values, and the
 * next Play passes them on.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

ENG_REGISTER(AudioSource)

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
  t.field("clip", &AudioSource::clip_)
      .accessor<bool>(
          "loop", [](const AudioSource& s) { return s.loop_; }, [](AudioSource& s, bool v) { s.SetLoop(v); })
      .accessor<bool>(
          "mute", [](const AudioSource& s) { return s.mute_; }, [](AudioSource& s, bool v) { s.SetMute(v); })
      .accessor<float>(
          "volume", [](const AudioSource& s) { return s.volume_; }, [](AudioSource& s, float v) { s.SetVolume(v); })
      .field("playOnAwake", &AudioSource::playOnAwake_)
      .property("isPlaying", [](const AudioSource& s) { return s.isPlaying(); })
      .op("Play", &AudioSource::Play)
      .op("Stop", &AudioSource::Stop);
}

AudioSystem* AudioSource::System() const { return &gameObject()->engine().EnsureSubsystem<AudioSystem>(); }

void AudioSource::Awake() { System(); }

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (voice_ < 0) return;
  System()->ReleaseVoice(voice_);
  // Once released, the number may be handed to another source, so it must be forgotten here or a
  // late Stop would silence that one.
  voice_ = -1;
}

void AudioSource::SetClip(const std::string& name) {
  // Setting the same name again leaves a running sound alone; a new name stops it and waits for
  // Play.
  if (name == clip_.name) return;
  Stop();
  clip_.name = name;
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    if (!reportedInactive_) Log::Info("AudioSource '" + gameObject()->Path() + "' is inactive: cannot play");
    // Never reset, so each source logs this at most once.
    reportedInactive_ = true;
    return;
  }
  if (clip_.empty()) return;
  auto clip = AudioClips::Get(clip_.name);  // a broken clip is logged once by name
  if (!clip) return;
  AudioSystem* sys = System();
  if (voice_ < 0) voice_ = sys->AcquireVoice();
  sys->Play(voice_, clip, loop_, volume_, mute_, gameObject()->name);
}

void AudioSource::Stop() {
  if (voice_ >= 0) System()->Stop(voice_);
}

bool AudioSource::isPlaying() const { return voice_ >= 0 && System()->IsPlaying(voice_); }

void AudioSource::SetMute(bool m) {
  mute_ = m;
  if (voice_ >= 0) System()->SetVolume(voice_, mute_ ? 0.0f : volume_);
}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  // While muted the new level is only stored; SetMute(false) sends it.
  if (voice_ >= 0 && !mute_) System()->SetVolume(voice_, volume_);
}

}  // namespace eng

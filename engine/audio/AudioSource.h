#pragma once
#include <string>

#include "engine/content/AssetTypes.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSystem;

// Plays one clip on its own voice. Playing again restarts the clip, so one
// source never sounds twice at once. Muting keeps the clip running silently:
// unmuting is heard mid-clip, and a muted play is still recorded (marked
// muted; the `sounds` command leaves it out since nobody hears it). Disabling
// the source or its object stops it; playOnAwake plays whenever it is enabled.
class AudioSource : public Component {
  ENG_COMPONENT(AudioSource)
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Play();
  void Stop();
  bool isPlaying() const;

  const SoundRef& clip() const { return clip_; }
  void SetClip(const std::string& name);
  bool mute() const { return mute_; }
  void SetMute(bool m);
  float volume() const { return volume_; }
  void SetVolume(float v);
  bool loop() const { return loop_; }
  // Takes effect at the next Play.
  void SetLoop(bool l) { loop_ = l; }
  bool playOnAwake() const { return playOnAwake_; }

 private:
  static void Reflect(TypeBuilder<AudioSource>& t);
  AudioSystem* System() const;

  SoundRef clip_;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  float volume_ = 1;
  int voice_ = -1;
  bool reportedInactive_ = false;
};

}  // namespace eng

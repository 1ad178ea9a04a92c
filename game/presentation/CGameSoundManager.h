#pragma once
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Singleton.h"

namespace grumo {

using namespace eng;

// Plays every sound effect of a stage on request, each on its own source, as
// long as the effects switch ("gdSound") is on.
class CGameSoundManager : public Component, public Singleton<CGameSoundManager> {
  ENG_COMPONENT(CGameSoundManager)
 public:
  int soundOnOff = 1;

  Ref<AudioSource> stoneBoom, stoneHit, ballBoom, ballHit, magnetOn, dynamiteBoom, dynamiteTime, boomerangFly, cokeBoom,
      ghostPop, rockHit, tonadoPop, bombBugFire, heigehogFire, missileFire, shurikenFire, spikeBoom, spikeHit,
      honeyBeeHit, statueHit, woodDestroy, stoneDestroy, steelDestroy, elevatorDestroy, glassDestroy, meatDestroy,
      waterDestroy, stageClear, stageFail, grumoDie, button1, button2;

  void Awake() override;
  void OnDestroy() override;

  void StoneBoom();
  void StoneHit();
  void BallBoom();
  void BallHit();
  void MagnetOn();
  void DynamiteBoom();
  void DynamiteTime();
  void BoomerangFly();
  void CokeBoom();
  void GhostPop();
  void RockHit();
  void TonadoPop();
  void BombBugFire();
  void HeigehogFire();
  void MissileFire();
  void ShurikenFire();
  void SpikeBoom();
  void SpikeHit();
  void HoneyBeeHit();
  void StatueHit();
  void StageClearSound();
  void StageFailSound();
  void GrumoDieSound();
  void ButtonSound1();
  void ButtonSound2();
  // A breaking material: "wood", "stone", "steel", "elevator", "glass",
  // "meat" or "water" (exact); any other text plays nothing.
  void ObjectDestroy(std::string obj);

  void MagnetOnStop();
  void BoomerangFlyStop();
  void TonadoPopStop();

  // The source a material text plays, or null.
  AudioSource* SourceForMaterial(const std::string& obj) const;

 private:
  static void Reflect(TypeBuilder<CGameSoundManager>& t);
  void PlayGated(const Ref<AudioSource>& source);
};

}  // namespace grumo

/*
 * Routes sound requests to the audio sources held in its fields, under one on/off switch. Awake
 * publishes the object as the shared instance and loads the switch from the preferences; after
 * that the in-memory soundOnOff decides, so code that stores a new setting must also set it here.
 * The fixed effects go through PlayGated, while ObjectDestroy first picks a source by material
 * name. The three stop methods act on their sources directly.
 */
#include "game/presentation/CGameSoundManager.h"

#include "engine/content/RefTraits.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/SaveKeys.h"

namespace grumo {

ENG_REGISTER(CGameSoundManager)

void CGameSoundManager::Reflect(TypeBuilder<CGameSoundManager>& t) {
  ReflectInstance(t);
  // The quoted names stand apart from the C++ names: renaming a member does not change them, and
  // changing one breaks whatever looks the field or operation up by that text.
  t.field("soundOnOff", &CGameSoundManager::soundOnOff)
      .field("stoneBoom", &CGameSoundManager::stoneBoom)
      .field("stoneHit", &CGameSoundManager::stoneHit)
      .field("ballBoom", &CGameSoundManager::ballBoom)
      .field("ballHit", &CGameSoundManager::ballHit)
      .field("magnetOn", &CGameSoundManager::magnetOn)
      .field("dynamiteBoom", &CGameSoundManager::dynamiteBoom)
      .field("dynamiteTime", &CGameSoundManager::dynamiteTime)
      .field("boomerangFly", &CGameSoundManager::boomerangFly)
      .field("cokeBoom", &CGameSoundManager::cokeBoom)
      .field("ghostPop", &CGameSoundManager::ghostPop)
      .field("rockHit", &CGameSoundManager::rockHit)
      .field("tonadoPop", &CGameSoundManager::tonadoPop)
      .field("bombBugFire", &CGameSoundManager::bombBugFire)
      .field("heigehogFire", &CGameSoundManager::heigehogFire)
      .field("missileFire", &CGameSoundManager::missileFire)
      .field("shurikenFire", &CGameSoundManager::shurikenFire)
      .field("spikeBoom", &CGameSoundManager::spikeBoom)
      .field("spikeHit", &CGameSoundManager::spikeHit)
      .field("honeyBeeHit", &CGameSoundManager::honeyBeeHit)
      .field("statueHit", &CGameSoundManager::statueHit)
      .field("woodDestroy", &CGameSoundManager::woodDestroy)
      .field("stoneDestroy", &CGameSoundManager::stoneDestroy)
      .field("steelDestroy", &CGameSoundManager::steelDestroy)
      .field("elevatorDestroy", &CGameSoundManager::elevatorDestroy)
      .field("glassDestroy", &CGameSoundManager::glassDestroy)
      .field("meatDestroy", &CGameSoundManager::meatDestroy)
      .field("waterDestroy", &CGameSoundManager::waterDestroy)
      .field("stageClear", &CGameSoundManager::stageClear)
      .field("stageFail", &CGameSoundManager::stageFail)
      .field("grumoDie", &CGameSoundManager::grumoDie)
      .field("button1", &CGameSoundManager::button1)
      .field("button2", &CGameSoundManager::button2)
      .op("StoneBoom", &CGameSoundManager::StoneBoom)
      .op("StoneHit", &CGameSoundManager::StoneHit)
      .op("BallBoom", &CGameSoundManager::BallBoom)
      .op("BallHit", &CGameSoundManager::BallHit)
      .op("MagnetOn", &CGameSoundManager::MagnetOn)
      .op("DynamiteBoom", &CGameSoundManager::DynamiteBoom)
      .op("DynamiteTime", &CGameSoundManager::DynamiteTime)
      .op("BoomerangFly", &CGameSoundManager::BoomerangFly)
      .op("CokeBoom", &CGameSoundManager::CokeBoom)
      .op("GhostPop", &CGameSoundManager::GhostPop)
      .op("RockHit", &CGameSoundManager::RockHit)
      .op("TonadoPop", &CGameSoundManager::TonadoPop)
      .op("BombBugFire", &CGameSoundManager::BombBugFire)
      .op("HeigehogFire", &CGameSoundManager::HeigehogFire)
      .op("MissileFire", &CGameSoundManager::MissileFire)
      .op("ShurikenFire", &CGameSoundManager::ShurikenFire)
      .op("SpikeBoom", &CGameSoundManager::SpikeBoom)
      .op("SpikeHit", &CGameSoundManager::SpikeHit)
      .op("HoneyBeeHit", &CGameSoundManager::HoneyBeeHit)
      .op("StatueHit", &CGameSoundManager::StatueHit)
      .op("StageClearSound", &CGameSoundManager::StageClearSound)
      .op("StageFailSound", &CGameSoundManager::StageFailSound)
      .op("GrumoDieSound", &CGameSoundManager::GrumoDieSound)
      .op("ButtonSound1", &CGameSoundManager::ButtonSound1)
      .op("ButtonSound2", &CGameSoundManager::ButtonSound2)
      .op("ObjectDestroy", &CGameSoundManager::ObjectDestroy)
      .op("MagnetOnStop", &CGameSoundManager::MagnetOnStop)
      .op("BoomerangFlyStop", &CGameSoundManager::BoomerangFlyStop)
      .op("TonadoPopStop", &CGameSoundManager::TonadoPopStop);
}

void CGameSoundManager::Awake() {
  // If a second manager wakes while the first still exists, the newer one takes over as the
  // instance.
  _instance = Ref<CGameSoundManager>(this);
  // Replaces the field's default or content value. This class does not read the preference again.
  soundOnOff = PlayerPrefs::GetInt(keys::kSound);
}

void CGameSoundManager::OnDestroy() {
  // An older manager destroyed after a newer one has woken must not clear the newer one's
  // registration, so only the current holder resets it.
  if (_instance.get() == this) _instance.reset();
}

// Only exactly 1 means on; the option window never stores anything else.
void CGameSoundManager::PlayGated(const Ref<AudioSource>& source) {
  if (soundOnOff != 1) return;
  // A source left unset is skipped silently, so a scene need not fill in every effect.
  if (AudioSource* s = source.get()) s->Play();
}

// Each wrapper from here to ButtonSound2 ties one operation without arguments to one source. A new
// effect of this kind needs the field, the method and an entry for both in Reflect.
void CGameSoundManager::StoneBoom() { PlayGated(stoneBoom); }
void CGameSoundManager::StoneHit() { PlayGated(stoneHit); }
void CGameSoundManager::BallBoom() { PlayGated(ballBoom); }
void CGameSoundManager::BallHit() { PlayGated(ballHit); }
// MagnetOnStop ends this sound and must keep using the same source.
void CGameSoundManager::MagnetOn() { PlayGated(magnetOn); }
void CGameSoundManager::DynamiteBoom() { PlayGated(dynamiteBoom); }
void CGameSoundManager::DynamiteTime() { PlayGated(dynamiteTime); }
// Paired with BoomerangFlyStop through the boomerangFly source.
void CGameSoundManager::BoomerangFly() { PlayGated(boomerangFly); }
void CGameSoundManager::CokeBoom() { PlayGated(cokeBoom); }
void CGameSoundManager::GhostPop() { PlayGated(ghostPop); }
void CGameSoundManager::RockHit() { PlayGated(rockHit); }
// Paired with TonadoPopStop through the tonadoPop source.
void CGameSoundManager::TonadoPop() { PlayGated(tonadoPop); }
void CGameSoundManager::BombBugFire() { PlayGated(bombBugFire); }
void CGameSoundManager::HeigehogFire() { PlayGated(heigehogFire); }
void CGameSoundManager::MissileFire() { PlayGated(missileFire); }
void CGameSoundManager::ShurikenFire() { PlayGated(shurikenFire); }
void CGameSoundManager::SpikeBoom() { PlayGated(spikeBoom); }
void CGameSoundManager::SpikeHit() { PlayGated(spikeHit); }
void CGameSoundManager::HoneyBeeHit() { PlayGated(honeyBeeHit); }
void CGameSoundManager::StatueHit() { PlayGated(statueHit); }
// From here the method and field names differ by more than case: StageClearSound plays stageClear,
// ButtonSound1 plays button1.
void CGameSoundManager::StageClearSound() { PlayGated(stageClear); }
void CGameSoundManager::StageFailSound() { PlayGated(stageFail); }
void CGameSoundManager::GrumoDieSound() { PlayGated(grumoDie); }
// CIngameOption plays this one when its window opens and ButtonSound2 when it closes.
void CGameSoundManager::ButtonSound1() { PlayGated(button1); }
void CGameSoundManager::ButtonSound2() { PlayGated(button2); }

// Compares the whole text including case: "wood" gives woodDestroy, "Wood" gives null. A known
// material whose source is unset also gives null, so callers need only one check. The pointer is
// borrowed, not owned.
AudioSource* CGameSoundManager::SourceForMaterial(const std::string& obj) const {
  if (obj == "wood") return woodDestroy.get();
  if (obj == "stone") return stoneDestroy.get();
  if (obj == "steel") return steelDestroy.get();
  if (obj == "elevator") return elevatorDestroy.get();
  if (obj == "glass") return glassDestroy.get();
  if (obj == "meat") return meatDestroy.get();
  if (obj == "water") return waterDestroy.get();
  return nullptr;
}

void CGameSoundManager::ObjectDestroy(std::string obj) {
  // Tests the switch itself because the lookup yields a plain pointer, while PlayGated takes a
  // Ref.
  if (soundOnOff != 1) return;
  // With the switch on, "glass" plays glassDestroy, while "sand" finds no source and ends
  // silently.
  if (AudioSource* s = SourceForMaterial(obj)) s->Play();
}

// Stopping ignores the switch: a sound started before the switch went off
// must still end with its tool.
void CGameSoundManager::MagnetOnStop() {
  // Sent without knowing whether MagnetOn really started the source; the switch may have been off
  // at that moment.
  if (AudioSource* s = magnetOn.get()) s->Stop();
}
void CGameSoundManager::BoomerangFlyStop() {
  if (AudioSource* s = boomerangFly.get()) s->Stop();
}
void CGameSoundManager::TonadoPopStop() {
  if (AudioSource* s = tonadoPop.get()) s->Stop();
}

}  // namespace grumo

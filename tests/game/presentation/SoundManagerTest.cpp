/*
 * Builds each sound manager by hand in an engine, drives its play and stop operations, and
 * compares the outcome with what the audio system recorded and with the state of the sources. The
 * saved switches gdSound and gdBgm are written before the build, since the managers are expected
 * to hold them once built. Effects are judged by Heard, which takes the recorded plays, so a check
 * sees what was played since the check before it. Music is judged by the mute and playing state of
 * two sources, because the lobby track keeps running while silent.
 */
#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/presentation/CLobbySoundManager.h"
#include "tests/support/GameTest.h"

namespace grumo {
namespace {

// Every play operation and the source it plays.
const std::pair<const char*, const char*> kPlays[] = {
    {"StoneBoom", "stoneBoom"},       {"StoneHit", "stoneHit"},         {"BallBoom", "ballBoom"},
    {"BallHit", "ballHit"},           {"MagnetOn", "magnetOn"},         {"DynamiteBoom", "dynamiteBoom"},
    {"DynamiteTime", "dynamiteTime"}, {"BoomerangFly", "boomerangFly"}, {"CokeBoom", "cokeBoom"},
    {"GhostPop", "ghostPop"},         {"RockHit", "rockHit"},           {"TonadoPop", "tonadoPop"},
    {"BombBugFire", "bombBugFire"},   {"HeigehogFire", "heigehogFire"}, {"MissileFire", "missileFire"},
    {"ShurikenFire", "shurikenFire"}, {"SpikeBoom", "spikeBoom"},       {"SpikeHit", "spikeHit"},
    {"HoneyBeeHit", "honeyBeeHit"},   {"StatueHit", "statueHit"},       {"StageClearSound", "stageClear"},
    {"StageFailSound", "stageFail"},  {"GrumoDieSound", "grumoDie"},    {"ButtonSound1", "button1"},
    {"ButtonSound2", "button2"},
};
const char* kMaterials[] = {"wood", "stone", "steel", "elevator", "glass", "meat", "water"};

class SoundManagers : public test::GameTest {
 protected:
  void SetUp() override { Assets::SetRoot(GRUMO_TEST_FIXTURES); }
  // A stage sound manager whose 32 sources are children named after its fields.
  CGameSoundManager* BuildGameSounds(int gdSound) {
    PlayerPrefs::SetInt("gdSound", gdSound);
    GameObject* go = e.CreateObject("GameSoundManager");
    // The component is added deferred on an object marked as building, so its source references
    // can be filled in first. FinishBuild comes last for that reason.
    go->MarkBuilding();
    auto* sm = static_cast<CGameSoundManager*>(go->AddComponentDeferred(std::make_unique<CGameSoundManager>()));
    for (const FieldInfo& f : CGameSoundManager::StaticType().fields) {
      // These two fields hold no audio source. Any other reflected field is given one, so a new
      // field of another type has to be added to this test.
      if (f.name == "soundOnOff" || f.name == "_instance") continue;
      GameObject* child = e.CreateObject(f.name, go);
      child->MarkBuilding();
      auto* src = static_cast<AudioSource*>(child->AddComponentDeferred(std::make_unique<AudioSource>()));
      src->SetClip("hit");
      // The reference is stored as an object id, not a pointer; Source reads it back the same way
      // through the registry.
      f.set(*sm, Value(ObjectRefValue{src->id()}));
    }
    e.FinishBuild(go);
    return sm;
  }
  std::vector<std::string> Heard() {
    std::vector<std::string> out;
    // Muted plays are dropped, and the rest keep their order. A source is known by its object's
    // name, which BuildGameSounds took from the field.
    for (auto& p : e.EnsureSubsystem<AudioSystem>().TakePlays())
      if (!p.muted) out.push_back(p.source);
    return out;
  }
  // The field must exist and hold an object reference, because both lookups are dereferenced
  // directly.
  AudioSource* Source(CGameSoundManager* sm, const std::string& field) {
    Value v = sm->Type().FindField(field)->get(*sm);
    return dynamic_cast<AudioSource*>(ObjectRegistry::Get(v.As<ObjectRefValue>()->id));
  }

  Engine e;
};

TEST_F(SoundManagers, EachOperationPlaysItsOwnSource) {
  CGameSoundManager* sm = BuildGameSounds(1);
  EXPECT_EQ(CGameSoundManager::Instance(), sm);
  EXPECT_EQ(sm->soundOnOff, 1);
  for (auto [op, source] : kPlays) {
    ASSERT_TRUE(sm->Invoke(op, {})) << op;
    EXPECT_EQ(Heard(), std::vector<std::string>{source}) << op;
  }
  for (const char* m : kMaterials) {
    sm->ObjectDestroy(m);
    // The source name is the material plus "Destroy": "wood" has to play woodDestroy and nothing
    // else.
    EXPECT_EQ(Heard(), std::vector<std::string>{std::string(m) + "Destroy"}) << m;
  }
}

// Only exactly 1 plays; stopping works whatever the switch says.
TEST_F(SoundManagers, EffectsSwitchSilencesPlaysButNotStops) {
  // 2 is the telling value: it is nonzero, so a manager that merely tested for true would play and
  // fail here.
  for (int sw : {0, 2}) {
    CGameSoundManager* sm = BuildGameSounds(sw);
    for (auto [op, source] : kPlays) sm->Invoke(op, {});
    for (const char* m : kMaterials) sm->ObjectDestroy(m);
    EXPECT_TRUE(Heard().empty()) << "gdSound " << sw;
    e.Destroy(sm->gameObject());
    // A frame runs after the destroy so the old manager is gone before the next one is built and
    // becomes the shared instance.
    e.Tick(1.0f / 60);
  }
  CGameSoundManager* sm = BuildGameSounds(1);
  for (const char* op : {"MagnetOn", "BoomerangFly", "TonadoPop"}) sm->Invoke(op, {});
  sm->soundOnOff = 0;  // the in-game option switches effects off mid-stage
  sm->StoneHit();
  // stoneHit is missing because the switch was already 0 when it was asked for. The three earlier
  // plays are listed in call order.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"magnetOn", "boomerangFly", "tonadoPop"}));
  // No frame runs between the plays and the checks below, so a source that stops playing was
  // stopped by the call, not by its clip running out.
  for (const char* f : {"magnetOn", "boomerangFly", "tonadoPop"}) EXPECT_TRUE(Source(sm, f)->isPlaying()) << f;
  sm->MagnetOnStop();
  sm->BoomerangFlyStop();
  sm->TonadoPopStop();
  for (const char* f : {"magnetOn", "boomerangFly", "tonadoPop"}) EXPECT_FALSE(Source(sm, f)->isPlaying()) << f;
}

TEST_F(SoundManagers, MaterialTextsMatchExactly) {
  CGameSoundManager* sm = BuildGameSounds(1);
  // Covers wrong case, empty text, a trailing space, an unknown material, and the full source
  // name, which is not accepted in place of the material.
  for (const char* text : {"Wood", "ELEVATOR", "", "wood ", "metal", "woodDestroy"}) {
    sm->ObjectDestroy(text);
    EXPECT_TRUE(Heard().empty()) << '"' << text << '"';
  }
}

class LobbySounds : public SoundManagers {
 protected:
  // The lobby track is already playing when the manager is built, so the tests show what the saved
  // switch does to a running track. The one frame at the end lets the manager act before anything
  // is checked.
  CLobbySoundManager* Build(int gdBgm) {
    PlayerPrefs::SetInt("gdBgm", gdBgm);
    lobby = e.CreateObject("bgmLobby")->AddComponent<AudioSource>();
    lobby->SetClip("tune");
    lobby->SetLoop(true);
    lobby->Play();  // the scene starts it looping
    end = e.CreateObject("bgmEnd")->AddComponent<AudioSource>();
    end->SetClip("tune");
    GameObject* go = e.CreateObject("LobbySoundManager");
    go->MarkBuilding();
    auto* m = static_cast<CLobbySoundManager*>(go->AddComponentDeferred(std::make_unique<CLobbySoundManager>()));
    m->bgmLobby = Ref<AudioSource>(lobby);
    m->bgmEnd = Ref<AudioSource>(end);
    e.FinishBuild(go);
    e.Tick(1.0f / 60);
    return m;
  }
  AudioSource* lobby = nullptr;
  AudioSource* end = nullptr;
};

TEST_F(LobbySounds, MusicSwitchOnlyMutesTheRunningLobbyTrack) {
  CLobbySoundManager* m = Build(0);
  EXPECT_TRUE(lobby->mute());
  EXPECT_TRUE(lobby->isPlaying());
  m->EndBgmPlay();  // music off: no ending music
  EXPECT_FALSE(end->isPlaying());
  // Stopping the ending music normally gives the lobby track its sound back; with music off it has
  // to stay muted.
  m->EndBgmStop();
  EXPECT_TRUE(lobby->mute());
  m->LobbyBgmOn();  // heard at once, mid-track
  EXPECT_FALSE(lobby->mute());
  EXPECT_TRUE(lobby->isPlaying());
  EXPECT_EQ(m->bgmOnOff, 1);
}

TEST_F(LobbySounds, EndingMusicSwapsWithTheLobbyTrack) {
  CLobbySoundManager* m = Build(1);
  EXPECT_FALSE(lobby->mute());
  m->EndBgmPlay();
  EXPECT_TRUE(lobby->mute());
  EXPECT_TRUE(end->isPlaying());
  m->LobbyBgmOff();  // mutes only the lobby track
  EXPECT_TRUE(end->isPlaying());
  EXPECT_EQ(m->bgmOnOff, 0);
  m->EndBgmStop();  // music off now: nothing changes
  EXPECT_TRUE(end->isPlaying());
  // Switching music on again sets the switch back to 1, without which the stop below would be
  // ignored like the one before it.
  m->LobbyBgmOn();
  m->EndBgmStop();
  EXPECT_FALSE(end->isPlaying());
  EXPECT_FALSE(lobby->mute());
}

}  // namespace
}  // namespace grumo

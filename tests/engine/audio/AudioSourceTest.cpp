/*
 * Plays sounds through AudioSource components and checks what is playing, which plays are reported
 * as heard, and what is logged. Time passes only through engine ticks, which Seconds provides. The
 * tests use the null backend except the last, which opens SDL with its dummy driver. Reported
 * plays are handed over once, so reading them also clears them for the checks that follow.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "BuildPaths.h"
#include "engine/audio/AudioAutomation.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  // The asset root, the clip cache and the log are shared by the process, so each test starts them
  // afresh.
  void SetUp() override {
    saved_ = Assets::Root();
    Assets::SetRoot(GRUMO_TEST_FIXTURES);
    AudioClips::ClearCache();
    Log::SetEcho(false);
    Log::Drain();
  }
  void TearDown() override {
    AudioClips::ClearCache();
    Assets::SetRoot(saved_);
  }
  void Seconds(float s) {
    // Rounding keeps the frame count whole: 0.1 s is 6 frames even if the float product lands
    // slightly under 6.
    for (int i = 0, n = static_cast<int>(std::lround(s * 60)); i < n; ++i) engine.Tick(1.0f / 60);
  }
  AudioSource* Source(const std::string& name, const std::string& clip, GameObject* parent = nullptr) {
    auto* s = engine.CreateObject(name, parent)->AddComponent<AudioSource>();
    s->SetClip(clip);
    return s;
  }
  AudioSystem& audio() { return engine.EnsureSubsystem<AudioSystem>(); }

  Engine engine;
  std::filesystem::path saved_;
};

TEST_F(AudioSourceTest, PlayRestartsTheClipAndRecordsTheSourceName) {
  AudioSource* hit = Source("stoneHit", "hit");  // 0.16 s
  AudioSource* boom = Source("stoneBoom", "boom");
  EXPECT_EQ(audio().backendName(), std::string("null"));
  hit->Play();
  EXPECT_TRUE(hit->isPlaying());
  Seconds(0.1f);
  hit->Play();  // restarts: a second play does not overlap the first
  boom->Play();
  // 0.2 s have now passed since the first play, longer than the 0.16 s clip, so only a restart
  // explains that it still sounds. After another 0.1 s the restarted play is over too.
  Seconds(0.1f);
  EXPECT_TRUE(hit->isPlaying()) << "the second play did not restart the clip";
  Seconds(0.1f);
  EXPECT_FALSE(hit->isPlaying());
  EXPECT_EQ(TakeSoundNames(engine), (std::vector<std::string>{"stoneHit", "stoneHit", "stoneBoom"}));
  EXPECT_TRUE(TakeSoundNames(engine).empty()) << "plays are reported once";
}

TEST_F(AudioSourceTest, MutedSourcePlaysSilentlyAndUnmutesMidClip) {
  auto* bgm = engine.CreateObject("bgmLobby")->AddComponent<AudioSource>();
  // A cast to a reference throws if the backend is of another type, so the test can't go on with
  // the wrong one.
  auto& null = dynamic_cast<NullAudioBackend&>(audio().backend());
  bgm->SetClip("tune");
  bgm->SetLoop(true);
  bgm->SetMute(true);
  bgm->SetVolume(0.8f);
  bgm->Play();
  Seconds(5);  // longer than the tune: looping
  EXPECT_TRUE(bgm->isPlaying());
  auto plays = audio().TakePlays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_TRUE(plays[0].muted);
  EXPECT_TRUE(plays[0].loop);
  EXPECT_EQ(plays[0].clip, "tune");

  bgm->SetMute(false);  // heard at once, from where the track is, without a new play
  EXPECT_TRUE(bgm->isPlaying());
  EXPECT_TRUE(audio().TakePlays().empty());
  bgm->SetMute(true);
  // Whether a play counts as heard is settled when it starts: unmuting afterwards doesn't add it
  // to the names.
  bgm->Play();
  bgm->SetMute(false);
  EXPECT_TRUE(TakeSoundNames(engine).empty()) << "a muted play is not heard";
  // The volume was set while the source was muted and must reach the backend once it is unmuted.
  EXPECT_FLOAT_EQ(null.Volume(0), 0.8f);
}

TEST_F(AudioSourceTest, StopDisableAndDestroyEndPlayback) {
  AudioSource* fly = Source("boomerangFly", "tune");
  fly->SetLoop(true);
  fly->Play();
  Seconds(0.5f);
  fly->Stop();
  EXPECT_FALSE(fly->isPlaying());

  fly->Play();
  fly->gameObject()->SetActive(false);
  EXPECT_FALSE(fly->isPlaying());
  fly->Play();  // an inactive source cannot play, and says so once
  fly->Play();
  EXPECT_FALSE(fly->isPlaying());
  auto lines = Log::Drain();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "AudioSource 'boomerangFly' is inactive: cannot play");

  // playOnAwake plays each time the source is enabled.
  ASSERT_TRUE(fly->Type().FindField("playOnAwake")->set(*fly, Value(true)));
  fly->gameObject()->SetActive(true);
  EXPECT_TRUE(fly->isPlaying());

  Destroy(fly->gameObject());
  // Destroy doesn't remove the object at once, so a few frames pass before its voice is expected
  // to be free.
  Seconds(0.1f);
  AudioSource* next = Source("magnetOn", "hit");
  next->Play();
  EXPECT_TRUE(next->isPlaying());
  // The new source should have taken over voice 0, which makes 1 the next free one. A voice still
  // held by the destroyed source would push this to 2.
  EXPECT_EQ(audio().AcquireVoice(), 1) << "the destroyed source's voice was not reused";
}

TEST_F(AudioSourceTest, SoundsCommandPrintsEachHeardPlayOnce) {
  // A minimal host that lets the script driver work on the test's own engine.
  struct Host : AutomationHost {
    Engine& e;
    explicit Host(Engine& en) : e(en) {}
    Engine& engine() override { return e; }
    void RunFrame() override { e.Tick(1.0f / 60); }
  } host(engine);
  RegisterAudioCommands();
  ScriptDriver driver(host);
  Source("stoneHit", "hit")->Play();
  AudioSource* quiet = Source("bgmLobby", "tune");
  quiet->SetMute(true);
  quiet->Play();
  Source("grumoDie", "boom")->Play();
  testing::internal::CaptureStdout();
  driver.RunLine("sounds");
  driver.RunLine("sounds");
  // The muted source is left out, the others appear in the order they were played, and the second
  // command adds nothing.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "sound stoneHit\nsound grumoDie\n");
}

TEST_F(AudioSourceTest, SourceWithABrokenClipStaysSilentAndTheFileIsNamedOnce) {
  AudioSource* s = Source("glassDestroy", "nope");
  // The second play repeats the failed lookup, yet the log must hold a single line.
  s->Play();
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(TakeSoundNames(engine).empty());
  auto lines = Log::Drain();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Sound 'nope': no sounds/nope.json, .wav or .ogg");
}

TEST_F(AudioSourceTest, SdlBackendPlaysThroughTheDummyDriver) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // The value is copied, because the pointer from getenv may no longer be valid after setenv
  // changes the variable.
  std::string keep = before ? before : "";
  // SDL reads the variable when audio is opened, so it must be set before UseSdlBackend. The dummy
  // driver needs no sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto cache = std::filesystem::temp_directory_path() / ("grumo-sdl-cache-" + std::to_string(::getpid()));
  AudioClips::SetCacheFolder(cache);
  bool opened = audio().UseSdlBackend();
  // The environment is put back before the ASSERT, so a failed opening doesn't leave the dummy
  // driver set for later tests.
  if (before) setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(opened) << (Log::History().empty() ? "" : Log::History().back());
  EXPECT_EQ(audio().backendName(), std::string("sdl"));

  AudioSource* music = Source("bgmEnd", "tune");
  AudioSource* boom = Source("dynamiteBoom", "boom");
  music->SetLoop(true);
  music->Play();
  boom->Play();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(boom->isPlaying());
  music->SetMute(true);
  EXPECT_TRUE(music->isPlaying());
  music->Stop();
  EXPECT_FALSE(music->isPlaying());

  // A long tune is streamed, never handed to the mixer whole.
  auto& sdl = dynamic_cast<SdlAudioBackend&>(audio().backend());
  AudioSource* lobby = Source("bgmLobby", "longTune");
  lobby->SetLoop(true);
  lobby->Play();
  EXPECT_TRUE(lobby->isPlaying());
  EXPECT_EQ(sdl.streams(), 1);
  // "tune" and "boom" are loaded whole, while "longTune" counts as a stream and must not add a
  // third chunk.
  EXPECT_EQ(sdl.chunks(), 2) << "the two short clips only";
  lobby->SetMute(true);
  EXPECT_TRUE(lobby->isPlaying());
  lobby->Stop();
  EXPECT_FALSE(lobby->isPlaying());
  EXPECT_EQ(TakeSoundNames(engine), (std::vector<std::string>{"bgmEnd", "dynamiteBoom", "bgmLobby"}));
  audio().SetBackend(std::make_unique<NullAudioBackend>());  // waits for nothing once closed
  AudioClips::ClearCache();
  // TearDown doesn't reset the cache folder, so the test does it here, before deleting the folder.
  AudioClips::SetCacheFolder({});
  std::filesystem::remove_all(cache);
}

}  // namespace
}  // namespace eng

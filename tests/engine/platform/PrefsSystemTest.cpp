/*
 * Checks when preferences written through the static PlayerPrefs facade reach the database file.
 * The fixture opens a PrefsSystem on a temp folder inside a real Engine, and a component writes
 * keys during Update and in reply to pause and focus notices. The tests tick the engine or send it
 * a notice, then read the file over a second connection, so a value still held in memory counts as
 * absent.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PrefsSystem.h"
#include "tests/engine/platform/PrefsTestSupport.h"

namespace eng {

// Writes a small progress operation through the facade every frame it is told to.
class PrefsFrameWriter : public Component {
  ENG_COMPONENT(PrefsFrameWriter)
 public:
  int writesLeft = 0;
  void Update(float) override {
    if (writesLeft <= 0) return;
    --writesLeft;
    // Builds on its own earlier write, so a missing key has to read as 0 for three writing frames
    // to end at counter 3 and stamp "frame 3".
    int n = PlayerPrefs::GetInt("counter") + 1;
    PlayerPrefs::SetInt("counter", n);
    PlayerPrefs::SetString("stamp", "frame " + std::to_string(n));
    PlayerPrefs::SetInt("slot" + std::to_string(n), n);
  }
  // As the lobby re-derives its stamps when the application goes to the background.
  void OnApplicationPause(bool paused) override {
    if (paused) PlayerPrefs::SetInt("answeredPause", PlayerPrefs::GetInt("answeredPause") + 1);
  }
  void OnApplicationFocus(bool focused) override {
    if (!focused) PlayerPrefs::SetInt("answeredFocusLoss", PlayerPrefs::GetInt("answeredFocusLoss") + 1);
  }

 private:
  static void Reflect(TypeBuilder<PrefsFrameWriter>&) {}
};
ENG_REGISTER(PrefsFrameWriter)

namespace {

using test::ReadOnDisk;

class PrefsSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    engine_ = std::make_unique<Engine>();
    prefs_ = &engine_->EnsureSubsystem<PrefsSystem>();
    ASSERT_TRUE(prefs_->Open(tmp_.path()));
    writer_ = engine_->CreateObject("writer")->AddComponent<PrefsFrameWriter>();
    // writesLeft is still 0 here, so this frame gets start-up out of the way without writing a
    // preference.
    engine_->Tick(1 / 60.f);  // Start
  }
  void TearDown() override {
    // The engine goes while tmp_ still exists, so whatever it commits on the way out has a folder
    // to land in.
    engine_.reset();
    Log::SetEcho(true);
  }
  std::filesystem::path file() const { return tmp_.path() / Preferences::kFileName; }

  test::TempFolder tmp_;
  std::unique_ptr<Engine> engine_;
  PrefsSystem* prefs_ = nullptr;
  PrefsFrameWriter* writer_ = nullptr;
};

TEST_F(PrefsSystemTest, EachFrameWithWritesCommitsOnceAndQuietFramesNever) {
  long long before = prefs_->store().transactions();
  writer_->writesLeft = 3;
  for (int i = 0; i < 5; ++i) engine_->Tick(1 / 60.f);
  // Five frames run but only the first three write, each with three Set calls, so +3 means one
  // transaction per writing frame and none for the two quiet ones.
  EXPECT_EQ(prefs_->store().transactions(), before + 3);
  EXPECT_EQ(ReadOnDisk(file(), "counter"), "3");
  EXPECT_EQ(ReadOnDisk(file(), "stamp"), "frame 3");
  EXPECT_EQ(ReadOnDisk(file(), "slot2"), "2");
  EXPECT_FALSE(prefs_->store().hasPendingWrites());
}

TEST_F(PrefsSystemTest, ApplicationNoticesAndSceneChangesCommitBetweenFrames) {
  engine_->SetSceneBuilder([](Engine&, const std::string&) { return true; });
  const std::vector<std::pair<const char*, std::function<void(Engine&)>>> moments = {
      {"pause", [](Engine& e) { e.NotifyPause(true); }},
      {"focus lost", [](Engine& e) { e.NotifyFocus(false); }},
      {"scene change", [](Engine& e) { e.LoadSceneNow("Lobby"); }},
      {"quit", [](Engine& e) { e.Shutdown(); }},
  };
  int n = 0;
  // The rows share one engine, so the shutdown has to stay last.
  for (const auto& [name, moment] : moments) {
    SCOPED_TRACE(name);
    std::string key = std::string("written before ") + name;
    PlayerPrefs::SetInt(key, ++n);
    // The key must be absent first, or the check after the moment could not tell what had
    // committed it.
    EXPECT_FALSE(ReadOnDisk(file(), key));
    moment(*engine_);
    EXPECT_EQ(ReadOnDisk(file(), key), std::to_string(n));
  }
}

TEST_F(PrefsSystemTest, WritesMadeInAnswerToPauseOrFocusLossLandWithTheNoticesCommit) {
  engine_->NotifyPause(true);
  // The writer sets this key inside its own pause handler, so finding it on disk means the commit
  // came after the components were told.
  EXPECT_EQ(ReadOnDisk(file(), "answeredPause"), "1");
  engine_->NotifyFocus(false);
  EXPECT_EQ(ReadOnDisk(file(), "answeredFocusLoss"), "1");
}

TEST_F(PrefsSystemTest, ResumingOrRegainingFocusDoesNotCommit) {
  PlayerPrefs::SetInt("pending", 1);
  engine_->NotifyPause(false);
  engine_->NotifyFocus(true);
  EXPECT_FALSE(ReadOnDisk(file(), "pending"));
}

TEST_F(PrefsSystemTest, FacadeFallsBackToMemoryWhenTheSystemIsGone) {
  PlayerPrefs::SetInt("onDisk", 1);
  engine_.reset();  // commits what is left and unbinds
  EXPECT_EQ(ReadOnDisk(file(), "onDisk"), "1");
  EXPECT_FALSE(PlayerPrefs::Store().persistent());
  PlayerPrefs::ResetMemoryStore();
  EXPECT_FALSE(PlayerPrefs::HasKey("onDisk"));
  PlayerPrefs::SetString("memo", "x");
  EXPECT_EQ(PlayerPrefs::GetString("memo"), "x");
  // The memory store is reached through static calls and is not owned by the fixture, so it is
  // emptied again to keep "memo" out of later tests.
  PlayerPrefs::ResetMemoryStore();
}

}  // namespace
}  // namespace eng

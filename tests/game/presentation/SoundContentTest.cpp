/*
 * Checks the shipped sound files against a table of expected lengths and roles. The suite loads
 * the sounds folder once into a map of clips and a map of load errors, both by file stem, and the
 * tests only read them. Small helpers turn samples into loudness in decibels, with which the tests
 * look for silence, clipping, audible loop seams, clicks that rival explosions and duplicates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClips.h"
#include "engine/content/Assets.h"

namespace eng {
namespace {

// The game's shipped sounds, each rendered once through the clip loader. Music
// takes most of the time, so the suite shares one load.
class SoundContent : public ::testing::Test {
 protected:
  // Load errors are kept instead of failing here, so one broken file does not stop the others from
  // loading; EveryClipRendersAudibleUnclippedAndOfItsLength reports them.
  static void SetUpTestSuite() {
    clips_ = new std::map<std::string, std::shared_ptr<const AudioClip>>;
    errors_ = new std::map<std::string, std::string>;
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Root() / "sounds")) {
      std::string ext = entry.path().extension().string();
      if (ext != ".json" && ext != ".wav" && ext != ".ogg") continue;
      std::string name = entry.path().stem().string(), error;
      if (auto clip = AudioClips::LoadFile(entry.path(), name, error)) (*clips_)[name] = clip;
      else (*errors_)[name] = error;
    }
  }
  static void TearDownTestSuite() {
    delete clips_;
    delete errors_;
  }
  // Gives null both for a missing file and for one that failed to load.
  static const AudioClip* Clip(const std::string& name) {
    auto it = clips_->find(name);
    return it == clips_->end() ? nullptr : it->second.get();
  }
  static std::map<std::string, std::shared_ptr<const AudioClip>>* clips_;
  static std::map<std::string, std::string>* errors_;
};
std::map<std::string, std::shared_ptr<const AudioClip>>* SoundContent::clips_ = nullptr;
std::map<std::string, std::string>* SoundContent::errors_ = nullptr;

double Sample(const AudioClip& c, size_t i) { return c.samples[i] / 32767.0; }

// RMS of the loudest 100 ms: how loud a short effect sounds at its height.
double LoudestRms(const AudioClip& c) {
  const size_t window = std::min<size_t>(AudioClip::kRate / 10, c.samples.size());
  double sum = 0, best = 0;
  for (size_t i = 0; i < c.samples.size(); ++i) {
    sum += Sample(c, i) * Sample(c, i);
    if (i >= window) sum -= Sample(c, i - window) * Sample(c, i - window);
    best = std::max(best, sum / window);
  }
  return std::sqrt(best);
}

// Covers from up to but not including to; an empty range gives 0 instead of dividing by zero.
double Rms(const AudioClip& c, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += Sample(c, i) * Sample(c, i);
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

// Full scale is 0 dB and half of it about -6. The floor of 1e-9 keeps silence at -180 instead of
// minus infinity.
double Db(double x) { return 20 * std::log10(std::max(x, 1e-9)); }

enum class Role { Click, Explosion, Loop, Other };
struct Seconds {
  double min, max;
};
constexpr Seconds kShort{0.02, 0.8}, kJingle{0.5, 3}, kLoop{0.3, 3};

struct Expected {
  const char* name;
  Seconds length;
  Role role = Role::Other;
};

// Every clip the stage, lobby and start screen ask for.
const Expected kClips[] = {
    {"stoneBoom", kShort, Role::Explosion},
    {"stoneHit", kShort},
    {"ballBoom", kShort, Role::Explosion},
    {"ballHit", kShort},
    {"magnetOn", kLoop, Role::Loop},
    {"dynamiteBoom", kShort, Role::Explosion},
    {"dynamiteTime", {0.02, 0.15}},
    {"boomerangFly", kLoop, Role::Loop},
    {"cokeBoom", kShort, Role::Explosion},
    {"ghostPop", kShort},
    {"rockHit", kShort},
    {"subRockHit", kShort},
    {"tonadoPop", kLoop, Role::Loop},
    {"bombBugFire", kShort},
    {"heigehogFire", kShort},
    {"missileFire", kShort},
    {"shurikenFire", kShort},
    {"spikeBoom", kShort, Role::Explosion},
    {"spikeHit", kShort},
    {"honeyBeeHit", kShort},
    {"statueHit", kShort},
    {"woodDestroy", kShort},
    {"stoneDestroy", kShort},
    {"steelDestroy", kShort},
    {"elevatorDestroy", kShort},
    {"glassDestroy", kShort},
    {"meatDestroy", kShort},
    {"waterDestroy", kShort},
    {"stageClear", kJingle},
    {"stageFail", kJingle},
    {"grumoDie", kShort},
    {"button1", kShort, Role::Click},
    {"button2", kShort, Role::Click},
    {"lobbyButton1", kShort, Role::Click},
    {"lobbyButton2", kShort, Role::Click},
    {"lobbySuccess", kShort},
    {"lobbyFail", kShort},
    {"touchStart", kJingle},
    {"coin", kShort},
    {"levelUp", kJingle},
    {"boxOpen", kShort},
    {"notice", kShort, Role::Click},
    {"bgmLobby", {60, 120}},
    {"bgmEnd", {40, 90}},
};

const Expected* Find(std::string_view name) {
  for (const Expected& e : kClips)
    if (name == e.name) return &e;
  return nullptr;
}

TEST_F(SoundContent, EveryClipRendersAudibleUnclippedAndOfItsLength) {
  for (const auto& [name, error] : *errors_) ADD_FAILURE() << name << ": " << error;
  for (const Expected& e : kClips) EXPECT_TRUE(Clip(e.name)) << "no sound file for " << e.name;
  for (const auto& [name, clip] : *clips_) {
    SCOPED_TRACE(name);
    const Expected* e = Find(name);
    // A file that is not in the table still has to stay within these wide limits.
    Seconds range = e ? e->length : Seconds{0.02, 120};
    EXPECT_GE(clip->duration, range.min);
    EXPECT_LE(clip->duration, range.max);
    // Encoded clips are checked for their length only; the checks below need plain samples.
    if (clip->isEncoded()) continue;
    ASSERT_FALSE(clip->samples.empty());
    int peak = 0;
    for (std::int16_t s : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // The synthesiser clamps an overloaded mix at full scale, so a peak there is clipping.
    EXPECT_LT(peak, 32767 * 0.95) << "peaks at " << peak / 32767.0 << " of full scale";
    // -30 dB is an RMS of about 0.03 of full scale.
    EXPECT_GT(Db(LoudestRms(*clip)), -30) << "(nearly) silent";
  }
}

// Looping sources restart without a dip or a click: the clip stays loud to
// both ends, and the step from its last sample to its first is no steeper than
// its own steepest steps (a little slack: at the wrap every layer is at phase 0
// together, which happens nowhere else in the clip).
TEST_F(SoundContent, LoopsRunOnWithoutFadeOrClick) {
  for (const Expected& e : kClips) {
    if (e.role != Role::Loop) continue;
    SCOPED_TRACE(e.name);
    const AudioClip* c = Clip(e.name);
    ASSERT_TRUE(c && !c->samples.empty());
    // The edge is 50 ms. A clip must be at least that long, or n - edge would wrap around; loops
    // are expected to last 0.3 s or more.
    const size_t n = c->samples.size(), edge = AudioClip::kRate / 20;
    double whole = Rms(*c, 0, n);
    EXPECT_GT(Rms(*c, 0, edge), 0.5 * whole) << "fades in";
    EXPECT_GT(Rms(*c, n - edge, n), 0.5 * whole) << "fades out";
    double largestStep = 0;
    for (size_t i = 1; i < n; ++i) largestStep = std::max(largestStep, std::fabs(Sample(*c, i) - Sample(*c, i - 1)));
    // With a steepest step of 0.08 inside the clip, the jump at the wrap may be up to 0.10.
    EXPECT_LE(std::fabs(Sample(*c, 0) - Sample(*c, n - 1)), 1.25 * largestStep) << "clicks where it wraps";
  }
}

TEST_F(SoundContent, ClicksStayWellBelowExplosions) {
  // Both start beyond what Db can return for a clip, so the first click and the first explosion
  // replace them. The names are kept along with the values for the failure message.
  double loudestClick = -200, quietestBoom = 200;
  std::string click, boom;
  for (const Expected& e : kClips) {
    const AudioClip* c = Clip(e.name);
    if (!c || c->samples.empty()) continue;
    double db = Db(LoudestRms(*c));
    if (e.role == Role::Click && db > loudestClick) loudestClick = db, click = e.name;
    if (e.role == Role::Explosion && db < quietestBoom) quietestBoom = db, boom = e.name;
  }
  // The loudest click must lie more than 3 dB under the quietest explosion, which is about 0.7 of
  // its RMS.
  EXPECT_LT(loudestClick, quietestBoom - 3) << click << " is nearly as loud as " << boom;
}

TEST_F(SoundContent, NoTwoClipsAreTheSame) {
  std::map<size_t, std::string> seen;
  for (const auto& [name, clip] : *clips_) {
    if (clip->isEncoded()) continue;
    // Views the samples as raw bytes, two for each, without copying them.
    std::string_view pcm(reinterpret_cast<const char*>(clip->samples.data()), clip->samples.size() * 2);
    // Clips are compared by the hash of these bytes. An insert that finds the hash taken points to
    // the earlier clip, whose name goes into the message.
    auto [it, fresh] = seen.emplace(std::hash<std::string_view>{}(pcm), name);
    EXPECT_TRUE(fresh) << name << " sounds exactly like " << it->second;
  }
}

}  // namespace
}  // namespace eng

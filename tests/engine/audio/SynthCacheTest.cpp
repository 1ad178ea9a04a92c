/*
 * Synthesised sounds are kept on disk between starts, and these tests check when such an entry is
 * used, refused or replaced. A new start is imitated by clearing the clips held in memory while
 * the temporary cache folder stays, and fromCache() then tells where the samples came from.
 * Samples rendered through LoadFile serve as the reference. The key and folder rules are tested on
 * SynthCache itself, without going through a clip.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "BuildPaths.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/ClipSamples.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/SynthCache.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

class SynthCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("grumo-synth-cache-" + std::to_string(::getpid()));
    // Removes what an earlier process with the same id may have left. The folder is not made again
    // here, so storing the first entry has to create it.
    fs::remove_all(folder);
    saved = Assets::Root();
    Assets::SetRoot(GRUMO_TEST_FIXTURES);
    AudioClips::SetCacheFolder(folder);
    // Comes after the new root and folder are set, so no clip described under the old ones is
    // handed out.
    AudioClips::ClearCache();
    Log::SetEcho(false);
  }
  void TearDown() override {
    AudioClips::ClearCache();
    AudioClips::SetCacheFolder({});
    Assets::SetRoot(saved);
    fs::remove_all(folder);
  }
  // The clip as a fresh start sees it: described, then its samples asked for.
  ClipSamples::Pcm Samples(const std::string& name, bool* fromCache = nullptr) {
    // Without this, Get could return the clip whose samples are already in memory, and the disk
    // would not be tested.
    AudioClips::ClearCache();
    auto clip = AudioClips::Get(name);
    EXPECT_TRUE(clip && clip->synth);
    // A function that returns a value cannot use ASSERT, so it checks again and returns null,
    // which the callers assert on.
    if (!clip || !clip->synth) return nullptr;
    auto pcm = clip->synth->Get();
    if (fromCache) *fromCache = clip->synth->fromCache();
    return pcm;
  }
  std::vector<std::int16_t> Rendered(const std::string& name) {
    std::string error;
    auto clip = AudioClips::LoadFile(fs::path(GRUMO_TEST_FIXTURES) / "sounds" / (name + ".json"), name, error);
    EXPECT_TRUE(clip) << error;
    return clip ? clip->samples : std::vector<std::int16_t>{};
  }
  // Lists whatever lies in the folder, so a leftover temporary file would raise the count. The
  // existence check is needed because the iterator throws on a missing folder.
  std::vector<fs::path> Entries() const {
    std::vector<fs::path> out;
    if (fs::exists(folder))
      for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path());
    return out;
  }

  fs::path folder, saved;
};

TEST_F(SynthCacheTest, FirstStartSynthesisesAndStoresTheNextReadsTheSameSamplesBack) {
  // Starts as the opposite of what is expected, so a flag that is never written fails the test.
  bool fromCache = true;
  auto first = Samples("boom", &fromCache);
  ASSERT_TRUE(first);
  EXPECT_FALSE(fromCache);
  EXPECT_EQ(first->samples, Rendered("boom"));
  ASSERT_EQ(Entries().size(), 1u) << "one entry, no temporary file left behind";

  auto second = Samples("boom", &fromCache);
  ASSERT_TRUE(second);
  EXPECT_TRUE(fromCache);
  EXPECT_EQ(second->samples, first->samples);
  EXPECT_EQ(second->rate, AudioClip::kRate);
  EXPECT_EQ(second->channels, 1);
}

TEST_F(SynthCacheTest, DescribingAClipMakesNoSamples) {
  // What a run without a sound device does: check the file and take its length.
  auto clip = AudioClips::Get("longTune");
  ASSERT_TRUE(clip);
  EXPECT_TRUE(clip->samples.empty());
  EXPECT_NEAR(clip->duration, 10.0, 1e-6);
  EXPECT_TRUE(clip->streamed());
  EXPECT_TRUE(Entries().empty()) << "nothing was synthesised";
}

TEST_F(SynthCacheTest, DamagedEntriesAreMissedAndMadeAgain) {
  ASSERT_TRUE(Samples("hit"));
  ASSERT_EQ(Entries().size(), 1u);
  // One path serves for all the damage below, because an entry made again must land under the same
  // name.
  const fs::path entry = Entries()[0];
  const std::uintmax_t size = fs::file_size(entry);
  const auto good = Rendered("hit");

  struct Case {
    const char* what;
    // Each damage starts from a sound entry, since the pass before it had the file written again.
    std::function<void()> damage;
  } cases[] = {
      {"truncated", [&] { fs::resize_file(entry, size - 10); }},
      {"cut inside the header", [&] { fs::resize_file(entry, 20); }},
      {"empty", [&] { fs::resize_file(entry, 0); }},
      {"longer than it says", [&] { std::ofstream(entry, std::ios::app | std::ios::binary) << "xx"; }},
      {"a sample changed",
       [&] {
         // Opening for both reading and writing keeps the contents; a plain output stream would
         // empty the file.
         std::fstream f(entry, std::ios::in | std::ios::out | std::ios::binary);
         // The size stays the same, so only a check of the contents can notice this damage.
         f.seekp(static_cast<std::streamoff>(size / 2));
         f.put('\x5a');
         f.put('\x5a');
       }},
      {"not an entry at all", [&] { std::ofstream(entry, std::ios::trunc) << "hello"; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    k.damage();
    bool fromCache = true;
    auto pcm = Samples("hit", &fromCache);
    ASSERT_TRUE(pcm);
    EXPECT_FALSE(fromCache);
    EXPECT_EQ(pcm->samples, good);
    EXPECT_EQ(fs::file_size(entry), size) << "the entry was written again";
    // A right size alone proves little: this second start shows that the new entry can be read.
    Samples("hit", &fromCache);
    EXPECT_TRUE(fromCache);
  }
}

TEST_F(SynthCacheTest, AnotherFileOrSynthesiserVersionMissesAndReplacesTheOldEntry) {
  SynthCache cache(folder);
  const std::string file = R"({"wave": "sine", "sustain": 0.1})";
  // Four samples are enough, as the cache does not compare them with the sound's text.
  SynthCache::Pcm pcm{AudioClip::kRate, 1, {1, 2, 3, 4}};
  const std::uint64_t v1 = SynthCache::Key(file, 1);
  EXPECT_EQ(SynthCache::Key(file), SynthCache::Key(file, kSynthVersion));
  EXPECT_NE(SynthCache::Key(file, 2), v1);
  // The key depends on the text as written, so even a space that means nothing in JSON changes it.
  EXPECT_NE(SynthCache::Key(file + " ", 1), v1);

  ASSERT_TRUE(cache.Store("tone", v1, pcm));
  ASSERT_TRUE(cache.Load("tone", v1));
  EXPECT_EQ(cache.Load("tone", v1)->samples, pcm.samples);
  EXPECT_FALSE(cache.Load("tone", SynthCache::Key(file, 2)));
  EXPECT_FALSE(cache.Load("tone", SynthCache::Key(file + " ", 1)));
  // The name picks the entry, and the key must then match what was stored in it.
  EXPECT_FALSE(cache.Load("other", v1));

  // Both versions share the name "tone", so the second store overwrites the first and one file
  // remains.
  ASSERT_TRUE(cache.Store("tone", SynthCache::Key(file, 2), pcm));
  EXPECT_FALSE(cache.Load("tone", v1)) << "the entry of the old version is gone";
  EXPECT_EQ(Entries().size(), 1u);
  EXPECT_FALSE(SynthCache(fs::path{}).Store("tone", v1, pcm)) << "no folder, no cache";
}

TEST_F(SynthCacheTest, TheCacheFolderFollowsXdgThenHome) {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  // Copied at once, since setenv may invalidate what getenv returned. Afterwards the two pointers
  // only tell whether a variable was set.
  std::string keepXdg = xdg ? xdg : "", keepHome = home ? home : "";
  setenv("XDG_CACHE_HOME", "/x/cache", 1);
  setenv("HOME", "/h", 1);
  EXPECT_EQ(SynthCache::DefaultFolder(), fs::path("/x/cache/grumo/sounds"));
  setenv("XDG_CACHE_HOME", "relative", 1);  // not absolute: ignored
  EXPECT_EQ(SynthCache::DefaultFolder(), fs::path("/h/.cache/grumo/sounds"));
  unsetenv("XDG_CACHE_HOME");
  unsetenv("HOME");
  // With neither variable usable the folder is empty, which turns storing off, as the test above
  // shows.
  EXPECT_EQ(SynthCache::DefaultFolder(), fs::path());
  if (xdg) setenv("XDG_CACHE_HOME", keepXdg.c_str(), 1);
  if (home) setenv("HOME", keepHome.c_str(), 1);
}

}  // namespace
}  // namespace eng

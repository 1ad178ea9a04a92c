/*
 * Exercises the preferences store against real SQLite files: typed values, pending writes,
 * commits, deletions, file permissions, the backup made on opening, and retries after a failed
 * commit. Changes live in memory until Commit or Close writes them. The tests therefore either
 * open the store a second time or read the file separately with ReadOnDisk to see what was really
 * saved. Each fixture test has its own temporary folder, while the log's echo and history are
 * global and are set up again every time.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <climits>

#include "engine/platform/Preferences.h"
#include "tests/engine/platform/PrefsTestSupport.h"

namespace eng {
namespace {

using namespace std::string_literals;
using test::ReadOnDisk;
namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::ClearHistory();
  }
  void TearDown() override { Log::SetEcho(true); }

  // A subfolder that the fixture does not create, so opening the store has to make it.
  fs::path folder() const { return tmp_.path() / "save"; }
  fs::path file() const { return folder() / Preferences::kFileName; }
  fs::path backup() const { return folder() / Preferences::kBackupName; }

  // One run of the game: open, do something, commit and close.
  template <class F>
  void Session(F&& f) {
    // A failed ASSERT here leaves only this helper, not the calling test, and the callback is then
    // skipped. Close commits, so callbacks need no Commit of their own.
    Preferences p;
    ASSERT_TRUE(p.Open(folder()));
    f(p);
    p.Close();
  }

  test::TempFolder tmp_;
};

TEST_F(PreferencesTest, MissingKeysReadAsDefaultsAndKindsDoNotMix) {
  Preferences p;
  ASSERT_TRUE(p.Open(folder()));
  EXPECT_EQ(p.GetInt("gdOpenTools"), 0);
  EXPECT_EQ(p.GetString("gdDate"), "");
  EXPECT_FALSE(p.HasKey("gdDate"));

  p.SetInt("n", 7);
  p.SetString("s", "text");
  // Reading with the wrong kind gives that kind's default and converts nothing, though HasKey is
  // still true for both.
  EXPECT_EQ(p.GetString("n"), "");  // an int is not a text
  EXPECT_EQ(p.GetInt("s"), 0);      // a text is not an int
  EXPECT_TRUE(p.HasKey("n") && p.HasKey("s"));

  // A write of the other kind replaces the value and its kind, on disk too.
  p.SetString("n", "now text");
  p.SetInt("s", -3);
  p.Close();

  // A second store reads the file afresh, so these results cannot come from the memory of the
  // first.
  Preferences q;
  ASSERT_TRUE(q.Open(folder()));
  EXPECT_EQ(q.GetString("n"), "now text");
  EXPECT_EQ(q.GetInt("n"), 0);
  EXPECT_EQ(q.GetInt("s"), -3);
  EXPECT_TRUE(q.IsText("n"));
  EXPECT_FALSE(q.IsText("s"));
}

TEST_F(PreferencesTest, IntsKeepAllThirtyTwoBits) {
  Session([](Preferences& p) {
    p.SetInt("min", INT32_MIN);
    p.SetInt("max", INT32_MAX);
    p.SetInt("zero", 0);  // stored 0 is a key, unlike a missing one
  });
  Preferences p;
  ASSERT_TRUE(p.Open(folder()));
  EXPECT_EQ(p.GetInt("min"), INT32_MIN);
  EXPECT_EQ(p.GetInt("max"), INT32_MAX);
  EXPECT_TRUE(p.HasKey("zero"));
  // Keys come back sorted, not in the order in which they were set.
  EXPECT_EQ(p.Keys(), (std::vector<std::string>{"max", "min", "zero"}));
}

TEST_F(PreferencesTest, NothingReachesDiskBeforeCommitAndOneCommitIsOneTransaction) {
  Preferences p;
  ASSERT_TRUE(p.Open(folder()));
  p.SetInt("gdHeartCount", 4);
  p.SetString("gdHeartNowTime", "2024-05-01 10:00:00");
  p.SetInt("gdHeartPassTime", 50);
  // The values can already be read from the store, but a separate reader of the file must not see
  // them yet.
  EXPECT_FALSE(ReadOnDisk(file(), "gdHeartCount"));
  EXPECT_TRUE(p.hasPendingWrites());

  ASSERT_TRUE(p.Commit());
  // Three changed keys share one transaction, so the file cannot end up with the heart count saved
  // and its times missing.
  EXPECT_EQ(p.transactions(), 1);
  EXPECT_EQ(ReadOnDisk(file(), "gdHeartCount"), "4");
  EXPECT_EQ(ReadOnDisk(file(), "gdHeartNowTime"), "2024-05-01 10:00:00");
  EXPECT_EQ(ReadOnDisk(file(), "gdHeartPassTime"), "50");

  // Nothing pending, or only writes of values already held: no transaction.
  ASSERT_TRUE(p.Commit());
  // Setting 4 over 4 leaves nothing to write, so the count stays at 1.
  p.SetInt("gdHeartCount", 4);
  ASSERT_TRUE(p.Commit());
  EXPECT_EQ(p.transactions(), 1);
}

TEST_F(PreferencesTest, DeletionsPersistAndDeleteAllClearsTheFile) {
  Session([](Preferences& p) {
    p.SetInt("a", 1);
    p.SetInt("b", 2);
    p.SetString("c", "three");
  });
  Session([](Preferences& p) {
    EXPECT_EQ(p.GetInt("b"), 2);
    p.DeleteKey("b");
    EXPECT_FALSE(p.HasKey("b"));
  });
  Session([](Preferences& p) {
    EXPECT_EQ(p.Keys(), (std::vector<std::string>{"a", "c"}));
    // The order matters: the wipe removes "a" and "c" but must not swallow the later write of "d"
    // when both are saved together.
    p.DeleteAll();
    p.SetInt("d", 4);  // written after the wipe in the same frame: survives it
  });
  Preferences p;
  ASSERT_TRUE(p.Open(folder()));
  EXPECT_EQ(p.Keys(), std::vector<std::string>{"d"});
  EXPECT_FALSE(ReadOnDisk(file(), "a"));
}

TEST_F(PreferencesTest, UncommittedWritesAreLostOnReopen) {
  Session([](Preferences& p) { p.SetInt("kept", 1); });
  {
    Preferences p;
    ASSERT_TRUE(p.Open(folder()));
    p.SetInt("kept", 2);
    p.SetInt("lost", 3);
    // Deletions wait for a commit just as writes do, so the key must be back with its old value 1.
    p.DeleteKey("kept");
    // Destroyed without a commit, as a killed process would be.
  }
  Preferences p;
  ASSERT_TRUE(p.Open(folder()));
  EXPECT_EQ(p.GetInt("kept"), 1);
  EXPECT_FALSE(p.HasKey("lost"));
}

TEST_F(PreferencesTest, OddKeysAndTextsRoundTrip) {
  // The s suffix on the last entry makes a std::string that keeps the characters after the
  // embedded nul; a plain literal would be cut off there.
  const std::vector<std::string> odd = {
      "it's", "\"double\"",       "'; DROP TABLE prefs; --",          "하트 카운트",
      "",     "line\nbreak\ttab", "back\\slash %s %d ?1 :name @x $y", "nul\0inside"s,
  };
  Session([&](Preferences& p) {
    for (size_t i = 0; i < odd.size(); ++i) {
      // Each string is the value of the one before it, and the last wraps round to the first, so
      // every one is tested both as a key and as a value. The "int:" prefix keeps the numbers from
      // replacing the texts.
      p.SetString(odd[i], odd[(i + 1) % odd.size()]);
      p.SetInt("int:" + odd[i], static_cast<int>(i));
    }
  });
  Preferences p;
  ASSERT_TRUE(p.Open(folder()));
  EXPECT_EQ(p.Keys().size(), 2 * odd.size());
  for (size_t i = 0; i < odd.size(); ++i) {
    SCOPED_TRACE(testing::PrintToString(odd[i]));
    EXPECT_EQ(p.GetString(odd[i]), odd[(i + 1) % odd.size()]);
    EXPECT_EQ(p.GetInt("int:" + odd[i]), static_cast<int>(i));
  }
}

TEST_F(PreferencesTest, SaveFilesAreUserOnly) {
  Session([](Preferences& p) { p.SetInt("x", 1); });
  Preferences p;  // kept open: the -wal file exists now
  ASSERT_TRUE(p.Open(folder()));
  p.SetInt("x", 2);
  ASSERT_TRUE(p.Commit());
  auto mode = [](const fs::path& f) {
    struct stat st {};
    EXPECT_EQ(::stat(f.c_str(), &st), 0) << f;
    // The mask drops the file type bits and leaves only the permissions.
    return st.st_mode & 0777;
  };
  EXPECT_EQ(mode(folder()), 0700u);
  EXPECT_EQ(mode(file()), 0600u);
  EXPECT_EQ(mode(backup()), 0600u);
  fs::path wal = file();
  // Appends to the file name itself; the / operator would make a path inside it.
  wal += "-wal";
  EXPECT_EQ(mode(wal), 0600u);
}

TEST_F(PreferencesTest, BackupIsTakenAtEachStartAndStandsAlone) {
  Session([](Preferences& p) { p.SetInt("run", 1); });
  EXPECT_FALSE(ReadOnDisk(backup(), "run"));  // taken before the first run wrote anything
  // This session's start copies the store while it still holds 1, and only then writes 2, so the
  // backup is one run behind.
  Session([](Preferences& p) { p.SetInt("run", 2); });
  EXPECT_EQ(ReadOnDisk(backup(), "run"), "1");  // a read-only open: no -wal needed
  fs::path bakWal = backup();
  bakWal += "-wal";
  EXPECT_FALSE(fs::exists(bakWal));
  auto bytes = test::ReadBytes(backup());
  // Byte 18 is read next, so a backup that is too short has to stop the test here.
  ASSERT_GT(bytes.size(), 20u);
  EXPECT_EQ(bytes[18], 1) << "backup must use a rollback journal, not WAL";
}

TEST(PreferencesMemory, AnUnopenedStoreWorksInMemory) {
  Preferences p;
  p.SetInt("a", 5);
  // With no file behind it, a commit succeeds without a transaction and the value stays readable.
  EXPECT_TRUE(p.Commit());
  EXPECT_EQ(p.GetInt("a"), 5);
  EXPECT_FALSE(p.persistent());
  EXPECT_EQ(p.transactions(), 0);
}

TEST_F(PreferencesTest, FailingCommitsAreCountedKeptInMemoryAndRetried) {
  Preferences p;
  ASSERT_TRUE(p.Open(folder()));
  p.SetInt("gold", 1);
  ASSERT_TRUE(p.Commit());
  // Another writer installs a trigger that refuses every change.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  // Both inserts and updates are refused, so the commit fails whichever statement it uses to save
  // a value.
  ASSERT_EQ(sqlite3_exec(other,
                         "CREATE TRIGGER refuse BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                         "CREATE TRIGGER refuseNew BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  p.SetInt("gold", 2);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FALSE(p.Commit());
    // Each failure adds one and the pending change is kept, so memory says 2 while the file still
    // says 1.
    EXPECT_EQ(p.failedCommitsInARow(), i);
  }
  EXPECT_EQ(p.GetInt("gold"), 2);
  EXPECT_EQ(ReadOnDisk(file(), "gold"), "1");
  EXPECT_TRUE(test::LogHas("will retry"));

  ASSERT_EQ(sqlite3_exec(other, "DROP TRIGGER refuse; DROP TRIGGER refuseNew;", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  // No new SetInt is needed: the value left over from the failed commits is written now, and
  // success sets the failure count back to 0.
  EXPECT_TRUE(p.Commit());
  EXPECT_EQ(p.failedCommitsInARow(), 0);
  EXPECT_EQ(ReadOnDisk(file(), "gold"), "2");
}

}  // namespace
}  // namespace eng

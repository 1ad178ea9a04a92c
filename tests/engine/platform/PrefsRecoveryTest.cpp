/*
 * Damages, empties, removes or locks save files and checks what the next Open does about it. Most
 * tests first run one or two normal sessions, then alter the files on disk, then open a new store
 * and look at its values, its recovery record, the log and the files kept aside. The backup is
 * made when a store opens, before that session's writes, so a value must survive into a second
 * start to be in it. This is why many tests write 10 in one session and open again before doing
 * harm.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "engine/platform/Preferences.h"
#include "tests/engine/platform/PrefsTestSupport.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using test::LogHas;

// Appends to the name without a separator, as SQLite does for the log beside a database.
fs::path Suffixed(const fs::path& p, const char* s) {
  fs::path out = p;
  out += s;
  return out;
}

// Opens the database if the file exists and creates it otherwise, so it serves both to build a
// foreign file and to alter a real save. A failed ASSERT returns only from this helper.
void MakeDatabase(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// Ways a save file goes bad; each must be kept aside and recovered from.
struct Damage {
  const char* name;
  std::function<void(const fs::path&)> apply;
  // Matched as a substring of the recovery reason.
  const char* reason;  // part of the logged reason
};

// GoogleTest finds this by overload lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

// The cases range from files SQLite cannot read to valid databases with contents the store must
// refuse. For instance, 4294967301 is 2^32 + 5, which would quietly become 5 if cut to 32 bits, so
// it has to be reported as out of range.
const Damage kDamages[] = {
    {"random bytes", [](const fs::path& f) { test::WriteRandomBytes(f, 8192, 7); }, "not a database"},
    {"wrong schema",
     [](const fs::path& f) {
       // Without this, the SQL would run on the existing save and leave its preferences table in
       // place.
       fs::remove(f);
       MakeDatabase(f, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
     },
     "no preferences table"},
    {"unknown value kind", [](const fs::path& f) { MakeDatabase(f, "UPDATE prefs SET kind = 9 WHERE key = 'gold'"); },
     "unknown kind"},
    {"truncated", [](const fs::path& f) { fs::resize_file(f, 1000); },  // a valid header, pages gone
     ""},
    {"a number wider than 32 bits",
     [](const fs::path& f) { MakeDatabase(f, "UPDATE prefs SET ival = 4294967301 WHERE key = 'gold'"); },
     "out of range under 'gold'"},
    {"a folder in its place",
     [](const fs::path& f) {
       // A directory cannot be created while a file has the same name.
       fs::remove(f);
       fs::create_directory(f);
     },
     ""},
};

class PrefsRecoveryTest : public ::testing::TestWithParam<Damage> {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::ClearHistory();
  }
  void TearDown() override { Log::SetEcho(true); }

  fs::path folder() const { return tmp_.path(); }
  fs::path file() const { return folder() / Preferences::kFileName; }
  fs::path backup() const { return folder() / Preferences::kBackupName; }

  // Leaves out the -wal and -shm companions, so one file set aside counts once even if its log
  // went with it. The order is that of the directory listing, which is unspecified.
  std::vector<fs::path> Kept(const std::string& prefix) const {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(folder()))
      if (auto n = e.path().filename().string(); n.starts_with(prefix) && !n.ends_with("-wal") && !n.ends_with("-shm"))
        out.push_back(e.path());
    return out;
  }

  test::TempFolder tmp_;
};

TEST_P(PrefsRecoveryTest, DamagedSaveIsKeptAsideAndTheBackupRestored) {
  {
    Preferences p;
    ASSERT_TRUE(p.Open(folder()));
    p.SetInt("gold", 10);
    p.Close();
  }
  {
    Preferences p;  // this start backs up gold = 10
    ASSERT_TRUE(p.Open(folder()));
    // Written after the backup was made, so 99 exists only in the file about to be damaged and
    // recovery must give 10.
    p.SetInt("gold", 99);
    p.Close();
  }
  GetParam().apply(file());

  Preferences p;
  EXPECT_TRUE(p.Open(folder()));
  EXPECT_TRUE(p.persistent());
  EXPECT_EQ(p.GetInt("gold"), 10);
  // Refers to the record inside the store, so it is usable only while p exists.
  const PrefsRecovery& r = p.lastRecovery();
  EXPECT_EQ(r.kind, PrefsRecoveryKind::RestoredBackup);
  EXPECT_NE(r.reason.find(GetParam().reason), std::string::npos) << r.reason;
  // The length of a full stamp: 10 characters of date, a space and 8 of time.
  EXPECT_EQ(r.backupTime.size(), 19u) << r.backupTime;
  EXPECT_TRUE(LogHas("Save file was damaged")) << r.message;
  EXPECT_TRUE(LogHas("restored the backup from " + r.backupTime));
  EXPECT_TRUE(fs::exists(r.keptAs));
  EXPECT_EQ(Kept("prefs.sqlite3.damaged-").size(), 1u);

  // The restored save is an ordinary one again.
  p.SetInt("gold", 11);
  p.Close();
  Preferences again;
  ASSERT_TRUE(again.Open(folder()));
  EXPECT_EQ(again.GetInt("gold"), 11);
  // Recovery must not repeat: the restored file opens as a normal save on the next start.
  EXPECT_EQ(again.lastRecovery().kind, PrefsRecoveryKind::None);
}

TEST_P(PrefsRecoveryTest, DamagedSaveWithoutBackupStartsEmpty) {
  {
    Preferences p;
    ASSERT_TRUE(p.Open(folder()));
    p.SetInt("gold", 10);
    p.Close();
  }
  // Opening the first session already made a backup, so it has to be deleted to reach the path
  // without one.
  fs::remove(backup());
  GetParam().apply(file());

  Preferences p;
  EXPECT_TRUE(p.Open(folder()));
  EXPECT_TRUE(p.Keys().empty());
  EXPECT_EQ(p.lastRecovery().kind, PrefsRecoveryKind::StartedEmpty);
  EXPECT_TRUE(LogHas("no usable backup")) << p.lastRecovery().message;
  EXPECT_TRUE(LogHas("starting a new save"));
  EXPECT_TRUE(fs::exists(p.lastRecovery().keptAs));

  // The new empty store must be backed by a file again, not just by memory, so that this value is
  // there at the next start.
  p.SetInt("fresh", 1);
  p.Close();
  Preferences again;
  ASSERT_TRUE(again.Open(folder()));
  EXPECT_EQ(again.GetInt("fresh"), 1);
}

// Test names may hold only letters, digits and underscores, so "random bytes" becomes
// random_bytes. Two cases must not end up with the same name.
INSTANTIATE_TEST_SUITE_P(Damages, PrefsRecoveryTest, ::testing::ValuesIn(kDamages), [](const auto& info) {
  std::string n = info.param.name;
  for (char& c : n)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
});

// Stores that lost everything: a new save when nothing else exists, damage while
// the backup still holds progress.
class PrefsEmptiedTest : public PrefsRecoveryTest {};

TEST_P(PrefsEmptiedTest, EmptiedSaveBesideABackupWithProgressIsRestored) {
  {
    Preferences p;
    ASSERT_TRUE(p.Open(folder()));
    p.SetInt("gold", 10);
    // A second key matters for the case that deletes only gold: silver remains, so the save is not
    // empty and only a comparison with the backup reveals the loss.
    p.SetInt("silver", 3);
    p.Close();
  }
  {
    Preferences p;  // backs up gold = 10
    ASSERT_TRUE(p.Open(folder()));
  }
  GetParam().apply(file());

  Preferences p;
  EXPECT_TRUE(p.Open(folder()));
  EXPECT_EQ(p.GetInt("gold"), 10);
  EXPECT_EQ(p.lastRecovery().kind, PrefsRecoveryKind::RestoredBackup);
  EXPECT_NE(p.lastRecovery().reason.find(GetParam().reason), std::string::npos) << p.lastRecovery().reason;
  EXPECT_TRUE(fs::exists(p.lastRecovery().keptAs));
  // The emptied save must not have been copied over the good backup while opening.
  EXPECT_EQ(test::ReadOnDisk(backup(), "gold"), "10");
}

TEST_P(PrefsEmptiedTest, EmptiedSaveWithoutBackupIsANewSave) {
  {
    Preferences p;
    ASSERT_TRUE(p.Open(folder()));
    // The only key here, so deleting its row also leaves a store without keys.
    p.SetInt("gold", 10);
    p.Close();
  }
  fs::remove(backup());
  GetParam().apply(file());
  Preferences p;
  EXPECT_TRUE(p.Open(folder()));
  EXPECT_TRUE(p.Keys().empty());
  // With nothing to compare against, the store may count as new or as recovered empty; what
  // matters is that it can be used.
  EXPECT_NE(p.lastRecovery().kind, PrefsRecoveryKind::Unavailable);
}

// Unlike the damages above, most of these leave a file SQLite opens without complaint, so the loss
// shows only in what the store holds or lacks beside its backup.
const Damage kEmptied[] = {
    {"zero bytes", [](const fs::path& f) { fs::resize_file(f, 0); }, "holds no tables"},
    {"a database without tables",
     [](const fs::path& f) {
       fs::remove(f);
       // SQLite writes nothing for a new database until something changes, so creating and
       // dropping a table yields a real file that has no tables.
       MakeDatabase(f, "CREATE TABLE t (a); DROP TABLE t;");
     },
     "holds no tables"},
    {"its table dropped", [](const fs::path& f) { MakeDatabase(f, "DROP TABLE prefs"); }, "holds no tables"},
    {"every row deleted", [](const fs::path& f) { MakeDatabase(f, "DELETE FROM prefs"); }, "holds no progress"},
    {"a row deleted", [](const fs::path& f) { MakeDatabase(f, "DELETE FROM prefs WHERE key = 'gold'"); },
     "lost 'gold' that its backup holds"},
};

INSTANTIATE_TEST_SUITE_P(Emptied, PrefsEmptiedTest, ::testing::ValuesIn(kEmptied), [](const auto& info) {
  std::string n = info.param.name;
  for (char& c : n)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
});

// Gives the single cases the same fixture. They run without a parameter, so GetParam must not be
// called in them.
class PrefsRecoveryCases : public PrefsRecoveryTest {};

TEST_F(PrefsRecoveryCases, DeletedKeysAreDeletedFromTheBackupTooSoTheNextStartIsClean) {
  {
    Preferences p;
    ASSERT_TRUE(p.Open(folder()));
    p.SetInt("gold", 10);
    p.SetInt("silver", 3);
    p.Close();
  }
  {
    Preferences p;  // backs up both
    ASSERT_TRUE(p.Open(folder()));
    // The backup made by this start still holds gold. Unless the deletion reaches it too, the next
    // start would take the missing key for a loss and bring it back.
    p.DeleteKey("gold");
    p.Close();
  }
  Preferences p;
  ASSERT_TRUE(p.Open(folder()));
  EXPECT_EQ(p.lastRecovery().kind, PrefsRecoveryKind::None);
  EXPECT_FALSE(p.HasKey("gold"));
  EXPECT_EQ(p.GetInt("silver"), 3);
}

TEST_F(PrefsRecoveryCases, StrayLogBesideAMissingSaveGoesAsideAndTheBackupComesBackInOneStart) {
  {
    Preferences p;
    ASSERT_TRUE(p.Open(folder()));
    p.SetInt("gold", 10);
    p.Close();
  }
  fs::path wal = Suffixed(file(), "-wal");
  fs::path savedWal = folder() / "saved-wal";
  {
    Preferences p;  // backs up gold = 10
    ASSERT_TRUE(p.Open(folder()));
    p.SetInt("gold", 99);
    ASSERT_TRUE(p.Commit());
    // Must be copied while the store is open, because SQLite normally removes the log when the
    // last connection closes.
    fs::copy_file(wal, savedWal);
  }
  fs::remove(file());
  // Leaves a log holding 99 with no database beside it.
  fs::copy_file(savedWal, wal, fs::copy_options::overwrite_existing);

  Preferences p;
  EXPECT_TRUE(p.Open(folder()));
  EXPECT_EQ(p.lastRecovery().kind, PrefsRecoveryKind::RestoredBackup);
  // 10 shows that the stray log was not applied to the restored backup, which would have given 99.
  EXPECT_EQ(p.GetInt("gold"), 10);
  EXPECT_TRUE(fs::exists(folder() / "prefs.sqlite3.stray-wal"));
}

TEST_F(PrefsRecoveryCases, RandomBytesWithoutAnyBackupStartEmpty) {
  // No store has been opened in this folder yet, so there is no backup either.
  test::WriteRandomBytes(file(), 4096, 1);
  Preferences p;
  EXPECT_TRUE(p.Open(folder()));
  EXPECT_TRUE(p.Keys().empty());
  EXPECT_EQ(p.lastRecovery().kind, PrefsRecoveryKind::StartedEmpty);
  EXPECT_TRUE(
      LogHas("Save file was damaged (file is not a database); no usable backup (no backup); starting a new save"));
}

TEST_F(PrefsRecoveryCases, DamagedBackupIsKeptAsideTooNotOverwritten) {
  {
    Preferences p;
    ASSERT_TRUE(p.Open(folder()));
    p.SetInt("gold", 10);
    p.Close();
  }
  test::WriteRandomBytes(file(), 4096, 2);
  test::WriteRandomBytes(backup(), 4096, 3);
  // Read before Open, which puts a new backup at this path.
  auto badBackup = test::ReadOnDisk(backup(), "gold");  // unreadable

  Preferences p;
  EXPECT_TRUE(p.Open(folder()));
  EXPECT_EQ(p.lastRecovery().kind, PrefsRecoveryKind::StartedEmpty);
  EXPECT_TRUE(LogHas("backup file is not a database")) << p.lastRecovery().message;
  EXPECT_FALSE(badBackup);
  // Even an unreadable backup is moved aside, not overwritten, so whatever it holds is not lost.
  EXPECT_EQ(Kept("prefs.sqlite3.bak.damaged-").size(), 1u);
  EXPECT_TRUE(fs::exists(backup()));  // a fresh backup of the new save
}

TEST_F(PrefsRecoveryCases, StaleLogOfTheDamagedFileIsNotReplayedOntoTheBackup) {
  {
    Preferences p;
    ASSERT_TRUE(p.Open(folder()));
    p.SetInt("gold", 10);
    p.Close();
  }
  fs::path wal = Suffixed(file(), "-wal");
  fs::path savedWal = folder() / "saved-wal";
  {
    Preferences p;
    ASSERT_TRUE(p.Open(folder()));
    p.SetInt("gold", 99);
    ASSERT_TRUE(p.Commit());
    fs::copy_file(wal, savedWal);  // what a killed process leaves beside the file
  }
  test::WriteRandomBytes(file(), 8192, 4);
  // The log belongs to the damaged file. If it stayed in place, SQLite could replay its pages,
  // with gold = 99, onto the restored database.
  fs::copy_file(savedWal, wal, fs::copy_options::overwrite_existing);

  Preferences p;
  EXPECT_TRUE(p.Open(folder()));
  EXPECT_EQ(p.lastRecovery().kind, PrefsRecoveryKind::RestoredBackup);
  EXPECT_EQ(p.GetInt("gold"), 10);
  // The log moves together with its database and takes its new name, so the pair stays matched.
  EXPECT_TRUE(fs::exists(Suffixed(p.lastRecovery().keptAs, "-wal")));
}

TEST_F(PrefsRecoveryCases, MissingSaveBesideABackupIsRestored) {
  {
    Preferences p;
    ASSERT_TRUE(p.Open(folder()));
    p.SetInt("gold", 10);
    p.Close();
  }
  {
    Preferences p;
    // This start does nothing but refresh the backup; the one from the first session was made
    // before gold was written.
    ASSERT_TRUE(p.Open(folder()));
  }
  fs::remove(file());
  Preferences p;
  EXPECT_TRUE(p.Open(folder()));
  EXPECT_EQ(p.GetInt("gold"), 10);
  EXPECT_EQ(p.lastRecovery().kind, PrefsRecoveryKind::RestoredBackup);
  EXPECT_TRUE(LogHas("Save file was missing; restored the backup from"));
}

TEST_F(PrefsRecoveryCases, ASaveLockedByAnotherProcessIsLeftAlone) {
  {
    Preferences p;
    ASSERT_TRUE(p.Open(folder()));
    p.SetInt("gold", 10);
    p.Close();
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  // The open transaction keeps the file locked, and its change to 11 is not final until the COMMIT
  // below.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET ival = 11;", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);

  Preferences p;
  EXPECT_FALSE(p.Open(folder()));
  EXPECT_EQ(p.lastRecovery().kind, PrefsRecoveryKind::Unavailable);
  // A busy file is not a damaged one: moving it aside would take the save from the process that is
  // using it.
  EXPECT_TRUE(Kept("prefs.sqlite3.damaged-").empty());
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  Preferences later;
  ASSERT_TRUE(later.Open(folder()));
  // 11 is the other connection's value, which shows that the failed Open neither replaced the save
  // nor wrote to it.
  EXPECT_EQ(later.GetInt("gold"), 11);
}

TEST_F(PrefsRecoveryCases, UnusableFolderFallsBackToMemory) {
  fs::path blocker = folder() / "not-a-folder";
  // An ordinary file stands where the save folder should be, so no folder can be made there.
  test::WriteRandomBytes(blocker, 10, 5);
  Preferences p;
  EXPECT_FALSE(p.Open(blocker));
  EXPECT_EQ(p.lastRecovery().kind, PrefsRecoveryKind::Unavailable);
  EXPECT_TRUE(LogHas("Save folder cannot be used"));
  p.SetInt("a", 1);
  // Although Open failed, the store goes on in memory and commits report success, so callers need
  // no separate path.
  EXPECT_TRUE(p.Commit());
  EXPECT_EQ(p.GetInt("a"), 1);
}

}  // namespace
}  // namespace eng

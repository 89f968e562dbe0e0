/*
 * Tests PlayerPrefs against a real SQLite file: typed values, batches, commit announcements, and
 * what happens to files that cannot be used. PlayerPrefs is static, so the fixture opens it on a
 * fresh folder before a test and closes it afterwards. Reopen separates what reached the file from
 * what was merely held for the run, and RawDatabase looks at or disturbs the file through a second
 * connection. The batch tests run twice, on the file and in memory, because both stores must undo
 * writes in the same way. Messages are matched through the captured log.
 */
#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::PlayerPrefs;

// Binary mode keeps the bytes as they are on every platform, which the comparison of moved-aside
// files depends on.
std::string ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteBytes(const std::string& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// A second connection to the file, as another program (or a test) would open it.
class RawDatabase {
 public:
  // Creates the database if there is no file yet, which the cases with another program's tables
  // rely on.
  explicit RawDatabase(const std::string& file) { sqlite3_open(file.c_str(), &db_); }
  ~RawDatabase() { sqlite3_close(db_); }
  // Throws on failure, so a setup statement that did not work ends the test instead of leaving it
  // to check the wrong state.
  void Exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      // The message belongs to SQLite, so it is copied before it is freed.
      std::string message = error ? error : "?";
      sqlite3_free(error);
      throw std::runtime_error(sql + ": " + message);
    }
  }
  // Gives the first column of the first row as text, or an empty string when there is no row. The
  // text belongs to the statement, so it is copied before the statement is finalized.
  std::string Single(const std::string& sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr);
    std::string out = sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "";
    sqlite3_finalize(s);
    return out;
  }
  // Counts what this second connection can see, which is committed rows and not those of a batch
  // still open in PlayerPrefs.
  int Rows() { return std::stoi(Single("SELECT count(*) FROM prefs")); }

 private:
  sqlite3* db_ = nullptr;
};

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::Open(dir.path()); }
  void TearDown() override { PlayerPrefs::Close(); }
  // After this, reads can find only what was saved to the file.
  void Reopen() {
    PlayerPrefs::Close();
    PlayerPrefs::Open(dir.path());
  }
  std::string File() const { return dir.File("prefs.sqlite"); }

  testing_support::LogCapture log;
  testing_support::TempDir dir;
};

TEST_F(PlayerPrefsTest, ValuesSurviveReopening) {
  struct IntCase {
    std::string key;
    int value;
  };
  struct TextCase {
    std::string key;
    std::string value;
  };
  // Both ends of the int range, an empty key and a key full of SQL punctuation: a key must be
  // stored as data and not become part of a statement.
  const IntCase ints[] = {
      {"Player_CurrentFloor", 6}, {"min", INT_MIN}, {"max", INT_MAX}, {"", -1}, {"'; DROP TABLE prefs; --", 7}};
  // The coin value has 301 digits, more than any number type here holds, so it must stay text; the
  // others cover empty, non-ASCII, embedded NUL and quoted text.
  const TextCase texts[] = {{"Coin", "1" + std::string(300, '0')},
                            {"empty", ""},
                            {"kana", "タワー 탑"},
                            {"nul", std::string("a\0b", 3)},
                            {"quote", "it's \"so\""}};
  for (const auto& c : ints) PlayerPrefs::SetInt(c.key, c.value);
  for (const auto& c : texts) PlayerPrefs::SetString(c.key, c.value);
  PlayerPrefs::SetInt("retyped", 1);
  // A write under an existing key replaces the type together with the value.
  PlayerPrefs::SetString("retyped", "now text");
  PlayerPrefs::SetInt("deleted", 1);
  PlayerPrefs::DeleteKey("deleted");

  Reopen();
  EXPECT_TRUE(PlayerPrefs::IsPersistent());
  for (const auto& c : ints) EXPECT_EQ(PlayerPrefs::GetInt(c.key, 0), c.value) << c.key;
  for (const auto& c : texts) EXPECT_EQ(PlayerPrefs::GetString(c.key, "?"), c.value) << c.key;
  EXPECT_EQ(PlayerPrefs::GetString("retyped"), "now text");
  EXPECT_FALSE(PlayerPrefs::HasKey("deleted"));
  EXPECT_EQ(PlayerPrefs::GetInt("absent", 52), 52);
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();

  PlayerPrefs::DeleteAll();
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("Coin"));
  EXPECT_EQ(RawDatabase(File()).Rows(), 0);
}

TEST_F(PlayerPrefsTest, AValueOfTheOtherTypeReadsAsTheDefaultAndIsLoggedOnce) {
  PlayerPrefs::SetString("Block_A", "12");
  PlayerPrefs::SetInt("Coin", 5);
  // The text "12" looks like a number but is not converted: the caller's default comes back.
  EXPECT_EQ(PlayerPrefs::GetInt("Block_A", 3), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("Block_A", 3), 3);
  EXPECT_EQ(PlayerPrefs::GetString("Coin", "0"), "0");
  EXPECT_TRUE(PlayerPrefs::HasKey("Block_A"));
  // Two reads of Block_A gave one line, so a mismatch that is read again and again does not fill
  // the log.
  EXPECT_EQ(log.Count({File(), "\"Block_A\" holds text, not an integer"}), 1);
  EXPECT_EQ(log.Count({File(), "\"Coin\" holds an integer, not text"}), 1);
}

TEST_F(PlayerPrefsTest, RowsEditedOutsideTheGameReadAsTheDefault) {
  PlayerPrefs::SetInt("fine", 4);
  // Closed before the edit, so the rows below are met by a fresh Open.
  PlayerPrefs::Close();
  struct Case {
    const char* key;
    const char* row;
    const char* reason;
  };
  // The second field is the SQL for a row's type and value. In the "huge" case 1099511627776 is 2
  // to the power 40, which SQLite can store but a 32-bit int cannot.
  const Case cases[] = {
      {"text", "'int', 'abc'", "type \"int\" holding text"},
      {"real", "'int', 1.5", "type \"int\" holding a real number"},
      {"huge", "'int', 1099511627776", "an integer out of range"},
      {"number", "'string', 5", "type \"string\" holding an integer"},
      {"blob", "'blob', x'00ff'", "type \"blob\" holding binary data"},
  };
  {
    RawDatabase raw(File());
    for (const auto& c : cases) raw.Exec(std::string("INSERT INTO prefs VALUES ('") + c.key + "', " + c.row + ")");
  }
  PlayerPrefs::Open(dir.path());
  EXPECT_EQ(PlayerPrefs::GetInt("fine"), 4);
  for (const auto& c : cases) {
    // A row that cannot be read still counts as present; only its value falls back to the default.
    EXPECT_TRUE(PlayerPrefs::HasKey(c.key)) << c.key;
    EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), -1) << c.key;
    EXPECT_EQ(PlayerPrefs::GetString(c.key, "def"), "def") << c.key;
    EXPECT_TRUE(log.Contains({File(), std::string("\"") + c.key + "\"", c.reason})) << c.key;
  }
  PlayerPrefs::SetInt("text", 9);  // a tampered row is repaired by the next write
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("text"), 9);
}

TEST_F(PlayerPrefsTest, ReadingBeforeOpeningUsesMemory) {
  // Undoes the Open from SetUp, so the next read meets a store that is not open.
  PlayerPrefs::Close();
  EXPECT_EQ(PlayerPrefs::GetInt("Option_BGM", 1), 1);
  PlayerPrefs::SetInt("Option_BGM", 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Option_BGM", 1), 0);
  EXPECT_FALSE(PlayerPrefs::IsPersistent());
  EXPECT_TRUE(log.Contains({"used before it was opened"}));
}

// --- batches, on the file and in memory -----------------------------------

class PlayerPrefsBatchTest : public PlayerPrefsTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    if (onFile()) PlayerPrefs::Open(dir.path());
    else PlayerPrefs::OpenInMemory();
  }
  bool onFile() const { return GetParam(); }
  // What a later run would see: the file reopened, or memory as it stands.
  void Settle() {
    // Memory has no file to come back from, so there the values are checked as they stand.
    if (onFile()) Reopen();
  }
};

TEST_P(PlayerPrefsBatchTest, ABatchLeftByAnExceptionUndoesItsWrites) {
  PlayerPrefs::SetInt("Block_A", 10);
  PlayerPrefs::SetString("Coin", "500");
  try {
    // The exception unwinds through the batch's destructor, and that is where its writes are
    // undone.
    PlayerPrefs::Batch batch;
    PlayerPrefs::SetInt("Block_A", 20);
    PlayerPrefs::SetString("Coin", "0");
    // The key is written and then deleted in one batch, so undoing must lead back to "500", the
    // value before the batch, and not to the "0" in between.
    PlayerPrefs::DeleteKey("Coin");
    PlayerPrefs::SetInt("FloorLv002", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("FloorLv002"), 3);  // reads see the batch at once
    throw std::runtime_error("purchase failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(PlayerPrefs::GetInt("Block_A"), 10);
  EXPECT_EQ(PlayerPrefs::GetString("Coin"), "500");
  EXPECT_FALSE(PlayerPrefs::HasKey("FloorLv002"));
  // The undo is checked twice: first for the running game, then for what a later run would find.
  Settle();
  EXPECT_EQ(PlayerPrefs::GetInt("Block_A"), 10);
  EXPECT_EQ(PlayerPrefs::GetString("Coin"), "500");
  EXPECT_FALSE(PlayerPrefs::HasKey("FloorLv002"));
}

TEST_P(PlayerPrefsBatchTest, AnInnerBatchLeftByAnExceptionUndoesOnlyItsOwnWrites) {
  PlayerPrefs::SetInt("kept", 1);
  {
    PlayerPrefs::Batch outer;
    PlayerPrefs::SetInt("outer", 1);
    {
      // Closes normally, so its write becomes part of the outer batch and must survive the failure
      // of the next inner one.
      PlayerPrefs::Batch joined;
      PlayerPrefs::SetInt("joined", 1);
    }
    try {
      PlayerPrefs::Batch inner;
      PlayerPrefs::SetInt("outer", 2);
      PlayerPrefs::SetInt("inner", 1);
      // Wipes keys written before and inside the outer batch too, so undoing the inner batch has
      // to restore more than the keys it set itself.
      PlayerPrefs::DeleteAll();
      throw std::runtime_error("not enough gold");
    } catch (const std::runtime_error&) {
    }
    // Back to 1, the outer batch's own uncommitted value, and not to absent as it was before that
    // batch.
    EXPECT_EQ(PlayerPrefs::GetInt("outer"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    PlayerPrefs::SetInt("after", 1);
  }
  Settle();
  for (const char* key : {"kept", "outer", "joined", "after"}) EXPECT_EQ(PlayerPrefs::GetInt(key), 1) << key;
  EXPECT_FALSE(PlayerPrefs::HasKey("inner"));
}

TEST_P(PlayerPrefsBatchTest, AnOuterBatchLeftByAnExceptionUndoesItsClosedInnerBatches) {
  try {
    PlayerPrefs::Batch outer;
    {
      PlayerPrefs::Batch inner;
      // This batch has closed without error, yet its write still depends on how the outer one
      // ends.
      PlayerPrefs::SetInt("inner", 1);
    }
    throw std::runtime_error("build failed");
  } catch (const std::runtime_error&) {
  }
  Settle();
  EXPECT_FALSE(PlayerPrefs::HasKey("inner"));
}

INSTANTIATE_TEST_SUITE_P(Store, PlayerPrefsBatchTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST_F(PlayerPrefsTest, TheFileSeesABatchOnlyWhenTheOutermostScopeCloses) {
  RawDatabase other(File());
  {
    PlayerPrefs::Batch outer;
    {
      PlayerPrefs::Batch inner;
      PlayerPrefs::SetInt("a", 1);
    }
    PlayerPrefs::SetInt("b", 2);
    // The inner batch has closed and "b" is written, but the other connection sees nothing until
    // the outer scope ends.
    EXPECT_EQ(other.Rows(), 0);
  }
  EXPECT_EQ(other.Rows(), 2);
  PlayerPrefs::SetInt("c", 3);
  EXPECT_EQ(other.Rows(), 3);  // a single write is committed before it returns
}

TEST_F(PlayerPrefsTest, CountsReadsWritesAndCommitsSinceItOpened) {
  PlayerPrefs::SetInt("a", 1);  // a commit of its own
  {
    PlayerPrefs::Batch outer;
    {
      PlayerPrefs::Batch inner;
      PlayerPrefs::SetInt("a", 2);
      PlayerPrefs::GetInt("a");
    }
    PlayerPrefs::SetString("b", "x");
    PlayerPrefs::GetString("b");
    PlayerPrefs::HasKey("c");
  }  // one commit for the three writes
  try {
    PlayerPrefs::Batch abandoned;
    PlayerPrefs::DeleteKey("a");
    throw std::runtime_error("no gold");
  } catch (const std::runtime_error&) {
  }
  engine::PrefsCounts counts = PlayerPrefs::Counts();
  // GetInt, GetString and HasKey make three reads.
  EXPECT_EQ(counts.reads, 3u);
  // One single write, two in the nested batches and the abandoned DeleteKey: 1 + 2 + 1 = 4, so an
  // undone write still counts.
  EXPECT_EQ(counts.writes, 4u);
  // The first SetInt and the outer batch commit; the inner batch and the abandoned one add
  // nothing.
  EXPECT_EQ(counts.commits, 2u);
  Reopen();
  // Opening the store starts the counts again from zero.
  EXPECT_EQ(PlayerPrefs::Counts().writes, 0u);
}

// A platform that copies the file elsewhere (the browser's storage) copies it when
// told, so each announcement must come after the file has the change, and only then.
TEST_F(PlayerPrefsTest, ACommitIsAnnouncedOnceTheFileHasIt) {
  RawDatabase other(File());
  std::vector<int> rowsSeen;
  // Counts rows through the second connection at the moment of the announcement, so one that came
  // before the commit would record too few.
  engine::Subscription s = PlayerPrefs::OnCommit.Subscribe([&] { rowsSeen.push_back(other.Rows()); });
  PlayerPrefs::SetInt("a", 1);
  {
    PlayerPrefs::Batch outer;
    {
      PlayerPrefs::Batch inner;
      PlayerPrefs::SetInt("b", 2);
    }
    PlayerPrefs::SetInt("c", 3);
  }
  try {
    PlayerPrefs::Batch abandoned;
    PlayerPrefs::SetInt("d", 4);
    throw std::runtime_error("the action failed");
  } catch (const std::runtime_error&) {
  }
  PlayerPrefs::DeleteKey("a");
  // One row after "a", three after the batch that adds "b" and "c", two after "a" is deleted. The
  // abandoned batch leaves no entry.
  EXPECT_EQ(rowsSeen, (std::vector<int>{1, 3, 2}));

  other.Exec("BEGIN IMMEDIATE");  // a write that fails is not announced
  PlayerPrefs::SetInt("e", 5);
  other.Exec("ROLLBACK");
  PlayerPrefs::OpenInMemory();  // nor is a store with no file
  PlayerPrefs::SetInt("f", 6);
  // Still the three from before: neither the blocked write to "e" nor the one in memory was
  // announced.
  EXPECT_EQ(rowsSeen.size(), 3u);
}

TEST_F(PlayerPrefsTest, ClosingTheStoreInsideABatchSavesNoneOfIt) {
  {
    PlayerPrefs::Batch batch;
    PlayerPrefs::SetInt("Block_A", 1);
    PlayerPrefs::Close();
    PlayerPrefs::Open(dir.path());
    // The Batch object is still alive, but it belonged to the store that was closed, so this write
    // must be saved as a single one.
    PlayerPrefs::SetInt("Block_B", 1);
  }
  EXPECT_TRUE(log.Contains({File(), "closed inside a batch"}));
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("Block_A"));
  EXPECT_EQ(PlayerPrefs::GetInt("Block_B"), 1);
}

// --- files that cannot be used ---------------------------------------------

// The files that lay beside the store under a moved-aside name.
std::vector<std::string> MovedAside(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    if (name.rfind("prefs.sqlite.unreadable-", 0) == 0) names.push_back(name);
  }
  // The order of a directory listing is unspecified, so the names are sorted.
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(PlayerPrefsTest, AFileThatIsNotAStoreIsMovedAsideUnchangedAndANewStoreIsMade) {
  PlayerPrefs::Close();
  std::string garbage;
  // Fixed, repeatable bytes, beginning 0, 138, 25. The leading zero already differs from the
  // header of an SQLite file.
  for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 7919) % 251));
  struct Case {
    const char* name;
    std::string bytes;  // the file as it is found, or empty for a database made by `sql`
    const char* sql;
    const char* message;
  } cases[] = {
      {"garbage", garbage, "", "is not a settings store (file is not a database)"},
      {"a text file", "Coin=1000\n", "", "is not a settings store (file is not a database)"},
      {"another program's database", "", "CREATE TABLE users (id INTEGER); INSERT INTO users VALUES (7)",
       "is a database of another program (it has no prefs table)"},
      {"a prefs table of another layout", "", "CREATE TABLE prefs (name TEXT)", "has another layout (name)"},
      {"a prefs table without its key", "", "CREATE TABLE prefs (key TEXT, type TEXT, value)",
       "has another layout (key,type,value)"},
  };
  for (const auto& c : cases) {
    log.Clear();
    // A fresh folder for each case, so the file moved aside by the case before is not counted
    // again.
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directory(dir.path());
    // The temporary connection closes at the end of the statement, so the database is complete
    // before its bytes are read.
    if (c.bytes.empty()) RawDatabase(File()).Exec(c.sql);
    else WriteBytes(File(), c.bytes);
    // Taken before Open touches the file, to prove later that moving it aside changed nothing.
    const std::string found = ReadBytes(File());

    PlayerPrefs::Open(dir.path());
    EXPECT_TRUE(log.Contains({File(), c.message, "it is kept as", "a new settings store is made"})) << c.name;
    EXPECT_TRUE(PlayerPrefs::IsPersistent()) << c.name;
    PlayerPrefs::SetInt("Coin", 3);
    // Shows that the new store is a real file and not a store in memory that merely accepts
    // writes.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 3) << c.name << ": the new store keeps the run's progress";
    PlayerPrefs::Close();

    std::vector<std::string> aside = MovedAside(dir.path());
    ASSERT_EQ(aside.size(), 1u) << c.name;
    // The name carries the time of the move, so just its length is compared with a sample.
    EXPECT_EQ(aside[0].size(), std::string("prefs.sqlite.unreadable-20260101-093000").size()) << aside[0];
    EXPECT_EQ(ReadBytes(dir.File(aside[0])), found) << c.name << ": the kept file was changed";
  }
}

TEST_F(PlayerPrefsTest, AStoreMovedAsideTwiceInOneSecondKeepsBoth) {
  PlayerPrefs::Close();
  for (int i = 0; i < 2; ++i) {
    WriteBytes(File(), "not a store " + std::to_string(i));
    PlayerPrefs::Open(dir.path());
    PlayerPrefs::Close();
  }
  // Within one second the second name takes "-2"; across a second boundary both are plain.
  EXPECT_EQ(MovedAside(dir.path()).size(), 2u);
}

TEST_F(PlayerPrefsTest, AStoreLockedByAnotherCopyIsLeftAloneAndTheRunGoesOnInMemory) {
  PlayerPrefs::SetInt("Block_A", 5);
  PlayerPrefs::Close();
  RawDatabase other(File());
  // BEGIN EXCLUSIVE takes the lock at once, so the Open below finds the file present but
  // unreadable.
  other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE");  // not even readers get in
  PlayerPrefs::Open(dir.path());
  EXPECT_TRUE(log.Contains({File(), "cannot be read", "locked", "kept in memory"}));
  EXPECT_FALSE(PlayerPrefs::IsPersistent());
  // Being locked says nothing about the content, so the file must not be treated like one that is
  // not a store.
  EXPECT_TRUE(MovedAside(dir.path()).empty()) << "a locked store is still the player's store";
  other.Exec("ROLLBACK");
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeOpenedIsNamed) {
  PlayerPrefs::Close();
  std::filesystem::remove(File());
  // A directory under the store's name cannot be opened as a database.
  std::filesystem::create_directory(File());
  PlayerPrefs::Open(dir.path());
  EXPECT_TRUE(log.Contains({File(), "kept in memory"}));
  EXPECT_FALSE(PlayerPrefs::IsPersistent());

  log.Clear();
  // With no folder there is no path to name, so the message differs, but the run goes on in memory
  // as well.
  PlayerPrefs::Open("");
  EXPECT_TRUE(log.Contains({"no data folder", "kept in memory"}));
}

TEST_F(PlayerPrefsTest, AWriteThatFailsKeepsTheValueForTheRunAndTheFileAsItWas) {
  PlayerPrefs::SetInt("Block_A", 5);
  {
    RawDatabase other(File());
    // Readers are still let in, unlike with an exclusive lock, so just the writes fail.
    other.Exec("BEGIN IMMEDIATE");  // another program holds the write lock
    PlayerPrefs::SetInt("Block_A", 6);
    PlayerPrefs::SetInt("Block_B", 1);
    other.Exec("ROLLBACK");
  }
  // Two writes were made but one line is logged: the first failure moves the run to memory, and
  // the second write goes there directly.
  EXPECT_EQ(log.Count({File(), "cannot be written", "kept in memory"}), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Block_A"), 6);
  EXPECT_FALSE(PlayerPrefs::IsPersistent());
  Reopen();
  EXPECT_TRUE(PlayerPrefs::IsPersistent());
  // The run saw 6, but the file kept its last committed value, and Reopen goes back to the file.
  EXPECT_EQ(PlayerPrefs::GetInt("Block_A"), 5);
  EXPECT_FALSE(PlayerPrefs::HasKey("Block_B"));
}

}  // namespace

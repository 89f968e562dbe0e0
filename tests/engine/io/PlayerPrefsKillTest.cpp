#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

// A writer process is killed with SIGKILL in the middle of a stream of writes; the
// store it leaves must open, pass SQLite's integrity check, and hold every write and
// every closed batch that the writer had finished, and no part of a batch it had not.

namespace {

using engine::PlayerPrefs;

constexpr int kBatchSize = 25;

bool IsBatchStep(int step) { return step % 3 == 2; }

std::string Key(int round, int step, int item = 0) {
  std::ostringstream key;
  key << 'r' << round << "_s" << step << '_' << item;
  return key.str();
}
std::string LastBatchKey(int round) {
  std::ostringstream key;
  key << 'r' << round << "_lastBatch";
  return key.str();
}

// What the writer tells the parent: it finished `step` (item -1), or it is inside
// the batch of `step` and has just written `item`.
struct Report {
  int step;
  int item;
};

void Send(int out, Report report) {
  if (::write(out, &report, sizeof report) != static_cast<ssize_t>(sizeof report)) _exit(4);
}

void WriteStep(int round, int step, int out) {
  if (!IsBatchStep(step)) {
    PlayerPrefs::SetString(Key(round, step), std::to_string(step));
    return;
  }
  PlayerPrefs::Batch batch;
  for (int i = 0; i < kBatchSize; ++i) {
    PlayerPrefs::SetInt(Key(round, step, i), step);
    Send(out, {step, i});
  }
  PlayerPrefs::SetInt(LastBatchKey(round), step);
}

// Runs in the child: writes until killed, reporting its progress on `out`.
[[noreturn]] void WriteUntilKilled(const std::string& dir, int round, int out) {
  PlayerPrefs::Open(dir);
  if (!PlayerPrefs::IsPersistent()) _exit(3);
  for (int step = 0; step < 10'000'000; ++step) {
    WriteStep(round, step, out);
    Send(out, {step, -1});
  }
  _exit(0);
}

// Starts the writer and kills it as soon as it reports `killAt`, so that the kill
// lands in the step after it or, inside a batch, in the item after it. Returns the
// last step the writer reported finished, counting reports still in the pipe.
int RunAndKill(const std::string& dir, int round, Report killAt) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    WriteUntilKilled(dir, round, fds[1]);
  }
  ::close(fds[1]);
  int lastFinished = -1;
  Report report{};
  while (::read(fds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report)) {
    if (report.item == -1) lastFinished = report.step;
    if (report.step == killAt.step && report.item == killAt.item) ::kill(child, SIGKILL);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(fds[0]);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended with status " << status;
  return lastFinished;
}

std::string IntegrityCheck(const std::string& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr);
  std::string result = sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "";
  sqlite3_finalize(s);
  sqlite3_close(db);
  return result;
}

// Steps are written in order, so what the file holds of a round must be every step
// up to some point, each one whole, and nothing after it.
void ExpectWholeStepsThrough(int round, int lastFinished) {
  int step = 0;
  for (;; ++step) {
    int present = 0, expected = IsBatchStep(step) ? kBatchSize : 1;
    for (int i = 0; i < expected; ++i) present += PlayerPrefs::HasKey(Key(round, step, i)) ? 1 : 0;
    if (present == 0) break;
    ASSERT_EQ(present, expected) << "round " << round << ": step " << step << " is partly saved";
    if (IsBatchStep(step)) EXPECT_EQ(PlayerPrefs::GetInt(Key(round, step, kBatchSize - 1)), step);
    else EXPECT_EQ(PlayerPrefs::GetString(Key(round, step)), std::to_string(step));
  }
  EXPECT_GT(step, lastFinished) << "round " << round << ": a finished step is missing";
  for (int later = step; later < step + 10; ++later) EXPECT_FALSE(PlayerPrefs::HasKey(Key(round, later))) << later;
  int lastBatch = step - 1;
  while (lastBatch >= 0 && !IsBatchStep(lastBatch)) --lastBatch;
  EXPECT_EQ(PlayerPrefs::GetInt(LastBatchKey(round), -1), lastBatch);
}

TEST(PlayerPrefsKillTest, AKilledWriterLeavesEveryFinishedWriteAndNoPartOfABatch) {
  testing_support::LogCapture log;
  testing_support::TempDir dir;
  PlayerPrefs::Close();  // the writer must not inherit an open connection
  // Between steps, and inside batches: after their first item, in the middle, and
  // after the last, where the kill meets the commit.
  const Report killAt[] = {{0, -1}, {2, 0}, {41, 12}, {302, kBatchSize - 1}, {1000, -1}, {1499, kBatchSize - 1}};
  std::vector<int> lastFinished;
  for (int round = 0; round < static_cast<int>(std::size(killAt)); ++round) {
    lastFinished.push_back(RunAndKill(dir.path(), round, killAt[round]));
    ASSERT_GE(lastFinished.back(), killAt[round].step - 1) << "the writer stopped by itself";
    ASSERT_EQ(IntegrityCheck(dir.File("prefs.sqlite")), "ok");
    PlayerPrefs::Open(dir.path());
    ASSERT_TRUE(PlayerPrefs::IsPersistent());
    for (int earlier = 0; earlier <= round; ++earlier) ExpectWholeStepsThrough(earlier, lastFinished[earlier]);
    PlayerPrefs::Close();
  }
}

}  // namespace

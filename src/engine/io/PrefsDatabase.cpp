#include "engine/io/PrefsDatabase.h"

#include <sqlite3.h>

#include <climits>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/io/PrefsError.h"

namespace engine {
namespace {

constexpr const char* kIntType = "int";
constexpr const char* kStringType = "string";

std::string ColumnText(sqlite3_stmt* row, int column) {
  const unsigned char* text = sqlite3_column_text(row, column);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(row, column)));
}

const char* StorageName(int storageClass) {
  switch (storageClass) {
    case SQLITE_INTEGER:
      return "an integer";
    case SQLITE_FLOAT:
      return "a real number";
    case SQLITE_TEXT:
      return "text";
    case SQLITE_BLOB:
      return "binary data";
    default:
      return "nothing";
  }
}

// Rows come from a file that anyone may have edited, so neither the type column
// nor the stored value is trusted on its own.
PrefValue ReadValue(sqlite3_stmt* row) {
  std::string type = ColumnText(row, 1);
  int storageClass = sqlite3_column_type(row, 2);
  if (type == kIntType && storageClass == SQLITE_INTEGER) {
    sqlite3_int64 value = sqlite3_column_int64(row, 2);
    if (value < INT_MIN || value > INT_MAX) return UnreadablePref{"holds an integer out of range"};
    return static_cast<int>(value);
  }
  if (type == kStringType && storageClass == SQLITE_TEXT) return ColumnText(row, 2);
  return UnreadablePref{"is a row of type \"" + type + "\" holding " + StorageName(storageClass)};
}

// A URI for SQLite: the characters that end or escape a path there, percent-encoded.
std::string FileUri(const std::string& file, const char* query) {
  std::string uri = "file:";
  for (char c : file) {
    if (c == '%' || c == '?' || c == '#') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
      uri += hex;
    } else {
      uri += c;
    }
  }
  return uri + query;
}

}  // namespace

void PrefsDatabase::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void PrefsDatabase::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PrefsDatabase::PrefsDatabase(const std::string& file)
    : PrefsDatabase(file, file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
  if (!readOnly()) Configure();
  put_ = Prepare("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
  delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
  deleteAll_ = Prepare("DELETE FROM prefs");
  savepoint_ = Prepare("SAVEPOINT batch");
  release_ = Prepare("RELEASE batch");
  rollbackTo_ = Prepare("ROLLBACK TO batch");
}

PrefsDatabase::PrefsDatabase(const std::string& file, const std::string& uri, int flags) : file_(file) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(uri.c_str(), &db, flags, nullptr);
  db_.reset(db);
  if (rc != SQLITE_OK) throw PrefsError(file + ": cannot be opened (" + sqlite3_errstr(rc) + ")");
  CheckLayout();
}

std::unordered_map<std::string, PrefValue> PrefsDatabase::ReadOnly(const std::string& file) {
  constexpr int kFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
  try {
    // Reads the write-ahead journal too, where its files exist beside the store.
    return PrefsDatabase(file, FileUri(file, "?mode=ro"), kFlags).LoadAll();
  } catch (const PrefsError& e) {
    // A holder of the lock may be writing the main file: nothing of it can be trusted.
    if (e.kind() == PrefsError::Kind::Locked) throw;
    // Where the journal files cannot even be made, the main file alone, as the last
    // checkpoint left it.
    return PrefsDatabase(file, FileUri(file, "?immutable=1"), kFlags).LoadAll();
  }
}

bool PrefsDatabase::readOnly() const { return sqlite3_db_readonly(db_.get(), "main") == 1; }

// Looks before it changes anything: the file may be another program's. Closing the
// connection would checkpoint a WAL file that came with it, so that is off until the
// file is known to be a store.
void PrefsDatabase::CheckLayout() {
  sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db_.get(), "PRAGMA table_info(prefs)", -1, &raw, nullptr);
  Statement columns(raw);
  std::string found;
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
      // name, then whether it is (part of) the primary key: "key*,type,value"
      found += (found.empty() ? "" : ",") + ColumnText(columns.get(), 1) +
               (sqlite3_column_int(columns.get(), 5) != 0 ? "*" : "");
    }
  }
  if (rc != SQLITE_DONE) {
    int code = sqlite3_errcode(db_.get()) & 0xff;
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
      throw PrefsError(file_ + ": is not a settings store (" + sqlite3_errmsg(db_.get()) + ")",
                       PrefsError::Kind::NotAStore);
    Fail("cannot be read");
  }
  if (found.empty()) {
    Statement anything = Prepare("SELECT count(*) FROM sqlite_master");
    if (sqlite3_step(anything.get()) != SQLITE_ROW) Fail("cannot be read");
    if (sqlite3_column_int(anything.get(), 0) != 0)
      throw PrefsError(file_ + ": is a database of another program (it has no prefs table)",
                       PrefsError::Kind::NotAStore);
  } else if (found != "key*,type,value") {
    throw PrefsError(file_ + ": its prefs table has another layout (" + found + ")", PrefsError::Kind::NotAStore);
  }
  sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

// WAL with synchronous=NORMAL: a commit is in the log before the call returns, so it
// survives the process being killed; only a power cut may lose the last commits,
// which FULL would prevent at the price of an fsync per write.
void PrefsDatabase::Configure() {
  Statement journal = Prepare("PRAGMA journal_mode=WAL");
  if (sqlite3_step(journal.get()) != SQLITE_ROW) Fail("cannot be read");
  std::string mode = ColumnText(journal.get(), 0);
  if (mode != "wal") Log::Warning(file_, ": the write-ahead journal is not available, using \"", mode, "\"");
  Run(Prepare("PRAGMA synchronous=NORMAL"));
  Run(
      Prepare("CREATE TABLE IF NOT EXISTS prefs ("
              "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL) WITHOUT ROWID"));
}

std::unordered_map<std::string, PrefValue> PrefsDatabase::LoadAll() {
  Statement select = Prepare("SELECT key, type, value FROM prefs");
  std::unordered_map<std::string, PrefValue> values;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) values[ColumnText(select.get(), 0)] = ReadValue(select.get());
  if (rc != SQLITE_DONE) Fail("cannot be read");
  return values;
}

void PrefsDatabase::Put(const std::string& key, const PrefValue& value) {
  sqlite3_stmt* s = put_.get();
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_text(s, 2, kIntType, -1, SQLITE_STATIC);
    sqlite3_bind_int64(s, 3, *number);
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text(s, 2, kStringType, -1, SQLITE_STATIC);
    sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  Run(put_);
}

void PrefsDatabase::Delete(const std::string& key) {
  sqlite3_bind_text(delete_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  Run(delete_);
}

void PrefsDatabase::DeleteAll() { Run(deleteAll_); }
void PrefsDatabase::BeginSavepoint() { Run(savepoint_); }
void PrefsDatabase::ReleaseSavepoint() { Run(release_); }

void PrefsDatabase::RollbackSavepoint() {
  // ROLLBACK TO keeps the savepoint open; the release that follows closes it.
  Run(rollbackTo_);
  Run(release_);
}

PrefsDatabase::Statement PrefsDatabase::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail("cannot be used");
  return Statement(statement);
}

void PrefsDatabase::Run(const Statement& statement) {
  int rc = sqlite3_step(statement.get());
  std::string error = rc == SQLITE_DONE || rc == SQLITE_ROW ? "" : sqlite3_errmsg(db_.get());
  // Reset at once: a statement left mid-step would keep the write lock.
  sqlite3_reset(statement.get());
  sqlite3_clear_bindings(statement.get());
  if (!error.empty()) throw PrefsError(file_ + ": cannot be written (" + error + ")");
}

void PrefsDatabase::Fail(const std::string& what) const {
  int code = sqlite3_errcode(db_.get()) & 0xff;
  bool locked = code == SQLITE_BUSY || code == SQLITE_LOCKED;
  throw PrefsError(file_ + ": " + what + " (" + sqlite3_errmsg(db_.get()) + ")",
                   locked ? PrefsError::Kind::Locked : PrefsError::Kind::Unusable);
}

}  // namespace engine

#include "engine/io/PrefsStore.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/io/PrefsError.h"

namespace engine {
namespace {

void LogInMemory(const std::string& why) {
  Log::Error(why,
             "; the settings of this run are kept in memory only and will not be saved"
             " (the file is left as it is)");
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::OpenFile(const std::string& file) {
  std::unique_ptr<PrefsStore> store(new PrefsStore(file));
  try {
    store->Attach();
  } catch (const PrefsError& e) {
    if (e.kind() != PrefsError::Kind::NotAStore) {
      LogInMemory(e.what());
      if (e.kind() == PrefsError::Kind::Unusable) store->LoadWithoutWriting();
      return store;
    }
    // Something else holds the store's name: keep it to recover from, under a name
    // of its own, and start a new store so the player's new progress is saved.
    std::string error;
    std::optional<std::string> aside = MoveAside(file, error);
    if (!aside) {
      LogInMemory(std::string(e.what()) + "; it cannot be moved aside (" + error + ")");
      return store;
    }
    Log::Error(e.what(), "; it is kept as ", *aside, " and a new settings store is made");
    try {
      store->Attach();
    } catch (const PrefsError& again) {
      LogInMemory(again.what());
    }
  }
  return store;
}

// The run cannot save, but it can still show the player what was saved.
void PrefsStore::LoadWithoutWriting() {
  try {
    values_ = PrefsDatabase::ReadOnly(name_);
    Log::Info(name_, ": its saved values are read, and this run plays on from them");
  } catch (const PrefsError&) {
    // Nothing readable either: the run starts from the defaults, as logged.
  }
}

void PrefsStore::Attach() {
  auto db = std::make_unique<PrefsDatabase>(name_);
  values_ = db->LoadAll();
  if (db->readOnly()) throw PrefsError(name_ + ": cannot be written (the file is read-only)");
  db_ = std::move(db);
}

// "prefs.sqlite" becomes "prefs.sqlite.unreadable-20260101-093000" (with "-2" and on
// when that name is taken), its journal files along with it, so that SQLite finds
// them beside it when someone opens the kept file.
std::optional<std::string> PrefsStore::MoveAside(const std::string& file, std::string& error) {
  DateTime now = DateTime::HostNow();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, ".unreadable-%04d%02d%02d-%02d%02d%02d", now.year(), now.month(), now.day(),
                now.hour(), now.minute(), now.second());
  std::string aside = file + stamp;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(aside, ec) && n < 100; ++n) aside = file + stamp + "-" + std::to_string(n);
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  for (const char* journal : {"-wal", "-shm"}) {
    std::error_code ignored;
    if (std::filesystem::exists(file + journal, ignored))
      std::filesystem::rename(file + journal, aside + journal, ignored);
  }
  return aside;
}

std::unique_ptr<PrefsStore> PrefsStore::InMemory(const std::string& name) {
  return std::unique_ptr<PrefsStore>(new PrefsStore(name));
}

const PrefValue* PrefsStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void PrefsStore::Put(const std::string& key, PrefValue value) {
  CountWrite();
  Remember(key);
  bool written = WriteFile([&](PrefsDatabase& db) { db.Put(key, value); });
  values_[key] = std::move(value);
  WroteOutsideBatch(written);
}

void PrefsStore::Delete(const std::string& key) {
  CountWrite();
  Remember(key);
  bool written = WriteFile([&](PrefsDatabase& db) { db.Delete(key); });
  values_.erase(key);
  WroteOutsideBatch(written);
}

void PrefsStore::DeleteAll() {
  CountWrite();
  for (const auto& entry : values_) Remember(entry.first);
  bool written = WriteFile([](PrefsDatabase& db) { db.DeleteAll(); });
  values_.clear();
  WroteOutsideBatch(written);
}

void PrefsStore::BeginBatch() {
  WriteFile([](PrefsDatabase& db) { db.BeginSavepoint(); });
  undo_.emplace_back();
}

void PrefsStore::EndBatch(bool commit) {
  if (undo_.empty()) return;
  Undo undo = std::move(undo_.back());
  undo_.pop_back();
  if (commit) {
    bool written = WriteFile([](PrefsDatabase& db) { db.ReleaseSavepoint(); });
    HandToOuterBatch(undo);
    if (undo_.empty()) ++counts_.commits;
    WroteOutsideBatch(written);
  } else {
    WriteFile([](PrefsDatabase& db) { db.RollbackSavepoint(); });
    Restore(undo);
  }
}

void PrefsStore::CountWrite() {
  ++counts_.writes;
  if (undo_.empty()) ++counts_.commits;
}

void PrefsStore::Remember(const std::string& key) {
  if (undo_.empty()) return;
  Undo& undo = undo_.back();
  if (undo.count(key)) return;
  const PrefValue* before = Find(key);
  undo[key] = before ? std::optional<PrefValue>(*before) : std::nullopt;
}

void PrefsStore::Restore(const Undo& undo) {
  for (const auto& [key, before] : undo) {
    if (before) values_[key] = *before;
    else values_.erase(key);
  }
}

// The outer batch may still be abandoned, and must then undo these changes too;
// where it already remembers a key, its older value is the one to keep.
void PrefsStore::HandToOuterBatch(const Undo& undo) {
  if (undo_.empty()) return;
  for (const auto& entry : undo) undo_.back().insert(entry);
}

template <class Write>
bool PrefsStore::WriteFile(Write write) {
  if (!db_) return false;
  try {
    write(*db_);
    return true;
  } catch (const PrefsError& e) {
    Detach(e.what());
    return false;
  }
}

// Inside a batch nothing is committed yet; the outermost batch's end tells.
void PrefsStore::WroteOutsideBatch(bool written) {
  if (written && undo_.empty() && committed_) committed_();
}

// Closing the connection rolls back whatever batch is open in the file, so the file
// keeps all of an unfinished batch or none of it.
void PrefsStore::Detach(const std::string& why) {
  LogInMemory(why);
  db_.reset();
}

}  // namespace engine

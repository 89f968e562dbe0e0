#include "engine/io/PrefsStore.h"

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
    auto db = std::make_unique<PrefsDatabase>(file);
    store->values_ = db->LoadAll();
    if (db->readOnly()) throw PrefsError(file + ": cannot be written (the file is read-only)");
    store->db_ = std::move(db);
  } catch (const PrefsError& e) {
    LogInMemory(e.what());
  }
  return store;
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
  WriteFile([&](PrefsDatabase& db) { db.Put(key, value); });
  values_[key] = std::move(value);
}

void PrefsStore::Delete(const std::string& key) {
  CountWrite();
  Remember(key);
  WriteFile([&](PrefsDatabase& db) { db.Delete(key); });
  values_.erase(key);
}

void PrefsStore::DeleteAll() {
  CountWrite();
  for (const auto& entry : values_) Remember(entry.first);
  WriteFile([](PrefsDatabase& db) { db.DeleteAll(); });
  values_.clear();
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
    WriteFile([](PrefsDatabase& db) { db.ReleaseSavepoint(); });
    HandToOuterBatch(undo);
    if (undo_.empty()) ++counts_.commits;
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
void PrefsStore::WriteFile(Write write) {
  if (!db_) return;
  try {
    write(*db_);
  } catch (const PrefsError& e) {
    Detach(e.what());
  }
}

// Closing the connection rolls back whatever batch is open in the file, so the file
// keeps all of an unfinished batch or none of it.
void PrefsStore::Detach(const std::string& why) {
  LogInMemory(why);
  db_.reset();
}

}  // namespace engine

#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/io/PrefValue.h"
#include "engine/io/PrefsCounts.h"
#include "engine/io/PrefsDatabase.h"

namespace engine {

// The values of the settings store, all held in memory and, while the file works,
// written through to it at once. When the file cannot be opened or written the
// store says so once and carries on in memory: the run keeps its values, the file
// is left as it was. A file that is not a store at all is moved aside, kept for
// recovery, and a new store takes its place.
//
// Batches nest. Each keeps, for every key it changes, the value from before its
// first change, so that abandoning it restores memory exactly as the file's
// savepoint restores the file.
class PrefsStore {
 public:
  static std::unique_ptr<PrefsStore> OpenFile(const std::string& file);
  static std::unique_ptr<PrefsStore> InMemory(const std::string& name);

  // The file (or the in-memory store's name), for messages.
  const std::string& name() const { return name_; }
  bool persistent() const { return db_ != nullptr; }
  int openBatches() const { return static_cast<int>(undo_.size()); }

  const PrefValue* Find(const std::string& key) const;
  void Put(const std::string& key, PrefValue value);
  void Delete(const std::string& key);
  void DeleteAll();

  void BeginBatch();
  void EndBatch(bool commit);

  const PrefsCounts& counts() const { return counts_; }
  void CountRead() { ++counts_.reads; }

  // Called when a change has reached the file: after each write outside a batch, and
  // when the outermost batch commits.
  void OnCommit(std::function<void()> committed) { committed_ = std::move(committed); }

 private:
  using Undo = std::unordered_map<std::string, std::optional<PrefValue>>;
  explicit PrefsStore(std::string name) : name_(std::move(name)) {}
  // Opens the file and loads it; throws PrefsError.
  void Attach();
  void LoadWithoutWriting();
  // The name the file now has, or nothing (and `error`) when it cannot be moved.
  static std::optional<std::string> MoveAside(const std::string& file, std::string& error);

  void Remember(const std::string& key);
  void CountWrite();
  void Restore(const Undo& undo);
  void HandToOuterBatch(const Undo& undo);
  // True when the write reached the file.
  template <class Write>
  bool WriteFile(Write write);
  void WroteOutsideBatch(bool written);
  void Detach(const std::string& why);

  std::string name_;
  std::unique_ptr<PrefsDatabase> db_;
  std::unordered_map<std::string, PrefValue> values_;
  std::vector<Undo> undo_;  // one per open batch, innermost last
  PrefsCounts counts_;
  std::function<void()> committed_;
};

}  // namespace engine

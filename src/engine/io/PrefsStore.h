#pragma once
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
// is left as it was.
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

 private:
  using Undo = std::unordered_map<std::string, std::optional<PrefValue>>;
  explicit PrefsStore(std::string name) : name_(std::move(name)) {}

  void Remember(const std::string& key);
  void CountWrite();
  void Restore(const Undo& undo);
  void HandToOuterBatch(const Undo& undo);
  template <class Write>
  void WriteFile(Write write);
  void Detach(const std::string& why);

  std::string name_;
  std::unique_ptr<PrefsDatabase> db_;
  std::unordered_map<std::string, PrefValue> values_;
  std::vector<Undo> undo_;  // one per open batch, innermost last
  PrefsCounts counts_;
};

}  // namespace engine

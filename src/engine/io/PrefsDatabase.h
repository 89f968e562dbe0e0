#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/io/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The settings file: one SQLite table of typed rows in a WAL journal (docs/prefs.md).
// Each Put or Delete outside a savepoint is its own transaction. Every failure
// throws PrefsError naming the file; the caller decides how to carry on. A file that
// turns out not to be a store (Kind::NotAStore) is left exactly as it was found.
class PrefsDatabase {
 public:
  explicit PrefsDatabase(const std::string& file);
  // The rows of a store that cannot be opened for writing (a full disk, a read-only
  // folder: no room for the journal files), read without them and without a change.
  static std::unordered_map<std::string, PrefValue> ReadOnly(const std::string& file);
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  // True when the file could only be opened for reading (its permissions).
  bool readOnly() const;
  std::unordered_map<std::string, PrefValue> LoadAll();

  void Put(const std::string& key, const PrefValue& value);  // an int or a string
  void Delete(const std::string& key);
  void DeleteAll();

  // Savepoints nest; releasing the outermost one commits.
  void BeginSavepoint();
  void ReleaseSavepoint();
  void RollbackSavepoint();

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

  // Opens `uri` (naming `file`) with `flags` and checks its layout, changing nothing.
  PrefsDatabase(const std::string& file, const std::string& uri, int flags);
  void CheckLayout();
  void Configure();
  Statement Prepare(const char* sql);
  void Run(const Statement& statement);
  [[noreturn]] void Fail(const std::string& what) const;

  std::string file_;
  // Declared before the statements, so that they are finalized before it closes.
  std::unique_ptr<sqlite3, Closer> db_;
  Statement put_, delete_, deleteAll_, savepoint_, release_, rollbackTo_;
};

}  // namespace engine

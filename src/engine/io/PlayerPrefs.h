#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/io/PrefValue.h"
#include "engine/io/PrefsCounts.h"

namespace engine {

class PrefsStore;

// The game's settings store: integers and strings under text keys, kept in
// prefs.sqlite of the data folder. Every Set or Delete reaches the file before it
// returns, in a transaction of its own, unless a Batch is open. Reads come from a
// copy of the table loaded at open. Nothing here throws: a file that cannot be
// opened or written is logged and the run carries on in memory; a value of the
// wrong type reads as the default and is logged once. See docs/prefs.md.
class PlayerPrefs {
 public:
  // Opens (or creates) dataDir/prefs.sqlite, closing the store open before.
  static void Open(const std::string& dataDir);
  // A store that lives only in memory, for tests.
  static void OpenInMemory();
  static void Close();
  // False for the in-memory store, and once the file has failed.
  static bool IsPersistent();

  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  // The stored value as it is, whatever its type (for scripts and tools).
  static std::optional<PrefValue> Get(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Reads, writes and commits of the open store since it was opened.
  static PrefsCounts Counts();

  // Raised when a change has reached the file: after each write outside a batch,
  // and when the outermost batch commits. A platform whose files need saving
  // elsewhere (the browser's storage) listens.
  static Event<> OnCommit;

  // Groups the writes of one action in one transaction: a crash keeps all of
  // them or none. Leaving the scope normally commits; leaving it by an exception
  // undoes what it wrote, in the file and in what reads return. Scopes nest: an
  // inner scope's writes join the outer one and reach the file when the
  // outermost closes; an inner scope left by an exception undoes only its own.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    int uncaughtAtStart_;
    std::uint64_t storeGeneration_;
  };

 private:
  static PrefsStore& Store();
  // The stored value of `key`, counted as a read.
  static const PrefValue* Read(const std::string& key);
  static void Replace(std::unique_ptr<PrefsStore> store);
  static std::uint64_t Generation();
};

}  // namespace engine

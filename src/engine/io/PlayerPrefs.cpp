/*
 * Static front to one process-wide PrefsStore. Reads and writes reach it through Store(), which
 * puts an in-memory store in place when none is open. Replace makes every change of store, hooking
 * the new one to OnCommit and raising the generation by which a Batch knows its own store. Typed
 * getters copy the value out, or log a mismatch and return the default.
 */
#include "engine/io/PlayerPrefs.h"

#include <exception>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/PrefsStore.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.sqlite";
constexpr const char* kMemoryName = "settings store in memory";

struct State {
  std::unique_ptr<PrefsStore> store;
  // Bumped whenever the store is replaced, so that a batch opened on an older
  // store does not close a batch of the new one.
  std::uint64_t generation = 0;
};

State& TheState() {
  static State state;
  return state;
}

std::string Describe(const PrefValue& value) {
  if (std::holds_alternative<int>(value)) return "holds an integer";
  if (std::holds_alternative<std::string>(value)) return "holds text";
  return std::get<UnreadablePref>(value).reason;
}

// The first argument identifies the warning, so a key read both as an integer and as text can warn
// once for each.
void WarnWrongType(const PrefsStore& store, const std::string& key, const PrefValue& value, const char* wanted) {
  Log::WarningOnce("PlayerPrefs|" + store.name() + "|" + key + "|" + wanted,
                   store.name() + ": \"" + key + "\" " + Describe(value) + ", not " + wanted + "; reading the default");
}

}  // namespace

Event<> PlayerPrefs::OnCommit;

void PlayerPrefs::Open(const std::string& dataDir) {
  if (dataDir.empty()) {
    Log::Error("there is no data folder; the settings of this run are kept in memory only and will not be saved");
    Replace(PrefsStore::InMemory(kMemoryName));
    return;
  }
  Replace(nullptr);  // the old connection closes before the file is opened again
  Replace(PrefsStore::OpenFile((std::filesystem::path(dataDir) / kFileName).string()));
}

void PlayerPrefs::OpenInMemory() { Replace(PrefsStore::InMemory(kMemoryName)); }
void PlayerPrefs::Close() { Replace(nullptr); }
bool PlayerPrefs::IsPersistent() { return Store().persistent(); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  const PrefValue* value = Read(key);
  if (!value) return defaultValue;
  if (const int* number = std::get_if<int>(value)) return *number;
  WarnWrongType(Store(), key, *value, "an integer");
  return defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const PrefValue* value = Read(key);
  if (!value) return defaultValue;
  if (const std::string* text = std::get_if<std::string>(value)) return *text;
  WarnWrongType(Store(), key, *value, "text");
  return defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Store().Put(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().Put(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return Read(key) != nullptr; }

std::optional<PrefValue> PlayerPrefs::Get(const std::string& key) {
  const PrefValue* value = Read(key);
  return value ? std::optional<PrefValue>(*value) : std::nullopt;
}
void PlayerPrefs::DeleteKey(const std::string& key) { Store().Delete(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
PrefsCounts PlayerPrefs::Counts() { return Store().counts(); }

// The pointer leads into the store's own table, so callers copy from it before anything writes,
// deletes or replaces the store.
const PrefValue* PlayerPrefs::Read(const std::string& key) {
  PrefsStore& store = Store();
  store.CountRead();
  return store.Find(key);
}

PrefsStore& PlayerPrefs::Store() {
  State& state = TheState();
  if (!state.store) {
    Log::WarningOnce("PlayerPrefs|not open",
                     "the settings store was used before it was opened; its values are kept in memory only");
    Replace(PrefsStore::InMemory(kMemoryName));
  }
  return *state.store;
}

void PlayerPrefs::Replace(std::unique_ptr<PrefsStore> store) {
  State& state = TheState();
  // Checked before the assignment below, which destroys the old store and its batch count with it.
  if (state.store && state.store->openBatches() > 0)
    Log::Warning(state.store->name(), ": closed inside a batch; the unfinished batch is not saved");
  state.store = std::move(store);
  if (state.store) state.store->OnCommit([] { OnCommit.Raise(); });
  ++state.generation;
}

std::uint64_t PlayerPrefs::Generation() { return TheState().generation; }

PlayerPrefs::Batch::Batch() : uncaughtAtStart_(std::uncaught_exceptions()) {
  Store().BeginBatch();
  // Read after Store(), which may itself replace the store: with nothing open, generation 0
  // becomes 1 there, and a 0 noted earlier would make the destructor skip EndBatch.
  storeGeneration_ = Generation();
}

PlayerPrefs::Batch::~Batch() {
  // The batch went with its store. Returning here also keeps Store() from creating a new one after
  // Close.
  if (storeGeneration_ != Generation()) return;
  // Comparing counts, not testing for zero, lets a batch opened during unwinding commit: it starts
  // at 1 and commits if it ends at 1, while an exception leaving its own scope makes 2 and rolls
  // back.
  Store().EndBatch(std::uncaught_exceptions() <= uncaughtAtStart_);
}

}  // namespace engine

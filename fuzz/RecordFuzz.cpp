#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzQuiet.h"
#include "data/GlobalData.h"
#include "data/Util.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/io/TemporaryFolder.h"

// The player's record over a store whose rows were edited outside the game: the
// input is a list of rows (a key the game reads, a type column, a value of any
// SQLite type: huge numbers, reals, text with non-digits in "Coin", dates that do not
// parse, binary data) written straight into the file; the game then opens it and
// reads every value through its accessors, which must give defaults, never crash.

namespace {

const char* const kKeys[] = {"Coin",
                             "Block_A",
                             "Block_B",
                             "Block_C",
                             "Block_D",
                             "Block_E",
                             "FloorLv001",
                             "FloorLv002",
                             "FloorLv003",
                             "FloorLv004",
                             "FloorLv005",
                             "FloorLv006",
                             "UpdatedTime",
                             "AdNPCTime",
                             "Player_CurrentFloor",
                             "Player_CurrentLanguage",
                             "User_Gender",
                             "View_Prologue",
                             "View_Tutorial_Main",
                             "View_Tutorial_Build",
                             "View_Tutorial_Game",
                             "Option_BGM",
                             "Option_SE"};
const char* const kTypes[] = {"int", "string", "real", ""};

// Takes bytes off the front of the input.
struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::uint8_t Byte() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
  std::string Bytes(std::size_t n) {
    n = n < size ? n : size;
    std::string out(reinterpret_cast<const char*>(data), n);
    data += n;
    size -= n;
    return out;
  }
};

struct Store {
  engine::TemporaryFolder folder;
  sqlite3* db = nullptr;
  sqlite3_stmt* insert = nullptr;
  ~Store() {
    sqlite3_finalize(insert);
    sqlite3_close(db);
  }
  Store() {
    engine::PlayerPrefs::Open(folder.path());  // makes the file with its table
    engine::PlayerPrefs::Close();
    sqlite3_open(folder.File("prefs.sqlite").c_str(), &db);
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
  }
};

void WriteRow(Store& store, Input& in) {
  std::string key = kKeys[in.Byte() % std::size(kKeys)];
  std::string type = kTypes[in.Byte() % std::size(kTypes)];
  sqlite3_stmt* s = store.insert;
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(s, 2, type.data(), static_cast<int>(type.size()), SQLITE_TRANSIENT);
  std::uint8_t kind = in.Byte();
  std::string bytes = in.Bytes(in.Byte());
  std::int64_t number = 0;
  for (unsigned char c : bytes.substr(0, 8))
    number = static_cast<std::int64_t>(static_cast<std::uint64_t>(number) << 8 | c);
  switch (kind % 4) {
    case 0:
      sqlite3_bind_int64(s, 3, number);
      break;
    case 1:
      sqlite3_bind_double(s, 3, static_cast<double>(number) / 3.0);
      break;
    case 2:
      sqlite3_bind_text(s, 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
      break;
    default:
      sqlite3_bind_blob(s, 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  }
  sqlite3_step(s);
  sqlite3_reset(s);
}

void ReadEverything() {
  using UserData = GlobalData::UserData;
  (void)Util::numberFormat(UserData::Resources::Coin());
  for (int block = 0; block < 5; ++block) (void)UserData::Resources::Block::Count(block);
  for (auto& floor : UserData::FloorData()) {
    (void)floor.floor_level();
    (void)floor.floor_cost_next();
    (void)floor.floor_cost_gain();
  }
  (void)UserData::CurrentFloor();
  (void)UserData::CurrentLanguage();
  (void)UserData::User_Gender();
  (void)UserData::View_Prologue();
  (void)UserData::View_Tutorial_Main();
  (void)UserData::View_Tutorial_Build();
  (void)UserData::View_Tutorial_Game();
  (void)UserData::Option::Option_BGM();
  (void)UserData::Option::Option_SE();
  (void)UserData::ReadTime("UpdatedTime", engine::DateTime());
  (void)UserData::ReadTime("AdNPCTime", engine::DateTime());
  (void)UserData::Resources::GainGoldInOneHour();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  static const bool ready = [] {
    engine::Resources::SetRoots({TOWERPOP_SOURCE_ASSETS});
    // In memory where the system has a folder for it: every open and close of the
    // store syncs the disk, which would hold the fuzzer to a few dozen runs a second.
    if (std::filesystem::is_directory("/dev/shm")) ::setenv("TMPDIR", "/dev/shm", 1);
    return true;
  }();
  (void)ready;
  static Store theStore;  // for the whole run; its folder goes when the run ends
  Store* store = &theStore;
  sqlite3_exec(store->db, "BEGIN; DELETE FROM prefs", nullptr, nullptr, nullptr);
  Input in{data, size};
  while (in.size > 0) WriteRow(*store, in);
  sqlite3_exec(store->db, "COMMIT", nullptr, nullptr, nullptr);
  engine::PlayerPrefs::Open(store->folder.path());
  ReadEverything();
  engine::PlayerPrefs::Close();
  return 0;
}

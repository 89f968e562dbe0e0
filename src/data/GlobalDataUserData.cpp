/*
 * Reads and writes the player's saved state in PlayerPrefs: progress, language, viewed scenes,
 * options, coins and blocks. Values go to the store on each set and are read from it on each get,
 * with no copy kept here. Floors and block counts are clamped both ways, so an odd record cannot
 * push a loop or index out of range. The option, coin and block setters raise their event after
 * the write, so a listener that reads the value sees the new one.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "data/GlobalData.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

constexpr const char* kCurrentFloor = "Player_CurrentFloor";
constexpr const char* kLanguage = "Player_CurrentLanguage";
constexpr const char* kGender = "User_Gender";
constexpr const char* kCoin = "Coin";

// Only a stored 1 is true; another number such as 2 reads as false, whatever the fallback.
bool ReadFlag(const char* key, int fallback) { return PlayerPrefs::GetInt(key, fallback) == 1; }
void WriteFlag(const char* key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

// A tampered store can hold any integer; loops over floors and blocks rely on the
// write ranges, so reads are held to them too.
int ReadClamped(const char* key, int fallback, int lo, int hi) {
  return std::clamp(PlayerPrefs::GetInt(key, fallback), lo, hi);
}

// Guards the five-element name and cost arrays, which are indexed without a check of their own.
void CheckBlockIndex(int index) {
  if (index < 0 || index > 4) throw std::out_of_range("block index " + std::to_string(index) + " is not 0..4");
}

}  // namespace

engine::Event<bool> GlobalData::UserData::Option::OnChangeOptionBGM;
engine::Event<bool> GlobalData::UserData::Option::OnChangeOptionSE;
engine::Event<> GlobalData::UserData::Resources::OnChangeCoin;
engine::Event<int> GlobalData::UserData::Resources::Block::OnChangeBlock;
const std::array<const char*, 5> GlobalData::UserData::Resources::Block::BlockNames = {"Block_A", "Block_B", "Block_C",
                                                                                       "Block_D", "Block_E"};
const std::array<int, 5> GlobalData::UserData::Resources::Block::BlockCost = {10, 30, 50, 100, 150};

// A new player starts with one floor. The upper limit matches the six entries of FloorData(),
// which callers index up to this value.
int GlobalData::UserData::CurrentFloor() { return ReadClamped(kCurrentFloor, 1, 1, 6); }
void GlobalData::UserData::CurrentFloor(int value) { PlayerPrefs::SetInt(kCurrentFloor, std::clamp(value, 1, 6)); }

GlobalData::LanguageTable::LANGUAGE GlobalData::UserData::CurrentLanguage() {
  // The number is cast as stored, so the result may be none of the named languages;
  // LanguageTable::Text shows Korean for one that has no texts.
  return static_cast<LanguageTable::LANGUAGE>(PlayerPrefs::GetInt(kLanguage, 0));
}
void GlobalData::UserData::CurrentLanguage(LanguageTable::LANGUAGE value) {
  PlayerPrefs::SetInt(kLanguage, static_cast<int>(value));
}

int GlobalData::UserData::User_Gender() { return PlayerPrefs::GetInt(kGender, 0); }
void GlobalData::UserData::User_Gender(int value) { PlayerPrefs::SetInt(kGender, value); }

// The viewed flags default to false, so a scene counts as unseen until its flag is written.
bool GlobalData::UserData::View_Prologue() { return ReadFlag("View_Prologue", 0); }
void GlobalData::UserData::View_Prologue(bool value) { WriteFlag("View_Prologue", value); }
bool GlobalData::UserData::View_Tutorial_Main() { return ReadFlag("View_Tutorial_Main", 0); }
void GlobalData::UserData::View_Tutorial_Main(bool value) { WriteFlag("View_Tutorial_Main", value); }
bool GlobalData::UserData::View_Tutorial_Build() { return ReadFlag("View_Tutorial_Build", 0); }
void GlobalData::UserData::View_Tutorial_Build(bool value) { WriteFlag("View_Tutorial_Build", value); }
bool GlobalData::UserData::View_Tutorial_Game() { return ReadFlag("View_Tutorial_Game", 0); }
void GlobalData::UserData::View_Tutorial_Game(bool value) { WriteFlag("View_Tutorial_Game", value); }

std::array<GlobalData::DataTable::FloorInfo, 6>& GlobalData::UserData::FloorData() {
  // The callers share these six objects, which matters because the gauge lives in them and not in
  // PlayerPrefs. A floor's position equals the number it is built with, and that number selects
  // its sheet row and level key.
  static std::array<DataTable::FloorInfo, 6> floors = {DataTable::FloorInfo(0), DataTable::FloorInfo(1),
                                                       DataTable::FloorInfo(2), DataTable::FloorInfo(3),
                                                       DataTable::FloorInfo(4), DataTable::FloorInfo(5)};
  return floors;
}

engine::DateTime GlobalData::UserData::ReadTime(const std::string& key, const engine::DateTime& fallback) {
  // A missing record is normal and gives the fallback silently; one that does not parse gives the
  // same fallback with a warning.
  if (!PlayerPrefs::HasKey(key)) return fallback;
  std::string text = PlayerPrefs::GetString(key, "");
  if (auto parsed = engine::DateTime::Parse(text)) return *parsed;
  engine::Log::WarningOnce("record-time:" + key,
                           "record \"" + key + "\" holds \"" + text + "\", not a local time; using the default");
  return fallback;
}

void GlobalData::UserData::WriteTime(const std::string& key, const engine::DateTime& value) {
  // ReadTime() parses this text again, so the two formats have to stay in step.
  PlayerPrefs::SetString(key, value.ToString());
}

// Sound options default to on, unlike the viewed flags.
bool GlobalData::UserData::Option::Option_BGM() { return ReadFlag("Option_BGM", 1); }
void GlobalData::UserData::Option::Option_BGM(bool value) {
  WriteFlag("Option_BGM", value);
  if (!OnChangeOptionBGM.empty()) OnChangeOptionBGM.Raise(Option_BGM());
}

bool GlobalData::UserData::Option::Option_SE() { return ReadFlag("Option_SE", 1); }
void GlobalData::UserData::Option::Option_SE(bool value) {
  WriteFlag("Option_SE", value);
  if (!OnChangeOptionSE.empty()) OnChangeOptionSE.Raise(Option_SE());
}

BigInteger GlobalData::UserData::Resources::Coin() {
  // The balance is kept as decimal text because it can outgrow the integers PlayerPrefs stores.
  std::string text = PlayerPrefs::GetString(kCoin, "0");
  if (auto value = TryParseBigInteger(text)) return *value;
  engine::Log::WarningOnce("record-coin", "record \"Coin\" is not a decimal integer; reading 0");
  return 0;
}

void GlobalData::UserData::Resources::Coin(const BigInteger& value) {
  // A negative balance is stored as 0, so spending more than is there empties the purse without an
  // error. Callers have to compare the price first.
  PlayerPrefs::SetString(kCoin, ToDecimalText(value < 0 ? BigInteger(0) : value));
  if (!OnChangeCoin.empty()) OnChangeCoin.Raise();
}

int GlobalData::UserData::Resources::Block::Count(int index) {
  CheckBlockIndex(index);
  return ReadClamped(BlockNames[index], 0, 0, 99);
}

void GlobalData::UserData::Resources::Block::Count(int index, int value) {
  CheckBlockIndex(index);
  // The event below is raised even when clamping leaves the count as it was.
  PlayerPrefs::SetInt(BlockNames[index], std::clamp(value, 0, 99));
  if (!OnChangeBlock.empty()) OnChangeBlock.Raise(index);
}

void GlobalData::UserData::Resources::Block::Add(int index, int value) {
  // The sum is taken in 64 bits, since a large value could overflow an int before the clamp. With
  // 95 blocks, adding 10 gives 105, stored as 99. The two-argument Count() does the write and
  // raises the event.
  Count(index, static_cast<int>(std::clamp<std::int64_t>(std::int64_t{Count(index)} + value, 0, 99)));
}

void GlobalData::UserData::Resources::Block::Sub(int index, int value) {
  // Taking 5 from 3 leaves 0 and reports nothing, so a caller must check beforehand that there are
  // enough.
  Count(index, static_cast<int>(std::clamp<std::int64_t>(std::int64_t{Count(index)} - value, 0, 99)));
}

int GlobalData::UserData::Resources::Block::Cost(int index) {
  CheckBlockIndex(index);
  return BlockCost[index];
}

/*
 * Maps text identifiers to names and back, and looks up their texts in the player's language.
 * Members() is the list of valid identifiers that Name() and Parse() search. The first lookup
 * reads the language sheet into one map per language, and Text() then picks the map by the stored
 * language.
 */
#include <cstdio>

#include "data/CSVReader.h"
#include "data/GlobalData.h"
#include "data/LanguageSheet.h"
#include "data/SheetNumber.h"
#include "engine/core/Log.h"
#include "engine/io/AssetError.h"

using LT = GlobalData::LanguageTable;

std::optional<std::map<LT::LANGUAGE, LT::Texts>> LT::dicLanguage_;

namespace {

// Numbers run from 001 while identifiers run from first: the stem "LANG_FLOOR_SKILL_" with first 6
// and count 20 gives LANG_FLOOR_SKILL_001 = 6 up to LANG_FLOOR_SKILL_020 = 25.
void AddFamily(std::vector<std::pair<LT::ID, std::string>>& out, const char* stem, int first, int count) {
  for (int n = 1; n <= count; ++n) {
    char name[40];
    std::snprintf(name, sizeof name, "%s%03d", stem, n);
    out.emplace_back(static_cast<LT::ID>(first + n - 1), name);
  }
}

}  // namespace

const std::vector<std::pair<LT::ID, std::string>>& LT::Members() {
  // Built on the first call and kept. The start values and counts are literals here, so a change
  // to the ID enum has to be repeated in this list.
  static const std::vector<std::pair<ID, std::string>> members = [] {
    std::vector<std::pair<ID, std::string>> out;
    AddFamily(out, "LANG_FLOOR_NAME_", 0, 6);
    AddFamily(out, "LANG_FLOOR_SKILL_", 6, 20);
    out.emplace_back(ID::LANG_SKILL_UNLOCK, "LANG_SKILL_UNLOCK");
    AddFamily(out, "LANG_EXTENSION_", 34, 3);
    AddFamily(out, "LANG_INGAME_", 37, 5);
    out.emplace_back(ID::LANG_SHOP_BANNER, "LANG_SHOP_BANNER");
    out.emplace_back(ID::LANG_ADD_GOLD, "LANG_ADD_GOLD");
    out.emplace_back(ID::LANG_OFFLINE_GOLD, "LANG_OFFLINE_GOLD");
    out.emplace_back(ID::LANG_CHARA_SELECT, "LANG_CHARA_SELECT");
    AddFamily(out, "LANG_TUTORIAL_", 47, 5);
    AddFamily(out, "LANG_HELP_", 52, 16);
    const char* singles[] = {
        "LANG_END",          "LANG_SKIP",         "LANG_BUILD_COMPLETE", "LANG_BTN_GAME",     "LANG_BTN_SHOP",
        "LANG_BTN_OPTION",   "LANG_BTN_YES",      "LANG_BTN_NO",         "LANG_BTN_NEXT",     "LANG_BTN_CLOSE",
        "LANG_BTN_OK",       "LANG_THANKS",       "LANG_BTN_PLAY_AGAIN", "LANG_TAB_SKILL",    "LANG_SHOP_SOLDOUT",
        "LANG_OPTION_MUSIC", "LANG_OPTION_SOUND", "LANG_OPTION_TIP",     "LANG_OPTION_STORE", "LANG_BTN_SKIP",
        "LANG_BTN_START",    "LANG_CHARA_CHOOSE"};
    // The names below take consecutive values from LANG_END on, so their order must match the
    // enum's.
    int value = static_cast<int>(ID::LANG_END);
    for (const char* name : singles) out.emplace_back(static_cast<ID>(value++), name);
    return out;
  }();
  return members;
}

// An empty result means the value is no member; Parse() and Text() use it as that test.
std::string LT::Name(ID id) {
  for (const auto& [member, name] : Members())
    if (member == id) return name;
  return {};
}

std::optional<LT::ID> LT::Parse(const std::string& text) {
  for (const auto& [member, name] : Members())
    if (name == text) return member;
  // A cell may also hold the number itself: "6" gives LANG_FLOOR_SKILL_001. A number that belongs
  // to no member is refused.
  if (auto number = SheetNumber::ReadInt(text)) {
    auto id = static_cast<ID>(*number);
    if (!Name(id).empty()) return id;
  }
  return std::nullopt;
}

const std::map<LT::LANGUAGE, LT::Texts>& LT::dic_Language() {
  if (dicLanguage_) return *dicLanguage_;
  // The three languages are entered up front: the loop below fills the maps it finds here, and
  // Text() relies on the Korean one being present.
  std::map<LANGUAGE, Texts> table{{LANGUAGE::KOR, {}}, {LANGUAGE::ENG, {}}, {LANGUAGE::JPN, {}}};
  for (const SheetRow& row : CSVReader::Read(LanguageSheet::file)) {
    ID id = LanguageSheet::Identifier(row);
    // A row without one language's cell leaves that text to the lookup's fallback.
    for (auto& [language, texts] : table)
      if (row.Has(LanguageSheet::Column(language))) texts[id] = row.ToText(LanguageSheet::Column(language));
  }
  dicLanguage_ = std::move(table);
  return *dicLanguage_;
}

std::string LT::Text(ID id) {
  LANGUAGE language = UserData::CurrentLanguage();
  const auto& table = dic_Language();
  // The stored language is not range-checked when read, so it may have no map here.
  auto texts = table.find(language);
  if (texts == table.end()) {
    engine::Log::WarningOnce("LanguageTable:language", "language " + std::to_string(static_cast<int>(language)) +
                                                           " has no texts; showing Korean");
    texts = table.find(LANGUAGE::KOR);
  }
  // Korean replaces an unknown language, not a single missing text: that one yields a warning and
  // an empty string.
  auto text = texts->second.find(id);
  if (text != texts->second.end()) return text->second;
  std::string name = Name(id).empty() ? std::to_string(static_cast<int>(id)) : Name(id);
  engine::Log::WarningOnce("LanguageTable:" + name, std::string(LanguageSheet::file) + ": no text for " + name);
  return {};
}

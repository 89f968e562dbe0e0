#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/DecimalScale.h"
#include "data/SheetRow.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "platform/BigInteger.h"
#include "platform/Expression.h"

namespace engine {
struct Sprite;
}

// The game's data: the player record (every read goes to the settings store, every
// write straight to it, then notifies), and the tables built from the sheets on
// first use and kept for the run.
class GlobalData {
 public:
  class LanguageTable {
   public:
    enum class LANGUAGE { KOR = 0, ENG = 1, JPN = 2, CHN = 3 };
    enum class ID {
      LANG_FLOOR_NAME_001 = 0,
      LANG_FLOOR_NAME_002,
      LANG_FLOOR_NAME_003,
      LANG_FLOOR_NAME_004,
      LANG_FLOOR_NAME_005,
      LANG_FLOOR_NAME_006,
      LANG_FLOOR_SKILL_001 = 6,
      LANG_FLOOR_SKILL_002,
      LANG_FLOOR_SKILL_003,
      LANG_FLOOR_SKILL_004,
      LANG_FLOOR_SKILL_005,
      LANG_FLOOR_SKILL_006,
      LANG_FLOOR_SKILL_007,
      LANG_FLOOR_SKILL_008,
      LANG_FLOOR_SKILL_009,
      LANG_FLOOR_SKILL_010,
      LANG_FLOOR_SKILL_011,
      LANG_FLOOR_SKILL_012,
      LANG_FLOOR_SKILL_013,
      LANG_FLOOR_SKILL_014,
      LANG_FLOOR_SKILL_015,
      LANG_FLOOR_SKILL_016,
      LANG_FLOOR_SKILL_017,
      LANG_FLOOR_SKILL_018,
      LANG_FLOOR_SKILL_019,
      LANG_FLOOR_SKILL_020,
      LANG_SKILL_UNLOCK = 33,
      LANG_EXTENSION_001 = 34,
      LANG_EXTENSION_002,
      LANG_EXTENSION_003,
      LANG_INGAME_001 = 37,
      LANG_INGAME_002,
      LANG_INGAME_003,
      LANG_INGAME_004,
      LANG_INGAME_005,
      LANG_SHOP_BANNER = 42,
      LANG_ADD_GOLD = 43,
      LANG_OFFLINE_GOLD = 44,
      LANG_CHARA_SELECT = 46,
      LANG_TUTORIAL_001 = 47,
      LANG_TUTORIAL_002,
      LANG_TUTORIAL_003,
      LANG_TUTORIAL_004,
      LANG_TUTORIAL_005,
      LANG_HELP_001 = 52,
      LANG_HELP_002,
      LANG_HELP_003,
      LANG_HELP_004,
      LANG_HELP_005,
      LANG_HELP_006,
      LANG_HELP_007,
      LANG_HELP_008,
      LANG_HELP_009,
      LANG_HELP_010,
      LANG_HELP_011,
      LANG_HELP_012,
      LANG_HELP_013,
      LANG_HELP_014,
      LANG_HELP_015,
      LANG_HELP_016,
      LANG_END = 68,
      LANG_SKIP = 69,
      LANG_BUILD_COMPLETE = 70,
      LANG_BTN_GAME = 71,
      LANG_BTN_SHOP = 72,
      LANG_BTN_OPTION = 73,
      LANG_BTN_YES = 74,
      LANG_BTN_NO = 75,
      LANG_BTN_NEXT = 76,
      LANG_BTN_CLOSE = 77,
      LANG_BTN_OK = 78,
      // The screen a quit leaves where the game cannot close itself (a web page).
      LANG_THANKS = 79,
      LANG_BTN_PLAY_AGAIN = 80,
      LANG_TAB_SKILL = 81,
      LANG_SHOP_SOLDOUT = 82,
      LANG_OPTION_MUSIC = 83,
      LANG_OPTION_SOUND = 84,
      LANG_OPTION_TIP = 85,
      LANG_OPTION_STORE = 86,
      LANG_BTN_SKIP = 87,
      LANG_BTN_START = 88,
      // The character choice's message before a character is picked.
      LANG_CHARA_CHOOSE = 89,
    };
    static constexpr ID Floor_Name_Head = ID::LANG_FLOOR_NAME_001;
    static constexpr ID Skill_Info_Head = ID::LANG_FLOOR_SKILL_001;

    using Texts = std::map<ID, std::string>;
    // Exactly KOR, ENG and JPN, from "Sheet/Sheet_Language". Throws
    // engine::AssetError on a missing sheet or a row whose identifier is unknown.
    static const std::map<LANGUAGE, Texts>& dic_Language();
    // The text in the record's current language. A language without texts reads
    // Korean and an identifier without a row reads empty, each logged once: the
    // screen stays usable rather than the game stopping on a stale record.
    static std::string Text(ID id);

    // Every identifier, in value order, with its member name.
    static const std::vector<std::pair<ID, std::string>>& Members();
    static std::string Name(ID id);  // empty for a number that names no member
    // A member name or its number, as the sheets write it.
    static std::optional<ID> Parse(const std::string& text);
    static ID Offset(ID head, int n) { return static_cast<ID>(static_cast<int>(head) + n); }

   private:
    friend class GlobalData;
    static std::optional<std::map<LANGUAGE, Texts>> dicLanguage_;
  };

  class FloorCommonData;
  class SkillTable;

  class DataTable {
   public:
    // One floor of the tower: its stored level (shown level plus one) lives in the
    // record; its production gauge lives in memory and starts at 0 every run.
    class FloorInfo {
     public:
      using OnFloorGaugeChangeDelegate = std::function<void()>;
      static const std::array<const char*, 6> FloorLevelName;

      explicit FloorInfo(int no) : floor_no(no) {}

      int floor_no;
      engine::Event<> OnFloorGaugeChange;

      int floor_level() const;
      void floor_level(int value);
      int floor_level_max() const;
      std::string floor_name() const;
      BigInteger floor_cost_default() const;
      std::pair<float, std::int64_t> floor_cost_multipiler() const;
      // The price of the next level; for a floor not built (L = 1), of building it.
      BigInteger floor_cost_next() const { return NextCost(); }
      BigInteger NextCost() const;
      BigInteger floor_cost_gain_base() const;
      // Gold per completed cycle at the current level.
      BigInteger floor_cost_gain() const;
      int floor_cost_gaintimer() const;
      float floor_gauge() const { return _floor_gauge; }
      void floor_gauge(float value);

     private:
      friend class GlobalData;
      float _floor_gauge = 0;
    };

    using OnFloorLevelChangeDelegate = std::function<void(int no, int lv)>;
    static engine::Event<int, int> OnFloorLevelChange;

    class ShopSkillInfo {
     public:
      enum class ID {
        SKILL_02_001 = 0,
        SKILL_02_002,
        SKILL_02_003,
        SKILL_02_004,
        SKILL_03_001,
        SKILL_03_002,
        SKILL_03_003,
        SKILL_03_004,
        SKILL_04_001,
        SKILL_04_002,
        SKILL_04_003,
        SKILL_04_004,
        SKILL_05_001,
        SKILL_05_002,
        SKILL_05_003,
        SKILL_05_004,
        SKILL_06_001,
        SKILL_06_002,
        SKILL_06_003,
        SKILL_06_004,
      };
      static constexpr int Count = 20;
      // The member name, which is also the settings key of the ownership flag.
      static std::string Name(ID id);
      // A member name or its number, as the sheets write it.
      static std::optional<ID> Parse(const std::string& text);

      ID id = ID::SKILL_02_001;
      std::shared_ptr<engine::Sprite> sprite;
      int floor_no = 0;
      int floor_lv = 0;
      BigInteger cost;
      std::string description;
    };

    // The shop's rows; row i carries skill i. Throws engine::AssetError on a
    // missing or broken sheet.
    static const std::vector<ShopSkillInfo>& Shop_Skill_Info();

    // Entry k names amounts from 1000^k; entry 0 (amounts below 1000) is empty in
    // the shipped sheet. Throws engine::AssetError on a missing or broken sheet.
    static const std::vector<std::string>& NumberSuffix();

   private:
    friend class GlobalData;
    static std::optional<std::vector<std::string>> numberSuffix_;
    static std::optional<std::vector<ShopSkillInfo>> shopSkillInfo_;
  };

  class UserData {
   public:
    static int CurrentFloor();
    static void CurrentFloor(int value);
    static LanguageTable::LANGUAGE CurrentLanguage();
    static void CurrentLanguage(LanguageTable::LANGUAGE value);
    static int User_Gender();
    static void User_Gender(int value);
    static bool View_Prologue();
    static void View_Prologue(bool value);
    static bool View_Tutorial_Main();
    static void View_Tutorial_Main(bool value);
    static bool View_Tutorial_Build();
    static void View_Tutorial_Build(bool value);
    static bool View_Tutorial_Game();
    static void View_Tutorial_Game(bool value);
    static std::array<DataTable::FloorInfo, 6>& FloorData();

    // A local time stored as "YYYY-MM-DD HH:MM:SS" ("UpdatedTime", "AdNPCTime");
    // text that does not read as one gives `fallback`, logged once.
    static engine::DateTime ReadTime(const std::string& key, const engine::DateTime& fallback);
    static void WriteTime(const std::string& key, const engine::DateTime& value);

    class Option {
     public:
      using OnChangeOptionBGMDelegate = std::function<void(bool ison)>;
      using OnChangeOptionSEDelegate = std::function<void(bool ison)>;
      static engine::Event<bool> OnChangeOptionBGM;
      static engine::Event<bool> OnChangeOptionSE;

      static bool Option_BGM();
      static void Option_BGM(bool value);
      static bool Option_SE();
      static void Option_SE(bool value);
    };

    class Resources {
     public:
      using OnChangeCoinDelegate = std::function<void()>;
      static engine::Event<> OnChangeCoin;

      static BigInteger Coin();
      static void Coin(const BigInteger& value);
      // The built floors' yield over an hour of whole cycles, without skill bonuses.
      static BigInteger GainGoldInOneHour();

      class Block {
       public:
        enum class ID { A = 0, B = 1, C = 2, D = 3, E = 4 };
        using OnChangeBlockDelegate = std::function<void(int id)>;
        static engine::Event<int> OnChangeBlock;
        static const std::array<const char*, 5> BlockNames;
        static const std::array<int, 5> BlockCost;

        static int Count(int index);
        static int Count(ID id) { return Count(static_cast<int>(id)); }
        static void Count(int index, int value);
        static void Count(ID id, int value) { Count(static_cast<int>(id), value); }
        // Add and Sub work in 64 bits before the count is held to 0..99, so no
        // amount overflows.
        static void Add(int index, int value);
        static void Add(ID id, int value) { Add(static_cast<int>(id), value); }
        static void Sub(int index, int value);
        static void Sub(ID id, int value) { Sub(static_cast<int>(id), value); }
        static int Cost(int index);
        static int Cost(ID id) { return Cost(static_cast<int>(id)); }
        static std::pair<int, int> Info(int index) { return {Count(index), Cost(index)}; }
        static std::pair<int, int> Info(ID id) { return Info(static_cast<int>(id)); }
      };
    };
  };

  // Every defect of the shipped sheets, one message each naming the sheet, line and
  // column; empty when the game may start. Reads the sheets afresh, builds no table.
  static std::vector<std::string> ValidateSheets();
  // The sheets the check reads, in its order.
  static const std::vector<const char*>& SheetFiles();

  // Forgets every table built from a sheet, so that the next use reads the sheets
  // again: for tests and tools that point the resources at another folder.
  static void ForgetTables();
  // A new run of the game: what lives only in memory starts afresh (the floors'
  // gauges, the shop's rows with their descriptions), as in a new process; a
  // scripted restart runs in the same one.
  static void StartRun();
};

// The floor sheet's columns, one entry per row (floor), built together on first use.
class GlobalData::FloorCommonData {
 public:
  static constexpr int floor_level_max = 500;

  // These throw engine::AssetError on a missing sheet or a cell that does not convert.
  static const std::vector<SheetRow>& datas();
  static const std::vector<std::string>& floor_cost_default();
  static const std::vector<std::pair<float, std::int64_t>>& floor_cost_multipiler();
  static const std::vector<int>& floor_cost_gain_time();
  static const std::vector<BigInteger>& floor_cost_gain_cost_base();
  static const std::vector<std::string>& floor_cost_gain_exp();
  static const std::vector<BigInteger>& floor_block_cost_multipiler();

  // The price and the yield per cycle at stored level `level` of floor `no`.
  // Both depend only on the sheet and the level, so each is computed once: at the
  // level cap a price is 500 big multiply-divides and the top floor's yield a
  // product of hundreds of factors, and the main screen asks for all of them on
  // every refresh and every payout.
  static const BigInteger& NextCost(int no, int level);
  static const BigInteger& Gain(int no, int level);

 private:
  friend class GlobalData;
  struct Tables {
    std::vector<SheetRow> rows;
    std::vector<std::string> costDefault;
    std::vector<std::pair<float, std::int64_t>> multipliers;
    std::vector<int> gainTime;
    std::vector<BigInteger> gainBase;
    std::vector<std::string> gainExpText;
    std::vector<BigInteger> blockMultipliers;
    std::vector<BigInteger> base;
    std::vector<DecimalScale> scales;
    std::vector<Expression> gainExp;
    std::vector<std::vector<BigInteger>> prices;   // by floor, then stored level - 1
    std::vector<std::map<int, BigInteger>> gains;  // by floor, then stored level
  };
  static Tables& tables();
  // The tables, after checking that the sheet has a row for floor `no`.
  static Tables& TablesFor(int no);
  static std::optional<Tables> tables_;
};

// The skills' bonus values and their ownership, which lives in the settings store.
class GlobalData::SkillTable {
 public:
  using SkillID = DataTable::ShopSkillInfo::ID;
  class Skill {
   public:
    SkillID id;
    LanguageTable::ID id_lang;
    std::string value_1;
    std::string value_2;

    // Stored as a flag under the identifier's member name.
    bool isAcheive() const;
    void isAcheive(bool value) const;
    void SetAcheive(bool set) const { isAcheive(set); }
  };

  // These throw engine::AssetError on a missing sheet, a repeated or missing
  // identifier, or a value that does not read as its group's type.
  static const std::vector<SheetRow>& datas();
  static const std::map<SkillID, Skill>& Skills();

  // Each looks at its group's owned prefix (tiers owned before the first one that
  // is not): the timer adds the prefix up, the others take its last tier.
  static int Game_BonusTimer();
  static float Game_BonusCoinMultipiler();
  static int Game_BonusBlock();
  static float UpgradeDiscount();
  static float BonusCoinMultipiler();

 private:
  friend class GlobalData;
  // The owned prefix of the group whose first skill is `first`: how many tiers.
  static int OwnedTiers(SkillID first);
  // Value1 of tier `tier` (1..4) of that group.
  static const std::string& TierValue(SkillID first, int tier);
  // The last owned tier's factor, 1 with none.
  static float LastFactor(SkillID first);
  static std::optional<std::vector<SheetRow>> datas_;
  static std::optional<std::map<SkillID, Skill>> skills_;
};

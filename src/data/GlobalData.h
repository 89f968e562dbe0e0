#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "platform/BigInteger.h"

// The game's data: the player record (every read goes to the settings store, every
// write straight to it, then notifies), and the tables built from the sheets on
// first use and kept for the run.
class GlobalData {
 public:
  class LanguageTable {
   public:
    enum class LANGUAGE { KOR = 0, ENG = 1, JPN = 2, CHN = 3 };
  };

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
      float floor_gauge() const { return _floor_gauge; }
      void floor_gauge(float value);

     private:
      float _floor_gauge = 0;
    };

    using OnFloorLevelChangeDelegate = std::function<void(int no, int lv)>;
    static engine::Event<int, int> OnFloorLevelChange;

    // Entry k names amounts from 1000^k; entry 0 (amounts below 1000) is empty in
    // the shipped sheet. Throws engine::AssetError on a missing or broken sheet.
    static const std::vector<std::string>& NumberSuffix();

   private:
    friend class GlobalData;
    static std::optional<std::vector<std::string>> numberSuffix_;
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
        static void Add(int index, int value) { Count(index, Count(index) + value); }
        static void Add(ID id, int value) { Add(static_cast<int>(id), value); }
        static void Sub(int index, int value) { Count(index, Count(index) - value); }
        static void Sub(ID id, int value) { Sub(static_cast<int>(id), value); }
        static int Cost(int index);
        static int Cost(ID id) { return Cost(static_cast<int>(id)); }
        static std::pair<int, int> Info(int index) { return {Count(index), Cost(index)}; }
        static std::pair<int, int> Info(ID id) { return Info(static_cast<int>(id)); }
      };
    };
  };

  // Forgets every table built from a sheet, so that the next use reads the sheets
  // again: for tests and tools that point the resources at another folder.
  static void ForgetTables();
};

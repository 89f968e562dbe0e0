#pragma once
#include "data/GlobalData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/BigInteger.h"
#include "shell/ChildMap.h"
#include "shell/ImageAnim.h"

// One storey of the tower on the main screen: its panel, name, level board, gauge
// and effects. It pays every whole cycle its production gauge holds: floors 2 to 6
// in gold by level, floor 1 by exchanging one held block per cycle for gold.
class Floor_Addon : public engine::Component {
 public:
  enum class ROOT {
    LVBOARD = 0,
    PANEL = 1,
    NAMEBOARD = 2,
    GOLDGAUGE = 3,
    BUILDEFFECT = 4,
    LVUPEFFECT = 5,
    GAINEFFECT = 6
  };
  enum class LVBOARD { BTNLVUP = 0, LV = 1, COST = 2 };
  enum class PANEL { PANEL = 0 };
  enum class NAMEBOARD { FLOORNAME = 0 };
  enum class GOLDGAUGE { GAUGE = 0 };
  enum class GAINEFFECT { IMG = 0, TEXT = 1 };

  static constexpr int kMaxLevel = GlobalData::FloorCommonData::floor_level_max;

  int floor = 0;
  engine::Ref<engine::Text> txt_name, txt_lv, txt_lvcost, txt_gaingold;
  engine::Ref<engine::Image> img_panel, img_gauge;
  engine::Ref<engine::Button> btn_lvboard;
  engine::Ref<ImageAnim> anim;
  engine::Ref<engine::CanvasGroup> group;
  ChildMap<engine::GameObject> dic_root, dic_LvBoard, dic_Panel, dic_NameBoard, dic_GoldGauge, dic_GainEffect;
  engine::Sequence GainSeq;
  BigInteger CurGainCost = 0;

  // The shown level (the stored level minus one); setting it shows the number.
  int level() const { return level_; }
  void level(int value);

  void Init(int _floor);
  void UpdateData(int newbuild);
  void PlayBuildAnim();
  void LevelUp();
  void OnChangeGauge();
  // Pays every whole cycle in the gauge; returns the gold before the income bonus.
  BigInteger Calculate();
  BigInteger Timerproc(int Cycle);

 protected:
  void Start() override;

 private:
  GlobalData::DataTable::FloorInfo& info() const;
  float CycleTime() const;
  // Floor 1's cycles, each taking one held block of a random kind. False when no
  // block is held at the first cycle; a later cycle without one ends the payout.
  bool ExchangeBlocks(int Cycle);
  void Drain(int Cycle);
  void ResetGainEffect();
  void OnGainRewind();

  int level_ = 0;
  engine::Subscription gaugeChange_, lvClick_;
};

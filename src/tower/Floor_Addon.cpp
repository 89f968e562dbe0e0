#include "tower/Floor_Addon.h"

#include <array>
#include <climits>
#include <cmath>

#include "data/Util.h"
#include "engine/core/Random.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "shell/Mgr_Audio.h"
#include "shell/TREE.h"
#include "tower/Mgr_Floor_Addon.h"

ENGINE_REGISTER_COMPONENT(Floor_Addon);

using Lang = GlobalData::LanguageTable;
using Resources = GlobalData::UserData::Resources;
using Block = Resources::Block;

namespace {

template <class E>
int No(E e) {
  return static_cast<int>(e);
}

constexpr engine::Color kGainOutline{1, 0.5f, 0, 1};

}  // namespace

void Floor_Addon::level(int value) {
  level_ = value;
  if (txt_lv) txt_lv->text(std::to_string(value));
}

GlobalData::DataTable::FloorInfo& Floor_Addon::info() const {
  return GlobalData::UserData::FloorData().at(static_cast<std::size_t>(floor - 1));
}

float Floor_Addon::CycleTime() const { return static_cast<float>(info().floor_cost_gaintimer()); }

void Floor_Addon::Init(int _floor) {
  floor = _floor;
  group = GetComponent<engine::CanvasGroup>();
  TREE::GetChildList(dic_root, gameObject());
  TREE::GetChildList(dic_LvBoard, dic_root[No(ROOT::LVBOARD)]);
  TREE::GetChildList(dic_Panel, dic_root[No(ROOT::PANEL)]);
  TREE::GetChildList(dic_NameBoard, dic_root[No(ROOT::NAMEBOARD)]);
  TREE::GetChildList(dic_GoldGauge, dic_root[No(ROOT::GOLDGAUGE)]);
  TREE::GetChildList(dic_GainEffect, dic_root[No(ROOT::GAINEFFECT)]);

  anim = dic_root[No(ROOT::BUILDEFFECT)]->GetComponent<ImageAnim>();
  btn_lvboard = dic_root[No(ROOT::LVBOARD)]->GetComponent<engine::Button>();
  txt_lv = dic_LvBoard[No(LVBOARD::LV)]->GetComponent<engine::Text>();
  txt_lvcost = dic_LvBoard[No(LVBOARD::COST)]->GetComponent<engine::Text>();
  txt_name = dic_NameBoard[No(NAMEBOARD::FLOORNAME)]->GetComponent<engine::Text>();
  txt_gaingold = dic_GainEffect[No(GAINEFFECT::TEXT)]->GetComponent<engine::Text>();
  img_panel = dic_Panel[No(PANEL::PANEL)]->GetComponent<engine::Image>();
  img_gauge = dic_GoldGauge[No(GOLDGAUGE::GAUGE)]->GetComponent<engine::Image>();

  if (auto* outline = txt_gaingold->GetComponent<engine::Outline>()) {
    outline->effectColor(kGainOutline);
    outline->effectDistance({3, -3});
  }
  lvClick_ = btn_lvboard->onClick.Subscribe([this] { LevelUp(); });
  UpdateData(-1);
}

void Floor_Addon::UpdateData(int newbuild) {
  if (Mgr_Floor_Addon* manager = Mgr_Floor_Addon::instance())
    img_panel->sprite(manager->Panels.at(static_cast<std::size_t>(floor - 1)));
  txt_name->text(Lang::Text(Lang::Offset(Lang::Floor_Name_Head, floor - 1)));
  bool built = GlobalData::UserData::CurrentFloor() >= floor;
  if (!built) group->alpha(0);
  gameObject()->SetActive(built);

  const auto& record = info();
  level(record.floor_level() - 1);
  if (level() <= kMaxLevel) txt_lvcost->text(Util::numberFormat(record.floor_cost_next()));
  bool maxed = level() == kMaxLevel;
  btn_lvboard->interactable(!maxed);
  dic_LvBoard[No(LVBOARD::BTNLVUP)]->SetActive(!maxed);
  dic_LvBoard[No(LVBOARD::COST)]->SetActive(!maxed);
  if (floor == 1) dic_root[No(ROOT::LVBOARD)]->SetActive(false);

  if (newbuild == floor) {
    // Owned by this component, so the fade ends with it.
    engine::tween::Float(this, 0, 1, 1, [this](float a) { group->alpha(a); });
    PlayBuildAnim();
  }
}

void Floor_Addon::PlayBuildAnim() {
  if (anim) anim->Run();
}

void Floor_Addon::Start() {
  gaugeChange_ = info().OnFloorGaugeChange.Subscribe([this] { OnChangeGauge(); });

  auto* rise = static_cast<engine::RectTransform*>(txt_gaingold->transform());
  GainSeq = engine::Sequence::Create(this);
  GainSeq.Append(engine::tween::AnchorPosY(rise, 50, 1).SetEase(engine::Ease::OutQuint))
      .Append(engine::tween::Fade(txt_gaingold.get(), 0, 0.5f))
      .OnPlay([this] {
        txt_gaingold->color(engine::Color::Yellow());
        txt_gaingold->text("+" + Util::numberFormat(CurGainCost));
      })
      .OnRewind([this] { OnGainRewind(); })
      .OnComplete([this] { GainSeq.Rewind(); })
      .SetAutoKill(false);
  GainSeq.Pause();
}

void Floor_Addon::OnGainRewind() {
  CurGainCost = 0;
  txt_gaingold->text("");
  txt_gaingold->transform()->localPosition({0, 0, 0});
}

// A payout can come before the floor's first frame has built the effect (the
// main screen's offline check runs first); it then shows none, but the amount
// still starts from zero.
void Floor_Addon::ResetGainEffect() {
  if (GainSeq.IsActive()) GainSeq.Rewind();
  else OnGainRewind();
}

// The change that first shows the gauge full only draws it; the next one pays.
void Floor_Addon::OnChangeGauge() {
  if (img_gauge->fillAmount() >= 1.0f) Calculate();
  img_gauge->fillAmount(info().floor_gauge() / CycleTime());
}

// How often the cycle time can be taken from the gauge while more than a cycle
// remains: a gauge exactly at the cycle time holds no whole cycle yet. Counted in
// one step, not by repeated subtraction, which hours away on a 1 s floor would
// make tens of thousands of steps long (and a gauge past 2^24 s, where a float
// no longer changes by 1, endless). Below that both count the same, since taking
// a whole number of seconds from such a float gauge is exact.
BigInteger Floor_Addon::Calculate() {
  const double over = static_cast<double>(info().floor_gauge()) - CycleTime();
  int Cycle = 0;
  if (over > 0) {
    const double T = CycleTime();
    double q = std::ceil(over / T);
    while (q * T < over) ++q;
    while (q > 1 && (q - 1) * T >= over) --q;
    Cycle = q >= INT_MAX ? INT_MAX : static_cast<int>(q);
  }
  return Timerproc(Cycle);
}

BigInteger Floor_Addon::Timerproc(int Cycle) {
  if (Cycle <= 0) return 0;
  // The gold and the blocks of one payout reach the store together.
  engine::PlayerPrefs::Batch batch;
  ResetGainEffect();
  if (floor == 1) {
    if (!ExchangeBlocks(Cycle)) {
      Drain(Cycle);
      return 0;
    }
  } else {
    CurGainCost = info().floor_cost_gain() * Cycle;
  }
  Resources::Coin(Resources::Coin() + Util::BigMultiply(CurGainCost, GlobalData::SkillTable::BonusCoinMultipiler()));
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_GOLD_GAIN);
  // Draining raises the gauge event again, inside the OnChangeGauge that may have
  // called this: that nested call finds no whole cycle left and only redraws.
  Drain(Cycle);
  GainSeq.Play();
  return CurGainCost;
}

bool Floor_Addon::ExchangeBlocks(int Cycle) {
  const std::size_t height = static_cast<std::size_t>(GlobalData::UserData::CurrentFloor() - 1);
  const BigInteger& multiplier = GlobalData::FloorCommonData::floor_block_cost_multipiler().at(height);
  for (int c = 0; c < Cycle; ++c) {
    std::array<int, 5> held{};
    int count = 0;
    for (int kind = 0; kind < 5; ++kind)
      if (Block::Count(kind) >= 1) held[static_cast<std::size_t>(count++)] = kind;
    if (count == 0) return c > 0;
    int kind = held[static_cast<std::size_t>(engine::Random::Int(0, count - 1))];
    CurGainCost += Block::Cost(kind) * multiplier;
    Block::Sub(kind, 1);
  }
  return true;
}

void Floor_Addon::Drain(int Cycle) {
  long long whole = static_cast<long long>(Cycle) * info().floor_cost_gaintimer();
  info().floor_gauge(info().floor_gauge() - static_cast<float>(whole));
}

void Floor_Addon::LevelUp() {
  auto& record = info();
  if (!(Resources::Coin() > record.floor_cost_next())) return;
  {
    // Gold and level together: a crash never keeps one without the other.
    engine::PlayerPrefs::Batch batch;
    Resources::Coin(Resources::Coin() - record.floor_cost_next());
    record.floor_level(record.floor_level() + 1);
  }
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_LEVEL_UP);
  if (auto* effect = dic_root[No(ROOT::LVUPEFFECT)]->GetComponent<ImageAnim>()) effect->Run();
  UpdateData(-1);
}

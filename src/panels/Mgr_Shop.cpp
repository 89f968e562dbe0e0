/*
 * Builds the skill list once and shows it in a panel that slides in and fades. Init binds the
 * parts, makes the entries and builds OpenSequence; Open picks the tab, refreshes the entries and
 * plays the sequence, while Close rewinds it and the rewind handler hides everything again.
 * _currentTab outlives a closing, so a plain opening returns to it. The entries work out their own
 * price, sold-out mark and lock in UpdateData, which this class calls when they may have changed.
 */
#include "panels/Mgr_Shop.h"

#include <stdexcept>

#include "engine/io/ComponentRegistry.h"
#include "engine/io/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "shell/Mgr_Audio.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Mgr_Shop);

using Lang = GlobalData::LanguageTable;
using engine::tween::AnchorPosY;
using engine::tween::Fade;

void Mgr_Shop::Init() {
  // isinit turns true only at the very end, so a call after a failed set-up starts over, while one
  // after success does nothing.
  if (isinit) return;
  ShopItem = engine::Resources::Load<engine::Prefab>("Prefabs/ShopItem_Skill");
  if (!ShopItem) throw std::runtime_error("the entry template Prefabs/ShopItem_Skill is missing");
  rtr = &gameObject()->RequireComponent<engine::RectTransform>();
  Height = rtr->rect().height;
  TREE::GetChildList(dic_root, gameObject());
  TREE::GetChildList(dic_toggles, dic_root[ROOT::TOGGLES]);
  Cloud = &dic_root[ROOT::CLOUD]->RequireComponent<engine::Image>();
  Attention = &dic_root[ROOT::TEXT]->RequireComponent<engine::Text>();
  togglegroup = &dic_root[ROOT::TOGGLES]->RequireComponent<engine::ToggleGroup>();
  skillTab_ = dic_toggles[TOGGLES::SKILL]->onValueChanged.Subscribe([this](bool ison) { OnSkillTab(ison); });
  SkillArea = dic_root[ROOT::SKILLS]->RequireComponent<engine::ScrollRect>().content();
  if (!SkillArea) throw std::runtime_error(dic_root[ROOT::SKILLS]->path() + ": the scroll view has no content");
  _currentTab = TOGGLES::SKILL;
  ShowSkills(true);
  rtr->anchoredPosition({rtr->anchoredPosition().x, HiddenY()});
  MakeEntries();
  ShowSkills(false);
  BuildOpenSequence();
  // Last, so that a set-up that failed part way never hears of a level change: a
  // floor's level-up would otherwise refresh a half-made list.
  floorLevel_ =
      GlobalData::DataTable::OnFloorLevelChange.Subscribe([this](int no, int lv) { OnFloorLevelChange(no, lv); });
  isinit = true;
}

// Entries are made once per main scene and not refreshed until the panel asks.
void Mgr_Shop::MakeEntries() {
  for (const auto& row : GlobalData::DataTable::Shop_Skill_Info()) {
    engine::GameObject* copy = engine::Instantiate(ShopItem, SkillArea->gameObject());
    if (!copy) throw std::runtime_error("the entry template Prefabs/ShopItem_Skill does not build");
    auto& entry = copy->RequireComponent<ShopItem_Skill>();
    entry.Init();
    entry.icon(row.sprite);
    entry.info(row.description);
    // The entry uses index as a position in both the shop rows and the skill table, so a row's id
    // must match its place in the list.
    entry.index = row.id;
    Skills.emplace_back(&entry);
  }
}

// Built once and replayed: a rewind puts everything back below the screen.
void Mgr_Shop::BuildOpenSequence() {
  OpenSequence = engine::Sequence::Create(this);
  // The slide takes 0.5 seconds; then cloud and banner fade in together, as Join starts with the
  // fade before it, and the whole runs 0.8 seconds.
  OpenSequence.Append(AnchorPosY(rtr.get(), 0, 0.5f).SetEase(engine::Ease::OutQuint))
      .Append(Fade(Cloud.get(), 1, 0.3f).SetEase(engine::Ease::Linear))
      .Join(Fade(Attention.get(), 1, 0.3f).SetEase(engine::Ease::Linear))
      .OnPlay([this] { Opening(); })
      .OnRewind([this] { Reset(); })
      .SetAutoKill(false);
  OpenSequence.Rewind();
}

void Mgr_Shop::Opening() {
  transform()->SetAsLastSibling();
  Attention->text(Lang::Text(Lang::ID::LANG_SHOP_BANNER));
}

void Mgr_Shop::Reset() {
  rtr->anchoredPosition({rtr->anchoredPosition().x, HiddenY()});
  Cloud->alpha(0);
  Attention->alpha(0);
  ShowSkills(false);
}

void Mgr_Shop::Shop(bool open, std::optional<bool> isskill) {
  if (open) Open(isskill);
  else Close();
}

// Only one tab exists, so an isskill of false keeps it too rather than opening
// on no list at all.
void Mgr_Shop::Open(std::optional<bool> isskill) {
  if (isskill.value_or(false)) {
    _currentTab = TOGGLES::SKILL;
    // Shown and refreshed here because isOn runs OnSkillTab only when the toggle changes; with the
    // toggle already on, nothing else would bring back the list that Reset hid.
    ShowSkills(true);
    UpdateSkills();
    dic_toggles[TOGGLES::SKILL]->isOn(true);
  } else {
    currentTab(_currentTab);
  }
  OpenSequence.Play();
  isOpened = true;
}

void Mgr_Shop::Close() {
  isOpened = false;
  OpenSequence.Rewind();
}

void Mgr_Shop::currentTab(TOGGLES tab) {
  _currentTab = tab;
  if (tab == TOGGLES::SKILL) {
    ShowSkills(true);
    UpdateSkills();
  }
}

void Mgr_Shop::UpdateSkills() {
  for (const auto& entry : Skills)
    if (entry) entry->UpdateData();
}

// Which floor rose does not matter: each entry looks up the level of its own floor.
void Mgr_Shop::OnFloorLevelChange(int, int) { UpdateSkills(); }

void Mgr_Shop::OnSkillTab(bool ison) {
  engine::Toggle* tab = dic_toggles[TOGGLES::SKILL];
  auto toggles = tab->gameObject()->GetComponentsInChildren<engine::Toggle>(true);
  // Passes the state to a second toggle under the tab, where there is one; index 0 is taken as the
  // tab's own.
  if (toggles.size() > 1) toggles[1]->isOn(ison);
  ShowSkills(ison);
  // Switching off ends here: the list is hidden, without sound, and _currentTab keeps its value.
  if (!ison) return;
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
  _currentTab = TOGGLES::SKILL;
  ShowSkills(true);
  UpdateSkills();
  tab->transform()->SetAsLastSibling();
}

void Mgr_Shop::ShowSkills(bool show) { dic_root[ROOT::SKILLS]->SetActive(show); }

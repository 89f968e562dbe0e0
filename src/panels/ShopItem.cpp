/*
 * Gives a shop entry its parts and keeps value and display in step. Init must run before the
 * display setters, since they write through the references it binds. Price, sold-out mark and lock
 * are each held in a field and drawn by the same call.
 */
#include "panels/ShopItem.h"

#include "data/Util.h"
#include "shell/TREE.h"

void ShopItem::Init() {
  if (isinit) return;
  btn = &gameObject()->RequireComponent<engine::Button>();
  click_ = btn->onClick.Subscribe([this] { OnClick(); });
  TREE::GetChildList(dic_root, gameObject());
  Icon = &dic_root[ROOT::ICON]->RequireComponent<engine::Image>();
  Info = &dic_root[ROOT::INFO]->RequireComponent<engine::Text>();
  Cost = dic_root[ROOT::COST];
  Soldout = dic_root[ROOT::SOLDOUT];
  Lock = dic_root[ROOT::LOCK];
  TREE::GetChildList(dic_cost, Cost.get());
  Cost_Icon = &dic_cost[COST::ICON]->RequireComponent<ImageAnim>();
  Cost_Text = &dic_cost[COST::COST]->RequireComponent<engine::Text>();
  isinit = true;
}

void ShopItem::UpdateData() { Lock->SetActive(_islock); }

// The action runs as a copy: a kind may set another while it runs.
void ShopItem::OnClick() {
  if (auto action = _btn_action) action();
}

void ShopItem::info(const std::string& value) { Info->text(value); }

void ShopItem::cost(const BigInteger& value) {
  _cost = value;
  Cost_Text->text(Util::numberFormat(value));
}

std::string ShopItem::cost_str() const { return Cost_Text->text(); }

// Changes the label alone; cost() still returns the last price set as a number.
void ShopItem::cost_str(const std::string& value) { Cost_Text->text(value); }

void ShopItem::issoldout(bool value) {
  _issoldout = value;
  Soldout->SetActive(value);
  btn->interactable(!value);
}

std::shared_ptr<engine::Sprite> ShopItem::icon() const { return Icon->sprite(); }

void ShopItem::icon(std::shared_ptr<engine::Sprite> value) { Icon->sprite(std::move(value)); }

void ShopItem::islock(bool value) {
  // The button stays as it was under a lock, so a tap can still reach the action, which has to
  // check _islock itself, as ShopItem_Skill::Buy does.
  _islock = value;
  Lock->SetActive(value);
}

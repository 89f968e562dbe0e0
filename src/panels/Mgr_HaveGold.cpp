/*
 * Keeps a label in step with the stored coins: Start shows the current balance, then each change
 * event reads the store again, since the event carries no amount.
 */
#include "panels/Mgr_HaveGold.h"

#include "data/GlobalData.h"
#include "data/Util.h"
#include "engine/io/ComponentRegistry.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Mgr_HaveGold);

using Resources = GlobalData::UserData::Resources;

void Mgr_HaveGold::Awake() {
  TREE::GetChildList(dic_root, gameObject());
  // The label is optional: without this child txt_goldcount stays null and GoldCount(value) shows
  // nothing.
  if (dic_root.contains(static_cast<int>(ROOT::TEXT)))
    txt_goldcount = dic_root[ROOT::TEXT]->GetComponent<engine::Text>();
}

void Mgr_HaveGold::Start() {
  GoldCount(Resources::Coin());
  coin_ = Resources::OnChangeCoin.Subscribe([this] { GoldCount(Resources::Coin()); });
}

BigInteger Mgr_HaveGold::GoldCount() const { return Resources::Coin(); }

void Mgr_HaveGold::GoldCount(const BigInteger& value) {
  if (txt_goldcount) txt_goldcount->text(Util::numberFormat(value));
}

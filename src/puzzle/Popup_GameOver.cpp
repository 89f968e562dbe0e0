/*
 * Settles a finished puzzle game and leaves the screen. UpdatePopup works out the coins, fills the
 * labels and pays coins and blocks into the record, with SetDataValue doing the block part. The
 * flags paid_ and leaving_ let the payout and the exit each happen once, however often they are
 * asked for.
 */
#include "puzzle/Popup_GameOver.h"

#include <cmath>
#include <string>

#include "data/GlobalData.h"
#include "data/Util.h"
#include "engine/core/Scene.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SceneManager.h"
#include "platform/BigInteger.h"
#include "puzzle/Mgr_BlockCount.h"
#include "puzzle/Mgr_CoinUI.h"
#include "puzzle/Mgr_ComboUI.h"
#include "shell/ImageAnim.h"
#include "shell/Mgr_Audio.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Popup_GameOver);

using Resources = GlobalData::UserData::Resources;

void Popup_GameOver::Awake() {
  TREE::GetChildList(dic_root, gameObject());
  // dic_root throws for a number no child carries, so a missing child stops Awake; a missing label
  // or button is checked for null where it is used.
  CoinCount = dic_root[COINCOUNT]->GetComponentInChildren<engine::Text>(true);
  Combo = dic_root[COMBO]->GetComponentInChildren<engine::Text>(true);
  group = GetComponentInChildren<BlockCountUIGroup>(true);
  btn_Main = dic_root[MAIN]->GetComponent<engine::Button>();
  btn_Retry = dic_root[RETRY]->GetComponent<engine::Button>();
  if (btn_Main) mainClick_ = btn_Main->onClick.Subscribe([this] { Leave(false); });
  if (btn_Retry) retryClick_ = btn_Retry->onClick.Subscribe([this] { Leave(true); });
}

void Popup_GameOver::Start() {
  if (ImageAnim* spin = dic_root[COIN]->GetComponent<ImageAnim>()) spin->Run();
}

// Only the first click counts: one scene load, one sound.
void Popup_GameOver::Leave(bool retry) {
  if (leaving_) return;
  leaving_ = true;
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
  if (retry) engine::SceneManager::LoadSceneAsync(engine::SceneManager::GetActiveScene()->buildIndex());
  else engine::SceneManager::LoadSceneAsync("Main");
}

void Popup_GameOver::UpdatePopup() {
  gameObject()->SetActive(true);
  // A repeated call only shows the object again; nothing is recomputed or paid twice.
  if (paid_) return;
  paid_ = true;
  Mgr_CoinUI* counter = Mgr_CoinUI::instance();
  const float earned = counter ? counter->count() : 0.f;
  // The fraction is dropped before the bonus applies: 12.9 earned coins count as 12, so a
  // multiplier of 2 gives 24. Without a counter the sum is 0.
  const BigInteger coins = Util::BigMultiply(BigInteger(static_cast<long>(std::trunc(earned))),
                                             GlobalData::SkillTable::BonusCoinMultipiler());
  if (CoinCount) CoinCount->text(ToDecimalText(coins));
  const Mgr_ComboUI* combo = Mgr_ComboUI::instance();
  if (Combo) Combo->text("Combo X " + std::to_string(combo ? combo->MaxCombo : 0));
  // The gold and the five block counts reach the record together or not at all.
  engine::PlayerPrefs::Batch batch;
  // This and SetDataValue have to run while batch is in scope, which lasts until the function
  // returns.
  Resources::Coin(Resources::Coin() + coins);
  SetDataValue();
}

void Popup_GameOver::SetDataValue() {
  Mgr_BlockCount* tally = Mgr_BlockCount::instance();
  for (int kind = 0; kind < Block::KindCount; ++kind) {
    const auto id = static_cast<Block::ID>(kind);
    // Without a tally each kind counts as 0. The record is updated even when there is no group to
    // show the number in.
    const int n = tally && tally->group ? tally->group->GetCount(id) : 0;
    if (group) group->SetCount(id, n);
    Resources::Block::Add(kind, n);
  }
}

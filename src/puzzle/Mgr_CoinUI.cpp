/*
 * Keeps the coin total as a float and shows its whole part, so fractions still add up unseen.
 */
#include "puzzle/Mgr_CoinUI.h"

#include <cmath>
#include <string>

#include "engine/io/ComponentRegistry.h"
#include "shell/ImageAnim.h"

ENGINE_REGISTER_COMPONENT(Mgr_CoinUI);

void Mgr_CoinUI::Awake() {
  txt_count = GetComponentInChildren<engine::Text>(true);
  if (txt_count) txt_count->text("0");
}

void Mgr_CoinUI::Start() {
  if (ImageAnim* spin = GetComponentInChildren<ImageAnim>()) spin->Run();
}

void Mgr_CoinUI::count(float value) {
  _count = value;
  // A total of 12.75 reads "12" while _count keeps 12.75.
  if (txt_count) txt_count->text(std::to_string(static_cast<long long>(std::trunc(value))));
}

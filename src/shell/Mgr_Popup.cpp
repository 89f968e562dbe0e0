/*
 * Builds the popup layer once, in OnInitialize: the canvas, then the background, the loading mark
 * and a copy of each shared popup as its children. The table in SharedPopups pairs each template
 * with a function that stores the copy's component in the matching field. Afterwards two
 * independent counters control visibility: stack for the background and waits for the loading
 * mark.
 */
#include "shell/Mgr_Popup.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/Prefab.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Mgr_Popup);

namespace {

// Whether the template's root names the component at all (one that is there but
// failed to wake has already been reported, with its cause, by the engine).
bool RootCarries(const engine::Prefab& prefab, const std::string& component) {
  // A root without "components" gives an empty array, so the answer is false.
  const nlohmann::json& components = prefab.root().value("components", nlohmann::json::array());
  return std::any_of(components.begin(), components.end(),
                     [&](const nlohmann::json& c) { return c.value("type", "") == component; });
}

// Builds a table row for a popup type. The member pointer tells bind which Ref of the manager to
// fill, and bind returns false when the copy yields no such component.
template <class T>
Mgr_Popup::SharedPopup Row(std::string templatePath, engine::Ref<T> Mgr_Popup::*field) {
  return {std::move(templatePath), engine::ComponentRegistry::NameOf<T>(),
          [field](Mgr_Popup& manager, engine::GameObject& copy) {
            manager.*field = copy.GetComponent<T>();
            return static_cast<bool>(manager.*field);
          }};
}

}  // namespace

const std::vector<Mgr_Popup::SharedPopup>& Mgr_Popup::SharedPopups() {
  // A further shared popup needs a Ref field in the manager and a row here.
  static const std::vector<SharedPopup> rows{
      Row("Prefabs/Popup_Tutorial", &Mgr_Popup::tutorial),
      Row("Prefabs/Popup_Yesno", &Mgr_Popup::yesno),
      Row("Prefabs/Popup_Ad", &Mgr_Popup::Ad),
  };
  return rows;
}

void Mgr_Popup::OnInitialize() {
  MonoSingleton::OnInitialize();
  engine::Canvas* layer = gameObject()->AddComponent<engine::Canvas>();
  layer->renderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
  layer->sortingOrder(kSortingOrder);
  canvas = layer;
  MakeBackground();
  MakeLoadingMark();
  // The shared popups come after the background among the children: drawn above it.
  for (const SharedPopup& popup : SharedPopups()) MakeShared(popup);
}

void Mgr_Popup::MakeBackground() {
  engine::GameObject* background = engine::GameObject::Create("Background", gameObject());
  auto* rect = background->AddComponent<engine::RectTransform>();
  // Anchors at opposite corners with a zero size delta stretch the background over the whole
  // layer, whatever its size.
  rect->anchorMin({0, 0});
  rect->anchorMax({1, 1});
  rect->anchoredPosition({0, 0});
  rect->sizeDelta({0, 0});
  auto* image = background->AddComponent<engine::Image>();
  image->color(engine::Color(0, 0, 0, 0.5f));
  Background = image;
  background->SetActive(false);
}

void Mgr_Popup::MakeLoadingMark() {
  engine::GameObject* mark = engine::GameObject::Create("Loading", gameObject());
  auto* rect = mark->AddComponent<engine::RectTransform>();
  rect->sizeDelta({160, 160});
  auto* image = mark->AddComponent<engine::Image>();
  // Taps on the mark pass through to the background beneath it, which catches them.
  image->raycastTarget(false);
  auto* anim = mark->AddComponent<ImageAnim>();
  // A frame that does not load is left out, so the animation may hold fewer than eight sprites or
  // none, hence the check before front() below.
  for (int frame = 0; frame < 8; ++frame)
    if (auto sprite = engine::Resources::Load<engine::Sprite>("UI/Loading/loading_0" + std::to_string(frame)))
      anim->sprites.push_back(sprite);
  anim->img = image;
  anim->autorun = true;
  if (!anim->sprites.empty()) image->sprite(anim->sprites.front());
  LoadingMark = anim;
  mark->SetActive(false);
}

void Mgr_Popup::MakeShared(const SharedPopup& popup) {
  auto prefab = engine::Resources::Load<engine::Prefab>(popup.templatePath);
  if (!prefab) {
    engine::Log::Error("popup layer: the template ", popup.templatePath, " is missing; ", popup.component,
                       " stays none");
    return;
  }
  engine::GameObject* copy = engine::Instantiate(prefab, gameObject());
  if (!copy) return;  // the broken file is named in the log
  // bind has to come first: it fills the field, and RootCarries is consulted only when that fails,
  // to choose whether to log.
  if (!popup.bind(*this, *copy) && !RootCarries(*prefab, popup.component))
    engine::Log::Error("popup layer: the template ", popup.templatePath, " has no ", popup.component,
                       " on its root; it stays none");
  TREE::SetActiveChildObject(copy, false);
}

void Mgr_Popup::PopupStack(int value) {
  // Negative counts become 0, so one close too many cannot make the next open popup go without its
  // background.
  stack = std::clamp(value, 0, INT_MAX);
  if (Background) Background->gameObject()->SetActive(stack > 0);
}

void Mgr_Popup::Loading(bool begins) {
  // Waits may overlap: after two begins and one end the count is 1 and the mark stays. A surplus
  // end stops at 0; at -1 the next begin would only reach 0 and show nothing. The background is
  // not touched here, so a caller that wants it counts itself in PopupStack as well.
  waits = std::max(waits + (begins ? 1 : -1), 0);
  if (LoadingMark) LoadingMark->gameObject()->SetActive(waits > 0);
}

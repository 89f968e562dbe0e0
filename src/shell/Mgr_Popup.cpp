#include "shell/Mgr_Popup.h"

#include <algorithm>
#include <climits>

#include "engine/io/ComponentRegistry.h"
#include "engine/io/Prefab.h"
#include "engine/io/Resources.h"
#include "engine/ui/RectTransform.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Mgr_Popup);

void Mgr_Popup::OnInitialize() {
  MonoSingleton::OnInitialize();
  engine::Canvas* layer = gameObject()->AddComponent<engine::Canvas>();
  layer->renderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
  layer->sortingOrder(kSortingOrder);
  canvas = layer;

  engine::GameObject* background = engine::GameObject::Create("Background", gameObject());
  auto* rect = background->AddComponent<engine::RectTransform>();
  rect->anchorMin({0, 0});
  rect->anchorMax({1, 1});
  rect->anchoredPosition({0, 0});
  rect->sizeDelta({0, 0});
  auto* image = background->AddComponent<engine::Image>();
  image->color(engine::Color(0, 0, 0, 0.5f));
  Background = image;
  background->SetActive(false);

  // The shared popups come after the background among the children: drawn above it.
  if (engine::GameObject* copy =
          engine::Instantiate(engine::Resources::Load<engine::Prefab>("Prefabs/Popup_Yesno"), gameObject())) {
    yesno = copy->GetComponent<Popup_Yesno>();
    TREE::SetActiveChildObject(copy, false);
  }
  if (engine::GameObject* copy =
          engine::Instantiate(engine::Resources::Load<engine::Prefab>("Prefabs/Popup_Ad"), gameObject())) {
    Ad = copy->GetComponent<Popup_Ad>();
    TREE::SetActiveChildObject(copy, false);
  }
}

void Mgr_Popup::PopupStack(int value) {
  stack = std::clamp(value, 0, INT_MAX);
  if (Background) Background->gameObject()->SetActive(stack > 0);
}

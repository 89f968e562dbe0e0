#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

// Small trees of UI objects made in code, for tests that need a few rectangles.
struct UiBuilder {
  static engine::GameObject* Canvas(const std::string& name, int sortingOrder = 0,
                                    engine::Canvas::RenderMode mode = engine::Canvas::RenderMode::ScreenSpaceOverlay) {
    auto* o = engine::GameObject::Create(name);
    auto* c = o->AddComponent<engine::Canvas>();
    c->sortingOrder(sortingOrder);
    c->renderMode(mode);
    return o;
  }
  // A rectangle of `size` centred at `position` (canvas pixels from the parent's centre).
  static engine::GameObject* Rect(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                                  engine::Vec2 size) {
    auto* o = engine::GameObject::Create(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchoredPosition(position);
    rt->sizeDelta(size);
    return o;
  }
  static engine::Image* Image(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                              engine::Vec2 size) {
    return Rect(parent, name, position, size)->AddComponent<engine::Image>();
  }
  // A rectangle covering its whole parent.
  static engine::GameObject* Stretch(engine::GameObject* parent, const std::string& name) {
    auto* o = Rect(parent, name, {0, 0}, {0, 0});
    auto* rt = static_cast<engine::RectTransform*>(o->transform());
    rt->anchorMin({0, 0});
    rt->anchorMax({1, 1});
    return o;
  }
};

}  // namespace testing_support

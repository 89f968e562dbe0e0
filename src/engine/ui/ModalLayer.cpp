/*
 * Keeps the enabled modal layers in one static list, newest last, and raises the back key event on
 * the last one alone.
 */
#include "engine/ui/ModalLayer.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/io/ComponentRegistry.h"

namespace engine {

void ModalLayer::Reflect(FieldSet<ModalLayer>&) {}

ENGINE_REGISTER_COMPONENT(ModalLayer);

std::vector<ModalLayer*>& ModalLayer::Active() {
  static std::vector<ModalLayer*> layers;
  return layers;
}

ModalLayer* ModalLayer::Top() { return Active().empty() ? nullptr : Active().back(); }

void ModalLayer::DeliverBackKey() {
  ModalLayer* top = Top();
  if (!top || !Input::backKeyDown()) return;
  // Marked before the event is raised, so that backKeyConsumed() still has the mark to go by when
  // the handler closes the layer and Top() turns null.
  Input::UseBackKey();
  top->onBackKey.Raise();
}

bool ModalLayer::backKeyConsumed() {
  return Application::HasCurrent() && Input::backKeyDown() && (Top() || Input::backKeyUsed());
}

void ModalLayer::OnEnable() { Active().push_back(this); }

void ModalLayer::OnDisable() {
  auto& list = Active();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine

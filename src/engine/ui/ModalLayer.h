#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// A layer that holds the whole screen while it is active and enabled (a video
// playing): every press goes to it or to its own children, never to what lies
// under or above it, and the back key is its alone. The newest active layer wins.
// Code that reacts to the back key asks backKeyConsumed() first.
class ModalLayer : public Component {
 public:
  static void Reflect(FieldSet<ModalLayer>& fields);

  // A press (down) anywhere that none of the layer's own children took.
  Event<> onPress;
  Event<> onBackKey;

  // The active layer that holds the screen, or null.
  static ModalLayer* Top();
  // Gives this frame's back key to the top layer, if there is one.
  static void DeliverBackKey();
  // True in a frame whose back key went to a modal layer, also when the layer
  // closed itself on it.
  static bool backKeyConsumed();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static std::vector<ModalLayer*>& Active();
};

}  // namespace engine

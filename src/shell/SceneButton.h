#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/io/FieldSet.h"
#include "engine/ui/Button.h"

// A button on its own object that loads a scene by name, after the select sound.
class SceneButton : public engine::Component {
 public:
  static void Reflect(engine::FieldSet<SceneButton>& fields);

  std::string scene;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Subscription click_;
};

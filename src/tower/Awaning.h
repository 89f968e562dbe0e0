#pragma once
#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "shell/ChildMap.h"
#include "tower/Awaning_Res.h"

// The awning over the main screen with the five block counts, A to E: each count
// follows its own kind's changes.
class Awaning : public engine::Component {
 public:
  enum class ROOT { A = 0, B = 1, C = 2, D = 3, E = 4 };

  ChildMap<Awaning_Res> dic_root;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnChangeBlock(int id);

  engine::Subscription blocks_;
};

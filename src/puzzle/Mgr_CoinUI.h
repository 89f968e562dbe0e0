#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shell/Singleton.h"

// The coins of the running puzzle game, which each finished combo adds to.
class Mgr_CoinUI : public Singleton<Mgr_CoinUI> {
 public:
  engine::Ref<engine::Text> txt_count;

  float count() const { return _count; }
  // Shows the whole part, cut toward zero.
  void count(float value);

 protected:
  void Awake() override;
  void Start() override;

 private:
  float _count = 0;
};

#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"
#include "platform/BigInteger.h"
#include "shell/ChildMap.h"
#include "shell/Singleton.h"

// The main screen's gold counter: shows the balance and follows every change of it.
class Mgr_HaveGold : public Singleton<Mgr_HaveGold> {
 public:
  enum class ROOT { BACKGROUND = 0, TEXT = 1 };

  ChildMap<engine::GameObject> dic_root;
  engine::Ref<engine::Text> txt_goldcount;

  BigInteger GoldCount() const;
  // Shows the amount as number text, when the label exists.
  void GoldCount(const BigInteger& value);

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Subscription coin_;
};

#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/BigInteger.h"
#include "shell/ChildMap.h"
#include "shell/ImageAnim.h"

// One entry of a shop list: an icon, a description and a price, with a sold-out
// mark and a lock cover. A tap on the entry runs the action its kind sets.
class ShopItem : public engine::Component {
 public:
  enum class ROOT { ICON = 0, INFO = 1, COST = 2, SOLDOUT = 3, LOCK = 4 };
  enum class COST { ICON = 0, COST = 1 };

  ChildMap<engine::GameObject> dic_root;
  ChildMap<engine::GameObject> dic_cost;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> Info;
  engine::Ref<engine::GameObject> Cost;
  engine::Ref<engine::GameObject> Soldout;
  engine::Ref<ImageAnim> Cost_Icon;
  engine::Ref<engine::Text> Cost_Text;
  engine::Ref<engine::GameObject> Lock;

  // Binds the parts once; a wrongly numbered entry throws, naming the child.
  virtual void Init();
  virtual void UpdateData();

  void info(const std::string& value);
  const BigInteger& cost() const { return _cost; }
  void cost(const BigInteger& value);
  std::string cost_str() const;
  void cost_str(const std::string& value);
  bool issoldout() const { return _issoldout; }
  void issoldout(bool value);
  std::shared_ptr<engine::Sprite> icon() const;
  void icon(std::shared_ptr<engine::Sprite> value);
  const std::function<void()>& btn_action() const { return _btn_action; }
  bool islock() const { return _islock; }
  void islock(bool value);

 protected:
  void btn_action(std::function<void()> action) { _btn_action = std::move(action); }

  BigInteger _cost;
  bool _issoldout = false;
  bool _islock = false;
  bool isinit = false;

 private:
  void OnClick();

  std::function<void()> _btn_action;
  engine::Subscription click_;
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/ChildMap.h"

// The full-screen layer a rewarded video plays on, above the popup layer: a short
// clip of the tower going up, the seconds left until the reward, a progress bar and
// a close button. It follows the video service's video on screen and, while shown,
// holds every tap and the back key; the close button and the back key leave the
// video, before its end without the reward.
class AdVideoLayer : public engine::Component {
 public:
  static constexpr int kSortingOrder = 120;  // above the popup layer's 99
  enum ROOT { BACKGROUND = 0, CLIP = 1, COUNTDOWN = 2, CLOSE = 3, PROGRESS = 4, REWARD = 5 };
  enum class CLIP { TOWER = 0, COINS = 1, LOGO = 2 };
  enum class COUNTDOWN { TEXT = 0 };
  enum class PROGRESS { FILL = 0 };

  ChildMap<engine::GameObject> dic_root, dic_clip, dic_countdown, dic_progress;
  ChildMap<engine::RectTransform> dic_tower, dic_coins;
  engine::Ref<engine::ModalLayer> modal;
  engine::Ref<engine::Button> btn_close;
  engine::Ref<engine::Text> txt_countdown;
  engine::Ref<engine::Image> img_progress;
  engine::Sequence ClipSeq;

  bool isShown() const { return shown_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void BuildClip();
  void Open();
  void Hide();
  void Close();
  void Leave();
  void Draw(double elapsed, double length, bool rewarded);
  void ShowReward();

  bool shown_ = false;
  bool rewardShown_ = false;
  engine::Subscription closeClick_, backKey_;
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "shell/ChildMap.h"

// The advertising visitor: when a video is ready, at most once every ten minutes
// and only for a tower earning more than 10 gold an hour, it walks across the
// ground and back. A tap offers an hour of the tower's income for a video.
class NPC_Ad : public engine::Component {
 public:
  enum class ROOT { ANIM = 0, MSG = 1, AD = 2 };
  static constexpr float kRestX = 1200;
  static constexpr float kWalkSeconds = 15;
  static constexpr float kTurnSeconds = 0.1f;
  static constexpr double kCheckSeconds = 10;
  static constexpr double kVisitGapSeconds = 600;
  static constexpr int kMinimumHourlyGold = 10;

  engine::Ref<engine::Button> btn;
  engine::Sequence Moveseq;
  engine::Ref<engine::RectTransform> rtr;
  ChildMap<engine::RectTransform> dic_root;

  bool isWalking() const { return Moveseq.IsPlaying(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine NPCActiveTimer();
  bool MayCome() const;
  void OnTap();

  engine::Subscription click_;
};

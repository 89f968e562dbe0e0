/*
 * Plays a visitor's walk as one reusable tween sequence, started by a coroutine that checks every
 * ten seconds whether a visit may begin. Awake builds the sequence before Start launches that
 * loop. A finished walk stamps the time in Mgr_Idle, and MayCome measures the gap to the next
 * visit from that stamp.
 */
#include "tower/NPC_Ad.h"

#include "data/GlobalData.h"
#include "engine/core/WallClock.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/routine/WaitForSecondsRealtime.h"
#include "engine/tween/Tweens.h"
#include "shell/Mgr_Admob.h"
#include "shell/Mgr_Audio.h"
#include "shell/Mgr_Idle.h"
#include "shell/Mgr_Popup.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(NPC_Ad);

void NPC_Ad::Awake() {
  rtr = &gameObject()->RequireComponent<engine::RectTransform>();
  TREE::GetChildList(dic_root, gameObject());
  btn = &gameObject()->RequireComponent<engine::Button>();
  click_ = btn->onClick.Subscribe([this] { OnTap(); });

  auto* anim = dic_root[ROOT::ANIM];
  auto* msg = dic_root[ROOT::MSG];
  // The steps run one after another: 15 seconds from x 1200 to -1200, a turn, and 15 seconds back,
  // about 30.4 seconds with the four turns. Auto kill is off so that the finished sequence can be
  // restarted.
  Moveseq = engine::Sequence::Create(this);
  Moveseq.Append(engine::tween::LocalMoveX(rtr.get(), kRestX, 0))
      .Append(engine::tween::LocalRotate(anim, {0, 0, 0}, kTurnSeconds))
      .Append(engine::tween::LocalRotate(msg, {0, 0, 0}, kTurnSeconds))
      .Append(engine::tween::LocalMoveX(rtr.get(), -kRestX, kWalkSeconds).SetEase(engine::Ease::Linear))
      .Append(engine::tween::LocalRotate(anim, {0, 180, 0}, kTurnSeconds))
      .Append(engine::tween::LocalRotate(msg, {0, 180, 0}, kTurnSeconds))
      .Append(engine::tween::LocalMoveX(rtr.get(), kRestX, kWalkSeconds).SetEase(engine::Ease::Linear))
      .OnComplete([] {
        if (Mgr_Idle* idle = Mgr_Idle::instance()) idle->AdNPCTimer(engine::WallClock::Now());
      })
      .OnRewind([this] {
        engine::Vec3 at = rtr->localPosition();
        rtr->localPosition({kRestX, at.y, at.z});
      })
      .SetAutoKill(false);
  Moveseq.Rewind();
}

void NPC_Ad::Start() { StartCoroutine(NPCActiveTimer()); }

bool NPC_Ad::MayCome() const {
  Mgr_Admob* admob = Mgr_Admob::instance();
  Mgr_Idle* idle = Mgr_Idle::instance();
  if (!admob || !idle || !admob->isLoaded()) return false;
  // The gap must be exceeded: at exactly 600 seconds the visitor still waits.
  if (engine::WallClock::Now().SecondsSince(idle->AdNPCTimer()) <= kVisitGapSeconds) return false;
  return GlobalData::UserData::Resources::GainGoldInOneHour() > kMinimumHourlyGold;
}

// A walk that has played out is complete, and only a restart plays it again; the
// rewind it begins with puts the visitor where it rests anyway.
engine::Routine NPC_Ad::NPCActiveTimer() {
  for (;;) {
    if (!Moveseq.IsPlaying() && MayCome()) Moveseq.Restart();
    co_await engine::WaitForSecondsRealtime(kCheckSeconds);
  }
}

// After a reward the visitor leaves the screen at once.
void NPC_Ad::OnTap() {
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
  Mgr_Popup* popup = Mgr_Popup::instance();
  if (!popup || !popup->Ad) return;
  // The reward can arrive after the visitor is gone, so the callback tests a Ref instead of using
  // a bare pointer.
  engine::Ref<NPC_Ad> self = this;
  popup->Ad->Open(Popup_Ad::TYPE::AD_NPC, 0, [self] {
    if (self) self->Moveseq.Rewind();
  });
}

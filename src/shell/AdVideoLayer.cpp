/*
 * Polls the rewarded video service every frame and turns its answer into a screen: Open when a
 * video appears, Draw while it runs, Close when it is gone. The clip is a tween sequence built
 * once in Awake and replayed for each video. shown_ remembers whether the layer is up, so opening
 * and closing happen on the change only; rewardShown_ does the same for the reward badge. While
 * the layer is up the background music is turned down to 0, and Close sets it again from the
 * player's option.
 */
#include "shell/AdVideoLayer.h"

#include <cmath>
#include <string>

#include "data/GlobalData.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "platform/RewardedVideoService.h"
#include "shell/Mgr_Audio.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(AdVideoLayer);

namespace {

// The clip's timeline, in seconds: the storeys drop one after another, a coin
// springs from each as it lands, then the title pops up over the finished tower.
constexpr float kFirstDrop = 0.3f;
// Counted from start to start: drops begin at 0.3, 1.1, 1.9 s and so on, and each takes 0.6 s, so
// a storey has been down for 0.2 s when the next one starts.
constexpr float kDropGap = 0.8f;
constexpr float kDropSeconds = 0.6f;
constexpr float kDropHeight = 900;
constexpr float kCoinRise = 240;
// A fixed time, not derived from the number of storeys: a seventh would land at 5.7 s, before the
// title, but an eighth at 6.5 s, after it has begun.
constexpr float kLogoAt = 6.2f;

}  // namespace

void AdVideoLayer::Awake() {
  TREE::GetChildList(dic_root, gameObject());
  // Parents come first, since the later maps are filled from children found by the earlier ones.
  // Plain CLIP is the child number from ROOT, while CLIP::TOWER goes into the enum class of the
  // same name.
  TREE::GetChildList(dic_clip, dic_root[CLIP]);
  TREE::GetChildList(dic_countdown, dic_root[COUNTDOWN]);
  TREE::GetChildList(dic_progress, dic_root[PROGRESS]);
  TREE::GetChildList(dic_tower, dic_clip[CLIP::TOWER]);
  TREE::GetChildList(dic_coins, dic_clip[CLIP::COINS]);
  modal = &gameObject()->RequireComponent<engine::ModalLayer>();
  btn_close = &dic_root[CLOSE]->RequireComponent<engine::Button>();
  txt_countdown = &dic_countdown[COUNTDOWN::TEXT]->RequireComponent<engine::Text>();
  img_progress = &dic_progress[PROGRESS::FILL]->RequireComponent<engine::Image>();
  closeClick_ = btn_close->onClick.Subscribe([this] {
    if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
    Leave();
  });
  backKey_ = modal->onBackKey.Subscribe([this] { Leave(); });
  // BuildClip has to come before Hide, which rewinds the sequence.
  BuildClip();
  Hide();
}

void AdVideoLayer::BuildClip() {
  ClipSeq = engine::Sequence::Create(this);
  float at = kFirstDrop;
  for (const auto& [number, storey] : dic_tower) {
    // Each piece rests where the layout put it and starts high above, unseen.
    const engine::Vec2 rest = storey->anchoredPosition();
    storey->anchoredPosition({rest.x, rest.y + kDropHeight});
    auto* image = &storey->gameObject()->RequireComponent<engine::Image>();
    image->alpha(0);
    ClipSeq.Insert(at, engine::tween::AnchorPosY(storey, rest.y, kDropSeconds).SetEase(engine::Ease::OutBounce));
    ClipSeq.Insert(at, engine::tween::Fade(image, 1, 0.15f));
    at += kDropGap;
  }
  // The first coin appears at 0.3 + 0.6 = 0.9 s, as the first storey lands; the same gap then
  // keeps each coin with its storey.
  float coinAt = kFirstDrop + kDropSeconds;
  for (const auto& [number, coin] : dic_coins) {
    auto* image = &coin->gameObject()->RequireComponent<engine::Image>();
    image->alpha(0);
    ClipSeq.Insert(coinAt, engine::tween::Fade(image, 1, 0.1f));
    ClipSeq.Insert(
        coinAt,
        engine::tween::AnchorPosY(coin, coin->anchoredPosition().y + kCoinRise, 0.9f).SetEase(engine::Ease::OutQuad));
    // The fade starts 0.6 s into the rise and takes 0.3 s, so the coin vanishes just as its 0.9 s
    // rise ends.
    ClipSeq.Insert(coinAt + 0.6f, engine::tween::Fade(image, 0, 0.3f));
    coinAt += kDropGap;
  }
  engine::Transform* logo = dic_clip[CLIP::LOGO]->transform();
  logo->localScale({0, 0, 1});
  ClipSeq.Insert(kLogoAt, engine::tween::Scale(logo, 1, 0.6f).SetEase(engine::Ease::OutBack));
  // The sequence must outlive its own end, because Open restarts it for every video.
  ClipSeq.SetRealTime().SetAutoKill(false);
  ClipSeq.Rewind();
}

// The service's clock is real time; the layer follows what it says is on screen.
void AdVideoLayer::Update() {
  // This must keep running while the layer is hidden, as it is what notices a new video.
  auto playing = RewardedVideoService::Instance().Playing();
  if (!playing) {
    if (shown_) Close();
    return;
  }
  if (!shown_) Open();
  Draw(playing->elapsed, playing->length, playing->rewarded);
}

void AdVideoLayer::Open() {
  shown_ = true;
  rewardShown_ = false;
  TREE::SetActiveChildObject(gameObject(), true);
  dic_root[REWARD]->SetActive(false);
  modal->enabled(true);
  ClipSeq.Restart();
  if (auto* jingle = GetComponent<engine::AudioSource>()) {
    jingle->volume(GlobalData::UserData::Option::Option_BGM() ? 1.f : 0.f);
    jingle->Play();
  }
  // The video has the sound to itself while it plays.
  if (Mgr_Audio* audio = Mgr_Audio::instance(); audio && audio->bgm) audio->bgm->audio()->volume(0);
}

// Leaves the sound alone, because Awake uses it too, before any video has changed a volume; Close
// adds the sound part.
void AdVideoLayer::Hide() {
  shown_ = false;
  TREE::SetActiveChildObject(gameObject(), false);
  modal->enabled(false);
  ClipSeq.Rewind();
}

void AdVideoLayer::Close() {
  Hide();
  if (auto* jingle = GetComponent<engine::AudioSource>()) jingle->Stop();
  if (Mgr_Audio* audio = Mgr_Audio::instance(); audio && audio->bgm)
    audio->bgm->audio()->volume(GlobalData::UserData::Option::Option_BGM() ? 1.f : 0.f);
}

// Closes at once instead of waiting for the next Update, which then finds shown_ false and does
// not close a second time.
void AdVideoLayer::Leave() {
  RewardedVideoService::Instance().LeaveVideo();
  Close();
}

void AdVideoLayer::Draw(double elapsed, double length, bool rewarded) {
  // A length of 0 shows a full bar and avoids the division.
  img_progress->fillAmount(length > 0 ? static_cast<float>(elapsed / length) : 1.f);
  // Rounded up, so 14.2 s of 15 still shows 1, and 0 appears only once the full length has
  // elapsed.
  txt_countdown->text(std::to_string(static_cast<int>(std::ceil(length - elapsed))));
  if (rewarded && !rewardShown_) ShowReward();
}

// Draw calls this in the first frame that reports the reward; the flag keeps later frames from
// restarting the badge's tween and sound.
void AdVideoLayer::ShowReward() {
  rewardShown_ = true;
  dic_root[COUNTDOWN]->SetActive(false);
  engine::GameObject* badge = dic_root[REWARD];
  badge->SetActive(true);
  badge->transform()->localScale({0, 0, 1});
  engine::tween::Scale(badge->transform(), 1, 0.4f).SetEase(engine::Ease::OutBack).SetRealTime();
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_GETTITLE_0);
}

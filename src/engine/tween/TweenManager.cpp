#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystems.h"

namespace engine {
namespace {
// Which manager belongs to which world. The world's phase hook owns its manager,
// so an entry expires with its world even if a later world reuses the address.
std::vector<std::pair<const World*, std::weak_ptr<TweenManager>>>& Managers() {
  static std::vector<std::pair<const World*, std::weak_ptr<TweenManager>>> managers;
  return managers;
}
}  // namespace

ENGINE_REGISTER_WORLD_SYSTEM(Tweens, [](World& world) {
  auto manager = std::make_shared<TweenManager>();
  auto& managers = Managers();
  managers.erase(std::remove_if(managers.begin(), managers.end(), [](auto& m) { return m.second.expired(); }),
                 managers.end());
  managers.emplace_back(&world, manager);
  world.AddPhaseHook(FramePhase::Tweens, [manager] { manager->Update(); });
});

TweenManager::~TweenManager() {
  // The world is going: its routines are no longer there to wake.
  for (auto& tween : tweens_) tween->Release();
}

TweenManager& TweenManager::Current() {
  const World* world = &World::Current();
  for (auto& [owner, manager] : Managers()) {
    if (owner != world) continue;
    if (auto live = manager.lock()) return *live;
  }
  throw std::logic_error("the running world has no tween manager");
}

const std::shared_ptr<TweenState>& TweenManager::Add(std::shared_ptr<TweenState> tween) {
  tweens_.push_back(std::move(tween));
  return tweens_.back();
}

void TweenManager::Update() {
  const double scaled = Time::deltaTime();
  const double real = Time::unscaledDeltaTime();
  // Callbacks may add tweens (they wait for the next frame) or kill any of them.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenState> tween = tweens_[i];
    if (tween->IsActive() && !tween->nested()) Step(*tween, scaled, real);
  }
  auto gone = std::stable_partition(tweens_.begin(), tweens_.end(),
                                    [](const auto& t) { return t->IsActive() && !t->nested(); });
  for (auto it = gone; it != tweens_.end(); ++it)
    if (!(*it)->IsActive()) (*it)->Release();
  tweens_.erase(gone, tweens_.end());
}

void TweenManager::Step(TweenState& tween, double scaled, double real) {
  if (!tween.OwnerAlive()) {
    tween.MarkKilled();
    return;
  }
  if (!tween.IsPlaying()) return;
  try {
    tween.Advance(tween.realTime() ? real : scaled, true);
  } catch (const std::exception& e) {
    Log::Error(tween.OwnerPath(), ": tween killed: ", e.what());
    tween.MarkKilled();
  }
}

std::size_t TweenManager::count() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->IsActive() && !t->nested(); }));
}

}  // namespace engine

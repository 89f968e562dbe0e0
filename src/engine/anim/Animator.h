#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class FieldSet;
class World;

// Plays an AnimatorController on its object. Each frame, in FramePhase::Animators,
// every layer takes at most one transition (any-state ones first, then the
// current state's, each in file order; the first whose conditions all hold wins
// and consumes its triggers), then advances by scaled time × speed × the state's
// speed, fires the events it passed and writes the clip's values.
//
// Unknown parameters and states are logged once and ignored (the setters return
// false), so callers may go on as if nothing happened.
class Animator : public Component {
 public:
  static void Reflect(FieldSet<Animator>& fields);
  ~Animator() override;

  const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
  // A different controller starts afresh: default states, parameters at their
  // defaults. Setting the one already playing changes nothing.
  void runtimeAnimatorController(std::shared_ptr<AnimatorController> controller);

  float speed() const { return speed_; }
  void speed(float value) { speed_ = value < 0 ? 0 : value; }
  // Off (the default): re-enabling the animator rebinds it.
  bool keepStateOnDisable() const { return keepStateOnDisable_; }
  void keepStateOnDisable(bool value) { keepStateOnDisable_ = value; }

  bool SetTrigger(const std::string& name);
  bool ResetTrigger(const std::string& name);
  bool SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  bool SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  bool SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;

  // Jumps to a state of a layer at a point of its clip (0 start, 1 end).
  bool Play(const std::string& stateName, int layer = 0, float normalizedTime = 0);
  // Every layer back to its default state; every parameter to its default and
  // every trigger cleared.
  void Rebind();

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  bool IsName(const std::string& stateName) const { return GetCurrentAnimatorStateInfo(0).IsName(stateName); }

  // One frame of `deltaTime` seconds (before speeds).
  void Step(float deltaTime);
  // Steps every enabled animator of the world; the animator phase calls it.
  static void StepAll(World& world, float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Target {
    Position,
    Scale,
    Rotation,
    GraphicColor,
    RendererColor,
    GraphicAlpha,
    RendererAlpha,
    ImageSprite,
    RendererSprite
  };
  // A curve of the current clip tied to the component it writes, found once when
  // the state starts.
  struct Binding {
    std::size_t curve = 0;
    Target target = Target::Position;
    Ref<Component> component;
    std::size_t lastKey = static_cast<std::size_t>(-1);
  };
  struct LayerPlayback {
    int state = 0;
    double time = 0;    // seconds into the state, not wrapped
    bool fresh = true;  // not yet advanced: events at time 0 are still due
    bool posed = false;
    // Targets are found at the first pose of a state, not when it is entered: a
    // scene sets the controller before the object's children exist.
    bool bound = false;
    std::vector<Binding> bindings;
  };

  const AnimatorController::State& StateOf(const LayerPlayback& layer, int index) const;
  int Lookup(const std::string& name, AnimatorController::ParameterType type, const char* what) const;
  bool Holds(const AnimatorController::Transition& t, const LayerPlayback& layer) const;
  void TryTransition(int layer);
  void Enter(int layer, int state);
  void Bind(LayerPlayback& layer);
  static void FindTarget(GameObject& object, AnimationClip::Property property, Binding& b);
  bool Advance(int layer, double delta);
  bool FireEvents(const AnimationClip& clip, double from, double to, bool fromStart, bool loop);
  void Pose(LayerPlayback& layer);
  double NormalizedTime(const LayerPlayback& layer) const;
  void Register();
  void Unregister();

  std::shared_ptr<AnimatorController> controller_;
  std::vector<double> values_;
  std::vector<LayerPlayback> layers_;
  float speed_ = 1;
  bool keepStateOnDisable_ = false;
  bool wasEnabled_ = false;
  // Counts state changes, so that event handlers that rebind or jump stop the
  // events of the state they left.
  unsigned serial_ = 0;
  int registryIndex_ = -1;
  World* world_ = nullptr;
};

}  // namespace engine

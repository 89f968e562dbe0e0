/*
 * Drives animators through the states of their controllers. OnEnable puts an animator into a
 * shared registry, and the world's Animators phase calls StepAll, which runs Step on the entries
 * of that world. Step takes the layers in order: TryTransition may change the state, Advance moves
 * the clock and sends due events, and Pose writes clip values into the bound components. The
 * parameter setters only store into values_, which the next Step reads when it tests transitions.
 * Transitions, Play and Rebind all change state through Enter, which bumps serial_ so that
 * FireEvents can tell when a handler changed what is playing.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystems.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/FieldSet.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using Controller = AnimatorController;
using Property = AnimationClip::Property;
using Test = Controller::Test;

// A frame that spans more loops than this (a tiny clip, a long stall) fires the
// events of the last ones only, so one frame cannot run away.
constexpr double kMaxLoopsPerFrame = 64;

// Each registered animator knows its slot through registryIndex_. A null slot belonged to one that
// has unregistered; holes says that such slots wait to be squeezed out.
struct Registry {
  std::vector<Animator*> animators;
  bool holes = false;
};
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

const char* TypeName(Controller::ParameterType type) {
  switch (type) {
    case Controller::ParameterType::Trigger:
      return "trigger";
    case Controller::ParameterType::Int:
      return "int";
    case Controller::ParameterType::Float:
      return "float";
    case Controller::ParameterType::Bool:
      return "bool";
  }
  return "?";
}

}  // namespace

ENGINE_REGISTER_COMPONENT(Animator);
ENGINE_REGISTER_WORLD_SYSTEM(Animators, [](World& world) {
  World* w = &world;
  world.AddPhaseHook(FramePhase::Animators, [w] { Animator::StepAll(*w, Time::deltaTime()); });
});

void Animator::Reflect(FieldSet<Animator>& fields) {
  fields.Setter("controller", &Animator::runtimeAnimatorController)
      .Setter("speed", &Animator::speed)
      .Setter("keepStateOnDisable", &Animator::keepStateOnDisable);
}

// Leaves no dangling pointer in the registry. If OnDisable has already unregistered the animator,
// the index is -1 and this does nothing.
Animator::~Animator() { Unregister(); }

// --- the registry of playing animators ----------------------------------------

void Animator::Register() {
  if (registryIndex_ >= 0) return;
  auto& r = TheRegistry();
  world_ = World::HasCurrent() ? &World::Current() : nullptr;
  registryIndex_ = static_cast<int>(r.animators.size());
  r.animators.push_back(this);
}

void Animator::Unregister() {
  if (registryIndex_ < 0) return;
  auto& r = TheRegistry();
  // The slot is cleared, not erased, because an event handler may get here while StepAll is
  // walking the vector, and erasing would shift the slots that other animators remember.
  r.animators[registryIndex_] = nullptr;
  r.holes = true;
  registryIndex_ = -1;
}

void Animator::StepAll(World& world, float deltaTime) {
  auto& r = TheRegistry();
  // Animators enabled by an event of this frame start playing next frame.
  const std::size_t count = r.animators.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Read by index on each pass: a handler that enables an animator may push into the vector and
    // reallocate it, which would break an iterator.
    Animator* a = r.animators[i];
    if (!a || a->world_ != &world) continue;
    World::Guard(a, "Animator", [a, deltaTime] { a->Step(deltaTime); });
  }
  // Squeezes out the null slots in order and renumbers the survivors. For example [A, null, C]
  // becomes [A, C], and C's index goes from 2 to 1; with a stale index, C would later clear the
  // wrong slot.
  if (!r.holes) return;
  r.animators.erase(std::remove(r.animators.begin(), r.animators.end(), nullptr), r.animators.end());
  for (std::size_t i = 0; i < r.animators.size(); ++i) r.animators[i]->registryIndex_ = static_cast<int>(i);
  r.holes = false;
}

void Animator::OnEnable() {
  // The first enable does not rebind, so parameters set or a state chosen with Play beforehand are
  // kept.
  if (wasEnabled_ && !keepStateOnDisable_) Rebind();
  wasEnabled_ = true;
  Register();
}

void Animator::OnDisable() { Unregister(); }

// --- controller and parameters ------------------------------------------------

void Animator::runtimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
  if (controller == controller_) return;
  controller_ = std::move(controller);
  layers_.clear();
  // Rebind enters a state for each element of layers_, so the vector must have its new size before
  // that call.
  if (controller_) layers_.resize(controller_->layers().size());
  Rebind();
}

void Animator::Rebind() {
  // values_ runs parallel to the controller's parameters: the index from ParameterIndex is valid
  // in both. Without a controller it stays empty.
  values_.clear();
  if (!controller_) return;
  for (const auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
  for (std::size_t i = 0; i < layers_.size(); ++i) Enter(static_cast<int>(i), controller_->layers()[i].defaultState);
}

// Gives the index into values_ if the parameter exists with exactly the wanted type, otherwise
// warns and gives -1. The warning key holds the file, the parameter and the calling method, so a
// wrong SetBool and a wrong GetBool on one name are reported separately.
int Animator::Lookup(const std::string& name, Controller::ParameterType type, const char* what) const {
  if (!controller_) {
    Log::WarningOnce("animator:none:" + path(),
                     path() + ": " + what + "(\"" + name + "\") on an animator without a controller");
    return -1;
  }
  int index = controller_->ParameterIndex(name);
  if (index >= 0 && controller_->parameters()[index].type == type) return index;
  std::string problem =
      index < 0 ? "has no parameter \"" + name + "\"" : "parameter \"" + name + "\" is not a " + TypeName(type);
  Log::WarningOnce("animator:" + controller_->file() + ":" + name + ":" + what,
                   path() + ": " + what + ": " + controller_->file() + " " + problem);
  return -1;
}

bool Animator::SetTrigger(const std::string& name) {
  int i = Lookup(name, Controller::ParameterType::Trigger, "SetTrigger");
  // Stays at 1 across frames until a chosen transition that tests it, ResetTrigger or Rebind puts
  // it back.
  if (i >= 0) values_[i] = 1;
  return i >= 0;
}

bool Animator::ResetTrigger(const std::string& name) {
  int i = Lookup(name, Controller::ParameterType::Trigger, "ResetTrigger");
  if (i >= 0) values_[i] = 0;
  return i >= 0;
}

bool Animator::SetInteger(const std::string& name, int value) {
  int i = Lookup(name, Controller::ParameterType::Int, "SetInteger");
  if (i >= 0) values_[i] = value;
  return i >= 0;
}

int Animator::GetInteger(const std::string& name) const {
  int i = Lookup(name, Controller::ParameterType::Int, "GetInteger");
  // All parameters are stored as doubles, which hold a 32-bit int exactly, so the value comes back
  // unchanged.
  return i >= 0 ? static_cast<int>(values_[i]) : 0;
}

bool Animator::SetFloat(const std::string& name, float value) {
  int i = Lookup(name, Controller::ParameterType::Float, "SetFloat");
  if (i >= 0) values_[i] = value;
  return i >= 0;
}

float Animator::GetFloat(const std::string& name) const {
  int i = Lookup(name, Controller::ParameterType::Float, "GetFloat");
  return i >= 0 ? static_cast<float>(values_[i]) : 0.f;
}

bool Animator::SetBool(const std::string& name, bool value) {
  int i = Lookup(name, Controller::ParameterType::Bool, "SetBool");
  if (i >= 0) values_[i] = value ? 1 : 0;
  return i >= 0;
}

bool Animator::GetBool(const std::string& name) const {
  int i = Lookup(name, Controller::ParameterType::Bool, "GetBool");
  return i >= 0 && values_[i] != 0;
}

// --- states -------------------------------------------------------------------

bool Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  // StateIndex also answers -1 for a layer out of range, so the one test below covers a missing
  // controller, a bad layer and an unknown state, and layers_[layer] is valid after it.
  int state = controller_ ? controller_->StateIndex(layer, stateName) : -1;
  if (state < 0) {
    std::string owner = controller_ ? controller_->file() : std::string("an animator without a controller");
    Log::WarningOnce(
        "animator:play:" + owner + ":" + stateName + ":" + std::to_string(layer),
        path() + ": Play: no state \"" + stateName + "\" on layer " + std::to_string(layer) + " of " + owner);
    return false;
  }
  Enter(layer, state);
  auto& playback = layers_[layer];
  const auto& clip = StateOf(playback, state).clip;
  // Starting inside the clip clears fresh, so an event lying exactly on the start point counts as
  // passed. With a 2 second clip and normalizedTime 0.5, time becomes 1.0: an event at 1.0 is
  // skipped, one at 1.5 still fires.
  if (normalizedTime > 0 && clip) {
    playback.time = normalizedTime * clip->length();
    playback.fresh = false;
  }
  return true;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return info;
  const auto& playback = layers_[layer];
  const auto& state = StateOf(playback, playback.state);
  // The info points at strings owned by the controller, so these pointers must not be used after
  // the controller is gone.
  info.name = &state.name;
  info.layerName = &controller_->layers()[layer].name;
  info.normalizedTime = static_cast<float>(NormalizedTime(playback));
  info.length = state.clip ? state.clip->length() : 0.f;
  info.speed = state.speed;
  info.loop = state.loop;
  return info;
}

// The layer's index is worked out from its address, so the argument must be an element of layers_
// itself; a copy would give a meaningless index.
const AnimatorController::State& Animator::StateOf(const LayerPlayback& layer, int index) const {
  return controller_->layers()[&layer - layers_.data()].states[index];
}

// Time is not wrapped, so a looping 2 second clip at 5 seconds gives 2.5. A state without a clip,
// or with one of no length, gives 0 until its first advance and 1 afterwards, which lets an exit
// time of 1 end it.
double Animator::NormalizedTime(const LayerPlayback& layer) const {
  const auto& clip = StateOf(layer, layer.state).clip;
  if (clip && clip->length() > 0) return layer.time / clip->length();
  return layer.fresh ? 0 : 1;
}

// Restarts the layer even if the state is the one already playing. Clearing posed forces a write
// on the next Pose even if the clock stands still, and clearing bound makes that Pose look up
// targets again.
void Animator::Enter(int layer, int state) {
  auto& playback = layers_[layer];
  playback.state = state;
  playback.time = 0;
  playback.fresh = true;
  playback.posed = false;
  playback.bound = false;
  ++serial_;
}

// Transforms take the motion; colour goes to a canvas graphic before a sprite
// renderer, and sprites to an image before a sprite renderer.
void Animator::FindTarget(GameObject& object, AnimationClip::Property property, Binding& b) {
  auto* graphic = object.GetComponent<Graphic>();
  auto* image = object.GetComponent<Image>();
  auto* renderer = object.GetComponent<SpriteRenderer>();
  switch (property) {
    case Property::Position:
      b.target = Target::Position;
      b.component = object.transform();
      break;
    case Property::Scale:
      b.target = Target::Scale;
      b.component = object.transform();
      break;
    case Property::Rotation:
      b.target = Target::Rotation;
      b.component = object.transform();
      break;
    case Property::Color:
      b.target = graphic ? Target::GraphicColor : Target::RendererColor;
      // With neither a graphic nor a renderer the component stays null, and Bind reports and drops
      // the curve.
      b.component = graphic ? static_cast<Component*>(graphic) : renderer;
      break;
    case Property::Alpha:
      b.target = graphic ? Target::GraphicAlpha : Target::RendererAlpha;
      b.component = graphic ? static_cast<Component*>(graphic) : renderer;
      break;
    case Property::Sprite:
      b.target = image ? Target::ImageSprite : Target::RendererSprite;
      b.component = image ? static_cast<Component*>(image) : renderer;
      break;
  }
}

void Animator::Bind(LayerPlayback& layer) {
  // Set before the search, so a curve without a target is not searched for again each frame.
  // Objects added later are picked up when a state is next entered.
  layer.bound = true;
  layer.bindings.clear();
  const auto& clip = StateOf(layer, layer.state).clip;
  if (!clip) return;
  for (std::size_t i = 0; i < clip->curves().size(); ++i) {
    const auto& curve = clip->curves()[i];
    GameObject* object = curve.path.empty() ? gameObject() : gameObject()->FindChild(curve.path);
    Binding b;
    // Curves without a target are left out of the bindings, so a binding's position may differ
    // from its curve's and the curve index is stored.
    b.curve = i;
    if (object) FindTarget(*object, curve.property, b);
    if (!b.component) {
      Log::WarningOnce("animator:bind:" + clip->file() + ":" + std::to_string(i),
                       path() + ": " + clip->file() + ": curves[" + std::to_string(i) +
                           "] finds nothing to animate at \"" + curve.path + "\"");
      continue;
    }
    layer.bindings.push_back(std::move(b));
  }
}

// --- the frame ----------------------------------------------------------------

void Animator::Step(float deltaTime) {
  if (!controller_) return;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    int layer = static_cast<int>(i);
    // Transitions come before the clock moves, so an exit time reached during this step is acted
    // on in the next one.
    TryTransition(layer);
    // Looked up after TryTransition, so a state entered just now already advances at its own
    // speed.
    double delta = static_cast<double>(deltaTime) * speed_ * StateOf(layers_[i], layers_[i].state).speed;
    // Ends the whole step, later layers included. The animator may have been destroyed by a
    // handler, so no member may be touched on this path.
    if (!Advance(layer, delta)) return;
    Pose(layers_[i]);
  }
}

bool Animator::Holds(const Controller::Transition& t, const LayerPlayback& layer) const {
  for (const auto& c : t.conditions) {
    double v = c.parameter >= 0 ? values_[c.parameter] : 0;
    bool ok = false;
    switch (c.test) {
      case Test::If:
        ok = v != 0;
        break;
      case Test::IfNot:
        ok = v == 0;
        break;
      case Test::Equals:
        ok = v == c.threshold;
        break;
      case Test::NotEqual:
        ok = v != c.threshold;
        break;
      case Test::Greater:
        ok = v > c.threshold;
        break;
      case Test::Less:
        ok = v < c.threshold;
        break;
      case Test::ExitTime:
        // The fresh test keeps even an exit time of 0 from passing before the state has advanced
        // once. Since time is not wrapped, a looping clip that has passed 0.75 keeps meeting that
        // threshold in later loops.
        ok = !layer.fresh && NormalizedTime(layer) >= c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::TryTransition(int layer) {
  auto& playback = layers_[layer];
  const auto& definition = controller_->layers()[layer];
  const Controller::Transition* chosen = nullptr;
  for (const auto& t : definition.anyState) {
    // Without this skip, an any-state transition whose conditions stay true would restart its own
    // target state each frame.
    if (t.to == playback.state && !t.canTransitionToSelf) continue;
    if (Holds(t, playback)) {
      chosen = &t;
      break;
    }
  }
  if (!chosen)
    for (const auto& t : definition.states[playback.state].transitions)
      if (Holds(t, playback)) {
        chosen = &t;
        break;
      }
  if (!chosen) return;
  // Clears just the triggers the chosen transition tested. Triggers of transitions that were
  // passed over stay set and may be used in a later frame.
  for (const auto& c : chosen->conditions)
    if (c.parameter >= 0 && controller_->parameters()[c.parameter].type == Controller::ParameterType::Trigger)
      values_[c.parameter] = 0;
  Enter(layer, chosen->to);
}

// Moves the layer's clock and fires the events passed. False when an event
// changed what this animator plays, so the rest of the frame's step is void.
bool Animator::Advance(int layer, double delta) {
  auto& playback = layers_[layer];
  // With no time passing, fresh is left alone, so events at time 0 stay due. Returning true still
  // lets the layer pose.
  if (delta <= 0) return true;
  const auto& state = StateOf(playback, playback.state);
  double from = playback.time;
  bool fromStart = playback.fresh;
  playback.time += delta;
  playback.fresh = false;
  if (!state.clip || state.clip->events().empty()) return true;
  return FireEvents(*state.clip, from, playback.time, fromStart, state.loop);
}

// Fires the events later than from and up to to, including those exactly at from when fromStart is
// set. For a looping clip of length 1 going from 0.9 to 2.1, loops 0 to 2 are visited and an event
// at 0.5 fires once, at 1.5: 0.5 is already past and 2.5 is not yet due.
bool Animator::FireEvents(const AnimationClip& clip, double from, double to, bool fromStart, bool loop) {
  const unsigned serial = serial_;
  const double length = clip.length();
  const bool wraps = loop && length > 0;
  // A clip that does not loop stops at its end. Once from has reached the length, the window is
  // empty and the last event is not repeated.
  if (!wraps) to = std::min(to, length);
  double firstLoop = wraps ? std::floor(from / length) : 0;
  double lastLoop = wraps ? std::floor(to / length) : 0;
  if (lastLoop - firstLoop > kMaxLoopsPerFrame) {
    // If the clock goes from loop 0 to loop 100, firing starts at loop 36.
    firstLoop = lastLoop - kMaxLoopsPerFrame;
    fromStart = false;
  }
  // Taken only once an event is due, as most frames pass none: a handler may swap
  // the controller (which owns the clip) or destroy this animator at once.
  std::shared_ptr<AnimatorController> keep;
  Ref<Animator> self;
  for (double loopIndex = firstLoop; loopIndex <= lastLoop; ++loopIndex) {
    for (const auto& e : clip.events()) {
      double at = loopIndex * length + e.time;
      // Leaving the loop here relies on the clip's events being in order of time.
      if (at > to) break;
      if (at < from || (at == from && !fromStart)) continue;
      if (!keep) {
        keep = controller_;
        self.Reset(this);
      }
      int called = AnimationEvents::Send(*gameObject(), e.function, e.argument);
      // When nothing was called, no handler can have destroyed this animator, so its members may
      // still be used for the message.
      if (called == 0)
        Log::WarningOnce(
            "animator:event:" + clip.file() + ":" + e.function,
            path() + ": " + clip.file() + ": no component here takes the animation event \"" + e.function + "\"");
      // self is tested first because the other two comparisons read members, which is only allowed
      // while the animator exists.
      if (!self || serial_ != serial || controller_ != keep) return false;
    }
  }
  return true;
}

void Animator::Pose(LayerPlayback& layer) {
  if (layer.posed && layer.fresh) return;  // nothing moved since the last pose
  layer.posed = true;
  if (!layer.bound) Bind(layer);
  const auto& clip = StateOf(layer, layer.state).clip;
  if (!clip || layer.bindings.empty()) return;
  const double length = clip->length();
  // A looping 2 second clip at 5 seconds is sampled at 1; one that does not loop holds its last
  // values from 2 seconds on.
  double t =
      StateOf(layer, layer.state).loop && length > 0 ? std::fmod(layer.time, length) : std::min(layer.time, length);
  const float time = static_cast<float>(t);
  for (auto& b : layer.bindings) {
    Component* target = b.component.get();
    // The component may have been destroyed since Bind; its handle then gives null and the other
    // bindings go on.
    if (!target) continue;
    const auto& curve = clip->curves()[b.curve];
    if (b.target == Target::ImageSprite || b.target == Target::RendererSprite) {
      std::size_t key = curve.KeyAt(time);
      // A sprite is written only when the key changes, so one set by other code stays until the
      // next key. lastKey starts at the largest size_t, which makes the first pose write.
      if (key == b.lastKey) continue;
      b.lastKey = key;
      const auto& sprite = clip->SpriteOf(b.curve, key);
      if (b.target == Target::ImageSprite) static_cast<Image*>(target)->sprite(sprite);
      else static_cast<SpriteRenderer*>(target)->sprite(sprite);
      continue;
    }
    auto v = curve.Sample(time);
    switch (b.target) {
      case Target::Position:
        static_cast<Transform*>(target)->localPosition({v[0], v[1], v[2]});
        break;
      case Target::Scale:
        static_cast<Transform*>(target)->localScale({v[0], v[1], v[2]});
        break;
      case Target::Rotation:
        static_cast<Transform*>(target)->localEulerAngles({v[0], v[1], v[2]});
        break;
      case Target::GraphicColor:
        static_cast<Graphic*>(target)->color({v[0], v[1], v[2], v[3]});
        break;
      case Target::RendererColor:
        static_cast<SpriteRenderer*>(target)->color({v[0], v[1], v[2], v[3]});
        break;
      case Target::GraphicAlpha:
        static_cast<Graphic*>(target)->alpha(v[0]);
        break;
      case Target::RendererAlpha: {
        auto* r = static_cast<SpriteRenderer*>(target);
        // The curve holds alpha alone, so the current colour is read back to keep its other
        // channels.
        r->color(r->color().WithAlpha(v[0]));
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace engine

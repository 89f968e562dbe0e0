/*
 * Builds animator controllers from JSON and checks the animation assets for problems. FromJson
 * reads the parameters first, then each layer through ReadLayer, which reads its states before the
 * transitions that refer to them. Names of states and parameters are turned into indices during
 * this pass, so the animator can index directly while playing. A LoadContext goes through all the
 * readers; its field is set to the place being read, so that a failure can say where it is. Check
 * and CheckAll load the assets through Resources and collect failures and missing sprites as text.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/anim/AnimJson.h"
#include "engine/io/AssetChecks.h"
#include "engine/io/AssetError.h"
#include "engine/io/FieldReader.h"
#include "engine/io/Resources.h"
#include "engine/io/SceneFile.h"

namespace engine {
namespace {

using Controller = AnimatorController;
using Type = Controller::ParameterType;
using Test = Controller::Test;

// An empty where stands for the top level, as in a controller written without "layers", and must
// not put a dot in front of the item.
std::string Join(const std::string& where, const std::string& item) {
  return where.empty() ? item : where + "." + item;
}

Controller::Parameter ReadParameter(const nlohmann::json& j, LoadContext& ctx) {
  animjson::CheckKeys(j, {"name", "type", "default"}, ctx);
  Controller::Parameter p;
  p.name = animjson::RequireText(j, "name", ctx);
  std::string type = animjson::RequireText(j, "type", ctx);
  if (type == "trigger") p.type = Type::Trigger;
  else if (type == "int") p.type = Type::Int;
  else if (type == "float") p.type = Type::Float;
  else if (type == "bool") p.type = Type::Bool;
  else ctx.Fail("a parameter's type is trigger, int, float or bool, not \"" + type + "\"");
  if (!j.contains("default")) return p;
  switch (p.type) {
    case Type::Trigger:
      // There is no break here: the case relies on Fail not returning, or it would run on into the
      // int case.
      ctx.Fail("a trigger has no default");
    case Type::Int:
      p.defaultValue = FieldReader<int>::Read(j["default"], ctx);
      break;
    case Type::Float:
      p.defaultValue = FieldReader<float>::Read(j["default"], ctx);
      break;
    case Type::Bool:
      p.defaultValue = FieldReader<bool>::Read(j["default"], ctx) ? 1 : 0;
      break;
  }
  return p;
}

// Gives the parameter for type checks and its index for storing in the condition. The whole
// parameter list must have been read before any condition is.
const Controller::Parameter& FindParameter(const Controller& c, const std::string& name, int& index, LoadContext& ctx) {
  index = c.ParameterIndex(name);
  if (index < 0) ctx.Fail("no parameter \"" + name + "\"");
  return c.parameters()[index];
}

// A comparison of a number parameter: {"parameter": "NEXT_ID", "equals": 2}.
Controller::Condition ReadComparison(const Controller& c, const nlohmann::json& j, LoadContext& ctx) {
  Controller::Condition cond;
  const auto& p = FindParameter(c, animjson::RequireText(j, "parameter", ctx), cond.parameter, ctx);
  static const std::pair<const char*, Test> kTests[] = {
      {"equals", Test::Equals}, {"notEqual", Test::NotEqual}, {"greater", Test::Greater}, {"less", Test::Less}};
  int found = 0;
  if (j.contains("is")) {
    if (p.type != Type::Bool) ctx.Fail("\"is\" tests a bool parameter");
    // true becomes If and false becomes IfNot, so a bool needs no threshold.
    cond.test = FieldReader<bool>::Read(j["is"], ctx) ? Test::If : Test::IfNot;
    ++found;
  }
  for (const auto& [key, test] : kTests) {
    if (!j.contains(key)) continue;
    if (p.type != Type::Int && p.type != Type::Float) ctx.Fail(std::string("\"") + key + "\" compares an int or float");
    cond.test = test;
    // The threshold is read with the parameter's own type, then stored in the same field for both.
    cond.threshold = p.type == Type::Int ? FieldReader<int>::Read(j[key], ctx) : FieldReader<float>::Read(j[key], ctx);
    ++found;
  }
  // Counts the tests seen, so {"parameter": "HP", "greater": 1, "less": 5} gives 2 and is refused.
  // A range is written as two conditions of one transition, since all of them must hold.
  if (found != 1) ctx.Fail("a comparison has exactly one of is, equals, notEqual, greater, less");
  return cond;
}

Controller::Condition ReadCondition(const Controller& c, const nlohmann::json& j, LoadContext& ctx) {
  animjson::CheckKeys(j, {"trigger", "exitTime", "parameter", "is", "equals", "notEqual", "greater", "less"}, ctx);
  // Each contains counts as 0 or 1, so the sum must be 1. A lone "is" gives 0, and a trigger
  // together with an exit time gives 2; both are refused.
  int kinds = j.contains("trigger") + j.contains("exitTime") + j.contains("parameter");
  if (kinds != 1) ctx.Fail("a condition is one of {\"trigger\"}, {\"exitTime\"} or {\"parameter\", test}");
  if (j.contains("parameter")) return ReadComparison(c, j, ctx);
  Controller::Condition cond;
  if (j.contains("exitTime")) {
    if (j.size() != 1) ctx.Fail("an exit time stands alone in its condition");
    cond.test = Test::ExitTime;
    cond.threshold = FieldReader<float>::Read(j["exitTime"], ctx);
    return cond;
  }
  // CheckKeys accepts the keys of every kind of condition, so the size test is what refuses a
  // trigger written together with "equals".
  if (j.size() != 1) ctx.Fail("a trigger stands alone in its condition");
  if (FindParameter(c, animjson::RequireText(j, "trigger", ctx), cond.parameter, ctx).type != Type::Trigger)
    ctx.Fail("\"" + j["trigger"].get<std::string>() + "\" is not a trigger");
  return cond;
}

Controller::Transition ReadTransition(const Controller& c, const Controller::Layer& layer, const nlohmann::json& j,
                                      bool fromAnyState, LoadContext& ctx) {
  // canTransitionToSelf is accepted only on any-state transitions, as the animator looks at it
  // only there.
  animjson::CheckKeys(j,
                      fromAnyState ? std::initializer_list<const char*>{"to", "conditions", "canTransitionToSelf"}
                                   : std::initializer_list<const char*>{"to", "conditions"},
                      ctx);
  Controller::Transition t;
  std::string to = animjson::RequireText(j, "to", ctx);
  for (std::size_t i = 0; i < layer.states.size(); ++i)
    if (layer.states[i].name == to) t.to = static_cast<int>(i);
  // The test relies on a transition's target starting out negative, so that a name without a match
  // can be told from state 0.
  if (t.to < 0) ctx.Fail("transition to a missing state \"" + to + "\"");
  t.canTransitionToSelf = animjson::BoolOr(j, "canTransitionToSelf", true, ctx);
  const auto& conditions = animjson::RequireList(j, "conditions", ctx);
  // Animator::Holds answers true for an empty list, so a transition without conditions would be
  // taken at the first chance.
  if (conditions.empty()) ctx.Fail("a transition needs at least one condition");
  // Saved because the loop points the context at each condition in turn; it is put back afterwards
  // so that later failures name the transition again.
  std::string where = ctx.field();
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    ctx.field(animjson::Item(where + ".conditions", i));
    t.conditions.push_back(ReadCondition(c, conditions[i], ctx));
  }
  ctx.field(where);
  return t;
}

std::shared_ptr<const AnimationClip> ReadStateClip(const nlohmann::json& j, LoadContext& ctx) {
  // A state may go without a clip. It then poses nothing, but its clock still runs and exit times
  // still work.
  if (!j.contains("clip") || j["clip"].is_null()) return nullptr;
  const auto& clip = j["clip"];
  // An object is a clip written in place and is read with this file's context; otherwise the value
  // is the path of a clip resource.
  if (clip.is_object()) return AnimationClip::FromJson(clip, ctx);
  std::string path = FieldReader<std::string>::Read(clip, ctx);
  if (!Resources::Exists<AnimationClip>(path)) ctx.Fail("no clip at \"" + path + "\"");
  try {
    return Resources::Load<AnimationClip>(path);
  } catch (const AssetError& e) {
    // Reports the clip's failure again through this context, so the message names the controller's
    // field as well as the clip.
    ctx.Fail(std::string("clip \"") + path + "\": " + e.what());
  }
}

Controller::State ReadState(const nlohmann::json& j, LoadContext& ctx) {
  animjson::CheckKeys(j, {"name", "clip", "speed", "loop", "transitions"}, ctx);
  Controller::State s;
  s.name = animjson::RequireText(j, "name", ctx);
  s.speed = animjson::NumberOr(j, "speed", 1, ctx);
  // Zero is allowed and stops the state's clock: it poses, but no events come due.
  if (s.speed < 0) ctx.Fail("a state's speed cannot be negative");
  s.loop = animjson::BoolOr(j, "loop", false, ctx);
  s.clip = ReadStateClip(j, ctx);
  return s;
}

Controller::Layer ReadLayer(const Controller& c, const nlohmann::json& j, LoadContext& ctx) {
  std::string where = ctx.field();
  Controller::Layer layer;
  layer.name = animjson::TextOr(j, "name", "Base Layer", ctx);
  const auto& states = animjson::RequireList(j, "states", ctx);
  if (states.empty()) ctx.Fail("a layer needs at least one state");
  for (std::size_t i = 0; i < states.size(); ++i) {
    ctx.field(animjson::Item(Join(where, "states"), i));
    layer.states.push_back(ReadState(states[i], ctx));
    // Compares the state just added with the earlier ones. The bound k + 1 leaves out the new
    // state itself and gives no passes for the first one.
    for (std::size_t k = 0; k + 1 < layer.states.size(); ++k)
      if (layer.states[k].name == layer.states.back().name)
        ctx.Fail("two states named \"" + layer.states[k].name + "\"");
  }
  // Transitions name states further down the list, so they are read once all exist.
  for (std::size_t i = 0; i < states.size(); ++i) {
    const auto& list = animjson::RequireList(states[i], "transitions", ctx);
    for (std::size_t k = 0; k < list.size(); ++k) {
      ctx.field(animjson::Item(animjson::Item(Join(where, "states"), i) + ".transitions", k));
      layer.states[i].transitions.push_back(ReadTransition(c, layer, list[k], false, ctx));
    }
  }
  // Read after the states for the same reason as the transitions above: the targets are looked up
  // by name.
  const auto& any = animjson::RequireList(j, "anyState", ctx);
  for (std::size_t k = 0; k < any.size(); ++k) {
    ctx.field(animjson::Item(Join(where, "anyState"), k));
    layer.anyState.push_back(ReadTransition(c, layer, any[k], true, ctx));
  }
  ctx.field(where);
  // Without "defaultState" the first state listed is used; front() is valid because an empty list
  // was refused above.
  std::string initial = animjson::TextOr(j, "defaultState", layer.states.front().name, ctx);
  // Set to -1 so that an unknown name can be told from a match at index 0.
  layer.defaultState = -1;
  for (std::size_t i = 0; i < layer.states.size(); ++i)
    if (layer.states[i].name == initial) layer.defaultState = static_cast<int>(i);
  if (layer.defaultState < 0) ctx.Fail("default state \"" + initial + "\" is not one of the layer's states");
  return layer;
}

// Returns a value only so that the constant below can run it during static initialisation.
bool RegisterControllerLoader() {
  Resources::RegisterLoader<AnimatorController>({"controller.json"}, [](const std::string& file) {
    LoadContext ctx(file);
    return AnimatorController::FromJson(SceneFile::Parse(Resources::ReadFile(file), file), ctx);
  });
  return true;
}
const bool controllerLoaderRegistered = RegisterControllerLoader();

constexpr std::initializer_list<const char*> kLayerKeys = {"name", "defaultState", "states", "anyState"};

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& j, LoadContext& ctx) {
  (void)controllerLoaderRegistered;
  auto c = std::make_shared<AnimatorController>();
  c->file_ = ctx.file();
  // One layer may be written at the top level instead of in "layers".
  bool layered = j.is_object() && j.contains("layers");
  // With "layers" present, the keys of a single layer are refused at the top level, so a file
  // cannot mix both forms.
  if (layered) animjson::CheckKeys(j, {"parameters", "layers"}, ctx);
  else animjson::CheckKeys(j, {"parameters", "name", "defaultState", "states", "anyState"}, ctx);
  const auto& params = animjson::RequireList(j, "parameters", ctx);
  for (std::size_t i = 0; i < params.size(); ++i) {
    ctx.field(animjson::Item("parameters", i));
    c->parameters_.push_back(ReadParameter(params[i], ctx));
    // emplace leaves an existing entry alone and reports false, which reveals a duplicate name.
    // The stored i is the parameter's position in parameters_, and so in the animator's values_.
    if (!c->parameterIndex_.emplace(c->parameters_.back().name, static_cast<int>(i)).second)
      ctx.Fail("two parameters named \"" + c->parameters_.back().name + "\"");
  }
  ctx.field("");
  if (!layered) {
    c->layers_.push_back(ReadLayer(*c, j, ctx));
    return c;
  }
  const auto& layers = animjson::RequireList(j, "layers", ctx);
  if (layers.empty()) ctx.Fail("a controller needs at least one layer");
  for (std::size_t i = 0; i < layers.size(); ++i) {
    ctx.field(animjson::Item("layers", i));
    // Checked here because ReadLayer does not check its keys; for a single top-level layer, the
    // check above has done it.
    animjson::CheckKeys(layers[i], kLayerKeys, ctx);
    c->layers_.push_back(ReadLayer(*c, layers[i], ctx));
  }
  ctx.field("");
  return c;
}

int AnimatorController::ParameterIndex(const std::string& name) const {
  auto it = parameterIndex_.find(name);
  return it == parameterIndex_.end() ? -1 : it->second;
}

// Gives -1 for a layer out of range as well as for an unknown name, so callers need no range check
// of their own.
int AnimatorController::StateIndex(int layer, const std::string& name) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
  const auto& states = layers_[layer].states;
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

// Returns one line of text per problem, and an empty list if there is none. A controller that
// fails to load gives just its load error, since there are no states to look through.
std::vector<std::string> AnimatorController::Check(const std::string& path) {
  std::vector<std::string> problems;
  if (!Resources::Exists<AnimatorController>(path)) return {"no animator controller at \"" + path + "\""};
  try {
    auto c = Resources::Load<AnimatorController>(path);
    for (const auto& layer : c->layers())
      for (const auto& state : layer.states) {
        // States without a clip have no sprites to check.
        if (!state.clip) continue;
        for (const auto& sprite : state.clip->MissingSprites())
          problems.push_back(state.clip->file() + ": no sprite at \"" + sprite + "\"");
      }
  } catch (const AssetError& e) {
    problems.push_back(e.what());
  }
  return problems;
}

std::vector<std::string> AnimatorController::CheckAll() {
  std::vector<std::string> problems;
  // A clip file that several controllers name reports its problems once.
  auto add = [&problems](std::string p) {
    if (std::find(problems.begin(), problems.end(), p) == problems.end()) problems.push_back(std::move(p));
  };
  for (const auto& path : Resources::ListPaths("controller.json"))
    for (auto& p : Check(path)) add(std::move(p));
  // Clip files are also checked on their own, so one that no controller uses is covered too; add
  // drops the problems already reported through a controller.
  for (const auto& path : Resources::ListPaths("clip.json")) {
    try {
      auto clip = Resources::Load<AnimationClip>(path);
      for (const auto& sprite : clip->MissingSprites()) add(clip->file() + ": no sprite at \"" + sprite + "\"");
    } catch (const AssetError& e) {
      // Caught per clip, so one broken file does not end the check of the rest.
      add(e.what());
    }
  }
  return problems;
}

}  // namespace engine

namespace engine {
namespace {
ENGINE_REGISTER_ASSET_CHECK(Animations, [](std::vector<std::string>& problems) {
  for (auto& p : AnimatorController::CheckAll()) problems.push_back(std::move(p));
});
}  // namespace
}  // namespace engine

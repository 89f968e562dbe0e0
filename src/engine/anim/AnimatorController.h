#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"

namespace engine {

class LoadContext;

// A state machine of clips, loaded from "<path>.controller.json" (docs/anim.md
// gives the format). Names are resolved to indexes when the file loads, so an
// animator's frame works on numbers only. Shared and immutable once loaded.
class AnimatorController {
 public:
  enum class ParameterType { Trigger, Int, Float, Bool };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    double defaultValue = 0;  // exact for every int32 and float; bools and triggers are 0 or 1
  };

  enum class Test { If, IfNot, Equals, NotEqual, Greater, Less, ExitTime };
  struct Condition {
    Test test = Test::If;
    int parameter = -1;  // none for ExitTime
    double threshold = 0;
  };

  struct Transition {
    int to = -1;
    std::vector<Condition> conditions;  // all must hold; never empty
    bool canTransitionToSelf = true;    // any-state transitions only
  };

  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be null: a state that shows nothing
    float speed = 1;
    bool loop = false;
    std::vector<Transition> transitions;
  };

  struct Layer {
    std::string name;
    int defaultState = 0;
    std::vector<State> states;
    std::vector<Transition> anyState;
  };

  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j, LoadContext& ctx);

  // Problems of the controller at `path` and of everything it names (clips,
  // sprites), one message each naming the file; empty when it is sound.
  static std::vector<std::string> Check(const std::string& path);
  // The same for every controller and clip file of the assets.
  static std::vector<std::string> CheckAll();

  const std::string& file() const { return file_; }
  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<Layer>& layers() const { return layers_; }
  int ParameterIndex(const std::string& name) const;  // -1 when unknown
  int StateIndex(int layer, const std::string& name) const;

 private:
  std::string file_;
  std::vector<Parameter> parameters_;
  std::map<std::string, int> parameterIndex_;
  std::vector<Layer> layers_;
};

}  // namespace engine

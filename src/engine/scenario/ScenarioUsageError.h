#pragma once
#include "engine/scenario/ScenarioContext.h"

namespace engine {

// A command given the wrong arguments: the driver answers with the usage the command
// was registered with, so each usage text is written once.
class ScenarioUsageError : public ScenarioError {
 public:
  ScenarioUsageError() : ScenarioError("wrong arguments") {}
};

}  // namespace engine

/*
 * Joins a failure's fields into one line, adding whether the component was disabled.
 */
#include "engine/core/HookFailure.h"

namespace engine {

std::string HookFailure::describe() const {
  std::string out = objectPath + ": " + component + ": " + hook + ": " + message;
  if (disabled) out += "; " + component + " is disabled";
  return out;
}

}  // namespace engine

#pragma once
#include <stdexcept>
#include <string>

namespace synth {

// A recipe that cannot be rendered; the message starts with "file:line: ".
class RecipeError : public std::runtime_error {
 public:
  RecipeError(const std::string& file, int line, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}
};

}  // namespace synth

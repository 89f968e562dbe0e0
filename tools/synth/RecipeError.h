#pragma once
#include <stdexcept>
#include <string>

namespace synth {

// A recipe that cannot be rendered; the message starts with "file:line: ", or "file: " for a
// fault of the whole file (line 0).
class RecipeError : public std::runtime_error {
 public:
  RecipeError(const std::string& file, int line, const std::string& message)
      : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message) {}
};

}  // namespace synth

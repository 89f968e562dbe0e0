#pragma once
#include <stdexcept>

namespace engine {

// The settings file failed: the message names the file and what went wrong.
// It never leaves the store; PlayerPrefs logs it and keeps the values in memory.
class PrefsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine

#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// The settings file failed: the message names the file and what went wrong.
// It never leaves the store; PlayerPrefs logs it and carries on.
class PrefsError : public std::runtime_error {
 public:
  enum class Kind {
    Unusable,   // cannot be opened, read or written now (permissions, the disk)
    Locked,     // another program (another copy of the game) holds it
    NotAStore,  // the file is something else: not a database, or one of another layout
  };
  explicit PrefsError(const std::string& what, Kind kind = Kind::Unusable) : std::runtime_error(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace engine

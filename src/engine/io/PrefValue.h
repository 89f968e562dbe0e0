#pragma once
#include <string>
#include <variant>

namespace engine {

// A stored row that is neither a whole integer nor text (the file was edited by
// hand or by another program): it reads as the caller's default, and the reason is
// logged once.
struct UnreadablePref {
  std::string reason;
};

// One value of the settings store: what SetInt or SetString wrote, or a row that
// cannot be read.
using PrefValue = std::variant<int, std::string, UnreadablePref>;

}  // namespace engine

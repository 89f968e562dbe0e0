#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A broken asset: the message names the file and, where there is one, the line or
// the object path inside it.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine

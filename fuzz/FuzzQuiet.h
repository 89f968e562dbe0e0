#pragma once
#include "engine/core/Log.h"

namespace fuzz {

// The readers log every defect they meet; a fuzzer meets millions.
inline void Quiet() {
  static const bool quiet = [] {
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    return true;
  }();
  (void)quiet;
}

}  // namespace fuzz

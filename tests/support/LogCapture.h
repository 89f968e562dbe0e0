#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

// Collects the log lines of one test (and forgets which once-only warnings were
// already given), then gives the log back to stderr.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // How many lines contain every one of the fragments.
  int Count(const std::vector<std::string>& fragments) const;
  bool Contains(const std::vector<std::string>& fragments) const { return Count(fragments) > 0; }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace testing_support

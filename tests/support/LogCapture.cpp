/*
 * Redirects the engine's global log into a vector for as long as the object lives.
 */
#include "support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
  engine::Log::ResetOnce();
  engine::Log::SetSink([this](engine::LogLevel, const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { engine::Log::SetSink({}); }

// A line counts once, however often a fragment occurs in it; an empty list matches every line.
int LogCapture::Count(const std::vector<std::string>& fragments) const {
  int count = 0;
  for (const auto& line : lines_) {
    bool all = true;
    for (const auto& fragment : fragments) all = all && line.find(fragment) != std::string::npos;
    count += all ? 1 : 0;
  }
  return count;
}

}  // namespace testing_support

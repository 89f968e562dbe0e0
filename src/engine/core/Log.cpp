/*
 * Sends each message either to the installed sink or to stderr. The sink, the minimum level and
 * the keys already warned about are function-local statics, created on first use, so logging works
 * even while other globals are being initialised. No lock guards them.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <set>

namespace engine {
namespace {

Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

LogLevel& MinimumLevel() {
  static LogLevel level = LogLevel::Info;
  return level;
}

std::set<std::string>& SeenOnce() {
  static std::set<std::string> seen;
  return seen;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
  // A sink gets messages of every level; the minimum level below filters stderr only.
  if (CurrentSink()) {
    CurrentSink()(level, message);
    return;
  }
  if (level < MinimumLevel()) return;
  std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
}

void Log::WarningOnce(const std::string& key, const std::string& message) {
  // insert reports whether the key was new, so a repeated key is dropped even with a different
  // message.
  if (SeenOnce().insert(key).second) Write(LogLevel::Warning, message);
}

void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
Log::Sink Log::sink() { return CurrentSink(); }
void Log::SetMinimumLevel(LogLevel level) { MinimumLevel() = level; }
void Log::ResetOnce() { SeenOnce().clear(); }

}  // namespace engine

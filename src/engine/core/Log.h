#pragma once
#include <functional>
#include <sstream>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The engine's log: one line per message on stderr, or into a sink that tests install.
class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  template <class... Args>
  static void Debug(const Args&... args) {
    Write(LogLevel::Debug, Join(args...));
  }
  template <class... Args>
  static void Info(const Args&... args) {
    Write(LogLevel::Info, Join(args...));
  }
  template <class... Args>
  static void Warning(const Args&... args) {
    Write(LogLevel::Warning, Join(args...));
  }
  template <class... Args>
  static void Error(const Args&... args) {
    Write(LogLevel::Error, Join(args...));
  }

  // Logs a warning the first time `key` is seen in this run; tampered records and
  // missing texts would otherwise repeat the same line every frame.
  static void WarningOnce(const std::string& key, const std::string& message);

  static void Write(LogLevel level, const std::string& message);
  static void SetSink(Sink sink);  // empty restores stderr
  static Sink sink();              // to put back after a temporary one
  static void SetMinimumLevel(LogLevel level);
  static void ResetOnce();

 private:
  template <class... Args>
  static std::string Join(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
  }
};

}  // namespace engine

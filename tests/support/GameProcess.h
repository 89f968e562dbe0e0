#pragma once
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// The game's own executable in a process of its own, for tests that must see what a
// player's machine sees: an exit code, the output, a kill at any moment, a folder
// the game may not write (through `setUp`).
class GameProcess {
 public:
  struct Options {
    // A limit on the size of any file the game writes (RLIMIT_FSIZE), bytes; 0 for none.
    long long fileSizeLimit = 0;
    // Runs in the new process just before the game starts (to make a mount of its
    // own, say); false ends the process with exit code 125 and the game never runs.
    std::function<bool()> setUp;
  };
  struct Result {
    int exit;  // the exit code, or 128 + the signal that ended it
    std::string output;
  };

  explicit GameProcess(const std::vector<std::string>& args);
  GameProcess(const std::vector<std::string>& args, Options options);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // The next line of the game's output (stdout and stderr together), without its
  // newline; nothing once the game has closed both.
  std::optional<std::string> ReadLine();
  void Kill();
  // Reads the rest of the output and waits for the end.
  Result Finish();

  // Runs the game to its end.
  static Result Run(const std::vector<std::string>& args);
  static Result Run(const std::vector<std::string>& args, Options options);

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string pending_;
  std::string output_;
};

}  // namespace testing_support

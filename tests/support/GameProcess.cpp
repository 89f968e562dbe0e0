/*
 * Runs the game as a child process and collects what it prints. The constructor forks with a pipe
 * for both output streams, ReadLine hands out lines as they come, and Finish drains the rest,
 * waits and returns the exit code with the full output.
 */
#include "support/GameProcess.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace testing_support {
namespace {

// Runs in the child. Output is redirected first, so what setUp prints is captured too.
[[noreturn]] void Exec(const std::vector<std::string>& args, const GameProcess::Options& options, int out) {
  ::dup2(out, STDOUT_FILENO);
  ::dup2(out, STDERR_FILENO);
  ::close(out);
  if (options.setUp && !options.setUp()) _exit(125);
  if (options.fileSizeLimit > 0) {
    // A write past the limit then fails with EFBIG, as one past a full disk fails.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{static_cast<rlim_t>(options.fileSizeLimit), static_cast<rlim_t>(options.fileSizeLimit)};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  std::vector<char*> argv;
  std::string binary = TOWERPOP_GAME_BINARY;
  argv.push_back(binary.data());
  // The cast satisfies execv's signature; it does not change the strings.
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  ::execv(binary.c_str(), argv.data());
  // Reached just when execv fails. _exit skips the exit handlers and buffers copied from the
  // parent.
  _exit(127);
}

}  // namespace

GameProcess::GameProcess(const std::vector<std::string>& args) : GameProcess(args, Options()) {}

GameProcess::GameProcess(const std::vector<std::string>& args, Options options) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("no pipe for the game's output");
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("cannot start the game");
  if (pid_ == 0) {
    ::close(fds[0]);
    Exec(args, options, fds[1]);
  }
  ::close(fds[1]);
  // The parent's write end is closed by now; otherwise reading would not reach the end when the
  // child exits.
  out_ = fds[0];
}

GameProcess::~GameProcess() {
  // Killed before Finish, which would otherwise wait for a game that may not end by itself.
  if (pid_ > 0) {
    Kill();
    Finish();
  }
  if (out_ >= 0) ::close(out_);
}

std::optional<std::string> GameProcess::ReadLine() {
  for (;;) {
    std::size_t end = pending_.find('\n');
    if (end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return line;
    }
    char buffer[4096];
    ssize_t n = out_ < 0 ? 0 : ::read(out_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Text left without a newline is returned as a last line; after that comes nullopt.
      if (pending_.empty()) return std::nullopt;
      std::string last = std::move(pending_);
      pending_.clear();
      return last;
    }
    pending_.append(buffer, static_cast<std::size_t>(n));
    output_.append(buffer, static_cast<std::size_t>(n));
  }
}

void GameProcess::Kill() {
  if (pid_ > 0) ::kill(pid_, SIGKILL);
}

GameProcess::Result GameProcess::Finish() {
  // Drained before waiting: a child blocked on a full pipe would not exit.
  while (ReadLine()) {
  }
  int status = 0;
  if (pid_ > 0) ::waitpid(pid_, &status, 0);
  pid_ = -1;
  // A signal death maps to 128 plus its number, so SIGKILL, 9, gives 137.
  int exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return {exit, output_};
}

GameProcess::Result GameProcess::Run(const std::vector<std::string>& args) { return Run(args, Options()); }

GameProcess::Result GameProcess::Run(const std::vector<std::string>& args, Options options) {
  return GameProcess(args, options).Finish();
}

}  // namespace testing_support

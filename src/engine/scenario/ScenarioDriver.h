#pragma once
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scenario/ScenarioContext.h"

namespace engine {

// Runs a scenario script against the headless game: one command a line, with
// expectations checked on the live game. Exit codes: 0 every expectation held,
// 1 one failed (each failure printed with its line), 2 a script error.
// The game may add commands of its own (the engine knows no game: this is the hook).
// A command queues the frames it needs on the context (ScenarioRun plays them).
class ScenarioDriver {
 public:
  using Args = std::vector<std::string>;
  using Command = std::function<void(ScenarioContext&, const Args&)>;
  struct Entry {
    std::string usage;
    Command command;
  };

  // `usage` is what a script error prints when the command is given the wrong
  // arguments (it throws ScenarioUsageError).
  static void RegisterCommand(const std::string& name, const std::string& usage, Command command);
  // The usage lines of every command, for --help and error messages.
  static std::string Usage();

  // The command of a line's first word (or first two: "expect scene"); none when unknown.
  static const Entry* Find(const std::string& key);

  // Reads the script file and plays it to its end at once.
  static int Run(const std::string& scriptFile, ScenarioContext::Start start, std::ostream& out);
  // The script's text, or why it cannot be read.
  static std::optional<std::string> ReadScript(const std::string& scriptFile, std::ostream& out);
  // The launcher options the script asks for on its first line ("#! --signin fail"),
  // so that a script run by hand runs as it does under the tests; none when the
  // file has no such line or cannot be read (Run then says why).
  static std::vector<std::string> ScriptOptions(const std::string& scriptFile);
  static int RunText(const std::string& script, ScenarioContext::Start start, std::ostream& out);

 private:
  static std::map<std::string, Entry>& Commands();
};

// Helpers for command implementations.
namespace scenario {
int ToInt(const std::string& word);
double ToSeconds(const std::string& word);
double ToNumber(const std::string& word);
// The whole frames of `frameTime` that cover `seconds` (at least 0); nothing when
// their count does not fit an int, which no script can run anyway.
std::optional<int> FramesIn(double seconds, double frameTime);
bool ToBool(const std::string& word);
// `a OP b` where OP is == != < <= > >=; whole numbers (any length) compare as
// integers, anything else as text.
bool Compare(const std::string& a, const std::string& op, const std::string& b);
// Exactly `count` arguments, or a ScenarioUsageError.
void NeedArgs(const ScenarioDriver::Args& args, std::size_t count);
// `$NAME` stands for the value a `let` kept; any other word for itself.
std::string Substitute(ScenarioContext& ctx, const std::string& word);
}  // namespace scenario

}  // namespace engine

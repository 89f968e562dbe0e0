/*
 * Holds the table of script commands and the helpers that commands use to read and compare their
 * arguments. Commands enter the table through RegisterCommand, and a run looks them up by key with
 * Find. Run reads a file and hands its text to RunText, which drives a ScenarioRun until it has an
 * exit code. The helpers report a bad word by throwing, which ends the script.
 */
#include "engine/scenario/ScenarioDriver.h"

#include <cctype>
#include <climits>
#include <cmath>

#include "engine/io/AssetError.h"
#include "engine/io/Resources.h"
#include "engine/scenario/ScenarioRun.h"
#include "engine/scenario/ScenarioScript.h"
#include "engine/scenario/ScenarioUsageError.h"

namespace engine {

std::map<std::string, ScenarioDriver::Entry>& ScenarioDriver::Commands() {
  // Built on first use, so registrations made while other files' statics are initialised find the
  // table ready, whatever the order.
  static std::map<std::string, Entry> commands;
  return commands;
}

void ScenarioDriver::RegisterCommand(const std::string& name, const std::string& usage, Command command) {
  // Registering a name again replaces the earlier entry.
  Commands()[name] = Entry{usage, std::move(command)};
}

std::string ScenarioDriver::Usage() {
  std::string out;
  for (const auto& [name, entry] : Commands()) out += "  " + entry.usage + "\n";
  return out;
}

const ScenarioDriver::Entry* ScenarioDriver::Find(const std::string& key) {
  auto it = Commands().find(key);
  return it == Commands().end() ? nullptr : &it->second;
}

std::optional<std::string> ScenarioDriver::ReadScript(const std::string& scriptFile, std::ostream& out) {
  try {
    return Resources::ReadFile(scriptFile);
  } catch (const AssetError& e) {
    out << e.what() << "\n";
    return std::nullopt;
  }
}

int ScenarioDriver::Run(const std::string& scriptFile, ScenarioContext::Start start, std::ostream& out) {
  std::optional<std::string> text = ReadScript(scriptFile, out);
  if (!text) return 2;
  return RunText(*text, std::move(start), out);
}

std::vector<std::string> ScenarioDriver::ScriptOptions(const std::string& scriptFile) {
  try {
    return ScenarioScript::Options(Resources::ReadFile(scriptFile));
  } catch (const AssetError&) {
    return {};
  }
}

int ScenarioDriver::RunText(const std::string& script, ScenarioContext::Start start, std::ostream& out) {
  ScenarioRun run(script, std::move(start), out);
  // Advance returns true when its frames are spent with work still queued, so the loop goes on
  // until the script has ended.
  while (run.Advance(INT_MAX)) {
  }
  return run.exitCode();
}

namespace scenario {

std::string Substitute(ScenarioContext& ctx, const std::string& word) {
  // A lone "$" is an ordinary word; "$coins" looks up "coins".
  if (word.size() < 2 || word[0] != '$') return word;
  auto it = ctx.variables().find(word.substr(1));
  if (it == ctx.variables().end()) throw ScenarioError("no variable " + word + " (set it with let)");
  return it->second;
}

int ToInt(const std::string& word) {
  std::size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // stoi stops at the first character it cannot use: "12x" gives 12 with `used` 2 against a size
  // of 3, and is refused. A number too large for an int throws and ends up here with `used` 0.
  if (used == 0 || used != word.size()) throw ScenarioError("expected a whole number, got \"" + word + "\"");
  return value;
}

namespace {
double Number(const std::string& word, const char* what) {
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // stod also accepts "inf" and "nan", which the finite check turns away.
  if (used == 0 || used != word.size() || !std::isfinite(value))
    throw ScenarioError(std::string("expected ") + what + ", got \"" + word + "\"");
  return value;
}
}  // namespace

double ToSeconds(const std::string& word) { return Number(word, "seconds"); }
double ToNumber(const std::string& word) { return Number(word, "a number"); }

std::optional<int> FramesIn(double seconds, double frameTime) {
  // Less a hair, so that 0.5 s of 1/60 s frames is 30 frames and not 31.
  double frames = std::ceil(seconds / frameTime - 1e-9);
  // The negated test catches NaN as well as counts too large, before the cast that could not hold
  // them. A negative time gives 0 frames.
  if (!(frames <= INT_MAX)) return std::nullopt;
  return frames > 0 ? static_cast<int>(frames) : 0;
}

bool ToBool(const std::string& word) {
  if (word == "true" || word == "on") return true;
  if (word == "false" || word == "off") return false;
  throw ScenarioError("expected true or false, got \"" + word + "\"");
}

namespace {
bool IsWhole(const std::string& s) {
  std::size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
  // A sign with no digits after it is not a number.
  if (i >= s.size()) return false;
  for (; i < s.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

// Compares two whole numbers of any length: -1, 0 or 1.
int CompareWhole(std::string a, std::string b) {
  auto sign = [](std::string& s) {
    bool negative = s[0] == '-';
    if (s[0] == '-' || s[0] == '+') s.erase(0, 1);
    // Drops leading zeros but keeps the last digit: "-007" becomes "7" and "000" becomes "0". "-0"
    // does not count as negative, so it equals "0".
    s.erase(0, std::min(s.find_first_not_of('0'), s.size() - 1));
    return negative && s != "0";
  };
  bool na = sign(a), nb = sign(b);
  if (na != nb) return na ? -1 : 1;
  // Without leading zeros the longer number is the larger, and at equal length text order is
  // numeric order. "99" against "100" gives -1; with both negative the result is flipped, so -99
  // is above -100.
  int mag = a.size() != b.size() ? (a.size() < b.size() ? -1 : 1) : a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
  return na ? -mag : mag;
}
}  // namespace

bool Compare(const std::string& a, const std::string& op, const std::string& b) {
  // Both sides must be whole for a numeric comparison: "10" is above "9", but "10" is below "9a"
  // because that pair compares as text.
  int c = IsWhole(a) && IsWhole(b) ? CompareWhole(a, b) : (a < b ? -1 : (a == b ? 0 : 1));
  if (op == "==") return c == 0;
  if (op == "!=") return c != 0;
  if (op == "<") return c < 0;
  if (op == "<=") return c <= 0;
  if (op == ">") return c > 0;
  if (op == ">=") return c >= 0;
  throw ScenarioError("unknown comparison \"" + op + "\" (one of == != < <= > >=)");
}

void NeedArgs(const ScenarioDriver::Args& args, std::size_t count) {
  if (args.size() != count) throw ScenarioUsageError();
}

}  // namespace scenario
}  // namespace engine

#include <variant>

#include "engine/io/PlayerPrefs.h"
#include "engine/scenario/ScenarioDriver.h"
#include "engine/scenario/ScenarioUsageError.h"
#include "engine/ui/Text.h"

// Commands on the settings store: the player's record as the game keeps it.
namespace engine {
namespace {

using Args = ScenarioDriver::Args;
using namespace scenario;

// The stored value as text, or nothing when the key is absent.
std::optional<std::string> RecordText(const std::string& key) {
  auto value = PlayerPrefs::Get(key);
  if (!value) return std::nullopt;
  if (const int* i = std::get_if<int>(&*value)) return std::to_string(*i);
  if (const std::string* s = std::get_if<std::string>(&*value)) return *s;
  return std::string("(unreadable)");
}

void RecordSet(ScenarioContext&, const Args& a) {
  if (a.size() != 4 || a[0] != "set") throw ScenarioUsageError();
  if (a[2] == "int") PlayerPrefs::SetInt(a[1], ToInt(a[3]));
  else if (a[2] == "string") PlayerPrefs::SetString(a[1], a[3]);
  else throw ScenarioError("a record value is int or string, not \"" + a[2] + "\"");
}

void ExpectRecord(ScenarioContext& ctx, const Args& a) {
  NeedArgs(a, 3);
  auto actual = RecordText(a[0]);
  std::string expected = Substitute(ctx, a[2]);
  if (!actual) {
    ctx.Fail("record " + a[0] + " is absent");
    return;
  }
  if (!Compare(*actual, a[1], expected))
    ctx.Fail("record " + a[0] + " is " + *actual + ", not " + a[1] + " " + expected);
}

void PrintRecord(ScenarioContext& ctx, const Args& a) {
  NeedArgs(a, 1);
  ctx.out() << "record " << a[0] << " = " << RecordText(a[0]).value_or("(absent)") << "\n";
}

// Keeps a stored value, or the text of the first label on or under an object, for
// later `expect record` lines: a script can check that the record holds what the
// screen showed.
void Let(ScenarioContext& ctx, const Args& a) {
  if (a.size() != 3 || (a[1] != "record" && a[1] != "text")) throw ScenarioUsageError();
  if (a[1] == "record") {
    ctx.variables()[a[0]] = RecordText(a[2]).value_or("");
    return;
  }
  Text* label = ctx.Object(a[2])->GetComponentInChildren<Text>(true);
  if (!label) throw ScenarioError(a[2] + " has no text");
  ctx.variables()[a[0]] = label->text();
}

const bool registered = [] {
  ScenarioDriver::RegisterCommand("record", "record set KEY int|string VALUE", RecordSet);
  ScenarioDriver::RegisterCommand("expect record", "expect record KEY OP VALUE", ExpectRecord);
  ScenarioDriver::RegisterCommand("print record", "print record KEY", PrintRecord);
  ScenarioDriver::RegisterCommand("let", "let NAME record KEY | let NAME text PATH", Let);
  return true;
}();

}  // namespace
}  // namespace engine

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scenario/ScenarioContext.h"
#include "engine/scenario/ScenarioDriver.h"
#include "engine/scenario/ScenarioScript.h"

// Any text as a scenario script: its lines and options split, and every word read
// as each kind of argument the commands take, as the commands would read it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace engine;
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<ScenarioLine> lines;
  std::string error;
  ScenarioScript::Parse(text, lines, error);
  (void)ScenarioScript::Options(text);
  for (const ScenarioLine& line : lines) {
    for (const std::string& word : line.words) {
      try {
        (void)scenario::ToInt(word);
      } catch (const ScenarioError&) {
      }
      try {
        (void)scenario::FramesIn(scenario::ToSeconds(word), 1.0 / 60.0);
      } catch (const ScenarioError&) {
      }
      try {
        (void)scenario::Compare(word, line.words.front(), line.words.back());
      } catch (const ScenarioError&) {
      }
    }
  }
  return 0;
}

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
  // The words of the first lines, as a command and its first arguments: every bad
  // word costs exceptions, and a long script would spend the fuzzer's time on those.
  for (std::size_t n = 0; n < lines.size() && n < 16; ++n) {
    const ScenarioLine& line = lines[n];
    for (std::size_t i = 0; i < line.words.size() && i < 4; ++i) {
      const std::string& word = line.words[i];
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

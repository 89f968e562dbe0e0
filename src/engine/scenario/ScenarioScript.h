#pragma once
#include <string>
#include <vector>

namespace engine {

// One line of a scenario script, split into words. A word in double quotes keeps
// its spaces ("Touch to play"); `#` starts a comment outside quotes.
struct ScenarioLine {
  int number = 0;
  std::string text;
  std::vector<std::string> words;
};

class ScenarioScript {
 public:
  // Reads a script; a line that cannot be split (an open quote) is a script error
  // reported with its line number through `error`.
  static bool Parse(const std::string& text, std::vector<ScenarioLine>& out, std::string& error);
  // The launcher options of a first line "#! OPTIONS" (`#! --signin fail`), split
  // as a line's words are; none without such a line.
  static std::vector<std::string> Options(const std::string& text);

 private:
  // False when a quote is left open.
  static bool SplitWords(const std::string& raw, std::vector<std::string>& words);
};

}  // namespace engine

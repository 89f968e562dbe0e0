/*
 * Turns script text into numbered lines of words, and reads launcher options from a first line
 * that starts with "#! ". Both go through SplitWords, so quoting works alike in each.
 */
#include "engine/scenario/ScenarioScript.h"

#include <sstream>

namespace engine {

bool ScenarioScript::SplitWords(const std::string& raw, std::vector<std::string>& words) {
  std::string word;
  bool inQuotes = false, haveWord = false;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    char c = raw[i];
    if (inQuotes) {
      // Inside quotes a backslash escapes just a quote or another backslash; before any other
      // character it is kept as it is.
      if (c == '\\' && i + 1 < raw.size() && (raw[i + 1] == '"' || raw[i + 1] == '\\')) {
        word += raw[++i];
      } else if (c == '"') {
        inQuotes = false;
      } else {
        word += c;
      }
      continue;
    }
    if (c == '#') break;
    if (c == '"') {
      // Marks a word even if nothing follows, so "" yields an empty word. Quotes also join with
      // their neighbours: a"b c"d is one word.
      inQuotes = haveWord = true;
    } else if (c == ' ' || c == '\t') {
      if (haveWord) words.push_back(word);
      word.clear();
      haveWord = false;
    } else {
      word += c;
      haveWord = true;
    }
  }
  if (haveWord && !inQuotes) words.push_back(word);
  return !inQuotes;
}

bool ScenarioScript::Parse(const std::string& text, std::vector<ScenarioLine>& out, std::string& error) {
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Blank and comment lines count too, so reported numbers match the script.
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    ScenarioLine line{number, raw, {}};
    if (!SplitWords(raw, line.words)) {
      error = "line " + std::to_string(number) + ": a quote is not closed";
      return false;
    }
    if (!line.words.empty()) out.push_back(std::move(line));
  }
  return true;
}

std::vector<std::string> ScenarioScript::Options(const std::string& text) {
  std::string first = text.substr(0, text.find('\n'));
  if (!first.empty() && first.back() == '\r') first.pop_back();
  std::vector<std::string> words;
  // The prefix is cut off first, since SplitWords would take its `#` for a comment. An open quote
  // gives no options.
  if (first.rfind("#! ", 0) != 0 || !SplitWords(first.substr(3), words)) return {};
  return words;
}

}  // namespace engine

#include "engine/ui/TextLayout.h"

#include "engine/backend/FontMetrics.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

// Hangul is written in words with spaces between them, so it wraps like Latin;
// Chinese characters and kana may break between any two characters.
bool IsHangul(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
         (c >= 0xAC00 && c <= 0xD7FF);
}
bool BreaksAround(char32_t c) { return Utf8::IsWide(c) && !IsHangul(c); }

// Closing marks and small kana never start a line; opening brackets never end one.
bool NoLineStart(char32_t c) {
  static const std::u32string marks =
      U"\u3001\u3002\uFF0C\uFF0E\u30FB\uFF1A\uFF1B\uFF1F\uFF01\uFF09\u300D\u300F\u3011\u3015\u3009\u300B"
      U"\u30FC\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u30A1\u30A3\u30A5\u30A7\u30A9"
      U"\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6!?.,:;)]}%";
  return marks.find(c) != std::u32string::npos;
}
bool NoLineEnd(char32_t c) {
  static const std::u32string marks = U"\uFF08\u300C\u300E\u3010\u3014\u3008\u300A([{";
  return marks.find(c) != std::u32string::npos;
}

// A line may break between `before` and `c` without a space there.
bool BreakBetween(char32_t before, char32_t c) {
  return (BreaksAround(before) || BreaksAround(c)) && !NoLineStart(c) && !NoLineEnd(before) && before != ' ';
}

}  // namespace

const std::vector<TextLayout::Line>& TextLayout::Lines(const std::string& text, int fontSize, bool wrap, float width,
                                                       FontMetrics& metrics) {
  bool same = valid_ && input_.fontSize == fontSize && input_.wrap == wrap && input_.metrics == &metrics &&
              (!wrap || input_.width == width) && input_.text == text;
  if (same) return lines_;
  input_ = {text, fontSize, wrap, width, &metrics};
  valid_ = true;
  Layout(metrics);
  return lines_;
}

void TextLayout::Layout(FontMetrics& metrics) {
  ++layoutCount_;
  lines_.clear();
  const std::string& text = input_.text;
  std::size_t start = 0;
  while (true) {
    std::size_t feed = text.find('\n', start);
    std::string para = text.substr(start, feed == std::string::npos ? std::string::npos : feed - start);
    if (!para.empty() && para.back() == '\r') para.pop_back();
    if (input_.wrap) BreakParagraph(para, metrics);
    else Push(para, metrics);
    if (feed == std::string::npos) break;
    start = feed + 1;
  }
}

void TextLayout::Push(std::string text, FontMetrics& metrics) {
  float w = metrics.Width(text, input_.fontSize);
  lines_.push_back({std::move(text), w});
}

void TextLayout::BreakParagraph(const std::string& para, FontMetrics& metrics) {
  // Greedy: grow the line a character at a time; on overflow go back to the last
  // break opportunity, or break right here when there is none.
  std::string line;
  std::size_t lastBreak = std::string::npos;  // bytes of `line` kept when breaking there
  char32_t before = 0;                        // the character before `c` on this line
  std::size_t i = 0;
  while (i < para.size()) {
    std::size_t n = Utf8::Length(para, i);
    char32_t c = Utf8::Decode(para, i);
    if (c == ' ') {
      lastBreak = line.size();
      line += ' ';
      before = c;
      i += n;
      continue;
    }
    bool opportunity = !line.empty() && BreakBetween(before, c);
    std::string candidate = line + para.substr(i, n);
    bool overflows = !line.empty() && metrics.Width(candidate, input_.fontSize) > input_.width;
    if (!overflows) {
      if (opportunity) lastBreak = line.size();
      line = std::move(candidate);
      before = c;
      i += n;
      continue;
    }
    // Break right here where that is allowed, else at the last chance; a word
    // longer than the whole width breaks where it overflows.
    bool breakBefore = opportunity || lastBreak == std::string::npos || lastBreak == 0;
    std::size_t cut = breakBefore ? line.size() : lastBreak;
    std::string rest = line.substr(cut);
    line.resize(cut);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    Push(std::move(line), metrics);
    std::size_t skip = 0;
    while (skip < rest.size() && rest[skip] == ' ') ++skip;
    line = rest.substr(skip);
    lastBreak = std::string::npos;
    // What was carried over may itself hold a chance to break again.
    before = 0;
    for (std::size_t k = 0; k < line.size(); k += Utf8::Length(line, k)) {
      char32_t carried = Utf8::Decode(line, k);
      if (k > 0 && (carried == ' ' || BreakBetween(before, carried))) lastBreak = k;
      before = carried;
    }
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  Push(std::move(line), metrics);
}

}  // namespace engine

#include "engine/ui/TextLayout.h"

#include "engine/backend/FontMetrics.h"
#include "engine/render/Utf8.h"

namespace engine {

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
  std::size_t i = 0;
  while (i < para.size()) {
    std::size_t n = Utf8::Length(para, i);
    char32_t c = Utf8::Decode(para, i);
    if (c == ' ') {
      lastBreak = line.size();
      line += ' ';
      i += n;
      continue;
    }
    std::string candidate = line + para.substr(i, n);
    bool overflows = !line.empty() && metrics.Width(candidate, input_.fontSize) > input_.width;
    if (!overflows) {
      if (Utf8::IsWide(c) && !line.empty()) lastBreak = line.size();
      line = std::move(candidate);
      i += n;
      continue;
    }
    // An East Asian character may start a line by itself; otherwise go back to the last chance.
    bool breakBefore = Utf8::IsWide(c) || lastBreak == std::string::npos || lastBreak == 0;
    std::size_t cut = breakBefore ? line.size() : lastBreak;
    std::string rest = line.substr(cut);
    line.resize(cut);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    Push(std::move(line), metrics);
    std::size_t skip = 0;
    while (skip < rest.size() && rest[skip] == ' ') ++skip;
    line = rest.substr(skip);
    lastBreak = std::string::npos;
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  Push(std::move(line), metrics);
}

}  // namespace engine

#pragma once
#include <string>
#include <vector>

namespace engine {

class FontMetrics;

// Breaks a text into lines: at every line feed, and with wrapping on, before a
// word that would pass the width (at a space, or between two East Asian
// characters; a word longer than the whole width breaks between characters).
// Keeps its result until an input changes, so a label that stays the same costs a
// comparison per frame.
class TextLayout {
 public:
  struct Line {
    std::string text;
    float width = 0;
  };
  struct Input {
    std::string text;
    int fontSize = 0;
    bool wrap = true;
    float width = 0;
    const FontMetrics* metrics = nullptr;
    bool operator==(const Input&) const = default;
  };

  // Lays out (or reuses the last layout) and returns the lines.
  const std::vector<Line>& Lines(const std::string& text, int fontSize, bool wrap, float width, FontMetrics& metrics);
  int layoutCount() const { return layoutCount_; }

 private:
  void Layout(FontMetrics& metrics);
  void BreakParagraph(const std::string& para, FontMetrics& metrics);
  void Push(std::string text, FontMetrics& metrics);

  Input input_;
  bool valid_ = false;
  std::vector<Line> lines_;
  int layoutCount_ = 0;
};

}  // namespace engine

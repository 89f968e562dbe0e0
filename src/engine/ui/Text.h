#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A UTF-8 label laid out in its RectTransform: line feeds break lines, and with
// wrapping on, words wrap at the rectangle's width.
class Text : public Graphic {
 public:
  enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
  };

  static void Reflect(FieldSet<Text>& fields);

  const std::string& text() const { return text_; }
  void text(std::string t) { text_ = std::move(t); }
  int fontSize() const { return fontSize_; }
  void fontSize(int s) { fontSize_ = s; }
  Alignment alignment() const { return alignment_; }
  void alignment(Alignment a) { alignment_ = a; }
  bool wrap() const { return wrap_; }
  void wrap(bool w) { wrap_ = w; }
  float lineSpacing() const { return lineSpacing_; }
  void lineSpacing(float s) { lineSpacing_ = s; }

  void Draw(const CanvasNode& node, DrawList& out) override;
  // The lines as last laid out for drawing (tests, and sizes for layout).
  const TextLayout& layout() const { return layout_; }

 private:
  std::string text_;
  int fontSize_ = 40;
  Alignment alignment_ = Alignment::MiddleCenter;
  bool wrap_ = true;
  float lineSpacing_ = 1;
  TextLayout layout_;
};

}  // namespace engine

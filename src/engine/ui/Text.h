#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A UTF-8 label laid out in its RectTransform: line feeds break lines, and with
// wrapping on, words wrap at the rectangle's width. With best fit on, the size
// shrinks from `fontSize` towards `minSize` until the lines fit the rectangle, so a
// caption that runs long in one language still fits its box.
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
  bool bestFit() const { return bestFit_; }
  void bestFit(bool b) { bestFit_ = b; }
  int minSize() const { return minSize_; }
  void minSize(int s) { minSize_ = s; }

  void Draw(const CanvasNode& node, DrawList& out) override;
  // The lines as last laid out for drawing (tests, and sizes for layout).
  const TextLayout& layout() const { return layout_; }

 private:
  struct FitKey {
    std::string text;
    int fontSize = 0, minSize = 0;
    bool wrap = true;
    float lineSpacing = 1, width = 0, height = 0;
    const FontMetrics* metrics = nullptr;
    bool operator==(const FitKey&) const = default;
  };
  int FittedSize(const Rect& box, FontMetrics& metrics);
  bool Fits(int size, const Rect& box, FontMetrics& metrics);

  std::string text_;
  int fontSize_ = 40;
  Alignment alignment_ = Alignment::MiddleCenter;
  bool wrap_ = true;
  float lineSpacing_ = 1;
  bool bestFit_ = false;
  int minSize_ = 10;
  TextLayout layout_;
  // The last fit, kept so an unchanged label is fitted once, not every frame.
  FitKey fitKey_;
  int fitted_ = 0;
  TextLayout probe_;
};

}  // namespace engine

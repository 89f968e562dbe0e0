/*
 * Turns a label's string into textured quads in a draw list, one for each non-blank line that
 * shows, with four more where an outline applies. Draw takes the set font size or asks FittedSize
 * for one, has layout_ break the string into lines at that size, then places them from the top
 * down. FittedSize tries sizes through Fits, which lays out in probe_, so layout_ keeps the lines
 * last drawn.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/io/ComponentRegistry.h"
#include "engine/render/FixedFontMetrics.h"
#include "engine/ui/Outline.h"

namespace engine {

template <>
struct EnumNames<Text::Alignment> {
  using A = Text::Alignment;
  static constexpr std::pair<const char*, A> values[] = {
      {"UpperLeft", A::UpperLeft},   {"UpperCenter", A::UpperCenter},   {"UpperRight", A::UpperRight},
      {"MiddleLeft", A::MiddleLeft}, {"MiddleCenter", A::MiddleCenter}, {"MiddleRight", A::MiddleRight},
      {"LowerLeft", A::LowerLeft},   {"LowerCenter", A::LowerCenter},   {"LowerRight", A::LowerRight}};
};

void Text::Reflect(FieldSet<Text>& f) {
  f.Setter("text", &Text::text)
      .Setter("fontSize", &Text::fontSize)
      .Setter("color", &Text::color)
      .Setter("alignment", &Text::alignment)
      .Setter("wrap", &Text::wrap)
      .Setter("lineSpacing", &Text::lineSpacing)
      .Setter("bestFit", &Text::bestFit)
      .Setter("minSize", &Text::minSize)
      .Setter("raycastTarget", &Text::raycastTarget);
}

ENGINE_REGISTER_COMPONENT(Text);

namespace {

void TextQuad(const CanvasNode& node, DrawList& out, const TextLayout::Line& line, int fontSize, Rect box, Color c) {
  DrawCommand& cmd = node.NewCommand(out);
  cmd.texture.kind = DrawTexture::Kind::Text;
  cmd.texture.key = line.text;
  cmd.texture.fontSize = fontSize;
  // Local y is up; the run's texture has its top row at v = 0.
  cmd.vertices.push_back({node.ToScreen({box.x, box.y}), c, {0, 1}});
  cmd.vertices.push_back({node.ToScreen({box.x, box.yMax()}), c, {0, 0}});
  cmd.vertices.push_back({node.ToScreen(box.max()), c, {1, 0}});
  cmd.vertices.push_back({node.ToScreen({box.xMax(), box.y}), c, {1, 1}});
  // Two triangles that share the diagonal from corner 0 to corner 2.
  cmd.indices = {0, 1, 2, 0, 2, 3};
}

float BlockHeight(FontMetrics& metrics, int fontSize, float lineSpacing, std::size_t lines) {
  const float lineHeight = metrics.LineHeight(fontSize);
  // The first line takes its bare height and each further line one spaced step: 3 lines of height
  // 20 at spacing 1.5 give 20 + 20 * 1.5 * 2 = 80.
  return lineHeight + lineHeight * lineSpacing * (static_cast<float>(lines) - 1);
}

}  // namespace

bool Text::Fits(int size, const Rect& box, FontMetrics& metrics) {
  const auto& lines = probe_.Lines(text_, size, wrap_, box.width, metrics);
  if (BlockHeight(metrics, size, lineSpacing_, lines.size()) > box.height) return false;
  for (const auto& line : lines)
    if (line.width > box.width) return false;
  return true;
}

int Text::FittedSize(const Rect& box, FontMetrics& metrics) {
  // Holds what the fitted size depends on. Colour and alignment are left out because they do not
  // change it.
  FitKey key{text_, fontSize_, minSize_, wrap_, lineSpacing_, box.width, box.height, &metrics};
  // fitted_ starts at 0 and a found size is at least 1, so the first call cannot match by
  // accident.
  if (fitted_ > 0 && key == fitKey_) return fitted_;
  fitKey_ = std::move(key);
  // The largest size that fits, by halving: a smaller size never needs more room.
  int lo = std::max(1, std::min(minSize_, fontSize_)), hi = fontSize_;
  while (lo < hi) {
    // Rounds up, so that lo = mid makes progress: with lo 24 and hi 25, rounding down would try 24
    // for ever. The lower bound itself is returned untested, so text may still overflow at that
    // size.
    int mid = (lo + hi + 1) / 2;
    if (Fits(mid, box, metrics)) lo = mid;
    else hi = mid - 1;
  }
  fitted_ = lo;
  return fitted_;
}

void Text::Draw(const CanvasNode& node, DrawList& out) {
  Color c = FinalColor(color_, node.alpha);
  if (c.a <= 0 || text_.empty() || fontSize_ <= 0) return;
  FontMetrics& metrics = FixedFontMetrics::CurrentOrFixed();
  const int size = bestFit_ ? FittedSize(node.rect, metrics) : fontSize_;
  const auto& lines = layout_.Lines(text_, size, wrap_, node.rect.width, metrics);
  const float lineHeight = metrics.LineHeight(size);
  const float step = lineHeight * lineSpacing_;
  const float total = BlockHeight(metrics, size, lineSpacing_, lines.size());
  const int a = static_cast<int>(alignment_);
  // Relies on the enumerators' order, three columns to a row: MiddleRight is 5, so column 2 and
  // row 1.
  const int column = a % 3, row = a / 3;  // 0 left / upper, 1 centre / middle, 2 right / lower
  const Rect& r = node.rect;
  float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + total / 2 : r.y + total;

  const Outline* outline = node.outline;
  Color oc = outline ? outline->effectColor() : Color{};
  // The outline fades together with the text.
  oc.a *= c.a;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& line = lines[i];
    float x = column == 0 ? r.x : column == 1 ? r.center().x - line.width / 2 : r.xMax() - line.width;
    Rect box{x, top - static_cast<float>(i) * step - lineHeight, line.width, lineHeight};
    // A blank line draws nothing but keeps its place, since positions come from i.
    if (line.text.empty()) continue;
    const Vec2 d = outline && oc.a > 0 ? outline->effectDistance() : Vec2{};
    const float dx = std::abs(d.x), dy = std::abs(d.y);
    // Tests the line grown by the outline's reach on both sides, so an offset of (2, -3) adds 4 to
    // the width and 6 to the height.
    if (!node.Shows({box.x - dx, box.y - dy, box.width + 2 * dx, box.height + 2 * dy})) continue;
    if (outline && oc.a > 0) {
      const Vec2 shifts[4] = {{d.x, d.y}, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y}};
      for (Vec2 s : shifts) TextQuad(node, out, line, size, {box.x + s.x, box.y + s.y, box.width, box.height}, oc);
    }
    TextQuad(node, out, line, size, box, c);
  }
}

}  // namespace engine

#pragma once
#include "engine/core/Component.h"

namespace engine {

// Places the active children of its object one under the other from the top, in
// sibling order: padding (left, right, top, bottom) inside its edges and
// `spacing` between entries. Each child keeps its own height; with
// childControlWidth it spans the width inside the padding, otherwise it keeps its
// width and is aligned by childAlignment. With fitHeight the object's own height
// becomes the height of the list (a scroll view's content).
class VerticalLayoutGroup : public Component {
 public:
  enum class Alignment { Left, Center, Right };

  static void Reflect(FieldSet<VerticalLayoutGroup>& fields);

  float spacing() const { return spacing_; }
  void spacing(float s) { spacing_ = s; }
  float paddingLeft() const { return padding_[0]; }
  void paddingLeft(float v) { padding_[0] = v; }
  float paddingRight() const { return padding_[1]; }
  void paddingRight(float v) { padding_[1] = v; }
  float paddingTop() const { return padding_[2]; }
  void paddingTop(float v) { padding_[2] = v; }
  float paddingBottom() const { return padding_[3]; }
  void paddingBottom(float v) { padding_[3] = v; }
  bool childControlWidth() const { return childControlWidth_; }
  void childControlWidth(bool v) { childControlWidth_ = v; }
  Alignment childAlignment() const { return childAlignment_; }
  void childAlignment(Alignment a) { childAlignment_ = a; }
  bool fitHeight() const { return fitHeight_; }
  void fitHeight(bool v) { fitHeight_ = v; }

  // Places the children now (the layout runs by itself every frame before drawing).
  void Arrange();

 protected:
  void Start() override { Arrange(); }
  void LateUpdate() override { Arrange(); }

 private:
  float spacing_ = 0;
  float padding_[4] = {0, 0, 0, 0};  // left, right, top, bottom
  bool childControlWidth_ = true;
  Alignment childAlignment_ = Alignment::Left;
  bool fitHeight_ = false;
};

}  // namespace engine

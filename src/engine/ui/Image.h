#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageMesh.h"

namespace engine {

// A sprite (or, without one, a plain rectangle of its colour) filling its
// RectTransform. Fill amount is clamped to 0..1.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom,
  // 1 right, 2 top, 3 left.
  using FillOrigin = int;

  static void Reflect(FieldSet<Image>& fields);

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void sprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  Type type() const { return type_; }
  void type(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void fillMethod(FillMethod m) { fillMethod_ = m; }
  float fillAmount() const { return fillAmount_; }
  void fillAmount(float v) { fillAmount_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void fillOrigin(FillOrigin o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }
  void fillClockwise(bool v) { fillClockwise_ = v; }
  bool preserveAspect() const { return preserveAspect_; }
  void preserveAspect(bool v) { preserveAspect_ = v; }
  // Sizes the RectTransform to the sprite's natural size.
  void SetNativeSize();
  // Makes `sprite` ready ahead to be shown by this image at its present size
  // (Application::PrepareImage), for a picture code will put here later.
  void Prepare(const std::shared_ptr<Sprite>& sprite) const;

  void Draw(const CanvasNode& node, DrawList& out) override;

 private:
  Rect DrawnRect(const Rect& r) const { return DrawnRect(r, sprite_); }
  Rect DrawnRect(const Rect& r, const std::shared_ptr<Sprite>& sprite) const;
  void TextureFor(const CanvasNode& node, const Rect& drawn, DrawTexture& tex) const;
  void WriteMesh(ImageMesh& mesh, const Rect& drawn) const;

  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1;
  FillOrigin fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine

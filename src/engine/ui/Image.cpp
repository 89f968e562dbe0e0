/*
 * Turns a sprite or a plain colour into one draw command with a mesh. Draw first drops what would
 * not be seen, then fits the rectangle to the sprite's aspect, works out the part of the texture
 * to sample, asks for the texture at the pixel size it will have on screen, and lets the image
 * type choose the mesh. Prepare uses the same fitting to request a picture before it is shown.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

template <>
struct EnumNames<Image::Type> {
  static constexpr std::pair<const char*, Image::Type> values[] = {
      {"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Filled", Image::Type::Filled}};
};
template <>
struct EnumNames<Image::FillMethod> {
  static constexpr std::pair<const char*, Image::FillMethod> values[] = {{"Horizontal", Image::FillMethod::Horizontal},
                                                                         {"Vertical", Image::FillMethod::Vertical},
                                                                         {"Radial360", Image::FillMethod::Radial360}};
};

// Values go in through the setters, so a fill amount of 1.5 ends up as 1.
void Image::Reflect(FieldSet<Image>& f) {
  f.Setter("sprite", &Image::sprite)
      .Setter("color", &Image::color)
      .Setter("raycastTarget", &Image::raycastTarget)
      .Setter("imageType", &Image::type)
      .Setter("fillMethod", &Image::fillMethod)
      .Setter("fillAmount", &Image::fillAmount)
      .Setter("fillOrigin", &Image::fillOrigin)
      .Setter("fillClockwise", &Image::fillClockwise)
      .Setter("preserveAspect", &Image::preserveAspect);
}

ENGINE_REGISTER_COMPONENT(Image);

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform::Ensure(*gameObject())->SetSize(sprite_->size());
}

// Measures with the sprite passed in, not the one now shown, since their aspects may differ.
// Without a texture or a RectTransform it does nothing.
void Image::Prepare(const std::shared_ptr<Sprite>& sprite) const {
  auto* rect = gameObject()->GetComponent<RectTransform>();
  if (!sprite || !sprite->texture || !rect) return;
  // Sliced art is made at its natural size whatever it is laid over (TextureFor).
  Rect drawn = type_ == Type::Sliced ? Rect{0, 0, sprite->texture->size.x, sprite->texture->size.y}
                                     : DrawnRect(rect->rect(), sprite);
  const Matrix4x4 world = transform()->localToWorldMatrix();
  // The length of a matrix column is the scale along that axis even when the element is turned:
  // scale 2 turned by 90 degrees gives the column (0, 2), still length 2.
  const float sx = Vec3{world.at(0, 0), world.at(1, 0), 0}.Length();
  const float sy = Vec3{world.at(0, 1), world.at(1, 1), 0}.Length();
  Application::PrepareImage(sprite->texture->file, static_cast<int>(std::lround(drawn.width * sx)),
                            static_cast<int>(std::lround(drawn.height * sy)));
}

Rect Image::DrawnRect(const Rect& r, const std::shared_ptr<Sprite>& sprite) const {
  // Sliced art stretches between its borders, so it ignores the aspect. The size checks keep the
  // divisions below away from zero.
  bool fits = preserveAspect_ && sprite && type_ != Type::Sliced && sprite->size().x > 0 && sprite->size().y > 0;
  if (!fits || r.width <= 0 || r.height <= 0) return r;
  // Shrink one side to the sprite's aspect, keeping the pivot where it was.
  float aspect = sprite->size().x / sprite->size().y;
  float w = r.width, h = r.height;
  if (w / h > aspect) w = h * aspect;
  else h = w / aspect;
  // The pivot is the origin of this space, so -x / width is its share of the width. A 200 x 100
  // rectangle at (-100, -50) with a square sprite becomes 100 wide; px is 0.5, so x moves to -50
  // and the centre stays put.
  float px = -r.x / r.width, py = -r.y / r.height;
  return {r.x + (r.width - w) * px, r.y + (r.height - h) * py, w, h};
}

void Image::TextureFor(const CanvasNode& node, const Rect& drawn, DrawTexture& tex) const {
  if (!sprite_ || !sprite_->texture) return;
  const Texture& t = *sprite_->texture;
  tex.kind = DrawTexture::Kind::Image;
  tex.key = t.file;
  if (type_ == Type::Sliced) {
    // Corners keep their size, so the art is needed at its natural size.
    tex.pixelWidth = static_cast<int>(std::lround(t.size.x));
    tex.pixelHeight = static_cast<int>(std::lround(t.size.y));
    return;
  }
  float sx = Vec3{node.world.at(0, 0), node.world.at(1, 0), 0}.Length();
  float sy = Vec3{node.world.at(0, 1), node.world.at(1, 1), 0}.Length();
  Vec2 region = sprite_->size();
  // The size asked for is that of the whole texture, not of the sprite's part of it: a 64 wide
  // sprite in a 512 wide texture, drawn 128 wide, needs the texture at 1024.
  float kx = region.x > 0 ? t.size.x / region.x : 1, ky = region.y > 0 ? t.size.y / region.y : 1;
  tex.pixelWidth = std::max(1, static_cast<int>(std::lround(drawn.width * sx * kx)));
  tex.pixelHeight = std::max(1, static_cast<int>(std::lround(drawn.height * sy * ky)));
}

void Image::WriteMesh(ImageMesh& mesh, const Rect& drawn) const {
  switch (type_) {
    case Type::Simple:
      mesh.Simple(drawn);
      return;
    case Type::Sliced:
      // Without a border there is nothing to keep unstretched, so the sprite is drawn as a simple
      // one.
      if (sprite_ && sprite_->hasBorder()) mesh.Sliced(drawn, sprite_->border, sprite_->size());
      else mesh.Simple(drawn);
      return;
    case Type::Filled:
      if (fillMethod_ == FillMethod::Horizontal) mesh.Horizontal(drawn, fillAmount_, fillOrigin_);
      if (fillMethod_ == FillMethod::Vertical) mesh.Vertical(drawn, fillAmount_, fillOrigin_);
      if (fillMethod_ == FillMethod::Radial360) mesh.Radial(drawn, fillAmount_, fillOrigin_, fillClockwise_);
      return;
  }
}

void Image::Draw(const CanvasNode& node, DrawList& out) {
  Color c = FinalColor(color_, node.alpha);
  if (c.a <= 0 || node.rect.width <= 0 || node.rect.height <= 0) return;
  if (type_ == Type::Filled && fillAmount_ <= 0) return;
  Rect drawn = DrawnRect(node.rect);
  // A panel slid off the screen costs its meshes every frame for nothing.
  if (!node.Shows(drawn)) return;
  // The height is negative because the element's y goes up while v goes down the texture, so the
  // bottom edge starts at v = 1.
  Rect uv{0, 1, 1, -1};
  if (sprite_ && sprite_->texture && sprite_->texture->size.x > 0 && sprite_->texture->size.y > 0) {
    Vec2 ts = sprite_->texture->size;
    const Rect& sr = sprite_->rect;
    // For a 256 x 256 texture and a sprite at (64, 0) sized 64 x 128 this gives {0.25, 0.5, 0.25,
    // -0.5}.
    uv = {sr.x / ts.x, sr.yMax() / ts.y, sr.width / ts.x, -sr.height / ts.y};
  }
  // The command is added only after all the early returns, so an unseen image leaves no empty
  // command in the list.
  DrawCommand& cmd = node.NewCommand(out);
  TextureFor(node, drawn, cmd.texture);
  ImageMesh mesh(node, cmd, c, uv);
  WriteMesh(mesh, drawn);
}

}  // namespace engine

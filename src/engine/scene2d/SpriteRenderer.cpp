/*
 * Turns a sprite into one quad in the draw list, and keeps the shared list of enabled renderers in
 * order of enabling. Draw builds the corners in local units, takes them through the object's
 * matrix and then the camera, and pairs them with texture coordinates. It does no sorting:
 * commands are added in the order Draw is called.
 */
#include "engine/scene2d/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/scene2d/Camera.h"

namespace engine {
namespace {
std::vector<SpriteRenderer*>& Enabled() {
  static std::vector<SpriteRenderer*> renderers;
  return renderers;
}

// The object's path written into `out` in place: a reused command keeps its
// string's storage, so a steady frame of sprites allocates nothing here.
void WritePath(const GameObject& object, std::string& out) {
  // Collected from the object upward and written in reverse. Past 32 levels the topmost ancestors
  // are dropped from the path.
  const GameObject* chain[32];
  int depth = 0;
  for (const GameObject* o = &object; o && depth < 32; o = o->parent()) chain[depth++] = o;
  out.clear();
  for (int i = depth - 1; i >= 0; --i) {
    out += chain[i]->name();
    if (i > 0) out += '/';
  }
}
}  // namespace

void SpriteRenderer::Reflect(FieldSet<SpriteRenderer>& f) {
  f.Setter("sprite", &SpriteRenderer::sprite)
      .Setter("color", &SpriteRenderer::color)
      .Setter("flipX", &SpriteRenderer::flipX)
      .Setter("flipY", &SpriteRenderer::flipY)
      .Setter("sortingLayer", &SpriteRenderer::sortingLayerName)
      .Setter("sortingOrder", &SpriteRenderer::sortingOrder);
}

ENGINE_REGISTER_COMPONENT(SpriteRenderer);

const std::vector<SpriteRenderer*>& SpriteRenderer::enabledRenderers() { return Enabled(); }

void SpriteRenderer::OnEnable() { Enabled().push_back(this); }

void SpriteRenderer::OnDisable() {
  auto& list = Enabled();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void SpriteRenderer::Draw(const Camera& camera, DrawList& out) const {
  if (!sprite_ || color_.a <= 0) return;
  const Sprite& s = *sprite_;
  const Vec2 size = s.size() / Transform::kPixelsPerUnit;
  // Also keeps the divisions by s.size() below away from zero.
  if (size.x <= 0 || size.y <= 0) return;
  const Matrix4x4 m = transform()->localToWorldMatrix();
  // The pivot is a fraction of the size: 0.5 on a sprite 2 units wide puts its edges at -1 and 1.
  const float x0 = -s.pivot.x * size.x, y0 = -s.pivot.y * size.y;
  const Vec2 local[4] = {{x0, y0}, {x0, y0 + size.y}, {x0 + size.x, y0 + size.y}, {x0 + size.x, y0}};
  // Without a usable texture size the sprite's own size stands in, so the coordinates stay finite.
  Vec2 ts = s.texture && s.texture->size.x > 0 && s.texture->size.y > 0 ? s.texture->size : s.size();
  float u0 = s.rect.x / ts.x, u1 = s.rect.xMax() / ts.x, vTop = s.rect.y / ts.y, vBottom = s.rect.yMax() / ts.y;
  // Flipping swaps texture coordinates and leaves the corners alone, so the quad keeps its place
  // even with an off-centre pivot.
  if (flipX_) std::swap(u0, u1);
  if (flipY_) std::swap(vTop, vBottom);
  const Vec2 uv[4] = {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}};

  DrawCommand& cmd = out.Add();
  if (s.texture) {
    // The art is rasterised at the size it covers on screen.
    float k = camera.pixelsPerUnit();
    float sx = Vec3{m.at(0, 0), m.at(1, 0), 0}.Length(), sy = Vec3{m.at(0, 1), m.at(1, 1), 0}.Length();
    cmd.texture.kind = DrawTexture::Kind::Image;
    cmd.texture.key = s.texture->file;
    // The size requested is for the whole texture, not just the sprite's part: a sprite 100 wide
    // in a texture 400 wide, covering 50 screen pixels, asks for 200.
    cmd.texture.pixelWidth = std::max(1, static_cast<int>(std::lround(size.x * sx * k * ts.x / s.size().x)));
    cmd.texture.pixelHeight = std::max(1, static_cast<int>(std::lround(size.y * sy * k * ts.y / s.size().y)));
  }
  const Vec3 eye = camera.transform()->position();
  for (int i = 0; i < 4; ++i) {
    Vec3 w = m.MultiplyPoint({local[i].x, local[i].y, 0});
    Vec3 p = camera.WorldToScreenPoint(w, eye);
    cmd.vertices.push_back({{p.x, p.y}, color_, uv[i]});
  }
  cmd.indices = {0, 1, 2, 0, 2, 3};
  WritePath(*gameObject(), cmd.source);
}

}  // namespace engine

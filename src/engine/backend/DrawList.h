#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace engine {

// Screen space is the 1080 x 1920 reference, origin at the top left, y down; the
// backend scales it to the window and letterboxes the rest.
constexpr int kReferenceWidth = 1080;
constexpr int kReferenceHeight = 1920;

struct DrawVertex {
  Vec2 position;  // reference pixels
  Color color;    // multiplies the texture
  Vec2 uv;        // 0..1 across the texture
};

// Where a command's texture comes from. Images are named by resource path and
// rasterised by the backend at `pixelWidth` x `pixelHeight` reference pixels (vector
// art stays sharp at every size); text runs are rendered white, so one texture can
// be tinted for the text and for its outline copies.
struct DrawTexture {
  enum class Kind { None, Image, Text };
  Kind kind = Kind::None;
  std::string key;  // image resource path, or the UTF-8 text of a run
  int pixelWidth = 0, pixelHeight = 0;
  int fontSize = 0;  // text runs only

  bool operator==(const DrawTexture&) const = default;
};

// One batch of textured triangles, clipped to `clipRect` when `clip` is set.
struct DrawCommand {
  DrawTexture texture;
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  bool clip = false;
  Rect clipRect;
  std::string source;  // object path, for tests and debugging
};

struct DrawList {
  Color clearColor = Color::Black();
  std::vector<DrawCommand> commands;

  // Appends an empty command. It reuses the storage of a command cleared away
  // before, so a frame that draws what the last one drew allocates nothing.
  DrawCommand& Add() {
    if (spare_.empty()) return commands.emplace_back();
    DrawCommand& c = commands.emplace_back(std::move(spare_.back()));
    spare_.pop_back();
    c.texture.kind = DrawTexture::Kind::None;
    c.texture.key.clear();
    c.texture.pixelWidth = c.texture.pixelHeight = c.texture.fontSize = 0;
    c.vertices.clear();
    c.indices.clear();
    c.clip = false;
    c.clipRect = {};
    c.source.clear();
    return c;
  }

  void Clear() {
    for (auto& c : commands) spare_.push_back(std::move(c));
    commands.clear();
    clearColor = Color::Black();
  }

 private:
  std::vector<DrawCommand> spare_;
};

}  // namespace engine

#pragma once
#include "engine/backend/DrawList.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace engine {

// Where the 1080 x 1920 reference lands in an output of real pixels: scaled to fit
// whole, centred, the rest left as bars.
struct Letterbox {
  float scale = 1;
  Vec2 offset;

  static Letterbox Fit(int outputWidth, int outputHeight) {
    Letterbox box;
    float sx = outputWidth / static_cast<float>(kReferenceWidth);
    float sy = outputHeight / static_cast<float>(kReferenceHeight);
    box.scale = sx < sy ? sx : sy;
    box.offset = {(outputWidth - kReferenceWidth * box.scale) / 2, (outputHeight - kReferenceHeight * box.scale) / 2};
    return box;
  }

  Vec2 ToOutput(Vec2 reference) const { return reference * scale + offset; }
  Vec2 ToReference(Vec2 output) const { return (output - offset) / scale; }
  Rect ToOutput(const Rect& r) const {
    return {r.x * scale + offset.x, r.y * scale + offset.y, r.width * scale, r.height * scale};
  }
  Rect reference() const { return ToOutput(Rect{0, 0, kReferenceWidth, kReferenceHeight}); }
};

}  // namespace engine

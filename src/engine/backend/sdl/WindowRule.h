#pragma once

namespace engine {

// The windowed size: the largest window of the game's aspect that fits about 90 %
// of the display's usable area (for a portrait game, 90 % of its height).
struct WindowRule {
  static constexpr float kDisplayShare = 0.9f;
  int width = 0, height = 0;

  static WindowRule Fit(int displayWidth, int displayHeight, int aspectWidth, int aspectHeight) {
    if (aspectWidth <= 0 || aspectHeight <= 0) aspectWidth = 9, aspectHeight = 16;
    float h = displayHeight * kDisplayShare;
    float w = h * aspectWidth / aspectHeight;
    if (w > displayWidth * kDisplayShare) {
      w = displayWidth * kDisplayShare;
      h = w * aspectHeight / aspectWidth;
    }
    return {static_cast<int>(w), static_cast<int>(h)};
  }
};

}  // namespace engine

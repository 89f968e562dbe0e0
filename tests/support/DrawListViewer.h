#pragma once
#include <string>
#include <vector>

#include "engine/backend/DrawList.h"

namespace testing_support {

// Reads a frame's draw list the way a test asks about it: which commands an
// object made, in which order, covering what.
class DrawListViewer {
 public:
  explicit DrawListViewer(const engine::DrawList& list) : list_(list) {}

  // Commands whose source is exactly `path`, in draw order.
  std::vector<const engine::DrawCommand*> BySource(const std::string& path) const;
  // Index of the first command from `path`, or -1.
  int IndexOf(const std::string& path) const;
  // The text of every text run, in draw order.
  std::vector<std::string> Texts() const;
  // Screen bounds of a command's vertices.
  static engine::Rect Bounds(const engine::DrawCommand& cmd);
  // Sum of the areas of a command's triangles.
  static float Area(const engine::DrawCommand& cmd);

 private:
  const engine::DrawList& list_;
};

}  // namespace testing_support

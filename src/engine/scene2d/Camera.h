#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec3.h"

namespace engine {

// An orthographic view of the 2D scene, looking along +z at the reference screen.
// World space has y up, Transform::kPixelsPerUnit reference pixels to a unit at the
// default orthographicSize (half the screen's height in units: 9.6); screen space
// is reference pixels with the origin top left and y down. The camera's own
// rotation and scale are ignored.
//
// Camera::main() is the first enabled camera marked `main` (scene field
// "main": true), as a scene's "Main Camera" is.
class Camera : public Component {
 public:
  static void Reflect(FieldSet<Camera>& fields);
  static Camera* main();

  float orthographicSize() const { return orthographicSize_; }
  void orthographicSize(float s) { orthographicSize_ = s > 0.001f ? s : 0.001f; }
  Color backgroundColor() const { return backgroundColor_; }
  void backgroundColor(Color c) { backgroundColor_ = c; }
  bool isMain() const { return main_; }
  void isMain(bool v) { main_ = v; }

  // Screen pixels per world unit.
  float pixelsPerUnit() const;
  // z of the result is the camera's z plus the screen point's z (its depth).
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // z of the result is the point's depth in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // The same with the camera's position already known (a frame of many sprites).
  Vec3 WorldToScreenPoint(Vec3 world, Vec3 eye) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = 9.6f;
  Color backgroundColor_{0.19f, 0.3f, 0.47f, 1};
  bool main_ = false;
};

}  // namespace engine

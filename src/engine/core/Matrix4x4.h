#pragma once
#include "engine/core/Vec3.h"

namespace engine {

// Column-major affine transform. The screen is 2D, but transforms keep a full 3D
// rotation so that turning a sprite about Y or X narrows and mirrors it exactly as
// an orthographic view of the turned card would.
struct Matrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4x4 Identity() { return {}; }
  // Euler angles in degrees, applied Z first, then X, then Y.
  static Matrix4x4 Rotate(Vec3 eulerDegrees);
  static Matrix4x4 TRS(Vec3 t, Vec3 eulerDegrees, Vec3 s);

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vec3 MultiplyPoint(Vec3 p) const;
  Vec3 MultiplyVector(Vec3 v) const;
  Matrix4x4 InverseAffine() const;

  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }
};

}  // namespace engine

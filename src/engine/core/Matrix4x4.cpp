/*
 * Builds, combines and inverts affine transforms that act on column vectors, so in a product the
 * right-hand factor applies first. TRS scales a point, then rotates it, then moves it, with the
 * rotation composed from three single-plane turns. MultiplyPoint includes the translation and
 * MultiplyVector leaves it out, which InverseAffine relies on to invert the translation
 * separately.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

Matrix4x4 RotateAxis(int a, int b, float degrees) {
  // Rotation in the plane of axes a and b (a→b positive).
  Matrix4x4 r;
  float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  // Snaps rounding noise to zero: the cosine of 90 degrees comes out near -4.4e-8 in float, which
  // would leave stray terms in quarter turns.
  if (std::fabs(c) < 1e-7f) c = 0;
  if (std::fabs(s) < 1e-7f) s = 0;
  r.at(a, a) = c;
  r.at(a, b) = -s;
  r.at(b, a) = s;
  r.at(b, b) = c;
  return r;
}
}  // namespace

Matrix4x4 Matrix4x4::Rotate(Vec3 e) {
  Matrix4x4 rz = RotateAxis(0, 1, e.z);
  Matrix4x4 rx = RotateAxis(1, 2, e.x);
  Matrix4x4 ry = RotateAxis(2, 0, e.y);
  return ry * rx * rz;
}

Matrix4x4 Matrix4x4::TRS(Vec3 t, Vec3 e, Vec3 s) {
  // Most UI rectangles never turn: skip the trigonometry and three products.
  Matrix4x4 r = (e.x == 0 && e.y == 0 && e.z == 0) ? Matrix4x4{} : Rotate(e);
  // Scaling the columns equals multiplying by a scale matrix on the right, so scale acts before
  // rotation.
  for (int c = 0; c < 3; ++c) {
    float k = c == 0 ? s.x : c == 1 ? s.y : s.z;
    for (int row = 0; row < 3; ++row) r.at(row, c) *= k;
  }
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, col);
      r.at(row, col) = sum;
    }
  return r;
}

Vec3 Matrix4x4::MultiplyPoint(Vec3 p) const {
  return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
          at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
          at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vec3 Matrix4x4::MultiplyVector(Vec3 v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::InverseAffine() const {
  // Inverse of the 3x3 linear part by cofactors, then the translation.
  float a = at(0, 0), b = at(0, 1), c = at(0, 2);
  float d = at(1, 0), e = at(1, 1), f = at(1, 2);
  float g = at(2, 0), h = at(2, 1), i = at(2, 2);
  float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  Matrix4x4 r;
  // A flattened transform, such as one with a zero scale, has no inverse; the caller gets the
  // identity, without translation.
  if (std::fabs(det) < 1e-12f) return r;
  float k = 1.f / det;
  r.at(0, 0) = (e * i - f * h) * k;
  r.at(0, 1) = (c * h - b * i) * k;
  r.at(0, 2) = (b * f - c * e) * k;
  r.at(1, 0) = (f * g - d * i) * k;
  r.at(1, 1) = (a * i - c * g) * k;
  r.at(1, 2) = (c * d - a * f) * k;
  r.at(2, 0) = (d * h - e * g) * k;
  r.at(2, 1) = (b * g - a * h) * k;
  r.at(2, 2) = (a * e - b * d) * k;
  // Scale 2 with translation 10 inverts to 0.5 and -5, so 2p + 10 maps back to p.
  Vec3 t = r.MultiplyVector({at(0, 3), at(1, 3), at(2, 3)});
  r.at(0, 3) = -t.x;
  r.at(1, 3) = -t.y;
  r.at(2, 3) = -t.z;
  return r;
}

}  // namespace engine

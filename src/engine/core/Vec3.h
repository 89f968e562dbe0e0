/*
 * Provides a three-float value type with per-component arithmetic, and converts to and from Vec2
 * by dropping or adding z.
 */
#pragma once
#include <cmath>

#include "engine/core/Vec2.h"

namespace engine {

struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Explicit, so a Vec2 does not turn into a Vec3 unnoticed; the two-float constructor above also
  // leaves z at 0.
  constexpr explicit Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}

  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;

  static constexpr Vec3 One() { return {1, 1, 1}; }
  static constexpr Vec3 Forward() { return {0, 0, 1}; }
  // Does not clamp t, so values outside 0..1 go past the ends; t = 1 can miss b by rounding.
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

}  // namespace engine

/*
 * Turns JSON values into typed C++ field values, picking the conversion at compile time from the
 * field's type. Simple values are checked here or in detail, enumerations go through EnumNames,
 * shared_ptr fields through Resources, and lists recurse into the reader of their element. Read
 * reports bad input through ctx.Fail, which must not return: some readers end in that call, and
 * others convert right after it.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/io/EnumNames.h"
#include "engine/io/LoadContext.h"
#include "engine/io/Resources.h"

namespace engine {

class GameObject;

// Reads one field value of a scene file. Specialised per value type; resources
// (held as shared_ptr) are loaded by path, references (Ref) by object path.
template <class V, class Enable = void>
struct FieldReader;

// EnumNames is only declared in general, so a type without a specialisation fails this test. The
// specialisation must be visible before the enumeration is first read.
template <class V>
concept HasEnumNames = requires {
  EnumNames<V>::values;
};

namespace detail {
float Number(const nlohmann::json& j, LoadContext& ctx);
Color ParseColor(const nlohmann::json& j, LoadContext& ctx);
std::vector<float> Floats(const nlohmann::json& j, std::size_t n, LoadContext& ctx);
// This trait and those for Ref and vector expose the wrapped type as Element only on a match, so
// test value before naming it.
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
  using Element = T;
};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Element = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
  using Element = T;
};
// A vector of Ref also satisfies IsVector, so code that treats the two differently must test this
// one first.
template <class T>
struct IsRefList : std::false_type {};
template <class T>
struct IsRefList<std::vector<Ref<T>>> : std::true_type {};
}  // namespace detail

template <>
struct FieldReader<bool> {
  static bool Read(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected true or false");
    return j.get<bool>();
  }
};

template <class V>
struct FieldReader<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
  static V Read(const nlohmann::json& j, LoadContext& ctx) {
    if constexpr (std::is_integral_v<V>) {
      // The JSON parser stores 3.0 as a floating-point number, so it is refused here, while a
      // float field accepts both 3 and 3.5.
      if (!j.is_number_integer()) ctx.Fail("expected a whole number");
      return static_cast<V>(j.get<long long>());
    } else {
      return static_cast<V>(detail::Number(j, ctx));
    }
  }
};

template <>
struct FieldReader<std::string> {
  static std::string Read(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected text");
    return j.get<std::string>();
  }
};

template <>
struct FieldReader<Vec2> {
  static Vec2 Read(const nlohmann::json& j, LoadContext& ctx) {
    auto f = detail::Floats(j, 2, ctx);
    return {f[0], f[1]};
  }
};

template <>
struct FieldReader<Vec3> {
  static Vec3 Read(const nlohmann::json& j, LoadContext& ctx) {
    // The third number may be left out: [4, 5] becomes (4, 5, 0). Any other length meets the
    // three-number check below.
    if (j.is_array() && j.size() == 2) {
      auto f = detail::Floats(j, 2, ctx);
      return {f[0], f[1], 0};
    }
    auto f = detail::Floats(j, 3, ctx);
    return {f[0], f[1], f[2]};
  }
};

template <>
struct FieldReader<Rect> {
  static Rect Read(const nlohmann::json& j, LoadContext& ctx) {
    auto f = detail::Floats(j, 4, ctx);
    return {f[0], f[1], f[2], f[3]};
  }
};

template <>
struct FieldReader<Color> {
  static Color Read(const nlohmann::json& j, LoadContext& ctx) { return detail::ParseColor(j, ctx); }
};

template <class E>
requires HasEnumNames<E>
struct FieldReader<E> {
  static E Read(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a member name");
    std::string name = j.get<std::string>();
    std::string known;
    for (const auto& [n, v] : EnumNames<E>::values) {
      // The match is exact, including case. Names passed over are collected, so a failure can list
      // every accepted member.
      if (name == n) return v;
      known += known.empty() ? n : std::string(", ") + n;
    }
    ctx.Fail("unknown member \"" + name + "\" (one of " + known + ")");
  }
};

template <class R>
struct FieldReader<std::shared_ptr<R>> {
  static std::shared_ptr<R> Read(const nlohmann::json& j, LoadContext& ctx) {
    // null leaves the field without a resource, and must be handled before the string check that
    // would refuse it.
    if (j.is_null()) return nullptr;
    if (!j.is_string()) ctx.Fail("expected a resource path");
    std::string path = j.get<std::string>();
    if (!Resources::Exists<R>(path)) ctx.Fail("no resource at \"" + path + "\"");
    try {
      return Resources::Load<R>(path);
    } catch (const AssetError& e) {
      // Passing the message through ctx ties a broken resource to the load that named it; other
      // exception types go up unchanged.
      ctx.Fail(e.what());
    }
  }
};

template <class T>
struct FieldReader<std::vector<T>> {
  static std::vector<T> Read(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list");
    std::vector<T> out;
    // Lists can nest, and the first bad element fails the whole list. An empty array gives an
    // empty vector.
    for (const auto& item : j) out.push_back(FieldReader<T>::Read(item, ctx));
    return out;
  }
};

}  // namespace engine

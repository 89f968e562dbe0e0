#pragma once
#include <utility>

namespace engine {

// Specialise for an enumeration that scene files name by member:
//   template <> struct EnumNames<Image::FillMethod> {
//     static constexpr std::pair<const char*, Image::FillMethod> values[] = {{"Horizontal", ...}};
//   };
template <class E>
struct EnumNames;

}  // namespace engine

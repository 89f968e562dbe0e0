/*
 * Checks and converts the numbers and colours that the FieldReader specialisations hand over. Each
 * check relies on ctx.Fail not returning, since the code after it assumes the shape just tested.
 */
#include "engine/io/FieldReader.h"

#include <cctype>

namespace engine::detail {

float Number(const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_number()) ctx.Fail("expected a number");
  return j.get<float>();
}

std::vector<float> Floats(const nlohmann::json& j, std::size_t n, LoadContext& ctx) {
  if (!j.is_array() || j.size() != n) ctx.Fail("expected a list of " + std::to_string(n) + " numbers");
  std::vector<float> out;
  for (const auto& v : j) out.push_back(Number(v, ctx));
  return out;
}

Color ParseColor(const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_array()) {
    if (j.size() != 3 && j.size() != 4) ctx.Fail("a colour is [r, g, b] or [r, g, b, a] in 0..1");
    auto f = Floats(j, j.size(), ctx);
    return {f[0], f[1], f[2], j.size() == 4 ? f[3] : 1.f};
  }
  if (!j.is_string()) ctx.Fail("a colour is \"#rrggbb\", \"#rrggbbaa\" or a list of numbers");
  std::string s = j.get<std::string>();
  bool ok = s.size() == 7 || s.size() == 9;
  ok = ok && s[0] == '#';
  // Every digit is checked here because std::stoi stops quietly at a bad one and would read "1g"
  // as 1.
  for (std::size_t i = 1; ok && i < s.size(); ++i) ok = std::isxdigit(static_cast<unsigned char>(s[i])) != 0;
  if (!ok) ctx.Fail("bad colour \"" + s + "\" (expected #rrggbb or #rrggbbaa)");
  auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(std::stoi(s.substr(at, 2), nullptr, 16)); };
  // "#ff8000" gives 255, 128, 0 and, having no fourth pair, an alpha of 255.
  return Color::FromBytes(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 255);
}

}  // namespace engine::detail

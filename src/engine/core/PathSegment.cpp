/*
 * Splits a trailing [n] off a name, and keeps the whole text as the name with index 0 when the
 * suffix is malformed.
 */
#include "engine/core/PathSegment.h"

#include <cctype>

namespace engine {

PathSegment PathSegment::Parse(const std::string& text) {
  PathSegment seg{text, 0};
  if (text.size() < 3 || text.back() != ']') return seg;
  auto open = text.rfind('[');
  if (open == std::string::npos || open == 0) return seg;
  std::string digits = text.substr(open + 1, text.size() - open - 2);
  // At most six digits keep std::stoi within int range.
  if (digits.empty() || digits.size() > 6) return seg;
  for (char ch : digits)
    if (!std::isdigit(static_cast<unsigned char>(ch))) return seg;
  seg.name = text.substr(0, open);
  seg.index = std::stoi(digits);
  return seg;
}

}  // namespace engine

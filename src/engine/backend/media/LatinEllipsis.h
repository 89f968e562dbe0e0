#pragma once
#include <string>

namespace engine {

// The game's font draws U+2026 (…) at mid-height, as Japanese and Chinese set it;
// Latin text sets it on the baseline. An ellipsis that follows a character below
// the CJK blocks (or, at the start, precedes one) becomes three full stops, so
// "Loading…" reads as Latin type would show it and "読み込み中…" keeps its own.
// Measuring and drawing both go through it, so widths stay exact.
std::string WithLatinEllipses(const std::string& utf8);

}  // namespace engine

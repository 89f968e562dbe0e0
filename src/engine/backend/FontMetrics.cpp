/*
 * Holds one process-wide pointer, null until SetCurrent, which is never deleted here.
 */
#include "engine/backend/FontMetrics.h"

namespace engine {
namespace {
FontMetrics* current = nullptr;
}

FontMetrics* FontMetrics::Current() { return current; }
void FontMetrics::SetCurrent(FontMetrics* metrics) { current = metrics; }

}  // namespace engine

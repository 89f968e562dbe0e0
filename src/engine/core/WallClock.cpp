/*
 * Asks the installed source for the date and time, or the host's clock while the source is empty.
 */
#include "engine/core/WallClock.h"

namespace engine {
namespace {
WallClock::Source& CurrentSource() {
  static WallClock::Source source;
  return source;
}
}  // namespace

DateTime WallClock::Now() { return CurrentSource() ? CurrentSource()() : DateTime::HostNow(); }

void WallClock::SetSource(Source source) { CurrentSource() = std::move(source); }

}  // namespace engine

#pragma once

namespace engine {

// How a shake moves: `strength` is the largest offset from the resting point (in
// the position's units), `vibrato` the number of direction changes per second,
// `randomness` the largest random turn (degrees, 0..180) away from reversing
// each time; `snapping` rounds positions to whole units and `fadeOut` shrinks
// the offsets towards the end.
struct ShakeDef {
  float strength = 100;
  float vibrato = 10;
  float randomness = 90;
  bool snapping = false;
  bool fadeOut = true;
};

}  // namespace engine

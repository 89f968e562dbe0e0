#pragma once

namespace engine {

// How a looping tween starts its next pass: from the start again, or back the way
// it came (every second pass plays backward).
enum class LoopType { Restart, Yoyo };

}  // namespace engine

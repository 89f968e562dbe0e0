#pragma once

namespace synth {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

}  // namespace synth

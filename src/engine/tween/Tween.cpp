#include "engine/tween/Tween.h"

namespace engine {

// Each control keeps the state alive through its call: a callback it runs may
// reassign the very handle it was called on.

void Tween::Play() {
  if (auto keep = state_) keep->Play();
}

void Tween::Pause() {
  if (auto keep = state_) keep->Pause();
}

void Tween::Rewind() {
  if (auto keep = state_) keep->Rewind();
}

void Tween::Restart() {
  if (auto keep = state_) keep->Restart();
}

void Tween::Complete() {
  if (auto keep = state_) keep->Complete();
}

void Tween::Kill() {
  if (auto keep = state_) keep->Kill();
}

}  // namespace engine

/*
 * Holds one unowned, program-wide device pointer, null until set; setting replaces it without
 * deleting.
 */
#include "engine/backend/AudioDevice.h"

namespace engine {
namespace {
AudioDevice* current = nullptr;
}

AudioDevice* AudioDevice::Current() { return current; }
void AudioDevice::SetCurrent(AudioDevice* device) { current = device; }

}  // namespace engine

#include "engine/backend/media/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
bool silent = false;
}

bool Mixer::isOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }
bool Mixer::isSilent() { return isOpen() && silent; }

void Mixer::Close() {
  while (isOpen()) Mix_CloseAudio();
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::Open(const char* driver) {
  Close();
  // The hint outranks SDL_AUDIODRIVER only when we name a driver ourselves.
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  else SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  Mix_Init(MIX_INIT_OGG);
  // No format changes allowed: SDL converts, and every clip keeps one layout.
  ok = ok && Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kChannels, 1024, nullptr, 0) == 0;
  // A driver that opened no device stays up until Close: quitting it now would
  // wait for its device-watching thread (ALSA's sleeps 100 ms at a time).
  if (!ok) Log::Info("audio: no sound device on the ", driver ? driver : "system's", " driver (", Mix_GetError(), ")");
  silent = ok && driver && std::string(driver) == "dummy";
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return ok;
}

bool Mixer::OpenPlayback() { return Open(nullptr); }

bool Mixer::EnsureOpen() { return isOpen() || Open("dummy"); }

}  // namespace engine

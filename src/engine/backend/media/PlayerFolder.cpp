/*
 * Copies SDL's preference path into a string and frees SDL's buffer; a null path gives an empty
 * string.
 */
#include "engine/backend/media/PlayerFolder.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

std::string PlayerFolder::Find() {
  char* found = SDL_GetPrefPath("TowerPop", "TowerPop");
  if (!found) {
    Log::Error("there is no folder for the player's data (", SDL_GetError(), ")");
    return {};
  }
  std::string folder = found;
  SDL_free(found);
  return folder;
}

}  // namespace engine

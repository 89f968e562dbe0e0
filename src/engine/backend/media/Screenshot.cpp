/*
 * Draws a list into a memory surface through a temporary software renderer, and can write the
 * result as PNG. Save calls Render at its default size and returns false if either step fails. The
 * surface must outlive the renderer drawing into it; its unique_ptr frees it on the early returns.
 */
#include "engine/backend/media/Screenshot.h"

#include <SDL_image.h>

#include "engine/backend/media/DrawListRenderer.h"
#include "engine/core/Log.h"

namespace engine {

Screenshot::Surface Screenshot::Render(const DrawList& list, TtfFontMetrics& fonts, int width, int height) {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    Log::Error("screenshot: ", SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
  if (!renderer) {
    Log::Error("screenshot: ", SDL_GetError());
    return nullptr;
  }
  {
    DrawListRenderer drawer(renderer, fonts);
    drawer.Draw(list);
    // Flushes drawing commands SDL may still hold batched, so the surface has its pixels before it
    // is returned.
    SDL_RenderPresent(renderer);
  }  // the textures go before their renderer
  SDL_DestroyRenderer(renderer);
  return surface;
}

bool Screenshot::Save(const DrawList& list, TtfFontMetrics& fonts, const std::string& file) {
  Surface surface = Render(list, fonts);
  if (!surface) return false;
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    Log::Error(file, ": cannot write the screenshot: ", IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine

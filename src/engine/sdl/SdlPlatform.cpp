/*
 * Copies SDL's per-user folder path, frees the original and strips trailing slashes except from
 * "/".
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>

namespace yh {

std::string DefaultDataDir() {
  char* p = SDL_GetPrefPath("youhe", "youhe");
  if (!p) return "";
  std::string dir = p;
  SDL_free(p);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

}  // namespace yh

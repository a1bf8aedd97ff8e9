/*
 * Moves pictures between PNG files and tightly packed pixel buffers through SDL surfaces, which
 * are freed before returning.
 */
#include "engine/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/log/Log.h"

namespace yh {

bool ReadPng(const std::string& path, std::vector<std::uint8_t>& rgba, int& width, int& height) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) {
    Log::Warning("png: cannot read " + path + ": " + IMG_GetError());
    return false;
  }
  // ABGR8888 names a packed 32-bit value; on a little-endian machine its bytes lie in memory as R,
  // G, B, A.
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(s);
  if (!c) return false;
  width = c->w;
  height = c->h;
  rgba.resize(static_cast<size_t>(width) * height * 4);
  // SDL may pad rows, so pitch can exceed width * 4 and one copy of the whole block would skew the
  // picture.
  for (int y = 0; y < height; ++y)
    std::memcpy(rgba.data() + static_cast<size_t>(y) * width * 4, static_cast<const std::uint8_t*>(c->pixels) + y * c->pitch,
                static_cast<size_t>(width) * 4);
  SDL_FreeSurface(c);
  return true;
}

bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return false;
  // The surface borrows rgba's memory, which must outlive it; freeing the surface leaves the
  // vector alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                      width * 4, SDL_PIXELFORMAT_ABGR8888);
  bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) Log::Error("png: cannot write " + path + ": " + IMG_GetError());
  if (s) SDL_FreeSurface(s);
  return ok;
}

}  // namespace yh

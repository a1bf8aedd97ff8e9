/* The floor the game's start-up is measured against (built by the start-up
 * benchmark): a bare SDL2 + SDL_image
 * + SDL_ttf program that shows the reference scene (the same pictures, a
 * dialogue box and the same line of text in the same font) in a window of the
 * same size, with the same marker protocol as the game: after the first
 * SDL_RenderPresent, the wall clock in nanoseconds goes to $ANCHOR_MARKER,
 * and with ANCHOR_EXIT=1 the program closes.
 *
 *   anchor_floor [WIDTHxHEIGHT]      (default 720x1600) */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <chrono>

static SDL_Texture* Load(SDL_Renderer* r, const char* dir, const char* file) {
  char path[4096];
  snprintf(path, sizeof path, "%s/%s", dir, file);
  SDL_Texture* t = IMG_LoadTexture(r, path);
  if (!t) fprintf(stderr, "anchor_floor: %s: %s\n", path, IMG_GetError());
  return t;
}

int main(int argc, char** argv) {
  int w = 720, h = 1600;
  if (argc > 1 && sscanf(argv[1], "%dx%d", &w, &h) != 2) return 2;
  const char* assets = getenv("ANCHOR_ASSETS");
  const char* fontPath = getenv("ANCHOR_FONT");
  const char* marker = getenv("ANCHOR_MARKER");
  const char* exitAfter = getenv("ANCHOR_EXIT");
  if (!assets || !fontPath) {
    fprintf(stderr, "anchor_floor: set ANCHOR_ASSETS and ANCHOR_FONT\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) || TTF_Init() != 0) {
    fprintf(stderr, "anchor_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* win = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : NULL;
  if (!r) {
    fprintf(stderr, "anchor_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RenderSetLogicalSize(r, 720, 1600);
  SDL_Texture* bg = Load(r, assets, "bg.png");
  SDL_Texture* sprite = Load(r, assets, "sprite.png");
  TTF_Font* font = TTF_OpenFont(fontPath, 32);
  if (!bg || !sprite || !font) return 1;
  SDL_Color ink = {0xE6, 0xDC, 0xCB, 0xFF};
  SDL_Surface* line = TTF_RenderUTF8_Blended_Wrapped(font, "夜深了，河面上漂来一盏没有主人的灯。", ink, 620);
  SDL_Texture* text = line ? SDL_CreateTextureFromSurface(r, line) : NULL;
  if (!text) return 1;
  SDL_Rect textRect = {50, 1210, line->w, line->h};
  SDL_FreeSurface(line);

  /* Draws, then sleeps in SDL_WaitEvent until the window needs drawing
   * again: a still screen costs nothing, as a careful bare program's does. */
  int shown = 0, draw = 1;
  for (;;) {
    SDL_Event e;
    int quit = 0;
    if (shown && SDL_WaitEvent(&e)) {
      do {
        if (e.type == SDL_QUIT) quit = 1;
        if (e.type == SDL_WINDOWEVENT) draw = 1;
      } while (SDL_PollEvent(&e));
    }
    if (quit) break;
    if (!draw) continue;
    draw = 0;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderCopy(r, bg, NULL, NULL);
    SDL_Rect spriteRect = {160, 400, 400, 900};
    SDL_RenderCopy(r, sprite, NULL, &spriteRect);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_Rect box = {20, 1240 - 50, 680, 300};
    SDL_SetRenderDrawColor(r, 20, 16, 14, 230);
    SDL_RenderFillRect(r, &box);
    SDL_SetRenderDrawColor(r, 180, 150, 100, 255);
    SDL_RenderDrawRect(r, &box);
    SDL_RenderCopy(r, text, NULL, &textRect);
    SDL_RenderPresent(r);
    if (!shown) {
      shown = 1;
      if (marker && *marker) {
        // The wall clock, as the game writes it (CLOCK_REALTIME on Linux).
        const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::system_clock::now().time_since_epoch()).count();
        FILE* f = fopen(marker, "w");
        if (f) {
          fprintf(f, "%lld\n", now);
          fclose(f);
        }
      }
      if (exitAfter && strcmp(exitAfter, "1") == 0) break;
    }
  }
  SDL_DestroyTexture(text);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(win);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return 0;
}

#pragma once
// The SDL calls of one SceneRenderer frame, kept for replay (the render
// benchmark's floor draws exactly these with nothing around them). Includes
// SDL: only engine/sdl and the benchmarks use it. Camera-view passes (their
// render-target switches) are not recorded.
#include <SDL.h>

#include <vector>

namespace yh {

struct RenderCommand {
  enum class Kind { Clear, Clip, Geometry } kind = Kind::Geometry;
  SDL_Rect clip{};             // Clip: the rectangle, when clipOn
  bool clipOn = false;
  SDL_Texture* texture = nullptr;  // Geometry (owned by the renderer's caches)
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

// Replays recorded commands on the renderer they were recorded from.
inline void Replay(SDL_Renderer* r, const std::vector<RenderCommand>& commands) {
  for (const auto& c : commands) {
    switch (c.kind) {
      case RenderCommand::Kind::Clear:
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        break;
      case RenderCommand::Kind::Clip: SDL_RenderSetClipRect(r, c.clipOn ? &c.clip : nullptr); break;
      case RenderCommand::Kind::Geometry:
        SDL_RenderGeometry(r, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()), c.indices.data(),
                           static_cast<int>(c.indices.size()));
        break;
    }
  }
}

}  // namespace yh

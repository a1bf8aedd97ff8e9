/*
 * Gathers frame time and, past the interval, moves the single child image and restarts its
 * flicker, so one node serves for every spot.
 */
#include "stage/BlackPointPanel.h"

#include <random>

#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/Widgets.h"

namespace yh {

void BlackPointPanel::Update(float dt) {
  startTime += dt;
  if (startTime > kInterval) {
    PlaceSpot();
    // Time beyond the interval is discarded, so spots are never closer than kInterval apart
    // through Update.
    startTime = 0;
  }
}

void BlackPointPanel::PlaceSpot() {
  Node* self = GetNode();
  Node* spot = self ? self->ChildAt(0) : nullptr;
  Image* image = spot ? spot->Get<Image>() : nullptr;
  Engine* engine = GetEngine();
  if (!image || !engine) return;
  std::mt19937& rng = engine->Random();
  // Bounds of the overlay's rectangle in world space, truncated to whole
  // pixels; a degenerate rectangle puts the spot at its centre.
  const Vec2 centre = self->WorldPosition();
  const Vec2 half = self->size * 0.5f;
  const int left = static_cast<int>(centre.x - half.x), right = static_cast<int>(centre.x + half.x);
  const int bottom = static_cast<int>(centre.y - half.y), top = static_cast<int>(centre.y + half.y);
  auto pick = [&rng](int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    // The distribution includes both ends, hence the minus 1: pick(15, 30) gives 15 to 29, a scale
    // of 1.5 to 2.9.
    return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(rng);
  };
  spot->SetWorldPosition({static_cast<float>(pick(left, right)), static_cast<float>(pick(bottom, top))});
  const float s = static_cast<float>(pick(15, 30)) / 10.0f;
  spot->scale = {s, s};
  spot->rotation = static_cast<float>(pick(0, 360));
  // Ends earlier tweens on the image, which would otherwise drive its alpha together with the new
  // ones.
  Tw::Kill(image);
  Sequence flicker = Tw::NewSequence();
  flicker.Append(Tw::Fade(image, 0.6f, 0.15f)).Append(Tw::Fade(image, 0, 0.15f)).SetLink(Life());
}

}  // namespace yh

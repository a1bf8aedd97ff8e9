#pragma once
// The tween engine: property tweens on nodes and widgets, sequences, loops,
// ids, kill and complete.
//
// One interface: tweens are made and stopped through the Tw:: functions at
// the end of this file (each finds its target's manager, the engine's). The
// TweenManager is the machinery that runs them; it makes none itself. A new
// tween kind is one Tw:: function (declared here, defined in the .cpp) and
// its case in the manager's step.
//
// Rules every tween keeps:
//  - A tween reads its start value when it starts (its first update after the
//    delay), so options set right after creation apply.
//  - Completion runs once, in the update in which the end is reached. A
//    zero-length tween applies its end value and completes in the manager's
//    next update (in the engine, the tween step of the frame it was made in).
//  - A killed tween runs no callback unless it is killed with complete=true.
//  - A tween whose target (node or widget) is destroyed stops silently; a
//    callback whose owner LifeRef is dead is skipped.
//  - Callbacks may start, kill or complete any tween (their own included) and
//    destroy nodes. Tweens created during an update first move in the next.
//  - Update does not allocate: tweens live in a pool of reused slots.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace yh {

class Node;
class SceneHost;
class Component;
class Graphic;
class Image;
class Text;
class CanvasGroup;
class TweenManager;

enum class LoopType { Restart, Yoyo };
// Fast: the shortest way to the target angle. FastBeyond360: the literal
// difference, so 0 -> 360 turns once and leaves 360.
enum class RotateMode { Fast, FastBeyond360 };

// A small handle to a tween or sequence. It stays safe to use after the tween
// ends: every call on a dead handle does nothing.
class Tween {
 public:
  Tween() = default;

  bool IsValid() const;   // not yet finished or killed
  bool IsPlaying() const;
  float Duration() const;  // one loop, without the delay; 0 when invalid
  float Elapsed() const;   // position in the current loop

  Tween& SetEase(Ease ease);
  // loops: -1 endless; 0 or 1 once.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetId(std::string id);
  Tween& SetDelay(float seconds);
  // Killed silently as soon as this lifetime ends.
  Tween& SetLink(LifeRef life);
  Tween& OnStart(std::function<void()> fn, LifeRef owner = {});
  Tween& OnComplete(std::function<void()> fn, LifeRef owner = {});

  Tween& Pause();
  Tween& Play();
  void Kill(bool complete = false);
  void Complete();

  bool operator==(const Tween&) const = default;

 protected:
  friend class TweenManager;
  friend class Sequence;
  friend struct TweenAccess;
  Tween(TweenManager* m, std::uint32_t index, std::uint32_t generation)
      : manager_(m), index_(index), generation_(generation) {}
  TweenManager* manager_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

// A timeline of tweens and callbacks. A tween put into a sequence is driven
// by it from then on (its own loops and delay still apply inside; set them
// before adding it, an endless one plays once). Its start value is read when
// the play head first reaches it. Callbacks fire whenever the play head
// passes them, in timeline order (a yoyo pass fires them backwards too).
// Complete() runs the rest of the timeline, callbacks included, at once.
class Sequence : public Tween {
 public:
  Sequence() = default;
  Sequence& Append(Tween t);                 // after everything appended so far
  Sequence& Insert(float atTime, Tween t);   // at an absolute time
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn, LifeRef owner = {});
  Sequence& InsertCallback(float atTime, std::function<void()> fn, LifeRef owner = {});

  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { Tween::SetLoops(loops, type); return *this; }
  Sequence& SetEase(Ease ease) { Tween::SetEase(ease); return *this; }
  Sequence& SetId(std::string id) { Tween::SetId(std::move(id)); return *this; }
  Sequence& SetDelay(float s) { Tween::SetDelay(s); return *this; }
  Sequence& SetLink(LifeRef life) { Tween::SetLink(life); return *this; }
  Sequence& OnStart(std::function<void()> fn, LifeRef owner = {}) { Tween::OnStart(std::move(fn), owner); return *this; }
  Sequence& OnComplete(std::function<void()> fn, LifeRef owner = {}) { Tween::OnComplete(std::move(fn), owner); return *this; }
  Sequence& Pause() { Tween::Pause(); return *this; }
  Sequence& Play() { Tween::Play(); return *this; }

 private:
  friend class TweenManager;
  friend struct TweenAccess;
  using Tween::Tween;
};

class TweenManager {
 public:
  // host: the engine this manager serves (For() finds it by its targets);
  // nullptr for a manager of its own (tests, tools).
  explicit TweenManager(const SceneHost* host = nullptr);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The most recently created manager still alive (targets with no engine).
  static TweenManager* Current();
  // The manager for a target: its engine's, or Current().
  static TweenManager* For(const Node* node);

  void Update(float dt);

  // Ends every tween of this manager (the engine's teardown, a return to the
  // title); with complete=true their ends apply and their callbacks run.
  void KillAll(bool complete = false);
  int ActiveCount() const;  // running or paused, top level and nested
  // Game seconds until a tween next changes what is drawn: 0 while one is
  // playing, the shortest delay left while the playing ones all wait, and
  // infinity when none plays (paused ones do not count). The frame loop
  // sleeps that long when nothing else is due.
  float NextChangeIn() const;

  // Shakes draw from this generator (the engine's, when it sets one).
  void SetRandom(std::mt19937* random) { random_ = random; }

 private:
  friend class Tween;
  friend class Sequence;
  friend struct TweenAccess;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  const SceneHost* host_ = nullptr;
  std::mt19937 ownRandom_{12345};
  std::mt19937* random_ = nullptr;
};

// The tween interface: each call finds the target's manager (the target's
// engine's; with no target, or a target outside every engine, the newest
// manager). A null target is refused with an error and gives a dead handle.
// Kill and Complete on a node also cover the tweens of its widgets; tweens
// inside a sequence are left to their sequence.
namespace Tw {
Tween Fade(Graphic* g, float alpha, float duration);
Tween Fade(CanvasGroup* g, float alpha, float duration);
Tween Color(Graphic* g, yh::Color color, float duration);
Tween Fill(Image* image, float amount, float duration);
Tween TextReveal(Text* label, std::string text, float duration, bool richText = true);
Tween Move(Node* n, Vec2 to, float duration);
Tween MoveX(Node* n, float x, float duration);
Tween MoveY(Node* n, float y, float duration);
Tween AnchorMove(Node* n, Vec2 to, float duration);
Tween AnchorMoveX(Node* n, float x, float duration);
Tween Rotate(Node* n, float degrees, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Node* n, float degrees, float duration, RotateMode mode = RotateMode::Fast);
Tween Scale(Node* n, Vec2 to, float duration);
Tween Scale(Node* n, float uniform, float duration);
Tween ScaleY(Node* n, float y, float duration);
Tween Path(Node* n, std::vector<Vec2> points, float duration);
Tween Jump(Node* n, Vec2 to, float power, int jumps, float duration);
Tween ShakePosition(Node* n, float duration, Vec2 strength, int vibrato = 10, float randomness = 90,
                    bool snapping = false, bool fadeOut = true);
Tween ShakeRotation(Node* n, float duration, float strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Sequence NewSequence();
int Kill(const Node* target, bool complete = false);
int Kill(const Component* target, bool complete = false);
int Complete(const Node* target);
int Complete(const Component* target);
int KillById(const std::string& id, bool complete = false);
}  // namespace Tw

}  // namespace yh

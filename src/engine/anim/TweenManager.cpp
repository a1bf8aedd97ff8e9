/*
 * Animates nodes and widgets over time, alone or on the timeline of a sequence. The Tw functions
 * take a slot from the manager's pool, fill in the target values and return a handle of index and
 * generation, through which the rest is set. Update steps the top-level tweens: each serves its
 * delay, reads its start values, writes the value for its elapsed time and gives its slot back
 * when done. Sequences move their children themselves. Callbacks may kill the tween that runs
 * them, so such requests are noted and carried out once it is no longer busy.
 */
#include "engine/lang/ReadingOptions.h"
#include "engine/anim/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneHost.h"
#include "engine/scene/Widgets.h"
#include "engine/text/TextLayout.h"

namespace yh {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kPathResolution = 10;  // samples per path segment

// Selects what Capture reads and Write sets, and so which of the shared value fields in Data mean
// something. A new kind needs a case in both and a function in Tw.
enum class Kind : std::uint8_t {
  Sequence, FadeGraphic, FadeGroup, Color, Fill, Text, Move, MoveX, MoveY, AnchorMove, AnchorMoveX,
  Rotate, LocalRotate, Scale, ScaleY, Path, Jump, ShakePosition, ShakeRotation,
};

// Living managers in order of creation; Current and For search from the back, so the newest wins.
// A static inside the function exists at its first use, whatever the order in which other statics
// are set up.
std::vector<TweenManager*>& Instances() {
  static std::vector<TweenManager*> list;
  return list;
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// The signed shortest turn from a to b, in (-180, 180].
float ShortestTurn(float a, float b) {
  // fmod leaves a value between -360 and 360, so one correction is enough. From 350 to 10 it gives
  // -340, which becomes a turn of +20.
  float d = std::fmod(b - a, 360.f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// A curve that is at p1 for t = 0 and at p2 for t = 1; p0 and p3 only shape the tangents there,
// which is what joins neighbouring segments smoothly.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  auto f = [&](float a, float b, float c, float d) {
    return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
  };
  return {f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)};
}

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

struct TweenManager::Impl {
  // A function tied to the life of its owner: once the owner is gone it is skipped, so it may
  // capture the owner without outliving it.
  struct Callback {
    std::function<void()> fn;
    LifeRef owner;
    bool Run() {
      if (!fn || !owner.Alive()) return false;
      auto copy = fn;  // the callback may clear this very slot
      copy();
      return true;
    }
  };
  // A sequence's entry for one child. `total` is fixed when the child is inserted, so delay, loops
  // and nested content must be set before that.
  struct Child {
    std::uint32_t index, generation;
    float start, total;
  };
  struct SeqCallback {
    float time;
    Callback cb;
  };

  // One pooled tween or sequence. Only the fields its kind uses are meaningful; Free resets them
  // before the slot is handed out again.
  struct Data {
    // Raised each time the slot is freed, which makes handles to its former tween fail in Get.
    std::uint32_t generation = 1;
    bool used = false;
    Kind kind = Kind::Sequence;
    // state
    bool started = false, playing = true, finished = false;
    bool killRequested = false, completeRequested = false, childCompleted = false;
    int busy = 0;  // >0 while its own callbacks (or a sequence's) run
    // Slot of the owning sequence, or -1 at top level. Step, KillWhere and NextChangeIn pass over
    // tweens that have one.
    int parent = -1;
    // target
    void* target = nullptr;  // the node or widget written to
    // The node itself, or the node that carries the widget; Tw::Kill on a node finds both through
    // it.
    const Node* node = nullptr;
    LifeRef targetLife;
    LifeRef link;
    // timing: elapsed runs over all loops, after the delay
    float duration = 0, delay = 0, delayLeft = 0;
    double elapsed = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::string id;
    // values
    Vec2 v0, v1;
    // `power` is the requested angle of a rotation or the height of a jump; `f1` of a rotation is
    // worked out from it at the start.
    float f0 = 0, f1 = 0, power = 0, randomness = 90;
    yh::Color c0, c1;
    // Characters of a text, hops of a jump, or shake steps per second.
    int count = 0;
    bool flag = false, flag2 = false;  // mode / richText / snapping, fadeOut
    std::string text;
    std::vector<Vec2> points;   // path samples, shake offsets
    std::vector<float> lengths; // cumulative path lengths
    Callback onStart, onComplete;
    // sequences
    std::vector<Child> children;
    std::vector<SeqCallback> callbacks;  // sorted by time, stable
    bool seqBegun = false;

    bool Infinite() const { return loops < 0; }
    // Zero for an endless tween, so ask Infinite() before comparing elapsed time with it.
    double Total() const { return Infinite() ? 0 : double(duration) * loops; }
    // A finished tween still occupies its slot while its completion runs, but already counts as
    // gone for handles.
    bool Alive(std::uint32_t gen) const { return used && generation == gen && !finished; }
  };
  struct Ref {
    std::uint32_t index, generation;
  };

  TweenManager* self;
  // Slots are reused but not removed, so an index stays valid for the life of the manager.
  std::deque<Data> slots;  // deque: references stay valid while slots are added
  std::vector<std::uint32_t> freeList;
  std::vector<Ref> active;  // top-level tweens in creation order

  // The gate for stored indices: null for a slot that was freed, reused or finished. Look a tween
  // up again after code that may have freed it.
  Data* Get(std::uint32_t index, std::uint32_t gen) {
    if (index >= slots.size()) return nullptr;
    Data& d = slots[index];
    return d.Alive(gen) ? &d : nullptr;
  }

  Tween Make(Kind kind, void* target, const Node* node, LifeRef life, float duration) {
    std::uint32_t index;
    if (!freeList.empty()) {
      index = freeList.back();
      freeList.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots.size());
      slots.emplace_back();
    }
    Data& d = slots[index];
    d.used = true;
    d.kind = kind;
    d.target = target;
    d.node = node;
    d.targetLife = life;
    // Written so that a negative duration or NaN also becomes 0, which completes on the first
    // step.
    d.duration = duration > 0 ? duration : 0;
    if (kind == Kind::Sequence || kind == Kind::ShakePosition || kind == Kind::ShakeRotation) d.ease = Ease::Linear;
    // A tween that is later inserted into a sequence stays listed until the next Update drops it;
    // until then its parent index keeps it from being stepped twice.
    active.push_back({index, d.generation});
    return Tween(self, index, d.generation);
  }

  // Releases a tween and, for a sequence, its children, without running callbacks. The entry in
  // `active` is left alone: its generation no longer matches, so Update removes it.
  void Free(std::uint32_t index) {
    Data& d = slots[index];
    for (const Child& c : d.children)
      if (Get(c.index, c.generation)) Free(c.index);
    std::uint32_t gen = d.generation + 1;
    // Moved out before the reset below, which would otherwise throw away their capacity.
    auto points = std::move(d.points);
    auto lengths = std::move(d.lengths);
    auto children = std::move(d.children);
    auto callbacks = std::move(d.callbacks);
    d = Data();
    d.generation = gen;
    // Keep the buffers for the next tween in this slot.
    points.clear();
    lengths.clear();
    children.clear();
    callbacks.clear();
    d.points = std::move(points);
    d.lengths = std::move(lengths);
    d.children = std::move(children);
    d.callbacks = std::move(callbacks);
    freeList.push_back(index);
  }

  // Shakes draw from the random source of the target's host if there is one, then from the one
  // given to the manager, then from its own.
  std::mt19937& Random(const Data& d) {
    if (d.node)
      if (SceneHost* h = d.node->Host()) return h->Random();
    return self->random_ ? *self->random_ : self->ownRandom_;
  }

  // --- property tweens

  // Reads the start value; true when the target is usable.
  bool Capture(Data& d) {
    // Runs at the start rather than at creation, so a delayed tween, or one later in a sequence,
    // sets out from where its target is by then.
    if (!d.targetLife.Alive() || !d.target) return false;
    // `target` is untyped and must be cast back to the pointer type the Tw function stored. For
    // widget kinds `n` is meaningless and is not touched.
    Node* n = static_cast<Node*>(d.target);
    switch (d.kind) {
      case Kind::Sequence: break;
      case Kind::FadeGraphic: d.f0 = static_cast<Graphic*>(d.target)->color.a; break;
      case Kind::FadeGroup: d.f0 = static_cast<CanvasGroup*>(d.target)->alpha; break;
      case Kind::Color: d.c0 = static_cast<Graphic*>(d.target)->color; break;
      case Kind::Fill: d.f0 = static_cast<Image*>(d.target)->fillAmount; break;
      case Kind::Text: {
        auto* t = static_cast<Text*>(d.target);
        // The full text goes in at once with nothing visible, so the label can be laid out as a
        // whole while Write only raises the visible count.
        t->text = d.text;
        // Counted by the layout's own rules, so that a malformed tag the
        // label shows as text is revealed like any other character.
        d.count = CountCharacters(d.text, d.flag && t->richText);
        t->visibleCharacters = 0;
        break;
      }
      case Kind::Move: case Kind::MoveX: case Kind::MoveY: case Kind::Jump:
        d.v0 = n->localPosition;
        break;
      case Kind::AnchorMove: case Kind::AnchorMoveX: d.v0 = n->AnchoredPosition(); break;
      case Kind::Rotate: case Kind::LocalRotate: {
        d.f0 = n->rotation;
        float target = d.power;  // the requested angle
        // Rotate takes a world angle but writes a local one: with the parent at 30 degrees, a
        // request for 90 becomes 60. The parent is read once, so its later turning is not
        // followed.
        if (d.kind == Kind::Rotate && n->Parent()) target -= n->Parent()->WorldRotation();
        d.f1 = target;
        break;
      }
      case Kind::Scale: case Kind::ScaleY: d.v0 = n->scale; break;
      case Kind::Path: BuildPath(d, n->localPosition); break;
      case Kind::ShakePosition: d.v0 = n->localPosition; BuildShake(d); break;
      case Kind::ShakeRotation: d.f0 = n->rotation; BuildShake(d); break;
    }
    return true;
  }

  // Replaces the waypoints in d.points by samples of a curve from `start` through all of them,
  // with the distance travelled up to each. Two waypoints give two segments, hence 21 samples
  // including the start. Points and lengths must stay equally long, since PathAt uses one index
  // for both.
  void BuildPath(Data& d, Vec2 start) {
    std::vector<Vec2> way;
    way.reserve(d.points.size() + 1);
    way.push_back(start);
    way.insert(way.end(), d.points.begin(), d.points.end());
    d.points.clear();
    d.lengths.clear();
    d.points.push_back(start);
    d.lengths.push_back(0);
    const std::size_t n = way.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
      // At both ends of the path the missing neighbour is replaced by the end point itself.
      Vec2 p0 = way[i == 0 ? 0 : i - 1], p1 = way[i], p2 = way[i + 1], p3 = way[i + 2 < n ? i + 2 : n - 1];
      for (int s = 1; s <= kPathResolution; ++s) {
        Vec2 p = CatmullRom(p0, p1, p2, p3, float(s) / kPathResolution);
        d.lengths.push_back(d.lengths.back() + Length(p - d.points.back()));
        d.points.push_back(p);
      }
    }
  }

  // Finds the point by distance rather than by waypoint, so widely spaced waypoints do not speed
  // the target up. With lengths 0, 10, 30 and t = 0.5 the distance is 15: a quarter of the way
  // from sample 1 to sample 2.
  Vec2 PathAt(const Data& d, float t) const {
    if (d.points.size() < 2) return d.points.empty() ? Vec2{} : d.points[0];
    float total = d.lengths.back();
    if (total <= 0) return d.points.back();
    float dist = t * total;
    auto it = std::lower_bound(d.lengths.begin(), d.lengths.end(), dist);
    std::size_t i = static_cast<std::size_t>(it - d.lengths.begin());
    // Also taken when an overshooting ease gives a negative distance: the target waits at the
    // start.
    if (i == 0) return d.points[0];
    if (i >= d.lengths.size()) return d.points.back();
    float seg = d.lengths[i] - d.lengths[i - 1];
    float u = seg > 0 ? (dist - d.lengths[i - 1]) / seg : 1;
    return Lerp(d.points[i - 1], d.points[i], u);
  }

  // A walk of offsets: each step turns about half a circle plus a random
  // deviation of up to `randomness` degrees, shrinking when fading out; the
  // last offset is zero so the target ends where it began.
  void BuildShake(Data& d) {
    std::mt19937& rng = Random(d);
    // A count of 10 over 0.5 s makes 5 steps: the origin, four random offsets and the origin
    // again. At least two steps are needed for one offset to exist.
    int steps = std::max(2, static_cast<int>(std::lround(d.count * d.duration)));
    std::uniform_real_distribution<float> dev(-d.randomness, d.randomness);
    std::uniform_real_distribution<float> first(0, 360);
    d.points.clear();
    d.points.push_back({0, 0});
    float angle = first(rng);
    for (int i = 1; i < steps; ++i) {
      // Fading over those 5 steps scales the offsets by 0.8, 0.6, 0.4 and 0.2.
      float mag = d.flag2 ? 1 - float(i) / steps : 1;
      float rad = angle * kPi / 180;
      d.points.push_back({std::cos(rad) * d.v1.x * mag, std::sin(rad) * d.v1.y * mag});
      angle += 180 + dev(rng);
    }
    d.points.push_back({0, 0});
  }

  Vec2 ShakeAt(const Data& d, float t) const {
    if (d.points.size() < 2) return {};
    float pos = t * float(d.points.size() - 1);
    // The cap lets t = 1 use the last segment with fraction 1 instead of reading past the end.
    // With 6 points, t = 0.5 gives position 2.5, halfway between points 2 and 3.
    std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(pos), d.points.size() - 2);
    return Lerp(d.points[i], d.points[i + 1], pos - float(i));
  }

  // Writes the value for normalised progress t of the current loop (already eased).
  void Write(Data& d, float e, bool atEnd) {
    if (!d.targetLife.Alive()) return;
    Node* n = static_cast<Node*>(d.target);
    switch (d.kind) {
      case Kind::Sequence: break;
      case Kind::FadeGraphic: static_cast<Graphic*>(d.target)->color.a = Lerp(d.f0, d.f1, e); break;
      case Kind::FadeGroup: static_cast<CanvasGroup*>(d.target)->alpha = Lerp(d.f0, d.f1, e); break;
      case Kind::Color: {
        auto& c = static_cast<Graphic*>(d.target)->color;
        c = {Lerp(d.c0.r, d.c1.r, e), Lerp(d.c0.g, d.c1.g, e), Lerp(d.c0.b, d.c1.b, e), Lerp(d.c0.a, d.c1.a, e)};
        break;
      }
      case Kind::Fill: static_cast<Image*>(d.target)->fillAmount = Lerp(d.f0, d.f1, e); break;
      case Kind::Text: {
        auto* t = static_cast<Text*>(d.target);
        // -1 lifts the limit at the end. The test for e matters with Yoyo: an even number of loops
        // ends at progress 0, where the text must stay hidden. With 10 characters, 0.55 shows 5;
        // the clamp catches eases that overshoot.
        t->visibleCharacters = atEnd && e >= 1 ? -1 : std::clamp(static_cast<int>(e * d.count), 0, d.count);
        break;
      }
      case Kind::Move: n->localPosition = Lerp(d.v0, d.v1, e); break;
      // Only one coordinate is written, so a MoveY on the same node can run alongside.
      case Kind::MoveX: n->localPosition.x = Lerp(d.v0.x, d.v1.x, e); break;
      case Kind::MoveY: n->localPosition.y = Lerp(d.v0.y, d.v1.y, e); break;
      case Kind::AnchorMove: n->SetAnchoredPosition(Lerp(d.v0, d.v1, e)); break;
      case Kind::AnchorMoveX: {
        Vec2 p = n->AnchoredPosition();
        p.x = Lerp(d.v0.x, d.v1.x, e);
        n->SetAnchoredPosition(p);
        break;
      }
      case Kind::Rotate: case Kind::LocalRotate:
        if (d.flag) {  // shortest way: approach the requested angle itself
          float turn = ShortestTurn(d.f0, d.f1);
          // Counts back from the goal so that the end is exactly the requested angle. From 350 to
          // 10 the turn is 20: it begins at -10, the same direction as 350, and ends at 10.
          n->rotation = d.f1 - turn * (1 - e);
        } else {
          n->rotation = Lerp(d.f0, d.f1, e);
        }
        break;
      case Kind::Scale: n->scale = Lerp(d.v0, d.v1, e); break;
      case Kind::ScaleY: n->scale.y = Lerp(d.v0.y, d.v1.y, e); break;
      case Kind::Path: n->localPosition = e >= 1 ? d.points.back() : PathAt(d, e); break;
      case Kind::Jump: {
        Vec2 p = Lerp(d.v0, d.v1, e);
        // Each hop is a parabola that peaks at `power`. With 2 hops, progress 0.25 gives u = 0.5,
        // the top of the first. Both ends are left out, so the node lands exactly on its start and
        // goal.
        if (e > 0 && e < 1 && d.count > 0) {
          float u = e * d.count;
          u -= std::floor(u);
          p.y += d.power * 4 * u * (1 - u);
        }
        n->localPosition = p;
        break;
      }
      case Kind::ShakePosition: {
        // Offsets are added to the captured position, not the current one, so they do not
        // accumulate.
        Vec2 p = d.v0 + ShakeAt(d, e);
        if (d.flag) p = {std::round(p.x), std::round(p.y)};
        n->localPosition = p;
        break;
      }
      case Kind::ShakeRotation: n->rotation = d.f0 + ShakeAt(d, e).x; break;
    }
  }

  // Progress within the loop for total elapsed time e.
  float LoopProgress(const Data& d, double e, bool& atEnd) const {
    // For example, with duration 2 and 3 Yoyo loops, 2.5 s lies in loop 1 at 0.25, which is turned
    // round to 0.75.
    atEnd = !d.Infinite() && e >= d.Total();
    // Without a length there is nothing to divide by: the tween is at its goal at once, or back at
    // its start after an even number of Yoyo loops.
    if (d.duration <= 0) {
      bool back = d.loopType == LoopType::Yoyo && !d.Infinite() && d.loops % 2 == 0 && d.loops > 0;
      return back ? 0.f : 1.f;
    }
    double loops = e / d.duration;
    long long k = static_cast<long long>(std::floor(loops));
    double local = e - double(k) * d.duration;
    if (atEnd) {  // the end of the last loop, not the start of one more
      // At 6 s of that example the division would give loop 3 at 0; instead the last loop, number
      // 2, is taken at its full length.
      k = std::max(0, d.loops) - 1;
      local = d.duration;
    }
    float t = static_cast<float>(local / d.duration);
    if (d.loopType == LoopType::Yoyo && (k % 2) == 1) t = 1 - t;
    return std::clamp(t, 0.f, 1.f);
  }

  // The value follows from the total elapsed time alone, not from the previous value, so a tween
  // can be put at any time, forwards or backwards.
  void ApplyAt(Data& d, double e) {
    bool atEnd;
    float t = LoopProgress(d, e, atEnd);
    Write(d, EaseValue(d.ease, t), atEnd);
  }

  // --- sequences

  double ChildTotal(const Data& c) const {
    // The delay counts once and the duration per loop: a delay of 0.5 with two loops of 1 s takes
    // 2.5 s.
    return c.delay + (c.kind == Kind::Sequence ? SequenceSpan(c) : c.duration) * std::max(1, c.loops);
  }
  static float SequenceSpan(const Data& s) { return s.duration; }

  // Puts a child at local time e (delay included); starts it on first touch.
  void SetChild(Data& s, const Child& c, double e, bool forward) {
    Data* d = Get(c.index, c.generation);
    if (!d) return;
    if (d->kind != Kind::Sequence && !d->targetLife.Alive()) return;  // target gone: skip silently
    // The delay of a child is served here on the sequence's clock; delayLeft is for top-level
    // tweens only.
    double local = std::max(0.0, e - d->delay);
    if (!d->started) {
      // A child does not begin while the sequence runs backwards or its delay lasts, so its start
      // value is not read too early.
      if (!forward || e < d->delay) return;
      d->started = true;
      if (d->kind != Kind::Sequence && !Capture(*d)) return;
      RunCallback(s, d->onStart);
      if (!Get(c.index, c.generation)) return;
    }
    if (d->kind == Kind::Sequence) {
      // A nested sequence needs the way from its previous time, since it has callbacks to fire in
      // between; a plain tween below is simply placed. For this `elapsed` may only be updated
      // afterwards.
      SeqTo(*d, d->elapsed, local, true);
    } else {
      ApplyAt(*d, local);
    }
    d->elapsed = local;
    bool done = local >= d->Total();
    // `childCompleted` makes the completion run once per pass, although a child may be put at its
    // end repeatedly. RewindChildren clears it for a restarted pass.
    if (done && forward && !d->childCompleted) {
      d->childCompleted = true;
      RunCallback(s, d->onComplete);
    }
  }

  // While `busy` is above zero, Kill only sets a flag, so the Data in use here cannot be freed
  // under the callback. Whoever drives the tween must call Settle later to act on that flag.
  void RunCallback(Data& busyOwner, Callback& cb) {
    if (!cb.fn || !cb.owner.Alive()) return;
    ++busyOwner.busy;
    cb.Run();
    --busyOwner.busy;
  }

  // Asked between children and callbacks, so that a kill or completion requested by one of them
  // stops the timeline there.
  bool Stopped(const Data& s) const { return s.finished || s.killRequested || s.completeRequested; }

  // Puts each child whose span touches the stretch from a to b at its local time for b, limited to
  // its length; a child that ends within the stretch thus reaches its exact end. A child spanning
  // 1 to 3 goes to 0.5 when the head moves from 0.5 to 1.5.
  void MoveChildren(Data& s, double a, double b) {
    if (b >= a) {
      for (std::size_t i = 0; i < s.children.size() && !Stopped(s); ++i) {
        Child c = s.children[i];
        if (c.start <= b && c.start + c.total >= a) SetChild(s, c, std::clamp(b - c.start, 0.0, double(c.total)), true);
      }
    } else {
      // In reverse, so that where two children write the same property the earlier one has the
      // last word, undoing the forward order.
      for (std::size_t i = s.children.size(); i-- > 0 && !Stopped(s);) {
        Child c = s.children[i];
        if (c.start <= a && c.start + c.total >= b) SetChild(s, c, std::clamp(b - c.start, 0.0, double(c.total)), false);
      }
    }
  }

  // Moves the play head inside one pass from p0 to p1, firing callbacks in
  // timeline order. p0 = -1 means "entering the pass at its start".
  void SeqMove(Data& s, double p0, double p1, bool fire) {
    // The children are brought up to a callback's time before it runs, so it sees the scene of
    // that moment. From 0 to 1 with a callback at 0.4, they go to 0.4, the callback fires, then
    // they go on to 1.
    double cur = p0;
    if (p1 >= p0) {
      for (std::size_t i = 0; i < s.callbacks.size() && fire; ++i) {
        double t = s.callbacks[i].time;
        // The start is excluded and the end included, so a callback on the border of two steps
        // fires once. One at time 0 therefore needs p0 = -1.
        if (t > p0 && t <= p1) {
          MoveChildren(s, cur, t);
          cur = t;
          if (Stopped(s)) return;
          Callback cb = s.callbacks[i].cb;  // the list may change under the call
          RunCallback(s, cb);
          if (Stopped(s)) return;
        }
      }
    } else {
      for (std::size_t i = s.callbacks.size(); i-- > 0 && fire;) {
        double t = s.callbacks[i].time;
        // The mirrored rule: at a Yoyo turn, a callback at the very end has just fired on the way
        // out and is not repeated on the way back.
        if (t >= p1 && t < p0) {
          MoveChildren(s, cur, t);
          cur = t;
          if (Stopped(s)) return;
          Callback cb = s.callbacks[i].cb;
          RunCallback(s, cb);
          if (Stopped(s)) return;
        }
      }
    }
    MoveChildren(s, cur, p1);
  }

  // Puts the children back to their start for another pass, last first, so the earliest child's
  // start value is what remains. `started` is kept: start values are not read again and OnStart
  // does not run again.
  void RewindChildren(Data& s) {
    for (std::size_t i = s.children.size(); i-- > 0;) {
      Child c = s.children[i];
      if (Data* d = Get(c.index, c.generation)) {
        d->childCompleted = false;
        if (d->started) {
          if (d->kind == Kind::Sequence) {
            RewindChildren(*d);
            d->seqBegun = false;
          } else {
            ApplyAt(*d, 0);
          }
          d->elapsed = 0;
        }
      }
    }
  }

  // Moves a sequence's total elapsed time from e0 to e1 (forward only at the
  // top level; backwards when nested inside a yoyo).
  void SeqTo(Data& s, double e0, double e1, bool fire) {
    const double D = s.duration;
    // A timeline without length has only its time 0; seqBegun makes sure that it is played once,
    // however often this is called.
    if (D <= 0) {
      if (!s.seqBegun) {
        s.seqBegun = true;
        SeqMove(s, -1, 0, fire);
      }
      return;
    }
    const double total = s.Infinite() ? INFINITY : s.Total();
    e1 = std::min(e1, total);
    auto passOf = [&](double e) {
      long long k = static_cast<long long>(std::floor(e / D));
      // Exactly at the end the division yields one pass too many, so the last pass is kept.
      if (!s.Infinite()) k = std::min<long long>(k, s.loops - 1);
      return k;
    };
    // Position on the timeline for time e in pass k. With D = 2 and Yoyo, 2.5 s is 0.5 into pass
    // 1, played backwards, hence position 1.5.
    auto posIn = [&](long long k, double e) {
      double local = std::clamp(e - double(k) * D, 0.0, D);
      return (s.loopType == LoopType::Yoyo && k % 2 == 1) ? D - local : local;
    };
    if (e1 >= e0) {
      long long k0 = passOf(e0), k1 = passOf(e1);
      // A step may cross passes: with D = 2 and Restart, going from 1.5 to 2.5 plays 1.5 to 2,
      // rewinds, then plays from the start to 0.5.
      for (long long k = k0; k <= k1 && !Stopped(s); ++k) {
        double a = std::max(e0, double(k) * D), b = std::min(e1, double(k + 1) * D);
        double pa = posIn(k, a), pb = posIn(k, b);
        if (k == k0 && !s.seqBegun) {
          s.seqBegun = true;
          pa = -1;
        } else if (k > k0) {
          if (s.loopType == LoopType::Restart) {
            RewindChildren(s);
            pa = -1;
          } else {
            // A Yoyo pass goes on from where the last one turned, without a rewind; entering at -1
            // would fire the callbacks at time 0 twice.
            pa = posIn(k, double(k) * D);
          }
        }
        SeqMove(s, pa, pb, fire);
      }
    } else {
      long long k0 = passOf(e0), k1 = passOf(e1);
      for (long long k = k0; k >= k1 && !Stopped(s); --k) {
        double a = std::min(e0, double(k + 1) * D), b = std::max(e1, double(k) * D);
        SeqMove(s, posIn(k, a), posIn(k, b), fire);
      }
    }
  }

  // --- driving

  // Starts (after the delay), advances by dt and finishes one top-level tween.
  void Step(std::uint32_t index, std::uint32_t gen, float dt) {
    // Children are left to their sequence. A paused tween stops here too, so its delay stands
    // still as well.
    Data* d = Get(index, gen);
    if (!d || d->parent >= 0 || !d->playing) return;
    if (!d->link.Alive() || (d->kind != Kind::Sequence && !d->targetLife.Alive())) {
      Free(index);  // target or link gone: stop silently
      return;
    }
    if (d->delayLeft > 0) {
      d->delayLeft -= dt;
      if (d->delayLeft > 0) return;
      // Time beyond the delay belongs to the tween: a delay of 0.1 and a step of 0.25 start it
      // with 0.15.
      dt = -d->delayLeft;
      d->delayLeft = 0;
    }
    if (!d->started && !Start(*d)) {
      Settle(index, gen);
      return;
    }
    d = Get(index, gen);
    if (!d) return;
    double e0 = d->elapsed;
    double e1 = e0 + dt;
    if (!d->Infinite()) e1 = std::min(e1, d->Total());
    d->elapsed = e1;
    if (d->kind == Kind::Sequence) {
      // Callbacks of the children may kill this sequence; the count defers that until SeqTo has
      // returned.
      ++d->busy;
      SeqTo(*d, e0, e1, true);
      --d->busy;
    } else {
      ApplyAt(*d, e1);
    }
    // Completion goes through the same flag as a request from outside, so Settle handles both in
    // one place.
    if (!d->Infinite() && e1 >= d->Total() && !Stopped(*d)) d->completeRequested = true;
    Settle(index, gen);
  }

  // Returns false when the target is unusable (the tween is then freed).
  bool Start(Data& d) {
    // Start values are captured before OnStart runs, so what that callback changes on the target
    // does not shift them.
    d.started = true;
    if (d.kind != Kind::Sequence && !Capture(d)) {
      d.killRequested = true;
      return false;
    }
    RunCallback(d, d.onStart);
    return true;
  }

  // Carries out a kill or completion asked for while the tween was busy.
  void Settle(std::uint32_t index, std::uint32_t gen) {
    Data* d = Get(index, gen);
    if (!d || d->busy > 0) return;
    // A kill takes precedence over a completion requested at the same time: the tween goes without
    // its OnComplete.
    if (d->killRequested) {
      Free(index);
    } else if (d->completeRequested) {
      Finish(index, gen);
    }
  }

  // Jumps to the end, runs the completion once and frees the tween.
  void Finish(std::uint32_t index, std::uint32_t gen) {
    Data* d = Get(index, gen);
    if (!d) return;
    d->completeRequested = true;
    if (!d->started) {
      // Completing a tween that still waits skips its delay but not its start: values are captured
      // and OnStart runs, so OnComplete does not come without it.
      d->delayLeft = 0;
      if (!Start(*d)) {
        Free(index);
        return;
      }
      if (!Get(index, gen)) return;
      if (d->killRequested) {
        Free(index);
        return;
      }
    }
    // An endless tween ends with its current loop: with duration 1 and 2.5 s elapsed the end is 3.
    // The small minimum makes a tween that has not advanced yet run one loop.
    double end = d->Infinite() ? std::ceil(std::max(d->elapsed, 1e-9) / std::max(d->duration, 1e-6f)) * d->duration
                               : d->Total();
    if (d->kind == Kind::Sequence) {
      ++d->busy;
      d->completeRequested = false;  // let the timeline run to its end
      // Completing early still fires the callbacks that lie ahead. After a normal run the start
      // and end times are equal, so nothing fires twice.
      SeqTo(*d, d->elapsed, end, true);
      d->completeRequested = true;
      --d->busy;
      if (!Get(index, gen)) return;
      if (d->killRequested) {
        Free(index);
        return;
      }
    } else if (d->Infinite()) {
      Write(*d, 1, true);  // an endless tween completes at its target
    } else {
      ApplyAt(*d, end);
    }
    d->elapsed = end;
    d->finished = true;  // from here on the handle is dead and Kill/Complete do nothing
    if (d->onComplete.fn && d->onComplete.owner.Alive()) {
      // Taken out of the slot first. As the tween no longer counts as alive, a Kill or Complete
      // from within the callback finds nothing, so it cannot run a second time.
      Callback cb = std::move(d->onComplete);
      cb.Run();
    }
    // A callback cannot reuse this slot: it is freed only now.
    Free(index);
  }

  // Acts at once unless the tween is running its own callback. Without `complete` the target stays
  // where it is and OnComplete does not run.
  void Kill(std::uint32_t index, std::uint32_t gen, bool complete) {
    Data* d = Get(index, gen);
    if (!d) return;
    if (d->busy > 0) {
      (complete ? d->completeRequested : d->killRequested) = true;
      return;
    }
    if (complete)
      Finish(index, gen);
    else
      Free(index);
  }

  // Collects before killing, because completions may create tweens and so change `active`. A hit
  // that an earlier completion already killed is harmless, since Kill checks the generation; it is
  // still counted in the result.
  template <class Pred>
  int KillWhere(Pred pred, bool complete) {
    std::vector<Ref> hits;
    for (const Ref& r : active)
      if (Data* d = Get(r.index, r.generation); d && d->parent < 0 && pred(*d)) hits.push_back(r);
    for (const Ref& r : hits) Kill(r.index, r.generation, complete);
    return static_cast<int>(hits.size());
  }
};

// ---------------------------------------------------------------- handle

#define YH_TWEEN_DATA(ret)                                                         \
  auto* d = manager_ ? manager_->impl_->Get(index_, generation_) : nullptr; \
  if (!d) return ret

// Handles may outlive their tween. On a default or stale one the setters change nothing and return
// the handle, and the getters give false or 0.
bool Tween::IsValid() const {
  YH_TWEEN_DATA(false);
  return true;
}
// Also true while a delay is still running.
bool Tween::IsPlaying() const {
  YH_TWEEN_DATA(false);
  return d->playing && !d->killRequested;
}
// Length of one loop without the delay; for a sequence, the length of its timeline so far.
float Tween::Duration() const {
  YH_TWEEN_DATA(0.f);
  return d->duration;
}
// Time within the current loop: 5 s into loops of 2 s gives 1, and a whole number of loops gives
// 0.
float Tween::Elapsed() const {
  YH_TWEEN_DATA(0.f);
  if (d->duration <= 0) return 0;
  return static_cast<float>(std::fmod(d->elapsed, double(d->duration)));
}
Tween& Tween::SetEase(Ease ease) {
  YH_TWEEN_DATA(*this);
  d->ease = ease;
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  YH_TWEEN_DATA(*this);
  // Zero becomes one loop; a negative number means endless.
  d->loops = loops < 0 ? -1 : std::max(1, loops);
  d->loopType = type;
  return *this;
}
Tween& Tween::SetId(std::string id) {
  YH_TWEEN_DATA(*this);
  d->id = std::move(id);
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  YH_TWEEN_DATA(*this);
  d->delay = seconds > 0 ? seconds : 0;
  // Has no effect on a tween that has started. In a sequence the delay is part of the child's
  // length, so it must be set before inserting.
  if (!d->started && d->parent < 0) d->delayLeft = d->delay;
  return *this;
}
Tween& Tween::SetLink(LifeRef life) {
  YH_TWEEN_DATA(*this);
  d->link = life;
  return *this;
}
Tween& Tween::OnStart(std::function<void()> fn, LifeRef owner) {
  YH_TWEEN_DATA(*this);
  d->onStart = {std::move(fn), owner};
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn, LifeRef owner) {
  YH_TWEEN_DATA(*this);
  d->onComplete = {std::move(fn), owner};
  return *this;
}
Tween& Tween::Pause() {
  YH_TWEEN_DATA(*this);
  d->playing = false;
  return *this;
}
Tween& Tween::Play() {
  YH_TWEEN_DATA(*this);
  d->playing = true;
  return *this;
}
void Tween::Kill(bool complete) {
  YH_TWEEN_DATA();
  // The sequence has reckoned with the child's length and position, so it cannot be taken out
  // alone. Complete() comes through here and is ignored likewise.
  if (d->parent >= 0) {
    Log::Warning("Tween::Kill on a tween inside a sequence is ignored; kill the sequence");
    return;
  }
  manager_->impl_->Kill(index_, generation_, complete);
}
void Tween::Complete() { Kill(true); }

// ---------------------------------------------------------------- sequence

Sequence& Sequence::Append(Tween t) {
  YH_TWEEN_DATA(*this);
  // Places the tween at the current end, counting intervals and callbacks added before.
  return Insert(d->duration, t);
}

Sequence& Sequence::Insert(float atTime, Tween t) {
  YH_TWEEN_DATA(*this);
  auto& im = *manager_->impl_;
  TweenManager::Impl::Data* c = t.manager_ == manager_ ? im.Get(t.index_, t.generation_) : nullptr;
  if (!c) return *this;
  // A tween has one driver: a second parent, or a start of its own before the insertion, would
  // have two clocks writing its target. The first test keeps a sequence out of itself.
  if (c == d || c->parent >= 0 || c->started) {
    Log::Warning("Sequence: a tween that already runs or belongs to a sequence cannot be added");
    return *this;
  }
  // The timeline needs a finite length to place what follows.
  if (c->Infinite()) {
    Log::Warning("Sequence: an endless tween inside a sequence plays once");
    c->loops = 1;
  }
  c->parent = static_cast<int>(index_);
  c->delayLeft = 0;
  float start = std::max(0.f, atTime);
  float total = static_cast<float>(im.ChildTotal(*c));
  d->children.push_back({t.index_, t.generation_, start, total});
  // Children may overlap: one of 2.5 s at time 1 stretches a shorter sequence to 3.5 s and leaves
  // a longer one alone.
  d->duration = std::max(d->duration, start + total);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  YH_TWEEN_DATA(*this);
  // Nothing is stored for a pause; the longer timeline alone moves what is appended next.
  if (seconds > 0) d->duration += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn, LifeRef owner) {
  YH_TWEEN_DATA(*this);
  return InsertCallback(d->duration, std::move(fn), owner);
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn, LifeRef owner) {
  YH_TWEEN_DATA(*this);
  float t = std::max(0.f, atTime);
  auto& cbs = d->callbacks;
  // Keeps the list sorted, as SeqMove needs; upper_bound puts equal times in the order they were
  // added.
  auto it = std::upper_bound(cbs.begin(), cbs.end(), t, [](float v, const auto& c) { return v < c.time; });
  cbs.insert(it, {t, {std::move(fn), owner}});
  d->duration = std::max(d->duration, t);
  return *this;
}

#undef YH_TWEEN_DATA

// ---------------------------------------------------------------- manager

TweenManager::TweenManager(const SceneHost* host) : impl_(std::make_unique<Impl>()), host_(host) {
  // Lets Impl issue handles that lead back to this manager.
  impl_->self = this;
  Instances().push_back(this);
}

TweenManager::~TweenManager() { std::erase(Instances(), this); }

TweenManager* TweenManager::Current() { return Instances().empty() ? nullptr : Instances().back(); }

// The newest manager that shares the node's host, so tweens run on the clock of the engine that
// owns the node; otherwise the newest of all.
TweenManager* TweenManager::For(const Node* node) {
  if (node)
    if (const SceneHost* h = node->Host()) {
      const auto& all = Instances();
      for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->host_ == h) return *it;
    }
  return Current();
}

void TweenManager::Update(float dt) {
  // This form also turns NaN into 0.
  if (!(dt > 0)) dt = 0;
  Impl& im = *impl_;
  // An index and a copied entry are used because callbacks may append to the list and move its
  // storage.
  const std::size_t n = im.active.size();  // tweens made during this update wait
  for (std::size_t i = 0; i < n; ++i) {
    Impl::Ref r = im.active[i];
    im.Step(r.index, r.generation, dt);
  }
  // Removal waits until the loop is over, so positions hold during it. Entries that became
  // children go too, as their sequence now drives them.
  std::erase_if(im.active, [&](const Impl::Ref& r) {
    Impl::Data* d = im.Get(r.index, r.generation);
    return !d || d->parent >= 0;
  });
}

// What the Tw:: functions reach inside a manager and a handle.
struct TweenAccess {
  static TweenManager::Impl& Of(TweenManager& m) { return *m.impl_; }
  static std::uint32_t Index(const Tween& t) { return t.index_; }
  static Sequence AsSequence(const Tween& t) { return Sequence(t.manager_, t.index_, t.generation_); }
};

void TweenManager::KillAll(bool complete) {
  impl_->KillWhere([](const Impl::Data&) { return true; }, complete);
}
// Scans the slots, so tweens inside sequences count as well.
int TweenManager::ActiveCount() const {
  int n = 0;
  for (const auto& d : impl_->slots) n += (d.used && !d.finished) ? 1 : 0;
  return n;
}

float TweenManager::NextChangeIn() const {
  float next = std::numeric_limits<float>::infinity();
  for (const Impl::Ref& r : impl_->active) {
    const Impl::Data* d = impl_->Get(r.index, r.generation);
    if (!d || d->parent >= 0 || !d->playing) continue;
    // A running tween may change the screen on the next frame; otherwise the shortest remaining
    // delay is the answer. Paused tweens do not count, as time alone will not move them.
    if (d->delayLeft <= 0) return 0;
    next = std::min(next, d->delayLeft);
  }
  return next;
}

// ---------------------------------------------------------------- Tw

namespace Tw {

namespace {
// Without a manager a tween cannot run; the Tw functions then return an empty handle, on which
// further calls do nothing.
TweenManager* M(const Node* n) {
  TweenManager* m = TweenManager::For(n);
  if (!m) Log::Error("tween dropped: no tween manager");
  return m;
}
const Node* NodeOf(const Component* c) { return c ? c->GetNode() : nullptr; }
Tween Refuse(const char* what) {
  Log::Error(std::string(what) + ": no target");
  return Tween();
}
}  // namespace

// The start of every tween: the target's manager, the target checked, a
// fresh slot `d` whose kind-specific fields the function then fills.
#define YH_NODE_TWEEN(KIND, NODE, DUR)                                                 \
  TweenManager* m = M(NODE);                                                           \
  if (!m) return Tween();                                                              \
  if (!(NODE)) return Refuse(#KIND);                                                   \
  auto& im = TweenAccess::Of(*m);                                                      \
  Tween t = im.Make(Kind::KIND, NODE, NODE, (NODE)->Life(), DUR);                      \
  auto& d = im.slots[TweenAccess::Index(t)]

// Records both the widget, which is written to, and its node, so a kill by component finds this
// tween alone while a kill by node finds those of all widgets on it.
#define YH_WIDGET_TWEEN(KIND, W, DUR)                                                  \
  TweenManager* m = M(NodeOf(W));                                                      \
  if (!m) return Tween();                                                              \
  if (!(W)) return Refuse(#KIND);                                                      \
  auto& im = TweenAccess::Of(*m);                                                      \
  Tween t = im.Make(Kind::KIND, W, (W)->GetNode(), (W)->Life(), DUR);                  \
  auto& d = im.slots[TweenAccess::Index(t)]

// Sets only the goal, like the functions below; the present alpha is read when the tween starts.
Tween Fade(Graphic* g, float alpha, float duration) {
  YH_WIDGET_TWEEN(FadeGraphic, g, duration);
  d.f1 = alpha;
  return t;
}
Tween Fade(CanvasGroup* g, float alpha, float duration) {
  YH_WIDGET_TWEEN(FadeGroup, g, duration);
  d.f1 = alpha;
  return t;
}
Tween Color(Graphic* g, yh::Color color, float duration) {
  YH_WIDGET_TWEEN(Color, g, duration);
  d.c1 = color;
  return t;
}
Tween Fill(Image* image, float amount, float duration) {
  YH_WIDGET_TWEEN(Fill, image, duration);
  d.f1 = amount;
  return t;
}
Tween TextReveal(Text* label, std::string text, float duration, bool richText) {
  YH_WIDGET_TWEEN(Text, label, duration);
  d.text = std::move(text);
  d.flag = richText;
  return t;
}
Tween Move(Node* n, Vec2 to, float duration) {
  YH_NODE_TWEEN(Move, n, duration);
  d.v1 = to;
  return t;
}
Tween MoveX(Node* n, float x, float duration) {
  YH_NODE_TWEEN(MoveX, n, duration);
  d.v1.x = x;
  return t;
}
Tween MoveY(Node* n, float y, float duration) {
  YH_NODE_TWEEN(MoveY, n, duration);
  d.v1.y = y;
  return t;
}
Tween AnchorMove(Node* n, Vec2 to, float duration) {
  YH_NODE_TWEEN(AnchorMove, n, duration);
  d.v1 = to;
  return t;
}
Tween AnchorMoveX(Node* n, float x, float duration) {
  YH_NODE_TWEEN(AnchorMoveX, n, duration);
  d.v1.x = x;
  return t;
}
// World angle; Fast takes the shorter way round, while other modes run straight from the present
// angle to the requested one.
Tween Rotate(Node* n, float degrees, float duration, RotateMode mode) {
  YH_NODE_TWEEN(Rotate, n, duration);
  d.power = degrees;
  d.flag = mode == RotateMode::Fast;
  return t;
}
Tween LocalRotate(Node* n, float degrees, float duration, RotateMode mode) {
  YH_NODE_TWEEN(LocalRotate, n, duration);
  d.power = degrees;
  d.flag = mode == RotateMode::Fast;
  return t;
}
Tween Scale(Node* n, Vec2 to, float duration) {
  YH_NODE_TWEEN(Scale, n, duration);
  d.v1 = to;
  return t;
}
Tween ScaleY(Node* n, float y, float duration) {
  YH_NODE_TWEEN(ScaleY, n, duration);
  d.v1.y = y;
  return t;
}
// The waypoints do not include the present position, which is put in front when the tween starts.
Tween Path(Node* n, std::vector<Vec2> points, float duration) {
  YH_NODE_TWEEN(Path, n, duration);
  d.points = std::move(points);
  return t;
}
Tween Jump(Node* n, Vec2 to, float power, int jumps, float duration) {
  YH_NODE_TWEEN(Jump, n, duration);
  d.v1 = to;
  d.power = power;
  d.count = std::max(1, jumps);
  return t;
}
Tween ShakePosition(Node* n, float duration, Vec2 strength, int vibrato, float randomness,
                                  bool snapping, bool fadeOut) {
  YH_NODE_TWEEN(ShakePosition, n, duration);
  // Reduced motion: the shake keeps its time (what waits for it still
  // waits as long) but does not move anything.
  d.v1 = ReadingOptions::Current().reducedMotion ? Vec2{0, 0} : strength;
  d.count = std::max(1, vibrato);
  // At 0 successive offsets point in exactly opposite directions; at 180 the next direction is
  // fully random.
  d.randomness = std::clamp(randomness, 0.f, 180.f);
  d.flag = snapping;
  d.flag2 = fadeOut;
  return t;
}
Tween ShakeRotation(Node* n, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut) {
  YH_NODE_TWEEN(ShakeRotation, n, duration);
  if (ReadingOptions::Current().reducedMotion) strength = 0;
  // Only the x part of the offsets is used for an angle; both are set because the walk is built
  // for two axes.
  d.v1 = {strength, strength};
  d.count = std::max(1, vibrato);
  d.randomness = std::clamp(randomness, 0.f, 180.f);
  d.flag2 = fadeOut;
  return t;
}
Tween Scale(Node* n, float uniform, float duration) { return Scale(n, Vec2{uniform, uniform}, duration); }

// Has no target and belongs to the newest manager, and Insert refuses tweens of another one. Kills
// by node or component do not find it; it is stopped through its handle, its id or its link.
Sequence NewSequence() {
  TweenManager* m = M(nullptr);
  if (!m) return Sequence();
  return TweenAccess::AsSequence(TweenAccess::Of(*m).Make(Kind::Sequence, nullptr, nullptr, LifeRef(), 0));
}

#undef YH_NODE_TWEEN
#undef YH_WIDGET_TWEEN

// Matches top-level tweens only: one inside a sequence runs on until the sequence is killed.
// Returns the number of matches.
int Kill(const Node* target, bool complete) {
  TweenManager* m = M(target);
  if (!m || !target) return 0;
  return TweenAccess::Of(*m).KillWhere([&](const auto& d) { return d.node == target; },
                                       complete);
}
int Kill(const Component* target, bool complete) {
  TweenManager* m = M(NodeOf(target));
  if (!m || !target) return 0;
  // Compares the written target, so tweens of the node or of its other widgets are left running.
  return TweenAccess::Of(*m).KillWhere([&](const auto& d) { return d.target == target; },
                                       complete);
}
int Complete(const Node* target) { return Kill(target, true); }
int Complete(const Component* target) { return Kill(target, true); }
int KillById(const std::string& id, bool complete) {
  // Searches the newest manager only.
  TweenManager* m = M(nullptr);
  if (!m) return 0;
  return TweenAccess::Of(*m).KillWhere([&](const auto& d) { return d.id == id; }, complete);
}

}  // namespace Tw

}  // namespace yh

/*
 * Folds a node tree into one 64-bit number by a depth-first walk in child order. Visit records a
 * node and whether it is active, Content adds what the node draws and goes on to its children, and
 * both feed one running hash, so order counts. Addresses are hashed as well, so signatures can
 * only be compared within one run of the program.
 */
#include "engine/scene/DrawSignature.h"

#include <cstring>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Widgets.h"

namespace yh {

namespace {

// Camera views inside camera views: the renderer stops at this depth too.
constexpr int kMaxViewDepth = 2;

struct Hasher {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a, 64 bits

  void Bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) {
      h ^= b[i];
      h *= 1099511628211ull;
    }
  }
  // Hashes the raw bytes of the value, so T must have no padding and no storage elsewhere.
  template <class T>
  void Add(const T& v) {
    Bytes(&v, sizeof v);
  }
  void Add(float v) {
    if (v == 0) v = 0;  // -0 and 0 draw alike
    Bytes(&v, sizeof v);
  }
  void Add(Vec2 v) {
    Add(v.x);
    Add(v.y);
  }
  void Add(const Color& c) {
    Add(c.r);
    Add(c.g);
    Add(c.b);
    Add(c.a);
  }
  void Add(const std::string& s) {
    // The length goes first so that neighbouring strings cannot run together: without it "ab" then
    // "c" would feed the same bytes as "a" then "bc".
    Add(s.size());
    Bytes(s.data(), s.size());
  }
};

void Visit(Hasher& x, const Node& n, int viewDepth);

void Content(Hasher& x, const Node& n, int viewDepth) {
  x.Add(n.localPosition);
  x.Add(n.size);
  x.Add(n.pivot);
  x.Add(n.anchor);
  x.Add(n.scale);
  x.Add(n.rotation);
  for (const auto& comp : n.Components()) {
    const Component* c = comp.get();
    x.Add(c);  // which widget, in which order
    x.Add(c->enabled);
    // A disabled component adds only its address and the flag, so changing its colour keeps the
    // signature.
    if (!c->enabled) continue;
    if (auto* img = dynamic_cast<const Image*>(c)) {
      x.Add(img->color);
      x.Add(img->sprite.get());
      if (img->sprite) {
        x.Add(img->sprite->path);
        x.Add(img->sprite->width);
        x.Add(img->sprite->height);
      }
      x.Add(img->fillMethod);
      x.Add(img->fillAmount);
      x.Add(img->fillOrigin);
      x.Add(img->fillClockwise);
      x.Add(img->preserveAspect);
    } else if (auto* txt = dynamic_cast<const Text*>(c)) {
      x.Add(txt->color);
      x.Add(txt->text);
      x.Add(txt->fontSize);
      x.Add(txt->alignment);
      x.Add(txt->richText);
      x.Add(txt->lineSpacing);
      x.Add(txt->bold);
      x.Add(txt->vertical);
      x.Add(txt->visibleCharacters);
    } else if (auto* raw = dynamic_cast<const RawImage*>(c)) {
      x.Add(raw->color);
      x.Add(raw->live);
      // The source's address is hashed at every depth, its content only within the limit: the root
      // tree is depth 0, a source in it 1, a source inside that 2, where the walk stops. A source
      // that is this node or one of its ancestors is not entered, since the walk would come back
      // to this view.
      const Node* src = raw->source.Get();
      x.Add(src);
      // The source is drawn through the view even when it is inactive.
      if (src && viewDepth < kMaxViewDepth && src != &n && !n.IsDescendantOf(src)) Content(x, *src, viewDepth + 1);
    } else if (auto* group = dynamic_cast<const CanvasGroup*>(c)) {
      x.Add(group->alpha);
    }
  }
  // The count marks where a list of children ends; without it, moving a last grandchild up to be
  // the next sibling could leave the hash unchanged.
  x.Add(n.Children().size());
  for (const auto& child : n.Children()) Visit(x, *child, viewDepth);
}

void Visit(Hasher& x, const Node& n, int viewDepth) {
  x.Add(&n);
  x.Add(n.ActiveSelf());
  if (n.ActiveSelf()) Content(x, n, viewDepth);
}

}  // namespace

std::uint64_t DrawSignature(const Node& root) {
  Hasher x;
  Visit(x, root, 0);
  return x.h;
}

}  // namespace yh

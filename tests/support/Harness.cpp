/*
 * Builds an engine over in-memory preferences and turns a test's gestures into pointer input
 * followed by frames. A tap by path goes through the node lookup, its centre and the hit test
 * before it reaches the tap at a point, which checks nothing itself. Failures here are non-fatal,
 * so the test runs on and must look at the returned pointer or bool.
 */
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetLoader.h"
#include "engine/scene/Input.h"
#include "engine/scene/Template.h"

namespace yh::test {

Harness::Harness(const std::string& assetRoot, EngineConfig config) {
  if (!assetRoot.empty()) assets_ = std::make_unique<AssetLoader>(assetRoot);
  engine_ = std::make_unique<Engine>(config);
  engine_->SetPrefs(&prefs_);
  engine_->SetAssets(assets_.get());
}

// The engine was given plain pointers to prefs_ and assets_, so it has to go while both still
// exist, whatever order the members are declared in.
Harness::~Harness() { engine_.reset(); }

Node* Harness::Instantiate(const std::string& name, Node* parent) {
  Node* n = engine_->Templates().Instantiate(name, parent);
  EXPECT_NE(n, nullptr) << "template \"" << name << "\" did not instantiate";
  return n;
}

Node* Harness::Instantiate(const nlohmann::json& tree, Node* parent, const std::string& name) {
  Node* n = engine_->Templates().Instantiate(tree, parent, name);
  EXPECT_NE(n, nullptr) << "template \"" << name << "\" did not instantiate";
  return n;
}

Node* Harness::Find(const std::string& path) {
  Node& root = engine_->Root();
  if (Node* n = root.FindPath(path)) return n;
  // A path with a slash that fails gets no second search by name.
  return path.find('/') == std::string::npos ? root.Find(path) : nullptr;
}

Vec2 Harness::CentreOf(const Node& node) {
  Rect r = node.LocalRect();
  return node.WorldTransform().Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
}

bool Harness::Tap(const std::string& path) {
  Node* n = Find(path);
  if (!n) {
    ADD_FAILURE() << "Tap(\"" << path << "\"): no such node";
    return false;
  }
  if (!n->ActiveInHierarchy()) {
    ADD_FAILURE() << "Tap(\"" << path << "\"): the node is inactive";
    return false;
  }
  Vec2 at = CentreOf(*n);
  Node* hit = engine_->GetInput().UnderPointer(at);
  // A hit on a descendant counts, such as a label lying over its button.
  if (hit != n && !(hit && hit->IsDescendantOf(n))) {
    ADD_FAILURE() << "Tap(\"" << path << "\"): "
                  << (hit ? "\"" + hit->PathFromRoot() + "\" is on top of it" : std::string("nothing there takes taps"));
    return false;
  }
  Tap(at);
  return true;
}

void Harness::Tap(Vec2 pos) {
  engine_->GetInput().Tap(pos);
  Frame();
}

void Harness::Drag(Vec2 from, Vec2 to, int steps) {
  Input& in = engine_->GetInput();
  in.PointerDown(0, from);
  Frame();
  // At least one move, which also keeps the division below from dividing by zero. With 5 steps t
  // runs from 0.2 to 1.0, so the last move is already at the release point.
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    in.PointerMove(0, from + (to - from) * t);
    Frame();
  }
  in.PointerUp(0, to);
  Frame();
}

}  // namespace yh::test

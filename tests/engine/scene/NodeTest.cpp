#include <gtest/gtest.h>

#include "engine/scene/Node.h"

namespace yh {
namespace {

void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

TEST(NodeTree, FindIsDepthFirstAndPathsFollowChildren) {
  Node root("Root");
  Node* a = root.CreateChild("A");
  Node* deep = a->CreateChild("B")->CreateChild("Target");
  Node* shallow = root.CreateChild("Target");  // later sibling: found after A's subtree
  EXPECT_EQ(root.Find("Target"), deep);
  EXPECT_EQ(root.FindPath("Target"), shallow);
  EXPECT_EQ(root.FindPath("A/B/Target"), deep);
  EXPECT_EQ(root.FindPath("A/Missing/Target"), nullptr);
  EXPECT_EQ(root.Find("Root"), nullptr);  // the node itself is not searched
  EXPECT_EQ(deep->PathFromRoot(), "A/B/Target");
  EXPECT_EQ(root.ChildAt(1), shallow);
  EXPECT_EQ(root.ChildAt(2), nullptr);
  EXPECT_EQ(root.ChildAt(-1), nullptr);
  shallow->SetSiblingIndex(0);
  EXPECT_EQ(root.ChildAt(0), shallow);
  EXPECT_EQ(a->SiblingIndex(), 1);
  shallow->SetSiblingIndex(99);  // clamped
  EXPECT_EQ(shallow->SiblingIndex(), 1);
}

// A node comes last among its siblings whether or not it has children of its
// own (a leaf once went first instead), and a node without a parent stays.
TEST(NodeTree, SetAsLastSiblingMovesLeavesAndParentsToTheEnd) {
  struct Case {
    const char* name;
    int moved;          // which of the three children
    bool withChildren;  // give it children of its own
  };
  const Case cases[] = {
      {"first leaf", 0, false},   {"middle leaf", 1, false},   {"last leaf", 2, false},
      {"first parent", 0, true},  {"middle parent", 1, true},  {"last parent", 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node root("Root");
    Node* kids[3] = {root.CreateChild("A"), root.CreateChild("B"), root.CreateChild("C")};
    Node* moved = kids[c.moved];
    if (c.withChildren) moved->CreateChild("Inner");
    moved->SetAsLastSibling();
    EXPECT_EQ(root.ChildAt(2), moved);
    // The others keep their order before it.
    int at = 0;
    for (Node* k : kids) {
      if (k == moved) continue;
      EXPECT_EQ(root.ChildAt(at++), k);
    }
    EXPECT_EQ(moved->ChildCount(), c.withChildren ? 1 : 0);
  }
  Node lone("Lone");
  lone.CreateChild("Child");
  lone.SetAsLastSibling();  // no parent: nothing to reorder
  EXPECT_EQ(lone.Parent(), nullptr);
  EXPECT_EQ(lone.ChildCount(), 1);
}

TEST(NodeTree, SetParentRefusesCycles) {
  Node root("Root");
  Node* a = root.CreateChild("A");
  Node* b = a->CreateChild("B");
  a->SetParent(b, false);
  EXPECT_EQ(a->Parent(), &root);
  a->SetParent(nullptr, true);
  EXPECT_EQ(a->Parent(), &root);
}

struct ReparentCase {
  const char* name;
  Vec2 oldPos;
  float oldRot;
  Vec2 oldScale;
  Vec2 newPos;
  float newRot;
  Vec2 newScale;
};

class KeepWorld : public ::testing::TestWithParam<ReparentCase> {};

TEST_P(KeepWorld, WorldPlacementSurvivesTheMove) {
  const ReparentCase& c = GetParam();
  Node root("Root");
  Node* from = root.CreateChild("From");
  from->localPosition = c.oldPos;
  from->rotation = c.oldRot;
  from->scale = c.oldScale;
  Node* to = root.CreateChild("To");
  to->localPosition = c.newPos;
  to->rotation = c.newRot;
  to->scale = c.newScale;
  Node* n = from->CreateChild("N");
  n->localPosition = {30, -12};
  n->rotation = 20;
  n->scale = {1.5f, 0.5f};

  // Three probe points pin the whole transform, not just the pivot.
  Vec2 probes[] = {{0, 0}, {10, 0}, {0, 10}};
  Vec2 before[3];
  for (int i = 0; i < 3; ++i) before[i] = n->WorldTransform().Apply(probes[i]);
  float rotBefore = n->WorldRotation();

  n->SetParent(to, true);
  ASSERT_EQ(n->Parent(), to);
  for (int i = 0; i < 3; ++i) ExpectNear(n->WorldTransform().Apply(probes[i]), before[i]);
  // Summed angles mean nothing under a mirror; elsewhere they survive,
  // whole turns included.
  if (c.oldScale.x > 0 && c.newScale.x > 0) {
    EXPECT_NEAR(n->WorldRotation(), rotBefore, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Node, KeepWorld,
    ::testing::Values(ReparentCase{"Translated", {100, 50}, 0, {1, 1}, {-200, 300}, 0, {1, 1}},
                      ReparentCase{"Rotated", {0, 0}, 30, {1, 1}, {50, 50}, -75, {1, 1}},
                      ReparentCase{"UniformScale", {10, 0}, 45, {2, 2}, {0, 10}, 90, {0.5f, 0.5f}},
                      ReparentCase{"Mirrored", {0, 0}, 0, {-1, 1}, {20, 0}, 180, {1, 1}},
                      ReparentCase{"WholeTurns", {0, 0}, 360, {1, 1}, {0, 0}, 0, {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NodeTree, SetParentWithoutKeepWorldKeepsLocalValues) {
  Node root("Root");
  Node* to = root.CreateChild("To");
  to->localPosition = {100, 0};
  Node* n = root.CreateChild("N");
  n->localPosition = {5, 5};
  n->SetParent(to, false);
  ExpectNear(n->localPosition, {5, 5});
  ExpectNear(n->WorldPosition(), {105, 5});
}

TEST(NodeTransform, AnchoredPositionIsRelativeToTheAnchorInTheParent) {
  Node root("Root");
  root.size = {720, 1600};
  Node* n = root.CreateChild("N");
  n->anchor = {0, 1};  // top-left corner of the parent
  n->SetAnchoredPosition({50, -60});
  ExpectNear(n->localPosition, {-310, 740});
  ExpectNear(n->AnchoredPosition(), {50, -60});
}

TEST(NodeTransform, ContainsWorldPointHonoursRotationScaleAndPivot) {
  Node root("Root");
  Node* n = root.CreateChild("N");
  n->size = {100, 20};
  n->rotation = 90;  // now a tall thin bar
  n->scale = {2, 1};
  EXPECT_TRUE(n->ContainsWorldPoint({0, 90}));
  EXPECT_FALSE(n->ContainsWorldPoint({90, 0}));
  EXPECT_TRUE(n->ContainsWorldPoint({9, 0}));
  EXPECT_FALSE(n->ContainsWorldPoint({11, 0}));
  n->pivot = {0, 0.5f};  // the bar now grows upwards from the origin
  EXPECT_TRUE(n->ContainsWorldPoint({0, 150}));
  EXPECT_FALSE(n->ContainsWorldPoint({0, -50}));
  ExpectNear(n->WorldToLocal(n->WorldTransform().Apply({7, 3})), {7, 3});
  n->scale = {0, 1};  // collapsed: holds nothing
  EXPECT_FALSE(n->ContainsWorldPoint({0, 0}));
}

}  // namespace
}  // namespace yh

/*
 * Exercises pointer input from hit testing up to the widgets that react to it. Small scenes of
 * squares centred on their positions are tapped or dragged through the harness, or by direct calls
 * to Input, and counters or string logs show who was reached. Hit tests come first, since taps
 * depend on them: the topmost hit node is found, then the nearest click handler at or above it.
 * Later tests cover drags, listener edits during a click, toggles, enter and exit calls, and how
 * the harness itself reports a tap that cannot land.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Input.h"
#include "engine/scene/Widgets.h"
#include "support/Harness.h"

namespace yh {
namespace {

using nlohmann::json;

// A raycast-target square with a button counting its clicks.
Button* AddButton(Node* parent, const std::string& name, Vec2 pos, int* clicks, Vec2 size = {100, 100}) {
  Node* n = parent->CreateChild(name);
  n->localPosition = pos;
  n->size = size;
  n->AddComponent<Image>();
  auto* b = n->AddComponent<Button>();
  // The listener keeps the raw pointer, so the counter must live as long as the button can be
  // clicked. Null makes a button without a listener.
  if (clicks) b->AddListener([clicks] { ++*clicks; });
  return b;
}

TEST(HitTest, TopmostWinsAndSkipsInactiveNonRaycastAndBlockedSubtrees) {
  test::Harness h;
  Input& in = h.GetEngine().GetInput();
  int under = 0, over = 0;
  AddButton(&h.Root(), "Under", {0, 0}, &under);
  // Same place and size as the first, but a later sibling, so it lies on top.
  Button* top = AddButton(&h.Root(), "Over", {0, 0}, &over);
  EXPECT_EQ(in.NameUnderPointer({0, 0}), "Over");

  struct Case {
    const char* name;
    std::function<void()> change;
    std::function<void()> undo;
  };
  Node* overNode = top->GetNode();
  auto* group = overNode->AddComponent<CanvasGroup>();
  std::vector<Case> cases = {
      {"inactive", [&] { overNode->SetActive(false); }, [&] { overNode->SetActive(true); }},
      {"not a raycast target", [&] { overNode->Get<Image>()->raycastTarget = false; },
       [&] { overNode->Get<Image>()->raycastTarget = true; }},
      {"group not blocking", [&] { group->blocksRaycasts = false; }, [&] { group->blocksRaycasts = true; }},
  };
  // Each change takes the upper square out of hit testing in another way, so the tap falls through
  // to the lower one. Three rows make three clicks there, and the undo leaves the next row with a
  // single cause.
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_EQ(in.NameUnderPointer({0, 0}), "Under");
    h.Tap(Vec2{0, 0});
    c.undo();
  }
  EXPECT_EQ(under, 3);
  EXPECT_EQ(over, 0);
  h.Tap(Vec2{0, 0});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(in.NameUnderPointer({300, 300}), "");
}

TEST(HitTest, RectMaskClipsChildrenOutsideItsRectangle) {
  test::Harness h;
  Input& in = h.GetEngine().GetInput();
  Node* view = h.Root().CreateChild("View");
  view->size = {200, 200};
  view->AddComponent<RectMask>();
  Node* row = view->CreateChild("Row");
  // The row reaches x = 300 but the view only x = 100. So 90 lies in both, while 150 lies in the
  // row alone and must miss.
  row->size = {600, 50};
  row->AddComponent<Image>();
  EXPECT_EQ(in.UnderPointer({90, 0}), row);
  EXPECT_EQ(in.UnderPointer({150, 0}), nullptr);  // the row is there, but clipped
}

TEST(HitTest, RoutesToTheNearestClickHandlerAndRotatedRectsHitWhereDrawn) {
  test::Harness h;
  int clicks = 0;
  Button* b = AddButton(&h.Root(), "Btn", {0, 0}, &clicks, {200, 40});
  // A quarter turn makes the 200 by 40 button 40 wide and 200 high: y = 90 is now inside and x =
  // 90 outside, the reverse of the unrotated shape.
  b->GetNode()->rotation = 90;
  Node* icon = b->GetNode()->CreateChild("Icon");
  icon->size = {20, 20};
  icon->AddComponent<Image>();
  Input& in = h.GetEngine().GetInput();
  EXPECT_EQ(in.UnderPointer({0, 0}), icon);
  // The icon is hit first but has no click handler, so the tap climbs to its parent, the button.
  EXPECT_EQ(in.TapTarget({0, 0}), b->GetNode());
  EXPECT_EQ(in.UnderPointer({0, 90}), b->GetNode());
  EXPECT_EQ(in.UnderPointer({90, 0}), nullptr);
  h.Tap(Vec2{0, 0});
  h.Tap(Vec2{0, -90});
  EXPECT_EQ(clicks, 2);
}

TEST(Taps, NonInteractableButtonSwallowsTheTapButRunsNothing) {
  test::Harness h;
  int under = 0, over = 0;
  AddButton(&h.Root(), "Under", {0, 0}, &under);
  Button* top = AddButton(&h.Root(), "Over", {0, 0}, &over);
  top->interactable = false;
  h.Tap(Vec2{0, 0});
  EXPECT_EQ(over, 0);
  EXPECT_EQ(under, 0);
  // The button's own flag is restored first, so the second tap is stopped by the group alone.
  top->interactable = true;
  top->GetNode()->AddComponent<CanvasGroup>()->interactable = false;
  h.Tap(Vec2{0, 0});
  EXPECT_EQ(over + under, 0);
}

// Takes drags and counts the calls.
class DragTaker : public Component {
 public:
  int begins = 0, drags = 0, ends = 0;
  Vec2 moved;
  bool WantsDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent&) override { ++begins; }
  void OnDrag(const PointerEvent& e) override {
    ++drags;
    moved += e.delta;
  }
  void OnEndDrag(const PointerEvent&) override { ++ends; }
};

TEST(Taps, DragBeyondTheThresholdSuppressesTheClick) {
  test::Harness h;
  int clicks = 0;
  Node* panel = h.Root().CreateChild("Panel");
  panel->size = {400, 400};
  auto* taker = panel->AddComponent<DragTaker>();
  AddButton(panel, "Btn", {0, 0}, &clicks);

  h.Drag({0, 0}, {0, 8}, 4);  // within the threshold: still a tap
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(taker->begins, 0);

  // The release at y = 40 is still over the button, whose half height is 50, so it is the drag
  // taken by the parent panel that cancels the click, not the place of release.
  h.Drag({0, 0}, {0, 40}, 4);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(taker->begins, 1);
  EXPECT_EQ(taker->ends, 1);
  EXPECT_GE(taker->drags, 1);

  // Without anyone taking drags, a long press-move-release on the same
  // button is still its click.
  panel->Get<DragTaker>()->enabled = false;
  h.Drag({0, 0}, {0, 40}, 4);
  EXPECT_EQ(clicks, 2);
}

TEST(Taps, ReleaseElsewhereIsNoClick) {
  test::Harness h;
  int a = 0, b = 0;
  AddButton(&h.Root(), "A", {-200, 0}, &a);
  AddButton(&h.Root(), "B", {200, 0}, &b);
  Input& in = h.GetEngine().GetInput();
  // Press and release hit different buttons, and neither may count it as a click.
  in.PointerDown(0, {-200, 0});
  in.PointerUp(0, {200, 0});
  h.Frame();
  EXPECT_EQ(a + b, 0);
}

TEST(Buttons, ListenersMayEditListenersOrDestroyTheNodeDuringAClick) {
  test::Harness h;
  std::vector<std::string> ran;
  Button* b = AddButton(&h.Root(), "B", {0, 0}, nullptr);
  // Captured by reference, because the first listener is added before the id of the second one
  // exists.
  int second = 0;
  b->AddListener([&] {
    ran.push_back("first");
    b->RemoveListener(second);  // removed before its turn: not run
    b->AddListener([&] { ran.push_back("added"); });
  });
  second = b->AddListener([&] { ran.push_back("second"); });
  h.Tap(Vec2{0, 0});
  // The listener added during the click must wait for a later click as well.
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));

  ran.clear();
  // Replaces the listeners left from the first half, otherwise they would show up in the log too.
  b->SetListener([&] {
    ran.push_back("destroyer");
    // The rest of the click must stop here: the button's node is being destroyed while its own
    // listeners run.
    h.GetEngine().Destroy(b->GetNode());
  });
  b->AddListener([&] { ran.push_back("after"); });
  h.Tap(Vec2{0, 0});
  EXPECT_EQ(ran, (std::vector<std::string>{"destroyer"}));
  EXPECT_EQ(h.Root().ChildCount(), 0);
}

TEST(Toggles, CheckmarkFollowsTheStateAndListenersHearChanges) {
  test::Harness h;
  Node* n = h.Root().CreateChild("T");
  n->AddComponent<Image>();
  auto* t = n->AddComponent<Toggle>();
  Node* mark = n->CreateChild("Mark");
  t->checkmark = mark;
  t->SetIsOn(false, false);
  std::vector<bool> heard;
  t->AddListener([&](bool on) { heard.push_back(on); });
  EXPECT_FALSE(mark->ActiveSelf());
  h.Tap(Vec2{0, 0});
  EXPECT_TRUE(t->IsOn());
  EXPECT_TRUE(mark->ActiveSelf());
  t->SetIsOn(true);  // no change, no call
  // The second argument turns notification off, so the checkmark follows but false is not heard.
  t->SetIsOn(false, false);
  EXPECT_FALSE(mark->ActiveSelf());
  EXPECT_EQ(heard, (std::vector<bool>{true}));
}

class EnterExit : public Component {
 public:
  // Must be set before the pointer reaches the node, as both handlers use it unchecked.
  std::vector<std::string>* log = nullptr;
  void OnPointerEnter(const PointerEvent&) override { log->push_back(GetNode()->Name() + ".enter"); }
  void OnPointerExit(const PointerEvent&) override { log->push_back(GetNode()->Name() + ".exit"); }
};

TEST(Taps, PointerEnterAndExitFollowTheFinger) {
  test::Harness h;
  std::vector<std::string> log;
  AddButton(&h.Root(), "A", {-200, 0}, nullptr)->GetNode()->AddComponent<EnterExit>()->log = &log;
  AddButton(&h.Root(), "B", {200, 0}, nullptr)->GetNode()->AddComponent<EnterExit>()->log = &log;
  // The finger ends inside B, so the final exit comes from the release and not from moving away.
  h.Drag({-200, 0}, {200, 0}, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"A.enter", "A.exit", "B.enter", "B.exit"}));
}

TEST(HarnessTap, FailsClearlyWhenTheNodeCannotBeTapped) {
  test::Harness h;
  int clicks = 0;
  AddButton(&h.Root(), "Covered", {0, 0}, &clicks);
  AddButton(&h.Root(), "Cover", {0, 0}, nullptr);
  Node* hidden = AddButton(&h.Root(), "Hidden", {200, 0}, nullptr)->GetNode();
  hidden->SetActive(false);
  struct Case {
    const char* path;
    const char* message;
  };
  for (Case c : {Case{"Nope", "no such node"}, Case{"Hidden", "inactive"}, Case{"Covered", "\"Cover\" is on top"}}) {
    ::testing::TestPartResultArray failures;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      // Tap reports its own test failure, which the reporter catches so that this test can inspect
      // it.
      EXPECT_FALSE(h.Tap(c.path));
    }
    // The reporter is gone by now, so failures count as real again. The assert stops the test
    // before entry 0 is read from an empty array.
    ASSERT_EQ(failures.size(), 1) << c.path;
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find(c.message), std::string::npos)
        << failures.GetTestPartResult(0).message();
  }
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(h.Tap("Cover"));
}

}  // namespace
}  // namespace yh

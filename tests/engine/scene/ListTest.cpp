#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/scene/ScrollList.h"
#include "engine/scene/Template.h"
#include "engine/scene/WheelList.h"
#include "engine/scene/Widgets.h"
#include "support/Harness.h"

namespace yh {
namespace {

using nlohmann::json;

// A row object: Init must run once per object, Show on every (re)use.
class Slot : public Component {
 public:
  int inits = 0;
  int shown = -1;
  void Init() { ++inits; }
};

class ScrollListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& reg = h.GetEngine().Templates();
    reg.Register<Slot>("Slot");
    reg.AddInline("ItemObj", json::parse(R"({"name": "ItemObj", "size": [100, 100],
      "components": [{"type": "Image"}, {"type": "Slot"}]})"));
    Node* view = h.Root().CreateChild("Bar");
    view->size = {500, 120};
    view->AddComponent<Image>();
    view->AddComponent<RectMask>();
    list = view->AddComponent<ScrollList>();
    list->direction = ScrollList::Direction::Horizontal;
    list->itemSize = 100;
  }
  void Init(int count) {
    list->InitListView(count, [this](ScrollList& l, int index) -> Node* {
      bool created = false;
      Node* row = l.NewListItem("ItemObj", &created);
      if (!row) return nullptr;
      auto* slot = row->Get<Slot>();
      if (created) slot->Init();
      slot->shown = index;
      ++asked[index];
      return row;
    });
  }
  std::set<Slot*> AllSlots() {
    std::set<Slot*> out;
    for (auto& ch : list->Content()->Children())
      if (auto* s = ch->Get<Slot>()) out.insert(s);
    return out;
  }
  test::Harness h;
  ScrollList* list = nullptr;
  std::map<int, int> asked;
};

TEST_F(ScrollListTest, OnlyRowsInViewExistAndEachRowObjectIsInitialisedOnce) {
  Init(12);
  EXPECT_EQ(list->ShownCount(), 5);  // 500 px of 100 px rows
  EXPECT_EQ(list->CreatedCount(), 5);
  ASSERT_NE(list->ShownItem(0), nullptr);
  EXPECT_EQ(list->ShownItem(5), nullptr);
  // Row 0 sits at the left edge of the view.
  EXPECT_NEAR(list->ShownItem(0)->WorldPosition().x, -200, 1e-3);

  h.Drag({0, 0}, {-750, 0}, 15);  // scroll right past the end: clamped
  EXPECT_FLOAT_EQ(list->Offset(), 700);
  ASSERT_NE(list->ShownItem(11), nullptr);
  EXPECT_EQ(list->ShownItem(0), nullptr);
  h.Drag({0, 0}, {400, 0}, 8);
  list->ScrollToStart();
  EXPECT_FLOAT_EQ(list->Offset(), 0);

  // Rows came back from the pool: a handful of objects, each Init once.
  EXPECT_LE(list->CreatedCount(), 7);
  for (Slot* s : AllSlots()) EXPECT_EQ(s->inits, 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(list->ShownItem(i)->Get<Slot>()->shown, i);
}

TEST_F(ScrollListTest, RefreshAsksAgainForShownRowsAndCountChangesScrollBack) {
  Init(12);
  list->ScrollTo(300);
  asked.clear();
  list->RefreshAllShownItem();
  EXPECT_EQ(asked, (std::map<int, int>{{3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}));
  int created = list->CreatedCount();
  list->SetListItemCount(3);
  EXPECT_FLOAT_EQ(list->Offset(), 0);
  EXPECT_EQ(list->ShownCount(), 3);
  EXPECT_EQ(list->CreatedCount(), created);  // nothing new was made
  // A factory that makes no row for an index leaves a gap, not a crash.
  list->InitListView(4, [](ScrollList& l, int index) -> Node* {
    return index == 1 ? nullptr : l.NewListItem("ItemObj");
  });
  EXPECT_EQ(list->ShownCount(), 3);
  EXPECT_EQ(list->ShownItem(1), nullptr);
}

class WheelListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Node* dial = h.Root().CreateChild("Dial");
    dial->size = {100, 300};
    dial->AddComponent<Image>();
    dial->AddComponent<RectMask>();
    wheel = dial->AddComponent<WheelList>();
    wheel->itemSize = 100;
    wheel->onSnapped = [this](int i) { snapped.push_back(i); };
    wheel->SetFactory([this](Node& content, int index) {
      Node* n = content.CreateChild("Digit" + std::to_string(index));
      ++made[index];
      return n;
    });
    h.Frame();  // Start
  }
  test::Harness h;
  WheelList* wheel = nullptr;
  std::vector<int> snapped;
  std::map<int, int> made;
};

TEST_F(WheelListTest, SpinsIntoNegativeIndicesAndSnapsToTheNearest) {
  EXPECT_NE(wheel->ItemAt(-1), nullptr);  // both sides exist from the start
  EXPECT_NE(wheel->ItemAt(1), nullptr);
  // Finger down by 2.4 items: the items above come to the centre.
  h.Drag({0, 0}, {0, -240}, 6);
  h.Advance(0.5f);
  EXPECT_EQ(snapped, (std::vector<int>{-2}));
  EXPECT_EQ(wheel->Index(), -2);
  EXPECT_EQ(wheel->Value(10), 8);
  EXPECT_FLOAT_EQ(wheel->Position(), -2);
  ASSERT_NE(wheel->ItemAt(-2), nullptr);
  EXPECT_NEAR(wheel->ItemAt(-2)->WorldPosition().y, 0, 1e-3);
  EXPECT_NE(wheel->ItemAt(-4), nullptr);
  EXPECT_EQ(wheel->ItemAt(3), nullptr);  // far out of view: gone

  // Past the half-way mark it rounds the other way.
  h.Drag({0, 0}, {0, 160}, 4);
  h.Advance(0.5f);
  EXPECT_EQ(snapped, (std::vector<int>{-2, 0}));
  for (auto& [index, count] : made) EXPECT_LE(count, 2) << index;
}

TEST_F(WheelListTest, SetIndexJumpsAndNotifiesOnlyWhenAsked) {
  wheel->SetIndex(-13);
  EXPECT_EQ(wheel->Index(), -13);
  EXPECT_EQ(wheel->Value(10), 7);
  EXPECT_TRUE(snapped.empty());
  EXPECT_NE(wheel->ItemAt(-13), nullptr);
  wheel->SetIndex(4, true);
  EXPECT_EQ(snapped, (std::vector<int>{4}));
}

}  // namespace
}  // namespace yh

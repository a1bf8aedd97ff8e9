// The bedroom carpet's object search in the headless game: the close-up
// opened, each hidden thing found by a tap inside its drawn outline (a tap
// beside it, inside its picture's rectangle, finds nothing), the list ticked,
// the candle received once; leaving, reopening, and a search already done.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/core/Polygon.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/ObjectSearch.h"
#include "state/GameManager.h"

namespace yh::test {
namespace {

using S = ObjectSearchGame;
constexpr int kThings = 5;

int Sounds(const NullAudio& audio, const std::string& name) {
  int n = 0;
  for (const auto& r : audio.Requests()) n += (r.clip == name || r.clip == name + "_audio");
  return n;
}

class ObjectSearchPanel : public ::testing::Test {
 protected:
  void Open(bool done = false) {
    p.reset();
    p = std::make_unique<PanelGame>("chapter2_panels", 2029, [done](SaveData& s) {
      if (done) s.switchList.Set(S::kSwitchDone, true);
    });
    Reopen();
  }
  void Reopen() {
    search = p->OpenBySetter<S>(&StageManager::SetObjectSearchGamePanel);
    ASSERT_NE(search, nullptr);
  }
  GameHarness& G() { return *p->game; }
  Node* Thing(int i) { return p->Find("Carpet/Hidden/Thing" + std::to_string(i)); }
  PolygonArea* Area(int i) { return Thing(i) ? Thing(i)->Get<PolygonArea>() : nullptr; }
  // A design point inside (or, with inside false, outside) thing i's outline
  // but within its picture's rectangle: found by scanning the rectangle.
  std::optional<Vec2> PointOf(int i, bool inside) {
    Node* n = Thing(i);
    PolygonArea* area = Area(i);
    if (!n || !area) return std::nullopt;
    Rect r = n->LocalRect();
    std::vector<Vec2> hits;
    for (float y = r.y + 2; y < r.y + r.h - 2; y += 3)
      for (float x = r.x + 2; x < r.x + r.w - 2; x += 3)
        if (polygon::Contains(area->outline, {x, y}, 4) == inside && (inside || !polygon::Contains(area->outline, {x, y}, 6)))
          hits.push_back({x, y});
    if (hits.empty()) return std::nullopt;
    return n->WorldTransform().Apply(hits[hits.size() / 2]);
  }
  void TapAt(Vec2 at) {
    G().Base().Tap(at);
    G().Advance(0.1f);
  }
  void Find(int i) {
    auto at = PointOf(i, true);
    ASSERT_TRUE(at) << "thing " << i << " has no inside";
    TapAt(*at);
  }
  bool Ticked(int i) { return p->Shown("Objects/Entry" + std::to_string(i) + "/Tick"); }
  void OpenCloseUp() {
    ASSERT_TRUE(p->Tap("CarpetBtn"));
    G().Advance(0.1f);
    ASSERT_TRUE(search->CloseUpShown());
  }
  // Reads and closes the popup the new item brings up.
  void CloseItemPopup() {
    Node* info = G().Base().Find("Game/UIRoot/ItemInfo");
    Node* close = info ? info->Find("CloseBtn") : nullptr;
    if (close && close->ActiveInHierarchy()) {
      G().TapNode(close);
      G().Advance(0.1f);
    }
  }

  std::unique_ptr<PanelGame> p;
  S* search = nullptr;
};

TEST_F(ObjectSearchPanel, TheTemplatesOutlinesAreTheDrawnThingsAndEachOneIsFindable) {
  Open();
  ASSERT_EQ(search->Count(), kThings);
  for (int i = 0; i < kThings; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(Area(i), nullptr);
    EXPECT_GE(Area(i)->outline.size(), 4u);
    // The outline stays inside the found picture that lights it.
    Rect r = Thing(i)->LocalRect();
    for (Vec2 c : Area(i)->outline) EXPECT_TRUE(r.Contains(c)) << c.x << ", " << c.y;
    EXPECT_TRUE(PointOf(i, true));
    // No two things overlap: a point of one is in no other.
    Vec2 at = *PointOf(i, true);
    for (int j = 0; j < kThings; ++j) {
      if (j == i) continue;
      EXPECT_FALSE(Area(j)->ContainsWorldPoint(at)) << "also in " << j;
    }
  }
}

TEST_F(ObjectSearchPanel, FindingEveryThingByTapsTicksTheListAndGivesTheCandleOnce) {
  Open();
  EXPECT_FALSE(search->CloseUpShown());
  for (int i = 0; i < kThings; ++i) EXPECT_FALSE(Ticked(i));

  // The mailbox only comments.
  ASSERT_TRUE(p->Tap("MailboxBtn"));
  G().Advance(0.1f);
  ASSERT_TRUE(G().DialogShown());
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_FALSE(G().Busy());

  OpenCloseUp();
  // A tap beside a thin thing, inside its picture's rectangle, is no find.
  for (int i : {1, 2, 3}) {
    SCOPED_TRACE(i);
    auto beside = PointOf(i, false);
    ASSERT_TRUE(beside);
    TapAt(*beside);
    EXPECT_FALSE(search->IsFound(i));
  }
  EXPECT_EQ(Sounds(G().AudioDevice(), "小鸡啄米"), 0);

  // The order does not matter; each find sounds once, a second tap is silent.
  for (int k = 0, i = 3; k < kThings; ++k, i = (i + 2) % kThings) {
    SCOPED_TRACE(i);
    Find(i);
    EXPECT_TRUE(search->IsFound(i));
    EXPECT_TRUE(Ticked(i));
    EXPECT_EQ(Sounds(G().AudioDevice(), "小鸡啄米"), k + 1);
    Find(i);
    EXPECT_EQ(Sounds(G().AudioDevice(), "小鸡啄米"), k + 1);
    EXPECT_EQ(G().ItemCount(S::kItemCandle), k == kThings - 1 ? 1 : 0);
  }
  EXPECT_TRUE(G().Switch(S::kSwitchDone));
  EXPECT_TRUE(G().Switch(S::kSwitchDoneStory));
  CloseItemPopup();
  EXPECT_TRUE(p->Shown("CarpetBtn/Done"));

  // The exit first leaves the close-up, and the carpet no longer opens.
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(0.1f);
  EXPECT_FALSE(search->CloseUpShown());
  EXPECT_TRUE(p->PanelOpen());
  ASSERT_TRUE(p->Tap("CarpetBtn"));
  G().Advance(0.1f);
  EXPECT_FALSE(search->CloseUpShown());
  search->ClickObjectShow(0);  // even called again: no second candle
  EXPECT_EQ(G().ItemCount(S::kItemCandle), 1);

  ASSERT_TRUE(p->Tap("MailboxBtn"));
  G().Advance(0.1f);
  ASSERT_TRUE(G().FinishDialog());
  ASSERT_TRUE(p->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  EXPECT_FALSE(p->PanelOpen());
  EXPECT_EQ(G().ItemCount(S::kItemCandle), 1);
}

TEST_F(ObjectSearchPanel, LeavingHalfwayForgetsTheFindsAndAHiddenCloseUpTakesNoTap) {
  Open();
  OpenCloseUp();
  Find(0);
  Find(4);
  ASSERT_TRUE(Ticked(0));
  ASSERT_TRUE(p->Tap("ExitBtn"));  // out of the close-up
  G().Advance(0.1f);
  // The close-up is hidden: where thing 1 lies, nothing is found.
  Vec2 at = *PointOf(1, true);
  PointerEvent ev;
  ev.position = ev.pressPosition = at;
  search->OnClick(ev);
  EXPECT_FALSE(search->IsFound(1));

  ASSERT_TRUE(p->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  EXPECT_FALSE(p->PanelOpen());
  Reopen();
  EXPECT_FALSE(search->CloseUpShown());
  for (int i = 0; i < kThings; ++i) {
    EXPECT_FALSE(search->IsFound(i)) << i;
    EXPECT_FALSE(Ticked(i)) << i;
  }
  OpenCloseUp();
  for (int i = 0; i < kThings; ++i) Find(i);
  EXPECT_EQ(G().ItemCount(S::kItemCandle), 1);
  EXPECT_TRUE(G().Switch(S::kSwitchDone));
}

TEST_F(ObjectSearchPanel, ASearchAlreadyDoneOpensDoneAndTheExitClosesAtOnce) {
  Open(true);
  EXPECT_TRUE(p->Shown("CarpetBtn/Done"));
  ASSERT_TRUE(p->Tap("CarpetBtn"));
  G().Advance(0.1f);
  EXPECT_FALSE(search->CloseUpShown());
  ASSERT_TRUE(p->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  EXPECT_FALSE(p->PanelOpen());
  EXPECT_EQ(G().ItemCount(S::kItemCandle), 0) << "reopening gives nothing";
}

// A tap area that encloses nothing, or an outline that is no list of
// corners, fails the template with a message naming the field.
TEST_F(ObjectSearchPanel, AnOutlineThatEnclosesNothingFailsTheTemplate) {
  const struct {
    const char* what;
    nlohmann::json outline;
  } cases[] = {
      {"two corners", nlohmann::json::array({0, 0, 10, 10})},
      {"on one line", nlohmann::json::array({0, 0, 10, 10, 20, 20})},
      {"odd count", nlohmann::json::array({0, 0, 10, 0, 10})},
      {"missing", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    p.reset();
    p = std::make_unique<PanelGame>("chapter2_panels", 2029, nullptr);
    std::ifstream in(std::string(YOUHE_SOURCE_DIR) + "/assets/templates/ObjectSearchObj.json");
    nlohmann::json tree = nlohmann::json::parse(in);
    nlohmann::json* comps = nullptr;
    for (auto& child : tree["children"])
      if (child["name"] == "Carpet") comps = &child["children"][0]["children"][2]["components"];
    ASSERT_NE(comps, nullptr);
    for (auto& comp : *comps)
      if (comp["type"] == "PolygonArea") {
        if (c.outline.is_null()) comp.erase("outline");
        else comp["outline"] = c.outline;
      }
    G().GetEngine().Templates().AddInline("ObjectSearchObj", tree);
    G().Stage()->SetObjectSearchGamePanel();
    G().Advance(0.5f);
    EXPECT_TRUE(G().LogHas("field \"outline\""));
    EXPECT_FALSE(p->PanelOpen());
  }
}

}  // namespace
}  // namespace yh::test

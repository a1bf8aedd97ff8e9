// The main panel through its template: the item bar, empty taps and the
// ghost, death and revival, the phone shake and the hint book.
#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "MainPanelFixture.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetLoader.h"
#include "engine/scene/ScrollList.h"
#include "state/Const.h"
#include "ui/ItemObj.h"
#include "ui/Toast.h"

namespace yh::test {
namespace {

class MainPanelTest : public PanelFixture {
 protected:
  void TapEmpty(int times) {
    for (int i = 0; i < times; ++i) h.Tap("MainPanel/ClickMaskBtn");
  }
  // Gives null when the list shows no row at that index, which is also how a test sees an item
  // that got no slot.
  ItemObj* Slot(MainPanel* p, int index) {
    Node* row = p->mLoopListView->ShownItem(index);
    return row ? row->Get<ItemObj>() : nullptr;
  }
  // A ready video, shown by the next request, rewarded on demand.
  void MakeVideoReady() {
    // The load must be asked for before it can be reported, and the frame lets the main thread
    // take the report up. One call is good for one video.
    ADManager::Instance().LoadRewardAd();
    video.ReportLoaded();
    h.Frame();
  }
  // Each page number also makes its title, so page 13 is titled 标题13. Records are appended, and
  // since FindTips searches from the back, the order of the calls decides which record wins.
  void AddTips(int index, std::vector<int> pages, SwitchMap switches = {}, bool game = false) {
    auto t = std::make_shared<TipsData>();
    t->index = index;
    t->tipsList = pages;
    for (int p : pages) t->tipsTitle.push_back("标题" + std::to_string(p));
    t->showSwitch = std::move(switches);
    t->isGameTips = game;
    registry.tipsData.push_back(t);
  }
};

// The bar has as many rows as items but never fewer than five: 0 and 3 items give 5 rows, 7 items
// give 7. The rows past the last item exist but have no data and no icon.
TEST_F(MainPanelTest, ItemBarShowsAtLeastFiveSlotsAndOneRowPerOwnedItem) {
  struct Case {
    int owned, rows, filled;
  };
  for (Case c : {Case{0, 5, 0}, Case{3, 5, 3}, Case{7, 7, 7}}) {
    SCOPED_TRACE(c.owned);
    // Own appends, so the items of the previous case have to go first.
    GameManager::playerInfo.itemList.clear();
    Own(c.owned);
    MainPanel* p = OpenPanel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->mLoopListView->ItemCount(), c.rows);
    int filled = 0, empty = 0;
    for (int i = 0; i < c.rows; ++i) {
      p->mLoopListView->ScrollTo(i * 132.f);  // bring row i into view
      ItemObj* slot = Slot(p, i);
      ASSERT_NE(slot, nullptr) << "row " << i;
      EXPECT_EQ(slot->mItemDataIndex, i);
      if (slot->selfData) {
        EXPECT_EQ(slot->selfData->index, i + 1);
        // An item whose picture is not found keeps its data but hides the icon, so no blank image
        // is drawn.
        EXPECT_EQ(slot->selfIcon->GetNode()->ActiveSelf(), slot->selfIcon->sprite != nullptr);
        ++filled;
      } else {
        EXPECT_FALSE(slot->selfIcon->GetNode()->ActiveSelf());
        ++empty;
      }
    }
    EXPECT_EQ(filled, c.filled);
    EXPECT_EQ(empty, c.rows - c.filled);
    // The old panel goes before the next case opens its own, so two bars never stand in the tree
    // together.
    h.GetEngine().Destroy(p->GetNode());
    h.Frame();
  }
}

// The list becomes 1, 2, 77, 3. Item 77 keeps its place in the count but yields no row, so item 3
// stays at row 3 and does not move up to row 2.
TEST_F(MainPanelTest, ItemBarRedrawsOnUpdateAndSkipsItemsWithoutRecord) {
  Own(2);
  MainPanel* p = OpenPanel();
  // Taken before the redraw, so that the check at the end can tell reused rows from new ones.
  int made = p->mLoopListView->CreatedCount();
  GameManager::playerInfo.itemList.push_back({77, 1, false});  // no record 77
  GameManager::playerInfo.itemList.push_back({3, 1, false});
  Bus::Instance().Send(UpdateItemUI{});
  EXPECT_EQ(p->mLoopListView->ItemCount(), 5);
  EXPECT_EQ(Slot(p, 2), nullptr);  // the unknown item gets no slot
  ASSERT_NE(Slot(p, 3), nullptr);
  EXPECT_EQ(Slot(p, 3)->selfData->index, 3);
  // Rows are recycled, and a recycled slot object is not initialised again.
  EXPECT_LE(p->mLoopListView->CreatedCount(), made + 1);
}

TEST_F(MainPanelTest, ThirtiethEmptyTapCostsAHeartThenCountingStopsUntilTheNextMap) {
  GameManager::playerInfo.selfHp = 3;
  MainPanel* p = OpenPanel();
  // Counting starts at 30, so 29 taps leave 1 and cost nothing. The next tap reaches 0, takes the
  // heart and closes the counting.
  TapEmpty(29);
  EXPECT_EQ(p->invalidClickCount, 1);
  EXPECT_EQ(GameManager::playerInfo.selfHp, 3);
  EXPECT_TRUE(h.Log().Contains("剩余点击次数1"));

  TapEmpty(1);
  EXPECT_EQ(GameManager::playerInfo.selfHp, 2);
  EXPECT_FALSE(p->invalidClickOpen);
  EXPECT_FALSE(h.Prefs().GetString("TempData").empty()) << "a lost heart is saved at once";
  EXPECT_TRUE(Shown("MainPanel/FemaleGhost"));
  EXPECT_EQ(stats->Events().back(), (CaptureStatistics::Record{"Normal_Event", "Normal_Event_Minus_Hp"}));
  // Hearts: two full, three empty.
  auto* full = p->enableHp.get();
  // Hearts are told apart by comparing sprite pointers: a full one shows the very sprite object
  // held in enableHp.
  int fullCount = static_cast<int>(std::count_if(p->hpImg.begin(), p->hpImg.end(), [&](Image* i) { return i->sprite.get() == full; }));
  EXPECT_EQ(fullCount, 2);

  // Long enough for the ghost to finish. Two hearts are left, so no death panel may follow it.
  h.Advance(0.6f);
  EXPECT_FALSE(Shown("MainPanel/FemaleGhost"));
  EXPECT_FALSE(Shown("MainPanel/DeathTips"));

  // More than a full count of 30, so a second heart would be lost if the taps were still counted.
  TapEmpty(40);
  EXPECT_EQ(GameManager::playerInfo.selfHp, 2) << "no counting until the next map display";

  // What the stage does at the next map display.
  p->invalidClickOpen = true;
  // Both fields have to be set again: the flag lets taps count, and the counter goes back to its
  // maximum so that another 30 are needed.
  p->invalidClickCount = p->invalidClickCountMax;
  TapEmpty(30);
  EXPECT_EQ(GameManager::playerInfo.selfHp, 1);
}

// The ghost is announced before it strikes: at 10 and at 3 taps left a
// sound and a line; the line gives way to the ghost when it comes.
TEST_F(MainPanelTest, TheGhostIsAnnouncedTwiceBeforeItStrikes) {
  GameManager::playerInfo.selfHp = 3;
  // The first map on which empty taps count.
  GameManager::playerInfo.mapIndex = 1003;
  MainPanel* p = OpenPanel();
  // Reads the text of the toast on screen and gives an empty string when there is none, so a
  // missing toast fails a comparison and does not crash the test.
  auto line = [&]() -> std::string {
    Node* n = h.GetEngine().Root().FindPath("Toast/Text");
    Text* t = n ? n->Get<Text>() : nullptr;
    return t ? t->text : std::string();
  };
  // 30 minus 19 leaves 11, one tap short of the first warning. The next tap reaches 10, and seven
  // more reach 3.
  TapEmpty(19);
  EXPECT_EQ(Toast::CountShown(h.GetEngine()), 0) << "no sign while many taps are left";
  TapEmpty(1);
  EXPECT_EQ(p->invalidClickCount, 10);
  EXPECT_EQ(line(), MainPanel::kGhostWarnings[0].line);
  TapEmpty(7);
  EXPECT_EQ(p->invalidClickCount, 3);
  EXPECT_EQ(Toast::CountShown(h.GetEngine()), 1) << "the nearer sign replaces the first";
  EXPECT_EQ(line(), MainPanel::kGhostWarnings[1].line);
  TapEmpty(3);
  EXPECT_EQ(GameManager::playerInfo.selfHp, 2);
  // The count is checked after a frame, which gives the removed toast time to leave the tree.
  h.Frame();
  EXPECT_EQ(Toast::CountShown(h.GetEngine()), 0) << "the ghost takes the screen";

  // Quiet maps give no sign either: they count nothing.
  GameManager::playerInfo.mapIndex = 1002;
  p->invalidClickOpen = true;
  p->invalidClickCount = p->invalidClickCountMax;
  // On a counting map 29 taps would pass both 10 and 3, so silence here shows that nothing was
  // counted.
  TapEmpty(29);
  EXPECT_EQ(Toast::CountShown(h.GetEngine()), 0);
}

TEST_F(MainPanelTest, EmptyTapsCountOnlyBeyondMap1002) {
  struct Case {
    int map;
    int left;  // taps left after one empty tap
  };
  // Puts the limit between 1002 and 1003. Each case opens a new panel, so its count starts at 30
  // and one counted tap leaves 29.
  for (Case c : {Case{1000, 30}, Case{1001, 30}, Case{1002, 30}, Case{1003, 29}, Case{2020, 29}}) {
    SCOPED_TRACE(c.map);
    GameManager::playerInfo.mapIndex = c.map;
    MainPanel* p = OpenPanel();
    TapEmpty(1);
    EXPECT_EQ(p->invalidClickCount, c.left);
    h.GetEngine().Destroy(p->GetNode());
    h.Frame();
  }
}

TEST_F(MainPanelTest, LastHeartShowsDeathAfterTheGhostAndAVideoRevivesToOne) {
  GameManager::playerInfo.selfHp = 1;
  MainPanel* p = OpenPanel();
  TapEmpty(30);
  EXPECT_EQ(GameManager::playerInfo.selfHp, 0);
  EXPECT_FALSE(Shown("MainPanel/DeathTips")) << "the ghost scales up first";
  // The death panel waits for the ghost's animation, although the hearts are already at 0 when the
  // last tap is handled.
  h.Advance(0.6f);
  ASSERT_TRUE(Shown("MainPanel/DeathTips"));

  // No video ready: the toast, and the panel stays.
  h.Tap("MainPanel/DeathTips/ReviveBtn");
  EXPECT_EQ(Toast::CountShown(h.GetEngine()), 1);
  EXPECT_TRUE(Shown("MainPanel/DeathTips"));

  video.ReportLoaded();
  h.Frame();
  h.Tap("MainPanel/DeathTips/ReviveBtn");
  ASSERT_EQ(video.shows.size(), 1u);
  // A failed reward uses the video up but changes neither the hearts nor the panel, so the player
  // can try again. The next attempt needs a newly loaded video.
  video.ReportReward(false);
  h.Frame();
  EXPECT_TRUE(Shown("MainPanel/DeathTips")) << "a video not watched to the end grants nothing";
  EXPECT_EQ(GameManager::playerInfo.selfHp, 0);

  video.ReportLoaded();
  h.Frame();
  h.Tap("MainPanel/DeathTips/ReviveBtn");
  video.ReportReward(true);
  // The report alone changes nothing, because the reward is only carried out in a frame. Checking
  // before and after h.Frame() pins that order down.
  EXPECT_EQ(GameManager::playerInfo.selfHp, 0) << "the reward waits for the main thread";
  h.Frame();
  EXPECT_EQ(GameManager::playerInfo.selfHp, 1);
  EXPECT_FALSE(Shown("MainPanel/DeathTips"));
  EXPECT_NE(h.Prefs().GetString("TempData").find("01"), std::string::npos);
  EXPECT_EQ(p->hpImg[0]->sprite, p->enableHp);
  EXPECT_EQ(p->hpImg[1]->sprite, p->disableHp);
  auto& ev = stats->Events();
  // The click is recorded before the video is rewarded, so it is looked for anywhere in the list,
  // while the watched video must be the last event.
  EXPECT_NE(std::find(ev.begin(), ev.end(), CaptureStatistics::Record{"Normal_Event", "Normal_Event_Click_Revival"}), ev.end());
  EXPECT_EQ(ev.back(), (CaptureStatistics::Record{"Normal_Event", "Normal_Event_Watch_Ad_For_Revival"}));
}

// The callback sets 3 hearts while the default revive gives 1, so ending with 3 shows that the
// default did not run as well. Closing the panel is not left to the callback.
TEST_F(MainPanelTest, DeathCallbackRunsInsteadOfTheDefaultAndThePanelStillCloses) {
  MainPanel* p = OpenPanel();
  int ran = 0;
  GameManager::playerInfo.selfHp = 0;
  p->OnDeath([&] {
    ++ran;
    GameManager::playerInfo.selfHp = 3;
  });
  MakeVideoReady();
  h.Tap("MainPanel/DeathTips/ReviveBtn");
  video.ReportReward(true);
  h.Frame();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(GameManager::playerInfo.selfHp, 3);
  EXPECT_FALSE(Shown("MainPanel/DeathTips"));
}

// No time is advanced here: with no hearts at opening the death panel appears at once, without the
// ghost.
TEST_F(MainPanelTest, OpeningWithNoHeartsLeftShowsTheDeathPanel) {
  GameManager::playerInfo.selfHp = 0;
  OpenPanel();
  EXPECT_TRUE(Shown("MainPanel/DeathTips"));
}

// A game started on a saved death (no hearts left) revives by the rule of
// where the player died, noted beside the save: nothing noted is the main
// panel's own rule, and a note out of range stays within the hearts.
TEST_F(MainPanelTest, StartingOnASavedDeathRevivesByTheRuleNotedForIt) {
  struct Case {
    const char* name;
    int noted;  // -1: nothing noted
    int hp;     // after the revive
  };
  // The noted number is kept between 1 and Const::maxHp: 9 is cut down to the maximum and 0 is
  // raised to 1, so a revive cannot leave the player dead.
  const Case cases[] = {
      {"nothing noted", -1, 1}, {"the main panel's", 1, 1}, {"the maze's", 3, 3},
      {"more than the hearts", 9, Const::maxHp}, {"none at all", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The preferences outlive each case, so the key is removed first. A noted 0 is still written,
    // because it is a different case from having no note.
    h.Prefs().DeleteKey(MainPanel::kReviveHpKey);
    if (c.noted >= 0) h.Prefs().SetInt(MainPanel::kReviveHpKey, c.noted);
    GameManager::playerInfo.selfHp = 0;
    MainPanel* p = OpenPanel();
    ASSERT_TRUE(Shown("MainPanel/DeathTips"));
    MakeVideoReady();
    h.Tap("MainPanel/DeathTips/ReviveBtn");
    video.ReportReward(true);
    h.Frame();
    EXPECT_EQ(GameManager::playerInfo.selfHp, c.hp);
    EXPECT_FALSE(Shown("MainPanel/DeathTips"));
    h.GetEngine().Destroy(p->GetNode());
    h.Frame();
  }
}

// The note is written on death only. The fall from 2 hearts to 1 leaves the earlier 3 in place,
// and the fall from 1 to 0 replaces it with the main panel's own value.
TEST_F(MainPanelTest, TheMainPanelsOwnDeathNotesItsRuleOverAnEarlierOne) {
  h.Prefs().SetInt(MainPanel::kReviveHpKey, 3);  // a death in the maze, long revived
  GameManager::playerInfo.selfHp = 2;
  MainPanel* p = OpenPanel();
  TapEmpty(30);
  ASSERT_EQ(GameManager::playerInfo.selfHp, 1);
  EXPECT_EQ(h.Prefs().GetInt(MainPanel::kReviveHpKey), 3) << "a heart lost, no death: nothing to note";
  // Lets the first ghost finish before the second round of taps begins.
  h.Advance(0.6f);
  // What the stage does at the next map display.
  p->invalidClickOpen = true;
  p->invalidClickCount = p->invalidClickCountMax;
  TapEmpty(30);
  ASSERT_EQ(GameManager::playerInfo.selfHp, 0);
  EXPECT_EQ(h.Prefs().GetInt(MainPanel::kReviveHpKey), MainPanel::kReviveHp)
      << "closed on this death, the game revives by the main panel's rule";
}

TEST_F(MainPanelTest, RewardArrivingAfterThePanelWasDestroyedRunsNothing) {
  GameManager::playerInfo.selfHp = 0;
  MainPanel* p = OpenPanel();
  MakeVideoReady();
  h.Tap("MainPanel/DeathTips/ReviveBtn");
  ASSERT_EQ(video.shows.size(), 1u);
  // The panel is destroyed between the start of the video and its reward. The revive belongs to
  // the panel, so it must be dropped: the hearts stay at 0 and no error is logged.
  h.GetEngine().Destroy(p->GetNode());
  h.Frame();
  video.ReportReward(true);
  h.Frame();
  EXPECT_EQ(GameManager::playerInfo.selfHp, 0);
  EXPECT_EQ(h.Log().Count(LogLevel::Error), 0);
}

TEST_F(MainPanelTest, PhoneShakeMovesTheButtonAndStoppingPutsItBack) {
  MainPanel* p = OpenPanel();
  Node* btn = p->phoneBtn->GetNode();
  // The position is noted before the shake starts, because stopping must bring the button back to
  // exactly this point and not to wherever the shake had moved it.
  Vec2 rest = btn->localPosition;
  p->PhoneShake();
  p->PhoneShake();  // a second message does not stack a second shake
  h.Advance(0.5f);
  EXPECT_FALSE(btn->localPosition == rest);
  p->PausePhoneShake();
  EXPECT_TRUE(btn->localPosition == rest);
  // A shake still running would move the button again in this half second.
  h.Advance(0.5f);
  EXPECT_TRUE(btn->localPosition == rest);
  // Zero means that no tween with the shake's id was left to kill, so the second PhoneShake did
  // not leave one behind.
  EXPECT_EQ(Tw::KillById(MainPanel::kShakeId), 0);
}

TEST_F(MainPanelTest, HintBookKeepsThePageForTheSameRecordAndRestartsForAnother) {
  AddTips(1, {11, 12, 13});
  AddTips(2, {21, 22}, {{900, true}});
  AddTips(3, {31}, {}, /*game=*/true);  // never chosen by the map search
  MainPanel* p = OpenPanel();

  // The search runs from the back: record 3 is a game hint and is passed over, record 2 waits for
  // switch 900, so record 1 is chosen and opens at page 1 of 3.
  h.Tap("MainPanel/TipsBtn");
  ASSERT_TRUE(Shown("MainPanel/TipsObj"));
  EXPECT_EQ(p->tipsIndex, 1);
  EXPECT_FALSE(Shown("MainPanel/TipsObj/PreTips"));
  EXPECT_TRUE(Shown("MainPanel/TipsObj/NextTips"));
  EXPECT_EQ(p->tipsPageText->text, "1/3");
  h.Tap("MainPanel/TipsObj/NextTips");
  h.Tap("MainPanel/TipsObj/NextTips");
  EXPECT_EQ(p->tipsPageText->text, "3/3");
  EXPECT_EQ(p->tipsTitle->text, "标题13");
  EXPECT_FALSE(Shown("MainPanel/TipsObj/NextTips"));
  h.Tap("MainPanel/TipsObj/HideTipsBtn");
  EXPECT_FALSE(Shown("MainPanel/TipsObj"));

  h.Tap("MainPanel/TipsBtn");
  EXPECT_EQ(p->tipsPageText->text, "3/3") << "same record, same page";
  h.Tap("MainPanel/TipsObj/HideTipsBtn");

  // With the switch on, record 2 qualifies and comes before record 1 in the backward search. The
  // page kept for record 1 must not carry over, so the book starts at 1/2 and not at page 3.
  gm->SetSwitch(900, true);
  h.Tap("MainPanel/TipsBtn");
  EXPECT_EQ(p->tipsIndex, 2);
  EXPECT_EQ(p->tipsPageText->text, "1/2");
  EXPECT_EQ(stats->Events().back(), (CaptureStatistics::Record{"Normal_Event", "Normal_Event_On_Tips_Click"}));
}

// The only record needs switch 900, which is off, so nothing qualifies. tipsIndex becomes -1 and
// the notice takes the place of the title, picture, arrows and page number.
TEST_F(MainPanelTest, NoQualifyingHintShowsTheNotice) {
  AddTips(1, {11}, {{900, true}});
  MainPanel* p = OpenPanel();
  h.Tap("MainPanel/TipsBtn");
  EXPECT_EQ(p->tipsIndex, -1);
  EXPECT_TRUE(Shown("MainPanel/TipsObj/NoTips"));
  for (const char* hidden : {"Title", "TipsImg", "TipsImgMask", "PreTips", "NextTips", "PageText"})
    EXPECT_FALSE(Shown(std::string("MainPanel/TipsObj/") + hidden)) << hidden;
}

// -1 means that no panel asks for its own hint, and the search then skips record 3 as a game hint.
// A given index is looked up directly, and an unknown one gives null without falling back to the
// map's hints.
TEST_F(MainPanelTest, FindTipsPrefersTheOpenPanelsHintAndSearchesBackwards) {
  AddTips(1, {11});
  AddTips(2, {21});
  AddTips(3, {31}, {}, true);
  EXPECT_EQ(FindTips(registry, *gm, -1)->index, 2);
  EXPECT_EQ(FindTips(registry, *gm, 3)->index, 3);
  EXPECT_EQ(FindTips(registry, *gm, 99), nullptr);
  // A copy of record 2 placed last, so it would win the backward search if its condition held.
  // Variable 7 is not yet set, so record 2 is still found; at exactly 2 the condition holds and
  // record 4 wins.
  auto t = std::make_shared<TipsData>(*registry.tipsData[1]);
  t->index = 4;
  t->showVariable = {{7, VariableData{2, 3}}};  // variable 7 >= 2
  registry.tipsData.push_back(t);
  EXPECT_EQ(FindTips(registry, *gm, -1)->index, 2);
  gm->SetVariable(7, {2, 0});
  EXPECT_EQ(FindTips(registry, *gm, -1)->index, 4);
}

// A page counts as unlocked when the preference TipsIndex followed by its page number is 1. Page
// 12 is set beforehand and page 1 is not, so only page 1 opens behind the mask.
TEST_F(MainPanelTest, LockedPageOpensAfterAVideoAndUnlockedPagesAreFree) {
  AddTips(1, {1, 12});  // page 1 has a picture in assets/, page 12 none
  h.Prefs().SetInt("TipsIndex12", 1);  // completed by an event
  MainPanel* p = OpenPanel();
  h.Tap("MainPanel/TipsBtn");
  EXPECT_TRUE(Shown("MainPanel/TipsObj/TipsImgMask"));
  EXPECT_FALSE(Shown("MainPanel/TipsObj/TipsImg"));

  MakeVideoReady();
  h.Tap("MainPanel/TipsObj/TipsImgMask/WatchBtn");
  EXPECT_EQ(stats->Events().back(), (CaptureStatistics::Record{"Normal_Event", "Normal_Event_Watch_Ad_On_Tips"}));
  video.ReportReward(true);
  h.Frame();
  h.Frame();
  EXPECT_EQ(h.Prefs().GetInt("TipsIndex1"), 1);
  EXPECT_FALSE(Shown("MainPanel/TipsObj/TipsImgMask"));
  EXPECT_TRUE(Shown("MainPanel/TipsObj/TipsImg"));
  ASSERT_NE(p->tipsImg->sprite, nullptr);
  EXPECT_EQ(p->tipsImg->sprite, h.Assets()->LoadSprite("TipsImage", "1"));

  // Noted before turning the page, so the last check can show that the unlocked page did not start
  // another video.
  int shows = static_cast<int>(video.shows.size());
  h.Tap("MainPanel/TipsObj/NextTips");
  EXPECT_FALSE(Shown("MainPanel/TipsObj/TipsImgMask")) << "an event already unlocked page 12";
  EXPECT_FALSE(Shown("MainPanel/TipsObj/TipsImg")) << "a page without a picture shows no white box";
  EXPECT_EQ(static_cast<int>(video.shows.size()), shows);
}

// Reads the templates as data and builds no nodes, so buttons on parts that start hidden are
// measured too.
TEST_F(MainPanelTest, EveryButtonOfTheInterfaceIsAtLeast88Pixels) {
  for (const char* name : {"MainPanel", "SettingPanel", "ItemInfo", "ItemObj", "SponsoredBreak"}) {
    auto tree = h.Assets()->LoadTemplate(name);
    ASSERT_NE(tree, nullptr) << name;
    // A list of nodes still to visit takes the place of recursion. It holds plain pointers into
    // the tree, which stay valid because tree lives until the loop is done.
    std::vector<const nlohmann::json*> todo{tree.get()};
    while (!todo.empty()) {
      const nlohmann::json* n = todo.back();
      todo.pop_back();
      bool button = false;
      if (n->contains("components"))
        for (auto& c : n->at("components")) button = button || c.value("type", "") == "Button";
      if (button) {
        // A button without a size entry is taken as 100 by 100 and so passes the limit of 88.
        auto size = n->value("size", std::vector<float>{100, 100});
        EXPECT_GE(size[0], 88) << name << "/" << n->value("name", "");
        EXPECT_GE(size[1], 88) << name << "/" << n->value("name", "");
      }
      if (n->contains("children"))
        for (auto& ch : n->at("children")) todo.push_back(&ch);
    }
  }
}

}  // namespace
}  // namespace yh::test

// The temple kitchen's cooking pots in the headless game: the three bowls
// filled from the hand, the recipe measured with the two bottles by taps and
// holds (2 water, 1 honey, 3 juice), the moves that must be refused, the
// first tap on the pot that only finds the fire-starter, the pour, the fire
// and the medicine, the paid skip, and opening the kitchen again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Widgets.h"
#include "minigames/BottleGame.h"
#include "state/GameManager.h"
#include "support/Harness.h"
#include "ui/ADManager.h"
#include "ui/AdFakes.h"

namespace yh::test {
namespace {

using B = BottleGameObj;

// Bowl01 water, Bowl02 honey, Bowl03 juice, as the bowls' variables keep them.
void BowlsFilled(SaveData& s) {
  // The variable names the bowl and its value the ingredient, so the two are independent: the
  // first test puts honey in Bowl01 and expects 104 to hold 2.
  s.variableList.Set(104, 1);
  s.variableList.Set(105, 2);
  s.variableList.Set(106, 3);
}
// With this switch set, a tap on the pot goes straight to tasting and pouring the mixture. Without
// it the first tap is spent on the find.
void PotSearched(SaveData& s) { s.switchList.Set(B::kSwitchSearched, true); }

// The fixture owns one headless game at a time and keeps a raw pointer to the kitchen panel opened
// last. Progress is checked both on the panel and in the game's switches, variables and items,
// because only the latter outlive the panel.
class BottlePanel : public ::testing::Test {
 protected:
  // Starts a fresh game and opens the kitchen in it. `more` runs after the base save is written,
  // so a test can add to it or override it.
  void Open(std::function<void(SaveData&)> more = {}) {
    // The old game is destroyed before the new one is built; make_unique alone would construct the
    // second while the first still lived.
    p.reset();
    p = std::make_unique<PanelGame>("chapter3_panels", 3003, [more](SaveData& s) {
      s.variableList.Set(B::kChapterVariable, 7);
      // This replaces the whole item list, so the flint is the one item held unless `more` pushes
      // others after it.
      s.itemList = {ItemState{B::kItemFlint, 1, false}};
      if (more) more(s);
    });
    Reopen();
  }
  // Opens the panel again in the same game, so saved state carries over while `pots` is refreshed.
  // Calling it after Leave shows what survives a visit.
  void Reopen() {
    pots = p->OpenBySetter<B>(&StageManager::SetBottlePanel);
    ASSERT_NE(pots, nullptr);
  }
  // Closes the panel through its own button and lets the closing finish. `pots` must not be used
  // afterwards until Reopen or Open has set it again, and an item popup has to be closed first.
  void Leave() {
    ASSERT_TRUE(p->Tap("ExitBtn"));
    G().Advance(1.0f);
    ASSERT_FALSE(p->PanelOpen());
    ASSERT_TRUE(G().WaitIdle());
  }
  // The ad manager is a singleton that was handed pointers to this fixture's engine and fakes.
  // TearDown runs before the members are destroyed, so the manager lets go of them while they
  // still exist.
  void TearDown() override { ADManager::Instance().Shutdown(); }
  GameHarness& G() { return *p->game; }
  // Needs an open game, since it takes the engine from it, and must be repeated after each Open
  // because that builds another engine. The ad is requested before the fake reports it loaded.
  void SetUpAds() {
    ADManager::Instance().Configure(&G().GetEngine(), &video, &channel, AdSettings{"123456789", Channel::Default});
    ADManager::Instance().LoadRewardAd();
    video.ReportLoaded();
    G().Frame();
  }
  // The button must exist, but it is tapped only when visible, so the helper also passes when no
  // popup is up.
  void CloseItemPopup() {
    Node* info = G().Base().Find("Game/UIRoot/ItemInfo");
    Node* close = info ? info->Find("CloseBtn") : nullptr;
    ASSERT_NE(close, nullptr);
    if (close->ActiveInHierarchy()) {
      ASSERT_TRUE(G().TapNode(close));
    }
    G().Advance(0.5f);
  }
  void Tap(const char* path) {
    ASSERT_TRUE(p->Tap(path)) << path;
    G().Frame();
  }
  // A finger kept on the node for `seconds`, then lifted there.
  void Hold(const char* path, float seconds) {
    // Press and lift use the same point, so the release also counts as a tap on the node. That is
    // why a short hold on a bottle leaves it selected.
    const Vec2 at = Harness::CentreOf(*p->Find(path));
    p->In().PointerDown(0, at);
    G().Frame();
    G().Advance(seconds);
    p->In().PointerUp(0, at);
    G().Frame();
  }
  // The line that shows now, read to its end.
  std::string ReadLine() {
    // Waits up to one second, ten steps of 0.1, for a line to appear. If none does, the empty
    // result makes the callers' text searches fail.
    for (int i = 0; i < 10 && !G().DialogShown(); ++i) G().Advance(0.1f);
    if (!G().DialogShown()) return "";
    std::string text = G().DialogText();
    EXPECT_TRUE(G().FinishDialog());
    return text;
  }
  // Both accessors go through `pots` on each call, so they follow a reopened panel.
  BottleObj* Small() { return pots->smallBottle; }
  BottleObj* Big() { return pots->bigBottle; }
  // Fill `bottle` from a bowl: the bowl, then the bottle.
  void Fill(const char* bowl, const char* bottle) {
    // The order matters: the first tap chooses the source and the second the target. One fill
    // brings an empty bottle to its full size, 3 for the small one and 5 for the big one.
    Tap(bowl);
    Tap(bottle);
  }
  // Moves as much as fits and leaves the rest behind: 5 poured into the empty small bottle gives 3
  // there and 2 still in the big one.
  void Pour(const char* from, const char* to) {
    Tap(from);
    Tap(to);
  }
  // The recipe measured as a player does it, from empty bottles.
  void Measure() {
    // The big bowl goes from {0,0,3} to {2,0,3} to {2,1,3}, counted as water, honey, juice. It
    // relies on the bowls being filled as BowlsFilled does.
    Fill("Bowl03", "SmallBottle");  // three juice
    Pour("SmallBottle", "BigBowl");
    Fill("Bowl01", "BigBottle");  // five water, three of it into the small one
    Pour("BigBottle", "SmallBottle");
    Pour("BigBottle", "BigBowl");  // two water
    // The small bottle still holds three water here, and honey would be refused on top of it.
    Hold("SmallBottle", 2.1f);     // emptied by the hold and the lift
    Fill("Bowl02", "SmallBottle");
    Pour("SmallBottle", "BigBottle");
    Fill("Bowl02", "SmallBottle");
    // The big bottle already holds 3 of 5, so it takes 2 and the small one keeps 3 - 2 = 1. The
    // big bottle ends full with 5 honey, which the recipe test checks.
    Pour("SmallBottle", "BigBottle");  // two fit, one stays
    Pour("SmallBottle", "BigBowl");    // one honey
  }

  std::unique_ptr<PanelGame> p;
  B* pots = nullptr;
  FakeVideoService video;
  FakeChannelService channel;
};

TEST_F(BottlePanel, TheBowlsTakeOnlyTheThreeIngredientsFromTheHand) {
  Open([](SaveData& s) {
    s.itemList.push_back({B::kItemWater, 1, false});
    s.itemList.push_back({B::kItemHoney, 1, false});
    s.itemList.push_back({B::kItemJuice, 1, false});
  });
  EXPECT_FALSE(p->Shown("SkipBtn"));
  Tap("Bowl01");
  EXPECT_NE(ReadLine().find("空的"), std::string::npos) << "nothing in hand";
  G().SelectItem(B::kItemFlint);
  Tap("Bowl01");
  EXPECT_NE(ReadLine().find("空的"), std::string::npos) << "the flint is no ingredient";
  EXPECT_EQ(G().ItemCount(B::kItemFlint), 1);
  EXPECT_FALSE(p->Shown("Bowl01/Content"));
  EXPECT_EQ(G().Variable(104), 0);
  // The flint is put away first, so the bottle's refusal below cannot be blamed on an item in
  // hand.
  G().Stage()->UnSelectItem();
  Tap("SmallBottle");
  EXPECT_FALSE(p->Shown("SmallBottle/Select")) << "no bottle is taken up before the bowls are filled";

  struct Case {
    const char* bowl;
    int item, var, value;
    const char* sprite;
  };
  // Each bowl gets a different ingredient from the one BowlsFilled gives it, which proves that the
  // stored value follows the item and not the bowl.
  const Case cases[] = {
      {"Bowl01", B::kItemHoney, 104, 2, "bowl_honey"},
      {"Bowl02", B::kItemJuice, 105, 3, "bowl_juice"},
      {"Bowl03", B::kItemWater, 106, 1, "bowl_water"},
  };
  // All rounds share one game, so the bowls fill up one by one. The skip button is checked before
  // each fill and must still be hidden with two bowls done.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bowl);
    EXPECT_FALSE(p->Shown("SkipBtn"));
    G().SelectItem(c.item);
    Tap(c.bowl);
    EXPECT_FALSE(G().DialogShown());
    EXPECT_EQ(G().ItemCount(c.item), 0) << "used up";
    EXPECT_EQ(G().Stage()->SelectItemIndex, -1);
    EXPECT_EQ(G().Variable(c.var), c.value);
    ASSERT_TRUE(p->Shown(std::string(c.bowl) + "/Content"));
    const auto& sprite = p->Find(std::string(c.bowl) + "/Content")->Get<Image>()->sprite;
    ASSERT_TRUE(sprite);
    EXPECT_NE(sprite->name.find(c.sprite), std::string::npos) << sprite->name;
  }
  EXPECT_TRUE(pots->startGame);
  EXPECT_TRUE(p->Shown("SkipBtn"));
  // A filled bowl is a source now: chosen by a tap, put down by another.
  Tap("Bowl02");
  EXPECT_TRUE(p->Shown("Bowl02/Select"));
  // Choosing a second bowl drops the first, so at most one is marked.
  Tap("Bowl01");
  EXPECT_FALSE(p->Shown("Bowl02/Select"));
  EXPECT_TRUE(p->Shown("Bowl01/Select"));
  Tap("Bowl01");
  EXPECT_FALSE(p->Shown("Bowl01/Select"));
  EXPECT_EQ(pots->selectBowl, nullptr);
}

TEST_F(BottlePanel, TheRecipeMeasuredWithTheTwoBottlesIsPouredCookedAndGivesTheMedicine) {
  Open([](SaveData& s) {
    BowlsFilled(s);
    PotSearched(s);
  });
  Measure();
  EXPECT_EQ(pots->bigBowlValue, (Mix{2, 1, 3}));
  EXPECT_EQ(Small()->num, 0);
  EXPECT_EQ(Big()->num, 5);
  EXPECT_TRUE(p->Shown("BigBowl/BigBowlWater"));
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), B::kPourSound));

  Tap("PotBtn");
  EXPECT_TRUE(G().Switch(B::kSwitchPoured));
  EXPECT_FALSE(p->Shown("SkipBtn")) << "nothing left to skip once the mixture is in the pot";
  EXPECT_FALSE(pots->Leave());
  EXPECT_NE(ReadLine().find("倒进锅里"), std::string::npos);
  // The poured water is drawn half transparent, with an alpha of 103/255, about 0.404; a small
  // tolerance absorbs rounding.
  EXPECT_NEAR(p->Find("PotObj/PotWater")->Get<Image>()->color.a, 103 / 255.f, 1e-3f);
  EXPECT_FALSE(p->Shown("BigBowl/BigBowlWater"));
  EXPECT_FALSE(G().Busy());
  // The bottles and bowls are done with.
  Tap("Bowl01");
  Tap("SmallBottle");
  EXPECT_EQ(Small()->num, 0);

  Tap("PotBtn");
  EXPECT_NE(ReadLine().find("没有火"), std::string::npos) << "the flint must be in hand";
  EXPECT_EQ(G().ItemCount(B::kItemFlint), 1);
  G().SelectItem(B::kItemFlint);
  Tap("PotBtn");
  EXPECT_TRUE(p->Shown("BurningPotObj"));
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), B::kFireSound));
  EXPECT_EQ(G().ItemCount(B::kItemFlint), 0);
  EXPECT_NE(ReadLine().find("火着了"), std::string::npos);
  EXPECT_TRUE(G().Busy());
  EXPECT_FALSE(pots->Leave()) << "not while it cooks";
  // The medicine must be missing after 3 seconds and present after 3 + 2.5 = 5.5, which brackets
  // the cooking time without fixing it exactly.
  G().Advance(3.0f);
  EXPECT_EQ(G().ItemCount(B::kItemMedicine), 0) << "not yet";
  G().Advance(2.5f);
  EXPECT_EQ(G().ItemCount(B::kItemMedicine), 1);
  EXPECT_EQ(G().Variable(B::kChapterVariable), B::kChapterValue);
  EXPECT_FALSE(p->Shown("BurningPotObj"));
  EXPECT_FALSE(G().Busy());
  EXPECT_TRUE(pots->isOver);
  CloseItemPopup();
  Tap("PotBtn");
  EXPECT_FALSE(G().DialogShown()) << "the pot is done with";
  Leave();
}

TEST_F(BottlePanel, MovesTheBottlesRefuse) {
  Open([](SaveData& s) {
    BowlsFilled(s);
    PotSearched(s);
  });
  // Another kind into a bottle that is not empty: refused, and the bottle
  // tapped is taken up instead.
  Fill("Bowl01", "SmallBottle");
  Fill("Bowl02", "SmallBottle");
  EXPECT_NE(ReadLine().find("不能混"), std::string::npos);
  EXPECT_EQ(Small()->num, 3);
  EXPECT_EQ(Small()->waterValue, (Mix{1, 0, 0}));
  EXPECT_EQ(pots->selectBottle, Small());
  EXPECT_TRUE(p->Shown("SmallBottle/Select"));
  Tap("SmallBottle");
  EXPECT_EQ(pots->selectBottle, nullptr);
  Fill("Bowl02", "BigBottle");
  Pour("SmallBottle", "BigBottle");
  EXPECT_NE(ReadLine().find("不能混"), std::string::npos);
  EXPECT_EQ(Small()->num, 3);
  EXPECT_EQ(Big()->num, 5);
  EXPECT_EQ(pots->selectBottle, Big());
  // Puts the big bottle down, so the hold below starts with nothing selected.
  Tap("BigBottle");

  // A hold let go too soon empties nothing; a whole one empties at the lift.
  Hold("BigBottle", 1.0f);
  EXPECT_EQ(Big()->num, 5);
  EXPECT_FALSE(p->Shown("BigBottle/PressIcon"));
  Tap("BigBottle");  // put down again: the lift of the short hold chose it
  Hold("BigBottle", 2.1f);
  EXPECT_EQ(Big()->num, 0);
  EXPECT_EQ(Big()->waterValue, (Mix{}));
  EXPECT_FALSE(p->Shown("BigBottle/WaterObj"));

  // An empty bottle pours nothing: not into the big bowl, not into a bottle.
  Pour("BigBottle", "BigBowl");
  EXPECT_TRUE(pots->bigBowlValue.Empty());
  EXPECT_FALSE(p->Shown("BigBowl/BigBowlWater"));
  Pour("BigBottle", "SmallBottle");
  EXPECT_FALSE(G().DialogShown());
  EXPECT_EQ(Small()->num, 3);
  EXPECT_EQ(Small()->waterValue, (Mix{1, 0, 0}));
  EXPECT_EQ(pots->selectBottle, Small()) << "the full one is taken up instead";
  EXPECT_FALSE(G().LogHas("error"));
}

TEST_F(BottlePanel, AWrongMixtureStaysInTheBowlUntilItIsHeldEmpty) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> pours;  // bowl, bottle, each poured into the big bowl
    Mix expect;
  };
  const Case cases[] = {
      {"a little too much honey", {{"Bowl03", "SmallBottle"}, {"Bowl02", "SmallBottle"}}, {0, 3, 3}},
      {"water only", {{"Bowl01", "BigBottle"}}, {5, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case opens its own game, so no mixture or selection carries over from the one before.
    Open([](SaveData& s) {
      BowlsFilled(s);
      PotSearched(s);
    });
    // Every bottle is poured out completely: two small ones give {0,3,3}, one big one gives
    // {5,0,0}.
    for (const auto& [bowl, bottle] : c.pours) {
      Fill(bowl, bottle);
      Pour(bottle, "BigBowl");
    }
    EXPECT_EQ(pots->bigBowlValue, c.expect);
    Tap("PotBtn");
    EXPECT_NE(ReadLine().find("味道不对"), std::string::npos);
    EXPECT_FALSE(G().Switch(B::kSwitchPoured));
    EXPECT_EQ(pots->bigBowlValue, c.expect) << "the bowl keeps it";
    Hold("BigBowl", 1.0f);
    EXPECT_EQ(pots->bigBowlValue, c.expect) << "let go too soon";
    Hold("BigBowl", 2.1f);
    EXPECT_TRUE(pots->bigBowlValue.Empty());
    EXPECT_FALSE(p->Shown("BigBowl/BigBowlWater"));
    EXPECT_FALSE(p->Shown("BigBowl/PressIcon"));
  }
}

TEST_F(BottlePanel, TheFirstTapOnThePotOnlyFindsTheFireStarter) {
  // The pot is left unsearched on purpose, and the correct mixture is ready, so only the missing
  // search can hold back the pour.
  Open(BowlsFilled);
  Measure();
  Tap("PotBtn");
  EXPECT_EQ(G().ItemCount(B::kItemFireStarter), 1);
  EXPECT_TRUE(G().Switch(B::kSwitchSearched));
  EXPECT_FALSE(G().Switch(B::kSwitchPoured));
  CloseItemPopup();
  Tap("PotBtn");
  EXPECT_TRUE(G().Switch(B::kSwitchPoured));
  EXPECT_NE(ReadLine().find("倒进锅里"), std::string::npos);
  EXPECT_EQ(G().ItemCount(B::kItemFireStarter), 1);
}

TEST_F(BottlePanel, ThePaidSkipMixesAndPoursOnceAndNeedsNoSecondTap) {
  Open([](SaveData& s) {
    // Bowl03 stays empty here. The skip functions are called directly because its button is not
    // offered yet.
    s.variableList.Set(104, 1);
    s.variableList.Set(105, 2);
  });
  SetUpAds();
  pots->ShowSkip();
  pots->OnSkipRewarded();
  G().Advance(1);
  EXPECT_FALSE(G().Switch(B::kSwitchPoured)) << "no skip before every bowl is filled";
  Leave();
  Open([](SaveData& s) {
    BowlsFilled(s);  // the pot never searched
  });
  SetUpAds();
  // Three water are already in the big bowl, so the skip has to succeed over a mixture that is
  // wrong by itself.
  Fill("Bowl01", "SmallBottle");
  Pour("SmallBottle", "BigBowl");
  ASSERT_TRUE(p->Shown("SkipBtn"));
  Tap("SkipBtn");
  Tap("SkipContainer/SkipObj/Panel/confirmSkip");
  ASSERT_EQ(video.shows.size(), 1u);
  video.ReportReward(true);
  G().Frame();
  EXPECT_TRUE(G().Busy());
  EXPECT_FALSE(pots->Leave()) << "a paid skip is not lost by leaving";
  // A second reward arrives while the first is still being played out, and must not pour again or
  // give a second item.
  pots->OnSkipRewarded();
  EXPECT_TRUE(G().Switch(B::kSwitchPoured));
  EXPECT_NE(ReadLine().find("倒进锅里"), std::string::npos);
  EXPECT_FALSE(G().DialogShown()) << "poured once";
  EXPECT_EQ(G().ItemCount(B::kItemFireStarter), 1) << "the pot's find came with it";
  EXPECT_TRUE(G().Switch(B::kSwitchSearched));
  EXPECT_FALSE(p->Shown("SkipBtn"));
  EXPECT_FALSE(G().Busy());
  CloseItemPopup();
  Leave();
  Reopen();
  EXPECT_FALSE(p->Shown("SkipBtn")) << "not offered again over the poured mixture";
  EXPECT_NEAR(p->Find("PotObj/PotWater")->Get<Image>()->color.a, 103 / 255.f, 1e-3f);
  G().SelectItem(B::kItemFlint);
  Tap("PotBtn");
  EXPECT_NE(ReadLine().find("火着了"), std::string::npos);
  G().Advance(6);
  EXPECT_EQ(G().ItemCount(B::kItemMedicine), 1);
}

TEST_F(BottlePanel, OpeningAgainKeepsTheBowlsAndLosesTheMixing) {
  Open([](SaveData& s) {
    BowlsFilled(s);
    PotSearched(s);
  });
  // Leaves something of each kind to lose: five juice in the big bowl, three honey in the small
  // bottle and a selected bowl.
  Fill("Bowl03", "BigBottle");
  Pour("BigBottle", "BigBowl");
  Fill("Bowl02", "SmallBottle");
  Tap("Bowl01");
  Leave();
  Reopen();
  for (const char* bowl : {"Bowl01", "Bowl02", "Bowl03"}) EXPECT_TRUE(p->Shown(std::string(bowl) + "/Content"));
  EXPECT_TRUE(pots->startGame);
  EXPECT_TRUE(p->Shown("SkipBtn"));
  EXPECT_TRUE(pots->bigBowlValue.Empty());
  EXPECT_FALSE(p->Shown("BigBowl/BigBowlWater"));
  EXPECT_EQ(Small()->num, 0);
  EXPECT_FALSE(p->Shown("SmallBottle/WaterObj"));
  EXPECT_EQ(pots->selectBowl, nullptr);
  EXPECT_FALSE(p->Shown("Bowl01/Select"));
  EXPECT_FLOAT_EQ(p->Find("PotObj/PotWater")->Get<Image>()->color.a, 0);

  // Cooked before: the pot no longer reacts, even to the flint.
  Leave();
  // The finished state is written straight into the game while the panel is closed, so Reopen has
  // to read it from there.
  G().Game().SetSwitch(B::kSwitchPoured, true);
  G().Game().SetVariable(B::kChapterVariable, VariableData{B::kChapterValue, 0});
  Reopen();
  EXPECT_FALSE(p->Shown("SkipBtn"));
  G().SelectItem(B::kItemFlint);
  Tap("PotBtn");
  EXPECT_FALSE(G().DialogShown());
  EXPECT_FALSE(p->Shown("BurningPotObj"));
  EXPECT_EQ(G().ItemCount(B::kItemFlint), 1);
}

}  // namespace
}  // namespace yh::test

// The pig's head in the headless game over the real chapter-one data: the
// band cannot be taken under the dust, a wrong item is dropped silently, the
// rag wipes the dust and the band advances the story, and reopening
// remembers both steps.
#include <gtest/gtest.h>

#include "HousePanels.h"
#include "Sounds.h"
#include "engine/scene/Widgets.h"
#include "minigames/PigHead.h"
#include "state/GameManager.h"

namespace yh::test {
namespace {

constexpr int kMap = 1004;
constexpr int kPigEvent = 1055;

void Dusty(SaveData& s) {
  s.switchList.Set(335, true);
  s.variableList.Set(5, 22);
  s.itemList = {ItemState{PigHead::kItemRag, 1, false}, ItemState{2, 1, false}};
}

TEST(PigHead, WipedWithTheRagTheBandComesFreeAndAdvancesTheStory) {
  HousePanels p(kMap, Dusty);
  PigHead* pig = p.OpenByEvent<PigHead>(kPigEvent);
  ASSERT_NE(pig, nullptr);
  EXPECT_FALSE(pig->BellyBand->interactable) << "not takeable under the dust";
  // Bare hands, then the wrong item: dropped from the hand without a word.
  for (int item : {-1, 2}) {
    if (item >= 0) p.game->SelectItem(item);
    ASSERT_TRUE(p.Tap("DustImg"));
    p.game->Advance(0.2f);
    EXPECT_FALSE(p.game->DialogShown());
    EXPECT_FALSE(p.game->Busy());
    EXPECT_EQ(p.game->Stage()->SelectItemIndex, -1);
  }
  EXPECT_EQ(p.game->ItemCount(2), 1);
  EXPECT_TRUE(p.Shown("DustImg"));

  p.game->SelectItem(PigHead::kItemRag);
  ASSERT_TRUE(p.Tap("DustImg"));
  EXPECT_EQ(p.game->ItemCount(PigHead::kItemRag), 0);
  EXPECT_TRUE(p.Shown("RagObj"));
  EXPECT_TRUE(EffectPlayed(p.game->AudioDevice(), "擦东西"));
  // Four points of 0.5 s, the rag fading out, then the dust over 1 s.
  p.game->Advance(3.3f);
  EXPECT_TRUE(p.game->Busy());
  EXPECT_FALSE(p.game->Switch(344));
  p.game->Advance(0.3f);
  EXPECT_FALSE(p.game->Busy());
  EXPECT_TRUE(p.game->Switch(344));
  EXPECT_FALSE(p.Shown("DustImg"));
  EXPECT_FALSE(p.Shown("RagObj"));
  ASSERT_TRUE(pig->BellyBand->interactable);

  ASSERT_TRUE(p.Tap("BellyBand"));
  p.game->Advance(0.6f);
  EXPECT_EQ(p.game->ItemCount(PigHead::kItemBand), 1);
  EXPECT_EQ(p.game->Variable(5), 23);
  EXPECT_TRUE(p.game->Switch(345));
  EXPECT_FALSE(p.game->Switch(335));
  EXPECT_TRUE(p.game->Switch(358));
  EXPECT_FALSE(p.Shown("BellyBand"));
}

TEST(PigHead, ReopeningRemembersTheWipedDustAndTheTakenBand) {
  struct Case {
    bool wiped, taken;
  };
  for (Case c : {Case{true, false}, Case{true, true}}) {
    SCOPED_TRACE(c.taken);
    HousePanels p(kMap, [c](SaveData& s) {
      Dusty(s);
      s.switchList.Set(344, c.wiped);
      s.switchList.Set(345, c.taken);
    });
    // Once the band is taken other objects stand where the head's was; the
    // stage opens the panel as its event would.
    p.game->Stage()->SetPigHeadPanel();
    p.game->Advance(0.5f);
    PigHead* pig = p.game->Stage()->panels.gamePanel->Get<PigHead>();
    ASSERT_NE(pig, nullptr);
    p.root = pig->GetNode()->PathFromRoot();
    EXPECT_FALSE(p.Shown("DustImg"));
    EXPECT_TRUE(pig->BellyBand->interactable);
    EXPECT_EQ(p.Shown("BellyBand"), !c.taken);
    ASSERT_TRUE(p.Tap("ExitBtn"));
    p.game->Advance(1);
    EXPECT_FALSE(p.PanelOpen());
  }
}

}  // namespace
}  // namespace yh::test

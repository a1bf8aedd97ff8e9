// The back key in the game: it taps the topmost close button the player can
// see, so it closes the item details, the settings, a puzzle's sub-view and
// then the puzzle itself, each the way its own button does.
#include <gtest/gtest.h>

#include "HousePanels.h"
#include "content/ResManager.h"
#include "engine/scene/Widgets.h"
#include "state/GameManager.h"
#include "game/BackKey.h"
#include "minigames/TowerOfHanoi.h"
#include "stage/StageManager.h"

namespace yh::test {
namespace {

TEST(BackKey, ClosesWhatIsOpenTopmostFirst) {
  HousePanels p(1005, [](SaveData& s) {  // the kitchen, its cupboard shown
    for (int sw : {133, 297}) s.switchList.Set(sw, true);
    s.variableList.Set(5, 6);
    s.itemList = {ItemState{7, 1, false}};
  });
  Engine& e = p.game->GetEngine();
  GameHarness& g = *p.game;
  EXPECT_EQ(back_key::Target(e), nullptr) << "nothing to close on a bare map";
  EXPECT_FALSE(back_key::Press(e)) << "and the game scene asks nothing";

  // The settings.
  ASSERT_TRUE(g.Tap("Game/UIRoot/MainPanel/SettingBtn"));
  g.Advance(0.5f);
  ASSERT_TRUE(g.Base().Find("Game/UIRoot/MainPanel/SettingPanel")->ActiveInHierarchy());
  EXPECT_TRUE(back_key::Press(e));
  g.Advance(0.5f);
  EXPECT_FALSE(g.Base().Find("Game/UIRoot/MainPanel/SettingPanel")->ActiveInHierarchy());

  // A puzzle with its sub-view open: the sub-view first, then the panel.
  auto* hanoi = p.OpenByEvent<TowerOfHanoiGame>(1067);
  ASSERT_NE(hanoi, nullptr);
  ASSERT_TRUE(p.Tap("Cabinet/StartObj"));
  ASSERT_TRUE(p.Shown("HanoiObj"));
  EXPECT_EQ(back_key::Target(e), hanoi->exitGameBtn->GetNode());
  EXPECT_TRUE(back_key::Press(e));
  EXPECT_FALSE(p.Shown("HanoiObj"));
  g.Advance(0.2f);
  EXPECT_TRUE(back_key::Press(e));
  g.WaitIdle();
  EXPECT_FALSE(p.PanelOpen());

  // An item's details.
  g.Game().ItemInfo(*ResManager::Instance().GetItemDataByIndex(7));
  g.Advance(0.3f);
  Node* details = g.Base().Find("Game/UIRoot/ItemInfo/ItemTips");
  ASSERT_TRUE(details && details->ActiveInHierarchy());
  EXPECT_TRUE(back_key::Press(e));
  EXPECT_FALSE(details->ActiveInHierarchy());
}

}  // namespace
}  // namespace yh::test

// Found by the random-tap soak: the settings' return to the title killed
// every tween before it knew whether it could leave the game scene. With no
// title to go to, the game stayed, but the strong box's dial had lost the
// spring-back whose end clears the busy flag, and the player was locked out
// of everything for good.
#include <gtest/gtest.h>

#include "../minigames/StudyPanels.h"
#include "minigames/StrongBox.h"
#include "ui/SettingPanel.h"

namespace yh::test {

TEST(ReturnToTitleRefused, LeavesRunningTweensToFinishAndTheFlagToClear) {
  SettingPanel::SetReturnToTitle({});
  StudyPanels study([](SaveData& s) { s.itemList = {{StrongBox::kItemSlip, 1}}; });
  StrongBox* box = study.Open<StrongBox>(&StageManager::SetStrongBoxGame);
  ASSERT_NE(box, nullptr);
  GameHarness& g = *study.game;

  study.Hold("Door/LeftBtn", 0.05f);  // an entry: the dial springs back for 1.5 s
  ASSERT_TRUE(g.Busy());
  ASSERT_TRUE(g.Tap("Game/UIRoot/MainPanel/SettingBtn"));
  g.Advance(0.1f);
  ASSERT_TRUE(g.Tap("Game/UIRoot/MainPanel/SettingPanel/Panel/ReturnBtn"));
  EXPECT_TRUE(g.LogHas("标题场景尚未接入"));
  ASSERT_TRUE(g.Tap("Game/UIRoot/MainPanel/SettingPanel/Panel/CloseBtn"));

  g.Advance(2.0f);
  EXPECT_FALSE(g.Busy());
  EXPECT_EQ(box->arrayIndex, 1);
  study.Hold("Door/LeftBtn", 0.05f);  // and the dial still takes entries
  g.Advance(2.0f);
  EXPECT_EQ(box->arrayIndex, 2);
  EXPECT_FALSE(g.Busy());
}

}  // namespace yh::test

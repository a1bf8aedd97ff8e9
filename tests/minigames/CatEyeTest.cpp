// The peephole door in the headless game: the lock's wheels set by taps,
// the code refused while the view outside is dark and taken once it is lit,
// the eye's scene on the next look (nothing leaves while it plays), the
// vase it leaves, and what the peephole shows before and after.
#include <gtest/gtest.h>

#include <string>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/scene/Widgets.h"
#include "minigames/CatEye.h"
#include "state/GameManager.h"

namespace yh::test {
namespace {

using C = CatEyeGame;

class CatEyePanel : public ::testing::Test {
 protected:
  void Open(std::initializer_list<int> on) {
    std::vector<int> switches(on);
    p.reset();
    p = std::make_unique<PanelGame>("chapter2_panels", 2020, [switches](SaveData& s) {
      for (int n : switches) s.switchList.Set(n, true);
    });
    Reopen();
  }
  void Reopen() {
    door = p->OpenBySetter<C>(&StageManager::SetCatEyeGamePanel);
    ASSERT_NE(door, nullptr);
  }
  GameHarness& G() { return *p->game; }
  // Taps through a view change behind the mask.
  void TapAndSettle(const std::string& path) {
    ASSERT_TRUE(p->Tap(path));
    G().Advance(0.7f);
  }
  // Turns the four wheels to `code` by taps, from wherever they stand.
  void Dial(int code) {
    const int digits[4] = {code / 1000 % 10, code / 100 % 10, code / 10 % 10, code % 10};
    CatEyePassword* wheels[4] = {door->inputNum01, door->inputNum02, door->inputNum03, door->inputNum04};
    for (int i = 0; i < 4; ++i)
      while (wheels[i]->selfValue != digits[i]) ASSERT_TRUE(p->Tap("LockedObj/Wheels/Num" + std::to_string(i + 1)));
    EXPECT_EQ(door->Entry(), code);
    EXPECT_EQ(p->Find("LockedObj/Wheels/Num1/Digit")->Get<Text>()->text, std::to_string(digits[0]));
  }
  void Try(int code, const std::string& answer) {
    Dial(code);
    ASSERT_TRUE(p->Tap("LockedObj/CheckPassword"));
    G().Advance(0.1f);
    ASSERT_TRUE(G().DialogShown());
    EXPECT_NE(G().DialogText().find(answer), std::string::npos) << G().DialogText();
    ASSERT_TRUE(G().FinishDialog());
  }

  std::unique_ptr<PanelGame> p;
  C* door = nullptr;
};

TEST_F(CatEyePanel, WhileTheViewIsDarkThePeepholeShowsNothingAndTheCodeIsRefused) {
  Open({});
  TapAndSettle("CatEyeBtn");
  ASSERT_TRUE(p->Shown("CatEyeObj"));
  EXPECT_FALSE(p->Shown("CatEyeObj/View/CatEyeBg"));
  ASSERT_TRUE(p->Tap("CatEyeObj/DarkCatEyeBtn"));
  G().Advance(0.1f);
  EXPECT_NE(G().DialogText().find("一片黑"), std::string::npos);
  ASSERT_TRUE(G().FinishDialog());
  TapAndSettle("CatEyeObj/CatEyeExitBtn");
  EXPECT_FALSE(p->Shown("CatEyeObj"));
  EXPECT_FALSE(G().Busy());

  TapAndSettle("LockedBtn");
  ASSERT_TRUE(p->Shown("LockedObj"));
  Try(C::kDefaultCode, "不对");
  EXPECT_FALSE(G().Switch(C::kSwitchCode)) << "the right code, but not yet";
  // A wheel at 9 steps round to 0.
  ASSERT_TRUE(p->Tap("LockedObj/Wheels/Num4"));
  EXPECT_EQ(door->inputNum04->selfValue, 0);
}

TEST_F(CatEyePanel, TheCodeThenTheEyeThenTheVaseAndNothingLeavesMeanwhile) {
  Open({C::kSwitchLit});
  TapAndSettle("LockedBtn");
  Try(1128, "不对");
  EXPECT_FALSE(G().Switch(C::kSwitchCode));
  Try(C::kDefaultCode, "咔");
  EXPECT_TRUE(G().Switch(C::kSwitchCode));
  TapAndSettle("LockedObj/LockExitBtn");
  EXPECT_FALSE(p->Shown("LockedObj"));

  TapAndSettle("CatEyeBtn");
  ASSERT_TRUE(p->Shown("CatEyeObj"));
  EXPECT_TRUE(p->Shown("CatEyeObj/View/CatEyeBg"));
  EXPECT_TRUE(door->showEyeAnim);
  EXPECT_TRUE(G().Busy()) << "the view's uncovering must not leave the scene unguarded";
  // No way out, no second look, no lock while it plays.
  door->HideCatEyePanel();
  door->ShowLockPanel();
  EXPECT_FALSE(door->Leave());
  G().Advance(0.8f);
  EXPECT_TRUE(p->Shown("CatEyeObj"));
  G().Advance(2.0f);
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "惊吓音效"));
  EXPECT_NEAR(door->eyeObj->localPosition.x, 0, 0.5f) << "the eye has slid in";
  door->HideCatEyePanel();
  EXPECT_FALSE(door->Leave());
  G().Advance(1.0f);
  EXPECT_NEAR(door->eyeBallObj->localPosition.y, -door->eyeBallStartPosY, 0.5f);
  G().Advance(1.0f + 0.6f * door->eyeMoveTransList.size() + 1.8f);
  EXPECT_FALSE(door->showEyeAnim);
  EXPECT_TRUE(G().Switch(C::kSwitchSeen));
  EXPECT_TRUE(G().Switch(C::kSwitchSeenStory));
  EXPECT_EQ(G().ItemCount(C::kItemVase), 1);
  EXPECT_EQ(G().Prefs().GetInt("TipsIndex441", 0), 1) << "page 1 of hint record 44";
  G().Advance(0.7f);
  EXPECT_FALSE(p->Shown("CatEyeObj")) << "the view closes by itself";
  EXPECT_FALSE(p->Shown("LockedBtn"));
  EXPECT_TRUE(p->Shown("UnlockedItem"));
  EXPECT_FALSE(G().Busy());
  Node* info = G().Base().Find("Game/UIRoot/ItemInfo");
  if (Node* close = info ? info->Find("CloseBtn") : nullptr; close && close->ActiveInHierarchy()) G().TapNode(close);
  G().Advance(0.2f);

  // Leaving and coming back: the lock stays open, the eye waits in place.
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(1.0f);
  ASSERT_FALSE(p->PanelOpen());
  ASSERT_TRUE(G().WaitIdle());
  Reopen();
  EXPECT_FALSE(p->Shown("LockedBtn"));
  EXPECT_TRUE(p->Shown("UnlockedItem"));
  TapAndSettle("CatEyeBtn");
  EXPECT_FALSE(door->showEyeAnim);
  EXPECT_FALSE(G().Busy());
  EXPECT_NEAR(door->eyeObj->localPosition.x, 0, 0.01f);
  ASSERT_TRUE(p->Tap("CatEyeObj/DarkCatEyeBtn"));
  G().Advance(0.1f);
  EXPECT_NE(G().DialogText().find("什么都没有"), std::string::npos);
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_EQ(G().ItemCount(C::kItemVase), 1);
}

}  // namespace
}  // namespace yh::test

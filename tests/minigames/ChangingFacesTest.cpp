// The dressing room's changing faces in the headless game: the door opened
// with its key, the performer's rows of masks watched and repeated by taps
// (3, 5 and 8 in a row), a wrong mask starting again from three, the paid
// skip, and leaving and opening the room again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/scene/Widgets.h"
#include "minigames/ChangingFaces.h"
#include "state/GameManager.h"
#include "ui/ADManager.h"
#include "ui/AdFakes.h"

namespace yh::test {
namespace {

using F = ChangingFacesGame;

class ChangingFacesPanel : public ::testing::Test {
 protected:
  // doorOpen: switch 484 (the key used before); firstLook: 495.
  void Open(bool doorOpen, bool firstLookSeen = true) {
    p = std::make_unique<PanelGame>("chapter2_panels", 2020, [=](SaveData& s) {
      s.switchList.Set(F::kSwitchTrunkStory, true);
      if (firstLookSeen) s.switchList.Set(F::kSwitchFirstLook, true);
      if (doorOpen) s.switchList.Set(F::kSwitchDoorOpen, true);
      else s.itemList.push_back({F::kItemKey, 1, false});
    });
    Reopen();
  }
  void Reopen() {
    faces = p->OpenBySetter<F>(&StageManager::SetChangingFacesPanel);
    ASSERT_NE(faces, nullptr);
  }
  void TearDown() override { ADManager::Instance().Shutdown(); }
  GameHarness& G() { return *p->game; }
  void SetUpAds() {
    ADManager::Instance().Configure(&G().GetEngine(), &video, &channel, AdSettings{"123456789", Channel::Default});
    ADManager::Instance().LoadRewardAd();
    video.ReportLoaded();
    G().Frame();
  }
  // The mask the performer wears, by its number (-1: none of the eight).
  int Worn() const {
    for (size_t i = 0; i < faces->faceList.size(); ++i)
      if (faces->faces->sprite == faces->faceList[i]) return static_cast<int>(i);
    return -1;
  }
  // Watches the performer until the show is over, as a player does: each
  // time he turns round with a mask on, that mask is the next of the row.
  std::vector<int> WatchRow() {
    std::vector<int> row;
    bool wasShown = false;
    for (int i = 0; i < 400 && (G().DialogShown() || faces->Showing() || !F::gameStart); ++i) {
      if (G().DialogShown()) G().TapDialog();
      bool shown = faces->showFace->ActiveInHierarchy();
      if (shown && !wasShown) row.push_back(Worn());
      wasShown = shown;
      G().Advance(0.05f);
      if (!faces->Showing() && F::gameStart) break;
    }
    EXPECT_FALSE(G().Busy()) << "the masks are the player's once the row is shown";
    return row;
  }
  void TapMask(int n) {
    ASSERT_TRUE(p->Tap("Masks/Mask" + std::to_string(n)));
    G().Advance(0.1f);
  }
  void Repeat(const std::vector<int>& row) {
    for (int n : row) TapMask(n);
  }
  // Closes the new item's popup while the room shuts itself.
  void LetItClose() {
    for (int i = 0; i < 100 && p->PanelOpen(); ++i) {
      Node* info = G().Base().Find("Game/UIRoot/ItemInfo");
      Node* close = info ? info->Find("CloseBtn") : nullptr;
      if (close && close->ActiveInHierarchy() && !G().MaskCovered()) G().TapNode(close);
      G().Advance(0.1f);
    }
  }
  // Any mask but this one.
  static int Other(int n) { return (n + 1) % F::kMasks; }

  std::unique_ptr<PanelGame> p;
  F* faces = nullptr;
  FakeVideoService video;
  FakeChannelService channel;
};

TEST_F(ChangingFacesPanel, TheKeyOpensTheDoorAndThreeRowsRepeatedWinTheTrunkKey) {
  Open(false, false);
  // The first look, once.
  ASSERT_TRUE(G().DialogShown());
  EXPECT_NE(G().DialogText().find("锣鼓"), std::string::npos);
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_TRUE(G().Switch(F::kSwitchFirstLook));
  EXPECT_FALSE(p->Shown("SkipBtn")) << "no skip while the key is still in the bag";

  // Anything but the key: 1092, and the hand is emptied.
  ASSERT_TRUE(p->Tap("ClosedDoor"));
  G().Advance(0.1f);
  ASSERT_TRUE(G().DialogShown());
  EXPECT_NE(G().DialogText().find("打不开"), std::string::npos);
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_FALSE(G().Switch(F::kSwitchDoorOpen));

  G().SelectItem(F::kItemKey);
  ASSERT_TRUE(p->Tap("ClosedDoor"));
  EXPECT_EQ(G().ItemCount(F::kItemKey), 0);
  EXPECT_TRUE(G().Switch(F::kSwitchDoorOpen));
  EXPECT_EQ(G().Prefs().GetInt("TipsIndex411", 0), 1) << "page 1 of hint record 41";
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "开门音效"));
  G().Advance(1.6f);
  EXPECT_FALSE(p->Shown("ClosedDoor"));
  EXPECT_TRUE(p->Shown("Performer"));
  EXPECT_TRUE(p->Shown("SkipBtn"));
  ASSERT_TRUE(G().DialogShown()) << "the performer speaks";
  EXPECT_NE(G().DialogText().find("一张脸换一张脸"), std::string::npos);

  const size_t lengths[] = {3, 5, 8};
  for (size_t level = 0; level < 3; ++level) {
    std::vector<int> row = WatchRow();
    ASSERT_EQ(row.size(), lengths[level]) << "row " << level;
    EXPECT_EQ(row, faces->resultArray) << "what was shown is the row";
    EXPECT_FALSE(p->Shown("Performer")) << "he steps aside for the masks";
    Repeat(row);
  }
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "脸谱"));
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "小鸡啄米"));
  ASSERT_TRUE(G().DialogShown());
  EXPECT_NE(G().DialogText().find("戏唱完了"), std::string::npos);
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_TRUE(G().Switch(F::kSwitchWon));
  EXPECT_TRUE(G().Switch(F::kSwitchWonStory));
  EXPECT_FALSE(G().Switch(F::kSwitchTrunkStory));
  EXPECT_EQ(G().ItemCount(F::kItemReward), 1);
  // The door shuts again and the room closes itself.
  G().Advance(0.2f);
  EXPECT_TRUE(p->Shown("ClosedDoor"));
  LetItClose();
  EXPECT_FALSE(p->PanelOpen());
  EXPECT_EQ(G().ItemCount(F::kItemReward), 1);
}

TEST_F(ChangingFacesPanel, AWrongMaskEvenInTheLastRowStartsAgainFromThreeAndTakesNoTapsMeanwhile) {
  Open(true);
  Repeat(WatchRow());
  Repeat(WatchRow());
  std::vector<int> last = WatchRow();
  ASSERT_EQ(last.size(), 8u);
  Repeat(std::vector<int>(last.begin(), last.begin() + 5));
  TapMask(Other(last[5]));
  ASSERT_TRUE(G().DialogShown());
  EXPECT_NE(G().DialogText().find("从头来"), std::string::npos);
  // A mask reached while 1094 shows is not an answer.
  Node* mask = p->Find("Masks/Mask" + std::to_string(last[5]));
  ASSERT_NE(mask, nullptr);
  mask->Get<FaceBtn>()->OnSelfSelect();
  faces->SelectFaceEvent(SelectFace{last[5]});
  EXPECT_EQ(faces->faceIndex, 5);
  EXPECT_EQ(faces->gameCount, 2);
  std::vector<int> again = WatchRow();
  EXPECT_EQ(faces->gameCount, 0);
  ASSERT_EQ(again.size(), 3u) << "back to a row of three";
  Repeat(again);
  EXPECT_EQ(faces->gameCount, 1);
  EXPECT_FALSE(G().Switch(F::kSwitchWon));
}

TEST_F(ChangingFacesPanel, MasksTakeNoTapDuringAShowAndAHalfDoneRowIsNotCarriedOver) {
  Open(true);
  std::vector<int> row = WatchRow();
  ASSERT_EQ(row.size(), 3u);
  TapMask(row[0]);
  ASSERT_TRUE(F::gameStart);
  // Out in the middle of the row, and back in.
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(1.0f);
  ASSERT_FALSE(p->PanelOpen());
  ASSERT_TRUE(G().WaitIdle());
  Reopen();
  EXPECT_FALSE(F::gameStart) << "the new opening starts with the masks closed";
  EXPECT_TRUE(p->Shown("Performer"));
  EXPECT_FALSE(p->Shown("ClosedDoor")) << "the door stays open";
  ASSERT_TRUE(G().FinishDialog(2)) << "1093 again";
  G().Advance(0.2f);
  ASSERT_TRUE(faces->Showing());
  // A tap that reaches a mask during the show is refused.
  p->Find("Masks/Mask0")->Get<FaceBtn>()->OnSelfSelect();
  EXPECT_EQ(faces->faceIndex, 0);
  EXPECT_FALSE(EffectPlayed(G().AudioDevice(), "小鸡啄米") && faces->faceIndex > 0);
  std::vector<int> fresh = WatchRow();
  EXPECT_EQ(fresh.size(), 3u) << "from the first row";
  EXPECT_EQ(faces->gameCount, 0);
}

TEST_F(ChangingFacesPanel, ThePaidSkipWaitsForTheDoorAndTheShowAndWinsOnce) {
  Open(false);
  SetUpAds();
  faces->ShowSkip();
  faces->OnSkipRewarded();
  G().Advance(2);
  EXPECT_FALSE(G().Switch(F::kSwitchWon)) << "no skip before the key is used";
  EXPECT_FALSE(p->Shown("SkipContainer"));

  G().SelectItem(F::kItemKey);
  ASSERT_TRUE(p->Tap("ClosedDoor"));
  G().Advance(1.6f);
  ASSERT_TRUE(G().FinishDialog(2));
  G().Advance(0.2f);
  ASSERT_TRUE(faces->Showing());
  faces->ShowSkip();
  EXPECT_FALSE(p->Shown("SkipContainer")) << "not while he shows";
  WatchRow();
  ASSERT_TRUE(p->Tap("SkipBtn"));
  ASSERT_TRUE(p->Tap("SkipContainer/SkipObj/Panel/cancelSkip"));
  EXPECT_FALSE(p->Shown("SkipContainer"));
  ASSERT_TRUE(p->Tap("SkipBtn"));
  ASSERT_TRUE(p->Tap("SkipContainer/SkipObj/Panel/confirmSkip"));
  ASSERT_EQ(video.shows.size(), 1u);
  EXPECT_FALSE(G().Switch(F::kSwitchWon)) << "nothing before the video is watched";
  video.ReportReward(true);
  G().Advance(0.1f);
  ASSERT_TRUE(G().DialogShown());
  EXPECT_NE(G().DialogText().find("戏唱完了"), std::string::npos);
  faces->OnSkipRewarded();  // a second reward
  ASSERT_TRUE(G().FinishDialog());
  G().Advance(0.1f);
  EXPECT_TRUE(G().Switch(F::kSwitchWon));
  EXPECT_TRUE(G().Switch(F::kSwitchWonStory));
  EXPECT_FALSE(G().Switch(F::kSwitchTrunkStory));
  EXPECT_EQ(G().ItemCount(F::kItemReward), 1);
  LetItClose();
  EXPECT_FALSE(p->PanelOpen());
  EXPECT_EQ(G().ItemCount(F::kItemReward), 1) << "one win";
}

}  // namespace
}  // namespace yh::test

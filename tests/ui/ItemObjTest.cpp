// Item slots, the name button, the details popup and its hint unlock, and the
// two guide steps they drive.
#include "MainPanelFixture.h"
#include "harness/GuidePointer.h"
#include "engine/bus/Bus.h"
#include "state/BusMessages.h"
#include "ui/ItemInfoPanel.h"
#include "ui/ItemObj.h"

namespace yh::test {
namespace {

class ItemObjTest : public PanelFixture {
 protected:
  // The three items are owned before the panel opens, so the bar's first rows hold items 1 to 3.
  // The popup is fetched only after OpenPanel, because it is opening the panel that puts it in
  // place.
  void SetUp() override {
    Own(3);
    panel = OpenPanel();
    info = ItemInfoPanel::Instance();  // the panel puts the shared popup just above itself
    ASSERT_NE(info, nullptr);
    // What the stage does with the slots' messages.
    subs.push_back(Bus::Instance().Subscribe<SelectItem>([this](const SelectItem& m) { inHand = m.itemIndex; }));
    // -1 stands for an empty hand. No item has that index, so a test can tell a drop from a change
    // to another item.
    subs.push_back(Bus::Instance().Subscribe<UnSelectItem>([this](const UnSelectItem&) { inHand = -1; }));
  }
  // Rows count from 0 while the owned items count from 1, so row 0 holds item 1 and row 2 holds
  // item 3.
  Node* SlotNode(int i) { return panel->mLoopListView->ShownItem(i); }
  void TapSlot(int i) { h.Tap(Harness::CentreOf(*SlotNode(i))); }
  // Looks only at the highlight's own flag, so the answer does not depend on whether the bar
  // around it is visible.
  bool Highlighted(int i) { return SlotNode(i)->Get<ItemObj>()->selectImage->ActiveSelf(); }

  ItemInfoPanel* info = nullptr;
  MainPanel* panel = nullptr;
  int inHand = -1;
  // The handlers capture this, so their subscriptions are kept as a member of the same object. As
  // members of the derived class they are destroyed before the harness in the base class.
  std::vector<Subscription> subs;
};

TEST_F(ItemObjTest, TappingASecondSlotMovesTheHighlightAndTheItemInHand) {
  TapSlot(0);
  EXPECT_EQ(inHand, 1);
  EXPECT_TRUE(Highlighted(0));
  EXPECT_TRUE(Shown("ItemInfo/ItemTipsShowBtn"));
  EXPECT_EQ(h.Find("ItemInfo/ItemTipsShowBtn/Text")->Get<Text>()->text, "物品1");

  TapSlot(2);
  EXPECT_EQ(inHand, 3);
  EXPECT_FALSE(Highlighted(0));
  EXPECT_TRUE(Highlighted(2));
  EXPECT_EQ(h.Find("ItemInfo/ItemTipsShowBtn/Text")->Get<Text>()->text, "物品3");

  // Three items fill rows 0 to 2 of the five the bar shows, so row 4 has no item. Tapping it must
  // neither send a selection nor clear the one that row 2 made.
  TapSlot(4);  // an empty slot
  EXPECT_EQ(inHand, 3);
  EXPECT_TRUE(Highlighted(2));
}

// Removing the first item turns {1, 2, 3} into {2, 3}, so row 0 has to be bound to item 2 after it
// was highlighted for item 1.
TEST_F(ItemObjTest, RecycledSlotDoesNotKeepAHighlightForAnotherItem) {
  TapSlot(0);
  ASSERT_TRUE(Highlighted(0));
  // The bar is rebuilt while nothing is in hand any more (the stage dropped it
  // without telling the slots): the new first item must not look selected.
  GameManager::playerInfo.itemList.erase(GameManager::playerInfo.itemList.begin());
  Bus::Instance().Send(UpdateItemUI{});
  // Checked before the highlight: it proves that the row was really bound anew, so the missing
  // highlight below belongs to item 2 and not to a row left as it was.
  EXPECT_EQ(SlotNode(0)->Get<ItemObj>()->selfData->index, 2);
  EXPECT_FALSE(Highlighted(0));
}

// Item 1 is still locked, so the popup offers the button for the hint and hides the hint itself.
// Opening the details also ends the selection: the hand is emptied, the highlight goes and the
// name button disappears.
TEST_F(ItemObjTest, NameButtonOpensTheDetailsAndDropsTheItemInHand) {
  TapSlot(0);
  h.Tap("ItemInfo/ItemTipsShowBtn");
  EXPECT_TRUE(Shown("ItemInfo/ItemTips"));
  EXPECT_EQ(info->itemName->text, "物品1");
  EXPECT_EQ(info->itemDesc->text, "说明1");
  EXPECT_NE(info->itemIconImage->sprite, nullptr);
  EXPECT_TRUE(Shown("ItemInfo/ItemTips/Panel/TipsBtn"));
  EXPECT_FALSE(Shown("ItemInfo/ItemTips/Panel/TipsLabel"));
  EXPECT_EQ(inHand, -1);
  EXPECT_FALSE(Highlighted(0));
  EXPECT_FALSE(Shown("ItemInfo/ItemTipsShowBtn"));
  EXPECT_EQ(stats->Events().back(), (CaptureStatistics::Record{"Normal_Event", "Normal_Event_On_Item_Click"}));
  h.Tap("ItemInfo/ItemTips/Panel/CloseBtn");
  EXPECT_FALSE(Shown("ItemInfo/ItemTips"));
}

// UnlockItem and GetItemDataByIndex take the item's index, not its row. The popup is opened
// through the game manager, without a tap on a slot, so no selection is involved.
TEST_F(ItemObjTest, UnlockedHintShowsAtOnceWithoutTheVideoButton) {
  gm->UnlockItem(2);
  gm->ItemInfo(*registry.GetItemDataByIndex(2));
  EXPECT_FALSE(Shown("ItemInfo/ItemTips/Panel/TipsBtn"));
  EXPECT_TRUE(Shown("ItemInfo/ItemTips/Panel/TipsLabel"));
  EXPECT_EQ(info->tipsLabel->text, "提示2");
}

// The fixture's map 1010 is not the prologue map, so the hint has to be paid for with a video.
TEST_F(ItemObjTest, HintCostsAVideoAwayFromThePrologueAndIsSaved) {
  ADManager::Instance().LoadRewardAd();
  video.ReportLoaded();
  h.Frame();
  gm->ItemInfo(*registry.GetItemDataByIndex(2));
  h.Tap("ItemInfo/ItemTips/Panel/TipsBtn");
  ASSERT_EQ(video.shows.size(), 1u);
  // The tap only starts the video. The item stays locked until the reward is reported and a frame
  // has run, so a video broken off early cannot unlock it.
  EXPECT_FALSE(gm->GetItemStateByIndex(2)->unlocked);
  video.ReportReward(true);
  h.Frame();
  EXPECT_TRUE(gm->GetItemStateByIndex(2)->unlocked);
  EXPECT_TRUE(Shown("ItemInfo/ItemTips/Panel/TipsLabel"));
  EXPECT_FALSE(h.Prefs().GetString("TempData").empty());
  EXPECT_EQ(stats->Events().back(), (CaptureStatistics::Record{"Normal_Event", "Normal_Event_Watch_Ad_On_Item"}));
}

// The reward belongs to the item whose button was tapped. Item 2 is asked for, the popup changes
// to item 3, and the late reward must still unlock 2, leave 3 locked and leave the popup's button
// for item 3 in place.
TEST_F(ItemObjTest, LateItemRewardUnlocksTheItemAskedForNotTheOneShownNow) {
  ADManager::Instance().LoadRewardAd();
  video.ReportLoaded();
  h.Frame();
  gm->ItemInfo(*registry.GetItemDataByIndex(2));
  h.Tap("ItemInfo/ItemTips/Panel/TipsBtn");
  gm->ItemInfo(*registry.GetItemDataByIndex(3));  // the popup moved on
  video.ReportReward(true);
  h.Frame();
  EXPECT_TRUE(gm->GetItemStateByIndex(2)->unlocked);
  EXPECT_FALSE(gm->GetItemStateByIndex(3)->unlocked);
  EXPECT_FALSE(Shown("ItemInfo/ItemTips/Panel/TipsLabel")) << "item 3's popup shows no hint of item 2";
  EXPECT_TRUE(Shown("ItemInfo/ItemTips/Panel/TipsBtn"));
}

TEST_F(ItemObjTest, PrologueHintIsFreeAndTheGuideGoesFromOneToTwoEitherWay) {
  GameManager::playerInfo.mapIndex = 1000;
  for (const char* way : {"ItemInfo/ItemTips/Panel/TipsBtn", "ItemInfo/ItemTips/Panel/CloseBtn"}) {
    SCOPED_TRACE(way);
    // The first pass unlocks item 1 and moves the guide to step 2, so both are set back here.
    // Without that the second pass would start with the hint already open.
    GameManager::playerInfo.itemList[0].unlocked = false;
    h.Prefs().SetInt("Guide", 1);
    gm->ItemInfo(*registry.GetItemDataByIndex(1));
    EXPECT_TRUE(Shown("ItemInfo/GuidePanel"));
    EXPECT_EQ(info->guidePanel->ChildAt(2)->ChildAt(0)->Get<Text>()->text, "想不出办法时，点这里看提示。");
    // Child 1 of the guide overlay is the pointer, and child 2 is the box whose first child
    // carries the text.
    EXPECT_TRUE(PointsAt(info->guidePanel->ChildAt(1), info->tipsBtn->GetNode()));
    h.Tap(way);
    EXPECT_EQ(h.Prefs().GetInt("Guide"), 2);
    EXPECT_FALSE(Shown("ItemInfo/GuidePanel"));
    EXPECT_TRUE(video.shows.empty()) << "no video on the prologue map";
    // Both ways out move the guide from 1 to 2, but only the hint button unlocks the item. The
    // close button must leave it locked.
    bool unlockedByTap = std::string(way).ends_with("TipsBtn");
    EXPECT_EQ(gm->GetItemStateByIndex(1)->unlocked, unlockedByTap);
    EXPECT_EQ(Shown("ItemInfo/ItemTips/Panel/TipsLabel"), unlockedByTap);
    // After the hint button the popup is still open and is closed here. After the close button it
    // is already gone, so the tap is skipped.
    if (Shown("ItemInfo/ItemTips")) h.Tap("ItemInfo/ItemTips/Panel/CloseBtn");  // does not advance again
    EXPECT_EQ(h.Prefs().GetInt("Guide"), 2);
  }
}

// Taking an item moves the guide from 4 to 5 whether or not the scene has a node named stick. Only
// the pointing depends on it: without the node the overlay stays hidden and a warning is logged.
TEST_F(ItemObjTest, GuideFourAdvancesWhenAnItemIsTakenWithOrWithoutTheStick) {
  for (bool stick : {true, false}) {
    SCOPED_TRACE(stick);
    Node* s = nullptr;
    if (stick) {
      s = h.Root().CreateChild("stick");
      s->SetAnchoredPosition({120, 300});
    }
    h.Prefs().SetInt("Guide", 4);
    TapSlot(0);
    EXPECT_EQ(h.Prefs().GetInt("Guide"), 5);
    EXPECT_EQ(Shown("ItemInfo/GuidePanel"), stick);
    if (stick) {
      EXPECT_TRUE(PointsAt(info->guidePanel->ChildAt(1), s));
      EXPECT_FALSE(info->guidePanel->ChildAt(2)->ActiveSelf());
      // The overlay is hidden and the stick destroyed before the second pass, which expects to
      // find neither.
      info->guidePanel->SetActive(false);
      h.GetEngine().Destroy(s);
      h.Frame();
    } else {
      EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "木棍"));
    }
    EXPECT_EQ(inHand, 1);
    TapSlot(0);
    EXPECT_EQ(h.Prefs().GetInt("Guide"), 5) << "only step 4 advances here";
  }
}

}  // namespace
}  // namespace yh::test

namespace yh::test {
namespace {

// Has no SetUp of its own, unlike ItemObjTest, because the scene's overlay must exist before the
// panel is opened.
class ItemInfoSceneTest : public PanelFixture {};

TEST_F(ItemInfoSceneTest, UsesTheUiRootsGuideOverlayInsteadOfASecondOne) {
  Node* uiRoot = h.Root().CreateChild("UIRoot");
  uiRoot->size = {720, 1600};
  Node* sceneGuide = uiRoot->CreateChild("GuidePanel");
  sceneGuide->SetActive(false);
  Node* n = h.Instantiate("MainPanel", uiRoot);
  n->Get<MainPanel>()->OnOpen();
  h.Frame();
  ItemInfoPanel* info = ItemInfoPanel::Instance();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->guidePanel, sceneGuide);
  // The scene's overlay was created without children, so what it holds now came with the popup.
  // Other tests reach the pointer and the text box as children 1 and 2, so their order matters
  // too.
  EXPECT_EQ(sceneGuide->ChildCount(), 3) << "the pointer and the text box moved over";
  int guides = 0;
  for (auto& ch : uiRoot->Children()) guides += ch->Name() == "GuidePanel" ? 1 : 0;
  EXPECT_EQ(guides, 1);
  EXPECT_EQ(info->GetNode()->SiblingIndex(), n->SiblingIndex() + 1) << "the popup lies just above the panel";
}

}  // namespace
}  // namespace yh::test

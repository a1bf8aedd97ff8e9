#pragma once
// The father's desk: the player picks things up, opens the drawer's padlock, cuts the tape off two photo frames and puts the two photos back in the order the story asks for.
//
// Everything that lasts is in switches; the panel rebuilds its picture from
// them on every opening (the drawer and the newspaper view are not kept).
// Frames 2 and 3 hold the two swappable photos, items 125 and 126; switch
// 320 means the swapped arrangement (125 in frame 2). The swap completes the
// story step (variable 5 := 27) only when the second photo goes in while the
// other frame is already filled.
//
// The photo wall starts as content, not as code: before the tape is cut the
// content must have turned 319, 321 and 322 on (both frames filled, first
// arrangement). MissingFirstOpeningSwitches() says which are missing, for
// the checker's tests and the playthroughs; the panel logs it when it opens.
#include <array>
#include <memory>
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
struct SaveData;
struct Sprite;

class DeskObjGame : public PanelBase {
 public:
  static constexpr int kSwitchRock = 303;
  static constexpr int kSwitchNewspaperPhoto = 306;
  static constexpr int kSwitchPadlockOpen = 308;
  static constexpr int kSwitchHellMoney = 309;
  static constexpr int kSwitchTapeCut = 311;
  static constexpr int kSwitchFrame4 = 312;
  static constexpr int kSwitchFirstOrder = 319;
  static constexpr int kSwitchSwapped = 320;
  static constexpr int kSwitchFrame2Filled = 321;
  static constexpr int kSwitchFrame3Filled = 322;
  static constexpr int kSwitchFrameEmptied = 350;
  static constexpr int kSwitchBothRefilled = 383;
  static constexpr int kSwitchFrame3HoldsBoy = 353;
  static constexpr int kSwitchFrame4Cleared = 267;
  static constexpr std::array<int, 8> kSwitchesFrame4 = {312, 327, 334, 335, 341, 338, 346, 351};
  static constexpr int kItemKey = 100;
  static constexpr int kItemKnife = 104;
  static constexpr int kItemFamilyPhoto = 110;
  static constexpr int kItemNewspaperPhoto = 113;
  static constexpr int kItemRock = 114;
  static constexpr int kItemHellMoney = 115;
  static constexpr int kItemGirlPhoto = 125;  // photo03Sprite
  static constexpr int kItemBoyPhoto = 126;   // photo02Sprite
  static constexpr int kProgressVariable = 5;
  static constexpr int kProgressPadlock = 16;
  static constexpr int kProgressFrame4 = 22;
  static constexpr int kProgressTape = 26;
  static constexpr int kProgressSwapped = 27;
  static constexpr int kDialogPhotoRemark = 1045;
  static constexpr int kDialogNewspaper = 1047;
  static constexpr int kDialogTapeNoKnife = 1064;
  // On before the tape is cut: both frames filled, the first arrangement.
  static constexpr std::array<int, 3> kFirstOpeningSwitches = {319, 321, 322};
  // The first-opening switches that are off while the tape is still on;
  // empty once the tape is cut or when the content set them.
  static std::vector<int> MissingFirstOpeningSwitches(const SaveData& state);

  Button* newsPaper = nullptr;
  Button* rock = nullptr;
  Button* hellMoney = nullptr;
  Button* photo01 = nullptr;
  Button* photo04 = nullptr;
  Button* photo02 = nullptr;
  Button* photo03 = nullptr;
  Button* emptyPhoto02 = nullptr;
  Button* emptyPhoto03 = nullptr;
  Button* emptyPhoto04 = nullptr;
  Button* lockItem = nullptr;
  Button* closeDrawer = nullptr;
  Button* openDrawer = nullptr;
  Button* exitNewspaper = nullptr;
  Button* newpaperPhoto = nullptr;
  Button* newspaperText = nullptr;
  std::vector<Button*> tapeBtn;
  Node* newspaperMask = nullptr;
  Image* keyObj = nullptr;
  Node* targetKey = nullptr;
  Image* knifeObj = nullptr;
  Node* knifeStartPos01 = nullptr;
  Node* knifeEndPos01 = nullptr;
  Node* knifeStartPos02 = nullptr;
  Node* knifeEndPos02 = nullptr;
  std::shared_ptr<const Sprite> photo02Sprite;
  std::shared_ptr<const Sprite> photo03Sprite;
  std::shared_ptr<const Sprite> brokenNewspaper;
  int photoCount = 0;

  void AwakePanel() override;
  void OnDestroy() override;

  void ShowNewspaperObj();
  void HideNewspaperObj();
  void ShowNewspaperText();
  void GetRock();
  void GetHellMoney();
  void GetNewspaperPhoto();
  void OnPhoto01Click();
  void OnPhoto04Click();
  void OnPhoto02Click();
  void OnPhoto03Click();
  void OnEmptyPhoto02Click();
  void OnEmptyPhoto03Click();
  void OnEmptyPhoto04Click();
  void LockItemClick();
  void OpenDrawer();
  void CloseDrawer();
  void OnTapeClick();

 private:
  void PickUp(Button* button, int switchIndex, int item, bool isNewspaper);
  void Remark(int group);
  void TakePhotoOut(int frame);
  void PutPhotoIn(int frame);
  void FadeIn(Button* photo, std::function<void()> then);
  void HideLock();
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh

#pragma once
// The mother's diary: the player dials its three-wheel lock, turns the pages, washes a bloody hand print away and takes the photo from the last page.
//
// Pages 0, 1 and 2 lie on the open book; only the page shown takes taps
// (each tells its text). The hand print on page 1 bars the way on until
// item 7 is used on it. The first visit of page 2 writes its words one by
// one and then lets the photo be taken, once. The exit stays hidden from the
// first visit of page 2 until the photo has been taken.
#include <string>
#include <utility>
#include <vector>

#include "engine/time/Routine.h"
#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
class WheelList;

class DiaryGame : public PanelBase {
 public:
  static constexpr int kPages = 3;
  static constexpr int kLastPage = kPages - 1;
  static constexpr int kDigits = 10;
  static constexpr int kSwitchClueA = 204;
  static constexpr int kSwitchClueB = 205;
  static constexpr int kSwitchUnlocked = 207;
  static constexpr int kSwitchHandGone = 209;
  static constexpr int kSwitchWordsShown = 210;
  static constexpr int kSwitchPhotoReady = 211;
  static constexpr int kSwitchPhotoTakenA = 154;
  static constexpr int kSwitchPhotoTakenB = 155;
  static constexpr int kSwitchPhotoTaken = 206;
  static constexpr int kItemWater = 7;
  static constexpr int kItemPhoto = 10;
  static constexpr int kProgressVariable = 5;
  static constexpr int kProgressHand = 12;
  static constexpr int kProgressPhoto = 13;
  static constexpr int kDialogPage[kPages] = {27, 28, 29};
  static constexpr int kDialogNoClue = 1024;
  static constexpr int kDialogWrongCode = 1029;
  static constexpr int kDialogHandBlocks = 1025;
  static constexpr int kDialogHandGone = 1026;
  static constexpr int kDialogWords = 1027;
  static constexpr int kDialogPhoto = 1028;
  static constexpr int kDialogLastPage = 1137;


  Node* inputPasswordObj = nullptr;
  Image* openDiary = nullptr;
  Image* closeDiary = nullptr;
  Image* changePageObj = nullptr;
  Button* bloodHand = nullptr;
  std::vector<Image*> pageList;
  std::vector<Image*> wordList;
  std::vector<Button*> pageBtn;
  Button* showPassword = nullptr;
  Button* hidePassword = nullptr;
  Button* checkBtn = nullptr;
  Button* PreBtn = nullptr;
  Button* NextBtn = nullptr;
  Button* photoBtn = nullptr;
  int cutPageNum = 0;
  int cutNum01 = 0, cutNum02 = 0, cutNum03 = 0;
  WheelList* mLoopListNum01 = nullptr;
  WheelList* mLoopListNum02 = nullptr;
  WheelList* mLoopListNum03 = nullptr;

  void AwakePanel() override;
  void OnDestroy() override;

  void ShowPasswordObj();
  void HidePasswordObj();
  void CheckPassword();
  void OnNextPage();
  void OnPrePage();
  void Page1ShowWord();
  void Page2ShowWord();
  void Page3ShowWord();
  void BloodHand();
  void GetPhoto();
  void OnNum01SnapTargetChanged(int digit) { cutNum01 = digit; }
  void OnNum02SnapTargetChanged(int digit) { cutNum02 = digit; }
  void OnNum03SnapTargetChanged(int digit) { cutNum03 = digit; }

 private:
  Routine ShowWord();
  void SetPageTaps(int page, bool on);
  void SetPhotoButton(bool on);
  void ShowWords(bool on);
  void ShowPageText(int page);
  // Shows a dialogue group; the busy flag is cleared when it ends.
  void Say(int group);
  bool SwitchOn(int index) const;

  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh

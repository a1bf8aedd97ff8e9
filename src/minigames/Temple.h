#pragma once
// The temple's framed photo: the player slides the nine squares into the empty place until the picture is whole.
//
// Each place of the 3 x 3 frame (TemplePhotoFragment) holds one picture;
// piece 8 is the empty one (drawn transparent until the win). A tap on a
// place next to the empty one slides its picture there; any other tap
// shakes it. The start arrangement is the template's and every opening
// starts from it. Until the photo's torn corner is found (switch 379) the
// squares do not move and a tap says why.
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
class Routine;
class TemplateRegistry;
class Temple;

class TemplePhotoFragment : public Component {
 public:
  Button* selfBtn = nullptr;
  int x = 0, y = 0;           // column and row, row 0 at the top
  Image* selfImage = nullptr; // the picture held now
  bool isEmpty = false;
  Temple* selfTemple = nullptr;
  int index = 0;              // the piece held now; 8 is the empty piece
  int selfIndex = 0;          // this place: 3 * row + column

  void Awake() override;
  void OnDestroy() override;
  using Component::OnClick;  // the pointer form stays reachable beside the button's
  void OnClick();
  void OnSkipAction();

 private:
  int listener_ = 0;
};

class Temple : public PanelBase {
 public:
  static constexpr int kSwitchUsable = 379;
  static constexpr int kSwitchWon = 363;
  static constexpr int kSwitchClearedOnWin = 266;
  static constexpr int kSwitchWonToo = 381;
  static constexpr int kProgressVariable = 5;
  static constexpr int kProgressOnWin = 35;
  static constexpr int kItemCorner = 120;
  static constexpr int kDialogLocked = 1069;
  static constexpr int kDialogWon = 1068;
  static constexpr int kEmptyPiece = 8;

  // "Temple" and "TemplePhotoFragment" (x, y, index, selfIndex, isEmpty).
  static void Register(TemplateRegistry& registry);

  std::vector<TemplePhotoFragment*> photoFragmentsList;  // by selfIndex
  Image* completePhoto = nullptr;
  Button* exitBtn = nullptr;
  Button* skipBtn = nullptr;  // the dialog's container is PanelBase::skipObj
  bool isSkip = false;  // a paid skip is on its way: taps on the pieces are refused

  void Awake() override;
  void OnDestroy() override;

  TemplePhotoFragment* GetPhotoByPos(int x, int y) const;
  TemplePhotoFragment* GetPhotoByIndex(int index) const;
  TemplePhotoFragment* GetEmptyGird() const { return GetPhotoByIndex(kEmptyPiece); }
  void CheckPhoto();
  void OnFinish();
  void OnHide();
  void ShowSkipObj() { ShowSkip(); }
  void HideSkipObj() { HideSkip(); }
  // The dialog's confirm: asks for the video; its reward starts SkipGame.
  void OnSkipGame() { OnConfirmSkip(); }
  // A paid skip is on its way: the dialog does not open again.
  bool IsMoving() const override { return isSkip; }

 private:
  void OnSkipRewarded();
  Routine SkipGame();
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh

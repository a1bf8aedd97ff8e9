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

  std::vector<TemplePhotoFragment*> photoFragmentsList;  // by selfIndex
  Image* completePhoto = nullptr;
  bool isSkip = false;  // a paid skip is on its way: taps on the pieces are refused

  void AwakePanel() override;

  TemplePhotoFragment* GetPhotoByPos(int x, int y) const;
  TemplePhotoFragment* GetPhotoByIndex(int index) const;
  TemplePhotoFragment* GetEmptyGird() const { return GetPhotoByIndex(kEmptyPiece); }
  void CheckPhoto();
  void OnFinish();
  // A paid skip is on its way: the dialog does not open again.
  bool IsMoving() const override { return isSkip; }

 private:
  Controls PanelControls() const override { return {.skip = true}; }
  // Once the photo can be worked at all (its corner is in), once.
  bool SkipOffered() const override;
  void Skip() override;
  Routine SkipGame();
};

}  // namespace yh

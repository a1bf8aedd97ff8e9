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

#include "minigames/PuzzlePanel.h"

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
  void OnClick();
  void OnSkipAction();

 private:
  int listener_ = 0;
};

class Temple : public PuzzlePanel {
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
  Button* skipBtn = nullptr;
  Node* skipObj = nullptr;
  bool isSkip = false;

  void Awake() override;
  void OnDestroy() override;

  TemplePhotoFragment* GetPhotoByPos(int x, int y) const;
  TemplePhotoFragment* GetPhotoByIndex(int index) const;
  TemplePhotoFragment* GetEmptyGird() const { return GetPhotoByIndex(kEmptyPiece); }
  void CheckPhoto();
  void OnFinish();
  void OnHide();
  void ShowSkipObj();
  void HideSkipObj();
  void OnSkipGame();

 private:
  Routine SkipGame();
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh

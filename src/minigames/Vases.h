#pragma once
// The hall of vases: a row with one vase missing, a Buddhist altar with an
// offering dish and a mirror, a clue card, and a bottle of well water behind
// a chequered cover.
//
// With the missing vase (233) in the row, the vase puzzle can be solved: on
// five places the vases are reordered by dragging (the gap travels with the
// finger, the vases in between shift toward it) and each vase's painting is
// changed by tapping it, until every vase stands in its place with the
// painting the card shows. That frees the bottle. Apart from it, the three
// things of hers laid on the altar's dish crack the mirror.
//
// The arrangement starts from the template on every opening; only the
// placed vase (535), the solve (536), the bottle (653) and the offerings
// (654-657) are saved.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
class Routine;
struct PointerEvent;
struct Sprite;
class VasesGame;
class VasesObj;

// One place in the row of the puzzle.
class VasesGrid : public Component {
 public:
  VasesGame* selfManager = nullptr;
  VasesObj* selfVase = nullptr;  // none while it is the gap of a drag
  VasesObj* trueVase = nullptr;  // the vase that belongs here
  int selfIndex = 0;
  std::string trueVasePath;

  void Awake() override;
  bool HandlesClick() const override { return true; }
  void OnPointerEnter(const PointerEvent& ev) override;
};

// One vase: dragged to another place, tapped to change its painting.
class VasesObj : public Component {
 public:
  VasesGame* selfManager = nullptr;
  VasesGrid* selfGrid = nullptr;
  int selfIndex = 0;     // the place it belongs in
  int resultIndex = 0;   // the painting it must show
  int listIndex = 0;     // the painting it shows
  Image* selfIcon = nullptr;
  std::vector<std::shared_ptr<const Sprite>> vasesImgList;
  std::vector<std::string> imageNames;
  Image* m_DraggingIcon = nullptr;
  bool missing = false;  // the vase the row lacks until it is placed

  void Awake() override;
  bool HandlesClick() const override { return true; }
  bool WantsDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent& ev) override;
  void OnDrag(const PointerEvent& ev) override;
  void OnEndDrag(const PointerEvent& ev) override;
  void OnClick(const PointerEvent& ev) override;
  void OnPointerEnter(const PointerEvent& ev) override;

  void ShowPicture();
  // Moves the vase into `grid` at its centre (the shift of a drag, a drop).
  void StandIn(VasesGrid* grid);
};

// Marks the picture that follows the finger (no behaviour).
class VasesDragObj : public Component {};

class VasesGame : public PanelBase {
 public:
  static constexpr int kSwitchPlaced = 535;
  static constexpr int kSwitchSolved = 536;
  static constexpr int kSwitchBottleTaken = 653;
  static constexpr int kSwitchHairpin = 654;
  static constexpr int kSwitchBirthPaper = 655;
  static constexpr int kSwitchJade = 656;
  static constexpr int kSwitchCracked = 657;
  static constexpr int kSwitchCrackStory = 561;
  static constexpr int kSwitchCrackHint = 724;
  static constexpr int kSwitchIntroShown = 660;
  static constexpr int kSwitchBottleStory = 708;
  static constexpr int kItemVase = 233;
  static constexpr int kItemHairpin = 238;
  static constexpr int kItemBirthPaper = 239;
  static constexpr int kItemJade = 221;
  static constexpr int kItemBottle = 227;
  static constexpr int kProgressVariable = 5;
  static constexpr int kProgressOnEntry = 43;
  static constexpr int kDialogNoVase = 1130;
  static constexpr int kDialogNotForDish = 1179;
  static constexpr int kDialogBigTips = 1180;
  static constexpr int kDialogIntro = 1162;
  static constexpr int kDialogCracked = 1185;
  static constexpr int kDialogSolved = 1205;

  Node* vasesGame = nullptr;
  Node* buddhistAltarObj = nullptr;
  Node* tipsObj = nullptr;
  Node* crackObj = nullptr;
  Node* baseVasesObj = nullptr;
  Node* putVasesObj = nullptr;
  Node* finishVasesObj = nullptr;
  Node* smallHairpinObj = nullptr;
  Node* smallJadObj = nullptr;
  Node* smallBirthPaperObj = nullptr;
  bool isDrag = false;
  VasesObj* selectVases = nullptr;
  int selectIndex = -1;
  std::vector<VasesGrid*> gridList;
  Button* gameMask = nullptr;
  Button* waterBottle = nullptr;
  Button* enterVasesGameBtn = nullptr;
  Button* exitVasesGameBtn = nullptr;
  Button* enterBuddhistAltarBtn = nullptr;
  Button* exitBuddhistAltarBtn = nullptr;
  Button* tipsBtn = nullptr;
  Button* exitTipsBtn = nullptr;
  Button* dishBtn = nullptr;
  Button* bigTipsBtn = nullptr;
  Image* targetVases = nullptr;
  Image* chessClose = nullptr;
  Image* hairpinImg = nullptr;
  Image* jadImg = nullptr;
  Image* birthPaperImg = nullptr;

  void AwakePanel() override;
  void OnDestroy() override;

  void PutVasesEvent();
  void ShowVasesObj();
  void HideVasesObj();
  void ShowBuddhistAltar();
  void HideBuddhistAltar();
  void ShowTips();
  void HideTips();
  void OnShowBigTips();
  void OnPutItem();
  void GetWaterBottle();
  void MoveVases(int index);
  void CheckResult();
  void OnFinish();
  void OnSkipBtnClick();
  // Whether the row stands solved in the puzzle (the win test, without
  // what a win does).
  bool Solved() const;
  // The arrangement is done: taps and drags of vases are ignored from here.
  bool Finishing() const { return finishing_; }

 private:
  Controls PanelControls() const override { return {.skip = true}; }
  // Offered once the missing vase stands in the row (so it is never left in
  // the bag) and until the row is solved.
  bool SkipOffered() const override;
  void Skip() override;
  // Covers the screen, runs `swap`, uncovers it, then runs `then`.
  void Behind(std::function<void()> swap, std::function<void()> then);
  Routine CheckItem();
  void ShowPlaced();
  // The missing vase's place in the puzzle: its picture once it is placed,
  // the gap before.
  void ShowMissingVase(bool shown);
  bool finishing_ = false;
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh

#pragma once
// 冯招娣's diary in the witch's bedroom: a reader, not a puzzle. The first
// time it is opened it reads itself aloud, five dialogue groups with a page
// turned between them and tears falling on page 1 before the fourth, then
// 1193 and switch 661; afterwards the pages are browsed freely with the two
// page buttons. The music is silent while the diary is open.
//
// Page -1 is the closed cover (the open page transparent), 0 and up the
// pages. The reading waits until the host has lifted its opening mask, so
// the mask's end of the busy time cannot hand the buttons to the player in
// the middle of it.
#include <memory>
#include <vector>

#include "minigames/PageReader.h"
#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
class Routine;
struct Sprite;

class DaughterDiaryGame : public PanelBase {
 public:
  static constexpr int kSwitchRead = 661;
  static constexpr int kDialogLast = 1193;
  static constexpr int kTearPage = 1;
  // The reading drops the tears before this group's page turn.
  static constexpr int kTearsBefore = 3;

  Node* tearParent = nullptr;
  std::vector<Node*> tearObj;
  std::vector<std::shared_ptr<const Sprite>> pageSprite;
  Image* pageChangeObj = nullptr;
  Image* pageImage = nullptr;
  Node* closeObj = nullptr;
  Node* openObj = nullptr;
  Button* PreBtn = nullptr;
  Button* NextBtn = nullptr;
  int cutPageNum = -1;
  std::vector<int> dialogIndexList = {1188, 1189, 1190, 1191, 1192};
  int cutDialogIndex = 0;

  void AwakePanel() override;
  void OnDestroy() override;

  void OnNextPage();
  void OnPrePage();

  // The first reading is under way (from the panel's creation to 1193's end).
  bool Reading() const { return reading_; }
  int LastPage() const { return static_cast<int>(pageSprite.size()) - 1; }

 private:
  // No way out during the first reading; the map's music back on the way out.
  bool BeforeLeave() override { return !reading_; }
  void WhileLeaving() override;
  Routine FirstReading();
  Routine Tears();
  Routine TurnForward();
  void SetButtonsUsable(bool usable);
  void ShowPage(int page);
  bool reading_ = false;
  PageReader reader_{*this};
};

}  // namespace yh

#pragma once
// The scroll room's wall of hanging scrolls, two pages of four, and the stand
// before them. The white vase (240) goes on the stand and the flowers (241)
// into it; from then on a tap slides a scroll to its next height (back to
// the first after the last). What the scrolls show at their heights is the
// content's (the first page's open blossoms count the year 一九八七); the
// panel checks no arrangement and writes nothing when a scroll moves. Each
// scroll's seal shows its own line.
//
// Only the vase (598) and the flowers (599, 722) are saved; scroll heights
// start from the template's on every opening.
#include <utility>
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;

// One scroll: its picture slides between the heights of `posList`.
class FlowerPicture : public Component {
 public:
  static constexpr float kSlideSeconds = 0.5f;

  Node* selfPictures = nullptr;
  Button* selfBtn = nullptr;
  int selfNum = 0;
  Button* flowerBtn = nullptr;
  int curDialogIndex = -1;
  std::vector<Node*> posList;
  int index = 0;

  void Awake() override;
  void OnDestroy() override;
  void OnSelfBtnClick();
  void OnShowDialog();

 private:
  std::vector<std::pair<Button*, int>> bindings_;
};

class HangingPicturesGame : public PanelBase {
 public:
  static constexpr int kSwitchVase = 598;
  static constexpr int kSwitchFlowers = 599;
  static constexpr int kSwitchFlowersStory = 722;
  static constexpr int kItemVase = 240;
  static constexpr int kItemFlowers = 241;
  static constexpr int kDialogNotReady = 1157;
  static constexpr float kFadeSeconds = 0.5f;

  Button* emptyBottle = nullptr;
  Button* putBottleBtn = nullptr;
  Button* preBtn = nullptr;
  Button* nextBtn = nullptr;
  Image* flowerBottle = nullptr;
  Node* page01 = nullptr;
  Node* page02 = nullptr;

  void OnDestroy() override;

  void OnPreBtnClick();
  void OnNextBtnClick();
  void OnPutBottle();
  void OnPutFlower();

 protected:
  void AwakePanel() override;

 private:
  void ShowPage(bool second);
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh

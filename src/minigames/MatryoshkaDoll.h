#pragma once
// The doll shelf: the player opens nesting dolls, puts an item into one, closes it, opens it again and takes out what the doll has made of it.
//
// A doll changes only its own input item (closing on it turns it into the
// output item). What each doll holds is a preference ("DollItem8" ...
// "DollItem12", -1 for empty) outside the save; the change made by closing is
// not written, so a doll left closed on its input item gives that item back
// as it was on the next opening. The story step (variable 5 := 21) follows
// only an output taken out of the doll that made it in the same opening.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;

class DollObj : public Component {
 public:
  static constexpr float kOpenY = 156;
  static constexpr float kMoveSeconds = 1;
  static constexpr int kItemStory = 110;
  static constexpr int kProgressVariable = 5;
  static constexpr int kProgressStory = 21;
  static constexpr int kSwitchCleared = 287;
  static constexpr int kSwitchSet = 289;

  Image* ItemImage = nullptr;
  Node* UpDoll = nullptr;
  Button* selfBtn = nullptr;
  int targetVarIndex = 8;  // preference number
  int inputItem = -1;      // -1: the doll changes nothing
  int outputItem = -1;
  bool isOpen = false;
  bool hasItem = false;
  int itemIndex = -1;
  Vec2 upDollPos;
  bool trueItem = false;
  bool isInput = false;

  void Awake() override;
  void OnDestroy() override;

  void InitSelf(int item);
  void OnButtonClick();
  void OpenDoll();
  void InputItem();
  void CloseDoll();
  void OutputItem();
  // The item's picture: "DollImage" at native size, else "ItemIcon" at 0.7.
  void ShowItemImage(int item);

 private:
  void SaveWithPref();
  void WritePref(int item) const;
  int listener_ = 0;
};

// A straight vertical line of lineLength units upward from startPos (the
// threads the doll heads hang on); decoration, refreshed every fixed step.
class DollLine : public Component {
 public:
  NodeRef startPos;
  float lineLength = 100;
  void Start() override { FixedUpdate(0); }
  void FixedUpdate(float dt) override;
};

class MatryoshkaDoll : public PanelBase {
 public:
  DollObj* DadDoll = nullptr;
  DollObj* MomDoll = nullptr;
  DollObj* SonDoll = nullptr;
  DollObj* DaughterDoll = nullptr;
  DollObj* BuddhaDoll = nullptr;
  Button* tipsBtn = nullptr;
  Button* exitTipsBtn = nullptr;
  Node* tipsObj = nullptr;

  void AwakePanel() override;
  void Start() override;
  void OnDestroy() override;
  std::vector<DollObj*> Dolls() const { return {DadDoll, MomDoll, SonDoll, DaughterDoll, BuddhaDoll}; }

 private:
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh

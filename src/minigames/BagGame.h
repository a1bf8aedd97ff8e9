#pragma once
// The travelling bag on the mountain path (map 3000): a water bottle and
// some mouldy buns beside it, and on the bag's flap a lock of two brass
// rings under a tangle of vines. The vines are cut with the wood knife
// (item 307, switch 2060); then each ring turns a quarter at a tap on its
// hub, carrying the four tiles in its sockets round with it. The middle
// socket belongs to both rings. Seven tiles lettered 日 月 火 水 木 金 土, and
// beside every socket the character that belongs there is engraved in the
// plate; once every tile sits in its own socket the bag opens (switch 2056)
// on the incense (item 308, switch 2057). The water (item 313, switch 2058)
// can be taken at any time.
//
// Every socket is judged after a turn, not only those of the ring just
// turned: a ring can come right while the other ring's own sockets are not.
// A turn, a reset and the opening hold the busy flag, so nothing else runs
// in the middle of them; once the bag is open the rings no longer turn (a
// second solve would write variable 103 back to 3).
//
// Ring positions are not kept: each opening starts from the template's
// starting tiles.
#include <utility>
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
class BagGameIcon;
class BagGameObj;

// A tile; its starting socket is the socket it sits in in the template.
class BagGameIconImg : public Component {
 public:
  int iconIndex = -1;
  BagGameIcon* baseIcon = nullptr;

  // Back to its starting socket (0.5 s).
  void OnReset();
};

// A socket: the tile that belongs here and the tile now in it.
class BagGameIcon : public Component {
 public:
  int targetIndex = -1;
  BagGameIconImg* selfIndex = nullptr;
  BagGameIconImg* targetIndexObj = nullptr;

  // Takes its current tile as a child and moves it to the centre (0.5 s).
  void OnMoveIcon();
  // Its own tile into it, then moved the same way.
  void OnSkip();
  bool Home() const { return selfIndex && selfIndex->iconIndex == targetIndex; }
};

// A ring: its sockets in turning order (clockwise from the top), its
// picture and the hub that turns it. `slots` names the sockets by their
// number among the panel's sockets.
class BagGameBtn : public Component {
 public:
  Button* changeIcon = nullptr;
  BagGameObj* selfObj = nullptr;
  std::vector<BagGameIcon*> iconList;
  Node* rotateTrans = nullptr;
  std::vector<int> slots;
};

class BagGameObj : public PanelBase {
 public:
  static constexpr int kSwitchOpened = 2056;
  static constexpr int kSwitchItemTaken = 2057;
  static constexpr int kSwitchWaterTaken = 2058;
  static constexpr int kSwitchVinesCut = 2060;
  static constexpr int kChapterVariable = 103;
  static constexpr int kChapterValue = 3;
  static constexpr int kItemKnife = 307;
  static constexpr int kItemIncense = 308;
  static constexpr int kItemWater = 313;
  static constexpr int kDialogOpened = 1236;
  static constexpr int kDialogFood = 1237;
  static constexpr int kDialogVines = 1239;
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kSettleSeconds = 0.6f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kQuarter = 90;
  static constexpr const char* kTurnSound = "旋转";
  static constexpr const char* kOpenSound = "开锁";

  Node* bagObj = nullptr;
  Button* bagBtn = nullptr;
  Button* waterObj = nullptr;
  Button* foodObj = nullptr;
  Button* bagGameMaskBtn = nullptr;
  Node* leftIcon = nullptr;
  Node* rightIcon = nullptr;
  Node* slotsObj = nullptr;  // the sockets with their tiles, shown with the rings
  Button* exitBagBtn = nullptr;
  Node* openObj = nullptr;
  Button* itemObj = nullptr;
  Image* itemImg = nullptr;
  Button* resetBtn = nullptr;
  std::vector<BagGameIconImg*> imgList;
  std::vector<BagGameIcon*> iconList;
  std::vector<BagGameBtn*> btnList;
  bool isChange = false;

  void AwakePanel() override;
  void OnDestroy() override;

  void BagMaskEvent();
  void ClickFood();
  void GetWater();
  void GetItem();
  void ShowBagObj();
  void HideBagObj();
  void OnReset();
  void OnChangeIcon(int ring);
  void OpenBag();

  // Every socket holds its own tile.
  bool AllHome() const;
  bool Opening() const { return opening_; }

 protected:
  Controls PanelControls() const override { return {.skip = true}; }
  bool SkipOffered() const override;
  void Skip() override;
  void WhileLeaving() override;

 private:
  bool WireLock();
  void ShowLock();
  void AfterSettle(std::function<void()> then);
  bool opening_ = false;
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh

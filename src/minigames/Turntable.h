#pragma once
// The back door's heart lock: the player fits three heart keys into their sockets, then turns them until every two-coloured heart is one colour.
//
// Each key (TurntableObj, on its socket) turns 72 degrees a tap and steps
// two heart halves through its own list of colours: the left half of its
// first heart and the right half of its second. A heart (HeartObj) is
// finished when its halves agree; all three open the lock. The keys' lists,
// the wiring and the starting colours are the template's; every opening
// starts from them, and once the lock is open (switch 370) the keys no
// longer turn, so the success is written once.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
class Turntable;
class HeartObj;
struct Sprite;

enum class KeyColor { Red = 0, Green = 1, Yellow = 2, Blue = 3 };

// On each socket: the key's colours and the two hearts it drives.
class TurntableObj : public Component {
 public:
  std::vector<KeyColor> KeyColorList;
  std::vector<HeartObj*> selfObj;  // two: left half of [0], right half of [1]
  std::vector<std::string> selfObjPaths;  // as the template names them

  void Awake() override { Resolve(); }
  // Finds the hearts the template names; safe to call again.
  bool Resolve();
  void RotateHeart();
};

class HeartObj : public Component {
 public:
  Turntable* selfManager = nullptr;
  TurntableObj* leftKey = nullptr;
  TurntableObj* rightKey = nullptr;
  int leftIndex = 0;
  int rightIndex = 0;
  KeyColor leftColor = KeyColor::Red;
  KeyColor rightColor = KeyColor::Red;
  Image* leftImage = nullptr;
  Image* rightImage = nullptr;
  bool finish = false;

  // As the template names them (node paths).
  std::string leftKeyPath, rightKeyPath, leftImagePath, rightImagePath;

  void Awake() override { Resolve(); }
  // Finds the keys and half pictures the template names; safe to call again.
  bool Resolve();
  // Steps one half to the next colour of its key's list.
  void SetColor(bool isLeft);
  // Shows both halves' colours.
  void ShowColors();
};

class Turntable : public PanelBase {
 public:
  static constexpr int kSwitchOpen = 370;
  static constexpr int kTips = 26;
  static constexpr int kProgressVariable = 5;
  static constexpr int kProgressOnOpen = 29;
  static constexpr int kSwitchClosedOnOpen = 280;
  static constexpr int kSwitchesOnOpen[] = {281, 400, 401, 402, 403, 404, 411, 412};
  static constexpr float kTurnDegrees = 72;

  struct Socket {
    Button* button = nullptr;
    TurntableObj* key = nullptr;
    Image* keyImage = nullptr;
    int keyItem = 0;
    int keySwitch = 0;
  };


  std::shared_ptr<const Sprite> redHeart, yellowHeart, blueHeart, greenHeart;
  Button* leftBtn = nullptr;
  Button* rightBtn = nullptr;
  Button* bottomBtn = nullptr;
  Image* leftKeyObj = nullptr;
  Image* rightKeyObj = nullptr;
  Image* bottomKeyObj = nullptr;
  HeartObj* upHeart = nullptr;
  HeartObj* leftHeart = nullptr;
  HeartObj* rightHeart = nullptr;
  Node* lockObj = nullptr;
  Node* unlockPos = nullptr;

  void AwakePanel() override;
  void OnDestroy() override;

  const std::shared_ptr<const Sprite>& SpriteOf(KeyColor color) const;
  bool CheckHeart() const;
  bool AllKeysIn() const;
  const std::vector<Socket>& Sockets() const { return sockets_; }

  void RotateObj(const Socket& socket);
  void OpenDoor();

 private:
  std::vector<Socket> sockets_;  // left, right, bottom
  bool opened_ = false;
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh

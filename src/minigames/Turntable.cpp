/*
 * Runs a lock in which fitted keys step the colours of shared hearts. Waking the panel binds the
 * nodes, resolves the wiring between keys and hearts and restores fitted keys and an open lock
 * from the game's switches. A tap on a socket then goes through RotateObj, which either fits the
 * held key or, once the three are in, turns the socket, steps two heart halves and tests the
 * hearts. Success passes to OpenDoor, which slides the lock, writes the story's switches and
 * leaves. The busy flag is held across each animation so that taps cannot overlap.
 */
#include "minigames/Turntable.h"

#include <string>

#include "content/Records.h"
#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/MiniGameComponents.h"
#include "stage/StageManager.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
constexpr float kKeyFade = 0.5f;
constexpr float kKeySlide = 0.5f;
constexpr float kTurn = 0.5f;
constexpr float kLockSlide = 1.0f;

// The position in this list is the KeyColor value, so the order must match the enum: "Yellow" is
// found at 2 and cast to KeyColor::Yellow.
const std::vector<std::string_view> kColorNames = {"Red", "Green", "Yellow", "Blue"};

bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}

}  // namespace

// --- TurntableObj ----------------------------------------------------------

bool TurntableObj::Resolve() {
  // Both Awake and the panel call this, so whichever comes first does the lookup. A list left half
  // filled by a failed lookup is cleared and built again.
  if (selfObj.size() == 2) return true;
  selfObj.clear();
  if (selfObjPaths.size() != 2) {
    Log::Error("转盘：钥匙 " + GetNode()->Name() + " 应连着两颗心，模板给了 " + std::to_string(selfObjPaths.size()));
    return false;
  }
  for (const std::string& path : selfObjPaths) {
    auto* heart = Require<HeartObj>(path);
    if (!heart) return false;
    selfObj.push_back(heart);
  }
  return true;
}

// A heart takes the new colour from the key it names itself, not from this one. The template's two
// directions of wiring must therefore agree: the first heart's leftKey and the second heart's
// rightKey should both be this key.
void TurntableObj::RotateHeart() {
  if (selfObj.size() != 2) return;
  selfObj[0]->SetColor(true);
  selfObj[1]->SetColor(false);
}

// --- HeartObj --------------------------------------------------------------

bool HeartObj::Resolve() {
  if (leftKey && rightKey && leftImage && rightImage) return true;
  Bind(leftKey, leftKeyPath);
  Bind(rightKey, rightKeyPath);
  Bind(leftImage, leftImagePath);
  Bind(rightImage, rightImagePath);
  return leftKey && rightKey && leftImage && rightImage;
}

// The index moves before the colour is read, so the starting index counts as already shown. With a
// list of five, index 3 goes to 4 and the next step wraps to 0. An empty list returns early,
// because the remainder would divide by zero.
void HeartObj::SetColor(bool isLeft) {
  if (isLeft) {
    if (!leftKey || leftKey->KeyColorList.empty()) return;
    leftIndex = (leftIndex + 1) % static_cast<int>(leftKey->KeyColorList.size());
    leftColor = leftKey->KeyColorList[leftIndex];
  } else {
    if (!rightKey || rightKey->KeyColorList.empty()) return;
    rightIndex = (rightIndex + 1) % static_cast<int>(rightKey->KeyColorList.size());
    rightColor = rightKey->KeyColorList[rightIndex];
  }
  ShowColors();
  finish = leftColor == rightColor;
}

// Needs selfManager for the sprites, so the panel sets that pointer before its first call; until
// then nothing is drawn.
void HeartObj::ShowColors() {
  if (!selfManager) return;
  if (leftImage) leftImage->sprite = selfManager->SpriteOf(leftColor);
  if (rightImage) rightImage->sprite = selfManager->SpriteOf(rightColor);
}

// --- Turntable -------------------------------------------------------------

YH_PANEL_UNIT(Turntable) {
  registry.Register("Turntable", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<Turntable>();
    r.ReadSprite("redHeart", c->redHeart);
    r.ReadSprite("yellowHeart", c->yellowHeart);
    r.ReadSprite("blueHeart", c->blueHeart);
    r.ReadSprite("greenHeart", c->greenHeart);
    return c;
  });
  registry.Register("TurntableObj", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<TurntableObj>();
    std::vector<std::string> colors;
    r.Read("KeyColorList", colors);
    for (const std::string& name : colors) {
      int value = -1;
      for (size_t i = 0; i < kColorNames.size(); ++i)
        if (kColorNames[i] == name) value = static_cast<int>(i);
      // An unknown name is reported and ends the loop, so a bad number is never cast to a
      // KeyColor.
      if (value < 0) {
        r.Fail("KeyColorList: unknown colour \"" + name + "\"");
        break;
      }
      c->KeyColorList.push_back(static_cast<KeyColor>(value));
    }
    if (c->KeyColorList.empty()) r.Fail("KeyColorList: a key needs at least one colour");
    // Just the paths are read here; Resolve turns them into pointers later.
    r.Read("selfObj", c->selfObjPaths);
    return c;
  });
  registry.Register("HeartObj", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<HeartObj>();
    r.Read("leftKey", c->leftKeyPath);
    r.Read("rightKey", c->rightKeyPath);
    r.Read("leftImage", c->leftImagePath);
    r.Read("rightImage", c->rightImagePath);
    r.Read("leftIndex", c->leftIndex);
    r.Read("rightIndex", c->rightIndex);
    int left = 0, right = 0;
    r.ReadEnum("leftColor", left, kColorNames);
    r.ReadEnum("rightColor", right, kColorNames);
    c->leftColor = static_cast<KeyColor>(left);
    c->rightColor = static_cast<KeyColor>(right);
    return c;
  });
}

// Red leaves the switch and shares the final return, so a value outside the enum also gets a
// sprite. The result refers to the panel's own member and must not outlive it.
const std::shared_ptr<const Sprite>& Turntable::SpriteOf(KeyColor color) const {
  switch (color) {
    case KeyColor::Green: return greenHeart;
    case KeyColor::Yellow: return yellowHeart;
    case KeyColor::Blue: return blueHeart;
    case KeyColor::Red: break;
  }
  return redHeart;
}

void Turntable::AwakePanel() {
  Bind(leftBtn, "Door/LeftBtn");
  Bind(rightBtn, "Door/RightBtn");
  Bind(bottomBtn, "Door/BottomBtn");
  Bind(leftKeyObj, "Door/LeftBtn/Key");
  Bind(rightKeyObj, "Door/RightBtn/Key");
  Bind(bottomKeyObj, "Door/BottomBtn/Key");
  Bind(upHeart, "Door/UpHeart");
  Bind(leftHeart, "Door/LeftHeart");
  Bind(rightHeart, "Door/RightHeart");
  Bind(lockObj, "Door/Lock");
  Bind(unlockPos, "Door/UnlockPos");
  // Leaving here keeps sockets_ empty and adds no listeners, so the later methods are not reached
  // by a tap with null nodes.
  if (!leftBtn || !rightBtn || !bottomBtn || !leftKeyObj || !rightKeyObj || !bottomKeyObj || !upHeart ||
      !leftHeart || !rightHeart || !lockObj || !unlockPos)
    return;

  struct Row {
    Button* button;
    Image* keyImage;
    int item;
    int keySwitch;
  };
  // Each row ties a socket to the item that fits it and the switch that remembers it: item 122
  // goes into the left socket and sets 367.
  for (const Row& row : {Row{leftBtn, leftKeyObj, 122, 367}, Row{rightBtn, rightKeyObj, 123, 368},
                         Row{bottomBtn, bottomKeyObj, 124, 369}}) {
    auto* key = row.button->GetNode()->Get<TurntableObj>();
    if (!key) {
      Log::Error("转盘：插孔 " + row.button->GetNode()->Name() + " 没有 TurntableObj");
      return;
    }
    if (!key->Resolve()) return;
    sockets_.push_back({row.button, key, row.keyImage, row.item, row.keySwitch});
  }
  for (HeartObj* heart : {upHeart, leftHeart, rightHeart}) {
    heart->selfManager = this;
    if (!heart->Resolve()) return;
    heart->ShowColors();
  }

  // Puts a key fitted earlier straight into the state the fitting animation ends in: opaque and at
  // its socket's origin.
  for (const Socket& s : sockets_) {
    if (!On(s.keySwitch)) continue;
    s.keyImage->color.a = 1;
    s.keyImage->GetNode()->localPosition = {0, 0};
  }
  if (AllKeysIn()) SetOwnTips(kTips);
  if (On(kSwitchOpen)) {
    opened_ = true;
    lockObj->localPosition = unlockPos->localPosition;
  }

  // The listeners keep an index and pass a reference into sockets_, so the vector must not change
  // after this loop.
  for (size_t i = 0; i < sockets_.size(); ++i)
    bindings_.emplace_back(sockets_[i].button, sockets_[i].button->AddListener([this, i] { RotateObj(sockets_[i]); }));
}

void Turntable::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  PanelBase::OnDestroy();
}

// Without sockets the answer is false; an empty loop alone would report the keys as fitted.
bool Turntable::AllKeysIn() const {
  for (const Socket& s : sockets_)
    if (!On(s.keySwitch)) return false;
  return !sockets_.empty();
}

bool Turntable::CheckHeart() const {
  return upHeart && leftHeart && rightHeart && upHeart->finish && leftHeart->finish && rightHeart->finish;
}

void Turntable::RotateObj(const Socket& socket) {
  // An open lock stays open: turning it again would write the whole
  // success (and the story progress) a second time.
  if (Busy() || opened_) return;
  SetBusy(true);
  AudioController::PlayEffect("开锁");
  GameManager* gm = GameManager::Instance;

  if (!On(socket.keySwitch)) {
    // Whatever is held is taken from the hand before it is compared, so a wrong item also leaves
    // the hand. A negative value means nothing is held and fails the comparison too.
    int hand = HandItem();
    if (hand >= 0) TakeHandItem(hand);
    if (hand != socket.keyItem) {
      SetBusy(false);
      return;
    }
    Image* key = socket.keyImage;
    int item = socket.keyItem, keySwitch = socket.keySwitch;
    Tw::NewSequence()
        .Append(Tw::Fade(key, 1, kKeyFade))
        .Append(Tw::Move(key->GetNode(), {0, 0}, kKeySlide))
        .OnComplete([this, item, keySwitch] {
          // The switch and the item's removal are written together after the fade and the slide,
          // one second after the tap. AllKeysIn below reads the switches, so it must come after
          // this write for the third key to bring up the tips.
          if (GameManager* g = GameManager::Instance) {
            g->SetSwitch(keySwitch, true);
            g->RemoveItem(item, -1);
          }
          SetBusy(false);
          if (AllKeysIn()) SetOwnTips(kTips);
        }, Life());
    return;
  }

  if (!gm || !AllKeysIn()) {
    SetBusy(false);
    return;
  }
  Node* socketNode = socket.button->GetNode();
  TurntableObj* key = socket.key;
  // The target is the present angle plus 72, so a socket at 288 is sent to 360. The hearts step
  // when the turn ends, and on success busy stays set for OpenDoor to release.
  Tw::LocalRotate(socketNode, socketNode->rotation + kTurnDegrees, kTurn, RotateMode::FastBeyond360)
      .OnComplete([this, key] {
        key->RotateHeart();
        if (CheckHeart()) OpenDoor();
        else SetBusy(false);
      }, Life());
}

void Turntable::OpenDoor() {
  // Set before the slide begins, since the switch that records the success is written a second
  // later, when the lock has arrived.
  opened_ = true;
  AudioController::PlayEffect("关门");
  Tw::Move(lockObj, unlockPos->localPosition, kLockSlide).OnComplete([this] {
    if (GameManager* gm = GameManager::Instance) {
      VariableData progress;
      progress.value = kProgressOnOpen;
      progress.type = 0;
      gm->SetVariable(kProgressVariable, progress);
      gm->SetSwitch(kSwitchOpen, true);
      gm->SetSwitch(kSwitchClosedOnOpen, false);
      for (int s : kSwitchesOnOpen) gm->SetSwitch(s, true);
    }
    SetBusy(false);
    Leave();
  }, Life());
}

}  // namespace yh

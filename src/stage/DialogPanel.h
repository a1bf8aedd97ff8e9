#pragma once
// The dialogue box: one line at a time with a typewriter reveal, an
// optional speaker name and portrait, and an optional recorded voice. A tap
// finishes a skippable reveal, leaves a finished line, and is ignored while
// a line that must play out is still revealing.
//
// Template nodes below the component's node: "NameBg", "NameBg/NpcName",
// "NpcImg", "DialogText", "ControlBtn".
#include <functional>
#include <memory>

#include "content/Records.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/Component.h"

namespace yh {

class Button;
class Image;
class Text;

class DialogPanel : public Component {
 public:
  Text* npcName = nullptr;
  Text* dialogText = nullptr;
  Node* nameBg = nullptr;
  Image* npcImg = nullptr;
  Button* controlBtn = nullptr;
  std::shared_ptr<const SingleDialogData> data;
  std::function<void()> callBack;
  bool showTextFinish = false;

  // Reveal seconds of the line now shown (after the voice rule).
  float RevealTime() const { return revealTime_; }

  void ShowDialog(std::shared_ptr<const SingleDialogData> line, std::function<void()> callBack);
  void OnControlBtnClick();

  void Awake() override;
  void OnDestroy() override;

 private:
  // The line is out in full: it counts as read, and the reading options may
  // take it on by themselves.
  void OnRevealed();

  Tween reveal_;
  bool skipping_ = false;  // a line read before, skipped by the player's choice
  float revealTime_ = 0;
  int listener_ = 0;
};

}  // namespace yh

#pragma once
// A stand-in for the playable prologue (template "PrologueObj") until the
// real one exists: one button that does what the prologue's last step does,
// opening small map 1, whose exit event takes the story on to the next map.
// Like the real panel it ends when the stage shows any map (HidePrologue).
#include "engine/scene/Component.h"

namespace yh {

class Button;
class TemplateRegistry;

class PrologueStandIn : public Component {
 public:
  static constexpr int kFirstSmallMap = 1;
  // Registers "PrologueStandIn".
  static void Register(TemplateRegistry& registry);

  Button* moveBtn = nullptr;  // "MoveBtn"

  void OnPlay();
  void OnMoveClick();
  void HideObj();

  void Awake() override;
  void OnDestroy() override;

 private:
  int listener_ = 0;
};

}  // namespace yh

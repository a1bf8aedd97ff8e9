#pragma once
// The film projector in the booth: the player starts it, its reels turn by themselves and paper money pours over the stage while the panel is open.
//
// The paper money is the template "HellMoney02" placed under the stage's
// particle holder, above the panels. It belongs to this panel: it goes when
// the panel closes and also when the stage destroys the panel for another,
// so no shower is ever left over a later panel or map.
#include "engine/scene/Node.h"
#include "minigames/PanelBase.h"

namespace yh {

class Button;

class CameraGame : public PanelBase {
 public:
  static constexpr int kSwitchStarted = 382;
  static constexpr int kSwitchStartedToo = 406;
  static constexpr float kReelDegreesPerFrame = -5;
  static constexpr const char* kEffectTemplate = "HellMoney02";


  Button* cameraBtn = nullptr;
  NodeRef hellMoney;  // the effect while it exists
  Node* wheel01 = nullptr;
  Node* wheel02 = nullptr;

  void AwakePanel() override;
  void Update(float dt) override;
  void OnDestroy() override;

  void ShowParticle(bool prewarm);
  void OnCameraClick();

 private:
  bool BeforeLeave() override {
    DestroyParticle();
    return true;
  }
  void DestroyParticle();
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh

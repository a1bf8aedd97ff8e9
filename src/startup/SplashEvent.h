#pragma once
// The splash scene: the user agreement, shown until it is accepted once, then
// the title scene. Declining quits the game and stores nothing.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace yh {

class Button;

// Asks the application to close (handled by GameApp).
struct QuitRequest {};

class SplashEvent : public Component {
 public:
  NodeRef backgroud;    // not driven by code
  NodeRef splashImage;  // not driven by code
  Node* agreementPanel = nullptr;
  Button* YBtn = nullptr;
  Button* NBtn = nullptr;

  void Awake() override;  // binds "AgreementPanel", "YBtn", "NBtn"
  void Start() override;
  void OnDestroy() override;

  void Accept();
  void Decline();
  // Loads the title with activation held, and allows it on the tween
  // engine's next update.
  void LoadScene();

 private:
  bool accepted_ = false;
  bool loading_ = false;
};

}  // namespace yh

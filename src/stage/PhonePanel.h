#pragma once
// The player's phone: the last message picture, the camera view with its
// shutter, and an exit that steps back (message, then camera, then the
// phone itself). The stage opens it and drives its message overlay; the
// panel only shows and hides its own parts.
//
// Template nodes below the component's node: "MessageBtn", "CameraBtn",
// "ExitBtn" (Buttons), "MessageImg" (Image), "CameraObj" (the camera view)
// with "CameraObj/ShutterBtn" (Button); optional "ChannelBtn" and
// "FlashImg".
#include "engine/scene/Component.h"

namespace yh {

class Button;
class Image;
struct Sprite;

class PhonePanel : public Component {
 public:
  Button* messageBtn = nullptr;
  Button* cameraBtn = nullptr;
  Button* exitBtn = nullptr;
  Button* channelBtn = nullptr;  // the channel's game hub; no function here
  Image* messageImg = nullptr;
  Node* cameraObj = nullptr;
  Image* flashImg = nullptr;  // not used by the code
  Button* ShutterBtn = nullptr;

  void SetMessageImg(std::shared_ptr<const Sprite> sprite);
  void ShowMessage();
  void ShowCamera();
  void OnShutter();
  void OnExitBtnClick();
  void OnHide();

  // The phone itself (this component's node).
  void Show();
  bool IsShown() const;
  void SetExitBtnActive(bool active);
  bool IsMessageShown() const;
  bool IsCameraShown() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  int listeners_[5] = {0, 0, 0, 0, 0};
};

}  // namespace yh

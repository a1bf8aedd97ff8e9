/*
 * Runs the phone's screen: its buttons open a message picture or a camera view, and the exit
 * button closes one layer per tap. Which layer is open is not stored apart; IsMessageShown and
 * IsCameraShown read it from the nodes' active flags. Awake connects the buttons, OnDestroy
 * disconnects them, and the shutter and the locked-camera dialogue are passed on to StageManager.
 */
#include "stage/PhonePanel.h"

#include "content/CodeConstants.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/Widgets.h"
#include "stage/RunnerHelpers.h"
#include "stage/StageManager.h"
#include "ui/StageAccess.h"

namespace yh {

namespace {
bool Busy() { return stage_access::Busy(); }
bool Active(const Node* n) { return n && n->ActiveSelf(); }
}  // namespace

void PhonePanel::Awake() {
  Bind(messageBtn, "MessageBtn");
  Bind(cameraBtn, "CameraBtn");
  Bind(exitBtn, "ExitBtn");
  Bind(messageImg, "MessageImg");
  Bind(cameraObj, "CameraObj");
  Bind(ShutterBtn, "CameraObj/ShutterBtn");
  if (Node* n = FindNode("ChannelBtn")) channelBtn = n->Get<Button>();
  if (Node* n = FindNode("FlashImg")) flashImg = n->Get<Image>();

  if (messageBtn) listeners_[0] = messageBtn->AddListener([this] { ShowMessage(); });
  if (exitBtn) listeners_[1] = exitBtn->AddListener([this] { OnExitBtnClick(); });
  if (cameraBtn) listeners_[2] = cameraBtn->AddListener([this] { ShowCamera(); });
  // The channel's game hub is a platform service this build does not have.
  if (channelBtn) listeners_[3] = channelBtn->AddListener([] {});
  if (ShutterBtn) listeners_[4] = ShutterBtn->AddListener([this] { OnShutter(); });
}

void PhonePanel::OnDestroy() {
  // The order must match the listeners_ slots filled in Awake: 0 message, 1 exit, 2 camera, 3
  // channel, 4 shutter. Otherwise an id would be removed from the wrong button.
  Button* buttons[5] = {messageBtn, exitBtn, cameraBtn, channelBtn, ShutterBtn};
  for (int i = 0; i < 5; ++i)
    if (buttons[i] && listeners_[i]) buttons[i]->RemoveListener(listeners_[i]);
}

void PhonePanel::SetMessageImg(std::shared_ptr<const Sprite> sprite) {
  if (messageImg) messageImg->sprite = std::move(sprite);
}

void PhonePanel::ShowMessage() {
  if (!messageImg) return;
  messageImg->GetNode()->SetActive(true);
  // The fade starts from the alpha the picture has now: 0 after a finished exit fade, but
  // unchanged after OnHide, which only switches the node off.
  Tw::Fade(messageImg, 1, 0.25f).SetEase(Ease::Linear);
}

void PhonePanel::ShowCamera() {
  if (runner::GetSwitch(code::kCameraSwitch)) {
    if (cameraObj) cameraObj->SetActive(true);
    return;
  }
  if (StageManager* stage = StageManager::Instance()) stage->SetShowText(code::kCameraLockedDialog, {});
}

void PhonePanel::OnShutter() {
  if (StageManager* stage = StageManager::Instance()) stage->OnShutter();
}

void PhonePanel::OnExitBtnClick() {
  // Of the button handlers here, only this one checks the busy flag. With message and camera both
  // open, the first tap fades the message out, the next one after that fade closes the camera, and
  // a third closes the phone.
  if (Busy()) return;
  if (IsMessageShown()) {
    Tw::Fade(messageImg, 0, 0.25f).SetEase(Ease::Linear).OnComplete([this] { messageImg->GetNode()->SetActive(false); },
                                                                  Life());
  } else if (IsCameraShown()) {
    cameraObj->SetActive(false);
  } else {
    GetNode()->SetActive(false);
  }
}

// Closes both layers and the phone at once, with no fade and whatever the busy flag says.
void PhonePanel::OnHide() {
  if (messageImg) messageImg->GetNode()->SetActive(false);
  if (cameraObj) cameraObj->SetActive(false);
  GetNode()->SetActive(false);
}

void PhonePanel::Show() { GetNode()->SetActive(true); }
bool PhonePanel::IsShown() const { return GetNode()->ActiveSelf(); }
void PhonePanel::SetExitBtnActive(bool active) {
  if (exitBtn) exitBtn->GetNode()->SetActive(active);
}
bool PhonePanel::IsMessageShown() const { return messageImg && Active(messageImg->GetNode()); }
bool PhonePanel::IsCameraShown() const { return Active(cameraObj); }

}  // namespace yh

/*
 * Holds the player at the splash until the agreement is accepted. Start looks for a stored
 * acceptance and either goes straight to LoadScene or shows the dialog, whose buttons lead to
 * Accept or Decline. LoadScene requests the title with activation held, then releases it.
 */
#include "startup/SplashEvent.h"

#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Widgets.h"
#include "startup/SceneLoader.h"
#include "state/DataLoader.h"
#include "state/GameManager.h"

namespace yh {

namespace {
// Must stay equal to the constant in LoadingData.cpp, which uses the same key; changing it would
// bring the dialog back for players who already accepted.
constexpr const char* kAccepted = "ture";  // the stored spelling of an acceptance
}

void SplashEvent::Awake() {
  Bind(agreementPanel, "AgreementPanel");
  Bind(YBtn, "YBtn");
  Bind(NBtn, "NBtn");
}

void SplashEvent::Start() {
  LifeRef life = Life();
  if (YBtn) YBtn->AddListener([this, life] { if (life.Alive()) Accept(); });
  if (NBtn) NBtn->AddListener([this, life] { if (life.Alive()) Decline(); });
  Prefs* prefs = GameManager::GetPrefs();
  if (prefs && prefs->GetString(kPrefAgreement) == kAccepted) {
    if (agreementPanel) agreementPanel->SetActive(false);
    LoadScene();
    return;
  }
  if (agreementPanel) {
    agreementPanel->SetActive(true);
  } else {
    // Without the dialog the player could never get past the splash.
    Log::Error("启动场景缺少用户协议面板，直接进入标题");
    LoadScene();
  }
}

void SplashEvent::OnDestroy() {
  if (YBtn) YBtn->RemoveAllListeners();
  if (NBtn) NBtn->RemoveAllListeners();
}

void SplashEvent::Accept() {
  if (accepted_) return;
  // Set before the two-second wait, so further taps neither schedule a second load nor let Decline
  // quit meanwhile.
  accepted_ = true;
  if (Prefs* prefs = GameManager::GetPrefs()) prefs->SetString(kPrefAgreement, kAccepted);
  else Log::Error("没有偏好存储，用户协议的同意无法保存");
  if (agreementPanel) agreementPanel->SetActive(false);
  Invoke("LoadScene", 2.0f, [this] { LoadScene(); });
}

void SplashEvent::Decline() {
  if (accepted_) return;
  Log::Info("用户拒绝协议，退出游戏");
  Bus::Instance().Send(QuitRequest{});
}

void SplashEvent::LoadScene() {
  if (loading_) return;
  loading_ = true;
  SceneLoader::Instance().LoadScene(kTitleSceneIndex, false);
  Engine* engine = GetEngine();
  if (!engine) {
    SceneLoader::Instance().LoadSceneOver();
    return;
  }
  // Completion only sets the allow flag; the switch itself happens in the loader's FixedUpdate,
  // not inside this callback.
  Tw::NewSequence().OnComplete([] { SceneLoader::Instance().LoadSceneOver(); }, Life());
}

}  // namespace yh

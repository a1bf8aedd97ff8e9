#include "stage/DialogPanel.h"

#include <string>

#include "content/Lang.h"
#include "engine/assets/AudioClip.h"
#include "engine/lang/ReadingOptions.h"
#include "engine/text/TextLayout.h"
#include "engine/log/Log.h"
#include "engine/scene/Widgets.h"
#include "content/ResManager.h"
#include "state/Const.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
constexpr float kFixedRevealSeconds = 4.0f;  // a line that must play out, without a voice
constexpr float kSkipReadSeconds = 0.12f;     // a line read before flashes by this long when skipped
constexpr const char* kAutoAdvance = "AutoAdvance";

ResManager& Registry() {
  GameManager* gm = GameManager::Instance;
  return gm && gm->resManager ? *gm->resManager : ResManager::Instance();
}
}  // namespace

void DialogPanel::Awake() {
  Bind(nameBg, "NameBg");
  Bind(npcName, "NameBg/NpcName");
  Bind(npcImg, "NpcImg");
  Bind(dialogText, "DialogText");
  Bind(controlBtn, "ControlBtn");
  if (controlBtn) listener_ = controlBtn->AddListener([this] { OnControlBtnClick(); });
}

void DialogPanel::OnDestroy() {
  if (controlBtn && listener_) controlBtn->RemoveListener(listener_);
  listener_ = 0;
  reveal_.Kill();
}

void DialogPanel::ShowDialog(std::shared_ptr<const SingleDialogData> line, std::function<void()> next) {
  if (!line) {
    Log::Error("对话行为空");
    if (next) next();
    return;
  }
  Log::Info("开始显示对话" + line->dialogTxt);
  data = std::move(line);
  callBack = std::move(next);
  showTextFinish = false;

  if (!data->talkName.empty()) {
    if (nameBg) nameBg->SetActive(true);
    if (npcName) npcName->text = ShownSpeaker(*data);
    // Portrait 0 is a voice heard, not seen: no picture is looked for (the
    // content checker reads it the same way), so no missing sprite is logged.
    auto portrait = data->personImage == 0
                        ? nullptr
                        : Registry().GetSprite("NpcImage", data->talkName + std::to_string(data->personImage));
    if (npcImg) {
      npcImg->sprite = portrait;
      npcImg->GetNode()->SetActive(portrait != nullptr);
    }
  } else {
    if (npcImg) npcImg->GetNode()->SetActive(false);
    if (nameBg) nameBg->SetActive(false);
  }

  if (controlBtn) controlBtn->interactable = true;
  if (dialogText) {
    dialogText->text.clear();
    dialogText->readingScale = true;
  }
  CancelInvoke(kAutoAdvance);

  // The reading options touch only lines the player may cut short anyway:
  // a line that must play out keeps its time whatever they say.
  const ReadingOptions& reading = ReadingOptions::Current();
  skipping_ = data->canSkip && reading.skipRead && reading.Seen(data->index);
  revealTime_ = data->canSkip ? Const::txtspeed * (skipping_ ? 0.0f : reading.RevealFactor()) : kFixedRevealSeconds;
  AudioController* audio = AudioController::Instance();
  if (data->hasDubbing) {
    const std::string clipName = std::to_string(data->index) + "_audio";
    auto clip = GameManager::Instance ? GameManager::Instance->GetAudio(clipName) : Registry().GetAudio(clipName);
    if (!clip) Log::Warning("对话" + std::to_string(data->index) + "缺少配音" + clipName);
    // A missing or empty clip keeps the fixed time: a line must never be
    // left with no time to be read.
    if (clip && !data->canSkip && clip->length > 0) revealTime_ = clip->length;
    if (audio && clip) audio->PlayDubbing(clip);
  } else {
    Log::Info("没得声音");
    if (audio) audio->StopDubbing();
  }

  reveal_.Kill();
  if (dialogText) {
    reveal_ = Tw::TextReveal(dialogText, ShownLine(*data), revealTime_, true);
    reveal_.OnComplete([this] { OnRevealed(); }, Life());
  } else {
    OnRevealed();
  }
}

void DialogPanel::OnRevealed() {
  showTextFinish = true;
  if (!data) return;
  ReadingOptions& reading = ReadingOptions::Current();
  reading.MarkSeen(data->index, GameManager::GetPrefs());
  // Going on by itself is a tap the player did not have to make: only where
  // the tap would be taken, and never after the line was left.
  float delay = -1;
  if (skipping_) delay = kSkipReadSeconds;
  else if (reading.autoAdvance) delay = ReadingOptions::AutoAdvanceDelay(CountCharacters(ShownLine(*data), true));
  if (delay < 0) return;
  Invoke(kAutoAdvance, delay, [this, line = data] {
    if (data == line && showTextFinish && GetNode()->ActiveInHierarchy()) OnControlBtnClick();
  });
}

void DialogPanel::OnControlBtnClick() {
  if (!data) return;
  if (showTextFinish) {
    CancelInvoke(kAutoAdvance);
    GetNode()->SetActive(false);
    if (controlBtn) controlBtn->interactable = false;
    // The callback usually shows the next line, which sets a new one.
    std::function<void()> fn = std::move(callBack);
    callBack = nullptr;
    if (fn) fn();
  } else if (data->canSkip) {
    reveal_.Complete();
    if (!showTextFinish) OnRevealed();
  }
}

}  // namespace yh

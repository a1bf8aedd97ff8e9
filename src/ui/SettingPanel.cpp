#include "ui/SettingPanel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/scene/Widgets.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
SettingPanel::ReturnToTitle& ReturnHook() {
  static SettingPanel::ReturnToTitle hook;
  return hook;
}
Node* FirstChild(Component* c) { return c ? c->GetNode()->ChildAt(0) : nullptr; }
}  // namespace

void SettingPanel::SetReturnToTitle(ReturnToTitle hook) { ReturnHook() = std::move(hook); }

bool SettingPanel::MarkShown(Button* check) {
  Node* mark = FirstChild(check);
  return mark && mark->ActiveSelf();
}

float SettingPanel::VolumeFor(float fillAmount, bool markShown) {
  if (!markShown) return kSilentDb;
  return (1 - std::clamp(fillAmount, 0.0f, 1.0f)) * kSilentDb;
}

void SettingPanel::Awake() {
  Bind(bgmCheck, "BGMCheck");
  Bind(bgmFill, "BGMFill");
  Bind(seCheck, "SECheck");
  Bind(seFill, "SEFill");
  if (!bgmCheck || !bgmFill || !seCheck || !seFill) return;  // the template reports what is missing

  auto flip = [this](Button* check, Image* slider) {
    check->SetListener([this, check, slider] {
      if (Node* mark = FirstChild(check)) mark->SetActive(!mark->ActiveSelf());
      ApplyVolume(slider);
    });
  };
  flip(bgmCheck, bgmFill);
  flip(seCheck, seFill);

  if (Node* n = FindNode("ReturnBtn"))
    if (auto* b = n->Get<Button>()) b->SetListener([this] { ReturnMainMenu(); });
  if (Node* n = FindNode("CloseBtn"))
    if (auto* b = n->Get<Button>()) b->SetListener([this] { GetNode()->SetActive(false); });

  // The knob starts where the template's fill says.
  SyncKnob(bgmFill);
  SyncKnob(seFill);
}

void SettingPanel::OnEnable() {
  if (!bgmCheck || !seCheck) return;
  // Marks are only ever hidden here: a muted mixer shows an unchecked box.
  // Slider positions are not read back; they keep their last places.
  float db = 0;
  if (Audio().GetFloat("SEVolume", db) && db == kSilentDb)
    if (Node* mark = FirstChild(seCheck)) mark->SetActive(false);
  if (Audio().GetFloat("BGMVolume", db) && db == kSilentDb)
    if (Node* mark = FirstChild(bgmCheck)) mark->SetActive(false);
}

void SettingPanel::OnPointerDown(const PointerEvent& ev) {
  if (!ev.underPointer) return;
  const std::string& name = ev.underPointer->Name();
  if (name == "BGMDrag") {
    fill = bgmFill;
    FillChange(ev);
  } else if (name == "SEDrag") {
    fill = seFill;
    FillChange(ev);
  }
}

void SettingPanel::OnDrag(const PointerEvent& ev) {
  if (!ev.underPointer) return;
  const std::string& name = ev.underPointer->Name();
  if (name == "BGMDrag" || name == "SEDrag") FillChange(ev);
}

void SettingPanel::FillChange(const PointerEvent& ev) {
  Node* knob = FirstChild(fill);
  if (!fill || !knob) return;
  knob->SetWorldPosition({ev.position.x, knob->WorldPosition().y});
  float range = fill->GetNode()->size.x - knob->size.x;
  Vec2 p = knob->AnchoredPosition();
  if (p.x < 0) knob->SetAnchoredPosition({0, 0});
  else if (p.x > range) knob->SetAnchoredPosition({range, 0});
  fill->fillAmount = range > 0 ? std::clamp(knob->AnchoredPosition().x / range, 0.0f, 1.0f) : 1.0f;
  ApplyVolume(fill);
}

void SettingPanel::ApplyVolume(Image* slider) {
  if (slider == bgmFill) Audio().SetFloat("BGMVolume", VolumeFor(bgmFill->fillAmount, MarkShown(bgmCheck)));
  else if (slider == seFill) Audio().SetFloat("SEVolume", VolumeFor(seFill->fillAmount, MarkShown(seCheck)));
}

void SettingPanel::SyncKnob(Image* slider) {
  Node* knob = FirstChild(slider);
  if (!knob) return;
  float range = std::max(0.0f, slider->GetNode()->size.x - knob->size.x);
  knob->SetAnchoredPosition({std::clamp(slider->fillAmount, 0.0f, 1.0f) * range, 0});
}

void SettingPanel::ReturnMainMenu() { BackToTitle(GetEngine()); }

bool SettingPanel::BackToTitle(Engine* engine) {
  // Killing every tween is only safe when the game scene is about to go:
  // a tween's completion is what clears the busy flag (a panel's dial, a
  // fade), so a kill that stays in the game would leave the player locked.
  if (!ReturnHook()) {
    Log::Warning("标题场景尚未接入，无法返回");
    return false;
  }
  if (engine) engine->Tweens().KillAll();
  // The hook outlives the caller (the title replaces the game scene).
  ReturnHook()([] {
    Log::Info("回调");
    if (AudioController* audio = AudioController::Instance()) audio->PlayTitleSceneBGM();
  });
  return true;
}

}  // namespace yh

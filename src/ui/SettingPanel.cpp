/*
 * Runs the settings panel: two volume sliders with checks, rows of option buttons, and the return
 * to the title. Awake binds the template's nodes and wires the buttons. For sound, a press or drag
 * moves the knob, the knob's place becomes fillAmount, and ApplyVolume combines that with the
 * check mark and writes the mixer. For options, each row carries a getter and a setter, and
 * ShowOptions redraws the buttons from the getters after a choice and on every enable. The title
 * hook is static and must be set before BackToTitle can do anything.
 */
#include "ui/SettingPanel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/Audio.h"
#include "engine/lang/ReadingOptions.h"
#include "engine/lang/Strings.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Widgets.h"
#include "state/GameManager.h"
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

// A shown mark with fill 0.75 gives 0.25 * -80 = -20 dB; a hidden mark gives -80 whatever the
// fill.
float SettingPanel::VolumeFor(float fillAmount, bool markShown) {
  if (!markShown) return kSilentDb;
  return (1 - std::clamp(fillAmount, 0.0f, 1.0f)) * kSilentDb;
}

void SettingPanel::Awake() {
  Bind(bgmCheck, "BGMCheck");
  Bind(bgmFill, "BGMFill");
  Bind(seCheck, "SECheck");
  Bind(seFill, "SEFill");
  // Stops before any wiring, so without one of these four controls the option rows and the other
  // buttons are left unbound too.
  if (!bgmCheck || !bgmFill || !seCheck || !seFill) return;  // the template reports what is missing

  auto flip = [this](Button* check, Image* slider) {
    check->SetListener([this, check, slider] {
      // The mark flips first, because ApplyVolume reads it to choose between the slider's level
      // and silence.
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
  BindOptions();
}

bool SettingPanel::ApplyLanguage(Engine* engine, const std::string& language) {
  const std::string root = engine && engine->Assets() ? engine->Assets()->Root() : std::string("assets");
  if (!Strings::Instance().SetLanguage(language, Strings::Folder(root, language))) return false;
  if (Prefs* prefs = GameManager::GetPrefs()) prefs->SetString(ReadingOptions::kPrefLanguage, language);
  if (engine) RetranslateTexts(engine->Root());
  return true;
}

void SettingPanel::BindOptions() {
  auto reading = [] { return &ReadingOptions::Current(); };
  auto store = [] {
    if (Prefs* prefs = GameManager::GetPrefs()) ReadingOptions::Current().Save(*prefs);
  };
  // The helper captures by reference and dies with this function, but the lambdas it returns live
  // on in options_, so they copy what they need.
  auto onOff = [&](const char* node, bool ReadingOptions::*field) {
    return OptionRow{node, 2, [reading, field] { return reading()->*field ? 1 : 0; },
                     [reading, store, field](int i) {
                       reading()->*field = i == 1;
                       store();
                     },
                     {}};
  };
  const auto& languages = Strings::Languages();
  std::vector<OptionRow> rows;
  rows.push_back({"LanguageRow", static_cast<int>(languages.size()),
                  [&languages] {
                    auto it = std::find(languages.begin(), languages.end(), Strings::Instance().Language());
                    // A language outside the list shows as the first choice.
                    return it == languages.end() ? 0 : static_cast<int>(it - languages.begin());
                  },
                  [this, &languages](int i) { ApplyLanguage(GetEngine(), languages[static_cast<size_t>(i)]); },
                  {}});
  // Choice numbers are cast straight to the enum here and in RevealRow, so the enum's order must
  // match the buttons'.
  rows.push_back({"TextSizeRow", 3, [reading] { return static_cast<int>(reading()->textSize); },
                  [reading, store](int i) {
                    reading()->textSize = static_cast<TextSizeStep>(i);
                    store();
                  },
                  {}});
  rows.push_back({"RevealRow", 4, [reading] { return static_cast<int>(reading()->revealSpeed); },
                  [reading, store](int i) {
                    reading()->revealSpeed = static_cast<RevealSpeed>(i);
                    store();
                  },
                  {}});
  rows.push_back(onOff("AutoRow", &ReadingOptions::autoAdvance));
  rows.push_back(onOff("SkipReadRow", &ReadingOptions::skipRead));
  rows.push_back(onOff("MotionRow", &ReadingOptions::reducedMotion));
  rows.push_back(onOff("SubtitleRow", &ReadingOptions::subtitles));

  for (OptionRow& row : rows) {
    Node* n = FindNode(row.node);
    if (!n) continue;  // an older layout without the row
    for (int i = 0; i < row.choices; ++i) {
      Node* c = n->FindPath("Choice" + std::to_string(i));
      Button* b = c ? c->Get<Button>() : nullptr;
      // A missing button is kept as null so that an index in row.buttons stays equal to its choice
      // number.
      row.buttons.push_back(b);
      if (!b) {
        Log::Error("设置面板（SettingPanel）缺少 " + std::string(row.node) + "/Choice" + std::to_string(i));
        continue;
      }
      // set is copied and i taken by value, since row is moved into options_ below and the
      // listener outlives the loop.
      b->SetListener([this, set = row.set, i] {
        set(i);
        ShowOptions();
      });
    }
    options_.push_back(std::move(row));
  }
  ShowOptions();
}

void SettingPanel::ShowOptions() {
  AssetLoader* assets = GetEngine() ? GetEngine()->Assets() : nullptr;
  for (const OptionRow& row : options_) {
    const int chosen = row.get();
    for (int i = 0; i < static_cast<int>(row.buttons.size()); ++i) {
      Button* b = row.buttons[static_cast<size_t>(i)];
      if (!b) continue;
      const bool on = i == chosen;
      if (auto* img = b->GetNode()->Get<Image>()) {
        // Without a loader only the colours mark the choice.
        if (assets) img->sprite = assets->LoadSprite("UI", on ? "button_confirm" : "button_normal");
        img->color = on ? Color::White() : Color{0.78f, 0.74f, 0.68f, 0.9f};
      }
      if (Node* label = b->GetNode()->FindPath("Label"))
        if (auto* t = label->Get<Text>()) t->color = on ? Color{1, 0.95f, 0.84f, 1} : Color{0.72f, 0.68f, 0.6f, 1};
    }
  }
}

int SettingPanel::ChosenIn(const std::string& row) const {
  for (const OptionRow& r : options_)
    if (row == r.node) return r.get();
  return -1;
}

void SettingPanel::OnEnable() {
  // Redrawn here because ApplyLanguage can also be called from outside, which does not refresh
  // these buttons.
  ShowOptions();
  if (!bgmCheck || !seCheck) return;
  // Marks are only ever hidden here: a muted mixer shows an unchecked box.
  // Slider positions are not read back; they keep their last places.
  float db = 0;
  // VolumeFor gives exactly kSilentDb for a hidden mark, so == will do; an empty slider gives the
  // same -80 and also comes back unchecked.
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
  // fill stays as the press set it, so a drag reported over the other strip still moves the slider
  // first pressed.
  if (name == "BGMDrag" || name == "SEDrag") FillChange(ev);
}

void SettingPanel::FillChange(const PointerEvent& ev) {
  Node* knob = FirstChild(fill);
  if (!fill || !knob) return;
  knob->SetWorldPosition({ev.position.x, knob->WorldPosition().y});
  // The knob's width is taken off so that its right edge meets the slider's end: 300 wide with a
  // 40 knob gives 260, and a knob at 130 gives fill 0.5, or -40 dB with the mark shown.
  float range = fill->GetNode()->size.x - knob->size.x;
  Vec2 p = knob->AnchoredPosition();
  if (p.x < 0) knob->SetAnchoredPosition({0, 0});
  else if (p.x > range) knob->SetAnchoredPosition({range, 0});
  // A knob as wide as its slider leaves no range; full is used instead of dividing by zero.
  fill->fillAmount = range > 0 ? std::clamp(knob->AnchoredPosition().x / range, 0.0f, 1.0f) : 1.0f;
  ApplyVolume(fill);
}

void SettingPanel::ApplyVolume(Image* slider) {
  if (slider == bgmFill) Audio().SetFloat("BGMVolume", VolumeFor(bgmFill->fillAmount, MarkShown(bgmCheck)));
  else if (slider == seFill) Audio().SetFloat("SEVolume", VolumeFor(seFill->fillAmount, MarkShown(seCheck)));
}

// The reverse of FillChange: fill 0.5 over a range of 260 puts the knob at 130.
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
  // True means the hook was called, not that the title is already up.
  return true;
}

}  // namespace yh

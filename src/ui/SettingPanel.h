#pragma once
// The in-game settings: a music and a sound-effect slider, each with an on/off
// check, and the way back to the title. It drives the mixer's "BGMVolume" and
// "SEVolume" (decibels). Volumes are not stored; they last until the game
// closes.
//
// Volume rule: with the check mark shown, (1 - fill) * -80 dB; with it hidden,
// -80 dB. A full slider is 0 dB, an empty one silent, linear between.
//
// Template nodes: "BGMCheck" / "SECheck" (buttons whose first child is the
// mark), "BGMFill" / "SEFill" (horizontally filled images whose first child
// is the knob, anchored and pivoted at its left edge), the touch strips
// "BGMDrag" / "SEDrag", and optionally "ReturnBtn" and "CloseBtn".
//
// Below them, the reading options, each a row of choice buttons
// "<Row>/Choice0", "Choice1", ... (the one in force drawn pressed), all
// optional: "LanguageRow" (the offered languages in order), "TextSizeRow"
// (small, middle, large), "RevealRow" (slow, normal, fast, instant) and the
// off/on rows "AutoRow", "SkipReadRow", "MotionRow", "SubtitleRow". A choice
// is stored in the preference store and applied at once.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace yh {

class Button;
class Image;
class TemplateRegistry;

class SettingPanel : public Component {
 public:
  static constexpr float kSilentDb = -80.f;

  Button* bgmCheck = nullptr;
  Image* bgmFill = nullptr;
  Button* seCheck = nullptr;
  Image* seFill = nullptr;
  Image* fill = nullptr;  // the slider being dragged

  // The title scene belongs to the start-up layer: it plugs in how to load it
  // and calls `loaded` once the title scene is up.
  using ReturnToTitle = std::function<void(std::function<void()> loaded)>;
  static void SetReturnToTitle(ReturnToTitle hook);
  // Leaves the game scene for the title by the hook (the title music starts
  // once it is up); false, and nothing touched, when no title is wired in.
  static bool BackToTitle(Engine* engine);

  void Awake() override;
  void OnEnable() override;
  bool HandlesClick() const override { return true; }
  bool WantsDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& ev) override;
  void OnDrag(const PointerEvent& ev) override;

  void FillChange(const PointerEvent& ev);
  void ReturnMainMenu();

  // The rule above, for a fill amount and a mark state.
  static float VolumeFor(float fillAmount, bool markShown);

  // Switches the language at once: the tables are read, every template text
  // on the screen is renewed and the choice is stored. False (nothing
  // changed) when the language's tables cannot be read.
  static bool ApplyLanguage(Engine* engine, const std::string& language);
  // The option rows, for tests: the choice in force of a row, -1 without it.
  int ChosenIn(const std::string& row) const;

 private:
  void ApplyVolume(Image* slider);
  void SyncKnob(Image* slider);
  static bool MarkShown(Button* check);

  struct OptionRow {
    const char* node;
    int choices;
    std::function<int()> get;
    std::function<void(int)> set;
    std::vector<Button*> buttons;
  };
  void BindOptions();
  void ShowOptions();
  std::vector<OptionRow> options_;
};

}  // namespace yh

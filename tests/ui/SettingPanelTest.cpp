// The settings panel through taps on its slider strips and check buttons,
// read back from the mixer.
#include "MainPanelFixture.h"
#include "engine/audio/Audio.h"
#include "ui/SettingPanel.h"

namespace yh::test {
namespace {

// Drives a live settings panel by tapping and dragging its strips and buttons, then reads the
// result from the audio mixer, the sliders' fill and the check marks. Each test starts from a
// newly instantiated panel with both volume groups at 0 dB. The mixer is shared state reached
// through Audio(), so it is reset before the panel is created and again after each test.
class SettingPanelTest : public PanelFixture {
 protected:
  void SetUp() override {
    Audio().SetFloat("BGMVolume", 0);
    Audio().SetFloat("SEVolume", 0);
    panel = h.Instantiate("SettingPanel")->Get<SettingPanel>();
    h.Frame();
  }
  void TearDown() override {
    Audio().SetFloat("BGMVolume", 0);
    Audio().SetFloat("SEVolume", 0);
  }
  static float Db(const char* group) {
    // Starts at 1, a level no test expects, so it can't pass for a real reading.
    float db = 1;
    Audio().GetFloat(group, db);
    return db;
  }
  // A point on a slider strip at `fill` (0 left end, 1 right end; beyond
  // is past the ends).
  Vec2 On(Image* slider, Node* strip, float fill) {
    Node* knob = slider->GetNode()->ChildAt(0);
    float left = slider->GetNode()->WorldPosition().x - slider->GetNode()->size.x / 2;
    // The knob's width is taken off the travel: with a 200 wide slider and a 20 wide knob, fill
    // 0.5 lands 90 from the left edge, not 100.
    float range = slider->GetNode()->size.x - knob->size.x;
    return {left + fill * range, strip->WorldPosition().y};
  }
  SettingPanel* panel = nullptr;
};

TEST_F(SettingPanelTest, SliderAtTheEndsAndTheMiddle) {
  Node* strip = h.Find("SettingPanel/Panel/BGMRow/BGMDrag");
  ASSERT_NE(strip, nullptr);
  struct Case {
    float at, fill, db;
  };
  // Decibels run linearly with the fill, 80 * fill - 80, so 0.5 gives -40; touches at -0.05 and
  // 1.1 must clamp to 0 and 1.
  for (Case c : {Case{1.0f, 1.0f, 0.f}, Case{0.5f, 0.5f, -40.f}, Case{-0.05f, 0.f, -80.f}, Case{1.1f, 1.f, 0.f}}) {
    SCOPED_TRACE(c.at);
    h.Tap(On(panel->bgmFill, strip, c.at));
    EXPECT_NEAR(panel->bgmFill->fillAmount, c.fill, 1e-3);
    EXPECT_NEAR(Db("BGMVolume"), c.db, 0.05);
    Node* knob = panel->bgmFill->GetNode()->ChildAt(0);
    EXPECT_GE(knob->AnchoredPosition().x, 0);
    EXPECT_LE(knob->AnchoredPosition().x, panel->bgmFill->GetNode()->size.x - knob->size.x + 1e-3);
  }
  EXPECT_NEAR(Db("SEVolume"), 0, 1e-6) << "the other slider is untouched";
}

TEST_F(SettingPanelTest, DraggingTheEffectKnobFollowsTheFinger) {
  Node* strip = h.Find("SettingPanel/Panel/SERow/SEDrag");
  // Ends at a quarter: 80 * 0.25 - 80 = -60 dB.
  h.Drag(On(panel->seFill, strip, 1.0f), On(panel->seFill, strip, 0.25f), 6);
  EXPECT_NEAR(panel->seFill->fillAmount, 0.25f, 1e-3);
  EXPECT_NEAR(Db("SEVolume"), -60, 0.05);
}

TEST_F(SettingPanelTest, UncheckedMusicIsSilentWhateverTheSliderAndCheckingRestoresIt) {
  Node* strip = h.Find("SettingPanel/Panel/BGMRow/BGMDrag");
  h.Tap(On(panel->bgmFill, strip, 0.5f));
  h.Tap("SettingPanel/Panel/BGMRow/BGMCheck");
  EXPECT_FALSE(Shown("SettingPanel/Panel/BGMRow/BGMCheck/Mark"));
  EXPECT_EQ(Db("BGMVolume"), -80);
  h.Tap(On(panel->bgmFill, strip, 0.9f));
  EXPECT_EQ(Db("BGMVolume"), -80) << "moving the slider while unchecked stays silent";
  h.Tap("SettingPanel/Panel/BGMRow/BGMCheck");
  EXPECT_TRUE(Shown("SettingPanel/Panel/BGMRow/BGMCheck/Mark"));
  // 80 * 0.9 - 80 = -8, the position set while muted, not the -40 from before it.
  EXPECT_NEAR(Db("BGMVolume"), -8, 0.05);
}

TEST_F(SettingPanelTest, ReopeningAfterMutingEffectsShowsTheirMarkHidden) {
  // The mixer changes while the panel is inactive, so only reactivation can bring the mark up to
  // date.
  panel->GetNode()->SetActive(false);
  Audio().SetFloat("SEVolume", -80);
  panel->GetNode()->SetActive(true);
  EXPECT_FALSE(Shown("SettingPanel/Panel/SERow/SECheck/Mark"));
  EXPECT_TRUE(Shown("SettingPanel/Panel/BGMRow/BGMCheck/Mark"));
  // Marks are never switched back on by reopening.
  panel->GetNode()->SetActive(false);
  Audio().SetFloat("SEVolume", 0);
  panel->GetNode()->SetActive(true);
  EXPECT_FALSE(Shown("SettingPanel/Panel/SERow/SECheck/Mark"));
}

TEST_F(SettingPanelTest, ReturnToTitleStopsTweensAndCallsTheHook) {
  int loads = 0;
  std::function<void()> loaded;
  SettingPanel::SetReturnToTitle([&](std::function<void()> done) {
    ++loads;
    // Keeps the completion callback so the test decides when loading finishes.
    loaded = std::move(done);
  });
  Node* spin = h.Root().CreateChild("Spin");
  // Still running when the button is tapped, so a count of zero means it was stopped.
  Tw::LocalRotate(spin, 90, 10);
  h.Tap("SettingPanel/Panel/ReturnBtn");
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(h.GetEngine().Tweens().ActiveCount(), 0);
  ASSERT_TRUE(loaded);
  loaded();
  EXPECT_TRUE(h.Log().Contains("回调"));
  // The hook captures this test's locals by reference and must not outlive them.
  SettingPanel::SetReturnToTitle(nullptr);
}

}  // namespace
}  // namespace yh::test

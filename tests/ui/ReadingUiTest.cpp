// The reading options in the interface: the settings rows store and apply a
// choice at once (the language included, on what is already on the screen),
// sounds that carry the story get a subtitle line when asked, and reduced
// motion stills the shakes and softens the jump scare's shriek.
#include <algorithm>

#include "MainPanelFixture.h"
#include "engine/anim/TweenManager.h"
#include "engine/audio/Audio.h"
#include "engine/lang/ReadingOptions.h"
#include "engine/lang/Strings.h"
#include "engine/null/NullAudio.h"
#include "ui/AudioController.h"
#include "ui/SettingPanel.h"
#include "ui/Subtitle.h"

namespace yh::test {
namespace {

// Drives the settings panel by simulated taps and the sound effects by direct calls, then reads
// the results from the nodes, the stored preferences and a recording audio backend. The tests
// share process-wide state: the current ReadingOptions, the string table and the audio pointer.
// The constructor therefore starts from default options and installs the backend before a test
// instantiates the AudioController, and the destructor undoes all three. Tests that don't concern
// the panel write to ReadingOptions::Current() directly.
class ReadingUiTest : public PanelFixture {
 protected:
  ReadingUiTest() {
    ReadingOptions::ResetCurrent();
    SetAudio(&audio);
    AudioController::Register(h.GetEngine().Templates());
  }
  ~ReadingUiTest() override {
    ReadingOptions::ResetCurrent();
    Strings::Instance().Reset();
    // The audio member is destroyed before the base fixture and its harness, so the global pointer
    // must be cleared here or it would dangle while they shut down.
    SetAudio(nullptr);
  }
  Node* SubtitleShown() {
    // Looks only at direct children of the root. Nodes already marked destroyed can still be in
    // the list and must not count as shown.
    for (auto& ch : h.Root().Children())
      if (!ch->IsDestroyed() && ch->Get<Subtitle>()) return ch.get();
    return nullptr;
  }
  NullAudio audio;
};

TEST_F(ReadingUiTest, EachRowStoresItsChoiceAndAppliesItAtOnce) {
  auto* panel = h.Instantiate("SettingPanel")->Get<SettingPanel>();
  h.Frame();
  struct Case {
    const char* row;
    int choice;
    const char* key;
  } cases[] = {
      {"TextSizeRow", 2, ReadingOptions::kPrefTextSize},     {"RevealRow", 3, ReadingOptions::kPrefRevealSpeed},
      {"AutoRow", 1, ReadingOptions::kPrefAutoAdvance},      {"SkipReadRow", 1, ReadingOptions::kPrefSkipRead},
      {"MotionRow", 1, ReadingOptions::kPrefReducedMotion},  {"SubtitleRow", 1, ReadingOptions::kPrefSubtitles},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // The comparison adds 1 for the two rows whose default is the second choice, so TextSizeRow
    // and RevealRow expect 1 and the others 0.
    EXPECT_EQ(panel->ChosenIn(c.row), 0 + (std::string(c.row) == "TextSizeRow" || std::string(c.row) == "RevealRow"))
        << "the defaults: middle size, normal speed, the rest off";
    ASSERT_TRUE(h.Tap(std::string("SettingPanel/Panel/") + c.row + "/Choice" + std::to_string(c.choice)));
    EXPECT_EQ(panel->ChosenIn(c.row), c.choice);
    // The fallback of -1 matches no choice, so a key that was not written fails here.
    EXPECT_EQ(h.Prefs().GetInt(c.key, -1), c.choice);
  }
  const ReadingOptions& r = ReadingOptions::Current();
  EXPECT_EQ(r.textSize, TextSizeStep::Large);
  EXPECT_EQ(r.revealSpeed, RevealSpeed::Instant);
  EXPECT_TRUE(r.autoAdvance && r.skipRead && r.reducedMotion && r.subtitles);
  // The language names itself in every language.
  Node* english = h.Find("SettingPanel/Panel/LanguageRow/Choice1/Label");
  ASSERT_NE(english, nullptr);
  EXPECT_TRUE(english->Get<Text>()->textKey.empty());
}

TEST_F(ReadingUiTest, ChoosingALanguageRenewsTheWordsOnTheScreenAndIsStored) {
  h.Instantiate("SettingPanel");
  h.Frame();
  Text* title = h.Find("SettingPanel/Panel/Title")->Get<Text>();
  // A copy, because the tap below rewrites title->text in place.
  const std::string chinese = title->text;
  ASSERT_TRUE(h.Tap("SettingPanel/Panel/LanguageRow/Choice1"));
  EXPECT_EQ(Strings::Instance().Language(), "en");
  EXPECT_EQ(h.Prefs().GetString(ReadingOptions::kPrefLanguage), "en");
  EXPECT_EQ(title->text, Strings::Instance().Ui("SettingPanel/Panel/Title", chinese));
  EXPECT_NE(title->text, chinese) << "the English table has the settings' title";
  ASSERT_TRUE(h.Tap("SettingPanel/Panel/LanguageRow/Choice0"));
  EXPECT_EQ(title->text, chinese);
  EXPECT_EQ(h.Prefs().GetString(ReadingOptions::kPrefLanguage), "zh");
}

TEST_F(ReadingUiTest, SoundsThatCarryTheStoryGetASubtitleOnlyWhenAsked) {
  ASSERT_NE(h.Instantiate("AudioController"), nullptr);
  AudioController::PlayEffect("砸门");
  EXPECT_EQ(SubtitleShown(), nullptr) << "off by default";

  ReadingOptions::Current().subtitles = true;
  AudioController::PlayEffect("翻页声");
  EXPECT_EQ(SubtitleShown(), nullptr) << "a page turning says nothing the screen does not";
  AudioController::PlayEffect("砸门");
  Node* line = SubtitleShown();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->FindPath("Text")->Get<Text>()->text, Subtitle::Find("砸门")->line);
  AudioController::PlayEffect("女孩笑");
  h.Frame();
  int shown = 0;
  // Counted by hand, since SubtitleShown stops at the first match and would not notice a second
  // line.
  for (auto& ch : h.Root().Children()) shown += !ch->IsDestroyed() && ch->Get<Subtitle>() ? 1 : 0;
  EXPECT_EQ(shown, 1) << "one at a time: the newest";
  h.Advance(Subtitle::kSeconds + Subtitle::kFadeSeconds + 0.1f);
  EXPECT_EQ(SubtitleShown(), nullptr);
}

TEST_F(ReadingUiTest, ReducedMotionStillsShakesAndSoftensTheShriek) {
  Node* n = h.Root().CreateChild("Shaken");
  n->localPosition = {10, 20};
  ReadingOptions::Current().reducedMotion = true;
  bool done = false;
  Tw::ShakePosition(n, 0.5f, {40, 40}).OnComplete([&] { done = true; });
  // Twenty steps of 0.02 s cover 0.4 s of the 0.5 s shake, so each sample falls while it is
  // running; the 0.2 s after the loop carries it past its end.
  for (int i = 0; i < 20; ++i) {
    h.Advance(0.02f);
    EXPECT_FLOAT_EQ(n->localPosition.x, 10);
    EXPECT_FLOAT_EQ(n->localPosition.y, 20);
  }
  h.Advance(0.2f);
  EXPECT_TRUE(done) << "the shake keeps its time";

  ASSERT_NE(h.Instantiate("AudioController"), nullptr);
  // The last matching request wins, so the first volume has to be read into soft before the clip
  // is played again. With no match the result is -1.
  auto volume = [&](const char* clip) {
    float v = -1;
    for (const auto& q : audio.Requests())
      if (q.clip == std::string(clip) + "_audio") v = q.volume;
    return v;
  };
  AudioController::PlayEffect("惊吓音效");
  const float soft = volume("惊吓音效");
  ReadingOptions::Current().reducedMotion = false;
  h.Advance(3);
  AudioController::PlayEffect("惊吓音效");
  EXPECT_LT(soft, volume("惊吓音效"));
}

}  // namespace
}  // namespace yh::test

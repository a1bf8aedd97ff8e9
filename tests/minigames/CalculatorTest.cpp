// The ledger desk's calculator in the headless game: numbers typed by taps
// on its keys, tested on the digit that makes them four long; the code
// opens the drawer and its hairpin is taken once.
#include <gtest/gtest.h>

#include <string>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/scene/Widgets.h"
#include "minigames/Calculator.h"
#include "state/GameManager.h"

namespace yh::test {
namespace {

using C = CalculatorGame;

std::function<void(SaveData&)> ScrollRoom(bool clue, bool opened = false, bool taken = false) {
  return [=](SaveData& s) {
    if (clue) s.switchList.Set(C::kSwitchClueFound, true);
    if (opened) s.switchList.Set(C::kSwitchOpened, true);
    if (taken) s.switchList.Set(C::kSwitchItemTaken, true);
  };
}

class CalculatorPanel : public ::testing::Test {
 protected:
  void Open(std::function<void(SaveData&)> setup) {
    p.reset();
    p = std::make_unique<PanelGame>("chapter2_panels", 2020, std::move(setup));
    Reopen();
  }
  void Reopen() {
    calc = p->OpenBySetter<C>(&StageManager::SetCalculatorGame);
    ASSERT_NE(calc, nullptr);
  }
  GameHarness& G() { return *p->game; }
  // Taps the keys of `digits` one after another, as a player does.
  void Type(const std::string& digits) {
    for (char d : digits) {
      ASSERT_TRUE(p->Tap(std::string("Calculator/Key") + d)) << d;
      G().Frame();
    }
  }
  std::string Display() const { return calc->inputText->text; }

  std::unique_ptr<PanelGame> p;
  C* calc = nullptr;
};

TEST_F(CalculatorPanel, TheCodeOpensTheDrawerAndTheHairpinIsTakenOnce) {
  Open(ScrollRoom(true));
  EXPECT_FALSE(p->Shown("Drawer"));
  Type("198");
  EXPECT_EQ(Display(), "198");
  EXPECT_FALSE(G().Busy());
  Type("7");
  EXPECT_EQ(Display(), "1987") << "the display keeps the number";
  EXPECT_TRUE(G().Switch(C::kSwitchOpened));
  EXPECT_TRUE(p->Shown("Drawer"));
  EXPECT_TRUE(G().Busy()) << "until the drawer has faded in";
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "开锁"));
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "密码箱"));
  EXPECT_EQ(G().Prefs().GetInt("TipsIndex453", 0), 1) << "page 3 of hint record 45";
  G().Advance(0.6f);
  EXPECT_FALSE(G().Busy());
  EXPECT_FLOAT_EQ(calc->openObj->color.a, 1);

  ASSERT_TRUE(p->Tap("Drawer/Item"));
  EXPECT_EQ(G().ItemCount(C::kItem), 1);
  EXPECT_TRUE(G().Switch(C::kSwitchItemStory));
  G().Advance(0.6f);
  EXPECT_TRUE(G().Switch(C::kSwitchItemTaken));
  EXPECT_FALSE(p->Shown("Drawer/Item"));
  calc->GetItem();
  EXPECT_EQ(G().ItemCount(C::kItem), 1) << "only once";

  // Left and opened again: the drawer stands open, empty, the display clear.
  Node* info = G().Base().Find("Game/UIRoot/ItemInfo");
  Node* close = info ? info->Find("CloseBtn") : nullptr;
  ASSERT_TRUE(close && close->ActiveInHierarchy()) << "the hairpin's popup";
  G().TapNode(close);
  G().Advance(0.1f);
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(1.0f);
  ASSERT_FALSE(p->PanelOpen());
  Reopen();
  EXPECT_TRUE(p->Shown("Drawer"));
  EXPECT_FALSE(p->Shown("Drawer/Item"));
  EXPECT_EQ(Display(), "");
  EXPECT_EQ(calc->result, 0);
}

// Leading zeros count for nothing; the digit that makes the number 1000 or
// more tests it; a wrong code starts the next number from 0.
TEST_F(CalculatorPanel, OnlyTheFourthSignificantDigitTestsAndAWrongCodeClears) {
  struct Case {
    const char* typed;
    const char* shown;  // after the keys (before any line is read)
    bool tested;
  };
  const Case cases[] = {
      {"0123", "123", false},
      {"0", "0", false},
      {"999", "999", false},
      {"1000", "", true},
      {"00001986", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Open(ScrollRoom(true));
    Type(c.typed);
    EXPECT_EQ(Display(), c.shown);
    EXPECT_EQ(G().DialogShown(), c.tested);
    EXPECT_FALSE(G().Switch(C::kSwitchOpened));
    if (c.tested) {
      EXPECT_TRUE(G().Busy()) << "no key is taken while the line shows";
      ASSERT_TRUE(G().FinishDialog());
      EXPECT_FALSE(G().Busy());
      EXPECT_EQ(calc->result, 0);
      Type("1987");
      EXPECT_TRUE(G().Switch(C::kSwitchOpened)) << "the next number starts from 0";
    }
  }
}

// Before the clue every test only says a clue is missing, and the keys wait
// until that line has been read.
TEST_F(CalculatorPanel, WithoutTheClueEvenTheCodeOnlySaysSomethingIsMissing) {
  Open(ScrollRoom(false));
  Type("1987");
  EXPECT_FALSE(G().Switch(C::kSwitchOpened));
  ASSERT_TRUE(G().DialogShown());
  EXPECT_EQ(Display(), "");
  EXPECT_TRUE(G().Busy()) << "the line is still showing";
  // The line's box covers the panel; a key or the exit reached all the same
  // (a second finger, a script) is still refused while the line shows.
  p->Find("Calculator/Key1")->Get<CalculatorInputBtn>()->OnBtnClick();
  calc->Leave();
  G().Frame();
  EXPECT_EQ(calc->result, 0) << "a key during the line is not taken";
  EXPECT_TRUE(p->PanelOpen());
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_FALSE(G().Busy());
  Type("12");
  EXPECT_EQ(Display(), "12");
}

TEST_F(CalculatorPanel, AnOpenedDrawerShowsOnEveryOpeningAndTheTakenItemStaysGone) {
  Open(ScrollRoom(true, true));
  EXPECT_TRUE(p->Shown("Drawer"));
  EXPECT_TRUE(p->Shown("Drawer/Item"));
  EXPECT_TRUE(calc->itemBtn->interactable);
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(1.0f);
  EXPECT_FALSE(p->PanelOpen());
  EXPECT_FALSE(G().Busy());

  Open(ScrollRoom(true, true, true));
  EXPECT_TRUE(p->Shown("Drawer"));
  EXPECT_FALSE(p->Shown("Drawer/Item"));
  // Typing the code again still works and never leaves the game busy.
  Type("1987");
  G().Advance(0.6f);
  EXPECT_FALSE(G().Busy());
  EXPECT_FALSE(p->Shown("Drawer/Item"));
  EXPECT_EQ(G().ItemCount(C::kItem), 0);
}

}  // namespace
}  // namespace yh::test

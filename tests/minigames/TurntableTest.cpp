// The back door's heart lock in the headless game: keys in by the hand,
// turns by taps, the hearts read from the live panel.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "HousePanels.h"
#include "harness/GuidePointer.h"
#include "engine/scene/Widgets.h"
#include "minigames/Turntable.h"
#include "state/GameManager.h"

namespace yh::test {
namespace {

constexpr int kLockEvent = 1030;
const char* const kSockets[] = {"Door/LeftBtn", "Door/RightBtn", "Door/BottomBtn"};
constexpr int kKeyItems[] = {122, 123, 124};
constexpr int kKeySwitches[] = {367, 368, 369};

// The courtyard with the lock's event showing; `keysIn` of the three keys
// already fitted, the rest in the bag.
std::function<void(SaveData&)> Courtyard(int keysIn, bool open = false) {
  return [=](SaveData& s) {
    s.switchList.Set(280, true);
    s.variableList.Set(5, 28);
    for (int i = 0; i < 3; ++i) {
      if (i < keysIn) s.switchList.Set(kKeySwitches[i], true);
      else s.itemList.push_back({kKeyItems[i], 1, false});
    }
    if (open) s.switchList.Set(Turntable::kSwitchOpen, true);
  };
}

// The lock as the rules describe it, read off the live panel: per heart
// half, the key that drives it and where it starts in that key's list.
struct LockModel {
  struct Half {
    int key;
    int start;
  };
  std::vector<std::vector<KeyColor>> lists;
  std::vector<std::pair<Half, Half>> hearts;

  explicit LockModel(const Turntable& t) {
    std::map<const TurntableObj*, int> keyOf;
    for (const auto& s : t.Sockets()) {
      keyOf[s.key] = static_cast<int>(lists.size());
      lists.push_back(s.key->KeyColorList);
    }
    for (const HeartObj* h : {t.upHeart, t.leftHeart, t.rightHeart})
      hearts.push_back({{keyOf.at(h->leftKey), h->leftIndex}, {keyOf.at(h->rightKey), h->rightIndex}});
  }
  KeyColor Color(const Half& half, const std::vector<int>& turns) const {
    const auto& list = lists[half.key];
    return list[(half.start + turns[half.key]) % list.size()];
  }
  int Matching(const std::vector<int>& turns) const {
    int n = 0;
    for (const auto& [l, r] : hearts) n += Color(l, turns) == Color(r, turns);
    return n;
  }
  // Every tap sequence up to `bound` taps, shortest first: the first that
  // matches every heart (each heart has had a half stepped by then, as each
  // key drives two hearts and every heart needs a turn to change).
  std::vector<int> Solve(int bound) const {
    for (int length = 1; length <= bound; ++length) {
      std::vector<int> seq(length, 0);
      while (true) {
        std::vector<int> turns(lists.size(), 0);
        bool solvedEarly = false;
        for (int i = 0; i < length; ++i) {
          ++turns[seq[i]];
          if (i + 1 < length && Matching(turns) == 3) solvedEarly = true;
        }
        if (!solvedEarly && Matching(turns) == 3) return seq;
        int i = length - 1;
        while (i >= 0 && ++seq[i] == static_cast<int>(lists.size())) seq[i--] = 0;
        if (i < 0) break;
      }
    }
    return {};
  }
};

class TurntablePanel : public ::testing::Test {
 protected:
  void Open(std::function<void(SaveData&)> setup) {
    house.reset();
    house = std::make_unique<HousePanels>(1003, std::move(setup));
    lock = house->OpenByEvent<Turntable>(kLockEvent);
    ASSERT_NE(lock, nullptr);
  }
  GameHarness& G() { return *house->game; }
  void TapSocket(int i, float settle = 0.6f) {
    ASSERT_TRUE(house->Tap(kSockets[i]));
    G().Advance(settle);
  }
  float Angle(int i) { return house->Find(kSockets[i])->rotation; }

  std::unique_ptr<HousePanels> house;
  Turntable* lock = nullptr;
};

TEST_F(TurntablePanel, KeysGoInAndTheShortestTurnsOpenTheLock) {
  Open(Courtyard(0));
  for (int i = 0; i < 3; ++i) {
    G().SelectItem(kKeyItems[i]);
    TapSocket(i, 1.1f);
    EXPECT_TRUE(G().Switch(kKeySwitches[i]));
    EXPECT_EQ(G().ItemCount(kKeyItems[i]), 0);
  }
  EXPECT_EQ(StageManager::Instance()->panels.gamePanelTips, Turntable::kTips);

  LockModel model(*lock);
  EXPECT_EQ(model.Matching({0, 0, 0}), 0) << "no heart may match before a key is turned";
  std::vector<int> taps = model.Solve(12);
  ASSERT_FALSE(taps.empty()) << "no tap sequence of 12 or fewer opens the lock";
  for (size_t i = 0; i < taps.size(); ++i) {
    EXPECT_FALSE(G().Switch(Turntable::kSwitchOpen)) << "opened early, after " << i << " taps";
    TapSocket(taps[i]);
  }
  G().Advance(1.2f);
  EXPECT_TRUE(G().Switch(Turntable::kSwitchOpen));
  EXPECT_EQ(G().Variable(5), Turntable::kProgressOnOpen);
  EXPECT_FALSE(G().Switch(280));
  for (int s : Turntable::kSwitchesOnOpen) EXPECT_TRUE(G().Switch(s)) << s;
  G().Advance(1.0f);  // the mask covers, the stage closes the panel
  EXPECT_FALSE(house->PanelOpen());
}

TEST_F(TurntablePanel, TheWrongKeyOrNoneClearsTheHandAndChangesNothing) {
  Open(Courtyard(0));
  G().SelectItem(123);  // the right socket's key at the left socket
  TapSocket(0);
  EXPECT_EQ(G().Stage()->SelectItemIndex, -1);
  EXPECT_EQ(G().ItemCount(123), 1);
  EXPECT_FALSE(G().Switch(367));
  TapSocket(0);  // empty hand
  EXPECT_FALSE(G().Switch(367));
  EXPECT_FALSE(G().Busy());
  EXPECT_NE(StageManager::Instance()->panels.gamePanelTips, Turntable::kTips);
}

TEST_F(TurntablePanel, WithAKeyMissingTheFittedOnesDoNotTurn) {
  Open(Courtyard(2));
  TapSocket(0);
  EXPECT_FLOAT_EQ(Angle(0), 0);
  EXPECT_FALSE(G().Busy());
}

TEST_F(TurntablePanel, FiveTurnsBringAKeyAndItsHalvesBack) {
  Open(Courtyard(3));
  EXPECT_EQ(StageManager::Instance()->panels.gamePanelTips, Turntable::kTips);
  KeyColor up = lock->upHeart->leftColor, left = lock->leftHeart->rightColor;
  TapSocket(0);
  EXPECT_NEAR(Angle(0), 72, 0.01f);
  EXPECT_NE(lock->upHeart->leftColor == up && lock->leftHeart->rightColor == left, true);
  for (int i = 0; i < 4; ++i) TapSocket(0);
  EXPECT_NEAR(std::fmod(Angle(0), 360.0f), 0, 0.01f);
  EXPECT_EQ(lock->upHeart->leftColor, up);
  EXPECT_EQ(lock->leftHeart->rightColor, left);
  // The pictures follow the colours.
  auto* half = house->Find("Door/UpHeart/Left")->Get<Image>();
  EXPECT_EQ(half->sprite, lock->SpriteOf(up));
}

TEST_F(TurntablePanel, ATurnHoldsTheBusyFlagAgainstTapsAndTheExit) {
  Open(Courtyard(3));
  ASSERT_TRUE(house->Tap(kSockets[0]));
  ASSERT_TRUE(house->Tap(kSockets[1]));  // during the first turn
  ASSERT_TRUE(house->Tap("ExitBtn"));
  G().Advance(0.6f);
  EXPECT_NEAR(Angle(0), 72, 0.01f);
  EXPECT_FLOAT_EQ(Angle(1), 0);
  EXPECT_TRUE(house->PanelOpen());
  EXPECT_FALSE(G().Busy());
}

TEST_F(TurntablePanel, AnOpenLockStaysOpenAndItsKeysNoLongerTurn) {
  Open([](SaveData& s) {
    Courtyard(3, true)(s);
    s.variableList.Set(5, 29);
  });
  EXPECT_EQ(house->Find("Door/Lock")->localPosition, house->Find("Door/UnlockPos")->localPosition);
  // Drawn back out of its keeper, the bar stays on the door.
  const WorldBox bar = BoxOf(*house->Find("Door/Lock")), door = BoxOf(*house->Find("Door"));
  EXPECT_TRUE(bar.left >= door.left && bar.right <= door.right && bar.bottom >= door.bottom && bar.top <= door.top)
      << "the open bar leaves the door: [" << bar.left << ", " << bar.right << "] on [" << door.left << ", "
      << door.right << "]";
  EXPECT_LT(bar.right, BoxOf(*house->Find("Door")).right - 30) << "the bar must look drawn back";
  G().Game().SetSwitch(401, false);  // as later story does
  for (int i = 0; i < 3; ++i) TapSocket(i);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Angle(i), 0);
  EXPECT_FALSE(G().Switch(401));
  EXPECT_FALSE(G().Busy());
}

}  // namespace
}  // namespace yh::test

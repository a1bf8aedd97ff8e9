#pragma once
// Opening one of the house's lock panels in the headless game (the study
// and the west room of the small "study_rooms" fixture) and the player's
// means on them: taps by path inside the panel, spinning a digit wheel by
// drags, holding a button down.
#include <functional>
#include <string>

#include "PanelGame.h"
#include "engine/scene/WheelList.h"

namespace yh::test {

class StudyPanels : public PanelGame {
 public:
  explicit StudyPanels(std::function<void(SaveData&)> setup, int map = 1007)
      : PanelGame("study_rooms", map, std::move(setup)) {}

  template <class T>
  T* Open(void (StageManager::*setter)()) {
    return OpenBySetter<T>(setter);
  }
  // Drags the wheel one item at a time: positive steps bring higher digits
  // up into the window (the finger moves up), negative ones lower digits.
  void Spin(const std::string& wheelPath, int steps) {
    Node* wheel = Find(wheelPath);
    ASSERT_NE(wheel, nullptr) << wheelPath;
    Vec2 c = Harness::CentreOf(*wheel);
    for (int i = 0; i < (steps < 0 ? -steps : steps); ++i) {
      game->Base().Drag(c, c + Vec2{0, steps < 0 ? -100.0f : 100.0f}, 5);
      game->Advance(0.3f);
    }
  }
  // Holds a button down for `seconds` of game time, then lifts the finger.
  void Hold(const std::string& path, float seconds) {
    Node* n = Find(path);
    ASSERT_NE(n, nullptr) << path;
    Vec2 c = Harness::CentreOf(*n);
    Input& in = game->GetEngine().GetInput();
    in.PointerDown(0, c);
    game->Frame();
    game->Advance(seconds);
    in.PointerUp(0, c);
    game->Frame();
  }
  // Reads and closes the popup a new item brings up.
  void CloseItemPopup() {
    Node* close = ItemPopupClose();
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->ActiveInHierarchy()) << "no item popup is open";
    game->TapNode(close);
    game->Advance(0.1f);
  }
};

}  // namespace yh::test

#pragma once
// A chapter-one panel in the headless game over the real chapter-one data:
// the game starts on the panel's map with the story state a test gives, the
// panel opens by tapping its event object on the map, and the player's means
// inside it are taps by path, finger presses, moves and releases.
#include <functional>
#include <string>

#include "PanelGame.h"

namespace yh::test {

class HousePanels : public PanelGame {
 public:
  HousePanels(int map, std::function<void(SaveData&)> setup)
      : PanelGame(std::string(YOUHE_SOURCE_DIR) + "/assets/data", map, std::move(setup)) {
    game->WaitIdle();
  }

  // Taps the event object that opens the panel and waits for the mask to lift.
  template <class T>
  T* OpenByEvent(int eventIndex) {
    EXPECT_TRUE(game->TapEvent(eventIndex));
    game->Advance(1.5f);
    return Opened<T>("event " + std::to_string(eventIndex));
  }
  // Closes the popup a new item brings up, if one is open.
  void CloseItemPopup() {
    Node* close = ItemPopupClose();
    if (close && close->ActiveInHierarchy()) {
      game->TapNode(close);
      game->Advance(0.1f);
    }
  }
};

}  // namespace yh::test

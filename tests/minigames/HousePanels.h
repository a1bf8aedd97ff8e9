#pragma once
// A chapter-one panel in the headless game over the real chapter-one data:
// the game starts on the panel's map with the story state a test gives, the
// panel opens by tapping its event object on the map, and the player's means
// inside it are taps by path, finger presses, moves and releases.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/Input.h"
#include "harness/GameHarness.h"
#include "stage/StageManager.h"
#include "state/SaveData.h"

namespace yh::test {

class HousePanels {
 public:
  HousePanels(int map, std::function<void(SaveData&)> setup) {
    game = std::make_unique<GameHarness>(GameOptions{
        .fixture = std::string(YOUHE_SOURCE_DIR) + "/assets/data", .setup = [setup, map](SaveData& s) {
          s.mapIndex = map;
          if (setup) setup(s);
        }});
    game->WaitIdle();
  }

  // Taps the event object that opens the panel and waits for the mask to lift.
  template <class T>
  T* OpenByEvent(int eventIndex) {
    EXPECT_TRUE(game->TapEvent(eventIndex));
    game->Advance(1.5f);
    Node* node = game->Stage()->gamePanel.Get();
    T* panel = node ? node->Get<T>() : nullptr;
    EXPECT_NE(panel, nullptr) << "event " << eventIndex << " opened no panel of that kind";
    root = panel ? node->PathFromRoot() : std::string();
    return panel;
  }
  // Opens the panel through its stage setter (the screen is covered first,
  // as an event does).
  template <class T>
  T* OpenBySetter(void (StageManager::*setter)()) {
    (game->Stage()->*setter)();
    game->Advance(0.5f);
    Node* node = game->Stage()->gamePanel.Get();
    T* panel = node ? node->Get<T>() : nullptr;
    EXPECT_NE(panel, nullptr);
    root = panel ? node->PathFromRoot() : std::string();
    return panel;
  }
  bool Tap(const std::string& path) { return game->Tap(root + "/" + path); }
  Node* Find(const std::string& path) { return game->Base().Find(root + "/" + path); }
  bool Shown(const std::string& path) {
    Node* n = Find(path);
    return n && n->ActiveInHierarchy();
  }
  bool PanelOpen() const { return game->Stage()->gamePanel.Get() != nullptr; }
  // Closes the popup a new item brings up, if one is open.
  void CloseItemPopup() {
    Node* info = game->Base().Find("Game/UIRoot/ItemInfo");
    Node* close = info ? info->Find("CloseBtn") : nullptr;
    if (close && close->ActiveInHierarchy()) {
      game->TapNode(close);
      game->Advance(0.1f);
    }
  }

  Input& In() { return game->GetEngine().GetInput(); }

  std::unique_ptr<GameHarness> game;
  std::string root;
};

}  // namespace yh::test

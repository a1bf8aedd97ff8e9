#pragma once
// What every mini-game panel test drives: the headless game started on a
// map with the story state a test gives, one panel open over it, and the
// player's means inside that panel by path below the panel's root.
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

class PanelGame {
 public:
  PanelGame(std::string fixture, int map, std::function<void(SaveData&)> setup) {
    game = std::make_unique<GameHarness>(GameOptions{.fixture = std::move(fixture), .setup = [setup, map](SaveData& s) {
      s.mapIndex = map;
      if (setup) setup(s);
    }});
  }

  // Opens the panel through its stage setter (the screen is covered first,
  // as an event does) and lets the mask lift.
  template <class T>
  T* OpenBySetter(void (StageManager::*setter)()) {
    (game->Stage()->*setter)();
    game->Advance(0.5f);
    return Opened<T>();
  }
  bool Tap(const std::string& path) { return game->Tap(root + "/" + path); }
  Node* Find(const std::string& path) { return game->Base().Find(root + "/" + path); }
  bool Shown(const std::string& path) {
    Node* n = Find(path);
    return n && n->ActiveInHierarchy();
  }
  bool PanelOpen() const { return game->Stage()->panels.gamePanel.Get() != nullptr; }
  Input& In() { return game->GetEngine().GetInput(); }

  std::unique_ptr<GameHarness> game;
  std::string root;

 protected:
  // The open panel's component of type T (nullptr, with a failure, when
  // there is none); remembers the panel's root for paths.
  template <class T>
  T* Opened(const std::string& opener = "the setter") {
    Node* node = game->Stage()->panels.gamePanel.Get();
    T* panel = node ? node->Get<T>() : nullptr;
    EXPECT_NE(panel, nullptr) << opener << " opened no panel of that kind";
    root = panel ? node->PathFromRoot() : std::string();
    return panel;
  }
  Node* ItemPopupClose() {
    Node* info = game->Base().Find("Game/UIRoot/ItemInfo");
    return info ? info->Find("CloseBtn") : nullptr;
  }
};

}  // namespace yh::test

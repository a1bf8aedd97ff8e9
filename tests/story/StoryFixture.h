#pragma once
// What the story tests share: their content fixture (tests/story/fixture,
// built by its build.py), a game started on a chosen map with chosen
// flowers and guide progress, and small readers for the panels' nodes.
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Widgets.h"
#include "harness/GameHarness.h"
#include "platform/Statistics.h"
#include "content/Records.h"
#include "state/GameManager.h"
#include "state/SaveData.h"
#include "support/Harness.h"

namespace yh::test {

inline std::string StoryFixture() { return std::string(YOUHE_SOURCE_DIR) + "/tests/story/fixture"; }

struct StoryStart {
  int map = 1000;
  std::initializer_list<int> items = {};
  int guide = -1;  // "Guide" before the scene starts; -1 leaves it unset
  int variable5 = 0;
};

inline std::unique_ptr<GameHarness> StartStory(const StoryStart& start) {
  const int map = start.map;
  const int v5 = start.variable5;
  auto game = std::make_unique<GameHarness>(GameOptions{
      .fixture = StoryFixture(),
      .setup = [map](SaveData& s) { s.mapIndex = map; },
      .startScene = false,
  });
  if (v5) {
    VariableData set;  // type 0: set
    set.value = v5;
    game->Game().SetVariable(5, set);
  }
  for (int item : start.items) game->Game().AddItem(item, 1);
  if (start.guide >= 0) game->Prefs().SetInt("Guide", start.guide);
  game->StartGame();
  return game;
}

// The first node of that name under the scene, or nullptr.
inline Node* Find(GameHarness& game, const char* name) { return game.GetEngine().Root().Find(name); }

inline bool Shown(GameHarness& game, const char* name) {
  Node* n = Find(game, name);
  return n && n->ActiveInHierarchy();
}

// The last statistics event, or an empty record.
inline CaptureStatistics::Record LastEvent(GameHarness& game) {
  const auto& events = game.Stats().Events();
  return events.empty() ? CaptureStatistics::Record{} : events.back();
}

// What a finger on the node's centre would reach ("" for nothing).
inline std::string HitAt(GameHarness& game, const char* name) {
  Node* n = Find(game, name);
  if (!n) return "";
  Node* hit = game.GetEngine().GetInput().UnderPointer(Harness::CentreOf(*n));
  return hit ? hit->PathFromRoot() : "";
}

// Whether a finger on the node's centre would reach it (shown, on top and,
// for a button, interactable) — without failing the test when it would not.
inline bool Pressable(GameHarness& game, const char* name) {
  Node* n = Find(game, name);
  if (!n || !n->ActiveInHierarchy()) return false;
  Node* hit = game.GetEngine().GetInput().UnderPointer(Harness::CentreOf(*n));
  if (hit != n && !(hit && hit->IsDescendantOf(n))) return false;
  Button* b = n->Get<Button>();
  return !b || b->interactable;
}

}  // namespace yh::test

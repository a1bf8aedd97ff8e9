#pragma once
// The real game from its first scene: real Splash and Title templates, the
// small content fixture, an in-memory store shared by successive launches,
// the simulated clock and taps through the hit test. The game scene is a
// stand-in template so that these tests see only the start-up layer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Input.h"
#include "engine/scene/Template.h"
#include "platform/Statistics.h"
#include "game/GameApp.h"
#include "startup/SceneLoader.h"
#include "state/DataLoader.h"

namespace yh::test {

class StartupTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  // A new launch of the game over the same store.
  void Launch(int firstScene = kSplashSceneIndex) {
    app.reset();
    GameOptions o = options;
    o.assetsDir = std::string(YOUHE_SOURCE_DIR) + "/assets";
    o.contentDir = contentDir.empty() ? std::string(YOUHE_SOURCE_DIR) + "/tests/fixtures/content/small" : contentDir;
    o.prefs = &prefs;
    o.stats = false;
    o.standInAds = false;
    app = std::make_unique<GameApp>(o);
    app->GetEngine().Templates().AddInline(
        "Game", nlohmann::json::parse(R"({"name": "Game", "size": [720, 1600], "children": [{"name": "Stage"}]})"));
    BeforeStart();
    ASSERT_TRUE(app->Start(firstScene));
  }
  // Templates a test puts in place of the real ones, registered types.
  virtual void BeforeStart() {}
  ~StartupTest() override { app.reset(); }

  Engine& E() { return app->GetEngine(); }
  void Advance(float seconds) { E().Advance(seconds, kFrame); }
  // Frames until `done` holds or `seconds` pass; whether it held.
  template <class Fn>
  bool AdvanceUntil(Fn done, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      E().Frame(kFrame);
    }
    return done();
  }

  int SceneIndex() { return SceneLoader::Instance().CurrentSceneIndex(); }
  Node* Find(const std::string& path) { return E().Root().FindPath(path); }
  bool Active(const std::string& path) {
    Node* n = Find(path);
    return n && n->ActiveInHierarchy();
  }

  // Taps the centre of the node through the hit test; fails when the node
  // is missing, hidden or covered.
  bool Tap(const std::string& path) {
    Node* n = Find(path);
    if (!n || !n->ActiveInHierarchy()) {
      ADD_FAILURE() << "Tap(\"" << path << "\"): " << (n ? "inactive" : "no such node");
      return false;
    }
    Rect r = n->LocalRect();
    Vec2 at = n->WorldTransform().Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    Node* hit = E().GetInput().UnderPointer(at);
    if (hit != n && !(hit && hit->IsDescendantOf(n))) {
      ADD_FAILURE() << "Tap(\"" << path << "\"): " << (hit ? hit->PathFromRoot() + " is on top" : "nothing takes taps");
      return false;
    }
    E().GetInput().Tap(at);
    E().Frame(kFrame);
    return true;
  }

  // Launches with the agreement accepted and waits until Start is offered.
  void LaunchToTitleReady() {
    prefs.SetString("Agreement", "ture");
    Launch();
    ASSERT_TRUE(AdvanceUntil([&] { return Active("Title/LoadingData/StartButton"); }, 6.0f))
        << "the title never offered Start";
  }

  GameOptions options;  // what a launch starts from (paths and store are filled in)
  std::string contentDir;  // the data files; empty: the small fixture
  ScopedLogCapture log;
  ScopedStatisticsCapture stats;
  MemoryPrefs prefs;
  std::unique_ptr<GameApp> app;
};

}  // namespace yh::test

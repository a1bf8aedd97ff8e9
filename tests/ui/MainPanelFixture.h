/*
 * Builds a player interface that runs without a stage: item data and owned items feed the panels,
 * and the video and channel services are replaced by objects the test drives by hand. The game
 * manager and the ad gate keep static state, so the constructor resets and wires them and the
 * destructor undoes it. A test usually calls Own first, then OpenPanel, then taps and runs frames.
 */
#pragma once
// The player interface on its own: the real templates and sprites of assets/,
// a game manager with a small item and hint table, the ad gate over the
// deterministic doubles, in-memory preferences and captured statistics.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AdFakes.h"
#include "content/Records.h"
#include "content/ResManager.h"
#include "engine/Engine.h"
#include "engine/scene/Widgets.h"
#include "platform/Statistics.h"
#include "state/GameManager.h"
#include "support/Harness.h"
#include "ui/ADManager.h"
#include "ui/MainPanel.h"
#include "ui/PanelUiLink.h"
#include "engine/scene/ScrollList.h"
#include "engine/bus/Bus.h"
#include "state/BusMessages.h"

namespace yh::test {

class PanelFixture : public ::testing::Test {
 protected:
  PanelFixture() : h(std::string(YOUHE_SOURCE_DIR) + "/assets") {
    GameManager::ResetStatics();
    GameManager::SetPrefs(&h.Prefs());
    RegisterPanelComponents(h.GetEngine().Templates());
    Node* gmNode = h.Root().CreateChild("GameManager");
    gm = gmNode->AddComponent<GameManager>();
    gm->Init(720, 1600);
    gm->resManager = &registry;
    gm->loader = h.Assets();
    gm->SetUi(&ui, ui.Life());
    ADManager::Instance().Configure(&h.GetEngine(), &video, &channel, AdSettings{"123456789", Channel::Default});
    // Records exist for items 1 to 9 only; an owned item with another index has no data.
    for (int i = 1; i <= 9; ++i) AddItemRecord(i);
    // Lies beyond map 1002, so empty taps count, and is not the prologue map, so hints cost a
    // video.
    GameManager::playerInfo.mapIndex = 1010;
  }
  // The body runs before the members are destroyed, so the statics let go of the services and
  // preferences while these still exist.
  ~PanelFixture() override {
    ADManager::Instance().Shutdown();
    GameManager::SetPrefs(nullptr);
    GameManager::ResetStatics();
  }

  void AddItemRecord(int index) {
    auto d = std::make_shared<ItemData>();
    d->index = index;
    d->itemName = "物品" + std::to_string(index);
    d->itemDesc = "说明" + std::to_string(index);
    d->itemTips = "提示" + std::to_string(index);
    d->targetEventIndex = {1};
    registry.itemList.push_back(d);
  }
  // Appends, so calling it twice leaves duplicates unless the list is cleared between.
  void Own(int count) {
    for (int i = 1; i <= count; ++i) GameManager::playerInfo.itemList.push_back({i, 1, false});
  }
  // The panel as the stage opens it.
  MainPanel* OpenPanel() {
    Node* n = h.Instantiate("MainPanel");
    if (!n) return nullptr;
    auto* p = n->Get<MainPanel>();
    p->OnOpen();
    p->OnSetHp();
    h.Frame();
    return p;
  }
  Node* Find(const std::string& path) { return h.Find(path); }
  // A node under an inactive parent does not count as shown, nor does a path that finds nothing.
  bool Shown(const std::string& path) {
    Node* n = h.Find(path);
    return n && n->ActiveInHierarchy();
  }

  Harness h;
  ResManager registry;
  PanelUiLink ui;
  FakeVideoService video;
  FakeChannelService channel;
  ScopedStatisticsCapture stats;
  GameManager* gm = nullptr;
};

}  // namespace yh::test

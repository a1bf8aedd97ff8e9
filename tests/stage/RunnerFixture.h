#pragma once
// A small game for the runner tests: the real "Game" scene with its stage,
// mask and main panel, a GameManager over an in-memory registry that each
// test fills with the few records it needs, driven by the simulated clock.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/ResManager.h"
#include "engine/bus/Bus.h"
#include "engine/scene/Template.h"
#include "stage/StageManager.h"
#include "game/GameComponents.h"
#include "state/BusMessages.h"
#include "state/GameManager.h"
#include "support/Harness.h"
#include "ui/MainPanel.h"
#include "ui/MaskManager.h"

namespace yh::test {

struct RunnerUi : UiLink {
  int videos = 0;
  std::vector<std::function<void()>> pendingRewards;
  void PlayEffect(const std::string&) override {}
  void ItemInfo(const ItemData&) override {}
  void ShowVideo(std::function<void()> onWatched) override {
    ++videos;
    pendingRewards.push_back(std::move(onWatched));
  }
  Lifetime life;
};

class RunnerGame {
 public:
  RunnerGame() : h(YOUHE_SOURCE_DIR "/assets") {
    GameManager::ResetStatics();
    ResManager::SetInstance(&reg);
    auto& t = h.GetEngine().Templates();
    RegisterGameComponents(t);
    gm = h.Root().CreateChild("GameManager")->AddComponent<GameManager>();
    gm->Init(720, 1600);
    gm->resManager = &reg;
    gm->SetUi(&ui, ui.life.Ref());
    GameManager::SetPrefs(&h.Prefs());
    switchLog = Bus::Instance().Subscribe<SetSwitchEvent>([this](const SetSwitchEvent& e) {
      if (gm->GetSwitch(e.index)) switchesOn.push_back(e.index);
    });
  }
  ~RunnerGame() {
    ResManager::SetInstance(nullptr);
    GameManager::SetPrefs(nullptr);
  }

  std::shared_ptr<MapData> AddMap(int index) {
    auto m = std::make_shared<MapData>();
    m->index = index;
    reg.mapDataList.push_back(m);
    return m;
  }
  // An event that needs switch `needs` off-to-on semantics: due while
  // `sets` is off, and it turns `sets` on.
  static std::shared_ptr<AutoEventData> Event(int index, int sets, std::vector<int> needs = {}) {
    auto e = std::make_shared<AutoEventData>();
    e->index = index;
    e->showSwitch = std::move(needs);
    e->showVariable = {{900 + index, VariableData{0, 0}}};  // due until it ran once
    e->activationVariable = {{900 + index, VariableData{1, 0}}};
    if (sets) e->activationSwitch = {{sets, true}};
    e->showPhoneImg = -1;
    e->showImage = -1;
    e->eventDotweenDic = MoveMap{};
    return e;
  }
  void Start(int map) {
    GameManager::playerInfo.mapIndex = map;
    game = h.Instantiate("Game");
    h.Frame();
    stage = StageManager::Instance();
    ASSERT_NE(stage, nullptr);
  }
  void Run(float seconds) { h.Advance(seconds); }

  Harness h;
  ResManager reg;
  RunnerUi ui;
  GameManager* gm = nullptr;
  StageManager* stage = nullptr;
  Node* game = nullptr;
  std::vector<int> switchesOn;
  Subscription switchLog;
};

}  // namespace yh::test

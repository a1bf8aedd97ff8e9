/*
 * Builds a GameManager connected to recording fakes, so that a test can call a state operation and
 * then read what reached the UI, the stage, the prefs, the scene loader and the bus. GameManager
 * and DataLoader keep data in statics, so StateTest resets them before connecting anything and
 * again at the end. The UI and stage links are handed over with a reference to the fake's
 * Lifetime, and a test ends that lifetime to act out a destroyed layer.
 */
#pragma once
// Shared fixture of the state tests: fresh statics, an item table, fakes for
// the layers above the state, and recorders for the bus and the statistics.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Records.h"
#include "content/ResManager.h"
#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Scheduler.h"
#include "platform/Statistics.h"
#include "state/BusMessages.h"
#include "state/DataLoader.h"
#include "state/GameManager.h"

namespace yh::test {

struct FakeUi : UiLink {
  std::vector<std::string> effects;
  std::vector<int> popups;
  void PlayEffect(const std::string& name) override { effects.push_back(name); }
  void ItemInfo(const ItemData& item) override { popups.push_back(item.index); }
  void ShowVideo(std::function<void()> onWatched) override { onWatched(); }
  std::vector<bool> shadow;
  void ShowShadowPanel(bool show) override { shadow.push_back(show); }
  Lifetime life;
};

struct FakeStage : StageLink {
  int unselects = 0;
  void UnSelectItem() override { ++unselects; }
  Lifetime life;
};

struct FakeLoadingView : LoadingView {
  std::vector<float> fills;
  std::vector<std::string> texts;
  // One list for several methods keeps their relative order; fills and texts are stored apart, so
  // their order against these calls is not recorded.
  std::vector<std::string> calls;  // "warning", "buttons:0", "LoadEnd", "OnFinishLoad"
  void SetLoadingFill(float fill) override { fills.push_back(fill); }
  void SetStateText(const std::string& text) override { texts.push_back(text); }
  void ShowWarningText() override { calls.push_back("warning"); }
  void SetButtonsInteractable(bool on) override { calls.push_back(on ? "buttons:1" : "buttons:0"); }
  void LoadEnd() override { calls.push_back("LoadEnd"); }
  void OnFinishLoad() override { calls.push_back("OnFinishLoad"); }
  Lifetime life;
};

struct FakeSceneLoader : SceneLoading {
  std::vector<std::pair<int, bool>> loads;
  // Loading a scene doesn't set this; a test sets it to let the load finish.
  bool done = false;
  void LoadScene(int index, bool allow) override { loads.emplace_back(index, allow); }
  bool IsDone() const override { return done; }
};

// Counts every state message and remembers the last of each.
struct BusRecorder {
  std::vector<SetSwitchEvent> switches;
  std::vector<SetVariableEvent> variables;
  int itemUi = 0;
  std::vector<Subscription> subs;
  BusRecorder() {
    // The handlers capture this, so the recorder must stay at one address while subscribed.
    subs.push_back(Bus::Instance().Subscribe<SetSwitchEvent>([this](const SetSwitchEvent& e) { switches.push_back(e); }));
    subs.push_back(
        Bus::Instance().Subscribe<SetVariableEvent>([this](const SetVariableEvent& e) { variables.push_back(e); }));
    subs.push_back(Bus::Instance().Subscribe<UpdateItemUI>([this](const UpdateItemUI&) { ++itemUi; }));
  }
};

class StateTest : public ::testing::Test {
 protected:
  // The members are declared further down but are all constructed before this body runs, so the
  // addresses passed on here belong to finished objects.
  StateTest() {
    GameManager::ResetStatics();
    DataLoader::ResetStatics();
    GameManager::SetPrefs(&prefs);
    GameManager::SetSceneLoader(&sceneLoader);
    for (int index : {1, 2, 7}) {
      auto item = std::make_shared<ItemData>();
      item->index = index;
      item->itemName = "物品" + std::to_string(index);
      registry.itemList.push_back(item);
    }
    gm.resManager = &registry;
    gm.SetScheduler(&scheduler);
    gm.Init(720, 1600);
    gm.SetUi(&ui, ui.life.Ref());
    gm.SetStageManager(nullptr, &stage, stage.life.Ref());
  }
  // This body runs before the members are destroyed, so the static pointers to prefs and
  // sceneLoader are cleared while both still exist.
  ~StateTest() override {
    GameManager::SetPrefs(nullptr);
    GameManager::SetSceneLoader(nullptr);
    GameManager::ResetStatics();
    DataLoader::ResetStatics();
  }

  // Runs the scheduler for `seconds` of game time in frames of 1/60 s.
  void Advance(double seconds) {
    // Time moves in whole frames, so 0.01 s still runs one full frame. The 1e-9 margin keeps
    // rounding in the summed frame times from adding another.
    const double end = scheduler.Time() + seconds;
    while (scheduler.Time() + 1e-9 < end) scheduler.Update(1.0f / 60.0f);
  }

  // The state is static, so a second GameManager in a test shares it.
  SaveData& State() { return GameManager::playerInfo; }

  ScopedLogCapture log;
  ScopedStatisticsCapture stats;
  MemoryPrefs prefs;
  FakeSceneLoader sceneLoader;
  FakeUi ui;
  FakeStage stage;
  Scheduler scheduler;
  ResManager registry;
  GameManager gm;
  BusRecorder bus;
};

}  // namespace yh::test

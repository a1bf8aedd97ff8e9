/*
 * Prepares the title scene in two steps. Awake settles which game manager and music player
 * survive, wires services into a manager that takes over, and gives the surviving one this scene's
 * DataLoader. Start waits half a second and then picks the full or the short load by
 * GameManager::finishLoading. The screen size and the interface link are read during Awake, so
 * they have to be set before it.
 */
#include "startup/StartEvent.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/time/Scheduler.h"
#include "startup/SceneLoader.h"
#include "state/DataLoader.h"
#include "state/GameManager.h"
#include "ui/ADManager.h"

namespace yh {

bool StartEvent::IsHaveUsed = false;

namespace {
float gScreenWidth = 720, gScreenHeight = 1600;
Link<UiLink> gUi;
}

void StartEvent::ResetStatics() { IsHaveUsed = false; }

void StartEvent::SetScreenSize(float width, float height) {
  gScreenWidth = width;
  gScreenHeight = height;
}

void StartEvent::SetUiLink(UiLink* ui, LifeRef life) { gUi = {ui, life}; }

void StartEvent::Awake() {
  Engine* engine = GetEngine();
  SceneLoader& scenes = SceneLoader::Instance();
  Node* gmNode = gameManager.Get();
  Node* musicNode = BGMPlayer.Get();
  GameManager* gm = gmNode ? gmNode->Get<GameManager>() : nullptr;
  if (!gm) Log::Error("标题场景缺少游戏管理器");

  const bool firstVisit = !IsHaveUsed;
  if (firstVisit) {
    IsHaveUsed = true;
    scenes.DontDestroyOnLoad(musicNode);
    scenes.DontDestroyOnLoad(gmNode);
  }

  if (gm) {
    // Init refuses while another instance lives and then leaves finishLoading as OnBackToTitle set
    // it, so Start takes the short path. A copy that takes over clears the flag and gets the full
    // load.
    if (gm->Init(gScreenWidth, gScreenHeight)) {
      // This copy is the game manager from now on. On a later visit that
      // means the kept one was lost: keep this one instead, or the game scene
      // would have none.
      if (!firstVisit) {
        Log::Warning("保留的游戏管理器已不存在，改用标题场景的这一个");
        scenes.DontDestroyOnLoad(gmNode);
      }
      if (engine) {
        gm->loader = engine->Assets();
        gm->SetScheduler(&engine->Timers());
      }
      if (UiLink* ui = gUi.Get()) gm->SetUi(ui, gUi.life);
      else Log::Warning("没有界面连接：音效、物品弹窗和广告不可用");
      ADManager::Instance().Init();
    } else if (engine) {
      engine->Destroy(gmNode);
    }
  }

  // One music player: a later visit's copy goes, unless the kept one is gone.
  if (!firstVisit && musicNode && !scenes.IsKept(musicNode) && engine) {
    // The kept player is recognised by node name among the root's children. One already marked
    // destroyed does not count, or both players could go.
    bool keptPlayerLives = false;
    for (auto& child : engine->Root().Children())
      if (child.get() != musicNode && child->Name() == musicNode->Name() && scenes.IsKept(child.get()) &&
          !child->IsDestroyed())
        keptPlayerLives = true;
    if (keptPlayerLives) engine->Destroy(musicNode);
    else scenes.DontDestroyOnLoad(musicNode);
  }

  Node* dlNode = dataLoader.Get();
  sceneDataLoader_ = dlNode ? dlNode->Get<DataLoader>() : nullptr;
  if (!sceneDataLoader_) {
    Log::Error("标题场景缺少存档加载器");
    return;
  }
  if (engine) sceneDataLoader_->SetScheduler(&engine->Timers());
  // Goes through Instance, not gm: on a later visit gm is usually the copy just handed to Destroy.
  if (GameManager* kept = GameManager::Instance) kept->SetDataLoader(sceneDataLoader_);
}

void StartEvent::Start() {
  Invoke("StartLoad", 0.5f, [this] {
    if (GameManager::finishLoading) ReStartLoad();
    else StartLoad();
  });
}

void StartEvent::StartLoad() {
  if (sceneDataLoader_) sceneDataLoader_->StartLoadData();
}

void StartEvent::ReStartLoad() {
  SceneLoader::Instance().LoadScene(kGameSceneIndex, false);
  GameManager* gm = GameManager::Instance;
  if (!gm) {
    Log::Error("游戏管理器不存在，无法回到标题");
    return;
  }
  // Parses DataStr again from memory, which takes the state back to the last save. LoadEndEvent
  // then reaches the title's panel through the loader that Awake handed over.
  gm->ReloadSaveData();
  gm->LoadEndEvent();
}

}  // namespace yh

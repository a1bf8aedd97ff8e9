/*
 * Carries a scene request through to a live node tree. LoadScene only fills `async`; FixedUpdate
 * marks it loaded and, once the request or LoadSceneOver allows it, passes the index to Activate,
 * which OpenScene calls directly. The file-level pointer and lifetime handle decide which loader
 * Existing and Instance return.
 */
#include "startup/SceneLoader.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "state/GameManager.h"

namespace yh {

namespace {
SceneLoader* gInstance = nullptr;
LifeRef gInstanceLife;
}  // namespace

SceneLoader* SceneLoader::Existing() {
  return gInstance && gInstanceLife.IsOwned() && gInstanceLife.Alive() ? gInstance : nullptr;
}

SceneLoader& SceneLoader::Instance() {
  if (SceneLoader* s = Existing()) return *s;
  Engine* engine = Engine::Current();
  // Without an engine there is nothing to load scenes into; a programmer
  // error, but the loader still has to be somewhere.
  static SceneLoader orphan;
  if (!engine) {
    Log::Error("没有引擎，场景加载器无法创建");
    return orphan;
  }
  Node* node = engine->Root().CreateChild("SceneLoader");
  auto* loader = node->AddComponent<SceneLoader>();
  // Awake makes the same assignments; repeating them keeps the registration right even if Awake
  // has not run yet.
  gInstance = loader;
  gInstanceLife = loader->Life();
  GameManager::SetSceneLoader(loader);
  return *loader;
}

std::string SceneLoader::SceneName(int buildIndex) {
  switch (buildIndex) {
    case 0: return "Splash";
    case 1: return "Title";
    case 2: return "Game";
    default: return "";
  }
}

void SceneLoader::Awake() {
  // A second loader leaves the registration alone, and the identity checks in OnDestroy keep its
  // end from clearing the first one's.
  if (Existing() && Existing() != this) {
    Log::Warning("场景加载器已存在，多余的一个不会被使用");
    return;
  }
  gInstance = this;
  gInstanceLife = Life();
  GameManager::SetSceneLoader(this);
}

void SceneLoader::OnDestroy() {
  if (gInstance == this) {
    gInstance = nullptr;
    gInstanceLife = LifeRef();
  }
  if (GameManager::GetSceneLoader() == this) GameManager::SetSceneLoader(nullptr);
}

void SceneLoader::LoadScene(int buildIndex, bool allow) {
  if (SceneName(buildIndex).empty()) {
    Log::Error("不存在编号为" + std::to_string(buildIndex) + "的场景");
    return;
  }
  if (async)
    Log::Warning("场景" + std::to_string(async->buildIndex) + "尚未激活，改为加载场景" + std::to_string(buildIndex));
  async = AsyncLoad{buildIndex, 0.0f, allow};
  isDone = false;
}

void SceneLoader::LoadSceneOver() {
  if (!async) {
    Log::Warning("没有正在加载的场景，无法激活");
    return;
  }
  async->allowSceneActivation = true;
}

void SceneLoader::FixedUpdate(float) {
  if (!async) return;
  // With allow true, one step takes progress from 0 to 0.9, sets isDone and activates; with allow
  // false, progress rests at 0.9 until LoadSceneOver.
  if (async->progress < 0.9f) async->progress = 0.9f;  // the template is read on activation
  if (!isDone && async->progress >= 0.9f) isDone = true;
  if (async->allowSceneActivation) {
    // Copied and cleared before Activate, because code woken by the new scene may call LoadScene,
    // and a later reset would drop that request.
    int index = async->buildIndex;
    async.reset();
    Activate(index);
  }
}

bool SceneLoader::OpenScene(int buildIndex) {
  if (SceneName(buildIndex).empty()) {
    Log::Error("不存在编号为" + std::to_string(buildIndex) + "的场景");
    return false;
  }
  async.reset();
  return Activate(buildIndex);
}

void SceneLoader::DontDestroyOnLoad(Node* node) {
  if (!node) return;
  if (IsKept(node)) return;
  kept_.emplace_back(node);
}

bool SceneLoader::IsKept(const Node* node) const {
  return std::any_of(kept_.begin(), kept_.end(), [&](const NodeRef& r) { return r.Get() == node; });
}

bool SceneLoader::Activate(int buildIndex) {
  Engine* engine = GetEngine();
  if (!engine) {
    Log::Error("场景加载器不在引擎中，无法切换场景");
    return false;
  }
  Node& root = engine->Root();
  // Kept objects leave the old scene first, keeping where they are on screen.
  kept_.erase(std::remove_if(kept_.begin(), kept_.end(), [](const NodeRef& r) { return !r; }), kept_.end());
  for (auto& ref : kept_) {
    Node* n = ref.Get();
    if (n->Parent() != &root) n->SetParent(&root, true);
  }
  // The old scene goes before the new one wakes, so single instances of the
  // old scene have let go before their successors look for them.
  if (Node* old = currentScene_.Get()) engine->Destroy(old);
  currentScene_ = NodeRef();
  const std::string name = SceneName(buildIndex);
  Node* scene = engine->Templates().Instantiate(name, &root);
  // By now the old scene is gone, so a failure leaves no current scene; the onNextLoad_ callback
  // stays stored for the next successful activation.
  if (!scene) {
    Log::Error("场景" + name + "加载失败");
    return false;
  }
  currentScene_ = scene;
  currentIndex_ = buildIndex;
  ++activations_;
  Log::Info("进入场景" + name);
  // Taken out of the member before the call, so that fn can register a successor through
  // CallOnNextLoad without having it cleared afterwards.
  if (auto fn = std::move(onNextLoad_)) {
    onNextLoad_ = nullptr;
    fn();
  }
  return true;
}

}  // namespace yh

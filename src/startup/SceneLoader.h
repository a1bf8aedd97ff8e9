#pragma once
// Switches between the game's three scenes, addressed by build index:
// 0 the splash, 1 the title, 2 the game. A scene is a template of the same
// name instantiated under the engine's root; only one scene exists at a time.
//
// Loading "in the background with activation held" is a deferred
// instantiation: a request is loaded (progress 0.9, IsDone()) at the next
// fixed step, and activated -- the old scene destroyed, the new template
// instantiated -- at the first fixed step at which it is both loaded and
// allowed. So nothing of a scene runs (not even Awake) before its
// activation, and a scene switch never happens inside somebody's callback.
//
// Objects handed to DontDestroyOnLoad are moved out of their scene, to the
// root, when the next scene replaces it, and so live on. The loader itself
// is one such object, created on first use.
//
// Unlike a flag that is set once and never cleared, isDone follows each
// request: a wait for the game scene really waits for the game scene.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "state/Links.h"

namespace yh {

inline constexpr int kSplashSceneIndex = 0;
inline constexpr int kTitleSceneIndex = 1;

class SceneLoader : public Component, public SceneLoading {
 public:
  // The live loader; created on first use under the current engine's root
  // (a node "SceneLoader" kept across scene loads).
  static SceneLoader& Instance();
  static SceneLoader* Existing();  // nullptr when none lives
  // The template of a build index ("Splash", "Title", "Game"), or "".
  static std::string SceneName(int buildIndex);

  // The load in progress (none once activated).
  struct AsyncLoad {
    int buildIndex = -1;
    float progress = 0;  // 0.9: loaded, waiting for activation
    bool allowSceneActivation = false;
  };
  std::optional<AsyncLoad> async;
  bool isDone = false;

  // A new request replaces one that was not activated yet.
  void LoadScene(int buildIndex, bool allow) override;
  // Allows the activation of the load in progress.
  void LoadSceneOver();
  bool IsDone() const override { return isDone; }

  // Replaces the current scene at once (the first scene at launch).
  bool OpenScene(int buildIndex);

  // The node survives every later scene load.
  void DontDestroyOnLoad(Node* node);
  bool IsKept(const Node* node) const;

  Node* CurrentScene() const { return currentScene_.Get(); }
  int CurrentSceneIndex() const { return CurrentScene() ? currentIndex_ : -1; }
  int Activations() const { return activations_; }
  // Runs `fn` once, right after the next scene has been activated.
  void CallOnNextLoad(std::function<void()> fn) { onNextLoad_ = std::move(fn); }

  void Awake() override;
  void FixedUpdate(float dt) override;
  void OnDestroy() override;

 private:
  bool Activate(int buildIndex);

  NodeRef currentScene_;
  int currentIndex_ = -1;
  int activations_ = 0;
  std::function<void()> onNextLoad_;
  std::vector<NodeRef> kept_;
};

}  // namespace yh

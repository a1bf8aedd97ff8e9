#pragma once
// What the state asks of the layers above it. The state is built first and
// must not include them, so each one implements a small interface here and
// registers itself at start-up (the title screen, the scene loader, the
// stage, the user interface). Tests register fakes.
#include <functional>
#include <string>

#include "engine/core/Lifetime.h"

namespace yh {

struct ItemData;

// A pointer to something with a lifetime: reachable only while it lives, so
// a destroyed panel or stage is never called.
template <class T>
struct Link {
  T* ptr = nullptr;
  LifeRef life;
  T* Get() const { return ptr && life.Alive() ? ptr : nullptr; }
};

// The title screen's loading panel.
class LoadingView {
 public:
  virtual ~LoadingView() = default;
  virtual void SetLoadingFill(float fill) = 0;  // the bar's fill image
  virtual void SetStateText(const std::string& text) = 0;
  virtual void ShowWarningText() = 0;  // the save string was unreadable and was reset
  virtual void SetButtonsInteractable(bool interactable) = 0;  // Start and Delete
  virtual void LoadEnd() = 0;        // loading is complete: offer Start and Delete
  virtual void OnFinishLoad() = 0;   // a chapter's start state is in place: enter the game
  // A data file could not be read: say where and why, and offer only to quit.
  virtual void ShowContentError(const std::string& /*file*/, const std::string& /*record*/,
                                const std::string& /*key*/, const std::string& /*what*/) {}
};

// The scene loader (a kept singleton of the start-up layer).
class SceneLoading {
 public:
  virtual ~SceneLoading() = default;
  // Starts loading the scene with that build index, activating it when
  // loaded if `allow`, else holding it until allowed.
  virtual void LoadScene(int buildIndex, bool allow) = 0;
  // The load reached the point where it only waits for activation.
  virtual bool IsDone() const = 0;
};

// The stage of the game scene.
class StageLink {
 public:
  virtual ~StageLink() = default;
  virtual void UnSelectItem() = 0;  // drop the item in hand
};

// The player interface: sounds, the item popup, the rewarded-ad gate.
class UiLink {
 public:
  virtual ~UiLink() = default;
  virtual void PlayEffect(const std::string& name) = 0;  // default lifetime and volume
  virtual void ItemInfo(const ItemData& item) = 0;
  virtual void ShowVideo(std::function<void()> onWatched) = 0;
  // Debug keys A and B show and hide the UI root's shadow panel.
  virtual void ShowShadowPanel(bool /*show*/) {}
};

}  // namespace yh

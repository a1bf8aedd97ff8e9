#pragma once
// The title scene's start-up object. When created (it comes first in the
// title template, so before anything else of the scene wakes) it keeps the
// music player and the game manager across scene loads on the first visit,
// initialises the game manager -- a later visit's copy finds the kept one and
// removes itself, as does the later visit's music player -- and hands the
// kept game manager this scene's save lifecycle. Half a second after the
// scene starts it runs the first loading, or, back from an ending, only
// re-reads the save and offers the title's buttons at once.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "state/Links.h"

namespace yh {

class DataLoader;
class GameManager;

class StartEvent : public Component {
 public:
  // The long-lived objects have been kept once (false at launch).
  static bool IsHaveUsed;
  static void ResetStatics();
  // The screen in pixels, for the game manager's layout factors.
  static void SetScreenSize(float width, float height);
  // The player interface the game manager reaches up to (sounds, the item
  // popup, the ad gate); owned by the application.
  static void SetUiLink(UiLink* ui, LifeRef life);

  NodeRef BGMPlayer;
  NodeRef gameManager;  // the node holding the scene's GameManager
  NodeRef dataLoader;   // the node holding the scene's DataLoader

  void Awake() override;
  void Start() override;

  void StartLoad();
  void ReStartLoad();

 private:
  DataLoader* sceneDataLoader_ = nullptr;
};

}  // namespace yh

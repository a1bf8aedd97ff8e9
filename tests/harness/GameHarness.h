#pragma once
// The game harness: the real game scene headless, driven the way a player
// drives it. One instance is one fresh game: new engine (null audio,
// in-memory preferences, the repository's templates and sprites), a content
// registry loaded from a fixture folder, a fresh GameManager and story state,
// the "Game" scene instantiated and settled (its first search done, the mask
// lifted). Taps go through the real hit test; time only moves when the test
// advances it.
//
//   GameHarness game({.setup = [](SaveData& s) { s.mapIndex = 2001; }});
//   game.TapEvent(10);            // tap event object 10
//   game.FinishDialog();          // read every line to the end
//   EXPECT_TRUE(game.Switch(101));
#include <functional>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "platform/Statistics.h"
#include "support/Harness.h"

namespace yh {
class DialogPanel;
class EventObj;
class GameManager;
class NullAudio;
class PanelUiLink;
class ResManager;
class StageManager;
struct SaveData;
}  // namespace yh

namespace yh::test {

struct GameOptions {
  // Content: a folder of the ten data files, absolute or below
  // tests/fixtures/ ("stage" is the stage's small fixture). An "audio"
  // folder inside it adds clips (voices) to the repository's.
  std::string fixture = "stage";
  // Runs on the fresh story state before the scene starts (map, switches,
  // variables, items).
  std::function<void(SaveData&)> setup;
  // Instantiate the "Game" scene and settle it; false leaves the scene to
  // the test (StartGame()).
  bool startScene = true;
  // Seconds of game time to let pass after the scene starts.
  float settleSeconds = 1.0f;
};

class GameHarness {
 public:
  explicit GameHarness(GameOptions options = {});
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Instantiates the "Game" scene under the root, runs its first frame and
  // lets settleSeconds pass. False (and a test failure) when the template
  // does not instantiate.
  bool StartGame();

  // --- the pieces
  Harness& Base() { return base_; }
  Engine& GetEngine() { return base_.GetEngine(); }
  GameManager& Game() { return *game_; }
  ResManager& Registry() { return *registry_; }
  StageManager* Stage() const;  // nullptr before the scene starts
  DialogPanel* Dialog() const;
  MemoryPrefs& Prefs() { return base_.Prefs(); }
  CaptureSink& Log() { return base_.Log(); }
  NullAudio& AudioDevice() { return *audio_; }
  CaptureStatistics& Stats() { return *stats_; }
  Node* Scene() const { return scene_.Get(); }

  // --- the player's means
  // Taps a node by path from the root ("Game/PhonePanel/ExitBtn") or, for a
  // plain name, the first node of that name. Fails the test when the node is
  // missing, inactive or covered.
  bool Tap(const std::string& path);
  // Taps this node's centre after the same checks.
  bool TapNode(Node* node);
  // Taps the live event object with that number (map first, then the open
  // small map). Fails the test when there is none or it is hidden.
  bool TapEvent(int index);
  // Takes an item in hand the way an item slot does (UnSelectItem, then
  // SelectItem on the bus).
  void SelectItem(int itemIndex);
  // SelectItem, then TapEvent.
  bool UseItem(int itemIndex, int eventIndex);
  // Taps the dialogue box once.
  bool TapDialog();
  // Reads lines to the end: taps every line as soon as a tap is taken
  // (waiting out lines that must play), until the box stays closed. Also
  // taps mask texts. False when still reading after maxSeconds.
  bool FinishDialog(float maxSeconds = 120);
  void Frame() { base_.Frame(); }
  void Advance(float seconds) { base_.Advance(seconds); }
  // Advances until nothing runs (not busy, no search, mask lifted, no
  // dialogue open); false after maxSeconds.
  bool WaitIdle(float maxSeconds = 30);

  // --- reading the game
  bool Switch(int index) const;
  int Variable(int index) const;
  int ItemCount(int index) const;  // 0: not owned
  int MapIndex() const;
  bool Busy() const;
  bool Searching() const;
  bool MaskCovered() const;
  bool DialogShown() const;
  std::string DialogText() const;  // the text revealed so far
  EventObj* Event(int index) const;
  bool EventShown(int index) const;  // exists and its button is switched on
  bool LogHas(std::string_view fragment) { return base_.Log().Contains(fragment); }

  // Renders the screen headless (software renderer, design size times
  // scale) to a PNG. False with a test-log message when no renderer exists.
  bool Screenshot(const std::string& path, float scale = 0.5f);

 private:
  // The repository's assets/, or (when the fixture brings clips) a
  // temporary root linking to it with the clips added.
  static std::string PrepareAssetRoot(const std::string& fixtureDir, std::string& overlay);

  GameOptions options_;
  std::string fixtureDir_;
  std::string overlayRoot_;  // removed at the end; empty when not made
  std::string assetRoot_;
  Harness base_;
  ScopedStatisticsCapture stats_;
  std::unique_ptr<NullAudio> audio_;
  std::unique_ptr<ResManager> registry_;
  std::unique_ptr<PanelUiLink> ui_;
  GameManager* game_ = nullptr;
  NodeRef scene_;
};

// The folder of a fixture name (absolute paths pass through).
std::string FixturePath(const std::string& fixture);

}  // namespace yh::test

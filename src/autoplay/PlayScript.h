#pragma once
// Scripted play: a tiny line format that plays the real game the way a
// player does (taps through the hit test, items taken from the item bar,
// game time advanced) and checks the story state on the way. The chapter
// playthroughs, the stage tests and `youhe-tool play` share it; nothing
// here knows about a test framework. The format is described in
// docs/play-scripts.md.
//
//   start chapter 2          # setup lines: the state the game starts from
//   set item 7 1
//   event 10                 # tap event object 10
//   settle                   # read every line and wait until the game is idle
//   expect switch 101 on
//
// Setup lines (start, set) must come before every other line; the caller
// applies them to the state before the game scene starts.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yh {

class Engine;
class Node;
struct SaveData;

enum class PlayOp {
  // setup
  StartChapter,
  StartSave,
  StartNew,
  SetSwitch,
  SetVar,
  SetItem,
  SetMap,
  // the player's means
  Tap,
  Event,
  Use,
  Select,
  Drag,
  DragTo,
  Swing,
  Hold,
  Wind,
  Phone,
  Advance,
  Read,
  WaitIdle,
  Settle,
  WatchAd,
  // checks
  ExpectSwitch,
  ExpectVar,
  ExpectItem,
  ExpectMap,
  ExpectHp,
  ExpectShown,
  ExpectHidden,
  ExpectEvent,
  ExpectPanel,
  ExpectMessage,
  ExpectDialog,
  ExpectIdle,
  ExpectHint,
  ExpectPref,
  ExpectStart,
};

struct PlayStep {
  int line = 0;        // 1-based line of the script
  std::string source;  // the line as written (comment and blanks trimmed)
  PlayOp op = PlayOp::Advance;
  std::string text;    // node path, panel name, dialogue fragment, save string, preference key
  std::string value;   // preference value
  int a = 0, b = 0;    // numbers: switch/variable/item/event/map, value/count
  bool hasB = false;   // b was given (item counts)
  bool flag = false;   // on / shown
  float seconds = 0;   // advance, the bound of read / wait-idle / settle, a drag's hold
  float dx = 0, dy = 0;  // drag offset; wind: dx the radius, dy the degrees
  std::string target;    // drag ... to / swing ... to: the node aimed at
};

struct PlayScript {
  std::vector<PlayStep> setup;
  std::vector<PlayStep> steps;

  // False with "line N: ..." in `error` at the first line that does not
  // parse; `out` then holds the lines before it.
  static bool Parse(std::string_view text, PlayScript& out, std::string& error);

  // Applies the setup lines, in order, to `state` (a "start" line replaces
  // it as a whole). False with "line N: ..." for a bad save string.
  bool ApplySetup(SaveData& state, std::string& error) const;

  // A `start new` line: no save is stored, so the title's Start opens the
  // chapter choice and the game is begun from chapter one there.
  bool NewGame() const;
};

struct PlayFailure {
  int line = 0;
  std::string source;
  std::string message;  // what was found instead
  // "line 12: expect switch 101 on: switch 101 is off"
  std::string Describe() const;
};

// Runs the play lines of a script against a game whose "Game" scene is up.
// Reads the game through its single instances (the live stage, the story
// state, the mask manager, the main panel), so it works the same over the
// tests' harness and over the tool's whole game.
class PlayRunner {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit PlayRunner(Engine& engine) : engine_(engine) {}

  // Every play line in order; the first failure stops the run. Setup lines
  // are skipped here (the caller applied them).
  std::optional<PlayFailure> Run(const PlayScript& script);
  // One line.
  std::optional<std::string> Step(const PlayStep& step);

  // --- the player's means, also for callers that launch the game
  // Taps the centre of a node by path from the root (or, for a plain name,
  // the first node of that name). The error says why no tap was made.
  std::optional<std::string> Tap(const std::string& path);
  std::optional<std::string> TapNode(Node* node, const std::string& what);
  std::optional<std::string> TapEvent(int index);
  // Takes an owned item in hand through its slot in the item bar (scrolled
  // into view when needed).
  std::optional<std::string> SelectItem(int itemIndex);
  // Reads every dialogue line and mask text until none shows for half a
  // second.
  std::optional<std::string> Read(float maxSeconds);
  // Frames until nothing runs: not busy, no search, mask lifted, no
  // dialogue open. With `read`, lines are read on the way.
  std::optional<std::string> WaitIdle(float maxSeconds, bool read);
  // Sits through a rewarded video the game has asked for: waits for the
  // sponsored break to show, lets its countdown run, taps its close button
  // and waits until the reward has been handed over (the service has loaded
  // the next video by then). Frames here also give the service's own thread
  // real time to report.
  std::optional<std::string> WatchAd(float maxSeconds);
  void Frame();
  void Advance(float seconds);

  // Whether nothing runs; `what` lists what still does.
  static bool Idle(std::string* what = nullptr);

  // The hint record the hint book would show now (-1: none to show).
  static int OfferedHint();

 private:
  // Taps the current line or mask text if a tap is taken now; true when a
  // line (or mask text) is showing.
  bool ReadOnce(bool* tapped);

  Engine& engine_;
};

}  // namespace yh

#pragma once
// The random-tap soak: the whole game, headless, played by a reckless
// player for a number of taps. Every tap goes through the real hit test at
// the centre of something the player can see and reach (event objects, the
// map, item slots, the phone, the hint book, the settings, panel controls,
// dialogue and skip boxes), with drags across draggable controls, presses
// held on hold buttons, items taken in hand before a tap on the map, the
// clock advanced between taps as a player's would be, and rewarded videos
// from a seeded double that sometimes has none ready, sometimes is closed
// early and sometimes grants the reward.
//
// A run watches for what a player would call broken: an error-level log
// line that is not one of the game's known content diagnostics, a soft-lock
// (the busy flag or the mask held for more than a minute of game time, or
// nothing left to tap), a loop (one automatic event run again and again with
// no tap of the player's between, or the game held busy for ten times that
// while automatic events keep firing), and a stored save string that does not read back to
// the same state. A crash or sanitizer report ends the process; the seed
// and tap count given reproduce the run exactly, as everything (the game's
// generator, the clock, the ad double) is driven from them.
//
//   SoakOptions o;  o.seed = 7;  o.taps = 20000;
//   SoakReport r = RunSoak(o);
//   if (!r.findings.empty()) puts(r.ToJson().c_str());
#include "autoplay/HeardSounds.h"
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace yh {

struct SoakOptions {
  std::uint64_t seed = 1;
  int taps = 1000;
  int chapter = 1;            // the start state the game opens on (1..3)
  // A save string to open on instead of the chapter's start (a point in the
  // story a script reached), and how a replay line names it
  // ("--after tests/play/chapter1.play:719"); the chapter still names the
  // run.
  std::string startSave;
  std::string startName;
  std::string assetsDir = "assets";
  std::string dataDir;        // the data files; "" = assetsDir/data
  // Game seconds a busy flag, a covered screen or an empty screen may last
  // before it counts as a soft-lock.
  float stuckSeconds = 60;
  // Stop at the first finding (the command line); otherwise collect up to
  // maxFindings and go on.
  bool stopAtFirst = true;
  int maxFindings = 20;
  // Taps kept for the replay log of a finding (the latest ones).
  int tapLogLength = 200;
  // Error lines that are content diagnostics the game is known to log in
  // ordinary play; a line containing one of these is not a finding.
  std::vector<std::string> expectedErrors = DefaultExpectedErrors();

  static std::vector<std::string> DefaultExpectedErrors();
};

struct SoakFinding {
  std::string kind;     // "error-log", "soft-lock", "loop", "save", "start"
  std::string message;
  int tap = 0;          // taps made when it was found
  double gameTime = 0;  // game seconds since the start
  std::vector<std::string> tapLog;  // the latest taps, oldest first
};

struct SoakReport {
  std::uint64_t seed = 0;
  int chapter = 1;
  std::string startName;  // as given in the options ("" = the chapter's start)
  int taps = 0;          // taps made (clicks, drags and holds)
  int drags = 0;
  int holds = 0;
  int itemUses = 0;      // an item taken in hand, then a tap
  int emptyScreens = 0;  // moments with nothing to tap (the clock ran on)
  int ads = 0, adsGranted = 0, adsClosedEarly = 0, adsUnavailable = 0;
  int titleReturns = 0;  // the title scene entered again after the game
  int saves = 0;         // distinct save strings stored and read back
  double gameSeconds = 0;

  std::set<int> maps;         // maps shown
  std::set<int> eventsTapped;
  std::set<int> eventsActivated;  // an activation's reward written
  std::set<int> autoEvents;       // automatic events run
  std::set<int> phoneEvents;      // phone messages run
  std::set<int> dialogGroups;     // dialogue groups shown
  std::map<std::string, int> panelsOpened;  // template name -> times
  std::map<std::string, int> panelsSolved;  // closed with the story state changed

  // Maps entered whose chapter has no content yet (the door to it): the
  // stage keeps the current map and says so at error level, which is then
  // not a finding.
  std::set<int> contentEnds;

  // What the content has that the run never reached.
  std::vector<int> neverEvents, neverAutoEvents, neverDialogGroups, neverMaps;
  std::vector<std::string> neverPanels;

  std::vector<SoakFinding> findings;

  HeardSounds sounds;  // every sound the run started, and the ones it asked for that have no clip

  // How a replay line names the start: startName, or "--chapter N".
  std::string StartArgument() const;
  std::string ToJson() const;
};

SoakReport RunSoak(const SoakOptions& options);

}  // namespace yh

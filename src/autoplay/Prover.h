#pragma once
// The story prover: every story state a player can reach from a chapter's
// start (or from a save), explored with the real game, headless. A state is
// what a continuing player's game restores (the save string and the
// preferences the story reads: the dolls' contents, the unlocked hint pages,
// the guide), plus the panel or small map open over the map. From each
// state the player's moves are tried one by one, each from the state
// restored afresh: tap each shown event object, use each owned item on each
// object whose item record names it, open the phone when a message waits,
// close an open small map; inside a panel tap each control, use each owned
// item on each control, and play the panel's finishing path (its own taps,
// drags and holds, a paid skip when videos are granted). Each move runs
// until the game is quiet again and the new state is kept if it is new.
//
// What comes out (ProveReport): the endings reached with the shortest play
// script to each, and findings, each with the shortest play script that
// reaches it: soft-locks, states with nothing to tap, save faults, repeats,
// objects the story hid coming back, hint coverage, items left at the
// chapter's end, paid gates, dead content.
//
//   ProveOptions o;  o.chapter = 1;  o.jobs = 4;
//   ProveReport r = RunProve(o);
//   puts(r.ToText().c_str());
#include <map>
#include <string>
#include <vector>

namespace yh {

struct ProveOptions {
  int chapter = 1;
  std::string startSave;  // a save string to start from instead of the chapter's start
  std::string assetsDir = "assets";
  std::string dataDir;  // "" = assetsDir/data
  int jobs = 1;         // worker processes; 1 = explore in this process
  // Safety bounds: states kept per exploration, lines a state inside a panel
  // may need after its restore.
  int maxStates = 60000;
  int maxContextLines = 600;
  // Also explore with every rewarded video failing (the paid gates).
  bool paidGates = true;
  // Lines played from the start before exploring (`--after`: a play
  // script's lines up to one of them); the states reached from there are
  // proven, and every script a finding gives starts from the start.
  std::vector<std::string> prefix;
  std::string startName;  // how the report names the start ("" = chapter N / save)
  // Findings already known (each "kind: message", the message without the
  // run): listed apart, they do not fail the proof.
  std::vector<std::string> known;
  // Die and be revived on the first quiet map state of each story step.
  bool revive = true;
};

struct ProveFinding {
  // "no-ending", "soft-lock", "nothing-to-tap", "stuck", "save", "repeat",
  // "comes-back", "no-hint", "stale-hint", "items-at-end", "paid-gate",
  // "revive", "dead-content", "error-log"
  std::string kind;
  std::string message;
  std::string script;  // the shortest play script that reaches it ("" for dead content)
};

struct ProveRun {
  std::string mode;  // "videos granted" / "videos failing"
  int states = 0;    // distinct states kept
  int moves = 0;     // moves played
  int edges = 0;     // moves that led somewhere (new or known state)
  double seconds = 0;
  std::map<std::string, std::string> endings;  // ending panel -> shortest script
  bool truncated = false;                      // maxStates was hit
};

struct ProveReport {
  int chapter = 1;
  std::string start;  // "chapter N" or "save"
  std::string error;  // the proof could not run (no content for the chapter, bad save)
  std::vector<ProveRun> runs;
  std::vector<ProveFinding> findings;
  std::vector<ProveFinding> known;       // findings listed as known (ProveOptions::known)
  std::vector<std::string> knownGone;    // known findings not found any more
  int revives = 0;                       // deaths and revivals played
  // Never reached in any run.
  std::vector<int> deadEvents, deadAutoEvents, deadDialogGroups, deadItems, deadTips;

  bool Proven() const { return error.empty() && findings.empty(); }
  std::string ToJson() const;
  std::string ToText() const;
};

ProveReport RunProve(const ProveOptions& options);

// Runs a worker loop on stdin/stdout-like descriptors; used by --jobs.
int ProveWorkerMain(int inFd, int outFd, const ProveOptions& options, bool videosFail);

}  // namespace yh

/*
 * Plays the game without a screen as a random player would, and records both the faults it meets
 * and how much content it reached. RunSoak sets up the crash handlers and makes one Soak, whose
 * loop of steps collects what a finger could hit, draws an action, plays it and waits. Actions and
 * waits pass their time through Frames, which runs one engine frame and then lets the watchers
 * look at the log, the open panel, the stored save and signs of a stall. The player's draws and
 * the ads' draws come from two generators fed by the same seed, so adding, dropping or reordering
 * a draw changes what a seed replays. The report and the global crash note are filled as the run
 * goes, so a run that dies can still say how to repeat it.
 */
#include "autoplay/Soak.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <cmath>
#include <unistd.h>
#include <exception>
#include <memory>
#include <random>
#include <sstream>

#include "content/CodeConstants.h"
#include "content/ResManager.h"
#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Widgets.h"
#include "minigames/HoldButton.h"
#include "minigames/PanelBase.h"
#include "platform/RewardedVideo.h"
#include "stage/DialogPanel.h"
#include "stage/EventObj.h"
#include "stage/GamePanel.h"
#include "stage/StageManager.h"
#include "autoplay/HeadlessGame.h"
#include "game/GameApp.h"
#include "startup/SceneLoader.h"
#include "state/DataLoader.h"
#include "state/GameManager.h"
#include "state/SaveData.h"
#include "state/SaveString.h"
#include "ui/ADManager.h"
#include "ui/ItemObj.h"
#include "ui/MaskManager.h"
#include "ui/StageAccess.h"

// Reported by the sanitizers before they end the process; declared weak so
// an ordinary build links without them.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace yh {

namespace {

// The step is fixed, so game time depends on the number of frames run and not on the speed of the
// machine.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kGameScene = 2;
constexpr int kTitleScene = 1;

// What a crash report needs to replay the run: written as the run goes, read
// by the signal handler and the sanitizer's death callback.
struct CrashNote {
  unsigned long long seed = 0;
  char start[16384] = {0};  // "--chapter 1", "--save DIGITS" or the start's own name
  // Volatile because a signal handler reads it in the middle of the run.
  volatile int taps = 0;
  char last[256] = {0};
};
// Global because neither a signal handler nor the death callback can be handed an object. It
// describes one run at a time.
CrashNote g_note;

// Formats into a stack buffer and writes straight to descriptor 2. The start goes out in a write
// of its own because it can be far longer than the buffer, so the replay command is put together
// from three pieces.
void WriteCrashNote() {
  auto put = [](const char* text, int n) {
    if (n <= 0) return;
    const ssize_t ignored = write(2, text, static_cast<size_t>(n));
    (void)ignored;
  };
  char buf[512];
  int n = std::snprintf(buf, sizeof buf, "\nsoak: the process is ending at tap %d (last: %s); replay with youhe-tool soak --seed %llu ",
                        static_cast<int>(g_note.taps), g_note.last, g_note.seed);
  // snprintf returns the length it wanted, which can exceed what it stored. Without the cap at 511
  // a long text would make the write read past the buffer.
  put(buf, std::min(n, static_cast<int>(sizeof buf) - 1));
  put(g_note.start, static_cast<int>(std::strlen(g_note.start)));
  // Note counts an action before it is played. With 7 counted, "--taps 8" keeps the loop going
  // after the seventh step, so the uncounted waits on empty screens that follow it are replayed
  // too.
  n = std::snprintf(buf, sizeof buf, " --taps %d\n", static_cast<int>(g_note.taps) + 1);
  put(buf, std::min(n, static_cast<int>(sizeof buf) - 1));
}

extern "C" void SoakOnSignal(int sig) {
  WriteCrashNote();
  // The default action goes back in before the signal is raised again. The process then still ends
  // by the same signal and its parent sees the real cause, where otherwise this handler would be
  // entered once more.
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// Every log line, kept until the soak has looked at it.
class SoakSink : public LogSink {
 public:
  // The text is copied because a string_view does not own its characters and the line is read
  // later, after the frame.
  void Write(LogLevel level, std::string_view text) override { lines.push_back({level, std::string(text)}); }
  std::vector<LogLine> lines;
};

// The rewarded-video service a reckless player meets: some loads fail, some
// videos are closed before the reward, some grant it (before or after the
// close), some fail to show. Reports come at once on the main thread; the
// gate queues its reactions as it would for a real service.
class SoakAds : public RewardedVideoService {
 public:
  // Mixing the seed with a constant gives the ads a sequence different from the player's, while
  // the same seed still repeats both.
  explicit SoakAds(std::uint64_t seed, SoakReport& report) : rng_(seed ^ 0xad5eedULL), report_(report) {}

  // One load in four fails and reports nothing further. The others report loaded, and half of
  // those report cached as well.
  void Load(const RewardedVideoRequest&, std::shared_ptr<RewardedVideoLoadListener> listener) override {
    if (Chance(0.25)) {
      ++report_.adsUnavailable;
      listener->OnError(-1, "soak: no fill");
      return;
    }
    listener->OnLoaded();
    if (Chance(0.5)) listener->OnCached();
  }

  void Show(std::shared_ptr<RewardedVideoShowListener> listener) override {
    ++report_.ads;
    // One draw settles the outcome: below 0.1 the show fails, from 0.1 up to 0.4 the video is
    // closed early, and the rest earn the reward. A draw of 0.25 therefore shows the video and
    // closes it without a grant.
    const double r = Uniform();
    if (r < 0.1) {
      listener->OnError(VideoErrorKind::Show, -2, "soak: show failed");
      return;
    }
    listener->OnShown();
    if (r < 0.4) {  // closed early
      ++report_.adsClosedEarly;
      if (Chance(0.3)) listener->OnSkipped();
      listener->OnClosed();
      return;
    }
    ++report_.adsGranted;
    listener->OnVideoComplete();
    if (Chance(0.5)) {
      listener->OnRewardVerified(true);
      listener->OnClosed();
    } else {
      listener->OnClosed();
      listener->OnRewardVerified(true);
    }
  }

 private:
  double Uniform() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
  bool Chance(double p) { return Uniform() < p; }
  std::mt19937_64 rng_;
  // Refers to the report inside Soak, so the counts land there directly. The Soak must outlive
  // this object.
  SoakReport& report_;
};

// The middle is found in the node's own space and then transformed, so moving, scaling or turning
// the node or its parents is taken into account.
Vec2 CentreOf(const Node& node) {
  Rect r = node.LocalRect();
  return node.WorldTransform().Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
}

// Level 0 is the node itself, so the default of 3 looks at the node and up to three parents.
// Passing 0 restricts the search to the node.
template <class T>
T* OnSelfOrAncestors(Node* n, int levels = 3) {
  for (int i = 0; n && i <= levels; ++i, n = n->Parent())
    if (T* t = n->Get<T>()) return t;
  return nullptr;
}

// The first enabled component that is a control decides. A Button that is not interactable gives
// false even if a later component would handle clicks, and disabled components are passed over.
bool Interactable(Node* target) {
  for (const auto& c : target->Components()) {
    if (!c->enabled) continue;
    if (auto* b = dynamic_cast<Button*>(c.get())) return b->interactable;
    if (auto* t = dynamic_cast<Toggle*>(c.get())) return t->interactable;
    if (auto* h = dynamic_cast<HoldButton*>(c.get())) return h->interactable;
    if (c->HandlesClick()) return true;
  }
  return false;
}

enum class TargetKind { Plain, Event, Item, Hold, Drag };

// The node pointer is read before the next frame runs, because a frame may destroy the node. Lists
// of targets are therefore collected afresh and not carried from step to step.
struct Target {
  Node* node;  // the node hit at `at`
  Vec2 at;
  TargetKind kind;
  // Share of the draw in Pick, relative to the other entries of the same list. It must be
  // positive.
  int weight;
};

std::string Describe(const Target& t) {
  char pos[48];
  std::snprintf(pos, sizeof pos, " (%.0f,%.0f)", t.at.x, t.at.y);
  return t.node->PathFromRoot() + pos;
}

std::string JoinInts(const std::vector<int>& v) {
  std::string s = "[";
  for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
  return s + "]";
}
std::string JoinInts(const std::set<int>& v) { return JoinInts(std::vector<int>(v.begin(), v.end())); }

std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char b[8];
      std::snprintf(b, sizeof b, "\\u%04x", c);
      out += b;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// Accepts the prefix followed by digits and nothing else: "Click12" gives 12, while "Click" and
// "Click12a" give -1. The length is counted in bytes, so the Chinese prefixes work the same way.
int NumberAfter(const std::string& text, const char* prefix) {
  const size_t n = std::strlen(prefix);
  if (text.compare(0, n, prefix) != 0 || text.size() == n) return -1;
  int v = 0;
  for (size_t i = n; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    v = v * 10 + (text[i] - '0');
    // Checked after each digit, so the value going into the next round is at most 100000000. Ten
    // times that plus 9 still fits an int, and the multiplication cannot overflow.
    if (v > 100000000) return -1;
  }
  return v;
}

// Holds the state of a single run. Run moves the report out at the end, so each run needs a new
// object.
class Soak {
 public:
  explicit Soak(const SoakOptions& o) : o_(o), rng_(o.seed) {
    report_.seed = o.seed;
    report_.chapter = o.chapter;
    // This text is printed as part of the replay command. It stays empty for a run from a
    // chapter's start, and StartArgument then builds the chapter option.
    if (!o.startSave.empty()) report_.startName = o.startName.empty() ? "--save " + o.startSave : o.startName;
  }

  // The crash note is filled and the log sink attached before the game is built, so trouble during
  // start-up is caught as well. An exception becomes a finding, and the counts gathered up to then
  // are still returned.
  SoakReport Run() {
    g_note.seed = o_.seed;
    std::snprintf(g_note.start, sizeof g_note.start, "%s", report_.StartArgument().c_str());
    g_note.taps = 0;
    g_note.last[0] = 0;
    auto sink = std::make_shared<SoakSink>();
    sink_ = sink.get();
    Log::AddSink(sink);
    ScopedHeardSounds heard;
    try {
      RunGame();
    } catch (const std::exception& e) {
      Find("exception", std::string("an exception reached the soak: ") + e.what());
    } catch (...) {
      Find("exception", "an unknown exception reached the soak");
    }
    Log::RemoveSink(sink);
    sink_ = nullptr;
    report_.sounds = heard.Get();
    return std::move(report_);
  }

 private:
  // --- the run
  void RunGame() {
    // Declared before the app, which keeps a pointer to it, so it is destroyed after the app.
    MemoryPrefs prefs;
    prefs_ = &prefs;
    prefs.SetString("Agreement", "ture");
    const int chapter = o_.chapter >= 1 && o_.chapter <= 3 ? o_.chapter : 1;
    // The save is read once on trial, so an unreadable one ends the run with a plain "start"
    // finding before any game is built.
    if (!o_.startSave.empty()) {
      SaveData probe;
      std::string why;
      if (!ReadSaveString(o_.startSave, probe, why, SaveLog::Quiet)) {
        Find("start", "the start save does not read: " + why);
        return;
      }
    }
    // Must be set before the game starts, as this is where the run's starting point is handed
    // over. WatchSave later follows the same key.
    prefs.SetString("TempData", o_.startSave.empty() ? DataLoader::ChapterStartString(chapter) : o_.startSave);
    GameApp app(HeadlessGameOptions(&prefs, o_.assetsDir, o_.dataDir));
    SoakAds ads(o_.seed, report_);
    // Needs the engine, so it comes after the app is built, and it comes before Start so that the
    // game starts with these ads in place.
    ADManager::Instance().Configure(&app.GetEngine(), &ads, nullptr, AdSettings{});
    ADManager::Instance().showToast = [](const std::string&) {};
    app_ = &app;
    engine_ = &app.GetEngine();
    if (!app.Start()) {
      Find("start", "the game did not start");
      app_ = nullptr;
      return;
    }
    while (report_.taps < o_.taps && !Done()) Step();
    Totals();
    // Done while the engine and the ad service handed over in Configure still exist; both go away
    // when this method returns.
    ADManager::Instance().Shutdown();
    app_ = nullptr;
    engine_ = nullptr;
  }

  // Once this is true, Frames runs no more frames and Find adds nothing, so an action in progress
  // winds down without further effect.
  bool Done() const { return o_.stopAtFirst ? !report_.findings.empty() : static_cast<int>(report_.findings.size()) >= o_.maxFindings; }

  // A single draw shares out the actions: up to 0.06 a real drag, 0.075 a slide off a button, 0.10
  // a hold, 0.22 an item, 0.25 a random spot, 0.30 two fingers, and the remaining 70% a plain tap.
  // With nothing to drag, the first share falls through to the slide.
  void Step() {
    std::vector<Target> targets, drags;
    Collect(targets, drags);
    // Waiting is not counted as an action. If the screen stays empty, the loop ends through the
    // findings WatchStuck makes, not through the tap limit.
    if (targets.empty()) {
      ++report_.emptyScreens;
      Wait(0.5f);
      return;
    }
    const double r = Uniform();
    if (r < 0.06 && !drags.empty()) {
      Drag(Pick(drags));
    } else if (r < 0.075) {
      Drag(Pick(targets));  // a finger that slides off a button before it lifts
    } else if (r < 0.10) {
      std::vector<Target> holds;
      for (const auto& t : targets)
        if (t.kind == TargetKind::Hold) holds.push_back(t);
      if (!holds.empty()) Hold(Pick(holds));
      else TapTarget(Pick(targets));
    } else if (r < 0.22) {
      UseItem(targets);
    } else if (r < 0.25) {
      // A tap anywhere: the map, a margin, whatever lies there.
      const Vec2 size = engine_->Config().designSize;
      // The origin lies in the middle of the design area. For a width of 1000, a draw of 0.1 gives
      // x = -400.
      const Vec2 at{static_cast<float>((Uniform() - 0.5) * size.x), static_cast<float>((Uniform() - 0.5) * size.y)};
      Node* hit = engine_->GetInput().UnderPointer(at);
      if (hit && !Excluded(hit)) TapTarget(Target{hit, at, TargetKind::Plain, 1});
      else Wait(Gap());
      return;
    } else if (r < 0.30) {
      // Two fingers in one frame: the same control twice, or two controls.
      const Target& a = Pick(targets);
      const Target& b = Uniform() < 0.5 ? a : Pick(targets);
      Note("two taps " + Describe(a) + " + " + Describe(b));
      // Both taps are given before a frame runs, under different pointer numbers, and the pair
      // counts as one action.
      engine_->GetInput().Tap(a.at, 0);
      engine_->GetInput().Tap(b.at, 1);
      Frames(1);
    } else {
      TapTarget(Pick(targets));
    }
    Wait(Gap());
  }

  // Gives 0.05 to 0.6 s in 70% of cases, 0.6 to 3 s in 27%, and 5 to 40 s in the last 3%.
  float Gap() {
    const double r = Uniform();
    if (r < 0.70) return static_cast<float>(0.05 + Uniform() * 0.55);
    if (r < 0.97) return static_cast<float>(0.6 + Uniform() * 2.4);
    return static_cast<float>(5 + Uniform() * 35);  // the player looks away
  }

  // --- finding what can be tapped
  bool Excluded(Node* n) const {
    // Declining the agreement closes the game: the run would end there.
    // The settings' return to the title leads to the title's Delete, which
    // throws the run's progress away; the return has its own test, the soak
    // stays in the game where the content is. For the same reason the
    // title's Delete is left alone until the run has entered its start.
    for (Node* p = n; p; p = p->Parent()) {
      // The loop climbs from the node to the root, so a label or picture inside an excluded button
      // is excluded along with it.
      if (p->Name() == "NBtn") return true;
      if (!enteredGame_ && p->Name() == "DeleteDataButton") return true;
      // The grandparent is checked as well, so a button of this name elsewhere stays open to the
      // player.
      if (p->Name() == "ReturnBtn" && p->Parent() && p->Parent()->Parent() &&
          p->Parent()->Parent()->Name() == "SettingPanel")
        return true;
      // The reading options (language, text size, reveal speed...) change
      // how the story reads, not what it does; they have their own tests and
      // a playthrough with all of them on, and the soak keeps to the story.
      if (p->Name().starts_with("Choice") && p->Parent() && p->Parent()->Name().ends_with("Row") &&
          p->Parent()->Parent() && p->Parent()->Parent()->Parent() &&
          p->Parent()->Parent()->Parent()->Name() == "SettingPanel")
        return true;
    }
    return false;
  }

  // Walks the active nodes and keeps a control if a tap at the centre of one of its graphics would
  // really reach it. Controls hidden under something else are thus left out. A node can supply
  // both a click target and a drag target.
  void Collect(std::vector<Target>& targets, std::vector<Target>& drags) {
    Input& in = engine_->GetInput();
    std::set<Node*> seen, seenDrag;
    Walk(engine_->Root(), [&](Node& n) {
      Graphic* g = n.FirstGraphic();
      if (!g || !g->enabled || !g->raycastTarget) return;
      const Vec2 at = CentreOf(n);
      if (Node* drag = DragTargetOf(&n)) {
        Node* hit = in.UnderPointer(at);
        // The node hit may be a child of the one that takes the drag. The set keeps a drag target
        // with several graphics from being listed more than once.
        if (hit && (hit == drag || hit->IsDescendantOf(drag)) && seenDrag.insert(drag).second && !Excluded(drag))
          drags.push_back(Target{hit, at, TargetKind::Drag, 1});
      }
      Node* click = ClickTargetOf(&n);
      if (!click || !Interactable(click) || in.TapTarget(at) != click) return;
      // Comes after the reach test on purpose: a control whose first graphic is covered is not yet
      // marked as seen, and can still be found through another of its graphics.
      if (!seen.insert(click).second || Excluded(click)) return;
      TargetKind kind = TargetKind::Plain;
      // Event objects weigh 5 and the rest 2, which leans the play towards the story. One event
      // among five plain buttons is picked 5 times in 15.
      int weight = 2;
      if (OnSelfOrAncestors<HoldButton>(click, 0)) {
        kind = TargetKind::Hold;
      } else if (OnSelfOrAncestors<EventObj>(click)) {
        kind = TargetKind::Event;
        weight = 5;
      } else if (OnSelfOrAncestors<ItemObj>(click)) {
        kind = TargetKind::Item;
      }
      targets.push_back(Target{in.UnderPointer(at), at, kind, weight});
    });
  }

  // Visits a node before its children. An inactive or destroyed node ends the descent, so
  // everything below it is skipped.
  template <class Fn>
  static void Walk(Node& n, const Fn& fn) {
    if (!n.ActiveSelf() || n.IsDestroyed()) return;
    fn(n);
    for (const auto& c : n.Children()) Walk(*c, fn);
  }

  // The list must not be empty. With weights 5, 2 and 2 the draw runs from 0 to 8; a 6 passes the
  // first entry, leaves 1, and lands on the second. The result refers into the list, so the list
  // must live as long as it is used.
  const Target& Pick(const std::vector<Target>& from) {
    int total = 0;
    for (const auto& t : from) total += t.weight;
    int r = std::uniform_int_distribution<int>(0, total - 1)(rng_);
    for (const auto& t : from) {
      if (r < t.weight) return t;
      r -= t.weight;
    }
    return from.back();
  }

  // --- the player's means
  void Note(const std::string& what) {
    // Called before the input is touched, so if the action brings the process down, the crash note
    // already names it. Counting here is also what moves the main loop towards its limit.
    char t[32];
    std::snprintf(t, sizeof t, "%.2f ", gameTime_);
    tapLog_.push_back(t + what);
    // The oldest entry goes first, which leaves each finding with the most recent run-up to it.
    if (static_cast<int>(tapLog_.size()) > o_.tapLogLength) tapLog_.erase(tapLog_.begin());
    std::snprintf(g_note.last, sizeof g_note.last, "%s", tapLog_.back().c_str());
    ++report_.taps;
    g_note.taps = report_.taps;
  }

  void TapTarget(const Target& t) {
    Note("tap " + Describe(t));
    engine_->GetInput().Tap(t.at);
    Frames(1);
  }

  // Moves 40 to 440 units in a random direction over 3 to 10 steps. Each draw has a statement of
  // its own, which fixes their order for a replay.
  void Drag(const Target& t) {
    const float angle = static_cast<float>(Uniform() * 6.2831853);
    const float length = static_cast<float>(40 + Uniform() * 400);
    const Vec2 to = t.at + Vec2{std::cos(angle) * length, std::sin(angle) * length};
    const int steps = 3 + static_cast<int>(Uniform() * 8);
    char what[64];
    std::snprintf(what, sizeof what, " to (%.0f,%.0f) in %d", to.x, to.y, steps);
    Note("drag " + Describe(t) + what);
    ++report_.drags;
    Input& in = engine_->GetInput();
    in.PointerDown(0, t.at);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      // A frame after each move lets the game see the finger travel. With 4 steps it passes a
      // quarter, a half and three quarters of the way before it arrives.
      in.PointerMove(0, t.at + (to - t.at) * (static_cast<float>(i) / steps));
      Frames(1);
    }
    in.PointerUp(0, to);
    Frames(1);
  }

  // Holds for 0.1 to 2.6 s. The frames must run between press and release, or the game would see
  // no time pass.
  void Hold(const Target& t) {
    const float seconds = static_cast<float>(0.1 + Uniform() * 2.5);
    char what[32];
    std::snprintf(what, sizeof what, " for %.2f s", seconds);
    Note("hold " + Describe(t) + what);
    ++report_.holds;
    Input& in = engine_->GetInput();
    in.PointerDown(0, t.at);
    Wait(seconds);
    in.PointerUp(0, t.at);
    Frames(1);
  }

  // Plays two counted actions, a tap on an owned item and then one on an event object. If either
  // kind is absent it falls back to one ordinary tap, so the step still does something.
  void UseItem(const std::vector<Target>& targets) {
    std::vector<Target> items, events;
    for (const auto& t : targets) {
      if (t.kind == TargetKind::Item) items.push_back(t);
      if (t.kind == TargetKind::Event) events.push_back(t);
    }
    if (items.empty() || events.empty()) {
      TapTarget(Pick(targets));
      return;
    }
    TapTarget(Pick(items));
    Wait(static_cast<float>(0.1 + Uniform() * 0.4));
    ++report_.itemUses;
    // The map may have changed under the finger; tap what is there now.
    std::vector<Target> now, unused;
    Collect(now, unused);
    std::vector<Target> eventsNow;
    for (const auto& t : now)
      if (t.kind == TargetKind::Event) eventsNow.push_back(t);
    if (!eventsNow.empty()) TapTarget(Pick(eventsNow));
  }

  // Rounds to whole frames and runs at least one: 0.5 s becomes 30 frames.
  void Wait(float seconds) {
    Frames(std::max(1, static_cast<int>(seconds / kFrame + 0.5f)));
  }

  // The watchers run after each single frame, not after the whole wait, so a short-lived state is
  // not missed. Reaching the findings limit cuts the wait short.
  void Frames(int n) {
    for (int i = 0; i < n && !Done(); ++i) {
      engine_->Frame(kFrame);
      gameTime_ += kFrame;
      Observe();
    }
  }

  // --- watching
  void Find(const std::string& kind, const std::string& message) {
    // The limit is tested here too, since several watchers can report within one frame.
    if (Done()) return;
    SoakFinding f;
    f.kind = kind;
    f.message = message;
    f.tap = report_.taps;
    f.gameTime = gameTime_;
    f.tapLog = tapLog_;
    report_.findings.push_back(std::move(f));
  }

  bool Expected(const std::string& text) const {
    // Matches anywhere in the line. Empty entries are skipped because an empty string is found in
    // every text and would silence every error.
    for (const auto& e : o_.expectedErrors)
      if (!e.empty() && text.find(e) != std::string::npos) return true;
    return false;
  }

  // The log is read first, because it updates the event counters that the stall checks then use.
  // The previous scene is compared before it is overwritten, so one return to the title counts
  // once.
  void Observe() {
    ReadLog();
    StageManager* stage = StageManager::Instance();
    const int scene = app_->Scenes().CurrentSceneIndex();
    if (scene == kTitleScene && lastScene_ == kGameScene) ++report_.titleReturns;
    if (scene == kGameScene) enteredGame_ = true;
    lastScene_ = scene;
    if (scene == kGameScene && stage) report_.maps.insert(GameManager::playerInfo.mapIndex);
    WatchPanel(stage);
    WatchSave();
    WatchStuck(stage);
  }

  void ReadLog() {
    if (!sink_ || sink_->lines.empty()) return;
    std::vector<LogLine> lines;
    // The lines are taken out before they are handled, so anything logged meanwhile goes into a
    // fresh list and does not disturb this loop.
    lines.swap(sink_->lines);
    for (const auto& l : lines) {
      // ContentEnd is asked last because it also records the map in the report.
      if (l.level == LogLevel::Error && !Expected(l.text) && !ContentEnd(l.text)) Find("error-log", l.text);
      if (l.level != LogLevel::Info) continue;
      int n;
      // Coverage rests on the exact wording of these log lines. If the game's wording changes, the
      // matching set simply stays empty, with no error.
      if ((n = NumberAfter(l.text, "Click")) >= 0) {
        report_.eventsTapped.insert(n);
        loopEvent_ = -1;  // the player moved the story on
        loopRuns_ = 0;
        autoRunsWhileBusy_ = 0;
      }
      else if ((n = NumberAfter(l.text, "Reward")) >= 0) report_.eventsActivated.insert(n);
      else if ((n = NumberAfter(l.text, "对话组")) >= 0) report_.dialogGroups.insert(n);
      else if ((n = NumberAfter(l.text, "执行自动事件")) >= 0) {
        report_.autoEvents.insert(n);
        WatchLoop(n);
        // The dialog group is taken from the event's own record, so it counts without a log line
        // of its own.
        if (auto e = ResManager::Instance().GetAutoEventByIndex(n); e && !e->isEmpty && e->showText > 0)
          report_.dialogGroups.insert(e->showText);
      } else if ((n = NumberAfter(l.text, "执行手机事件")) >= 0) {
        report_.phoneEvents.insert(n);
      }
    }
  }

  // The stage's "地图N没有记录，保留当前地图" for a map of a chapter that has
  // no map at all in this content: the story's door to a chapter not
  // written yet, not a fault. Any other missing map is.
  bool ContentEnd(const std::string& text) {
    static const std::string kPrefix = "地图", kMissing = "没有记录";
    if (text.compare(0, kPrefix.size(), kPrefix) != 0) return false;
    const size_t at = text.find(kMissing, kPrefix.size());
    // At most 8 bytes may stand between the two texts, so the number fits an int. "地图45没有记录" has 2
    // and gives map 45.
    if (at == std::string::npos || at == kPrefix.size() || at - kPrefix.size() > 8) return false;
    int map = 0;
    for (size_t i = kPrefix.size(); i < at; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      map = map * 10 + (text[i] - '0');
    }
    const int chapter = code::ChapterOfMap(map);
    if (chapter == 0) return false;
    // One map of the same chapter in the content is enough to make the absent one a fault.
    for (const auto& m : ResManager::Instance().mapDataList)
      if (code::ChapterOfMap(m->index) == chapter) return false;
    report_.contentEnds.insert(map);
    return true;
  }

  void WatchPanel(StageManager* stage) {
    Node* open = stage ? stage->OpenPanel() : nullptr;
    const std::string name = open ? open->Name() : std::string();
    if (name == panelName_) return;
    // A panel counts as solved if the player's state differs from the copy taken when it opened;
    // looking in and leaving without a change does not count. Going straight from one panel to
    // another closes the first and opens the second in the same frame.
    if (!panelName_.empty() && !(GameManager::playerInfo == panelState_)) ++report_.panelsSolved[panelName_];
    panelName_ = name;
    if (!name.empty()) {
      ++report_.panelsOpened[name];
      panelState_ = GameManager::playerInfo;
    }
  }

  void WatchSave() {
    std::string stored = prefs_->GetString("TempData", "");
    if (stored == lastSave_) return;
    // Remembered before the checks, so a faulty string is reported once and not on every frame.
    lastSave_ = stored;
    if (stored.empty()) return;  // deleted at the title
    ++report_.saves;
    SaveData back;
    std::string error;
    if (!ReadSaveString(stored, back, error, SaveLog::Quiet)) {
      Find("save", "the stored save string does not read back (" + error + "): " + stored);
      return;
    }
    // Reading and writing back must give the same text, which catches a field that is lost or
    // altered on the way even when the string reads without error.
    if (WriteSaveString(back, SaveLog::Quiet) != stored) {
      Find("save", "the stored save string does not write back the same: " + stored);
      return;
    }
    // Written this frame from the state in memory: the two must agree. On a
    // map with no record (an ending's way on into a chapter not shipped) the
    // save keeps the last map entered instead; all else must agree.
    SaveData memory = GameManager::playerInfo;
    if (!ResManager::Instance().GetMapDataByIndex(memory.mapIndex)) memory.mapIndex = back.mapIndex;
    if (app_->Scenes().CurrentSceneIndex() == kGameScene && !(back == memory))
      Find("save", "the stored save string differs from the state in memory: stored " + stored + ", memory " +
                       WriteSaveString(GameManager::playerInfo, SaveLog::Quiet));
  }

  // An automatic event that never stops being due runs again and again
  // while the player can only read: scripted play soft-locks there, and a
  // player does too, even though the screen keeps changing.
  static constexpr int kLoopRuns = 10;
  // Called once for each automatic event run. Two events taking turns keep resetting this count to
  // 1, so that case is left to the busy watch, which uses the total kept in autoRunsWhileBusy_.
  void WatchLoop(int autoEvent) {
    ++autoRunsWhileBusy_;
    if (autoEvent != loopEvent_) {
      loopEvent_ = autoEvent;
      loopRuns_ = 0;
    }
    // Tests for equality, so the tenth run reports and the eleventh stays silent until a tap or
    // another event starts the count again.
    if (++loopRuns_ == kLoopRuns) {
      char buf[200];
      std::snprintf(buf, sizeof buf,
                    "automatic event %d ran %d times in a row with no tap of the player's between, on map %d: it "
                    "never stops being due",
                    autoEvent, loopRuns_, GameManager::playerInfo.mapIndex);
      Find("loop", buf);
    }
  }

  // The game held busy for many times the soft-lock time while automatic
  // events keep firing (a loop through several events).
  void WatchBusyWhileEventsFire(bool busy) {
    // A single frame that is not busy ends the stretch and clears the clock, the count and the
    // reported mark together.
    if (!busy) {
      busySince_ = -1;
      autoRunsWhileBusy_ = 0;
      busyLoopReported_ = false;
      return;
    }
    if (busySince_ < 0) busySince_ = gameTime_;
    // Both limits must be met, so a long scene with few events is not reported here. With a
    // stuckSeconds of 30, it takes over 300 s of busy time and at least 10 events.
    if (!busyLoopReported_ && gameTime_ - busySince_ > 10 * o_.stuckSeconds && autoRunsWhileBusy_ >= kLoopRuns) {
      busyLoopReported_ = true;
      char buf[200];
      std::snprintf(buf, sizeof buf, "busy for %.0f s of game time while %d automatic events ran, on map %d",
                    gameTime_ - busySince_, autoRunsWhileBusy_, GameManager::playerInfo.mapIndex);
      Find("loop", buf);
    }
  }

  void WatchStuck(StageManager* stage) {
    MaskManager* mask = MaskManager::Instance();
    const bool inGame = app_->Scenes().CurrentSceneIndex() == kGameScene && stage;
    const bool busy = inGame && stage_access::Busy();
    const bool covered = inGame && mask && mask->IsCovered();
    WatchBusyWhileEventsFire(busy);
    // A line on the screen waits for the player, not for the game: the clock
    // restarts once it is read.
    DialogPanel* dialog = stage ? stage->dialogPanel.Get() : nullptr;
    const bool reading = (dialog && dialog->GetNode()->ActiveInHierarchy()) ||
                         (mask && mask->maskText && mask->maskText->GetNode()->ActiveInHierarchy());
    if ((busy || covered) && !reading) {
      // Time and action count are taken when the hold begins, so the finding can point to the
      // action that led into it and not to the moment of the report.
      if (heldSince_ < 0) {
        heldSince_ = gameTime_;
        heldSinceTap_ = report_.taps;
      }
      // One report for each hold; the mark is cleared when the game is free again or a line is
      // being read.
      if (gameTime_ - heldSince_ > o_.stuckSeconds && !stuckReported_) {
        stuckReported_ = true;
        std::string what;
        if (stage_access::Busy()) what += " busy (held by " + stage_access::BusyHolder() + ")";
        if (stage && stage->Searching()) what += " searching";
        if (covered) what += " mask-covered";
        if (stage && stage->MessageWaiting()) what += " message-waiting";
        char buf[200];
        std::snprintf(buf, sizeof buf, "held for %.0f s of game time since tap %d (at %.2f) on map %d (%d tweens running):",
                      gameTime_ - heldSince_, heldSinceTap_, heldSince_, GameManager::playerInfo.mapIndex,
                      engine_->Tweens().ActiveCount());
        Find("soft-lock", buf + what);
      }
    } else {
      heldSince_ = -1;
      stuckReported_ = false;
    }
    // Nothing to tap for long: checked once a second, the walk is not free.
    if (++framesSinceTargets_ >= 60) {
      // Sixty frames make one second at the fixed step. Collect leaves out the excluded controls,
      // so a screen offering nothing else counts as empty too.
      framesSinceTargets_ = 0;
      std::vector<Target> t, d;
      Collect(t, d);
      if (!t.empty() || !d.empty()) {
        emptySince_ = -1;
      } else {
        if (emptySince_ < 0) emptySince_ = gameTime_;
        if (gameTime_ - emptySince_ > o_.stuckSeconds) {
          char buf[120];
          std::snprintf(buf, sizeof buf, "nothing to tap for %.0f s of game time (scene %d, map %d)",
                        gameTime_ - emptySince_, app_->Scenes().CurrentSceneIndex(), GameManager::playerInfo.mapIndex);
          Find("soft-lock", buf);
          // Restarting the clock repeats the finding after each further stuckSeconds. This
          // eventually reaches the findings limit and ends a run that can no longer count any
          // action.
          emptySince_ = gameTime_;
        }
      }
    }
  }

  // --- what the content has and the run never reached
  void Totals() {
    // Compares the loaded content with what the watchers recorded. A normal event counts as
    // reached if it was either tapped or activated, and empty automatic records are left out.
    report_.gameSeconds = gameTime_;
    const ResManager& reg = ResManager::Instance();
    for (const auto& e : reg.normalEventDataList)
      if (e && !report_.eventsActivated.count(e->index) && !report_.eventsTapped.count(e->index))
        report_.neverEvents.push_back(e->index);
    for (const auto& e : reg.autoEventDataList)
      if (e && !e->isEmpty && !report_.autoEvents.count(e->index)) report_.neverAutoEvents.push_back(e->index);
    for (const auto& g : reg.dialogGroupDataList)
      if (g && !report_.dialogGroups.count(g->index)) report_.neverDialogGroups.push_back(g->index);
    for (const auto& m : reg.mapDataList)
      if (m && !report_.maps.count(m->index)) report_.neverMaps.push_back(m->index);
    // Several events can open the same panel, so a set keeps each name once. The names must equal
    // the node names WatchPanel recorded, or a panel would be listed as never opened.
    std::set<std::string> panels;
    auto addPanel = [&](GamePanel value) {
      if (const PanelRow* row = FindPanelRow(value); row && row->templateName && *row->templateName)
        panels.insert(row->templateName);
    };
    for (const auto& e : reg.normalEventDataList)
      if (e) addPanel(e->showGamePanel);
    for (const auto& e : reg.autoEventDataList)
      if (e) addPanel(e->showGamePanel);
    for (const auto& p : panels)
      if (!report_.panelsOpened.count(p)) report_.neverPanels.push_back(p);
  }

  double Uniform() { return std::uniform_real_distribution<double>(0, 1)(rng_); }

  SoakOptions o_;
  std::mt19937_64 rng_;
  SoakReport report_;
  SoakSink* sink_ = nullptr;
  GameApp* app_ = nullptr;
  Engine* engine_ = nullptr;
  Prefs* prefs_ = nullptr;
  // Sum of the fixed frame steps, not real time.
  double gameTime_ = 0;
  std::vector<std::string> tapLog_;
  bool enteredGame_ = false;  // the game scene has been up once
  int lastScene_ = -1;
  std::string panelName_;
  // The player's state when the current panel opened, for comparison when it closes.
  SaveData panelState_;
  std::string lastSave_;
  // Negative means the clock is not running; busySince_ and emptySince_ follow the same rule.
  double heldSince_ = -1;
  int heldSinceTap_ = 0;
  bool stuckReported_ = false;
  int loopEvent_ = -1;  // the automatic event run last, and how often in a row
  int loopRuns_ = 0;
  double busySince_ = -1;
  int autoRunsWhileBusy_ = 0;
  bool busyLoopReported_ = false;
  double emptySince_ = -1;
  int framesSinceTargets_ = 0;
};

}  // namespace

// The second entry matches the "soak:" that begins the error texts in SoakAds. Change the two
// together, or the ads' planned failures turn into findings.
std::vector<std::string> SoakOptions::DefaultExpectedErrors() {
  // An activation that unlocks no hint page says so at error level; the
  // data has many such events and the player sees nothing of it.
  // The ad double's own refusals come back as the gate's error lines.
  return {"莫得", "message = soak:"};
}

SoakReport RunSoak(const SoakOptions& options) {
  // The handlers are installed once per process and stay for later runs. They read the single
  // crash note, so runs must follow one another and not overlap.
  static bool handlers = false;
  if (!handlers) {
    handlers = true;
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(sig, SoakOnSignal);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(WriteCrashNote);
  }
  return Soak(options).Run();
}

// Used for both the crash note and the replay command of each finding, so the two name the start
// in the same way.
std::string SoakReport::StartArgument() const {
  return startName.empty() ? "--chapter " + std::to_string(chapter) : startName;
}

// Builds the JSON by hand, so free text has to go through Quote. Times are cut to whole seconds,
// 12.9 becoming 12, and tapped events and dialog groups appear as counts where the other sets are
// listed in full.
std::string SoakReport::ToJson() const {
  std::ostringstream o;
  o << "{\"seed\":" << seed << ",\"chapter\":" << chapter;
  if (!startName.empty()) o << ",\"start\":" << Quote(startName);
  o << ",\"taps\":" << taps << ",\"drags\":" << drags
    << ",\"holds\":" << holds << ",\"itemUses\":" << itemUses << ",\"emptyScreens\":" << emptyScreens
    << ",\"gameSeconds\":" << static_cast<long long>(gameSeconds) << ",\"saves\":" << saves
    << ",\"titleReturns\":" << titleReturns << ",\"ads\":{\"shown\":" << ads << ",\"granted\":" << adsGranted
    << ",\"closedEarly\":" << adsClosedEarly << ",\"unavailable\":" << adsUnavailable << "}";
  o << ",\"coverage\":{\"maps\":" << JoinInts(maps) << ",\"eventsTapped\":" << eventsTapped.size()
    << ",\"eventsActivated\":" << JoinInts(eventsActivated) << ",\"autoEvents\":" << JoinInts(autoEvents)
    << ",\"phoneEvents\":" << JoinInts(phoneEvents) << ",\"dialogGroups\":" << dialogGroups.size();
  auto panelMap = [&](const std::map<std::string, int>& m) {
    std::string s = "{";
    bool first = true;
    for (const auto& [k, v] : m) {
      s += (first ? "" : ",") + Quote(k) + ":" + std::to_string(v);
      first = false;
    }
    return s + "}";
  };
  o << ",\"panelsOpened\":" << panelMap(panelsOpened) << ",\"panelsSolved\":" << panelMap(panelsSolved) << "}";
  o << ",\"never\":{\"maps\":" << JoinInts(neverMaps) << ",\"events\":" << JoinInts(neverEvents)
    << ",\"autoEvents\":" << JoinInts(neverAutoEvents) << ",\"dialogGroups\":" << JoinInts(neverDialogGroups)
    << ",\"panels\":[";
  for (size_t i = 0; i < neverPanels.size(); ++i) o << (i ? "," : "") << Quote(neverPanels[i]);
  o << "]}";
  o << ",\"contentEnds\":" << JoinInts(contentEnds);
  o << ",\"sounds\":" << sounds.ToJson();
  o << ",\"findings\":[";
  for (size_t i = 0; i < findings.size(); ++i) {
    const SoakFinding& f = findings[i];
    // The replay asks for one action more than the finding's count, 42 for a finding at 41, so the
    // run does not stop before the waits that follow the last action.
    o << (i ? "," : "") << "{\"kind\":" << Quote(f.kind) << ",\"message\":" << Quote(f.message)
      << ",\"tap\":" << f.tap << ",\"gameTime\":" << static_cast<long long>(f.gameTime) << ",\"replay\":"
      << Quote("youhe-tool soak --seed " + std::to_string(seed) + " " + StartArgument() + " --taps " +
               std::to_string(f.tap + 1))
      << ",\"tapLog\":[";
    for (size_t k = 0; k < f.tapLog.size(); ++k) o << (k ? "," : "") << Quote(f.tapLog[k]);
    o << "]}";
  }
  o << "]}";
  return o.str();
}

}  // namespace yh

#include "autoplay/Prover.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "autoplay/PanelSolutions.h"
#include "content/CodeConstants.h"
#include "content/Records.h"
#include "content/ResManager.h"
#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetLoader.h"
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
#include "stage/PhonePanel.h"
#include "stage/SmallMapObj.h"
#include "stage/StageManager.h"
#include "autoplay/HeadlessGame.h"
#include "game/GameApp.h"
#include "autoplay/PlayScript.h"
#include "startup/SceneLoader.h"
#include "state/DataLoader.h"
#include "state/GameManager.h"
#include "state/SaveData.h"
#include "state/SaveString.h"
#include "ui/ADManager.h"
#include "ui/ItemObj.h"
#include "ui/MainPanel.h"
#include "ui/MaskManager.h"
#include "ui/StageAccess.h"

namespace yh {

namespace {

using json = nlohmann::json;
using PrefList = std::vector<std::pair<std::string, int>>;

constexpr int kGameScene = 2;
constexpr const char* kStartButton = "Title/LoadingData/StartButton";
constexpr const char* kItemPopupClose = "Game/UIRoot/ItemInfo/ItemTips/Panel/CloseBtn";
// The panels that end a chapter: reaching one is reaching that ending.
const std::set<std::string> kEndingPanels = {"EndingObj", "Ending2Obj", "ToadDoorObj"};

// ---------------------------------------------------------------- records

// Where a state is restored from: the save and story preferences a
// continuing player's game reads, then the lines that lead from there to a
// panel or small map open over the map.
struct Recipe {
  std::string save;
  PrefList prefs;
  std::vector<std::string> lines;
};

struct Observation {
  std::string key;
  std::string context;  // "", "small N", "panel NAME"
  std::string save;     // the stored save string
  std::string memory;   // the state in memory, as a save string
  PrefList prefs;
  std::string ending;        // the ending panel open, or ""
  std::vector<int> visible;  // event records whose conditions hold
  std::vector<int> shown;    // event objects on the screen
  std::vector<int> items;
  int hint = -1;  // the record the hint book offers
  bool hintStale = false;
};

struct MoveResult {
  std::vector<std::string> lines;
  std::string stuck;  // the game never came back to a quiet screen
  Observation after;
  std::vector<int> rewards;      // events whose activation wrote its reward, with items or additions
  std::vector<int> itemsGained;  // items added
  std::vector<std::string> errors;
  int scenes = 0;  // automatic events and phone messages run
  Observation before;  // where the move was made (after walking there)
};

struct Coverage {
  std::set<int> events, autoEvents, dialogs, items, tips;
  void Merge(const Coverage& o) {
    events.insert(o.events.begin(), o.events.end());
    autoEvents.insert(o.autoEvents.begin(), o.autoEvents.end());
    dialogs.insert(o.dialogs.begin(), o.dialogs.end());
    items.insert(o.items.begin(), o.items.end());
    tips.insert(o.tips.begin(), o.tips.end());
  }
};

struct Expansion {
  std::string restoreError;
  Observation self;
  // The state's identity with the maps it can walk between in place of its
  // own map ("" = self.key).
  std::string group;
  std::vector<MoveResult> moves;
  int tried = 0;  // moves tried, including those not available here
  Coverage coverage;
};

// --- JSON for the workers' pipe
json ToJ(const PrefList& p) {
  json a = json::array();
  for (const auto& [k, v] : p) a.push_back({k, v});
  return a;
}
PrefList PrefsOf(const json& a) {
  PrefList p;
  for (const auto& e : a) p.emplace_back(e[0].get<std::string>(), e[1].get<int>());
  return p;
}
json ToJ(const Recipe& r) { return {{"save", r.save}, {"prefs", ToJ(r.prefs)}, {"lines", r.lines}}; }
Recipe RecipeOf(const json& j) {
  return Recipe{j["save"].get<std::string>(), PrefsOf(j["prefs"]), j["lines"].get<std::vector<std::string>>()};
}
json ToJ(const Observation& o) {
  return {{"key", o.key},       {"context", o.context}, {"save", o.save},       {"memory", o.memory},
          {"prefs", ToJ(o.prefs)}, {"ending", o.ending},   {"visible", o.visible}, {"shown", o.shown},
          {"items", o.items},   {"hint", o.hint},       {"stale", o.hintStale}};
}
Observation ObservationOf(const json& j) {
  Observation o;
  o.key = j["key"];
  o.context = j["context"];
  o.save = j["save"];
  o.memory = j["memory"];
  o.prefs = PrefsOf(j["prefs"]);
  o.ending = j["ending"];
  o.visible = j["visible"].get<std::vector<int>>();
  o.shown = j["shown"].get<std::vector<int>>();
  o.items = j["items"].get<std::vector<int>>();
  o.hint = j["hint"];
  o.hintStale = j["stale"];
  return o;
}
json ToJ(const Coverage& c) {
  return {{"e", c.events}, {"a", c.autoEvents}, {"d", c.dialogs}, {"i", c.items}, {"t", c.tips}};
}
Coverage CoverageOf(const json& j) {
  Coverage c;
  c.events = j["e"].get<std::set<int>>();
  c.autoEvents = j["a"].get<std::set<int>>();
  c.dialogs = j["d"].get<std::set<int>>();
  c.items = j["i"].get<std::set<int>>();
  c.tips = j["t"].get<std::set<int>>();
  return c;
}
json ToJ(const Expansion& e) {
  json moves = json::array();
  for (const auto& m : e.moves)
    moves.push_back({{"lines", m.lines},
                     {"stuck", m.stuck},
                     {"after", ToJ(m.after)},
                     {"rewards", m.rewards},
                     {"gained", m.itemsGained},
                     {"errors", m.errors},
                     {"scenes", m.scenes},
                     {"before", ToJ(m.before)}});
  return {{"error", e.restoreError}, {"self", ToJ(e.self)}, {"group", e.group}, {"moves", moves},
          {"tried", e.tried},        {"coverage", ToJ(e.coverage)}};
}
Expansion ExpansionOf(const json& j) {
  Expansion e;
  e.restoreError = j["error"];
  e.self = ObservationOf(j["self"]);
  e.group = j["group"];
  e.tried = j["tried"];
  e.coverage = CoverageOf(j["coverage"]);
  for (const auto& m : j["moves"]) {
    MoveResult r;
    r.lines = m["lines"].get<std::vector<std::string>>();
    r.stuck = m["stuck"];
    r.after = ObservationOf(m["after"]);
    r.rewards = m["rewards"].get<std::vector<int>>();
    r.itemsGained = m["gained"].get<std::vector<int>>();
    r.errors = m["errors"].get<std::vector<std::string>>();
    r.scenes = m["scenes"];
    r.before = ObservationOf(m["before"]);
    e.moves.push_back(std::move(r));
  }
  return e;
}

// ---------------------------------------------------------------- the game

// Rewarded videos that are always granted at once, or never come (no fill:
// the gate says an ad is loading and grants nothing).
class ProveAds : public RewardedVideoService {
 public:
  explicit ProveAds(bool fail) : fail_(fail) {}
  void Load(const RewardedVideoRequest&, std::shared_ptr<RewardedVideoLoadListener> listener) override {
    if (fail_) listener->OnError(-1, "prove: no fill");
    else listener->OnLoaded();
  }
  void Show(std::shared_ptr<RewardedVideoShowListener> listener) override {
    ++shows;
    if (fail_) {
      listener->OnError(VideoErrorKind::Show, -2, "prove: offline");
      return;
    }
    listener->OnShown();
    listener->OnVideoComplete();
    listener->OnRewardVerified(true);
    listener->OnClosed();
  }
  int shows = 0;
  int asked = 0;  // show requests the gate received (counted by the toast as well)

 private:
  bool fail_;
};

class Sink : public LogSink {
 public:
  void Write(LogLevel level, std::string_view text) override { lines.push_back({level, std::string(text)}); }
  std::vector<LogLine> lines;
};

int NumberAfter(const std::string& text, const std::string& prefix, bool wholeRest = true) {
  if (text.compare(0, prefix.size(), prefix) != 0 || text.size() == prefix.size()) return -1;
  int v = 0;
  size_t i = prefix.size();
  bool neg = false;
  if (text[i] == '-') {
    neg = true;
    ++i;
  }
  size_t digits = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
    v = v * 10 + (text[i] - '0');
    if (v > 100000000) return -1;
  }
  if (!digits || (wholeRest && i != text.size())) return -1;
  return neg ? -v : v;
}

bool Holds(const SaveData& s, const std::vector<int>& switches, const VariableMap& vars) {
  for (int sw : switches) {
    const bool* on = s.switchList.Find(sw);
    if (!on || !*on) return false;
  }
  for (const auto& [n, cond] : vars) {
    const int* v = s.variableList.Find(n);
    if (!CompareVariable(v ? *v : 0, cond)) return false;
  }
  return true;
}

// A state's identity: what the save holds as a player's game reads it
// (absent switches off, absent variables 0, items in any order), the story
// preferences and what is open over the map.
std::string CanonicalKey(const SaveData& s, const PrefList& prefs, const std::string& context) {
  std::ostringstream k;
  std::vector<int> on;
  for (const auto& [n, v] : s.switchList)
    if (v) on.push_back(n);
  std::sort(on.begin(), on.end());
  k << "S";
  for (int n : on) k << ' ' << n;
  std::vector<std::pair<int, int>> vars;
  for (const auto& [n, v] : s.variableList)
    if (v) vars.emplace_back(n, v);
  std::sort(vars.begin(), vars.end());
  k << "|V";
  for (auto [n, v] : vars) k << ' ' << n << '=' << v;
  std::vector<std::tuple<int, int, bool>> items;
  for (const auto& i : s.itemList) items.emplace_back(i.itemIndex, i.itemCount, i.unlocked);
  std::sort(items.begin(), items.end());
  k << "|I";
  for (auto [n, c, u] : items) k << ' ' << n << 'x' << c << (u ? "u" : "");
  k << "|M" << s.mapIndex << " H" << s.selfHp << " P" << s.showMessage << "|F";
  for (const auto& [key, v] : prefs) k << ' ' << key << '=' << v;
  k << "|C" << context;
  return k.str();
}

bool ActiveNode(const Node* n) { return n && n->ActiveInHierarchy(); }

Vec2 CentreOf(const Node& node) {
  Rect r = node.LocalRect();
  return node.WorldTransform().Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
}

bool Interactable(Node* target) {
  for (const auto& c : target->Components()) {
    if (!c->enabled) continue;
    if (auto* b = dynamic_cast<Button*>(c.get())) return b->interactable;
    if (auto* t = dynamic_cast<Toggle*>(c.get())) return t->interactable;
    if (dynamic_cast<HoldButton*>(c.get())) return false;  // held by the finishing paths, not tapped
    if (c->HandlesClick()) return true;
  }
  return false;
}

template <class Fn>
void Walk(Node& n, const Fn& fn) {
  if (!n.ActiveSelf() || n.IsDestroyed()) return;
  fn(n);
  for (const auto& c : n.Children()) Walk(*c, fn);
}

class Session {
 public:
  Session(const ProveOptions& o, bool videosFail) : o_(o), ads_(videosFail), videosFail_(videosFail) {
    sink_ = std::make_shared<Sink>();
    Log::AddSink(sink_);
  }
  ~Session() {
    runner_.reset();
    if (app_) ADManager::Instance().Shutdown();
    app_.reset();
    Log::RemoveSink(sink_);
  }

  // Expands a state: every move from it. On the map with nothing open, the
  // maps the player can walk to without changing anything else are part of
  // the state: their moves are its moves, reached by walking there first.
  Expansion Expand(const Recipe& recipe) {
    Expansion e;
    std::vector<std::string> tail;
    if (auto bad = Restore(recipe, &tail)) {
      e.restoreError = *bad;
      return e;
    }
    Harvest(e.coverage, nullptr);
    e.self = Observe(&e.coverage);
    e.group = e.self.key;
    struct Place {
      Recipe recipe;
      std::vector<std::string> walk;  // the lines that lead here from the state's own map
      Observation obs;
    };
    std::vector<Place> places{{recipe, tail, e.self}};
    const bool walks = recipe.lines.empty() && e.self.context.empty() && e.self.ending.empty() && SameSave(recipe.save, e.self.memory);
    std::set<int> maps{MapIndexOf(e.self.memory)};
    bool fresh = true;
    for (size_t p = 0; p < places.size(); ++p) {
      if (p > 0) {
        if (auto bad = Restore(places[p].recipe, nullptr)) {
          e.restoreError = "walking to a map again failed: " + *bad;
          return e;
        }
        Harvest(e.coverage, nullptr);
        places[p].obs = Observe(&e.coverage);
        fresh = true;
      }
      const Place here = places[p];
      std::vector<std::vector<std::string>> moves = Moves(here.obs, e.coverage);
      for (auto& move : moves) {
        ++e.tried;
        if (!fresh) {
          if (auto bad = Restore(here.recipe, nullptr)) {
            e.restoreError = "a second restore failed: " + *bad;
            return e;
          }
        }
        fresh = false;
        sink_->lines.clear();
        MoveResult r;
        r.lines = here.walk;
        if (p > 0) r.lines.push_back("read");
        if (!Play(move, r)) {  // not a move from here
          if (move.size() > 2 && std::getenv("YOUHE_PROVE_DEBUG"))
            std::fprintf(stderr, "prove: a finishing path does not play in %s: %s\n", here.obs.context.c_str(),
                         lastFailure_.c_str());
          continue;
        }
        Tail(r);
        Harvest(e.coverage, &r);
        r.after = Observe(&e.coverage);
        if (const char* watch = std::getenv("YOUHE_PROVE_WATCH"); watch && here.obs.context.find(watch) != std::string::npos)
        {
          std::string all;
          for (const auto& l : move) all += (all.empty() ? "" : "; ") + l;
          std::fprintf(stderr, "prove: in %s: %s -> %s%s\n", here.obs.context.c_str(), all.c_str(),
                       r.after.key == here.obs.key ? "no change" : r.after.context.c_str(), r.stuck.c_str());
        }
        if (walks && IsWalk(here.obs, r)) {
          const int to = MapIndexOf(r.after.memory);
          if (maps.insert(to).second) {
            Recipe there{r.after.save, r.after.prefs, {}};
            places.push_back(Place{there, r.lines, {}});
          }
          continue;
        }
        r.before = here.obs;
        e.moves.push_back(std::move(r));
      }
    }
    if (walks) {
      SaveData s;
      std::string why;
      ReadSaveString(e.self.memory, s, why, SaveLog::Quiet);
      s.mapIndex = 0;
      std::string where;
      for (int m : maps) where += " " + std::to_string(m);
      e.group = CanonicalKey(s, e.self.prefs, e.self.context) + "|W" + where;
    }
    return e;
  }

  // Dying and being revived on a quiet map state: the state with one heart
  // left, taps on nothing until the ghost takes it, the death panel's
  // revive (a video granted). Nothing but the hearts may change, and a
  // continuing player's save must come back to the same state.
  struct Revival {
    std::vector<std::string> lines;  // what the player did (taps on nothing as a comment)
    std::string problem;             // "" = revived with nothing lost
  };
  Revival Revive(const Recipe& recipe) {
    Revival out;
    SaveData s;
    std::string why;
    if (!ReadSaveString(recipe.save, s, why, SaveLog::Quiet)) {
      out.problem = "the save does not read: " + why;
      return out;
    }
    s.selfHp = 1;
    Recipe one{WriteSaveString(s, SaveLog::Quiet), recipe.prefs, {}};
    if (auto bad = Restore(one, nullptr)) {
      out.problem = "the state with one heart could not be entered: " + *bad;
      return out;
    }
    sink_->lines.clear();
    const Observation before = Observe(nullptr);
    MainPanel* main = MainPanel::Instance();
    Button* background = stage_access::BackgroundButton();
    if (!main || !main->deathTips || !main->reviveBtn || !background) {
      out.problem = "no main panel, death panel or map background";
      return out;
    }
    // A spot where a tap hits nothing but the map's background.
    Input& in = app_->GetEngine().GetInput();
    std::optional<Vec2> spot;
    for (float y = 200; y < 1400 && !spot; y += 50)
      for (float x = 40; x < 700 && !spot; x += 40)
        if (in.TapTarget({x, y}) == background->GetNode()) spot = Vec2{x, y};
    if (!spot) {
      out.problem = "no spot on the map where a tap hits nothing";
      return out;
    }
    out.lines.push_back("# one heart left, then taps on nothing at (" + std::to_string(static_cast<int>(spot->x)) + ", " +
                        std::to_string(static_cast<int>(spot->y)) + ") until the ghost comes");
    for (int i = 0; i < 60 && !ActiveNode(main->deathTips); ++i) {
      in.Tap(*spot);
      runner_->Frame();
      if (i % 10 == 9) runner_->Advance(1);
    }
    runner_->Advance(2);
    if (!ActiveNode(main->deathTips)) {
      out.problem = "sixty taps on nothing did not take the last heart";
      return out;
    }
    const std::string revive = "tap " + main->reviveBtn->GetNode()->PathFromRoot();
    MoveResult r;
    if (!Play({revive}, r)) {
      out.problem = "the revive button does not play: " + lastFailure_;
      return out;
    }
    Tail(r);
    out.lines.insert(out.lines.end(), r.lines.begin(), r.lines.end());
    Coverage ignored;
    Harvest(ignored, &r);
    const Observation after = Observe(nullptr);
    if (!r.stuck.empty()) out.problem = "after the revive: " + r.stuck;
    else if (ActiveNode(main->deathTips)) out.problem = "the death panel stays after the video";
    else if (after.key != before.key)
      out.problem = "the revived game differs from the game before the death: " + Describe(before.memory) + " became " +
                    Describe(after.memory) + " (" + before.key + " / " + after.key + ")";
    else if (!SameSave(after.save, after.memory))
      out.problem = "the stored save is not the revived game: a player who leaves now continues from " +
                    Describe(after.save);
    if (!out.problem.empty()) return out;
    // A continuing player comes back to the same state.
    Recipe stored{after.save, after.prefs, {}};
    if (auto bad = Restore(stored, nullptr)) {
      out.problem = "the save after the revive does not restore: " + *bad;
      return out;
    }
    const Observation again = Observe(nullptr);
    if (again.key != after.key)
      out.problem = "continuing from the save after the revive gives another state: " + again.key;
    return out;
  }

  // The phone opened with no message waiting and its camera tried, then
  // closed: what the phone says there counts as reached. Nothing the story
  // keeps changes, so it is a look and not a move.
  void LookThroughCamera(const Recipe& recipe, Coverage& cov) {
    if (Restore(recipe, nullptr)) return;
    sink_->lines.clear();
    MoveResult r;
    if (!Play({"phone", "advance 0.5", "tap Game/PhonePanel/CameraBtn"}, r)) return;
    Tail(r);
    Play({"tap Game/PhonePanel/ExitBtn"}, r);
    Tail(r);
    Harvest(cov, nullptr);
  }

  // A save string's map and story step.
  static std::string Describe(const std::string& save) {
    SaveData s;
    std::string why;
    if (!ReadSaveString(save, s, why, SaveLog::Quiet)) return "an unreadable save";
    const int* step = s.variableList.Find(5);
    std::string items;
    for (const auto& i : s.itemList) items += " " + std::to_string(i.itemIndex);
    return "map " + std::to_string(s.mapIndex) + " at step " + std::to_string(step ? *step : 0) + " with" +
           (items.empty() ? " no items" : " items" + items) + ", " + std::to_string(s.selfHp) + " hearts";
  }

 private:
  static int MapIndexOf(const std::string& save) {
    SaveData s;
    std::string why;
    return ReadSaveString(save, s, why, SaveLog::Quiet) ? s.mapIndex : -1;
  }
  static bool SameSave(const std::string& a, const std::string& b) {
    SaveData x, y;
    std::string why;
    if (!ReadSaveString(a, x, why, SaveLog::Quiet) || !ReadSaveString(b, y, why, SaveLog::Quiet)) return false;
    return CanonicalKey(x, {}, "") == CanonicalKey(y, {}, "");
  }
  // Walking: another map, and nothing else changed or ran; the save is written.
  static bool IsWalk(const Observation& before, const MoveResult& r) {
    const Observation& a = r.after;
    if (r.scenes || !r.errors.empty() || !r.stuck.empty() || !a.context.empty() || !a.ending.empty()) return false;
    if (a.prefs != before.prefs || !SameSave(a.save, a.memory)) return false;
    SaveData x, y;
    std::string why;
    if (!ReadSaveString(before.memory, x, why, SaveLog::Quiet) || !ReadSaveString(a.memory, y, why, SaveLog::Quiet)) return false;
    if (x.mapIndex == y.mapIndex) return false;
    x.mapIndex = y.mapIndex = 0;
    return CanonicalKey(x, {}, "") == CanonicalKey(y, {}, "");
  }

  // --- restoring a state the way a continuing player's game does: the
  // stored save read into the story state, the game scene entered.
  std::optional<std::string> Restore(const Recipe& r, std::vector<std::string>* tail) {
    opener_ = -1;
    if (!app_) {
      if (auto bad = Launch(r)) return bad;
    } else {
      SetPrefs(r);
      DataLoader::DataStr = r.save;
      std::string why;
      if (!ReadSaveString(r.save, GameManager::playerInfo, why, SaveLog::Quiet)) return "the save does not read: " + why;
      if (!SceneLoader::Instance().OpenScene(kGameScene)) return std::string("the game scene did not open");
      runner_->Frame();
      if (!StageManager::Instance()) return std::string("no stage after the game scene opened");
      runner_->Advance(1);
    }
    MoveResult quiet;
    Tail(quiet);
    if (!quiet.stuck.empty()) return "after the restore: " + quiet.stuck;
    if (tail) *tail = quiet.lines;
    for (const auto& line : r.lines) {
      MoveResult ignored;
      if (!Play({line}, ignored)) return "the line \"" + line + "\" no longer plays: " + lastFailure_;
    }
    return std::nullopt;
  }

  void SetPrefs(const Recipe& r) {
    prefs_->DeleteAll();
    prefs_->SetString("Agreement", "ture");
    for (const auto& [k, v] : r.prefs) prefs_->SetInt(k, v);
    prefs_->SetString("TempData", r.save);
  }

  std::optional<std::string> Launch(const Recipe& r) {
    prefs_ = std::make_unique<MemoryPrefs>();
    SetPrefs(r);
    app_ = std::make_unique<GameApp>(HeadlessGameOptions(prefs_.get(), o_.assetsDir, o_.dataDir));
    ADManager::Instance().Configure(&app_->GetEngine(), &ads_, nullptr, AdSettings{});
    ADManager::Instance().showToast = [this](const std::string&) { ++ads_.asked; };
    runner_ = std::make_unique<PlayRunner>(app_->GetEngine());
    if (!app_->Start()) return std::string("the game did not start");
    auto until = [&](auto done, float seconds) {
      for (float t = 0; t < seconds; t += PlayRunner::kFrame) {
        if (done()) return true;
        runner_->Frame();
      }
      return done();
    };
    Node& root = app_->GetEngine().Root();
    if (!until([&] { return ActiveNode(root.FindPath(kStartButton)); }, 15)) return std::string("the title never offered Start");
    if (auto bad = runner_->Tap(kStartButton)) return "Start: " + *bad;
    if (!until([&] { return app_->Scenes().CurrentSceneIndex() == kGameScene && StageManager::Instance(); }, 10))
      return std::string("the game scene never came up");
    runner_->Advance(1);
    return std::nullopt;
  }

  // --- playing lines
  bool Play(const std::vector<std::string>& lines, MoveResult& r) {
    for (const auto& line : lines) {
      PlayScript one;
      std::string error;
      if (!PlayScript::Parse(line, one, error) || one.steps.size() != 1) {
        lastFailure_ = "cannot parse \"" + line + "\": " + error;
        return false;
      }
      const PlayStep& step = one.steps[0];
      r.lines.push_back(line);
      if (step.op == PlayOp::Event) opener_ = step.a;
      if (step.op == PlayOp::Use) opener_ = step.b;
      if (step.op == PlayOp::WatchAd) continue;  // our videos report at once
      const int shows = ads_.shows;
      if (auto bad = runner_->Step(step)) {
        lastFailure_ = *bad;
        return false;
      }
      // A script played with the machine's stand-in sits through the video here.
      if (ads_.shows > shows && !videosFail_) r.lines.push_back("watch-ad");
    }
    return true;
  }

  static bool LineShowing() {
    StageManager* stage = StageManager::Instance();
    DialogPanel* d = stage ? stage->dialogPanel.Get() : nullptr;
    MaskManager* mask = MaskManager::Instance();
    return (d && ActiveNode(d->GetNode())) || (mask && mask->maskText && ActiveNode(mask->maskText->GetNode()));
  }

  // Nothing runs and nothing waits for a tap: the moment a save is what a
  // player's game holds. On the prologue's map the search stays on while
  // its panel plays, so an open panel counts as quiet when nothing else runs.
  static bool Quiet(std::string* what = nullptr) {
    StageManager* stage = StageManager::Instance();
    const bool panel = stage && stage->OpenPanel();
    std::string w;
    if (stage_access::Busy()) w += " busy";
    if (stage && stage->Searching() && !panel) w += " searching";
    if (PanelBase::Busy()) w += " panel-busy";
    if (MaskManager* m = MaskManager::Instance(); m && m->IsCovered()) w += " mask-covered";
    if (LineShowing()) w += " line-showing";
    if (what) *what = w;
    return w.empty();
  }

  // After a move: read what shows, close the item popup, let time pass
  // until the game is quiet; the lines played are part of the move.
  void Tail(MoveResult& r) {
    auto step = [&](const std::string& line) {
      MoveResult ignored;
      Play({line}, r);
    };
    step("read");
    int waitedForControls = 0, waitedForTweens = 0, waitedForEnding = 0;
    for (int i = 0; i < 240; ++i) {
      if (LineShowing()) {
        step("read");
        continue;
      }
      // An ending reached is where the chapter stops: its panel may hold
      // the busy flag until the player goes on. Its lines are read to the
      // end first (until it offers a way on), so that what it says counts.
      if (StageManager* stage = StageManager::Instance();
          stage && stage->OpenPanel() && kEndingPanels.count(stage->OpenPanel()->Name())) {
        if (Controls(stage->OpenPanel()).empty() && ++waitedForEnding < 120) {
          step("advance 0.5");
          continue;
        }
        return;
      }
      if (Quiet()) {
        if (ActiveNode(app_->GetEngine().Root().FindPath(kItemPopupClose))) {
          step(std::string("tap ") + kItemPopupClose);
          continue;
        }
        // A panel still playing its own animation offers nothing yet.
        StageManager* stage = StageManager::Instance();
        Node* panel = stage ? stage->OpenPanel() : nullptr;
        if (panel && !kEndingPanels.count(panel->Name()) && Controls(panel).empty() && ++waitedForControls < 40) {
          step("advance 0.5");
          continue;
        }
        // A panel's fades and moves run on after the busy flag is down (a
        // washed-off hand still fading blocks the page): let them end.
        if (panel && app_->GetEngine().Tweens().ActiveCount() > 0 && ++waitedForTweens < 8) {
          step("advance 0.5");
          continue;
        }
        return;
      }
      step("advance 0.5");
    }
    std::string what;
    Quiet(&what);
    r.stuck = "the game did not come back to rest within two minutes:" + what;
  }

  // --- what the player can do now
  std::vector<std::vector<std::string>> Moves(const Observation& self, Coverage& cov) {
    std::vector<std::vector<std::string>> moves;
    StageManager* stage = StageManager::Instance();
    if (!stage || !self.ending.empty()) return moves;
    const ResManager& reg = ResManager::Instance();
    std::vector<int> owned;
    for (const auto& i : GameManager::playerInfo.itemList) owned.push_back(i.itemIndex);
    if (Node* panel = stage->OpenPanel()) {
      std::vector<std::string> controls = Controls(panel);
      for (const auto& c : controls) moves.push_back({"tap " + c});
      // An item is used inside the panel opened by the object its record
      // names; a panel the story opened by itself takes any item.
      std::vector<int> takes;
      for (int item : owned) {
        auto rec = reg.GetItemDataByIndex(item);
        if (opener_ >= 0 && rec &&
            std::find(rec->targetEventIndex.begin(), rec->targetEventIndex.end(), opener_) == rec->targetEventIndex.end())
          continue;
        takes.push_back(item);
        for (const auto& c : controls) moves.push_back({"select " + std::to_string(item), "tap " + c});
      }
      for (const auto& path : FinishingPaths(panel->Name())) {
        const bool perItem = std::any_of(path.begin(), path.end(),
                                         [](const std::string& l) { return l.find("{item}") != std::string::npos; });
        if (!perItem) {
          moves.push_back(path);
          continue;
        }
        for (int item : takes) {
          std::vector<std::string> p = path;
          for (auto& l : p)
            if (const size_t at = l.find("{item}"); at != std::string::npos) l.replace(at, 6, std::to_string(item));
          moves.push_back(std::move(p));
        }
      }
      return moves;
    }
    auto eventMoves = [&](EventObj* obj) {
      if (!obj || !obj->IsShown() || !obj->eventData) return;
      const NormalEventData& d = *obj->eventData;
      const std::string n = std::to_string(d.index);
      if (d.showEventPanel == -1 && d.useItem) {
        // No item or a wrong one: the plain outcome, a dialogue and nothing more.
        cov.dialogs.insert(d.normalText);
        for (int item : owned)
          if (auto rec = reg.GetItemDataByIndex(item);
              rec && std::find(rec->targetEventIndex.begin(), rec->targetEventIndex.end(), d.index) != rec->targetEventIndex.end())
            moves.push_back({"use " + std::to_string(item) + " on " + n});
        return;
      }
      moves.push_back({"event " + n});
    };
    for (const auto& ref : stage->view.normalEventObjList) eventMoves(ref.Get());
    if (SmallMapObj* small = stage->runner.smallMapObj.Get()) {
      for (const auto& ref : small->normalEventList) eventMoves(ref.Get());
      if (small->exitBtn && ActiveNode(small->exitBtn->GetNode()))
        moves.push_back({"tap " + small->exitBtn->GetNode()->PathFromRoot()});
    }
    if (stage->MessageWaiting()) moves.push_back({"phone"});
    return moves;
  }

  // The tappable controls of a panel, by a path that finds them again.
  std::vector<std::string> Controls(Node* panel) {
    std::vector<std::string> out;
    std::set<Node*> seen;
    Input& in = app_->GetEngine().GetInput();
    Node& root = app_->GetEngine().Root();
    auto visit = [&](Node& n) {
      Graphic* g = n.FirstGraphic();
      if (!g || !g->enabled || !g->raycastTarget) return;
      Node* click = ClickTargetOf(&n);
      if (!click || !seen.insert(click).second || !Interactable(click)) return;
      if (in.TapTarget(CentreOf(*click)) != click) return;
      const std::string path = click->PathFromRoot();
      if (root.FindPath(path) != click) return;  // a sibling of the same name comes first
      out.push_back(path);
    };
    Walk(*panel, visit);
    // A story panel may end on a phone picture, closed by the phone's own button.
    // and a story panel may leave a small map open over the map.
    if (StageManager* stage = StageManager::Instance()) {
      if (stage->phonePanel.Get()) Walk(*stage->phonePanel.Get()->GetNode(), visit);
      if (stage->runner.smallMapObj.Get()) Walk(*stage->runner.smallMapObj.Get()->GetNode(), visit);
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  // --- reading the game
  PrefList StoryPrefs() const {
    PrefList p;
    const ResManager& reg = ResManager::Instance();
    std::set<int> pages;
    for (const auto& t : reg.tipsData)
      if (t) pages.insert(t->tipsList.begin(), t->tipsList.end());
    for (int page : pages) {
      const std::string k = "TipsIndex" + std::to_string(page);
      if (prefs_->GetInt(k, 0) != 0) p.emplace_back(k, prefs_->GetInt(k, 0));
    }
    for (int doll = 8; doll <= 12; ++doll) {
      const std::string k = "DollItem" + std::to_string(doll);
      if (prefs_->HasKey(k) && prefs_->GetInt(k, -1) != -1) p.emplace_back(k, prefs_->GetInt(k, -1));
    }
    std::sort(p.begin(), p.end());
    return p;
  }

  Observation Observe(Coverage* cov) {
    Observation o;
    // Reading the hint book and the conditions must not add switches to the state.
    const SaveData backup = GameManager::playerInfo;
    const SaveData& s = backup;
    StageManager* stage = StageManager::Instance();
    o.save = prefs_->GetString("TempData", "");
    o.memory = WriteSaveString(s, SaveLog::Quiet);
    o.prefs = StoryPrefs();
    std::string signature;
    if (stage) {
      if (Node* panel = stage->OpenPanel()) {
        o.context = "panel " + panel->Name();
        if (kEndingPanels.count(panel->Name())) o.ending = panel->Name();
        for (const auto& c : Controls(panel)) signature += " " + c;
      } else if (stage->runner.smallMapIndex != -1) {
        o.context = "small " + std::to_string(stage->runner.smallMapIndex);
      }
      if (stage->MessageWaiting()) o.context += " message";
      auto shown = [&](EventObj* obj) {
        if (obj && obj->IsShown() && obj->eventData) o.shown.push_back(obj->eventData->index);
      };
      for (const auto& ref : stage->view.normalEventObjList) shown(ref.Get());
      if (SmallMapObj* small = stage->runner.smallMapObj.Get())
        for (const auto& ref : small->normalEventList) shown(ref.Get());
    }
    o.key = CanonicalKey(s, o.prefs, o.context + signature);
    for (const auto& e : ResManager::Instance().normalEventDataList)
      if (e && Holds(s, e->showSwitch, e->showVariable)) o.visible.push_back(e->index);
    std::sort(o.visible.begin(), o.visible.end());
    o.visible.erase(std::unique(o.visible.begin(), o.visible.end()), o.visible.end());
    for (const auto& i : s.itemList) o.items.push_back(i.itemIndex);
    o.hint = PlayRunner::OfferedHint();
    if (auto tips = ResManager::Instance().GetTipsDataByIndex(o.hint)) {
      o.hintStale = true;
      for (int page : tips->tipsList)
        if (prefs_->GetInt("TipsIndex" + std::to_string(page), 0) == 0) o.hintStale = false;
    }
    if (cov) {
      cov->events.insert(o.shown.begin(), o.shown.end());
      cov->items.insert(o.items.begin(), o.items.end());
      if (o.hint >= 0) cov->tips.insert(o.hint);
    }
    GameManager::playerInfo = backup;
    return o;
  }

  bool Expected(const std::string& text) const {
    if (text.find("莫得") != std::string::npos || text.find("prove:") != std::string::npos) return true;
    // The door to a chapter whose maps are not there yet.
    const int map = NumberAfter(text.substr(0, text.find("没有记录")), "地图");
    if (map > 0 && text.find("没有记录") != std::string::npos) {
      const int chapter = code::ChapterOfMap(map);
      for (const auto& m : ResManager::Instance().mapDataList)
        if (m && code::ChapterOfMap(m->index) == chapter) return false;
      return chapter != 0;
    }
    return false;
  }

  void Harvest(Coverage& cov, MoveResult* r) {
    const ResManager& reg = ResManager::Instance();
    for (const auto& l : sink_->lines) {
      if (l.level == LogLevel::Error) {
        if (r && !Expected(l.text)) r->errors.push_back(l.text);
        continue;
      }
      if (l.level != LogLevel::Info) continue;
      int n;
      if ((n = NumberAfter(l.text, "Reward")) >= 0) {
        if (auto e = reg.GetNormalEventByIndex(n); e && r) {
          bool adds = !e->getItemIndex.empty();
          for (const auto& [v, d] : e->activationVariable) adds = adds || d.type == 1;
          if (adds) r->rewards.push_back(n);
        }
      } else if ((n = NumberAfter(l.text, "对话组")) >= 0) {
        cov.dialogs.insert(n);
      } else if ((n = NumberAfter(l.text, "执行自动事件")) >= 0) {
        cov.autoEvents.insert(n);
        if (r) ++r->scenes;
        if (auto e = reg.GetAutoEventByIndex(n)) {
          if (!e->isEmpty && e->showText != 0) cov.dialogs.insert(e->showText);
          bool adds = !e->getItemIndex.empty();
          for (const auto& [v, d] : e->activationVariable) adds = adds || d.type == 1;
          if (adds && r) r->rewards.push_back(-n);  // automatic events as negative numbers
        }
      } else if ((n = NumberAfter(l.text, "执行手机事件")) >= 0) {
        cov.autoEvents.insert(n);
        if (r) ++r->scenes;
      } else if ((n = NumberAfter(l.text, "获得了ID为", false)) >= 0) {
        if (r) r->itemsGained.push_back(n);
      }
    }
    sink_->lines.clear();
  }

  const ProveOptions& o_;
  ProveAds ads_;
  bool videosFail_;
  std::shared_ptr<Sink> sink_;
  std::unique_ptr<MemoryPrefs> prefs_;
  std::unique_ptr<GameApp> app_;
  std::unique_ptr<PlayRunner> runner_;
  std::string lastFailure_;
  int opener_ = -1;  // the event object tapped last: what opened the panel
};

// ---------------------------------------------------------------- workers

bool WriteAll(int fd, const std::string& s) {
  size_t off = 0;
  while (off < s.size()) {
    const ssize_t n = write(fd, s.data() + off, s.size() - off);
    if (n <= 0) return false;
    off += static_cast<size_t>(n);
  }
  return true;
}

// One line from fd, with a per-descriptor buffer.
bool ReadLine(int fd, std::string& buffer, std::string& line) {
  for (;;) {
    const size_t nl = buffer.find('\n');
    if (nl != std::string::npos) {
      line = buffer.substr(0, nl);
      buffer.erase(0, nl + 1);
      return true;
    }
    char chunk[65536];
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<size_t>(n));
  }
}

class Expander {
 public:
  virtual ~Expander() = default;
  // Expands every recipe; results in the same order.
  virtual std::vector<Expansion> ExpandAll(const std::vector<Recipe>& recipes) = 0;
};

class LocalExpander : public Expander {
 public:
  LocalExpander(const ProveOptions& o, bool fail) : session_(o, fail) {}
  std::vector<Expansion> ExpandAll(const std::vector<Recipe>& recipes) override {
    std::vector<Expansion> out;
    for (const auto& r : recipes) out.push_back(session_.Expand(r));
    return out;
  }

 private:
  Session session_;
};

class ForkExpander : public Expander {
 public:
  ForkExpander(const ProveOptions& o, bool fail) {
    std::fflush(nullptr);
    for (int i = 0; i < o.jobs; ++i) {
      int down[2], up[2];
      if (pipe(down) != 0 || pipe(up) != 0) break;
      const pid_t pid = fork();
      if (pid == 0) {
        close(down[1]);
        close(up[0]);
        for (const auto& w : workers_) {
          close(w.to);
          close(w.from);
        }
        _exit(ProveWorkerMain(down[0], up[1], o, fail));
      }
      close(down[0]);
      close(up[1]);
      workers_.push_back(Worker{pid, down[1], up[0], {}});
    }
  }
  ~ForkExpander() override {
    for (auto& w : workers_) {
      close(w.to);
      close(w.from);
    }
    for (auto& w : workers_) waitpid(w.pid, nullptr, 0);
  }

  std::vector<Expansion> ExpandAll(const std::vector<Recipe>& recipes) override {
    std::vector<Expansion> out(recipes.size());
    std::vector<int> busyWith(workers_.size(), -1);
    size_t next = 0, done = 0;
    auto send = [&](size_t w) {
      if (next >= recipes.size()) return;
      busyWith[w] = static_cast<int>(next);
      WriteAll(workers_[w].to, ToJ(recipes[next]).dump() + "\n");
      ++next;
    };
    for (size_t w = 0; w < workers_.size(); ++w) send(w);
    while (done < recipes.size()) {
      std::vector<pollfd> fds;
      for (const auto& w : workers_) fds.push_back(pollfd{w.from, POLLIN, 0});
      if (poll(fds.data(), fds.size(), -1) < 0) continue;
      for (size_t w = 0; w < workers_.size(); ++w) {
        if (!(fds[w].revents & (POLLIN | POLLHUP)) || busyWith[w] < 0) continue;
        std::string line;
        const int task = busyWith[w];
        busyWith[w] = -1;
        if (!ReadLine(workers_[w].from, workers_[w].buffer, line)) {
          out[task].restoreError = "a worker process ended";
        } else {
          try {
            out[task] = ExpansionOf(json::parse(line));
          } catch (const std::exception& e) {
            out[task].restoreError = std::string("a worker's answer did not read: ") + e.what();
          }
        }
        ++done;
        send(w);
      }
    }
    return out;
  }

 private:
  struct Worker {
    pid_t pid;
    int to, from;
    std::string buffer;
  };
  std::vector<Worker> workers_;
};

// ---------------------------------------------------------------- the exploration

struct Arrival {
  int parent;
  MoveResult move;
};

struct NodeRec {
  std::string key;
  Recipe recipe;
  int parent = -1;
  std::vector<std::string> move;  // the lines from the parent
  int depth = 0;
  Observation obs;
  bool expanded = false;
  bool duplicate = false;  // found to be a known state when expanded
  std::vector<int> out;
  std::set<int> component;  // the maps it walks between, once expanded
  std::vector<Arrival> arrivals;  // moves that arrived before it was expanded
  // Along the first path found: items gained, rewards written, objects the
  // story hid after showing them, and where each item given away went (a
  // panel, or the object it was used on).
  std::set<int> gained, rewarded, hidden;
  std::map<int, std::string> gaveTo;
};

// What unlocks each hint record's pages, for the stale-hint findings:
// "page 220 by automatic event 12, which sets step 30".
std::map<int, std::string>& PageUnlocks() {
  static std::map<int, std::string> unlocks;
  return unlocks;
}

void NoteUnlocks(const ResManager& reg) {
  auto& out = PageUnlocks();
  out.clear();
  auto note = [&](const std::optional<TargetTipsData>& t, const std::string& who, const VariableMap& sets) {
    if (!t) return;
    auto tips = reg.GetTipsDataByIndex(t->tipsIndex);
    if (!tips || t->tipsListIndex < 0 || t->tipsListIndex >= static_cast<int>(tips->tipsList.size())) return;
    std::string text = "page " + std::to_string(tips->tipsList[t->tipsListIndex]) + " by " + who;
    for (const auto& [v, d] : sets)
      if (v == 5 && d.type == 0) text += ", which sets step " + std::to_string(d.value);
    std::string& line = out[t->tipsIndex];
    line += (line.empty() ? "" : "; ") + text;
  };
  for (const auto& e : reg.normalEventDataList)
    if (e) note(e->finishTipsIndex, "event object " + std::to_string(e->index), e->activationVariable);
  for (const auto& e : reg.autoEventDataList)
    if (e) note(e->finishTipsIndex, "automatic event " + std::to_string(e->index), e->activationVariable);
}

class Explorer {
 public:
  Explorer(const ProveOptions& o, bool fail, const std::string& startSave, const std::string& startLine,
           ProveReport& report)
      : o_(o), fail_(fail), startLine_(startLine), report_(report) {
    run_.mode = fail ? "videos failing" : "videos granted";
    NodeRec root;
    root.recipe.save = startSave;
    if (!o.prefix.empty()) {
      root.recipe.lines = o.prefix;
      root.recipe.lines.push_back("settle");
      root.move = root.recipe.lines;
    }
    nodes_.push_back(std::move(root));
  }

  void Run(Coverage& coverage) {
    const auto t0 = std::chrono::steady_clock::now();
    if (const char* max = std::getenv("YOUHE_PROVE_MAX")) o_.maxStates = std::atoi(max);
    std::unique_ptr<Expander> ex;
    if (o_.jobs > 1) ex = std::make_unique<ForkExpander>(o_, fail_);
    else ex = std::make_unique<LocalExpander>(o_, fail_);
    std::vector<int> frontier{0};
    while (!frontier.empty()) {
      std::vector<Recipe> recipes;
      for (int id : frontier) recipes.push_back(nodes_[id].recipe);
      std::vector<Expansion> results = ex->ExpandAll(recipes);
      std::vector<int> next;
      for (size_t i = 0; i < frontier.size(); ++i) Absorb(frontier[i], results[i], coverage, next);
      frontier = std::move(next);
      if (std::getenv("YOUHE_PROVE_PROGRESS"))
        std::fprintf(stderr, "prove (%s): %zu states, %d moves, %zu to expand, %.1f s\n", run_.mode.c_str(), keys_.size(),
                     run_.moves, frontier.size(),
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    ex.reset();
    if (!fail_ && o_.revive) Revivals(coverage);
    if (const char* dump = std::getenv("YOUHE_PROVE_DUMP")) {
      // One file a run: the run with every video failing adds ".novideo".
      const std::string path = std::string(dump) + (run_.mode == "videos failing" ? ".novideo" : "");
      if (std::FILE* f = std::fopen(path.c_str(), "w")) {
        const bool scripts = std::getenv("YOUHE_PROVE_DUMP_SCRIPTS") != nullptr;
        for (size_t i = 0; i < nodes_.size(); ++i) {
          std::string s = scripts ? Script(static_cast<int>(i)) : std::string();
          std::replace(s.begin(), s.end(), '\n', ';');
          std::fprintf(f, "%d %s%s%s\n", nodes_[i].depth, nodes_[i].key.c_str(), scripts ? " ##" : "", s.c_str());
        }
        std::fclose(f);
      }
    }
    Conclude();
    run_.states = static_cast<int>(std::count_if(nodes_.begin(), nodes_.end(), [](const NodeRec& n) { return !n.duplicate; }));
    run_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    report_.runs.push_back(run_);
  }

 private:
  std::string Script(int id) const {
    std::vector<int> chain;
    for (int n = id; n >= 0; n = nodes_[n].parent) chain.push_back(n);
    std::string s = startLine_ + "\n";
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
      for (const auto& l : nodes_[*it].move) s += l + "\n";
    return s;
  }

  // One death and revival on the shallowest quiet map state of each story
  // step (past the quiet riverside, where taps on nothing never count).
  void Revivals(Coverage& coverage) {
    std::map<int, int> byStep;
    for (size_t i = 0; i < nodes_.size(); ++i) {
      const NodeRec& n = nodes_[i];
      if (!n.expanded || n.duplicate || !n.recipe.lines.empty() || !n.obs.ending.empty() || !n.obs.context.empty()) continue;
      SaveData s;
      std::string why;
      if (!ReadSaveString(n.obs.memory, s, why, SaveLog::Quiet) || s.mapIndex <= MainPanel::kLastQuietMap) continue;
      const int* step = s.variableList.Find(5);
      const int k = step ? *step : 0;
      if (!byStep.count(k) || nodes_[byStep[k]].depth > n.depth) byStep[k] = static_cast<int>(i);
    }
    if (byStep.empty()) return;
    Session session(o_, false);
    for (const auto& [step, id] : byStep) {
      session.LookThroughCamera(nodes_[id].recipe, coverage);
      const Session::Revival r = session.Revive(nodes_[id].recipe);
      ++report_.revives;
      if (!r.problem.empty()) Find("revive", "dying and reviving at step " + std::to_string(step) + ": " + r.problem, id, r.lines);
    }
  }

  void Find(const std::string& kind, const std::string& message, int id, const std::vector<std::string>& extra = {}) {
    const std::string tag = kind + "|" + message;
    if (!seen_.insert(tag).second) return;
    std::string script = id >= 0 ? Script(id) : std::string();
    for (const auto& l : extra) script += l + "\n";
    report_.findings.push_back(ProveFinding{kind, message + " (" + run_.mode + ")", script});
  }

  void Absorb(int id, Expansion& e, Coverage& coverage, std::vector<int>& next) {
    NodeRec& node = nodes_[id];
    node.expanded = true;
    if (!e.restoreError.empty()) {
      Find("stuck", "the state could not be entered again: " + e.restoreError, id);
      return;
    }
    coverage.Merge(e.coverage);
    Settle(id, e, next);
    if (id == 0) {
      node.key = e.self.key;
      node.obs = e.self;
      keys_[node.key] = 0;
    } else if (node.recipe.lines.empty() && e.self.key != node.key) {
      Find("save", "continuing from the save differs from the game that was not interrupted: saved " +
                       node.obs.save + " restores to " + e.self.memory + ", the game had " + node.obs.memory,
           id);
    }
    // The same state as one already known once the maps it walks between are counted in.
    if (!e.group.empty() && e.group != node.key) {
      auto it = keys_.find(e.group);
      if (it != keys_.end() && it->second != id) {
        node.duplicate = true;
        node.out.push_back(it->second);
        run_.moves += e.tried;
        return;
      }
      keys_[e.group] = id;
    }
    const Observation& self = id == 0 ? node.obs : e.self;
    const bool onMap = self.context.empty() || self.context == " message";
    if (onMap && self.ending.empty()) {
      if (self.hint < 0) Find("no-hint", "the hint book offers nothing on map " + std::to_string(MapOf(self)), id);
      else if (self.hintStale)
        Find("stale-hint", "the hint book offers record " + std::to_string(self.hint) +
                               ", every page of it already done, on map " + std::to_string(MapOf(self)) + " at step " +
                               std::to_string(StepOf(self)) + " (" +
                               (PageUnlocks().count(self.hint) ? PageUnlocks()[self.hint] : std::string("unlocked by a video")) + ")",
             id);
    }
    if (e.tried == 0 && self.ending.empty())
      Find("nothing-to-tap", "nothing can be tapped (" + (self.context.empty() ? "on map " + std::to_string(MapOf(self)) : self.context) + ")", id);
    run_.moves += e.tried;
    // A pick-up commutes with every other move and disables none: the
    // other orders lead to the same states, so only it is followed.
    // Only a first take: an item put back (a photo in its frame, something
    // in a doll) and taken out again undoes a move, and does not commute.
    auto firstTake = [&](const MoveResult& m) {
      for (int item : m.itemsGained)
        if (nodes_[id].gained.count(item)) return false;
      return true;
    };
    for (size_t i = 0; i < e.moves.size(); ++i)
      if (IsPickUp(e.moves[i].before, e.moves[i]) && firstTake(e.moves[i])) {
        MoveResult keep = std::move(e.moves[i]);
        e.moves.clear();
        e.moves.push_back(std::move(keep));
        break;
      }
    for (auto& m : e.moves) {
      ++run_.edges;
      if (!m.stuck.empty()) Find("stuck", m.stuck, id, m.lines);
      for (const auto& err : m.errors) Find("error-log", "the game logged the error \"" + err + "\"", id, m.lines);
      const int child = Arrive(id, m, next);
      if (child >= 0) nodes_[id].out.push_back(child);
    }
  }

  // The state a move from `parent` arrives at: a known one, or a new one
  // queued for expansion; -1 past the state bound.
  int Arrive(int parent, const MoveResult& m, std::vector<int>& next) {
    const bool walkable = m.after.context.empty() && m.after.ending.empty() && SameState(m.after.save, m.after.memory);
    if (walkable) {
      // The same story state on another map the player can walk to from
      // a known one is that state.
      const std::string k = Mapless(m.after);
      if (auto it = mapless_.find(k); it != mapless_.end()) {
        NodeRec& rep = nodes_[it->second];
        const int map = MapOf(m.after);
        if (!rep.expanded) {
          rep.arrivals.push_back(Arrival{parent, m});
          return it->second;
        }
        if (rep.component.count(map)) return it->second;
      }
    }
    if (auto it = keys_.find(m.after.key); it != keys_.end()) return it->second;
    if (static_cast<int>(keys_.size()) >= o_.maxStates) {
      run_.truncated = true;
      return -1;
    }
    const int child = static_cast<int>(nodes_.size());
    NodeRec c;
    c.key = m.after.key;
    c.obs = m.after;
    c.parent = parent;
    c.move = m.lines;
    c.depth = nodes_[parent].depth + 1;
    const bool onMap = m.after.context.empty() || m.after.context == " message";
    const bool saved = SameState(m.after.save, m.after.memory);
    if (onMap && saved) {
      c.recipe = Recipe{m.after.save, m.after.prefs, {}};
    } else {
      c.recipe = nodes_[parent].recipe;
      c.recipe.lines.insert(c.recipe.lines.end(), m.lines.begin(), m.lines.end());
    }
    keys_[c.key] = child;
    if (walkable) mapless_.emplace(Mapless(m.after), child);
    const bool ending = !m.after.ending.empty();
    const bool tooDeep = static_cast<int>(c.recipe.lines.size()) > o_.maxContextLines;
    nodes_.push_back(std::move(c));
    History(nodes_[parent], nodes_[child], child, m);
    // Quiet on the map with the stored save behind the game: a player
    // who leaves now comes back to an earlier state.
    if (onMap && !saved)
      Find("save", "the game rests on map " + std::to_string(MapOf(m.after)) +
                       " but the stored save is older: a player who leaves now continues from " +
                       Describe(m.after.save) + " instead of " + Describe(m.after.memory),
           child);
    if (ending) {
      Ending(child);
    } else if (tooDeep) {
      Find("stuck", "a panel or small map needs more than " + std::to_string(o_.maxContextLines) +
                        " lines to reach again; the prover stops there",
           child);
    } else {
      next.push_back(child);
    }
    return child;
  }

  // Once a state's walkable maps are known, arrivals on a map outside them
  // were not that state after all.
  void Settle(int id, const Expansion& e, std::vector<int>& next) {
    NodeRec& node = nodes_[id];
    const size_t w = e.group.find("|W");
    if (w != std::string::npos) {
      std::istringstream maps(e.group.substr(w + 2));
      for (int m; maps >> m;) node.component.insert(m);
    } else {
      node.component.insert(MapOf(node.obs));
    }
    std::vector<Arrival> arrivals = std::move(nodes_[id].arrivals);
    for (auto& a : arrivals) {
      if (nodes_[id].component.count(MapOf(a.move.after))) continue;
      auto& out = nodes_[a.parent].out;
      out.erase(std::remove(out.begin(), out.end(), id), out.end());
      const int child = Arrive(a.parent, a.move, next);
      if (child >= 0) nodes_[a.parent].out.push_back(child);
    }
  }

  static std::string Mapless(const Observation& o) {
    SaveData s;
    std::string why;
    ReadSaveString(o.memory, s, why, SaveLog::Quiet);
    s.mapIndex = 0;
    return CanonicalKey(s, o.prefs, o.context);
  }

  // A move that only collects: the player stays where he is (same map, the
  // same panel or none, no message), no story scene runs, no variable
  // changes, something is gained, and nothing else shows or hides but the
  // thing taken.
  static bool IsPickUp(const Observation& before, const MoveResult& m) {
    const Observation& after = m.after;
    if (m.scenes || !m.stuck.empty() || !m.errors.empty() || !after.ending.empty()) return false;
    if (before.key == after.key) return false;
    if (before.context != after.context || before.context.find("message") != std::string::npos)
      return false;
    SaveData x, y;
    std::string why;
    if (!ReadSaveString(before.memory, x, why, SaveLog::Quiet) || !ReadSaveString(after.memory, y, why, SaveLog::Quiet))
      return false;
    if (x.mapIndex != y.mapIndex) return false;
    auto vars = [](const SaveData& s) {
      std::vector<std::pair<int, int>> v;
      for (const auto& [n, val] : s.variableList)
        if (val) v.emplace_back(n, val);
      std::sort(v.begin(), v.end());
      return v;
    };
    if (vars(x) != vars(y)) return false;
    // Nothing is lost: every item kept. (A switch may go off: the thing
    // taken is no longer there; what else it hides is checked below.)
    for (const auto& i : x.itemList) {
      const auto it = std::find_if(y.itemList.begin(), y.itemList.end(),
                                   [&](const ItemState& s) { return s.itemIndex == i.itemIndex; });
      if (it == y.itemList.end() || it->itemCount < i.itemCount) return false;
    }
    bool gained = !m.itemsGained.empty();
    for (const auto& [n, on] : y.switchList)
      if (on && !(x.switchList.Find(n) && *x.switchList.Find(n))) gained = true;
    if (!gained) return false;
    int tapped = -1;
    for (const auto& l : m.lines) {
      if (l.rfind("event ", 0) == 0) tapped = NumberAfter(l, "event ");
      else if (l.rfind("use ", 0) == 0) tapped = NumberAfter(l.substr(l.find(" on ") + 1), "on ");
    }
    const std::set<int> vb(before.visible.begin(), before.visible.end()), va(after.visible.begin(), after.visible.end());
    for (int v : va)
      if (!vb.count(v)) return false;
    for (int v : vb)
      if (!va.count(v) && v != tapped) return false;
    if (!before.context.empty()) return true;  // inside a panel: the control taken goes
    const std::set<int> sb(before.shown.begin(), before.shown.end()), sa(after.shown.begin(), after.shown.end());
    for (int v : sa)
      if (!sb.count(v)) return false;
    return true;
  }

  static bool SameState(const std::string& a, const std::string& b) {
    SaveData x, y;
    std::string why;
    if (!ReadSaveString(a, x, why, SaveLog::Quiet) || !ReadSaveString(b, y, why, SaveLog::Quiet)) return a == b;
    return CanonicalKey(x, {}, "") == CanonicalKey(y, {}, "");
  }

  // A short description of a save string: map and story step.
  static std::string Describe(const std::string& save) {
    SaveData s;
    std::string why;
    if (!ReadSaveString(save, s, why, SaveLog::Quiet)) return "an unreadable save";
    const int* step = s.variableList.Find(5);
    return "map " + std::to_string(s.mapIndex) + " at step " + std::to_string(step ? *step : 0);
  }

  static int StepOf(const Observation& o) {
    SaveData s;
    std::string why;
    ReadSaveString(o.memory, s, why, SaveLog::Quiet);
    const int* step = s.variableList.Find(5);
    return step ? *step : 0;
  }

  static int MapOf(const Observation& o) {
    SaveData s;
    std::string why;
    ReadSaveString(o.memory, s, why, SaveLog::Quiet);
    return s.mapIndex;
  }

  // Where a move is made: the panel open, or the map object tapped.
  static std::string PlaceOf(const MoveResult& m) {
    if (!m.before.context.empty()) return m.before.context.substr(0, m.before.context.find(" message"));
    std::string place;
    for (const auto& l : m.lines) {
      if (l.rfind("event ", 0) == 0) place = "object " + l.substr(6);
      else if (l.rfind("use ", 0) == 0) place = "object " + l.substr(l.find(" on ") + 4);
    }
    return place;
  }

  void History(const NodeRec& parent, NodeRec& c, int childId, const MoveResult& m) {
    c.gained = parent.gained;
    c.rewarded = parent.rewarded;
    c.hidden = parent.hidden;
    c.gaveTo = parent.gaveTo;
    const std::string place = PlaceOf(m);
    // An item given back where it came from (a photo put back in its
    // frame, something put in a doll) and taken again is not a second
    // reward: only a gain elsewhere is.
    for (int item : m.before.items)
      if (std::find(m.after.items.begin(), m.after.items.end(), item) == m.after.items.end()) c.gaveTo[item] = place;
    for (int item : m.itemsGained) {
      auto back = parent.gaveTo.find(item);
      const bool givenBackHere = back != parent.gaveTo.end() && back->second == place;
      if (parent.gained.count(item) && !givenBackHere)
        Find("repeat", "item " + std::to_string(item) + " is collected a second time", childId);
      c.gained.insert(item);
      c.gaveTo.erase(item);
    }
    for (int r : m.rewards) {
      if (parent.rewarded.count(r))
        Find("repeat",
             (r > 0 ? "event object " + std::to_string(r) : "automatic event " + std::to_string(-r)) +
                 " writes its reward a second time",
             childId);
      c.rewarded.insert(r);
    }
    const std::set<int> before(parent.obs.visible.begin(), parent.obs.visible.end());
    const std::set<int> after(m.after.visible.begin(), m.after.visible.end());
    for (int e : before)
      if (!after.count(e)) c.hidden.insert(e);
    for (int e : after)
      if (parent.hidden.count(e)) {
        Find("comes-back", "event object " + std::to_string(e) + " comes back after the story hid it",
             childId);
        c.hidden.erase(e);
      }
  }

  void Ending(int id) {
    const NodeRec& n = nodes_[id];
    if (!run_.endings.count(n.obs.ending)) run_.endings[n.obs.ending] = Script(id);
    // What the next chapter's start does not hold must not be left in the bag.
    if (report_.chapter >= 1 && report_.chapter <= 2) {
      SaveData next;
      std::string why;
      ReadSaveString(DataLoader::ChapterStartString(report_.chapter + 1), next, why, SaveLog::Quiet);
      for (int item : n.obs.items) {
        const bool held = std::any_of(next.itemList.begin(), next.itemList.end(),
                                      [&](const ItemState& s) { return s.itemIndex == item; });
        if (!held)
          Find("items-at-end", "item " + std::to_string(item) + " is still owned at the chapter's end; chapter " +
                                   std::to_string(report_.chapter + 1) + " starts without it",
               id);
      }
    }
  }

  void Conclude() {
    // Reverse reachability from the endings.
    std::vector<std::vector<int>> in(nodes_.size());
    std::deque<int> q;
    std::vector<bool> reaches(nodes_.size(), false);
    for (size_t i = 0; i < nodes_.size(); ++i) {
      for (int c : nodes_[i].out) in[c].push_back(static_cast<int>(i));
      if (!nodes_[i].obs.ending.empty()) {
        reaches[i] = true;
        q.push_back(static_cast<int>(i));
      }
    }
    while (!q.empty()) {
      const int n = q.front();
      q.pop_front();
      for (int p : in[n])
        if (!reaches[p]) {
          reaches[p] = true;
          q.push_back(p);
        }
    }
    if (run_.endings.empty()) {
      Find(fail_ ? "paid-gate" : "no-ending",
           fail_ ? "no ending can be reached without a rewarded video" : "no ending can be reached from the start", 0);
      return;
    }
    if (run_.truncated) return;  // unexplored states would count as locks
    std::vector<int> locked;
    for (size_t i = 0; i < nodes_.size(); ++i)
      if (nodes_[i].expanded && !nodes_[i].duplicate && !reaches[i]) locked.push_back(static_cast<int>(i));
    std::sort(locked.begin(), locked.end(), [&](int a, int b) { return nodes_[a].depth < nodes_[b].depth; });
    // The shallowest locked state of each map and context stands for the rest.
    std::set<std::string> where;
    for (int id : locked) {
      const std::string w = std::to_string(MapOf(nodes_[id].obs)) + nodes_[id].obs.context;
      if (!where.insert(w).second) continue;
      Find("soft-lock",
           "no ending can be reached from here (map " + std::to_string(MapOf(nodes_[id].obs)) +
               (nodes_[id].obs.context.empty() ? "" : "," + nodes_[id].obs.context) + "; " +
               std::to_string(locked.size()) + " locked states in all)",
           id);
    }
  }

  ProveOptions o_;
  bool fail_;
  std::string startLine_;
  ProveReport& report_;
  ProveRun run_;
  std::vector<NodeRec> nodes_;
  std::map<std::string, int> keys_;
  std::map<std::string, int> mapless_;  // story state without its map -> the first node of it
  std::set<std::string> seen_;
};


std::string JoinInts(const std::vector<int>& v) {
  std::string s;
  for (size_t i = 0; i < v.size(); ++i) s += (i ? " " : "") + std::to_string(v[i]);
  return s;
}

}  // namespace

int ProveWorkerMain(int inFd, int outFd, const ProveOptions& options, bool videosFail) {
  Log::SetStderrLevel(LogLevel::Error);
  Log::ClearSinks();
  Session session(options, videosFail);
  std::string buffer, line;
  while (ReadLine(inFd, buffer, line)) {
    Expansion e;
    try {
      e = session.Expand(RecipeOf(json::parse(line)));
    } catch (const std::exception& ex) {
      e.restoreError = std::string("the worker failed: ") + ex.what();
    }
    if (!WriteAll(outFd, ToJ(e).dump() + "\n")) break;
  }
  return 0;
}

namespace {

ProveReport Explore(const ProveOptions& options) {
  ProveReport report;
  report.chapter = options.chapter;
  std::string save, startLine;
  if (!options.startSave.empty()) {
    SaveData probe;
    std::string why;
    if (!ReadSaveString(options.startSave, probe, why, SaveLog::Quiet)) {
      report.error = "the save does not read: " + why;
      return report;
    }
    save = options.startSave;
    startLine = "start save " + save;
    report.start = "save";
    report.chapter = code::ChapterOfMap(probe.mapIndex);
    // A script's start: its chapter's start line when it is one.
    for (int c = 1; c <= 3; ++c)
      if (save == DataLoader::ChapterStartString(c)) {
        startLine = "start chapter " + std::to_string(c);
        report.start = "chapter " + std::to_string(c);
      }
  } else {
    if (options.chapter < 1 || options.chapter > 3) {
      report.error = "there is no chapter " + std::to_string(options.chapter) + " (chapters are 1 to 3)";
      return report;
    }
    save = DataLoader::ChapterStartString(options.chapter);
    startLine = "start chapter " + std::to_string(options.chapter);
    report.start = "chapter " + std::to_string(options.chapter);
  }
  // The chapter's maps must be in the content, or there is nothing to prove.
  {
    ResManager reg;
    AssetLoader assets(options.assetsDir);
    reg.SetAssets(&assets);
    reg.SetTextSource(FolderTextSource(options.dataDir.empty() ? options.assetsDir + "/data" : options.dataDir));
    if (!reg.LoadAll()) {
      report.error = "the data files do not read (" + (options.dataDir.empty() ? options.assetsDir + "/data" : options.dataDir) + ")";
      return report;
    }
    SaveData start;
    std::string why;
    ReadSaveString(save, start, why, SaveLog::Quiet);
    NoteUnlocks(reg);
    if (!reg.GetMapDataByIndex(start.mapIndex)) {
      report.error = "chapter " + std::to_string(report.chapter) + " has no content yet: its start map " +
                     std::to_string(start.mapIndex) + " is not in the data";
      return report;
    }
  }
  if (!options.startName.empty()) report.start = options.startName;
  Coverage coverage;
  Explorer(options, false, save, startLine, report).Run(coverage);
  if (options.paidGates) Explorer(options, true, save, startLine, report).Run(coverage);
  // What a part of the chapter never reaches says nothing: dead content is
  // judged from a chapter's start only.
  const bool wholeChapter = options.prefix.empty() && options.startSave.empty();
  if (!wholeChapter) return report;

  // Dead content: records no run reached.
  {
    GameApp::ResetGameStatics();
    ResManager reg;
    AssetLoader assets(options.assetsDir);
    reg.SetAssets(&assets);
    reg.SetTextSource(FolderTextSource(options.dataDir.empty() ? options.assetsDir + "/data" : options.dataDir));
    reg.LoadAll();
    auto dead = [&](std::vector<int>& out, const std::set<int>& reached, const char* what, auto& list, auto keep) {
      for (const auto& r : list)
        if (r && keep(*r) && !reached.count(r->index)) out.push_back(r->index);
      std::sort(out.begin(), out.end());
      out.erase(std::unique(out.begin(), out.end()), out.end());
      if (!out.empty())
        report.findings.push_back(ProveFinding{"dead-content", std::string(what) + " never reached: " + JoinInts(out), ""});
    };
    // Only the proven chapter's records are judged (the data may hold the
    // others), by the numbering rules of docs/story.md.
    const int chapter = report.chapter;
    // An event on no map and no small map is no object at all: it stands
    // for a panel's target that items name (the prologue's pole).
    std::set<int> placed;
    for (const auto& m : reg.mapDataList)
      if (m)
        for (const auto& e : m->events)
          if (e) placed.insert(e->index);
    for (const auto& m : reg.smallDataList)
      if (m)
        for (const auto& e : m->events)
          if (e) placed.insert(e->index);
    auto inRange = [](int n, std::initializer_list<std::pair<int, int>> ranges) {
      for (auto [lo, hi] : ranges)
        if (n >= lo && n <= hi) return true;
      return false;
    };
    dead(report.deadEvents, coverage.events, "event objects", reg.normalEventDataList, [&](const NormalEventData& e) {
      return placed.count(e.index) && e.index / 1000 == chapter;
    });
    dead(report.deadAutoEvents, coverage.autoEvents, "automatic events", reg.autoEventDataList,
         [&](const AutoEventData& a) {
           return !a.isEmpty && (chapter == 1 ? a.index < 400 : chapter == 2 ? inRange(a.index, {{400, 799}})
                                                                               : inRange(a.index, {{800, 999}}));
         });
    // Group 0 is "no line" and -1 the line after a ghost's hit; the code shows them, not the story.
    dead(report.deadDialogGroups, coverage.dialogs, "dialogue groups", reg.dialogGroupDataList,
         [&](const DialogGroupData& g) {
           const int n = g.index;
           if (chapter == 1) return inRange(n, {{13, 29}, {100, 399}, {1001, 1080}, {1137, 1137}, {1208, 1208}});
           if (chapter == 2) return inRange(n, {{400, 699}, {1081, 1207}}) && n != 1137;
           return inRange(n, {{700, 999}, {1209, 1299}});
         });
    dead(report.deadItems, coverage.items, "items", reg.itemList, [&](const ItemData& i) {
      if (chapter == 1) return inRange(i.index, {{2, 128}, {212, 214}});
      if (chapter == 2) return inRange(i.index, {{221, 244}});
      return inRange(i.index, {{300, 318}});
    });
    dead(report.deadTips, coverage.tips, "hint records", reg.tipsData, [&](const TipsData& t) {
      if (chapter == 1) return inRange(t.index, {{1, 35}});
      if (chapter == 2) return inRange(t.index, {{36, 61}});
      return inRange(t.index, {{62, 82}});
    });
  }
  return report;
}

}  // namespace

ProveReport RunProve(const ProveOptions& options) {
  ProveReport report = Explore(options);
  // Known findings are listed apart; those no longer found are named.
  if (!options.known.empty()) {
    std::set<std::string> found;
    std::vector<ProveFinding> open;
    for (auto& f : report.findings) {
      const std::string m = f.message.substr(0, f.message.rfind(" ("));
      const std::string id = f.kind + ": " + m;
      found.insert(id);
      if (std::find(options.known.begin(), options.known.end(), id) != options.known.end())
        report.known.push_back(std::move(f));
      else
        open.push_back(std::move(f));
    }
    report.findings = std::move(open);
    for (const auto& k : options.known)
      if (!found.count(k)) report.knownGone.push_back(k);
  }
  return report;
}

std::string ProveReport::ToJson() const {
  json j;
  j["chapter"] = chapter;
  j["start"] = start;
  if (!error.empty()) j["error"] = error;
  j["proven"] = Proven();
  json runsJ = json::array();
  for (const auto& r : runs)
    runsJ.push_back({{"mode", r.mode},
                     {"states", r.states},
                     {"moves", r.moves},
                     {"edges", r.edges},
                     {"seconds", std::round(r.seconds * 100) / 100},
                     {"truncated", r.truncated},
                     {"endings", r.endings}});
  j["runs"] = runsJ;
  json f = json::array();
  for (const auto& x : findings) f.push_back({{"kind", x.kind}, {"message", x.message}, {"script", x.script}});
  j["findings"] = f;
  json k = json::array();
  for (const auto& x : known) k.push_back({{"kind", x.kind}, {"message", x.message}, {"script", x.script}});
  j["known"] = k;
  j["known_gone"] = knownGone;
  j["revives"] = revives;
  return j.dump();
}

std::string ProveReport::ToText() const {
  std::ostringstream o;
  if (!error.empty()) {
    o << "prove " << start << ": " << error << "\n";
    return o.str();
  }
  o << "prove " << start << ": " << (Proven() ? "proven" : std::to_string(findings.size()) + " finding(s)") << "\n";
  for (const auto& r : runs) {
    char line[200];
    std::snprintf(line, sizeof line, "  %s: %d states, %d moves, %.1f s%s; endings:", r.mode.c_str(), r.states, r.moves,
                  r.seconds, r.truncated ? " (stopped at the state bound)" : "");
    o << line;
    if (r.endings.empty()) o << " none";
    for (const auto& [name, script] : r.endings) o << " " << name;
    o << "\n";
  }
  if (revives) o << "  deaths and revivals played: " << revives << "\n";
  auto print = [&](const ProveFinding& f, const char* tag) {
    o << "\n" << tag << f.kind << ": " << f.message << "\n";
    if (!f.script.empty()) {
      std::istringstream lines(f.script);
      for (std::string l; std::getline(lines, l);) o << "    " << l << "\n";
    }
  };
  for (const auto& f : findings) print(f, "");
  for (const auto& f : known) print(f, "known ");
  for (const auto& k : knownGone) o << "\nknown, not found any more (take it off the list): " << k << "\n";
  return o.str();
}

}  // namespace yh

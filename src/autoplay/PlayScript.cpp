/*
 * Turns a play script's text into setup lines and play lines, then carries the play lines out
 * against the running game. Parsing checks the form of each line and refuses a setup line that
 * follows a play line. The setup lines change a SaveData before play, while the runner works on
 * the live scene through pointer input and simulated frames, and reads GameManager::playerInfo for
 * its checks. Each helper reports trouble as an optional string, where an empty optional means the
 * line held, and the runner stops at the first message and ties it to its script line. Taps pass
 * through one routine that first asks the input system what lies under the finger, so a covered
 * button fails the line.
 */
#include "autoplay/PlayScript.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "content/ResManager.h"
#include "engine/Engine.h"
#include "engine/core/Polygon.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/ScrollList.h"
#include "engine/scene/Widgets.h"
#include "minigames/ObjectSearch.h"
#include "stage/DialogPanel.h"
#include "stage/EventObj.h"
#include "stage/GamePanel.h"
#include "stage/StageManager.h"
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

// Default limits in seconds of game time, used when the script line gives none: the first serves
// both `read` and `settle`, the second `wait-idle`, the third `watch-ad`.
constexpr float kReadBound = 120;
constexpr float kIdleBound = 30;
constexpr float kAdBound = 30;
constexpr const char* kBreakScreen = "SponsoredBreak";
constexpr int kQuietFrames = 30;  // half a second without a line: the reading is over

// Returns an owned copy without blanks at either end, or an empty string when there is nothing
// else. The carriage return is in the set so that a script with Windows line ends parses like the
// others.
std::string Trim(std::string_view s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return std::string(s.substr(b, e - b + 1));
}

// A comment starts at a '#' that opens the line or follows a blank, so a
// node name may still contain one.
std::string StripComment(std::string_view line) {
  // "tap A/B#2 # open it" gives "tap A/B#2": the first '#' follows a digit and stays, the second
  // follows a blank and ends the line.
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return Trim(line.substr(0, i));
  return Trim(line);
}

// Splits on whitespace with no quoting, so a node path in a script has to be a single word.
std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The text after the first `n` words, as written.
std::string RestAfter(const std::string& s, int n) {
  // Each round skips blanks and then one word. For "expect dialog Good  day" and n = 2, i stops at
  // 6 and then at 13, and the trimmed rest is "Good  day" with its double blank kept. A line that
  // ends within the first n words gives an empty string.
  size_t i = 0;
  for (int k = 0; k < n; ++k) {
    i = s.find_first_not_of(" \t", i);
    i = s.find_first_of(" \t", i);
    if (i == std::string::npos) return {};
  }
  return Trim(std::string_view(s).substr(i));
}

// The number must fill the whole word: "", "12a", "+5" and a value too big for int are refused.
// For "12a" `out` has already been written when false comes back, so use it only after true.
bool Int(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Accepts a finite number of zero or more that fills the word, and leaves `out` alone on failure.
// The `wind` line also uses it to read its radius, which is a length and not a time.
bool Seconds(const std::string& s, float& out) {
  char* end = nullptr;
  const float v = std::strtof(s.c_str(), &end);
  if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v) || v < 0) return false;
  out = v;
  return true;
}

// Only the lower-case words count, and `out` keeps its value when neither matches.
bool OnOff(const std::string& s, bool& out) {
  if (s == "on") out = true;
  else if (s == "off") out = false;
  else return false;
  return true;
}

// "736" or "736,737": switch numbers, at least one.
bool SwitchList(const std::string& s, std::vector<int>* out) {
  // For "736,737" the first round reads 736 and moves to index 4, and the second finds no comma
  // and returns true. "736," fails because the last piece is empty. Parsing passes a null `out`
  // just to check the form; the step fills a real list later. On failure the list may already hold
  // the numbers before the bad one.
  size_t at = 0;
  while (true) {
    const size_t comma = s.find(',', at);
    int n = 0;
    if (!Int(s.substr(at, comma == std::string::npos ? std::string::npos : comma - at), n) || n < 0) return false;
    if (out) out->push_back(n);
    if (comma == std::string::npos) return true;
    at = comma + 1;
  }
}

// Relies on the order of the PlayOp values: a new setup operation has to be declared no later than
// SetMap, or Parse files it under the play lines and ApplySetup never sees it.
bool IsSetup(PlayOp op) { return op <= PlayOp::SetMap; }

// A null node counts as not shown, so the result of a failed lookup can be passed straight in.
bool ActiveNode(const Node* n) { return n && n->ActiveInHierarchy(); }

// Takes the middle of the local rectangle through the world transform. This can differ from the
// node's own position, which DragTo and Swing use instead.
Vec2 CentreOf(const Node& node) {
  Rect r = node.LocalRect();
  return node.WorldTransform().Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
}

// The word is first tried as a path from the root. Only a word without a slash gets the second try
// by name, so a path that is wrong in one part gives null and not some node elsewhere.
Node* FindNode(Engine& engine, const std::string& path) {
  Node& root = engine.Root();
  if (Node* n = root.FindPath(path)) return n;
  return path.find('/') == std::string::npos ? root.Find(path) : nullptr;
}

// Reads the live player state and returns the count of the first entry for the item. An item
// without an entry counts as 0, the same as one whose count is 0.
int OwnedCount(int item) {
  for (const ItemState& s : GameManager::playerInfo.itemList)
    if (s.itemIndex == item) return s.itemCount;
  return 0;
}

// Folds three cases into null: no stage, no panel, and a panel whose node is not active. Callers
// still have to check the panel's `data`, which may be null while the panel is shown.
DialogPanel* ShownDialog() {
  StageManager* stage = StageManager::Instance();
  DialogPanel* panel = stage ? stage->dialogPanel.Get() : nullptr;
  return panel && ActiveNode(panel->GetNode()) ? panel : nullptr;
}

// True also promises that `maskText` and `maskBtn` are set, and callers use both pointers without
// a further check.
bool MaskTextShown(MaskManager* mask) {
  return mask && mask->maskText && ActiveNode(mask->maskText->GetNode()) && mask->maskBtn;
}

// Parses the words of one line into `step`; the error says what is wrong.
std::optional<std::string> ParseWords(const std::vector<std::string>& w, const std::string& line, PlayStep& step) {
  // Needs at least one word, since w[0] is read before any test. The word count is checked before
  // words are indexed, and `step` may be half filled when an error is returned.
  const size_t n = w.size();
  const std::string& verb = w[0];
  // Checks the index before reading the word, so it can be called for a word the line may not
  // have.
  auto number = [&](size_t i, int& out) { return i < n && Int(w[i], out); };
  auto wants = [&](const char* form) { return std::optional<std::string>(std::string("expected \"") + form + "\""); };

  if (verb == "start") {
    if (n == 2 && w[1] == "new") {
      step.op = PlayOp::StartNew;
      return std::nullopt;
    }
    // number() writes step.a before the range test reads it, so the order of these conditions
    // matters. Only chapters 1 to 3 pass.
    if (n == 3 && w[1] == "chapter" && number(2, step.a) && step.a >= 1 && step.a <= 3) {
      step.op = PlayOp::StartChapter;
      return std::nullopt;
    }
    // The save string is stored as it stands. It is first read in ApplySetup, which reports a bad
    // one with this line's number.
    if (n == 3 && w[1] == "save") {
      step.op = PlayOp::StartSave;
      step.text = w[2];
      return std::nullopt;
    }
    return wants("start new, start chapter 1|2|3 or start save STRING");
  }
  if (verb == "set") {
    const std::string what = n > 1 ? w[1] : "";
    if (what == "switch" && n == 4 && number(2, step.a) && OnOff(w[3], step.flag)) step.op = PlayOp::SetSwitch;
    else if (what == "var" && n == 4 && number(2, step.a) && number(3, step.b)) step.op = PlayOp::SetVar;
    else if (what == "item" && (n == 3 || n == 4) && number(2, step.a) && (n == 3 || (number(3, step.b) && step.b >= 0))) {
      step.op = PlayOp::SetItem;
      step.hasB = n == 4;
      // `set item 5` means one of item 5. An explicit 0 is allowed and takes the item out of the
      // list.
      if (!step.hasB) step.b = 1;
    } else if (what == "map" && n == 3 && number(2, step.a)) step.op = PlayOp::SetMap;
    else return wants("set switch N on|off, set var N V, set item N [COUNT] or set map N");
    return std::nullopt;
  }
  if (verb == "tap") {
    if (n != 2) return wants("tap PATH");
    step.op = PlayOp::Tap;
    step.text = w[1];
    return std::nullopt;
  }
  if (verb == "event") {
    if (n != 2 || !number(1, step.a)) return wants("event N");
    step.op = PlayOp::Event;
    return std::nullopt;
  }
  if (verb == "use") {
    if (n != 4 || w[2] != "on" || !number(1, step.a) || !number(3, step.b)) return wants("use ITEM on N");
    step.op = PlayOp::Use;
    return std::nullopt;
  }
  if (verb == "select") {
    if (n != 2 || !number(1, step.a)) return wants("select ITEM");
    step.op = PlayOp::Select;
    return std::nullopt;
  }
  if (verb == "drag") {
    float dx = 0, dy = 0;
    // Unlike Seconds this allows negative values, as a drag may go either way on both axes, and it
    // writes `out` even when it returns false.
    auto signedFloat = [](const std::string& s, float& out) {
      char* end = nullptr;
      out = std::strtof(s.c_str(), &end);
      return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
    };
    // drag PATH to TARGET [HOLD]: PATH's place carried onto TARGET's;
    // drag PATH by REF to TARGET [HOLD]: the finger on PATH moves as far as
    // from REF to TARGET (a handle that carries a lens off its centre).
    // The finger rests HOLD seconds before it lifts.
    if (n >= 4 && (w[2] == "to" || w[2] == "by")) {
      // `at` is the index of the word "to". In "drag A by B to C 0.5" it is 4, so the target is
      // w[5] and the seventh word is the hold. In "drag A to C" it is 2 and the target is w[3].
      // One word more than the hold is refused.
      const bool by = w[2] == "by";
      const size_t at = by ? 4 : 2;
      if ((by && (n < 6 || w[4] != "to")) || n > at + 3 || (n == at + 3 && !Seconds(w[at + 2], step.seconds)))
        return wants("drag PATH [by REF] to TARGET [HOLD]");
      step.op = PlayOp::DragTo;
      step.text = w[1];
      // Without `by`, the node serves as its own reference, so one formula in Step, target minus
      // reference, covers both forms.
      step.value = by ? w[3] : w[1];
      step.target = w[at + 1];
      return std::nullopt;
    }
    float hold = 0;
    // With four words `hold` stays 0 and the finger lifts without a pause.
    if ((n != 4 && n != 5) || !signedFloat(w[2], dx) || !signedFloat(w[3], dy) || (n == 5 && !Seconds(w[4], hold)))
      return wants("drag PATH DX DY [HOLD]");
    step.op = PlayOp::Drag;
    step.text = w[1];
    step.dx = dx;
    step.dy = dy;
    step.seconds = hold;
    return std::nullopt;
  }
  // swing HINGE to TARGET: a finger on an arm hinged at HINGE (the node's
  // place, its rotation the arm's angle) turns it round until it points at
  // TARGET: down on the arm near the hinge, out along it, then round.
  if (verb == "swing") {
    if (n != 4 || w[2] != "to") return wants("swing HINGE to TARGET");
    step.op = PlayOp::Swing;
    step.text = w[1];
    step.target = w[3];
    return std::nullopt;
  }
  if (verb == "hold") {
    if (n != 3 || !Seconds(w[2], step.seconds)) return wants("hold PATH SECONDS");
    step.op = PlayOp::Hold;
    step.text = w[1];
    return std::nullopt;
  }
  if (verb == "wind") {
    char* end = nullptr;
    // The degrees may be negative, which winds the other way. `end` stays null unless there are
    // four words, so the word count has to be the first test in the condition below.
    const float degrees = n == 4 ? std::strtof(w[3].c_str(), &end) : 0;
    float radius = 0;
    if (n != 4 || !Seconds(w[2], radius) || radius <= 0 || end != w[3].c_str() + w[3].size() || !std::isfinite(degrees))
      return wants("wind PATH RADIUS DEGREES");
    step.op = PlayOp::Wind;
    step.text = w[1];
    // The step has no fields of its own for a dial: dx carries the radius and dy the signed
    // degrees, and the Wind case in Step reads them back that way.
    step.dx = radius;
    step.dy = degrees;
    return std::nullopt;
  }
  if (verb == "phone") {
    if (n != 1) return wants("phone");
    step.op = PlayOp::Phone;
    return std::nullopt;
  }
  if (verb == "advance") {
    if (n != 2 || !Seconds(w[1], step.seconds)) return wants("advance SECONDS");
    step.op = PlayOp::Advance;
    return std::nullopt;
  }
  if (verb == "read" || verb == "wait-idle" || verb == "settle") {
    step.op = verb == "read" ? PlayOp::Read : verb == "settle" ? PlayOp::Settle : PlayOp::WaitIdle;
    // The default goes in first. Seconds writes only on success, so a line without a number keeps
    // it.
    step.seconds = step.op == PlayOp::WaitIdle ? kIdleBound : kReadBound;
    if (n > 2 || (n == 2 && !Seconds(w[1], step.seconds)))
      return std::optional<std::string>("expected \"" + verb + " [MAX_SECONDS]\"");
    return std::nullopt;
  }
  if (verb == "watch-ad") {
    step.op = PlayOp::WatchAd;
    step.seconds = kAdBound;
    if (n > 2 || (n == 2 && !Seconds(w[1], step.seconds))) return wants("watch-ad [MAX_SECONDS]");
    return std::nullopt;
  }
  if (verb == "expect") {
    const std::string what = n > 1 ? w[1] : "";
    if (what == "switch" && n == 4 && number(2, step.a) && OnOff(w[3], step.flag)) step.op = PlayOp::ExpectSwitch;
    else if (what == "var" && n == 4 && number(2, step.a) && number(3, step.b)) step.op = PlayOp::ExpectVar;
    else if (what == "item" && (n == 3 || n == 4) && number(2, step.a) && (n == 3 || (number(3, step.b) && step.b >= 0))) {
      step.op = PlayOp::ExpectItem;
      // Without a count the line asks for at least one of the item; with a count, for exactly that
      // many, so `expect item 5 0` holds when none is owned.
      step.hasB = n == 4;
    } else if (what == "map" && n == 3 && number(2, step.a)) step.op = PlayOp::ExpectMap;
    else if (what == "hp" && n == 3 && number(2, step.a)) step.op = PlayOp::ExpectHp;
    else if ((what == "shown" || what == "hidden") && n == 3) {
      step.op = what == "shown" ? PlayOp::ExpectShown : PlayOp::ExpectHidden;
      step.text = w[2];
    } else if (what == "event" && n == 4 && number(2, step.a) && (w[3] == "shown" || w[3] == "hidden")) {
      step.op = PlayOp::ExpectEvent;
      step.flag = w[3] == "shown";
    } else if (what == "panel" && n == 3) {
      // The name is looked up in the panel table while parsing, so a misspelt one is reported
      // before any line is played. "None" is stored as "none", the only spelling Step compares
      // with.
      if (w[2] != "none" && w[2] != "None") {
        bool known = false;
        for (int i = 0; i < kGamePanelCount; ++i) known = known || w[2] == PanelRows()[i].name;
        if (!known) return std::optional<std::string>("no panel is named \"" + w[2] + "\"");
      }
      step.op = PlayOp::ExpectPanel;
      step.text = w[2] == "None" ? "none" : w[2];
    } else if (what == "message" && n == 3 && OnOff(w[2], step.flag)) step.op = PlayOp::ExpectMessage;
    else if (what == "dialog" && n >= 3) {
      // Taken from the line and not from the split words, so that blanks inside the expected text
      // survive.
      step.op = PlayOp::ExpectDialog;
      step.text = RestAfter(line, 2);
    } else if (what == "idle" && n == 2) step.op = PlayOp::ExpectIdle;
    else if (what == "hint" && n == 3 && (w[2] == "any" || w[2] == "none" || (number(2, step.a) && step.a >= 0))) {
      // For a number `text` stays empty, and that is how Step knows to compare with `a`.
      step.op = PlayOp::ExpectHint;
      if (w[2] == "any" || w[2] == "none") step.text = w[2];
    } else if (what == "start" && (n == 3 || n == 5) && number(2, step.a) && step.a >= 2 && step.a <= 3 &&
               (n == 3 || (w[3] == "except" && SwitchList(w[4], nullptr)))) {
      // The switch list has passed SwitchList by now, so Step can read it again without looking at
      // the result.
      step.op = PlayOp::ExpectStart;
      if (n == 5) step.text = w[4];
    } else if (what == "pref" && n == 4) {
      step.op = PlayOp::ExpectPref;
      step.text = w[2];
      step.value = w[3];
    } else
      return wants(
          "expect switch N on|off, var N V, item N [COUNT], map N, hp N, shown PATH, hidden PATH, event N "
          "shown|hidden, panel NAME|none, message on|off, dialog TEXT, idle, hint N|any|none, pref KEY VALUE or start 2|3 [except SWITCH,...]");
    return std::nullopt;
  }
  return std::optional<std::string>("unknown command \"" + verb + "\"");
}

}  // namespace

// Clears `out` first and stops at the first bad line, leaving the steps before it in place. Use
// `out` only after true.
bool PlayScript::Parse(std::string_view text, PlayScript& out, std::string& error) {
  out = PlayScript{};
  int lineNo = 0;
  size_t pos = 0;
  // `<=` lets the last line through when the text does not end in a newline: `end` becomes the
  // text's size, `pos` goes one past it and the loop stops.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    // Counted before blank and comment lines are skipped, so the number in an error matches the
    // line in the script file.
    ++lineNo;
    const std::string line = StripComment(text.substr(pos, end - pos));
    pos = end + 1;
    if (line.empty()) continue;
    PlayStep step;
    step.line = lineNo;
    step.source = line;
    if (auto bad = ParseWords(Words(line), line, step)) {
      error = "line " + std::to_string(lineNo) + ": " + *bad + " in \"" + line + "\"";
      return false;
    }
    if (IsSetup(step.op)) {
      // A setup line is applied before the game starts. One that followed a play line would act
      // earlier than it reads, so it is refused.
      if (!out.steps.empty()) {
        error = "line " + std::to_string(lineNo) + ": \"" + line +
                "\" sets the starting state and must come before every play line";
        return false;
      }
      out.setup.push_back(std::move(step));
    } else {
      out.steps.push_back(std::move(step));
    }
  }
  return true;
}

// Lines take effect in script order, and a start line replaces the whole state, so `set` lines
// belong after it. When a start line fails, the changes of earlier lines stay in `state`.
bool PlayScript::ApplySetup(SaveData& state, std::string& error) const {
  for (const PlayStep& s : setup) {
    switch (s.op) {
      case PlayOp::StartNew: state = SaveData{}; break;
      case PlayOp::StartChapter:
      case PlayOp::StartSave: {
        const std::string text = s.op == PlayOp::StartSave ? s.text : DataLoader::ChapterStartString(s.a);
        // Chapter starts go through the same save string reader as `start save`, so both get the
        // same checks and the same error.
        SaveData fresh;
        std::string why;
        // Read into a separate object so that a string which fails halfway does not leave a mix of
        // old and new values in `state`.
        if (!ReadSaveString(text, fresh, why, SaveLog::Quiet)) {
          error = "line " + std::to_string(s.line) + ": not a save string: " + why;
          return false;
        }
        state = std::move(fresh);
        break;
      }
      case PlayOp::SetSwitch: state.switchList.Set(s.a, s.flag); break;
      case PlayOp::SetVar: state.variableList.Set(s.a, s.b); break;
      case PlayOp::SetItem: {
        auto it = state.itemList.begin();
        while (it != state.itemList.end() && it->itemIndex != s.a) ++it;
        // Count 0 erases the entry, any other count overwrites it or adds a new one. With 3 of
        // item 5 in the list, `set item 5 2` leaves 2, not 5.
        if (s.b == 0) {
          if (it != state.itemList.end()) state.itemList.erase(it);
        } else if (it != state.itemList.end()) {
          it->itemCount = s.b;
        } else {
          state.itemList.push_back({s.a, s.b, false});
        }
        break;
      }
      case PlayOp::SetMap: state.mapIndex = s.a; break;
      default: break;
    }
  }
  return true;
}

// True only for a `start new` line; a chapter or save start does not count as a new game.
bool PlayScript::NewGame() const {
  for (const PlayStep& s : setup)
    if (s.op == PlayOp::StartNew) return true;
  return false;
}

std::string PlayFailure::Describe() const {
  return "line " + std::to_string(line) + ": " + source + ": " + message;
}

// A frame moves the game on by the fixed kFrame, however long it takes in real time. This keeps
// waits in the script tied to game time.
void PlayRunner::Frame() { engine_.Frame(kFrame); }
void PlayRunner::Advance(float seconds) { engine_.Advance(seconds, kFrame); }

// Stops at the first line that does not hold, because later lines depend on the state it should
// have left. The game stays as that line left it.
std::optional<PlayFailure> PlayRunner::Run(const PlayScript& script) {
  for (const PlayStep& step : script.steps)
    if (auto bad = Step(step)) return PlayFailure{step.line, step.source, *bad};
  return std::nullopt;
}

// Works out a world point for the node, checks that a finger there would reach it, then taps and
// runs one frame. `what` is the node's name in messages. Null and hidden nodes are reported and
// not tapped.
std::optional<std::string> PlayRunner::TapNode(Node* n, const std::string& what) {
  if (!n) return "no node " + what;
  if (!n->ActiveInHierarchy()) return what + " (\"" + n->PathFromRoot() + "\") is not shown";
  Vec2 at = CentreOf(*n);
  // A tap area drawn as an outline (a thing hidden in a carpet's pattern)
  // is tapped where it is drawn, as a finger would: the middle of its inside
  // points when its rectangle's centre lies outside the outline. The panel
  // under it (an ancestor) takes such a tap and tests the outline itself.
  const PolygonArea* area = n->Get<PolygonArea>();
  if (area && !area->ContainsWorldPoint(at)) {
    const Rect r = n->LocalRect();
    std::vector<Vec2> inside;
    // Samples the local rectangle every 3 units, starting 2 in from the edge; a width of 20 from x
    // = 0 gives x = 2, 5, 8, 11, 14 and 17. The point taken is the middle one of those inside the
    // outline, in scan order, so it is on the shape even when the shape is a ring. With no point
    // inside, the rectangle's centre stays.
    for (float y = r.y + 2; y < r.y + r.h - 2; y += 3)
      for (float x = r.x + 2; x < r.x + r.w - 2; x += 3)
        if (polygon::Contains(area->outline, {x, y}, 0)) inside.push_back({x, y});
    if (!inside.empty()) at = n->WorldTransform().Apply(inside[inside.size() / 2]);
  }
  // The tap goes ahead if the topmost thing at the point is the node or something within it, or,
  // for an outline area only, one of its ancestors. Anything else would take the tap in its place,
  // and the message names it.
  Node* hit = engine_.GetInput().UnderPointer(at);
  const bool throughItsPanel = area && hit && n->IsDescendantOf(hit);
  if (hit != n && !(hit && hit->IsDescendantOf(n)) && !throughItsPanel)
    return what + " (\"" + n->PathFromRoot() + "\") cannot be tapped: " +
           (hit ? "\"" + hit->PathFromRoot() + "\" is on top of it" : std::string("nothing there takes taps"));
  engine_.GetInput().Tap(at);
  // The frame is part of the tap, so callers that loop over taps do not run another one for it.
  Frame();
  return std::nullopt;
}

std::optional<std::string> PlayRunner::Tap(const std::string& path) {
  Node* n = FindNode(engine_, path);
  if (!n) return "no node \"" + path + "\"";
  return TapNode(n, "\"" + path + "\"");
}

std::optional<std::string> PlayRunner::TapEvent(int index) {
  StageManager* stage = StageManager::Instance();
  if (!stage) return std::string("no stage: the game scene is not up");
  // Looks the object up through the stage by its event number. A missing object and a hidden one
  // get different messages, and one without a button counts as hidden because there is nothing to
  // tap.
  EventObj* obj = stage->GetEventObjByIndex(index);
  if (!obj) return "no live event object " + std::to_string(index) + " on map " + std::to_string(GameManager::playerInfo.mapIndex);
  if (!obj->IsShown() || !obj->eventButton) return "event object " + std::to_string(index) + " is hidden";
  return TapNode(obj->eventButton->GetNode(), "event object " + std::to_string(index));
}

std::optional<std::string> PlayRunner::SelectItem(int item) {
  // Ownership is checked first, so that a script asking for an item the player lacks hears that
  // and not that the slot is missing.
  if (OwnedCount(item) <= 0) return "item " + std::to_string(item) + " is not owned";
  MainPanel* panel = MainPanel::Instance();
  ScrollList* bar = panel ? panel->mLoopListView : nullptr;
  if (!bar) return std::string("no item bar");
  // Goes through the rows laid out at the moment and returns the button of the slot that holds the
  // item. It is called again after each scroll, since other rows may be laid out then.
  auto slotOf = [&]() -> Node* {
    for (int i = 0; i < bar->ItemCount(); ++i) {
      Node* row = bar->ShownItem(i);
      ItemObj* slot = row ? row->Get<ItemObj>() : nullptr;
      if (slot && slot->selfData && slot->selfData->index == item && slot->selfBtn) return slot->selfBtn->GetNode();
    }
    return nullptr;
  };
  // A slot half out of the bar's window is laid out but its centre is
  // clipped: a finger there touches nothing.
  auto tappable = [&](Node* n) {
    if (!n) return false;
    Node* hit = engine_.GetInput().UnderPointer(CentreOf(*n));
    return hit == n || (hit && hit->IsDescendantOf(n));
  };
  Node* slot = slotOf();
  // A swipe along the bar brings a slot into view; step through the offsets
  // a row at a time until the slot shows whole enough to be tapped.
  for (int i = 0; !tappable(slot) && i < bar->ItemCount(); ++i) {
    bar->ScrollTo(static_cast<float>(i) * (bar->itemSize + bar->spacing));
    Frame();
    slot = slotOf();
  }
  if (!slot) return "item " + std::to_string(item) + " has no slot in the item bar";
  // The slot may exist and still be covered after the last offset. TapNode then refuses it and
  // names what is in the way.
  return TapNode(slot, "the slot of item " + std::to_string(item));
}

// Returns whether text is on the screen, and sets *tapped only when a tap went through. True with
// *tapped false means the text is still being shown or its button cannot be reached, so the caller
// should let time pass. An open dialogue goes before the mask's text.
bool PlayRunner::ReadOnce(bool* tapped) {
  *tapped = false;
  if (DialogPanel* panel = ShownDialog()) {
    // A line marked canSkip may be tapped before its text has finished; others have to finish
    // first.
    if (panel->showTextFinish || (panel->data && panel->data->canSkip)) {
      *tapped = !TapNode(panel->controlBtn ? panel->controlBtn->GetNode() : nullptr, "the dialogue box").has_value();
    }
    return true;
  }
  MaskManager* mask = MaskManager::Instance();
  if (MaskTextShown(mask)) {
    if (mask->showTextFinish) *tapped = !TapNode(mask->maskBtn->GetNode(), "the mask text").has_value();
    return true;
  }
  return false;
}

std::optional<std::string> PlayRunner::Read(float maxSeconds) {
  // Counts looks in a row without text. Text that comes back within thirty frames sets it to 0
  // again, which bridges the short gaps between one line and the next.
  int quiet = 0;
  for (float waited = 0; waited < maxSeconds;) {
    bool tapped = false;
    if (ReadOnce(&tapped)) {
      quiet = 0;
      // The tap has already run its frame, so no second one is added. `waited` does not grow for
      // it either: the limit counts only the frames run here.
      if (tapped) continue;
    } else if (++quiet > kQuietFrames) {
      return std::nullopt;
    }
    Frame();
    waited += kFrame;
  }
  std::string what;
  // Called only for its description, which tells what is still on the screen.
  Idle(&what);
  return "still reading after " + std::to_string(static_cast<int>(maxSeconds)) + " s (" + what + ")";
}

// Collects each reason why the game is not at rest, so a failed wait can name them together.
// `what` may be null; otherwise it gets the reasons joined by commas, or "idle" when there are
// none.
bool PlayRunner::Idle(std::string* what) {
  std::vector<std::string> on;
  if (stage_access::Busy()) on.emplace_back("busy (held by " + stage_access::BusyHolder() + ")");
  if (StageManager* s = StageManager::Instance(); s && s->Searching()) on.emplace_back("searching");
  if (MaskManager* mask = MaskManager::Instance(); mask && mask->IsCovered()) on.emplace_back("mask covered");
  if (MaskTextShown(MaskManager::Instance())) on.emplace_back("mask text \"" + MaskManager::Instance()->maskText->text + "\" shown");
  if (DialogPanel* panel = ShownDialog())
    on.emplace_back("dialogue \"" + (panel->data ? panel->data->dialogTxt : std::string()) + "\" open");
  if (what) {
    what->clear();
    for (const auto& s : on) *what += (what->empty() ? "" : ", ") + s;
    if (what->empty()) *what = "idle";
  }
  return on.empty();
}

std::optional<std::string> PlayRunner::WaitIdle(float maxSeconds, bool read) {
  for (float waited = 0; waited < maxSeconds;) {
    // Checked before a frame is run, so a game already at rest costs no game time. Unlike Read,
    // this returns at the first idle moment without waiting for a quiet stretch.
    if (Idle()) return std::nullopt;
    bool tapped = false;
    // Only with `read` set, for `settle`, are lines tapped away. `wait-idle` leaves them open, so
    // a dialogue waiting for a tap uses up its limit.
    if (read && ReadOnce(&tapped) && tapped) continue;
    Frame();
    waited += kFrame;
  }
  std::string what;
  Idle(&what);
  return "not idle after " + std::to_string(static_cast<int>(maxSeconds)) + " s (" + what + ")";
}

std::optional<std::string> PlayRunner::WatchAd(float maxSeconds) {
  // The service reports from its own thread in real time; a frame alone
  // would let game time run past it in microseconds.
  auto frame = [this] {
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  auto screen = [this] { return engine_.Root().FindPath(kBreakScreen); };
  // One counter runs through the three waits below, so the limit covers the whole break: its
  // appearance, the close button and the reward.
  float waited = 0;
  for (; waited < maxSeconds && !screen(); waited += kFrame) frame();
  if (!screen()) return "no sponsored break showed within " + std::to_string(static_cast<int>(maxSeconds)) + " s";
  Node* close = nullptr;
  for (; waited < maxSeconds; waited += kFrame) {
    // Looked up afresh in each round, because the button may be missing or inactive at first. Only
    // an active one ends the wait.
    close = engine_.Root().FindPath(std::string(kBreakScreen) + "/Close");
    if (ActiveNode(close)) break;
    frame();
  }
  if (!ActiveNode(close)) return std::string("the sponsored break never offered its close button");
  if (auto bad = TapNode(close, "the sponsored break's close button")) return bad;
  // The reward is queued before the close, and the next video is asked for
  // only once the close has reached this thread: a loaded video means the
  // reward has been handed over.
  for (; waited < maxSeconds; waited += kFrame) {
    // Both conditions are needed: the flag alone could be seen while the screen is still up, and
    // the screen can be gone before the reward has come.
    if (!screen() && ADManager::rewardVideoAdLoadSuccess) {
      Frame();
      return std::nullopt;
    }
    frame();
  }
  return std::string("the sponsored break closed but no reward arrived");
}

namespace {

// Where `state` differs from the start state of `chapter` on switches
// (absent = off), variables (absent = 0) and items; "" when nowhere.
std::string StartDifferences(const SaveData& state, int chapter, const std::vector<int>& ignored) {
  SaveData start;
  std::string why;
  // A start string that cannot be read comes back as a difference, so the check fails with the
  // reason instead of passing for want of anything to compare.
  if (!ReadSaveString(DataLoader::ChapterStartString(chapter), start, why, SaveLog::Quiet))
    return "the chapter " + std::to_string(chapter) + " start string does not read: " + why;
  std::vector<std::string> out;
  auto on = [](const SaveData& s, int n) {
    const bool* v = s.switchList.Find(n);
    return v && *v;
  };
  auto value = [](const SaveData& s, int n) {
    const int* v = s.variableList.Find(n);
    return v ? *v : 0;
  };
  // Numbers are gathered from both states, then sorted and made unique. A switch that is on only
  // in the chapter's start is therefore found as well, and none is reported twice.
  std::vector<int> switches, variables;
  for (const SaveData* s : {&state, static_cast<const SaveData*>(&start)}) {
    for (const auto& [n, v] : s->switchList) switches.push_back(n);
    for (const auto& [n, v] : s->variableList) variables.push_back(n);
  }
  for (auto* list : {&switches, &variables}) {
    std::sort(list->begin(), list->end());
    list->erase(std::unique(list->begin(), list->end()), list->end());
  }
  // Only switches can be excepted; differences in variables and items are reported in any case.
  for (int n : switches)
    if (on(state, n) != on(start, n) && std::find(ignored.begin(), ignored.end(), n) == ignored.end())
      out.push_back("switch " + std::to_string(n) + " is " + (on(state, n) ? "on" : "off"));
  for (int n : variables)
    if (value(state, n) != value(start, n))
      out.push_back("variable " + std::to_string(n) + " is " + std::to_string(value(state, n)) + ", not " +
                    std::to_string(value(start, n)));
  auto count = [](const SaveData& s, int item) {
    for (const ItemState& i : s.itemList)
      if (i.itemIndex == item) return i.itemCount;
    return 0;
  };
  // An item in both lists is met twice and gives the same text each time, so the search in `out`
  // keeps it to one. With 2 owned and 1 in the start it reads "item 5: 2 owned, not 1".
  for (const SaveData* s : {&state, static_cast<const SaveData*>(&start)})
    for (const ItemState& i : s->itemList) {
      const std::string line = "item " + std::to_string(i.itemIndex) + ": " + std::to_string(count(state, i.itemIndex)) +
                               " owned, not " + std::to_string(count(start, i.itemIndex));
      if (count(state, i.itemIndex) != count(start, i.itemIndex) && std::find(out.begin(), out.end(), line) == out.end())
        out.push_back(line);
    }
  std::string text;
  constexpr size_t kShown = 12;
  for (size_t i = 0; i < out.size() && i < kShown; ++i) text += (i ? "; " : "") + out[i];
  // With 15 differences the first twelve are written out, followed by "; and 3 more".
  if (out.size() > kShown) text += "; and " + std::to_string(out.size() - kShown) + " more";
  return text;
}

}  // namespace

// Gives the index of the tips found for the current state, or -1 when there is no game manager,
// nothing is found or the tips list is empty. Callers test for a negative value.
int PlayRunner::OfferedHint() {
  if (!GameManager::Instance) return -1;
  ResManager& registry =
      GameManager::Instance->resManager ? *GameManager::Instance->resManager : ResManager::Instance();
  auto tips = FindTips(registry, *GameManager::Instance, stage_access::GamePanelTips());
  return tips && !tips->tipsList.empty() ? tips->index : -1;
}

// Plays one line, and an empty result means it held. `state` is a reference to the live player
// data, so a check sees what the lines before it have changed.
std::optional<std::string> PlayRunner::Step(const PlayStep& s) {
  const SaveData& state = GameManager::playerInfo;
  auto num = [](int v) { return std::to_string(v); };
  switch (s.op) {
    case PlayOp::Tap: return Tap(s.text);
    case PlayOp::Event: return TapEvent(s.a);
    case PlayOp::Use:
      // The item has to be selected before the event object is tapped, and a failed selection ends
      // the line without touching the object.
      if (auto bad = SelectItem(s.a)) return bad;
      return TapEvent(s.b);
    case PlayOp::Select: return SelectItem(s.a);
    case PlayOp::Drag: {
      Node* n = FindNode(engine_, s.text);
      if (!ActiveNode(n)) return "\"" + s.text + "\" is " + (n ? "not shown" : "missing");
      const Vec2 from = CentreOf(*n), to = from + Vec2{s.dx, s.dy};
      Input& in = engine_.GetInput();
      in.PointerDown(0, from);
      Frame();
      constexpr int kSteps = 5;
      // The path is cut into five moves with a frame after each, so the game sees a moving finger
      // and not a jump. For dx = 100 the finger is at 20, 40, 60, 80 and 100.
      for (int i = 1; i <= kSteps; ++i) {
        in.PointerMove(0, from + (to - from) * (static_cast<float>(i) / kSteps));
        Frame();
      }
      if (s.seconds > 0) Advance(s.seconds);  // the finger kept there before it lifts
      in.PointerUp(0, to);
      Frame();
      return std::nullopt;
    }
    case PlayOp::DragTo: {
      Node* n = FindNode(engine_, s.text);
      Node* ref = FindNode(engine_, s.value);
      Node* to = FindNode(engine_, s.target);
      if (!ActiveNode(n)) return "\"" + s.text + "\" is " + (n ? "not shown" : "missing");
      if (!ref || !to) return "\"" + (ref ? s.target : s.value) + "\" is missing";
      // Both values are taken before the press, so nodes that move along with the finger do not
      // bend its path. With the node at x = 100, the reference at 130 and the target at 300, `by`
      // is 170 and the finger ends at 270.
      const Vec2 from = n->WorldPosition(), by = to->WorldPosition() - ref->WorldPosition();
      Input& in = engine_.GetInput();
      in.PointerDown(0, from);
      Frame();
      constexpr int kSteps = 10;
      for (int i = 1; i <= kSteps; ++i) {
        in.PointerMove(0, from + by * (static_cast<float>(i) / kSteps));
        Frame();
      }
      if (s.seconds > 0) Advance(s.seconds);
      in.PointerUp(0, from + by);
      Frame();
      return std::nullopt;
    }
    case PlayOp::Swing: {
      Node* hinge = FindNode(engine_, s.text);
      Node* mark = FindNode(engine_, s.target);
      if (!ActiveNode(hinge)) return "\"" + s.text + "\" is " + (hinge ? "not shown" : "missing");
      if (!mark) return "\"" + s.target + "\" is missing";
      const Vec2 h = hinge->WorldPosition(), m = mark->WorldPosition();
      // A point at distance r from the hinge, with t in radians: t = 0 lies straight along +y, and
      // a quarter turn lies along -x.
      auto around = [&](float t, float r) { return Vec2{h.x - r * std::sin(t), h.y + r * std::cos(t)}; };
      const float want = std::atan2(m.x - h.x, -(m.y - h.y));
      const float now = hinge->rotation * 3.14159265f / 180.0f;
      Input& in = engine_.GetInput();
      in.PointerDown(0, around(now, 30));
      Frame();
      in.PointerMove(0, around(now, 60));
      Frame();
      constexpr int kSteps = 12;
      for (int i = 1; i <= kSteps; ++i) {
        in.PointerMove(0, around(now + (want - now) * i / kSteps, 60));
        Frame();
      }
      in.PointerUp(0, around(want, 60));
      Frame();
      return std::nullopt;
    }
    case PlayOp::Hold: {
      Node* n = FindNode(engine_, s.text);
      if (!ActiveNode(n)) return "\"" + s.text + "\" is " + (n ? "not shown" : "missing");
      const Vec2 at = CentreOf(*n);
      Input& in = engine_.GetInput();
      in.PointerDown(0, at);
      Frame();
      // Time runs on with the finger down, after the frame that takes in the press, so the press
      // lasts a little longer than the seconds given.
      Advance(s.seconds);
      in.PointerUp(0, at);
      Frame();
      return std::nullopt;
    }
    case PlayOp::Wind: {
      // A finger on a dial: from twelve o'clock round the node's centre,
      // a degree step of 6 (a minute on a clock face) every tenth of a second.
      Node* n = FindNode(engine_, s.text);
      if (!ActiveNode(n)) return "\"" + s.text + "\" is " + (n ? "not shown" : "missing");
      const Vec2 centre = CentreOf(*n);
      // Angle 0 is straight along +y from the centre, and positive degrees move first towards -x.
      // dx is the radius here.
      auto at = [&](float degrees) {
        const float r = degrees * 3.14159265f / 180.0f;
        return centre + Vec2{-std::sin(r) * s.dx, std::cos(r) * s.dx};
      };
      constexpr float kStep = 6, kStepSeconds = 0.1f;
      // Rounded to whole steps of 6 degrees: 90 gives 15 steps and 1.5 seconds, 100 gives 17 steps
      // and so 102 degrees. Below 3 degrees there is no step, just a press and a lift at the top.
      const int steps = static_cast<int>(std::lround(std::fabs(s.dy) / kStep));
      const float dir = s.dy < 0 ? -kStep : kStep;
      Input& in = engine_.GetInput();
      in.PointerDown(0, at(0));
      Frame();
      for (int i = 1; i <= steps; ++i) {
        in.PointerMove(0, at(dir * i));
        Advance(kStepSeconds);
      }
      in.PointerUp(0, at(dir * steps));
      Frame();
      return std::nullopt;
    }
    case PlayOp::Phone: {
      MainPanel* panel = MainPanel::Instance();
      if (!panel || !panel->phoneBtn) return std::string("no phone button");
      return TapNode(panel->phoneBtn->GetNode(), "the phone button");
    }
    case PlayOp::Advance: Advance(s.seconds); return std::nullopt;
    case PlayOp::Read: return Read(s.seconds);
    case PlayOp::WaitIdle: return WaitIdle(s.seconds, false);
    case PlayOp::Settle: return WaitIdle(s.seconds, true);
    case PlayOp::WatchAd: return WatchAd(s.seconds);

    case PlayOp::ExpectSwitch: {
      // A switch the state has no entry for reads as off, so `expect switch N off` holds for one
      // that was never set.
      const bool* v = state.switchList.Find(s.a);
      const bool on = v && *v;
      if (on == s.flag) return std::nullopt;
      return "switch " + num(s.a) + " is " + (on ? "on" : "off");
    }
    case PlayOp::ExpectVar: {
      const int* v = state.variableList.Find(s.a);
      const int value = v ? *v : 0;
      if (value == s.b) return std::nullopt;
      return "variable " + num(s.a) + " is " + num(value);
    }
    case PlayOp::ExpectItem: {
      const int owned = OwnedCount(s.a);
      // With a count the match is exact; without one, any positive number will do.
      if (s.hasB ? owned == s.b : owned > 0) return std::nullopt;
      return owned > 0 ? "item " + num(s.a) + ": " + num(owned) + " owned" : "item " + num(s.a) + " is not owned";
    }
    case PlayOp::ExpectMap:
      if (state.mapIndex == s.a) return std::nullopt;
      return "the map is " + num(state.mapIndex);
    case PlayOp::ExpectHp:
      if (state.selfHp == s.a) return std::nullopt;
      return "hit points are " + num(state.selfHp);
    case PlayOp::ExpectShown:
    case PlayOp::ExpectHidden: {
      Node* n = FindNode(engine_, s.text);
      // A node that does not exist counts as hidden, so `expect hidden` also holds for a mistyped
      // path. The failure text for `expect shown` does tell the two apart.
      const bool shown = ActiveNode(n);
      if (shown == (s.op == PlayOp::ExpectShown)) return std::nullopt;
      return "\"" + s.text + "\" is " + (shown ? "shown" : n ? "hidden" : "missing");
    }
    case PlayOp::ExpectEvent: {
      StageManager* stage = StageManager::Instance();
      EventObj* obj = stage ? stage->GetEventObjByIndex(s.a) : nullptr;
      // No stage or no such object on the map also counts as hidden, so `expect event N hidden`
      // holds in those cases too.
      const bool shown = obj && obj->IsShown();
      if (shown == s.flag) return std::nullopt;
      return "event object " + num(s.a) + " is " + (shown ? "shown" : obj ? "hidden" : "not on this map");
    }
    case PlayOp::ExpectPanel: {
      StageManager* stage = StageManager::Instance();
      Node* open = stage ? stage->OpenPanel() : nullptr;
      const std::string openName = open ? open->Name() : "";
      if (s.text == "none") {
        if (!open) return std::nullopt;
        return "panel \"" + openName + "\" is open";
      }
      // Scripts use a row's `name` while the open node carries its `templateName`, so the table
      // translates between them. When the row is found but another panel is open, the loop ends
      // and the message names the open one.
      for (int i = 0; i < kGamePanelCount; ++i) {
        const PanelRow& row = PanelRows()[i];
        if (s.text != row.name) continue;
        if (open && openName == row.templateName) return std::nullopt;
        break;
      }
      return open ? "panel \"" + openName + "\" is open" : std::string("no panel is open");
    }
    case PlayOp::ExpectMessage: {
      StageManager* stage = StageManager::Instance();
      const bool waiting = stage && stage->MessageWaiting();
      if (waiting == s.flag) return std::nullopt;
      return waiting ? std::string("a message waits") : std::string("no message waits");
    }
    case PlayOp::ExpectDialog: {
      std::string shown;
      // The dialogue is asked first and the mask's text only when the dialogue has nothing to
      // give. The expected text may be any part of the line shown, with case counting.
      if (DialogPanel* panel = ShownDialog(); panel && panel->data) shown = panel->data->dialogTxt;
      else if (MaskTextShown(MaskManager::Instance())) shown = MaskManager::Instance()->maskText->text;
      else return std::string("no dialogue is shown");
      if (shown.find(s.text) != std::string::npos) return std::nullopt;
      return "the line shown is \"" + shown + "\"";
    }
    case PlayOp::ExpectHint: {
      const int offered = OfferedHint();
      // The words are tested first. An empty text means the script gave a number, which has to
      // match the offered index exactly.
      const bool holds = s.text == "any" ? offered >= 0 : s.text == "none" ? offered < 0 : offered == s.a;
      if (holds) return std::nullopt;
      return offered < 0 ? std::string("the hint book offers no hint") : "the hint book offers hint " + num(offered);
    }
    case PlayOp::ExpectStart: {
      std::vector<int> ignored;
      if (!s.text.empty()) SwitchList(s.text, &ignored);
      const std::string differences = StartDifferences(state, s.a, ignored);
      if (differences.empty()) return std::nullopt;
      return "unlike the chapter " + num(s.a) + " start: " + differences;
    }
    case PlayOp::ExpectPref: {
      Prefs* prefs = GameManager::GetPrefs();
      if (!prefs) return std::string("no preference store");
      // Compared by what the store holds: a string as text (a save string of
      // digits, "00001..."), an integer as a number ("1" and "01" alike).
      static const std::string kNoString = "\x01not a string\x01";
      const bool set = prefs->HasKey(s.text);
      // The default handed to GetString is a text no real preference is expected to hold. Getting
      // it back for a key that is set shows that the value is not a string, and it is then read as
      // an integer.
      const std::string text = set ? prefs->GetString(s.text, kNoString) : kNoString;
      const bool isString = text != kNoString;
      const std::string held = isString ? "the string \"" + text + "\"" : "the integer " + std::to_string(prefs->GetInt(s.text));
      // "none" is a reserved word here and asks for the key to be absent; it is not compared with
      // a stored text.
      if (s.value == "none") {
        if (!set) return std::nullopt;
        return "preference \"" + s.text + "\" is set to " + held;
      }
      if (!set) return "preference \"" + s.text + "\" is not set";
      int want = 0;
      // The part after the colon applies only to integers: the script's word has to parse as a
      // whole number before it is compared, so a word like "on" never matches a stored integer.
      if (isString ? text == s.value : Int(s.value, want) && prefs->GetInt(s.text) == want) return std::nullopt;
      return "preference \"" + s.text + "\" is " + held;
    }
    case PlayOp::ExpectIdle: {
      std::string what;
      // On failure the list of what keeps the game busy is itself the message.
      if (Idle(&what)) return std::nullopt;
      return what;
    }
    default: return std::nullopt;  // setup lines: applied before the game started
  }
}

}  // namespace yh

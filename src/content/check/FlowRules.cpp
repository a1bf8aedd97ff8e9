// The story as a whole: switches, variables and items must each have a
// writer and a reader, automatic events must stop being due once they ran,
// and an event whose conditions no state can meet is dead content.
#include <map>
#include <set>

#include "content/CodeConstants.h"
#include "content/check/CheckContext.h"

namespace yh::check {

namespace {

// The place a warning about a switch points to. file and key are bare pointers, so they must be
// string literals or other text that outlives the Flow.
struct Where {
  const char* file;
  int record;
  const char* key;
};

// A type outside 0 to 4 holds for every value, so a condition with an unknown type never makes a
// record count as unreachable.
bool Holds(const VariableData& cond, int v) {
  switch (cond.type) {
    case 0:
      return v == cond.value;
    case 1:
      return v > cond.value;
    case 2:
      return v < cond.value;
    case 3:
      return v >= cond.value;
    case 4:
      return v <= cond.value;
    default:
      return true;
  }
}

// Numbered as in Holds; keep the two in step, or the W504 message will show a different comparison
// from the one tested.
const char* CondText(int type) {
  switch (type) {
    case 0:
      return "=";
    case 1:
      return ">";
    case 2:
      return "<";
    case 3:
      return ">=";
    case 4:
      return "<=";
    default:
      return "?";
  }
}

// Whether the event's own activation makes at least one of its conditions
// fail after finitely many runs (an add moving away from the condition).
bool ActivationEndsDue(const AutoEventData& e) {
  // One switch turned off is enough, because every showSwitch entry has to be on for the event to
  // be due.
  for (int s : e.showSwitch)
    for (const auto& [n, on] : e.activationSwitch)
      if (n == s && !on) return true;
  for (const auto& [v, cond] : e.showVariable) {
    if (cond.type < 0 || cond.type > 4) continue;  // always holds
    for (const auto& [n, as] : e.activationVariable) {
      if (n != v) continue;
      // A set value ends it only if it fails the condition: with ">= 3", setting 2 ends it, while
      // setting 3 leaves the event due.
      if (as.type == 0 && !Holds(cond, as.value)) return true;
      if (as.type == 1 && as.value != 0) {
        bool down = as.value < 0;
        // Any non-zero add leaves "="; the other comparisons need the right direction. With "< 5"
        // and an add of 2 from 0, the values run 2, 4, 6 and the third run ends it.
        if (cond.type == 0 || ((cond.type == 1 || cond.type == 3) && down) ||
            ((cond.type == 2 || cond.type == 4) && !down))
          return true;
      }
    }
  }
  // An event with no conditions at all also ends up here, since nothing can stop it being due.
  return false;
}

// Gathers every writer and reader in the constructor and judges them in Run. The split matters: a
// switch needed by an early record may be turned on by a much later one.
class Flow {
 public:
  Flow(const Content& c, const CheckOptions& options, Reporter& out) : c_(c), out_(out) {
    if (options.codeNames) {
      // The code of a chapter or panel this content lacks writes nothing.
      for (const auto& s : code::Switches())
        if (c.scope.Needs(s.scope)) codeSwitches_.insert(s.number);
      // The values the code writes are not listed, so CanHold accepts every condition on such a
      // variable.
      for (const auto& v : code::Variables())
        if (c.scope.Needs(v.scope)) anyValue_.insert(v.number);
      for (const auto& i : code::Items())
        if (c.scope.Needs(i.scope)) codeItems_.insert(i.number);
    }
    // A switch listed but not on only silences W502; it still needs something else to turn it on.
    for (const auto& st : options.startStates) {
      for (int s : st.switchesOn) startOn_.insert(s);
      for (int s : st.switchesListed) handedOver_.insert(s);
      for (const auto& [v, value] : st.variables) values_[v].insert(value);
    }
    Collect();
  }

  void Run() {
    Switches();
    for (const auto& e : c_.events) NeverDue("MapEvent", e->index, e->showSwitch, e->showVariable);
    for (const auto& a : c_.autoEvents) {
      NeverDue("AutoEvent", a->index, a->showSwitch, a->showVariable);
      Forever("AutoEvent", *a);
    }
    for (const auto& p : c_.phones) {
      NeverDue("PhoneEvent", p->index, p->showSwitch, p->showVariable);
      Forever("PhoneEvent", *p);
    }
    Items();
  }

 private:
  // emplace keeps the first place, so a switch written by many records is reported once, at the
  // first. A switch only ever written off enters written_ but not writtenOn_.
  void Write(const SwitchMap& m, Where w) {
    for (const auto& [s, on] : m) {
      written_.emplace(s, w);
      if (on) writtenOn_.insert(s);
    }
  }
  void Read(const std::vector<int>& needOn, Where w) {
    for (int s : needOn) {
      read_.emplace(s, w);
      needOn_.emplace(s, w);
    }
  }
  // A set contributes one exact value. A non-zero add opens the variable to any value, which may
  // miss a dead condition but avoids a false warning.
  void Assign(const VariableMap& m) {
    for (const auto& [v, as] : m) {
      if (as.type == 0)
        values_[v].insert(as.value);
      else if (as.type == 1 && as.value != 0)
        anyValue_.insert(v);
    }
  }

  // The order of the loops decides which record W502 and W503 name, as the first one seen is kept.
  void Collect() {
    for (const auto& e : c_.events) {
      Read(e->showSwitch, {"MapEvent", e->index, "showSwitch"});
      Write(e->activationSwitch, {"MapEvent", e->index, "activationSwitch"});
      Assign(e->activationVariable);
      for (const auto& [i, n] : e->getItemIndex) given_.insert(i);
      for (const auto& [i, n] : e->lostItemIndex) used_.insert(i);
      if (e->useItem) useItemEvents_.insert(e->index);
    }
    auto autos = [&](const AutoEventData& a, const char* file) {
      Read(a.showSwitch, {file, a.index, "showSwitch"});
      Write(a.activationSwitch, {file, a.index, "activationSwitch"});
      Assign(a.activationVariable);
      for (const auto& [i, n] : a.getItemIndex) given_.insert(i);
      for (const auto& [i, n] : a.lostItemIndex) used_.insert(i);
    };
    for (const auto& a : c_.autoEvents) autos(*a, "AutoEvent");
    for (const auto& p : c_.phones) autos(*p, "PhoneEvent");
    for (const auto& m : c_.maps) {
      Read(m->cameraShowSwitch, {"MapData", m->index, "cameraShowSwitch"});
      Write(m->cameraActivationSwitch, {"MapData", m->index, "cameraActivationSwitch"});
      Assign(m->cameraActivationVariable);
    }
    for (const auto& t : c_.tips)
      for (const auto& [s, on] : t->showSwitch) {
        // A tip may ask for a switch to be off. That counts as reading it, but does not require
        // anything to turn it on.
        read_.emplace(s, Where{"Tips", t->index, "showSwitch"});
        if (on) needOn_.emplace(s, Where{"Tips", t->index, "showSwitch"});
      }
  }

  bool CanBeOn(int s) const { return writtenOn_.count(s) || codeSwitches_.count(s) || startOn_.count(s); }

  void Switches() {
    for (const auto& [s, w] : written_)
      if (!read_.count(s) && !codeSwitches_.count(s) && !handedOver_.count(s))
        out_.Warning("W502", w.file, w.record, w.key,
                     "switch " + std::to_string(s) + " is written but nothing reads it");
    // Reported once per switch, while NeverDue reports W504 for each event that waits on it.
    for (const auto& [s, w] : needOn_)
      if (!CanBeOn(s))
        out_.Warning("W503", w.file, w.record, w.key,
                     "switch " + std::to_string(s) + " is read but nothing ever turns it on");
  }

  // A variable's reachable values: 0, the start states', every value set;
  // anything at all once something adds to it or the code writes it.
  bool CanHold(int v, const VariableData& cond) const {
    if (anyValue_.count(v)) return true;
    // 0 is never put into values_ on its own account, so it is tested here. With only 1 and 3 set,
    // "= 3" can be met and "> 5" cannot.
    if (Holds(cond, 0)) return true;
    auto it = values_.find(v);
    if (it == values_.end()) return false;
    for (int value : it->second)
      if (Holds(cond, value)) return true;
    return false;
  }

  // Stops at the first condition that cannot be met, so a record gets at most one W504. Each
  // condition is judged alone; two that can hold only at different times go unnoticed.
  void NeverDue(const char* file, int record, const std::vector<int>& switches, const VariableMap& vars) {
    for (int s : switches)
      if (!CanBeOn(s)) {
        out_.Warning("W504", file, record, "showSwitch",
                     "can never be due: switch " + std::to_string(s) + " is never turned on");
        return;
      }
    for (const auto& [v, cond] : vars)
      if (!CanHold(v, cond)) {
        out_.Warning("W504", file, record, "showVar",
                     "can never be due: variable " + std::to_string(v) + " never becomes " +
                         CondText(cond.type) + " " + std::to_string(cond.value));
        return;
      }
  }

  void Forever(const char* file, const AutoEventData& a) {
    if (a.isEmpty || ActivationEndsDue(a)) return;
    // Moving to another map leaves the event's list behind; moving to a map
    // that lists the event searches it again straight away.
    if (a.targetMapIndex != -1) {
      bool again = false;
      // Compares addresses, not record numbers, so the argument must be the record object held by
      // the content, never a copy.
      for (const auto& m : c_.maps)
        if (m->index == a.targetMapIndex)
          for (const auto& own : m->autoEvents) again |= own.get() == &a;
      if (!again) return;
    }
    out_.Error(
        "E501", file, a.index, "activationSwitch",
        "its activation does not make it stop being due (turn off one of its showSwitch switches or move "
        "a showVar variable out of its condition): it would run again and again and the player is stuck");
  }

  // The first loop has to finish before the second reads used_. An item counts as used when a
  // target event has useItem set, even if no event takes it away. An item nobody gives gets W505
  // alone, not W506 as well.
  void Items() {
    for (const auto& i : c_.items)
      for (int t : i->targetEventIndex)
        if (useItemEvents_.count(t)) used_.insert(i->index);
    for (const auto& i : c_.items) {
      if (codeItems_.count(i->index)) continue;
      if (!given_.count(i->index))
        out_.Warning("W505", "Item", i->index, "", "no event gives this item");
      else if (!used_.count(i->index))
        out_.Warning("W506", "Item", i->index, "targetIndex",
                     "no event takes this item or reacts to it in hand: it stays in the bar for ever");
    }
  }

  // Both are references, so the content and the reporter must outlive this object.
  const Content& c_;
  Reporter& out_;
  std::set<int> codeSwitches_, codeItems_, startOn_, writtenOn_, anyValue_, given_, used_, useItemEvents_;
  std::set<int> handedOver_;  // listed by a chapter's start state: the chapter before writes them for it
  std::map<int, Where> written_, read_, needOn_;  // first place each switch appears
  // Values set by an assignment or a start state, by variable number. Adds are not recorded here
  // but in anyValue_, which CanHold consults first.
  std::map<int, std::set<int>> values_;
};

}  // namespace

// The Flow lives only for this call, so no switch or item carries over from one content set to the
// next.
void CheckFlow(const Content& content, const CheckOptions& options, Reporter& out) {
  Flow(content, options, out).Run();
}

}  // namespace yh::check

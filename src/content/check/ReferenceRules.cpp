// Every number the data writes must name a record the game can find, and
// every number the code fixes must be provided by the data.
#include <algorithm>
#include <map>
#include <set>
#include <span>

#include "content/CodeConstants.h"
#include "content/check/CheckContext.h"

namespace yh::check {

namespace {

template <class T>
std::set<int> Numbers(const RecordList<T>& list) {
  std::set<int> s;
  for (const auto& r : list) s.insert(r->index);
  return s;
}

struct Index {
  const Content& c;
  std::set<int> groups = Numbers(c.groups), maps = Numbers(c.maps), panels = Numbers(c.panels),
                items = Numbers(c.items), events = Numbers(c.events);
  std::map<int, const TipsData*> tips;
  explicit Index(const Content& content) : c(content) {
    for (const auto& t : c.tips) tips.emplace(t->index, t.get());  // first wins, as the lookup
  }
};

// Checks against one target file; silent when that file did not read to the end.
struct Refs {
  const Index& ix;
  Reporter& out;
  const char* file;
  int record;

  void Need(const std::set<int>& have, const char* target, int number, const char* key, const char* code,
            const char* what) {
    if (!ix.c.Complete(target) || have.count(number)) return;
    out.Error(code, file, record, key,
              std::string("no ") + target + " record " + std::to_string(number) + " (" + what + ")");
  }
  void Group(int number, const char* key) {
    Need(ix.groups, "DialogGroup", number, key, "E102", "dialogue group");
  }
  void Map(int number, const char* key) {
    if (number != -1) Need(ix.maps, "MapData", number, key, "E103", "map");
  }
  void Items(const CountMap& m, const char* key) {
    for (const auto& [item, count] : m) Need(ix.items, "Item", item, key, "E105", "item");
  }
  void Moves(const MoveMap& m, const char* key) {
    for (const auto& [ev, move] : m) Need(ix.events, "MapEvent", ev, key, "E108", "event object to move");
  }
  void Tips(const std::optional<TargetTipsData>& t) {
    if (!t || !ix.c.Complete("Tips")) return;
    auto it = ix.tips.find(t->tipsIndex);
    if (it == ix.tips.end()) {
      out.Error("E106", file, record, "finishTipsIndex", "no Tips record " + std::to_string(t->tipsIndex));
      return;
    }
    int pages = static_cast<int>(it->second->tipsList.size());
    if (t->tipsListIndex < 0 || t->tipsListIndex >= pages)
      out.Error("E106", file, record, "finishTipsIndex",
                "page position " + std::to_string(t->tipsListIndex) + " of Tips record " +
                    std::to_string(t->tipsIndex) + ", which has " + std::to_string(pages) + " page(s)");
  }
  void Panel(GamePanel value, const char* key) {
    if (value != kGamePanelNone && !code::FindPanel(value))
      out.Error("E107", file, record, key,
                "panel " + std::to_string(value) +
                    " does not exist (-1 for none, or 1 to 43); the tap would "
                    "leave the game locked");
  }
};

void CheckEvents(const Index& ix, Reporter& out) {
  for (const auto& e : ix.c.events) {
    Refs r{ix, out, "MapEvent", e->index};
    if (e->showEventPanel != -1) {
      // Opens a small map; no dialogue of its own.
      r.Need(ix.panels, "EventPanelData", e->showEventPanel, "showEventPanel", "E104", "small map");
    } else {
      if (e->useItem) r.Group(e->normalText, "normalText");
      r.Group(e->activationText, "activationText");
    }
    r.Map(e->targetMapIndex, "targetMapIndex");
    r.Items(e->getItemIndex, "getItem");
    r.Items(e->lostItemIndex, "lostItem");
    r.Moves(e->eventDotweenDic, "eventDotweenList");
    r.Tips(e->finishTipsIndex);
    r.Panel(e->showGamePanel, "showSpecialPanel");
  }
  for (const auto& a : ix.c.autoEvents) {
    Refs r{ix, out, "AutoEvent", a->index};
    r.Group(a->showText, "dialogGroupIndex");  // loaded before the terminator test, so empty events too
    r.Map(a->targetMapIndex, "targetMapIndex");
    r.Items(a->getItemIndex, "getItem");
    r.Items(a->lostItemIndex, "lostItem");
    if (a->eventDotweenDic) r.Moves(*a->eventDotweenDic, "eventDotweenList");
    r.Tips(a->finishTipsIndex);
  }
}

void CheckItems(const Index& ix, Reporter& out) {
  std::map<int, const NormalEventData*> events;
  for (const auto& e : ix.c.events) events.emplace(e->index, e.get());
  for (const auto& item : ix.c.items) {
    Refs r{ix, out, "Item", item->index};
    for (int target : item->targetEventIndex) {
      r.Need(ix.events, "MapEvent", target, "targetIndex", "E109", "event the item is used on");
      auto it = events.find(target);
      // An event that opens a puzzle panel or a small map hands the item to
      // what it opens: the item is used in there, not on the event.
      const bool opens = it != events.end() && (it->second->showGamePanel != kGamePanelNone ||
                                                it->second->showEventPanel != -1);
      if (it != events.end() && !it->second->useItem && !opens)
        out.Warning(
            "W110", "Item", item->index, "targetIndex",
            "MapEvent record " + std::to_string(target) +
                " does not react to items (useItem is not 1), so holding this item there changes nothing");
    }
  }
}

void CheckTips(const Index& ix, Reporter& out) {
  for (const auto& t : ix.c.tips)
    if (t->tipsTitle.size() != t->tipsList.size())
      out.Warning("W115", "Tips", t->index, "title",
                  std::to_string(t->tipsTitle.size()) + " title(s) for " +
                      std::to_string(t->tipsList.size()) + " page(s)");
}

// Records nothing places: a tappable event on no map or small map, an
// automatic event in no list, never run.
void CheckPlacement(const Index& ix, Reporter& out) {
  const Content& c = ix.c;
  if (!c.Complete("MapData") || !c.Complete("EventPanelData")) return;
  std::set<const void*> placed;
  for (const auto& m : c.maps) {
    for (const auto& e : m->events) placed.insert(e.get());
    for (const auto& a : m->autoEvents) placed.insert(a.get());
  }
  for (const auto& p : c.panels) {
    for (const auto& e : p->events) placed.insert(e.get());
    for (const auto& a : p->autoEvents) placed.insert(a.get());
    for (const auto& a : p->exitEvents) placed.insert(a.get());
  }
  // An item must name an event it is used on; one used only in a panel
  // (the prologue's flowers on its pole) names a record that stands for the
  // panel's target and sits on no map on purpose.
  std::set<int> itemTargets;
  for (const auto& item : c.items) itemTargets.insert(item->targetEventIndex.begin(), item->targetEventIndex.end());
  for (const auto& e : c.events)
    if (!placed.count(e.get()) && !itemTargets.count(e->index))
      out.Warning("W116", "MapEvent", e->index, "",
                  "on no map and in no small map: the player never sees it");
  for (const auto& a : c.autoEvents)
    if (!placed.count(a.get()))
      out.Warning("W116", "AutoEvent", a->index, "", "in no map's or small map's list: it never runs");
}

// The records the code's entries name, for the chapters and panels this
// content set has (see Scoping). A number several owners need is judged once.
void CheckCodeNumbers(const Index& ix, Reporter& out) {
  const Content& c = ix.c;
  auto needed = [&](std::span<const code::NumberNeed> list) {
    std::set<int> s;
    for (const auto& n : list)
      if (c.scope.Needs(n.scope)) s.insert(n.number);
    return s;
  };
  if (c.Complete("DialogGroup"))
    for (int g : needed(code::DialogGroups()))
      if (!ix.groups.count(g))
        out.Add(Severity::Error, "E111", "DialogGroup", "", "",
                "no record " + std::to_string(g) + ": the game's code shows this dialogue group");
  if (c.Complete("Item"))
    for (int i : needed(code::Items()))
      if (!ix.items.count(i))
        out.Add(Severity::Error, "E112", "Item", "", "",
                "no record " + std::to_string(i) + ": the game's code gives, takes or tests for this item");
  if (!c.Complete("Tips")) return;

  // Record -> the most pages any needed owner takes, and whether a panel offers it.
  std::map<int, code::HintNeed> needs;
  auto need = [&](int record, int pages, bool gamePanel) {
    auto [it, fresh] = needs.try_emplace(record, code::HintNeed{record, pages, gamePanel, {}});
    if (!fresh) {
      it->second.pages = std::max(it->second.pages, pages);
      it->second.gamePanel |= gamePanel;
    }
  };
  std::set<int> panelRecords;  // offered by any panel, needed here or not
  for (const auto& h : code::HintRecords()) {
    if (h.gamePanel) panelRecords.insert(h.record);
    if (c.scope.Needs(h.scope)) need(h.record, h.pages, h.gamePanel);
  }
  for (const auto& p : code::Panels()) {
    if (p.hint < 0) continue;
    panelRecords.insert(p.hint);
    if (c.scope.panels[p.value]) need(p.hint, 1, true);
  }
  for (const auto& [record, h] : needs) {
    auto it = ix.tips.find(record);
    if (it == ix.tips.end()) {
      out.Add(Severity::Error, "E113", "Tips", "", "",
              "no record " + std::to_string(record) + ": the game's code offers this hint record");
      continue;
    }
    const TipsData& t = *it->second;
    if (static_cast<int>(t.tipsList.size()) < h.pages)
      out.Error("E113", "Tips", t.index, "tipsList",
                std::to_string(t.tipsList.size()) + " page(s); the game's code unlocks page position " +
                    std::to_string(h.pages - 1));
    if (h.gamePanel && !t.isGameTips)
      out.Error("E114", "Tips", t.index, "isGamePanel",
                "a mini-game's hint record must be marked 1, or the map's hint search may offer it");
  }
  for (const auto& t : c.tips)
    if (t->isGameTips && !panelRecords.count(t->index))
      out.Warning("W114", "Tips", t->index, "isGamePanel",
                  "marked as a mini-game's record, but no mini-game offers it, so it is never shown");
}

}  // namespace

void CheckReferences(const Content& content, const CheckOptions& options, Reporter& out) {
  Index ix(content);
  CheckEvents(ix, out);
  CheckItems(ix, out);
  CheckTips(ix, out);
  CheckPlacement(ix, out);
  if (options.codeNames) CheckCodeNumbers(ix, out);
}

}  // namespace yh::check

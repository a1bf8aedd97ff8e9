#include "autoplay/PanelSolutions.h"

#include <map>

namespace yh {

namespace {

using Path = std::vector<std::string>;

// Each control in turn, with the pause its animation needs before the next.
Path Taps(const std::string& prefix, const std::vector<std::string>& names, const char* pause) {
  Path p;
  for (const auto& n : names) {
    p.push_back("tap " + prefix + n);
    p.push_back(std::string("advance ") + pause);
    p.push_back("settle 10");  // a line the story shows meanwhile (a scare, a voice) is read first
  }
  return p;
}

// Wheels of a combination lock turned by drags (one step up or down each),
// then the check button.
Path Wheels(const std::string& prefix, const std::vector<std::pair<int, int>>& turns, const std::string& check) {
  Path p;
  for (auto [wheel, steps] : turns)
    for (int i = 0; i < (steps < 0 ? -steps : steps); ++i) {
      p.push_back("drag " + prefix + "Wheels/Wheel" + std::to_string(wheel) + (steps < 0 ? " 0 -100" : " 0 100"));
      p.push_back("advance 0.3");
      p.push_back("settle 10");
    }
  p.push_back("tap " + prefix + check);
  return p;
}

std::map<std::string, std::vector<Path>> Table() {
  std::map<std::string, std::vector<Path>> t;
  // The water tank's pipes turned until the water runs.
  t["WaterTankObj"] = {Taps("", {"Pipe01", "Pipe01", "Pipe01", "Pipe11", "Pipe21", "Pipe21", "Pipe13", "Pipe14",
                                 "Pipe14", "Pipe24", "Pipe34", "Pipe34", "Pipe15", "Pipe15", "Pipe15", "Pipe25",
                                 "Pipe35", "Pipe35", "Pipe35"},
                            "0.6")};
  // Five bowls from the left post to the right, one at a time.
  {
    std::vector<std::string> towers;
    for (const char* t : {"0", "2", "1", "0", "2", "0", "2", "1", "0", "1", "2", "0", "1", "2", "1", "0", "2", "0"})
      towers.push_back(std::string("Tower") + t);
    t["TowerOfHanoiObj"] = {Taps("Game/BackGroundCanvas/TowerOfHanoiObj/HanoiObj/Board/", towers, "1.05")};
  }
  // The diary's lock: the calendar's date.
  t["DiaryObj"] = {Wheels("Game/BackGroundCanvas/DiaryObj/InputPasswordObj/", {{0, 1}, {1, 2}, {2, -4}}, "CheckBtn")};
  // The cabinet box: the characters on the window's panes.
  t["BoxObj"] = {Wheels("Game/BackGroundCanvas/BoxObj/InputPasswordPanel/", {{0, 2}, {2, 1}, {4, 1}, {5, 2}, {6, -1}},
                        "CheckBtn")};
  // The window's panes slid into every frame.
  t["WindowsGameObj"] = {Taps("Game/BackGroundCanvas/WindowsGameObj/Window/Grid/Panes/",
                              {"Pane2", "Pane3", "Pane6", "Pane1", "Pane0", "Pane5", "Pane4"}, "0.6")};
  // The heart lock's three keys turned.
  t["TurntableObj"] = {Taps("Game/BackGroundCanvas/TurntableObj/Door/",
                            {"LeftBtn", "LeftBtn", "RightBtn", "RightBtn", "RightBtn", "BottomBtn", "BottomBtn"}, "0.6")};
  // The hall clock wound back two and a half turns.
  t["ClockObj"] = {{"wind Game/BackGroundCanvas/ClockObj/Clock/MiddlePoint 140 900", "advance 2"}};
  // The safe's dial: right 30, left 15, right 45.
  t["StrongBoxObj"] = {{"hold Game/BackGroundCanvas/StrongBoxObj/Door/RightBtn 3.5", "advance 1.6", "wait-idle 5",
                        "hold Game/BackGroundCanvas/StrongBoxObj/Door/LeftBtn 1.7", "advance 1.6", "wait-idle 5",
                        "hold Game/BackGroundCanvas/StrongBoxObj/Door/RightBtn 1.7", "advance 1.6"}};
  // The temple photo's nine squares slid home.
  {
    std::vector<std::string> places;
    for (const char* p : {"5", "4", "3", "6", "7", "8", "5", "4", "3", "0", "1", "4", "7", "8"})
      places.push_back(std::string("Place") + p);
    t["TempleObj"] = {Taps("Game/BackGroundCanvas/TempleObj/Frame/Places/", places, "0.55")};
  }
  // A nesting doll: opened and an item put in (one path for each item the
  // panel takes: `{item}`); and one with an item put in, shut on it and
  // opened again, what it holds then taken out. An open empty doll holds
  // nothing a save keeps, so the single taps alone never get an item in.
  for (const char* doll : {"DadDoll", "MomDoll", "SonDoll", "DaughterDoll", "BuddhaDoll"}) {
    const std::string d = std::string("tap Game/BackGroundCanvas/MatryoshkaDollObj/") + doll;
    t["MatryoshkaDollObj"].push_back({d, "advance 0.6", "wait-idle 5", "select {item}", d, "advance 0.6", "wait-idle 5"});
    t["MatryoshkaDollObj"].push_back({d, "advance 0.6", "wait-idle 5", d, "advance 0.6", "wait-idle 5", d});
  }
  return t;
}

}  // namespace

const std::vector<std::vector<std::string>>& FinishingPaths(const std::string& panelName) {
  static const std::map<std::string, std::vector<Path>> table = Table();
  static const std::vector<Path> none;
  auto it = table.find(panelName);
  return it == table.end() ? none : it->second;
}

}  // namespace yh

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
  // And in an order that leaves the last pane with nowhere to go: it says so.
  t["WindowsGameObj"].push_back(Taps("Game/BackGroundCanvas/WindowsGameObj/Window/Grid/Panes/",
                                     {"Pane4", "Pane5", "Pane0", "Pane1", "Pane6", "Pane3", "Pane2"}, "0.6"));
  // The heart lock's three keys turned.
  t["TurntableObj"] = {Taps("Game/BackGroundCanvas/TurntableObj/Door/",
                            {"LeftBtn", "LeftBtn", "RightBtn", "RightBtn", "RightBtn", "BottomBtn", "BottomBtn"}, "0.6")};
  // The hall clock wound back two and a half turns.
  t["ClockObj"] = {{"wind Game/BackGroundCanvas/ClockObj/Clock/MiddlePoint 140 900", "advance 2"}};
  // The safe's dial: right 30, left 15, right 45.
  t["StrongBoxObj"] = {{"hold Game/BackGroundCanvas/StrongBoxObj/Door/RightBtn 3.5", "advance 1.6", "wait-idle 5",
                        "hold Game/BackGroundCanvas/StrongBoxObj/Door/LeftBtn 1.7", "advance 1.6", "wait-idle 5",
                        "hold Game/BackGroundCanvas/StrongBoxObj/Door/RightBtn 1.7", "advance 1.6"}};
  // And a wrong sequence (right 15, left 15, right 15): the dial springs back.
  t["StrongBoxObj"].push_back({"hold Game/BackGroundCanvas/StrongBoxObj/Door/RightBtn 1.7", "advance 1.6", "wait-idle 5",
                               "hold Game/BackGroundCanvas/StrongBoxObj/Door/LeftBtn 1.7", "advance 1.6", "wait-idle 5",
                               "hold Game/BackGroundCanvas/StrongBoxObj/Door/RightBtn 1.7", "advance 1.6"});
  // The temple photo's nine squares slid home.
  {
    std::vector<std::string> places;
    for (const char* p : {"5", "4", "3", "6", "7", "8", "5", "4", "3", "0", "1", "4", "7", "8"})
      places.push_back(std::string("Place") + p);
    t["TempleObj"] = {Taps("Game/BackGroundCanvas/TempleObj/Frame/Places/", places, "0.55")};
  }
  // --- chapter two
  // The 福 door: ring 3 a twelfth of a turn back, ring 4 five twelfths back.
  t["BlessingGameObj"] = {{"tap BlessBtn", "advance 0.5", "wind Blessing 115 -30", "wind Blessing 70 -156", "advance 1.5",
                           "settle 10"}};
  // The chickens pecked as the feeding board says, the second one last.
  {
    std::vector<std::string> pecks;
    for (auto [chicken, times] : {std::pair{0, 6}, {2, 5}, {3, 4}, {1, 2}})
      for (int i = 0; i < times; ++i) pecks.push_back("Chicken" + std::to_string(chicken));
    Path p = Taps("", pecks, "0.1");
    p.push_back("advance 3");
    t["ChickenHeadGameObj"] = {p};
  }
  // The fuse box: its door opened, the terminals joined as the card says.
  {
    Path p = {"tap BoxClose", "advance 1"};
    for (const char* n : {"3", "6", "1", "9", "2", "7", "0", "8", "4", "5"}) p.push_back(std::string("tap Terminal") + n);
    p.push_back("advance 1");
    t["DistributionBoxObj"] = {p};
  }
  // The chess board: red and black change sides, two points a move.
  {
    Path p;
    for (auto [from, to] : {std::pair{0, 3}, {2, 5}, {3, 4}, {6, 3}, {3, 0}, {4, 3}, {3, 6}, {5, 4}, {8, 5}, {5, 2},
                            {4, 5}, {5, 8}}) {
      p.push_back("tap Point" + std::to_string(from));
      p.push_back("tap Point" + std::to_string(to));
      p.push_back("advance 0.6");
    }
    p.push_back("advance 3.3");
    t["ChessGameObj"] = {p};
  }
  // The cat eye's lock: the magazine's circled date, 1129, on the counting keys.
  {
    Path p = {"tap LockedBtn", "advance 0.7"};
    for (const char* n : {"1", "2", "3", "3", "4", "4", "4", "4", "4", "4", "4", "4", "4"})
      p.push_back(std::string("tap Num") + n);
    p.push_back("tap CheckPassword");
    t["CatEyeObj"] = {p};
  }
  // The lamp corridor's row set as the wall says (死 葬 生 病 老), once lit.
  t["LanternGameObj"] = {{"tap Lantern0", "tap Lantern3", "advance 0.6", "tap Lantern1", "tap Lantern4", "advance 0.6",
                          "tap Lantern2", "tap Lantern0", "advance 0.6"}};
  // The ledger desk's calculator: 1987.
  t["CalculatorGame"] = {Taps("Game/BackGroundCanvas/CalculatorGame/Calculator/", {"Key1", "Key9", "Key8", "Key7"}, "0.1")};
  // The machine room's eight keys in the order of the scroll room's pictures.
  t["ExhaustionGameObj"] = {Taps("Game/BackGroundCanvas/ExhaustionGameObj/Keys/",
                                 {"Key5", "Key1", "Key7", "Key2", "Key4", "Key0", "Key6", "Key3"}, "0.6")};
  // The trigrams' disc, the plate set: the carving's three pushes with the
  // turns between them.
  {
    const std::string push = "tap Game/BackGroundCanvas/TheEightTrigrams/Mechanism/Centre";
    t["TheEightTrigrams"] = {{push, "advance 1.2", "tap CounterClockwiseBtn", "advance 0.6", push, "advance 1.2",
                              "tap CounterClockwiseBtn", "advance 0.6", "tap CounterClockwiseBtn", "advance 0.6", push,
                              "advance 2.8"}};
  }
  // The map drawing: the glass held over each of the three places, and
  // with the compasses a circle of the ledger's opening round each (4, 3, 1).
  {
    const std::string m = "Game/BackGroundCanvas/MapGameObj/";
    Path search;
    for (const char* place : {"0", "1", "2"}) {
      search.push_back("drag " + m + "Glass/Handle by " + m + "Glass to " + m + "Map/Place" + place + " 1.5");
      search.push_back("settle 10");
    }
    Path circles;
    for (auto [place, opening] : {std::pair{0, 4}, {1, 3}, {2, 1}}) {
      const std::string to = " to " + m + "Compasses/Head/Markers/Marker" + std::to_string(opening);
      circles.push_back("swing " + m + "Compasses/Leg" + to);
      circles.push_back("swing " + m + "Compasses/Leg" + to);  // a second pass settles the leg on its mark
      circles.push_back("tap " + m + "Map/Place" + std::to_string(place));
      circles.push_back("advance 0.6");
      circles.push_back("settle 10");
    }
    circles.push_back("advance 1.1");
    t["MapGameObj"] = {search, circles};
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

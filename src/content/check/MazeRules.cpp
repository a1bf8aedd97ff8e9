// The maze must have its start and goal cells, a way from one to the other,
// a view picture for every facing of every cell the player can stand in, and
// no cell where the wandering ghost would have nowhere to go (it never steps
// onto the goal).
#include <deque>
#include <map>
#include <utility>

#include "content/CodeConstants.h"
#include "content/check/CheckContext.h"

namespace yh::check {

namespace {

using Cell = std::pair<int, int>;
constexpr Cell kSteps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};  // up, down, left, right

std::string Name(Cell c) { return "(" + std::to_string(c.first) + ", " + std::to_string(c.second) + ")"; }

}  // namespace

void CheckMaze(const Content& c, const CheckOptions& options, Reporter& out) {
  // Required once an event opens the maze or, with the code's lists, once
  // the maze's chapter exists.
  bool needed = c.scope.opened[code::kMazePanel] || (options.codeNames && c.scope.panels[code::kMazePanel]);
  if (c.maze.empty() && !needed) return;  // a content set without the maze
  if (!c.Complete("MazeData")) return;

  std::map<Cell, const MazeObj*> cells;
  for (const auto& m : c.maze) {
    Cell at{static_cast<int>(m->pos.x), static_cast<int>(m->pos.y)};
    if (at.first != m->pos.x || at.second != m->pos.y) {
      out.Error("E406", "MazeData", m->index, "pos", "not a whole grid position; no neighbour can reach it");
      continue;
    }
    cells.emplace(at, m.get());
  }
  const Cell start{code::kMazeStart.x, code::kMazeStart.y}, goal{code::kMazeGoal.x, code::kMazeGoal.y};
  bool ok = true;
  if (!cells.count(start)) {
    out.Add(Severity::Error, "E401", "MazeData", "", "", "no start cell at " + Name(start));
    ok = false;
  }
  if (!cells.count(goal)) {
    out.Add(Severity::Error, "E402", "MazeData", "", "", "no goal cell at " + Name(goal));
    ok = false;
  }
  if (!ok) return;

  std::map<Cell, bool> reached{{start, true}};
  std::deque<Cell> todo{start};
  while (!todo.empty()) {
    Cell at = todo.front();
    todo.pop_front();
    for (auto [dx, dy] : kSteps) {
      Cell n{at.first + dx, at.second + dy};
      if (cells.count(n) && reached.emplace(n, true).second) todo.push_back(n);
    }
  }
  if (!reached.count(goal))
    out.Add(Severity::Error, "E403", "MazeData", "", "",
            "the goal " + Name(goal) + " cannot be reached from the start " + Name(start) +
                ": the player is stuck (only the paid skip gets out)");

  for (const auto& [at, flag] : reached) {
    const MazeObj& m = *cells.at(at);
    if (at != goal) {
      bool other = false;
      for (auto [dx, dy] : kSteps) {
        Cell n{at.first + dx, at.second + dy};
        other |= n != goal && cells.count(n);
      }
      if (!other)
        out.Error("E404", "MazeData", m.index, "pos",
                  "cell " + Name(at) + " has no neighbour but the goal: the ghost could not move on from it");
    }
    size_t views = m.mapSpriteIndex ? m.mapSpriteIndex->size() : 0;
    if (views < static_cast<size_t>(code::kMazeFacings))
      out.Error("E405", "MazeData", m.index, "spriteIndex",
                std::to_string(views) + " view picture(s); a cell the player can stand in needs " +
                    std::to_string(code::kMazeFacings) + " (up, left, down, right)");
  }
}

}  // namespace yh::check

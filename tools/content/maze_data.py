#!/usr/bin/env python3
"""The grave maze of chapter two ("MazeData"): its cells, the picture each
cell shows for each way the player faces, and the ghost's start.

    import maze_data
    maze_data.add_maze(c)          # c: model.Content; fills c.maze, refuses a bad maze
    python3 tools/content/maze_data.py [FILE]   # prints (or writes) MazeData as JSON

A cell's neighbours are the cells one step up (y - 1), down, left (x - 1) or
right; a missing one is a wall. The cells are laid as a classic maze on the
grid: the crossings at odd x and even y, the passages between them, so two
corridors never touch except where they join. The player enters at (4, 10)
(a passage of the bottom row) and leaves at (5, 0), a dead end at the top
that only (5, 1) leads to, so the ghost, which never steps onto the way
out, can still roam everywhere else. A few extra passages make loops: a
ghost in a perfect maze would corner the player in its dead ends.

Pictures: a cell shows, for each facing (up, left, down, right, in that
order), whether the way is open to the left, ahead and to the right; the
eight combinations come in two looks (`VARIANTS`), picture number
variant * 8 + left * 4 + ahead * 2 + right. The panel's picture list holds
them in that order (tools/art/puzzles/maze.py draws them).

Deterministic: the same cells on every run.
"""

import json
import math
import random
import sys

START = (4, 10)
GOAL = (5, 0)
GHOST_START = (11, 2)
NEAR = 1.7            # the bell rings within this distance
COLUMNS = (1, 3, 5, 7, 9, 11)
ROWS = (0, 2, 4, 6, 8, 10)
LOOPS = 4             # passages added to the spanning tree
SEED = 2197
VARIANTS = 2
PICTURES = 8 * VARIANTS

# facing slot -> (ahead, left, right) offsets; slots as the panel numbers
# them: 0 up, 1 left, 2 down, 3 right
FACINGS = [
    ((0, -1), (-1, 0), (1, 0)),
    ((-1, 0), (0, 1), (0, -1)),
    ((0, 1), (1, 0), (-1, 0)),
    ((1, 0), (0, -1), (0, 1)),
]
STEPS = ((0, -1), (0, 1), (-1, 0), (1, 0))  # up, down, left, right


def _add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def layout(seed=SEED, loops=LOOPS):
    """The set of cell positions."""
    g = random.Random(seed)
    nodes = [(x, y) for y in ROWS for x in COLUMNS if (x, y) != GOAL]
    node_set = set(nodes)

    def links(n):
        out = []
        for dx, dy in ((2, 0), (-2, 0), (0, 2), (0, -2)):
            m = (n[0] + dx, n[1] + dy)
            if m in node_set:
                out.append(m)
        return out

    def between(a, b):
        return ((a[0] + b[0]) // 2, (a[1] + b[1]) // 2)

    # a spanning tree grown from the entrance, depth first
    cells = set(nodes)
    start_left, start_right = (START[0] - 1, START[1]), (START[0] + 1, START[1])
    cells.add(START)
    seen = {start_left, start_right}
    stack = [start_left, start_right]
    edges = {(start_left, start_right)}
    while stack:
        n = stack[-1]
        free = [m for m in links(n) if m not in seen]
        if not free:
            stack.pop()
            continue
        m = g.choice(free)
        seen.add(m)
        edges.add((n, m))
        cells.add(between(n, m))
        stack.append(m)
    # loops: passages that join two parts already joined another way
    spare = sorted({tuple(sorted((n, m))) for n in nodes for m in links(n)} -
                   {tuple(sorted(e)) for e in edges})
    g.shuffle(spare)
    for a, b in spare[:loops]:
        cells.add(between(a, b))
    # the way out: a dead end above the middle crossing of the second row
    cells.add((GOAL[0], GOAL[1] + 1))
    cells.add(GOAL)
    return cells


def neighbours(cells, pos):
    return [p for p in (_add(pos, s) for s in STEPS) if p in cells]


def picture(cells, pos, slot):
    ahead, left, right = FACINGS[slot]
    kind = (4 if _add(pos, left) in cells else 0) + (2 if _add(pos, ahead) in cells else 0) + \
        (1 if _add(pos, right) in cells else 0)
    variant = (pos[0] * 3 + pos[1] * 5 + slot) % VARIANTS
    return variant * 8 + kind


def records(cells):
    """MazeData records, numbered from 1 in reading order (top row first)."""
    out = {}
    for i, pos in enumerate(sorted(cells, key=lambda p: (p[1], p[0])), start=1):
        out[i] = {"pos": f"{pos[0]},{pos[1]}",
                  "spriteIndex": "|".join(str(picture(cells, pos, s)) for s in range(4))}
    return out


def _reach(cells, start, avoid=()):
    seen, todo = {start}, [start]
    while todo:
        for m in neighbours(cells, todo.pop()):
            if m not in seen and m not in avoid:
                seen.add(m)
                todo.append(m)
    return seen


def _parse(recs):
    cells, problems = {}, []
    for index, rec in recs.items():
        try:
            x, y = (int(v) for v in rec["pos"].split(","))
            sprites = [int(v) for v in rec["spriteIndex"].split("|")] if rec["spriteIndex"] else []
        except (KeyError, ValueError) as e:
            problems.append(f"cell {index}: unreadable ({e})")
            continue
        if (x, y) in cells:
            problems.append(f"cell {index}: ({x}, {y}) is already a cell")
        cells[(x, y)] = (index, sprites)
    return cells, problems


def check(recs, ghost=GHOST_START):
    """What is wrong with MazeData records (a list of messages; empty: the
    maze is sound): every cell has a picture for each facing; the maze is
    one piece; the way out is reached from the entrance; the ghost starts on
    a cell, not the way out, more than NEAR from the player's start; and
    every cell the ghost can reach has a neighbour other than the way out,
    so it always has somewhere to go."""
    cells, problems = _parse(recs)
    for pos, (index, sprites) in sorted(cells.items(), key=lambda kv: kv[1][0]):
        if len(sprites) != 4 or any(not 0 <= s < PICTURES for s in sprites):
            problems.append(f"cell {index} {pos}: needs four pictures from 0 to {PICTURES - 1}, has {sprites}")
    if START not in cells:
        problems.append(f"no cell at the start {START}")
    if GOAL not in cells:
        problems.append(f"no cell at the way out {GOAL}")
    if problems:
        return problems
    reached = _reach(cells, START)
    if GOAL not in reached:
        problems.append(f"the way out {GOAL} cannot be reached from the start {START}")
    cut_off = sorted(set(cells) - reached)
    if cut_off:
        problems.append(f"cells cut off from the start: {cut_off}")
    if ghost not in cells:
        problems.append(f"the ghost starts off the maze at {ghost}")
        return problems
    if ghost == GOAL:
        problems.append("the ghost starts on the way out")
    if math.dist(ghost, START) <= NEAR:
        problems.append(f"the ghost starts {math.dist(ghost, START):.2f} from the player, within {NEAR}")
    for pos in sorted(_reach(cells, ghost, avoid={GOAL})):
        if not [m for m in neighbours(cells, pos) if m != GOAL]:
            problems.append(f"the ghost would be shut in at {pos}: its only way is the way out")
    return problems


def add_maze(c, seed=SEED, ghost=GHOST_START):
    """Fills c.maze (a model.Content) with the maze; a maze that fails
    check() is refused with every reason (and c is left as it was)."""
    recs = records(layout(seed))
    problems = check(recs, ghost)
    if problems:
        raise SystemExit("maze_data: the maze is not sound:\n  " + "\n  ".join(problems))
    c.maze = recs
    return recs


def as_json(recs):
    return json.dumps({str(k): recs[k] for k in sorted(recs)}, ensure_ascii=False, indent=1) + "\n"


def main(argv):
    recs = records(layout())
    problems = check(recs)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    text = as_json(recs)
    if len(argv) > 1:
        with open(argv[1], "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    else:
        sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

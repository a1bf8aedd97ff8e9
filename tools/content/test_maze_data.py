"""The grave maze's cells are sound, and the check refuses the faults that
would strand the player or the ghost.

    python3 -m unittest discover -s tools/content
"""

import json
import os
import sys
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import maze_data as m  # noqa: E402
from model import Content  # noqa: E402

FIXTURE = os.path.join(HERE, "..", "..", "tests", "fixtures", "chapter2_panels", "MazeData.json")


def cells_of(recs):
    return {tuple(int(v) for v in r["pos"].split(",")) for r in recs.values()}


class TheShippedMaze(unittest.TestCase):
    def setUp(self):
        self.recs = m.records(m.layout())
        self.cells = cells_of(self.recs)

    def test_it_is_sound_and_fills_the_model(self):
        self.assertEqual(m.check(self.recs), [])
        c = Content()
        m.add_maze(c)
        self.assertEqual(c.maze, self.recs)
        self.assertEqual(m.records(m.layout()), self.recs, "the same cells on every run")

    def test_the_way_out_is_a_dead_end_and_corridors_never_touch_sideways(self):
        self.assertEqual(m.neighbours(self.cells, m.GOAL), [(m.GOAL[0], m.GOAL[1] + 1)])
        for x, y in self.cells:
            self.assertFalse({(x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)} <= self.cells,
                             f"an open square at {(x, y)}: the pictures show corridors, not rooms")

    def test_each_picture_says_what_is_open_left_ahead_and_right(self):
        # the entrance: a passage of the bottom row, open left and right
        slots = [int(v) for r in self.recs.values() if r["pos"] == "4,10" for v in r["spriteIndex"].split("|")]
        kinds = [s % 8 for s in slots]
        # facing up: left and right open, ahead a wall; facing left: only ahead
        self.assertEqual(kinds, [4 + 1, 2, 4 + 1, 2])

    def test_the_fixture_the_panel_tests_use_is_the_shipped_maze(self):
        with open(FIXTURE, encoding="utf-8") as f:
            self.assertEqual(json.load(f), {str(k): v for k, v in self.recs.items()},
                             "run: python3 tools/content/maze_data.py tests/fixtures/chapter2_panels/MazeData.json")


class TheCheck(unittest.TestCase):
    """Small mazes, each with one fault."""

    @staticmethod
    def maze(cells):
        return m.records(set(cells))

    # a straight way up from the start to the way out, a spur to the right
    LINE = [(4, 10), (4, 9), (4, 8), (4, 7), (4, 6), (4, 5), (4, 4), (4, 3), (4, 2), (4, 1), (5, 1), (5, 0)]

    def test_cases(self):
        ghost = (4, 2)
        cases = [
            ("sound", self.LINE, ghost, None),
            ("no way out", self.LINE[:-1], ghost, "no cell at the way out"),
            ("no start", self.LINE[1:], ghost, "no cell at the start"),
            ("way out cut off", self.LINE[:9] + self.LINE[10:], ghost, "cannot be reached"),
            ("a cell apart", self.LINE + [(9, 9)], ghost, "cut off from the start"),
            ("ghost beside the player", self.LINE, (4, 9), "within 1.7"),
            ("ghost on a corner of the player", self.LINE + [(5, 9)], (5, 9), "within 1.7"),
            ("ghost off the maze", self.LINE, (8, 8), "off the maze"),
            ("ghost on the way out", self.LINE, m.GOAL, "starts on the way out"),
            # a cell the ghost reaches whose only neighbour is the way out
            ("ghost shut in", self.LINE + [(6, 0)], (6, 0), "shut in at (6, 0)"),
        ]
        for name, cells, g, problem in cases:
            with self.subTest(name):
                found = m.check(self.maze(cells), ghost=g)
                if problem is None:
                    self.assertEqual(found, [])
                else:
                    self.assertTrue(any(problem in p for p in found), found)

    def test_bad_records_are_named(self):
        recs = self.maze(self.LINE)
        recs[1] = dict(recs[1], spriteIndex="1|2|3")
        recs[2] = dict(recs[2], spriteIndex="1|2|3|99")
        recs[99] = dict(recs[3])
        found = m.check(recs, ghost=(4, 2))
        self.assertTrue(any("cell 1" in p and "four pictures" in p for p in found), found)
        self.assertTrue(any("cell 2" in p for p in found), found)
        self.assertTrue(any("already a cell" in p for p in found), found)

    def test_add_maze_refuses_an_unsound_maze_and_leaves_the_model_alone(self):
        c = Content()
        with self.assertRaisesRegex(SystemExit, "not sound(.|\n)*within 1.7"):
            m.add_maze(c, ghost=m.START)
        self.assertEqual(c.maze, {})

if __name__ == "__main__":
    unittest.main()

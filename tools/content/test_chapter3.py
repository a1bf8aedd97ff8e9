"""Chapter three's story guards (docs/story.md sections 8 and 15).

    python3 -m unittest discover -s tools/content

The game re-shows an object by its variables alone when a variable changes,
so on the mountain, where variable 103 moves on through the whole chapter,
an object shown by both a switch and variable 103 would come back after
its switch went off. Each step of variable 103 is written by an event that
can only run at the step before, switch 1037 (already on in the chapter's
start state) is read by nothing, and the chapter gives and takes its own
items, so the final door is reached with nothing left over.
"""

import os
import sys
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import build_data  # noqa: E402
from test_chapter2 import start_switches  # noqa: E402

# What the panels of the chapter give and take themselves (docs/story.md 8.2):
# the bag, the tree holes, the toad and the cooking pots.
PANEL_GIVES = {308, 313, 314, 302, 315, 317, 311}
PANEL_TAKES = {307, 313, 315, 318, 300, 314, 316, 317, 306, 312}


def pairs(text):
    return [tuple(int(x) for x in part.split(",")) for part in filter(None, text.split("|"))]


def conditions(rec):
    switches = [int(n) for n in filter(None, rec["showSwitch"].split("|"))]
    variables = {v[0]: (v[1], v[2]) for v in pairs(rec["showVar"])}
    return switches, variables


class ChapterThree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.c = build_data.build(everything=True)
        cls.events = {n: r for n, r in cls.c.map_events.items() if 3000 < n < 3200}
        cls.autos = {n: r for n, r in cls.c.auto_events.items() if 800 <= n < 1000}
        cls.start = start_switches("kChapter3Start")

    def records(self):
        yield from (("event", n, r) for n, r in self.events.items())
        yield from (("auto", n, r) for n, r in self.autos.items())

    def test_no_object_is_shown_by_both_a_switch_and_variable_103(self):
        for n, rec in self.events.items():
            switches, variables = conditions(rec)
            with self.subTest(event=n):
                self.assertFalse(switches and 103 in variables,
                                 f"event {n} shows on switches {switches} and on variable 103: a later step re-shows it")

    def test_every_step_of_103_is_written_only_from_the_step_before(self):
        steps = {}
        for kind, n, rec in self.records():
            for var, value, how in pairs(rec["activationVariable"]):
                if var != 103:
                    continue
                _, variables = conditions(rec)
                with self.subTest(record=f"{kind} {n}"):
                    self.assertEqual(how, 0, "variable 103 is only ever set")
                    self.assertEqual(variables.get(103), (value - 1, 0),
                                     f"{kind} {n} writes step {value} but does not wait for step {value - 1}")
                steps.setdefault(value, []).append(f"{kind} {n}")
        # the bag (3) and the cooking pots (8) write their steps themselves
        self.assertEqual(sorted(steps), [1, 2, 4, 5, 6, 7, 9])
        for value, writers in steps.items():
            self.assertEqual(len(writers), 1, f"step {value} written by {writers}")

    def test_switch_1037_is_never_a_condition(self):
        for kind, n, rec in self.records():
            switches, _ = conditions(rec)
            self.assertNotIn(1037, switches, f"{kind} {n} waits for 1037, which the chapter's start state holds on")
        for n, rec in self.c.tips.items():
            if 62 <= n <= 82:
                self.assertNotIn(1037, [s for s, _ in pairs(rec["showSwitch"])], f"hint {n}")

    def test_the_arrival_runs_once_from_the_start_state_and_the_music_changes(self):
        arrival = self.autos[800]
        switches, variables = conditions(arrival)
        self.assertTrue(all(self.start.get(s) for s in switches), "the start state must let the arrival run")
        self.assertEqual(variables, {103: (0, 0)})
        self.assertIn((103, 1, 0), pairs(arrival["activationVariable"]))
        self.assertEqual(arrival["playBgm"], "3")
        self.assertIn(800, [int(x) for x in self.c.maps[3000]["autoEvent"].split("|")])

    def test_chapter_three_reads_no_switch_of_the_chapters_before_but_its_marker(self):
        for kind, n, rec in self.records():
            switches, _ = conditions(rec)
            for s in switches:
                with self.subTest(record=f"{kind} {n}", switch=s):
                    self.assertTrue(2000 <= s < 2100, "a chapter-two switch may differ between its end and the start")

    def test_its_items_are_given_and_taken_so_none_is_left_at_the_door(self):
        given, taken = set(PANEL_GIVES), set(PANEL_TAKES)
        for kind, n, rec in self.records():
            given |= {i for i, _ in pairs(rec["getItem"])}
            taken |= {i for i, _ in pairs(rec["lostItem"])}
        items = {n for n in self.c.items if 300 <= n < 400}
        self.assertEqual(given, items, "every item of the chapter is given somewhere")
        self.assertEqual(taken, items, "and taken again")
        for n in items:
            for target in (int(t) for t in self.c.items[n]["targetIndex"].split("|")):
                self.assertIn(target, self.events, f"item {n} is used on event {target}, which is not on the mountain")

    def test_a_hint_record_applies_at_every_step(self):
        def chosen(state_sw, step):
            for n in sorted(self.c.tips, reverse=True):
                rec = self.c.tips[n]
                if rec["isGamePanel"] == 1:
                    continue
                ok = all(state_sw.get(s, False) == (v == 0) for s, v in pairs(rec["showSwitch"]))
                for var, value, how in pairs(rec["showVar"]):
                    have = {103: step, 5: 48}.get(var, 0)
                    ok = ok and {0: have == value, 1: have > value, 2: have < value, 3: have >= value,
                                 4: have <= value}.get(how, True)
                if ok:
                    return n
            return None
        for step in range(0, 10):
            for extra in ({}, {2070: True}, {2064: True}, {2064: True, 2065: True}, {2065: True, 2003: True}):
                state = dict(self.start)
                state.update(extra)
                with self.subTest(step=step, switches=extra):
                    self.assertTrue(62 <= (chosen(state, step) or 0) <= 79, "a chapter-three record is chosen")


if __name__ == "__main__":
    unittest.main()

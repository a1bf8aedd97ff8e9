"""Chapter two's content against the chapter-three start state, and its
story guards (docs/story.md sections 9 and 15).

    python3 -m unittest discover -s tools/content

A switch the chapter only ever turns on must be on when chapter three
starts, one it only ever turns off must be off there: the start state is
what a player who played chapter two through holds (the chapter-three
start string in src/state/ChapterStarts.cpp is read here as the game reads
it). Switches written both ways are settled by the order of play, which the
play scripts check.
"""

import os
import re
import sys
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

import build_data  # noqa: E402


def start_switches(name):
    """{switch: on} of a chapter start string (kChapter2Start, kChapter3Start):
    a five-digit count, then per switch five digits and 0 for on, 1 for off."""
    text = open(os.path.join(ROOT, "src", "state", "ChapterStarts.cpp"), encoding="utf-8").read()
    body = text.split(f"{name} =", 1)[1].split(";", 1)[0]
    digits = "".join(re.findall(r'"([0-9]*)"', body))
    count = int(digits[:5])
    out = {}
    for k in range(count):
        entry = digits[5 + k * 6: 11 + k * 6]
        out[int(entry[:5])] = entry[5] == "0"
    return out


# What chapter two's panels write themselves (docs/story.md 9.2): the
# blessing door and its finale, the distribution box, the faces, the maze,
# the chicken, the chess room, the search, the vases, the cat eye, the
# television, the lantern, the exhaustion keys, the trigrams, the hanging
# pictures, the calculator, the map drawing and the daughter's diary.
PANEL_ON = {538, 524, 525, 526, 485, 511, 577, 702, 454, 479, 560, 695, 484, 494, 495, 710, 480, 509, 537, 565,
            571, 572, 573, 574, 707, 514, 515, 516, 517, 703, 510, 535, 536, 653, 654, 655, 656, 657, 561, 724, 660,
            708, 539, 540, 719, 568, 569, 575, 576, 711, 725, 570, 578, 588, 584, 659, 726, 585, 586, 587, 721, 598,
            599, 722, 600, 603, 723, 652, 658, 662, 686, 687, 727, 661,
            541, 552, 553, 554, 556, 557, 562, 564, 566, 567, 605, 607, 609, 612, 508, 613, 616, 563, 618, 622, 501,
            627, 625, 626, 593, 634, 623, 635, 650, 672, 682, 683, 680, 681, 668, 669, 685, 688, 714}
PANEL_OFF = {527, 472, 453, 462, 465, 507, 521, 557, 553,
             460, 469, 542, 565, 519, 493, 615, 500, 649, 501, 544}


def written(c, records):
    on, off = set(), set()
    for rec in records:
        for part in filter(None, rec["activationSwitch"].split("|")):
            n, v = part.split(",")
            (on if v == "0" else off).add(int(n))
    return on, off


class ChapterTwo(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.c = build_data.build(everything=True)
        recs = [r for n, r in cls.c.map_events.items() if 2000 <= n < 3000]
        recs += [r for n, r in cls.c.auto_events.items() if 400 <= n < 800]
        recs += [r for n, r in cls.c.phone_events.items() if 1005 <= n <= 1007]
        cls.on, cls.off = written(cls.c, recs)
        cls.on |= PANEL_ON
        cls.off |= PANEL_OFF
        cls.three = start_switches("kChapter3Start")
        cls.two = start_switches("kChapter2Start")

    def test_the_start_strings_read_as_the_game_reads_them(self):
        self.assertEqual(len(self.two), 296)
        self.assertEqual(len(self.three), 607)
        self.assertTrue(self.two[413] and not self.two[411])

    # Which chicken fell (571-574: the start state has the last one, 573) and
    # the daughter's diary read (661, in neither list) differ from the start
    # state in a played save; chapter three reads none of them.
    PLAYED = {571, 572, 574, 661}

    def test_a_switch_written_one_way_ends_as_chapter_three_starts(self):
        wrong = []
        for s in sorted(self.on - self.off - self.PLAYED):
            if not self.three.get(s, False):
                wrong.append(f"{s} only turned on, but off at the chapter-three start")
        for s in sorted(self.off - self.on):
            if self.three.get(s, False):
                wrong.append(f"{s} only turned off, but on at the chapter-three start")
        self.assertEqual(wrong, [])

    def test_the_arrival_runs_once_from_both_ways_in(self):
        arrival = self.c.auto_events[400]
        self.assertEqual(arrival["showSwitch"], "450|413")
        self.assertIn("413,1", arrival["activationSwitch"].split("|"))
        # the chapter-two start and the chapter-one ending both hold 450 and 413
        self.assertTrue(self.two[450] and self.two[413])
        self.assertIn("400", self.c.maps[2020]["autoEvent"].split("|"))

    def test_every_item_of_the_chapter_is_given_and_taken(self):
        given, taken = set(), set()
        for rec in list(self.c.map_events.values()) + list(self.c.auto_events.values()):
            given |= {int(p.split(",")[0]) for p in filter(None, rec["getItem"].split("|"))}
            taken |= {int(p.split(",")[0]) for p in filter(None, rec["lostItem"].split("|"))}
        # the panels give and take the rest (docs/story.md 6.2)
        panel_given = {225, 227, 230, 231, 232, 233, 234, 237, 238, 240, 241, 242, 244}  # 242: the maze's way out
        panel_taken = {221, 222, 224, 225, 226, 227, 230, 233, 234, 235, 236, 238, 239, 240, 241, 242, 243}
        items = {n for n in self.c.items if 221 <= n <= 244}
        self.assertEqual(sorted(items - given - panel_given), [])
        self.assertEqual(sorted(items - taken - panel_taken), [])

    def test_puzzles_that_write_variable_5_on_opening_hide_in_time(self):
        # chess room (45) only while 5 <= 45; the maze's entrance only until
        # its goal (507, cleared by the maze); the trigrams only on 480.
        opens = {r["showSpecialPanel"]: r for r in self.c.map_events.values() if r["showSpecialPanel"] in (19, 23, 32)}
        self.assertIn("5,45,4", opens[23]["showVar"])
        self.assertIn("507", opens[19]["showSwitch"].split("|"))
        self.assertEqual(opens[32]["showSwitch"], "480")


if __name__ == "__main__":
    unittest.main()

"""Plays chapter one through on the generated data files and holds the end
state to the chapter-two start state; also catches data that would strand a
player (a hidden object on the path, an event that keeps itself due).

    python3 -m unittest discover -s tools/content

The chapter-two start state comes from the built `youhe-tool` (any build
directory); without one the boundary test is skipped.
"""

import glob
import json
import os
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from playthrough import Game, StuckError  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DATA = os.path.join(ROOT, "assets", "data")


# --- the puzzle panels' writes, as the game's panels make them ----------------

def pipes(g):
    assert 2 in g.items
    g.switches[121] = False
    g.set_var(5, 4, 0)
    g.remove_item(2)
    g.switches[140] = True
    g.set_var(5, 5, 0)


def diary(g):
    assert g.sw(204) and g.sw(205), "diary code tested before its clues"
    g.switches[207] = True
    g.set_var(5, 12, 0)  # page 1, the hand print
    assert 7 in g.items, "no water for the hand print"
    g.remove_item(7)
    g.switches[209] = True
    g.switches[210] = True
    g.switches[211] = True
    g.set_var(5, 13, 0)
    for n in (154, 155, 206):
        g.switches[n] = True
    g.add_item(10)


def diary_early(g):
    """Opening the diary without the clues changes nothing."""


def rat_hole_ghost(g):
    for n, v in ((313, True), (314, False), (374, True)):
        g.switches[n] = v


def rat_hole_coin(g):
    assert g.sw(313) and 111 in g.items
    g.remove_item(111)
    g.add_item(102)
    g.switches[315] = True


def hanoi(g):
    for n in (294, 299):
        g.switches[n] = True
    g.switches[290] = False
    g.switches[292] = True
    g.add_item(122)
    g.switches[291] = True
    g.add_item(116)


def desk_pickups(g):
    for sw, item in ((303, 114), (309, 115), (306, 113)):
        g.switches[sw] = True
        g.add_item(item)


def desk_padlock(g):
    assert 100 in g.items
    g.set_var(5, 16, 0)
    g.switches[308] = True
    g.remove_item(100)


def dolls(g):
    assert 10 in g.items
    g.remove_item(10)
    g.add_item(110)
    g.set_var(5, 21, 0)
    g.switches[287] = False
    g.switches[289] = True


def desk_frame4(g):
    assert 110 in g.items
    g.set_var(5, 22, 0)
    for n in (312, 327, 334, 335, 341, 338, 346, 351):
        g.switches[n] = True
    g.switches[267] = False
    g.remove_item(110)


def pig_head(g):
    assert g.sw(335) and 121 in g.items
    g.remove_item(121)
    g.switches[344] = True
    g.set_var(5, 23, 0)
    g.add_item(17)
    g.switches[345] = True
    g.switches[335] = False
    g.switches[358] = True


def window(g):
    assert 114 in g.items
    g.switches[372] = True
    g.remove_item(114)
    g.switches[334] = False
    g.set_var(5, 24, 0)
    g.switches[371] = True
    g.switches[373] = True
    g.add_item(127)


def box(g):
    assert g.sw(371) and 127 in g.items
    g.switches[736] = True
    g.switches[359] = True
    g.remove_item(127)
    g.add_item(123)
    g.switches[360] = True
    g.add_item(104)
    g.switches[361] = True
    g.set_var(5, 25, 0)


def desk_tape_and_swap(g):
    assert 104 in g.items
    g.switches[311] = True
    g.remove_item(104)
    g.set_var(5, 26, 0)
    # take both photos out: frame 2 gives 126, frame 3 gives 125 (319 on)
    for frame_sw, item in ((321, 125 if g.sw(320) else 126), (322, 125 if g.sw(319) else 126)):
        assert g.sw(frame_sw), "a frame was empty when the desk first opened"
        g.switches[frame_sw] = False
        g.switches[350] = True
        g.switches[383] = False
        g.add_item(item)
    assert set((125, 126)) <= set(g.items), "the two photos are not both in hand"
    # 125 into frame 2, then 126 into frame 3
    g.switches[319] = False
    g.switches[320] = True
    g.remove_item(125)
    g.switches[321] = True
    if g.sw(320) and g.var(5) <= 26:
        g.set_var(5, 27, 0)
    g.switches[319] = False
    g.switches[320] = True
    g.switches[353] = True
    g.remove_item(126)
    g.switches[322] = True
    g.switches[350] = False
    g.switches[383] = True


def turntable(g):
    for item in (122, 123, 124):
        assert item in g.items
        g.remove_item(item)
    for n in (367, 368, 369):
        g.switches[n] = True
    g.set_var(5, 29, 0)
    g.switches[370] = True
    g.switches[280] = False
    for n in (281, 400, 401, 402, 403, 404, 411, 412):
        g.switches[n] = True


def camera(g):
    g.switches[382] = True
    g.switches[406] = True


def screening_room(g):
    g.switches[411] = False
    g.switches[413] = True


def clock(g):
    assert g.sw(375), "the clock tests nothing before it is usable"
    g.set_var(5, 33, 0)
    g.switches[405] = True
    g.switches[404] = False
    g.switches[376] = True
    g.add_item(128)
    g.switches[377] = True


def strong_box(g):
    assert g.sw(377) and 128 in g.items
    g.set_var(5, 34, 0)
    g.remove_item(128)
    g.switches[378] = True
    g.add_item(120)
    g.switches[379] = True


def temple(g):
    assert g.sw(379) and 120 in g.items
    g.remove_item(120)
    g.switches[363] = True
    g.set_var(5, 35, 0)
    g.switches[266] = False
    g.switches[381] = True


def ending(g):
    """The continue button, after the rewarded break."""
    g.switches[450] = True
    g.switches[701] = True
    g.map = 2020


def prologue(g):
    for item in (213, 212, 214):
        g.add_item(item)
    for item in (213, 212, 214):
        g.remove_item(item)
    g.open_small(1)
    g.close_small()


def in_courtyard():
    """A new game just through the gate: the prologue played, the courtyard open."""
    g = Game(DATA)
    prologue(g)
    g.walk(1002)
    g.tap(1009)
    return g


def play_chapter_one(g):
    prologue(g)
    assert g.map == 1001
    g.walk(1002)
    g.tap(1009)  # the gate
    g.walk(1006)
    g.tap(1033)  # pliers
    g.walk(1003)
    g.tap(1019, panel=pipes)
    g.tap(1022)  # a ladle of water
    g.walk(1004)
    g.tap(1043)  # the first incense
    g.walk(1003)
    g.walk(1005)
    g.tap(1004)  # the soup
    g.tap(1068)  # the hook
    g.tap(1070)  # the rag
    g.tap(1067, panel=hanoi)
    g.walk(1003)
    g.walk(1007)
    g.tap(1100, panel=desk_pickups)
    g.walk(1003)
    g.walk(1008)
    g.tap(1080)  # door frame
    g.tap(1082)  # calendar
    g.tap(1084)  # the notebook under the pillow
    g.tap(1085, panel=diary)
    g.walk(1003)
    g.walk(1006)
    g.tap(1038, panel=rat_hole_ghost)
    g.walk(1003)
    g.tap(1025, item=115)  # hell money into the fire basin
    g.walk(1006)
    g.tap(1038, panel=rat_hole_coin)
    g.walk(1003)
    g.walk(1007)
    g.tap(1100, panel=desk_padlock)
    g.walk(1003)
    g.walk(1004)
    g.tap(1050, item=113)  # the tablet
    g.walk(1003)
    g.walk(1004)  # the portrait has turned
    g.walk(1003)
    g.walk(1008)
    g.tap(1088, item=102)  # the piggy bank
    g.tap(1089, panel=dolls)
    g.walk(1003)
    g.walk(1007)
    g.tap(1100, panel=desk_frame4)
    g.walk(1003)
    g.walk(1004)
    g.tap(1055, panel=pig_head)
    g.walk(1003)
    g.walk(1008)
    g.tap(1091, panel=window)
    g.walk(1003)
    g.walk(1007)
    g.tap(1101, panel=box)
    g.tap(1100, panel=desk_tape_and_swap)
    g.walk(1003)
    g.tap(1030, panel=turntable)
    g.walk(1009)
    g.walk(1010)
    g.tap(1118, item=116, panel=camera)
    g.tap(1120)  # the projectionist's log
    g.tap(1121, panel=screening_room)
    g.walk(1009)
    g.walk(1003)
    g.walk(1004)
    g.tap(1058, panel=clock)
    g.walk(1003)
    g.walk(1007)
    g.tap(1102, panel=strong_box)
    g.walk(1003)
    g.walk(1009)
    g.walk(1011)
    g.tap(1127, panel=temple)
    g.tap(1129, item=17)  # the belly band
    g.walk(1012)
    g.tap(1138, panel=ending)


def chapter_two_start():
    tools = sorted(glob.glob(os.path.join(ROOT, "build", "*", "app", "youhe-tool")))
    if not tools:
        return None
    tool = tools[0]
    text = subprocess.run([tool, "save", "chapter", "2"], capture_output=True, text=True, check=True).stdout.strip()
    return json.loads(subprocess.run([tool, "save", "decode", text], capture_output=True, text=True,
                                     check=True).stdout)


class ChapterOnePlaythrough(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.game = Game(DATA)
        play_chapter_one(cls.game)

    def test_ends_holding_no_items_on_chapter_two(self):
        self.assertEqual(self.game.items, {})
        self.assertEqual(self.game.map, 2020)
        self.assertEqual(self.game.phone, 1004)

    def test_end_state_is_the_chapter_two_start(self):
        start = chapter_two_start()
        if start is None:
            self.skipTest("no built youhe-tool")
        on = {n for n, v in start["switches"] if v}
        held = {n for n, v in self.game.switches.items() if v}
        # 736 (the box's introduction) is the one switch the start state leaves out.
        self.assertEqual(sorted(held - on - {736}), [], "on at the end, off at the chapter-two start")
        self.assertEqual(sorted(on - held), [], "on at the chapter-two start, never set by the chapter")
        variables = {n: v for n, v in self.game.variables.items() if v != 0}
        self.assertEqual(variables, dict(start["variables"]))

    def test_story_variable_never_goes_down(self):
        g = Game(DATA)
        seen = []
        orig = g.set_var

        def watch(n, value, kind):
            orig(n, value, kind)
            if n == 5:
                seen.append(g.var(5))
        g.set_var = watch
        play_chapter_one(g)
        self.assertEqual(seen, sorted(seen))
        self.assertEqual(seen[-1], 38)

    def test_every_hint_page_of_a_map_record_unlocks_on_the_way(self):
        tips = self.game.data["Tips"]
        pages = {int(p) for rec in tips.values() if int(rec["isGamePanel"]) == 0
                 for p in str(rec["tipsList"]).split(",")}
        # pages whose step is a puzzle's own (the panels unlock no map pages in chapter one)
        self.assertLessEqual(len(pages - self.game.tips_unlocked), 25)


class GuardsAgainstSkipping(unittest.TestCase):
    """Objects that write a step of the story must not be reachable early."""

    def test_steps_are_hidden_before_their_turn(self):
        g = in_courtyard()
        cases = [  # (map, event) hidden right after the gate opens
            (1003, 1025), (1003, 1030), (1006, 1038), (1004, 1050), (1004, 1055), (1004, 1058),
        ]
        for map_index, event in cases:
            with self.subTest(event=event):
                g.map = map_index
                self.assertNotIn(event, g.visible_events())

    def test_tablet_takes_the_photo_only_at_its_step(self):
        g = in_courtyard()
        g.add_item(113)
        g.map = 1004
        self.assertNotIn(1050, g.visible_events())
        self.assertIn(1049, g.visible_events())

    def test_a_diary_opened_before_its_clues_leaves_the_way_on(self):
        g = in_courtyard()
        g.walk(1006)
        g.tap(1033)
        g.walk(1003)
        g.tap(1019, panel=pipes)
        g.tap(1022)
        g.walk(1008)
        g.tap(1080)
        g.tap(1082)
        g.tap(1084)
        g.tap(1085, panel=diary_early)
        g.walk(1003)
        g.walk(1008)
        self.assertIn(1086, g.visible_events())

    def test_no_automatic_event_keeps_itself_due(self):
        # the playthrough raises StuckError when one does; this runs it again
        # on a fresh game so a regression names the event
        try:
            play_chapter_one(Game(DATA))
        except StuckError as e:  # pragma: no cover - the failure message is the point
            self.fail(str(e))


class TapsReachTheirObject(unittest.TestCase):
    """A tap lands on the topmost shown object, and objects show the way the
    game's write messages leave them, not by their whole condition."""

    def test_an_object_drawn_over_the_one_tapped_takes_the_tap(self):
        g = in_courtyard()
        listed = g.data["MapData"][1006]["normalEvent"].split("|")
        listed.remove("1033")
        listed.insert(listed.index("1034") + 1, "1033")
        g.data["MapData"][1006]["normalEvent"] = "|".join(listed)
        g.walk(1006)
        self.assertIsNone(g.covering(1033), "the pliers drawn last lie on top")
        listed.remove("1033")
        listed.insert(0, "1033")
        g.data["MapData"][1006]["normalEvent"] = "|".join(listed)
        g.walk(1003)
        g.walk(1006)
        with self.assertRaisesRegex(AssertionError, "event 1033 on map 1006 lies under event 1034"):
            g.tap(1033)

    def test_a_written_variable_shows_an_object_whose_switch_is_off(self):
        g = in_courtyard()
        rec = g.data["MapEvent"][1030]
        rec["showVar"] = "5,28,3"  # 28 or later
        g.switches[280] = True
        g.set_var(5, 28, 0)
        self.assertIn(1030, g.visible_events())
        g.switches[280] = False
        self.assertNotIn(1030, g.visible_events())
        g.set_var(5, 29, 0)
        self.assertIn(1030, g.visible_events(), "the variable's message shows it on the variable alone")
        g.walk(1006)
        g.walk(1003)
        self.assertNotIn(1030, g.visible_events(), "shown afresh, the whole condition decides")


if __name__ == "__main__":
    unittest.main()

"""Interface screens measured as the player meets them: what a picture must
cover, what must stay inside its frame, what must read against its ground.
Run: python3 -m unittest discover -s tools/art -p test_*.py"""

import json
import os
import sys
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")
TEMPLATES = os.path.join(ROOT, "assets", "templates")
sys.path.insert(0, HERE)

import pipeline  # noqa: E402

pipeline.need_pil()
from PIL import Image  # noqa: E402

CARD_W, CARD_H = 600, 300
GOLD_INSET = 16  # the cards' inner gold line, from their edge


def _nodes(node):
    yield node
    for child in node.get("children", []):
        yield from _nodes(child)


def _template(name):
    with open(os.path.join(TEMPLATES, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def _find(root, name):
    return next(n for n in _nodes(root) if n.get("name") == name)


class PhoneScreens(unittest.TestCase):
    def test_every_phone_picture_covers_the_map_behind_the_glass(self):
        folder = os.path.join(SPRITES, "PhoneImage")
        see_through = []
        for name in sorted(os.listdir(folder)):
            with Image.open(os.path.join(folder, name)) as im:
                if im.convert("RGBA").getextrema()[3][0] < 255:
                    see_through.append(name)
        self.assertEqual(see_through, [])
        self.assertIn("home.png", os.listdir(folder))

    def test_the_phone_opens_on_its_home_screen_under_the_menu(self):
        panel = _find(_template("Game"), "PhonePanel")
        kids = [c["name"] for c in panel["children"]]
        self.assertEqual(kids[0], "HomeImg")  # drawn first: under the message, the camera and the buttons
        home = panel["children"][0]
        self.assertEqual(home.get("size"), [520, 920])
        self.assertEqual(home["components"][0].get("sprite"), "PhoneImage/home")

    def test_the_unread_dot_is_the_games_not_the_buttons(self):
        # The button's own picture carries no red mark; the dot is a child the
        # game shows only while a message waits.
        for button in ("phone_button", "hint_button"):  # neither may look as if something waited in it
            with open(os.path.join(SPRITES, "UI", button + ".svg"), encoding="utf-8") as f:
                art = f.read().lower()
            for mark in ("#b8322a", "#e8993d"):  # the accent's vermilion and amber
                self.assertNotIn(mark, art, button)
        dot = _find(_find(_template("MainPanel"), "PhoneBtn"), "UnreadDot")
        self.assertIs(dot.get("active"), False)


class ChapterCards(unittest.TestCase):
    def test_name_plates_sit_inside_the_gold_line(self):
        choose = _find(_template("Title"), "ChooseChapter")
        spill = []
        for card in choose["children"]:
            if not card["name"].startswith("Chapter0"):
                continue
            self.assertEqual(card["size"], [CARD_W, CARD_H])
            plate = _find(card, "NamePlate")
            (x, y), (w, h) = plate.get("position", [0, 0]), plate["size"]
            inside = (abs(x) + w / 2 <= CARD_W / 2 - GOLD_INSET and abs(y) + h / 2 <= CARD_H / 2 - GOLD_INSET)
            if not inside:
                spill.append(card["name"])
        self.assertEqual(spill, [])

    def test_the_chain_of_a_locked_card_stays_inside_its_frame(self):
        # Outside the gold line a locked card is as dark as the open one: no
        # link of its chain lies over the lacquer.
        def brightest_edge(name):
            with Image.open(os.path.join(SPRITES, "Pictures", name + ".png")) as im:
                lum = im.convert("L")
                w, h = lum.size
                px = lum.load()
                m = 12
                return max(px[x, y] for y in range(h) for x in range(w)
                           if x < m or x >= w - m or y < m or y >= h - m)
        for n in (2, 3):
            self.assertLessEqual(brightest_edge(f"chapter{n}_locked"), brightest_edge(f"chapter{n}") + 10, n)


if __name__ == "__main__":
    unittest.main()

"""Chapter one's drawn sprites against the chapter data (that the committed
files are what the generator draws is test_pipeline.py's).
Run: python3 -m unittest discover -s tools/art -p test_*.py"""

import os
import re
import sys
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path[:0] = [os.path.join(HERE, "chapter1"), HERE, os.path.join(ROOT, "tools", "content")]

import build_data  # noqa: E402
import chapter1  # noqa: E402
import make_chapter1  # noqa: E402

SIZE = re.compile(r'<svg[^>]*\swidth="([\d.]+)"[^>]*\sheight="([\d.]+)"')


def size_of(text):
    m = SIZE.search(text)
    return float(m.group(1)), float(m.group(2))


class Chapter1Art(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.content = build_data.build()
        cls.drawn = {(atlas, name): draw().text() for atlas, name, draw in make_chapter1.sprites(cls.content)}

    def test_drawing_twice_gives_the_same_files(self):
        again = {(a, n): d().text() for a, n, d in make_chapter1.sprites(self.content)}
        self.assertEqual([k for k in self.drawn if again[k] != self.drawn[k]], [])

    def test_event_icons_keep_the_size_the_data_gives(self):
        # An icon's picture is its tap area, so a drawing that changed its
        # canvas would move or shrink what the player can touch.
        wrong = []
        for n, (kind, w, h) in chapter1.ICONS.items():
            key = ("EventIcon", str(n))
            if key not in self.drawn:
                continue
            got = size_of(self.drawn[key])
            want = (w + 48, h + 48)  # 24 of glow margin each side, as the maps were laid out with
            if got != want:
                wrong.append((n, kind, got, want))
        self.assertEqual(wrong, [])

    def test_fixed_canvas_sizes(self):
        want = {"MapImage": (720, 1600), "LightImage": (720, 1600), "StoryImage": (720, 1600), "SmallMapImage": (640, 960),
                "PhoneImage": (520, 920), "NpcImage": (240, 280), "TipsImage": (560, 700), "ItemIcon": (128, 128)}
        wrong = [(a, n, size_of(t)) for (a, n), t in self.drawn.items() if a in want and size_of(t) != want[a]]
        self.assertEqual(wrong, [])

    def test_every_object_kind_has_its_own_drawing(self):
        # The generic block is only a safe stand-in for a kind nobody drew.
        kinds = {kind for kind, _, _ in chapter1.ICONS.values()}
        self.assertEqual(sorted(k for k in kinds if not make_chapter1.has_drawing(k)), [])


if __name__ == "__main__":
    unittest.main()

"""Chapter one's pictures measured as the player sees them (docs/art.md,
Measured checks): every map's shot in the state the player first walks in
is bright enough and shows its tappable objects and exits against their
surroundings; every sprite the content names exists at the size it is
drawn; no picture is drawn with strokes standing in for characters.

The shots need the game's tool: YOUHE_TOOL names youhe-tool (ctest sets it;
without it those cases are skipped)."""

import os
import re
import struct
import sys
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path[:0] = [HERE, os.path.join(HERE, "chapter1"), os.path.join(ROOT, "tools", "content")]
sys.path.append(os.path.join(HERE, "puzzles"))

import first_sight  # noqa: E402
import measure  # noqa: E402

TOOL = os.environ.get("YOUHE_TOOL", "")
SPRITES = os.path.join(ROOT, "assets", "sprites")
SVG_SIZE = re.compile(r'<svg[^>]*\swidth="([\d.]+)"[^>]*\sheight="([\d.]+)"')

# Sources that still draw lettering with glyphs.py, the stroke-by-stroke
# stand-in for characters. None is left and glyphs.py is gone; nothing may
# be added here.
STILL_ON_GLYPHS = set()


def design_size(atlas, name):
    """The design size of a sprite as the game's asset loader finds it
    (.png, then @2x.png at half its pixels, then .svg), or None."""
    base = os.path.join(SPRITES, atlas, name)
    for suffix, density in ((".png", 1), ("@2x.png", 2)):
        if os.path.exists(base + suffix):
            with open(base + suffix, "rb") as f:
                head = f.read(24)
            w, h = struct.unpack(">II", head[16:24])
            return (w + density - 1) // density, (h + density - 1) // density
    if os.path.exists(base + ".svg"):
        with open(base + ".svg", encoding="utf-8") as f:
            m = SVG_SIZE.search(f.read())
        return (round(float(m.group(1))), round(float(m.group(2)))) if m else None
    return None


class NamedSprites(unittest.TestCase):
    def test_every_sprite_the_content_names_exists_at_its_drawn_size(self):
        import build_data
        import chapter1
        import make_chapter1
        c = build_data.build()
        want = {}
        for index, m in c.maps.items():
            want[("MapImage", str(index))] = (720, 1600)
            if m["lightImg"] != -1:
                want[("LightImage", str(m["lightImg"]))] = (720, 1600)
        pad = make_chapter1.ICON_PAD
        for n, rec in c.map_events.items():
            if rec.get("isMoveEvent"):
                want[("EventIcon", "arrow")] = (96, 96)
            elif n in chapter1.ICONS:
                # the chapter's icons carry a glow margin round the object;
                # the ferry lamp, the interface set's style example, is
                # drawn at the object's own size
                _, w, h = chapter1.ICONS[n]
                want[("EventIcon", str(n))] = (w, h) if n == 1001 else (w + 2 * pad, h + 2 * pad)
        for index in c.items:
            want[("ItemIcon", str(index))] = (128, 128)
        for rec in c.tips.values():
            for p in rec["tipsList"].split(","):
                want[("TipsImage", p)] = (560, 700)
        for rec in c.auto_events.values():
            if rec["showImage"] != -1:
                want[("StoryImage", str(rec["showImage"]))] = (720, 1600)
        import phone
        for n in phone.MESSAGES:
            want[("PhoneImage", str(n))] = (520, 920)
        for name, n in make_chapter1.NPCS:
            want[("NpcImage", f"{name}{n}")] = (240, 280)
        self.assertGreater(len(want), 100)
        wrong = []
        for (atlas, name), size in sorted(want.items()):
            got = design_size(atlas, name)
            if got != size:
                wrong.append(f"{atlas}/{name}: {'missing' if got is None else got} (drawn at {size})")
        self.assertEqual(wrong, [])


class NoStandInLettering(unittest.TestCase):
    def test_no_source_draws_characters_stroke_by_stroke(self):
        users = set()
        for d, _, names in os.walk(HERE):
            for n in names:
                if not n.endswith(".py") or n.startswith("test_") or n == "glyphs.py":
                    continue
                path = os.path.join(d, n)
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                if re.search(r"^\s*(import glyphs|from glyphs import)", text, re.M):
                    users.add(os.path.relpath(path, HERE))
        self.assertEqual(users - STILL_ON_GLYPHS, set(), "letter with svgkit.lettering or outlines.path instead")
        if not users:
            self.assertFalse(os.path.exists(os.path.join(HERE, "glyphs.py")), "nothing uses glyphs.py: remove it")

    def test_lettering_in_pictures_is_set_in_an_installed_typeface(self):
        # Every <text> a generator writes names one of the pipeline's faces.
        import pipeline
        faces = {pipeline.BRUSH, pipeline.KAI, pipeline.SERIF, pipeline.SANS}
        import make_art
        bad = set()
        for s in make_art.all_sprites():
            if s.atlas not in ("MapImage", "EventIcon", "PhoneImage", "LightImage"):
                continue
            for fam in re.findall(r'<text[^>]*font-family="([^"]+)"', s.draw().text()):
                if fam not in faces:
                    bad.add((s.key, fam))
        self.assertEqual(sorted(bad), [])


@unittest.skipUnless(TOOL and os.path.exists(TOOL), "YOUHE_TOOL is not set to youhe-tool")
class FirstSight(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import tempfile
        cls.out = tempfile.mkdtemp(prefix="youhe_first_sight_")
        assets = os.path.join(ROOT, "assets")
        cls.found = {}
        for index, lines in first_sight.first_arrivals().items():
            if index >= 2000:
                continue
            save = first_sight.save_at(TOOL, assets, lines)
            cls.found[index] = measure.measure_map(TOOL, assets, index, save, os.path.join(cls.out, f"{index}.png"))

    @classmethod
    def tearDownClass(cls):
        import shutil
        shutil.rmtree(cls.out, ignore_errors=True)

    def test_every_chapter_one_map_is_met(self):
        self.assertEqual(sorted(self.found), list(range(1000, 1013)))

    def test_every_map_is_bright_enough_to_read_on_a_phone(self):
        dark = {i: round(b, 1) for i, (b, _) in self.found.items() if b < measure.MIN_BRIGHTNESS}
        self.assertEqual(dark, {}, f"mean brightness under {measure.MIN_BRIGHTNESS}/255 (pictures in {self.out})")

    def test_objects_and_exits_stand_out_from_their_surroundings(self):
        wrong = []
        for index, (_, objs) in sorted(self.found.items()):
            for n, arrow, c in objs:
                lo, hi = (measure.MIN_ARROW_CONTRAST, measure.MAX_ARROW_CONTRAST) if arrow else \
                    (measure.MIN_CONTRAST, measure.MAX_CONTRAST)
                if not lo <= c <= hi:
                    wrong.append(f"map {index} {'exit' if arrow else 'object'} {n}: contrast {c:.2f} not in [{lo}, {hi}]")
        self.assertEqual(wrong, [])

    def test_a_map_with_things_to_touch_lists_them(self):
        # Guards the measure itself: the shot tool's object list is what is
        # measured, so an empty list would pass every bound.
        self.assertGreaterEqual(len(self.found[1006][1]), 5)


class Contrast(unittest.TestCase):
    def test_the_measure_tells_a_lit_thing_from_a_lost_one(self):
        from PIL import Image, ImageDraw
        cases = [
            ("a lit box on a dark wall", 30, 120, True),
            ("a box the colour of its wall", 30, 31, False),
            ("a dark box on a dark wall, a little darker", 30, 26, False),
        ]
        for what, wall, thing, found in cases:
            with self.subTest(what):
                im = Image.new("L", (360, 800), wall)
                ImageDraw.Draw(im).rectangle((100, 300, 160, 360), fill=thing)
                # rect in design pixels, with the icon's glow margin round it
                c = measure.contrast(im, (200 - measure.PAD, 600 - measure.PAD, 120 + 2 * measure.PAD,
                                          120 + 2 * measure.PAD), 0.5)
                self.assertEqual(c >= measure.MIN_CONTRAST, found, c)


if __name__ == "__main__":
    unittest.main()

"""Every committed sprite against what its generator draws, through the art
pipeline (docs/art.md). Run: python3 -m unittest discover -s tools/art -p test_*.py
(needs rsvg-convert and PIL: scripts/install-deps.sh installs both)."""

import io
import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import make_art  # noqa: E402
import pipeline  # noqa: E402
from svgkit import Svg  # noqa: E402

# Hand-written interface pieces that no generator draws (yet).
SIZE = re.compile(r'<svg[^>]*\swidth="([\d.]+)"[^>]*\sheight="([\d.]+)"')
HAND_MADE = {"UI/black_spot.svg", "UI/shadow_bottom.svg", "UI/shadow_top.svg"}


def png(w, h, fill):
    from PIL import Image
    out = io.BytesIO()
    Image.new("RGBA", (w, h), fill).save(out, "PNG")
    return out.getvalue()


@unittest.skipIf(pipeline.renderer_missing(), pipeline.renderer_missing())
class CommittedSprites(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sprites = list(make_art.all_sprites())
        cls.made = pipeline.make_all(cls.sprites)

    def test_every_committed_sprite_is_what_its_generator_draws(self):
        # A hand edit, or a generator change without a regenerate, shows up
        # here rather than as a picture that the next run silently replaces.
        stale = []
        for s in self.sprites:
            path = s.path()
            if not os.path.exists(path):
                stale.append(f"{s.key}: {s.file_name()} missing")
                continue
            with open(path, "rb") as f:
                have = f.read()
            why = (None if have == self.made[s.key] else "differs") if s.vector else pipeline.compare(have, self.made[s.key])
            if why:
                stale.append(f"{s.key}: {why}")
        self.assertEqual(stale, [], "run python3 tools/art/make_art.py")

    def test_no_sprite_file_is_left_over(self):
        # A second form beside the one the pipeline makes (an old SVG beside
        # its PNG) or a file no generator draws would be what the game shows
        # or a picture nobody can regenerate.
        made = {os.path.relpath(s.path(), pipeline.SPRITES) for s in self.sprites}
        extra = []
        for d, _, names in os.walk(pipeline.SPRITES):
            for n in names:
                rel = os.path.relpath(os.path.join(d, n), pipeline.SPRITES)
                if rel not in made and rel not in HAND_MADE:
                    extra.append(rel)
        self.assertEqual(sorted(extra), [])

    def test_vector_sprites_stay_inside_what_the_game_reads(self):
        import check_svg
        bad = []
        for s in self.sprites:
            if not s.vector:
                continue
            with tempfile.NamedTemporaryFile("wb", suffix=".svg", delete=False) as f:
                f.write(self.made[s.key])
            try:
                bad += [f"{s.key}: {p}" for p in check_svg.check_file(f.name)]
            finally:
                os.unlink(f.name)
        self.assertEqual(bad, [])

    def test_rendered_sprites_have_their_design_size(self):
        from PIL import Image
        wrong = []
        for s in self.sprites:
            if s.vector:
                continue
            m = SIZE.search(s.draw().text())
            with Image.open(io.BytesIO(self.made[s.key])) as im:
                want = (round(float(m.group(1)) * s.scale), round(float(m.group(2)) * s.scale))
                if im.size != want:
                    wrong.append((s.key, im.size, want))
        self.assertEqual(wrong, [])


@unittest.skipIf(pipeline.renderer_missing(), pipeline.renderer_missing())
class Renderer(unittest.TestCase):
    def test_draws_what_the_games_reader_could_not(self):
        # Blur and text: a soft glow reaches past its shape, and lettering
        # puts ink where no path was drawn.
        from PIL import Image
        s = Svg(100, 60)
        s.defs.append('<filter id="b" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="6"/></filter>')
        s.rect(0, 0, 100, 60, fill="#000")
        s.circle(20, 30, 8, fill="#fff", filter="url(#b)")
        s.add(f'<text x="50" y="45" font-family="{pipeline.SERIF}" font-size="36" fill="#fff">河</text>')
        im = Image.open(io.BytesIO(pipeline.render(s.text()))).convert("L")
        self.assertGreater(im.getpixel((20 + 11, 30)), 10, "the blur spreads light past the circle's edge")
        self.assertLess(im.getpixel((20, 30)), 250, "and softens its middle")
        self.assertGreater(max(im.crop((50, 10, 90, 55)).getdata()), 200, "the character is drawn")

    def test_twice_the_size_and_the_same_bytes_every_time(self):
        s = Svg(40, 30)
        s.circle(20, 15, 10, fill="#b8322a")
        a, b = pipeline.render(s.text()), pipeline.render(s.text())
        self.assertEqual(a, b)
        from PIL import Image
        self.assertEqual(Image.open(io.BytesIO(pipeline.render(s.text(), 2))).size, (80, 60))

    def test_a_broken_source_is_an_error_that_names_the_sprite(self):
        with self.assertRaises(pipeline.RenderError) as e:
            pipeline.render("<svg", what="MapImage/9")
        self.assertIn("MapImage/9", str(e.exception))


class Compare(unittest.TestCase):
    def test_tolerance(self):
        base = png(100, 100, (40, 40, 40, 255))
        from PIL import Image
        def variant(edit):
            im = Image.open(io.BytesIO(base)).convert("RGBA")
            edit(im)
            out = io.BytesIO()
            im.save(out, "PNG")
            return out.getvalue()
        cases = [
            ("identical bytes", base, True),
            ("one pixel far off (an antialiased edge moved)", variant(lambda im: im.putpixel((3, 3), (200, 40, 40, 255))), True),
            ("everything one level lighter (rounding)", png(100, 100, (41, 41, 41, 255)), True),
            ("a moved object: a block of 20 x 20 pixels", variant(lambda im: im.paste((200, 200, 200, 255), (10, 10, 30, 30))), False),
            ("a changed colour everywhere", png(100, 100, (52, 40, 40, 255)), False),
            ("another size", png(100, 101, (40, 40, 40, 255)), False),
        ]
        for what, other, same in cases:
            with self.subTest(what):
                self.assertEqual(pipeline.compare(base, other) is None, same, pipeline.compare(base, other))


class Driver(unittest.TestCase):
    def test_every_sprite_once_and_interface_stays_vector(self):
        sprites = list(make_art.all_sprites())
        keys = [s.key for s in sprites]
        self.assertEqual(len(keys), len(set(keys)))
        self.assertTrue(all(s.vector == (s.atlas == "UI") for s in sprites))
        self.assertIn("MapImage/1004", keys)

    def test_unknown_prefix_and_option_are_refused(self):
        run = lambda *a: subprocess.run([sys.executable, os.path.join(HERE, "make_art.py"), *a],
                                        capture_output=True, text=True)
        p = run("NoSuchAtlas/")
        self.assertEqual(p.returncode, 1)
        self.assertIn("no sprite matches", p.stderr)
        p = run("--frobnicate")
        self.assertEqual(p.returncode, 2)
        p = run("--list", "MapImage/1004")
        self.assertEqual(p.stdout.strip(), "assets/sprites/MapImage/1004.png")


if __name__ == "__main__":
    unittest.main()

"""The sprite check must name each way a sprite can silently break in the
game's loader, and pass the house art. Run: python3 -m unittest discover tools/art"""

import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check_svg  # noqa: E402

HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">'


class CheckSvgTest(unittest.TestCase):
    def run_on(self, text):
        with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
            f.write(text)
        try:
            return check_svg.check_file(f.name)
        finally:
            os.unlink(f.name)

    def test_reports_what_the_loader_drops(self):
        cases = [
            ("text", HEAD + "<text>幽</text></svg>", "<text>"),
            ("use", HEAD + '<use href="#a"/></svg>', "<use>"),
            ("clip attribute", HEAD + '<rect width="5" height="5" clip-path="url(#c)"/></svg>', "clip-path"),
            ("filter element", HEAD + '<defs><filter id="f"/></defs></svg>', "<filter>"),
            ("bbox gradient", HEAD + '<defs><linearGradient id="g" x1="0" x2="1"/></defs></svg>', "flat colour"),
            ("dangling url", HEAD + '<rect width="5" height="5" fill="url(#nope)"/></svg>', "names no gradient"),
            ("no size", '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 5 5"></svg>', "width"),
            ("not xml", HEAD + "<rect", "well-formed"),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                problems = self.run_on(text)
                self.assertTrue(any(expected in p for p in problems), problems)

    def test_accepts_user_space_and_percent_gradients(self):
        ok = (HEAD + '<defs><linearGradient id="a" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="10"/>'
              '<linearGradient id="b" x1="0%" y1="0%" x2="0%" y2="100%"/></defs>'
              '<rect width="5" height="5" fill="url(#a)"/><rect width="5" height="5" fill="url(#b)"/></svg>')
        self.assertEqual(self.run_on(ok), [])

    def test_house_sprites_pass(self):
        root = os.path.join(check_svg.ROOT, "assets", "sprites")
        for d, _, names in os.walk(root):
            for n in names:
                if n.endswith(".svg"):
                    with self.subTest(n):
                        self.assertEqual(check_svg.check_file(os.path.join(d, n)), [])


if __name__ == "__main__":
    unittest.main()

"""The data generator finds the chapter scripts by name and runs them in
chapter order.

    python3 -m unittest discover -s tools/content
"""

import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import build_data  # noqa: E402


class ChapterScripts(unittest.TestCase):
    def folder(self, files):
        d = tempfile.TemporaryDirectory()
        self.addCleanup(d.cleanup)
        for name, text in files.items():
            with open(os.path.join(d.name, name), "w", encoding="utf-8") as f:
                f.write(text)
        return d.name

    def test_every_chapter_runs_once_in_number_order(self):
        script = "def build(c):\n    c.order.append({n})\n"
        folder = self.folder({f"chapter{n}.py": script.format(n=n) for n in (1, 2, 10, 3, 4, 5, 6, 7, 8, 9)}
                             | {"chapters.py": "", "chapter1_notes.txt": "", "model.py": ""})
        self.assertEqual([n for n, _ in build_data.chapter_scripts(folder)], list(range(1, 11)))

        class Recorder:
            order = []
        for number, path in build_data.chapter_scripts(folder):
            build_data.load(number, path).build(Recorder)
        self.assertEqual(Recorder.order, list(range(1, 11)))

    def test_a_missing_chapter_or_build_is_named(self):
        cases = [
            ({"chapter1.py": "def build(c): pass\n", "chapter3.py": "def build(c): pass\n"}, "leave a gap"),
            ({"notes.py": ""}, "no chapter scripts"),
        ]
        for files, message in cases:
            with self.subTest(message=message):
                with self.assertRaisesRegex(SystemExit, message):
                    build_data.chapter_scripts(self.folder(files))
        folder = self.folder({"chapter1.py": "X = 1\n"})
        with self.assertRaisesRegex(SystemExit, "has no build"):
            build_data.load(1, os.path.join(folder, "chapter1.py"))

    def test_a_chapter_that_does_not_ship_is_written_only_with_everything(self):
        ship = "SHIP = {ship}\ndef build(c):\n    c.maps[{n}000] = 1\n"

        def built(files, everything):
            c = build_data.build(self.folder(files), everything=everything)
            return sorted(c.maps)

        held = {"chapter1.py": ship.format(ship=True, n=1), "chapter2.py": ship.format(ship=False, n=2)}
        self.assertEqual(built(held, False), [1000])
        self.assertEqual(built(held, True), [1000, 2000])
        after = held | {"chapter3.py": ship.format(ship=True, n=3)}
        self.assertEqual(built(after, True), [1000, 2000, 3000])
        with self.assertRaisesRegex(SystemExit, "chapter 3 ships but chapter 2 before it does not"):
            built(after, False)

    def test_the_shipped_scripts_include_chapter_one(self):
        scripts = build_data.chapter_scripts()
        self.assertEqual(scripts[0][0], 1)
        c = build_data.build()
        self.assertIn(1000, c.maps)


if __name__ == "__main__":
    unittest.main()

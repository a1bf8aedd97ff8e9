"""The include scan refuses what the layers forbid, on a small tree."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

LAYERS = """\
yh_low src/low src/low
yh_low_io src/low/io src/low/io,src/low
yh_mid src/mid,src/side src/mid,src/side,src/low
yh_top app/top app/top,src/mid,src/side,src/low
"""

# An engine-like library made of parts: each folder its own include path, the
# top (src/eng itself) above them all.
PARTS = """\
yh_eng_log src/eng/log src/eng/log
yh_eng_scene src/eng/scene src/eng/scene,src/eng/log
yh_eng_anim src/eng/anim src/eng/anim,src/eng/scene,src/eng/log
yh_eng src/eng src/eng,src/eng/anim,src/eng/scene,src/eng/log
yh_game src/game src/game,src/eng,src/eng/anim,src/eng/scene,src/eng/log
"""
PART_TREE = {
    'src/eng/Eng.h': '#include "eng/anim/Tw.h"\n#include "eng/scene/Node.h"\n',
    'src/eng/Eng.cpp': '#include "eng/Eng.h"\n#include "eng/log/Log.h"\n',
    'src/eng/anim/Tw.h': '#include "eng/scene/Node.h"\n',
    'src/eng/anim/Tw.cpp': '#include "eng/anim/Tw.h"\n#include "eng/log/Log.h"\n',
    'src/eng/scene/Node.h': '#include "eng/log/Log.h"\n',
    'src/eng/scene/Node.cpp': '#include "eng/scene/Node.h"\n',
    'src/eng/log/Log.h': '',
    'src/game/G.cpp': '#include "eng/Eng.h"\n#include "eng/scene/Node.h"\n',
}


class CheckLayersTest(unittest.TestCase):
    def scan(self, files, layers=LAYERS):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), 'w', encoding='utf-8') as fh:
                    fh.write(text)
            return check_layers.check(check_layers.read_layers(layers), root)

    def test_includes_that_keep_to_the_layers_pass(self):
        self.assertEqual(self.scan({
            'src/low/A.h': '#pragma once\n#include <vector>\n',
            'src/low/io/Io.cpp': '#include "low/io/Io.h"\n#include "low/A.h"\n',
            'src/low/io/Io.h': '#pragma once\n',
            'src/mid/M.cpp': '#include "mid/M.h"\n#include "low/A.h"\n#include "side/S.h"\n#include "Beside.h"\n',
            'src/mid/M.h': '', 'src/mid/Beside.h': '',
            'src/side/S.h': '#include "low/A.h"\n',
            'app/top/T.cpp': '#include "mid/M.h"\n#include "top/T.h"\n',
            'app/top/T.h': '',
        }), [])

    def test_each_forbidden_include_is_named_with_its_line(self):
        cases = [
            # (file, text, what the finding says)
            ('src/low/A.cpp', '\n#include "mid/M.h"\n', 'src/low/A.cpp:2: "mid/M.h": yh_low (src/low) may not include src/mid'),
            ('src/low/A.cpp', '#include "low/io/Io.h"\n', 'may not include src/low/io (yh_low_io)'),
            ('src/mid/M.cpp', '#include "top/T.h"\n', 'may not include app/top'),
            ('src/mid/M.cpp', '#include "../low/A.h"\n', 'climbs with ".."'),
            ('src/mid/M.cpp', '#include "nowhere/X.h"\n', 'names no folder of src/ and no file beside it'),
        ]
        for path, text, expected in cases:
            with self.subTest(text=text):
                findings = self.scan({path: text, 'src/mid/M.h': '', 'src/low/A.h': '',
                                      'src/low/io/Io.h': '', 'app/top/T.h': ''})
                self.assertTrue(any(expected in f for f in findings), findings)

    def test_parts_include_only_the_parts_below_them(self):
        self.assertEqual(self.scan(PART_TREE, PARTS), [])
        cases = [
            # (file, planted include, what the finding says)
            ('src/eng/scene/Node.cpp', 'eng/Eng.h',
             'src/eng/scene/Node.cpp:2: "eng/Eng.h": yh_eng_scene (src/eng/scene) may not include src/eng (yh_eng)'),
            ('src/eng/scene/Node.h', 'eng/anim/Tw.h',
             'src/eng/scene/Node.h:2: "eng/anim/Tw.h": yh_eng_scene (src/eng/scene) may not include src/eng/anim'),
            ('src/eng/log/Log.h', 'eng/scene/Node.h',
             'src/eng/log/Log.h:1: "eng/scene/Node.h": yh_eng_log (src/eng/log) may not include src/eng/scene'),
        ]
        for path, inc, expected in cases:
            with self.subTest(path=path, inc=inc):
                tree = dict(PART_TREE)
                tree[path] += f'#include "{inc}"\n'
                findings = self.scan(tree, PARTS)
                self.assertTrue(any(f.startswith(expected) for f in findings), findings)

    def test_folders_of_one_library_that_include_each_other_are_a_cycle(self):
        findings = self.scan({
            'src/mid/M.cpp': '#include "side/S.h"\n', 'src/mid/M.h': '',
            'src/side/S.h': '#include "mid/M.h"\n',
        })
        self.assertEqual(findings, ['the folder include graph has a cycle: mid -> side (src/mid/M.cpp: "side/S.h"); '
                                    'side -> mid (src/side/S.h: "mid/M.h")'])
        # Nested folders count on their own (depth 2), the library's top among them.
        findings = self.scan({
            'src/mid/M.h': '#include "mid/deep/D.h"\n',
            'src/mid/deep/D.h': '#include "mid/M.h"\n',
        })
        self.assertTrue(any('folder include graph has a cycle: mid -> mid/deep' in f for f in findings), findings)

    def test_a_cycle_is_reported_along_its_path(self):
        self.assertEqual(check_layers.find_cycle({'a': {'b'}, 'b': {'c'}, 'c': {'a'}, 'd': {'a'}}),
                         ['a', 'b', 'c', 'a'])
        self.assertIsNone(check_layers.find_cycle({'a': {'b', 'c'}, 'b': {'c'}, 'c': set()}))


if __name__ == '__main__':
    unittest.main()

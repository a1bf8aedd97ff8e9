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


class CheckLayersTest(unittest.TestCase):
    def scan(self, files):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), 'w', encoding='utf-8') as fh:
                    fh.write(text)
            return check_layers.check(check_layers.read_layers(LAYERS), root)

    def test_includes_that_keep_to_the_layers_pass(self):
        self.assertEqual(self.scan({
            'src/low/A.h': '#pragma once\n#include <vector>\n',
            'src/low/io/Io.cpp': '#include "low/io/Io.h"\n#include "low/A.h"\n',
            'src/low/io/Io.h': '#pragma once\n',
            'src/mid/M.cpp': '#include "mid/M.h"\n#include "low/A.h"\n#include "side/S.h"\n#include "Beside.h"\n',
            'src/mid/M.h': '', 'src/mid/Beside.h': '',
            'src/side/S.h': '#include "mid/M.h"\n',  # one library: both ways is fine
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

    def test_a_cycle_is_reported_along_its_path(self):
        self.assertEqual(check_layers.find_cycle({'a': {'b'}, 'b': {'c'}, 'c': {'a'}, 'd': {'a'}}),
                         ['a', 'b', 'c', 'a'])
        self.assertIsNone(check_layers.find_cycle({'a': {'b', 'c'}, 'b': {'c'}, 'c': set()}))


if __name__ == '__main__':
    unittest.main()

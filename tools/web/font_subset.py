#!/usr/bin/python3
"""Cuts the game's typeface down to the characters the game can show, for the
web build, and checks that none is missing.

    /usr/bin/python3 tools/web/font_subset.py OUT.otf      # write the subset, exit 1 if a character is missing
    /usr/bin/python3 tools/web/font_subset.py --list       # print the characters

The characters are every one in the shipped data files and templates, every
non-ASCII character in the game's own source (the texts the code shows),
printable ASCII and the usual CJK punctuation. A character missing from a
subset would draw as nothing at all, silently: so the subset is read back
and every character looked up in it.

Runs with Debian's python3 (fontTools comes from python3-fonttools).
"""

import glob
import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
FACE = 2  # Simplified Chinese
EXTRA = "，。、；：？！…—·「」『』（）《》〈〉“”‘’～￥％＋－×÷＝　"


def characters():
    chars = set(chr(c) for c in range(0x20, 0x7F)) | set(EXTRA)
    files = glob.glob(os.path.join(ROOT, "assets", "data", "*.json"))
    files += glob.glob(os.path.join(ROOT, "assets", "templates", "*.json"))
    for pattern in ("*.cpp", "*.h"):
        files += glob.glob(os.path.join(ROOT, "src", "**", pattern), recursive=True)
    for f in sorted(files):
        with open(f, encoding="utf-8") as fh:
            text = fh.read()
        if f.endswith((".cpp", ".h")):
            chars |= {c for c in text if ord(c) > 0x7F}
        else:
            chars |= {c for c in text if ord(c) >= 0x20}
    return sorted(c for c in chars if not c.isspace() or c == " " or c == "　")


def subset(out_path):
    chars = characters()
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as t:
        t.write("".join(chars))
        text_file = t.name
    try:
        subprocess.run(["/usr/bin/python3", "-m", "fontTools.subset", FONT, f"--font-number={FACE}",
                        f"--text-file={text_file}", f"--output-file={out_path}", "--layout-features=*",
                        "--no-hinting", "--desubroutinize", "--name-IDs=*", "--notdef-outline"], check=True)
    finally:
        os.unlink(text_file)
    return chars


def missing(font_path, chars):
    from fontTools.ttLib import TTFont
    cmap = TTFont(font_path).getBestCmap()
    return [c for c in chars if ord(c) not in cmap]


def main(argv):
    if len(argv) == 2 and argv[1] == "--list":
        print("".join(characters()))
        return 0
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    chars = subset(argv[1])
    lost = missing(argv[1], chars)
    size = os.path.getsize(argv[1])
    if lost:
        print(f"font subset: {len(lost)} characters the game uses are not in the typeface: " + "".join(lost),
              file=sys.stderr)
        return 1
    print(f"font subset: {len(chars)} characters, {size // 1024} KB -> {argv[1]}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

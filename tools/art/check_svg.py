#!/usr/bin/env python3
"""Refuse sprite SVGs that the game's loader would draw differently.

    python3 tools/art/check_svg.py [file.svg | dir ...]   # default: assets/sprites

The loader drops <text>, <use>, clip paths, masks, filters and images without
a word, and turns a linear gradient with bounding-box coordinates into a flat
colour. A sprite that relies on any of those looks right in a browser and
wrong in the game, so this check names the file and the element instead.
It also needs a numeric width and height on the root: the asset loader takes
the sprite's native size from them.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
IGNORED = {"text", "tspan", "use", "clipPath", "mask", "filter", "image", "foreignObject", "pattern", "symbol"}
IGNORED_ATTRS = {"clip-path", "mask", "filter"}
URL = re.compile(r"url\(#([^)]+)\)")


def local(tag):
    return tag.rsplit("}", 1)[-1]


def check_file(path):
    problems = []
    try:
        tree = ET.parse(path)
    except ET.ParseError as e:
        return [f"not well-formed XML: {e}"]
    root = tree.getroot()
    if local(root.tag) != "svg":
        return ["root element is not <svg>"]
    for key in ("width", "height"):
        v = root.get(key, "")
        if not re.fullmatch(r"\d+(\.\d+)?(px)?", v):
            problems.append(f"root {key}={v!r} is not a number of pixels")
    ids = {el.get("id") for el in root.iter() if el.get("id")}
    for el in root.iter():
        tag = local(el.tag)
        if tag in IGNORED:
            problems.append(f"<{tag}> is ignored by the game's loader")
        for a in IGNORED_ATTRS:
            if el.get(a):
                problems.append(f"<{tag} {a}=...> is ignored by the game's loader")
        if tag == "linearGradient" and el.get("gradientUnits") != "userSpaceOnUse":
            coords = [el.get(k) for k in ("x1", "y1", "x2", "y2") if el.get(k) is not None]
            if not coords or not all(c.strip().endswith("%") for c in coords):
                problems.append(f'<linearGradient id="{el.get("id")}"> needs gradientUnits="userSpaceOnUse" or % coordinates '
                                "(it would draw as a flat colour)")
        for key in ("fill", "stroke"):
            m = URL.search(el.get(key, ""))
            if m and m.group(1) not in ids:
                problems.append(f"<{tag} {key}=url(#{m.group(1)})> names no gradient in this file")
    return problems


def main(argv):
    targets = argv[1:] or [os.path.join(ROOT, "assets", "sprites")]
    files = []
    for t in targets:
        if os.path.isdir(t):
            for d, _, names in os.walk(t):
                files += [os.path.join(d, n) for n in names if n.endswith(".svg")]
        else:
            files.append(t)
    bad = 0
    for f in sorted(files):
        for p in check_file(f):
            print(f"{os.path.relpath(f, ROOT)}: {p}")
            bad += 1
    print(f"checked {len(files)} SVG files, {bad} problem(s)")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

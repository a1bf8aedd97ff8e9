#!/usr/bin/env python3
"""The game's store pictures, for the project's page (docs/store/):

    python3 tools/art/store.py [--tool youhe-tool]

- icon-<size>.png: the app icon at the usual sizes (the store's 1024 and
  512, launcher and home-screen sizes down to 20), rendered from one source
  through the art pipeline;
- screenshot-<n>.png: three portrait screenshots, 1080 x 2400 (the design
  screen's proportions), made by `youhe-tool shot` from the shipped game:
  the title, the gate on the night of 头七 and the hall's altar.

Deterministic: the same game gives the same pictures.
"""

import os
import subprocess
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path[:0] = [HERE]

import first_sight  # noqa: E402
import outlines  # noqa: E402
import pipeline  # noqa: E402
from make_ui import BONE, GLOW, INK, VERM, VERM2, seal  # noqa: E402
from svgkit import Svg, fmt, rng  # noqa: E402

OUT = os.path.join(ROOT, "docs", "store")
ICON_SIZES = [1024, 512, 432, 192, 180, 167, 152, 144, 120, 96, 87, 80, 76, 72, 60, 58, 48, 40, 29, 20]
# (file, how the shot is made): the map shots start from the state the
# player first walks in with (first_sight).
SHOTS = [
    ("screenshot-1.png", ["--template", "Title", "--after", "3"], None),
    ("screenshot-2.png", None, 1002),
    ("screenshot-3.png", None, 1004),
]
SHOT_SIZE = "1080x2400"


def icon():
    """A full-bleed square: black water under a low moon, one red lantern and
    its reflection, and 幽 in bone white with the river seal."""
    n = 1024
    s = Svg(n, n, "icon")
    s.rect(0, 0, n, n, fill=s.lin(0, 0, 0, n, [(0, "#10141a"), (0.55, "#0b0e12"), (1, "#050607")]))
    # the moon behind thin cloud
    s.circle(300, 270, 190, fill="#d8d0b4", fill_opacity=0.22, filter=s.blur(70))
    s.circle(300, 270, 92, fill=s.rad(280, 250, 100, [(0, "#f1ead2"), (0.8, "#cfc6a8"), (1, "#a9a286")]))
    s.ellipse(300, 300, 250, 26, fill="#10141a", fill_opacity=0.75, filter=s.blur(10))
    # far hills and the water line
    s.path("M0,640 C140,560 260,600 380,580 C520,556 640,610 760,590 C880,572 960,600 1024,590 V700 H0Z", fill="#0a0d10")
    s.rect(0, 690, n, n - 690, fill=s.lin(0, 690, 0, n, [(0, "#16222a"), (1, "#050708")]))
    g = rng("icon water")
    for k in range(16):
        y = 720 + k * 18
        w = g.uniform(60, 200) * (1 - k / 20)
        s.path(f"M{fmt(300 - w / 2)},{fmt(y)} h{fmt(w)}", stroke="#d8d0b4", stroke_width=3, stroke_opacity=fmt(0.28 - k * 0.015),
               stroke_linecap="round")
    # the lantern on its pole, and its light on the water
    s.path("M760,420 V700", stroke="#050505", stroke_width=10, stroke_linecap="round")
    s.circle(760, 470, 120, fill=GLOW, fill_opacity=0.35, filter=s.blur(50))
    s.ellipse(760, 470, 44, 56, fill=s.rad(750, 455, 60, [(0, "#ffe2a6"), (0.5, "#e8993d"), (1, VERM2)]))
    s.rect(728, 408, 64, 12, fill="#1a1410")
    s.rect(728, 520, 64, 12, fill="#1a1410")
    for k in range(12):
        y = 730 + k * 20
        s.path(f"M{fmt(760 - 40 + k * 2)},{fmt(y)} h{fmt(80 - k * 5)}", stroke="#e8993d", stroke_width=4,
               stroke_opacity=fmt(0.5 - k * 0.04), stroke_linecap="round")
    # the character, with a soft ink shadow
    d = outlines.path("幽", outlines.BRUSH_FILE, 540, 440, 250, vertical=True)
    s.path(d, fill="#000", fill_opacity=0.6, filter=s.blur(12), transform="translate(8,12)")
    s.path(d, fill=BONE)
    seal(s, 690, 880, 110, "icon")
    s.grain(5, strength=0.18)
    return s


def make_icons():
    src = icon().text()
    made = []
    for size in ICON_SIZES:
        p = subprocess.run([pipeline.RENDERER, "--format=png", f"--width={size}", f"--height={size}"],
                           input=src.encode("utf-8"), capture_output=True, check=True)
        path = os.path.join(OUT, f"icon-{size}.png")
        with open(path, "wb") as f:
            f.write(p.stdout)
        made.append(path)
    return made


def make_shots(tool):
    assets = os.path.join(ROOT, "assets")
    arrivals = first_sight.first_arrivals()
    made = []
    for name, args, index in SHOTS:
        out = os.path.join(OUT, name)
        if index is None:
            p = subprocess.run([tool, "shot", *args, "--assets", assets, "--size", SHOT_SIZE, "--out", out],
                               capture_output=True, text=True, env=first_sight._env())
            if p.returncode != 0:
                raise RuntimeError(f"{name}: {p.stderr.strip()}")
        else:
            save = first_sight.save_at(tool, assets, arrivals[index])
            first_sight.shot(tool, assets, index, save, out, SHOT_SIZE)
        made.append(out)
    return made


def main(argv):
    pipeline.need_pil()
    tool = os.path.join(ROOT, "build", "release", "app", "youhe-tool")
    if len(argv) == 3 and argv[1] == "--tool":
        tool = argv[2]
    elif len(argv) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    os.makedirs(OUT, exist_ok=True)
    made = make_icons() + make_shots(tool)
    print(f"wrote {len(made)} pictures under {os.path.relpath(OUT, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

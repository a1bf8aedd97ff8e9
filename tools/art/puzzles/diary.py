#!/usr/bin/env python3
"""The mother's diary: the thread-bound book shut with its clasp lock, the
open spread, its pages, the photo, the child's hand print and the lock panel:

    python3 tools/art/puzzles/diary.py      # writes assets/sprites/Diary/

Sizes are the ones DiaryObj lays out. Deterministic.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import lockparts as lp  # noqa: E402
import make_ui as ui  # noqa: E402
from svgkit import Svg, blob, brush, fmt, rng, rounded_rect  # noqa: E402

ATLAS = "Diary"
COVER = "#3a1f1a"
COVER_DARK = "#1c0f0c"


def closed():
    """The shut book, 560 x 820: a faded cloth cover, the binding thread on
    the left, a paper label with the owner's name left blank for the game's
    text, and the clasp strap on the right where the lock sits."""
    s = Svg(560, 820, "dc")
    s.path(rounded_rect(20, 10, 520, 800, 10), fill=s.lin(20, 10, 540, 810, [(0, "#4a2a22"), (0.6, COVER), (1, COVER_DARK)]))
    ui.ink_wash(s, "diarycover", 40, 30, 520, 790, "#000000", 26, (0.05, 0.16), (30, 120))
    # page edges showing at the fore-edge and bottom
    for i in range(5):
        s.path(f"M{540 - i * 2},{24 + i * 3} V{800 - i * 3}", stroke=ui.PAPER3,
               stroke_width=1.2, stroke_opacity=0.5)
    # thread binding
    s.rect(20, 10, 70, 800, fill="#000000", fill_opacity=0.25)
    for y in range(70, 800, 110):
        s.circle(58, y, 4, fill="#0b0c0f")
        s.path(f"M20,{y} H58", stroke=ui.PAPER, stroke_width=2.4, stroke_opacity=0.75, stroke_linecap="round")
        s.path(f"M58,{y} V{y + 110 if y + 110 < 800 else y}", stroke=ui.PAPER, stroke_width=2.4, stroke_opacity=0.6)
    # title label
    ui.paper(s, 140, 90, 110, 330, "diarylabel", edge=0.4)
    s.rect(140, 90, 110, 330, fill="none", stroke="#6f5a36", stroke_width=2)
    s.path(brush([(195, 150), (192, 230)], 10, (0.6, 1, 0.8, 0.3)), fill="#2a2119", fill_opacity=0.8)
    s.path(brush([(172, 190), (218, 186)], 8, (0.8, 0.7, 0.75, 1.0)), fill="#2a2119", fill_opacity=0.8)
    s.path(brush([(178, 280), (210, 300), (196, 350)], 9, (0.7, 1, 0.8, 0.3)), fill="#2a2119", fill_opacity=0.8)
    # clasp strap across the fore-edge
    s.path(rounded_rect(420, 330, 140, 160, 12), fill=s.lin(420, 0, 560, 0, [(0, "#2a1612"), (1, "#120807")]))
    s.path(rounded_rect(428, 338, 124, 144, 9), fill="none", stroke=ui.GOLD, stroke_width=1.6, stroke_opacity=0.6, stroke_dasharray="6 4")
    # a dark stain, as if something wet once lay on it
    g = rng("diarystain")
    s.path(blob(g, 330, 640, 70, 40, 0.35, 10, 0.4), fill=ui.BLOOD, fill_opacity=0.25)
    s.rect(20, 10, 520, 800, fill=s.rad(280, 410, 520, [(0, "#000", 0), (0.7, "#000", 0.15), (1, "#000", 0.6)]), rx=10)
    return s


def clasp():
    """The three-wheel lock on the clasp, 120 x 180, with three small
    windows; tapping it opens the lock panel."""
    s = Svg(120, 180, "dl")
    lp.brass_plate(s, 6, 6, 108, 168, "diaryclasp", r=14)
    for i in range(3):
        y = 40 + i * 40
        s.rect(30, y, 60, 28, fill="#0b0c0f", rx=4)
        s.rect(34, y + 4, 52, 20, fill=s.lin(0, y + 4, 0, y + 24, [(0, "#3b3427"), (0.5, "#b9a57d"), (1, "#3b3427")]), rx=3)
    s.circle(60, 160, 5, fill=lp.BRASS_DARK)
    return s


def open_book():
    """The open spread, 680 x 960: two leaves of aged paper with the gutter
    in the middle and the cloth cover showing round the edges."""
    s = Svg(680, 960, "do")
    s.path(rounded_rect(0, 0, 680, 960, 12), fill=COVER_DARK)
    ui.paper(s, 20, 20, 316, 920, "diaryleft", edge=0.5)
    ui.paper(s, 344, 20, 316, 920, "diaryright", edge=0.5)
    s.rect(318, 20, 44, 920, fill=s.lin(318, 0, 362, 0, [(0, "#000", 0), (0.5, "#000", 0.45), (1, "#000", 0)]))
    for y in (80, 880):
        s.path(f"M30,{y} H650", stroke="#8a7654", stroke_width=1, stroke_opacity=0.35)
    return s


def page(n):
    """Handwriting for page n, 600 x 860, on a transparent ground so it lies
    on the open spread: columns of small brush strokes on both leaves."""
    s = Svg(600, 860, "dp%d" % n)
    for side, x0 in ((0, 40), (1, 330)):
        lp.scribble_lines(s, x0, 110, 240, 17 if n == 0 else 10, 40, "diarypage%d:%d" % (n, side))
    if n == 1:
        # the page's last lines trail off toward where the hand print lies
        lp.scribble_lines(s, 330, 520, 200, 3, 40, "diarypage1:tail", op=0.45)
    # a date in the corner, underlined twice
    s.path(brush([(470, 60), (560, 58)], 3, (0.6, 1, 0.8, 0.4)), fill="#2a2119", fill_opacity=0.7)
    s.path(brush([(470, 68), (540, 67)], 2.4, (0.6, 1, 0.8, 0.4)), fill="#2a2119", fill_opacity=0.6)
    return s


def photo():
    """The photo glued onto the last page, 400 x 300: a girl in a red coat in
    a snowy yard, her face torn away with the paper under it."""
    s = Svg(400, 300, "dph")
    s.rect(0, 0, 400, 300, fill="#ece2c8")
    s.rect(14, 14, 372, 272, fill=s.lin(0, 14, 0, 286, [(0, "#6e6a60"), (0.6, "#a49c8a"), (1, "#d8d0bc")]))
    # the yard wall, the door and the snow
    s.rect(14, 60, 372, 120, fill="#4a463e", fill_opacity=0.8)
    s.rect(250, 80, 80, 100, fill="#25221e")
    s.path("M14,180 Q200,160 386,185 V286 H14Z", fill="#e6e0d2")
    # the girl
    s.path("M168,270 L176,170 Q200,150 224,170 L232,270Z", fill=ui.VERM2)
    s.path("M178,265 L184,180 Q200,168 216,180 L222,265Z", fill=ui.VERM, fill_opacity=0.5)
    s.path("M184,270 v14 M216,270 v14", stroke="#25221e", stroke_width=7, stroke_linecap="round")
    # the torn face: a ragged hole showing the page's paper
    g = rng("phototear")
    pts = []

    for i in range(16):
        a = 2 * math.pi * i / 16
        r = 26 * (1 + g.uniform(-0.25, 0.25))
        pts.append((200 + math.cos(a) * r, 140 + math.sin(a) * r * 1.1))
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + "Z"
    s.path(d, fill="#d8c9a6", stroke="#fff", stroke_width=2, stroke_opacity=0.8)
    s.path(d, fill="none", stroke="#8a7654", stroke_width=1, stroke_opacity=0.6, transform="translate(1.5,1.5)")
    # age: a yellowed vignette and glue marks at the corners
    s.rect(14, 14, 372, 272, fill=s.rad(200, 150, 250, [(0, "#5a4520", 0), (0.7, "#5a4520", 0.1), (1, "#5a4520", 0.45)]))
    for cx, cy in ((10, 10), (390, 10), (10, 290), (390, 290)):
        s.circle(cx, cy, 14, fill="#b9a57d", fill_opacity=0.5)
    return s


def hand():
    """The bloody hand print over page 1, 300 x 360."""
    s = Svg(300, 360, "dh")
    lp.hand_print(s, 150, 170, 230, "diaryhand")
    return s


def turn():
    """The page-turn overlay, 680 x 960: a leaf in mid-air over the right
    side, its underside shaded, casting a soft shadow."""
    s = Svg(680, 960, "dt")
    s.path("M340,20 C460,60 560,60 600,40 L610,930 C560,950 460,950 340,940Z", fill="#000", fill_opacity=0.3)
    s.path("M340,20 C430,40 500,80 520,60 L530,930 C500,950 430,930 340,940Z",
           fill=s.lin(340, 0, 530, 0, [(0, "#8a7654"), (0.6, "#d8c9a6"), (1, "#ece2c8")]))
    s.path("M520,60 L530,930", stroke="#6f5a36", stroke_width=2, stroke_opacity=0.7)
    return s


def smear():
    """The faint smudge under the last line, 460 x 110: dirty fingers dragged
    across the paper before the child wrote."""
    s = Svg(460, 110, "ds")
    g = rng("diarysmear")
    for _ in range(14):
        cx, cy = g.uniform(30, 430), g.uniform(30, 80)
        s.path(blob(g, cx, cy, g.uniform(20, 60), g.uniform(8, 20), 0.3, 8, g.uniform(-0.2, 0.2)), fill=ui.BLOOD,
               fill_opacity=fmt(g.uniform(0.05, 0.14)))
    return s


def lock_panel():
    """The lock seen close, 520 x 600: a brass plate with three wheel slots
    (the wheels are laid over it) and a keyhole-shaped ornament."""
    s = Svg(520, 600, "dlp")
    ui.lacquer(s, 0, 0, 520, 600, "diarylockpanel")
    lp.brass_plate(s, 60, 90, 400, 340, "diarylockplate")
    for i in range(3):
        x = 260 + (i - 1) * 120 - 56
        s.rect(x, 106, 112, 308, fill="#0b0c0f", rx=12)
    s.path("M260,455 m-10,0 a10,10 0 1 1 20,0 l6,26 h-32z", fill=lp.BRASS_DARK)
    return s


SPRITES = {
    "closed": closed,
    "clasp": clasp,
    "open": open_book,
    "page0": lambda: page(0),
    "page1": lambda: page(1),
    "photo": photo,
    "hand": hand,
    "turn": turn,
    "smear": smear,
    "lockpanel": lock_panel,
    "wheel": lambda: lp.wheel(100, 300, "diary"),
}


def main():
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

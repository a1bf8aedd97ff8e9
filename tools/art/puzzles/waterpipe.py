#!/usr/bin/env python3
"""The courtyard's water tank and its pipe pieces:

    python3 tools/art/puzzles/waterpipe.py     # writes assets/sprites/GameImage/

Pipe tiles are 120 x 120 and drawn unturned: type n opens on the sides the
game's table gives it (Up, Right, Down, Left), and the game turns the tile.
"WaterPipe0n" is the dry pipe, "WaterPipeSelect0n" the same pipe running
with pale water. The open tank is 680 x 1000 with the 600 x 840 grid at
(40, 80); its inlet comes down onto the middle column, its outlet leaves
below it. Deterministic.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
from svgkit import Svg, blob, fmt, rng, rounded_rect  # noqa: E402

ATLAS = "GameImage"
T = 120
C = T / 2
IRON = "#3a352e"
IRON2 = "#564c3e"
RUST = "#6f4a2a"
WATER_LIT = "#8d9ea6"

# Openings Up, Right, Down, Left of each type, unturned.
OPENINGS = {
    1: (1, 0, 1, 0),
    2: (1, 0, 0, 1),
    3: (0, 0, 0, 1),
    4: (0, 0, 1, 0),
    5: (1, 1, 0, 1),
    6: (1, 0, 0, 1),
}
ENDS = [(C, 0), (T, C), (C, T), (0, C)]


def arms_path(kind):
    """The pipe's centre line: arms from the middle to each opening; type 6
    is the bent elbow, type 2 the jointed one."""
    if kind == 6:
        return f"M{fmt(C)},0 A{fmt(C)},{fmt(C)} 0 0 1 0,{fmt(C)}"
    return " ".join(f"M{fmt(C)},{fmt(C)} L{fmt(x)},{fmt(y)}" for (x, y), o in zip(ENDS, OPENINGS[kind]) if o)


def pipe(kind, wet):
    s = Svg(T, T, ("pw" if wet else "pd") + str(kind))
    # a worn stone slab under the pipe, so the grid reads in the dark
    s.path(rounded_rect(3, 3, T - 6, T - 6, 8), fill="#101316", fill_opacity=0.55, stroke=ui.MIST, stroke_width=1.2,
           stroke_opacity=0.35)
    g = rng(f"pipe{kind}")
    for _ in range(4):
        cx, cy, r = g.uniform(15, 105), g.uniform(15, 105), g.uniform(8, 20)
        s.path(blob(g, cx, cy, r, r * 0.6, 0.3, 8, g.uniform(0, 3)), fill=ui.WATER, fill_opacity=0.5)
    d = arms_path(kind)
    common = dict(fill="none", stroke_linejoin="round")
    s.path(d, stroke=ui.INK, stroke_width=42, **common)
    s.path(d, stroke=IRON, stroke_width=34, **common)
    s.path(d, stroke=IRON2, stroke_width=8, stroke_opacity=0.7, **common)
    if wet:
        s.path(d, stroke="#233238", stroke_width=20, **common)
        s.path(d, stroke=WATER_LIT, stroke_width=12, **common)
        s.path(d, stroke=ui.BONE, stroke_width=3, stroke_opacity=0.55, **common)
    else:
        s.path(d, stroke="#07080a", stroke_width=16, **common)
    # flanges at the openings, bolted
    for (x, y), o in zip(ENDS, OPENINGS[kind]):
        if not o:
            continue
        if x in (0, T):
            fx = 0 if x == 0 else T - 9
            s.rect(fx, C - 24, 9, 48, fill=IRON2, stroke=ui.INK, stroke_width=2)
            s.circle(fx + 4.5, C - 17, 2.2, fill=ui.GOLD2)
            s.circle(fx + 4.5, C + 17, 2.2, fill=ui.GOLD2)
        else:
            fy = 0 if y == 0 else T - 9
            s.rect(C - 24, fy, 48, 9, fill=IRON2, stroke=ui.INK, stroke_width=2)
            s.circle(C - 17, fy + 4.5, 2.2, fill=ui.GOLD2)
            s.circle(C + 17, fy + 4.5, 2.2, fill=ui.GOLD2)
    # the joint or the end cap in the middle
    if kind in (2, 5):
        s.circle(C, C, 23, fill=IRON, stroke=ui.INK, stroke_width=3)
        s.circle(C, C, 15, fill="none", stroke=IRON2, stroke_width=2)
        if wet:
            s.circle(C, C, 9, fill=WATER_LIT)
    if kind in (3, 4):
        s.circle(C, C, 24, fill=IRON, stroke=ui.INK, stroke_width=3)
        s.circle(C, C, 14, fill=RUST, fill_opacity=0.8)
        s.path(f"M{fmt(C - 11)},{fmt(C)} H{fmt(C + 11)} M{fmt(C)},{fmt(C - 11)} V{fmt(C + 11)}", stroke=ui.INK,
               stroke_width=3, stroke_linecap="round")
        if wet:
            s.circle(C, C, 28, fill="none", stroke=WATER_LIT, stroke_width=2.5, stroke_opacity=0.7)
    # rust flakes
    for _ in range(5):
        cx, cy = g.uniform(25, 95), g.uniform(25, 95)
        s.path(blob(g, cx, cy, 3, 2, 0.4, 6, g.uniform(0, 3)), fill=RUST, fill_opacity=0.5)
    return s


def tank_open():
    """The tank with its cover off: a lacquered wooden rim round a dark,
    wet bottom where the pipes lie."""
    s = Svg(680, 1000, "wto")
    ui.lacquer(s, 0, 0, 680, 1000, "tankopen", r=24)
    s.rect(30, 70, 620, 860, fill=s.lin(0, 70, 0, 930, [(0, "#0d1315"), (1, "#070a0b")]))
    ui.ink_wash(s, "tankbottom", 40, 80, 640, 920, ui.WATER, 26, op=(0.2, 0.45), size=(40, 140))
    s.rect(30, 70, 620, 860, fill="none", stroke=ui.INK, stroke_width=6)
    # the inlet above the middle column carries water; the outlet below is dry
    s.rect(316, 0, 48, 82, fill=IRON, stroke=ui.INK, stroke_width=4)
    s.rect(328, 0, 24, 82, fill=WATER_LIT)
    s.rect(336, 0, 4, 82, fill=ui.BONE, fill_opacity=0.5)
    s.rect(316, 918, 48, 82, fill=IRON, stroke=ui.INK, stroke_width=4)
    s.rect(328, 918, 24, 82, fill="#07080a")
    for y in (60, 920):
        s.rect(304, y, 72, 14, fill=IRON2, stroke=ui.INK, stroke_width=2)
    # moonlight on the wet bottom
    s.rect(30, 70, 620, 860, fill=s.rad(260, 300, 520, [(0, ui.FOG, 0.12), (1, ui.FOG, 0)]))
    return s


def tank_cover():
    """The heavy plank cover, iron-banded, water-stained."""
    s = Svg(680, 1000, "wtc")
    ui.lacquer(s, 0, 0, 680, 1000, "tankcover", r=24)
    g = rng("cover")
    for i in range(6):
        x = 34 + i * 102
        s.rect(x, 40, 98, 920, fill=s.lin(x, 0, x + 98, 0, [(0, "#2a2119"), (0.5, "#33291f"), (1, "#241c15")]),
               stroke=ui.INK, stroke_width=3)
        for _ in range(5):
            y0 = g.uniform(60, 900)
            s.path(f"M{fmt(x + g.uniform(10, 30))},{fmt(y0)} q{fmt(g.uniform(10, 30))},{fmt(g.uniform(20, 60))} "
                   f"{fmt(g.uniform(20, 50))},{fmt(g.uniform(90, 200))}", fill="none", stroke="#15110c", stroke_width=1.6,
                   stroke_opacity=0.6)
    for y in (170, 830):
        s.rect(24, y, 632, 40, fill=IRON, stroke=ui.INK, stroke_width=3)
        for x in range(60, 640, 100):
            s.circle(x, y + 20, 6, fill=IRON2, stroke=ui.INK, stroke_width=1.5)
    ui.ink_wash(s, "coverstain", 40, 60, 640, 940, ui.INK, 14, op=(0.15, 0.35), size=(60, 200))
    s.rect(0, 0, 680, 1000, fill=s.rad(340, 480, 640, [(0, ui.INK, 0), (0.7, ui.INK, 0.15), (1, ui.INK, 0.6)]))
    return s


def links(s, x0, x1, y, seed, broken_end=None):
    """A run of heavy links from x0 to x1; `broken_end` ("left"/"right")
    leaves a split link at that end."""
    g = rng(seed)
    x = x0
    i = 0
    while x < x1 - 10:
        if i % 2 == 0:
            s.ellipse(x + 26, y, 28, 16, fill="none", stroke=ui.INK, stroke_width=11)
            s.ellipse(x + 26, y, 28, 16, fill="none", stroke=IRON2, stroke_width=7)
            s.path(f"M{fmt(x + 10)},{fmt(y - 12)} q16,-6 32,0", fill="none", stroke=ui.FOG, stroke_width=2, stroke_opacity=0.6)
        else:
            s.rect(x + 6, y - 5, 40, 10, rx=5, fill=IRON, stroke=ui.INK, stroke_width=3)
        s.circle(x + g.uniform(10, 40), y + g.uniform(-8, 8), 2.5, fill=RUST, fill_opacity=0.7)
        x += 40
        i += 1
    if broken_end:
        bx = x0 - 6 if broken_end == "left" else x1 - 20
        s.path(f"M{fmt(bx)},{fmt(y - 14)} q14,-4 20,8 M{fmt(bx)},{fmt(y + 14)} q14,4 20,-8", fill="none",
               stroke=IRON2, stroke_width=6, stroke_linecap="round")


def chain():
    s = Svg(420, 300, "wch")
    links(s, 0, 420, 130, "chain")
    # the padlock hanging from the middle link
    s.path("M186,150 v-28 a24,24 0 0 1 48,0 v28", fill="none", stroke=ui.INK, stroke_width=13)
    s.path("M186,150 v-28 a24,24 0 0 1 48,0 v28", fill="none", stroke=ui.GOLD2, stroke_width=8)
    s.path(rounded_rect(166, 146, 88, 96, 14), fill=s.lin(0, 146, 0, 242, [(0, ui.GOLD), (1, ui.GOLD2)]),
           stroke=ui.INK, stroke_width=4)
    s.path("M210,178 a8,8 0 1 1 0.1,0 M206,186 h8 l-2,24 h-4z", fill=ui.INK)
    s.path(rounded_rect(172, 150, 76, 6, 3), fill=ui.AMBER, fill_opacity=0.35)
    return s


def chain_half(left):
    s = Svg(210, 300, "wcl" if left else "wcr")
    if left:
        links(s, 0, 200, 130, "chainL", broken_end="right")
    else:
        links(s, 14, 210, 130, "chainR", broken_end="left")
    return s


SPRITES = {"WaterTankOpen": tank_open, "WaterTankCover": tank_cover, "WaterTankChain": chain,
           "WaterTankChainLeft": lambda: chain_half(True), "WaterTankChainRight": lambda: chain_half(False)}
for _k in OPENINGS:
    SPRITES["WaterPipe0%d" % _k] = (lambda k=_k: pipe(k, False))
    SPRITES["WaterPipeSelect0%d" % _k] = (lambda k=_k: pipe(k, True))

# The painted finish over every piece (grain and wash only where it is
# opaque), and the room's light on the backgrounds.
_FINISH = {"WaterTankOpen": dict(lights=[(300, 300, 700, '#d8d0b4', 0.1)], vignette=0.4), "WaterTankCover": dict(lights=[(300, 300, 700, '#d8d0b4', 0.1)], vignette=0.4)}
SPRITES = {k: pt.finished(v, seed=ATLAS + str(k), **_FINISH.get(k, {})) for k, v in SPRITES.items()}


def main():
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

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


def _tank_rim(s, key):
    """The tank's rim: thick staves of old fir bound with iron hoops, black
    with wet, lit from above by the moon through the woodshed's planks."""
    s.path(rounded_rect(0, 0, 680, 1000, 24), fill=s.lin(0, 0, 680, 0, [(0, "#1a1510"), (0.3, "#3a2e22"), (0.7, "#30261c"),
                                                                          (1, "#15110c")]))
    for k in range(12):  # the staves
        x = k * 57
        s.rect(x, 0, 2.5, 1000, fill="#070605", fill_opacity=0.8)
    pt.wood_grain(s, 0, 0, 680, 1000, key + "staves", "#000", 0.5, vertical=True, freq=0.1)
    pt.mottle(s, 0, 0, 680, 1000, key + "wet", "#050809", 0.5, 0.015)
    for y in (34, 966):  # iron hoops, rusted
        s.rect(0, y - 14, 680, 28, fill=s.lin(0, y - 14, 0, y + 14, [(0, "#4a4e52"), (0.5, IRON), (1, "#0e1012")]),
               stroke=ui.INK, stroke_width=2)
        pt.mottle(s, 0, y - 14, 680, 28, key + f"rust{y}", RUST, 0.6, 0.06)
        for x in range(40, 680, 120):
            s.circle(x, y, 5, fill=IRON2, stroke=ui.INK, stroke_width=1.5)
            s.circle(x - 1.5, y - 1.5, 1.5, fill="#9aa0a6", fill_opacity=0.6)


def tank_open():
    """The tank with its cover off: the staved rim round a dark, wet bottom
    where the pipes lie, a skin of water over it that takes the moon."""
    s = Svg(680, 1000, "wto")
    _tank_rim(s, "tankopen")
    inner = rounded_rect(30, 70, 620, 860, 10)
    s.path(inner, fill=s.lin(0, 70, 0, 930, [(0, "#101819"), (1, "#070a0b")]))
    s.begin(clip_path=pt.clip(s, inner))
    pt.mottle(s, 30, 70, 620, 860, "tankslime", "#1e3a34", 0.45, 0.02)  # green slime on the boards of the bottom
    pt.mottle(s, 30, 70, 620, 860, "tankwater", ui.WATER, 0.5, 0.008)
    for k in range(6):  # ripples where the inlet drips
        s.ellipse(340, 110, 40 + k * 46, 10 + k * 12, fill="none", stroke="#9fb8c0", stroke_width=1.4,
                  stroke_opacity=fmt(0.28 - k * 0.04))
    pt.glow(s, 250, 300, 420, "#b8c8cc", 0.16)  # the moon on the water
    s.rect(30, 70, 620, 40, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 10))  # the rim's shadow on the water
    pt.grain(s, 30, 70, 620, 860, "tankgrain", 0.1, 1.1, 0.3)
    s.end()
    s.path(inner, fill="none", stroke=ui.INK, stroke_width=6)
    s.path(rounded_rect(32, 72, 616, 856, 10), fill="none", stroke="#6a7a80", stroke_width=1.2, stroke_opacity=0.35)  # wet edge
    # the inlet above the middle column carries water; the outlet below is dry
    s.rect(316, 0, 48, 82, fill=IRON, stroke=ui.INK, stroke_width=4)
    s.rect(328, 0, 24, 82, fill=WATER_LIT)
    s.rect(336, 0, 4, 82, fill=ui.BONE, fill_opacity=0.5)
    s.rect(316, 918, 48, 82, fill=IRON, stroke=ui.INK, stroke_width=4)
    s.rect(328, 918, 24, 82, fill="#07080a")
    for y in (60, 920):
        s.rect(304, y, 72, 14, fill=IRON2, stroke=ui.INK, stroke_width=2)
    return s


def tank_cover():
    """The heavy plank cover, iron-banded, water-stained, a chalked tally of
    the days since the father died still on it."""
    s = Svg(680, 1000, "wtc")
    _tank_rim(s, "tankcover")
    g = rng("cover")
    for i in range(6):
        x = 34 + i * 102
        s.rect(x, 40, 98, 920, fill=s.lin(x, 0, x + 98, 0, [(0, "#2e2419"), (0.5, "#3e3224"), (1, "#261e15")]),
               stroke=ui.INK, stroke_width=3)
        for _ in range(5):
            y0 = g.uniform(60, 900)
            s.path(f"M{fmt(x + g.uniform(10, 30))},{fmt(y0)} q{fmt(g.uniform(10, 30))},{fmt(g.uniform(20, 60))} "
                   f"{fmt(g.uniform(20, 50))},{fmt(g.uniform(90, 200))}", fill="none", stroke="#15110c", stroke_width=1.6,
                   stroke_opacity=0.6)
    pt.wood_grain(s, 34, 40, 612, 920, "coverplanks", "#000", 0.45, vertical=True, freq=0.12)
    pt.mottle(s, 34, 40, 612, 920, "coverwet", "#0a0e10", 0.5, 0.012)
    for y in (170, 830):
        s.rect(24, y, 632, 40, fill=s.lin(0, y, 0, y + 40, [(0, "#4a4e52"), (0.5, IRON), (1, "#0e1012")]), stroke=ui.INK,
               stroke_width=3)
        pt.mottle(s, 24, y, 632, 40, f"coverrust{y}", RUST, 0.55, 0.05)
        for x in range(60, 640, 100):
            s.circle(x, y + 20, 6, fill=IRON2, stroke=ui.INK, stroke_width=1.5)
    # chalked on the lid, the way the village keeps a count: 正 for five and
    # the first two strokes of the next, seven days since he died
    pt.text(s, 470, 580, "正丁", 64, "#d8d4c8", pt.BRUSH, op=0.5, soft=0.6)
    pt.glow(s, 240, 300, 560, "#b8c8cc", 0.12)
    pt.grain(s, 0, 0, 680, 1000, "covergrain", 0.12, 1.1, 0.3)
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
_FINISH = {"WaterTankOpen": dict(lights=[(300, 300, 700, '#d8d0b4', 0.12)], vignette=0.3),
           "WaterTankCover": dict(lights=[(300, 300, 700, '#d8d0b4', 0.12)], vignette=0.3)}
SPRITES = {k: pt.finished(v, seed=ATLAS + str(k), **_FINISH.get(k, {})) for k, v in SPRITES.items()}


def main():
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

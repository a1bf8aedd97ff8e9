#!/usr/bin/env python3
"""The hole low in the woodshed wall and its panel template:

    python3 tools/art/puzzles/rathole.py   # assets/sprites/RatHole/, templates/RatHoleObj.json

The wall (720 x 1600) has the hole's mouth centred at design (0, 100): picture
(360, 700). The big coin glints right in the mouth; the small coin lies
deeper (drawn dark, small and lower until the hook pulls it out to the
mouth). The hook hangs on its rope with the point at the bottom of its
sprite; the face that leaps out is the interface's ghost face. Deterministic.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
from panelkit import button, close_button, hit_area, image, node, write_template  # noqa: E402
from svgkit import Svg, blob, brush, fmt, rng, smooth_closed  # noqa: E402

ATLAS = "RatHole"
MOUTH = (360, 700)


def wall():
    """The woodshed's mud wall seen close: straw and grit in the daub, damp
    running down it, lamp light from the left raking across it so every
    lump throws a shadow, and low in it the hole: a crumbled lip lit on its
    upper edge and a black that goes back further than the wall is thick."""
    s = Svg(720, 1600, "rbg")
    s.rect(0, 0, 720, 1600, fill=s.lin(0, 0, 0, 1600, [(0, "#2a231b"), (0.6, "#342a20"), (1, "#15110d")]))
    pt.mottle(s, 0, 0, 720, 1500, "mudlumps", "#0a0705", 0.6, 0.02)
    pt.mottle(s, 0, 0, 720, 1500, "mudlight", "#8a7050", 0.3, 0.035)
    g = rng("mudwall")
    for _ in range(160):  # straw and grit in the mud
        x0, y0 = g.uniform(0, 720), g.uniform(0, 1500)
        s.path(f"M{fmt(x0)},{fmt(y0)} l{fmt(g.uniform(-22, 22))},{fmt(g.uniform(-6, 6))}", stroke="#b09a6a",
               stroke_width=fmt(g.uniform(0.8, 2)), stroke_opacity=fmt(g.uniform(0.1, 0.35)))
    for _ in range(6):  # damp running down
        x = g.uniform(40, 680)
        s.path(brush([(x, g.uniform(0, 300)), (x + g.uniform(-10, 10), g.uniform(700, 1300))], g.uniform(20, 50), (0.2, 1, 0.6, 0.1)),
               fill="#000", fill_opacity=0.18, filter=pt.blur(s, 10))
    pt.glow(s, 40, 600, 900, pt.AMBER, 0.16)
    # cracks running from the hole
    for pts in ([(360, 600), (330, 470), (350, 330)], [(470, 720), (600, 760), (700, 700)], [(250, 760), (150, 880), (60, 900)]):
        s.path(brush(pts, 5, (1, 0.7, 0.2)), fill="#050302", fill_opacity=0.8, filter=pt.rough(s, 2, 0.2, 3))
        s.path(brush([(x + 2, y + 2) for x, y in pts], 2, (1, 0.7, 0.2)), fill="#b09a6a", fill_opacity=0.25)
    cx, cy = MOUTH
    # the crumbled lip, lit on top, and the dark going in
    s.path(blob(rng("hole"), cx, cy + 10, 200, 140, 0.14, 14), fill="#1a1410", filter=pt.soft_rough(s, 2, 18, 0.05, 4))
    s.path(blob(rng("holerim"), cx - 10, cy - 20, 190, 110, 0.14, 14), fill="none", stroke="#8a7050", stroke_width=6,
           stroke_opacity=0.35, filter=pt.soft_rough(s, 3, 14, 0.06, 5))
    s.path(smooth_closed([(cx - 150, cy + 40), (cx - 120, cy - 70), (cx, cy - 110), (cx + 130, cy - 60), (cx + 160, cy + 50),
                          (cx + 60, cy + 110), (cx - 70, cy + 105)]), fill=s.rad(cx, cy + 20, 170, [(0, "#000"), (0.75, "#030202"),
                                                                                                     (1, "#1a1510")]),
           filter=pt.soft_rough(s, 1.5, 10, 0.05, 6))
    for _ in range(14):  # gnaw marks and scratches at the lip
        a = g.uniform(3.4, 6.0)
        x, y = cx + math.cos(a) * 160, cy + math.sin(a) * 100
        s.path(f"M{fmt(x)},{fmt(y)} l{fmt(g.uniform(-8, 8))},{fmt(g.uniform(6, 16))}", stroke="#050302", stroke_width=2,
               stroke_opacity=0.7, stroke_linecap="round")
    # the floor's edge
    s.rect(0, 1380, 720, 220, fill=s.lin(0, 1380, 0, 1600, [(0, "#120e0b"), (1, "#060505")]))
    return s


def big_coin():
    s = Svg(140, 140, "rbc")
    s.circle(70, 70, 68, fill=s.rad(70, 70, 68, [(0, ui.GLOW, 0.55), (0.5, ui.AMBER, 0.18), (1, ui.AMBER, 0)]))
    ui.coin(s, 70, 70, 34, "bigcoin")
    s.path("M70,20 L74,66 L120,70 L74,74 L70,120 L66,74 L20,70 L66,66Z", fill=ui.GLOW, fill_opacity=0.6)
    return s


def small_coin():
    s = Svg(90, 90, "rsc")
    ui.coin(s, 45, 45, 24, "smallcoin")
    s.path("M45,69 C30,80 20,84 10,88", fill="none", stroke=ui.VERM2, stroke_width=3, stroke_linecap="round")  # the faded red string
    return s


def hook():
    s = Svg(80, 300, "rhk")
    s.path("M40,0 C44,60 36,120 41,200", fill="none", stroke=ui.PAPER3, stroke_width=4, stroke_linecap="round")
    s.rect(33, 196, 14, 16, fill="#2a2a2c")
    s.path("M40,210 V250 C40,290 8,292 10,262 L18,266 C18,280 32,280 32,254 V210Z", fill="#3b3d41", stroke=ui.INK, stroke_width=2)
    s.path("M36,214 V248", stroke=ui.FOG, stroke_width=2, stroke_opacity=0.6)
    return s


SPRITES = {"wall": wall, "big_coin": big_coin, "small_coin": small_coin, "hook": hook}

# The painted finish over every piece (grain and wash only where it is
# opaque), and the room's light on the backgrounds.
_FINISH = {"wall": dict(lights=[(0, 400, 700, '#6b7480', 0.12)], vignette=0.7)}
SPRITES = {k: pt.finished(v, seed=ATLAS + str(k), **_FINISH.get(k, {})) for k, v in SPRITES.items()}


def template():
    mouth = (0, 100)
    return node("RatHoleObj", size=(720, 1600), comps=[image(f"{ATLAS}/wall"), {"type": "RatHole"}], children=[
        node("CoinSpot", pos=mouth, size=(300, 200), children=[
            # the coin lies small and deep; its tap area is a finger's size
            node("SmallCoin", pos=(0, -50), size=(90, 90), scale=0.6, active=False,
                 comps=[image(f"{ATLAS}/small_coin", color="#4A4038"), button()],
                 children=[node("TapArea", size=(150, 150), comps=[hit_area()])]),
        ]),
        node("BigCoin", pos=(mouth[0], mouth[1] - 10), size=(140, 140), comps=[image(f"{ATLAS}/big_coin"), button()]),
        node("HookStart", pos=(170, 430), size=(10, 10)),
        node("HookEnd", pos=(0, 70), size=(10, 10)),
        node("Hook", pos=(170, 430), size=(80, 300), pivot=(0.5, 0.1), active=False,
             comps=[image(f"{ATLAS}/hook", color="#FFFFFF00", raycast=False)]),
        node("GhostObj", pos=mouth, size=(600, 800), scale=0.15, active=False, children=[
            node("GhostImg", size=(600, 800), comps=[image("Pictures/ghost_face", color="#FFFFFF00")]),
        ]),
        close_button(),
    ])


def main():
    ui.write_atlas(ATLAS, SPRITES)
    write_template("RatHoleObj", template())
    print(f"wrote {len(SPRITES)} sprites under assets/sprites/{ATLAS} and the template")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The riverside of the opening: sky, the long scrolling bank, the figure,
the three river ghosts, the bamboo pole and the hanging willow strands.

    python3 tools/art/story/prologue.py      # writes assets/sprites/Prologue/

Deterministic. The bank is one 2800 x 1600 strip: the panel scrolls it
right past the screen in two walks (its right third first, then the
middle with the ghosts, then the left end with the pole). Its top is left
clear so the still sky shows through.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

sys.path.insert(0, HERE)

import ghosts  # noqa: E402
import make_ui as ui  # noqa: E402
from svgkit import Svg, blob, brush, fmt, rng, smooth_closed, smooth_open  # noqa: E402

ATLAS = "Prologue"
BANK_W, BANK_H = 2800, 1600
# Where things stand on the strip, in its own SVG coordinates (y down).
WATER_TOP, WATER_BOTTOM = 690, 1060
PATH_Y = 1226          # the figure's feet
POLE_X, POLE_BASE = 850, 1010


def sky():
    s = Svg(720, 1600, "ps")
    ui.night_sky(s, 720, 1600, "prologue", moon=(520, 250))
    # far ridges in mist, lower than the title's so the bank's horizon meets them
    ui.mountains(s, 720, 560, 34, "#1a222b", 0.9, "p1", 80)
    ui.mountains(s, 720, 620, 22, "#141a21", 1, "p2", 60)
    s.rect(0, 600, 720, 140, fill=s.lin(0, 600, 0, 740, [(0, ui.FOG, 0), (0.5, ui.FOG, 0.16), (1, ui.FOG, 0)]))
    s.rect(0, 700, 720, 900, fill="#07090b")
    return s


def reeds(s, g, x0, x1, base, n, tall=(60, 150)):
    for _ in range(n):
        x = g.uniform(x0, x1)
        h = g.uniform(*tall)
        lean = g.uniform(-26, 26)
        s.path(brush([(x, base), (x + lean * 0.4, base - h * 0.5), (x + lean, base - h)], g.uniform(3, 6),
                     (1.0, 0.8, 0.5, 0.1), steps=6), fill="#05070a", fill_opacity=fmt(g.uniform(0.75, 1)))
        if g.random() < 0.35:  # a seed head catching the moon
            s.path(brush([(x + lean, base - h), (x + lean * 1.1, base - h - 22)], 5, (0.4, 1.0, 0.6, 0.2), steps=4),
                   fill=ui.FOG, fill_opacity=0.45)


def bank():
    s = Svg(BANK_W, BANK_H, "pb")
    g = rng("bank")
    # the far bank: low black trees and roofs of nothing in particular
    pts = [(-20, 720)]
    x = -20
    while x < BANK_W + 40:
        pts.append((x, 690 - g.uniform(0, 46) - (60 if g.random() < 0.12 else 0)))
        x += g.uniform(30, 90)
    s.path(smooth_open(pts) + f" L{BANK_W + 40},{WATER_TOP + 20} L-20,{WATER_TOP + 20}Z", fill="#080b0e")
    # the water
    s.rect(0, WATER_TOP, BANK_W, WATER_BOTTOM - WATER_TOP + 30,
           fill=s.lin(0, WATER_TOP, 0, WATER_BOTTOM, [(0, "#22343a"), (0.35, ui.WATER), (1, "#0b1215")]))
    s.rect(0, WATER_TOP - 10, BANK_W, 60, fill=s.lin(0, WATER_TOP - 10, 0, WATER_TOP + 50,
                                                      [(0, ui.FOG, 0), (0.5, ui.FOG, 0.22), (1, ui.FOG, 0)]))
    for _ in range(70):  # moonlit ripples
        y = g.uniform(WATER_TOP + 20, WATER_BOTTOM - 20)
        x = g.uniform(0, BANK_W)
        ln = g.uniform(30, 140) * (0.5 + (y - WATER_TOP) / 400)
        s.path(f"M{fmt(x)},{fmt(y)} q{fmt(ln / 2)},{fmt(g.uniform(-3, 3))} {fmt(ln)},0", fill="none",
               stroke="#9aa4a8", stroke_width=fmt(g.uniform(1, 2.4)), stroke_opacity=fmt(g.uniform(0.06, 0.2)),
               stroke_linecap="round")
    ui.ink_wash(s, "bankmist", 0, WATER_TOP + 40, BANK_W, WATER_BOTTOM - 40, ui.FOG, 26, (0.03, 0.08), (120, 300), 0.2)
    # ripples round the pole, drawn on the water (the pole itself is its own sprite)
    for i, r in enumerate((26, 48, 76)):
        s.ellipse(POLE_X, POLE_BASE, r * 1.6, r * 0.35, fill="none", stroke="#b9c0c0", stroke_width=2,
                  stroke_opacity=fmt(0.28 - i * 0.07))
    # the near bank and its path
    edge = [(-20, 1080)]
    x = -20
    while x < BANK_W + 40:
        edge.append((x, 1050 + g.uniform(-18, 22)))
        x += g.uniform(50, 120)
    s.path(smooth_open(edge) + f" L{BANK_W + 40},{BANK_H} L-20,{BANK_H}Z",
           fill=s.lin(0, 1040, 0, BANK_H, [(0, "#191a1a"), (0.4, "#101112"), (1, "#060708")]))
    s.rect(0, PATH_Y - 60, BANK_W, 110, fill=s.lin(0, PATH_Y - 60, 0, PATH_Y + 50,
                                                   [(0, "#3a3833", 0), (0.5, "#3a3833", 0.55), (1, "#3a3833", 0)]))
    for _ in range(50):  # stones and ruts in the dirt
        x, y = g.uniform(0, BANK_W), g.uniform(PATH_Y - 40, PATH_Y + 40)
        s.path(blob(g, x, y, g.uniform(3, 12), g.uniform(2, 5), 0.3, 7), fill=ui.PAPER3 if g.random() < 0.3 else "#050607",
               fill_opacity=fmt(g.uniform(0.08, 0.3)))
    reeds(s, g, 0, BANK_W, 1066, 90)
    reeds(s, g, 0, BANK_W, 1440, 30, (80, 190))
    s.rect(0, 1420, BANK_W, 180, fill=s.lin(0, 1420, 0, BANK_H, [(0, "#030405", 0), (1, "#030405", 0.95)]))
    return s


def figure_base(s, cx, foot, h, col, rim, op=1.0, face_left=True):
    """A standing person as one dark shape with a moonlit rim; h = height."""
    k = h / 300
    d = -1 if face_left else 1
    head = (cx + d * 4 * k, foot - 262 * k)
    body = smooth_closed([(cx - 34 * k, foot - 220 * k), (cx + 30 * k, foot - 222 * k), (cx + 42 * k, foot - 120 * k),
                          (cx + 30 * k, foot - 100 * k), (cx - 30 * k, foot - 100 * k), (cx - 44 * k, foot - 130 * k)])
    s.path(body, fill=col, fill_opacity=fmt(op))
    s.ellipse(head[0], head[1], 24 * k, 30 * k, fill=col, fill_opacity=fmt(op))
    s.path(f"M{fmt(cx - 16 * k)},{fmt(foot - 232 * k)} h{fmt(32 * k)} v{fmt(18 * k)} h{fmt(-32 * k)}Z", fill=col, fill_opacity=fmt(op))
    # legs mid-stride
    s.path(brush([(cx - 10 * k, foot - 104 * k), (cx - 22 * k, foot - 50 * k), (cx - 34 * k, foot)], 24 * k, (1, 0.9, 0.8, 0.7)),
           fill=col, fill_opacity=fmt(op))
    s.path(brush([(cx + 12 * k, foot - 104 * k), (cx + 18 * k, foot - 50 * k), (cx + 26 * k, foot - 4 * k)], 24 * k, (1, 0.9, 0.8, 0.7)),
           fill=col, fill_opacity=fmt(op))
    # the rim of moonlight along the back (the moon is behind, up right)
    s.path(brush([(cx - d * 30 * k, foot - 216 * k), (cx - d * 40 * k, foot - 160 * k), (cx - d * 38 * k, foot - 110 * k)], 5 * k,
                 (0.3, 1, 0.8, 0.2)), fill=rim, fill_opacity=fmt(0.5 * op))
    s.path(f"M{fmt(head[0] - d * 20 * k)},{fmt(head[1] - 18 * k)} a{fmt(24 * k)},{fmt(30 * k)} 0 0 {1 if d < 0 else 0} "
           f"{fmt(-d * 4 * k)},{fmt(36 * k)}", fill="none", stroke=rim, stroke_width=fmt(3 * k), stroke_opacity=fmt(0.5 * op))
    return head


def player():
    w, h = 150, 320
    s = Svg(w, h, "pp")
    s.ellipse(75, 314, 54, 8, fill="#000", fill_opacity=0.6)
    head = figure_base(s, 75, 312, 300, "#06080b", "#9aa4b0")
    # his father's phone: the one cold screen in his hand
    s.path("M38,196 l14,-4 l4,22 l-14,4Z", fill="#9fb6c4", fill_opacity=0.85)
    s.circle(46, 204, 26, fill=s.rad(46, 204, 26, [(0, "#9fb6c4", 0.35), (1, "#9fb6c4", 0)]))
    del head
    return s


def pole():
    """The bamboo pole planted in the shallows with a strip of white paper at
    its top (200 x 520, base at the bottom centre). It leans right; the panel
    mirrors it to make it wave."""
    w, h = 200, 520
    s = Svg(w, h, "pp2")
    base = (100, 512)
    top = (150, 40)
    s.path(brush([base, (122, 280), top], 12, (1, 0.95, 0.8, 0.55)), fill="#2b2a20")
    s.path(brush([(base[0] + 3, base[1]), (125, 280), (top[0] + 3, top[1])], 3, (0.2, 1, 1, 0.3)), fill="#8a8463", fill_opacity=0.5)
    for t in (0.2, 0.42, 0.63, 0.82):  # the joints
        x = base[0] + (top[0] - base[0]) * t
        y = base[1] + (top[1] - base[1]) * t
        s.ellipse(x, y, 8, 3, fill="#151410")
    # the paper strip, caught in the night air
    s.path(brush([(top[0], top[1] + 6), (170, 90), (158, 150), (178, 214)], 16, (1, 0.9, 0.8, 0.5)), fill=ui.BONE, fill_opacity=0.92)
    s.path(brush([(top[0], top[1] + 6), (170, 90), (158, 150)], 4, (0.2, 1, 0.4, 0.1)), fill=ui.PAPER3, fill_opacity=0.5)
    s.path(f"M{top[0] - 8},{top[1] + 4} h18", stroke="#151410", stroke_width=4, stroke_linecap="round")
    return s


def stick_area():
    """The stick's tap area: nothing visible but a faint glow, so the pole
    reads as something to touch without a frame around it."""
    s = Svg(200, 520, "pa")
    for k in range(8):  # soft spots along the pole; one big ellipse shows its rim
        x, y = 150 - k * 6.5, 70 + k * 60
        s.circle(x, y, 80, fill=s.rad(x, y, 80, [(0, ui.PAPER, 0.06), (1, ui.PAPER, 0)]))
    return s


def willow():
    """A bunch of willow strands hanging from the top edge (240 x 420, hung
    from the top centre)."""
    w, h = 240, 420
    s = Svg(w, h, "pw")
    g = rng("willow")
    for i in range(16):
        x0 = 40 + g.uniform(0, 160)
        ln = g.uniform(200, 400)
        sway = g.uniform(-30, 30)
        spine = [(x0, 0), (x0 + sway * 0.3, ln * 0.4), (x0 + sway, ln)]
        s.path(brush(spine, 2.2, (1, 0.8, 0.6, 0.2), steps=10), fill="#0a0e10", fill_opacity=0.9)
        for t in (0.25, 0.4, 0.55, 0.7, 0.85, 0.97):
            x = x0 + sway * t * t
            y = ln * t
            side = 1 if g.random() < 0.5 else -1
            s.path(brush([(x, y), (x + side * 7, y + 10), (x + side * 6, y + 24)], 7, (0.2, 1, 0.6, 0.1), steps=4),
                   fill="#10171a" if g.random() < 0.8 else "#2b3a3c", fill_opacity=0.95)
    return s


class Tile:
    """One piece of a wide picture: the same drawing seen through a window
    of the strip. The strip is cut because the software renderer maps a
    texture badly onto a quad that reaches far past the screen."""

    def __init__(self, whole, x, w):
        self.whole, self.x, self.w = whole, x, w

    def text(self):
        h = self.whole.h
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{h}" '
                f'viewBox="{self.x} 0 {self.w} {h}">\n{self.whole.inner()}\n</svg>\n')


TILE_W = 700


def bank_tiles():
    whole = bank()
    return {f"bank{i}": Tile(whole, i * TILE_W, TILE_W) for i in range(BANK_W // TILE_W)}


SPRITES = {
    "sky": sky,
    "player": player,
    "ghost1": ghosts.ferryman,
    "ghost2": ghosts.washerwoman,
    "ghost3": ghosts.child,
    "pole": pole,
    "stick_area": stick_area,
    "willow": willow,
}


# The figures are small on screen and looked at closely: rendered at twice
# their design size.
HIDPI = {"ghost1", "ghost2", "ghost3", "player"}


def sprites():
    """Every sprite of the opening, for the art driver (tools/art/make_art.py)."""
    import make_art
    for name, fn in SPRITES.items():
        yield make_art.sprite(ATLAS, name, fn, scale=2 if name in HIDPI else 1)
    for name, tile in bank_tiles().items():
        yield make_art.sprite(ATLAS, name, lambda t=tile: t)


def main():
    made = {name: fn() for name, fn in SPRITES.items()}
    made.update(bank_tiles())
    for name, svg in made.items():
        ui.write(ATLAS, name, svg)
    print(f"wrote {len(made)} sprites under assets/sprites/{ATLAS}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The west room's window:

    python3 tools/art/puzzles/window.py     # writes assets/sprites/Window/

`window` (600 x 880) is the lattice: a 4 x 6 grid of 140 px places (row 0
at the top) inset 20 px, the seven empty frames open onto the night, and a
rail runs from each loose pane's place in the direction it slides, so the
grooves show which way a pane can go. `glass` is the fogged sheet over it,
`broken` what is left of it. `char_*` are the characters that show on the
panes, traced as a finger traces fog. Deterministic.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
from svgkit import Svg, blob, brush, fmt, rng  # noqa: E402

ATLAS = "Window"
W, H = 600, 880
CELL, INSET = 140, 20
FRAMES = [(0, 1), (1, 1), (2, 1), (3, 1), (1, 3), (2, 3), (3, 3)]
# the template's panes: start place and direction
PANES = [((0, 0), "down"), ((1, 4), "up"), ((0, 3), "right"), ((2, 4), "up"), ((3, 0), "down"), ((2, 0), "down"),
         ((3, 5), "up")]
STEP = {"up": (0, -1), "down": (0, 1), "right": (1, 0)}
WOOD, WOOD2, WOOD3 = "#2a1c12", "#1a110a", "#3e2a1a"

# What a finger wrote in the fog on each pane, and in what hand.
CHARS = {"0": "〇", "1": "一", "2": "二", "6": "六"}


def place(x, y):
    return INSET + x * CELL, INSET + y * CELL


def window():
    s = Svg(W, H, "ww")
    s.rect(0, 0, W, H, fill=s.lin(0, 0, W, 0, [(0, WOOD2), (0.5, WOOD3), (1, WOOD2)]))
    g = rng("windowwood")
    for _ in range(50):
        x, y = g.uniform(0, W), g.uniform(0, H)
        s.path(f"M{fmt(x)},{fmt(y)} q{fmt(g.uniform(20, 60))},{fmt(g.uniform(-3, 3))} {fmt(g.uniform(60, 140))},{fmt(g.uniform(-2, 2))}",
               fill="none", stroke="#000", stroke_width=fmt(g.uniform(0.6, 1.6)), stroke_opacity=fmt(g.uniform(0.15, 0.3)))
    # every place: a sunken wooden panel, or an open frame onto the night
    for y in range(6):
        for x in range(4):
            px, py = place(x, y)
            if (x, y) in FRAMES:
                s.rect(px + 6, py + 6, CELL - 12, CELL - 12, fill=s.lin(0, py, 0, py + CELL, [(0, "#0d1418"), (1, "#05080a")]))
                s.rect(px + 6, py + 6, CELL - 12, CELL - 12, fill="none", stroke=ui.GOLD, stroke_width=2, stroke_opacity=0.55)
                s.path(blob(g, px + CELL * 0.6, py + CELL * 0.35, 26, 10, 0.3, 8), fill="#3b4553", fill_opacity=0.25)
            else:
                s.rect(px + 10, py + 10, CELL - 20, CELL - 20, fill=WOOD2, fill_opacity=0.8, stroke="#000", stroke_width=2,
                       stroke_opacity=0.6)
    # the lattice bars
    for x in range(5):
        s.rect(INSET + x * CELL - 5, INSET - 5, 10, 6 * CELL + 10, fill=WOOD3, stroke="#000", stroke_width=1.5, stroke_opacity=0.7)
    for y in range(7):
        s.rect(INSET - 5, INSET + y * CELL - 5, 4 * CELL + 10, 10, fill=WOOD3, stroke="#000", stroke_width=1.5, stroke_opacity=0.7)
    # rails: from each pane's place three places along its direction (as far as the grid goes)
    for (x, y), d in PANES:
        dx, dy = STEP[d]
        cx, cy = place(x, y)
        cx, cy = cx + CELL / 2, cy + CELL / 2
        n = 3
        while n > 0 and not (0 <= x + dx * n < 4 and 0 <= y + dy * n < 6):
            n -= 1
        ex, ey = cx + dx * CELL * n, cy + dy * CELL * n
        for off in (-34, 34):
            ox, oy = (off, 0) if dx == 0 else (0, off)
            s.path(f"M{fmt(cx + ox)},{fmt(cy + oy)} L{fmt(ex + ox)},{fmt(ey + oy)}", stroke="#0b0908", stroke_width=6,
                   stroke_linecap="round", stroke_opacity=0.9)
            s.path(f"M{fmt(cx + ox)},{fmt(cy + oy)} L{fmt(ex + ox)},{fmt(ey + oy)}", stroke=ui.GOLD, stroke_width=1.5,
                   stroke_linecap="round", stroke_opacity=0.5)
        # a worn arrowhead cut where the rail ends
        ax, ay = ex + dx * 40, ey + dy * 40
        if dx:
            s.path(f"M{fmt(ax - 12)},{fmt(ay - 12)} L{fmt(ax)},{fmt(ay)} L{fmt(ax - 12)},{fmt(ay + 12)}", fill="none",
                   stroke=ui.GOLD, stroke_width=2.5, stroke_opacity=0.6)
        else:
            s.path(f"M{fmt(ax - 12)},{fmt(ay - dy * 12)} L{fmt(ax)},{fmt(ay)} L{fmt(ax + 12)},{fmt(ay - dy * 12)}", fill="none",
                   stroke=ui.GOLD, stroke_width=2.5, stroke_opacity=0.6)
    s.rect(3, 3, W - 6, H - 6, fill="none", stroke=ui.GOLD, stroke_width=3, stroke_opacity=0.5)
    s.rect(0, 0, W, H, fill=s.rad(W / 2, H / 2, 560, [(0, "#000", 0), (0.75, "#000", 0.12), (1, "#000", 0.55)]))
    return s


def pane():
    """A loose pane of old glass in a thin frame, 130 x 130."""
    s = Svg(130, 130, "wp")
    s.rect(2, 2, 126, 126, fill="#3a2616", stroke="#000", stroke_width=2)
    s.rect(10, 10, 110, 110, fill=s.lin(0, 10, 0, 120, [(0, "#8d9aa6"), (1, "#4a5560")]), fill_opacity=0.85)
    g = rng("pane")
    for _ in range(8):
        x, y = g.uniform(16, 114), g.uniform(16, 114)
        s.path(blob(g, x, y, g.uniform(6, 18), g.uniform(4, 10), 0.3, 7), fill=ui.BONE, fill_opacity=fmt(g.uniform(0.06, 0.16)))
    s.path("M18,40 L44,16 M18,64 L66,16", stroke="#fff", stroke_width=3, stroke_opacity=0.22, stroke_linecap="round")
    s.rect(10, 10, 110, 110, fill="none", stroke="#1a110a", stroke_width=2)
    return s


def glass():
    """The intact sheet: cold fog, frost creeping from the edges, 600 x 880."""
    s = Svg(W, H, "wg")
    s.rect(0, 0, W, H, fill="#b7c3cc", fill_opacity=0.62)
    s.rect(0, 0, W, H, fill=s.rad(W / 2, H / 2, 560, [(0, "#dfe6ea", 0.1), (0.7, "#dfe6ea", 0.3), (1, "#f4f7f8", 0.75)]))
    g = rng("frost")
    for _ in range(90):
        side = g.randrange(4)
        t = g.uniform(0, 1)
        x, y = [(t * W, 0), (W, t * H), (t * W, H), (0, t * H)][side]
        ln = g.uniform(20, 90)
        ang = [(0, 1), (-1, 0), (0, -1), (1, 0)][side]
        ex = x + ang[0] * ln + g.uniform(-30, 30)
        ey = y + ang[1] * ln + g.uniform(-30, 30)
        s.path(f"M{fmt(x)},{fmt(y)} L{fmt(ex)},{fmt(ey)}", stroke="#ffffff", stroke_width=fmt(g.uniform(0.8, 2.2)),
               stroke_opacity=fmt(g.uniform(0.25, 0.6)), stroke_linecap="round")
    # a hand print, melted into the fog from the other side
    hx, hy = 380, 300
    s.ellipse(hx, hy, 40, 50, fill="#5a6670", fill_opacity=0.35)
    for i, (fx, fy) in enumerate(((-34, -70), (-14, -86), (8, -88), (30, -76), (52, -30))):
        s.path(brush([(hx + fx * 0.5, hy - 30), (hx + fx, hy + fy)], 17, (0.9, 1, 0.9, 0.7)), fill="#5a6670", fill_opacity=0.35)
    s.rect(3, 3, W - 6, H - 6, fill="none", stroke="#e8eef0", stroke_width=4, stroke_opacity=0.5)
    return s


def broken():
    """The smashed sheet: shards still in the edges, cracks, 600 x 880; the middle is open."""
    s = Svg(W, H, "wb")
    g = rng("shards")
    edges = []
    for i in range(14):
        t0, t1 = i / 14, (i + 1) / 14
        edges += [((t0 * W, 0), (t1 * W, 0), (0, 1)), ((t0 * W, H), (t1 * W, H), (0, -1))]
    for i in range(20):
        t0, t1 = i / 20, (i + 1) / 20
        edges += [((0, t0 * H), (0, t1 * H), (1, 0)), ((W, t0 * H), (W, t1 * H), (-1, 0))]
    for a, b, (nx, ny) in edges:
        depth = g.uniform(14, 60)
        mx, my = (a[0] + b[0]) / 2 + g.uniform(-10, 10), (a[1] + b[1]) / 2 + g.uniform(-10, 10)
        tip = (mx + nx * depth, my + ny * depth)
        s.path(f"M{fmt(a[0])},{fmt(a[1])} L{fmt(tip[0])},{fmt(tip[1])} L{fmt(b[0])},{fmt(b[1])}Z", fill="#c7d1d8",
               fill_opacity=fmt(g.uniform(0.35, 0.6)), stroke="#f4f7f8", stroke_width=1, stroke_opacity=0.6)
    for _ in range(10):
        x, y = g.choice([(g.uniform(0, W), 0), (0, g.uniform(0, H)), (W, g.uniform(0, H)), (g.uniform(0, W), H)])
        pts = [(x, y)]
        for _ in range(3):
            x += g.uniform(-40, 40) + (W / 2 - x) * 0.08
            y += g.uniform(-40, 40) + (H / 2 - y) * 0.08
            pts.append((x, y))
        s.polyline(pts, fill="none", stroke="#f4f7f8", stroke_width=1.2, stroke_opacity=0.5)
    for _ in range(16):
        x, y = g.uniform(40, W - 40), g.uniform(H - 60, H - 10)
        s.path(f"M{fmt(x)},{fmt(y)} l{fmt(g.uniform(-8, 8))},{fmt(g.uniform(-8, 8))} l{fmt(g.uniform(4, 10))},{fmt(g.uniform(-4, 4))}Z",
               fill="#dfe6ea", fill_opacity=0.5)
    return s


def character(key):
    """One character traced in the fog on a pane, 100 x 100."""
    s = Svg(100, 100, "wc" + key)
    s.rect(4, 4, 92, 92, fill="#dfe6ea", fill_opacity=0.28, filter=pt.blur(s, 2))
    # the finger's trace: the glass shows dark through the fog, beaded at
    # the edges, and drops run from the bottom of each stroke
    pt.text(s, 50, 82, CHARS[key], 78, "#0e1418", pt.BRUSH, op=0.85, stroke="#eef3f5", stroke_width=3,
            ink=True)
    g = rng("drip" + key)
    for _ in range(3):
        x = g.uniform(24, 76)
        s.path(f"M{fmt(x)},{fmt(g.uniform(60, 74))} v{fmt(g.uniform(10, 22))}", stroke="#eef3f5", stroke_width=2,
               stroke_opacity=0.6, stroke_linecap="round")
    return s


SPRITES = {"window": window, "pane": pane, "glass": glass, "broken": broken}
for _k in ("0", "1", "2", "6"):
    SPRITES["char_" + _k] = (lambda k=_k: character(k))

# The painted finish over every piece (grain and wash only where it is
# opaque), and the room's light on the backgrounds.
_FINISH = {"window": dict(lights=[(340, 400, 700, '#d8d0b4', 0.12)], vignette=0.4)}
SPRITES = {k: pt.finished(v, seed=ATLAS + str(k), **_FINISH.get(k, {})) for k, v in SPRITES.items()}


def main():
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

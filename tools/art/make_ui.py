#!/usr/bin/env python3
"""Regenerate the game's UI sprite set and the style examples of the content
atlases:

    python3 tools/art/make_ui.py            # writes assets/sprites/...
    python3 tools/art/make_ui.py --mock DIR # also writes mock screens to DIR

Deterministic: running it twice gives identical files. Palette, sizes and
the rules the drawings follow are in docs/art.md.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # keep the tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import outlines  # noqa: E402
from svgkit import Svg, blob, brush, fmt, poly, rng, rounded_rect, smooth_closed, smooth_open  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")

# The palette: ink darks, aged paper, one warm accent family (lantern).
INK = "#0b0c0f"
INK2 = "#15181d"
INK3 = "#222830"
MIST = "#3b4553"
FOG = "#6b7480"
PAPER = "#d8c9a6"
PAPER2 = "#b9a57d"
PAPER3 = "#8a7654"
BONE = "#ece2c8"
GOLD = "#a88a55"
GOLD2 = "#6f5a36"
VERM = "#b8322a"
VERM2 = "#7a1e19"
AMBER = "#e8993d"
GLOW = "#f4cb72"
WATER = "#1b2a2f"
BLOOD = "#5a1513"


# --- shared textures and frames -----------------------------------------

def paper(s, x, y, w, h, seed, base=PAPER, fibre=PAPER3, count=None, edge=0.55, r=0):
    """Rice paper: a base tone, fibres and stains in layered translucency and
    a burnt vignette toward the edges."""
    g = rng("paper:" + seed)
    if r:
        s.path(rounded_rect(x, y, w, h, r), fill=base)
    else:
        s.rect(x, y, w, h, fill=base)
    n = count if count is not None else int(w * h / 2600) + 8
    for _ in range(n):
        cx, cy = x + g.uniform(0.04, 0.96) * w, y + g.uniform(0.04, 0.96) * h
        rx = g.uniform(0.02, 0.12) * min(w, h) + 3
        ry = rx * g.uniform(0.3, 1.0)
        col = fibre if g.random() < 0.7 else BONE
        s.path(blob(g, cx, cy, rx, ry, 0.3, 8, g.uniform(0, 3)), fill=col, fill_opacity=fmt(g.uniform(0.04, 0.12)))
    for _ in range(n // 3):
        x0, y0 = x + g.uniform(0.05, 0.95) * w, y + g.uniform(0.05, 0.95) * h
        a = g.uniform(0, math.pi)
        ln = g.uniform(6, 22)
        s.path(f"M{fmt(x0)},{fmt(y0)} q{fmt(ln * 0.5)},{fmt(g.uniform(-4, 4))} {fmt(math.cos(a) * ln)},{fmt(math.sin(a) * ln)}",
               fill="none", stroke=PAPER3, stroke_width=0.8, stroke_opacity=0.25, stroke_linecap="round")
    if edge:
        cx, cy = x + w / 2, y + h / 2
        rr = math.hypot(w, h) / 2
        s.rect(x, y, w, h, fill=s.rad(cx, cy, rr, [(0, PAPER3, 0), (0.6, PAPER3, 0.05), (1, "#3a2a16", edge)]), rx=fmt(r) if r else None)


def ink_wash(s, seed, x0, y0, x1, y1, col, n, op=(0.05, 0.18), size=(40, 160), flat=0.5):
    g = rng("wash:" + seed)
    for _ in range(n):
        cx, cy = g.uniform(x0, x1), g.uniform(y0, y1)
        rx = g.uniform(*size)
        s.path(blob(g, cx, cy, rx, rx * flat * g.uniform(0.6, 1.4), 0.25, 10, g.uniform(0, 6)),
               fill=col, fill_opacity=fmt(g.uniform(*op)))


def cloud_corner(s, x, y, sx, sy, col, sw=2.0, op=1.0):
    """A small cloud-scroll ornament in a corner; sx, sy = +-1 give the corner."""
    d = (f"M{fmt(x)},{fmt(y + sy * 26)} L{fmt(x)},{fmt(y)} L{fmt(x + sx * 26)},{fmt(y)} "
         f"M{fmt(x + sx * 8)},{fmt(y + sy * 22)} a{fmt(7)},{fmt(7)} 0 1 {1 if sx * sy > 0 else 0} "
         f"{fmt(sx * 7)},{fmt(-sy * 7)} a{fmt(4)},{fmt(4)} 0 1 {1 if sx * sy > 0 else 0} {fmt(-sx * 4)},{fmt(sy * 4)}")
    s.path(d, fill="none", stroke=col, stroke_width=fmt(sw), stroke_linecap="round", stroke_opacity=fmt(op))


def lacquer(s, x, y, w, h, seed, r=14, border=GOLD, op=1.0, inner=True):
    """The house panel: black lacquer with a worn gold double line and
    cloud-scroll corners."""
    s.path(rounded_rect(x, y, w, h, r), fill=s.lin(x, y, x, y + h, [(0, "#1d1a16", op), (1, "#0d0c0b", op)]))
    g = rng("lac:" + seed)
    for _ in range(int(w * h / 9000) + 4):
        cx, cy = x + g.uniform(0.08, 0.92) * w, y + g.uniform(0.08, 0.92) * h
        rx = g.uniform(20, 90)
        s.path(blob(g, cx, cy, rx, rx * 0.35, 0.3, 8, g.uniform(-0.2, 0.2)), fill="#3a3024", fill_opacity=fmt(g.uniform(0.03, 0.08)))
    s.path(rounded_rect(x + 1.5, y + 1.5, w - 3, h - 3, r - 1), fill="none", stroke="#000", stroke_width=3, stroke_opacity=0.7)
    if inner:
        s.path(rounded_rect(x + 9, y + 9, w - 18, h - 18, max(2, r - 7)), fill="none", stroke=border, stroke_width=2.2, stroke_opacity=0.85)
        s.path(rounded_rect(x + 15, y + 15, w - 30, h - 30, max(2, r - 11)), fill="none", stroke=border, stroke_width=0.9, stroke_opacity=0.55,
               stroke_dasharray="14 3 2 3")
        for cx, cy, sx, sy in ((x + 22, y + 22, 1, 1), (x + w - 22, y + 22, -1, 1), (x + 22, y + h - 22, 1, -1), (x + w - 22, y + h - 22, -1, -1)):
            cloud_corner(s, cx, cy, sx, sy, border, 1.8, 0.9)
    # a lantern's warmth caught on the top edge
    s.path(rounded_rect(x + 4, y + 3, w - 8, 6, 3), fill=s.lin(x, 0, x + w, 0, [(0, AMBER, 0), (0.5, AMBER, 0.22), (1, AMBER, 0)]))


def seal(s, cx, cy, size, seed, col=VERM, op=0.92):
    """A square seal stamp with worn edges and a carved abstract mark."""
    g = rng("seal:" + seed)
    h = size / 2
    pts = []
    for i in range(4):
        for t in (0.0, 0.33, 0.66):
            a = [(-h, -h), (h, -h), (h, h), (-h, h)][i]
            b = [(h, -h), (h, h), (-h, h), (-h, -h)][i]
            pts.append((cx + a[0] + (b[0] - a[0]) * t + g.uniform(-1.5, 1.5), cy + a[1] + (b[1] - a[1]) * t + g.uniform(-1.5, 1.5)))
    d = poly(pts)
    s.path(d, fill=col, fill_opacity=fmt(op))
    s.path(poly([(cx - h + size * 0.08, cy - h + size * 0.08), (cx + h - size * 0.08, cy - h + size * 0.08),
                 (cx + h - size * 0.08, cy + h - size * 0.08), (cx - h + size * 0.08, cy + h - size * 0.08)]),
           fill="none", stroke=PAPER, stroke_width=fmt(max(0.8, size * 0.025)), stroke_opacity=0.55)
    # carved character: the river's name, cut white into the red
    glyphs = size * 0.66
    s.path(outlines.path("河", outlines.SERIF_BOLD_FILE, glyphs, cx, cy - glyphs * 0.56, vertical=True), fill=PAPER)
    for _ in range(6):
        x, y = cx + g.uniform(-h, h), cy + g.uniform(-h, h)
        s.circle(x, y, g.uniform(0.8, 2.2) * size / 50, fill=PAPER, fill_opacity=0.5)


def brush_x(s, cx, cy, size, col, seed, width=None):
    k = size / 100
    w = width or 13 * k
    s.path(brush([(cx - 32 * k, cy - 30 * k), (cx, cy), (cx + 33 * k, cy + 32 * k)], w, (0.6, 1.0, 0.8, 0.3)), fill=col)
    s.path(brush([(cx + 31 * k, cy - 33 * k), (cx, cy), (cx - 30 * k, cy + 31 * k)], w, (0.7, 1.0, 0.8, 0.25)), fill=col)


def coin(s, cx, cy, r, seed, rim=GOLD, body="#6b5532"):
    """A bronze cash coin with its square hole (even-odd): the slider knob
    and a small motif."""
    hole = r * 0.32
    d = (f"M{fmt(cx - r)},{fmt(cy)} a{fmt(r)},{fmt(r)} 0 1 0 {fmt(2 * r)},0 a{fmt(r)},{fmt(r)} 0 1 0 {fmt(-2 * r)},0Z "
         f"M{fmt(cx - hole)},{fmt(cy - hole)} h{fmt(2 * hole)} v{fmt(2 * hole)} h{fmt(-2 * hole)}Z")
    s.path(d, fill=s.rad(cx - r * 0.3, cy - r * 0.4, r * 1.4, [(0, "#c9a664"), (0.55, body), (1, "#2e2416")]), fill_rule="evenodd")
    s.circle(cx, cy, r * 0.86, fill="none", stroke="#2e2416", stroke_width=fmt(r * 0.06), stroke_opacity=0.8)
    s.rect(cx - hole - r * 0.1, cy - hole - r * 0.1, 2 * hole + r * 0.2, 2 * hole + r * 0.2, fill="none", stroke="#2e2416",
           stroke_width=fmt(r * 0.06), stroke_opacity=0.8)
    s.path(f"M{fmt(cx - r * 0.7)},{fmt(cy - r * 0.45)} a{fmt(r * 0.85)},{fmt(r * 0.85)} 0 0 1 {fmt(r * 0.9)},{fmt(-r * 0.35)}",
           fill="none", stroke=GLOW, stroke_width=fmt(r * 0.08), stroke_opacity=0.45, stroke_linecap="round")


def heart_path(cx, cy, size):
    k = size / 100
    return (f"M{fmt(cx)},{fmt(cy + 36 * k)} C{fmt(cx - 12 * k)},{fmt(cy + 24 * k)} {fmt(cx - 44 * k)},{fmt(cy + 6 * k)} "
            f"{fmt(cx - 42 * k)},{fmt(cy - 16 * k)} C{fmt(cx - 40 * k)},{fmt(cy - 38 * k)} {fmt(cx - 12 * k)},{fmt(cy - 42 * k)} "
            f"{fmt(cx)},{fmt(cy - 20 * k)} C{fmt(cx + 12 * k)},{fmt(cy - 42 * k)} {fmt(cx + 40 * k)},{fmt(cy - 38 * k)} "
            f"{fmt(cx + 42 * k)},{fmt(cy - 16 * k)} C{fmt(cx + 44 * k)},{fmt(cy + 6 * k)} {fmt(cx + 12 * k)},{fmt(cy + 24 * k)} "
            f"{fmt(cx)},{fmt(cy + 36 * k)}Z")


def lantern(s, cx, cy, h, lit=True, seed="l"):
    """A round paper lantern with cap, ribs and tassel; h = body height."""
    w = h * 0.8
    s.path(f"M{fmt(cx)},{fmt(cy - h * 0.95)} V{fmt(cy - h * 0.58)}", stroke=INK, stroke_width=fmt(h * 0.03))
    s.rect(cx - w * 0.22, cy - h * 0.6, w * 0.44, h * 0.1, fill="#2a1d12", rx=fmt(h * 0.02))
    body = s.rad(cx - w * 0.1, cy - h * 0.1, w * 0.7, [(0, GLOW), (0.45, AMBER), (0.85, VERM), (1, VERM2)]) if lit else \
        s.rad(cx - w * 0.1, cy - h * 0.1, w * 0.7, [(0, "#8a3a2c"), (0.7, "#5a211b"), (1, "#2c1210")])
    s.ellipse(cx, cy, w / 2, h * 0.42, fill=body)
    for f in (-0.66, -0.33, 0, 0.33, 0.66):
        rx = abs(f) * w / 2
        if rx < 1:
            s.path(f"M{fmt(cx)},{fmt(cy - h * 0.42)} V{fmt(cy + h * 0.42)}", stroke=VERM2, stroke_width=fmt(h * 0.012), stroke_opacity=0.6)
        else:
            sweep = 1 if f > 0 else 0
            s.path(f"M{fmt(cx)},{fmt(cy - h * 0.42)} A{fmt(rx)},{fmt(h * 0.42)} 0 0 {sweep} {fmt(cx)},{fmt(cy + h * 0.42)}",
                   fill="none", stroke=VERM2, stroke_width=fmt(h * 0.012), stroke_opacity=0.6)
    s.rect(cx - w * 0.22, cy + h * 0.38, w * 0.44, h * 0.08, fill="#2a1d12", rx=fmt(h * 0.02))
    for i in range(5):
        x = cx - h * 0.08 + i * h * 0.04
        s.path(f"M{fmt(x)},{fmt(cy + h * 0.46)} L{fmt(x + (i - 2) * h * 0.01)},{fmt(cy + h * 0.75)}", stroke=VERM, stroke_width=fmt(h * 0.018),
               stroke_linecap="round")


def write(atlas, name, svg):
    """Writes one drawn sprite through the art pipeline (rendered to PNG,
    or kept as SVG for a vector atlas); returns the drawing."""
    import make_art
    import pipeline
    pipeline.need_pil()
    pipeline.write([make_art.sprite(atlas, name, lambda: svg)])
    return svg


def write_atlas(atlas, sprites):
    """Draws and writes every sprite of a {name: drawing function} table under
    assets/sprites/ATLAS through the art pipeline; returns how many."""
    import make_art
    import pipeline
    pipeline.need_pil()
    pipeline.write([make_art.sprite(atlas, name, fn) for name, fn in sprites.items()])
    return len(sprites)


def atlas_main(atlas, sprites):
    """The whole main() of a script that draws one atlas and nothing else."""
    n = write_atlas(atlas, sprites)
    print(f"wrote {n} sprites under assets/sprites/{atlas}")
    return 0


# --- UI pieces -------------------------------------------------------------

def button(kind, pressed=False):
    w, h = (280, 96) if kind == "plain" else (240, 96)
    s = Svg(w, h, "b")
    dy = 4 if pressed else 0
    if not pressed:
        s.path(rounded_rect(6, 10, w - 8, h - 12, 16), fill="#000", fill_opacity=0.45)
    x, y, bw, bh = 3, 3 + dy, w - 8, h - 12
    if kind == "confirm":
        top, bot, line = ("#8e2721", "#5e1713", GLOW) if not pressed else ("#6e1d18", "#4a120f", AMBER)
    elif kind == "cancel":
        top, bot, line = ("#3a4350", "#1d232b", "#9aa3ad") if not pressed else ("#2a313a", "#151a20", "#7a838d")
    else:
        top, bot, line = ("#2b241c", "#14110d", GOLD) if not pressed else ("#1c1813", "#0c0a08", GOLD2)
    s.path(rounded_rect(x, y, bw, bh, 16), fill=s.lin(0, y, 0, y + bh, [(0, top), (1, bot)]))
    g = rng("btn" + kind + str(pressed))
    for _ in range(10):
        cx, cy = x + g.uniform(0.1, 0.9) * bw, y + g.uniform(0.2, 0.8) * bh
        s.path(blob(g, cx, cy, g.uniform(14, 40), g.uniform(3, 8), 0.3, 8), fill="#fff" if kind != "plain" else "#5a4a36",
               fill_opacity=fmt(g.uniform(0.03, 0.07)))
    s.path(rounded_rect(x + 7, y + 7, bw - 14, bh - 14, 11), fill="none", stroke=line, stroke_width=1.6, stroke_opacity=0.8)
    if not pressed:
        s.path(f"M{fmt(x + 18)},{fmt(y + 5)} H{fmt(x + bw - 18)}", stroke="#fff", stroke_width=2, stroke_opacity=0.12, stroke_linecap="round")
    else:
        s.path(rounded_rect(x + 2, y + 2, bw - 4, bh - 4, 14), fill="none", stroke="#000", stroke_width=4, stroke_opacity=0.35)
    for sx in (x + 16, x + bw - 16):
        s.path(f"M{fmt(sx)},{fmt(y + bh / 2 - 9)} l6,9 l-6,9 l-6,-9Z", fill=line, fill_opacity=0.75)
    return s


def close_button():
    s = Svg(88, 88, "c")
    s.circle(45, 47, 40, fill="#000", fill_opacity=0.45)
    s.circle(44, 44, 38, fill=s.rad(38, 34, 48, [(0, "#2d2620"), (1, "#0e0c0a")]))
    s.circle(44, 44, 32, fill="none", stroke=GOLD, stroke_width=1.8, stroke_opacity=0.85)
    s.circle(44, 44, 36.5, fill="none", stroke="#000", stroke_width=2, stroke_opacity=0.6)
    brush_x(s, 44, 44, 48, BONE, "close")
    return s


def heart(full):
    s = Svg(56, 56, "h")
    if full:
        s.path(heart_path(28, 30, 52), fill="#000", fill_opacity=0.4, transform="translate(1,2)")
        s.path(heart_path(28, 28, 52), fill=s.rad(22, 20, 30, [(0, "#e0594a"), (0.6, VERM), (1, VERM2)]))
        s.path(heart_path(28, 28, 52), fill="none", stroke=INK, stroke_width=2.2, stroke_opacity=0.85)
        s.path("M15,20 q4,-7 11,-6", fill="none", stroke=GLOW, stroke_width=2.6, stroke_opacity=0.55, stroke_linecap="round")
    else:
        s.path(heart_path(28, 28, 52), fill=INK2, fill_opacity=0.75)
        s.path(heart_path(28, 28, 52), fill="none", stroke=FOG, stroke_width=2, stroke_opacity=0.9, stroke_dasharray="5 2.5")
        s.path("M28,16 l-3,9 l5,5 l-4,10", fill="none", stroke=FOG, stroke_width=1.6, stroke_opacity=0.8, stroke_linecap="round")
    return s


def round_icon_base(s, cx, cy, r, seed):
    s.circle(cx + 2, cy + 3, r, fill="#000", fill_opacity=0.45)
    s.circle(cx, cy, r, fill=s.rad(cx - r * 0.3, cy - r * 0.4, r * 1.3, [(0, "#2f2821"), (1, "#0d0b09")]))
    s.circle(cx, cy, r - 6, fill="none", stroke=GOLD, stroke_width=1.8, stroke_opacity=0.85)
    s.circle(cx, cy, r - 10, fill="none", stroke=GOLD, stroke_width=0.8, stroke_opacity=0.5, stroke_dasharray="3 4")


def phone_button():
    s = Svg(120, 120, "p")
    round_icon_base(s, 60, 60, 54, "phone")
    s.path(rounded_rect(40, 26, 40, 68, 8), fill="#1a1d22", stroke=BONE, stroke_width=3)
    s.rect(45, 35, 30, 44, fill=s.lin(0, 35, 0, 79, [(0, "#4d6b72"), (1, "#1f3034")]))
    s.circle(60, 86, 3, fill=BONE)
    return s


def unread_dot():
    """The phone button's unread mark, shown by the game only while a
    message waits (it is not part of the button)."""
    s = Svg(28, 28, "u")
    s.circle(14, 15, 12, fill="#000", fill_opacity=0.45)
    s.circle(14, 14, 11, fill=s.rad(11, 10, 13, [(0, "#e0493c"), (1, VERM)]), stroke=INK, stroke_width=2)
    s.circle(10.5, 10.5, 3, fill="#f6d2c4", fill_opacity=0.55)
    return s


def phone_frame():
    w, h = 600, 1100
    s = Svg(w, h, "f")
    outer = rounded_rect(6, 6, w - 12, h - 12, 54)
    screen = rounded_rect(40, 90, 520, 920, 10)
    s.path(rounded_rect(12, 16, w - 12, h - 12, 54), fill="#000", fill_opacity=0.5)
    s.path(outer + " " + screen, fill=s.lin(0, 0, w, h, [(0, "#2c3036"), (0.5, "#16181c"), (1, "#0a0b0d")]), fill_rule="evenodd")
    s.path(rounded_rect(14, 14, w - 28, h - 28, 48), fill="none", stroke="#4a5058", stroke_width=2, stroke_opacity=0.8)
    s.path(rounded_rect(38, 88, 524, 924, 12), fill="none", stroke="#000", stroke_width=4)
    # scuffs and a crack across one corner of the glass edge
    g = rng("phoneframe")
    for _ in range(14):
        x, y = g.uniform(20, w - 20), g.choice([g.uniform(20, 80), g.uniform(1020, 1080)])
        s.path(f"M{fmt(x)},{fmt(y)} l{fmt(g.uniform(-14, 14))},{fmt(g.uniform(-3, 3))}", stroke="#8a9098", stroke_width=0.8,
               stroke_opacity=fmt(g.uniform(0.15, 0.4)))
    s.path(rounded_rect(250, 44, 100, 10, 5), fill="#05060a")
    s.circle(200, 49, 7, fill="#05060a", stroke="#3a4048", stroke_width=1.5)
    s.path(rounded_rect(250, 1036, 100, 36, 18), fill="none", stroke="#4a5058", stroke_width=2.5)
    s.path("M520,96 l-30,40 l14,6 l-26,44", fill="none", stroke=BONE, stroke_width=1.1, stroke_opacity=0.35)
    return s


def hint_button():
    s = Svg(120, 120, "t")
    round_icon_base(s, 60, 60, 54, "hint")
    s.path(poly([(32, 30), (84, 26), (88, 88), (36, 92)]), fill="#2a3a4a", stroke=INK, stroke_width=2)
    s.path(poly([(42, 32), (82, 29), (85, 84), (46, 88)]), fill=PAPER, fill_opacity=0.2)
    for y in (38, 52, 66, 80):
        s.path(f"M{fmt(33 + (y - 30) * 0.06)},{fmt(y)} h7", stroke=BONE, stroke_width=2.2, stroke_linecap="round")
    s.path(poly([(56, 36), (74, 35), (75, 60), (57, 61)]), fill=PAPER, stroke=GOLD2, stroke_width=1)
    # the title slip brushed 解 (the book of answers), set from the brush face's
    # own outlines; no unread mark: the book is always there to open
    s.path(outlines.path("解", outlines.BRUSH_FILE, 17, 65.5, 39, vertical=True), fill=INK)
    return s


def setting_button():
    s = Svg(96, 96, "s")
    round_icon_base(s, 48, 48, 44, "set")
    coin(s, 48, 48, 24, "set")
    return s


def hint_book():
    """The open hint book: a thread-bound page; the hint picture (560 x 700)
    sits in the window at (50, 150)."""
    w, h = 660, 1000
    s = Svg(w, h, "k")
    s.path(rounded_rect(10, 18, w - 14, h - 22, 12), fill="#000", fill_opacity=0.55)
    s.path(rounded_rect(4, 6, w - 12, h - 14, 12), fill=s.lin(0, 0, w, 0, [(0, "#1e2b38"), (0.5, "#243444"), (1, "#18222d")]))
    paper(s, 24, 22, w - 50, h - 46, "hintbook", count=90, edge=0.45)
    # binding thread along the left edge
    for y in range(70, h - 40, 110):
        s.circle(46, y, 4, fill=INK2)
        s.path(f"M24,{y} H46", stroke=BONE, stroke_width=2.5, stroke_opacity=0.85)
    s.path(f"M46,60 V{h - 50}", stroke=BONE, stroke_width=1.6, stroke_opacity=0.7)
    # ruled title band and the picture window
    s.path("M80,122 H600", stroke=VERM, stroke_width=1.6, stroke_opacity=0.7)
    s.path("M80,130 H600", stroke=VERM, stroke_width=0.8, stroke_opacity=0.6)
    s.rect(48, 148, 564, 704, fill="none", stroke=PAPER3, stroke_width=2, stroke_opacity=0.8)
    s.rect(42, 142, 576, 716, fill="none", stroke=VERM, stroke_width=1, stroke_opacity=0.55)
    s.path("M80,900 H600", stroke=VERM, stroke_width=0.8, stroke_opacity=0.6)
    seal(s, 586, 930, 40, "book")
    ink_wash(s, "bookstain", 420, 860, 640, 980, "#5a3a1c", 5, (0.05, 0.12), (20, 60))
    return s


def page_arrow(right):
    s = Svg(80, 80, "a")
    s.circle(40, 42, 34, fill="#000", fill_opacity=0.4)
    s.circle(40, 40, 32, fill=INK2, fill_opacity=0.9, stroke=GOLD, stroke_width=1.8)
    pts = [(32, 24), (52, 40), (32, 56)] if right else [(48, 24), (28, 40), (48, 56)]
    s.path(brush(pts, 9, (0.5, 1, 0.5)), fill=BONE)
    return s


def item_slot(selected):
    s = Svg(112, 112, "i")
    if not selected:
        s.path(rounded_rect(4, 6, 104, 104, 12), fill="#000", fill_opacity=0.45)
        s.path(rounded_rect(4, 4, 104, 104, 12), fill=s.rad(56, 40, 80, [(0, "#2a241d"), (1, "#100e0c")]))
        s.path(rounded_rect(4, 4, 104, 104, 12), fill="none", stroke="#000", stroke_width=3, stroke_opacity=0.7)
        s.path(rounded_rect(10, 10, 92, 92, 8), fill="none", stroke=GOLD, stroke_width=1.4, stroke_opacity=0.6)
        s.path("M14,96 Q56,104 98,96", fill="none", stroke="#000", stroke_width=4, stroke_opacity=0.3)
        g = rng("slot")
        for _ in range(5):
            s.path(blob(g, g.uniform(20, 92), g.uniform(20, 92), g.uniform(8, 22), g.uniform(3, 8), 0.3, 7), fill="#5a4a36",
                   fill_opacity=fmt(g.uniform(0.05, 0.12)))
    else:
        s.path(rounded_rect(2, 2, 108, 108, 14), fill=s.rad(56, 56, 64, [(0, GLOW, 0), (0.75, AMBER, 0.08), (1, AMBER, 0.45)]))
        s.path(rounded_rect(5, 5, 102, 102, 12), fill="none", stroke=GLOW, stroke_width=3.5)
        s.path(rounded_rect(10, 10, 92, 92, 8), fill="none", stroke=AMBER, stroke_width=1.2, stroke_opacity=0.8)
        for cx, cy, sx, sy in ((12, 12, 1, 1), (100, 12, -1, 1), (12, 100, 1, -1), (100, 100, -1, -1)):
            s.path(f"M{cx},{cy + sy * 18} V{cy} H{cx + sx * 18}", fill="none", stroke=VERM, stroke_width=4, stroke_linecap="square")
    return s


def item_bar():
    """The strip behind the item slots along the bottom of the screen."""
    w, h = 720, 180
    s = Svg(w, h, "r")
    s.rect(0, 0, w, h, fill=s.lin(0, 0, 0, h, [(0, INK, 0), (0.25, INK, 0.75), (1, INK, 0.95)]))
    s.path("M0,34 C180,26 540,26 720,34", fill="none", stroke=GOLD, stroke_width=1.6, stroke_opacity=0.6)
    s.path("M0,40 C180,32 540,32 720,40", fill="none", stroke=GOLD, stroke_width=0.8, stroke_opacity=0.35, stroke_dasharray="20 4 3 4")
    ink_wash(s, "itembar", 0, 60, 720, 180, "#2e2a24", 10, (0.1, 0.25), (60, 160), 0.3)
    return s


def dialog_box():
    w, h = 680, 300
    s = Svg(w, h, "d")
    s.path(rounded_rect(8, 14, w - 12, h - 16, 18), fill="#000", fill_opacity=0.5)
    lacquer(s, 4, 8, w - 10, h - 14, "dialog", 18, op=0.93)
    # a torn paper strip under the text area gives the box its page feel
    s.path(rounded_rect(34, 50, w - 72, h - 104, 6), fill=PAPER, fill_opacity=0.05)
    s.path(f"M{w - 70},{h - 42} l14,12 l14,-12", fill="none", stroke=GLOW, stroke_width=3, stroke_linecap="round", stroke_linejoin="round",
           stroke_opacity=0.85)
    seal(s, w - 78, 44, 26, "dialog", op=0.8)
    return s


def name_plate():
    w, h = 220, 64
    s = Svg(w, h, "n")
    s.path(rounded_rect(4, 6, w - 6, h - 8, 8), fill="#000", fill_opacity=0.45)
    shape = poly([(14, 2), (w - 14, 2), (w - 2, h / 2 - 2), (w - 14, h - 6), (14, h - 6), (2, h / 2 - 2)])
    s.path(shape, fill=s.lin(0, 0, 0, h, [(0, "#9a2b24"), (1, "#5a1612")]))
    s.path(poly([(18, 8), (w - 18, 8), (w - 9, h / 2 - 2), (w - 18, h - 12), (18, h - 12), (9, h / 2 - 2)]), fill="none", stroke=GLOW,
           stroke_width=1.4, stroke_opacity=0.75)
    g = rng("plate")
    for _ in range(6):
        s.path(blob(g, g.uniform(30, w - 30), g.uniform(14, h - 16), g.uniform(10, 30), g.uniform(2, 5), 0.3, 7), fill="#000",
               fill_opacity=fmt(g.uniform(0.06, 0.14)))
    return s


def portrait_frame():
    """An arched memorial-portrait frame; the portrait (240 x 280) sits at (10, 10)."""
    w, h = 260, 300
    s = Svg(w, h, "o")
    outer = f"M4,296 V70 A66,66 0 0 1 70,4 H190 A66,66 0 0 1 256,70 V296Z"
    inner = f"M14,288 V74 A58,58 0 0 1 72,14 H188 A58,58 0 0 1 246,74 V288Z"
    s.path(outer + " " + inner, fill=s.lin(0, 0, w, h, [(0, "#2e2620"), (1, "#0d0b09")]), fill_rule="evenodd")
    s.path(inner, fill="none", stroke=GOLD, stroke_width=1.6, stroke_opacity=0.85)
    s.path(outer, fill="none", stroke="#000", stroke_width=2.5)
    s.path("M60,6 q70,-8 140,0", fill="none", stroke=GLOW, stroke_width=1.2, stroke_opacity=0.35)
    # black mourning ribbon knot on the top
    s.path("M130,8 l-26,-2 l8,14Z M130,8 l26,-2 l-8,14Z", fill=INK, stroke="#000", stroke_width=1)
    s.circle(130, 9, 6, fill=INK)
    return s


def panel(w, h, name, seal_mark=True):
    s = Svg(w, h, name[0])
    s.path(rounded_rect(10, 16, w - 14, h - 18, 20), fill="#000", fill_opacity=0.55)
    lacquer(s, 4, 6, w - 12, h - 14, name, 20)
    if seal_mark:
        seal(s, w - 54, 52, 30, name, op=0.85)
    return s


def skip_panel():
    """The puzzle-skip confirmation: a paper notice on lacquer."""
    w, h = 600, 420
    s = panel(w, h, "skip", False)
    paper(s, 40, 40, w - 88, h - 170, "skipnote", count=40, edge=0.5, r=4)
    s.path(f"M60,{h - 140} H{w - 68}", stroke=GOLD, stroke_width=1, stroke_opacity=0.5, stroke_dasharray="10 4")
    seal(s, w - 84, 84, 34, "skip")
    return s


def settings_panel():
    w, h = 640, 760
    s = panel(w, h, "settings")
    for y in (250, 440):
        s.path(f"M60,{y} H{w - 68}", stroke=GOLD, stroke_width=0.9, stroke_opacity=0.4, stroke_dasharray="14 3 2 3")
    ink_wash(s, "settingswash", 60, 560, 580, 720, "#4a3a28", 6, (0.05, 0.12), (40, 120), 0.4)
    return s


def slider(part):
    if part == "knob":
        s = Svg(56, 56, "k")
        s.circle(29, 31, 24, fill="#000", fill_opacity=0.45)
        coin(s, 28, 28, 24, "knob")
        return s
    w, h = 400, 28
    s = Svg(w, h, "l" + part[0])
    if part == "track":
        s.path(rounded_rect(1, 3, w - 2, h - 4, 11), fill="#000", fill_opacity=0.55)
        s.path(rounded_rect(2, 4, w - 4, h - 8, 10), fill=INK2, stroke="#4b4032", stroke_width=1.5)
        for x in range(40, w, 40):
            s.path(f"M{x},9 V{h - 9}", stroke=GOLD, stroke_width=1, stroke_opacity=0.35)
    else:
        # square ends: a horizontal fill cuts this image, and a rounded right
        # end would look chopped at every level but full
        s.rect(2, 5, w - 4, h - 10, fill=s.lin(0, 0, w, 0, [(0, VERM2), (0.6, AMBER), (1, GLOW)]))
        s.rect(2, 6, w - 4, 4, fill="#fff", fill_opacity=0.18)
    return s


def check(part):
    s = Svg(56, 56, "x" + part[0])
    if part == "box":
        s.path(rounded_rect(6, 8, 46, 46, 8), fill="#000", fill_opacity=0.45)
        s.path(rounded_rect(4, 4, 46, 46, 8), fill=INK2, stroke=GOLD, stroke_width=2)
        s.path(rounded_rect(9, 9, 36, 36, 5), fill="none", stroke=GOLD, stroke_width=0.8, stroke_opacity=0.5)
    else:
        s.path(brush([(10, 28), (22, 42), (48, 8)], 9, (0.6, 1.0, 0.7, 0.15)), fill=VERM)
        s.path(brush([(11, 29), (23, 42), (47, 10)], 10, (0.6, 1.0, 0.7, 0.15)), fill=VERM, fill_opacity=0.3)
    return s


def loading(part):
    w, h = 520, 36
    s = Svg(w, h, "g" + part[0])
    if part == "frame":
        s.path(rounded_rect(1, 3, w - 2, h - 4, 8), fill="#000", fill_opacity=0.5)
        s.path(rounded_rect(2, 2, w - 4, h - 6, 8), fill=INK2, fill_opacity=0.9, stroke=GOLD, stroke_width=1.6)
        s.path(rounded_rect(6, 6, w - 12, h - 14, 5), fill="none", stroke="#000", stroke_width=1.5, stroke_opacity=0.6)
    else:
        s.rect(6, 7, w - 12, h - 16, fill=s.lin(0, 0, w, 0, [(0, VERM2), (0.55, VERM), (1, AMBER)]))
        s.rect(6, 8, w - 12, 3, fill=GLOW, fill_opacity=0.35)
        g = rng("loadfill")
        for _ in range(14):
            x = g.uniform(10, w - 20)
            s.path(blob(g, x, g.uniform(12, 22), g.uniform(6, 20), 2, 0.3, 6), fill=INK, fill_opacity=fmt(g.uniform(0.08, 0.2)))
    return s


def toast():
    w, h = 560, 96
    s = Svg(w, h, "w")
    s.path(rounded_rect(0, 4, w, h - 8, 44), fill=s.lin(0, 0, w, 0, [(0, INK, 0), (0.12, INK, 0.88), (0.88, INK, 0.88), (1, INK, 0)]))
    s.path(f"M60,12 H{w - 60}", stroke=GOLD, stroke_width=1.2, stroke_opacity=0.55)
    s.path(f"M60,{h - 12} H{w - 60}", stroke=GOLD, stroke_width=1.2, stroke_opacity=0.55)
    s.path(f"M44,{h / 2} l8,-8 l8,8 l-8,8Z", fill=VERM)
    s.path(f"M{w - 60},{h / 2} l8,-8 l8,8 l-8,8Z", fill=VERM)
    return s


def arrow():
    """The map's direction arrow: a brush chevron with a lantern glow under it.
    Points up; the map rotates it."""
    s = Svg(96, 96, "e")
    s.circle(48, 50, 44, fill=s.rad(48, 50, 46, [(0, AMBER, 0.35), (0.6, AMBER, 0.12), (1, AMBER, 0)]))
    s.path(brush([(20, 62), (48, 26), (76, 62)], 16, (0.5, 1.0, 0.5)), fill=INK, fill_opacity=0.6, transform="translate(2,4)")
    s.path(brush([(20, 62), (48, 26), (76, 62)], 14, (0.5, 1.0, 0.5)), fill=BONE)
    s.path(brush([(34, 78), (48, 60), (62, 78)], 8, (0.5, 1.0, 0.5)), fill=BONE, fill_opacity=0.6)
    return s


def eyelid(upper):
    """Eyelids are 720 x 900: at rest the two meet with 100 px of overlap, so
    their curved edges never leave a gap at the sides."""
    w, h = 720, 900
    s = Svg(w, h, "u" if upper else "v")
    if upper:
        edge = "M0,0 H720 V800 C560,880 160,880 0,800Z"
        rim = "M0,800 C160,880 560,880 720,800"
        glow = s.lin(0, 640, 0, 880, [(0, "#000", 1), (0.7, "#1a0706", 1), (1, "#3a0e0b", 1)])
    else:
        edge = "M0,900 H720 V100 C560,20 160,20 0,100Z"
        rim = "M0,100 C160,20 560,20 720,100"
        glow = s.lin(0, 260, 0, 20, [(0, "#000", 1), (0.7, "#1a0706", 1), (1, "#3a0e0b", 1)])
    s.path(edge, fill=glow)
    s.path(rim, fill="none", stroke="#4a1410", stroke_width=6, stroke_opacity=0.6)
    g = rng("lash" + str(upper))
    for i in range(46):
        t = (i + 0.5) / 46
        x = 20 + t * 680
        y = (800 + 80 * (1 - (2 * t - 1) ** 2) * 0.75) if upper else (100 - 80 * (1 - (2 * t - 1) ** 2) * 0.75)
        ln = g.uniform(18, 34) * (1 - abs(2 * t - 1) * 0.5)
        dx = (t - 0.5) * 24
        sy = 1 if upper else -1
        s.path(f"M{fmt(x)},{fmt(y)} q{fmt(dx * 0.3)},{fmt(sy * ln * 0.6)} {fmt(dx)},{fmt(sy * ln)}", fill="none", stroke="#000",
               stroke_width=fmt(g.uniform(2, 3.4)), stroke_linecap="round")
    return s


def night_sky(s, w, h, seed, moon=(560, 240)):
    s.rect(0, 0, w, h, fill=s.lin(0, 0, 0, h, [(0, "#06070a"), (0.45, "#121922"), (0.7, "#1a232b"), (1, "#07090b")]))
    mx, my = moon
    s.circle(mx, my, 260, fill=s.rad(mx, my, 260, [(0, "#c9c2a8", 0.35), (0.3, "#7a8088", 0.12), (1, "#000", 0)]))
    s.circle(mx, my, 58, fill=s.rad(mx - 14, my - 16, 70, [(0, "#f1ead2"), (0.7, "#cfc6a8"), (1, "#9d967f")]))
    g = rng(seed + "moon")
    for _ in range(5):
        s.path(blob(g, mx + g.uniform(-30, 30), my + g.uniform(-30, 30), g.uniform(6, 16), g.uniform(5, 12), 0.3, 7), fill="#8a826c",
               fill_opacity=fmt(g.uniform(0.15, 0.3)))
    # thin clouds drawn across the moon
    for i in range(9):
        y = my - 50 + i * 14 + g.uniform(-6, 6)
        s.path(blob(g, mx + g.uniform(-90, 50), y, g.uniform(110, 220), g.uniform(5, 14), 0.25, 10), fill="#0c1016",
               fill_opacity=fmt(g.uniform(0.12, 0.3)))


def mountains(s, w, y, amp, col, op, seed, step=60):
    g = rng("mtn" + seed)
    pts = [(-20, y + amp)]
    x = -20
    while x < w + 40:
        pts.append((x, y + g.uniform(-amp, amp * 0.3)))
        x += step * g.uniform(0.6, 1.3)
    d = smooth_open(pts) + f" L{w + 40},{fmt(y + amp * 6)} L-20,{fmt(y + amp * 6)}Z"
    s.path(d, fill=col, fill_opacity=fmt(op))


def title_bg():
    w, h = 720, 1600
    s = Svg(w, h, "T")
    night_sky(s, w, h, "title", (190, 300))
    mountains(s, w, 780, 90, "#1c242d", 0.9, "t1", 110)
    ink_wash(s, "titlemist1", -40, 760, 760, 900, "#56606b", 16, (0.05, 0.14), (90, 220), 0.25)
    mountains(s, w, 900, 50, "#10151b", 1, "t2", 80)
    # the river: a still band with the moon's broken reflection
    s.rect(0, 960, w, 640, fill=s.lin(0, 960, 0, 1600, [(0, "#1b272d"), (0.5, "#0c1215"), (1, "#040506")]))
    s.rect(0, 900, w, 120, fill=s.lin(0, 900, 0, 1020, [(0, "#3a444e", 0), (0.55, "#3a444e", 0.55), (1, "#3a444e", 0)]))
    g = rng("titleriver")
    for i in range(26):
        y = 980 + i * 14 + g.uniform(-3, 3)
        ww = 70 - i * 2 + g.uniform(-10, 10)
        s.path(f"M{fmt(190 - ww)},{fmt(y)} h{fmt(2 * ww)}", stroke="#d8d0b4", stroke_width=fmt(3 - i * 0.08), stroke_opacity=fmt(0.45 - i * 0.014),
               stroke_linecap="round")
    for i in range(40):
        y = g.uniform(980, 1560)
        x = g.uniform(-20, 740)
        s.path(f"M{fmt(x)},{fmt(y)} h{fmt(g.uniform(30, 120))}", stroke="#5a6a72", stroke_width=1.2, stroke_opacity=fmt(g.uniform(0.1, 0.3)),
               stroke_linecap="round")
    # a small boat with the lantern: the one warm light on the screen
    s.path("M420,1130 Q500,1152 600,1126 L588,1142 Q500,1166 432,1144Z", fill="#050607")
    s.path("M520,1128 L522,1040", stroke="#050607", stroke_width=3)
    lantern(s, 540, 1060, 34, True, "boat")
    s.circle(540, 1060, 120, fill=s.rad(540, 1060, 120, [(0, AMBER, 0.35), (1, AMBER, 0)]))
    s.path("M470,1170 q60,8 130,0", fill="none", stroke=AMBER, stroke_width=3, stroke_opacity=0.35, stroke_linecap="round")
    s.path("M500,1190 q40,5 80,0", fill="none", stroke=AMBER, stroke_width=2, stroke_opacity=0.25, stroke_linecap="round")
    s.path("M452,1138 q-6,-34 12,-46 q14,9 10,46Z", fill="#050607")  # a figure at the bow, back turned
    # reeds in the foreground
    for i in range(36):
        x = g.uniform(-10, 300) if i % 2 else g.uniform(520, 730)
        top = g.uniform(1240, 1400)
        bend = g.uniform(-30, 30)
        s.path(brush([(x, 1610), (x + bend * 0.4, (top + 1610) / 2), (x + bend, top)], g.uniform(4, 8), (1, 0.8, 0.5, 0.1)), fill="#030405")
    ink_wash(s, "titlemist2", -60, 1180, 780, 1320, "#8a949c", 14, (0.03, 0.08), (120, 260), 0.2)
    # the title: two brush characters, written top to bottom in bone white
    s.rect(0, 0, w, h, fill=s.rad(430, 520, 300, [(0, "#000", 0.35), (1, "#000", 0)]))
    s.path(outlines.path("幽河", outlines.BRUSH_FILE, 250, 450, 210, vertical=True, spacing=1.08), fill=BONE)
    seal(s, 600, 790, 58, "title")
    s.rect(0, 1400, w, 200, fill=s.lin(0, 1400, 0, 1600, [(0, "#000", 0), (1, "#000", 0.7)]))
    return s


def ad_bg():
    """The sponsored break: a notice pasted on a dark wall. The countdown,
    the text and the close button are drawn by the game over it."""
    w, h = 720, 1600
    s = Svg(w, h, "A")
    s.rect(0, 0, w, h, fill=s.lin(0, 0, 0, h, [(0, "#101216"), (1, "#050607")]))
    g = rng("adwall")
    for row in range(0, h, 64):
        off = 0 if (row // 64) % 2 == 0 else 60
        for x in range(-off, w, 120):
            s.rect(x + 2, row + 2, 116, 60, fill="#1a1d22", fill_opacity=fmt(g.uniform(0.5, 0.9)))
    ink_wash(s, "adstain", 0, 0, 720, 1600, "#000", 14, (0.2, 0.4), (100, 260), 0.6)
    s.path(poly([(96, 360), (630, 350), (640, 1220), (86, 1236)]), fill="#000", fill_opacity=0.5, transform="translate(8,12)")
    s.begin(transform="rotate(-1.2 360 790)")
    paper(s, 90, 350, 540, 880, "adnotice", count=120, edge=0.6)
    s.rect(120, 380, 480, 820, fill="none", stroke=VERM, stroke_width=4)
    s.rect(132, 392, 456, 796, fill="none", stroke=VERM, stroke_width=1.2)
    s.rect(150, 420, 420, 120, fill=VERM, fill_opacity=0.9)
    s.rect(160, 430, 400, 100, fill="none", stroke=PAPER, stroke_width=1.5, stroke_opacity=0.7)
    s.circle(360, 760, 150, fill="none", stroke=INK, stroke_width=3, stroke_opacity=0.7, stroke_dasharray="2 8")
    s.circle(360, 760, 120, fill=INK, fill_opacity=0.08)
    s.path("M330,700 L410,760 L330,820Z", fill=INK, fill_opacity=0.75)
    for y in (980, 1030, 1080):
        s.path(f"M180,{y} H540", stroke=PAPER3, stroke_width=2, stroke_opacity=0.6, stroke_dasharray="18 6")
    seal(s, 540, 1150, 60, "ad")
    s.end()
    for x, y in ((100, 360), (620, 352), (630, 1220), (96, 1230)):
        s.circle(x, y, 9, fill="#3a3026")
        s.circle(x - 2, y - 2, 3, fill=PAPER2, fill_opacity=0.6)
    return s


# --- content examples -------------------------------------------------------

def riverside_map():
    """Map 1000, the riverside at night."""
    w, h = 720, 1600
    s = Svg(w, h, "M")
    night_sky(s, w, h, "map", (520, 220))
    mountains(s, w, 560, 70, "#1a222b", 0.95, "m1", 100)
    ink_wash(s, "mapmist1", -40, 540, 760, 680, "#5a6470", 14, (0.05, 0.12), (90, 200), 0.25)
    # far shore trees
    g = rng("maptrees")
    for i in range(22):
        x = -20 + i * 36 + g.uniform(-10, 10)
        th = g.uniform(40, 110)
        s.path(blob(g, x, 660 - th * 0.5, g.uniform(16, 30), th * 0.6, 0.25, 9), fill="#0c1116")
    s.rect(0, 660, w, 40, fill="#0c1116")
    s.rect(0, 630, w, 110, fill=s.lin(0, 630, 0, 740, [(0, "#3a444e", 0), (0.6, "#3a444e", 0.5), (1, "#3a444e", 0)]))
    # the river
    s.rect(0, 690, w, 420, fill=s.lin(0, 690, 0, 1110, [(0, "#223239"), (0.6, WATER), (1, "#0b1215")]))
    for i in range(22):
        y = 700 + i * 16 + g.uniform(-4, 4)
        ww = 60 - i * 2 + g.uniform(-8, 8)
        s.path(f"M{fmt(520 - ww)},{fmt(y)} h{fmt(2 * ww)}", stroke="#d8d0b4", stroke_width=fmt(2.6 - i * 0.08), stroke_opacity=fmt(0.42 - i * 0.016),
               stroke_linecap="round")
    for _ in range(50):
        y = g.uniform(700, 1100)
        s.path(f"M{fmt(g.uniform(-20, 700))},{fmt(y)} h{fmt(g.uniform(20, 100))}", stroke="#6a7a82", stroke_width=1.1,
               stroke_opacity=fmt(g.uniform(0.08, 0.25)), stroke_linecap="round")
    ink_wash(s, "mapmist2", -60, 900, 780, 1080, "#8a949c", 12, (0.03, 0.08), (120, 240), 0.22)
    # near bank: mud, stones and the old landing stage
    bank = smooth_open([(-20, 1080), (120, 1060), (300, 1090), (480, 1070), (620, 1100), (740, 1090)]) + " L740,1620 L-20,1620Z"
    s.path(bank, fill=s.lin(0, 1060, 0, 1600, [(0, "#1c1a17"), (0.3, "#121110"), (1, "#060606")]))
    ink_wash(s, "mapbank", 0, 1100, 720, 1600, "#2e2a22", 22, (0.1, 0.25), (40, 140), 0.45)
    for i in range(5):
        y = 1100 + i * 22
        s.path(poly([(430 + i * 8, y), (560 - i * 4, y - 4), (566 - i * 4, y + 14), (426 + i * 8, y + 18)]), fill="#2a2722", stroke="#0a0a09",
               stroke_width=2)
    for x in (300, 370):
        s.path(f"M{x},1060 V1150", stroke="#0a0908", stroke_width=10)
    s.path("M280,1070 L400,1062 L404,1078 L282,1086Z", fill="#17140f", stroke="#050505", stroke_width=2)
    for k in range(4):
        s.path(f"M{286 + k * 30},1070 l2,14", stroke="#050505", stroke_width=1.5)
    # the weeping willow on the left
    s.path(brush([(90, 1620), (110, 1300), (80, 1040), (130, 820)], 46, (1.0, 0.8, 0.6, 0.3)), fill="#08090a")
    s.path(brush([(100, 980), (200, 860), (300, 820)], 16, (1.0, 0.7, 0.3)), fill="#08090a")
    for i in range(34):
        x0 = 60 + g.uniform(0, 260)
        y0 = 800 + g.uniform(0, 120)
        ln = g.uniform(200, 520)
        s.path(brush([(x0, y0), (x0 + g.uniform(-10, 10), y0 + ln * 0.5), (x0 + g.uniform(-24, 24), y0 + ln)], g.uniform(3, 6), (1, 0.9, 0.5, 0.1)),
               fill="#06080a", fill_opacity=fmt(g.uniform(0.7, 1)))
    # the lantern post by the steps (its glow is the light overlay)
    s.path("M600,1240 V980", stroke="#0a0908", stroke_width=9)
    s.path("M600,990 H650", stroke="#0a0908", stroke_width=6)
    lantern(s, 650, 1040, 56, False, "post")
    # reeds in the foreground, both corners
    for i in range(44):
        x = g.uniform(-10, 240) if i % 3 else g.uniform(560, 730)
        top = g.uniform(1300, 1480)
        bend = g.uniform(-40, 30)
        s.path(brush([(x, 1610), (x + bend * 0.4, (top + 1610) / 2), (x + bend, top)], g.uniform(4, 9), (1, 0.8, 0.5, 0.1)), fill="#030404")
    s.rect(0, 0, w, h, fill=s.rad(360, 800, 900, [(0, "#000", 0), (0.7, "#000", 0.15), (1, "#000", 0.6)]))
    return s


def riverside_light():
    """Light overlay of map 1000: transparent but for the lantern and moon
    glows; drawn over the map and its event objects."""
    w, h = 720, 1600
    s = Svg(w, h, "L")
    s.circle(650, 1040, 260, fill=s.rad(650, 1040, 260, [(0, GLOW, 0.5), (0.25, AMBER, 0.25), (0.7, AMBER, 0.06), (1, AMBER, 0)]))
    s.ellipse(600, 1200, 220, 60, fill=s.rad(600, 1200, 220, [(0, AMBER, 0.18), (1, AMBER, 0)]))
    s.ellipse(520, 860, 140, 260, fill=s.rad(520, 860, 260, [(0, "#d8d0b4", 0.12), (1, "#d8d0b4", 0)]))
    return s


def event_lantern():
    """Event 1001 (style example): the riverside lantern, lit, at map scale."""
    s = Svg(140, 200, "E")
    s.circle(70, 110, 70, fill=s.rad(70, 110, 70, [(0, GLOW, 0.45), (1, AMBER, 0)]))
    lantern(s, 70, 110, 100, True, "event")
    return s


def portrait():
    """Portrait style example: the old woman of the river, ink and wash."""
    w, h = 240, 280
    s = Svg(w, h, "P")
    arch = "M0,280 V62 A62,62 0 0 1 62,0 H178 A62,62 0 0 1 240,62 V280Z"
    s.path(arch, fill=s.lin(0, 0, 0, h, [(0, "#3a342a"), (1, "#0c0b0a")]))
    s.path(arch, fill=s.rad(120, 110, 160, [(0, PAPER2, 0.25), (1, PAPER2, 0)]))
    s.path("M30,290 Q40,200 120,190 Q200,200 212,290Z", fill="#121418")
    s.path("M92,196 L120,250 L148,196", fill="none", stroke="#3a3f46", stroke_width=4)
    face = smooth_closed([(120, 62), (158, 78), (166, 122), (156, 164), (136, 188), (120, 192), (104, 188), (84, 164), (74, 122), (82, 78)])
    s.path(face, fill=s.rad(112, 112, 110, [(0, "#c9c0a8"), (0.7, "#8d8672"), (1, "#4a463c")]))
    s.path("M78,84 Q120,30 164,84 Q150,64 120,62 Q92,64 78,84Z", fill="#cfcabd")
    s.ellipse(120, 48, 30, 20, fill="#bdb8aa")
    for cx in (103, 139):
        s.path(f"M{cx - 12},118 q12,6 24,0", fill="none", stroke=INK, stroke_width=3, stroke_linecap="round")
        s.circle(cx, 121, 3.5, fill=INK)
    s.path("M118,126 q-4,20 2,26", fill="none", stroke="#4a3e30", stroke_width=2, stroke_opacity=0.8)
    s.path("M106,166 q14,-5 28,0", fill="none", stroke="#3a2418", stroke_width=2.5, stroke_linecap="round")
    for y in (92, 100, 140, 150):
        s.path(f"M{98 if y < 120 else 88},{y} q22,{-3 if y < 120 else 4} 44,0", fill="none", stroke="#4a3e30", stroke_width=1, stroke_opacity=0.5)
    s.path(arch, fill=s.rad(120, 130, 170, [(0, "#000", 0), (1, "#000", 0.6)]))
    return s


def story_picture():
    """Story picture style example: a figure on the water steps in fog."""
    w, h = 720, 1600
    s = Svg(w, h, "S")
    s.rect(0, 0, w, h, fill=s.lin(0, 0, 0, h, [(0, "#161b20"), (0.5, "#39424a"), (1, "#0b0d0f")]))
    ink_wash(s, "storyfog", -60, 300, 780, 1300, "#9aa3a8", 26, (0.04, 0.1), (120, 300), 0.35)
    for i in range(9):
        y = 1040 + i * 60
        s.path(poly([(140 - i * 14, y), (580 + i * 14, y), (590 + i * 16, y + 56), (130 - i * 16, y + 56)]), fill="#14171a", fill_opacity=fmt(0.6 + i * 0.04),
               stroke="#050607", stroke_width=2)
    s.rect(0, 980, w, 70, fill=s.lin(0, 980, 0, 1050, [(0, "#2a363c", 0), (1, "#1a2226", 0.9)]))
    # the figure: long hair, white robe, head bowed, standing where the water starts
    s.path("M360,640 C330,650 320,700 316,760 L300,1010 Q360,1030 420,1010 L404,760 C400,700 390,650 360,640Z", fill="#cfcdc2", fill_opacity=0.85)
    s.path("M360,600 C318,600 312,660 318,720 L320,860 Q334,800 340,700 L380,700 Q386,800 400,860 L402,720 C408,660 402,600 360,600Z", fill="#050506")
    s.path("M300,1010 Q360,1030 420,1010 Q360,1050 300,1010Z", fill="#000", fill_opacity=0.5)
    ink_wash(s, "storyfog2", -60, 900, 780, 1100, "#c0c6c8", 14, (0.04, 0.1), (120, 260), 0.2)
    s.path("M120,1300 q40,-6 80,0 M540,1380 q30,-5 60,0", fill="none", stroke=VERM, stroke_width=3, stroke_opacity=0.7)  # paper money in the water
    s.rect(0, 0, w, h, fill=s.rad(360, 800, 900, [(0, "#000", 0), (0.6, "#000", 0.2), (1, "#000", 0.85)]))
    return s


def phone_picture():
    """Phone picture style example: a dark, noisy snapshot of a corridor."""
    w, h = 520, 920
    s = Svg(w, h, "H")
    s.rect(0, 0, w, h, fill="#0e1113")
    s.path(poly([(0, 0), (200, 300), (200, 640), (0, 920)]), fill="#1d2226")
    s.path(poly([(520, 0), (320, 300), (320, 640), (520, 920)]), fill="#171b1e")
    s.path(poly([(200, 640), (320, 640), (520, 920), (0, 920)]), fill="#23282b")
    s.rect(200, 300, 120, 340, fill=s.lin(0, 300, 0, 640, [(0, "#050607"), (1, "#111416")]))
    s.path("M246,460 q14,-20 28,0 l6,160 h-40Z", fill="#000")
    s.circle(260, 448, 14, fill="#000")
    s.circle(260, 120, 26, fill=s.rad(260, 120, 120, [(0, "#c9d4a8", 0.5), (1, "#c9d4a8", 0)]))
    g = rng("phonenoise")
    for _ in range(140):
        x, y = g.uniform(0, w), g.uniform(0, h)
        s.rect(x, y, g.uniform(1, 3), g.uniform(1, 3), fill="#d0d6c0", fill_opacity=fmt(g.uniform(0.05, 0.2)))
    s.rect(0, 0, w, h, fill=s.rad(260, 440, 560, [(0, "#000", 0), (1, "#000", 0.75)]))
    s.circle(470, 44, 8, fill=VERM)
    return s


def hint_page():
    """Hint page style example: an ink sketch on paper - reach the lantern
    with the stick."""
    w, h = 560, 700
    s = Svg(w, h, "K")
    paper(s, 0, 0, w, h, "hintpage", count=60, edge=0.35)
    s.path("M60,560 Q280,520 500,560", fill="none", stroke=INK, stroke_width=3, stroke_opacity=0.8)
    s.path("M400,560 V200 H450", fill="none", stroke=INK, stroke_width=5, stroke_linecap="round")
    s.ellipse(450, 260, 34, 42, fill="none", stroke=INK, stroke_width=3.5)
    s.path("M450,212 V218", stroke=INK, stroke_width=3)
    s.path(brush([(120, 540), (260, 380), (420, 250)], 10, (0.8, 1.0, 0.9, 0.5)), fill="#5a3a1c")
    s.circle(450, 260, 64, fill="none", stroke=VERM, stroke_width=4, stroke_dasharray="16 8", stroke_linecap="round")
    s.path(brush([(180, 300), (260, 230), (340, 230)], 6, (0.4, 1, 0.5)), fill=VERM)
    s.path("M332,216 l16,14 l-18,12", fill="none", stroke=VERM, stroke_width=5, stroke_linecap="round", stroke_linejoin="round")
    s.path(brush([(90, 600), (150, 600)], 5, (0.5, 1, 0.6)), fill=INK)
    s.path(brush([(90, 630), (230, 630)], 5, (0.5, 1, 0.6)), fill=INK, fill_opacity=0.7)
    seal(s, 500, 640, 40, "hintpage")
    return s


def item_key():
    """Item 1 (style example): an old brass key with a red cord."""
    s = Svg(128, 128, "I")
    s.ellipse(66, 70, 50, 46, fill=s.rad(64, 64, 60, [(0, AMBER, 0.22), (1, AMBER, 0)]))
    d = ("M30,64 a20,20 0 1 1 40,0 a20,20 0 1 1 -40,0Z M40,64 a10,10 0 1 0 20,0 a10,10 0 1 0 -20,0Z")
    s.path(d, fill=s.lin(30, 44, 70, 84, [(0, "#e2c078"), (0.5, "#a07a3a"), (1, "#4a3418")]), fill_rule="evenodd", stroke="#2a1c0c", stroke_width=2)
    s.path("M68,60 H112 V70 H68Z", fill=s.lin(0, 60, 0, 70, [(0, "#d2b06a"), (1, "#6a4c22")]), stroke="#2a1c0c", stroke_width=2)
    s.path("M96,70 V84 H104 V70 M84,70 V80 H90 V70", fill="#a07a3a", stroke="#2a1c0c", stroke_width=2)
    s.path("M36,50 q-14,-14 -8,-30 q6,10 14,14", fill="none", stroke=VERM, stroke_width=3.5, stroke_linecap="round")
    s.path("M28,22 l-4,-10 M28,22 l4,-11", stroke=VERM, stroke_width=2.5, stroke_linecap="round")
    s.path("M40,52 q10,-6 20,0", fill="none", stroke=GLOW, stroke_width=2, stroke_opacity=0.6, stroke_linecap="round")
    return s


# --- assembly ---------------------------------------------------------------

UI = {
    "button_normal": lambda: button("plain"),
    "button_pressed": lambda: button("plain", True),
    "button_confirm": lambda: button("confirm"),
    "button_confirm_pressed": lambda: button("confirm", True),
    "button_cancel": lambda: button("cancel"),
    "button_cancel_pressed": lambda: button("cancel", True),
    "button_close": close_button,
    "heart_full": lambda: heart(True),
    "heart_empty": lambda: heart(False),
    "phone_button": phone_button,
    "phone_frame": phone_frame,
    "unread_dot": unread_dot,
    "hint_button": hint_button,
    "hint_book": hint_book,
    "page_prev": lambda: page_arrow(False),
    "page_next": lambda: page_arrow(True),
    "setting_button": setting_button,
    "item_slot": lambda: item_slot(False),
    "item_slot_select": lambda: item_slot(True),
    "item_bar": item_bar,
    "dialog_box": dialog_box,
    "name_plate": name_plate,
    "portrait_frame": portrait_frame,
    "panel": lambda: panel(640, 800, "panel"),
    "skip_panel": skip_panel,
    "settings_panel": settings_panel,
    "slider_track": lambda: slider("track"),
    "slider_fill": lambda: slider("fill"),
    "slider_knob": lambda: slider("knob"),
    "check_box": lambda: check("box"),
    "check_mark": lambda: check("mark"),
    "loading_frame": lambda: loading("frame"),
    "loading_fill": lambda: loading("fill"),
    "toast_bg": toast,
    "eyelid_upper": lambda: eyelid(True),
    "eyelid_lower": lambda: eyelid(False),
    # The jump scare's face is a painting: tools/art/story/scare.py draws
    # it into the Pictures atlas.
    "title_bg": title_bg,
    # The chapter cards are paintings, rendered by tools/art/puzzles/cards.py.
    "ad_bg": ad_bg,
}

EXAMPLES = [
    ("EventIcon", "arrow", arrow),
    ("MapImage", "1000", riverside_map),
    ("LightImage", "1000", riverside_light),
    ("EventIcon", "1001", event_lantern),
    ("NpcImage", "阿婆1", portrait),
    ("StoryImage", "1", story_picture),
    ("PhoneImage", "1", phone_picture),
    ("TipsImage", "1", hint_page),
    ("ItemIcon", "1", item_key),
]


def compose(w, h, parts, prefix):
    """One SVG holding several sprites at given places (for mock screens).
    parts: (svg, x, y, scale)."""
    out = Svg(w, h, prefix)
    for i, (sv, x, y, k) in enumerate(parts):
        text = sv.inner().replace('id="' + sv.prefix, f'id="{prefix}{i}_').replace("url(#" + sv.prefix, f"url(#{prefix}{i}_")
        out.add(f'<g transform="translate({fmt(x)},{fmt(y)}) scale({fmt(k) if k != 1 else 1})">{text}</g>')
    return out


def mocks(made, out_dir):
    """Mock screens to judge the set as a whole (not game assets)."""
    os.makedirs(out_dir, exist_ok=True)
    ui = made["UI"]
    game = [(made["MapImage"]["1000"], 0, 0, 1), (made["LightImage"]["1000"], 0, 0, 1), (made["EventIcon"]["1001"], 580, 930, 1),
            (made["EventIcon"]["arrow"], 312, 1240, 1), (ui["item_bar"], 0, 1420, 1)]
    for i in range(5):
        game.append((ui["item_slot"], 18 + i * 122, 1470, 1))
    game += [(made["ItemIcon"]["1"], 26, 1462, 0.75), (ui["item_slot_select"], 18, 1470, 1)]
    for i in range(5):
        game.append((ui["heart_full" if i < 3 else "heart_empty"], 24 + i * 60, 40, 1))
    game += [(ui["setting_button"], 600, 30, 1), (ui["phone_button"], 580, 150, 1), (ui["hint_button"], 580, 290, 1),
             (ui["dialog_box"], 20, 1100, 1), (made["NpcImage"]["阿婆1"], 40, 830, 1), (ui["portrait_frame"], 30, 820, 1),
             (ui["name_plate"], 40, 1080, 1), (ui["toast_bg"], 80, 560, 1)]
    title = [(ui["title_bg"], 0, 0, 1), (ui["loading_frame"], 100, 1300, 1), (ui["loading_fill"], 100, 1300, 1),
             (ui["button_normal"], 220, 1150, 1), (ui["button_cancel"], 240, 1380, 1)]
    import cards  # the chapter cards are rendered paintings
    choose = [(ui["title_bg"], 0, 0, 1), (ui["panel"], 40, 300, 1.0), (cards.chapter_card(1, False), 60, 380, 0.93),
              (cards.chapter_card(2, False), 60, 680, 0.93), (cards.chapter_card(3, True), 60, 980, 0.93),
              (ui["button_close"], 600, 290, 1)]
    pop = [(made["MapImage"]["1000"], 0, 0, 1), (ui["settings_panel"], 40, 300, 1), (ui["check_box"], 100, 400, 1), (ui["check_mark"], 100, 400, 1),
           (ui["slider_track"], 180, 414, 1), (ui["slider_fill"], 180, 414, 1), (ui["slider_knob"], 430, 400, 1),
           (ui["check_box"], 100, 590, 1), (ui["slider_track"], 180, 604, 1), (ui["slider_knob"], 180, 590, 1),
           (ui["button_confirm"], 100, 900, 1), (ui["button_cancel"], 380, 900, 1), (ui["button_close"], 620, 290, 1),
           (ui["skip_panel"], 60, 1120, 1)]
    book = [(made["MapImage"]["1000"], 0, 0, 1), (ui["hint_book"], 30, 300, 1), (made["TipsImage"]["1"], 80, 450, 1),
            (ui["page_prev"], 40, 1320, 1), (ui["page_next"], 600, 1320, 1), (ui["button_close"], 620, 280, 1)]
    phone = [(made["MapImage"]["1000"], 0, 0, 1), (ui["phone_frame"], 60, 250, 1), (made["PhoneImage"]["1"], 100, 340, 1)]
    eyes = [(made["MapImage"]["1000"], 0, 0, 1), (ui["eyelid_upper"], 0, -480, 1), (ui["eyelid_lower"], 0, 1180, 1)]
    others = [(ui["ad_bg"], 0, 0, 1), (ui["button_close"], 610, 60, 1)]
    story = [(made["StoryImage"]["1"], 0, 0, 1)]
    screens = (("mock_game", game), ("mock_title", title), ("mock_chapters", choose), ("mock_settings", pop),
               ("mock_book", book), ("mock_phone", phone), ("mock_eyes", eyes), ("mock_ad", others), ("mock_story", story))
    sheet = Svg(360 * len(screens), 800, "z")
    for j, (name, parts) in enumerate(screens):
        one = compose(720, 1600, parts, f"m{j}_")
        with open(os.path.join(out_dir, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(one.text())
        sheet.add(f'<g transform="translate({j * 360},0) scale(0.5)">{one.inner()}</g>')
    with open(os.path.join(out_dir, "sheet.svg"), "w", encoding="utf-8") as f:
        f.write(sheet.text())


def main(argv):
    import make_art
    import pipeline
    pipeline.need_pil()
    made = {"UI": {name: fn() for name, fn in UI.items()}}
    for atlas, name, fn in EXAMPLES:
        made.setdefault(atlas, {})[name] = fn()
    pipeline.write([make_art.sprite(atlas, name, lambda svg=svg: svg) for atlas, by in made.items() for name, svg in by.items()])
    if len(argv) > 2 and argv[1] == "--mock":
        mocks(made, argv[2])
    n = sum(len(v) for v in made.values())
    print(f"wrote {n} sprites under {os.path.relpath(SPRITES, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

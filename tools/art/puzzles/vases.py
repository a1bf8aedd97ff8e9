#!/usr/bin/env python3
"""The hall of vases in the 冯 house, and its Buddhist altar:

    python3 tools/art/puzzles/vases.py             # writes assets/sprites/Vases/
    python3 tools/art/puzzles/vases.py --template  # writes assets/templates/VasesGameObj.json

`room` (720 x 1280) is the hall: the long table the row of vases stands on,
the altar with its mirror and dish at the back right, the niche at the back
left where the bottle of well water stands behind `chess_cover`. The vases
are `v<shape>_<painting>` (120 x 280): five shapes (0 梅瓶, 1 玉壶春,
2 the mended white vase, 3 葫芦瓶, 4 天球瓶), the four painted in ink with
one of 梅 兰 竹 菊 and its name written beside it; the mended one (`v2`)
has its lotus only, and its cracks. `card` is the clue card (their order
and paintings), `card_small` the same lying on the table; `shelf` the
puzzle's ground, `altar` the altar close, `crack` the broken mirror over
it, `dish`, `hairpin`, `jade` and `birthpaper` the offerings, `bottle` the
well water. The start and the answer (`START`, `ANSWER`) are written into
the template from here. Deterministic.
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
from svgkit import Svg, blob, fmt, rng  # noqa: E402

ATLAS = "Vases"
VW, VH = 120, 280
ROOM_W, ROOM_H = 720, 1280
ROOM_Y = 40
PAINTINGS = ["梅", "兰", "竹", "菊"]
SHAPES = ["梅瓶", "玉壶春", "观音瓶", "葫芦瓶", "天球瓶"]
MISSING = 2
# the vase each place belongs to is the one of its number; what each must show
ANSWER = {0: 3, 1: 0, 2: 0, 3: 2, 4: 1}  # 梅瓶 菊, 玉壶春 梅, the mended one, 葫芦瓶 竹, 天球瓶 兰
# the puzzle as it stands on every opening: place -> (vase, painting shown)
START = [(4, 3), (0, 0), (2, 0), (3, 1), (1, 2)]
PLACE_X = (-264, -132, 0, 132, 264)
ROW = (0, -150)       # the row's centre in the room (room-local, y up)
ROW_X = (-240, -120, 0, 120, 240)
ROW_VASE = (96, 224)
INK = "#2a3442"
PORCELAIN, PORCELAIN2 = "#e4e0d6", "#b9b4a8"

assert sorted(v for v, _ in START) == list(range(5))


def _outline(shape):
    """The vase's silhouette, base at y = 272, centre x = 60."""
    c = VW / 2
    if shape == 0:   # 梅瓶: small mouth, broad shoulder, narrowing to the foot
        return (f"M{c - 12},14 L{c + 12},14 L{c + 14},30 C{c + 56},44 {c + 58},110 {c + 44},190 "
                f"C{c + 36},236 {c + 28},262 {c + 26},272 L{c - 26},272 C{c - 28},262 {c - 36},236 {c - 44},190 "
                f"C{c - 58},110 {c - 56},44 {c - 14},30Z")
    if shape == 1:   # 玉壶春: flared lip, thin neck, pear body
        return (f"M{c - 26},14 L{c + 26},14 C{c + 14},30 {c + 10},60 {c + 12},96 C{c + 18},130 {c + 58},170 {c + 54},222 "
                f"C{c + 50},256 {c + 30},268 {c + 24},272 L{c - 24},272 C{c - 30},268 {c - 50},256 {c - 54},222 "
                f"C{c - 58},170 {c - 18},130 {c - 12},96 C{c - 10},60 {c - 14},30 {c - 26},14Z")
    if shape == 2:   # 观音瓶: lipped neck, sloping shoulder, slender body
        return (f"M{c - 18},12 L{c + 18},12 L{c + 16},24 C{c + 12},40 {c + 12},66 {c + 16},80 C{c + 46},96 {c + 50},130 "
                f"{c + 44},180 C{c + 38},230 {c + 26},256 {c + 22},272 L{c - 22},272 C{c - 26},256 {c - 38},230 "
                f"{c - 44},180 C{c - 50},130 {c - 46},96 {c - 16},80 C{c - 12},66 {c - 12},40 {c - 16},24Z")
    if shape == 3:   # 葫芦瓶: two bulbs
        return (f"M{c - 10},14 L{c + 10},14 C{c + 12},30 {c + 40},50 {c + 38},90 C{c + 36},112 {c + 18},118 {c + 20},128 "
                f"C{c + 60},148 {c + 60},240 {c + 28},272 L{c - 28},272 C{c - 60},240 {c - 60},148 {c - 20},128 "
                f"C{c - 18},118 {c - 36},112 {c - 38},90 C{c - 40},50 {c - 12},30 {c - 10},14Z")
    # 天球瓶: tall straight neck on a globe
    return (f"M{c - 14},14 L{c + 14},14 L{c + 14},104 C{c + 58},118 {c + 62},222 {c + 30},266 L{c + 26},272 "
            f"L{c - 26},272 L{c - 30},266 C{c - 62},222 {c - 58},118 {c - 14},104Z")


def _painting(s, k, cx, cy, sc=1.0, ink=INK, op=0.85):
    """One of the four gentlemen, in ink, about 60 px across at sc = 1."""
    g = rng(f"paint{k}:{cx}:{cy}")
    w = 2.2 * sc
    if k == 0:  # plum: a crooked branch and five-petal blossoms
        s.path(f"M{cx - 26 * sc},{cy + 30 * sc} C{cx - 10 * sc},{cy + 10 * sc} {cx - 14 * sc},{cy - 6 * sc} {cx + 4 * sc},{cy - 20 * sc} "
               f"L{cx + 22 * sc},{cy - 30 * sc}", stroke=ink, stroke_width=w * 2, fill="none", stroke_opacity=op)
        s.path(f"M{cx - 8 * sc},{cy + 4 * sc} L{cx + 16 * sc},{cy + 6 * sc}", stroke=ink, stroke_width=w, fill="none",
               stroke_opacity=op)
        for bx, by in ((cx + 4, cy - 20), (cx + 22, cy - 30), (cx + 16, cy + 6), (cx - 14, cy + 12)):
            bx, by = cx + (bx - cx) * sc, cy + (by - cy) * sc
            for p in range(5):
                a = math.radians(p * 72 + g.uniform(0, 20))
                s.circle(bx + 5 * sc * math.cos(a), by + 5 * sc * math.sin(a), 3.6 * sc, fill="none", stroke=ink,
                         stroke_width=1.2 * sc, stroke_opacity=op)
            s.circle(bx, by, 1.6 * sc, fill=ui.VERM2, fill_opacity=0.7)
    elif k == 1:  # orchid: long arching leaves and a flower
        for (x0, x1, y1, bend) in ((-10, 30, -30, 20), (-6, -34, -24, -22), (0, 10, -34, 8), (-14, 26, -10, 30)):
            s.path(f"M{cx + x0 * sc},{cy + 30 * sc} Q{cx + (x0 + bend) * sc},{cy} {cx + x1 * sc},{cy + y1 * sc}",
                   stroke=ink, stroke_width=w * 1.3, fill="none", stroke_opacity=op, stroke_linecap="round")
        for a in (-40, 10, 60):
            r = math.radians(a)
            s.ellipse(cx + 8 * sc + 6 * sc * math.cos(r), cy - 8 * sc + 6 * sc * math.sin(r), 6 * sc, 2.5 * sc,
                      fill=ink, fill_opacity=op * 0.8, transform=f"rotate({a} {fmt(cx + 8 * sc)} {fmt(cy - 8 * sc)})")
    elif k == 2:  # bamboo: two jointed stalks, leaves in threes
        for x, h in ((-8, 64), (8, 52)):
            x0 = cx + x * sc
            s.path(f"M{x0},{cy + 32 * sc} L{x0},{cy + (32 - h) * sc}", stroke=ink, stroke_width=w * 1.8,
                   stroke_opacity=op)
            for j in range(1, 4):
                y = cy + (32 - j * h / 4) * sc
                s.path(f"M{x0 - 3 * sc},{y} L{x0 + 3 * sc},{y}", stroke="#f0ece4", stroke_width=1.2 * sc)
        for lx, ly, a in ((8, -18, -30), (8, -18, 10), (8, -18, 50), (-8, -26, 200), (-8, -26, 240), (-8, -8, 170)):
            r = math.radians(a)
            x0, y0 = cx + lx * sc, cy + ly * sc
            s.path(f"M{x0},{y0} Q{x0 + 10 * sc * math.cos(r - 0.3)},{y0 + 10 * sc * math.sin(r - 0.3)} "
                   f"{x0 + 20 * sc * math.cos(r)},{y0 + 20 * sc * math.sin(r)} Q{x0 + 10 * sc * math.cos(r + 0.3)},"
                   f"{y0 + 10 * sc * math.sin(r + 0.3)} {x0},{y0}Z", fill=ink, fill_opacity=op)
    else:  # chrysanthemum: a full flower of long petals and two leaves
        for p in range(18):
            a = math.radians(p * 20)
            s.path(f"M{cx},{cy - 6 * sc} L{cx + 18 * sc * math.cos(a)},{cy - 6 * sc + 14 * sc * math.sin(a)}",
                   stroke=ink, stroke_width=2.4 * sc, stroke_opacity=op, stroke_linecap="round")
        s.circle(cx, cy - 6 * sc, 4 * sc, fill=ink, fill_opacity=op)
        s.path(f"M{cx},{cy + 8 * sc} L{cx - 2 * sc},{cy + 32 * sc}", stroke=ink, stroke_width=w, stroke_opacity=op)
        for sgn in (-1, 1):
            s.path(f"M{cx - sc},{cy + 20 * sc} q{sgn * 10 * sc},{-8 * sc} {sgn * 18 * sc},{-2 * sc} "
                   f"q{-sgn * 8 * sc},{8 * sc} {-sgn * 18 * sc},{2 * sc}Z", fill=ink, fill_opacity=op * 0.8)


def _crackle(s, d, seed, n=7):
    g = rng(seed)
    s.begin(clip_path=pt.clip(s, d))
    for _ in range(n):
        x, y = g.uniform(20, VW - 20), g.uniform(40, VH - 30)
        pts = [(x, y)]
        for _ in range(4):
            x += g.uniform(-16, 16)
            y += g.uniform(10, 26)
            pts.append((x, y))
        s.path("M" + " L".join(f"{fmt(a)},{fmt(b)}" for a, b in pts), stroke="#3a3630", stroke_width=1.6,
               fill="none", stroke_opacity=0.8)
    s.end()


def vase(shape, painting):
    s = Svg(VW, VH, f"v{shape}{painting}")
    d = _outline(shape)
    s.ellipse(VW / 2, VH - 6, 44, 6, fill="#000", fill_opacity=0.45, filter=pt.blur(s, 3))
    s.path(d, fill=s.lin(0, 0, VW, 0, [(0, PORCELAIN2), (0.35, PORCELAIN), (0.7, "#d2cdc2"), (1, "#8a867c")]))
    s.begin(clip_path=pt.clip(s, d))
    pt.mottle(s, 0, 0, VW, VH, f"glaze{shape}", "#8a867c", 0.18, 0.04)
    # the glaze's shine, a soft streak on the left
    s.path(f"M{VW * 0.3},40 C{VW * 0.22},120 {VW * 0.24},200 {VW * 0.32},260", stroke="#fff", stroke_width=8,
           stroke_opacity=0.35, fill="none", filter=pt.blur(s, 3))
    cy = {0: 120, 1: 200, 2: 170, 3: 196, 4: 196}[shape]
    if shape == MISSING:
        _painting_lotus(s, VW / 2, cy)
    else:
        _painting(s, painting, VW / 2 - 4, cy, 0.9)
        # the painting's name, written small beside it, and a red seal
        pt.vtext(s, VW / 2 + 30, cy - 34, PAINTINGS[painting], 15, INK, pt.BRUSH, op=0.9)
        s.rect(VW / 2 + 24, cy - 12, 11, 11, fill=ui.VERM, fill_opacity=0.8)
    # bands at the lip and the foot
    s.rect(0, 12, VW, 6, fill=INK, fill_opacity=0.55)
    s.rect(0, VH - 16, VW, 5, fill=INK, fill_opacity=0.45)
    s.end()
    if shape == MISSING:
        _crackle(s, d, "mended", 9)
    s.path(d, fill="none", stroke="#3a3630", stroke_width=1.5, stroke_opacity=0.8)
    # the opening
    s.ellipse(VW / 2, 14, {0: 12, 1: 26, 2: 18, 3: 10, 4: 14}[shape], 4, fill="#15120f")
    pt.grain(s, 0, 0, VW, VH, f"vgrain{shape}{painting}", 0.08)
    return s


def _painting_lotus(s, cx, cy, sc=1.0, ink=INK, op=0.85):
    for a in (-50, -25, 0, 25, 50):
        s.path(f"M{cx},{cy + 4 * sc} Q{cx + 16 * sc * math.sin(math.radians(a)) - 8 * sc},{cy - 14 * sc} "
               f"{cx + 22 * sc * math.sin(math.radians(a))},{cy - 22 * sc * math.cos(math.radians(a))} "
               f"Q{cx + 16 * sc * math.sin(math.radians(a)) + 8 * sc},{cy - 14 * sc} {cx},{cy + 4 * sc}Z",
               fill="none", stroke=ink, stroke_width=1.8 * sc, stroke_opacity=op)
    s.path(f"M{cx},{cy + 4 * sc} C{cx + 2 * sc},{cy + 20 * sc} {cx - 4 * sc},{cy + 34 * sc} {cx},{cy + 46 * sc}",
           stroke=ink, stroke_width=2 * sc, fill="none", stroke_opacity=op)
    s.ellipse(cx + 18 * sc, cy + 40 * sc, 16 * sc, 5 * sc, fill=ink, fill_opacity=op * 0.7)


def card(small=False):
    """The clue card: the five in their order, each with its painting."""
    w, h = (140, 100) if small else (600, 860)
    s = Svg(w, h, "cs" if small else "cb")
    if small:
        s.rect(6, 10, w - 8, h - 12, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 4))
    pt.paper(s, 0, 0, w - 6, h - 8, "vasecard" + str(small), edge=0.45, r=4)
    if small:
        for i in range(5):
            s.begin(transform=f"translate({12 + i * 24},{28}) scale(0.16)")
            s.path(_outline(i), fill="none", stroke=INK, stroke_width=8)
            s.end()
        pt.text(s, (w - 6) / 2, 22, "瓶序", 16, INK, pt.BRUSH, op=0.85)
        return s
    pt.text(s, (w - 6) / 2, 92, "瓶 序", 64, INK, pt.BRUSH, op=0.9)
    pt.text(s, (w - 6) / 2, 140, "自左至右", 28, "#4a3a28", pt.KAI, op=0.85)
    for i in range(5):
        x = 30 + i * 110
        s.begin(transform=f"translate({x},{200}) scale(0.85)")
        s.path(_outline(i), fill="#efe8d8", stroke=INK, stroke_width=2.5)
        cy = {0: 120, 1: 200, 2: 170, 3: 196, 4: 196}[i]
        if i == MISSING:
            _painting_lotus(s, VW / 2, cy, 1.0, INK, 0.8)
        else:
            _painting(s, ANSWER[i], VW / 2 - 4, cy, 0.9, INK, 0.8)
        s.end()
        name = "莲" if i == MISSING else PAINTINGS[ANSWER[i]]
        pt.text(s, x + 51, 500, name, 52, INK, pt.BRUSH, op=0.9)
        pt.vtext(s, x + 51, 530, SHAPES[i], 24, "#4a3a28", pt.KAI, op=0.8)
    pt.seal(s, w - 90, h - 90, 64, "冯氏", seed="vasecardseal")
    return s


def shelf():
    s = Svg(720, 1600, "vsh")
    s.rect(0, 0, 720, 1600, fill=s.lin(0, 0, 0, 1600, [(0, "#15130f"), (0.5, "#221b14"), (1, "#0e0b08")]))
    pt.wood_grain(s, 0, 0, 720, 1600, "vshelfwall", "#000", 0.4, vertical=True)
    # the shelf board the five stand on, and the back boards
    top = 800 + 150
    s.rect(0, top - 6, 720, 40, fill=s.lin(0, top, 0, top + 40, [(0, "#4a3220"), (1, "#1a110a")]))
    s.rect(0, top + 34, 720, 10, fill="#000", fill_opacity=0.6)
    for x in (-264, -132, 0, 132, 264):
        pt.glow(s, 360 + x, top - 150, 260, ui.AMBER, 0.08)
        s.ellipse(360 + x, top, 56, 8, fill="#000", fill_opacity=0.35)
    s.rect(20, 430, 680, 6, fill=ui.GOLD2, fill_opacity=0.5)
    pt.glow(s, 360, 820, 900, "#d8c9a6", 0.08)
    pt.grain(s, 0, 0, 720, 1600, "vshelfgrain", 0.12)
    pt.vignette(s, 720, 1600, 0.65)
    return s


def room():
    s = Svg(ROOM_W, ROOM_H, "vr")
    W, H = ROOM_W, ROOM_H
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H, [(0, "#14161a"), (0.6, "#1c1e22"), (1, "#0c0d10")]))
    pt.mottle(s, 0, 0, W, H, "vroomwall", "#3b4553", 0.35, 0.01)
    # the floor
    s.rect(0, 980, W, H - 980, fill=s.lin(0, 980, 0, H, [(0, "#201a14"), (1, "#0c0a08")]))
    pt.wood_grain(s, 0, 980, W, H - 980, "vroomfloor", "#000", 0.4)
    # the niche at the back left, where the bottle stands
    s.rect(50, 170, 240, 330, fill="#08080a", stroke=ui.GOLD2, stroke_width=4)
    pt.glow(s, 170, 340, 260, "#d8c9a6", 0.05)
    # the altar at the back right: a red-brown cabinet, the mirror on it
    ax, ay = 360 + 170, 180
    s.rect(ax - 150, ay + 230, 300, 980 - ay - 230, fill=s.lin(0, ay + 230, 0, 980, [(0, "#4a1c14"), (1, "#140806")]),
           stroke="#000", stroke_width=3)
    pt.wood_grain(s, ax - 150, ay + 230, 300, 980 - ay - 230, "valtar", "#000", 0.35)
    s.rect(ax - 120, ay + 270, 240, 150, fill="none", stroke=ui.GOLD2, stroke_width=3, stroke_opacity=0.7)
    pt.text(s, ax, ay + 364, "佛", 80, ui.GOLD, pt.BRUSH, op=0.5)
    # the high shelf along the wall: rows of small white vases, a red slip on each
    s.rect(0, 110, W, 14, fill="#2a1c12")
    g = rng("highshelf")
    for k in range(14):
        x = 26 + k * 50 + g.uniform(-4, 4)
        h = g.uniform(40, 60)
        s.path(f"M{x - 8},{110 - h} L{x + 8},{110 - h} C{x + 22},{110 - h * 0.6} {x + 20},{104} {x + 12},110 L{x - 12},110 "
               f"C{x - 20},104 {x - 22},{110 - h * 0.6} {x - 8},{110 - h}Z", fill="#8a867c", fill_opacity=0.55)
        s.rect(x - 4, 110 - h * 0.45, 8, 12, fill=ui.VERM2, fill_opacity=0.6)
    s.rect(ax - 160, ay + 220, 320, 20, fill="#2a1410")
    s.circle(ax, ay + 120, 92, fill="#0b0c0f", stroke=ui.GOLD, stroke_width=6)
    s.circle(ax, ay + 120, 80, fill=s.rad(ax - 30, ay + 90, 120, [(0, "#4a5462"), (1, "#14161a")]))
    s.path(f"M{ax - 40},{ay + 70} L{ax + 10},{ay + 60} L{ax - 50},{ay + 110}Z", fill="#fff", fill_opacity=0.08)
    for cx in (ax - 120, ax + 120):
        s.rect(cx - 6, ay + 170, 12, 50, fill="#d8c9a6")
        s.ellipse(cx, ay + 162, 5, 11, fill=ui.GLOW)
        pt.glow(s, cx, ay + 160, 180, ui.AMBER, 0.3)
    # the dish in front of the mirror
    s.ellipse(ax, ay + 222, 70, 12, fill="#6b6458", stroke="#2a2824", stroke_width=2)
    # the long table the row stands on
    ty = H / 2 - ROW[1] + ROW_VASE[1] / 2 - 6
    s.rect(20, ty, W - 40, 34, fill=s.lin(0, ty, 0, ty + 34, [(0, "#4a3220"), (1, "#1a110a")]))
    s.rect(40, ty + 34, 20, 220, fill="#140d08")
    s.rect(W - 60, ty + 34, 20, 220, fill="#140d08")
    pt.glow(s, 360, ty - 100, 700, ui.AMBER, 0.12)
    for x in ROW_X:
        s.ellipse(360 + x, ty + 2, 40, 6, fill="#000", fill_opacity=0.4)
    # the gap: a ring in the dust where a vase stood
    s.ellipse(360, ty + 2, 34, 6, fill="none", stroke="#8a7654", stroke_width=2, stroke_opacity=0.6)
    pt.fog(s, 0, 0, W, H, "vroomfog", "#3b4553", 0.2)
    pt.grain(s, 0, 0, W, H, "vroomgrain", 0.12)
    pt.vignette(s, W, H, 0.55)
    return s


def chess_cover():
    s = Svg(240, 330, "vcc")
    s.rect(0, 0, 240, 330, fill="#2a1a10", stroke=ui.GOLD2, stroke_width=6)
    n = 8
    cw, ch = 220 / n, 310 / n
    for i in range(n):
        for j in range(n):
            if (i + j) % 2 == 0:
                s.rect(10 + i * cw, 10 + j * ch, cw, ch, fill="#0e0a07")
            else:
                s.rect(10 + i * cw, 10 + j * ch, cw, ch, fill="#8a7654")
    pt.mottle(s, 0, 0, 240, 330, "vcover", "#1a110a", 0.4, 0.03)
    s.circle(120, 165, 30, fill=ui.VERM2, stroke="#000", stroke_width=2)
    pt.text(s, 120, 176, "帅", 32, "#ece2c8", pt.SERIF, weight="bold")
    return s


def bottle():
    s = Svg(120, 220, "vbt")
    s.ellipse(60, 212, 40, 6, fill="#000", fill_opacity=0.5)
    body = "M44,20 L76,20 L76,60 C104,76 108,110 106,150 L104,200 C100,212 20,212 16,200 L14,150 C12,110 16,76 44,60Z"
    s.path(body, fill="#9aa3ad", fill_opacity=0.35, stroke="#c9d2dc", stroke_width=2, stroke_opacity=0.6)
    s.path("M16,120 C40,114 80,126 106,118 L104,200 C100,212 20,212 16,200Z", fill="#6b7480", fill_opacity=0.45)
    s.rect(46, 8, 28, 16, fill="#6f5a36")
    s.rect(34, 130, 52, 50, fill=ui.VERM2)
    pt.vtext(s, 60, 132, "井水", 20, "#ece2c8", pt.BRUSH, op=0.9)
    s.path("M30,70 C24,100 24,150 28,190", stroke="#fff", stroke_width=4, stroke_opacity=0.3, fill="none")
    return s


def altar():
    s = Svg(720, 1600, "val")
    s.rect(0, 0, 720, 1600, fill=s.lin(0, 0, 0, 1600, [(0, "#100c0a"), (1, "#080606")]))
    pt.mottle(s, 0, 0, 720, 1600, "valtarwall", "#3a2a1a", 0.3, 0.01)
    # the cabinet's top and front
    s.rect(40, 900, 640, 700, fill=s.lin(0, 900, 0, 1600, [(0, "#4a1c14"), (1, "#140806")]), stroke="#000",
           stroke_width=4)
    pt.wood_grain(s, 40, 900, 640, 700, "valtarfront", "#000", 0.35)
    s.rect(20, 880, 680, 40, fill="#2a1410", stroke=ui.GOLD2, stroke_width=3)
    pt.text(s, 360, 1120, "南无阿弥陀佛", 44, ui.GOLD, pt.BRUSH, op=0.55)
    # the mirror in its frame
    s.circle(360, 520, 262, fill="#000", fill_opacity=0.6, filter=pt.blur(s, 12))
    s.circle(360, 520, 250, fill="#1a1410", stroke=ui.GOLD, stroke_width=10)
    s.circle(360, 520, 226, fill=s.rad(300, 440, 320, [(0, "#5a6472"), (0.6, "#2a3038"), (1, "#101216")]))
    s.path("M250,360 L330,340 L230,460Z", fill="#fff", fill_opacity=0.07)
    # candles either side
    for cx in (110, 610):
        s.rect(cx - 14, 720, 28, 160, fill="#d8c9a6")
        s.ellipse(cx, 708, 10, 22, fill=ui.GLOW)
        pt.glow(s, cx, 700, 380, ui.AMBER, 0.35)
    pt.glow(s, 360, 900, 600, ui.AMBER, 0.12)
    pt.grain(s, 0, 0, 720, 1600, "valtargrain", 0.12)
    pt.vignette(s, 720, 1600, 0.6)
    return s


def crack():
    s = Svg(460, 460, "vcr")
    c = 230
    g = rng("mirrorcrack")
    # a face in the break, pale, only half there
    s.ellipse(c + 20, c - 10, 70, 92, fill="#c9c2b0", fill_opacity=0.35, filter=pt.blur(s, 6))
    s.ellipse(c - 4, c - 22, 12, 6, fill="#000", fill_opacity=0.7)
    s.ellipse(c + 44, c - 22, 12, 6, fill="#000", fill_opacity=0.7)
    s.path(f"M{c},{c + 40} Q{c + 20},{c + 46} {c + 40},{c + 40}", stroke="#000", stroke_width=3, stroke_opacity=0.6,
           fill="none")
    x0, y0 = c + 30, c - 50
    for k in range(11):
        a = math.radians(k * 33 + g.uniform(-10, 10))
        pts = [(x0, y0)]
        r = 0
        while r < 220:
            r += g.uniform(30, 60)
            aa = a + g.uniform(-0.2, 0.2)
            pts.append((x0 + r * math.cos(aa), y0 + r * math.sin(aa)))
        d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
        s.path(d, stroke="#e8ecf0", stroke_width=2.5, fill="none", stroke_opacity=0.8)
        s.path(d, stroke="#000", stroke_width=1, fill="none", stroke_opacity=0.8, transform="translate(1.5,1.5)")
    for r in (40, 90):
        s.circle(x0, y0, r, fill="none", stroke="#e8ecf0", stroke_width=1.5, stroke_opacity=0.5,
                 stroke_dasharray="30 20")
    return s


def dish():
    s = Svg(320, 120, "vds")
    s.ellipse(160, 70, 150, 40, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 6))
    s.ellipse(160, 60, 150, 40, fill=s.lin(0, 20, 0, 100, [(0, "#b9b4a8"), (1, "#6b6458")]))
    s.ellipse(160, 56, 120, 28, fill="#d8d2c4")
    s.ellipse(160, 56, 120, 28, fill="none", stroke=INK, stroke_width=2, stroke_opacity=0.5)
    _painting(s, 3, 160, 60, 0.5, INK, 0.4)
    return s


def hairpin():
    import calculator
    return calculator.hairpin()


def jade():
    s = Svg(140, 140, "vjd")
    s.path("M70,8 L70,30", stroke=ui.VERM, stroke_width=3)
    body = blob(rng("jadetoad"), 70, 84, 50, 44, 0.08, 10)
    s.path(body, fill=s.rad(56, 70, 70, [(0, "#c9d2c4"), (0.6, "#8a9a88"), (1, "#4a5a4a")]))
    for x in (48, 92):
        s.circle(x, 62, 9, fill="#a8b8a4", stroke="#4a5a4a", stroke_width=2)
        s.circle(x, 62, 3, fill="#2a3428")
    s.path("M44,96 Q70,110 96,96", stroke="#4a5a4a", stroke_width=3, fill="none")
    pt.mottle(s, 20, 40, 100, 90, "jadespots", "#2a3a2a", 0.3, 0.08)
    s.circle(70, 34, 7, fill="none", stroke="#8a9a88", stroke_width=3)
    return s


def birthpaper():
    s = Svg(200, 140, "vbp")
    s.path("M10,20 L190,10 L186,130 L14,126Z", fill="#000", fill_opacity=0.4, transform="translate(4,6)")
    s.path("M10,20 L190,10 L186,130 L14,126Z", fill=s.lin(0, 10, 0, 130, [(0, "#9a2a22"), (1, "#6a1a16")]))
    pt.mottle(s, 10, 10, 180, 120, "birthpaperm", "#3a0a08", 0.35, 0.05)
    s.path("M100,14 L100,128", stroke="#3a0a08", stroke_width=1.5, stroke_opacity=0.6)
    pt.vtext(s, 150, 26, "庚午年", 24, "#1a0806", pt.BRUSH, op=0.85)
    pt.vtext(s, 118, 26, "腊月", 24, "#1a0806", pt.BRUSH, op=0.85)
    pt.vtext(s, 64, 30, "生辰", 30, "#e8c872", pt.BRUSH, op=0.8)
    return s


SPRITES = {"room": room, "shelf": shelf, "altar": altar, "crack": crack, "dish": dish, "hairpin": hairpin,
           "jade": jade, "birthpaper": birthpaper, "bottle": bottle, "chess_cover": chess_cover,
           "card": card, "card_small": lambda: card(True), "v2": lambda: vase(MISSING, 0)}
for _v in range(5):
    if _v == MISSING:
        continue
    for _p in range(4):
        SPRITES[f"v{_v}_{_p}"] = (lambda v=_v, p=_p: vase(v, p))


def sprite_of(v, p):
    return "v2" if v == MISSING else f"v{v}_{p}"


def template():
    import panelkit as pk
    img = lambda name, **kw: pk.image(f"{ATLAS}/{name}", **kw)  # noqa: E731

    def row_of(name, vases, active=True):
        kids = [pk.node(f"V{i}", pos=(ROW_X[i], 0), size=ROW_VASE, comps=[img(sprite_of(v, p), raycast=False)])
                for i, (v, p) in enumerate(vases) if v is not None]
        return pk.node(name, size=(600, 240), active=active, children=kids)

    start_room = [(v, p) if v != MISSING else (None, None) for v, p in START]
    finish_room = [(i, ANSWER[i]) for i in range(5)]
    row = pk.node("Row", pos=ROW, size=(640, 260), children=[
        pk.node("EnterVasesGameBtn", size=(640, 260), comps=[pk.hit_area(), pk.button()]),
        row_of("BaseVases", start_room),
        row_of("PutVases", start_room, active=False),
        row_of("FinishVases", finish_room, active=False),
        pk.node("Slot", pos=(ROW_X[MISSING], 0), size=ROW_VASE, children=[
            pk.node("TargetVases", pos=(0, 70), size=ROW_VASE, comps=[img("v2", color="#FFFFFF00", raycast=False)]),
        ]),
        pk.node("GameMask", pos=(ROW_X[MISSING], 0), size=(110, 240), comps=[pk.hit_area(), pk.button()]),
    ])
    ax, ay = 170, ROOM_H / 2 - 180 - 222  # the altar's dish, room-local
    room_node = pk.node("Room", pos=(0, ROOM_Y), size=(ROOM_W, ROOM_H), comps=[img("room")], children=[
        pk.node("EnterBuddhistAltarBtn", pos=(170, ROOM_H / 2 - 180 - 170), size=(320, 360),
                comps=[pk.hit_area(), pk.button()]),
        pk.node("Dish", pos=(ax, ay + 4), size=(140, 40), children=[
            pk.node("SmallHairpin", pos=(-36, 4), size=(64, 22), active=False, comps=[img("hairpin", raycast=False)]),
            pk.node("SmallJade", pos=(0, 8), size=(30, 30), active=False, comps=[img("jade", raycast=False)]),
            pk.node("SmallBirthPaper", pos=(38, 4), size=(40, 28), active=False,
                    comps=[img("birthpaper", raycast=False)]),
        ]),
        pk.node("WaterBottle", pos=(-190, ROOM_H / 2 - 335), size=(120, 220),
                comps=[img("bottle"), pk.button(False)]),
        pk.node("ChessClose", pos=(-190, ROOM_H / 2 - 335), size=(240, 330), comps=[img("chess_cover", raycast=False)]),
        row,
        pk.node("TipsBtn", pos=(-190, ROW[1] - 250), size=(140, 100), comps=[img("card_small"), pk.button()]),
    ])
    grids = []
    for place, (v, p) in enumerate(START):
        vase_node = pk.node("Missing" if v == MISSING else f"Vase{v}", size=(VW, VH), comps=[
            img(sprite_of(v, p)),
            {"type": "VasesObj", "selfIndex": v, "resultIndex": 0 if v == MISSING else ANSWER[v],
             "listIndex": 0 if v == MISSING else p,
             "vasesImgList": [f"{ATLAS}/v2"] if v == MISSING else [f"{ATLAS}/v{v}_{k}" for k in range(4)],
             **({"missing": True} if v == MISSING else {})}])
        grids.append((place, vase_node))
    true_paths = {}
    for place, (v, _) in enumerate(START):
        true_paths[v] = f"Grid{place}/" + ("Missing" if v == MISSING else f"Vase{v}")
    grid_nodes = [pk.node(f"Grid{place}", pos=(PLACE_X[place], -150), size=(128, 300),
                          comps=[pk.hit_area(), {"type": "VasesGrid", "selfIndex": place, "trueVase": true_paths[place]}],
                          children=[vase_node]) for place, vase_node in grids]
    puzzle = pk.node("VasesGame", size=(720, 1600), active=False, comps=[img("shelf")], children=[
        pk.node("Grids", size=(720, 1600), children=grid_nodes),
        pk.node("DraggingIcon", size=(VW, VH), active=False,
                comps=[pk.image(f"{ATLAS}/v0_0", raycast=False), {"type": "VasesDragObj"}]),
        pk.close_button("ExitVasesGameBtn"),
    ])
    altar_node = pk.node("BuddhistAltar", size=(720, 1600), active=False, comps=[img("altar")], children=[
        pk.node("Crack", pos=(0, 280), size=(460, 460), active=False, comps=[img("crack", raycast=False)]),
        pk.node("BigTipsBtn", pos=(250, 40), size=(140, 100), rotation=-8, comps=[img("card_small"), pk.button()]),
        pk.node("DishBtn", pos=(0, -130), size=(320, 120), comps=[img("dish"), pk.button()], children=[
            pk.node("HairpinImg", pos=(-70, 6), size=(200, 70), comps=[img("hairpin", color="#FFFFFF00", raycast=False)]),
            pk.node("JadeImg", pos=(20, 14), size=(70, 70), comps=[img("jade", color="#FFFFFF00", raycast=False)]),
            pk.node("BirthPaperImg", pos=(90, 4), size=(100, 70),
                    comps=[img("birthpaper", color="#FFFFFF00", raycast=False)]),
        ]),
        pk.close_button("ExitBuddhistAltarBtn"),
    ])
    tips = pk.node("TipsObj", size=(720, 1600), active=False, comps=[pk.image(color="#000000D0")], children=[
        pk.node("Card", pos=(0, 60), size=(600, 860), comps=[img("card", raycast=False)]),
        pk.close_button("ExitTipsBtn"),
    ])
    skip = pk.node("SkipBtn", pos=(0, -470), size=(280, 96), active=False,
                   comps=[pk.image("UI/button_normal"), pk.button()],
                   children=[pk.node("Label", size=(280, 96), comps=[pk.text("跳过谜题", 34)])])
    tree = pk.node("VasesGameObj", size=(720, 1600), comps=[pk.image(color="#000000F0"), {"type": "VasesGame"}],
                   children=[room_node, pk.close_button(), skip, puzzle, altar_node, tips,
                             pk.node("SkipContainer", size=(720, 1600), active=False)])
    pk.write_template("VasesGameObj", tree)


def main():
    if "--template" in sys.argv[1:]:
        template()
        return 0
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

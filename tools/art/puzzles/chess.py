#!/usr/bin/env python3
"""The chess room at the witch's house (map 2028):

    python3 tools/art/make_art.py Chess/                 # the sprites
    python3 tools/art/puzzles/chess.py --template        # assets/templates/ChessGameObj.json

`room` is the panel's back: a dark room with a lattice door in the middle,
a shoe rack at the left and a low chess table at the right (the door, the
rack and the table are sprites of their own so they can be tapped and lit).
`board` is the close-up of the table: nine brass studs joined by inlaid
lines, the middle row crossing the river on two arched bridges; the four
corner studs carry, carved small, the piece that belongs there. The pieces
start red at the top and black at the bottom and must change sides (the
frame says so: 将帅易位). `rack` is the close-up of the shoe rack.

The template's geometry (points, lines, pieces, places) comes from the
constants here. Deterministic.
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

ATLAS = "Chess"
W, H = 720, 1600

# --- the board --------------------------------------------------------------
BW, BH = 660, 900          # the board picture
PIECE = 104                # a piece's diameter
POINT_HIT = 132            # a point's tap area
# the nine points, in board coordinates (centre origin, y up)
POINTS = [(-220, 300), (0, 300), (220, 300),
          (-220, 0), (0, 0), (220, 0),
          (-220, -300), (0, -300), (220, -300)]
# the lines: (a, b, bend) where bend lifts the middle of the line (the
# bridges over the river); each line is drawn once and stored from a to b
LINES = [(0, 1, 0), (1, 2, 0), (2, 5, 0), (5, 8, 0), (8, 7, 0), (7, 6, 0), (6, 3, 0), (3, 0, 0),
         (3, 4, 46), (4, 5, 46)]
# the pieces: (index, character, red, start point, target point); piece 0 is
# the missing one (item 230), set on its socket at point 0
PIECES = [(0, "帅", True, 0, 6), (1, "仕", True, 2, 8), (2, "将", False, 6, 0), (3, "士", False, 8, 2)]
SOCKET = 0
BOARD_Y = 40               # the board's centre in the view

# --- the room ---------------------------------------------------------------
DOOR = (0, 250, 320, 560)       # centre x, y (template), width, height
RACK_BTN = (-185, -330, 300, 180)
TABLE_BTN = (175, -310, 300, 230)
HAND = (0, -30, 200, 300)       # inside the door

# --- the shoe rack ----------------------------------------------------------
RW, RH = 680, 560
PLACES = 5
PLACE_W, PLACE_H = 120, 220
PLACE_Y = -10
SHOES_AT = {0: "father", 1: "mother", 3: "child"}  # place -> shoes at the start


def board_xy(p):
    """Board coordinates (centre origin, y up) to picture pixels."""
    return BW / 2 + p[0], BH / 2 - p[1]


def line_points(a, b, bend):
    """The waypoints of a line, in board coordinates: its ends and, for a
    bridge, the points of its arch."""
    (x0, y0), (x1, y1) = POINTS[a], POINTS[b]
    if not bend:
        return [(x0, y0), ((x0 + x1) / 2, (y0 + y1) / 2), (x1, y1)]
    pts = []
    for k in range(5):
        t = k / 4
        pts.append((round(x0 + (x1 - x0) * t, 2), round(y0 + (y1 - y0) * t + bend * math.sin(math.pi * t), 2)))
    return pts


def line_path(a, b, bend):
    pts = [board_xy(p) for p in line_points(a, b, bend)]
    if not bend:
        return f"M{fmt(pts[0][0])},{fmt(pts[0][1])} L{fmt(pts[-1][0])},{fmt(pts[-1][1])}"
    (x0, y0), (x1, y1) = pts[0], pts[-1]
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2 - bend * 2 * 1.0
    return f"M{fmt(x0)},{fmt(y0)} Q{fmt(mx)},{fmt(my)} {fmt(x1)},{fmt(y1)}"


def neighbours(i):
    """(neighbour, line name, reversed) for point i, in line order."""
    out = []
    for a, b, _ in LINES:
        if a == i:
            out.append((b, f"Line{a}_{b}", False))
        elif b == i:
            out.append((a, f"Line{a}_{b}", True))
    return out


def board():
    s = Svg(BW, BH, "cb")
    # the table top: dark elm with a lacquer rim, lit by the lamp at the right
    s.rect(0, 0, BW, BH, rx=22, fill=s.lin(0, 0, BW, BH, [(0, "#3a2616"), (0.5, "#2a1b10"), (1, "#160e08")]))
    pt.wood_grain(s, 0, 0, BW, BH, "chessboard", "#000", 0.5)
    pt.mottle(s, 0, 0, BW, BH, "chessboardstain", "#120a05", 0.3, 0.01)
    s.rect(8, 8, BW - 16, BH - 16, rx=18, fill="none", stroke=ui.GOLD2, stroke_width=4, stroke_opacity=0.7)
    s.rect(40, 70, BW - 80, BH - 140, rx=8, fill="none", stroke=ui.GOLD, stroke_width=2, stroke_opacity=0.5)
    pt.glow(s, BW - 60, 120, 700, ui.AMBER, 0.16)
    # the river across the middle row
    ry = BH / 2
    s.rect(48, ry - 70, BW - 96, 140, fill=s.lin(0, ry - 70, 0, ry + 70,
                                                 [(0, "#0f1a1c", 0), (0.25, "#0f1a1c", 0.75), (0.75, "#0f1a1c", 0.75),
                                                  (1, "#0f1a1c", 0)]))
    for k in range(6):
        yy = ry - 40 + k * 16
        s.path(f"M70,{yy} q60,-8 120,0 t120,0 t120,0 t120,0", fill="none", stroke=ui.FOG, stroke_width=1.5,
               stroke_opacity=0.25)
    pt.text(s, BW / 2 - 110, ry + 52, "楚 河", 32, "#8a7654", pt.BRUSH, op=0.7)
    pt.text(s, BW / 2 + 110, ry + 52, "汉 界", 32, "#8a7654", pt.BRUSH, op=0.7)
    # the inlaid lines
    for a, b, bend in LINES:
        d = line_path(a, b, bend)
        s.path(d, fill="none", stroke="#000", stroke_width=14, stroke_opacity=0.5, stroke_linecap="round")
        s.path(d, fill="none", stroke=ui.GOLD, stroke_width=6, stroke_opacity=0.85, stroke_linecap="round")
        s.path(d, fill="none", stroke=ui.GLOW, stroke_width=1.5, stroke_opacity=0.35, stroke_linecap="round")
    # the studs; the corners carry, carved, the piece that belongs there
    want = {target: (ch, red) for _, ch, red, _, target in PIECES}
    for i, p in enumerate(POINTS):
        x, y = board_xy(p)
        s.circle(x + 3, y + 6, 58, fill="#000", fill_opacity=0.45, filter=pt.blur(s, 6))
        s.circle(x, y, 56, fill=s.rad(x - 16, y - 20, 70, [(0, "#6a5230"), (0.6, "#3e2e18"), (1, "#20170c")]))
        s.circle(x, y, 56, fill="none", stroke=ui.GOLD, stroke_width=3, stroke_opacity=0.8)
        s.circle(x, y, 44, fill="none", stroke="#000", stroke_width=2, stroke_opacity=0.6)
        if i in want:
            ch, red = want[i]
            pt.text(s, x, y + 17, ch, 48, "#c9a66a" if not red else "#d0684a", pt.PRINT, op=0.55, weight="bold",
                    stroke="#120a05", stroke_width=2)
    # the frame's carving
    pt.text(s, BW / 2, 52, "将 帅 易 位", 34, "#c9b27c", pt.BRUSH, op=0.75)
    pt.text(s, BW / 2, BH - 22, "各 归 其 位", 30, "#c9b27c", pt.BRUSH, op=0.6)
    pt.grain(s, 0, 0, BW, BH, "chessboardgrain", 0.12)
    return s


def lines_lit():
    """The lines as they light up when the board is solved."""
    s = Svg(BW, BH, "cl")
    for a, b, bend in LINES:
        d = line_path(a, b, bend)
        s.path(d, fill="none", stroke=ui.AMBER, stroke_width=26, stroke_opacity=0.45, stroke_linecap="round",
               filter=pt.blur(s, 8))
        s.path(d, fill="none", stroke=ui.GLOW, stroke_width=7, stroke_opacity=0.95, stroke_linecap="round")
    for p in POINTS:
        x, y = board_xy(p)
        s.circle(x, y, 60, fill="none", stroke=ui.GLOW, stroke_width=5, stroke_opacity=0.8)
        pt.glow(s, x, y, 200, ui.AMBER, 0.25)
    return s


def piece(ch, red):
    n = PIECE
    s = Svg(n, n, "cp")
    c = n / 2
    s.circle(c + 2, c + 4, c - 4, fill="#000", fill_opacity=0.55)
    s.circle(c, c, c - 6, fill=s.rad(c - 14, c - 18, c, [(0, "#f2e6c8"), (0.7, "#cdb88c"), (1, "#8a7654")]))
    s.circle(c, c, c - 6, fill="none", stroke="#5a4526", stroke_width=3)
    col = ui.VERM if red else "#15181d"
    s.circle(c, c, c - 16, fill="none", stroke=col, stroke_width=3, stroke_opacity=0.9)
    pt.text(s, c, c + 19, ch, 54, col, pt.PRINT, weight="bold")
    pt.grain(s, 0, 0, n, n, "chesspiece" + ch, 0.12)
    return s


def selected():
    n = PIECE + 36
    s = Svg(n, n, "cs")
    c = n / 2
    pt.glow(s, c, c, n * 1.05, ui.GLOW, 0.55)
    s.circle(c, c, PIECE / 2 + 4, fill="none", stroke=ui.GLOW, stroke_width=5, stroke_opacity=0.95)
    return s


def socket():
    """The empty place of the missing piece: a worn hollow in the stud."""
    n = POINT_HIT
    s = Svg(n, n, "ck")
    c = n / 2
    pt.glow(s, c, c, n * 0.9, ui.AMBER, 0.22)
    s.circle(c, c, PIECE / 2 - 2, fill=s.rad(c, c - 10, PIECE / 2, [(0, "#070504"), (1, "#1a120a")]))
    s.circle(c, c, PIECE / 2 - 2, fill="none", stroke=ui.GLOW, stroke_width=3, stroke_dasharray="9 7",
             stroke_opacity=0.8)
    pt.text(s, c, c + 12, "缺", 34, "#8a7654", pt.BRUSH, op=0.8)
    return s


# --- the room -----------------------------------------------------------------

def _to_pic(cx, cy, w, h):
    """A template rectangle (centre, y up) to picture pixels (left, top)."""
    return W / 2 + cx - w / 2, H / 2 - cy - h / 2


def room():
    s = Svg(W, H, "cr")
    # back wall: dark boards, a lower skirting, the floor from y 1000
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H, [(0, "#0e0c0a"), (0.55, "#1c1611"), (0.62, "#120e0a"), (1, "#0a0807")]))
    pt.wood_grain(s, 0, 0, W, 1000, "chessroomwall", "#000", 0.35, vertical=True, freq=0.05)
    for x in range(0, W, 90):
        s.rect(x, 0, 3, 1000, fill="#000", fill_opacity=0.45)
    s.rect(0, 980, W, 24, fill="#2a1d12")
    s.rect(0, 1004, W, H - 1004, fill=s.lin(0, 1004, 0, H, [(0, "#241a12"), (1, "#0b0806")]))
    for k in range(9):
        y = 1004 + k * k * 7 + k * 20
        s.rect(0, y, W, 2, fill="#000", fill_opacity=0.5)
    pt.mottle(s, 0, 0, W, H, "chessroomdamp", "#2a2a26", 0.3, 0.008)
    # the door frame round the door's place
    dx, dy = _to_pic(DOOR[0], DOOR[1], DOOR[2], DOOR[3])
    s.rect(dx - 34, dy - 40, DOOR[2] + 68, DOOR[3] + 60, fill="#1e140c", stroke="#000", stroke_width=3)
    s.rect(dx - 34, dy - 40, DOOR[2] + 68, 40, fill="#2c1e12")
    s.rect(dx - 8, dy - 8, DOOR[2] + 16, DOOR[3] + 16, fill="#050403")
    # a couplet either side of the door
    pt.paper(s, dx - 120, dy + 20, 64, 380, "chesscoupletl", base="#7a1e19", edge=0.5, stain=0.4)
    pt.paper(s, dx + DOOR[2] + 56, dy + 20, 64, 380, "chesscoupletr", base="#7a1e19", edge=0.5, stain=0.4)
    pt.vtext(s, dx - 88, dy + 44, "观棋不语", 50, "#d8c9a6", pt.BRUSH, op=0.8)
    pt.vtext(s, dx + DOOR[2] + 88, dy + 44, "落子无悔", 50, "#d8c9a6", pt.BRUSH, op=0.8)
    # the lamp on the table throws its light over the right of the room
    tx, ty = _to_pic(*TABLE_BTN)
    pt.glow(s, tx + TABLE_BTN[2] - 40, ty + TABLE_BTN[3] * 0.2, 900, ui.AMBER, 0.24)
    pt.glow(s, tx + TABLE_BTN[2] - 40, ty + TABLE_BTN[3] * 0.2, 260, ui.GLOW, 0.3)
    pt.glow(s, W / 2, 560, 700, "#d8c9a6", 0.06)
    # shadows where rack and table stand on the floor
    rx, ry = _to_pic(*RACK_BTN)
    s.ellipse(rx + RACK_BTN[2] / 2, ry + RACK_BTN[3] - 6, RACK_BTN[2] / 2 + 10, 18, fill="#000", fill_opacity=0.6,
              filter=pt.blur(s, 8))
    s.ellipse(tx + TABLE_BTN[2] / 2, ty + TABLE_BTN[3] - 6, TABLE_BTN[2] / 2 + 10, 20, fill="#000", fill_opacity=0.6,
              filter=pt.blur(s, 8))
    pt.grain(s, 0, 0, W, H, "chessroomgrain", 0.12)
    pt.vignette(s, W, H, 0.65)
    return s


def door_closed():
    w, h = DOOR[2], DOOR[3]
    s = Svg(w, h, "cd")
    s.rect(0, 0, w, h, fill=s.lin(0, 0, w, 0, [(0, "#2e1f13"), (0.5, "#3e2a1a"), (1, "#24180e")]))
    pt.wood_grain(s, 0, 0, w, h, "chessdoor", "#000", 0.45, vertical=True)
    # two leaves of lattice over old paper
    for lx in (14, w / 2 + 4):
        lw = w / 2 - 18
        s.rect(lx, 20, lw, h * 0.55, fill="#8a7654", fill_opacity=0.55)
        pt.mottle(s, lx, 20, lw, h * 0.55, f"chessdoorpaper{lx}", "#3a2a14", 0.45, 0.03)
        for k in range(1, 5):
            s.rect(lx + k * lw / 5 - 3, 20, 6, h * 0.55, fill="#24180e")
        for k in range(1, 7):
            s.rect(lx, 20 + k * h * 0.55 / 7 - 3, lw, 6, fill="#24180e")
        s.rect(lx, 20, lw, h * 0.55, fill="none", stroke="#1a110a", stroke_width=8)
        s.rect(lx, h * 0.62, lw, h * 0.33, fill="#2a1c11", stroke="#1a110a", stroke_width=6)
    s.rect(w / 2 - 3, 0, 6, h, fill="#120b06")
    # iron rings at the middle
    for x in (w / 2 - 24, w / 2 + 24):
        s.circle(x, h * 0.58, 14, fill="none", stroke="#5a5a5a", stroke_width=4)
    # a paper charm pasted across the join
    pt.paper(s, w / 2 - 22, h * 0.3, 44, 150, "chessdoorcharm", base="#c9a23a", edge=0.4, stain=0.5)
    pt.vtext(s, w / 2, h * 0.3 + 14, "勿开", 34, ui.VERM2, pt.BRUSH, op=0.9)
    pt.glow(s, w - 30, h * 0.7, 400, ui.AMBER, 0.12)
    pt.grain(s, 0, 0, w, h, "chessdoorgrain", 0.12)
    return s


def door_open():
    w, h = DOOR[2], DOOR[3]
    s = Svg(w, h, "co")
    # a passage going back into the dark, a little cold light at its end
    s.rect(0, 0, w, h, fill="#030303")
    s.path(f"M30,20 L{w - 30},20 L{w / 2 + 50},{h * 0.38} L{w / 2 - 50},{h * 0.38}Z", fill="#0c0d10")
    s.path(f"M30,{h - 10} L{w - 30},{h - 10} L{w / 2 + 50},{h * 0.62} L{w / 2 - 50},{h * 0.62}Z", fill="#0e0c0a")
    # the far end: only a cold glow, no edge to it
    pt.glow(s, w / 2, h * 0.5, 260, "#6b7480", 0.3)
    pt.glow(s, w / 2, h * 0.5, 120, "#9aa6b4", 0.2)
    pt.vignette(s, w, h, 0.85)
    return s


def hand():
    """A thin grey hand reaching out of the dark at the right of the doorway,
    holding by a short bamboo pole the unlit soul lamp."""
    w, h = HAND[2], HAND[3]
    s = Svg(w, h, "ch")
    # the pole, held near its right end
    s.path(f"M{w - 18},52 L46,40", stroke="#6f5a36", stroke_width=6, stroke_linecap="round")
    s.path(f"M{w - 18},50 L46,38", stroke="#a88a55", stroke_width=1.5, stroke_opacity=0.6)
    # the lamp: white paper on a bamboo frame, 引魂 on it, unlit
    lx, ly = 64, 160
    s.path(f"M52,41 L{lx},{ly - 78}", stroke="#3a2a14", stroke_width=2)
    pt.glow(s, lx, ly, 240, "#d8d0b4", 0.2)
    s.ellipse(lx, ly, 52, 68, fill=s.rad(lx - 16, ly - 20, 76, [(0, "#efe6cf"), (0.7, "#c9bb98"), (1, "#8a7c5e")]))
    for k in (-34, -12, 12, 34):
        s.path(f"M{lx + k * 0.4},{ly - 66} Q{lx + k * 1.5},{ly} {lx + k * 0.4},{ly + 66}", fill="none",
               stroke="#8a7654", stroke_width=1.5, stroke_opacity=0.7)
    s.rect(lx - 26, ly - 74, 52, 12, rx=4, fill="#2a1c12")
    s.rect(lx - 26, ly + 62, 52, 12, rx=4, fill="#2a1c12")
    s.path(f"M{lx},{ly + 74} L{lx - 4},{ly + 110} M{lx},{ly + 74} L{lx + 5},{ly + 108}", stroke=ui.VERM2,
           stroke_width=2)
    pt.vtext(s, lx, ly - 40, "引魂", 32, ui.INK, pt.BRUSH, op=0.85)
    # the forearm out of the dark, the wrist bent, four long fingers over the
    # pole and the thumb under it
    arm = (f"M{w},{h * 0.55} C{w - 20},{h * 0.42} {w - 30},{96} {w - 36},{74} "
           f"L{w - 10},{60} C{w},{70} {w},{90} {w},{110} Z")
    s.path(arm, fill=s.lin(w, 0, w - 40, 0, [(0, "#0b0c0f", 0.0), (0.5, "#8c8a80"), (1, "#c9c6bc")]))
    s.path(f"M{w - 36},{74} C{w - 40},{64} {w - 40},{58} {w - 34},{56} L{w - 8},{52} C{w - 4},{60} {w - 6},{66} "
           f"{w - 10},{60}Z", fill="#bdbab0")
    for k, (fx, ln) in enumerate(((w - 40, 26), (w - 33, 30), (w - 26, 29), (w - 19, 24))):
        s.path(f"M{fx},{56} C{fx - 4},{46} {fx - 2},{40 - ln * 0.2} {fx + 3},{42 - ln * 0.1} "
               f"C{fx + 6},{44} {fx + 6},{52} {fx + 5},{58}", fill="#c9c6bc", stroke="#5a5852", stroke_width=1)
        s.ellipse(fx + 2, 43 - ln * 0.1, 2.2, 3, fill="#3a2e28")
    s.path(f"M{w - 38},{70} C{w - 50},{66} {w - 54},{58} {w - 48},{54}", fill="none", stroke="#bdbab0",
           stroke_width=6, stroke_linecap="round")
    pt.glow(s, w - 30, 70, 120, "#d8d0b4", 0.1)
    return s


def rack_small():
    w, h = RACK_BTN[2], RACK_BTN[3]
    s = Svg(w, h, "cq")
    _rack_body(s, w, h, 3, small=True)
    return s


def table_small():
    w, h = TABLE_BTN[2], TABLE_BTN[3]
    s = Svg(w, h, "ct")
    # a low table seen from above the front: the board on it, a lamp at the right
    s.path(f"M20,{h * 0.42} L{w - 20},{h * 0.42} L{w - 4},{h * 0.66} L4,{h * 0.66}Z", fill="#3a2616",
           stroke="#120b06", stroke_width=3)
    pt.wood_grain(s, 4, h * 0.42, w - 8, h * 0.24, "chesstable", "#000", 0.4)
    s.rect(4, h * 0.66, w - 8, 18, fill="#24180e")
    for x in (18, w - 34):
        s.rect(x, h * 0.66 + 18, 16, h * 0.3, fill="#1a110a")
    # the board on it, its lines in gold, pieces as dots
    s.path(f"M70,{h * 0.45} L{w - 90},{h * 0.45} L{w - 80},{h * 0.62} L60,{h * 0.62}Z", fill="#5a3d24",
           stroke=ui.GOLD, stroke_width=2)
    for t in (0.0, 0.5, 1.0):
        y = h * (0.47 + 0.13 * t)
        s.path(f"M{72 - t * 8},{y} L{w - 88 + t * 6},{y}", stroke=ui.GOLD, stroke_width=1.5, stroke_opacity=0.8)
    for x, y, red in ((80, 0.47, True), (w - 96, 0.47, True), (72, 0.60, False), (w - 90, 0.60, False)):
        s.ellipse(x, h * y, 9, 5, fill="#e8dcc0", stroke=ui.VERM if red else "#15181d", stroke_width=2)
    # the lamp
    lx = w - 40
    s.rect(lx - 4, h * 0.2, 8, h * 0.22, fill="#2a2a2a")
    pt.glow(s, lx, h * 0.2, 90, ui.GLOW, 0.6)
    s.ellipse(lx, h * 0.2, 22, 30, fill=s.rad(lx, h * 0.2, 30, [(0, ui.GLOW), (1, ui.AMBER)]))
    pt.grain(s, 0, 0, w, h, "chesstablegrain", 0.1)
    return s


SHOES = {
    # name: (sole, upper, trim, width, height)
    "father": ("#1a1410", "#2a2a2e", "#4a4a4e", 96, 170),
    "mother": ("#2a1410", "#6a1a16", "#c9a23a", 84, 150),
    "child": ("#2a1410", "#b8322a", "#f4cb72", 66, 108),
}


def _shoe(s, x, y0, w, ln, sole, upper, trim, scale):
    """One cloth shoe seen from above, its toe towards the viewer (down)."""
    def outline(grow):
        hw, l, y = w / 2 + grow, ln + grow * 2, y0 - grow
        return (f"M{fmt(x)},{fmt(y)} C{fmt(x + hw * 0.7)},{fmt(y)} {fmt(x + hw * 0.8)},{fmt(y + l * 0.3)} "
                f"{fmt(x + hw * 0.74)},{fmt(y + l * 0.52)} C{fmt(x + hw * 0.7)},{fmt(y + l * 0.7)} "
                f"{fmt(x + hw * 1.02)},{fmt(y + l * 0.86)} {fmt(x)},{fmt(y + l)} "
                f"C{fmt(x - hw * 1.02)},{fmt(y + l * 0.86)} {fmt(x - hw * 0.7)},{fmt(y + l * 0.7)} "
                f"{fmt(x - hw * 0.74)},{fmt(y + l * 0.52)} C{fmt(x - hw * 0.8)},{fmt(y + l * 0.3)} "
                f"{fmt(x - hw * 0.7)},{fmt(y)} {fmt(x)},{fmt(y)}Z")
    s.path(outline(3 * scale), fill="#d8cfb8" if sole != "#1a1410" else "#cfc6ae", stroke="#0b0806",
           stroke_width=1.5 * scale)
    s.path(outline(0), fill=s.lin(x - w / 2, 0, x + w / 2, 0, [(0, upper), (0.45, trim if False else upper),
                                                             (1, "#0b0806")]))
    s.path(outline(0), fill=s.lin(0, y0, 0, y0 + ln, [(0, "#000", 0.35), (0.6, "#000", 0), (1, "#fff", 0.08)]))
    # the opening, in the back half
    s.ellipse(x, y0 + ln * 0.3, w * 0.27, ln * 0.2, fill="#050403")
    s.ellipse(x, y0 + ln * 0.3, w * 0.27, ln * 0.2, fill="none", stroke=trim, stroke_width=2 * scale)


def _shoe_pair(s, cx, base_y, name, scale=1.0):
    sole, upper, trim, w, h = SHOES[name]
    w, h = w * scale, h * scale
    for side in (-1, 1):
        x = cx + side * w * 0.26
        _shoe(s, x, base_y - h * 0.88, w * 0.42, h * 0.84, sole, upper, trim, scale)
        if name == "child":  # tiger-head toes: two eyes and a 王 stitched on
            s.circle(x - w * 0.07, base_y - h * 0.26, 3.2 * scale, fill=trim)
            s.circle(x + w * 0.07, base_y - h * 0.26, 3.2 * scale, fill=trim)
            if scale > 0.8:
                pt.text(s, x, base_y - h * 0.1, "王", 14 * scale, trim, pt.PRINT, weight="bold")
        if name == "mother":  # a flower stitched on the toe
            for k in range(5):
                a = math.radians(k * 72)
                s.circle(x + math.cos(a) * 4 * scale, base_y - h * 0.22 + math.sin(a) * 4 * scale, 3 * scale,
                         fill=trim, fill_opacity=0.85)


def shoes(name):
    sole, upper, trim, w, h = SHOES[name]
    s = Svg(PLACE_W, PLACE_H, "cz" + name[0])
    s.ellipse(PLACE_W / 2, PLACE_H - 20, PLACE_W / 2 - 8, 10, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 4))
    _shoe_pair(s, PLACE_W / 2, PLACE_H - 16, name)
    pt.glow(s, PLACE_W / 2, PLACE_H * 0.6, 140, ui.AMBER, 0.1)
    pt.grain(s, 0, 0, PLACE_W, PLACE_H, "chessshoes" + name, 0.12)
    return s


def _rack_body(s, w, h, shelves, small=False):
    s.rect(6, 6, w - 12, h - 12, fill=s.lin(0, 0, 0, h, [(0, "#2a1c11"), (1, "#150e08")]), stroke="#0b0806",
           stroke_width=4)
    pt.wood_grain(s, 6, 6, w - 12, h - 12, "chessrack" + str(w), "#000", 0.4)
    for k in range(1, shelves + 1):
        y = 6 + k * (h - 12) / (shelves + 1)
        s.rect(6, y, w - 12, 12 if not small else 8, fill="#3e2a1a", stroke="#0b0806", stroke_width=2)
    if small:
        # shoes on the shelves, seen small
        for k, name in enumerate(("father", "mother", "child")):
            _shoe_pair(s, 60 + k * 90, 6 + (h - 12) * 0.75, name, 0.42)
    pt.grain(s, 0, 0, w, h, "chessrackgrain" + str(w), 0.12)


def rack():
    """The rack close up: one long shelf of five places, a note pinned above."""
    s = Svg(RW, RH, "cR")
    s.rect(0, 0, RW, RH, rx=16, fill=s.lin(0, 0, 0, RH, [(0, "#1e140c"), (1, "#0e0906")]))
    pt.wood_grain(s, 0, 0, RW, RH, "chessrackback", "#000", 0.4, vertical=True, freq=0.06)
    s.rect(8, 8, RW - 16, RH - 16, rx=12, fill="none", stroke=ui.GOLD2, stroke_width=3, stroke_opacity=0.6)
    # the shelf the shoes stand on
    shelf_y = RH / 2 - PLACE_Y + PLACE_H / 2
    s.rect(20, shelf_y - 4, RW - 40, 26, fill="#3e2a1a", stroke="#0b0806", stroke_width=3)
    pt.wood_grain(s, 20, shelf_y - 4, RW - 40, 26, "chessrackshelf", "#000", 0.5)
    # a worn outline where each pair stood for years
    for i in range(PLACES):
        x = RW / 2 + (i - (PLACES - 1) / 2) * 128
        s.ellipse(x, shelf_y + 2, 46, 7, fill="#120b06", fill_opacity=0.7)
    # the note: keep the toes pointing out
    pt.paper(s, RW / 2 - 160, 28, 320, 92, "chessracknote", edge=0.5, stain=0.4)
    pt.text(s, RW / 2, 88, "鞋尖朝外，莫朝床", 36, pt.INK, pt.HAND, ink=True)
    pt.glow(s, RW * 0.75, RH * 0.35, 700, ui.AMBER, 0.14)
    pt.grain(s, 0, 0, RW, RH, "chessrackgrain2", 0.12)
    pt.vignette(s, RW, RH, 0.5)
    return s


SPRITES = {
    "room": room, "door_closed": door_closed, "door_open": door_open, "hand": hand,
    "rack_small": rack_small, "table_small": table_small, "rack": rack,
    "board": board, "lines_lit": lines_lit, "selected": selected, "socket": socket,
    "shoes_father": lambda: shoes("father"), "shoes_mother": lambda: shoes("mother"),
    "shoes_child": lambda: shoes("child"),
}
for _i, _ch, _red, _start, _target in PIECES:
    SPRITES[f"piece{_i}"] = (lambda ch, red: (lambda: piece(ch, red)))(_ch, _red)


# --- the template ---------------------------------------------------------------

def template():
    import panelkit as pk
    img = lambda name, **kw: pk.image(f"{ATLAS}/{name}", **kw)  # noqa: E731

    start = {p_start: (i, ch) for i, ch, _, p_start, _ in PIECES}
    target = {t: i for i, _, _, _, t in PIECES}
    points = []
    for i, pos in enumerate(POINTS):
        nb = neighbours(i)
        comp = {"type": "ChessObj", "targetIndex": target.get(i, -1),
                "nextObjList": [f"Point{n}" for n, _, _ in nb],
                "pathList": [name for _, name, _ in nb],
                "reverseList": [1 if r else 0 for _, _, r in nb]}
        children = []
        if i in start:
            k, _ = start[i]
            children.append(pk.node(f"Piece{k}", size=(PIECE, PIECE), active=(k != 0), comps=[
                img(f"piece{k}", raycast=False),
                {"type": "ChessItem", "selfIndex": k, "resultTran": f"ChessView/Board/Result{k}"}], children=[
                pk.node("Select", size=(PIECE + 36, PIECE + 36), active=False, comps=[img("selected", raycast=False)])
            ]))
        points.append(pk.node(f"Point{i}", pos=pos, size=(POINT_HIT, POINT_HIT),
                              comps=[pk.hit_area(), pk.button(), comp], children=children))
    lines = []
    for a, b, bend in LINES:
        wps = [pk.node(f"W{k}", pos=p, size=(4, 4)) for k, p in enumerate(line_points(a, b, bend))]
        lines.append(pk.node(f"Line{a}_{b}", size=(4, 4), comps=[{"type": "ChessMovePath"}], children=wps))
    results = [pk.node(f"Result{i}", pos=POINTS[t], size=(4, 4)) for i, _, _, _, t in PIECES]
    board_node = pk.node("Board", pos=(0, BOARD_Y), size=(BW, BH), comps=[img("board", raycast=False)], children=[
        pk.node("Lines", size=(BW, BH), children=lines),
        pk.node("FinishLine", size=(BW, BH), active=False, comps=[img("lines_lit", color="#FFFFFF00", raycast=False)]),
        *results,
        pk.node("Points", size=(BW, BH), children=points),
        pk.node("PieceSocket", pos=POINTS[SOCKET], size=(POINT_HIT, POINT_HIT), comps=[img("socket"), pk.button()]),
        pk.node("MissingPieceTo", pos=POINTS[SOCKET], size=(4, 4)),
        pk.node("MissingPiece", pos=(0, -BH / 2 - 90), size=(PIECE, PIECE),
                comps=[img("piece0", color="#FFFFFF00", raycast=False)]),
    ])
    skip = pk.node("SkipBtn", pos=(0, -580), size=(280, 96), active=False,
                   comps=[pk.image("UI/button_normal"), pk.button()],
                   children=[pk.node("Label", size=(280, 96), comps=[pk.text("跳过谜题", 34)])])
    chess_view = pk.node("ChessView", size=(720, 1600), active=False,
                         comps=[pk.image(color="#000000E8")], children=[
        board_node, pk.close_button(), skip])

    places = []
    for i in range(PLACES):
        x = (i - (PLACES - 1) / 2) * 128
        kids = []
        if i in SHOES_AT:
            kids.append(pk.node("Shoes", size=(PLACE_W, PLACE_H), comps=[img(f"shoes_{SHOES_AT[i]}", raycast=False)]))
        places.append(pk.node(f"Place{i}", pos=(x, PLACE_Y), size=(PLACE_W, PLACE_H),
                              comps=[pk.hit_area(), pk.button(), {"type": "ShoesObj", "selfPos": [i, 0]}],
                              children=kids))
    shoes_view = pk.node("ShoesView", size=(720, 1600), active=False, comps=[pk.image(color="#000000E8")], children=[
        pk.node("Rack", pos=(0, 60), size=(RW, RH), comps=[img("rack", raycast=False)], children=places),
        pk.close_button(),
    ])

    door = pk.node("Door", pos=(DOOR[0], DOOR[1]), size=(DOOR[2], DOOR[3]), children=[
        pk.node("Opened", size=(DOOR[2], DOOR[3]), comps=[img("door_open", raycast=False)]),
        pk.node("Hand", pos=(HAND[0], HAND[1]), size=(HAND[2], HAND[3]), active=False,
                comps=[img("hand", color="#FFFFFF00"), pk.button()]),
        pk.node("Closed", size=(DOOR[2], DOOR[3]), comps=[img("door_closed"), pk.button()]),
    ])
    tree = pk.node("ChessGameObj", size=(720, 1600), comps=[img("room"), {"type": "ChessRoom"}], children=[
        door,
        pk.node("ShoesBtn", pos=RACK_BTN[:2], size=RACK_BTN[2:], comps=[img("rack_small"), pk.button()]),
        pk.node("ChessBtn", pos=TABLE_BTN[:2], size=TABLE_BTN[2:], comps=[img("table_small"), pk.button()]),
        pk.close_button(),
        shoes_view,
        chess_view,
        pk.node("SkipContainer", size=(720, 1600), active=False),
    ])
    pk.write_template("ChessGameObj", tree)


def main():
    if "--template" in sys.argv[1:]:
        template()
        return 0
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

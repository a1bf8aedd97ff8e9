#!/usr/bin/env python3
"""The toad door behind the main hall's idol, its stone dial, and the
game's last picture:

    python3 tools/art/puzzles/toaddoor.py             # writes assets/sprites/ToadDoor/
    python3 tools/art/puzzles/toaddoor.py --template  # writes assets/templates/ToadDoorObj.json

`hall_l` and `hall_r` are the two halves (360 x 1600) of the hall's back
wall around the dial's recess; they part at the end. `wing_l`, `wing_r` and
`lintel` are the double door and the beam over it with the bronze toad, its
mouth empty where the jade knob (312) goes; `glow` is the toad lit once the
knob is in. `dial` is the stone disc of twelve places, each carved with one
of 蟾 月 水 火 骨 (`SYMBOL`, place 6 at the top when the disc is upright,
the places following clockwise); `pointer` the bronze tongue over it.
`spin<i>` are the four spin buttons lettered with the places they turn,
`dir_normal` / `dir_chosen` a direction button's two looks and `dir_ccw` /
`dir_cw` their letters 逆 and 顺; `slot` is one of the five board recesses,
`sym<k>` the character written into it. `ending` (720 x 1600) is the grave
slope at dawn with the small new grave and its red paper flower, `title`
the chapter's title picture. Deterministic.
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

ATLAS = "ToadDoor"
CHARS = ["蟾", "月", "水", "火", "骨"]
SYMBOL = [2, 3, 0, 4, 1, 2, 3, 1, 0, 4, 2, 1]   # the code's table: the symbol at each place
START = 6                                       # the place under the pointer at the start
MOVES = [3, 4, 7, 12]                           # spin button i turns i * i + 3 places
MOVE_CHARS = ["三", "四", "七", "十二"]

# layout (design pixels, panel centre origin, y up)
DIAL_POS, DIAL_D = (0, 250), 560
POINTER_POS, POINTER_SIZE = (0, 540), (76, 86)
BOARD_Y, SLOT = -110, 110
SLOT_XS = [-240, -120, 0, 120, 240]
SPIN_Y, SPIN_SIZE = -280, (140, 120)
SPIN_XS = [-225, -75, 75, 225]
DIR_Y, DIR_SIZE = -430, (220, 110)
DIR_XS = [-235, 235]  # clear of the held item's name plate (x -120..120, y -474..-386)
SKIP_POS = (0, -575)
DOOR_POS = (0, 20)
WING_SIZE = (302, 1040)
LINTEL_POS, LINTEL_SIZE = (0, 610), (660, 190)
GLOW_SIZE = (300, 190)
KNOB_POS, KNOB_SIZE = (0, 600), (200, 150)
TEXT_Y = (560, 460)
TITLE_POS, TITLE_SIZE = (0, -530), (600, 240)
RETURN_POS = (0, -690)

STONE = "#3d4146"
STONE_DK = "#1c1f23"
BRONZE = "#8a6a3a"
BRONZE_LT = "#c9a66a"


def carved(s, x, y, ch, size, light="#d8c9a6", op=0.95):
    """A character cut into stone: a dark groove, a lit lower edge."""
    pt.text(s, x + size * 0.03, y + size * 0.04, ch, size, "#000", pt.PRINT, op=0.7, weight="bold")
    pt.text(s, x - size * 0.015, y - size * 0.02, ch, size, "#f4ecd6", pt.PRINT, op=0.25, weight="bold")
    pt.text(s, x, y, ch, size, light, pt.PRINT, op=op, weight="bold")


# --- the hall ---------------------------------------------------------------

def hall(s, ox):
    """The whole back wall, drawn shifted by ox (0 the left half, -360 the right)."""
    W, H = 720, 1600
    s.begin(transform=f"translate({ox},0)")
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H, [(0, "#0b0c0f"), (0.4, "#1e2226"), (1, "#0e1013")]))
    pt.mottle(s, 0, 0, W, H, "toaddoorwall", "#3b4553", 0.45, 0.01)
    # plaster cracked off the brick in places
    g = rng("toaddoorbrick")
    for _ in range(9):
        x, y = g.uniform(0, W), g.uniform(100, 1500)
        s.path(blob(g, x, y, g.uniform(40, 90), g.uniform(24, 50), 0.3, 8), fill="#15181d", fill_opacity=0.6)
    # two red pillars, their lacquer flaking
    for x in (34, W - 34):
        s.rect(x - 30, 0, 60, H, fill=s.lin(x - 30, 0, x + 30, 0, [(0, "#2a0e0c"), (0.45, "#6a1e19"), (1, "#1a0807")]))
        pt.wood_grain(s, x - 30, 0, 60, H, f"toaddoorpillar{x}", "#000", 0.5, vertical=True)
    # the round recess the dial sits in, and the stone ring round it
    cx, cy = W / 2, H / 2 - DIAL_POS[1]
    s.circle(cx, cy, 318, fill="#000", fill_opacity=0.55, filter=pt.blur(s, 14))
    s.circle(cx, cy, 300, fill=s.rad(cx, cy, 300, [(0, "#0b0c0f"), (0.9, "#15181d"), (1, "#2a2e33")]))
    s.circle(cx, cy, 300, fill="none", stroke=BRONZE, stroke_width=5, stroke_opacity=0.6)
    # the shelf of the board and the buttons' stone
    by = H / 2 - BOARD_Y
    s.rect(70, by - 80, W - 140, 160, rx=10, fill="#000", fill_opacity=0.35)
    s.rect(60, H / 2 - SPIN_Y - 90, W - 120, 180 + (SPIN_Y - DIR_Y), rx=14, fill="#000", fill_opacity=0.3)
    # two oil lamps on the pillars light the wall
    for x in (34, W - 34):
        y = 360
        s.path(f"M{x - 26},{y} h52 l-10,24 h-32z", fill=BRONZE)
        pt.glow(s, x, y - 14, 200, ui.AMBER, 0.28)
        s.path(f"M{x},{y - 40} q10,18 0,34 q-10,-16 0,-34z", fill=ui.GLOW)
    pt.grain(s, 0, 0, W, H, "toaddoorgrain", 0.14)
    pt.vignette(s, W, H, 0.55)
    s.end()


def hall_l():
    s = Svg(360, 1600, "hl")
    hall(s, 0)
    return s


def hall_r():
    s = Svg(360, 1600, "hr")
    hall(s, -360)
    return s


# --- the door ---------------------------------------------------------------

def wing(left):
    w, h = WING_SIZE
    s = Svg(w, h, "wl" if left else "wr")
    s.rect(0, 0, w, h, fill=s.lin(0, 0, w, 0, [(0, "#2a1a10"), (0.5, "#3e2818"), (1, "#24160d")]))
    pt.wood_grain(s, 0, 0, w, h, "toadwing" + ("l" if left else "r"), "#000", 0.5, vertical=True)
    # nine rows of studs, as on a temple door
    for r in range(10):
        for c in range(4):
            x, y = 42 + c * 64, 80 + r * 98
            s.circle(x, y + 2, 11, fill="#000", fill_opacity=0.5)
            s.circle(x, y, 10, fill=s.rad(x - 3, y - 3, 12, [(0, BRONZE_LT), (1, "#4a3820")]))
    edge = w - 6 if left else 6
    s.rect(edge - 3, 0, 6, h, fill="#0b0806")
    # the ring pull by the meeting edge
    rx = w - 40 if left else 40
    s.circle(rx, h / 2, 22, fill="none", stroke=BRONZE, stroke_width=6)
    s.circle(rx, h / 2 - 22, 8, fill=BRONZE_LT)
    pt.shade(s, f"M0,0 H{w} V{h} H0Z", 0.0, 0.5, 0, h)
    return s


def toad_emblem(s, cx, cy, k, fill, eyes):
    """The three-legged toad seen from above, its head up and its mouth a
    round socket (for the bead); in relief, scale k."""
    # the hind leg, one, curled under the tail end
    s.path(f"M{fmt(cx - 30 * k)},{fmt(cy + 50 * k)} q30,{fmt(50 * k)} {fmt(60 * k)},0", fill="none", stroke=fill,
           stroke_width=fmt(18 * k), stroke_linecap="round")
    # the two front legs reaching forward and out, toes spread
    for sx in (-1, 1):
        x0, y0 = cx + sx * 40 * k, cy - 20 * k
        x1, y1 = cx + sx * 88 * k, cy - 52 * k
        s.path(f"M{fmt(x0)},{fmt(y0)} Q{fmt(cx + sx * 80 * k)},{fmt(cy - 10 * k)} {fmt(x1)},{fmt(y1)}", fill="none",
               stroke=fill, stroke_width=fmt(15 * k), stroke_linecap="round")
        for t in (-1, 0, 1):
            s.path(f"M{fmt(x1)},{fmt(y1)} l{fmt(sx * (10 + t * 6) * k)},{fmt((-12 + t * 10) * k)}", stroke=fill,
                   stroke_width=fmt(7 * k), stroke_linecap="round")
    # the body, broad and warty
    s.path(blob(rng("emblembody"), cx, cy + 12 * k, 62 * k, 56 * k, 0.05, 12), fill=fill)
    g = rng("emblemwarts")
    for _ in range(14):
        x, y = cx + g.uniform(-44, 44) * k, cy + g.uniform(-10, 50) * k
        s.circle(x, y, g.uniform(3, 5.5) * k, fill="#000", fill_opacity=0.3)
    # the head, and its eyes on top
    s.ellipse(cx, cy - 46 * k, 46 * k, 32 * k, fill=fill)
    for sx in (-1, 1):
        s.circle(cx + sx * 30 * k, cy - 62 * k, 11 * k, fill=fill, stroke="#000", stroke_width=fmt(1.5 * k),
                 stroke_opacity=0.4)
        s.circle(cx + sx * 30 * k, cy - 63 * k, 5 * k, fill=eyes)
    # the open mouth, a round socket with nothing in it
    s.circle(cx, cy - 40 * k, 14 * k, fill="#0b0806")
    s.circle(cx, cy - 38 * k, 8 * k, fill="#000")


def lintel():
    w, h = LINTEL_SIZE
    s = Svg(w, h, "ln")
    s.rect(0, 20, w, h - 40, fill=s.lin(0, 20, 0, h - 20, [(0, "#3e2818"), (1, "#1a0f08")]))
    pt.wood_grain(s, 0, 20, w, h - 40, "toadlintel", "#000", 0.5)
    s.rect(0, 20, w, 8, fill=BRONZE, fill_opacity=0.7)
    s.rect(0, h - 28, w, 8, fill=BRONZE, fill_opacity=0.7)
    cx, cy = w / 2, h / 2
    s.circle(cx, cy, 86, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 6))
    s.circle(cx, cy, 82, fill=s.rad(cx - 20, cy - 20, 90, [(0, "#5a4428"), (1, "#2a1d10")]))
    toad_emblem(s, cx, cy, 0.8, s.rad(cx - 20, cy - 30, 90, [(0, BRONZE_LT), (1, BRONZE)]), "#1a110a")
    for sx in (-1, 1):
        for k in range(3):
            x = cx + sx * (140 + k * 50)
            s.path(f"M{x - 16},{cy} q16,-22 32,0 q-16,22 -32,0z", fill="none", stroke=BRONZE, stroke_width=3,
                   stroke_opacity=0.7)
    return s


def glow():
    w, h = GLOW_SIZE
    s = Svg(w, h, "gl")
    cx, cy = w / 2, h / 2
    pt.glow(s, cx, cy, 140, ui.GLOW, 0.55)
    toad_emblem(s, cx, cy, 0.8, "#f4cb72", ui.VERM)
    # the jade knob sitting in the mouth at last
    s.circle(cx, cy - 32, 11, fill=s.rad(cx - 3, cy - 35, 12, [(0, "#e8f0e0"), (1, "#7a9a80")]))
    return s


# --- the dial -----------------------------------------------------------------

def dial():
    d = DIAL_D
    s = Svg(d, d, "dl")
    c = d / 2
    s.circle(c, c + 6, c - 4, fill="#000", fill_opacity=0.6, filter=pt.blur(s, 6))
    s.circle(c, c, c - 6, fill=s.rad(c - 60, c - 80, c, [(0, "#5a5e63"), (0.7, STONE), (1, STONE_DK)]))
    pt.mottle(s, 0, 0, d, d, "toaddial", "#6b7480", 0.35, 0.02)
    s.circle(c, c, c - 20, fill="none", stroke="#000", stroke_width=3, stroke_opacity=0.5)
    s.circle(c, c, c * 0.52, fill="none", stroke="#000", stroke_width=3, stroke_opacity=0.5)
    for p in range(12):
        a = math.radians((p - START) * 30)
        # the dividing lines between places
        b = a + math.radians(15)
        s.path(f"M{fmt(c + math.sin(b) * c * 0.52)},{fmt(c - math.cos(b) * c * 0.52)} "
               f"L{fmt(c + math.sin(b) * (c - 20))},{fmt(c - math.cos(b) * (c - 20))}", stroke="#000",
               stroke_width=3, stroke_opacity=0.5)
        r = c * 0.76
        x, y = c + math.sin(a) * r, c - math.cos(a) * r
        s.begin(transform=f"rotate({fmt((p - START) * 30)} {fmt(x)} {fmt(y)})")
        carved(s, x, y + 26, CHARS[SYMBOL[p]], 72)
        s.end()
    # the hub: a coiled toad in low relief
    s.circle(c, c, c * 0.36, fill=s.rad(c - 20, c - 30, c * 0.4, [(0, "#4a4e52"), (1, "#24272b")]))
    toad_emblem(s, c, c, 0.95, s.rad(c - 20, c - 30, 100, [(0, "#6b7075"), (1, "#33373b")]), "#15181d")
    pt.grain(s, 0, 0, d, d, "toaddialgrain", 0.12)
    return s


def pointer():
    w, h = POINTER_SIZE
    s = Svg(w, h, "pt")
    s.path(f"M6,4 H{w - 6} L{w / 2},{h - 4}Z", fill="#000", fill_opacity=0.5, filter=pt.blur(s, 3))
    s.path(f"M4,0 H{w - 4} L{w / 2},{h - 10}Z", fill=s.lin(0, 0, w, 0, [(0, "#6a4a22"), (0.5, BRONZE_LT),
                                                                        (1, "#5a3e1c")]))
    s.circle(w / 2, 18, 9, fill=ui.VERM)
    return s


def stone_button(w, h, seed, chosen=False):
    s = Svg(w, h, seed)
    s.rect(4, 8, w - 8, h - 8, rx=14, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 4))
    s.rect(2, 2, w - 4, h - 10, rx=14, fill=s.lin(0, 0, 0, h, [(0, "#585c61"), (1, "#2a2e33")]))
    pt.mottle(s, 0, 0, w, h, seed, "#6b7480", 0.3, 0.03)
    s.rect(2, 2, w - 4, h - 10, rx=14, fill="none", stroke=ui.AMBER if chosen else BRONZE,
           stroke_width=5 if chosen else 3, stroke_opacity=0.95 if chosen else 0.6)
    if chosen:
        pt.glow(s, w / 2, h / 2, w * 0.6, ui.AMBER, 0.25)
    return s


def spin(i):
    w, h = SPIN_SIZE
    s = stone_button(w, h, f"spin{i}")
    label = MOVE_CHARS[i]
    size = 64 if len(label) == 1 else 52
    carved(s, w / 2, h / 2 + size * 0.32, label, size)
    return s


def dir_label(ccw):
    w, h = DIR_SIZE
    s = Svg(w, h, "dc" if ccw else "dw")
    # a curved arrow and the letter
    cx, cy = 62, h / 2 - 4
    if ccw:
        s.path(f"M{cx + 26},{cy - 14} A30,30 0 1 0 {cx + 28},{cy + 12}", fill="none", stroke=ui.BONE, stroke_width=5)
        s.path(f"M{cx + 26},{cy - 28} l4,16 l-16,2z", fill=ui.BONE)
    else:
        s.path(f"M{cx - 26},{cy - 14} A30,30 0 1 1 {cx - 28},{cy + 12}", fill="none", stroke=ui.BONE, stroke_width=5)
        s.path(f"M{cx - 26},{cy - 28} l-4,16 l16,2z", fill=ui.BONE)
    carved(s, 150, h / 2 + 20, "逆" if ccw else "顺", 60)
    return s


def slot():
    s = Svg(SLOT, SLOT, "sl")
    s.rect(4, 4, SLOT - 8, SLOT - 8, rx=10, fill="#0b0c0f", stroke=BRONZE, stroke_width=3, stroke_opacity=0.7)
    s.rect(10, 10, SLOT - 20, SLOT - 20, rx=6, fill="none", stroke="#000", stroke_width=4, stroke_opacity=0.6)
    return s


def sym(k):
    s = Svg(100, 100, f"sy{k}")
    pt.glow(s, 50, 50, 60, ui.AMBER, 0.18)
    carved(s, 50, 78, CHARS[k], 74, light="#ece2c8")
    return s


# --- the last picture ---------------------------------------------------------

def mist(s, seed, y, spread, color, op):
    """A drift of mist across the slope: soft overlapping veils, no edges."""
    g = rng(seed)
    for _ in range(7):
        x = g.uniform(-60, 780)
        pt.glow(s, x, y + g.uniform(-spread, spread) * 0.5, g.uniform(180, 320), color, op * g.uniform(0.6, 1.0),
                squash=0.18)


def ending():
    W, H = 720, 1600
    s = Svg(W, H, "en")
    # dawn: blue-black overhead, grey, and a band of pale gold over the ridge
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, 900, [(0, "#0e1420"), (0.45, "#2c3644"), (0.75, "#6b6a66"),
                                                 (0.92, "#c8a06a"), (1, "#e8c48a")]))
    pt.glow(s, 470, 860, 520, "#f4cb72", 0.35, squash=0.45)
    pt.glow(s, 470, 880, 160, "#fff3d8", 0.55, squash=0.6)
    # a few last stars fading
    g = rng("endingstars")
    for _ in range(26):
        s.circle(g.uniform(0, W), g.uniform(20, 420), g.uniform(0.8, 1.8), fill="#ece2c8",
                 fill_opacity=g.uniform(0.2, 0.7))
    # the far ranges in washes, the toad mountain's broken temple on the nearest
    s.path("M0,820 C120,760 220,790 300,740 C380,700 470,760 560,720 C640,690 690,740 720,730 V1000 H0Z",
           fill="#4a5260", fill_opacity=0.8)
    mist(s, "endingmist1", 800, 60, "#b9a57d", 0.22)
    s.path("M0,900 C90,860 160,840 230,800 C290,770 330,760 380,790 C440,830 520,860 600,850 C660,845 700,870 720,880 "
           "V1100 H0Z", fill="#2a3038")
    # the temple's broken roof on the ridge, a small dark shape
    s.path("M262,796 l34,-22 l34,22 l-8,0 l0,18 l-52,0 l0,-18z", fill="#15181d")
    s.path("M300,774 l16,-6", stroke="#15181d", stroke_width=4)
    mist(s, "endingmist2", 900, 70, "#d8c9a6", 0.26)
    # the slope of graves, falling away to the left
    s.path("M0,1000 C200,960 420,990 720,930 V1600 H0Z", fill=s.lin(0, 930, 0, 1600, [(0, "#353a33"), (1, "#101210")]))
    pt.mottle(s, 0, 930, W, 670, "endingslope", "#5a5e4a", 0.4, 0.012)
    # old graves in rows down the slope, smaller and greyer as they recede
    for row, (y, r, n, col, stone) in enumerate(((985, 26, 9, "#3a3f3a", "#5a6066"), (1030, 38, 7, "#2e332d", "#4a4e52"),
                                                 (1095, 54, 5, "#23271f", "#3b4146"))):
        for k in range(n):
            x = (k + 0.5) * W / n + g.uniform(-18, 18) + (20 if row % 2 else -20)
            if row == 2 and abs(x - 420) < 120:
                continue  # the new grave's place
            yy = y + g.uniform(-6, 6) - (x / W) * 40
            s.path(f"M{fmt(x - r)},{fmt(yy)} Q{fmt(x - r * 0.7)},{fmt(yy - r * 0.8)} {fmt(x)},{fmt(yy - r * 0.85)} "
                   f"Q{fmt(x + r * 0.7)},{fmt(yy - r * 0.8)} {fmt(x + r)},{fmt(yy)}Z", fill=col)
            tilt = g.uniform(-8, 8)
            sw, sh = r * 0.42, r * 1.05
            s.path(f"M{fmt(x - sw / 2)},{fmt(yy - r * 0.5)} v{fmt(-sh)} q{fmt(sw / 2)},{fmt(-sw * 0.4)} {fmt(sw)},0 "
                   f"v{fmt(sh)}z", fill=stone, transform=f"rotate({fmt(tilt)} {fmt(x)} {fmt(yy - r * 0.5)})")
    mist(s, "endingmist3", 1040, 60, "#b9b4a0", 0.2)
    # the small new grave: fresh yellow earth, a plank for a stone
    gx, gy = 420, 1150
    s.ellipse(gx, gy + 14, 180, 30, fill="#000", fill_opacity=0.45, filter=pt.blur(s, 10))
    s.path(f"M{gx - 170},{gy + 6} C{gx - 150},{gy - 90} {gx - 80},{gy - 138} {gx},{gy - 140} "
           f"C{gx + 80},{gy - 138} {gx + 150},{gy - 90} {gx + 170},{gy + 6} Q{gx},{gy + 26} {gx - 170},{gy + 6}Z",
           fill=s.rad(gx - 40, gy - 110, 220, [(0, "#a08a62"), (0.6, "#7a6444"), (1, "#3e3020")]))
    pt.glow(s, gx + 140, gy - 90, 160, "#f4cb72", 0.12)
    pt.mottle(s, gx - 150, gy - 132, 300, 132, "endinggrave", "#2a2119", 0.4, 0.05)
    # clods of earth
    for k in range(14):
        x = gx - 120 + g.uniform(0, 240)
        y = gy - g.uniform(4, 60)
        s.ellipse(x, y, g.uniform(4, 9), g.uniform(2, 5), fill="#5a4a30")
    # the plain board for a stone, her name brushed on it
    s.path(f"M{gx - 100},{gy - 30} l6,-170 l40,0 l4,170z", fill=s.lin(0, gy - 200, 0, gy - 30,
                                                                      [(0, "#8a7654"), (1, "#4a3620")]))
    pt.wood_grain(s, gx - 100, gy - 200, 50, 170, "endingplank", "#000", 0.35, vertical=True)
    pt.vtext(s, gx - 73, gy - 186, "小满", 34, "#15181d", pt.BRUSH, op=0.9, ink=True)
    # the red paper flower on the top of the mound, its wire stem stuck in
    fx, fy = gx + 14, gy - 150
    s.path(f"M{fx},{fy + 40} q-4,-20 0,-36", stroke="#2a3a22", stroke_width=4, fill="none")
    for k in range(8):
        a = k * math.pi / 4
        s.ellipse(fx + math.cos(a) * 14, fy + math.sin(a) * 10 - 4, 15, 9, fill=ui.VERM if k % 2 else "#c8443a",
                  transform=f"rotate({fmt(math.degrees(a))} {fmt(fx + math.cos(a) * 14)} {fmt(fy + math.sin(a) * 10 - 4)})")
    s.circle(fx, fy - 4, 9, fill=ui.VERM2)
    pt.glow(s, fx, fy, 70, "#f4cb72", 0.25)
    # paper money blown across the slope
    for k in range(9):
        x, y = g.uniform(40, 680), g.uniform(1150, 1500)
        s.rect(x, y, 22, 16, fill="#d8c9a6", fill_opacity=0.7, transform=f"rotate({fmt(g.uniform(-40, 40))} {x} {y})")
        s.circle(x + 11, y + 8, 4, fill="none", stroke="#8a7654", stroke_width=1.5)
    # dry grass in the foreground
    for k in range(70):
        x = g.uniform(0, W)
        y = g.uniform(1380, 1600)
        hgt = g.uniform(30, 90)
        s.path(f"M{fmt(x)},{fmt(y)} q{fmt(g.uniform(-10, 10))},{fmt(-hgt / 2)} {fmt(g.uniform(-18, 18))},{fmt(-hgt)}",
               stroke="#1a1c16", stroke_width=2.5, fill="none")
    # the first light laid over the slope from the right
    pt.light_cone(s, 720, 860, 400, 1300, 60, 500, "#f4cb72", 0.08, 40)
    pt.grain(s, 0, 0, W, H, "endinggrain", 0.12)
    pt.vignette(s, W, H, 0.5)
    return s


def title():
    w, h = TITLE_SIZE
    s = Svg(w, h, "tt")
    pt.glow(s, w / 2, h / 2, w * 0.55, "#000", 0.55, squash=0.5)
    s.path(f"M90,176 H{w - 90}", stroke=ui.GOLD, stroke_width=2, stroke_opacity=0.7)
    pt.text(s, w / 2, 48, "第 三 章", 36, ui.BONE, pt.PRINT, op=0.9, spacing=6)
    pt.text(s, w / 2 - 24, 150, "蟾山破庙", 92, ui.BONE, pt.BRUSH, ink=True, stroke="#000", stroke_width=6)
    pt.seal(s, w / 2 + 222, 112, 50, "终", seed="endseal")
    pt.text(s, w / 2, 216, "全剧终", 30, "#d8c9a6", pt.PRINT, op=0.85, spacing=10)
    return s


SPRITES = {"hall_l": hall_l, "hall_r": hall_r, "wing_l": lambda: wing(True), "wing_r": lambda: wing(False),
           "lintel": lintel, "glow": glow, "dial": dial, "pointer": pointer, "slot": slot,
           "dir_normal": lambda: stone_button(*DIR_SIZE, "dirn"),
           "dir_chosen": lambda: stone_button(*DIR_SIZE, "dirc", chosen=True),
           "dir_ccw": lambda: dir_label(True), "dir_cw": lambda: dir_label(False),
           "ending": ending, "title": title}
SPRITES.update({f"spin{i}": (lambda i=i: spin(i)) for i in range(len(MOVES))})
SPRITES.update({f"sym{k}": (lambda k=k: sym(k)) for k in range(len(CHARS))})


def template():
    import panelkit as pk
    img = lambda name, **kw: pk.image(f"{ATLAS}/{name}", **kw)  # noqa: E731
    spins = [pk.node(f"Spin{i}", pos=(SPIN_XS[i], SPIN_Y), size=SPIN_SIZE, children=[
        pk.node("Button", size=SPIN_SIZE, comps=[img(f"spin{i}"), pk.button()])]) for i in range(len(MOVES))]
    dirs = [pk.node(name, pos=(DIR_XS[k], DIR_Y), size=DIR_SIZE, comps=[img("dir_normal"), pk.button()], children=[
        pk.node("Label", size=DIR_SIZE, comps=[img(label, raycast=False)])])
        for k, (name, label) in enumerate((("Ccw", "dir_ccw"), ("Cw", "dir_cw")))]
    slots = [pk.node(f"Slot{k}", pos=(SLOT_XS[k], BOARD_Y), size=(SLOT, SLOT), comps=[img("slot", raycast=False)],
                     children=[pk.node("Symbol", size=(100, 100), comps=[img("sym0", color="#FFFFFF00", raycast=False)])])
             for k in range(5)]
    game = pk.node("Game", children=[
        pk.node("Circle", pos=DIAL_POS, size=(DIAL_D, DIAL_D), comps=[img("dial", raycast=False)]),
        pk.node("Pointer", pos=POINTER_POS, size=POINTER_SIZE, comps=[img("pointer", raycast=False)]),
        pk.node("Board", children=slots),
        pk.node("NumBtn", children=spins),
        pk.node("RotateBtn", children=dirs),
    ])
    door = pk.node("Door", pos=DOOR_POS, children=[
        pk.node("WingL", pos=(-WING_SIZE[0] / 2, 0), size=WING_SIZE, comps=[img("wing_l")]),
        pk.node("WingR", pos=(WING_SIZE[0] / 2, 0), size=WING_SIZE, comps=[img("wing_r")]),
        pk.node("Lintel", pos=(LINTEL_POS[0], LINTEL_POS[1] - DOOR_POS[1]), size=LINTEL_SIZE,
                comps=[img("lintel", raycast=False)]),
        pk.node("Toad", pos=(LINTEL_POS[0], LINTEL_POS[1] - DOOR_POS[1]), size=GLOW_SIZE,
                comps=[img("glow", color="#FFFFFF00", raycast=False)]),
        pk.node("DoorBtn", pos=(KNOB_POS[0], KNOB_POS[1] - DOOR_POS[1]), size=KNOB_SIZE,
                comps=[pk.hit_area(), pk.button()]),
    ])
    skip = pk.node("SkipBtn", pos=SKIP_POS, size=(280, 96), comps=[pk.image("UI/button_normal"), pk.button()],
                   children=[pk.node("Label", size=(280, 96), comps=[pk.text("跳过谜题", 34)])])
    line = lambda name, y: pk.node(name, pos=(0, y), size=(640, 100), comps=[  # noqa: E731
        {"type": "Text", "text": "", "fontSize": 64, "alignment": "MiddleCenter", "color": "#ECE2C8", "richText": True}])
    comp = {"type": "ToadDoor",
            "sprites": [f"{ATLAS}/sym{k}" for k in range(5)] + [f"{ATLAS}/dir_normal", f"{ATLAS}/dir_chosen"]}
    tree = pk.node("ToadDoorObj", size=(720, 1600), comps=[pk.image(color="#000000FF"), comp], children=[
        pk.node("BgL", pos=(-180, 0), size=(360, 1600), comps=[img("hall_l", raycast=False)]),
        pk.node("BgR", pos=(180, 0), size=(360, 1600), comps=[img("hall_r", raycast=False)]),
        game,
        door,
        skip,
        pk.close_button(),
        pk.node("EndingImg", size=(720, 1600), comps=[img("ending", color="#FFFFFF00", raycast=False)]),
        line("EndingText", TEXT_Y[0]),
        line("EndingText1", TEXT_Y[1]),
        pk.node("Chapter03", pos=TITLE_POS, size=TITLE_SIZE, comps=[img("title", color="#FFFFFF00", raycast=False)]),
        pk.node("ReturnBtn", pos=RETURN_POS, size=(280, 96), active=False,
                comps=[pk.image("UI/button_normal"), pk.button()],
                children=[pk.node("Text", size=(260, 80), comps=[pk.text("返回标题", 34)])]),
        pk.node("SkipContainer", size=(720, 1600), active=False),
    ])
    pk.write_template("ToadDoorObj", tree)


def main():
    if "--template" in sys.argv[1:]:
        template()
        return 0
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

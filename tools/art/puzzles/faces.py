#!/usr/bin/env python3
"""The changing faces behind the opera stage: the dressing room with its
mask rack, the locked door, the eight painted opera masks, the performer
showing one and the performer mid-change behind his fan, and the panel's
template:

    python3 tools/art/puzzles/faces.py
        # assets/sprites/Faces/, assets/templates/ChangingFacesObj.json

Eight masks of eight colours, each with its own marks so that no two are
told apart by hue alone: red with black swept brows, black with the white
crescent, white with thin crafty lines, blue with a black swirl, green with
red flame brows, yellow with the brown nose stripe, gold with red eyes,
purple with white outlines. Deterministic.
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
from panelkit import button, close_button, image, node, text, write_template  # noqa: E402
from svgkit import Svg, blob, brush, rng, rounded_rect  # noqa: E402

ATLAS = "Faces"
MASK = (150, 180)
FIGURE = (600, 1000)
STAGE = (680, 1060)
STAGE_POS = (0, 40)
# The mask rack: columns and rows of the eight buttons (design, y up).
COLS = (-240, -80, 80, 240)
ROWS = (150, -110)
# The face on the figure: its centre in the figure's picture (y down).
HEAD = (300, 250)

FACE = "M75,10 C118,10 142,24 142,62 C142,112 120,150 75,172 C30,150 8,112 8,62 C8,24 32,10 75,10Z"

# name, base colour, its shadow, the marks
MASKS = [
    ("red", "#b3362c", "#5e1510", "swept"),
    ("black", "#24242a", "#0a0a0c", "moon"),
    ("white", "#e9e3d3", "#a59e8c", "crafty"),
    ("blue", "#2f5d8f", "#132a45", "swirl"),
    ("green", "#3f7d4c", "#173a20", "flame"),
    ("yellow", "#c98a2e", "#5e3810", "stripe"),
    ("gold", "#e3c46a", "#7a5a1c", "deity"),
    ("purple", "#6c3a6e", "#2c1430", "outline"),
]


def eye_patch(s, cx, cy, flip, color, op=1.0, swept=True):
    k = -1 if flip else 1
    x = lambda v: 75 + k * (75 - v)  # noqa: E731
    lift = 16 if swept else 4
    d = (f"M{x(22)},{cy + 4} C{x(28)},{cy - 18 - lift} {x(60)},{cy - 22} {x(70)},{cy - 4} "
         f"C{x(70)},{cy + 16} {x(52)},{cy + 26} {x(36)},{cy + 20} C{x(28)},{cy + 16} {x(22)},{cy + 10} {x(22)},{cy + 4}Z")
    s.path(d, fill=color, fill_opacity=op)


def brow(s, flip, color, width=7, lift=14, y=48):
    k = -1 if flip else 1
    x = lambda v: 75 + k * (75 - v)  # noqa: E731
    s.path(brush([(x(66), y + 6), (x(48), y - 2), (x(30), y - lift)], width, (0.9, 1.0, 0.7, 0.2)), fill=color)


def eyes(s, cy=76, white="#f3eee0", slant=0):
    for cx, k in ((50, 1), (100, -1)):
        s.path(f"M{cx - 13},{cy + slant * k} Q{cx},{cy - 9} {cx + 13},{cy - slant * k} Q{cx},{cy + 7} {cx - 13},{cy + slant * k}Z",
               fill=white)
        s.circle(cx, cy - 1, 4.2, fill="#0b0c0f")
        s.circle(cx - 1.2, cy - 2.4, 1.2, fill="#fff", fill_opacity=0.8)


def nose(s, color, y=108):
    s.path(f"M68,{y} Q75,{y - 8} 82,{y} Q80,{y + 8} 75,{y + 9} Q70,{y + 8} 68,{y}Z", fill=color, fill_opacity=0.85)


def mouth(s, color, y=140, wide=14):
    s.path(f"M{75 - wide},{y} Q75,{y - 6} {75 + wide},{y} Q75,{y + 10} {75 - wide},{y}Z", fill=color)


def mask(i):
    name, base, dark, marks = MASKS[i]
    w, h = MASK
    s = Svg(w, h, "fm%d" % i)
    s.path(FACE, fill="#000", fill_opacity=0.55, filter=pt.blur(s, 4), transform="translate(2,5)")
    s.path(FACE, fill=s.rad(62, 60, 120, [(0, base), (0.7, base), (1, dark)]))
    s.begin(clip_path=pt.clip(s, FACE))
    pt.grain(s, 0, 0, w, h, "fmgrain%d" % i, 0.10, 1.2, 0.4)
    ink, lightink = "#0b0c0f", "#f3eee0"
    if marks == "swept":
        eye_patch(s, 50, 76, False, ink)
        eye_patch(s, 100, 76, True, ink)
        brow(s, False, ink, 9, 20)
        brow(s, True, ink, 9, 20)
        s.path("M75,18 V52", stroke=ink, stroke_width=4, stroke_linecap="round")
        s.path("M64,24 Q75,34 86,24", fill="none", stroke=ink, stroke_width=2.5)
        nose(s, ink)
        mouth(s, ink)
    elif marks == "moon":
        s.path("M75,18 A15,15 0 1 0 75,48 A11,12 0 1 1 75,18Z", fill=lightink)
        brow(s, False, lightink, 6, 18, 56)
        brow(s, True, lightink, 6, 18, 56)
        for cx in (50, 100):
            s.ellipse(cx, 78, 18, 11, fill="none", stroke=lightink, stroke_width=3)
        nose(s, lightink, 110)
        s.path("M48,132 Q75,150 102,132", fill="none", stroke=lightink, stroke_width=3.5)
    elif marks == "crafty":
        for flip in (False, True):
            k = -1 if flip else 1
            x = lambda v: 75 + k * (75 - v)  # noqa: E731
            s.path(f"M{x(24)},62 L{x(68)},76", stroke=ink, stroke_width=2.4)
            s.path(f"M{x(30)},92 Q{x(40)},100 {x(64)},86", fill="none", stroke=ink, stroke_width=1.8)
            s.path(f"M{x(40)},118 Q{x(34)},132 {x(44)},148", fill="none", stroke="#6b645a", stroke_width=1.6)
            brow(s, flip, ink, 4, 24, 50)
        eyes(s, 78, slant=4)
        s.path("M75,30 V48 M68,36 H82", stroke=ink, stroke_width=2)
        nose(s, "#7a1e19", 108)
        mouth(s, "#7a1e19", 142, 10)
    elif marks == "swirl":
        eye_patch(s, 50, 76, False, ink)
        eye_patch(s, 100, 76, True, ink)
        s.path("M75,52 C58,52 56,30 72,26 C86,22 94,38 82,44 C76,47 70,40 76,36", fill="none", stroke=ink,
               stroke_width=4, stroke_linecap="round")
        brow(s, False, lightink, 5, 14, 50)
        brow(s, True, lightink, 5, 14, 50)
        nose(s, ink)
        mouth(s, pt.VERM)
    elif marks == "flame":
        eye_patch(s, 50, 78, False, ink, swept=False)
        eye_patch(s, 100, 78, True, ink, swept=False)
        for flip in (False, True):
            k = -1 if flip else 1
            x = lambda v: 75 + k * (75 - v)  # noqa: E731
            s.path(f"M{x(66)},56 C{x(56)},40 {x(40)},52 {x(34)},30 C{x(30)},44 {x(24)},46 {x(22)},60 Z", fill=pt.VERM)
        s.circle(75, 34, 7, fill=pt.GLOW)
        nose(s, ink)
        mouth(s, ink, 140, 16)
    elif marks == "stripe":
        s.path("M75,16 V112", stroke="#5a3a14", stroke_width=10, stroke_linecap="round")
        brow(s, False, "#5a3a14", 7, 16)
        brow(s, True, "#5a3a14", 7, 16)
        eyes(s, 78)
        for flip in (False, True):
            k = -1 if flip else 1
            x = lambda v: 75 + k * (75 - v)  # noqa: E731
            s.path(f"M{x(26)},66 Q{x(50)},56 {x(66)},70", fill="none", stroke="#5a3a14", stroke_width=2.5)
        mouth(s, "#5a1513", 142)
    elif marks == "deity":
        eye_patch(s, 50, 76, False, pt.VERM2, swept=True)
        eye_patch(s, 100, 76, True, pt.VERM2, swept=True)
        eyes(s, 78, white="#f4cb72")
        s.path("M75,20 L82,36 L75,50 L68,36Z", fill=pt.VERM)
        brow(s, False, ink, 6, 16)
        brow(s, True, ink, 6, 16)
        s.path(FACE, fill="none", stroke="#fff4d0", stroke_width=3, stroke_opacity=0.4)
        nose(s, pt.VERM2)
        mouth(s, pt.VERM2)
    else:  # outline
        for cx in (50, 100):
            s.ellipse(cx, 78, 22, 14, fill=ink)
            s.ellipse(cx, 78, 22, 14, fill="none", stroke=lightink, stroke_width=2.5)
        brow(s, False, lightink, 6, 10, 52)
        brow(s, True, lightink, 6, 10, 52)
        s.path("M58,30 Q75,18 92,30 Q75,42 58,30Z", fill=pt.VERM)
        nose(s, lightink)
        mouth(s, lightink, 142, 12)
    if marks not in ("moon", "crafty", "stripe", "deity", "outline"):
        eyes(s, 76)
    elif marks == "moon":
        eyes(s, 78)
    elif marks == "outline":
        eyes(s, 78)
    # lacquer: the lamp's highlight on the brow and a cheek
    s.ellipse(52, 40, 30, 16, fill="#fff", fill_opacity=0.16, filter=pt.blur(s, 5))
    s.ellipse(40, 110, 14, 24, fill="#fff", fill_opacity=0.08, filter=pt.blur(s, 5))
    s.path(FACE, fill=s.rad(75, 80, 100, [(0, "#000", 0), (0.75, "#000", 0.05), (1, "#000", 0.45)]))
    s.end()
    s.path(FACE, fill="none", stroke="#0b0c0f", stroke_width=2, stroke_opacity=0.7)
    # the ties at the temples
    for x0, k in ((10, -1), (140, 1)):
        s.path(brush([(x0, 60), (x0 + k * 5, 86), (x0 + k * 2, 118)], 3, (0.8, 1, 0.8, 0.3)), fill="#2a1c10",
               fill_opacity=0.8)
    return s


def plain_face():
    """The performer's own face before the first change: bare white paint,
    only the eyes and a red mouth."""
    w, h = MASK
    s = Svg(w, h, "fmplain")
    s.path(FACE, fill=s.rad(62, 60, 120, [(0, "#efe8d8"), (0.7, "#e0d7c2"), (1, "#9a9282")]))
    s.begin(clip_path=pt.clip(s, FACE))
    pt.grain(s, 0, 0, w, h, "fmplaingrain", 0.08, 1.2, 0.4)
    for cx in (50, 100):
        s.ellipse(cx, 80, 20, 12, fill="#c9787a", fill_opacity=0.45, filter=pt.blur(s, 3))
    brow(s, False, "#0b0c0f", 4, 8, 56)
    brow(s, True, "#0b0c0f", 4, 8, 56)
    eyes(s, 80)
    mouth(s, pt.VERM, 140, 9)
    s.end()
    s.path(FACE, fill="none", stroke="#0b0c0f", stroke_width=1.6, stroke_opacity=0.5)
    return s


def highlight():
    """The tap highlight: amber lamp light round a mask."""
    w, h = MASK
    s = Svg(w, h, "fmhi")
    s.path(FACE, fill="none", stroke=pt.GLOW, stroke_width=10, stroke_opacity=0.55, filter=pt.blur(s, 4))
    s.path(FACE, fill="none", stroke=pt.AMBER, stroke_width=3, stroke_opacity=0.95)
    return s


def figure(s, changing):
    """The performer from the knees up: a dark red robe with gold
    embroidery and the white water sleeves, the headdress with its
    pompoms; his face is the mask the game lays over HEAD."""
    hx, hy = HEAD
    g = rng("fig%d" % changing)
    # robe
    robe = (f"M{hx - 70},{hy + 110} C{hx - 170},{hy + 130} {hx - 230},{hy + 220} {hx - 250},{hy + 400} "
            f"L{hx - 280},1000 L{hx + 280},1000 L{hx + 250},{hy + 400} C{hx + 230},{hy + 220} {hx + 170},{hy + 130} "
            f"{hx + 70},{hy + 110}Z")
    s.path(robe, fill=s.lin(0, hy + 100, 0, 1000, [(0, "#6e1c16"), (0.6, "#4a110d"), (1, "#1c0706")]))
    s.begin(clip_path=pt.clip(s, robe))
    pt.fibres(s, 0, hy, 600, 1000 - hy, "figsilk%d" % changing, "#000", 0.35)
    # embroidery: a gold dragon-scale band down the front and clouds at the hem
    for r in range(10):
        y = hy + 160 + r * 56
        s.path(f"M{hx - 40},{y} Q{hx},{y + 30} {hx + 40},{y}", fill="none", stroke=pt.GOLD, stroke_width=3, stroke_opacity=0.7)
    for cx in (130, 230, 370, 470):
        s.path(f"M{cx - 40},930 q20,-40 40,-10 q20,-40 40,0 q30,-10 20,30", fill="none", stroke=pt.GOLD,
               stroke_width=3, stroke_opacity=0.6)
    s.path(f"M{hx - 250},{hy + 400} Q{hx},{hy + 450} {hx + 250},{hy + 400}", fill="none", stroke=pt.GOLD,
           stroke_width=4, stroke_opacity=0.5)
    s.end()
    # collar
    s.path(f"M{hx - 70},{hy + 100} Q{hx},{hy + 190} {hx + 70},{hy + 100} L{hx + 50},{hy + 90} Q{hx},{hy + 150} "
           f"{hx - 50},{hy + 90}Z", fill="#c9a24a")
    # neck under the mask
    s.rect(hx - 30, hy + 60, 60, 50, fill="#2a1c14")
    # sleeves: left hangs, right hangs or rises with the fan
    s.path(f"M{hx - 170},{hy + 140} C{hx - 250},{hy + 260} {hx - 270},{hy + 420} {hx - 240},{hy + 560} "
           f"L{hx - 160},{hy + 560} C{hx - 170},{hy + 420} {hx - 150},{hy + 260} {hx - 120},{hy + 180}Z", fill="#5a160f")
    s.path(f"M{hx - 240},{hy + 560} C{hx - 260},{hy + 640} {hx - 230},{hy + 700} {hx - 180},{hy + 720} "
           f"L{hx - 150},{hy + 560}Z", fill=ui.BONE, fill_opacity=0.9)
    if not changing:
        s.path(f"M{hx + 170},{hy + 140} C{hx + 250},{hy + 260} {hx + 270},{hy + 420} {hx + 240},{hy + 560} "
               f"L{hx + 160},{hy + 560} C{hx + 170},{hy + 420} {hx + 150},{hy + 260} {hx + 120},{hy + 180}Z",
               fill="#5a160f")
        s.path(f"M{hx + 240},{hy + 560} C{hx + 260},{hy + 640} {hx + 230},{hy + 700} {hx + 180},{hy + 720} "
               f"L{hx + 150},{hy + 560}Z", fill=ui.BONE, fill_opacity=0.9)
    # headdress: a gold band, a red pompom in the middle, pearls
    s.path(f"M{hx - 95},{hy - 60} Q{hx},{hy - 160} {hx + 95},{hy - 60} L{hx + 85},{hy - 30} Q{hx},{hy - 110} "
           f"{hx - 85},{hy - 30}Z", fill="#b08a3a")
    s.path(f"M{hx - 85},{hy - 30} Q{hx},{hy - 110} {hx + 85},{hy - 30}", fill="none", stroke="#f4dca0",
           stroke_width=2, stroke_opacity=0.6)
    for k in range(-4, 5):
        a = math.radians(90 + k * 16)
        px, py = hx + math.cos(a) * 100, hy - 40 - math.sin(a) * 70
        s.circle(px, py, 6, fill="#ece2c8")
    s.circle(hx, hy - 150, 26, fill=pt.VERM)
    s.circle(hx - 8, hy - 158, 8, fill="#fff", fill_opacity=0.3, filter=pt.blur(s, 2))
    for dx in (-120, 120):
        s.circle(hx + dx, hy - 40, 18, fill=pt.VERM2)
    if changing:
        # the right sleeve flung up and the fan snapped open across the face
        fan_c = (hx + 40, hy + 130)
        s.path(f"M{hx + 120},{hy + 180} C{hx + 240},{hy + 220} {hx + 200},{hy + 120} {fan_c[0] + 30},{fan_c[1] - 10} "
               f"L{fan_c[0] + 10},{fan_c[1] + 30} C{hx + 150},{hy + 200} {hx + 170},{hy + 230} {hx + 90},{hy + 200}Z",
               fill="#5a160f")
        s.path(f"M{fan_c[0] + 30},{fan_c[1] - 10} C{hx + 260},{hy + 40} {hx + 280},{hy + 200} {hx + 250},{hy + 330}",
               fill="none", stroke=ui.BONE, stroke_width=26, stroke_opacity=0.85, stroke_linecap="round")
        pts = []
        for k in range(13):
            a = math.radians(200 + k * 10)
            pts.append((fan_c[0] + math.cos(a) * 170, fan_c[1] + math.sin(a) * 170))
        d = f"M{fan_c[0]},{fan_c[1]} " + " ".join(f"L{x:.1f},{y:.1f}" for x, y in pts) + "Z"
        s.path(d, fill=s.rad(fan_c[0], fan_c[1], 170, [(0, "#3a1410"), (0.3, "#d8c9a6"), (1, "#b9a57d")]))
        for x, y in pts[::2]:
            s.path(f"M{fan_c[0]},{fan_c[1]} L{x:.1f},{y:.1f}", stroke="#5a3f1c", stroke_width=1.6, stroke_opacity=0.6)
        pt.vtext(s, fan_c[0] - 70, fan_c[1] - 150, "变", 56, pt.INK, pt.BRUSH, op=0.85)
        # motion in the sleeves
        for k in range(4):
            s.path(f"M{hx - 160 + k * 20},{hy - 120 - k * 10} q80,-30 160,0", fill="none", stroke=ui.BONE,
                   stroke_width=3, stroke_opacity=0.25 - k * 0.05)
    s.add("")
    return s


def performer(changing):
    w, h = FIGURE
    s = Svg(w, h, "fperf%d" % changing)
    pt.glow(s, 300, 500, 900, pt.AMBER, 0.22)
    figure(s, changing)
    s.rect(0, 0, w, h, fill=s.lin(0, 700, 0, 1000, [(0, "#000", 0), (1, "#000", 0.75)]))
    return s


def stage():
    """Behind the performer while he shows: the little stage's red curtain,
    lit from below, filling the rack so the masks cannot be tapped."""
    w, h = STAGE
    s = Svg(w, h, "fstage")
    s.rect(0, 0, w, h, fill="#1c0806", rx=10)
    for i in range(14):
        x = i * w / 13
        s.path(f"M{x},0 C{x + 14},{h * 0.3} {x - 14},{h * 0.7} {x},{h}", fill="none", stroke="#000",
               stroke_width=22, stroke_opacity=0.35)
    pt.mottle(s, 0, 0, w, h, "fstagecloth", "#5a160f", 0.55, 0.01)
    pt.glow(s, w / 2, h * 0.8, 900, pt.AMBER, 0.18)
    s.rect(0, 0, w, 60, fill="#3a120c")
    s.path(f"M0,60 H{w}", stroke=pt.GOLD, stroke_width=4, stroke_opacity=0.7)
    for x in range(20, w, 60):
        s.path(f"M{x},60 q30,36 60,0", fill="none", stroke=pt.GOLD, stroke_width=2.5, stroke_opacity=0.55)
    pt.vignette(s, w, h, 0.7)
    return s


def door():
    """The dressing-room door: old planks, an iron hasp and a padlock, a
    paper slip pasted across with 戏房 brushed on it."""
    w, h = STAGE
    s = Svg(w, h, "fdoor")
    s.path(rounded_rect(0, 0, w, h, 8), fill="#2a1a10")
    for i in range(6):
        x = 20 + i * (w - 40) / 6
        s.rect(x, 20, (w - 40) / 6 - 6, h - 40, fill=s.lin(x, 0, x + 100, 0, [(0, "#4a2e1a"), (1, "#33200f")]))
        pt.wood_grain(s, x, 20, (w - 40) / 6 - 6, h - 40, "fdoorplank%d" % i, "#000", 0.55, vertical=True)
    for y in (120, h - 140):
        s.rect(20, y, w - 40, 40, fill="#3a2412")
        pt.wood_grain(s, 20, y, w - 40, 40, "fdoorbar%d" % y, "#000", 0.4)
        for x in range(50, w - 30, 110):
            s.circle(x, y + 20, 6, fill="#1a1410")
    # the slip and the lock
    s.rect(w / 2 - 66, 220, 132, 300, fill="#000", fill_opacity=0.35, filter=pt.blur(s, 3))
    pt.paper(s, w / 2 - 70, 214, 140, 300, "fdoorslip", base="#c9b48a", edge=0.5, stain=0.5)
    pt.vtext(s, w / 2, 240, "戏房", 92, pt.INK, pt.BRUSH, gap=1.2, ink=True)
    pt.seal(s, w / 2 + 34, 488, 34, "班", seed="fdoorseal")
    s.rect(w / 2 - 90, 600, 180, 60, fill="#1e1e22", rx=8)
    s.rect(w / 2 - 84, 606, 168, 48, fill="none", stroke="#5a5a60", stroke_width=2, rx=6)
    s.path(f"M{w / 2 - 30},680 a30,34 0 0 1 60,0", fill="none", stroke="#6b6b70", stroke_width=10)
    s.path(rounded_rect(w / 2 - 44, 676, 88, 96, 10), fill=s.lin(0, 676, 0, 772, [(0, "#5a5040"), (1, "#2a2418")]))
    s.circle(w / 2, 716, 8, fill="#0b0c0f")
    s.rect(w / 2 - 3, 716, 6, 22, fill="#0b0c0f")
    pt.glow(s, w / 2, 400, 700, pt.AMBER, 0.12)
    pt.vignette(s, w, h, 0.6)
    return s


def backdrop():
    """The dressing room: a dark plank wall, the mask rack (a lacquered
    board with eight pegs), a lamp above, a red valance at the top."""
    s = Svg(720, 1600, "fbg")
    s.rect(0, 0, 720, 1600, fill="#0f0c0a")
    pt.wood_grain(s, 0, 0, 720, 1600, "fbgwall", "#000", 0.5, vertical=True)
    pt.mottle(s, 0, 0, 720, 1600, "fbgdamp", "#2a1c10", 0.5, 0.006)
    bx, by = 360 + STAGE_POS[0] - STAGE[0] / 2, 800 - STAGE_POS[1] - STAGE[1] / 2
    s.rect(bx + 6, by + 10, STAGE[0], STAGE[1], fill="#000", fill_opacity=0.6, filter=pt.blur(s, 10), rx=10)
    s.path(rounded_rect(bx, by, STAGE[0], STAGE[1], 10), fill=s.lin(0, by, 0, by + STAGE[1], [(0, "#2a1510"), (1, "#150a08")]))
    pt.wood_grain(s, bx, by, STAGE[0], STAGE[1], "fbgrack", "#000", 0.4)
    s.path(rounded_rect(bx + 14, by + 14, STAGE[0] - 28, STAGE[1] - 28, 6), fill="none", stroke=pt.GOLD,
           stroke_width=2.5, stroke_opacity=0.6)
    pt.text(s, 360, by + 130, "脸 谱", 64, "#c9a24a", pt.BRUSH, op=0.85)
    for X in COLS:
        for Y in ROWS:
            px, py = 360 + X, 800 - Y
            s.ellipse(px, py, 70, 86, fill="#000", fill_opacity=0.35, filter=pt.blur(s, 8))
            s.circle(px, py - 100, 6, fill="#8a7654")
    pt.text(s, 360, by + STAGE[1] - 110, "看一张，记一张", 34, "#c9a24a", pt.HAND, op=0.6)
    s.rect(0, 0, 720, 150, fill="#3a100c")
    for x in range(0, 720, 60):
        s.path(f"M{x},150 q30,40 60,0", fill="#3a100c", stroke=pt.GOLD, stroke_width=2, stroke_opacity=0.5)
    pt.glow(s, 360, 300, 1100, pt.AMBER, 0.18)
    pt.vignette(s, 720, 1600, 0.8)
    return s


def template():
    masks = []
    for i in range(8):
        x, y = COLS[i % 4], ROWS[i // 4]
        masks.append(node("Mask%d" % i, pos=(x, y), size=MASK,
                          comps=[image(f"{ATLAS}/mask{i}"), button(), {"type": "FaceBtn", "selfIndex": i}],
                          children=[node("Highlight", size=MASK, active=False,
                                         comps=[image(f"{ATLAS}/highlight", raycast=False)])]))
    fig_y = 0
    head = (HEAD[0] - FIGURE[0] / 2, FIGURE[1] / 2 - HEAD[1])
    performer_node = node("Performer", pos=STAGE_POS, size=STAGE, active=False, comps=[image(f"{ATLAS}/stage")], children=[
        node("ShowFace", pos=(0, fig_y), size=FIGURE, active=False, comps=[image(f"{ATLAS}/performer", raycast=False)],
             children=[node("Face", pos=head, size=(170, 204), comps=[image(f"{ATLAS}/plain", raycast=False)])]),
        node("ChangingFace", pos=(0, fig_y), size=FIGURE, comps=[image(f"{ATLAS}/performer_change", raycast=False)]),
    ])
    skip = node("SkipBtn", pos=(0, -560), size=(280, 96), active=False,
                comps=[image("UI/button_normal"), button()],
                children=[node("Label", size=(280, 96), comps=[text("跳过谜题", 34)])])
    tree = node("ChangingFacesObj", size=(720, 1600),
                comps=[image(f"{ATLAS}/backdrop"),
                       {"type": "ChangingFacesGame", "faceList": [f"{ATLAS}/mask{i}" for i in range(8)],
                        "defaulFace": f"{ATLAS}/plain", "waitingTime": 1}],
                children=[
                    node("Masks", size=(720, 1600), children=masks),
                    node("OpenedDoor", pos=STAGE_POS, size=STAGE, active=False),
                    performer_node,
                    node("ClosedDoor", pos=STAGE_POS, size=STAGE, comps=[image(f"{ATLAS}/door"), button()]),
                    close_button(),
                    skip,
                    node("SkipContainer", size=(720, 1600), active=False),
                ])
    write_template("ChangingFacesObj", tree)


SPRITES = {
    (ATLAS, "backdrop"): backdrop,
    (ATLAS, "door"): door,
    (ATLAS, "stage"): stage,
    (ATLAS, "performer"): lambda: performer(False),
    (ATLAS, "performer_change"): lambda: performer(True),
    (ATLAS, "plain"): plain_face,
    (ATLAS, "highlight"): highlight,
}
for _i in range(8):
    SPRITES[(ATLAS, "mask%d" % _i)] = (lambda i: lambda: mask(i))(_i)


def main():
    template()
    if "--template" in sys.argv[1:]:
        return 0
    for (atlas, name), fn in SPRITES.items():
        ui.write(atlas, name, fn())
    print(f"wrote {len(SPRITES)} sprites under assets/sprites/{ATLAS} and the template")
    return 0


if __name__ == "__main__":
    sys.exit(main())

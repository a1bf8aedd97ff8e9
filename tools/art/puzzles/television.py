#!/usr/bin/env python3
"""The television room: the old set on its cabinet, its puppet stage seen
through the screen (the stage's back wall, the gauze curtain and the open
one, the static), the two string puppets (the father, the witch) in every
pose their animators play, the desk that slides aside, the chess piece in
the floor under it, the burst set and the map left in it, and the panel's
template:

    python3 tools/art/puzzles/television.py
        # assets/sprites/Television/, assets/templates/TelevisionGame.json

The puppet stage is drawn at the size the screen shows it (SCREEN); the
game renders it into the screen's picture through a camera view.
Deterministic.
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
from panelkit import button, close_button, image, node, write_template  # noqa: E402
from svgkit import Svg, blob, brush, rng, rounded_rect  # noqa: E402

ATLAS = "Television"
SCREEN = (480, 360)
SCREEN_POS = (0, 260)
SET = (640, 540)
DOLL = (150, 250)
DESK = (300, 170)
DESK_POS = (0, -330)
DESK_ASIDE = (210, -330)
CHESS = (120, 120)
CHESS_POS = (0, -350)
BROKEN = (640, 540)
MAP = (220, 160)
SNOW_FRAMES = 4
FATHER_POS = (-100, -50)
WITCH_POS = (110, -45)


def to_canvas(x, y, w=720, h=1600):
    return w / 2 + x, h / 2 - y


# --- the room ----------------------------------------------------------------

def tv_set(s, lit):
    """The set on its cabinet; the screen is left as a dark hole at SCREEN."""
    cx, cy = to_canvas(*SCREEN_POS)
    sw, sh = SET
    x0, y0 = cx - sw / 2, cy - sh / 2 + 10
    # cabinet under it
    s.rect(cx - 330, y0 + sh - 10, 660, 300, fill=s.lin(0, y0 + sh, 0, y0 + sh + 300, [(0, "#3a2414"), (1, "#1a0f08")]))
    pt.wood_grain(s, cx - 330, y0 + sh - 10, 660, 300, "tvcab", "#000", 0.5)
    for i in range(2):
        s.rect(cx - 310 + i * 320, y0 + sh + 20, 300, 240, fill="none", stroke="#6f5a36", stroke_width=2, stroke_opacity=0.5)
        s.circle(cx - 160 + i * 320, y0 + sh + 140, 7, fill="#a88a55", fill_opacity=0.7)
    # the set: a wooden case, a grey bezel, knobs and a speaker grille on the right
    s.path(rounded_rect(x0, y0, sw, sh, 28), fill=s.lin(x0, y0, x0 + sw, y0 + sh, [(0, "#5a3a22"), (1, "#24160c")]))
    pt.wood_grain(s, x0, y0, sw, sh, "tvcase", "#000", 0.45)
    bx, by = cx - SCREEN[0] / 2 - 40, cy - SCREEN[1] / 2 - 36
    s.path(rounded_rect(bx, by, SCREEN[0] + 80, SCREEN[1] + 72, 40), fill="#2b2b2e")
    s.path(rounded_rect(bx + 10, by + 10, SCREEN[0] + 60, SCREEN[1] + 52, 34), fill="none", stroke="#5a5a60",
           stroke_width=3)
    s.path(rounded_rect(cx - SCREEN[0] / 2, cy - SCREEN[1] / 2, SCREEN[0], SCREEN[1], 24), fill="#050607")
    for k, ky in enumerate((y0 + 40, y0 + sh - 80)):
        s.circle(x0 + sw - 26, ky + 20, 14, fill="#1a1a1c", stroke="#8a7654", stroke_width=2)
        s.path(f"M{x0 + sw - 26},{ky + 8} V{ky + 20}", stroke="#c9b48a", stroke_width=3)
    # the maker's plate
    pt.text(s, cx, y0 + sh - 14, "红 灯 牌", 22, "#c9b48a", pt.PRINT, op=0.7)
    # aerial
    s.path(f"M{cx},{y0} L{cx - 120},{y0 - 180} M{cx},{y0} L{cx + 100},{y0 - 200}", stroke="#8a8a90", stroke_width=3)
    s.circle(cx, y0, 10, fill="#3a3a3e")
    if lit:
        # the screen's light spilling onto the case and the wall
        pt.glow(s, cx, cy, 900, "#b8c8d8", 0.22)


def room(lit=True):
    s = Svg(720, 1600, "tvroom%d" % lit)
    s.rect(0, 0, 720, 1600, fill="#0d0e10")
    pt.mottle(s, 0, 0, 720, 1600, "tvwall", "#2a2620", 0.6, 0.006)
    pt.paper(s, 40, 120, 640, 1000, "tvwallpaper", base="#3a342a", edge=0.3, stain=0.6)
    s.rect(40, 120, 640, 1000, fill="#000", fill_opacity=0.55)
    # the floor: boards, and the hole under the desk
    s.rect(0, 1120, 720, 480, fill=s.lin(0, 1120, 0, 1600, [(0, "#2a1c12"), (1, "#0c0806")]))
    for y in range(1140, 1600, 46):
        s.path(f"M0,{y} H720", stroke="#000", stroke_width=3, stroke_opacity=0.5)
    pt.wood_grain(s, 0, 1120, 720, 480, "tvfloor", "#000", 0.35)
    hx, hy = to_canvas(*CHESS_POS)
    s.path(blob(rng("tvhole"), hx, hy, 90, 44, 0.12, 10), fill="#050403")
    s.path(blob(rng("tvhole2"), hx, hy - 6, 96, 50, 0.12, 10), fill="none", stroke="#3a2414", stroke_width=4)
    tv_set(s, lit)
    # two chairs facing the set, seen from behind
    for cx in (150, 570):
        s.path(f"M{cx - 70},1600 L{cx - 60},1380 Q{cx},1350 {cx + 60},1380 L{cx + 70},1600Z", fill="#0a0706")
        s.path(f"M{cx - 60},1380 Q{cx},1350 {cx + 60},1380", fill="none", stroke="#3a2414", stroke_width=4)
    pt.vignette(s, 720, 1600, 0.8)
    if not lit:
        # No power: the room in cold moonlight from the window at the upper
        # left. The dark falls over everything but the band of moonlight, so
        # the set, its cabinet and the chairs still read as what they are.
        s.rect(0, 0, 720, 1600, fill="#05070a", fill_opacity=0.4)
        cx, cy = to_canvas(*SCREEN_POS)
        pt.light_cone(s, -40, 80, cx + 60, cy + 420, 60, 360, "#9fb0c8", 0.2, 30)
        s.rect(0, 0, 720, 1600, fill=s.rad(cx - 40, cy + 120, 760, [(0, "#000", 0), (0.55, "#000", 0.1), (1, "#000", 0.55)]))
        sw, sh = SET
        x0, y0 = cx - sw / 2, cy - sh / 2 + 10
        # moonlight along the top and the left of the case, the cabinet's edge and its knobs
        s.path(f"M{x0 + 30},{y0 + 2} H{x0 + sw - 40}", stroke="#b8c6d8", stroke_width=3, stroke_opacity=0.35,
               stroke_linecap="round", filter=pt.blur(s, 1.5))
        s.path(f"M{x0 + 2},{y0 + 34} V{y0 + sh - 30}", stroke="#b8c6d8", stroke_width=3, stroke_opacity=0.28,
               stroke_linecap="round", filter=pt.blur(s, 1.5))
        s.path(f"M{cx - 330},{y0 + sh - 8} H{cx + 330}", stroke="#b8c6d8", stroke_width=2.5, stroke_opacity=0.3)
        for i in range(2):
            s.circle(cx - 160 + i * 320, y0 + sh + 140, 7, fill="#d8c49a", fill_opacity=0.55)
        # the dead glass catches the moon: its rim and one soft reflection
        s.path(rounded_rect(cx - SCREEN[0] / 2, cy - SCREEN[1] / 2, SCREEN[0], SCREEN[1], 24), fill="none",
               stroke="#8a96a6", stroke_width=2.5, stroke_opacity=0.6)
        s.ellipse(cx - 120, cy - 100, 110, 46, fill="#b4c0ce", fill_opacity=0.16, filter=pt.blur(s, 16))
        s.path(f"M{cx - 190},{cy - 130} Q{cx - 120},{cy - 160} {cx - 40},{cy - 150}", fill="none", stroke="#dfe6ee",
               stroke_width=3, stroke_opacity=0.25, filter=pt.blur(s, 2))
    return s


# --- the puppet stage ----------------------------------------------------------

def stage():
    """The stage inside the set: a paper backdrop of a shrine room with one
    candle lit, boards in front, the strings' bar above."""
    w, h = SCREEN
    s = Svg(w, h, "tvstage")
    s.rect(0, 0, w, h, fill="#2a2018")
    pt.paper(s, 0, 0, w, h - 70, "tvstagepaper", base="#6a5a40", edge=0.4, stain=0.5)
    s.rect(0, 0, w, h - 70, fill="#000", fill_opacity=0.35)
    # the painted shrine: a table, a tablet, a candle
    s.rect(w / 2 - 70, 120, 140, 100, fill="#1a1410", fill_opacity=0.7)
    s.rect(w / 2 - 18, 60, 36, 64, fill="#2a1c10", fill_opacity=0.8)
    pt.vtext(s, w / 2, 66, "仙姑", 22, "#c9a24a", pt.BRUSH, gap=1.05, op=0.7)
    s.rect(w / 2 + 40, 96, 8, 26, fill=ui.BONE)
    pt.glow(s, w / 2 + 44, 92, 120, pt.AMBER, 0.5)
    s.rect(0, h - 70, w, 70, fill=s.lin(0, h - 70, 0, h, [(0, "#3a2616"), (1, "#150d08")]))
    for x in range(0, w, 60):
        s.path(f"M{x},{h - 70} L{x - 20},{h}", stroke="#000", stroke_width=2, stroke_opacity=0.5)
    s.rect(0, 0, w, 14, fill="#1a120c")
    pt.glow(s, w / 2, h * 0.6, 600, "#f4cb72", 0.18)
    pt.vignette(s, w, h, 0.6)
    return s


def curtain(open_):
    w, h = SCREEN
    s = Svg(w, h, "tvcurtain%d" % open_)
    folds = 12

    def cloth(x0, x1, op, seed):
        for i in range(folds):
            fx = x0 + (x1 - x0) * i / folds
            fw = (x1 - x0) / folds
            s.rect(fx, 0, fw + 1, h, fill=s.lin(fx, 0, fx + fw, 0, [(0, "#4a0e0a", op), (0.5, "#8a2018", op),
                                                                   (1, "#4a0e0a", op)]))
    if not open_:
        # a thin red gauze: the puppets show through it as shadows
        cloth(0, w, 0.72, "closed")
        pt.mottle(s, 0, 0, w, h, "tvgauze", "#000", 0.25, 0.02)
    else:
        cloth(0, 70, 1.0, "left")
        cloth(w - 70, w, 1.0, "right")
        for x, k in ((70, 1), (w - 70, -1)):
            s.path(f"M{x},0 Q{x + k * 30},{h * 0.5} {x + k * 6},{h * 0.72} L{x},{h}", fill="none", stroke="#2a0806",
                   stroke_width=8, stroke_opacity=0.6)
            s.circle(x, h * 0.55, 8, fill=pt.GOLD)
    s.rect(0, 0, w, 34, fill="#5a120c")
    for x in range(0, w, 40):
        s.path(f"M{x},34 q20,22 40,0", fill="#5a120c", stroke=pt.GOLD, stroke_width=2, stroke_opacity=0.7)
    return s


def snow(n):
    """One frame of static: grey noise, scan lines, a rolling band."""
    w, h = SCREEN
    s = Svg(w, h, "tvsnow%d" % n)
    s.rect(0, 0, w, h, fill="#5a5e62")
    f = pt.filt(s, "tvsnowf%d" % n,
                f'<feTurbulence type="fractalNoise" baseFrequency="0.9 0.6" numOctaves="2" seed="{11 + n * 7}"/>'
                '<feColorMatrix type="saturate" values="0"/>'
                '<feComponentTransfer><feFuncA type="table" tableValues="0 1"/></feComponentTransfer>',
                region=(0, 0, 1, 1))
    s.rect(0, 0, w, h, fill="#fff", filter=f)
    for y in range(0, h, 4):
        s.rect(0, y, w, 1.5, fill="#000", fill_opacity=0.25)
    band = (n * 97) % h
    s.rect(0, band, w, 26, fill="#fff", fill_opacity=0.12)
    s.rect(0, 0, w, h, fill=s.rad(w / 2, h / 2, w * 0.7, [(0, "#000", 0), (0.7, "#000", 0.1), (1, "#000", 0.6)]))
    return s


# --- the puppets ---------------------------------------------------------------

def strings(s, pts, top=0):
    for x, y in pts:
        s.path(f"M{x},{top} L{x},{y}", stroke="#d8d0b4", stroke_width=1, stroke_opacity=0.55)


def father(pose, mouth=False, frame=0):
    """The father puppet: a carved wooden head, a grey padded jacket, a cap;
    pose 'stand', 'kneel' (frame 0 bending, 1 on one knee, 2 on both knees,
    head down) or 'cover' (frame 0 hands rising, 1 hands over the face)."""
    w, h = DOLL
    s = Svg(w, h, "tvf%s%d%d" % (pose, mouth, frame))
    drop = {("stand", 0): 0, ("kneel", 0): 22, ("kneel", 1): 52, ("kneel", 2): 78, ("cover", 0): 0, ("cover", 1): 0}
    d = drop[(pose, frame)]
    bow = {("kneel", 0): 10, ("kneel", 1): 18, ("kneel", 2): 34}.get((pose, frame), 0)
    hx, hy = 75 + bow * 0.4, 52 + d + bow * 0.6
    # legs
    if pose == "kneel" and frame >= 1:
        s.path(f"M52,{150 + d * 0.6} L44,{214 + d * 0.1} L96,{218}", fill="none", stroke="#2b2f36", stroke_width=18,
               stroke_linejoin="round")
        if frame == 2:
            s.path(f"M98,{150 + d * 0.6} L98,{214} L130,{220}", fill="none", stroke="#2b2f36", stroke_width=18,
                   stroke_linejoin="round")
        else:
            s.path(f"M98,{150 + d * 0.5} L112,{200} L112,{240}", fill="none", stroke="#2b2f36", stroke_width=18,
                   stroke_linejoin="round")
    else:
        s.path(f"M60,{150 + d} L56,240 M90,{150 + d} L94,240", stroke="#2b2f36", stroke_width=18)
        s.rect(44, 236, 26, 10, fill="#111", rx=4)
        s.rect(82, 236, 26, 10, fill="#111", rx=4)
    # body: the padded jacket
    body = f"M{hx - 34},{hy + 34} Q{hx},{hy + 26} {hx + 34},{hy + 34} L{hx + 40},{hy + 120} L{hx - 40},{hy + 120}Z"
    s.path(body, fill=s.lin(0, hy + 30, 0, hy + 120, [(0, "#5a626c"), (1, "#343a42")]))
    for k in range(4):
        s.circle(hx, hy + 50 + k * 18, 2.5, fill="#1a1c20")
    # arms
    if pose == "cover":
        lift = 40 if frame == 0 else 70
        for k in (-1, 1):
            s.path(f"M{hx + k * 30},{hy + 40} L{hx + k * 24},{hy + 40 - lift * 0.5} L{hx + k * 8},{hy + 34 - lift}",
                   fill="none", stroke="#4a525c", stroke_width=14, stroke_linecap="round", stroke_linejoin="round")
    elif pose == "kneel":
        for k in (-1, 1):
            s.path(f"M{hx + k * 30},{hy + 40} L{hx + k * 40},{hy + 86} L{hx + k * 14},{hy + 110}", fill="none",
                   stroke="#4a525c", stroke_width=14, stroke_linecap="round", stroke_linejoin="round")
    else:
        for k in (-1, 1):
            s.path(f"M{hx + k * 32},{hy + 40} L{hx + k * 42},{hy + 90} L{hx + k * 38},{hy + 120}", fill="none",
                   stroke="#4a525c", stroke_width=14, stroke_linecap="round", stroke_linejoin="round")
    # head: carved wood, painted features, a cap
    s.ellipse(hx, hy, 24, 28, fill=s.rad(hx - 6, hy - 8, 34, [(0, "#c8a47a"), (1, "#7a5a3a")]))
    s.path(f"M{hx - 26},{hy - 10} Q{hx},{hy - 44} {hx + 26},{hy - 10}Z", fill="#2b2f36")
    s.rect(hx - 30, hy - 12, 60, 6, fill="#2b2f36", rx=3)
    if not (pose == "cover" and frame == 1):
        for k in (-1, 1):
            s.path(f"M{hx + k * 10 - 4},{hy + 2} h8", stroke="#1a1410", stroke_width=2.5, stroke_linecap="round")
        if mouth:
            s.ellipse(hx, hy + 15, 5, 6, fill="#3a0e0a")
        else:
            s.path(f"M{hx - 6},{hy + 15} Q{hx},{hy + 12} {hx + 6},{hy + 15}", fill="none", stroke="#3a0e0a",
                   stroke_width=2.5)
    # the strings to his head and hands
    strings(s, [(hx, hy - 30), (hx - 40, hy + 90), (hx + 40, hy + 90)])
    return s


def witch(mouth=False):
    """The witch puppet: a tall black robe, a red headscarf, a chalk-white
    face with red lips, long pale hands; talking, one hand points."""
    w, h = DOLL
    s = Svg(w, h, "tvw%d" % mouth)
    hx, hy = 75, 46
    s.path(f"M{hx - 30},{hy + 30} Q{hx},{hy + 20} {hx + 30},{hy + 30} L{hx + 52},244 L{hx - 52},244Z",
           fill=s.lin(0, hy + 20, 0, 244, [(0, "#1c1c22"), (1, "#0a0a0c")]))
    s.path(f"M{hx},{hy + 40} V240", stroke="#5a1513", stroke_width=2, stroke_opacity=0.7)
    # hands
    if mouth:
        s.path(f"M{hx - 28},{hy + 44} L{hx - 62},{hy + 60} L{hx - 84},{hy + 52}", fill="none", stroke="#1c1c22",
               stroke_width=14, stroke_linecap="round")
        s.path(f"M{hx - 84},{hy + 52} l-12,-4", stroke="#e0d8c8", stroke_width=5, stroke_linecap="round")
    else:
        s.path(f"M{hx - 28},{hy + 44} L{hx - 40},{hy + 110}", stroke="#1c1c22", stroke_width=14, stroke_linecap="round")
        s.circle(hx - 40, hy + 116, 6, fill="#e0d8c8")
    s.path(f"M{hx + 28},{hy + 44} L{hx + 40},{hy + 110}", stroke="#1c1c22", stroke_width=14, stroke_linecap="round")
    s.circle(hx + 40, hy + 116, 6, fill="#e0d8c8")
    # head in a red scarf
    s.ellipse(hx, hy, 22, 27, fill=s.rad(hx - 5, hy - 6, 30, [(0, "#f0e8d8"), (1, "#a8a090")]))
    s.path(f"M{hx - 28},{hy + 18} Q{hx - 30},{hy - 38} {hx},{hy - 36} Q{hx + 30},{hy - 38} {hx + 28},{hy + 18} "
           f"Q{hx + 18},{hy - 16} {hx},{hy - 18} Q{hx - 18},{hy - 16} {hx - 28},{hy + 18}Z", fill=pt.VERM)
    for k in (-1, 1):
        s.path(f"M{hx + k * 9 - 4},{hy + 1} q4,-3 8,0", fill="none", stroke="#0b0c0f", stroke_width=2.2)
    if mouth:
        s.ellipse(hx, hy + 14, 5, 6, fill="#7a1e19")
    else:
        s.path(f"M{hx - 5},{hy + 14} h10", stroke=pt.VERM, stroke_width=3, stroke_linecap="round")
    strings(s, [(hx, hy - 34), (hx - 40, hy + 110), (hx + 40, hy + 110)])
    return s


# --- props -----------------------------------------------------------------------

def desk():
    """A low lacquered side cabinet in front of the set, closed on all sides,
    its drawer front with a brass pull; what lies under it is hidden until
    it slides aside."""
    w, h = DESK
    s = Svg(w, h, "tvdesk")
    s.rect(6, h - 16, w - 12, 16, fill="#000", fill_opacity=0.55, filter=pt.blur(s, 6))
    s.path(rounded_rect(0, 14, w, 40, 6), fill=s.lin(0, 14, 0, 54, [(0, "#6a3a22"), (1, "#3a1e10")]))
    pt.wood_grain(s, 0, 14, w, 40, "tvdesktop", "#000", 0.45)
    s.path("M4,18 H296", stroke="#a88a55", stroke_width=2, stroke_opacity=0.6)
    s.rect(8, 54, w - 16, h - 68, fill=s.lin(0, 54, 0, h - 14, [(0, "#4a2814"), (1, "#2a160a")]))
    pt.wood_grain(s, 8, 54, w - 16, h - 68, "tvdeskfront", "#000", 0.4)
    s.rect(30, 68, w - 60, 40, fill="none", stroke="#6f5a36", stroke_width=2, stroke_opacity=0.7)
    s.circle(w / 2, 88, 6, fill="#a88a55")
    s.rect(8, h - 22, w - 16, 8, fill="#1a0c06")
    return s


def chess():
    """The red general, 帅, carved in a worn wooden disc."""
    w, h = CHESS
    s = Svg(w, h, "tvchess")
    pt.glow(s, w / 2, h / 2, 84, pt.AMBER, 0.3)
    s.ellipse(w / 2 + 2, h / 2 + 6, 44, 40, fill="#000", fill_opacity=0.6, filter=pt.blur(s, 3))
    s.circle(w / 2, h / 2, 42, fill=s.rad(w / 2 - 10, h / 2 - 12, 50, [(0, "#e8d0a0"), (1, "#a07a48")]))
    s.circle(w / 2, h / 2, 34, fill="none", stroke=pt.VERM, stroke_width=3)
    pt.text(s, w / 2, h / 2 + 16, "帅", 44, pt.VERM, pt.SERIF, weight="bold")
    return s


def broken():
    """The burst set: the case split and blackened, the glass gone but for
    teeth round the rim, smoke still rising, sparks dying in the hole."""
    w, h = BROKEN
    s = Svg(w, h, "tvbroken")
    sx, sy = w / 2 - SCREEN[0] / 2, h / 2 - SCREEN[1] / 2
    s.path(rounded_rect(sx - 10, sy - 10, SCREEN[0] + 20, SCREEN[1] + 20, 28), fill="#050403")
    g = rng("tvshards")
    # teeth of glass round the rim
    for i in range(28):
        a = i / 28 * 2 * math.pi
        px = w / 2 + math.cos(a) * SCREEN[0] * 0.5
        py = h / 2 + math.sin(a) * SCREEN[1] * 0.5
        px = min(max(px, sx), sx + SCREEN[0])
        py = min(max(py, sy), sy + SCREEN[1])
        tx = px + (w / 2 - px) * g.uniform(0.1, 0.3)
        ty = py + (h / 2 - py) * g.uniform(0.1, 0.3)
        s.path(f"M{px - 12},{py} L{tx:.1f},{ty:.1f} L{px + 12},{py}Z", fill="#9aa6b4", fill_opacity=0.35)
    # scorch over the case
    pt.wash(s, blob(rng("tvscorch"), w / 2, h / 2, w * 0.42, h * 0.4, 0.25, 14), "#000", 0.7, 14, 20, 3)
    # smoke
    for i in range(5):
        s.ellipse(w / 2 - 80 + i * 40, sy - 40 - i * 30, 80, 50, fill="#3b4553", fill_opacity=0.35,
                  filter=pt.blur(s, 18))
    # dying sparks
    for i in range(9):
        s.circle(w / 2 + g.uniform(-180, 180), h / 2 + g.uniform(-120, 120), g.uniform(1.5, 3.5), fill=pt.GLOW,
                 fill_opacity=0.8)
    pt.glow(s, w / 2, h / 2 + 60, 260, pt.AMBER, 0.18)
    return s


def paper_map():
    """The hand-drawn map left in the burst set: a folded sheet, a river, a
    hill with a temple, dotted paths."""
    w, h = MAP
    s = Svg(w, h, "tvmap")
    s.rect(6, 10, w - 8, h - 12, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 4))
    pt.paper(s, 4, 4, w - 12, h - 12, "tvmappaper", base="#d8c9a6", edge=0.5, stain=0.5)
    s.path(f"M{w / 2},4 V{h - 8}", stroke="#6f5a36", stroke_width=1.5, stroke_opacity=0.5)
    s.path(f"M4,{h / 2} H{w - 8}", stroke="#6f5a36", stroke_width=1.5, stroke_opacity=0.4)
    s.path("M20,120 C60,100 90,130 130,110 S190,90 206,100", fill="none", stroke="#3b4a5a", stroke_width=4,
           stroke_opacity=0.7)
    s.path("M120,70 L150,34 L180,70Z", fill="none", stroke=pt.INK, stroke_width=2.5)
    s.path("M30,60 Q70,40 120,64", fill="none", stroke=pt.INK, stroke_width=1.8, stroke_dasharray="4 4")
    pt.text(s, 60, 34, "幽河", 16, pt.INK, pt.HAND, op=0.8)
    pt.glow(s, w / 2, h / 2, 260, pt.AMBER, 0.2)
    return s


# --- the template ------------------------------------------------------------------

def father_states():
    f = f"{ATLAS}/"
    return [
        {"name": "idle", "frames": [f + "father_idle"]},
        {"name": "talk", "frames": [f + "father_talk", f + "father_idle"], "fps": 6},
        {"name": "xiagui", "frames": [f + "father_kneel0", f + "father_kneel1", f + "father_kneel2"], "fps": 3,
         "loop": False},
        {"name": "wulian", "frames": [f + "father_cover0", f + "father_cover1"], "fps": 3, "loop": False},
    ]


def witch_states():
    f = f"{ATLAS}/"
    return [
        {"name": "idle", "frames": [f + "witch_idle"]},
        {"name": "talk", "frames": [f + "witch_talk", f + "witch_idle"], "fps": 5},
    ]


def template():
    screen = node("Screen", pos=SCREEN_POS, size=SCREEN, children=[
        node("DollImg", size=SCREEN, comps=[{"type": "RawImage", "raycastTarget": False}]),
        node("SceneOpenImg", size=SCREEN, active=False, comps=[image(f"{ATLAS}/curtain_open", raycast=False)]),
        node("SceneCloseImg", size=SCREEN, comps=[image(f"{ATLAS}/curtain_closed", raycast=False)]),
        node("SnowSceneImg", size=SCREEN, comps=[image(f"{ATLAS}/snow0", raycast=False)]),
    ])
    dolls = node("DollStage", pos=(0, 3000), size=SCREEN, comps=[image(f"{ATLAS}/stage", raycast=False)], children=[
        node("FatherDoll", pos=FATHER_POS, size=DOLL, comps=[
            image(f"{ATLAS}/father_idle", raycast=False),
            {"type": "SpriteAnimator", "parameters": ["Talk"], "entry": "idle", "states": father_states(),
             "transitions": [{"from": "idle", "to": "talk", "when": "Talk", "is": True},
                             {"from": "talk", "to": "idle", "when": "Talk", "is": False}]}]),
        node("WitchDoll", pos=WITCH_POS, size=DOLL, comps=[
            image(f"{ATLAS}/witch_idle", raycast=False),
            {"type": "SpriteAnimator", "parameters": ["talk"], "entry": "idle", "states": witch_states(),
             "transitions": [{"from": "idle", "to": "talk", "when": "talk", "is": True},
                             {"from": "talk", "to": "idle", "when": "talk", "is": False}]}]),
    ])
    tree = node("TelevisionGame", size=(720, 1600),
                comps=[image(f"{ATLAS}/room"),
                       {"type": "TelevisionGame", "snowImg": [f"{ATLAS}/snow{i}" for i in range(SNOW_FRAMES)],
                        "showTime": 0.1}],
                children=[
                    dolls,
                    screen,
                    node("BrokenImg", pos=SCREEN_POS, size=BROKEN, active=False,
                         comps=[image(f"{ATLAS}/broken", raycast=False)],
                         children=[node("MapBtn", pos=(0, -20), size=MAP,
                                        comps=[image(f"{ATLAS}/map"), button(interactable=False)])]),
                    node("ChessBtn", pos=CHESS_POS, size=CHESS, comps=[image(f"{ATLAS}/chess"), button(interactable=False)]),
                    node("DeskHole", pos=DESK_POS, size=DESK, comps=[image(f"{ATLAS}/desk"), button()]),
                    node("MoveTrans", pos=DESK_ASIDE, size=(4, 4)),
                    node("BlackBtn", size=(720, 1600), comps=[image(f"{ATLAS}/off"), button()]),
                    close_button(),
                ])
    write_template("TelevisionGame", tree)


SPRITES = {
    (ATLAS, "room"): lambda: room(True),
    (ATLAS, "off"): lambda: room(False),
    (ATLAS, "stage"): stage,
    (ATLAS, "curtain_closed"): lambda: curtain(False),
    (ATLAS, "curtain_open"): lambda: curtain(True),
    (ATLAS, "father_idle"): lambda: father("stand"),
    (ATLAS, "father_talk"): lambda: father("stand", True),
    (ATLAS, "witch_idle"): lambda: witch(False),
    (ATLAS, "witch_talk"): lambda: witch(True),
    (ATLAS, "desk"): desk,
    (ATLAS, "chess"): chess,
    (ATLAS, "broken"): broken,
    (ATLAS, "map"): paper_map,
}
for _i in range(3):
    SPRITES[(ATLAS, "father_kneel%d" % _i)] = (lambda i: lambda: father("kneel", False, i))(_i)
for _i in range(2):
    SPRITES[(ATLAS, "father_cover%d" % _i)] = (lambda i: lambda: father("cover", False, i))(_i)
for _i in range(SNOW_FRAMES):
    SPRITES[(ATLAS, "snow%d" % _i)] = (lambda i: lambda: snow(i))(_i)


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

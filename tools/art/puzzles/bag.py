#!/usr/bin/env python3
"""The travelling bag left on the mountain path (map 3000): the path at
night with the bag, its water bottle and a cloth of mouldy buns; the close
view of the bag's flap with its lock of two brass rings under the vines;
the seven lettered tiles; the opened bag and the incense inside; and the
panel's template:

    python3 tools/art/puzzles/bag.py             # assets/sprites/BagGame/ and the template
    python3 tools/art/puzzles/bag.py --template  # assets/templates/BagGameObj.json only

The lock: two rings of four sockets each, the middle socket shared (seven
sockets, SOCKETS). A tap on a ring's hub turns it a quarter turn, each
socket taking the tile of the next one along RINGS (clockwise from the
top). Every socket has the character that belongs there engraved beside it
in the plate (TARGET); the tiles start as START has them. From START the
lock opens in seven turns at the fewest: left, left, left, right, right,
left, left (docs/story.md section 14); check() proves it by a search over
every arrangement. Deterministic.
"""

import math
import os
import sys
from collections import deque

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
from panelkit import button, close_button, image, node, text, write_template  # noqa: E402
from svgkit import Svg, blob, rng, rounded_rect  # noqa: E402

ATLAS = "BagGame"
# The seven luminaries, tile i lettered LETTERS[i].
LETTERS = ["日", "月", "火", "水", "木", "金", "土"]
R = 115                                   # a ring's radius (socket centres)
LOCK = (0, 140)                           # the lock's centre in the close view
CENTRES = {"L": (LOCK[0] - R, LOCK[1]), "R": (LOCK[0] + R, LOCK[1])}
# socket k: its place in the close view
SOCKETS = [
    (LOCK[0] - R, LOCK[1] + R),   # 0 left ring, top
    (LOCK[0] - R, LOCK[1] - R),   # 1 left ring, bottom
    (LOCK[0] - 2 * R, LOCK[1]),   # 2 left ring, left
    (LOCK[0], LOCK[1]),           # 3 the shared socket
    (LOCK[0] + R, LOCK[1] + R),   # 4 right ring, top
    (LOCK[0] + 2 * R, LOCK[1]),   # 5 right ring, right
    (LOCK[0] + R, LOCK[1] - R),   # 6 right ring, bottom
]
RINGS = {"L": [0, 3, 1, 2], "R": [4, 5, 6, 3]}
TARGET = [0, 2, 1, 3, 4, 5, 6]            # the tile that belongs in socket k
START = [5, 3, 2, 0, 6, 1, 4]             # the tile in socket k when the lock is found
SOLUTION = ["L", "L", "L", "R", "R", "L", "L"]
TILE = 100
HUB = 120
RING_PIC = 2 * R + 110
# where each socket's character is engraved: outward from the lock
LABEL_AT = [(-R, LOCK[1] + R + 80), (-R, LOCK[1] - R - 80), (-2 * R - 88, LOCK[1]), (0, LOCK[1] + 95),
            (R, LOCK[1] + R + 80), (2 * R + 88, LOCK[1]), (R, LOCK[1] - R - 80)]
VIEW_BUTTONS_Y = -330


def turn(state, ring):
    s = list(state)
    order = RINGS[ring]
    first = s[order[0]]
    for k in range(len(order) - 1):
        s[order[k]] = s[order[k + 1]]
    s[order[-1]] = first
    return s


def check():
    """The fewest turns from START, by a search over all arrangements."""
    goal = tuple(TARGET)
    seen = {tuple(START): []}
    q = deque([tuple(START)])
    while q:
        s = q.popleft()
        if s == goal:
            return seen[s]
        for r in "LR":
            t = tuple(turn(s, r))
            if t not in seen:
                seen[t] = seen[s] + [r]
                q.append(t)
    raise SystemExit("the bag's lock cannot be opened from START")


def to_canvas(x, y):
    return 360 + x, 800 - y


# --- the path -------------------------------------------------------------

def backdrop():
    """The mountain path at night: far ridges in mist, the worn stone steps,
    grass at the edges, a stump, the moon's cold light on the bag's spot."""
    s = Svg(720, 1600, "bgbg")
    s.rect(0, 0, 720, 1600, fill=s.lin(0, 0, 0, 1600, [(0, "#161c26"), (0.45, "#1c232c"), (1, "#12151a")]))
    pt.glow(s, 540, 180, 260, "#d8d0b4", 0.22)
    s.circle(540, 180, 46, fill="#e8e2cc", fill_opacity=0.85, filter=pt.blur(s, 3))
    g = rng("bagridges")
    for i, (y, col, op) in enumerate(((420, "#2a3340", 0.9), (520, "#222a34", 0.95), (620, "#1a2028", 1))):
        pts = [(0, 1600)]
        for x in range(0, 760, 40):
            pts.append((x, y + 70 * math.sin(x / (130 + 40 * i) + i) + g.uniform(-18, 18)))
        pts.append((720, 1600))
        s.path("M" + " L".join(f"{x:.1f},{yy:.1f}" for x, yy in pts) + "Z", fill=col, fill_opacity=op)
        pt.fog(s, 0, y - 60, 720, 200, f"bagfog{i}", "#6b7480", 0.28)
    # the path climbing away
    s.path("M150,1600 C230,1250 300,1000 330,720 L390,720 C430,1000 520,1250 640,1600Z", fill="#3a3a36")
    pt.mottle(s, 150, 720, 490, 880, "bagpath", "#15181d", 0.55, 0.02)
    for i, y in enumerate(range(760, 1600, 70)):
        t = (y - 720) / 880
        half = 30 + 230 * t
        s.path(f"M{360 - half:.0f},{y} L{360 + half:.0f},{y + 4}", stroke="#15181d", stroke_width=3 + 5 * t,
               stroke_opacity=0.6)
    # grass tufts along the edges
    for i in range(60):
        x = g.choice([g.uniform(0, 200), g.uniform(520, 720)])
        y = g.uniform(760, 1600)
        h = 20 + (y - 700) / 12
        s.path(f"M{x:.0f},{y:.0f} q{g.uniform(-8, 8):.0f},{-h / 2:.0f} {g.uniform(-14, 14):.0f},{-h:.0f}",
               stroke="#1e2a22", stroke_width=3, fill="none")
    # the stump at the left
    s.path("M40,960 L40,820 Q90,790 150,822 L150,960Z", fill="#2a2119")
    s.ellipse(95, 822, 55, 16, fill="#4a3a28")
    pt.wood_grain(s, 40, 820, 110, 140, "bagstump", "#000", 0.4, vertical=True)
    # the moonlight lying on the path where the bag is
    pt.glow(s, 360, 760, 340, "#d8d0b4", 0.18, squash=0.6)
    pt.glow(s, 360, 1180, 280, "#d8d0b4", 0.10, squash=0.5)
    pt.vignette(s, 720, 1600, 0.7)
    return pt.finish(s, seed="bagbg")


def bag():
    """The travelling bag lying on its side: waxed canvas, leather straps,
    the flap held down by vines, a brass glint of the lock."""
    w, h = 460, 340
    s = Svg(w, h, "bgbag")
    s.ellipse(w / 2, h - 30, 210, 34, fill="#000", fill_opacity=0.6, filter=pt.blur(s, 10))
    body = rounded_rect(30, 70, w - 60, h - 110, 60)
    s.path(body, fill=s.lin(0, 70, 0, h - 40, [(0, "#5a5040"), (0.6, "#3a3428"), (1, "#221e16")]))
    pt.mottle(s, 30, 70, w - 60, h - 110, "bagcanvas", "#15181d", 0.4, 0.03)
    pt.grain(s, 30, 70, w - 60, h - 110, "bagcanvasg", 0.16)
    # the handle
    s.path(f"M{w / 2 - 80},80 C{w / 2 - 70},10 {w / 2 + 70},10 {w / 2 + 80},80", stroke="#2a1c12", stroke_width=18,
           fill="none")
    # the flap
    s.path(f"M40,110 Q{w / 2},86 {w - 40},110 L{w - 60},200 Q{w / 2},226 60,200Z", fill="#4a3a28")
    pt.grain(s, 40, 86, w - 80, 140, "bagflap", 0.14)
    for x in (120, w - 120):
        s.rect(x - 16, 100, 32, 200, fill="#2a1c12", rx=4)
        s.rect(x - 20, 190, 40, 26, fill="none", stroke="#a88a55", stroke_width=4, rx=3)
    # the lock's glint and the vines over it
    s.circle(w / 2, 190, 30, fill="#a88a55")
    s.circle(w / 2, 190, 30, fill="none", stroke="#6f5a36", stroke_width=5)
    pt.glow(s, w / 2, 186, 40, "#f4cb72", 0.35)
    g = rng("bagvines")
    for i in range(7):
        y = 150 + i * 16
        s.path(f"M30,{y + g.uniform(-20, 20):.0f} C{w / 3:.0f},{y - 40 + g.uniform(-20, 20):.0f} "
               f"{2 * w / 3:.0f},{y + 40 + g.uniform(-20, 20):.0f} {w - 30},{y + g.uniform(-20, 20):.0f}",
               stroke="#1e2a1c", stroke_width=g.uniform(5, 9), fill="none")
    for i in range(14):
        x, y = g.uniform(60, w - 60), g.uniform(130, 260)
        s.path(blob(g, x, y, 13, 7, 0.2), fill="#2a3a24", transform=f"rotate({g.uniform(0, 180):.0f} {x:.0f} {y:.0f})")
    pt.glow(s, w / 2, 120, 200, "#d8d0b4", 0.10)
    return pt.finish(s, seed="bagbag")


def water():
    """A glass bottle of water, half full, lying against the bag."""
    w, h = 150, 260
    s = Svg(w, h, "bgwater")
    s.ellipse(w / 2, h - 14, 58, 12, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 6))
    bottle = f"M{w / 2 - 18},20 L{w / 2 + 18},20 L{w / 2 + 18},70 Q{w - 18},92 {w - 18},130 L{w - 18},{h - 26} " \
             f"Q{w / 2},{h - 12} 18,{h - 26} L18,130 Q18,92 {w / 2 - 18},70Z"
    s.path(bottle, fill="#2a3a40", fill_opacity=0.55, stroke="#8aa0a8", stroke_width=3, stroke_opacity=0.7)
    s.path(f"M20,150 L{w - 20},150 L{w - 20},{h - 28} Q{w / 2},{h - 14} 20,{h - 28}Z", fill="#3b5560", fill_opacity=0.8)
    s.rect(w / 2 - 20, 6, 40, 22, rx=4, fill="#6f5a36")
    s.path(f"M30,110 L30,{h - 40}", stroke="#ece2c8", stroke_width=6, stroke_opacity=0.35, stroke_linecap="round")
    pt.glow(s, w / 2, 170, 90, "#d8d0b4", 0.12)
    return s


def food():
    """A cloth bundle opened on two buns gone green with mould."""
    w, h = 220, 160
    s = Svg(w, h, "bgfood")
    s.ellipse(w / 2, h - 22, 100, 20, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 6))
    s.path(f"M10,{h - 30} Q{w / 2},{h - 80} {w - 10},{h - 30} L{w - 30},{h - 14} Q{w / 2},{h} 30,{h - 14}Z",
           fill="#5a4a38")
    pt.grain(s, 10, h - 80, w - 20, 80, "bagcloth", 0.18)
    for cx, cy in ((w / 2 - 42, h - 62), (w / 2 + 40, h - 58)):
        s.ellipse(cx, cy, 42, 32, fill=s.rad(cx - 10, cy - 12, 50, [(0, "#d8cfb8"), (1, "#8a8270")]))
        pt.mottle(s, cx - 42, cy - 32, 84, 64, f"bagmould{cx:.0f}", "#3a4a2a", 0.7, 0.08)
    pt.glow(s, w / 2, h / 2, 110, "#d8d0b4", 0.1)
    return s


# --- the close view -------------------------------------------------------

def view():
    """The bag's flap seen close: waxed canvas round a riveted brass plate
    with two ring channels, the seven socket holes and, beside each, its
    character engraved small."""
    s = Svg(720, 1600, "bgview")
    s.rect(0, 0, 720, 1600, fill="#0b0c0f")
    s.path(rounded_rect(10, 260, 700, 1180, 40), fill=s.lin(0, 260, 0, 1440, [(0, "#4a4236"), (1, "#241f18")]))
    pt.mottle(s, 10, 260, 700, 1180, "bagviewcanvas", "#15181d", 0.45, 0.02)
    pt.grain(s, 10, 260, 700, 1180, "bagviewgrain", 0.18)
    # stitching round the flap
    s.path(rounded_rect(34, 284, 652, 1132, 30), fill="none", stroke="#a88a55", stroke_width=3,
           stroke_dasharray="14 10", stroke_opacity=0.5)
    # the plate
    px, py = to_canvas(LOCK[0] - 350, LOCK[1] + 250)
    s.rect(px + 6, py + 10, 700, 500, rx=30, fill="#000", fill_opacity=0.6, filter=pt.blur(s, 10))
    s.rect(px, py, 700, 500, rx=30, fill=s.lin(px, py, px + 700, py + 500,
                                                [(0, "#8a7040"), (0.5, "#6f5a36"), (1, "#4a3a20")]))
    pt.grain(s, px, py, 700, 500, "bagplate", 0.2, 1.0, 0.5)
    for x, y in ((px + 26, py + 26), (px + 674, py + 26), (px + 26, py + 474), (px + 674, py + 474)):
        s.circle(x, y, 9, fill="#3a2a10")
        s.circle(x - 2, y - 2, 4, fill="#e0c488", fill_opacity=0.6)
    # ring channels
    for key in ("L", "R"):
        cx, cy = to_canvas(*CENTRES[key])
        s.circle(cx, cy, R, fill="none", stroke="#2a1c0a", stroke_width=40, stroke_opacity=0.55)
    # sockets and their engraved characters
    for k, (x, y) in enumerate(SOCKETS):
        cx, cy = to_canvas(x, y)
        s.circle(cx, cy, TILE / 2 + 6, fill="#1a1208")
        s.circle(cx, cy, TILE / 2 + 6, fill="none", stroke="#e0c488", stroke_width=2, stroke_opacity=0.4)
        lx, ly = to_canvas(*LABEL_AT[k])
        ch = LETTERS[TARGET[k]]
        pt.text(s, lx + 1, ly + 15, ch, 42, "#e0c488", pt.SERIF, weight="bold", op=0.35)
        pt.text(s, lx, ly + 14, ch, 42, "#2a1c0a", pt.SERIF, weight="bold", op=0.9)
    # the maker's line stamped under the plate
    pt.text(s, 360, py + 560, "七曜归位  其囊自开", 34, "#c9b48a", pt.SERIF, op=0.55, spacing=4)
    pt.glow(s, 360, 640, 520, "#d8d0b4", 0.12)
    pt.vignette(s, 720, 1600, 0.6)
    return pt.finish(s, seed="bagview")


def ring():
    """One brass ring, its four socket collars at the quarters, a notch at
    the top so a turn can be followed."""
    w = RING_PIC
    s = Svg(w, w, "bgring")
    c = w / 2
    s.circle(c + 3, c + 6, R, fill="none", stroke="#000", stroke_width=34, stroke_opacity=0.45, filter=pt.blur(s, 5))
    s.circle(c, c, R, fill="none", stroke=s.lin(0, 0, w, w, [(0, "#e0c488"), (0.5, "#a8803e"), (1, "#5a4018")]),
             stroke_width=30)
    s.circle(c, c, R - 15, fill="none", stroke="#3a2a10", stroke_width=2, stroke_opacity=0.6)
    s.circle(c, c, R + 15, fill="none", stroke="#3a2a10", stroke_width=2, stroke_opacity=0.6)
    for a in range(4):
        x, y = c + R * math.cos(a * math.pi / 2), c + R * math.sin(a * math.pi / 2)
        s.circle(x, y, TILE / 2 + 4, fill="none", stroke="#c9a24a", stroke_width=8)
    s.path(f"M{c - 10},{c - R - 26} L{c + 10},{c - R - 26} L{c},{c - R - 12}Z", fill="#f4dca0")
    return s


def hub():
    """The ring's hub: a domed brass knob with a turning arrow, to tap."""
    s = Svg(HUB, HUB, "bghub")
    c = HUB / 2
    s.circle(c + 2, c + 4, 50, fill="#000", fill_opacity=0.55, filter=pt.blur(s, 4))
    s.circle(c, c, 50, fill=s.rad(c - 16, c - 18, 66, [(0, "#f0d898"), (0.6, "#b08a44"), (1, "#5a4018")]))
    s.circle(c, c, 42, fill="none", stroke="#3a2a10", stroke_width=2.5, stroke_opacity=0.7)
    # a quarter-turn arrow, counter-clockwise as the ring goes
    a0, a1 = math.radians(-20), math.radians(-250)
    r = 26
    x0, y0 = c + r * math.cos(a0), c + r * math.sin(a0)
    x1, y1 = c + r * math.cos(a1), c + r * math.sin(a1)
    s.path(f"M{x0:.1f},{y0:.1f} A{r},{r} 0 1 0 {x1:.1f},{y1:.1f}", stroke="#2a1c0a", stroke_width=7, fill="none",
           stroke_linecap="round")
    s.path(f"M{x1 - 12:.1f},{y1 - 4:.1f} L{x1 + 6:.1f},{y1 - 12:.1f} L{x1 + 4:.1f},{y1 + 8:.1f}Z", fill="#2a1c0a")
    s.ellipse(c - 16, c - 22, 14, 7, fill="#fff", fill_opacity=0.3, filter=pt.blur(s, 3))
    return s


def tile(i):
    """A bone tile with its luminary cut in and inked."""
    s = Svg(TILE, TILE, "bgtile%d" % i)
    c = TILE / 2
    s.circle(c + 2, c + 4, 46, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 3))
    s.circle(c, c, 46, fill=s.rad(c - 14, c - 16, 60, [(0, "#f4ecd4"), (0.7, "#d8c9a6"), (1, "#8a7654")]))
    s.circle(c, c, 39, fill="none", stroke="#6f5a36", stroke_width=2, stroke_opacity=0.7)
    pt.text(s, c, c + 19, LETTERS[i], 54, "#15181d", pt.SERIF, weight="bold")
    return s


def vines():
    """Wild vines wound tight over the lock, thorny, leaves gone black."""
    w, h = 700, 520
    s = Svg(w, h, "bgvines")
    g = rng("bagvinescover")
    for i in range(26):
        y0, y1 = g.uniform(20, h - 20), g.uniform(20, h - 20)
        d = (f"M-10,{y0:.0f} C{w * 0.3:.0f},{y0 + g.uniform(-160, 160):.0f} {w * 0.7:.0f},"
             f"{y1 + g.uniform(-160, 160):.0f} {w + 10},{y1:.0f}")
        width = g.uniform(7, 16)
        s.path(d, stroke="#000", stroke_width=width + 6, fill="none", stroke_opacity=0.5, filter=pt.blur(s, 3))
        s.path(d, stroke="#24301e" if i % 2 else "#2e3a22", stroke_width=width, fill="none")
        s.path(d, stroke="#5a6a44", stroke_width=2, fill="none", stroke_opacity=0.35)
    for i in range(70):
        x, y = g.uniform(10, w - 10), g.uniform(10, h - 10)
        s.path(blob(g, x, y, 20, 10, 0.2), fill="#1a2414" if i % 3 else "#2a3a20",
               transform=f"rotate({g.uniform(0, 180):.0f} {x:.0f} {y:.0f})")
    for i in range(40):
        x, y = g.uniform(10, w - 10), g.uniform(10, h - 10)
        s.path(f"M{x:.0f},{y:.0f} l6,-14 l4,14Z", fill="#3a2a18")
    pt.glow(s, w / 2, h / 2, 300, "#d8d0b4", 0.08)
    return pt.finish(s, seed="bagvines")


def opened():
    """The flap thrown back: the bag's dark mouth, a folded shirt, a torn
    map, and the place where the incense lies."""
    w, h = 700, 760
    s = Svg(w, h, "bgopen")
    s.rect(0, 0, w, h, rx=40, fill="#241f18")
    pt.mottle(s, 0, 0, w, h, "bagopencanvas", "#15181d", 0.4, 0.02)
    # the flap, thrown up and back
    s.path(f"M30,20 L{w - 30},20 L{w - 60},190 Q{w / 2},230 60,190Z", fill="#4a3a28")
    pt.grain(s, 30, 20, w - 60, 210, "bagopenflap", 0.16)
    s.circle(w / 2, 150, 40, fill="#6f5a36")
    # the mouth
    s.path(f"M50,250 Q{w / 2},210 {w - 50},250 L{w - 70},{h - 60} Q{w / 2},{h - 20} 70,{h - 60}Z", fill="#0b0c0f")
    s.path(f"M90,{h - 200} Q220,{h - 260} 330,{h - 190} L300,{h - 90} Q200,{h - 120} 110,{h - 90}Z", fill="#3b4553")
    pt.paper(s, 420, h - 250, 190, 140, "bagopenmap", base="#b9a57d", edge=0.5, stain=0.5,
             burn="#3a2a14")
    pt.text(s, 515, h - 170, "蟾山", 34, "#2a2119", pt.KAI, op=0.7, rotate=-8)
    pt.glow(s, w / 2, 420, 260, "#f4cb72", 0.16)
    return pt.finish(s, seed="bagopen")


def incense():
    """A bundle of bee-smoke incense tied with red thread."""
    w = h = 220
    s = Svg(w, h, "bgincense")
    s.ellipse(w / 2, h - 30, 80, 16, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 5))
    for k in range(9):
        a = math.radians(-70 + k * 4)
        x0 = w / 2 + (k - 4) * 6
        s.path(f"M{x0:.0f},{h - 36} L{x0 + 170 * math.cos(a):.0f},{h - 36 + 170 * math.sin(a):.0f}",
               stroke="#6a3a18" if k % 2 else "#8a5a28", stroke_width=7, stroke_linecap="round")
    s.rect(w / 2 - 34, h - 86, 60, 20, fill="#b8322a", rx=4, transform=f"rotate(-20 {w / 2} {h - 76})")
    pt.glow(s, w / 2, h / 2, 120, "#f4cb72", 0.22)
    return s


def template():
    def socket(k):
        return node("Slot%d" % k, pos=SOCKETS[k], size=(TILE, TILE),
                    comps=[{"type": "BagGameIcon", "targetIndex": TARGET[k]}],
                    children=[node("Tile%d" % START[k], size=(TILE, TILE),
                                   comps=[image(f"{ATLAS}/t{START[k]}", raycast=False),
                                          {"type": "BagGameIconImg", "iconIndex": START[k]}])])

    def ring_node(name, key):
        return node(name, pos=CENTRES[key], size=(RING_PIC, RING_PIC), active=False,
                    comps=[{"type": "BagGameBtn", "slots": RINGS[key]}],
                    children=[node("Pic", size=(RING_PIC, RING_PIC), comps=[image(f"{ATLAS}/ring", raycast=False)]),
                              node("Hub", size=(HUB, HUB), comps=[image(f"{ATLAS}/hub"), button()])])

    def label_button(name, pos, label, active=True):
        return node(name, pos=pos, size=(240, 96), active=active, comps=[image("UI/button_normal"), button()],
                    children=[node("Label", size=(240, 96), comps=[text(label, 34)])])

    bag_view = node("BagObj", size=(720, 1600), active=False, comps=[image(f"{ATLAS}/view")], children=[
        ring_node("LeftIcon", "L"),
        ring_node("RightIcon", "R"),
        node("Slots", size=(720, 1600), active=False, children=[socket(k) for k in range(len(SOCKETS))]),
        node("Vines", pos=LOCK, size=(700, 520), comps=[image(f"{ATLAS}/vines"), button()]),
        node("OpenObj", pos=(0, 120), size=(700, 760), active=False, comps=[image(f"{ATLAS}/opened")], children=[
            node("ItemObj", pos=(-40, -150), size=(220, 220), comps=[image(f"{ATLAS}/incense"), button()]),
        ]),
        label_button("ExitBagBtn", (-190, VIEW_BUTTONS_Y), "收起"),
        label_button("ResetBtn", (190, VIEW_BUTTONS_Y), "复位", active=False),
    ])
    skip = node("SkipBtn", pos=(0, -520), size=(280, 96), active=False,
                comps=[image("UI/button_normal"), button()],
                children=[node("Label", size=(280, 96), comps=[text("跳过谜题", 34)])])
    tree = node("BagGameObj", size=(720, 1600),
                comps=[image(f"{ATLAS}/backdrop"), {"type": "BagGameObj"}],
                children=[
                    node("BagBtn", pos=(0, 20), size=(460, 340), comps=[image(f"{ATLAS}/bag"), button()]),
                    node("WaterObj", pos=(-220, -340), size=(150, 260), comps=[image(f"{ATLAS}/water"), button()]),
                    node("FoodObj", pos=(200, -380), size=(220, 160), comps=[image(f"{ATLAS}/food"), button()]),
                    bag_view,
                    close_button(),
                    skip,
                    node("SkipContainer", size=(720, 1600), active=False),
                ])
    write_template("BagGameObj", tree)


SPRITES = {
    (ATLAS, "backdrop"): backdrop,
    (ATLAS, "bag"): bag,
    (ATLAS, "water"): water,
    (ATLAS, "food"): food,
    (ATLAS, "view"): view,
    (ATLAS, "ring"): ring,
    (ATLAS, "hub"): hub,
    (ATLAS, "vines"): vines,
    (ATLAS, "opened"): opened,
    (ATLAS, "incense"): incense,
}
for _i in range(len(LETTERS)):
    SPRITES[(ATLAS, "t%d" % _i)] = (lambda i: lambda: tile(i))(_i)


def main():
    if check() != SOLUTION:
        raise SystemExit(f"the lock's fewest turns are {check()}, not SOLUTION")
    template()
    if "--template" in sys.argv[1:]:
        return 0
    for (atlas, name), fn in SPRITES.items():
        ui.write(atlas, name, fn())
    print(f"wrote {len(SPRITES)} sprites under assets/sprites/{ATLAS} and the template")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The great toad at the temple pool (蟾池):

    python3 tools/art/puzzles/toad.py             # writes assets/sprites/Toad/
    python3 tools/art/puzzles/toad.py --template  # writes assets/templates/ToadObj.json

`pool` (720 x 1200) is the toad squatting on a flat stone at the pool's
edge under the moon, seen from a little above and in front: the swollen
gland behind its left eye (the player's right) catches the light, where
the needle goes in. `head` and `belly` are the two close-ups (720 x 1600,
over the whole panel): the head's warts, gold eye and the gland; the pale
spotted belly, swollen with breath. `needle` is the silver needle held
slanting down to the right (its point at the lower right corner), `white`
the white fluid that wells out of the gland. Deterministic.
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

ATLAS = "Toad"
W, H = 720, 1200
BG_POS = (0, 40)
# design positions (panel centre origin, y up) of the spots on the pool
HEAD = (0, 165)
HEAD_SIZE = (220, 150)
BELLY = (0, -70)
BELLY_SIZE = (320, 170)
GLAND = (150, 150)       # behind the toad's left eye, the player's right
GLAND_SIZE = (120, 110)
NEEDLE_SIZE = (130, 130)
WHITE_SIZE = (120, 110)
# the needle's start: up and to the left of the gland, so that its move of
# (+100, -100) brings its point (the picture's lower right corner) onto it
NEEDLE_POS = (GLAND[0] - 100 - (NEEDLE_SIZE[0] / 2 - 4), GLAND[1] + 100 + (NEEDLE_SIZE[1] / 2 - 4))

SKIN = "#3a3b28"
SKIN_DK = "#191a12"
SKIN_LT = "#646040"
BELLY_C = "#8f8566"


def to_pic(p):
    """A design point (panel centre origin, y up) in the pool picture."""
    return W / 2 + p[0] - BG_POS[0], H / 2 - (p[1] - BG_POS[1])


def warts(s, seed, cx, cy, rx, ry, n, size, base=SKIN, hi=SKIN_LT):
    g = rng(seed)
    for _ in range(n):
        a = g.uniform(0, 2 * math.pi)
        r = math.sqrt(g.uniform(0, 1))
        x, y = cx + math.cos(a) * rx * r, cy + math.sin(a) * ry * r
        w = size * g.uniform(0.5, 1.2)
        s.circle(x, y + w * 0.3, w, fill="#000", fill_opacity=0.35)
        s.circle(x, y, w, fill=s.rad(x - w * 0.3, y - w * 0.4, w * 1.2, [(0, hi), (1, base)]))


def eye(s, cx, cy, r, look=0.0):
    s.ellipse(cx, cy + r * 0.15, r * 1.25, r * 1.05, fill=SKIN_DK)
    s.circle(cx, cy, r, fill=s.rad(cx - r * 0.2, cy - r * 0.3, r * 1.1, [(0, "#e8c25a"), (0.6, "#b8862e"),
                                                                             (1, "#5a3a12")]))
    # the toad's pupil: a black bar lying across
    s.ellipse(cx + look * r * 0.2, cy + r * 0.05, r * 0.62, r * 0.22, fill="#050505")
    for k in range(7):
        a = k * math.pi / 3.5
        s.path(f"M{fmt(cx + math.cos(a) * r * 0.35)},{fmt(cy + math.sin(a) * r * 0.35)} "
               f"L{fmt(cx + math.cos(a) * r * 0.92)},{fmt(cy + math.sin(a) * r * 0.92)}", stroke="#3a2408",
               stroke_width=1.2, stroke_opacity=0.5)
    s.ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.22, r * 0.14, fill="#fff", fill_opacity=0.75)
    # the heavy lid over it
    s.path(f"M{fmt(cx - r * 1.25)},{fmt(cy - r * 0.1)} Q{fmt(cx)},{fmt(cy - r * 1.6)} {fmt(cx + r * 1.25)},"
           f"{fmt(cy - r * 0.1)} Q{fmt(cx)},{fmt(cy - r * 0.9)} {fmt(cx - r * 1.25)},{fmt(cy - r * 0.1)}Z",
           fill=SKIN, stroke=SKIN_DK, stroke_width=2)


def gland(s, cx, cy, rx, ry, seed, glisten=0.5):
    s.ellipse(cx, cy + ry * 0.2, rx * 1.05, ry * 1.05, fill="#000", fill_opacity=0.4, filter=pt.blur(s, 4))
    s.ellipse(cx, cy, rx, ry, fill=s.rad(cx - rx * 0.3, cy - ry * 0.4, rx * 1.3, [(0, "#9a9060"), (0.6, "#6a6440"),
                                                                                 (1, "#3a3822")]))
    g = rng(seed)
    for _ in range(14):  # the pores the fluid comes from
        x, y = cx + g.uniform(-0.7, 0.7) * rx, cy + g.uniform(-0.6, 0.6) * ry
        s.circle(x, y, g.uniform(1.5, 3), fill="#1a1a10", fill_opacity=0.7)
    s.ellipse(cx - rx * 0.3, cy - ry * 0.45, rx * 0.35, ry * 0.14, fill="#e8e0c0", fill_opacity=glisten)


def toad_body(s, cx, cy, k):
    """The toad seen from in front and above, centred on its body, scale k."""
    # shadow on the stone
    s.ellipse(cx, cy + 170 * k, 300 * k, 60 * k, fill="#000", fill_opacity=0.6, filter=pt.blur(s, 14 * k))
    # hind legs folded at the sides
    for sx in (-1, 1):
        s.path(blob(rng(f"toadleg{sx}"), cx + sx * 215 * k, cy + 95 * k, 95 * k, 80 * k, 0.08, 9), fill=SKIN_DK)
        s.path(blob(rng(f"toadleg2{sx}"), cx + sx * 205 * k, cy + 85 * k, 85 * k, 68 * k, 0.1, 9),
               fill=s.rad(cx + sx * 190 * k, cy + 60 * k, 110 * k, [(0, SKIN_LT), (1, SKIN)]))
        warts(s, f"toadlegw{sx}", cx + sx * 205 * k, cy + 85 * k, 70 * k, 50 * k, 10, 6 * k)
        # the splayed hind foot
        for t in range(4):
            a = math.radians(10 + t * 22) if sx > 0 else math.radians(170 - t * 22)
            x0, y0 = cx + sx * 250 * k, cy + 150 * k
            s.path(f"M{fmt(x0)},{fmt(y0)} L{fmt(x0 + math.cos(a) * 60 * k)},{fmt(y0 + math.sin(a) * 22 * k)}",
                   stroke=SKIN, stroke_width=fmt(11 * k), stroke_linecap="round")
    # the body
    body = blob(rng("toadbody"), cx, cy, 200 * k, 165 * k, 0.05, 12)
    s.path(body, fill=s.rad(cx - 40 * k, cy - 90 * k, 260 * k, [(0, SKIN_LT), (0.55, SKIN), (1, SKIN_DK)]))
    warts(s, "toadbackw", cx, cy - 40 * k, 170 * k, 110 * k, 46, 8 * k)
    # the pale belly bulging below, breathing
    s.path(blob(rng("toadbelly"), cx, cy + 95 * k, 150 * k, 75 * k, 0.05, 10),
           fill=s.rad(cx, cy + 80 * k, 160 * k, [(0, BELLY_C), (0.7, "#8a7f5e"), (1, "#4a4430")]))
    g = rng("toadspots")
    for _ in range(16):
        x, y = cx + g.uniform(-110, 110) * k, cy + g.uniform(55, 140) * k
        s.ellipse(x, y, g.uniform(5, 12) * k, g.uniform(3, 8) * k, fill="#3a3422", fill_opacity=0.55)
    # front legs planted in front
    for sx in (-1, 1):
        x0 = cx + sx * 110 * k
        s.path(f"M{fmt(x0)},{fmt(cy + 40 * k)} Q{fmt(x0 + sx * 30 * k)},{fmt(cy + 120 * k)} {fmt(x0 + sx * 20 * k)},"
               f"{fmt(cy + 180 * k)}", fill="none", stroke=SKIN_DK, stroke_width=fmt(40 * k), stroke_linecap="round")
        s.path(f"M{fmt(x0)},{fmt(cy + 40 * k)} Q{fmt(x0 + sx * 30 * k)},{fmt(cy + 120 * k)} {fmt(x0 + sx * 20 * k)},"
               f"{fmt(cy + 180 * k)}", fill="none", stroke=SKIN, stroke_width=fmt(30 * k), stroke_linecap="round")
        for t in range(4):
            a = math.radians(60 + t * 22 * (1 if sx < 0 else -1) + (0 if sx < 0 else 60))
            fx, fy = x0 + sx * 20 * k, cy + 182 * k
            s.path(f"M{fmt(fx)},{fmt(fy)} l{fmt(math.cos(a) * 34 * k)},{fmt(math.sin(a) * 10 * k)}", stroke=SKIN,
                   stroke_width=fmt(9 * k), stroke_linecap="round")
    # the broad head and its wide mouth
    hx, hy = cx, cy - 95 * k
    s.path(f"M{fmt(hx - 150 * k)},{fmt(hy + 30 * k)} Q{fmt(hx)},{fmt(hy - 120 * k)} {fmt(hx + 150 * k)},"
           f"{fmt(hy + 30 * k)} Q{fmt(hx)},{fmt(hy + 80 * k)} {fmt(hx - 150 * k)},{fmt(hy + 30 * k)}Z",
           fill=s.rad(hx, hy - 40 * k, 180 * k, [(0, SKIN_LT), (1, SKIN)]))
    s.path(f"M{fmt(hx - 145 * k)},{fmt(hy + 48 * k)} Q{fmt(hx - 120 * k)},{fmt(hy + 26 * k)} {fmt(hx - 60 * k)},"
           f"{fmt(hy + 30 * k)} Q{fmt(hx)},{fmt(hy + 36 * k)} {fmt(hx + 60 * k)},{fmt(hy + 30 * k)} "
           f"Q{fmt(hx + 120 * k)},{fmt(hy + 26 * k)} {fmt(hx + 145 * k)},{fmt(hy + 48 * k)}", fill="none",
           stroke="#050505", stroke_width=fmt(6 * k), stroke_linecap="round")
    for sx in (-1, 1):
        s.circle(hx + sx * 22 * k, hy - 20 * k, 4 * k, fill="#0b0c0f")  # nostrils
    warts(s, "toadheadw", hx, hy - 10 * k, 100 * k, 35 * k, 14, 5 * k)
    for sx in (-1, 1):
        eye(s, hx + sx * 95 * k, hy - 45 * k, 26 * k, -sx)


def stone(s, y):
    s.path(f"M40,{y} C120,{y - 50} 600,{y - 50} 690,{y} L720,{y + 130} L0,{y + 130}Z",
           fill=s.lin(0, y - 50, 0, y + 130, [(0, "#4a4e52"), (1, "#1b1e22")]))
    pt.mottle(s, 0, y - 50, W, 180, "toadstone", "#6b7480", 0.4, 0.02)


def pool():
    s = Svg(W, H, "tp")
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H, [(0, "#0b0f14"), (0.5, "#142027"), (1, ui.WATER)]))
    # the far bank and the temple wall's dark line
    s.path("M0,210 C180,170 420,200 720,160 V0 H0Z", fill="#0b0c0f")
    s.path("M0,260 C200,230 480,250 720,220 V160 C420,200 180,170 0,210Z", fill="#1b2228")
    pt.fog(s, 0, 150, W, 220, "toadmist", "#6b7480", 0.35)
    # the moon's path on the black water
    for k in range(14):
        y = 330 + k * 48
        w = 40 + k * 14
        s.ellipse(W * 0.62, y, w, 4, fill="#d8d0b4", fill_opacity=max(0.04, 0.22 - k * 0.012))
    # lotus leaves and reeds
    g = rng("toadleaves")
    for _ in range(9):
        x, y = g.uniform(30, 690), g.uniform(300, 520)
        r = g.uniform(30, 60)
        s.ellipse(x, y, r, r * 0.32, fill="#1e2c26", stroke="#0b0c0f", stroke_width=2)
        s.path(f"M{fmt(x)},{fmt(y)} l{fmt(r * 0.8)},{fmt(-r * 0.08)}", stroke="#0b0c0f", stroke_width=2)
    for x in (40, 70, 650, 690):
        s.path(f"M{x},600 Q{x + 10},400 {x - 6},300", fill="none", stroke="#0b0c0f", stroke_width=5)
    stone(s, 770)
    cx, cy = to_pic((0, 30))
    pt.glow(s, cx, cy - 40, 420, "#d8d0b4", 0.12)
    toad_body(s, cx, cy, 1.0)
    gx, gy = to_pic(GLAND)
    gland(s, 2 * cx - gx, gy, 40, 26, "toadgland2", 0.35)
    gland(s, gx, gy, 40, 26, "toadgland", 0.7)
    # slime on the skin, wet in the moonlight
    g = rng("toadslime")
    for _ in range(22):
        x, y = cx + g.uniform(-170, 170), cy + g.uniform(-150, 40)
        s.ellipse(x, y, g.uniform(3, 9), g.uniform(1.5, 3), fill="#d8d0b4", fill_opacity=g.uniform(0.15, 0.4))
    pt.glow(s, gx, gy, 70, "#d8d0b4", 0.18)
    pt.grain(s, 0, 0, W, H, "toadgrain", 0.14)
    pt.vignette(s, W, H, 0.6)
    return s


def head():
    s = Svg(720, 1600, "th")
    s.rect(0, 0, 720, 1600, fill="#0b0c0f")
    cx, cy = 360, 840
    s.rect(0, 0, 720, 1600, fill=s.rad(cx, cy - 200, 700, [(0, "#24271e"), (1, "#0b0c0f")]))
    # the broad crown, wider than the screen, and the bulges the eyes sit in
    dome = f"M-60,{cy - 40} C60,{cy - 420} 660,{cy - 420} 780,{cy - 40} L780,1660 L-60,1660Z"
    s.path(dome, fill=s.rad(cx, cy - 160, 640, [(0, SKIN_LT), (0.55, SKIN), (1, SKIN_DK)]))
    for sx in (-1, 1):
        s.ellipse(cx + sx * 200, cy - 110, 150, 120, fill=s.rad(cx + sx * 180, cy - 170, 170, [(0, SKIN_LT),
                                                                                             (1, SKIN)]))
    warts(s, "toadhw", cx, cy + 40, 380, 260, 110, 14)
    # the throat under the lip, paler and soft
    s.path(f"M-60,{cy + 420} Q{cx},{cy + 560} 780,{cy + 420} L780,1660 L-60,1660Z",
           fill=s.lin(0, cy + 420, 0, 1600, [(0, "#6a6046"), (1, "#2a2619")]))
    g = rng("toadthroat")
    for _ in range(18):
        x, y = g.uniform(0, 720), g.uniform(cy + 520, 1560)
        s.ellipse(x, y, g.uniform(8, 22), g.uniform(5, 12), fill="#2a2619", fill_opacity=0.5)
    # the wide mouth's line, turned down at the corners
    s.path(f"M-20,{cy + 470} Q120,{cy + 400} {cx},{cy + 470} Q600,{cy + 400} 740,{cy + 470}", fill="none",
           stroke="#050505", stroke_width=14, stroke_linecap="round")
    for sx in (-1, 1):
        s.ellipse(cx + sx * 46, cy + 250, 11, 8, fill="#050505")
    for sx in (-1, 1):  # the glands behind the eyes, swollen, glistening
        gland(s, cx + sx * 300, cy - 190, 70, 90, f"toadhg{sx}", 0.8)
    eye(s, cx - 200, cy - 110, 92, 1)
    eye(s, cx + 200, cy - 110, 92, -1)
    # the skin wet in the light, a thread of slime hanging from the lip
    for _ in range(40):
        x, y = cx + g.uniform(-340, 340), cy + g.uniform(-260, 420)
        s.ellipse(x, y, g.uniform(4, 12), g.uniform(2, 4), fill="#d8d0b4", fill_opacity=g.uniform(0.12, 0.35))
    s.path(f"M{cx + 140},{cy + 452} q6,60 -4,120 q-2,14 8,20", fill="none", stroke="#d8d0b4", stroke_width=3,
           stroke_opacity=0.4)
    pt.glow(s, cx + 260, cy - 260, 320, "#d8d0b4", 0.16)
    pt.grain(s, 0, 0, 720, 1600, "toadhgrain", 0.16)
    pt.vignette(s, 720, 1600, 0.75)
    return s


def belly():
    s = Svg(720, 1600, "tb")
    s.rect(0, 0, 720, 1600, fill="#0b0c0f")
    cx, cy = 360, 860
    # the stone it squats on, and its dark warty flanks round the belly
    s.rect(0, 1330, 720, 270, fill=s.lin(0, 1330, 0, 1600, [(0, "#3b4146"), (1, "#15181d")]))
    pt.mottle(s, 0, 1330, 720, 270, "toadbstone", "#6b7480", 0.4, 0.02)
    s.path(f"M-40,260 Q{cx},120 760,260 L760,1380 Q{cx},1460 -40,1380Z",
           fill=s.rad(cx, cy, 620, [(0, SKIN), (1, SKIN_DK)]))
    warts(s, "toadbflank", cx, cy, 420, 560, 90, 13)
    # the pale belly, swollen, its skin fine-grained and thin
    s.ellipse(cx, cy + 20, 300, 360, fill=s.rad(cx - 50, cy - 120, 420, [(0, "#d8cca4"), (0.5, BELLY_C),
                                                                        (0.9, "#5a5240"), (1, "#2a2619")]))
    g = rng("toadbellygrain")
    for _ in range(260):
        a = g.uniform(0, 2 * math.pi)
        r = math.sqrt(g.uniform(0, 1))
        x, y = cx + math.cos(a) * 280 * r, cy + 20 + math.sin(a) * 340 * r
        s.circle(x, y, g.uniform(1.5, 4), fill="#f4ecd6" if g.uniform(0, 1) < 0.5 else "#3a3422",
                 fill_opacity=g.uniform(0.15, 0.4))
    for _ in range(12):  # a few dark freckles
        a = g.uniform(0, 2 * math.pi)
        r = math.sqrt(g.uniform(0, 1)) * 0.85
        s.path(blob(g, cx + math.cos(a) * 280 * r, cy + 20 + math.sin(a) * 340 * r, g.uniform(8, 18),
                    g.uniform(5, 12), 0.25, 7), fill="#3a3422", fill_opacity=0.5)
    # the folds of the throat where it swells and sinks with each breath
    for k in range(4):
        y = cy - 300 + k * 34
        s.path(f"M{cx - 210 + k * 24},{y} Q{cx},{y + 36} {cx + 210 - k * 24},{y}", fill="none", stroke="#4a4430",
               stroke_width=3, stroke_opacity=0.55)
    # under the thin skin, pressed from inside: a small hand
    hx, hy = cx + 60, cy + 80
    s.begin(opacity="0.28", filter=pt.blur(s, 6))
    s.ellipse(hx, hy, 46, 54, fill="#2a2619")
    for k, (dx, ln, ang) in enumerate(((-40, 50, -28), (-18, 66, -10), (4, 70, 4), (26, 62, 16), (50, 40, 46))):
        s.ellipse(hx + dx, hy - 40 - ln / 2, 10, ln / 2, fill="#2a2619",
                  transform=f"rotate({ang} {hx + dx} {hy - 40})")
    s.end()
    # the front legs coming down on either side, toes spread on the stone
    for sx in (-1, 1):
        x0 = cx + sx * 270
        s.path(f"M{x0},{cy + 120} Q{x0 + sx * 10},{cy + 360} {x0 - sx * 30},{cy + 520}", fill="none",
               stroke=SKIN_DK, stroke_width=70, stroke_linecap="round")
        s.path(f"M{x0},{cy + 120} Q{x0 + sx * 10},{cy + 360} {x0 - sx * 30},{cy + 520}", fill="none",
               stroke=SKIN, stroke_width=54, stroke_linecap="round")
        for t in range(4):
            s.path(f"M{x0 - sx * 30},{cy + 520} l{sx * (t * 26 - 40)},{70 - abs(t - 1.5) * 12}", stroke=SKIN,
                   stroke_width=20, stroke_linecap="round")
    pt.glow(s, cx - 120, cy - 260, 460, "#d8d0b4", 0.14)
    pt.grain(s, 0, 0, 720, 1600, "toadbgrain", 0.16)
    pt.vignette(s, 720, 1600, 0.75)
    return s


def needle():
    w, h = NEEDLE_SIZE
    s = Svg(w, h, "tn")
    # the needle from the upper left down to its point at the lower right,
    # with the red thread knotted through its eye
    s.path(f"M14,14 L{w - 4},{h - 4}", stroke="#000", stroke_width=7, stroke_opacity=0.4, filter=pt.blur(s, 2))
    s.path(f"M14,14 L{w - 4},{h - 4}", stroke=s.lin(0, 0, w, h, [(0, "#8a9098"), (0.5, "#e8ecf0"), (1, "#b9c0c8")]),
           stroke_width=5, stroke_linecap="round")
    s.ellipse(20, 20, 7, 3.5, fill="none", stroke="#6b7480", stroke_width=2, transform="rotate(45 20 20)")
    s.path("M20,20 q-14,6 -12,26 q2,14 -6,22", fill="none", stroke=ui.VERM, stroke_width=2.5)
    s.path(f"M30,30 L{w - 10},{h - 10}", stroke="#fff", stroke_width=1.2, stroke_opacity=0.7)
    return s


def white():
    w, h = WHITE_SIZE
    s = Svg(w, h, "tw")
    # the milky fluid welling out of the pores and running down
    s.path(blob(rng("toadmilk"), w / 2, h * 0.35, 40, 24, 0.25, 10), fill="#ece8dc", fill_opacity=0.95)
    for k, (x, ln) in enumerate(((w / 2 - 22, 42), (w / 2 + 4, 58), (w / 2 + 24, 34))):
        s.path(f"M{fmt(x - 5)},{h * 0.4} L{fmt(x - 3)},{fmt(h * 0.4 + ln)} Q{fmt(x)},{fmt(h * 0.4 + ln + 9)} "
               f"{fmt(x + 3)},{fmt(h * 0.4 + ln)} L{fmt(x + 5)},{h * 0.4}Z", fill="#ece8dc", fill_opacity=0.9)
    s.ellipse(w / 2 - 12, h * 0.28, 12, 5, fill="#fff", fill_opacity=0.9)
    return s


SPRITES = {"pool": pool, "head": head, "belly": belly, "needle": needle, "white": white}


def template():
    import panelkit as pk
    img = lambda name, **kw: pk.image(f"{ATLAS}/{name}", **kw)  # noqa: E731
    tree = pk.node("ToadObj", size=(720, 1600), comps=[pk.image(color="#000000F0"), {"type": "Toad"}], children=[
        pk.node("Pool", pos=BG_POS, size=(W, H), comps=[img("pool", raycast=False)]),
        pk.node("White", pos=(GLAND[0], GLAND[1] - 30), size=WHITE_SIZE,
                comps=[img("white", color="#FFFFFF00", raycast=False)]),
        pk.node("HeadBtn", pos=HEAD, size=HEAD_SIZE, comps=[pk.hit_area(), pk.button()]),
        pk.node("BellyBtn", pos=BELLY, size=BELLY_SIZE, comps=[pk.hit_area(), pk.button()]),
        pk.node("UseItemBtn", pos=GLAND, size=GLAND_SIZE, comps=[pk.hit_area(), pk.button()]),
        pk.node("Needle", pos=NEEDLE_POS, size=NEEDLE_SIZE, comps=[img("needle", color="#FFFFFF00", raycast=False)]),
        pk.node("Head", size=(720, 1600), active=False, comps=[img("head")]),
        pk.node("Belly", size=(720, 1600), active=False, comps=[img("belly")]),
        pk.close_button(),
    ])
    pk.write_template("ToadObj", tree)


def main():
    if "--template" in sys.argv[1:]:
        template()
        return 0
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

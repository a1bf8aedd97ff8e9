"""The scare of chapter one's ending: the sister turned round, not a child
but the woman she would be now, dead in the snow. A head and shoulders
seen close (720 x 1100), painted in soft layers: a grey-blue face with real
bones under it, eyes open and clouded, frost in the lashes and brows, wet
black hair stuck to the skin, the red padded collar of a child's coat far
too small at her throat. Everything fades to nothing at the sprite's edges.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
for p in (ART, os.path.join(ART, "puzzles")):
    if p not in sys.path:
        sys.path.insert(0, p)

import paint as pt  # noqa: E402
from svgkit import Svg, brush, fmt, rng, smooth_closed, smooth_open  # noqa: E402

W, H = 720, 1100
CX = 360
SKIN_HI = "#c9d3d8"
SKIN = "#9aaab4"
SKIN_LO = "#5d6c78"
SHADOW = "#1d2630"
HAIR = "#07090b"


def _p(pts, dx=0, dy=0):
    return [(x + dx, y + dy) for x, y in pts]


def _face_path():
    right = [(CX + 100, 250), (CX + 150, 320), (CX + 166, 420), (CX + 162, 500), (CX + 142, 582), (CX + 108, 652),
             (CX + 64, 706), (CX + 26, 734)]
    left = [(2 * CX - x, y) for x, y in right]
    pts = [(CX, 232)] + right + [(CX, 742)] + left[::-1]
    return smooth_closed(pts)


def eye(s, ex, side):
    """One eye, wide open and filmed over; frost on the lashes."""
    ey = 452
    # the socket's shadow, soft, darker at the inner corner
    s.ellipse(ex, ey - 4, 70, 44, fill=SHADOW, fill_opacity=0.55, filter=pt.blur(s, 14))
    s.ellipse(ex - side * 26, ey + 4, 22, 26, fill=SHADOW, fill_opacity=0.4, filter=pt.blur(s, 8))
    # the lid fold above
    s.path(f"M{ex - 54},{ey - 18} Q{ex},{ey - 60} {ex + 54},{ey - 16}", fill="none", stroke="#2a3540", stroke_width=5,
           stroke_opacity=0.6, filter=pt.blur(s, 2.5))
    # the eye
    almond = (f"M{ex - 50},{ey + 2} C{ex - 32},{ey - 34} {ex + 28},{ey - 38} {ex + 52},{ey - 2} "
              f"C{ex + 30},{ey + 26} {ex - 28},{ey + 28} {ex - 50},{ey + 2}Z")
    s.path(almond, fill=s.rad(ex, ey, 50, [(0, "#d7dde0"), (0.8, "#a9b4ba"), (1, "#6e7b84")]))
    s.begin(clip_path=pt.clip(s, almond))
    # the iris, too pale, the pupil a pinpoint: a frozen eye
    s.circle(ex + side * 2, ey - 3, 25, fill=s.rad(ex, ey - 6, 27, [(0, "#a9b8c0"), (0.7, "#6d808c"), (1, "#3a4852")]))
    s.circle(ex + side * 2, ey - 3, 25, fill="none", stroke="#1e2830", stroke_width=3, stroke_opacity=0.85)
    s.circle(ex + side * 2, ey - 3, 4, fill="#101418", fill_opacity=0.9)
    s.circle(ex + side * 2, ey - 3, 22, fill="#e8eef0", fill_opacity=0.3, filter=pt.blur(s, 3))  # the milk of it
    s.path(f"M{ex - 50},{ey - 30} Q{ex},{ey - 14} {ex + 50},{ey - 30} V{ey - 40} H{ex - 50}Z", fill=SHADOW, fill_opacity=0.55,
           filter=pt.blur(s, 4))  # the lid's shadow on the ball
    s.end()
    s.circle(ex - 8, ey - 12, 3.2, fill="#fff", fill_opacity=0.85)  # one cold catch-light
    # the upper lid line and the lower rim, red-raw at the inner corner
    s.path(f"M{ex - 48},{ey + 2} C{ex - 30},{ey - 32} {ex + 26},{ey - 36} {ex + 50},{ey - 2}", fill="none", stroke="#10161b",
           stroke_width=4.5, stroke_linecap="round")
    s.path(f"M{ex - 44},{ey + 5} C{ex - 24},{ey + 26} {ex + 26},{ey + 24} {ex + 46},{ey + 1}", fill="none", stroke="#6a4a52",
           stroke_width=2, stroke_opacity=0.6)
    s.circle(ex - side * 44, ey + 3, 4, fill="#8a5a62", fill_opacity=0.6)
    # lashes, each tipped with frost
    g = rng(f"lashes{side}")
    for k in range(13):
        t = k / 12
        x = ex - 46 + t * 94
        y = ey + 2 - math.sin(t * math.pi) * 32 - (1 - t) * 2
        dx, dy = (t - 0.5) * 14 + side * 2, -10 - math.sin(t * math.pi) * 5
        s.path(f"M{fmt(x)},{fmt(y)} q{fmt(dx * 0.4)},{fmt(dy * 0.6)} {fmt(dx)},{fmt(dy)}", fill="none", stroke="#0b0f12",
               stroke_width=2, stroke_linecap="round")
        s.circle(x + dx, y + dy, g.uniform(1.6, 3.0), fill="#f4f8fa", fill_opacity=g.uniform(0.7, 1))
    for k in range(6):  # frost crusted along the lower lashes
        t = (k + 0.5) / 6
        s.circle(ex - 40 + t * 84, ey + 12 + math.sin(t * math.pi) * 12, g.uniform(1.2, 2.2), fill="#eef4f6", fill_opacity=0.7)
    # the brow: thin, frosted
    bx = [(ex - side * 62, 396), (ex - side * 10, 378), (ex + side * 52, 388)]
    s.path(brush(bx, 9, (1, 0.9, 0.6, 0.2), 12), fill="#1a2028", fill_opacity=0.75, filter=pt.blur(s, 1.2))
    for k in range(10):
        t = k / 9
        x = bx[0][0] + (bx[2][0] - bx[0][0]) * t
        y = 392 - math.sin(t * math.pi) * 14
        s.circle(x, y - g.uniform(0, 5), g.uniform(1.2, 2.6), fill="#f4f8fa", fill_opacity=g.uniform(0.5, 0.9))


def hair_strand(s, g, pts, width, col=HAIR, op=1.0, sheen=True):
    s.path(brush(pts, width, (0.6, 1, 0.9, 0.5, 0.1), 16), fill=col, fill_opacity=fmt(op))
    if sheen and g.random() < 0.5:
        p2 = [(x + width * 0.2, y) for x, y in pts[:-1]]
        s.path(brush(p2, width * 0.15, (0.2, 1, 0.6, 0.1), 12), fill="#5a6c78", fill_opacity=0.35)


def woman():
    s = Svg(W, H, "wm")
    g = rng("woman2")
    fade = pt.define(s, "womanfade", lambda i: (
        f'<mask id="{i}" maskUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}">'
        f'<rect x="0" y="0" width="{W}" height="{H}" fill="{s.rad(CX, 520, 560, [(0, "#fff"), (0.72, "#fff"), (1, "#000")])}"/>'
        f'</mask>'))
    s.begin(mask=f"url(#{fade})")
    # darkness behind her, and a cold breath of light from the snow
    s.rect(0, 0, W, H, fill=s.rad(CX, 520, 500, [(0, "#0c1218", 0.85), (0.6, "#05070a", 0.6), (1, "#000", 0)]))
    pt.glow(s, 250, 380, 520, "#9fb4c4", 0.14)
    # the mass of hair behind the head, falling past the shoulders
    back = [(CX - 170, 260), (CX - 210, 420), (CX - 250, 700), (CX - 300, 1000), (CX - 180, 1100), (CX + 180, 1100),
            (CX + 300, 1000), (CX + 250, 700), (CX + 210, 420), (CX + 170, 260), (CX, 150)]
    s.path(smooth_closed(back), fill=HAIR, filter=pt.soft_rough(s, 3, 30, 0.02, 11))
    # the neck, the throat's shadow under the jaw
    neck = f"M{CX - 74},700 C{CX - 80},800 {CX - 90},860 {CX - 120},930 H{CX + 120} C{CX + 90},860 {CX + 80},800 {CX + 74},700Z"
    s.path(neck, fill=s.lin(CX - 90, 0, CX + 90, 0, [(0, SKIN_LO), (0.45, SKIN), (1, "#4a5864")]))
    s.path(neck, fill=s.lin(0, 700, 0, 860, [(0, SHADOW, 0.85), (1, SHADOW, 0)]))
    s.path(f"M{CX - 30},780 Q{CX - 24},840 {CX - 40},900", fill="none", stroke="#3a4a6a", stroke_width=3, stroke_opacity=0.35,
           filter=pt.blur(s, 2))  # a vein
    # the red padded coat of a nine-year-old, its collar cutting into her
    coat = smooth_closed([(CX - 330, 1100), (CX - 300, 960), (CX - 170, 880), (CX - 96, 872), (CX, 900), (CX + 96, 872),
                          (CX + 170, 880), (CX + 300, 960), (CX + 330, 1100)])
    s.path(coat, fill=s.lin(0, 870, 0, 1100, [(0, "#8a2a22"), (0.5, "#5a1714"), (1, "#240808")]))
    for y in (960, 1030):  # quilting
        s.path(f"M{CX - 300},{y} Q{CX},{y + 30} {CX + 300},{y}", fill="none", stroke="#2a0806", stroke_width=3, stroke_opacity=0.5)
    s.path(f"M{CX - 110},880 Q{CX},932 {CX + 110},880 L{CX + 104},900 Q{CX},952 {CX - 104},900Z", fill="#3a0c0a")  # collar
    s.path(f"M{CX},916 V1100", stroke="#2a0806", stroke_width=4)
    for k in range(3):  # frogged buttons
        s.path(f"M{CX - 14},{950 + k * 48} h28", stroke="#c8a060", stroke_width=4, stroke_linecap="round", stroke_opacity=0.7)
    pt.glow(s, 250, 940, 300, "#c9d6e0", 0.10)
    for _ in range(40):  # snow settled on the shoulders
        x = g.uniform(CX - 300, CX + 300)
        y = 900 + abs(x - CX) * 0.35 + g.uniform(-30, 10)
        s.ellipse(x, y, g.uniform(3, 9), g.uniform(2, 4), fill="#eef3f5", fill_opacity=g.uniform(0.5, 0.9), filter=pt.blur(s, 0.8))
    # the face: bone under grey skin, lit from the upper left by the snow
    face = _face_path()
    s.path(face, fill=s.rad(CX - 40, 430, 330, [(0, SKIN_HI), (0.5, SKIN), (1, SKIN_LO)]))
    s.begin(clip_path=pt.clip(s, face))
    pt.mottle(s, CX - 170, 220, 340, 540, "skin", "#3a4a60", 0.3, 0.02)  # the blue of blood gone still
    pt.mottle(s, CX - 170, 220, 340, 540, "skin2", "#6a5060", 0.2, 0.05)
    # modelling: temples, the hollows under the cheekbones, the jaw turning away
    for x, y, rx, ry, op, b in ((CX - 140, 360, 40, 90, 0.45, 20), (CX + 140, 360, 40, 90, 0.6, 20),
                                (CX - 118, 566, 44, 76, 0.55, 20), (CX + 118, 566, 44, 76, 0.7, 20),
                                (CX, 745, 150, 40, 0.5, 20), (CX + 150, 500, 30, 200, 0.5, 22)):
        s.ellipse(x, y, rx, ry, fill=SHADOW, fill_opacity=op, filter=pt.blur(s, b))
    for x, y, rx, ry, op, b in ((CX - 20, 300, 90, 40, 0.35, 18), (CX - 96, 510, 40, 24, 0.35, 12),
                                (CX + 86, 512, 30, 18, 0.2, 12), (CX - 6, 690, 34, 18, 0.3, 10)):
        s.ellipse(x, y, rx, ry, fill="#e4ecf0", fill_opacity=op, filter=pt.blur(s, b))  # forehead, cheekbones, chin
    pt.grain(s, CX - 170, 220, 340, 540, "skingrain", 0.12, 1.4, 0.4)
    s.end()
    # frost in the hollows of the face's edge
    s.path(face, fill="none", stroke="#e8f0f4", stroke_width=10, stroke_opacity=0.25, filter=pt.soft_rough(s, 3, 12, 0.06, 5))
    eye(s, CX - 72, -1)
    eye(s, CX + 72, 1)
    # the nose: a lit ridge, a shadowed side, the nostrils
    s.path(f"M{CX - 4},470 C{CX - 8},520 {CX - 12},560 {CX - 22},590", fill="none", stroke="#e0e8ec", stroke_width=10,
           stroke_opacity=0.35, filter=pt.blur(s, 5))
    s.path(f"M{CX + 10},470 C{CX + 16},520 {CX + 24},560 {CX + 30},596", fill="none", stroke=SHADOW, stroke_width=14,
           stroke_opacity=0.4, filter=pt.blur(s, 7))
    s.ellipse(CX, 604, 40, 16, fill=SHADOW, fill_opacity=0.35, filter=pt.blur(s, 6))
    for dx in (-18, 18):
        s.ellipse(CX + dx, 606, 9, 5, fill="#141a20", fill_opacity=0.8, filter=pt.blur(s, 1.5),
                  transform=f"rotate({-20 if dx < 0 else 20} {CX + dx} 606)")
    s.ellipse(CX - 4, 592, 12, 7, fill="#e4ecf0", fill_opacity=0.4, filter=pt.blur(s, 3))
    # the mouth: lips gone blue, a little open, dark inside
    upper = f"M{CX - 52},652 C{CX - 30},640 {CX - 10},636 {CX},642 C{CX + 10},636 {CX + 30},640 {CX + 52},652 C{CX + 20},656 {CX - 20},656 {CX - 52},652Z"
    lower = f"M{CX - 50},654 C{CX - 20},660 {CX + 20},660 {CX + 50},654 C{CX + 34},680 {CX - 34},680 {CX - 50},654Z"
    s.path(upper, fill="#5a5a78")
    s.path(lower, fill=s.lin(0, 654, 0, 680, [(0, "#6a6a88"), (1, "#4a4a66")]))
    s.path(f"M{CX - 46},654 C{CX - 20},662 {CX + 20},662 {CX + 46},654 C{CX + 20},658 {CX - 20},658 {CX - 46},654Z", fill="#0a0c10")
    s.ellipse(CX - 8, 668, 16, 4, fill="#c8d0e0", fill_opacity=0.35, filter=pt.blur(s, 2))
    s.path(f"M{CX - 58},650 q-6,6 -4,14 M{CX + 58},650 q6,6 4,14", fill="none", stroke=SHADOW, stroke_width=3, stroke_opacity=0.5,
           filter=pt.blur(s, 2))
    # the hair over the crown, parted in the middle and falling like two
    # wet curtains over the corners of the forehead
    for side in (-1, 1):
        curtain = [(CX + side * 2, 172), (CX + side * 80, 188), (CX + side * 160, 240), (CX + side * 196, 380),
                   (CX + side * 186, 600), (CX + side * 164, 640), (CX + side * 150, 470), (CX + side * 110, 372),
                   (CX + side * 52, 300), (CX + side * 10, 226)]
        s.path(smooth_closed(curtain), fill=HAIR, filter=pt.soft_rough(s, 1.5, 10, 0.04, 12 + side))
        s.path(smooth_open([(CX + side * 10, 186), (CX + side * 80, 214), (CX + side * 140, 290)]), fill="none",
               stroke="#4a5a66", stroke_width=3, stroke_opacity=0.4, filter=pt.blur(s, 1.5))
    # wet hair, strand by strand, clinging to the forehead and one cheek
    for i in range(46):
        side = -1 if i % 2 else 1
        x0 = CX + side * g.uniform(0, 24)
        top = 180 + g.uniform(-14, 10)
        over = g.random() < 0.3
        reach = g.uniform(110, 170) if over else g.uniform(150, 210)
        pts = [(x0, top), (CX + side * g.uniform(70, 110), 250 + g.uniform(-10, 10)),
               (CX + side * reach, 420 + g.uniform(-30, 60)), (CX + side * (reach + g.uniform(0, 50)), 700 + g.uniform(-60, 80)),
               (CX + side * (reach + g.uniform(10, 90)), 980 + g.uniform(-60, 80))]
        hair_strand(s, g, pts, g.uniform(10, 22), op=g.uniform(0.85, 1))
    for k in range(7):  # strands stuck across the face
        side = 1 if k % 3 else -1
        x0 = CX + side * g.uniform(10, 60)
        pts = [(x0, 240), (x0 + side * g.uniform(10, 40), 360), (x0 + side * g.uniform(30, 70), 520 + g.uniform(0, 80)),
               (x0 + side * g.uniform(40, 90), 700 + g.uniform(0, 60))]
        hair_strand(s, g, pts, g.uniform(3, 7), op=0.9)
    # frost and snow caught in the hair
    for _ in range(90):
        a = g.uniform(0, 2 * math.pi)
        r = g.uniform(150, 300)
        x, y = CX + math.cos(a) * r * 0.9, 480 + math.sin(a) * r * 1.5
        if 180 < y < 1050:
            s.circle(x, y, g.uniform(1.2, 4), fill="#eef4f6", fill_opacity=g.uniform(0.4, 0.95))
    s.path(f"M{CX},176 L{CX + 2},220", fill="none", stroke="#b8c4cc", stroke_width=3, stroke_opacity=0.5,
           filter=pt.blur(s, 1.5))  # the parting
    s.end()
    return s

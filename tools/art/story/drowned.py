"""Small map 1, the river's face by the pole (640 x 960): three paper
flowers turning on black water, and under them, seen through the water and
warped by it, the father's drowned face looking up, his arm pointing past
the flowers toward the bank and home.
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
from svgkit import Svg, blob, brush, fmt, rng, smooth_closed  # noqa: E402

W, H = 640, 960
SKIN_HI, SKIN, SKIN_LO, DEEP = "#b4bcae", "#7f8a7e", "#3e4a46", "#0e1614"


def _under_water(s):
    """A filter that makes what it wraps lie under moving water: pushed
    about by long ripples, softened, its light drunk by the river."""
    return pt.filt(s, "underwater",
                   '<feTurbulence type="fractalNoise" baseFrequency="0.008 0.035" numOctaves="2" seed="21" result="n"/>'
                   '<feDisplacementMap in="SourceGraphic" in2="n" scale="26" xChannelSelector="R" yChannelSelector="G" result="d"/>'
                   '<feGaussianBlur in="d" stdDeviation="2.2"/>', (-0.1, -0.1, 1.2, 1.2))


def face(s, cx, cy):
    """The father as the river keeps him: a gaunt face tipped back, eyes
    open, the mouth a little open, grey hair lifting in the current."""
    g = rng("father")
    # hair drifting up and out around the head
    for _ in range(40):
        a = g.uniform(-2.6, -0.5)
        x0, y0 = cx + math.cos(a) * 90, cy - 40 + math.sin(a) * 110
        pts = [(x0, y0), (x0 + math.cos(a) * g.uniform(30, 60), y0 + math.sin(a) * g.uniform(30, 60)),
               (x0 + math.cos(a + g.uniform(-0.4, 0.4)) * g.uniform(70, 120), y0 + math.sin(a) * g.uniform(70, 120))]
        s.path(brush(pts, g.uniform(3, 7), (1, 0.8, 0.4, 0.1), 10), fill="#6a706a", fill_opacity=fmt(g.uniform(0.3, 0.6)))
    head = smooth_closed([(cx, cy - 150), (cx + 92, cy - 120), (cx + 112, cy - 30), (cx + 100, cy + 60), (cx + 66, cy + 130),
                          (cx + 24, cy + 160), (cx - 24, cy + 160), (cx - 66, cy + 130), (cx - 100, cy + 60), (cx - 112, cy - 30),
                          (cx - 92, cy - 120)])
    s.path(head, fill=s.rad(cx - 10, cy - 30, 170, [(0, SKIN_HI), (0.55, SKIN), (1, SKIN_LO)]))
    s.begin(clip_path=pt.clip(s, head))
    pt.mottle(s, cx - 120, cy - 160, 240, 330, "drownskin", "#1a2a2a", 0.5, 0.03)
    for x, y, rx, ry, op in ((cx - 78, cy + 40, 30, 60, 0.5), (cx + 78, cy + 40, 30, 60, 0.5), (cx, cy + 160, 90, 30, 0.6),
                             (cx - 100, cy - 40, 20, 90, 0.5), (cx + 100, cy - 40, 20, 90, 0.5)):
        s.ellipse(x, y, rx, ry, fill=DEEP, fill_opacity=op, filter=pt.blur(s, 14))
    for x, y, rx, ry, op in ((cx, cy - 96, 70, 28, 0.35), (cx - 54, cy + 22, 26, 16, 0.25), (cx + 54, cy + 22, 26, 16, 0.25)):
        s.ellipse(x, y, rx, ry, fill="#dfe6d8", fill_opacity=op, filter=pt.blur(s, 10))
    for k in range(3):  # the lines of a forehead that frowned all its life
        y = cy - 100 + k * 14
        s.path(f"M{cx - 50},{y} Q{cx},{y - 8} {cx + 50},{y}", fill="none", stroke=DEEP, stroke_width=2, stroke_opacity=0.4)
    s.end()
    # brows, and the eyes open under the water, filmed, looking up at us
    for sx in (-1, 1):
        ex, ey = cx + sx * 44, cy - 28
        s.path(brush([(ex - sx * 30, ey - 26), (ex, ey - 34), (ex + sx * 28, ey - 28)], 8, (1, 0.9, 0.5)), fill="#2a302c",
               fill_opacity=0.8)
        s.ellipse(ex, ey, 34, 22, fill=DEEP, fill_opacity=0.6, filter=pt.blur(s, 8))
        s.path(f"M{ex - 24},{ey} Q{ex},{ey - 16} {ex + 24},{ey} Q{ex},{ey + 12} {ex - 24},{ey}Z", fill="#b8c0b4")
        s.circle(ex, ey - 1, 9, fill="#56605a")
        s.circle(ex, ey - 1, 3, fill="#0a0e0c")
        s.circle(ex, ey - 1, 9, fill="#e0e6de", fill_opacity=0.3)
        s.path(f"M{ex - 25},{ey} Q{ex},{ey - 17} {ex + 25},{ey}", fill="none", stroke="#0a0e0c", stroke_width=2.5)
        s.path(f"M{ex - 20},{ey + 12} Q{ex},{ey + 20} {ex + 20},{ey + 12}", fill="none", stroke=DEEP, stroke_width=2, stroke_opacity=0.5)
    # nose, seen from above: a ridge and the dark of the nostrils
    s.path(f"M{cx},{cy - 20} L{cx - 4},{cy + 50}", stroke="#d0d8cc", stroke_width=6, stroke_opacity=0.35, filter=pt.blur(s, 3))
    s.ellipse(cx, cy + 56, 26, 12, fill=DEEP, fill_opacity=0.45, filter=pt.blur(s, 4))
    for sx in (-1, 1):
        s.ellipse(cx + sx * 11, cy + 60, 6, 4, fill="#0a0e0c", fill_opacity=0.8)
    # the mouth, slack, open on dark water; stubble round it
    s.path(f"M{cx - 36},{cy + 96} Q{cx},{cy + 84} {cx + 36},{cy + 96} Q{cx},{cy + 118} {cx - 36},{cy + 96}Z", fill="#0a100e")
    s.path(f"M{cx - 36},{cy + 96} Q{cx},{cy + 84} {cx + 36},{cy + 96}", fill="none", stroke="#4a5452", stroke_width=3)
    for _ in range(120):
        a = g.uniform(0.3, 2.8)
        r = g.uniform(40, 95)
        s.circle(cx + math.cos(a) * r * 0.9, cy + 70 + math.sin(a) * r * 0.7, 0.9, fill="#1a2220", fill_opacity=0.5)


def arm(s):
    """His arm coming up through the water, the hand pointing to the bank."""
    s.path(brush([(430, 760), (490, 650), (560, 560), (600, 500)], 40, (1, 0.95, 0.85, 0.7)), fill=SKIN, fill_opacity=0.85)
    s.path(brush([(430, 760), (490, 650), (560, 560)], 14, (0.4, 1, 0.6, 0.2)), fill=SKIN_HI, fill_opacity=0.4)
    s.path(smooth_closed([(586, 520), (604, 488), (622, 494), (620, 512), (606, 530)]), fill=SKIN)
    s.path(brush([(612, 492), (626, 462), (636, 436)], 10, (1, 0.9, 0.6)), fill=SKIN)  # the pointing finger
    for k in range(3):
        s.path(f"M{600 - k * 5},{500 + k * 6} q-10,6 -8,16", fill="none", stroke=SKIN_LO, stroke_width=6, stroke_linecap="round")


def flower(s, g, x, y, col, dark, turn):
    s.ellipse(x, y + 12, 44, 12, fill="#000", fill_opacity=0.45, filter=pt.blur(s, 4))
    for ring, (r, k) in enumerate(((30, 8), (19, 6))):
        for i in range(k):
            a = i * 2 * math.pi / k + ring * 0.4 + turn
            px, py = x + math.cos(a) * r * 0.62, y + math.sin(a) * r * 0.62 * 0.5
            s.path(blob(g, px, py, r * 0.55, r * 0.3, 0.12, 7, a), fill=s.rad(x, y, r * 1.2, [(0, dark), (0.4, col), (1, col)]),
                   stroke=dark, stroke_width=0.8)
    s.circle(x, y, 5, fill=dark)
    for r in (48, 70):
        s.ellipse(x, y + 6, r, r * 0.26, fill="none", stroke="#cfd8d4", stroke_width=1.2, stroke_opacity=0.25)


def water_surface():
    s = Svg(W, H, "W1")
    g = rng("water1")
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H, [(0, "#1e2e30"), (0.5, "#142022"), (1, "#080c0d")]))
    pt.mottle(s, 0, 0, W, H, "riverdeep", "#000", 0.6, 0.006)
    # under the water: the face, the arm, a glimmer of the moon on him
    s.begin(filter=_under_water(s), opacity=0.78)
    s.ellipse(330, 600, 220, 260, fill="#2a3a36", fill_opacity=0.5, filter=pt.blur(s, 40))
    face(s, 320, 610)
    arm(s)
    s.end()
    # the river over him: green-black murk, thickest at the edges
    s.rect(0, 0, W, H, fill=s.rad(330, 600, 520, [(0, "#0e1a18", 0.15), (0.6, "#0b1412", 0.55), (1, "#050808", 0.9)]))
    pt.fog(s, 0, 0, W, H, "riverfog", "#4a5a5a", 0.25, 0.01)
    # the moon's broken light on the surface, and rings round the flowers
    for _ in range(60):
        y = g.uniform(0, 960)
        s.path(f"M{fmt(g.uniform(-20, 600))},{fmt(y)} q{fmt(g.uniform(20, 60))},{fmt(g.uniform(-3, 3))} {fmt(g.uniform(40, 140))},0",
               fill="none", stroke="#b8c4c4", stroke_width=fmt(g.uniform(1, 2.2)), stroke_opacity=fmt(g.uniform(0.06, 0.22)),
               stroke_linecap="round", filter=pt.blur(s, 0.8))
    pt.glow(s, 470, 240, 240, "#cdd6d0", 0.12)
    # the pole standing in the shallows, its paper strip
    s.path(brush([(70, 960), (80, 480), (92, 0)], 14, (1, 0.95, 0.8)), fill="#0a0c0a")
    s.path(brush([(88, 120), (104, 170), (90, 220), (100, 280)], 12, (0.6, 1, 0.7, 0.3)), fill=pt.BONE, fill_opacity=0.6)
    s.ellipse(80, 700, 44, 12, fill="none", stroke="#b8c4c4", stroke_width=1.5, stroke_opacity=0.3)
    # the three paper flowers, turning as they go
    for k, (col, dark) in enumerate((("#d8b040", "#6a4a10"), ("#ece6d4", "#7a7262"), (pt.VERM, "#4a0c08"))):
        flower(s, rng(f"fl{k}"), 220 + k * 100, 330 + (k % 2) * 44, col, dark, k * 0.7)
    pt.vignette(s, W, H, 0.7)
    pt.grain(s, 0, 0, W, H, "watergrain", 0.07)
    return s


ATLAS = "SmallMapImage"
SPRITES = {"1": water_surface}

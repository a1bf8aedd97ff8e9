"""The jump scare (UI/ghost_face, 600 x 800): what lunges out of the rat
hole, and what comes for a player who taps at nothing too long. A child's
face white as funeral paper, thrust forward out of the dark: black pits
where the eyes should be, running, the mouth open too wide, wet hair
plastered down, a thin hand coming up first. Painted in soft layers like
the woman of the ending; everything fades to nothing at the edges so it can
grow from nothing on screen.

Also the small figure in red that darts across the inner screening room's
screen (ScreeningRoom/figure, 120 x 200), smeared by its own speed.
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
from svgkit import Svg, brush, fmt, rng, smooth_closed  # noqa: E402

W, H = 600, 800
CX = 300
PAPER_HI, PAPER, PAPER_LO = "#f2f0ea", "#d6d4cc", "#8c8c88"
HOLE = "#030304"


def ghost_face():
    s = Svg(W, H, "gf")
    g = rng("ghostface")
    fade = pt.define(s, "gffade", lambda i: (
        f'<mask id="{i}" maskUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}">'
        f'<rect x="0" y="0" width="{W}" height="{H}" fill="{s.rad(CX, 380, 420, [(0, "#fff"), (0.7, "#fff"), (1, "#000")])}"/>'
        f'</mask>'))
    s.begin(mask=f"url(#{fade})")
    s.rect(0, 0, W, H, fill=s.rad(CX, 380, 400, [(0, "#000", 0.7), (1, "#000", 0)]))
    # hair behind, hanging straight and wet
    s.path(smooth_closed([(CX - 200, 200), (CX - 230, 500), (CX - 220, 800), (CX + 220, 800), (CX + 230, 500), (CX + 200, 200),
                          (CX, 90)]), fill="#050607", filter=pt.soft_rough(s, 3, 24, 0.02, 4))
    # the face: round with a child's fullness, but the skin is paper
    face = smooth_closed([(CX, 150), (CX + 120, 190), (CX + 160, 300), (CX + 150, 430), (CX + 110, 540), (CX + 50, 600),
                          (CX, 612), (CX - 50, 600), (CX - 110, 540), (CX - 150, 430), (CX - 160, 300), (CX - 120, 190)])
    s.path(face, fill=s.rad(CX - 20, 320, 300, [(0, PAPER_HI), (0.6, PAPER), (1, PAPER_LO)]))
    s.begin(clip_path=pt.clip(s, face))
    pt.mottle(s, CX - 170, 140, 340, 480, "gfskin", "#6a6a70", 0.3, 0.025)
    for x, y, rx, ry, op, b in ((CX - 150, 330, 30, 120, 0.45, 20), (CX + 150, 330, 30, 120, 0.5, 20), (CX, 612, 140, 40, 0.5, 18)):
        s.ellipse(x, y, rx, ry, fill="#3a3a40", fill_opacity=op, filter=pt.blur(s, b))
    pt.grain(s, CX - 170, 140, 340, 480, "gfgrain", 0.12, 1.3, 0.3)
    s.end()
    # the eyes: no eyes, two black pits that run
    for sx in (-1, 1):
        ex, ey = CX + sx * 62, 350
        s.ellipse(ex, ey, 62, 50, fill="#2a2a30", fill_opacity=0.55, filter=pt.blur(s, 14))
        pit = smooth_closed([(ex - 40, ey + 2), (ex - 24, ey - 26), (ex + 6, ey - 32), (ex + 36, ey - 16), (ex + 42, ey + 10),
                             (ex + 20, ey + 30), (ex - 18, ey + 30)])
        s.path(pit, fill=HOLE, filter=pt.soft_rough(s, 1.2, 6, 0.08, 5 + sx))
        for k in range(3):  # black running from them
            x0 = ex + g.uniform(-24, 24)
            ln = g.uniform(60, 180)
            s.path(brush([(x0, ey + 20), (x0 + g.uniform(-4, 4), ey + 20 + ln)], g.uniform(5, 10), (1, 0.8, 0.6, 0.3)),
                   fill=HOLE, fill_opacity=0.9, filter=pt.blur(s, 0.8))
    # the nose, barely there; the mouth stretched open on black
    s.ellipse(CX - 9, 456, 6, 4, fill="#3a3a40", fill_opacity=0.7)
    s.ellipse(CX + 9, 456, 6, 4, fill="#3a3a40", fill_opacity=0.7)
    mouth = smooth_closed([(CX - 56, 508), (CX - 30, 494), (CX, 492), (CX + 30, 494), (CX + 56, 508), (CX + 34, 580),
                           (CX, 596), (CX - 34, 580)])
    s.path(mouth, fill="#4a3a40", filter=pt.blur(s, 2))
    s.path(mouth, fill=HOLE, transform=f"translate({CX} 544) scale(0.88) translate({-CX} -544)")
    # hair plastered over the brow in wet points
    s.path(f"M{CX - 170},140 Q{CX},110 {CX + 170},140 L{CX + 160},210 Q{CX},190 {CX - 160},210Z", fill="#050607")
    for k in range(26):
        x0 = CX - 156 + k * 12.5
        pts = [(x0, 180), (x0 + g.uniform(-6, 6), 230), (x0 + g.uniform(-8, 8), 250 + g.uniform(0, 50))]
        s.path(brush(pts, g.uniform(16, 24), (1, 1, 0.7, 0.1), 10), fill="#050607")
    s.end()
    return s


def screen_figure():
    """The small figure in red crossing the screen, smeared sideways by its
    speed: a girl in a padded coat, plaits flying."""
    s = Svg(120, 200, "sgh")
    smear = pt.filt(s, "smear", '<feGaussianBlur stdDeviation="7 0.6"/>', (-0.5, -0.1, 2, 1.2))
    s.begin(filter=smear, opacity=0.8)
    s.path(smooth_closed([(30, 190), (34, 110), (46, 70), (60, 62), (74, 70), (86, 110), (90, 190)]), fill=pt.VERM2)
    s.ellipse(60, 40, 22, 26, fill="#1a0b0a")
    s.end()
    for sx in (-1, 1):  # arms swinging
        s.path(brush([(62 + sx * 18, 86), (62 + sx * 30, 120), (62 + sx * 34, 150)], 12, (1, 0.9, 0.8)), fill="#6a1814")
    coat = smooth_closed([(32, 186), (40, 112), (50, 82), (62, 74), (74, 82), (84, 112), (92, 186), (62, 192)])
    s.path(coat, fill=s.lin(40, 0, 84, 0, [(0, "#4a100c"), (0.5, pt.VERM), (1, "#5a1410")]))
    for y in (110, 140, 168):
        s.path(f"M44,{y} Q62,{y + 5} 82,{y}", fill="none", stroke="#2a0806", stroke_width=1.5, stroke_opacity=0.6)
    s.ellipse(62, 44, 17, 20, fill="#0e0a0a")
    for sx in (-1, 1):  # plaits flung out behind her
        s.path(brush([(62 + sx * 12, 50), (62 + sx * 26, 66), (62 + sx * 36, 70)], 7, (1, 0.8, 0.4)), fill="#0e0a0a")
    s.path("M52,186 v10 M72,186 v10", stroke="#0e0a0a", stroke_width=8, stroke_linecap="round")
    return s

"""The three river ghosts of the opening, who let the living pass on the
seventh night: the old ferryman, the washerwoman and the child with no face.

Each is a figure with weight and bones, painted pale and cold as the moon
sees them: solid in the chest and head, thinning to mist below the knees
where the river still holds them, with a soft cold light of their own that
fades out well inside the sprite (no edge of a box anywhere). The moon is
behind and to the right, so each has a rim of light on that side and its
front in shadow.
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
from svgkit import Svg, blob, brush, fmt, rng, smooth_closed, smooth_open  # noqa: E402

PALE = "#b9c6cc"
PALE_HI = "#e6eef0"
PALE_LO = "#5e6e7a"
DEEP = "#26323c"
RIM = "#f2f6f4"


def _ghost_filter(s):
    """The figure's own light: a soft cold bloom behind the shape."""
    return pt.filt(s, "ghostbloom",
                   '<feGaussianBlur in="SourceAlpha" stdDeviation="9" result="b"/>'
                   '<feFlood flood-color="#9fb8c4" flood-opacity="0.55"/>'
                   '<feComposite in2="b" operator="in" result="glow"/>'
                   '<feGaussianBlur in="SourceGraphic" stdDeviation="0.7" result="soft"/>'
                   '<feMerge><feMergeNode in="glow"/><feMergeNode in="soft"/></feMerge>', (-0.2, -0.1, 1.4, 1.2))


def _dissolve(s, w, h, top, bottom, key):
    """A mask that keeps the figure whole above `top` and lets it go to mist
    by `bottom`, ragged, the way water takes a reflection."""
    i = pt.define(s, "dissolve:" + key, lambda i: (
        f'<mask id="{i}" maskUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}">'
        f'<rect x="0" y="0" width="{w}" height="{h}" fill="{s.lin(0, top, 0, bottom, [(0, "#fff"), (0.6, "#777"), (1, "#000")])}" '
        f'filter="{pt.rough(s, 18, 0.05, 7)}"/></mask>'))
    return f"url(#{i})"


def _water_ring(s, cx, y, rx):
    for k, r in enumerate((1.0, 0.7)):
        s.ellipse(cx, y, rx * r, rx * r * 0.16, fill="none", stroke=RIM, stroke_width=1.5, stroke_opacity=fmt(0.35 - k * 0.12))


def ferryman():
    """The old ferryman: a conical straw hat, a short jacket soaked dark, the
    punting pole across his shoulder, trousers rolled and wet to the knee.
    He is turned a little toward the path, his face in the hat's shadow but
    for a long jaw and a mouth fallen in."""
    w, h = 180, 380
    s = Svg(w, h, "g1")
    g = rng("ferryman")
    s.begin(filter=_ghost_filter(s), opacity=0.92)
    s.begin(mask=_dissolve(s, w, h, 290, 372, "g1"))
    # the pole behind him, resting on his right shoulder
    s.path(brush([(26, 362), (96, 182), (166, 22)], 6, (0.6, 1, 1, 0.6)), fill="#8e9ca4", fill_opacity=0.85)
    # legs: bare shins below rolled trousers, feet in the shallows
    for x0, x1 in ((76, 70), (104, 112)):
        s.path(brush([(x0, 236), (x0 + (x1 - x0) * 0.5, 290), (x1, 352)], 17, (1, 0.9, 0.7, 0.6)), fill=PALE_LO)
    s.path("M62,236 L60,292 Q74,300 88,292 L90,236Z M94,236 L98,292 Q112,300 124,292 L118,236Z", fill="#46545e")  # wet cloth
    # the jacket: heavy with water, hanging in folds, tied at the waist
    body = smooth_closed([(56, 128), (84, 112), (112, 114), (132, 132), (136, 190), (128, 244), (92, 250), (56, 246),
                          (48, 190)])
    s.path(body, fill=s.lin(48, 0, 136, 0, [(0, PALE_LO), (0.55, PALE), (1, PALE_HI)]))
    for d in ("M70,150 Q66,200 72,244", "M96,140 Q94,190 100,246", "M116,150 Q122,200 118,240"):
        s.path(d, fill="none", stroke=DEEP, stroke_width=3, stroke_opacity=0.45, filter=pt.blur(s, 1.5))
    s.path("M52,204 Q92,214 134,204", fill="none", stroke=DEEP, stroke_width=5, stroke_opacity=0.6)  # the sash
    # arms: the right raised to the pole, the left hanging, a big bony hand
    s.path(brush([(126, 138), (140, 160), (132, 120), (120, 96)], 16, (1, 0.9, 0.8, 0.7)), fill=PALE)
    s.path(smooth_closed([(112, 92), (120, 86), (127, 92), (124, 102), (114, 102)]), fill=PALE)  # knuckles round the pole
    s.path("M114,94 h10 M114,98 h10", stroke=DEEP, stroke_width=1, stroke_opacity=0.5)
    s.path(brush([(58, 136), (46, 180), (48, 220)], 15, (1, 0.9, 0.8, 0.7)), fill=PALE_LO)
    s.path(smooth_closed([(42, 218), (54, 218), (58, 234), (50, 246), (40, 238)]), fill=PALE)
    # neck and head, the jaw long, the cheek hollow
    s.path("M84,112 L88,96 H104 L108,114Z", fill=PALE_LO)
    head = smooth_closed([(82, 66), (96, 58), (112, 66), (114, 88), (104, 106), (92, 108), (84, 96)])
    s.path(head, fill=s.rad(106, 80, 30, [(0, PALE_HI), (1, PALE_LO)]))
    s.path("M90,98 Q98,94 106,99", fill="none", stroke=DEEP, stroke_width=2.2, stroke_opacity=0.8)  # the fallen mouth
    s.path("M92,102 Q98,106 104,102", fill="none", stroke=DEEP, stroke_width=1, stroke_opacity=0.4)
    s.ellipse(98, 84, 10, 4, fill=DEEP, fill_opacity=0.5, filter=pt.blur(s, 1.5))  # cheek hollow
    # the straw hat: wide cone, its weave and its shadow over the eyes
    hat = "M30,70 L98,28 L162,68 Q98,82 30,70Z"
    s.path(hat, fill=s.lin(30, 30, 162, 80, [(0, "#7c8a92"), (0.6, "#c8d2d4"), (1, "#eef2f0")]))
    for k in range(7):
        t = (k + 1) / 8
        s.path(f"M{fmt(98 - 68 * t)},{fmt(28 + 42 * t)} Q98,{fmt(36 + 40 * t)} {fmt(98 + 64 * t)},{fmt(28 + 40 * t)}", fill="none",
               stroke=DEEP, stroke_width=1, stroke_opacity=0.35)
    s.path("M36,72 Q98,90 158,70 Q98,84 36,72Z", fill=DEEP, fill_opacity=0.5)
    s.ellipse(98, 78, 22, 9, fill=DEEP, fill_opacity=0.85, filter=pt.blur(s, 3))
    for ex in (90, 106):  # eyes in the hat's shadow, just a glint
        s.circle(ex, 80, 1.3, fill=RIM, fill_opacity=0.7)
    # the moon's rim on his back and hat
    s.path("M134,134 Q140,190 130,242", fill="none", stroke=RIM, stroke_width=2.5, stroke_opacity=0.7)
    s.path("M100,30 L160,68", fill="none", stroke=RIM, stroke_width=2, stroke_opacity=0.8)
    # water running off him
    for _ in range(9):
        x = g.uniform(60, 126)
        y = g.uniform(220, 270)
        s.path(f"M{fmt(x)},{fmt(y)} v{fmt(g.uniform(16, 44))}", stroke=RIM, stroke_width=1.4, stroke_opacity=0.45, stroke_linecap="round")
    s.end()
    s.end()
    _water_ring(s, 90, 356, 60)
    return s


def washerwoman():
    """The washerwoman, bent over the cloth she wrings and wrings, her knot
    of hair come loose and hanging over a face we do not see; water runs
    from the cloth between her hands."""
    w, h = 170, 340
    s = Svg(w, h, "g2")
    g = rng("washer")
    s.begin(filter=_ghost_filter(s), opacity=0.92)
    s.begin(mask=_dissolve(s, w, h, 246, 330, "g2"))
    # skirt and trousers, heavy, the hem lost in the water
    s.path(smooth_closed([(56, 190), (118, 186), (138, 270), (130, 330), (46, 330), (38, 270)]),
           fill=s.lin(38, 0, 138, 0, [(0, PALE_LO), (0.6, PALE), (1, PALE_HI)]))
    for d in ("M64,200 Q58,260 62,326", "M92,196 Q94,260 90,326", "M118,200 Q126,260 122,320"):
        s.path(d, fill="none", stroke=DEEP, stroke_width=3, stroke_opacity=0.4, filter=pt.blur(s, 1.5))
    # the bent back: the jacket stretched over the spine, the shoulders forward
    back = smooth_closed([(48, 198), (40, 150), (58, 108), (98, 92), (132, 106), (140, 150), (124, 198)])
    s.path(back, fill=s.lin(40, 0, 140, 0, [(0, PALE_LO), (0.5, PALE), (1, PALE_HI)]))
    s.path("M60,110 Q96,98 128,112", fill="none", stroke=RIM, stroke_width=2.4, stroke_opacity=0.7)
    s.path("M100,96 Q120,140 116,196", fill="none", stroke=DEEP, stroke_width=3, stroke_opacity=0.35)  # the spine's crease
    # the bowed head: the back of the skull, the loose knot, hair hanging down
    s.ellipse(56, 104, 22, 25, fill=PALE_LO, transform="rotate(-25 56 104)")
    s.path(smooth_closed([(36, 96), (48, 78), (70, 80), (78, 100), (70, 118), (50, 120)]), fill="#1c252c")
    s.circle(62, 80, 11, fill="#1c252c")
    for k in range(9):
        x0 = 40 + k * 4
        s.path(brush([(x0, 110), (x0 - 4 + g.uniform(-3, 3), 140), (x0 - 6 + g.uniform(-4, 4), 168 + g.uniform(0, 20))],
                     g.uniform(2.5, 4.5), (1, 0.9, 0.5, 0.1), 8), fill="#161e24", fill_opacity=0.9)
    # arms forward and down, the two hands twisting the cloth
    s.path(brush([(58, 120), (52, 150), (70, 176)], 14, (1, 0.9, 0.8, 0.7)), fill=PALE_LO)
    s.path(brush([(120, 120), (116, 150), (98, 176)], 14, (1, 0.9, 0.8, 0.7)), fill=PALE)
    cloth = smooth_closed([(62, 172), (84, 164), (108, 170), (104, 184), (84, 180), (66, 186)])
    s.path(cloth, fill=PALE_HI)
    for k in range(3):
        s.path(f"M{70 + k * 12},{168 + k} l8,14", stroke=DEEP, stroke_width=1.6, stroke_opacity=0.5)
    s.ellipse(66, 178, 8, 6, fill=PALE_HI)
    s.ellipse(102, 176, 8, 6, fill=PALE_HI)
    for k in range(6):  # the water she wrings out
        x = 78 + k * 5
        s.path(f"M{x},{188} v{fmt(g.uniform(20, 70))}", stroke=RIM, stroke_width=1.5, stroke_opacity=0.55, stroke_linecap="round")
    s.end()
    s.end()
    _water_ring(s, 86, 320, 56)
    _water_ring(s, 88, 262, 18)
    return s


def child():
    """The child with no face: a padded jacket, a bowl of black hair, and
    under it a face as smooth as an egg, shaded where eyes and a mouth
    should be and are not. The only colour is the red paper flower in its
    fist."""
    w, h = 120, 240
    s = Svg(w, h, "g3")
    g = rng("child")
    s.begin(filter=_ghost_filter(s), opacity=0.92)
    s.begin(mask=_dissolve(s, w, h, 190, 236, "g3"))
    for x0 in (50, 70):  # legs
        s.path(brush([(x0, 160), (x0, 232)], 13, (1, 1, 0.9)), fill=PALE_LO)
    coat = smooth_closed([(36, 96), (60, 88), (84, 96), (94, 130), (92, 170), (60, 176), (28, 170), (26, 130)])
    s.path(coat, fill=s.lin(26, 0, 94, 0, [(0, PALE_LO), (0.55, PALE), (1, PALE_HI)]))
    for y in (118, 142, 164):  # the quilting of a padded jacket
        s.path(f"M30,{y} Q60,{y + 6} 90,{y}", fill="none", stroke=DEEP, stroke_width=1.8, stroke_opacity=0.45)
    s.path("M60,92 V174", stroke=DEEP, stroke_width=1.6, stroke_opacity=0.5)
    s.path(brush([(34, 102), (26, 134), (30, 156)], 11, (1, 0.9, 0.8, 0.7)), fill=PALE_LO)  # the left arm
    s.path(brush([(86, 102), (96, 130), (96, 150)], 11, (1, 0.9, 0.8, 0.7)), fill=PALE)  # the right, holding the flower
    # the head: a smooth blank face, its hollows only suggested
    face = smooth_closed([(44, 50), (60, 40), (76, 50), (80, 70), (72, 86), (60, 90), (48, 86), (40, 70)])
    s.path(face, fill=s.rad(66, 62, 30, [(0, "#f0f4f4"), (0.7, PALE), (1, PALE_LO)]))
    for ex in (52, 68):
        s.ellipse(ex, 66, 6, 4, fill=PALE_LO, fill_opacity=0.35, filter=pt.blur(s, 2.5))
    s.ellipse(60, 80, 6, 2.5, fill=PALE_LO, fill_opacity=0.25, filter=pt.blur(s, 2))
    s.path("M38,62 Q40,34 60,32 Q82,34 82,62 Q78,48 60,46 Q42,48 38,62Z", fill="#141c22")  # the bowl of hair
    s.path("M62,34 Q78,38 80,56", fill="none", stroke=RIM, stroke_width=1.5, stroke_opacity=0.6)
    s.end()
    s.end()
    # the red flower, outside the ghost's pallor, in its fist
    for k in range(7):
        a = k * 2 * math.pi / 7
        s.path(blob(g, 98 + math.cos(a) * 7, 154 + math.sin(a) * 7, 7, 4.5, 0.2, 6, a),
               fill=s.rad(98, 154, 12, [(0, "#4a0c08"), (0.5, pt.VERM), (1, "#e0584a")]))
    s.circle(98, 154, 3.5, fill="#3a0806")
    s.ellipse(98, 154, 20, 20, fill=pt.VERM, fill_opacity=0.25, filter=pt.blur(s, 6))
    s.path("M90,150 q6,-6 12,0 q-6,6 -12,0Z", fill=PALE, fill_opacity=0.9)  # the fingers closed round its stem
    _water_ring(s, 60, 230, 40)
    return s

"""Dialogue portraits of chapter one's speakers (NpcImage,
240 x 280, arched top under UI/portrait_frame), painted in the soft layers
of the figures the player meets (tools/art/story/woman.py, ghosts.py): a
base gradient, blurred shadows where the bones turn away, light where it
falls, texture clipped to the skin, hair as a mass and then strands.

- 周远1: the player, twenty-four, home from the city for his father's
  seventh night: a dark jacket over a grey hood, hair cut short, tired and
  wary, lit cold from the upper left by the moon and warm from below by the
  lamp in his hand.
- 周远2: the same face shaken: brows up, eyes wide, lips parted, sweat.
- 小满1: his sister as he remembers her at nine, the winter she was lost:
  two small buns tied with red string, a red padded coat, a round pale
  face, eyes too dark, a smile held a moment too long.
- 老艄公1, 洗衣婆1: two of the river's dead seen close, cold and pale with
  their own light, as on the bank (tools/art/story/ghosts.py): the ferryman
  under his straw hat, the washerwoman's one eye between wet strands.

The sister grown (小满2) and the faceless child are cut from their figures
by figure_portraits.py.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
for p in (ART, os.path.join(ART, "puzzles")):
    if p not in sys.path:
        sys.path.insert(0, p)

import paint as pt  # noqa: E402
from svgkit import Svg, brush, fmt, rng, smooth_closed  # noqa: E402

ATLAS = "NpcImage"
W, H = 240, 280
ARCH = "M0,280 V62 A62,62 0 0 1 62,0 H178 A62,62 0 0 1 240,62 V280Z"
SHADOW = "#1a1410"


def _ground(s, key, tint, warm=True):
    s.path(ARCH, fill=s.lin(0, 0, 0, H, [(0, "#1e2228"), (1, "#07080a")]))
    pt.glow(s, 70, 70, 200, tint, 0.22)
    if warm:
        pt.glow(s, 200, 270, 180, pt.AMBER, 0.16)
    pt.mottle(s, 0, 0, W, H, key + "ground", "#000", 0.35, 0.02)


def _shade(s, items, col=SHADOW):
    for x, y, rx, ry, op, b in items:
        s.ellipse(x, y, rx, ry, fill=col, fill_opacity=fmt(op), filter=pt.blur(s, b))


def _eye(s, ex, ey, side, open_=1.0, iris="#2a1e16", wide=False, size=1.0):
    """An almond eye with its lid, iris, catch-light; `open_` < 1 narrows it;
    `wide` shows white round the iris (fear)."""
    w = 11 * size
    top = (6.5 if wide else 5.2) * size * open_
    bot = (4.8 if wide else 3.6) * size
    almond = (f"M{fmt(ex - w)},{fmt(ey)} C{fmt(ex - w * 0.5)},{fmt(ey - top * 1.3)} {fmt(ex + w * 0.5)},{fmt(ey - top * 1.3)} "
              f"{fmt(ex + w)},{fmt(ey - 0.5)} C{fmt(ex + w * 0.5)},{fmt(ey + bot)} {fmt(ex - w * 0.5)},{fmt(ey + bot)} "
              f"{fmt(ex - w)},{fmt(ey)}Z")
    s.ellipse(ex, ey - 1, w * 1.5, 8 * size, fill=SHADOW, fill_opacity=0.35, filter=pt.blur(s, 3))  # the socket
    s.path(almond, fill="#d9d0c0" if not wide else "#e6ded0")
    s.begin(clip_path=pt.clip(s, almond))
    r = 4.6 * size * (0.85 if wide else 1)
    s.circle(ex + side * 0.6, ey - 0.6, r, fill=s.rad(ex, ey - 1, r, [(0, "#5a4432"), (0.7, iris), (1, "#0c0806")]))
    s.circle(ex + side * 0.6, ey - 0.6, r * 0.45, fill="#050403")
    s.path(f"M{fmt(ex - w)},{fmt(ey - top)} H{fmt(ex + w)} V{fmt(ey - top * 0.4)} H{fmt(ex - w)}Z", fill=SHADOW, fill_opacity=0.45,
           filter=pt.blur(s, 1.2))
    s.end()
    s.circle(ex - 1.4, ey - 2.2, 1.1 * size, fill="#fff", fill_opacity=0.85)
    s.path(f"M{fmt(ex - w)},{fmt(ey)} C{fmt(ex - w * 0.5)},{fmt(ey - top * 1.3)} {fmt(ex + w * 0.5)},{fmt(ey - top * 1.3)} {fmt(ex + w)},{fmt(ey - 0.5)}",
           fill="none", stroke="#120c08", stroke_width=fmt(1.8 * size), stroke_linecap="round")
    s.path(f"M{fmt(ex - w * 0.8)},{fmt(ey - top * 1.55)} Q{fmt(ex)},{fmt(ey - top * 2.0)} {fmt(ex + w * 0.85)},{fmt(ey - top * 1.4)}",
           fill="none", stroke="#3a2a20", stroke_width=0.9, stroke_opacity=0.6)  # the lid's fold


def _brow(s, ex, ey, side, lift=0.0, knit=0.0, col="#120e0c", width=3.2):
    inner = (ex - side * 12, ey - 9 - lift * 4 + knit * 2)
    mid = (ex - side * 2, ey - 12 - lift * 3)
    outer = (ex + side * 12, ey - 10 - lift * 1)
    s.path(brush([inner, mid, outer], width, (0.8, 1, 0.7, 0.2), 10), fill=col, fill_opacity=0.85, filter=pt.blur(s, 0.5))


def zhou_yuan(n):
    shaken = n == 2
    s = Svg(W, H, f"zy{n}")
    g = rng(f"zhouyuan{n}")
    _ground(s, f"zy{n}", "#8fa4b4")
    s.begin(clip_path=pt.clip(s, ARCH))
    cx = 120
    skin_hi, skin, skin_lo = ("#dcc6a8", "#b0906e", "#5e4836") if not shaken else ("#d2c2aa", "#a48c70", "#574636")
    # the jacket and the grey hood beneath it
    jacket = smooth_closed([(6, 290), (18, 226), (70, 196), (104, 190), (136, 190), (170, 196), (222, 226), (234, 290)])
    s.path(jacket, fill=s.lin(0, 190, 0, 290, [(0, "#22262c"), (1, "#0a0b0d")]))
    s.begin(clip_path=pt.clip(s, jacket))
    pt.glow(s, 50, 210, 120, "#8fa4b4", 0.18)
    s.path("M60,200 Q70,240 64,290 M180,200 Q170,240 176,290", fill="none", stroke="#000", stroke_width=6, stroke_opacity=0.5,
           filter=pt.blur(s, 2))
    pt.grain(s, 0, 180, W, 110, f"zyj{n}", 0.16, 1.1, 0.3)
    s.end()
    hood = smooth_closed([(72, 196), (94, 176), (146, 176), (168, 196), (150, 220), (120, 228), (90, 220)])
    s.path(hood, fill=s.lin(74, 0, 166, 0, [(0, "#6a6e74"), (0.4, "#4a4e54"), (1, "#26282c")]))
    s.path("M120,230 V290", stroke="#4a4e54", stroke_width=2)
    s.path("M112,232 q-2,22 0,40 M128,232 q2,22 0,40", fill="none", stroke="#8a8e94", stroke_width=1.4, stroke_opacity=0.6)  # cords
    # the neck
    s.path("M104,156 L105,190 Q120,198 135,190 L136,156Z", fill=s.lin(104, 0, 136, 0, [(0, skin), (1, skin_lo)]))
    s.path("M104,166 Q120,180 136,166 V194 H104Z", fill=SHADOW, fill_opacity=0.55, filter=pt.blur(s, 3))
    # ears
    for side in (-1, 1):
        s.ellipse(cx + side * 38, 122, 6, 12, fill=skin if side < 0 else skin_lo)
    # the face: a lean young man's, the jaw squared
    face = smooth_closed([(cx, 62), (cx + 30, 70), (cx + 37, 100), (cx + 35, 132), (cx + 25, 154), (cx + 10, 165), (cx, 167),
                          (cx - 10, 165), (cx - 25, 154), (cx - 35, 132), (cx - 37, 100), (cx - 30, 70)])
    s.path(face, fill=s.rad(cx - 10, 106, 76, [(0, skin_hi), (0.6, skin), (1, skin_lo)]))
    s.begin(clip_path=pt.clip(s, face))
    pt.mottle(s, cx - 40, 60, 80, 115, f"zyskin{n}", "#6a3a2a", 0.22, 0.05)
    _shade(s, [(cx + 36, 116, 12, 40, 0.55, 7), (cx - 38, 112, 8, 34, 0.3, 6),          # temples and the far side
               (cx + 22, 142, 14, 16, 0.45, 6), (cx - 22, 142, 12, 14, 0.3, 6),         # under the cheekbones
               (cx, 170, 40, 10, 0.5, 5), (cx, 96, 30, 6, 0.35, 3)])                   # jaw, under the brows
    _shade(s, [(cx - 10, 84, 22, 10, 0.3, 6), (cx - 22, 126, 9, 6, 0.3, 4), (cx - 2, 160, 9, 5, 0.25, 3)], "#f4e2c4")
    s.path(f"M{cx - 30},150 Q{cx},180 {cx + 30},150 V176 H{cx - 30}Z", fill="#2a2420", fill_opacity=0.12,
           filter=pt.blur(s, 3))  # two days of stubble
    pt.glow(s, cx + 14, 178, 50, pt.AMBER, 0.14)  # the lamp below him
    if shaken:
        for _ in range(4):  # sweat
            x, y = g.uniform(cx - 24, cx + 24), g.uniform(70, 90)
            s.ellipse(x, y, 1.6, 2.4, fill="#fff", fill_opacity=0.5)
    pt.grain(s, cx - 40, 60, 80, 115, f"zyg{n}", 0.12, 1.3, 0.4)
    s.end()
    # eyes and brows
    for side in (-1, 1):
        ex = cx + side * 16
        _eye(s, ex, 110, side, open_=1.0 if shaken else 0.75, wide=shaken, size=1.12)
        _brow(s, ex, 110, side, lift=1.6 if shaken else 0.0, knit=0.0 if shaken else 1.2)
    # the nose: lit ridge, shadowed side, nostrils
    s.path(f"M{cx - 2},118 C{cx - 3},128 {cx - 5},136 {cx - 6},141", fill="none", stroke="#f2dcbc", stroke_width=2.6,
           stroke_opacity=0.35, filter=pt.blur(s, 1.5))
    s.path(f"M{cx + 4},122 C{cx + 6},132 {cx + 8},138 {cx + 8},144", fill="none", stroke=SHADOW, stroke_width=4,
           stroke_opacity=0.16, filter=pt.blur(s, 2))
    for dx in (-5, 5):
        s.ellipse(cx + dx, 143, 2.4, 1.4, fill="#2a1a12", fill_opacity=0.75)
    # the mouth
    if shaken:
        s.path(f"M{cx - 10},153 Q{cx},149 {cx + 10},153 Q{cx},160 {cx - 10},153Z", fill="#1a0c0a")
        s.path(f"M{cx - 10},153 Q{cx},149 {cx + 10},153", fill="none", stroke="#7a4a3e", stroke_width=1.4)
    else:
        s.path(f"M{cx - 11},153 Q{cx - 4},151 {cx},152 Q{cx + 4},151 {cx + 11},154", fill="none", stroke="#5a3228",
               stroke_width=2.0, stroke_linecap="round")
    s.path(f"M{cx - 7},158 Q{cx},161 {cx + 7},158", fill="none", stroke="#f0d6b8", stroke_width=1.6, stroke_opacity=0.3)
    # hair: short, black, thick, pushed to one side, the fringe falling
    # forward over the brow; the moon's sheen lies across it in one band
    hair = smooth_closed([(cx - 39, 104), (cx - 44, 70), (cx - 30, 44), (cx - 2, 34), (cx + 28, 40), (cx + 44, 60), (cx + 40, 102),
                          (cx + 36, 82), (cx + 20, 76), (cx + 4, 84), (cx - 14, 78), (cx - 30, 86), (cx - 35, 94)])
    s.path(hair, fill=s.rad(cx - 16, 46, 60, [(0, "#2a2c30"), (0.5, "#121214"), (1, "#060606")]),
           filter=pt.soft_rough(s, 1.2, 5, 0.06, 3))
    for k in range(22):  # locks swept from the crown to the right, the fringe down over the brow
        t = k / 21
        x0 = cx - 30 + t * 60
        if t < 0.55:
            pts = [(x0 + 10, 40 + g.uniform(-2, 2)), (x0 + 2, 62), (x0 - 4 + g.uniform(-3, 3), 80 + g.uniform(0, 8))]
        else:
            pts = [(x0 - 6, 42 + g.uniform(-2, 2)), (x0 + 6, 58), (x0 + 10 + g.uniform(-2, 2), 74 + g.uniform(0, 10))]
        s.path(brush(pts, g.uniform(2.4, 3.8), (0.5, 1, 0.2), 8), fill="#0a0a0b", fill_opacity=0.9)
    s.path(f"M{cx - 32},60 Q{cx - 10},42 {cx + 22},48", fill="none", stroke="#9fb0bc", stroke_width=6, stroke_opacity=0.16,
           filter=pt.blur(s, 3))
    # moonlight along his left cheek and jaw
    s.begin(clip_path=pt.clip(s, face))
    s.path(face, fill="none", stroke=s.lin(cx - 40, 0, cx + 10, 0, [(0, "#c8d6e0", 0.4), (1, "#c8d6e0", 0)]), stroke_width=5,
           filter=pt.blur(s, 1.6))
    s.end()
    pt.vignette(s, W, H, 0.55)
    s.end()
    return s


def xiaoman_child():
    s = Svg(W, H, "xm1")
    g = rng("xiaoman1")
    _ground(s, "xm1", "#9fb0bc", warm=False)
    s.begin(clip_path=pt.clip(s, ARCH))
    cx = 120
    skin_hi, skin, skin_lo = "#e8ddd0", "#c2b2a2", "#6a5c54"
    # the red padded coat, quilted, frogged, its collar standing
    coat = smooth_closed([(14, 290), (28, 220), (76, 190), (120, 184), (164, 190), (212, 220), (226, 290)])
    s.path(coat, fill=s.lin(0, 196, 0, 290, [(0, "#a8302a"), (0.5, "#7a1e19"), (1, "#2a0a08")]))
    s.begin(clip_path=pt.clip(s, coat))
    for y in (236, 262):
        s.path(f"M10,{y} Q120,{y + 16} 230,{y}", fill="none", stroke="#3a0c0a", stroke_width=2.5, stroke_opacity=0.6)
    pt.glow(s, 70, 220, 110, "#e06a50", 0.25)
    s.path("M196,220 Q210,250 206,290", fill="none", stroke="#000", stroke_width=18, stroke_opacity=0.4, filter=pt.blur(s, 6))
    pt.grain(s, 0, 190, W, 100, "xmcoat", 0.16, 1.1, 0.3)
    s.end()
    s.path("M86,184 Q120,200 154,184 L156,200 Q120,218 84,200Z", fill="#5a1410")  # the standing collar
    s.path("M86,184 Q120,200 154,184", fill="none", stroke="#c8463a", stroke_width=1.5, stroke_opacity=0.6)
    s.path("M120,212 V290", stroke="#3a0c0a", stroke_width=2.5)
    for k in range(3):
        s.path(f"M{112},{236 + k * 20} h16", stroke="#d8b070", stroke_width=3, stroke_linecap="round", stroke_opacity=0.8)
    s.path("M108,170 L110,194 Q120,198 130,194 L132,170Z", fill=skin_lo)
    # the face: a child's, round, the chin small, the cheeks full
    face = smooth_closed([(cx, 74), (cx + 30, 82), (cx + 38, 112), (cx + 34, 146), (cx + 20, 170), (cx, 178), (cx - 20, 170),
                          (cx - 34, 146), (cx - 38, 112), (cx - 30, 82)])
    s.path(face, fill=s.rad(cx - 10, 118, 66, [(0, skin_hi), (0.6, skin), (1, skin_lo)]))
    s.begin(clip_path=pt.clip(s, face))
    pt.mottle(s, cx - 40, 70, 80, 110, "xmskin", "#5a6a80", 0.2, 0.05)
    _shade(s, [(cx + 34, 126, 12, 40, 0.45, 7), (cx, 178, 36, 8, 0.4, 5), (cx, 104, 28, 5, 0.3, 3)], "#2a2630")
    for side in (-1, 1):  # the cheeks, too little colour in them
        s.ellipse(cx + side * 22, 146, 10, 7, fill="#c87a70", fill_opacity=0.18, filter=pt.blur(s, 4))
    pt.grain(s, cx - 40, 70, 80, 110, "xmg", 0.1, 1.3, 0.4)
    s.end()
    # eyes: a child's, large, nearly all dark iris, the catch-light small
    for side in (-1, 1):
        ex = cx + side * 15
        _eye(s, ex, 124, side, open_=1.0, iris="#140c08", size=1.05)
        s.circle(ex + side * 0.6, 123.4, 4.6, fill="#0a0605", fill_opacity=0.6)  # too dark
        s.path(brush([(ex - side * 10, 110), (ex + side * 9, 108)], 1.8, (0.6, 1, 0.3), 6), fill="#1a1410", fill_opacity=0.7)
    s.path(f"M{cx - 1},128 Q{cx - 3},140 {cx - 1},146", fill="none", stroke="#fff8ee", stroke_width=2.4, stroke_opacity=0.4,
           filter=pt.blur(s, 1.2))
    for dx in (-3, 3):
        s.ellipse(cx + dx, 148, 1.8, 1.1, fill="#3a2a26", fill_opacity=0.7)
    # the smile, held
    s.path(f"M{cx - 10},158 Q{cx},165 {cx + 10},158", fill="none", stroke="#6a2a28", stroke_width=2, stroke_linecap="round")
    s.path(f"M{cx - 6},162 Q{cx},164 {cx + 6},162", fill="none", stroke="#a85450", stroke_width=2.5, stroke_opacity=0.4)
    # hair: a straight fringe, two small buns tied with red string
    for side in (-1, 1):
        bx = cx + side * 34
        s.circle(bx, 66, 15, fill="#0b0a0a", filter=pt.soft_rough(s, 1, 4, 0.08, 4 + side))
        s.path(f"M{bx - 10},{72} Q{bx},{80} {bx + 10},{72}", fill="none", stroke=pt.VERM, stroke_width=3)
        s.path(f"M{bx + side * 8},74 q{side * 6},12 {side * 2},24", fill="none", stroke=pt.VERM, stroke_width=2)
        s.path(f"M{bx - 8},58 Q{bx},52 {bx + 6},58", fill="none", stroke="#8a9aa8", stroke_width=2, stroke_opacity=0.4)
    cap = smooth_closed([(cx - 40, 118), (cx - 42, 86), (cx - 26, 66), (cx, 60), (cx + 26, 66), (cx + 42, 86), (cx + 40, 118),
                         (cx + 34, 100), (cx + 30, 98), (cx - 30, 98), (cx - 34, 100)])
    s.path(cap, fill="#0b0a0a", filter=pt.soft_rough(s, 1, 4, 0.06, 9))
    for k in range(16):  # the fringe's cut ends
        x = cx - 32 + k * 4.2
        s.path(brush([(x, 80), (x + g.uniform(-1, 1), 98 + g.uniform(0, 3))], 2.6, (0.8, 1, 0.3), 6), fill="#0b0a0a")
    s.path(f"M{cx - 28},70 Q{cx},60 {cx + 26},70", fill="none", stroke="#8a9aa8", stroke_width=2.5, stroke_opacity=0.35,
           filter=pt.blur(s, 1.2))
    # cold light round her: she is remembered, not here
    s.path(face, fill="none", stroke="#dfe8ee", stroke_width=3, stroke_opacity=0.22, filter=pt.blur(s, 2.5))
    pt.vignette(s, W, H, 0.6)
    s.end()
    return s


SPRITES = {"周远1": lambda: zhou_yuan(1), "周远2": lambda: zhou_yuan(2), "小满1": xiaoman_child}


# --- the river's dead, painted close: cold, pale, their own light -----------

PALE_HI, PALE, PALE_LO, DEEP = "#dfe8ec", "#a9b8c0", "#56646e", "#1a242c"


def _ghost_ground(s, key):
    s.path(ARCH, fill=s.lin(0, 0, 0, H, [(0, "#141c22"), (1, "#05070a")]))
    pt.fog(s, 0, 0, W, H, key + "fog", "#6a7a86", 0.22, 0.02)
    pt.glow(s, 120, 130, 220, "#9fb8c4", 0.2)


def ferryman():
    """The old ferryman: the cone of his straw hat, the face under it long
    and sunk, the mouth fallen in over no teeth, his eyes two wet glints in
    the hat's shadow, the pole on his shoulder, the river running off him."""
    s = Svg(W, H, "fm1")
    g = rng("ferryman-portrait")
    _ghost_ground(s, "fm1")
    s.begin(clip_path=pt.clip(s, ARCH))
    cx = 118
    s.path("M236,40 L150,290", stroke="#7a8a94", stroke_width=9, stroke_opacity=0.8, stroke_linecap="round")  # the pole
    s.path("M238,44 L154,290", stroke=PALE_HI, stroke_width=1.5, stroke_opacity=0.4)
    jacket = smooth_closed([(0, 290), (14, 224), (66, 196), (118, 190), (170, 196), (222, 222), (240, 290)])
    s.path(jacket, fill=s.lin(0, 0, W, 0, [(0, PALE_LO), (0.6, "#7e8e98"), (1, PALE)]))
    s.begin(clip_path=pt.clip(s, jacket))
    for d in ("M60,204 Q52,250 58,290", "M120,196 Q116,250 122,290", "M176,204 Q186,250 180,290"):
        s.path(d, fill="none", stroke=DEEP, stroke_width=6, stroke_opacity=0.45, filter=pt.blur(s, 3))
    pt.mottle(s, 0, 190, W, 100, "fmwet", "#0c1418", 0.45, 0.03)
    s.end()
    s.path("M96,184 L98,200 Q118,208 140,200 L142,182Z", fill=PALE_LO)  # the neck, all cords
    s.path("M108,186 L110,202 M128,186 L126,202", stroke=DEEP, stroke_width=1.5, stroke_opacity=0.5)
    face = smooth_closed([(cx, 96), (cx + 30, 104), (cx + 34, 130), (cx + 30, 160), (cx + 18, 182), (cx, 190), (cx - 18, 182),
                          (cx - 30, 160), (cx - 34, 130), (cx - 30, 104)])
    s.path(face, fill=s.rad(cx + 14, 140, 64, [(0, PALE_HI), (0.55, PALE), (1, PALE_LO)]))
    s.begin(clip_path=pt.clip(s, face))
    pt.mottle(s, cx - 40, 90, 80, 110, "fmskin", "#2a3a48", 0.4, 0.05)
    _shade(s, [(cx - 22, 150, 10, 18, 0.6, 5), (cx + 22, 150, 8, 16, 0.45, 5),   # the cheeks fallen in
               (cx, 112, 40, 16, 0.8, 6), (cx - 34, 140, 10, 40, 0.5, 6)], DEEP)
    for _ in range(40):  # white stubble
        x, y = g.uniform(cx - 24, cx + 24), g.uniform(160, 188)
        s.circle(x, y, 0.6, fill=PALE_HI, fill_opacity=0.6)
    s.end()
    # the mouth: lips drawn in over the gums, creased round
    s.path(f"M{cx - 14},168 Q{cx},162 {cx + 14},168", fill="none", stroke="#141a20", stroke_width=2.6, stroke_linecap="round")
    for k in (-1, 1):
        s.path(f"M{cx + k * 16},160 q{k * 4},8 {k * 1},16", fill="none", stroke=DEEP, stroke_width=1.2, stroke_opacity=0.6)
    s.path(f"M{cx + 2},128 C{cx + 4},140 {cx + 6},150 {cx + 2},156", fill="none", stroke=PALE_HI, stroke_width=2.4,
           stroke_opacity=0.5, filter=pt.blur(s, 1))  # the nose's bone
    s.ellipse(cx + 1, 156, 8, 3, fill=DEEP, fill_opacity=0.5, filter=pt.blur(s, 1.5))
    # the hat: a wide cone of split straw, its weave, the brim's shadow
    hat = f"M2,112 L{cx},28 L238,108 Q{cx},128 2,112Z"
    s.path(hat, fill=s.lin(0, 30, W, 120, [(0, "#5e6c74"), (0.55, "#a8b4ba"), (1, "#d8e0e2")]))
    s.begin(clip_path=pt.clip(s, hat))
    for k in range(10):
        t = (k + 1) / 11
        s.path(f"M{fmt(cx - 116 * t)},{fmt(28 + 84 * t)} Q{cx},{fmt(44 + 80 * t)} {fmt(cx + 120 * t)},{fmt(28 + 80 * t)}",
               fill="none", stroke=DEEP, stroke_width=1.2, stroke_opacity=0.35)
    for k in range(24):
        a = -1.2 + k * 0.1
        s.path(f"M{cx},28 L{fmt(cx + 140 * a)},{fmt(124)}", stroke=DEEP, stroke_width=0.6, stroke_opacity=0.18)
    pt.grain(s, 0, 28, W, 100, "fmhat", 0.14, 1.2, 0.4)
    s.end()
    s.path(f"M{cx},30 L238,108", stroke=PALE_HI, stroke_width=2, stroke_opacity=0.7)  # the moon's rim on the straw
    s.path(f"M8,114 Q{cx},134 232,110", fill="none", stroke="#0a1014", stroke_width=3, stroke_opacity=0.6)
    s.ellipse(cx, 120, 52, 16, fill="#05080a", fill_opacity=0.8, filter=pt.blur(s, 5))  # the shadow over the eyes
    for dx in (-13, 13):  # two wet glints looking out of it
        s.circle(cx + dx, 124, 2.2, fill=PALE_HI, fill_opacity=0.9)
        s.circle(cx + dx, 124, 5, fill="#cfe0e8", fill_opacity=0.25, filter=pt.blur(s, 2))
    for _ in range(7):  # the river dripping off the brim
        x = g.uniform(20, 220)
        y = 112 + abs(x - cx) * -0.05 + 8
        s.path(f"M{fmt(x)},{fmt(y)} v{fmt(g.uniform(10, 40))}", stroke=PALE_HI, stroke_width=1.3, stroke_opacity=0.45,
               stroke_linecap="round")
        s.circle(x, y + g.uniform(44, 60), 1.6, fill=PALE_HI, fill_opacity=0.5)
    pt.vignette(s, W, H, 0.5)
    s.end()
    return s


def washerwoman():
    """The washerwoman, her head bowed over the cloth she wrings, the knot of
    her hair come loose: wet hair hangs over her face in strands, and
    between them one eye, filmed over, looks up."""
    s = Svg(W, H, "ww1")
    g = rng("washer-portrait")
    _ghost_ground(s, "ww1")
    s.begin(clip_path=pt.clip(s, ARCH))
    cx = 116
    body = smooth_closed([(0, 290), (10, 232), (60, 204), (120, 196), (180, 206), (230, 240), (240, 290)])
    s.path(body, fill=s.lin(0, 0, W, 0, [(0, PALE_LO), (0.5, "#8e9ea8"), (1, PALE)]))
    s.begin(clip_path=pt.clip(s, body))
    s.path("M90,204 Q120,226 160,206", fill="none", stroke=DEEP, stroke_width=5, stroke_opacity=0.5)  # the jacket's crossing
    s.path("M120,216 L150,290", stroke=DEEP, stroke_width=3, stroke_opacity=0.5)
    pt.mottle(s, 0, 190, W, 100, "wwwet", "#0c1418", 0.4, 0.03)
    s.end()
    # the head bowed and turned a little: the face low, foreshortened
    face = smooth_closed([(cx, 92), (cx + 32, 104), (cx + 38, 134), (cx + 30, 166), (cx + 14, 188), (cx - 4, 192),
                          (cx - 22, 180), (cx - 34, 152), (cx - 36, 120), (cx - 26, 100)])
    s.path(face, fill=s.rad(cx + 10, 150, 62, [(0, PALE_HI), (0.55, PALE), (1, PALE_LO)]))
    s.begin(clip_path=pt.clip(s, face))
    pt.mottle(s, cx - 40, 90, 80, 110, "wwskin", "#2a3a48", 0.35, 0.05)
    _shade(s, [(cx, 104, 44, 20, 0.7, 8), (cx - 30, 150, 10, 30, 0.5, 6)], DEEP)
    s.end()
    # the one eye we see, filmed, looking up from under the brow
    ex, ey = cx + 14, 140
    almond = f"M{ex - 11},{ey} C{ex - 5},{ey - 8} {ex + 6},{ey - 8} {ex + 11},{ey - 1} C{ex + 5},{ey + 5} {ex - 5},{ey + 5} {ex - 11},{ey}Z"
    s.path(almond, fill="#cdd6da")
    s.begin(clip_path=pt.clip(s, almond))
    s.circle(ex, ey - 3, 4.6, fill="#7a8c96")
    s.circle(ex, ey - 3, 4.6, fill="none", stroke="#2a3640", stroke_width=1)
    s.circle(ex, ey - 3, 1.4, fill="#1a2228")
    s.circle(ex, ey - 3, 4, fill="#eef4f6", fill_opacity=0.35, filter=pt.blur(s, 1))
    s.end()
    s.path(f"M{ex - 11},{ey} C{ex - 5},{ey - 8} {ex + 6},{ey - 8} {ex + 11},{ey - 1}", fill="none", stroke="#10161b", stroke_width=1.8)
    s.path(f"M{cx - 6},176 Q{cx + 6},172 {cx + 18},176", fill="none", stroke="#1a2228", stroke_width=2, stroke_linecap="round")
    # hair: the loose knot, and wet strands hanging over the face
    s.path(smooth_closed([(cx - 40, 120), (cx - 38, 86), (cx - 14, 66), (cx + 16, 64), (cx + 40, 82), (cx + 44, 114),
                          (cx + 30, 100), (cx, 94), (cx - 24, 100)]), fill="#0c1014")
    s.circle(cx + 4, 62, 16, fill="#0c1014", filter=pt.soft_rough(s, 1.2, 5, 0.06, 5))
    s.path(f"M{cx - 8},52 Q{cx + 4},44 {cx + 16},52", fill="none", stroke="#8a9ca8", stroke_width=2, stroke_opacity=0.4)
    for k in range(22):
        x0 = cx - 36 + k * 3.6 + g.uniform(-2, 2)
        if abs(x0 - ex) < 9 and k % 3:
            continue  # the gap her eye looks through
        reach = g.uniform(200, 290)
        pts = [(x0, 92 + g.uniform(-4, 4)), (x0 + g.uniform(-6, 6), 150), (x0 + g.uniform(-10, 6), reach)]
        s.path(brush(pts, g.uniform(2.5, 5), (0.8, 1, 0.6, 0.1), 8), fill="#0a0e12", fill_opacity=fmt(g.uniform(0.8, 1)))
    for _ in range(8):  # water on the strands
        x, y = g.uniform(cx - 34, cx + 40), g.uniform(150, 250)
        s.ellipse(x, y, 1.4, 2.2, fill=PALE_HI, fill_opacity=0.55)
    pt.vignette(s, W, H, 0.5)
    s.end()
    return s


SPRITES.update({"老艄公1": ferryman, "洗衣婆1": washerwoman})

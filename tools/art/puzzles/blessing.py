#!/usr/bin/env python3
"""The 福 door of the 冯 family's gate, and 阿婆 behind it:

    python3 tools/art/puzzles/blessing.py             # writes assets/sprites/Blessing/
    python3 tools/art/puzzles/blessing.py --template  # writes assets/templates/BlessingGameObj.json

`door` (720 x 1200) is the gate shut: two leaves of old red lacquer with
brass studs and knockers under the plaque 冯宅, and the round recess in the
middle where the carved 福 sits (the medallion is the rings themselves,
drawn over it). `door_open` is the same gate swung in on the dark hall,
`apo` the old woman seated in it, `apo_big` her face, close. `ring_bg` is
the recess the rings turn in, with the vermilion mark at twelve o'clock
that says which way is up; `ring1` (outermost) ... `ring4` (the middle
disc) are the four rings the 福 is cut into, each drawn at its own size
with the whole character clipped to its band, so a ring turned upright
joins the others. `court_dusk` and `court_night` are the front court
before and after the ghosts pass, `band` the dark that grows over it,
`ghost0` ... `ghost2` the three who pass. Deterministic.

The rings' start angles (`START`) keep ring 1 + 2 x ring 3 and
ring 2 + 3 x ring 4 at 0 mod 360, the two sums a drag never changes, so
the door can always be turned upright.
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

ATLAS = "Blessing"
DOOR_W, DOOR_H = 720, 1200
DOOR_Y = 40                      # the door's centre in the panel (y up)
MEDAL = (0, 70)                  # the medallion's centre on the door (y up from its centre)
MEDAL_SCALE = 0.62
# ring i: outer and inner radius (ring 4 is the middle disc)
RINGS = [(300, 222), (222, 150), (150, 80), (80, 0)]
RING_VIEW_Y = 90
# start angles (degrees, counter-clockwise), ring 1 first: 240 + 2*60 = 360,
# 270 + 3*150 = 720; no ring is near upright, ring 1 comes upright with
# ring 3 upright or turned half round (which a player sees), and every
# angle is a multiple of 6, so a play script's six-degree steps solve it
# too (ring 3 turned back 60, ring 4 back 150)
START = (240, 270, 60, 150)
APO_W, APO_H = 320, 560
BIG_W, BIG_H = 640, 820
BAND_W = 160
LACQUER, LACQUER2, LACQUER3 = "#5a1a14", "#3a110d", "#1e0907"
GOLDEN = "#c9a45e"

assert (START[0] + 2 * START[2]) % 360 == 0 and (START[1] + 3 * START[3]) % 360 == 0


def _studs(s, x0, x1, y0, y1, cols, rows, seed):
    g = rng(seed)
    for r in range(rows):
        for c in range(cols):
            x = x0 + (x1 - x0) * (c + 0.5) / cols
            y = y0 + (y1 - y0) * (r + 0.5) / rows
            rr = 11 + g.uniform(-0.6, 0.6)
            s.circle(x + 2, y + 4, rr, fill="#000", fill_opacity=0.55)
            s.circle(x, y, rr, fill=s.rad(x - 4, y - 4, rr * 1.4, [(0, "#d9b872"), (0.5, "#8a6a34"), (1, "#3a2a12")]))


def _knocker(s, cx, cy):
    s.circle(cx + 3, cy + 6, 34, fill="#000", fill_opacity=0.5)
    s.circle(cx, cy, 34, fill=s.rad(cx - 8, cy - 10, 44, [(0, "#b8924e"), (0.6, "#6b5028"), (1, "#2a1c0c")]))
    pt.text(s, cx, cy + 11, "寿", 30, "#2a1c0c", pt.PRINT, weight="bold", op=0.8)
    s.circle(cx, cy + 50, 30, fill="none", stroke="#000", stroke_width=9, stroke_opacity=0.5, transform="translate(3,5)")
    s.circle(cx, cy + 50, 30, fill="none", stroke="#8a6a34", stroke_width=7)
    s.circle(cx, cy + 50, 30, fill="none", stroke="#d9b872", stroke_width=2, stroke_opacity=0.6)


def _frame(s, open_=False):
    """The gate's stone frame, the plaque and the couplets (shared by both doors)."""
    s.rect(0, 0, DOOR_W, DOOR_H, fill=s.lin(0, 0, 0, DOOR_H, [(0, "#1c1e22"), (1, "#0c0d10")]))
    pt.mottle(s, 0, 0, DOOR_W, DOOR_H, "gatewall", "#3b4553", 0.35, 0.01)
    # plaque
    s.rect(200, 26, 320, 110, rx=6, fill="#000", fill_opacity=0.5, transform="translate(4,8)")
    s.rect(200, 26, 320, 110, rx=6, fill=s.lin(0, 26, 0, 136, [(0, "#2a1a10"), (1, "#140c08")]),
           stroke=ui.GOLD2, stroke_width=4)
    pt.wood_grain(s, 200, 26, 320, 110, "plaque", "#000", 0.4)
    pt.text(s, 360, 112, "冯  宅", 70, GOLDEN, pt.BRUSH, op=0.85)
    # the couplets on the posts, faded and peeling
    for x, words, seed in ((34, "门迎百福", "cl"), (DOOR_W - 34 - 70, "户纳千祥", "cr")):
        strip = (f"M{x},190 L{x + 70},190 L{x + 70},712 L{x + 58},704 L{x + 44},722 L{x + 30},700 L{x + 16},716 "
                 f"L{x},698Z")
        s.path(strip, fill=s.lin(0, 190, 0, 720, [(0, "#7a2a20"), (1, "#4a1812")]))
        s.begin(clip_path=pt.clip(s, strip))
        pt.mottle(s, x, 190, 70, 540, "couplet" + seed, "#1e0907", 0.5, 0.03)
        s.end()
        pt.vtext(s, x + 35, 214, words, 58, "#1a0e0a", pt.BRUSH, gap=2.2, op=0.78)
    # threshold
    s.rect(80, DOOR_H - 110, DOOR_W - 160, 60, fill=s.lin(0, DOOR_H - 110, 0, DOOR_H - 50,
                                                           [(0, "#4a4a48"), (1, "#1e1e1c")]))
    pt.mottle(s, 80, DOOR_H - 110, DOOR_W - 160, 60, "threshold", "#000", 0.4, 0.05)


def door():
    s = Svg(DOOR_W, DOOR_H, "bd")
    _frame(s)
    x0, x1, y0, y1 = 120, DOOR_W - 120, 160, DOOR_H - 110
    mid = DOOR_W / 2
    for lx0, lx1, seed in ((x0, mid - 2, "leafl"), (mid + 2, x1, "leafr")):
        s.rect(lx0, y0, lx1 - lx0, y1 - y0, fill=s.lin(lx0, 0, lx1, 0, [(0, LACQUER2), (0.5, LACQUER), (1, LACQUER3)]))
        pt.wood_grain(s, lx0, y0, lx1 - lx0, y1 - y0, seed, "#000", 0.45, vertical=True)
        pt.mottle(s, lx0, y0, lx1 - lx0, y1 - y0, seed + "peel", "#1e1410", 0.45, 0.02)
        s.rect(lx0 + 14, y0 + 14, lx1 - lx0 - 28, y1 - y0 - 28, fill="none", stroke="#000", stroke_width=3,
               stroke_opacity=0.5)
        _studs(s, lx0 + 20, lx1 - 20, y0 + 30, y0 + 290, 4, 3, seed + "s1")
        _studs(s, lx0 + 20, lx1 - 20, y1 - 260, y1 - 30, 4, 3, seed + "s2")
    s.rect(mid - 3, y0, 6, y1 - y0, fill="#000", fill_opacity=0.8)
    # the round recess the medallion sits in, across both leaves
    cx, cy = mid, DOOR_H / 2 - MEDAL[1]
    r = RINGS[0][0] * MEDAL_SCALE + 22
    s.circle(cx, cy, r + 10, fill="#000", fill_opacity=0.6, filter=pt.blur(s, 8))
    s.circle(cx, cy, r, fill="#120706", stroke=ui.GOLD2, stroke_width=6)
    _knocker(s, mid - 90, cy + r + 70)
    _knocker(s, mid + 90, cy + r + 70)
    # the lantern light from the left, and the rest falls off to ink
    pt.glow(s, 120, 420, 700, ui.AMBER, 0.12)
    pt.grain(s, 0, 0, DOOR_W, DOOR_H, "doorgrain", 0.12)
    pt.vignette(s, DOOR_W, DOOR_H, 0.6)
    return s


def door_open():
    s = Svg(DOOR_W, DOOR_H, "bo")
    _frame(s, True)
    x0, x1, y0, y1 = 120, DOOR_W - 120, 160, DOOR_H - 110
    # the hall beyond: black, a candle far in, a table and the chair she sits on
    s.rect(x0, y0, x1 - x0, y1 - y0, fill="#050506")
    pt.glow(s, 470, 560, 360, ui.AMBER, 0.22)
    s.rect(462, 540, 10, 40, fill="#d8c9a6")
    s.ellipse(467, 532, 5, 12, fill=ui.GLOW if hasattr(ui, "GLOW") else "#f4cb72")
    s.rect(380, 580, 200, 16, fill="#1a110a")
    s.rect(392, 596, 10, 120, fill="#120c07")
    s.rect(558, 596, 10, 120, fill="#120c07")
    # a portrait on the back wall, its glass catching the candle
    s.rect(300, 300, 120, 160, fill="#0e0c0a", stroke="#3a2a18", stroke_width=5)
    s.rect(312, 312, 96, 136, fill="#1a1814", fill_opacity=0.9)
    s.path("M318,318 L360,318 L318,380Z", fill="#d8c9a6", fill_opacity=0.08)
    pt.fog(s, x0, y0, x1 - x0, y1 - y0, "hallfog", "#3b4553", 0.3)
    # the leaves, swung in: narrow slabs at the sides
    for pts in (((x0, y0), (x0 + 70, y0 + 40), (x0 + 70, y1 - 30), (x0, y1)),
                ((x1, y0), (x1 - 70, y0 + 40), (x1 - 70, y1 - 30), (x1, y1))):
        d = "M" + " L".join(f"{fmt(a)},{fmt(b)}" for a, b in pts) + "Z"
        s.path(d, fill=s.lin(x0, 0, x1, 0, [(0, LACQUER2), (1, LACQUER3)]))
        s.path(d, fill="none", stroke="#000", stroke_width=3)
    s.rect(80, DOOR_H - 110, DOOR_W - 160, 60, fill=s.lin(0, DOOR_H - 110, 0, DOOR_H - 50,
                                                           [(0, "#4a4a48"), (1, "#1e1e1c")]))
    pt.grain(s, 0, 0, DOOR_W, DOOR_H, "opengrain", 0.12)
    pt.vignette(s, DOOR_W, DOOR_H, 0.6)
    return s


def apo():
    """The old woman on her chair, head bowed, in dark burial clothes."""
    s = Svg(APO_W, APO_H, "ba")
    cx = APO_W / 2
    # the chair's back behind her
    s.rect(cx - 110, 120, 220, 300, rx=8, fill="#140c07", stroke="#2a1a0e", stroke_width=4)
    # her body: a dark robe, wide at the knees, sleeves over the hands
    robe = (f"M{cx - 62},150 C{cx - 100},190 {cx - 120},300 {cx - 130},380 L{cx - 140},470 "
            f"C{cx - 60},490 {cx + 60},490 {cx + 140},470 L{cx + 130},380 C{cx + 120},300 {cx + 100},190 {cx + 62},150Z")
    s.path(robe, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 8), transform="translate(6,10)")
    s.path(robe, fill=s.lin(0, 150, 0, 490, [(0, "#1c2233"), (1, "#0b0e16")]))
    pt.mottle(s, cx - 140, 150, 280, 340, "aporobe", "#3b4553", 0.3, 0.04)
    # the edging of the burial coat, a dull gold band down the front
    s.path(f"M{cx},160 L{cx - 6},480", stroke="#6f5a36", stroke_width=8, fill="none", stroke_opacity=0.7)
    s.path(f"M{cx - 128},440 C{cx - 40},458 {cx + 40},458 {cx + 128},440", stroke="#6f5a36", stroke_width=6,
           fill="none", stroke_opacity=0.6)
    # the hands, folded on the knees, pale and thin
    s.ellipse(cx - 10, 350, 40, 18, fill="#b9b2a0")
    s.ellipse(cx + 18, 344, 30, 14, fill="#a8a090")
    s.path(f"M{cx - 44},352 C{cx - 20},362 {cx + 20},360 {cx + 44},346", stroke="#6b6458", stroke_width=2, fill="none")
    # the little shoes under the hem, red silk worn black
    s.ellipse(cx - 40, 500, 26, 12, fill=ui.VERM2)
    s.ellipse(cx + 40, 500, 26, 12, fill=ui.VERM2)
    s.ellipse(cx - 40, 496, 18, 5, fill=ui.VERM, fill_opacity=0.5)
    # the head, bowed: white hair drawn back to a bun, the face in shadow
    s.ellipse(cx, 120, 46, 54, fill="#8a8478")
    s.ellipse(cx, 140, 40, 36, fill="#2a2824")
    s.ellipse(cx, 78, 40, 26, fill="#d8d2c4")
    s.circle(cx + 6, 60, 22, fill="#cfc9bb")
    s.path(f"M{cx - 14},60 L{cx + 30},48", stroke=ui.GOLD, stroke_width=3)
    pt.glow(s, cx + 60, 200, 240, ui.AMBER, 0.12)
    pt.grain(s, 0, 0, APO_W, APO_H, "apograin", 0.12)
    return s


def apo_big():
    """Her face, close, out of the dark: powdered white, two spots of rouge
    like a paper figure's, the eyes sunk in shadow, one not quite shut, the
    mouth a thin dark line; the candle lights her from below."""
    s = Svg(BIG_W, BIG_H, "bb")
    cx, cy = BIG_W / 2, BIG_H / 2 + 40
    s.rect(0, 0, BIG_W, BIG_H, fill=s.rad(cx, cy, BIG_H * 0.62, [(0, "#000", 0.96), (0.7, "#000", 0.9), (1, "#000", 0)]))
    hood = blob(rng("apohood"), cx, cy - 40, 290, 340, 0.05, 14)
    s.path(hood, fill="#0b0e16")
    # white hair drawn back under the hood's edge
    hair = blob(rng("apohair"), cx, cy - 175, 196, 110, 0.06, 12)
    s.path(hair, fill=s.lin(0, cy - 285, 0, cy - 65, [(0, "#6b7480"), (1, "#c9c4b8")]))
    s.begin(clip_path=pt.clip(s, hair))
    for k in range(26):
        x = cx - 190 + k * 15
        s.path(f"M{x},{cy - 60} C{x + 6},{cy - 150} {cx + (x - cx) * 0.4},{cy - 250} {cx},{cy - 290}",
               stroke="#4a4e56", stroke_width=2, fill="none", stroke_opacity=0.6)
    s.end()
    face = blob(rng("apoface"), cx, cy, 170, 220, 0.04, 12)
    s.path(face, fill=s.rad(cx, cy + 90, 300, [(0, "#ece6d8"), (0.55, "#c9c2b0"), (1, "#5a564e")]))
    s.begin(clip_path=pt.clip(s, face))
    pt.mottle(s, cx - 170, cy - 220, 340, 440, "aposkin", "#6b6458", 0.3, 0.03)
    # lit from below: the brow and the top of the head fall into shadow
    s.rect(cx - 180, cy - 230, 360, 460, fill=s.lin(0, cy - 230, 0, cy + 230,
                                                      [(0, "#000", 0.65), (0.45, "#000", 0.15), (1, "#000", 0)]))
    # the eye sockets, deep
    for sgn in (-1, 1):
        s.ellipse(cx + sgn * 70, cy - 22, 60, 40, fill="#1a1612", fill_opacity=0.6, filter=pt.blur(s, 12))
    s.end()
    # rouge
    for x in (cx - 92, cx + 92):
        s.ellipse(x, cy + 48, 34, 24, fill=ui.VERM, fill_opacity=0.5, filter=pt.blur(s, 8))
    # brows and eyes: the left shut, the right a white sliver
    for sgn in (-1, 1):
        ex = cx + sgn * 70
        s.path(f"M{ex - 40 * sgn},{cy - 70} C{ex},{cy - 82} {ex + 30 * sgn},{cy - 78} {ex + 48 * sgn},{cy - 62}",
               stroke="#8a8478", stroke_width=4, fill="none", stroke_linecap="round")
        if sgn < 0:
            s.path(f"M{ex - 42},{cy - 26} C{ex - 10},{cy - 16} {ex + 18},{cy - 14} {ex + 42},{cy - 22}",
                   stroke="#15120f", stroke_width=5, fill="none", stroke_linecap="round")
        else:
            s.path(f"M{ex - 40},{cy - 22} C{ex - 10},{cy - 30} {ex + 18},{cy - 30} {ex + 42},{cy - 20} "
                   f"C{ex + 18},{cy - 14} {ex - 10},{cy - 14} {ex - 40},{cy - 22}Z", fill="#e8e4dc")
            s.path(f"M{ex - 42},{cy - 23} C{ex - 10},{cy - 32} {ex + 18},{cy - 32} {ex + 44},{cy - 20}",
                   stroke="#15120f", stroke_width=5, fill="none", stroke_linecap="round")
    # the nose's shadow, cast upward, and the mouth
    s.path(f"M{cx - 4},{cy} C{cx - 12},{cy + 40} {cx - 18},{cy + 62} {cx},{cy + 72}", stroke="#6b6458",
           stroke_width=4, fill="none")
    s.ellipse(cx + 4, cy + 30, 14, 34, fill="#2a2620", fill_opacity=0.35, filter=pt.blur(s, 6))
    s.path(f"M{cx - 50},{cy + 122} C{cx - 20},{cy + 114} {cx + 20},{cy + 114} {cx + 50},{cy + 126}",
           stroke="#2a1212", stroke_width=6, fill="none", stroke_linecap="round")
    s.path(f"M{cx - 12},{cy + 120} C{cx},{cy + 127} {cx + 8},{cy + 127} {cx + 14},{cy + 120}", stroke=ui.VERM2,
           stroke_width=7, fill="none")
    for k, (dy, w) in enumerate(((150, 70), (138, 60), (96, 40))):
        s.path(f"M{cx - w},{cy + dy} C{cx - w * 0.4},{cy + dy + 8} {cx + w * 0.4},{cy + dy + 8} {cx + w},{cy + dy}",
               stroke="#6b6458", stroke_width=2, fill="none", stroke_opacity=0.5)
    # the collar of the burial coat
    s.path(f"M{cx - 240},{BIG_H} C{cx - 200},{cy + 220} {cx - 80},{cy + 200} {cx},{cy + 260} "
           f"C{cx + 80},{cy + 200} {cx + 200},{cy + 220} {cx + 240},{BIG_H}Z", fill="#1c2233")
    s.path(f"M{cx - 200},{BIG_H} C{cx - 160},{cy + 250} {cx - 60},{cy + 240} {cx},{cy + 290}", stroke="#6f5a36",
           stroke_width=10, fill="none")
    pt.glow(s, cx, cy + 300, 420, ui.AMBER, 0.18)
    pt.grain(s, 0, 0, BIG_W, BIG_H, "apobiggrain", 0.16)
    return s


def ring_bg():
    R = RINGS[0][0] + 26
    S = 2 * R
    s = Svg(S, S, "br")
    s.circle(R, R, R - 2, fill="#0a0404", stroke=ui.GOLD2, stroke_width=6)
    s.circle(R, R, R - 14, fill="none", stroke=ui.GOLD, stroke_width=2, stroke_opacity=0.6)
    # the mark at twelve o'clock: which way is up
    s.path(f"M{R - 16},2 L{R + 16},2 L{R},24Z", fill=ui.VERM, stroke=ui.VERM2, stroke_width=2)
    return s


def _ring_band(s, R, r_out, r_in):
    if r_in <= 0:
        return f"M{R - r_out},{R} a{r_out},{r_out} 0 1,0 {2 * r_out},0 a{r_out},{r_out} 0 1,0 {-2 * r_out},0Z"
    return (f"M{R - r_out},{R} a{r_out},{r_out} 0 1,0 {2 * r_out},0 a{r_out},{r_out} 0 1,0 {-2 * r_out},0Z "
            f"M{R - r_in},{R} a{r_in},{r_in} 0 1,0 {2 * r_in},0 a{r_in},{r_in} 0 1,0 {-2 * r_in},0Z")


def ring(i):
    r_out, r_in = RINGS[i]
    R = r_out
    S = 2 * R
    s = Svg(S, S, f"bring{i}")
    band = _ring_band(s, R, r_out - 3, r_in + 3 if r_in else 0)
    s.begin(clip_path=pt.clip(s, band), clip_rule="evenodd")
    # red lacquer, lit from the upper left; the whole disc is drawn so every
    # ring carries its own part of the light and of the character
    full = RINGS[0][0]
    ox = R - full  # the full disc's corner in this ring's picture
    s.rect(0, 0, S, S, fill=s.rad(ox + full * 0.7, ox + full * 0.6, full * 1.2,
                                  [(0, "#8a2a1e"), (0.5, LACQUER), (1, LACQUER3)]))
    pt.mottle(s, 0, 0, S, S, "ringlac", "#1e0907", 0.4, 0.02)
    # the character, in gold leaf worn through to the red
    size = full * 1.5
    pt.text(s, R, R + size * 0.36, "福", size, GOLDEN, pt.SERIF, weight="bold",
            stroke="#3a2410", stroke_width=6)
    pt.mottle(s, 0, 0, S, S, "ringwear", LACQUER2, 0.3, 0.05)
    if i == 0:
        # the outer ring's border of linked coins
        for k in range(36):
            a = math.radians(k * 10)
            x, y = R + (r_out - 22) * math.cos(a), R + (r_out - 22) * math.sin(a)
            s.circle(x, y, 7, fill="none", stroke=GOLDEN, stroke_width=2.5, stroke_opacity=0.8)
    s.end()
    # the cut edges: dark grooves with a gold lip
    s.path(band, fill="none", stroke="#000", stroke_width=5, fill_rule="evenodd")
    s.path(band, fill="none", stroke=ui.GOLD, stroke_width=1.5, stroke_opacity=0.6, fill_rule="evenodd",
           transform="translate(-1,-1)")
    pt.grain(s, 0, 0, S, S, f"ringgrain{i}", 0.1)
    return s


def _court(s, night):
    W, H = 720, 1600
    sky = [(0, "#2a3140"), (1, "#4a4a50")] if not night else [(0, "#05060a"), (1, "#141822")]
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H * 0.5, sky))
    # the house across the court: eaves, three doorways, the well in front
    s.path(f"M-20,520 L360,400 L740,520 L740,560 L-20,560Z", fill="#0b0c0f")
    s.rect(40, 560, 640, 420, fill="#1c1e22" if not night else "#101216")
    pt.mottle(s, 40, 560, 640, 420, "courtwall", "#3b4553", 0.4, 0.01)
    for k, x in enumerate((90, 300, 510)):
        s.rect(x, 680, 120, 300, fill="#050506")
        if night:
            pt.glow(s, x + 60, 830, 260, ui.VERM, 0.18)
            # a paper figure standing in the doorway, white face, red cheeks
            s.path(f"M{x + 36},980 L{x + 44},790 L{x + 76},790 L{x + 84},980Z",
                   fill=s.lin(0, 790, 0, 980, [(0, "#b9b2a0"), (1, "#4a4640")]))
            s.path(f"M{x + 44},800 L{x + 22},880 L{x + 34},884 L{x + 48},830Z", fill="#8a8478")
            s.path(f"M{x + 76},800 L{x + 98},880 L{x + 86},884 L{x + 72},830Z", fill="#8a8478")
            s.rect(x + 40, 880, 40, 6, fill=ui.VERM2, fill_opacity=0.8)
            s.ellipse(x + 60, 770, 20, 24, fill="#c9c2b0")
            s.path(f"M{x + 38},752 L{x + 60},730 L{x + 82},752Z", fill="#15181d")
            s.circle(x + 52, 778, 4, fill=ui.VERM, fill_opacity=0.8)
            s.circle(x + 68, 778, 4, fill=ui.VERM, fill_opacity=0.8)
            s.rect(x + 50, 762, 6, 2, fill="#15181d")
            s.rect(x + 64, 762, 6, 2, fill="#15181d")
    # the court's stones
    s.rect(0, 980, W, H - 980, fill=s.lin(0, 980, 0, H, [(0, "#2a2c2e" if not night else "#121416"), (1, "#0b0c0f")]))
    pt.mottle(s, 0, 980, W, H - 980, "courtstones", "#000", 0.45, 0.02)
    for k in range(9):
        y = 1000 + k * k * 9
        s.path(f"M0,{y} L{W},{y + 6}", stroke="#000", stroke_width=2, stroke_opacity=0.4)
    # the well
    s.ellipse(360, 1230, 150, 50, fill="#3a3c3e" if not night else "#1a1c1e")
    s.ellipse(360, 1222, 118, 36, fill="#050506")
    s.rect(210, 1230, 300, 90, fill="#2a2c2e" if not night else "#141618")
    s.ellipse(360, 1320, 150, 50, fill="#1a1c1e")
    # lanterns under the eaves: dark at dusk, lit at night
    for x in (120, 360, 600):
        s.path(f"M{x},560 L{x},590", stroke="#000", stroke_width=2)
        body = s.rad(x - 6, 630, 56, [(0, ui.GLOW), (0.5, ui.AMBER), (1, ui.VERM2)]) if night else "#3a1a16"
        s.ellipse(x, 630, 36, 42, fill=body)
        s.rect(x - 22, 586, 44, 8, fill="#15181d")
        s.rect(x - 22, 668, 44, 8, fill="#15181d")
        if night:
            pt.glow(s, x, 630, 300, ui.AMBER, 0.3)
            pt.text(s, x, 644, "奠", 34, "#2a0a08", pt.BRUSH, op=0.8)
    if night:
        pt.fog(s, 0, 900, W, 700, "courtfog", "#6b7480", 0.25)
    else:
        pt.fog(s, 0, 700, W, 900, "courtfogd", "#8a8f98", 0.35)
    pt.grain(s, 0, 0, W, H, "courtgrain" + ("n" if night else "d"), 0.14)
    pt.vignette(s, W, H, 0.7)


def court_dusk():
    s = Svg(720, 1600, "bcd")
    _court(s, False)
    return s


def court_night():
    s = Svg(720, 1600, "bcn")
    _court(s, True)
    return s


def band():
    s = Svg(BAND_W, 1600, "bband")
    s.rect(0, 0, BAND_W, 1600, fill=s.lin(0, 0, BAND_W, 0, [(0, "#000", 0), (0.2, "#000", 0.72), (0.8, "#000", 0.72),
                                                            (1, "#000", 0)]))
    return s


def ghost(k):
    """One of the three who pass: a pale figure in a long white coat, hair
    down over the face, feet not quite on the ground."""
    s = Svg(720, 1600, f"bg{k}")
    x, top, h = [(150, 720, 430), (380, 660, 500), (585, 780, 380)][k]
    w = h * 0.26
    body = (f"M{x - w * 0.35},{top + h * 0.16} C{x - w * 0.7},{top + h * 0.5} {x - w},{top + h * 0.85} {x - w * 0.8},{top + h} "
            f"C{x - w * 0.2},{top + h * 1.03} {x + w * 0.3},{top + h * 0.97} {x + w * 0.85},{top + h} "
            f"C{x + w},{top + h * 0.8} {x + w * 0.7},{top + h * 0.5} {x + w * 0.35},{top + h * 0.16}Z")
    s.begin(filter=pt.blur(s, 3 + k))
    pt.glow(s, x, top + h * 0.5, h * 0.9, "#c9d2dc", 0.18)
    s.path(body, fill=s.lin(0, top, 0, top + h, [(0, "#e6e9ec", 0.6), (0.7, "#b9c2cc", 0.35), (1, "#b9c2cc", 0)]))
    for f in (-0.4, 0, 0.35):  # the folds of the coat
        s.path(f"M{x + w * f * 0.5},{top + h * 0.2} C{x + w * f * 0.7},{top + h * 0.5} {x + w * f},{top + h * 0.8} {x + w * f * 1.1},{top + h}",
               stroke="#6b7480", stroke_width=3, stroke_opacity=0.35, fill="none")
    # the head, hair hanging over it
    s.ellipse(x, top + h * 0.09, w * 0.3, h * 0.08, fill="#0b0c0f", fill_opacity=0.9)
    s.path(f"M{x - w * 0.32},{top + h * 0.08} C{x - w * 0.36},{top + h * 0.25} {x - w * 0.3},{top + h * 0.34} {x - w * 0.2},{top + h * 0.4} "
           f"L{x + w * 0.2},{top + h * 0.4} C{x + w * 0.3},{top + h * 0.34} {x + w * 0.36},{top + h * 0.25} {x + w * 0.32},{top + h * 0.08}Z",
           fill="#0b0c0f", fill_opacity=0.85)
    # the sleeves, long, hands hidden
    s.path(f"M{x - w * 0.4},{top + h * 0.22} C{x - w * 0.8},{top + h * 0.4} {x - w * 0.7},{top + h * 0.55} {x - w * 0.55},{top + h * 0.6}",
           stroke="#e6e9ec", stroke_width=w * 0.22, stroke_opacity=0.5, fill="none", stroke_linecap="round")
    s.path(f"M{x + w * 0.4},{top + h * 0.22} C{x + w * 0.8},{top + h * 0.4} {x + w * 0.7},{top + h * 0.55} {x + w * 0.55},{top + h * 0.6}",
           stroke="#e6e9ec", stroke_width=w * 0.22, stroke_opacity=0.5, fill="none", stroke_linecap="round")
    s.end()
    return s


SPRITES = {"door": door, "door_open": door_open, "apo": apo, "apo_big": apo_big, "ring_bg": ring_bg,
           "court_dusk": court_dusk, "court_night": court_night, "band": band}
for _i in range(4):
    SPRITES[f"ring{_i + 1}"] = (lambda i=_i: ring(i))
for _k in range(3):
    SPRITES[f"ghost{_k}"] = (lambda k=_k: ghost(k))


def template():
    import panelkit as pk
    img = lambda name, **kw: pk.image(f"{ATLAS}/{name}", **kw)  # noqa: E731

    def rings(prefix, angles):
        bg = RINGS[0][0] + 26
        nodes = [pk.node("Ground", size=(2 * bg, 2 * bg), comps=[img("ring_bg", raycast=False)])]
        for i, (r_out, _) in enumerate(RINGS):
            nodes.append(pk.node(f"{prefix}{i + 1}", size=(2 * r_out, 2 * r_out), rotation=angles[i],
                                 comps=[img(f"ring{i + 1}", raycast=False)]))
        return nodes

    medal_size = 2 * (RINGS[0][0] + 26)
    bless = pk.node("BlessBtn", pos=MEDAL, size=(medal_size, medal_size), scale=[MEDAL_SCALE, MEDAL_SCALE],
                    comps=[pk.hit_area(), pk.button()], children=rings("Face", START))
    door_node = pk.node("Door", pos=(0, DOOR_Y), size=(DOOR_W, DOOR_H), comps=[img("door")], children=[bless])
    open_node = pk.node("DoorOpen", pos=(0, DOOR_Y), size=(DOOR_W, DOOR_H), active=False, comps=[img("door_open")],
                        children=[pk.node("APOBtn", pos=(-10, -150), size=(APO_W, APO_H), active=False,
                                          comps=[img("apo"), pk.button()])])
    ring_view = pk.node("RingView", size=(720, 1600), active=False, comps=[pk.image(color="#000000D8")], children=[
        pk.node("Blessing", pos=(0, RING_VIEW_Y), size=(2 * RINGS[0][0], 2 * RINGS[0][0]), children=rings("Ring", START)),
        pk.node("Hint", pos=(0, RING_VIEW_Y - 400), size=(640, 80),
                comps=[pk.text("转动福字，让四环都正过来", 34, "#b9a57d")]),
    ])
    skip = pk.node("SkipBtn", pos=(0, -470), size=(280, 96), active=False,
                   comps=[pk.image("UI/button_normal"), pk.button()],
                   children=[pk.node("Label", size=(280, 96), comps=[pk.text("跳过谜题", 34)])])
    ghosts = [pk.node(f"Ghost{k}", size=(720, 1600), comps=[img(f"ghost{k}", color="#FFFFFF00", raycast=False)])
              for k in range(3)]
    tree = pk.node("BlessingGameObj", size=(720, 1600),
                   comps=[pk.image(color="#000000F0"), {"type": "BlessingGame", "map2": f"{ATLAS}/court_night"}],
                   children=[
        door_node,
        open_node,
        pk.node("BigAPO", pos=(0, 80), size=(BIG_W, BIG_H), active=False, comps=[img("apo_big", raycast=False)]),
        ring_view,
        pk.close_button(),
        skip,
        pk.node("SkipContainer", size=(720, 1600), active=False),
        pk.node("Map2032", size=(720, 1600), active=False, comps=[img("court_dusk")]),
        pk.node("FinaleMask", size=(BAND_W, 1600), active=False, comps=[img("band", raycast=False)]),
        pk.node("Ghost", size=(720, 1600), active=False, children=ghosts),
    ])
    pk.write_template("BlessingGameObj", tree)


def main():
    if "--template" in sys.argv[1:]:
        template()
        return 0
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

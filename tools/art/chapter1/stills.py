"""Chapter one's full-screen stills (StoryImage) and the prologue's small
map (SmallMapImage 1): close views of what an automatic event shows.
"""

import math

from make_ui import AMBER, BONE, GLOW, GOLD, INK, PAPER2, PAPER3, VERM, VERM2, WATER
from svgkit import Svg, blob, brush, fmt, poly, rng, smooth_closed, smooth_open

import furniture as fu
import maps
import scenes as sc

W, H = 720, 1600


def _frame(s):
    sc.vignette(s, 0.85)


def red_shoe():
    """The red shoe in the drain: a stone channel running out from under
    the vat, black water, the small padded shoe caught on the grate."""
    s = Svg(W, H, "S2")
    s.rect(0, 0, W, H, fill="#08090a")
    # flagstones either side of the channel, seen close and low
    s.path("M0,380 L300,560 L300,1600 L0,1600Z", fill=s.lin(0, 380, 300, 0, [(0, "#121314"), (1, "#1e2022")]))
    s.path("M720,380 L420,560 L420,1600 L720,1600Z", fill=s.lin(720, 380, 420, 0, [(0, "#121314"), (1, "#1e2022")]))
    for k in range(6):
        y = 600 + k * k * 28
        s.path(f"M0,{fmt(y - 120 + k * 10)} L300,{fmt(y)}", stroke="#050505", stroke_width=3, stroke_opacity=0.7)
        s.path(f"M720,{fmt(y - 120 + k * 10)} L420,{fmt(y)}", stroke="#050505", stroke_width=3, stroke_opacity=0.7)
    # the channel: water moving toward the viewer
    s.path("M300,560 L420,560 L560,1600 L160,1600Z", fill=s.lin(0, 560, 0, 1600, [(0, "#080c0e"), (0.5, "#111a1e"), (1, "#0a1012")]))
    g = rng("drain")
    for _ in range(34):
        y = g.uniform(580, 1560)
        half = 60 + (y - 560) * 0.19
        x = 360 + g.uniform(-half, half) * 0.8
        s.path(f"M{fmt(x)},{fmt(y)} h{fmt(g.uniform(10, 40) * (1 + (y - 560) / 600))}", stroke="#8a949c", stroke_width=1.4,
               stroke_opacity=fmt(g.uniform(0.1, 0.3)), stroke_linecap="round")
    # the vat's dark foot at the far end and the grate near
    s.path("M220,560 Q360,470 500,560 L500,600 L220,600Z", fill="#050404")
    for k in range(9):
        x = 250 + k * 28
        s.path(f"M{x},1160 L{x + (x - 360) * 0.1},1250", stroke="#2a2a28", stroke_width=7)
    s.path("M236,1160 H486 M228,1250 H494", stroke="#2a2a28", stroke_width=8)
    # the shoe, caught against the grate: a child's padded cotton shoe seen
    # from the side, heel left, toe right, a strap over the instep
    cx, cy = 380, 1100
    s.ellipse(cx, cy + 44, 130, 20, fill="#000", fill_opacity=0.45)
    s.path(f"M{cx - 120},{cy + 36} L{cx - 118},{cy - 10} Q{cx - 116},{cy - 44} {cx - 84},{cy - 46} L{cx - 40},{cy - 30} "
           f"Q{cx - 10},{cy - 14} {cx + 30},{cy - 22} Q{cx + 96},{cy - 36} {cx + 120},{cy + 4} Q{cx + 128},{cy + 30} {cx + 110},{cy + 36}Z",
           fill=s.lin(0, cy - 46, 0, cy + 36, [(0, VERM), (1, VERM2)]), stroke="#2a0a08", stroke_width=2)
    s.path(f"M{cx - 84},{cy - 44} Q{cx - 60},{cy - 24} {cx - 36},{cy - 28}", fill="none", stroke="#2a0a08", stroke_width=3)
    s.path(f"M{cx - 124},{cy + 36} H{cx + 114} Q{cx + 124},{cy + 48} {cx + 100},{cy + 50} H{cx - 116} Q{cx - 128},{cy + 46} {cx - 124},{cy + 36}Z",
           fill="#cfc6ac", stroke="#3a3020", stroke_width=1.5)
    for k in range(11):
        x = cx - 104 + k * 20
        s.path(f"M{x},{cy + 43} h8", stroke="#6a5a48", stroke_width=1.5)
    s.path(f"M{cx - 30},{cy - 30} Q{cx - 14},{cy + 10} {cx + 6},{cy - 20}", fill="none", stroke="#2a0a08", stroke_width=6)
    s.circle(cx - 6, cy - 6, 4, fill=BONE, fill_opacity=0.7)
    for k in range(4):
        s.path(f"M{cx + 30 + k * 16},{cy - 10} q6,10 2,22", fill="none", stroke="#5a1410", stroke_width=1.5)
    s.path(f"M{cx - 100},{cy - 36} q30,-10 56,4", fill="none", stroke=GLOW, stroke_width=2, stroke_opacity=0.35)
    # a long black hair trailing in the current
    s.path(f"M{cx + 60},{cy - 10} C{cx + 140},{cy - 200} {cx - 40},{cy - 300} {cx + 20},{cy - 520}", fill="none", stroke="#050505",
           stroke_width=1.8)
    sc.paper_light(s, 380, 1000, 260, 200, 0.1)
    _frame(s)
    return s


def portrait_turned():
    """The hall's portrait turned to the wall: the back of the frame, its
    nail wound with a thread of black hair; incense smoke bending down."""
    s = Svg(W, H, "S3")
    s.rect(0, 0, W, H, fill="#07070a")
    sc.back_wall(s, "s3", 120, 1160, base="#241f1a", posts=(0, 720))
    sc.funeral_drape(s, 30, 690, 140, 80)
    g = rng("s3")
    fu.portrait(s, g, 180, 360, 360, 480, 360, 600, back=True)
    # the altar shelf it stands on, seen close
    fu._wood(s, 60, 840, 600, 30, 3, "#3a2a1e", "#1c140e", 0.5)
    s.rect(70, 870, 580, 80, fill="#130e0b")
    fu.incense(s, g, 470, 700, 160, 150, 550, 775, n=1)
    s.path(brush([(550, 700), (540, 760), (520, 820), (480, 880)], 7, (0.3, 1, 0.6, 0.1)), fill=BONE, fill_opacity=0.2)
    s.rect(0, 1160, W, 440, fill=s.lin(0, 1160, 0, 1600, [(0, "#141210"), (1, "#050404")]))
    sc.glow(s, 360, 700, 360, AMBER, 0.08)
    _frame(s)
    return s


def family_photo():
    """The family photograph, close: four people before the old gate. Time
    has faded three faces; the girl's eyes are sharp and look out."""
    s = Svg(W, H, "S4")
    s.rect(0, 0, W, H, fill="#0a0a0b")
    sc.stains(s, "s4desk", 0, 0, W, H, 10, "#1e1a16", (0.2, 0.4), (80, 200))
    s.path(poly([(92, 430), (640, 402), (652, 1118), (104, 1140)]), fill="#000", fill_opacity=0.5)
    s.path(poly([(80, 410), (628, 384), (640, 1100), (92, 1122)]), fill="#d8d0bc")
    px = poly([(112, 440), (598, 416), (608, 1040), (122, 1060)])
    s.path(px, fill=s.lin(0, 420, 0, 1060, [(0, "#6a665a"), (1, "#3a3830")]))
    # the gate behind them
    s.path(poly([(190, 470), (530, 454), (536, 900), (196, 912)]), fill="#2e2c26")
    s.path("M362,462 L366,906", stroke="#1a1814", stroke_width=4)
    g = rng("s4")
    figures = [(200, 1.0, "#141416", False), (300, 0.92, "#4a4238", False), (410, 0.66, "#1a1a1c", False), (520, 0.72, VERM2, True)]
    for x, k, col, her in figures:
        top = 1040 - 470 * k
        s.path(smooth_closed([(x - 44 * k, 1040), (x - 40 * k, top + 110 * k), (x - 22 * k, top + 80 * k), (x + 22 * k, top + 80 * k),
                              (x + 40 * k, top + 110 * k), (x + 44 * k, 1040)]), fill=col)
        s.ellipse(x, top + 40 * k, 30 * k, 38 * k, fill="#b0a890" if not her else "#c4bca4")
        if her:
            s.path(f"M{fmt(x - 32 * k)},{fmt(top + 40 * k)} Q{fmt(x - 30 * k)},{fmt(top - 4)} {fmt(x)},{fmt(top)} Q{fmt(x + 30 * k)},{fmt(top - 4)} "
                   f"{fmt(x + 32 * k)},{fmt(top + 40 * k)} Q{fmt(x)},{fmt(top + 14 * k)} {fmt(x - 32 * k)},{fmt(top + 40 * k)}Z", fill="#0a0a0a")
            for dx in (-11, 11):
                s.ellipse(x + dx * k, top + 42 * k, 6.5 * k, 7 * k, fill="#e8e2d0")
                s.circle(x + dx * k, top + 42 * k, 3.4 * k, fill="#000")
        else:
            s.path(f"M{fmt(x - 31 * k)},{fmt(top + 34 * k)} Q{fmt(x - 30 * k)},{fmt(top - 2)} {fmt(x)},{fmt(top + 1)} "
                   f"Q{fmt(x + 30 * k)},{fmt(top - 2)} {fmt(x + 31 * k)},{fmt(top + 34 * k)} Q{fmt(x)},{fmt(top + 16 * k)} "
                   f"{fmt(x - 31 * k)},{fmt(top + 34 * k)}Z", fill="#1a1a1a")
            # the face faded to the photo's grey: only a shadow of features
            s.ellipse(x, top + 48 * k, 26 * k, 28 * k, fill="#8a8676", fill_opacity=0.6)
            for dx in (-10, 10):
                s.path(f"M{fmt(x + dx * k - 5 * k)},{fmt(top + 44 * k)} h{fmt(10 * k)}", stroke="#4a463c", stroke_width=2,
                       stroke_opacity=0.4)
        # shoulders and arms at the sides
        s.path(f"M{fmt(x - 44 * k)},{fmt(top + 120 * k)} L{fmt(x - 50 * k)},{fmt(top + 300 * k)} M{fmt(x + 44 * k)},{fmt(top + 120 * k)} "
               f"L{fmt(x + 50 * k)},{fmt(top + 300 * k)}", stroke=col, stroke_width=fmt(14 * k), stroke_linecap="round")
    # age: scratches, a crease, a foxed corner
    for _ in range(10):
        x, y = g.uniform(130, 590), g.uniform(440, 1040)
        s.path(f"M{fmt(x)},{fmt(y)} l{fmt(g.uniform(-30, 30))},{fmt(g.uniform(-8, 8))}", stroke="#d8d0bc", stroke_width=1,
               stroke_opacity=0.4)
    s.path("M110,760 Q360,740 610,730", fill="none", stroke="#d8d0bc", stroke_width=2, stroke_opacity=0.35)
    s.path(poly([(560, 384), (628, 384), (630, 460)]), fill="#8a7654", fill_opacity=0.5)
    sc.paper_light(s, 380, 760, 340, 380, 0.08)
    _frame(s)
    return s


def snowed_lane():
    """Snow over the back lane: the way home already covered."""
    s = Svg(W, H, "S6")
    s.rect(0, 0, W, H, fill="#0b0c0f")
    maps.lane_back(s)
    s.path(poly([(240, 640), (480, 640), (720, 1340), (720, 1600), (0, 1600), (0, 1340)]),
           fill=s.lin(0, 640, 0, 1600, [(0, "#6a7278", 0.4), (1, "#9aa2a8", 0.4)]))
    for side in (0, 1):
        xo = 0 if side == 0 else W
        xi = 240 if side == 0 else W - 240
        s.path(poly([(xo, 166), (xi, 542), (xi, 552), (xo, 184)]), fill="#e4e8ea", fill_opacity=0.7)
    sc.snow_cap(s, 230, 490, 516, 8, "s6")
    sc.snow(s, "s6a", 170, 0, 1600, (1, 3))
    sc.snow(s, "s6b", 50, 0, 1600, (3, 7))
    sc.mist(s, "s6", 300, 900, 8, (0.05, 0.1))
    _frame(s)
    return s


def water_surface():
    """Small map 1: the river's face by the pole. Three paper flowers turn
    on black water; under them, faint, a face looking up, a hand pointing
    toward the bank and home."""
    s = Svg(640, 960, "W1")
    s.rect(0, 0, 640, 960, fill=s.lin(0, 0, 0, 960, [(0, "#1c2a30"), (0.5, "#101a1e"), (1, "#060a0c")]))
    g = rng("water1")
    # the face below, drawn first and veiled by the water over it
    s.ellipse(320, 620, 130, 170, fill=s.rad(310, 600, 170, [(0, "#a8a89c", 0.22), (1, "#a8a89c", 0)]))
    for dx in (-44, 44):
        s.ellipse(320 + dx, 590, 18, 7, fill="#000", fill_opacity=0.35)
    s.path("M292,690 q28,-5 56,0", fill="none", stroke="#000", stroke_width=4, stroke_opacity=0.3)
    s.path(brush([(420, 700), (500, 640), (580, 560), (620, 500)], 26, (1, 0.9, 0.6, 0.3)), fill="#a8a89c", fill_opacity=0.12)
    for k in range(4):
        s.path(brush([(600 + k * 6, 510 - k * 4), (630 + k * 4, 470 - k * 8)], 6, (1, 0.6, 0.2)), fill="#a8a89c", fill_opacity=0.1)
    # the moon's broken light and ripples
    for _ in range(40):
        y = g.uniform(0, 960)
        s.path(f"M{fmt(g.uniform(-20, 600))},{fmt(y)} h{fmt(g.uniform(30, 120))}", stroke="#6a7a82", stroke_width=1.2,
               stroke_opacity=fmt(g.uniform(0.08, 0.25)), stroke_linecap="round")
    for r in (60, 110, 170):
        s.ellipse(320, 380, r, r * 0.35, fill="none", stroke="#8a949c", stroke_width=1.5, stroke_opacity=fmt(0.3 - r / 1000))
    # the pole standing in the shallows, its paper strip
    s.path("M70,960 L92,0", stroke="#0a0a08", stroke_width=12)
    s.path("M88,120 q18,40 -2,90 q14,30 2,60", fill="none", stroke=BONE, stroke_width=10, stroke_opacity=0.55, stroke_linecap="round")
    s.ellipse(82, 700, 40, 12, fill="none", stroke="#8a949c", stroke_width=1.5, stroke_opacity=0.3)
    # the three paper flowers
    for k, col in enumerate(("#c9a23a", BONE, VERM)):
        x, y = 220 + k * 100, 360 + (k % 2) * 40
        s.ellipse(x, y + 10, 34, 10, fill="#000", fill_opacity=0.35)
        for p in range(6):
            a = p * math.pi / 3 + k * 0.4
            px, py = x + math.cos(a) * 16, y + math.sin(a) * 7
            s.ellipse(px, py, 16, 7, fill=col, fill_opacity=0.9, stroke="#2a2418", stroke_width=1,
                      transform=f"rotate({fmt(math.degrees(a) * 0.4)} {fmt(px)} {fmt(py)})")
        s.circle(x, y, 6, fill="#3a3020")
    s.rect(0, 0, 640, 960, fill=s.rad(320, 480, 600, [(0, "#000", 0), (0.7, "#000", 0.2), (1, "#000", 0.7)]))
    return s


STILLS = {2: red_shoe, 3: portrait_turned, 4: family_photo, 6: snowed_lane}

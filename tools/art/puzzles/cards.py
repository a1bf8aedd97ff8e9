#!/usr/bin/env python3
"""Pictures of the interface that are paintings rather than controls, in
their own atlas `Pictures` so that they are rendered like the rest of the art
(the `UI` atlas stays vector):

- the chapter cards of the chapter choice (600 x 300): each chapter's place
  painted inside a lacquer frame with a gold line, its numeral brushed at
  the left; the bottom band stays calm for the name plate the title screen
  lays over it. The locked cards are the same pictures drained, veiled and
  chained.
- the death panel's picture (720 x 1600): the lamp gone out on the altar,
  its smoke rising, the hearts' paper charms burnt, her shadow in the
  doorway behind; the middle is left dark for the panel's words and buttons.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
sys.path.insert(0, ART)
sys.path.insert(0, HERE)

import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
from svgkit import Svg, brush, fmt, rng, rounded_rect, smooth_closed, smooth_open  # noqa: E402

ATLAS = "Pictures"
CW, CH = 600, 300
NUMERALS = {1: "一", 2: "二", 3: "三"}


def _ridge(s, g, y, amp, col, op, step=40, soft=3):
    pts = [(-20, y)]
    x = -20
    while x < CW + 40:
        pts.append((x, y - g.uniform(0, amp)))
        x += g.uniform(step * 0.6, step * 1.4)
    s.path(smooth_open(pts) + f" L{CW + 40},{CH} L-20,{CH}Z", fill=col, fill_opacity=fmt(op), filter=pt.blur(s, soft))


def scene1(s):
    """周家湾: the ferry steps under the moon, a moored boat, the village's
    roofs on the bank and one lamp."""
    g = rng("card1")
    s.rect(0, 0, CW, CH, fill=s.lin(0, 0, 0, CH, [(0, "#1a2430"), (0.55, "#2c3a44"), (1, "#0c1216")]))
    pt.glow(s, 460, 80, 260, "#e8e0c4", 0.3)
    s.circle(460, 80, 30, fill="#ece4cc", filter=pt.blur(s, 1))
    _ridge(s, g, 140, 40, "#1a222a", 0.9, 60, 4)
    _ridge(s, g, 170, 20, "#11171c", 1, 30, 1)
    for x in (90, 150, 200, 250):  # roofs on the far bank
        s.path(f"M{x - 30},168 L{x},150 L{x + 30},168Z", fill="#080b0e")
    s.circle(212, 160, 3, fill=pt.GLOW)
    pt.glow(s, 212, 160, 50, pt.AMBER, 0.6)
    s.rect(0, 172, CW, 130, fill=s.lin(0, 172, 0, CH, [(0, "#22323a"), (1, "#081014")]))
    for i in range(9):  # the moon's road
        s.path(f"M{fmt(460 - 30 + i * 2)},{fmt(182 + i * 8)} h{fmt(60 - i * 5)}", stroke="#e8e0c4", stroke_width=2,
               stroke_opacity=fmt(0.45 - i * 0.04), filter=pt.blur(s, 0.8))
    s.path("M300,214 Q350,226 420,214 L410,226 Q350,236 310,226Z", fill="#050607")  # the boat
    s.path("M350,214 L354,176", stroke="#050607", stroke_width=2.5)
    s.path("M0,232 L120,206 L150,214 L40,250 Z", fill="#2e3236")  # the stone steps
    for k in range(3):
        s.path(f"M{10 + k * 30},{236 - k * 8} l100,-22", stroke="#5a6066", stroke_width=2, stroke_opacity=0.5)
    pt.fog(s, 0, 120, CW, 120, "card1fog", "#8a949c", 0.35, 0.012)


def scene2(s):
    """冯家坳: the witch's compound across the river at first light, the
    great 福 on its gate, paper lanterns lit in the mist."""
    g = rng("card2")
    s.rect(0, 0, CW, CH, fill=s.lin(0, 0, 0, CH, [(0, "#2a2c30"), (0.5, "#4a4a48"), (1, "#121416")]))
    _ridge(s, g, 120, 50, "#24282c", 0.9, 70, 5)
    s.path("M170,130 L300,86 L430,130Z", fill="#0b0c0e")
    s.path("M150,136 Q300,112 450,136 L450,142 L150,142Z", fill="#0b0c0e")
    s.rect(180, 140, 240, 110, fill="#111315")
    s.rect(256, 164, 88, 86, fill="#2a1a12")
    s.circle(300, 200, 28, fill="none", stroke="#c8a060", stroke_width=2, stroke_opacity=0.7)
    pt.text(s, 300, 212, "福", 34, "#d8b060", pt.BRUSH, op=0.85)
    for x in (214, 386):
        pt.glow(s, x, 176, 70, pt.AMBER, 0.55)
        s.ellipse(x, 176, 12, 16, fill=s.rad(x, 172, 16, [(0, pt.GLOW), (0.8, pt.VERM), (1, pt.VERM2)]))
    s.rect(0, 246, CW, 60, fill="#0d1214")
    pt.fog(s, 0, 100, CW, 180, "card2fog", "#b8bcb8", 0.45, 0.01)


def scene3(s):
    """蟾山破庙: the ruined temple high on the mountain, its roof broken,
    a squat shape on the ridge, the sky red behind."""
    g = rng("card3")
    s.rect(0, 0, CW, CH, fill=s.lin(0, 0, 0, CH, [(0, "#3a0e0c"), (0.5, "#1e0a0a"), (1, "#060404")]))
    pt.glow(s, 300, 110, 420, "#d04a30", 0.45)
    s.circle(430, 70, 20, fill="#e8b090", fill_opacity=0.6, filter=pt.blur(s, 2))  # a red moon
    _ridge(s, g, 190, 60, "#0a0606", 1, 80, 2)
    s.path("M170,150 Q300,120 430,150 L444,136 L436,162 Q300,138 164,162 L156,136Z", fill="#050303")  # the roof
    s.path("M300,122 l-60,-2 l20,-8 M300,122 l30,-16", fill="none", stroke="#050303", stroke_width=3)
    s.ellipse(300, 116, 22, 12, fill="#050303")  # the toad on the ridge
    s.circle(292, 108, 5, fill="#050303")
    s.circle(308, 108, 5, fill="#050303")
    s.rect(190, 162, 220, 90, fill=s.lin(0, 162, 0, 252, [(0, "#2a1410"), (1, "#080505")]))
    for x in (214, 250, 350, 386):  # the columns, one fallen
        s.rect(x, 162, 12, 90, fill="#140806")
    s.path("M250,162 L262,200 L246,252 M350,162 L338,210", fill="none", stroke="#2a1010", stroke_width=2)  # cracks
    s.rect(280, 196, 40, 56, fill="#000")
    for _ in range(24):  # dead trees on the slope
        x = g.uniform(0, CW)
        if 170 < x < 430:
            continue
        y = 250 - g.uniform(0, 60)
        s.path(f"M{fmt(x)},260 L{fmt(x + g.uniform(-4, 4))},{fmt(y)}", stroke="#050303", stroke_width=2)
    pt.fog(s, 0, 160, CW, 120, "card3fog", "#5a3a34", 0.4, 0.012)


SCENES = {1: scene1, 2: scene2, 3: scene3}


def chapter_card(n, locked):
    s = Svg(CW, CH, f"cc{n}{int(locked)}")
    frame = rounded_rect(4, 4, CW - 8, CH - 8, 16)
    s.path(rounded_rect(8, 12, CW - 10, CH - 14, 16), fill="#000", fill_opacity=0.6, filter=pt.blur(s, 5))
    s.begin(clip_path=pt.clip(s, frame))
    SCENES[n](s)
    # the calm band for the name plate, and the numeral brushed at the left
    s.rect(0, 214, CW, 90, fill=s.lin(0, 214, 0, 300, [(0, "#000", 0), (1, "#000", 0.6)]))
    s.ellipse(70, 96, 90, 100, fill=s.rad(70, 96, 100, [(0, "#000", 0.55), (1, "#000", 0)]))
    pt.text(s, 70, 138, NUMERALS[n], 130, pt.BONE, pt.BRUSH, ink=True, stroke="#000", stroke_width=3)
    pt.vignette(s, CW, CH, 0.6)
    pt.grain(s, 0, 0, CW, CH, f"cardgrain{n}", 0.1)
    if locked:
        s.rect(0, 0, CW, CH, fill="#0a0b0d", fill_opacity=0.7)
        pt.fog(s, 0, 0, CW, CH, f"veil{n}", "#6a7078", 0.35, 0.01)
    s.end()
    s.path(frame, fill="none", stroke="#1a1210", stroke_width=8)
    s.path(rounded_rect(12, 12, CW - 24, CH - 24, 11), fill="none", stroke=pt.GOLD, stroke_width=2, stroke_opacity=0.9)
    s.path(rounded_rect(16, 16, CW - 32, CH - 32, 9), fill="none", stroke="#6f5a36", stroke_width=1, stroke_opacity=0.7)
    if locked:
        # the chain stays inside the gold line, as if it were wound through
        # the frame and not lying over it
        s.begin(clip_path=pt.clip(s, rounded_rect(17, 17, CW - 34, CH - 34, 9)))
        chain(s)
        s.end()
        s.path(rounded_rect(16, 16, CW - 32, CH - 32, 9), fill="none", stroke="#6f5a36", stroke_width=1.4, stroke_opacity=0.8)
    return s


def chain(s):
    """An iron chain across the card, corner to corner, and a brass padlock
    where the two runs cross."""
    for k0, (a, b) in enumerate((((24, 40), (576, 250)), ((24, 250), (576, 40)))):
        for k in range(22):
            t = k / 21
            x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
            rot = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
            tf = f"rotate({fmt(rot)} {fmt(x)} {fmt(y)})"
            s.ellipse(x + 1, y + 3, 16, 9, fill="none", stroke="#000", stroke_width=5, stroke_opacity=0.5, transform=tf)
            s.ellipse(x, y, 16, 9, fill="none", stroke="#6a6f76" if k % 2 else "#8a8f96", stroke_width=4, transform=tf)
            s.path(f"M{fmt(x - 12)},{fmt(y - 6)} a14,8 0 0 1 20,-2", fill="none", stroke="#c8ccd0", stroke_width=1.2,
                   stroke_opacity=0.6, transform=tf)
    s.path("M276,150 V126 A24,24 0 0 1 324,126 V150", fill="none", stroke="#8a8f96", stroke_width=9)
    s.path(rounded_rect(258, 146, 84, 70, 8), fill="#000", fill_opacity=0.5, filter=pt.blur(s, 4), transform="translate(3 5)")
    s.path(rounded_rect(258, 146, 84, 70, 8), fill=s.lin(0, 146, 0, 216, [(0, "#b08a4a"), (0.5, "#6d5a38"), (1, "#2e2416")]),
           stroke="#000", stroke_width=2)
    s.circle(300, 174, 8, fill="#000")
    s.path("M296,176 h8 l-2,22 h-4Z", fill="#000")


def death_bg():
    s = Svg(720, 1600, "death")
    g = rng("death")
    s.rect(0, 0, 720, 1600, fill=s.lin(0, 0, 0, 1600, [(0, "#0a0909"), (0.5, "#140e0d"), (1, "#050404")]))
    pt.mottle(s, 0, 0, 720, 1600, "deathwall", "#000", 0.6, 0.006)
    # the doorway behind, and her small shadow standing in it
    s.rect(250, 120, 220, 520, fill="#1e1a18")
    pt.glow(s, 360, 420, 420, "#6a7a88", 0.18)
    s.rect(262, 132, 196, 508, fill=s.lin(0, 132, 0, 640, [(0, "#2a3038"), (1, "#12161a")]))
    s.path(smooth_closed([(330, 640), (334, 520), (346, 470), (360, 462), (374, 470), (386, 520), (390, 640)]), fill="#050506",
           filter=pt.blur(s, 3))
    s.ellipse(360, 446, 18, 22, fill="#050506", filter=pt.blur(s, 2))
    for sx in (-1, 1):
        s.path(brush([(360 + sx * 14, 446), (360 + sx * 18, 476)], 7, (1, 0.8, 0.5)), fill="#050506")
    # the altar in front: the lamp blown out, its last smoke, burnt paper
    s.rect(60, 1040, 600, 40, fill=s.lin(0, 1040, 0, 1080, [(0, "#3a2a1e"), (1, "#140e0a")]))
    s.rect(80, 1080, 560, 320, fill="#0d0a08")
    s.path("M340,1040 L346,990 H374 L380,1040Z", fill="#4a3a26")  # the oil lamp's stem
    s.ellipse(360, 990, 44, 12, fill="#2a2016")
    s.path("M360,986 v-10", stroke="#0a0a0a", stroke_width=2)
    pt.glow(s, 360, 972, 30, "#e8993d", 0.8)
    s.circle(360, 974, 3, fill="#ff8a3a")  # the wick's last ember
    for k in range(3):  # the smoke
        x0 = 360 + k * 4
        pts = [(x0, 970), (x0 - 20 + k * 10, 880), (x0 + 30 - k * 20, 780), (x0 - 10 + k * 15, 660), (x0 + 20, 560)]
        s.path(brush(pts, 14 - k * 3, (0.3, 1, 0.8, 0.4, 0.05), 20), fill="#b0b4b8", fill_opacity=fmt(0.18 - k * 0.04),
               filter=pt.blur(s, 5))
    for k in range(5):  # five paper hearts, burnt to their edges
        x, y = 150 + k * 105 + g.uniform(-10, 10), 1120 + g.uniform(-12, 12)
        d = ui.heart_path(x, y, 34)
        s.path(d, fill="#1a0e0a", stroke="#6a2a1a", stroke_width=2, filter=pt.rough(s, 4, 0.12, k + 1))
        s.path(d, fill="none", stroke="#e8993d", stroke_width=1.5, stroke_opacity=0.4, filter=pt.rough(s, 5, 0.15, k + 3))
    for _ in range(40):  # ash
        s.circle(g.uniform(80, 640), g.uniform(1060, 1300), g.uniform(1, 3), fill="#6a6460", fill_opacity=fmt(g.uniform(0.2, 0.6)))
    # the dark band the panel's words sit on
    s.rect(0, 560, 720, 560, fill=s.lin(0, 560, 0, 1120, [(0, "#000", 0), (0.25, "#000", 0.55), (0.75, "#000", 0.55),
                                                           (1, "#000", 0)]))
    pt.vignette(s, 720, 1600, 0.85)
    pt.grain(s, 0, 0, 720, 1600, "deathgrain", 0.09)
    return s


CARDS = {"chapter1": (1, False), "chapter2": (2, False), "chapter3": (3, False), "chapter2_locked": (2, True),
         "chapter3_locked": (3, True)}


SPRITES = {name: (lambda n=n, locked=locked: chapter_card(n, locked)) for name, (n, locked) in CARDS.items()}
SPRITES["death"] = death_bg


def _ghost_face():
    import scare
    return scare.ghost_face()


SPRITES["ghost_face"] = _ghost_face

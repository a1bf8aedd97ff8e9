#!/usr/bin/env python3
"""The study cabinet: its drawer shut and pulled out, the locked box on top
closed and open, the key with the yellow heart, the paper knife, the
seven-wheel lock panel and the clue strip:

    python3 tools/art/puzzles/passwordbox.py   # writes assets/sprites/PasswordBox/

Sizes are the ones BoxObj lays out. Deterministic.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import hanoi  # noqa: E402  (its old-wood plank)
import lockparts as lp  # noqa: E402
import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
from svgkit import Svg, blob, fmt, rng, rounded_rect  # noqa: E402

ATLAS = "PasswordBox"


def cabinet():
    """The cabinet body, 640 x 960: dark elm with a top shelf where the box
    stands and the drawer's opening below."""
    s = Svg(640, 960, "pc")
    hanoi.wood(s, 10, 0, 620, 960, "cabinet", r=10)
    s.rect(10, 0, 620, 960, fill=s.rad(320, 300, 700, [(0, "#000", 0), (0.6, "#000", 0.2), (1, "#000", 0.7)]))
    s.rect(40, 410, 560, 26, fill="#0b0806", fill_opacity=0.8)  # the shelf edge
    s.rect(60, 560, 520, 210, fill="#0b0806")  # the drawer's opening
    s.path(rounded_rect(24, 16, 592, 928, 8), fill="none", stroke=ui.GOLD, stroke_width=2, stroke_opacity=0.35)
    return s


def box(opened):
    """The small box, 420 x 280 shut (lid down, the lock's brass face on its
    front) or 440 x 340 open (lid up, a red lining inside)."""
    if not opened:
        s = Svg(420, 280, "pb0")
        hanoi.wood(s, 10, 60, 400, 210, "boxfront", dark="#24150d", light="#4a2c18")
        s.path("M0,70 L20,20 H400 L420,70Z", fill="#3a2314")
        s.path("M0,70 H420", stroke=ui.GOLD, stroke_width=2.5, stroke_opacity=0.7)
        lp.brass_plate(s, 130, 110, 160, 110, "boxlock", r=10)
        for i in range(7):
            s.rect(146 + i * 19, 150, 14, 30, fill="#0b0c0f", rx=2)
        return s
    s = Svg(440, 340, "pb1")
    s.path("M20,10 H420 L400,130 H40Z", fill="#3a2314")  # the raised lid
    s.path("M50,30 H390 L375,118 H65Z", fill=ui.VERM2, fill_opacity=0.85)
    hanoi.wood(s, 20, 130, 400, 200, "boxopen", dark="#24150d", light="#4a2c18")
    s.rect(40, 140, 360, 130, fill="#3b0f0c")
    s.rect(40, 140, 360, 130, fill=s.rad(220, 200, 200, [(0, ui.VERM2, 0.4), (1, "#000", 0.6)]))
    return s


def key():
    """The key with the yellow heart, 150 x 110: an iron key whose bow is a
    heart in two colours, the yellow half bright."""
    s = Svg(150, 110, "pk")
    s.path("M20,55 m0,-22 c-16,-22 -44,0 -20,24 l20,20 l20,-20 c24,-24 -4,-46 -20,-24z", fill=ui.AMBER, transform="translate(20,0)")
    s.path("M40,33 c16,-22 44,0 20,24 l-20,20z", fill="#6b5532")
    s.rect(60, 50, 80, 10, fill="#6b6256", rx=4)
    for x in (112, 128):
        s.rect(x, 60, 8, 18, fill="#6b6256")
    s.path("M60,50 H140", stroke="#c9c0ae", stroke_width=2, stroke_opacity=0.5)
    return s


def knife():
    """The paper knife, 190 x 110: a thin bone handle and a dull steel blade."""
    s = Svg(190, 110, "pn")
    s.path("M10,62 L70,52 L72,70 L10,70Z", fill="#ece2c8")
    s.path("M10,62 L70,52", stroke="#8a7654", stroke_width=1.5)
    s.path("M72,50 L182,56 Q186,60 182,64 L72,72Z", fill=s.lin(72, 0, 186, 0, [(0, "#9aa0a6"), (1, "#d9dde0")]))
    s.path("M74,61 L180,60", stroke="#ffffff", stroke_width=1, stroke_opacity=0.5)
    return s


def drawer(opened):
    """The drawer front, 540 x 170 shut; pulled out, 580 x 260, showing its
    empty inside and a scrap of old paper."""
    if not opened:
        s = Svg(540, 170, "pd0")
        hanoi.wood(s, 0, 0, 540, 170, "drawer", dark="#24150d", light="#4a2c18")
        s.circle(270, 85, 18, fill="#6f5a36", stroke=ui.GOLD, stroke_width=2)
        s.circle(266, 81, 6, fill=ui.GOLD, fill_opacity=0.6)
        return s
    s = Svg(580, 260, "pd1")
    s.path("M20,20 H560 L540,150 H40Z", fill="#0b0806")
    g = rng("drawerscrap")
    s.path(blob(g, 200, 90, 60, 26, 0.2, 8, 0.2), fill=ui.PAPER, fill_opacity=0.6)
    hanoi.wood(s, 0, 130, 580, 130, "draweropen", dark="#24150d", light="#4a2c18")
    s.circle(290, 195, 18, fill="#6f5a36", stroke=ui.GOLD, stroke_width=2)
    return s


def lock_panel():
    """The seven-wheel lock close up, 690 x 640: lacquer round a brass plate
    with seven slots for the wheels."""
    s = Svg(690, 640, "pl")
    ui.lacquer(s, 0, 0, 690, 640, "boxlockpanel")
    lp.brass_plate(s, 20, 120, 650, 360, "boxlockplate")
    for i in range(7):
        x = 345 + (i - 3) * 90 - 48
        s.rect(x, 144, 96, 312, fill="#0b0c0f", rx=10)
    return s


def tips():
    """The rubbing of the window panes, 460 x 100: grey paper with a charcoal
    wash; the characters are written over it by the game."""
    s = Svg(460, 100, "pt")
    ui.paper(s, 0, 0, 460, 100, "boxtips", base="#cfc6b2", edge=0.3)
    ui.ink_wash(s, "boxtipswash", 20, 20, 440, 80, "#222830", 10, (0.05, 0.12), (30, 80))
    return s


SPRITES = {
    "cabinet": cabinet,
    "box_closed": lambda: box(False),
    "box_open": lambda: box(True),
    "key": key,
    "knife": knife,
    "drawer_closed": lambda: drawer(False),
    "drawer_open": lambda: drawer(True),
    "lockpanel": lock_panel,
    "tips": tips,
    "wheel": lambda: lp.wheel(88, 300, "box"),
}

# The painted finish over every piece (grain and wash only where it is
# opaque), and the room's light on the backgrounds.
_FINISH = {"cabinet": dict(lights=[(200, 200, 700, '#e8993d', 0.14)], vignette=0.5)}
SPRITES = {k: pt.finished(v, seed=ATLAS + str(k), **_FINISH.get(k, {})) for k, v in SPRITES.items()}


def main():
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The film projector in the booth, its paper money and their templates:

    python3 tools/art/puzzles/projector.py   # assets/sprites/Projector/, templates/CameraObj.json, HellMoney02.json

The projector (460 x 360) stands at design (0, -40) with its two reels on
top (220 x 220, turning about their centres). The paper money is three
notes (64 x 34) that the particle template "HellMoney02" lets fall from
above the top edge of the screen over everything. Deterministic.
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
from panelkit import button, close_button, image, node, write_template  # noqa: E402
from svgkit import Svg, blob, fmt, rng, rounded_rect  # noqa: E402

ATLAS = "Projector"


def booth():
    """The projection booth above the hall: boards and plaster gone black
    with years of lamp smoke, the little port onto the hall with a grey
    light coming back through it off the screen, film cans stacked on a
    shelf, the programme pinned to the wall, a bench below."""
    s = Svg(720, 1600, "jbg")
    g = rng("booth")
    s.rect(0, 0, 720, 1600, fill=s.lin(0, 0, 0, 1600, [(0, "#14161a"), (0.6, "#1c1d20"), (1, "#0e0f11")]))
    # plank wall: vertical boards with their grain and gaps
    for k in range(9):
        x = k * 82 - 10
        s.rect(x, 0, 80, 1130, fill=s.lin(x, 0, x + 80, 0, [(0, "#1e1c1a"), (0.5, "#26231f"), (1, "#1a1816")]))
        s.rect(x + 79, 0, 3, 1130, fill="#060606", fill_opacity=0.8)
    pt.wood_grain(s, 0, 0, 720, 1130, "boothplanks", "#000", 0.5, vertical=True, freq=0.09)
    pt.mottle(s, 0, 0, 720, 1130, "boothsoot", "#000", 0.5, 0.01)
    # the port onto the hall at the lens's height: grey light from the screen
    # comes back through it
    s.rect(596, 724, 130, 150, fill="#000", fill_opacity=0.6, filter=pt.blur(s, 6), transform="translate(-6 8)")
    s.rect(604, 730, 120, 136, fill=s.lin(604, 0, 724, 0, [(0, "#5a646a"), (1, "#8a949a")]))
    pt.glow(s, 664, 798, 150, "#c8d0d4", 0.35)
    s.rect(604, 730, 120, 136, fill="none", stroke="#2b2118", stroke_width=12)
    s.path("M604,798 H724", stroke="#2b2118", stroke_width=6)  # the port's bar
    pt.light_cone(s, 640, 800, 160, 1120, 60, 260, "#c8d0d4", 0.10, 30)  # the cold light spilling into the booth
    # a shelf of film cans, their labels in a hand
    desk_y = 290
    s.rect(40, desk_y + 90, 320, 14, fill="#2e241a", stroke="#0a0806", stroke_width=2)
    for k, label in enumerate(("新片", "旧片", "腊月", "八点半")):
        cx = 84 + k * 76
        s.ellipse(cx, desk_y + 86, 34, 8, fill="#0c0c0e")
        s.rect(cx - 34, desk_y + 30 + (k % 2) * 10, 68, 56 - (k % 2) * 10, fill=s.lin(cx - 34, 0, cx + 34, 0, [(0, "#2a2c30"), (0.4, "#5a5e64"), (1, "#1a1c1e")]))
        s.ellipse(cx, desk_y + 30 + (k % 2) * 10, 34, 8, fill="#4a4e54", stroke="#1a1c1e", stroke_width=1.5)
        s.rect(cx - 22, desk_y + 50, 44, 22, fill="#c8b890", fill_opacity=0.85)
        pt.text(s, cx, desk_y + 67, label, 14 if len(label) < 3 else 11, pt.INK, pt.HAND, op=0.85)
    # the evening's programme pinned to the boards
    pt.paper(s, 440, 236, 180, 216, "boothbill", base="#c9b78e", edge=0.5, stain=0.5)
    pt.text(s, 530, 278, "周家湾放映队", 20, pt.INK, pt.PRINT, weight="bold", op=0.85)
    pt.text(s, 530, 322, "腊月初六", 24, pt.VERM2, pt.BRUSH, op=0.9)
    pt.text(s, 530, 364, "晚八点半开映", 20, pt.INK, pt.PRINT, op=0.8)
    pt.text(s, 530, 404, "票价一角", 16, pt.INK, pt.PRINT, op=0.65)
    s.circle(530, 248, 5, fill="#6a6a6a", stroke="#1a1a1a", stroke_width=1)
    # the bench under the projector, the floor
    s.rect(0, 1120, 720, 480, fill=s.lin(0, 1120, 0, 1600, [(0, "#1a1410"), (1, "#080605")]))
    pt.wood_grain(s, 0, 1120, 720, 480, "boothfloor", "#000", 0.45)
    s.rect(0, 1120, 720, 3, fill=ui.GOLD2, fill_opacity=0.35)
    s.rect(80, 1030, 560, 40, fill=s.lin(0, 1030, 0, 1070, [(0, "#4a3a2a"), (1, "#241a12")]), stroke="#0a0806", stroke_width=2)
    for x in (110, 590):
        s.rect(x, 1070, 24, 70, fill="#1a120c")
    # the reel arms standing up from the housing, and the film's path down
    # from the feed reel into the gate (the reels are laid over them)
    for x in (260, 480):
        s.path(f"M{x - 8},726 L{x - 4},570 H{x + 4} L{x + 8},726Z", fill=s.lin(x - 8, 0, x + 8, 0, [(0, "#3a3e44"), (1, "#101113")]),
               stroke=ui.INK, stroke_width=1.5)
    s.path("M168,590 Q150,690 250,724 M372,590 Q400,690 330,724", fill="none", stroke="#0a0806", stroke_width=7)
    s.path("M168,590 Q150,690 250,724 M372,590 Q400,690 330,724", fill="none", stroke="#5a4a38", stroke_width=1.2,
           stroke_opacity=0.6)
    # the oil lamp on the bench: the room's one warm light
    pt.glow(s, 600, 990, 260, pt.AMBER, 0.3)
    s.path("M586,1030 L590,1000 Q600,990 610,1000 L614,1030Z", fill="#5a4a30", stroke="#1a120a", stroke_width=1.5)
    s.ellipse(600, 986, 10, 14, fill="#d8d0b8", fill_opacity=0.35)
    s.ellipse(600, 990, 4, 8, fill=ui.GLOW)
    for _ in range(60):  # dust in the light
        x, y = g.uniform(120, 700), g.uniform(400, 1100)
        s.circle(x, y, g.uniform(0.6, 1.6), fill="#e8e4d8", fill_opacity=fmt(g.uniform(0.08, 0.3)))
    return s


def body():
    """The old projector, lamp housing and all: black enamel chipped to the
    iron, a brass badge, the lamp house's vents, the new lens."""
    s = Svg(460, 360, "jbd")
    housing = rounded_rect(60, 60, 340, 200, 18)
    s.path(rounded_rect(66, 70, 340, 200, 18), fill="#000", fill_opacity=0.5, filter=pt.blur(s, 6))
    s.path(housing, fill=s.lin(0, 60, 0, 260, [(0, "#4a4e54"), (0.25, "#2e3136"), (1, "#141518")]), stroke=ui.INK, stroke_width=4)
    s.begin(clip_path=pt.clip(s, housing))
    s.rect(60, 60, 340, 30, fill="#8a9098", fill_opacity=0.18)  # the top edge catching the port's light
    g = rng("projbody")
    for _ in range(10):  # enamel chipped to the iron
        x, y = g.uniform(70, 390), g.uniform(70, 250)
        s.path(blob(g, x, y, g.uniform(3, 8), g.uniform(2, 5), 0.4, 7), fill="#5a4a3a", fill_opacity=0.6)
    pt.grain(s, 60, 60, 340, 200, "projgrain", 0.14, 1.2, 0.3)
    s.end()
    for k in range(6):  # the lamp house's vents
        s.rect(250 + k * 22, 100, 10, 60, rx=4, fill="#08090a", stroke="#3a3e44", stroke_width=1)
    pt.glow(s, 300, 130, 120, pt.AMBER, 0.18)  # the lamp's warmth still in it
    s.path(rounded_rect(96, 100, 110, 40, 6), fill=s.lin(0, 100, 0, 140, [(0, "#d0b070"), (1, "#7a6030")]), stroke="#3a2a10",
           stroke_width=1.5)  # the maker's badge
    pt.text(s, 151, 127, "16毫米", 18, "#2a1a08", pt.PRINT, weight="bold", op=0.85)
    s.rect(380, 120, 70, 70, fill=s.lin(0, 120, 0, 190, [(0, "#4a4e54"), (1, "#1a1c1e")]), stroke=ui.INK, stroke_width=3)
    s.circle(436, 155, 24, fill="#0b0c0f", stroke="#6a6e74", stroke_width=2)
    s.circle(436, 155, 20, fill=s.rad(428, 146, 22, [(0, ui.BONE, 0.75), (0.4, "#5a6a78"), (1, "#0b0c0f")]))
    s.circle(430, 148, 4, fill="#fff", fill_opacity=0.7)
    s.rect(120, 260, 30, 90, fill=s.lin(120, 0, 150, 0, [(0, "#2a2c30"), (1, "#101113")]))
    s.rect(310, 260, 30, 90, fill=s.lin(310, 0, 340, 0, [(0, "#2a2c30"), (1, "#101113")]))
    s.rect(90, 340, 280, 16, fill="#0b0c0f")
    for x in (110, 150, 190):  # the knobs
        s.circle(x, 220, 10, fill=s.rad(x - 3, 217, 10, [(0, "#6a6e74"), (1, "#0b0c0f")]), stroke=ui.GOLD2, stroke_width=1.5)
    s.path("M90,90 H300", stroke=ui.GOLD2, stroke_width=2, stroke_opacity=0.6)
    return s


def reel():
    """A film reel: pressed tin, five windows, the film wound on its hub."""
    s = Svg(220, 220, "jrl")
    s.circle(114, 116, 104, fill="#000", fill_opacity=0.45, filter=pt.blur(s, 4))
    s.circle(110, 110, 104, fill=s.rad(84, 80, 150, [(0, "#6a6e74"), (0.5, "#3a3d42"), (1, "#16171a")]), stroke=ui.INK, stroke_width=4)
    s.circle(110, 110, 96, fill="none", stroke="#8a9098", stroke_width=1.5, stroke_opacity=0.5)
    s.circle(110, 110, 62, fill=s.rad(110, 110, 62, [(0, "#2a2016"), (0.8, "#3a2c1e"), (1, "#1a130c")]))  # the wound film
    for r in range(30, 62, 5):
        s.circle(110, 110, r, fill="none", stroke="#0a0806", stroke_width=0.8, stroke_opacity=0.5)
    for k in range(5):  # the windows, so the turning shows
        a = k * 2 * math.pi / 5
        x, y = 110 + math.cos(a) * 78, 110 + math.sin(a) * 78
        s.circle(x, y, 15, fill="#08090a", stroke="#8a9098", stroke_width=1.5, stroke_opacity=0.6)
    s.circle(110, 110, 16, fill=s.rad(106, 106, 16, [(0, "#d0b070"), (1, ui.GOLD2)]), stroke=ui.INK, stroke_width=2)
    s.rect(106, 96, 8, 28, fill="#0b0c0f")
    return s


def money(n):
    s = Svg(64, 34, "jm%d" % n)
    base = [ui.PAPER, "#d9b65e", "#c9a664"][n]
    s.rect(1, 1, 62, 32, fill=base, stroke=ui.PAPER3, stroke_width=1.5)
    s.rect(6, 5, 52, 24, fill="none", stroke=ui.VERM2, stroke_width=1.2, stroke_opacity=0.8)
    s.circle(32, 17, 7, fill="none", stroke=ui.VERM, stroke_width=2)
    g = rng("money%d" % n)
    for _ in range(4):
        s.circle(g.uniform(10, 54), g.uniform(8, 26), g.uniform(1, 2.5), fill=ui.PAPER3, fill_opacity=0.5)
    return s


SPRITES = {"booth": booth, "body": body, "reel": reel}
for _n in range(3):
    SPRITES["money%d" % _n] = (lambda n=_n: money(n))

# The painted finish over every piece (grain and wash only where it is
# opaque), and the room's light on the backgrounds.
_FINISH = {"booth": dict(lights=[(360, 700, 900, '#d8d0b4', 0.12), (200, 1100, 500, '#e8993d', 0.12)], vignette=0.7)}
SPRITES = {k: pt.finished(v, seed=ATLAS + str(k), **_FINISH.get(k, {})) for k, v in SPRITES.items()}


def camera_template():
    return node("CameraObj", size=(720, 1600), comps=[image(f"{ATLAS}/booth"), {"type": "CameraGame"}], children=[
        node("CameraBtn", pos=(0, -40), size=(460, 360), comps=[image(f"{ATLAS}/body"), button()]),
        node("Wheel01", pos=(-100, 230), size=(220, 220), comps=[image(f"{ATLAS}/reel", raycast=False)]),
        node("Wheel02", pos=(120, 230), size=(220, 220), comps=[image(f"{ATLAS}/reel", raycast=False)]),
        close_button(),
    ])


def money_template():
    # Born in a strip just above the top edge (the holder's centre is the
    # screen's), the notes flutter down through the whole height in 6-9 s.
    return node("HellMoney02", size=(720, 1600), children=[
        node("Emitter", pos=(0, 860), size=(10, 10), comps=[{
            "type": "ParticleEmitter",
            "sprites": [f"{ATLAS}/money{n}" for n in range(3)],
            "maxParticles": 60, "rate": 7, "area": [760, 40],
            "lifetime": [6, 9], "speedX": [-30, 30], "speedY": [-150, -100], "gravity": [0, -12],
            "sway": [20, 60], "swayFrequency": [0.3, 0.8], "startRotation": [-180, 180], "spin": [-120, 120],
            "startScale": [0.8, 1.2], "fadeIn": 0.3, "fadeOut": 1.0, "prewarm": False,
        }]),
    ])


def main():
    ui.write_atlas(ATLAS, SPRITES)
    write_template("CameraObj", camera_template())
    write_template("HellMoney02", money_template())
    print(f"wrote {len(SPRITES)} sprites under assets/sprites/{ATLAS} and the two templates")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The eight-trigrams lock in the ancestral shrine:

    python3 tools/art/puzzles/trigrams.py             # writes assets/sprites/Trigrams/
    python3 tools/art/puzzles/trigrams.py --template  # writes assets/templates/TheEightTrigrams.json

`board` (700 x 900) is the lacquered slab; the ring's centre sits at
(350, 450), the eight pin sockets round it at 45-degree steps, pin 0 at the
top and counting counter-clockwise (pin 2 left, 4 bottom, 6 right), each
under the name of its trigram carved in the bronze. `disc` turns under the
sticks, `hollow` is the empty centre, `half_black`/`half_white` the two
halves of the plate once it sits there, `flower` what lies beneath. The
template's geometry comes from the constants here. Deterministic.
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
from svgkit import Svg, blob, brush, fmt, rng  # noqa: E402

ATLAS = "Trigrams"
W, H = 700, 900
CX, CY = 350, 450
RING_OUT, RING_IN = 330, 236
DISC = 440
PIN_OUT_R, PIN_IN_R = 246, 292  # centre of the pin picture, out and pushed in
PIN_W, PIN_H = 52, 84
STICK_W, STICK_L = 40, 232
CENTRE = 210
# pin i, counter-clockwise from the top; its trigram (lines from the centre
# outwards, 1 = whole, 0 = broken) and name
TRIGRAMS = [("乾", (1, 1, 1)), ("兑", (1, 1, 0)), ("离", (1, 0, 1)), ("震", (1, 0, 0)),
            ("坤", (0, 0, 0)), ("艮", (0, 0, 1)), ("坎", (0, 1, 0)), ("巽", (0, 1, 1))]
# which pins stand out when the lock is found (the rest are in): see
# docs/story.md, chapter two
START_OUT = (1, 2, 3, 4, 6)
BRONZE, BRONZE2, BRONZE3 = "#5a4526", "#3a2c18", "#241a0e"
WOOD, WOOD2 = "#3e2a1a", "#1a110a"


def angle(i):
    return math.radians(90 + 45 * i)


def at(r, i, cx=CX, cy=CY):
    a = angle(i)
    return cx + r * math.cos(a), cy - r * math.sin(a)


def board():
    s = Svg(W, H, "tb")
    # the slab: black lacquer worn to brown at the edges, on a damp wall
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H, [(0, "#17130f"), (0.5, "#201913"), (1, "#0e0b08")]))
    pt.mottle(s, 0, 0, W, H, "trigramwall", "#3a2e20", 0.35, 0.01)
    pt.wood_grain(s, 0, 0, W, H, "trigramslab", "#000", 0.35, vertical=True)
    s.rect(10, 10, W - 20, H - 20, fill="none", stroke=ui.GOLD2, stroke_width=3, stroke_opacity=0.6, rx=18)
    s.rect(24, 24, W - 48, H - 48, fill="none", stroke=ui.GOLD, stroke_width=1.5, stroke_opacity=0.45, rx=12)
    # a lantern's warm light from below left, the rest falls off to ink
    pt.glow(s, 170, 760, 520, ui.AMBER, 0.16)
    pt.glow(s, CX, CY, 620, "#d8c9a6", 0.08)
    # the bronze ring: an octagon
    oct_out = [at(RING_OUT, i + 0.5) for i in range(8)]
    oct_in = [at(RING_IN - 4, i + 0.5) for i in range(8)]
    d_out = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in oct_out) + "Z"
    d_in = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in oct_in) + "Z"
    s.path(d_out, fill="#000", fill_opacity=0.6, filter=pt.blur(s, 14), transform="translate(6,12)")
    s.path(d_out + " " + d_in, fill_rule="evenodd",
           fill=s.rad(CX - 80, CY - 120, 460, [(0, "#7a6036"), (0.45, BRONZE), (0.8, BRONZE2), (1, BRONZE3)]))
    pt.mottle(s, CX - RING_OUT, CY - RING_OUT, 2 * RING_OUT, 2 * RING_OUT, "trigramverdigris", "#2f4a3c", 0.28, 0.03)
    s.path(d_out, fill="none", stroke=ui.GOLD, stroke_width=3, stroke_opacity=0.7)
    s.path(d_in, fill="none", stroke="#000", stroke_width=4, stroke_opacity=0.7)
    # the sockets the pins run in
    for i in range(8):
        deg = 90 - math.degrees(angle(i))  # svg rotation that makes local up point outward
        sx, sy = at(PIN_IN_R - 4, i)
        s.begin(transform=f"rotate({fmt(deg)} {fmt(sx)} {fmt(sy)})")
        s.rect(sx - PIN_W / 2 - 4, sy - PIN_H / 2 - 4, PIN_W + 8, PIN_H + 8, rx=8, fill="#0b0806", stroke="#000",
               stroke_width=2)
        s.end()
    # between each pin and the next counter-clockwise: its trigram, three bars
    # (the inner one first), and its name carved under them
    for i, (name, bars) in enumerate(TRIGRAMS):
        a = angle(i + 0.5)
        deg = 90 - math.degrees(a)
        bx, by = at(312, i + 0.5)
        s.begin(transform=f"rotate({fmt(deg)} {fmt(bx)} {fmt(by)})")
        for k, whole in enumerate(bars):
            yy = by + 6 - k * 9
            if whole:
                s.rect(bx - 24, yy, 48, 5, fill=ui.GOLD, fill_opacity=0.9)
            else:
                s.rect(bx - 24, yy, 20, 5, fill=ui.GOLD, fill_opacity=0.9)
                s.rect(bx + 4, yy, 20, 5, fill=ui.GOLD, fill_opacity=0.9)
        s.end()
        tx, ty = at(266, i + 0.5)
        pt.text(s, tx, ty + 14, name, 36, "#e8d7a8", pt.PRINT, op=0.85, weight="bold",
                stroke="#1a120a", stroke_width=3)
    # the recess the disc turns in
    s.circle(CX, CY, DISC / 2 + 10, fill="#070504")
    s.circle(CX, CY, DISC / 2 + 10, fill="none", stroke=ui.GOLD2, stroke_width=3)
    # a couplet brushed down the slab's sides
    pt.vtext(s, 48, 110, "八门闭合", 40, "#c9b27c", pt.BRUSH, op=0.55)
    pt.vtext(s, W - 48, 110, "一念回春", 40, "#c9b27c", pt.BRUSH, op=0.55)
    pt.seal(s, W - 48, 330, 44, "封", seed="trigramseal")
    pt.grain(s, 0, 0, W, H, "trigramboard", 0.12)
    pt.vignette(s, W, H, 0.6)
    return s


def disc():
    s = Svg(DISC, DISC, "td")
    c = DISC / 2
    s.circle(c, c, c - 2, fill=s.rad(c - 60, c - 80, c * 1.4, [(0, "#5a3d24"), (0.6, WOOD), (1, WOOD2)]))
    s.begin(clip_path=pt.clip(s, f"M{c},{2} A{c - 2},{c - 2} 0 1 1 {c - 0.01},{2}Z"))
    pt.wood_grain(s, 0, 0, DISC, DISC, "trigramdisc", "#000", 0.5)
    s.end()
    # the grooves the three sticks run in: left, bottom, right
    for deg in (180, 270, 0):
        a = math.radians(deg)
        x1, y1 = c + 40 * math.cos(a), c - 40 * math.sin(a)
        x2, y2 = c + (c - 8) * math.cos(a), c - (c - 8) * math.sin(a)
        s.path(f"M{fmt(x1)},{fmt(y1)} L{fmt(x2)},{fmt(y2)}", stroke="#0b0806", stroke_width=STICK_W + 8,
               stroke_linecap="round")
    # a ring of painted cloud scrolls
    for k in range(16):
        a = math.radians(k * 22.5 + 11.25)
        x, y = c + (c - 26) * math.cos(a), c - (c - 26) * math.sin(a)
        s.circle(x, y, 5, fill=ui.GOLD, fill_opacity=0.5)
    s.circle(c, c, c - 2, fill="none", stroke=ui.GOLD, stroke_width=2.5, stroke_opacity=0.6)
    s.circle(c, c, CENTRE / 2 + 6, fill="#0b0806")
    pt.grain(s, 0, 0, DISC, DISC, "trigramdiscgrain", 0.1)
    return s


def stick():
    s = Svg(STICK_W, STICK_L, "ts")
    s.rect(4, 0, STICK_W - 8, STICK_L - 4, rx=10,
           fill=s.lin(0, 0, STICK_W, 0, [(0, "#4a3220"), (0.4, "#8a6238"), (1, "#3a2616")]))
    pt.wood_grain(s, 4, 0, STICK_W - 8, STICK_L, "trigramstick", "#000", 0.5, vertical=True, freq=0.3)
    # the iron shoe at the outer end (the top: the template turns it outward)
    s.rect(2, 0, STICK_W - 4, 26, rx=6, fill="#2a2a2a", stroke="#000", stroke_width=2)
    s.rect(6, 4, STICK_W - 12, 4, fill="#6b7480", fill_opacity=0.6)
    return s


def pin():
    s = Svg(PIN_W, PIN_H, "tp")
    # a bone-white peg, its rounded head towards the centre (the bottom)
    s.rect(6, 0, PIN_W - 12, PIN_H - 10, rx=6, fill=s.lin(0, 0, PIN_W, 0, [(0, "#8a7654"), (0.45, ui.BONE), (1, "#9a8660")]))
    s.ellipse(PIN_W / 2, PIN_H - 14, PIN_W / 2 - 4, 13, fill=s.lin(0, 0, PIN_W, 0, [(0, "#a8956c"), (0.4, "#f4ecd6"), (1, "#a8956c")]))
    s.rect(6, 10, PIN_W - 12, 6, fill=ui.VERM2, fill_opacity=0.8)
    pt.grain(s, 0, 0, PIN_W, PIN_H, "trigrampin", 0.1)
    return s


def hollow():
    s = Svg(CENTRE + 10, CENTRE + 10, "th")
    c = (CENTRE + 10) / 2
    s.circle(c, c, c - 3, fill=s.rad(c, c - 20, c, [(0, "#1a140e"), (1, "#050403")]))
    # the plate's outline worn into the wood: an octagon to fill
    pts = [(c + (c - 22) * math.cos(math.radians(22.5 + 45 * k)), c - (c - 22) * math.sin(math.radians(22.5 + 45 * k)))
           for k in range(8)]
    s.path("M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + "Z", fill="none", stroke=ui.GOLD2, stroke_width=3,
           stroke_dasharray="10 7", stroke_opacity=0.9)
    pt.text(s, c, c + 14, "置盘", 34, "#8a7654", pt.BRUSH, op=0.75)
    s.circle(c, c, c - 3, fill="none", stroke=ui.GOLD, stroke_width=2, stroke_opacity=0.6)
    return s


def _taiji_half(s, black):
    c = CENTRE / 2
    r = c - 6
    # both halves share the S line from the top through the centre to the
    # bottom; the black half closes round the left, the white round the right
    d = (f"M{fmt(c)},{fmt(c - r)} A{fmt(r / 2)},{fmt(r / 2)} 0 0 1 {fmt(c)},{fmt(c)} "
         f"A{fmt(r / 2)},{fmt(r / 2)} 0 0 0 {fmt(c)},{fmt(c + r)} "
         f"A{fmt(r)},{fmt(r)} 0 0 {1 if black else 0} {fmt(c)},{fmt(c - r)}Z")
    fill = s.rad(c - 30, c - 40, r * 1.4, [(0, "#3a3a3c"), (1, "#0b0c0f")]) if black else \
        s.rad(c - 30, c - 40, r * 1.4, [(0, "#f4ecd6"), (1, "#a8956c")])
    s.path(d, fill=fill, stroke="#000", stroke_width=2, stroke_opacity=0.6)
    # the eye of the other half
    ey = c - r / 2 if black else c + r / 2
    s.circle(c, ey, r / 7, fill="#d8c9a6" if black else "#15181d")
    return s


def half_black():
    s = Svg(CENTRE, CENTRE, "tk")
    _taiji_half(s, True)
    pt.grain(s, 0, 0, CENTRE, CENTRE, "trigramblack", 0.1)
    return s


def half_white():
    s = Svg(CENTRE, CENTRE, "tw")
    _taiji_half(s, False)
    pt.grain(s, 0, 0, CENTRE, CENTRE, "trigramwhite", 0.1)
    return s


def plate():
    """The plate as the player carries it: the taiji in a lacquer octagon."""
    s = Svg(CENTRE, CENTRE, "tpl")
    c = CENTRE / 2
    pts = [(c + (c - 2) * math.cos(math.radians(22.5 + 45 * k)), c - (c - 2) * math.sin(math.radians(22.5 + 45 * k)))
           for k in range(8)]
    s.path("M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + "Z", fill="#2a1c12", stroke=ui.GOLD, stroke_width=3)
    _taiji_half(s, True)
    _taiji_half(s, False)
    pt.grain(s, 0, 0, CENTRE, CENTRE, "trigramplate", 0.1)
    return s


def flower():
    """A pale paper flower, as laid on a coffin, lying in the dark hollow."""
    n = 170
    s = Svg(n, n, "tf")
    c = n / 2
    pt.glow(s, c, c, 150, "#d8d0b4", 0.25)
    g = rng("trigramflower")
    for ring, (count, r, w) in enumerate(((14, 64, 15), (11, 46, 13), (8, 28, 10))):
        for k in range(count):
            a = math.radians(k * 360 / count + ring * 13 + g.uniform(-4, 4))
            x, y = c + r * math.cos(a) * 0.6, c - r * math.sin(a) * 0.6
            s.ellipse(x, y, w, r * 0.42, fill=s.lin(0, 0, 0, n, [(0, "#f4ecd6"), (1, "#b9a57d")]),
                      stroke="#6b5a3a", stroke_width=1, stroke_opacity=0.6,
                      transform=f"rotate({fmt(90 - math.degrees(a))} {fmt(x)} {fmt(y)})")
    s.circle(c, c, 9, fill="#c9a23a")
    # a few drops of old wax
    s.circle(c + 40, c + 52, 4, fill=ui.VERM2, fill_opacity=0.7)
    pt.grain(s, 0, 0, n, n, "trigramflowergrain", 0.1)
    return s


def turn_button(clockwise):
    n = 140
    s = Svg(n, n, "tr")
    c = n / 2
    s.circle(c + 2, c + 5, c - 6, fill="#000", fill_opacity=0.5)
    s.circle(c, c, c - 8, fill=s.rad(c - 20, c - 25, c, [(0, "#3a2e22"), (1, "#14100b")]))
    s.circle(c, c, c - 14, fill="none", stroke=ui.GOLD, stroke_width=2.5, stroke_opacity=0.75)
    # a brushed arc with its head, the way the disc turns
    r = 34
    if clockwise:
        d = brush([(c - r, c + 8), (c - r + 4, c - 20), (c - 10, c - r), (c + 18, c - r + 4), (c + r - 4, c - 14)], 9)
        head = (c + r + 4, c - 4)
        hp = f"M{fmt(head[0])},{fmt(head[1])} l-22,-4 l10,-18 Z"
    else:
        d = brush([(c + r, c + 8), (c + r - 4, c - 20), (c + 10, c - r), (c - 18, c - r + 4), (c - r + 4, c - 14)], 9)
        head = (c - r - 4, c - 4)
        hp = f"M{fmt(head[0])},{fmt(head[1])} l22,-4 l-10,-18 Z"
    s.path(d, fill=ui.GLOW, fill_opacity=0.9)
    s.path(hp, fill=ui.GLOW, fill_opacity=0.9)
    pt.text(s, c, c + 38, "顺" if clockwise else "逆", 30, ui.BONE, pt.BRUSH, op=0.9)
    return s


SPRITES = {
    "board": board, "disc": disc, "stick": stick, "pin": pin, "hollow": hollow, "half_black": half_black,
    "half_white": half_white, "plate": plate, "flower": flower,
    "turn_cw": lambda: turn_button(True), "turn_ccw": lambda: turn_button(False),
}


# --- the template -------------------------------------------------------------

def template():
    import panelkit as pk
    img = lambda name, **kw: pk.image(f"{ATLAS}/{name}", **kw)  # noqa: E731

    def local(x, y):  # board picture to node coordinates (centre origin, y up)
        return (x - W / 2, H / 2 - y)

    ring = local(CX, CY)
    teeth = []
    for i in range(8):
        rot = round(math.degrees(angle(i)) - 90, 3)
        teeth.append(pk.node(f"Tooth{i}", pos=ring, size=(PIN_W, PIN_H), rotation=rot,
                             comps=[{"type": "ToothObj", "value": i not in START_OUT}], children=[
            pk.node("Out", pos=(0, PIN_OUT_R), size=(4, 4)),
            pk.node("In", pos=(0, PIN_IN_R), size=(4, 4)),
            pk.node("Pin", pos=(0, PIN_IN_R if i not in START_OUT else PIN_OUT_R), size=(PIN_W, PIN_H),
                    comps=[img("pin", raycast=False)]),
        ]))
    sticks = [pk.node(f"Stick{k}", pos=(0, 0), size=(STICK_W, STICK_L), pivot=(0.5, 0), rotation=rot, scale=[1, 0.7],
                      comps=[img("stick", raycast=False)])
              for k, rot in enumerate((90, 180, -90))]
    half = CENTRE / 2 + 20
    centre = pk.node("Centre", pos=ring, size=(CENTRE, CENTRE), comps=[pk.hit_area(), pk.button()], children=[
        pk.node("Hollow", size=(CENTRE + 10, CENTRE + 10), comps=[img("hollow", raycast=False)]),
        pk.node("Black", size=(CENTRE, CENTRE), active=False, comps=[img("half_black", raycast=False)]),
        pk.node("White", size=(CENTRE, CENTRE), active=False, comps=[img("half_white", raycast=False)]),
        pk.node("BlackPos", pos=(-half, 0), size=(4, 4)),
        pk.node("WhitePos", pos=(half, 0), size=(4, 4)),
    ])
    mechanism = pk.node("Mechanism", pos=(0, 130), size=(W, H), comps=[img("board")], children=[
        pk.node("Disc", pos=ring, size=(DISC, DISC), comps=[img("disc", raycast=False)], children=sticks),
        pk.node("Teeth", size=(W, H), children=teeth),
        pk.node("Flower", pos=ring, size=(170, 170), comps=[img("flower"), pk.button(interactable=False)]),
        centre,
        pk.node("Plate", pos=(0, -560), size=(CENTRE, CENTRE), comps=[img("plate", color="#FFFFFF00", raycast=False)]),
    ])
    skip = pk.node("SkipBtn", pos=(0, -560), size=(280, 96), active=False,
                   comps=[pk.image("UI/button_normal"), pk.button()],
                   children=[pk.node("Label", size=(280, 96), comps=[pk.text("跳过谜题", 34)])])
    tree = pk.node("TheEightTrigrams", size=(720, 1600),
                   comps=[pk.image(color="#000000E0"), {"type": "TheEightTrigrams"}], children=[
        mechanism,
        pk.node("ClockwiseBtn", pos=(230, -440), size=(140, 140), active=False, comps=[img("turn_cw"), pk.button()]),
        pk.node("CounterClockwiseBtn", pos=(-230, -440), size=(140, 140), active=False,
                comps=[img("turn_ccw"), pk.button()]),
        pk.close_button(),
        skip,
        pk.node("SkipContainer", size=(720, 1600), active=False),
    ])
    pk.write_template("TheEightTrigrams", tree)


def main():
    if "--template" in sys.argv[1:]:
        template()
        return 0
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The shelf of nesting dolls and its panel template:

    python3 tools/art/puzzles/dolls.py    # assets/sprites/Matryoshka/, DollImage/, templates/MatryoshkaDollObj.json

Each doll is two sprites, 200 wide: the lower half (200 x 160) and the
upper half (200 x 220), whose lower rim slides over the lower half. In the
template the upper half sits at local y 0 when closed and is lifted to 156
when open; the item inside shows between the two. DollImage holds the two
pictures a doll shows at native size (200 x 300): the torn photo (item 10)
and the whole family photo it becomes (item 110). Deterministic.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import desk  # noqa: E402
import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
from panelkit import button, close_button, hit_area, image, node, write_template  # noqa: E402
from svgkit import Svg, blob, brush, fmt, rng, rounded_rect, smooth_closed  # noqa: E402

ATLAS = "Matryoshka"
W, LOW, UP = 200, 160, 220
# name, body colour, trim, scale, position on the shelves, preference number, input, output
DOLLS = [
    ("Dad", "#1f2a3a", ui.GOLD, 1.0, -230, 0, 8, -1, -1),
    ("Mom", "#4a1c1a", ui.GOLD, 0.92, 0, 0, 9, -1, -1),
    ("Son", "#26323a", ui.GOLD2, 0.8, 230, 0, 10, -1, -1),
    ("Daughter", "#6b2420", ui.GOLD2, 0.74, -130, 1, 11, 10, 110),
    ("Buddha", "#5a4526", ui.GLOW, 0.9, 130, 1, 12, -1, -1),
]
SHELVES = (560, 1100)  # y of the two shelf boards in the picture (top-down)
DOLL_FOOT = 180  # from a doll node's centre down to the foot of its lower half


def shelf_background():
    s = Svg(720, 1600, "mbg")
    s.rect(0, 0, 720, 1600, fill=s.lin(0, 0, 0, 1600, [(0, "#101317"), (1, "#1a1d22")]))
    ui.ink_wash(s, "dollwall", 0, 0, 720, 1400, ui.MIST, 20, op=(0.04, 0.12), size=(80, 220))
    s.rect(0, 0, 720, 1600, fill=s.rad(360, 700, 640, [(0, ui.AMBER, 0.08), (1, ui.AMBER, 0)]))
    # the cabinet's sides and the two boards
    s.rect(14, 80, 26, 1300, fill="#1c150f")
    s.rect(680, 80, 26, 1300, fill="#1c150f")
    for y in SHELVES:
        desk.wood(s, 14, y, 692, 36, "shelf%d" % y, base="#3a2c1f")
        s.rect(14, y + 36, 692, 14, fill="#000", fill_opacity=0.5)
        s.rect(14, y, 692, 2, fill=ui.GOLD2, fill_opacity=0.6)
    # dust on the boards, a child's scratches on the left post
    g = rng("dolldust")
    for _ in range(30):
        y = SHELVES[g.randrange(2)] + g.uniform(2, 10)
        s.ellipse(g.uniform(40, 680), y, g.uniform(6, 30), 2, fill=ui.FOG, fill_opacity=fmt(g.uniform(0.05, 0.15)))
    for i in range(6):
        y = 700 + i * 90
        s.path(f"M22,{y} l14,-6", stroke=ui.PAPER3, stroke_width=1.4, stroke_opacity=0.5)
    return s


def face(s, cx, cy, r, seed, scratched=False):
    """A painted doll's face gone old: ivory lacquer crazed with fine cracks,
    rouge faded to a blush, the eyes painted open and looking straight out
    of the shelf; the daughter's eyes are scratched away."""
    g = rng("face:" + seed)
    s.ellipse(cx, cy, r, r * 1.05, fill=s.rad(cx - r * 0.3, cy - r * 0.35, r * 1.4, [(0, "#f4ecd8"), (0.6, "#dccfb0"), (1, "#8a7a5c")]))
    for sx in (-1, 1):
        s.ellipse(cx + sx * r * 0.48, cy + r * 0.3, r * 0.2, r * 0.13, fill=pt.VERM, fill_opacity=0.25, filter=pt.blur(s, r * 0.08))
        ex, ey = cx + sx * r * 0.34, cy - r * 0.04
        s.path(f"M{fmt(ex - r * 0.2)},{fmt(ey)} Q{fmt(ex)},{fmt(ey - r * 0.16)} {fmt(ex + r * 0.2)},{fmt(ey)} "
               f"Q{fmt(ex)},{fmt(ey + r * 0.1)} {fmt(ex - r * 0.2)},{fmt(ey)}Z", fill="#f8f4ea")
        s.circle(ex, ey - r * 0.01, r * 0.085, fill="#14100c")
        s.circle(ex - r * 0.03, ey - r * 0.04, r * 0.025, fill="#fff")
        s.path(f"M{fmt(ex - r * 0.21)},{fmt(ey)} Q{fmt(ex)},{fmt(ey - r * 0.17)} {fmt(ex + r * 0.21)},{fmt(ey)}", fill="none",
               stroke="#14100c", stroke_width=fmt(r * 0.05))
        s.path(f"M{fmt(ex - r * 0.2)},{fmt(ey - r * 0.3)} q{fmt(r * 0.2)},{fmt(-r * 0.1)} {fmt(r * 0.4)},{fmt(r * 0.02)}", fill="none",
               stroke="#2a2018", stroke_width=fmt(r * 0.035), stroke_opacity=0.8)
    s.path(f"M{fmt(cx - r * 0.1)},{fmt(cy + r * 0.46)} q{fmt(r * 0.05)},{fmt(-r * 0.06)} {fmt(r * 0.1)},0 "
           f"q{fmt(r * 0.05)},{fmt(-r * 0.06)} {fmt(r * 0.1)},0 q{fmt(-r * 0.1)},{fmt(r * 0.1)} {fmt(-r * 0.2)},0Z", fill=pt.VERM2)
    # craquelure: the lacquer's fine cracks
    for _ in range(9):
        x0, y0 = cx + g.uniform(-r * 0.8, r * 0.8), cy + g.uniform(-r * 0.8, r * 0.8)
        s.path(f"M{fmt(x0)},{fmt(y0)} l{fmt(g.uniform(-r * 0.3, r * 0.3))},{fmt(g.uniform(-r * 0.3, r * 0.3))} "
               f"l{fmt(g.uniform(-r * 0.2, r * 0.2))},{fmt(g.uniform(-r * 0.2, r * 0.2))}", fill="none", stroke="#5a4a34",
               stroke_width=0.8, stroke_opacity=0.5)
    if scratched:
        for sx in (-1, 1):  # the eyes gouged out, the paint scraped to the wood
            ex, ey = cx + sx * r * 0.34, cy - r * 0.04
            for _ in range(6):
                x0 = ex + g.uniform(-r * 0.25, r * 0.15)
                s.path(f"M{fmt(x0)},{fmt(ey - r * 0.18 + g.uniform(0, r * 0.1))} l{fmt(g.uniform(r * 0.1, r * 0.3))},"
                       f"{fmt(g.uniform(r * 0.15, r * 0.32))}", stroke="#3a2416", stroke_width=fmt(g.uniform(1.4, 2.6)),
                       stroke_linecap="round")
        for _ in range(7):
            x0, y0 = cx + g.uniform(-r, r * 0.6), cy + g.uniform(-r, r * 0.4)
            s.path(f"M{fmt(x0)},{fmt(y0)} l{fmt(g.uniform(10, 26))},{fmt(g.uniform(6, 20))}", stroke=ui.INK2,
                   stroke_width=fmt(g.uniform(1.2, 2.4)), stroke_opacity=0.75, stroke_linecap="round")


def buddha_face(s, cx, cy):
    """The little Buddha: a gilt face worn through to the black lacquer at
    its edges and crazed, the snail-shell curls of the head in rows, the
    eyes half shut and looking down, the urna between the brows, long
    lobes, a small closed smile; from one eye a dark run of old lacquer
    like a tear."""
    g = rng("buddha")
    s.circle(cx, cy - 4, 66, fill=s.rad(cx, cy - 4, 66, [(0, ui.GLOW, 0.22), (1, ui.GLOW, 0)]))
    # the head's curls and the crown of the skull (ushnisha)
    s.ellipse(cx, cy - 46, 16, 12, fill="#2a2014")
    s.ellipse(cx, cy - 22, 46, 34, fill="#2a2014")
    for row in range(4):
        y = cy - 52 + row * 9
        half = (12 if row == 0 else 22 + row * 6)
        for k in range(-half // 7, half // 7 + 1):
            x = cx + k * 7 + (3.5 if row % 2 else 0)
            if abs(x - cx) > half:
                continue
            s.circle(x, y, 3.2, fill="#4a3a22", stroke="#120c06", stroke_width=0.8)
            s.circle(x - 0.8, y - 0.8, 1, fill="#c8a060", fill_opacity=0.5)
    # the long earlobes
    for k in (-1, 1):
        s.path(f"M{cx + k * 36},{cy - 10} Q{cx + k * 48},{cy + 4} {cx + k * 44},{cy + 28} Q{cx + k * 40},{cy + 36} {cx + k * 36},{cy + 24}Z",
               fill="#a8843e", stroke="#3a2810", stroke_width=1)
    face = smooth_closed([(cx, cy - 30), (cx + 30, cy - 24), (cx + 38, cy), (cx + 32, cy + 30), (cx + 16, cy + 44), (cx, cy + 48),
                          (cx - 16, cy + 44), (cx - 32, cy + 30), (cx - 38, cy), (cx - 30, cy - 24)])
    s.path(face, fill=s.rad(cx - 8, cy - 4, 52, [(0, "#f0d08a"), (0.5, "#c89a48"), (1, "#6a4a1c")]))
    s.begin(clip_path=pt.clip(s, face))
    # the gilt rubbed through to black lacquer where hands have held it
    for _ in range(7):
        a = g.uniform(0, 6.28)
        x, y = cx + math.cos(a) * g.uniform(28, 40), cy + 8 + math.sin(a) * g.uniform(30, 44)
        s.path(blob(g, x, y, g.uniform(4, 9), g.uniform(2, 5), 0.35, 7), fill="#1a120a", fill_opacity=fmt(g.uniform(0.3, 0.55)),
               filter=pt.blur(s, 1))
    for _ in range(14):  # crazing in the gilt
        x0, y0 = cx + g.uniform(-30, 30), cy + g.uniform(-26, 40)
        s.path(f"M{fmt(x0)},{fmt(y0)} l{fmt(g.uniform(-8, 8))},{fmt(g.uniform(3, 9))} l{fmt(g.uniform(-6, 6))},{fmt(g.uniform(2, 6))}",
               fill="none", stroke="#4a3010", stroke_width=0.7, stroke_opacity=0.7)
    s.ellipse(cx - 10, cy - 14, 18, 10, fill="#fff4d0", fill_opacity=0.35, filter=pt.blur(s, 5))  # the light on the brow
    s.ellipse(cx + 30, cy + 10, 10, 30, fill="#2a1a08", fill_opacity=0.45, filter=pt.blur(s, 6))
    s.end()
    # brows running into the nose, the urna
    for k in (-1, 1):
        s.path(f"M{cx + k * 2},{cy - 4} Q{cx + k * 12},{cy - 16} {cx + k * 28},{cy - 8}", fill="none", stroke="#3a2610",
               stroke_width=1.8, stroke_linecap="round")
    s.path(f"M{cx - 2},{cy - 4} L{cx - 4},{cy + 16} Q{cx},{cy + 20} {cx + 5},{cy + 17}", fill="none", stroke="#5a3a14",
           stroke_width=1.5)
    s.circle(cx, cy - 16, 3.2, fill=ui.VERM, stroke="#3a0c0a", stroke_width=0.8)
    # the eyes: long lids half shut, looking down at whoever holds it
    for k in (-1, 1):
        ex = cx + k * 15
        s.path(f"M{ex - 10},{cy + 2} Q{ex},{cy - 3} {ex + 10},{cy + 2} Q{ex},{cy + 6} {ex - 10},{cy + 2}Z", fill="#1a1208")
        s.path(f"M{ex - 11},{cy + 1.5} Q{ex},{cy - 4} {ex + 11},{cy + 1.5}", fill="none", stroke="#2a1a08", stroke_width=2.2,
               stroke_linecap="round")
        s.circle(ex + 1, cy + 3.4, 1.6, fill="#d8b870", fill_opacity=0.7)  # the glint under the lid
    # the tear: old black lacquer run from the left eye down the cheek
    s.path(brush([(cx - 18, cy + 6), (cx - 20, cy + 20), (cx - 19, cy + 34)], 2.4, (1, 0.8, 0.6, 0.2), 8), fill="#140c06",
           fill_opacity=0.85)
    # the smile: small, closed, the corners turned in
    s.path(f"M{cx - 9},{cy + 30} Q{cx},{cy + 34} {cx + 9},{cy + 30}", fill="none", stroke="#4a2a10", stroke_width=1.8,
           stroke_linecap="round")
    s.path(f"M{cx - 5},{cy + 35} Q{cx},{cy + 37} {cx + 5},{cy + 35}", fill="none", stroke="#fff0c0", stroke_width=1.2,
           stroke_opacity=0.4)


def lacquer_body(s, pts, col, trim, seed):
    s.path(smooth_closed(pts), fill=s.lin(0, 0, W, 0, [(0, "#050607"), (0.35, col), (0.6, col), (1, "#050607")]))
    s.path(smooth_closed(pts), fill="none", stroke=trim, stroke_width=2, stroke_opacity=0.7)
    g = rng("lac:" + seed)
    for _ in range(6):
        s.path(blob(g, g.uniform(40, 160), g.uniform(20, 140), g.uniform(8, 24), g.uniform(3, 8), 0.3, 8),
               fill=ui.BONE, fill_opacity=fmt(g.uniform(0.03, 0.07)))


def lower(name, col, trim):
    s = Svg(W, LOW, "ml" + name)
    pts = [(18, 0), (182, 0), (196, 60), (188, 130), (150, 158), (50, 158), (12, 130), (4, 60)]
    lacquer_body(s, pts, col, trim, name + "low")
    # the painted apron: a flower band in worn gold (the Buddha sits on a lotus)
    s.path("M20,60 Q100,90 180,60", fill="none", stroke=trim, stroke_width=3, stroke_opacity=0.8)
    if name == "Buddha":
        for k in range(-3, 4):
            x = 100 + k * 24
            s.path(f"M{x},{128} Q{x - 14},{104} {x},{84 + abs(k) * 3} Q{x + 14},{104} {x},{128}Z", fill="none", stroke=trim,
                   stroke_width=2, stroke_opacity=0.75)
            s.path(f"M{x},{124} V{96 + abs(k) * 3}", stroke=trim, stroke_width=1, stroke_opacity=0.5)
    else:
        for x in (60, 100, 140):
            s.circle(x, 100, 12, fill="none", stroke=trim, stroke_width=2, stroke_opacity=0.7)
            s.circle(x, 100, 4, fill=trim, fill_opacity=0.7)
    if name == "Daughter":
        g = rng("dlow")
        for _ in range(9):
            x0, y0 = g.uniform(20, 170), g.uniform(20, 140)
            s.path(f"M{fmt(x0)},{fmt(y0)} l{fmt(g.uniform(8, 30))},{fmt(g.uniform(-10, 10))}", stroke=ui.INK2,
                   stroke_width=fmt(g.uniform(1, 2.2)), stroke_opacity=0.7)
    s.rect(0, 0, W, 6, fill="#000", fill_opacity=0.6)
    return s


def upper(name, col, trim):
    s = Svg(W, UP, "mu" + name)
    pts = [(100, 4), (150, 14), (178, 60), (186, 120), (196, 210), (4, 210), (14, 120), (22, 60), (50, 14)]
    lacquer_body(s, pts, col, trim, name + "up")
    if name == "Buddha":
        buddha_face(s, 100, 86)
    else:
        # a headscarf line, then the face
        s.path("M30,120 Q100,150 170,120", fill="none", stroke=trim, stroke_width=3, stroke_opacity=0.8)
        face(s, 100, 82, 38, name, scratched=(name == "Daughter"))
        if name == "Dad":
            s.path("M66,50 Q100,30 134,50", fill="none", stroke=ui.INK, stroke_width=8, stroke_linecap="round")
        if name == "Mom":
            s.path(smooth_closed([(60, 60), (100, 36), (140, 60), (134, 46), (100, 28), (66, 46)]), fill=ui.INK)
    # the rim that slides over the lower half
    s.rect(6, 196, 188, 24, fill="#000", fill_opacity=0.35)
    s.rect(6, 196, 188, 3, fill=trim, fill_opacity=0.7)
    return s


def framed(photo, w, h):
    """A DollImage canvas (200 x 300) with `photo` (w x h) standing in the middle."""
    s = Svg(200, 300, "di")
    k = 150 / w
    x, y = (200 - w * k) / 2, (300 - h * k) / 2
    s.rect(x + 4, y + 6, w * k, h * k, fill="#000", fill_opacity=0.5)
    s.add(f'<g transform="translate({fmt(x)},{fmt(y)}) scale({round(k, 3)})">{photo.inner()}</g>')
    return s


def torn_photo():
    p = desk.photo_girl()
    # the face torn away: a ragged white tear across the top third
    g = rng("tear")
    pts = [(0, 0), (desk.PW, 0), (desk.PW, 60)]
    x = desk.PW
    while x > 0:
        x -= g.uniform(10, 22)
        pts.append((max(0, x), g.uniform(70, 115)))
    pts.append((0, 80))
    p.path("M" + " L".join(f"{fmt(a)},{fmt(b)}" for a, b in pts) + "Z", fill="#0b0c0f")
    p.path("M" + " L".join(f"{fmt(a)},{fmt(b + 2)}" for a, b in pts[3:]), fill="none", stroke=ui.BONE, stroke_width=3)
    return framed(p, desk.PW, desk.PH)


def family_photo():
    return framed(desk.photo_family(), desk.PW, desk.PH)


def tips_button():
    """The folded card lying on the shelf: tap it to read it."""
    s = Svg(120, 120, "mtb")
    s.begin(transform="rotate(-6 60 62)")
    s.rect(24, 20, 80, 96, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 4))
    pt.paper(s, 20, 14, 80, 96, "dolltipbtn", base="#ddd0ae", edge=0.4, stain=0.3)
    pt.vtext(s, 72, 22, "物归其位", 15, pt.INK, pt.BRUSH, gap=1.05)
    pt.vtext(s, 50, 22, "人归其家", 15, pt.INK, pt.BRUSH, gap=1.05)
    pt.seal(s, 84, 96, 18, "满", seed="dolltip")
    s.end()
    return s


def tips_card():
    """The card in the shelf, read close: the line brushed on it."""
    s = Svg(560, 360, "mtc")
    ui.lacquer(s, 0, 0, 560, 360, "dollcard")
    s.rect(34, 36, 500, 300, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 5))
    pt.paper(s, 30, 30, 500, 300, "dollcardpaper", base="#e0d4b4", edge=0.45, stain=0.3)
    pt.text(s, 280, 168, "物归其位，", 58, pt.INK, pt.BRUSH, ink=True)
    pt.text(s, 296, 248, "人归其家。", 58, pt.INK, pt.BRUSH, ink=True)
    pt.seal(s, 470, 282, 44, "周满", seed="dollcardseal")
    return s


def thread():
    s = Svg(4, 100, "mth")
    s.rect(1, 0, 2, 100, fill=ui.GOLD2, fill_opacity=0.8)
    return s


SPRITES = {"background": shelf_background, "tips_button": tips_button, "tips_card": tips_card, "thread": thread}
for _d in DOLLS:
    SPRITES[_d[0].lower() + "_low"] = (lambda d=_d: lower(d[0], d[1], d[2]))
    SPRITES[_d[0].lower() + "_up"] = (lambda d=_d: upper(d[0], d[1], d[2]))

_FINISH = {"background": dict(lights=[(360, 700, 800, "#e8993d", 0.12)], vignette=0.6)}
SPRITES = {k: pt.finished(v, seed=ATLAS + str(k), **_FINISH.get(k, {})) for k, v in SPRITES.items()}


def doll_node(d):
    name, _, _, scale, x, shelf, number, inp, out = d
    key = name.lower()
    # standing on its board: the picture's y runs down from the top edge
    pos = (x, round(800 - SHELVES[shelf] + DOLL_FOOT * scale, 1))
    return node(name + "Doll", pos=pos, size=(W, 420), scale=scale,
                comps=[hit_area(), button(),
                       {"type": "DollObj", "targetVarIndex": number, "inputItem": inp, "outputItem": out}],
                children=[
                    node("LowDoll", pos=(0, -100), size=(W, LOW), comps=[image(f"{ATLAS}/{key}_low", raycast=False)]),
                    node("ItemImage", pos=(0, 20), size=(200, 300), active=False, comps=[image(raycast=False)]),
                    node("UpDoll", pos=(0, 0), size=(W, UP), comps=[image(f"{ATLAS}/{key}_up", raycast=False)],
                         children=[node("Head", pos=(0, 106), size=(2, 2))]),
                    node("Thread", size=(4, 100), comps=[image(f"{ATLAS}/thread", raycast=False),
                                                        {"type": "DollLine", "startPos": name + "Doll/UpDoll/Head", "lineLength": 48}]),
                ])


def template():
    return node("MatryoshkaDollObj", size=(720, 1600), comps=[image(f"{ATLAS}/background"), {"type": "MatryoshkaDoll"}],
                children=[doll_node(d) for d in DOLLS] + [
                    node("TipsBtn", pos=(-260, -470), size=(120, 120), comps=[image(f"{ATLAS}/tips_button"), button()]),
                    close_button(pos=(290, -470)),  # the father's lid rises where the others have it
                    node("TipsObj", pos=(0, 80), size=(720, 1600), active=False, comps=[image(color="#000000A0")],
                         children=[node("Card", size=(560, 360), comps=[image(f"{ATLAS}/tips_card")], children=[
                             node("ExitTipsBtn", pos=(250, 150), size=(88, 88), comps=[image("UI/button_close"), button()]),
                         ])]),
                ])


def main():
    ui.write_atlas(ATLAS, SPRITES)
    ui.write("DollImage", "10", torn_photo())
    ui.write("DollImage", "110", family_photo())
    write_template("MatryoshkaDollObj", template())
    print(f"wrote {len(SPRITES)} sprites under assets/sprites/{ATLAS}, 2 under DollImage and the template")
    return 0


if __name__ == "__main__":
    sys.exit(main())

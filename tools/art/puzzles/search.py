#!/usr/bin/env python3
"""The witch's bedroom carpet, where five things are hidden in the pattern:

    python3 tools/art/puzzles/search.py             # writes assets/sprites/Search/
    python3 tools/art/puzzles/search.py --template  # writes assets/templates/ObjectSearchObj.json

`room` (720 x 1000) is the corner of the bedroom: the wooden letter box on
the wall and the red carpet on the floor. `closeup` (660 x 900) is the carpet
seen from above; each hidden thing is woven into it in the pattern's own
dull gold, and `found<i>` is the same thing lit, laid exactly over it once
tapped. Every hidden thing is drawn from its outline in HIDDEN, and the same
outline is its tap area in the template, so what the finger finds is what
the eye finds. `list` is the slip naming the five; `tick` marks a name.
Deterministic.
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
from svgkit import Svg, brush, fmt, rng  # noqa: E402

ATLAS = "Search"
RW, RH = 720, 1000          # the room picture
ROOM_POS = (0, 120)
CW, CH = 660, 900           # the close-up
CLOSEUP_POS = (0, 90)
LIST_W, LIST_H = 680, 190
LIST_POS = (0, -540)
MAILBOX = (80, 150, 220, 290)   # x, y, w, h in the room picture
CARPET = (60, 600, 600, 330)    # the carpet's bounding box in the room picture
WOOL, WOOL2, WOOL3 = "#4a1a14", "#2e0f0c", "#6a2a1e"
WEAVE_GOLD = "#8a6a3a"


def _rot(pts, deg, cx, cy):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(round(cx + x * c - y * s), round(cy + x * s + y * c)) for x, y in pts]


def _circle(r, n=16):
    return [(r * math.cos(2 * math.pi * k / n), r * math.sin(2 * math.pi * k / n)) for k in range(n)]


# The hidden things: name on the list, centre in the close-up (y down),
# and outline (the close-up's pixels, y down). Told in docs/story.md section 14.
SCISSORS = [(-26, -118), (-14, -118), (0, -34), (14, -118), (26, -118), (10, 4), (30, 28), (58, 44), (62, 78),
            (42, 98), (14, 84), (0, 44), (-14, 84), (-42, 98), (-62, 78), (-58, 44), (-30, 28), (-10, 4)]
FIGURE = [(-16, -104), (16, -104), (26, -86), (18, -66), (8, -60), (50, -50), (74, -22), (60, -12), (30, -28),
          (32, 20), (56, 92), (-56, 92), (-32, 20), (-30, -28), (-60, -12), (-74, -22), (-50, -50), (-8, -60),
          (-18, -66), (-26, -86)]
LOCK = [(-64, -22), (-44, -48), (-14, -40), (0, -50), (14, -40), (44, -48), (64, -22), (58, 18), (32, 44), (0, 56),
        (-32, 44), (-58, 18)]
CANDLE = [(-82, -17), (82, -17), (82, 17), (-82, 17)]
HIDDEN = [
    ("铜钱", (150, 176), _rot(_circle(46), 0, 150, 176)),
    ("剪刀", (508, 214), _rot(SCISSORS, 28, 508, 214)),
    ("纸人", (176, 560), _rot(FIGURE, -8, 176, 560)),
    ("长命锁", (488, 612), _rot(LOCK, 12, 488, 612)),
    ("红烛", (330, 806), _rot(CANDLE, -14, 330, 806)),
]


def _bbox(pts, pad=14):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad


def _d(pts):
    return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + "Z"


def _thing(s, i, lit, ox=0, oy=0):
    """Draws hidden thing i at its place, shifted by (ox, oy): in the weave's
    dull gold, or lit as the finger finds it."""
    name, (cx, cy), outline = HIDDEN[i]
    cx, cy = cx + ox, cy + oy
    pts = [(x + ox, y + oy) for x, y in outline]
    line = ui.GLOW if lit else WEAVE_GOLD
    body = "#c9a25a" if lit else WOOL3
    op = 1.0 if lit else 0.45
    if lit:
        s.path(_d(pts), fill=pt.AMBER, fill_opacity=0.45, filter=pt.blur(s, 9))
    if i == 0:  # a square-holed coin
        s.circle(cx, cy, 44, fill=body, fill_opacity=op, stroke=line, stroke_width=4, stroke_opacity=op)
        s.rect(cx - 12, cy - 12, 24, 24, fill=WOOL2, stroke=line, stroke_width=3, stroke_opacity=op)
        for ch, deg in zip("乾隆通宝", (-90, 90, 0, 180)):  # read top, bottom, right, left
            a = math.radians(deg)
            pt.text(s, cx + 28 * math.cos(a), cy + 28 * math.sin(a) + 7, ch, 18, line, pt.PRINT, op=op,
                    weight="bold")
    elif i == 1:  # scissors: two blades and two ring handles round the rivet
        a = math.radians(28)
        def at(x, y):
            return cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)
        for side in (-1, 1):
            tip, root1, root2 = at(20 * side, -116), at(-8 * side, 2), at(10 * side, 6)
            s.path(_d([tip, root1, root2]), fill=body, fill_opacity=op, stroke=line, stroke_width=2.5,
                   stroke_opacity=op)
            hx, hy = at(38 * side, 66)
            s.circle(hx, hy, 24, fill="none", stroke=line, stroke_width=9, stroke_opacity=op)
            s.path(f"M{fmt(root2[0])},{fmt(root2[1])} L{fmt(hx)},{fmt(hy)}", stroke=line, stroke_width=8,
                   stroke_opacity=op)
        rx, ry = at(0, 0)
        s.circle(rx, ry, 6, fill=line, fill_opacity=op)
    elif i == 2:  # a paper figure cut for a burning, arms held out
        s.path(_d(pts), fill=body, fill_opacity=op, stroke=line, stroke_width=3, stroke_opacity=op)
        hx, hy = _rot([(0, -84)], -8, cx, cy)[0]
        s.circle(hx, hy, 5, fill=WOOL2, fill_opacity=op)
        for k in (-1, 1):
            ex, ey = _rot([(k * 8, -88)], -8, cx, cy)[0]
            s.circle(ex, ey, 3.5, fill=WOOL2)
        for yy in (30, 52, 74):
            p1, p2 = _rot([(-34, yy), (34, yy)], -8, cx, cy)
            s.path(f"M{fmt(p1[0])},{fmt(p1[1])} L{fmt(p2[0])},{fmt(p2[1])}", stroke=WOOL2, stroke_width=3,
                   stroke_dasharray="6 5", stroke_opacity=op)
    elif i == 3:  # a child's longevity lock on its chain
        chain = _rot([(-44, -48), (-30, -88), (0, -100), (30, -88), (44, -48)], 12, cx, cy)
        s.path("M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in chain), fill="none", stroke=line,
               stroke_width=3, stroke_dasharray="5 3", stroke_opacity=op)
        s.path(_d(pts), fill=body, fill_opacity=op, stroke=line, stroke_width=3, stroke_opacity=op)
        inner = [(x * 0.78 + cx * 0.22, y * 0.78 + cy * 0.22) for x, y in pts]
        s.path(_d(inner), fill="none", stroke=line, stroke_width=1.5, stroke_opacity=op)
        s.begin(transform=f"rotate(12 {fmt(cx)} {fmt(cy)})")
        pt.text(s, cx, cy + 12, "长命", 30, WOOL2 if lit else line, pt.PRINT, op=op, weight="bold")
        s.end()
    else:  # a red candle lying on its side, wick to the left
        s.begin(transform=f"rotate(-14 {fmt(cx)} {fmt(cy)})")
        s.rect(cx - 80, cy - 15, 160, 30, rx=6, fill=pt.VERM if lit else WOOL3, fill_opacity=op, stroke=line,
               stroke_width=3, stroke_opacity=op)
        s.rect(cx - 80, cy - 15, 160, 9, rx=4, fill="#fff", fill_opacity=0.22 if lit else 0.06)
        s.path(f"M{fmt(cx - 80)},{fmt(cy)} l-12,-3", stroke=ui.INK if lit else line, stroke_width=3,
               stroke_opacity=op)
        for k, ch in enumerate("囍"):
            pt.text(s, cx + 30, cy + 11, ch, 28, pt.GLOW if lit else line, pt.PRINT, op=op)
        s.end()


def closeup():
    s = Svg(CW, CH, "sc")
    s.rect(0, 0, CW, CH, fill=s.rad(CW / 2, CH * 0.45, CH * 0.7, [(0, WOOL), (0.7, WOOL2), (1, "#1a0807")]))
    pt.mottle(s, 0, 0, CW, CH, "searchwool", "#000", 0.35, 0.02)
    # the border: a key-fret band between two gold lines
    for inset, wdt in ((18, 3), (62, 2)):
        s.rect(inset, inset, CW - 2 * inset, CH - 2 * inset, fill="none", stroke=WEAVE_GOLD, stroke_width=wdt,
               stroke_opacity=0.7)
    step = 44
    for x in range(30, CW - 40, step):
        for y in (28, CH - 56):
            s.path(f"M{x},{y + 24} v-18 h26 v12 h-14 v-6", fill="none", stroke=WEAVE_GOLD, stroke_width=3,
                   stroke_opacity=0.55)
    for y in range(74, CH - 80, step):
        for x in (28, CW - 56):
            s.path(f"M{x + 24},{y} h-18 v26 h12 v-14 h-6", fill="none", stroke=WEAVE_GOLD, stroke_width=3,
                   stroke_opacity=0.55)
    # the middle: a lobed medallion and four corner sprays, and small flowers
    # strewn over the field, the weave the hidden things lose themselves in
    mx, my = CW / 2, CH * 0.44
    lobes = []
    for k in range(48):
        a = 2 * math.pi * k / 48
        r = 120 + 16 * math.cos(8 * a)
        lobes.append((mx + r * math.cos(a) * 0.9, my + r * math.sin(a) * 1.15))
    s.path(_d(lobes), fill=WOOL3, fill_opacity=0.5, stroke=WEAVE_GOLD, stroke_width=3, stroke_opacity=0.6)
    s.circle(mx, my, 52, fill=WOOL2, stroke=WEAVE_GOLD, stroke_width=2.5, stroke_opacity=0.6)
    pt.text(s, mx, my + 22, "福", 64, WEAVE_GOLD, pt.PRINT, op=0.6, weight="bold")
    g = rng("searchflowers")
    for k in range(60):
        x, y = g.uniform(90, CW - 90), g.uniform(90, CH - 90)
        if math.hypot((x - mx) / 1.0, (y - my) / 1.2) < 160:
            continue
        r = g.uniform(7, 14)
        for p in range(5):
            a = 2 * math.pi * p / 5 + g.uniform(0, 1)
            s.circle(x + r * math.cos(a), y + r * math.sin(a), r * 0.55, fill=WEAVE_GOLD, fill_opacity=0.28)
        s.circle(x, y, r * 0.4, fill=WOOL3, fill_opacity=0.6)
    for cx, cy, rot in ((120, 120, 45), (CW - 120, 120, 135), (120, CH - 120, -45), (CW - 120, CH - 120, -135)):
        for k in range(3):
            a = math.radians(rot + (k - 1) * 35)
            s.path(brush([(cx, cy), (cx + 40 * math.cos(a), cy + 40 * math.sin(a)),
                          (cx + 70 * math.cos(a + 0.3), cy + 70 * math.sin(a + 0.3))], 7),
                   fill=WEAVE_GOLD, fill_opacity=0.3)
    for i in range(len(HIDDEN)):
        _thing(s, i, False)
    # worn patches and the pile's sheen under a lamp at the top right
    pt.mottle(s, 0, 0, CW, CH, "searchwear", "#1a0807", 0.3, 0.006)
    pt.glow(s, CW * 0.7, CH * 0.2, 700, ui.AMBER, 0.1)
    pt.grain(s, 0, 0, CW, CH, "searchgrain", 0.16, 1.4)
    pt.vignette(s, CW, CH, 0.55)
    return s


def found(i):
    x0, y0, x1, y1 = _bbox(HIDDEN[i][2], 24)
    s = Svg(x1 - x0, y1 - y0, f"sf{i}")
    _thing(s, i, True, -x0, -y0)
    return s


def room():
    s = Svg(RW, RH, "sr")
    # plaster wall, skirting and the floorboards going back
    s.rect(0, 0, RW, 560, fill=s.lin(0, 0, 0, 560, [(0, "#15181d"), (1, "#2a2622")]))
    pt.mottle(s, 0, 0, RW, 560, "searchwall", "#3b3530", 0.4, 0.01)
    s.rect(0, 540, RW, 24, fill="#1a130e")
    s.rect(0, 564, RW, RH - 564, fill=s.lin(0, 564, 0, RH, [(0, "#1e1712"), (1, "#2e2219")]))
    for k in range(-6, 14):
        x = RW / 2 + k * 70
        s.path(f"M{fmt(RW / 2 + k * 30)},564 L{fmt(x)},{RH}", stroke="#0e0a07", stroke_width=3, stroke_opacity=0.8)
    pt.wood_grain(s, 0, 564, RW, RH - 564, "searchfloor", "#000", 0.35)
    # moonlight through the window at the right falls across the floor
    pt.light_cone(s, 640, 80, 420, 900, 40, 190, "#b9c4d0", 0.12, 30)
    s.rect(560, 70, 130, 200, fill="#0b0c0f", stroke="#3a2e22", stroke_width=8)
    s.path("M625,70 V270 M560,170 H690", stroke="#3a2e22", stroke_width=6)
    pt.glow(s, 625, 170, 180, "#b9c4d0", 0.16)
    # the letter box: weathered green wood, 信 painted on, letters crammed in
    x, y, w, h = MAILBOX
    s.rect(x + 8, y + 12, w, h, rx=8, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 8))
    s.rect(x, y, w, h, rx=8, fill=s.lin(x, y, x + w, y, [(0, "#24342c"), (0.5, "#31473b"), (1, "#1a2620")]))
    pt.wood_grain(s, x, y, w, h, "searchbox", "#000", 0.4, vertical=True)
    s.path(f"M{x - 8},{y + 8} L{x + w / 2},{y - 30} L{x + w + 8},{y + 8}Z", fill="#1a2620", stroke="#0b0c0f",
           stroke_width=3)
    s.rect(x + 30, y + 40, w - 60, 16, rx=4, fill="#0b0806")
    g = rng("searchletters")
    for k in range(6):
        lx = x + 40 + k * 24 + g.uniform(-4, 4)
        s.rect(lx, y + 10 + g.uniform(0, 12), 30, 44, fill=pt.PAPER if k % 2 else pt.PAPER2,
               transform=f"rotate({fmt(g.uniform(-14, 14))} {fmt(lx + 15)} {y + 40})", stroke="#5a4a30",
               stroke_width=1)
    pt.text(s, x + w / 2, y + 170, "信", 84, "#c9b27c", pt.BRUSH, op=0.75)
    pt.text(s, x + w / 2, y + 240, "冯宅", 32, "#c9b27c", pt.BRUSH, op=0.55)
    s.rect(x, y, w, h, rx=8, fill="none", stroke="#0b0c0f", stroke_width=3)
    # the carpet in perspective: narrower at the back
    cx, cy, cw, chh = CARPET
    quad = [(cx + 70, cy), (cx + cw - 70, cy), (cx + cw, cy + chh), (cx, cy + chh)]
    s.path(_d([(a + 10, b + 14) for a, b in quad]), fill="#000", fill_opacity=0.6, filter=pt.blur(s, 10))
    s.path(_d(quad), fill=s.lin(0, cy, 0, cy + chh, [(0, WOOL2), (1, WOOL)]))
    inset = [(cx + 88, cy + 16), (cx + cw - 88, cy + 16), (cx + cw - 22, cy + chh - 18), (cx + 22, cy + chh - 18)]
    s.path(_d(inset), fill="none", stroke=WEAVE_GOLD, stroke_width=3, stroke_opacity=0.6)
    s.ellipse(cx + cw / 2, cy + chh / 2 + 10, 130, 70, fill=WOOL3, fill_opacity=0.6, stroke=WEAVE_GOLD,
              stroke_width=2.5, stroke_opacity=0.55)
    pt.text(s, cx + cw / 2, cy + chh / 2 + 30, "福", 56, WEAVE_GOLD, pt.PRINT, op=0.5, weight="bold")
    pt.mottle(s, cx, cy, cw, chh, "searchrug", "#000", 0.3, 0.02)
    for k in range(16):  # the fringe
        fx = cx + 8 + k * (cw - 16) / 15
        s.path(f"M{fmt(fx)},{cy + chh} v16", stroke=pt.PAPER2, stroke_width=2.5, stroke_opacity=0.6)
    # the bed's foot at the left edge, a quilt spilling over
    s.path(f"M0,420 L150,440 L170,{RH} L0,{RH}Z", fill="#15110d")
    s.path("M0,430 C60,420 120,450 150,470 L140,620 C90,600 40,610 0,620Z", fill="#2a1a16")
    pt.wood_grain(s, 0, 420, 170, 200, "searchquilt", "#000", 0.3)
    pt.glow(s, 360, 760, 520, ui.AMBER, 0.08)
    pt.grain(s, 0, 0, RW, RH, "searchroom", 0.14)
    pt.vignette(s, RW, RH, 0.6)
    return s


def folded():
    """The carpet's corner turned back once the search is done."""
    n = 170
    s = Svg(n, n, "sd")
    s.path(f"M{n},0 L{n},{n} L0,0Z", fill="#000", fill_opacity=0.55, filter=pt.blur(s, 6))
    s.path(f"M{n - 6},6 L{n - 6},{n - 20} L20,6Z", fill=s.lin(0, 0, n, n, [(0, "#8a7654"), (1, "#5a4a30")]))
    for k in range(8):
        s.path(f"M{40 + k * 16},8 L{n - 8},{n - 36 - k * 16}", stroke="#3a2e20", stroke_width=1.5, stroke_opacity=0.6)
    pt.grain(s, 0, 0, n, n, "searchfold", 0.12)
    return s


def paper_list():
    s = Svg(LIST_W, LIST_H, "sl")
    pt.paper(s, 10, 10, LIST_W - 20, LIST_H - 20, "searchlist", edge=0.45)
    pt.text(s, LIST_W / 2, 52, "娘藏在毯子花里的五样", 26, pt.INK_BROWN, pt.HAND, op=0.75)
    for i, (name, _, _) in enumerate(HIDDEN):
        x = _entry_x(i) + LIST_W / 2
        pt.text(s, x, 128, name, 34 if len(name) < 3 else 30, pt.INK, pt.HAND, ink=True)
    pt.grain(s, 0, 0, LIST_W, LIST_H, "searchlistgrain", 0.08)
    return s


def tick():
    n = 96
    s = Svg(n, n, "st")
    s.path(brush([(16, 50), (34, 70), (44, 76), (62, 44), (84, 16)], 11), fill=pt.VERM, fill_opacity=0.92,
           filter=pt.rough(s, 1.5, 0.3, 4))
    return s


def _entry_x(i):
    return (i - 2) * 128


SPRITES = {"room": room, "closeup": closeup, "folded": folded, "list": paper_list, "tick": tick}
SPRITES.update({f"found{i}": (lambda i=i: found(i)) for i in range(len(HIDDEN))})


# --- the template -------------------------------------------------------------

def template():
    import panelkit as pk
    img = lambda name, **kw: pk.image(f"{ATLAS}/{name}", **kw)  # noqa: E731

    def room_local(x, y):  # room picture to panel coordinates
        return (x - RW / 2 + ROOM_POS[0], RH / 2 - y + ROOM_POS[1])

    mx, my, mw, mh = MAILBOX
    cx, cy, cw, chh = CARPET
    hidden = []
    for i, (_, _, outline) in enumerate(HIDDEN):
        x0, y0, x1, y1 = _bbox(outline, 24)
        ncx, ncy = (x0 + x1) / 2, (y0 + y1) / 2
        flat = []
        for x, y in outline:  # close-up pixels to this node's own space (y up)
            flat += [round(x - ncx), round(ncy - y)]
        hidden.append(pk.node(f"Thing{i}", pos=(ncx - CW / 2, CH / 2 - ncy), size=(x1 - x0, y1 - y0), comps=[
            img(f"found{i}", raycast=False), {"type": "PolygonArea", "outline": flat}]))
    entries = [pk.node(f"Entry{i}", pos=(_entry_x(i), -28), size=(120, 120), children=[
        pk.node("Tick", pos=(26, 22), size=(80, 80), active=False, comps=[img("tick", raycast=False)])])
        for i in range(len(HIDDEN))]
    tree = pk.node("ObjectSearchObj", size=(720, 1600),
                   comps=[pk.image(color="#000000E6"), {"type": "ObjectSearchGame"}], children=[
        pk.node("Room", pos=ROOM_POS, size=(RW, RH), comps=[img("room", raycast=False)]),
        pk.node("MailboxBtn", pos=room_local(mx + mw / 2, my + mh / 2 - 10), size=(mw + 20, mh + 40),
                comps=[pk.hit_area(), pk.button()]),
        pk.node("CarpetBtn", pos=room_local(cx + cw / 2, cy + chh / 2), size=(cw, chh),
                comps=[pk.hit_area(), pk.button()], children=[
            pk.node("Done", pos=(cw / 2 - 135, chh / 2 - 85), size=(170, 170), active=False,
                    comps=[img("folded", raycast=False)])]),
        pk.node("Carpet", pos=CLOSEUP_POS, size=(CW, CH), active=False, comps=[img("closeup")], children=[
            pk.node("Hidden", size=(CW, CH), children=hidden)]),
        pk.node("Objects", pos=LIST_POS, size=(LIST_W, LIST_H), comps=[img("list", raycast=False)], children=entries),
        pk.close_button(),
    ])
    pk.write_template("ObjectSearchObj", tree)


def main():
    if "--template" in sys.argv[1:]:
        template()
        return 0
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

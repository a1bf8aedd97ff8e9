#!/usr/bin/env python3
"""The side hall's pile of shards, and the white vase they make:

    python3 tools/art/puzzles/vasepicture.py             # writes assets/sprites/VasePicture/
    python3 tools/art/puzzles/vasepicture.py --template  # writes assets/templates/VasePicturePuzzleObj.json

The vase is the mended one of the hall of vases (`vases.py`, shape 2 with
its lotus), drawn 2.5 times as large and cut by seven cracks into `frag0`
... `frag6`; each fragment is its piece's bounding box, so its centre is
where it sits in the whole vase. `guide` is the cloth they are laid out on,
the vase's outline and its seven pieces chalked on it; `hall` the side hall
with its closed door and the low table; `pile` the shards heaped on it.
Deterministic.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
import vases  # noqa: E402
from svgkit import Svg, blob, fmt, rng  # noqa: E402

ATLAS = "VasePicture"
K = 2.5
GW, GH = int(vases.VW * K), int(vases.VH * K)   # 300 x 700
GUIDE_POS = (0, 210)
HALL_W, HALL_H = 720, 1280
HALL_Y = 40
# where the fragments lie before they are put together (panel-local)
START = [(-262, 430), (262, 430), (-262, 110), (262, 110), (-200, -290), (0, -330), (200, -290)]


def _cuts():
    """The seven pieces as polygons in the whole vase's picture (GW x GH)."""
    g = rng("vasecuts")
    ys = [0, 215, 380, 530, GH]
    mid = GW / 2

    def row(i, y):
        straight = i in (0, len(ys) - 1)
        pts = [(-20 + (GW + 40) * k / 6, y + (g.uniform(-14, 14) if 0 < k < 6 and not straight else 0))
               for k in range(7)]
        pts[3] = (mid, pts[3][1])
        return pts
    rows = [row(i, y) for i, y in enumerate(ys)]
    pieces = [rows[0] + list(reversed(rows[1]))]  # the neck and lip: one piece
    for b in range(1, 4):
        top, bot = rows[b], rows[b + 1]
        t, u = top[3], bot[3]
        split = [t] + [(mid + g.uniform(-16, 16), t[1] + (u[1] - t[1]) * k / 3) for k in (1, 2)] + [u]
        left = top[:4] + split[1:3] + list(reversed(bot[:4]))
        right = top[3:] + list(reversed(bot[3:])) + list(reversed(split[1:3]))
        pieces += [left, right]
    return pieces


def _inside(poly, x, y):
    c = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            c = not c
    return c


def _outline_points():
    """The vase's outline at K x as a polygon (its curves sampled)."""
    import re
    toks = re.findall(r"[MLCZ]|-?\d+(?:\.\d+)?", vases._outline(vases.MISSING))
    pts, i, cur, cmd = [], 0, (0, 0), None
    while i < len(toks):
        t = toks[i]
        if t in "MLCZ":
            cmd = t
            i += 1
            continue
        if cmd in ("M", "L"):
            cur = (float(toks[i]), float(toks[i + 1]))
            pts.append(cur)
            i += 2
        elif cmd == "C":
            c1 = (float(toks[i]), float(toks[i + 1]))
            c2 = (float(toks[i + 2]), float(toks[i + 3]))
            e = (float(toks[i + 4]), float(toks[i + 5]))
            for k in range(1, 13):
                tt = k / 12
                a, b, c, d = (1 - tt) ** 3, 3 * (1 - tt) ** 2 * tt, 3 * (1 - tt) * tt ** 2, tt ** 3
                pts.append((a * cur[0] + b * c1[0] + c * c2[0] + d * e[0], a * cur[1] + b * c1[1] + c * c2[1] + d * e[1]))
            cur = e
            i += 6
        else:
            i += 1
    return [(x * K, y * K) for x, y in pts]


def _d(poly):
    return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in poly) + "Z"


def _bbox(poly):
    xs = [max(0, min(GW, x)) for x, _ in poly]
    ys = [max(0, min(GH, y)) for _, y in poly]
    return min(xs), min(ys), max(xs), max(ys)


PIECES = _cuts()


def _whole_vase(s):
    """The whole vase at K x, drawn into `s` at its origin."""
    inner = vases.vase(vases.MISSING, 0).inner()
    s.add(f'<g transform="scale({K})">{inner}</g>')


_BOXES = {}


def piece_box(i):
    """The bounding box of piece i where it is vase (the cut bands are wider
    than the vase)."""
    if i not in _BOXES:
        outline = _outline_points()
        xs, ys = [], []
        for y in range(0, GH + 1, 3):
            for x in range(0, GW + 1, 3):
                if _inside(PIECES[i], x, y) and _inside(outline, x, y):
                    xs.append(x)
                    ys.append(y)
        _BOXES[i] = (max(0, min(xs) - 3), max(0, min(ys) - 3), min(GW, max(xs) + 3), min(GH, max(ys) + 3))
    return _BOXES[i]


def frag(i):
    x0, y0, x1, y1 = piece_box(i)
    w, h = max(1, round(x1 - x0)), max(1, round(y1 - y0))
    s = Svg(w, h, f"vpf{i}")
    s.begin(transform=f"translate({fmt(-x0)},{fmt(-y0)})", clip_path=pt.clip(s, _d(PIECES[i])))
    _whole_vase(s)
    s.end()
    # the broken edge catches the light
    s.path(_d([(x - x0, y - y0) for x, y in PIECES[i]]), fill="none", stroke="#fff", stroke_width=1.5,
           stroke_opacity=0.35, clip_path=pt.clip(s, _d([(x - x0, y - y0) for x, y in PIECES[i]])))
    return s


def guide():
    """The cloth the shards are laid out on, the vase chalked on it."""
    s = Svg(GW + 60, GH + 60, "vpg")
    s.rect(0, 0, GW + 60, GH + 60, rx=10, fill=s.lin(0, 0, 0, GH + 60, [(0, "#2a2420"), (1, "#16120f")]))
    pt.mottle(s, 0, 0, GW + 60, GH + 60, "vpcloth", "#000", 0.35, 0.03)
    s.begin(transform=f"translate(30,30) scale({K})")
    s.path(vases._outline(vases.MISSING), fill="#d8c9a6", fill_opacity=0.06, stroke="#d8c9a6", stroke_width=1.2,
           stroke_opacity=0.55, stroke_dasharray="4 3")
    s.end()
    s.begin(transform="translate(30,30)", clip_path=pt.clip(s, _scaled_outline()))
    for p in PIECES:
        s.path(_d(p), fill="none", stroke="#d8c9a6", stroke_width=1.5, stroke_opacity=0.35, stroke_dasharray="6 5")
    s.end()
    return s


def _scaled_outline():
    import re
    d = vases._outline(vases.MISSING)
    return re.sub(r"-?\d+(?:\.\d+)?", lambda m: fmt(float(m.group()) * K), d)


def hall():
    s = Svg(HALL_W, HALL_H, "vph")
    W, H = HALL_W, HALL_H
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H, [(0, "#15171b"), (1, "#0c0d10")]))
    pt.mottle(s, 0, 0, W, H, "vphwall", "#3b4553", 0.35, 0.01)
    s.rect(0, 960, W, H - 960, fill=s.lin(0, 960, 0, H, [(0, "#1e1812"), (1, "#0a0806")]))
    pt.wood_grain(s, 0, 960, W, H - 960, "vphfloor", "#000", 0.4)
    # the door on the left: shut, a paper seal across it
    s.rect(40, 330, 250, 630, fill=s.lin(40, 0, 290, 0, [(0, "#2a1410"), (1, "#140806")]), stroke="#000",
           stroke_width=4)
    pt.wood_grain(s, 40, 330, 250, 630, "vphdoor", "#000", 0.45, vertical=True)
    s.rect(56, 350, 218, 590, fill="none", stroke=ui.GOLD2, stroke_width=3, stroke_opacity=0.6)
    s.circle(250, 660, 12, fill="#6f5a36")
    s.path("M60,600 L270,560 L272,600 L62,640Z", fill="#d8c9a6", fill_opacity=0.85)
    pt.text(s, 166, 612, "封", 34, ui.VERM2, pt.BRUSH, rotate=-11)
    # the empty shrine niche above the table: a ring on its shelf where a
    # vase stood, a faded red curtain pulled aside
    s.rect(400, 300, 240, 300, fill="#08080a", stroke=ui.GOLD2, stroke_width=5)
    s.path("M400,300 L470,300 C450,380 440,480 430,600 L400,600Z", fill=ui.VERM2, fill_opacity=0.55)
    pt.mottle(s, 400, 300, 80, 300, "vphcurtain", "#1e0907", 0.5, 0.04)
    s.rect(390, 590, 260, 18, fill="#2a1c12")
    s.ellipse(540, 592, 34, 7, fill="none", stroke="#8a7654", stroke_width=2, stroke_opacity=0.7)
    s.path("M380,300 L520,240 L660,300Z", fill="#1a110a", stroke=ui.GOLD2, stroke_width=3)
    pt.text(s, 520, 288, "神", 30, ui.GOLD, pt.BRUSH, op=0.6)
    # the low table on the right, lit by a candle
    s.rect(330, 830, 360, 30, fill=s.lin(0, 830, 0, 860, [(0, "#4a3220"), (1, "#1a110a")]))
    s.rect(350, 860, 18, 110, fill="#140d08")
    s.rect(652, 860, 18, 110, fill="#140d08")
    s.path("M360,830 L364,790 C364,770 432,770 432,790 L436,830Z", fill="#5a4526", stroke="#241a0e", stroke_width=2)
    s.ellipse(398, 788, 36, 8, fill="#3a2c18")
    for k in range(3):
        s.path(f"M{390 + k * 8},{786} C{384 + k * 8},{740} {404 + k * 8},{720} {392 + k * 8},{680}", stroke="#b9b2a0",
               stroke_width=2, stroke_opacity=0.3, fill="none")
    s.rect(640, 740, 12, 60, fill="#d8c9a6")
    s.ellipse(646, 732, 5, 12, fill=ui.GLOW)
    pt.glow(s, 646, 740, 420, ui.AMBER, 0.3)
    pt.fog(s, 0, 0, W, H, "vphfog", "#3b4553", 0.2)
    pt.grain(s, 0, 0, W, H, "vphgrain", 0.12)
    pt.vignette(s, W, H, 0.55)
    return s


def pile():
    s = Svg(300, 160, "vpp")
    s.ellipse(150, 140, 140, 16, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 5))
    g = rng("shardpile")
    for k in range(16):
        x, y = g.uniform(30, 270), g.uniform(60, 135)
        r = g.uniform(16, 34)
        d = blob(g, x, y, r, r * 0.55, 0.45, 5, g.uniform(0, 3))
        s.path(d, fill=s.lin(x - r, y - r, x + r, y + r, [(0, vases.PORCELAIN), (1, vases.PORCELAIN2)]),
               stroke="#3a3630", stroke_width=1.2)
        if k % 3 == 0:
            s.path(f"M{x - r * 0.4},{y} q{r * 0.3},{-r * 0.3} {r * 0.6},0", stroke=vases.INK, stroke_width=2,
                   fill="none", stroke_opacity=0.7)
    return s


SPRITES = {"guide": guide, "hall": hall, "pile": pile}
for _i in range(7):
    SPRITES[f"frag{_i}"] = (lambda i=_i: frag(i))


def template():
    import panelkit as pk
    img = lambda name, **kw: pk.image(f"{ATLAS}/{name}", **kw)  # noqa: E731

    def home(i):  # the piece's centre, guide-local (y up) plus the guide's place
        x0, y0, x1, y1 = piece_box(i)
        cx, cy = (x0 + x1) / 2 - GW / 2, GH / 2 - (y0 + y1) / 2
        return (round(GUIDE_POS[0] + cx, 2), round(GUIDE_POS[1] + cy, 2))

    def size(i):
        x0, y0, x1, y1 = piece_box(i)
        return (max(1, round(x1 - x0)), max(1, round(y1 - y0)))

    outlines = [pk.node(f"Outline{i}", pos=home(i), size=(8, 8)) for i in range(7)]
    frags = [pk.node(f"Frag{i}", pos=START[i], size=size(i), comps=[img(f"frag{i}")]) for i in range(7)]
    puzzle = pk.node("Vase", size=(720, 1600), active=False, comps=[pk.image(color="#0b0c0fF4")], children=[
        pk.node("Buttom", pos=GUIDE_POS, size=(GW + 60, GH + 60), comps=[img("guide", raycast=False)]),
        pk.node("FragmentsPosition", size=(720, 1600), children=outlines),
        pk.node("VaseFragments", size=(720, 1600), children=frags),
        pk.node("TimeCount", pos=(0, 640), size=(200, 90), comps=[pk.text("20", 64, "#e8993d")]),
    ])
    room = pk.node("Room", pos=(0, HALL_Y), size=(HALL_W, HALL_H), comps=[img("hall")], children=[
        pk.node("DoorBtn", pos=(165 - 360, HALL_H / 2 - 645), size=(250, 630), comps=[pk.hit_area(), pk.button()]),
        pk.node("FragmentsBtn", pos=(150, HALL_H / 2 - 770), size=(300, 160), comps=[img("pile"), pk.button()]),
    ])
    skip = pk.node("SkipBtn", pos=(0, -545), size=(280, 96), active=False,
                   comps=[pk.image("UI/button_normal"), pk.button()],
                   children=[pk.node("Label", size=(280, 96), comps=[pk.text("跳过谜题", 34)])])
    tree = pk.node("VasePicturePuzzleObj", size=(720, 1600),
                   comps=[pk.image(color="#000000F0"), {"type": "PicturePuzzleGame"}],
                   children=[room, puzzle, pk.close_button(), skip,
                             pk.node("SkipContainer", size=(720, 1600), active=False)])
    pk.write_template("VasePicturePuzzleObj", tree)


def main():
    if "--template" in sys.argv[1:]:
        template()
        return 0
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

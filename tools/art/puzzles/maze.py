#!/usr/bin/env python3
"""The grave maze behind the witch's house (map 2033), seen in the first
person:

    python3 tools/art/make_art.py Maze/               # the sprites
    python3 tools/art/puzzles/maze.py --template      # assets/templates/MazeObj.json

`view0` ... `view15` are the ways ahead: a path of trodden earth between
banks of graves under a night sky, open or shut to the left, ahead and to
the right (picture number variant * 8 + left * 4 + ahead * 2 + right, as
tools/content/maze_data.py numbers them); the second look has a paper
lantern hung over the way and spirit money on the ground. `map` is the
paper plan of the graves the player carries, drawn from the maze's own
cells. The death scene uses `ghost` (her, far down the way) and `blood`,
and the chapter-one scare `Pictures/ghost_face` for her face.

The template's enemy start and picture list come from maze_data too.
Deterministic.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

import make_ui as ui  # noqa: E402
import maze_data  # noqa: E402
import paint as pt  # noqa: E402
from svgkit import Svg, blob, fmt, rng  # noqa: E402

ATLAS = "Maze"
W, H = 720, 1600
VX, HORIZON = 360, 690
# depth planes of the view: half width of the way and the floor's y
PLANES = [(470, 1640), (190, 1010), (92, 850), (44, 772)]
TOP = 0.62   # wall top above the floor, as a share of floor - horizon... raised
SKY = "#0d1116"
EARTH, EARTH2 = "#2a241c", "#16120d"
BANK, BANK2 = "#1b1a18", "#0c0c0b"
NAMES = ["冯门刘氏之墓", "先考冯公之墓", "爱女招娣之墓", "无名氏之墓", "冯门陈氏之墓", "早殇童子之墓"]

PAD = (0, -430)
PAD_STEP = 118
BTN = 120


def wall_top(floor):
    """The top of a bank of graves standing at a plane whose floor is at y."""
    return HORIZON - (floor - HORIZON) * 0.55


def plane(k):
    w, floor = PLANES[k]
    return VX - w, VX + w, floor, wall_top(floor)


def _poly(pts):
    return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + "Z"


def sky(s, seed):
    s.rect(0, 0, W, HORIZON + 40, fill=s.lin(0, 0, 0, HORIZON, [(0, "#05070a"), (0.7, SKY), (1, "#26303a")]))
    g = rng("mazesky" + seed)
    # a moon behind cloud, upper left, and a few cold stars
    pt.glow(s, 150, 420, 520, "#d8d0b4", 0.22)
    s.circle(150, 420, 40, fill="#d8d0b4", fill_opacity=0.7, filter=pt.blur(s, 3))
    pt.fog(s, 0, 0, W, HORIZON + 40, "mazecloud" + seed, "#6b7480", 0.3)
    for _ in range(26):
        s.circle(g.uniform(0, W), g.uniform(0, 420), g.uniform(0.8, 1.8), fill="#d8d0b4",
                 fill_opacity=fmt(g.uniform(0.25, 0.6)))
    # far hills and the tree line round the graveyard
    hills = [(0, HORIZON - 40)] + [(x, HORIZON - 40 - 50 * math.sin(x / 110 + 1) - g.uniform(0, 30))
                                   for x in range(0, W + 60, 60)] + [(W, HORIZON + 40), (0, HORIZON + 40)]
    s.path(_poly(hills), fill="#151b21")


def ground(s, seed):
    s.rect(0, HORIZON, W, H - HORIZON, fill=s.lin(0, HORIZON, 0, H, [(0, "#1a1712"), (0.35, EARTH), (1, EARTH2)]))
    pt.mottle(s, 0, HORIZON, W, H - HORIZON, "mazeground" + seed, "#0a0806", 0.45, 0.01)


def path_floor(s, k0, k1, seed):
    """The trodden way between two planes: paler earth, footprints worn in."""
    l0, r0, f0, _ = plane(k0)
    l1, r1, f1, _ = plane(k1)
    d = _poly([(l0 + 60, f0), (r0 - 60, f0), (r1 - 12, f1), (l1 + 12, f1)])
    s.path(d, fill=s.lin(0, f1, 0, f0, [(0, "#2e281f"), (1, "#3f372a")]))
    s.begin(clip_path=pt.clip(s, d))
    pt.mottle(s, min(l0, l1), f1, max(r0, r1) - min(l0, l1), f0 - f1, "mazepath" + seed, "#15110c", 0.4, 0.02)
    s.end()


def bank(s, k0, k1, side, seed, names=True):
    """A bank of graves along one side between two planes: an earth wall
    with mounds on top and grave stones leaning out of it."""
    l0, r0, f0, t0 = plane(k0)
    l1, r1, f1, t1 = plane(k1)
    x0, x1 = (l0, l1) if side < 0 else (r0, r1)
    g = rng(f"mazebank{seed}{k0}{side}")
    face = [(x0, f0), (x1, f1), (x1, t1), (x0, t0)]
    s.path(_poly(face), fill=s.lin(x0, 0, x1, 0, [(0, BANK2), (1, BANK)]))
    s.begin(clip_path=pt.clip(s, _poly(face)))
    pt.mottle(s, min(x0, x1), min(t0, t1), abs(x1 - x0) + 1, max(f0, f1) - min(t0, t1), f"mazebanktex{seed}{k0}{side}",
              "#2a2a26", 0.35, 0.02)
    s.end()
    # mounds along the top
    for i in range(4):
        t = (i + 0.5) / 4
        x = x0 + (x1 - x0) * t
        top = t0 + (t1 - t0) * t
        w = (abs(x1 - x0) / 4) * 0.9 + 8
        s.path(f"M{fmt(x - w)},{fmt(top + 4)} Q{fmt(x)},{fmt(top - w * 0.6)} {fmt(x + w)},{fmt(top + 4)}Z",
               fill="#141311")
    # grave stones leaning from the bank, lit a little from the moon side
    for i in range(2):
        t = 0.3 + 0.45 * i + g.uniform(-0.05, 0.05)
        x = x0 + (x1 - x0) * t
        floor = f0 + (f1 - f0) * t
        top = t0 + (t1 - t0) * t
        h = min((floor - top) * 0.34, 300)
        w = h * 0.45
        cx = x - side * w * 0.2
        lean = side * g.uniform(2, 6)
        s.begin(transform=f"rotate({fmt(lean)} {fmt(cx)} {fmt(floor)})")
        s.path(f"M{fmt(cx - w / 2)},{fmt(floor - h * 0.15)} L{fmt(cx - w / 2)},{fmt(floor - h * 0.8)} "
               f"Q{fmt(cx)},{fmt(floor - h * 1.05)} {fmt(cx + w / 2)},{fmt(floor - h * 0.8)} "
               f"L{fmt(cx + w / 2)},{fmt(floor - h * 0.15)}Z",
               fill=s.lin(cx - w / 2, 0, cx + w / 2, 0, [(0, "#3d4144"), (1, "#1c1f21")]), stroke="#0b0c0f",
               stroke_width=2)
        if names and h > 90:
            name = NAMES[g.randrange(len(NAMES))]
            pt.vtext(s, cx, floor - h * 0.8, name, max(10, w * 0.2), "#1a1c1e", pt.PRINT, gap=1.0, op=0.8)
        s.end()
    # where the bank stands on the way, a line of shadow
    s.path(f"M{fmt(x0)},{fmt(f0)} L{fmt(x1)},{fmt(f1)}", stroke="#000", stroke_width=6, stroke_opacity=0.6)


def side_opening(s, k0, k1, side, seed):
    """The way opens to one side: ground running off, graves further back
    in the mist and the corner of the bank at the next plane."""
    l0, r0, f0, t0 = plane(k0)
    l1, r1, f1, t1 = plane(k1)
    edge = 0 if side < 0 else W
    x1 = l1 if side < 0 else r1
    s.path(_poly([(edge, f0), (edge, f1 - 20), (x1, f1 - 20), (x1, f1), ((l0 if side < 0 else r0), f0)]),
           fill=s.lin(0, f1, 0, f0, [(0, "#29231a"), (1, "#3a3226")]))
    # the far bank of the side way, low and misty
    far = f1 - 20
    ft = wall_top(far + 60)
    s.path(_poly([(edge, far), (x1, far), (x1, ft), (edge, ft)]), fill="#15171a")
    g = rng(f"mazeside{seed}{k0}{side}")
    for i in range(3):
        x = x1 + (edge - x1) * (0.25 + 0.3 * i) + g.uniform(-10, 10)
        h = 70 + g.uniform(-10, 20)
        s.rect(x - 18, far - h, 36, h, rx=10, fill="#2c3034")
    pt.glow(s, (edge + x1) / 2, (far + ft) / 2, abs(edge - x1) * 1.6, "#6b7480", 0.3, squash=0.5)
    # the corner post of the bank at the next plane
    s.path(_poly([(x1, f1), (x1 + side * 24, f1 + 30), (x1 + side * 24, t1 + 10), (x1, t1)]), fill="#111110")


def end_wall(s, k, seed, variant):
    """The way ends here: a big grave mound facing the player, its stone
    lettered."""
    l, r, f, t = plane(k)
    g = rng(f"mazeend{seed}{k}")
    s.path(_poly([(l, f), (r, f), (r, t), (l, t)]), fill=s.lin(0, t, 0, f, [(0, "#1e1d1a"), (1, "#0f0e0c")]))
    pt.mottle(s, l, t, r - l, f - t, f"mazeendtex{seed}{k}", "#2a2a26", 0.35, 0.02)
    w = r - l
    s.path(f"M{fmt(l)},{fmt(t + 6)} Q{fmt(VX)},{fmt(t - w * 0.28)} {fmt(r)},{fmt(t + 6)}Z", fill="#151412")
    # the stone
    sw, sh = w * 0.34, (f - t) * 0.85
    sx, sy = VX - sw / 2, f - sh
    s.path(f"M{fmt(sx)},{fmt(f)} L{fmt(sx)},{fmt(sy + sw * 0.2)} Q{fmt(VX)},{fmt(sy - sw * 0.15)} "
           f"{fmt(sx + sw)},{fmt(sy + sw * 0.2)} L{fmt(sx + sw)},{fmt(f)}Z",
           fill=s.lin(sx, 0, sx + sw, 0, [(0, "#5a5e60"), (0.6, "#3b3f42"), (1, "#24272a")]), stroke="#0b0c0f",
           stroke_width=3)
    name = NAMES[(g.randrange(len(NAMES)) + variant) % len(NAMES)]
    pt.vtext(s, VX, sy + sw * 0.22, name, min(30, sw * 0.22), "#16181a", pt.PRINT, gap=1.02, op=0.85, weight="bold")
    # an offering bowl and two burnt-out sticks of incense at its foot
    s.ellipse(VX, f - 10, sw * 0.22, 10, fill="#2a241c", stroke="#0b0806", stroke_width=2)
    for dx in (-8, 8):
        s.rect(VX + dx - 1.5, f - 44, 3, 34, fill="#5a1513")
    pt.glow(s, VX - sw * 0.2, sy + sh * 0.3, sw * 1.6, "#d8d0b4", 0.12)


def lantern(s):
    """The second look: a white paper lantern on a pole over the way."""
    x, y = VX - 170, 560
    s.path(f"M{x - 120},{HORIZON + 300} L{x - 90},{y - 120} L{x},{y - 110}", fill="none", stroke="#0b0806",
           stroke_width=7)
    s.path(f"M{x},{y - 110} L{x},{y - 60}", stroke="#3a2a14", stroke_width=2)
    pt.glow(s, x, y, 320, "#d8d0b4", 0.28)
    s.ellipse(x, y, 40, 56, fill=s.rad(x - 10, y - 12, 60, [(0, "#efe6cf"), (1, "#8a7c5e")]))
    s.rect(x - 22, y - 62, 44, 10, rx=3, fill="#1a110a")
    s.rect(x - 22, y + 52, 44, 10, rx=3, fill="#1a110a")
    pt.vtext(s, x, y - 34, "奠", 38, ui.INK, pt.BRUSH, op=0.85)


def spirit_money(s, seed):
    g = rng("mazemoney" + seed)
    for _ in range(9):
        x, y = g.uniform(170, 550), g.uniform(1050, 1560)
        sz = 18 + (y - 1000) / 25
        s.begin(transform=f"rotate({fmt(g.uniform(-40, 40))} {fmt(x)} {fmt(y)})")
        s.rect(x - sz / 2, y - sz / 2, sz, sz, fill="#b9a57d", fill_opacity=0.55)
        s.circle(x, y, sz * 0.22, fill="none", stroke="#6f5a36", stroke_width=1.5, stroke_opacity=0.6)
        s.end()


def view(n):
    variant, kind = divmod(n, 8)
    left, ahead, right = bool(kind & 4), bool(kind & 2), bool(kind & 1)
    seed = str(n)
    s = Svg(W, H, f"mv{n}")
    sky(s, seed)
    ground(s, seed)
    if ahead:
        # the way goes on: the next stretch with its banks, then the mist
        path_floor(s, 1, 3, seed)
        for side in (-1, 1):
            bank(s, 1, 3, side, seed + "far", names=False)
        end_wall(s, 3, seed, variant)
        pt.glow(s, VX, HORIZON + 40, 700, "#6b7480", 0.45, squash=0.45)
    else:
        end_wall(s, 1, seed, variant)
    path_floor(s, 0, 1, seed)
    for side, open_ in ((-1, left), (1, right)):
        if open_:
            side_opening(s, 0, 1, side, seed)
        else:
            bank(s, 0, 1, side, seed)
    # low ground mist over everything, the moon's light from the left
    pt.fog(s, 0, 0, W, H, "mazelowfog" + seed, "#8a96a4", 0.22)
    if variant:
        lantern(s)
        spirit_money(s, seed)
    pt.glow(s, 120, 500, 900, "#9aa6b4", 0.08)
    pt.grain(s, 0, 0, W, H, "mazegrain" + seed, 0.12)
    pt.vignette(s, W, H, 0.7)
    return s


def door():
    """The way out: a gap in the graveyard's wall, an old gate ajar on a
    paler dark, two white paper strips on its posts."""
    w, h = 300, 460
    s = Svg(w, h, "md")
    pt.glow(s, w / 2, h * 0.45, 420, "#d8d0b4", 0.3)
    s.rect(20, 40, w - 40, h - 40, fill="#0b0c0f", stroke="#000", stroke_width=4)
    s.rect(40, 60, w - 80, h - 60, fill=s.lin(0, 60, 0, h, [(0, "#2c333b"), (1, "#101317")]))
    # the gate leaves, one ajar
    s.path(f"M40,60 L{w / 2},70 L{w / 2},{h} L40,{h}Z", fill="#2a1c11", stroke="#0b0806", stroke_width=3)
    s.path(f"M{w / 2 + 40},64 L{w - 40},60 L{w - 40},{h} L{w / 2 + 40},{h - 8}Z", fill="#24180e", stroke="#0b0806",
           stroke_width=3)
    for y in (140, 300):
        s.rect(44, y, w / 2 - 48, 10, fill="#4a4a4e")
    # posts with white strips
    for x in (14, w - 34):
        s.rect(x, 20, 20, h - 20, fill="#3b3f42", stroke="#0b0c0f", stroke_width=2)
        pt.paper(s, x - 2, 70, 24, 200, f"mazedoorstrip{x}", base="#e8e2d0", edge=0.4, stain=0.3)
    pt.vtext(s, 24, 84, "出路", 20, ui.INK, pt.BRUSH, op=0.8)
    pt.vtext(s, w - 24, 84, "莫回", 20, ui.INK, pt.BRUSH, op=0.8)
    s.rect(10, 10, w - 20, 30, fill="#1e1d1a")
    return s


def compass():
    n = 150
    s = Svg(n, n, "mc")
    c = n / 2
    s.circle(c + 2, c + 4, c - 6, fill="#000", fill_opacity=0.5)
    s.circle(c, c, c - 8, fill=s.rad(c - 20, c - 24, c, [(0, "#6a5230"), (0.7, "#3e2e18"), (1, "#20170c")]))
    s.circle(c, c, c - 16, fill="#d8c9a6", fill_opacity=0.85)
    s.circle(c, c, c - 16, fill="none", stroke=ui.GOLD2, stroke_width=3)
    for k in range(8):
        a = math.radians(k * 45)
        r0, r1 = c - 22, c - (30 if k % 2 else 36)
        s.path(f"M{fmt(c + r0 * math.sin(a))},{fmt(c - r0 * math.cos(a))} "
               f"L{fmt(c + r1 * math.sin(a))},{fmt(c - r1 * math.cos(a))}", stroke="#3a2a14", stroke_width=2)
    return s


def needle():
    """The needle: its head, lettered 北, points to the north; the compass
    turns it as the player turns."""
    n = 150
    s = Svg(n, n, "mn")
    c = n / 2
    s.path(f"M{c},{22} L{c + 11},{c} L{c},{c + 8} L{c - 11},{c}Z", fill=ui.VERM)
    s.path(f"M{c},{n - 26} L{c + 9},{c} L{c},{c - 6} L{c - 9},{c}Z", fill="#2a2a2e")
    s.circle(c, c, 6, fill=ui.GOLD)
    pt.text(s, c, 20, "北", 20, ui.VERM2, pt.BRUSH, weight="bold")
    return s


def bell():
    """A bronze bell on a red cord (its pivot is the top)."""
    w, h = 110, 160
    s = Svg(w, h, "mb")
    s.path(f"M{w / 2},0 L{w / 2},34", stroke=ui.VERM, stroke_width=5)
    body = f"M{w / 2 - 16},40 Q{w / 2 - 24},60 {w / 2 - 30},110 L{w / 2 - 44},128 L{w / 2 + 44},128 " \
           f"L{w / 2 + 30},110 Q{w / 2 + 24},60 {w / 2 + 16},40Z"
    s.path(body, fill=s.lin(20, 0, w - 20, 0, [(0, "#3a2c18"), (0.4, "#a88a55"), (1, "#3a2c18")]), stroke="#1a120a",
           stroke_width=2)
    s.rect(w / 2 - 20, 30, 40, 14, rx=6, fill="#5a4526")
    s.circle(w / 2, 140, 12, fill="#5a4526", stroke="#1a120a", stroke_width=2)
    pt.text(s, w / 2, 100, "镇", 30, "#241a0e", pt.PRINT, weight="bold", op=0.8)
    return s


def arrow_button():
    """A direction button: a lacquer disc with a brushed arrow pointing up
    (the template turns it)."""
    n = BTN
    s = Svg(n, n, "ma")
    c = n / 2
    s.circle(c + 2, c + 5, c - 6, fill="#000", fill_opacity=0.5)
    s.circle(c, c, c - 8, fill=s.rad(c - 20, c - 25, c, [(0, "#3a2e22"), (1, "#14100b")]))
    s.circle(c, c, c - 14, fill="none", stroke=ui.GOLD, stroke_width=2.5, stroke_opacity=0.75)
    s.path(f"M{c},{c - 34} L{c + 26},{c + 2} L{c + 10},{c + 2} L{c + 10},{c + 30} L{c - 10},{c + 30} "
           f"L{c - 10},{c + 2} L{c - 26},{c + 2}Z", fill=ui.GLOW, fill_opacity=0.9)
    return s


def map_button():
    n = BTN
    s = Svg(n, n, "mm")
    c = n / 2
    s.circle(c + 2, c + 5, c - 6, fill="#000", fill_opacity=0.5)
    s.circle(c, c, c - 8, fill=s.rad(c - 20, c - 25, c, [(0, "#3a2e22"), (1, "#14100b")]))
    s.circle(c, c, c - 14, fill="none", stroke=ui.GOLD, stroke_width=2.5, stroke_opacity=0.75)
    s.rect(c - 26, c - 30, 52, 46, fill="#d8c9a6", stroke="#6f5a36", stroke_width=2)
    for k in range(1, 3):
        s.rect(c - 26 + k * 17, c - 30, 1.5, 46, fill="#6f5a36")
    pt.text(s, c, c + 42, "图", 26, ui.BONE, pt.BRUSH)
    return s


MAP_W, MAP_H = 640, 900


def plan():
    """The plan of the graves, brushed on an old sheet: the ways between the
    graves, the entrance 入 at the bottom and the way out 出 at the top."""
    s = Svg(MAP_W, MAP_H, "mp")
    pt.paper(s, 10, 10, MAP_W - 20, MAP_H - 20, "mazeplan")
    cells = maze_data.layout()
    xs = [p[0] for p in cells]
    ys = [p[1] for p in cells]
    x0, x1, y0, y1 = min(xs) - 1, max(xs) + 1, min(ys) - 1, max(ys) + 1
    size = min((MAP_W - 120) / (x1 - x0 + 1), (MAP_H - 240) / (y1 - y0 + 1))
    ox = (MAP_W - size * (x1 - x0 + 1)) / 2
    oy = 150
    g = rng("mazeplanink")

    def at(p):
        return ox + (p[0] - x0) * size, oy + (p[1] - y0) * size

    pt.text(s, MAP_W / 2, 92, "冯家坟地", 52, pt.INK, pt.BRUSH, ink=True)
    # the graves: every square that is no way gets a small mound
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if (x, y) in cells:
                continue
            px, py = at((x, y))
            s.path(f"M{fmt(px + 3)},{fmt(py + size - 4)} Q{fmt(px + size / 2)},{fmt(py + 2 + g.uniform(-2, 2))} "
                   f"{fmt(px + size - 3)},{fmt(py + size - 4)}Z", fill="#3a2e20", fill_opacity=0.55)
    # the ways, a brushed line through each cell's neighbours
    for p in sorted(cells):
        cx, cy = at(p)
        for q in maze_data.neighbours(cells, p):
            if q > p:
                qx, qy = at(q)
                s.path(f"M{fmt(cx + size / 2)},{fmt(cy + size / 2)} L{fmt(qx + size / 2)},{fmt(qy + size / 2)}",
                       stroke=pt.INK, stroke_width=fmt(size * 0.36), stroke_linecap="round", stroke_opacity=0.8)
    sx, sy = at(maze_data.START)
    gx, gy = at(maze_data.GOAL)
    pt.text(s, sx + size / 2, sy + size * 1.9, "入", 40, ui.VERM2, pt.BRUSH)
    pt.text(s, gx + size / 2, gy - size * 0.4, "出", 40, ui.VERM2, pt.BRUSH)
    pt.lines(s, 70, MAP_H - 58, ["铃响莫前行，灯灭莫回头。"], 32, pt.INK, pt.HAND, ink=True)
    return s


def ghost():
    """Her, far down the way: a white figure, hair over the face, no feet."""
    w, h = 300, 600
    s = Svg(w, h, "mg")
    c = w / 2
    pt.glow(s, c, h * 0.45, 360, "#d8d0b4", 0.18)
    body = (f"M{c - 30},{110} C{c - 70},{180} {c - 80},{380} {c - 96},{h - 60} "
            f"Q{c},{h - 20} {c + 96},{h - 60} C{c + 80},{380} {c + 70},{180} {c + 30},{110}Z")
    s.path(body, fill=s.lin(0, 100, 0, h, [(0, "#d6d4cc"), (0.7, "#8c8c88"), (1, "#8c8c88", 0)]))
    s.ellipse(c, 80, 36, 46, fill="#c9c6bc")
    hair = (f"M{c - 40},{60} C{c - 50},{140} {c - 46},{260} {c - 30},{330} L{c + 30},{330} "
            f"C{c + 46},{260} {c + 50},{140} {c + 40},{60} Q{c},{20} {c - 40},{60}Z")
    s.path(hair, fill="#050506")
    return s


def blood():
    s = Svg(W, H, "mB")
    s.rect(0, 0, W, H, fill=s.rad(W / 2, H / 2, 1000, [(0, ui.BLOOD, 0), (0.5, ui.BLOOD, 0.35), (1, "#2a0806", 0.95)]))
    g = rng("mazeblood")
    for _ in range(14):
        x = g.uniform(0, W)
        ln = g.uniform(120, 620)
        wd = g.uniform(8, 26)
        s.path(f"M{fmt(x - wd)},0 Q{fmt(x - wd * 0.6)},{fmt(ln * 0.7)} {fmt(x)},{fmt(ln)} "
               f"Q{fmt(x + wd * 0.6)},{fmt(ln * 0.7)} {fmt(x + wd)},0Z", fill=ui.BLOOD, fill_opacity=0.85)
        s.circle(x, ln, wd * 0.55, fill=ui.BLOOD, fill_opacity=0.85)
    return s


SPRITES = {f"view{n}": (lambda k: (lambda: view(k)))(n) for n in range(maze_data.PICTURES)}
SPRITES.update({"door": door, "compass": compass, "needle": needle, "bell": bell, "arrow": arrow_button,
                "map_button": map_button, "plan": plan, "ghost": ghost, "blood": blood})


# --- the template -------------------------------------------------------------

def template():
    import panelkit as pk
    img = lambda name, **kw: pk.image(f"{ATLAS}/{name}", **kw)  # noqa: E731

    pad = pk.node("Pad", pos=PAD, size=(3 * PAD_STEP + BTN, 3 * PAD_STEP + BTN), children=[
        pk.node(name, pos=pos, size=(BTN, BTN), rotation=rot, comps=[img("arrow"), pk.button()])
        for name, pos, rot in (("UpButton", (0, PAD_STEP), 0), ("BottomButton", (0, -PAD_STEP), 180),
                               ("LeftButton", (-PAD_STEP - 12, 0), 90), ("RightButton", (PAD_STEP + 12, 0), -90))
    ])
    skip = pk.node("SkipBtn", pos=(262, -570), size=(180, 96), comps=[pk.image("UI/button_normal"), pk.button()],
                   children=[pk.node("Label", size=(180, 96), comps=[pk.text("跳过", 34)])])
    death = pk.node("Death", size=(720, 1600), active=False, comps=[pk.image(color="#00000000")], children=[
        pk.node("Ghost", pos=(0, 60), size=(300, 600), comps=[img("ghost", color="#FFFFFF00", raycast=False)]),
        pk.node("Tips", pos=(0, -360), size=(600, 80), comps=[pk.text("铃声停了。", 36, "#ece2c8")]),
        pk.node("Face", pos=(0, 60), size=(300, 400), active=False, scale=[0, 0],
                comps=[pk.image("Pictures/ghost_face", raycast=False)]),
        pk.node("Blood", size=(720, 1600), comps=[img("blood", color="#FFFFFF00", raycast=False)]),
    ])
    tree = pk.node("MazeObj", size=(720, 1600), comps=[
        pk.image(color="#000000FF"),
        {"type": "MazeGame", "enemyPos": list(maze_data.GHOST_START), "enemyMoveTime": 0.8, "playSeTime": 10,
         "mapSpriteList": [f"{ATLAS}/view{n}" for n in range(maze_data.PICTURES)]}], children=[
        pk.node("View", size=(W, H), comps=[img("view0", raycast=False)]),
        pk.node("GoalDoor", pos=(0, 40), size=(300, 460), active=False, comps=[img("door"), pk.button()]),
        pk.node("Compass", pos=(0, 560), size=(150, 150), comps=[img("compass", raycast=False)], children=[
            pk.node("Arrow", size=(150, 150), comps=[img("needle", raycast=False)])]),
        pk.node("Bell", pos=(250, 470), size=(110, 160), pivot=(0.5, 1.0), comps=[img("bell", raycast=False)]),
        pad,
        pk.node("ShowMap", pos=(-262, -570), size=(BTN, BTN), comps=[img("map_button"), pk.button()]),
        skip,
        pk.close_button(),
        pk.node("MapMask", size=(720, 1600), active=False, comps=[pk.image(color="#000000D8"), pk.button()], children=[
            pk.node("Plan", pos=(0, 40), size=(MAP_W, MAP_H), comps=[img("plan", raycast=False)])]),
        death,
        pk.node("SkipContainer", size=(720, 1600), active=False),
    ])
    pk.write_template("MazeObj", tree)


def main():
    if "--template" in sys.argv[1:]:
        template()
        return 0
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

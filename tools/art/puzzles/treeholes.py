#!/usr/bin/env python3
"""The old tree by the broken temple (老树) and its carved bark:

    python3 tools/art/puzzles/treeholes.py             # writes assets/sprites/TreeHoles/
    python3 tools/art/puzzles/treeholes.py --template  # writes assets/templates/TreeHolesPanel.json

`trunk` (720 x 1600) is the whole close-up: the gnarled trunk at night,
the dark hollow low on its left (the spot that only smells), the roots, and
in the middle the niche behind the carved slab: a small burnt-out shrine
with the keeper's verse on its back wall (the toad door's clue, docs/story.md
8.3). `slab` is the slab of bark that covers the niche and slides aside;
`tile<i>` are its seventeen hexagonal tiles, rows of 3, 4, 3, 4, 3 counted
from the top left: together they are one carving, a toad squatting on the
river's waves under a crescent moon, and each tile's picture is drawn turned
back by its answer angle (`ANSWER`), so that it shows upright exactly when
the tile's rotation (counter-clockwise, in degrees) is that angle. The
template sets each tile's starting angle (`START`). `stains` is the moss
and mud over the tiles; `spot`, `ashes` and `ashes_empty` the ring of stones
at the roots before the fire, after it (the iron box's corner in the ash),
and once the box is taken; `flame0`, `flame1` the fire. Deterministic.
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

ATLAS = "TreeHoles"
ANSWER = [60, 60, 60, 0, 0, 0, 60, 120, 0, 120, 300, 60, 60, 60, 0, 60, 120]
# taps each tile needs from its start (a tap turns it 60 degrees clockwise)
TAPS = [2, 0, 3, 1, 4, 0, 5, 1, 2, 0, 3, 1, 2, 4, 0, 1, 3]
START = [(a + 60 * k) % 360 for a, k in zip(ANSWER, TAPS)]

R = 78                                  # a tile's corner radius (pointy top)
TW, TH = round(math.sqrt(3) * R), 2 * R  # a tile picture: 135 x 156
HIT = 92                                 # the tap square: inside the tile at any turn
ROWS = [3, 4, 3, 4, 3]
SLAB_W, SLAB_H = 560, 660
WINDOW_POS = (0, 160)                    # the niche (and the slab over it), design centre
BTN1_POS, BTN1_SIZE = (-238, -245), (120, 130)
BTN2_POS, BTN2_SIZE = (170, -385), (240, 150)  # clear of the held item's name plate
SKIP_POS = (0, -575)

BARK = "#3a3128"
BARK_DK = "#1e1914"
BARK_LT = "#5e5244"
GROOVE = "#0f0c09"


def tile_centres():
    """Each tile's centre in slab coordinates (y down, origin top left)."""
    out = []
    for r, n in enumerate(ROWS):
        y = SLAB_H / 2 + (r - 2) * 1.5 * R
        for c in range(n):
            x = SLAB_W / 2 + (c - (n - 1) / 2) * TW
            out.append((x, y))
    return out


CENTRES = tile_centres()


def hex_path(cx, cy, r):
    pts = [(cx + r * math.cos(math.radians(90 + 60 * k)), cy - r * math.sin(math.radians(90 + 60 * k)))
           for k in range(6)]
    return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + "Z"


def groove(s, d, w=9):
    """A line cut into the bark: the dark cut and its lit lower lip."""
    s.path(d, fill="none", stroke="#8a7a62", stroke_width=w + 3, stroke_opacity=0.35, stroke_linecap="round",
           stroke_linejoin="round", transform="translate(1.5,2.5)")
    s.path(d, fill="none", stroke=GROOVE, stroke_width=w, stroke_linecap="round", stroke_linejoin="round")


def carved_char(s, x, y, ch, size):
    """A character cut in the bark (its baseline at y)."""
    pt.text(s, x + 1.5, y + 2.5, ch, size, "#8a7a62", pt.PRINT, op=0.35, weight="bold")
    pt.text(s, x, y, ch, size, GROOVE, pt.PRINT, op=0.95, weight="bold")


def carving(s):
    """The whole carving in slab coordinates: bark, the moon, clouds, the
    toad and the waves, cut as grooves."""
    s.rect(0, 0, SLAB_W, SLAB_H, fill=s.lin(0, 0, SLAB_W, SLAB_H, [(0, BARK_LT), (0.5, BARK), (1, BARK_DK)]))
    pt.wood_grain(s, 0, 0, SLAB_W, SLAB_H, "treeslab", "#000", 0.45, vertical=True, freq=0.05)
    cx = SLAB_W / 2
    # the crescent moon, top right, and a cloud scroll, top left
    mx, my = cx + 150, 110
    s.path(f"M{mx - 20},{my - 62} A64,64 0 1 0 {mx - 20},{my + 62} A50,50 0 1 1 {mx - 20},{my - 62}Z",
           fill="#1a1510", fill_opacity=0.5)
    groove(s, f"M{mx - 20},{my - 62} A64,64 0 1 0 {mx - 20},{my + 62} A50,50 0 1 1 {mx - 20},{my - 62}Z", 8)
    for k, (x, y, r) in enumerate(((cx - 170, 120, 34), (cx - 110, 96, 26), (cx - 60, 124, 22))):
        groove(s, f"M{x - r},{y} A{r},{r} 0 1 1 {x + r * 0.4},{y + r * 0.6}", 7)
    groove(s, f"M{cx - 220},{150} Q{cx - 120},{170} {cx - 30},{150}", 7)
    # the toad, squatting, seen from the front: its head up under the moon
    ty = 300
    body = f"M{cx - 150},{ty + 90} C{cx - 170},{ty - 10} {cx - 110},{ty - 120} {cx},{ty - 125} " \
           f"C{cx + 110},{ty - 120} {cx + 170},{ty - 10} {cx + 150},{ty + 90} Q{cx},{ty + 130} {cx - 150},{ty + 90}Z"
    s.path(body, fill="#1a1510", fill_opacity=0.35)
    groove(s, body, 10)
    for sx in (-1, 1):  # the eyes on top, bulging, and their brows
        ex, ey = cx + sx * 62, ty - 95
        s.circle(ex, ey, 26, fill="#1a1510", fill_opacity=0.4)
        groove(s, f"M{ex - 26},{ey} A26,26 0 1 1 {ex + 26},{ey} A26,26 0 1 1 {ex - 26},{ey}", 8)
        s.circle(ex, ey, 8, fill=GROOVE)
    groove(s, f"M{cx - 110},{ty - 30} Q{cx},{ty + 10} {cx + 110},{ty - 30}", 8)  # the wide mouth
    for sx in (-1, 1):  # the front legs and splayed toes
        groove(s, f"M{cx + sx * 70},{ty + 40} Q{cx + sx * 90},{ty + 110} {cx + sx * 60},{ty + 150}", 9)
        for t in (-1, 0, 1):
            groove(s, f"M{cx + sx * 60},{ty + 150} l{sx * 22 + t * 14},{18 - abs(t) * 4}", 6)
        # the hind legs folded at the sides
        groove(s, f"M{cx + sx * 150},{ty + 60} C{cx + sx * 230},{ty + 40} {cx + sx * 240},{ty + 140} "
                  f"{cx + sx * 160},{ty + 160}", 9)
    g = rng("treewarts")
    for _ in range(16):  # warts on its back
        x, y = cx + g.uniform(-110, 110), ty + g.uniform(-70, 60)
        if abs(x - cx) < 40 and y > ty - 40:
            continue
        s.circle(x, y, g.uniform(4, 7), fill=GROOVE)
    # the character carved on its belly
    carved_char(s, cx, ty + 95, "蟾", 78)
    # reeds on both banks, each with its cattail head, bending in to the toad
    for sx in (-1, 1):
        for k, (dx, top) in enumerate(((215, 120), (250, 175))):
            x0 = cx + sx * dx
            d = f"M{x0},{ty + 200} C{x0 + sx * 6},{ty + 60} {x0 - sx * 14},{top + 80} {x0 - sx * 36},{top}"
            groove(s, d, 6)
            hx, hy = x0 - sx * 36, top
            s.path(f"M{fmt(hx - 8)},{fmt(hy)} a8,22 0 1 0 16,0 a8,22 0 1 0 -16,0", fill=GROOVE,
                   transform=f"rotate({-sx * 20} {hx} {hy})")
            # one leaf off each stem, pointing out and up
            groove(s, f"M{x0 + sx * 2},{ty + 110 - k * 30} q{sx * 40},-30 {sx * 44},-80", 5)
    # the river's waves under it, three rows of curling crests
    for row in range(3):
        y = ty + 195 + row * 55
        d = f"M{-25 if row % 2 else 10},{y}"
        for _ in range(9):
            d += " q20,-34 45,-8 q-14,-14 -2,-22 q20,8 27,30"
        groove(s, d, 7)
    # the border of the slab
    s.rect(8, 8, SLAB_W - 16, SLAB_H - 16, rx=16, fill="none", stroke=GROOVE, stroke_width=8)


def slab():
    s = Svg(SLAB_W, SLAB_H, "ts")
    s.rect(0, 0, SLAB_W, SLAB_H, rx=20, fill=s.lin(0, 0, SLAB_W, 0, [(0, BARK_DK), (0.5, BARK), (1, BARK_DK)]))
    pt.wood_grain(s, 0, 0, SLAB_W, SLAB_H, "treeslabback", "#000", 0.5, vertical=True, freq=0.05)
    # the seams round the tiles
    for (x, y) in CENTRES:
        s.path(hex_path(x, y, R + 2), fill="#000", fill_opacity=0.55)
    pt.grain(s, 0, 0, SLAB_W, SLAB_H, "treeslabgrain", 0.12)
    return s


def tile(i):
    s = Svg(TW, TH, f"tt{i}")
    x, y = CENTRES[i]
    d = hex_path(TW / 2, TH / 2, R - 1)
    s.begin(clip_path=pt.clip(s, d))
    # the carving, turned back by the tile's answer: the template's rotation
    # (counter-clockwise) turns it upright again
    s.begin(transform=f"translate({fmt(TW / 2)},{fmt(TH / 2)}) rotate({ANSWER[i]}) translate({fmt(-x)},{fmt(-y)})")
    carving(s)
    s.end()
    pt.grain(s, 0, 0, TW, TH, f"treetilegrain{i}", 0.12)
    s.end()
    # its own bevelled edge, the same at every turn
    s.path(hex_path(TW / 2, TH / 2, R - 3), fill="none", stroke="#000", stroke_width=5, stroke_opacity=0.6)
    s.path(hex_path(TW / 2, TH / 2, R - 7), fill="none", stroke="#8a7a62", stroke_width=1.5, stroke_opacity=0.35)
    return s


def stains():
    s = Svg(SLAB_W, SLAB_H, "tst")
    g = rng("treestains")
    s.rect(0, 0, SLAB_W, SLAB_H, rx=20, fill="#1e1a12")
    s.begin(filter=pt.blur(s, 5))
    for _ in range(46):
        x, y = g.uniform(0, SLAB_W), g.uniform(0, SLAB_H)
        col = g.choice(["#1e1a12", "#26231a", "#17150f", "#2a2418", "#1f2219"])
        s.path(blob(g, x, y, g.uniform(50, 130), g.uniform(40, 100), 0.35, 9), fill=col, fill_opacity=0.9)
    s.end()
    pt.mottle(s, 0, 0, SLAB_W, SLAB_H, "treestainmottle", "#3a4030", 0.35, 0.03)
    for _ in range(22):  # mud run down the bark in streaks
        x = g.uniform(10, SLAB_W - 10)
        y0 = g.uniform(0, SLAB_H * 0.6)
        s.path(f"M{fmt(x)},{fmt(y0)} q{fmt(g.uniform(-6, 6))},{fmt(g.uniform(60, 160))} {fmt(g.uniform(-4, 4))},"
               f"{fmt(g.uniform(120, 240))}", fill="none", stroke="#0f0d09", stroke_width=g.uniform(3, 8),
               stroke_opacity=0.5, stroke_linecap="round")
    # a few grooves showing through where the mud is thin: something is carved here
    for (x, y) in CENTRES[4:6] + CENTRES[11:12]:
        s.path(hex_path(x, y, R), fill="none", stroke="#000", stroke_width=4, stroke_opacity=0.35)
    pt.grain(s, 0, 0, SLAB_W, SLAB_H, "treestaingrain", 0.16)
    return s


def trunk():
    W, H = 720, 1600
    s = Svg(W, H, "tk")
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H, [(0, "#0b0f14"), (0.6, "#141a1e"), (1, "#0b0c0f")]))
    pt.glow(s, 560, 160, 500, "#d8d0b4", 0.12)
    # the trunk, wider than the screen, its bark in deep vertical furrows
    s.path("M40,0 C30,400 20,900 -40,1180 L760,1180 C700,900 690,400 680,0Z",
           fill=s.lin(0, 0, W, 0, [(0, "#120f0c"), (0.3, BARK), (0.6, BARK_LT), (1, "#120f0c")]))
    pt.wood_grain(s, 0, 0, W, 1180, "treebark", "#000", 0.6, vertical=True, freq=0.03)
    g = rng("treefurrows")
    for _ in range(26):
        x = g.uniform(50, 670)
        s.path(f"M{fmt(x)},0 C{fmt(x + g.uniform(-30, 30))},500 {fmt(x + g.uniform(-40, 40))},900 "
               f"{fmt(x + g.uniform(-50, 50))},1180", fill="none", stroke="#0b0806", stroke_width=g.uniform(3, 9),
               stroke_opacity=0.6)
    # the niche the slab covers: a small shrine, burnt out, and the verse
    wx, wy = W / 2 + WINDOW_POS[0], H / 2 - WINDOW_POS[1]
    x0, y0 = wx - SLAB_W / 2, wy - SLAB_H / 2
    s.rect(x0 - 10, y0 - 10, SLAB_W + 20, SLAB_H + 20, rx=26, fill="#050403")
    s.rect(x0, y0, SLAB_W, SLAB_H, rx=20, fill=s.rad(wx, wy, 400, [(0, "#2a2019"), (1, "#0b0806")]))
    # soot up the back wall
    s.path(blob(rng("treesoot"), wx, wy + 80, 200, 260, 0.3, 10), fill="#000", fill_opacity=0.45,
           filter=pt.blur(s, 20))
    # the verse, painted in four columns on the back wall, right to left
    verse = ["先见骨，", "再见水，", "蟾出水，", "月照火。"]
    for k, col in enumerate(verse):
        pt.vtext(s, wx + 150 - k * 78, y0 + 40, col, 52, "#d8c9a6", pt.BRUSH, op=0.8, ink=True)
    # the little shrine: a stone plinth, a cracked bowl of ash, a toppled idol
    sy = y0 + SLAB_H - 150
    s.rect(wx - 150, sy, 300, 40, fill="#3b4146")
    s.rect(wx - 170, sy + 40, 340, 70, fill="#2a2e33")
    s.path(f"M{wx - 40},{sy} q40,-44 80,0z", fill="#4a4e52")
    s.path(f"M{wx - 30},{sy - 6} q30,-20 60,0", fill="none", stroke="#15181d", stroke_width=3)
    s.ellipse(wx + 100, sy - 14, 34, 16, fill="#33373b", transform=f"rotate(-70 {wx + 100} {sy - 14})")
    for k in range(3):
        s.path(f"M{wx - 12 + k * 12},{sy - 20} l2,-40", stroke="#15181d", stroke_width=3)
    pt.glow(s, wx, y0 + 200, 420, "#d8d0b4", 0.1)
    # the hollow low on the left, black and wet at the lip
    hx, hy = W / 2 + BTN1_POS[0], H / 2 - BTN1_POS[1]
    s.path(blob(rng("treehollow"), hx, hy, 62, 78, 0.15, 10), fill="#050403")
    s.path(blob(rng("treehollowlip"), hx, hy, 72, 88, 0.12, 10), fill="none", stroke=BARK_DK, stroke_width=12,
           stroke_opacity=0.8, filter=pt.blur(s, 2))
    s.ellipse(hx + 10, hy + 60, 26, 6, fill="#d8d0b4", fill_opacity=0.2)
    # the earth, and the roots spreading into it like fingers
    s.rect(0, 1140, W, 460, fill=s.lin(0, 1140, 0, 1600, [(0, "#1e1a14"), (1, "#0b0c0f")]))
    for k in range(8):
        x = 10 + k * 100 + g.uniform(-20, 20)
        wdt = g.uniform(40, 70)
        ex, ey = x + g.uniform(-140, 140), 1140 + g.uniform(180, 320)
        d = (f"M{fmt(x - wdt / 2)},1120 C{fmt(x - wdt / 2)},1200 {fmt(ex - 10)},{fmt(ey - 80)} {fmt(ex)},{fmt(ey)} "
             f"C{fmt(ex + 6)},{fmt(ey - 90)} {fmt(x + wdt / 2)},1210 {fmt(x + wdt / 2)},1120Z")
        s.path(d, fill=s.lin(x - wdt / 2, 0, x + wdt / 2, 0, [(0, "#0b0806"), (0.4, BARK), (1, "#0b0806")]))
    pt.mottle(s, 0, 1140, W, 460, "treeearth", "#3a3222", 0.4, 0.02)
    pt.grain(s, 0, 0, W, H, "treegrain", 0.14)
    pt.vignette(s, W, H, 0.55)
    return s


def stones(s, w, h, seed):
    g = rng(seed)
    for k in range(9):
        a = math.pi * 2 * k / 9
        x, y = w / 2 + math.cos(a) * (w * 0.38), h * 0.56 + math.sin(a) * (h * 0.26)
        s.path(blob(g, x, y, 24, 17, 0.2, 8), fill=s.lin(0, y - 17, 0, y + 17, [(0, "#6b7075"), (1, "#2a2e33")]))


def spot():
    w, h = BTN2_SIZE
    s = Svg(w, h, "sp")
    s.ellipse(w / 2, h * 0.56, w * 0.36, h * 0.22, fill="#0b0806")
    g = rng("treetwigs")
    for _ in range(7):  # a few dead twigs in the ring, cold
        x, y = w / 2 + g.uniform(-50, 50), h * 0.56 + g.uniform(-14, 14)
        s.path(f"M{fmt(x - 30)},{fmt(y)} l60,{fmt(g.uniform(-12, 12))}", stroke="#3e2a1a", stroke_width=5,
               stroke_linecap="round")
    stones(s, w, h, "treestones")
    return s


def ashes(box):
    w, h = BTN2_SIZE
    s = Svg(w, h, "sa" if box else "se")
    s.ellipse(w / 2, h * 0.56, w * 0.36, h * 0.22, fill="#3a3836")
    pt.mottle(s, 0, 0, w, h, "treeashes", "#8a8478", 0.5, 0.08)
    g = rng("treecoals")
    for _ in range(9):
        x, y = w / 2 + g.uniform(-60, 60), h * 0.56 + g.uniform(-14, 14)
        s.ellipse(x, y, g.uniform(6, 12), g.uniform(3, 6), fill="#15181d")
    if box:  # the iron box's corner, rusted, out of the ash
        bx, by = w / 2 + 10, h * 0.5
        s.path(f"M{bx - 30},{by + 10} l24,-22 l40,6 l0,20 l-24,18z", fill="#4a3020", stroke="#1a110a",
               stroke_width=2)
        s.path(f"M{bx - 6},{by - 12} l40,6", stroke="#8a5a3a", stroke_width=2)
        pt.glow(s, bx, by, 60, ui.AMBER, 0.2)
    stones(s, w, h, "treestones")
    return s


def flame(k):
    s = Svg(160, 200, f"fl{k}")
    g = rng(f"treeflame{k}")
    pt.glow(s, 80, 140, 150, ui.AMBER, 0.45)
    for j in range(4):
        x = 80 + g.uniform(-30, 30)
        hgt = g.uniform(90, 150) * (1 if k == 0 else 0.8)
        s.path(f"M{fmt(x - 24)},180 C{fmt(x - 30)},{fmt(180 - hgt * 0.5)} {fmt(x + 4)},{fmt(180 - hgt * 0.7)} "
               f"{fmt(x)},{fmt(180 - hgt)} C{fmt(x + 20)},{fmt(180 - hgt * 0.6)} {fmt(x + 30)},{fmt(180 - hgt * 0.3)} "
               f"{fmt(x + 24)},180Z", fill=ui.AMBER if j % 2 else "#d8602a", fill_opacity=0.85)
    s.path("M60,180 C56,140 84,120 80,90 C100,120 104,150 100,180Z", fill=ui.GLOW)
    return s


SPRITES = {"trunk": trunk, "slab": slab, "stains": stains, "spot": spot, "ashes": lambda: ashes(True),
           "ashes_empty": lambda: ashes(False), "flame0": lambda: flame(0), "flame1": lambda: flame(1)}
SPRITES.update({f"tile{i}": (lambda i=i: tile(i)) for i in range(17)})


def template():
    import panelkit as pk
    img = lambda name, **kw: pk.image(f"{ATLAS}/{name}", **kw)  # noqa: E731
    tiles = []
    for i, (x, y) in enumerate(CENTRES):
        tiles.append(pk.node(f"Tile{i}", pos=(fmt_n(x - SLAB_W / 2), fmt_n(SLAB_H / 2 - y)), size=(HIT, HIT),
                             rotation=START[i], comps=[pk.hit_area(), pk.button()], children=[
            pk.node("Face", size=(TW, TH), comps=[img(f"tile{i}", raycast=False)])]))
    window = pk.node("Window", pos=WINDOW_POS, size=(SLAB_W, SLAB_H), comps=[{"type": "RectMask"}], children=[
        pk.node("Bg", size=(SLAB_W, SLAB_H), comps=[img("slab", raycast=False)], children=[
            pk.node("Hexagon", size=(SLAB_W, SLAB_H), children=tiles),
            pk.node("Stains", size=(SLAB_W, SLAB_H), comps=[img("stains"), pk.button()]),
        ]),
    ])
    skip = pk.node("SkipBtn", pos=SKIP_POS, size=(280, 96), comps=[pk.image("UI/button_normal"), pk.button()],
                   children=[pk.node("Label", size=(280, 96), comps=[pk.text("跳过谜题", 34)])])
    comp = {"type": "TreeHoles", "sprite": f"{ATLAS}/ashes", "emptySprite": f"{ATLAS}/ashes_empty"}
    tree = pk.node("TreeHolesPanel", size=(720, 1600), comps=[pk.image(color="#000000F0"), comp], children=[
        pk.node("Trunk", size=(720, 1600), comps=[img("trunk", raycast=False)]),
        window,
        pk.node("Btn1", pos=BTN1_POS, size=BTN1_SIZE, comps=[pk.hit_area(), pk.button()]),
        pk.node("Btn2", pos=BTN2_POS, size=BTN2_SIZE, comps=[img("spot"), pk.button()]),
        pk.node("Fire", pos=(BTN2_POS[0], BTN2_POS[1] + 70), size=(160, 200), children=[
            pk.node("Flame0", size=(160, 200), comps=[img("flame0", color="#FFFFFF00", raycast=False)]),
            pk.node("Flame1", pos=(-30, -10), size=(130, 160), comps=[img("flame1", color="#FFFFFF00",
                                                                               raycast=False)]),
        ]),
        skip,
        pk.close_button(),
        pk.node("SkipContainer", size=(720, 1600), active=False),
    ])
    pk.write_template("TreeHolesPanel", tree)


def fmt_n(v):
    return round(v, 2)


def main():
    if "--template" in sys.argv[1:]:
        template()
        return 0
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

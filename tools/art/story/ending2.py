#!/usr/bin/env python3
"""The end of chapter two: the storm that splits the witch's altar, the
closing background and the chapter picture.

    python3 tools/art/story/ending2.py             # writes assets/sprites/Ending2/
    python3 tools/art/story/ending2.py --template  # writes assets/templates/Ending2Obj.json

`curtain` is drawn at its full width (800 x 1600) and shown in a node one
fifth as wide, so at the start it is a thin crack of lightning down the
middle of the altar; the panel widens it to its own proportions and the dark
of the storm spreads to both edges (its soft sides end off the screen).
`ending_bg` is the night after the storm: the broken altar in the rain in
front, and far off, lit by the last flash, the toad-shaped mountain with the
ruined temple on its top where the map's three circles met. `chapter02` is
the chapter's card, as chapter one's. Deterministic.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "puzzles"))
sys.path.insert(0, HERE)

import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
import panelkit as pk  # noqa: E402
from svgkit import Svg, blob, brush, fmt, rng, smooth_closed, smooth_open  # noqa: E402

ATLAS = "Ending2"
W, H = 720, 1600
CURTAIN_W = 800          # drawn width; the node is a fifth of it
CURTAIN_SCALE = 5


def _bolt(g, x, y0, y1, sway, step=(40, 90)):
    """A jagged lightning path from (x, y0) down to y1."""
    pts = [(x, y0)]
    y = y0
    while y < y1:
        y = min(y1, y + g.uniform(*step))
        x += g.uniform(-sway, sway)
        pts.append((x, y))
    return pts


def _polyline(pts):
    return "M" + " L".join(f"{fmt(a)},{fmt(b)}" for a, b in pts)


def curtain():
    """The storm over the altar: a white crack of lightning down the middle,
    its cold glow, black rain to both sides; the outer 40 pixels of each side
    fade out (they lie off the screen once the curtain is wide)."""
    w = CURTAIN_W
    s = Svg(w, H, "ct")
    body = s.lin(0, 0, w, 0, [(0, "#020305", 0), (0.05, "#020305", 1), (0.95, "#020305", 1), (1, "#020305", 0)])
    s.rect(0, 0, w, H, fill=body)
    # the cloud the bolt comes out of, and its light on the rain
    s.rect(0, 0, w, H, fill=s.rad(w / 2, 420, 760, [(0, "#8fa6c4", 0.55), (0.35, "#2b3a52", 0.45), (1, "#05070b", 0)]))
    ui.ink_wash(s, "stormcloud", 40, 0, w - 40, 360, "#3d4b60", 26, (0.10, 0.28), (90, 220), 0.4)
    g = rng("curtainrain")
    for _ in range(420):  # rain, long thin streaks slanting a little
        x = g.uniform(40, w - 40)
        y = g.uniform(-60, H)
        ln = g.uniform(40, 140)
        near = 1 - abs(x - w / 2) / (w / 2)
        s.path(f"M{fmt(x)},{fmt(y)} l{fmt(-ln * 0.08)},{fmt(ln)}", stroke="#c9d6e6", stroke_width=fmt(g.uniform(0.8, 1.8)),
               stroke_opacity=fmt(0.06 + 0.22 * near * g.uniform(0.4, 1.0)), stroke_linecap="round")
    # the bolt: glow, then the white core, two forks
    main = _bolt(rng("bolt"), w / 2, 0, 1180, 34)
    s.path(_polyline(main), fill="none", stroke="#9fc0ff", stroke_width=34, stroke_opacity=0.35, filter=pt.blur(s, 18))
    s.path(_polyline(main), fill="none", stroke="#dfe9ff", stroke_width=9, stroke_opacity=0.8, filter=pt.blur(s, 3))
    s.path(_polyline(main), fill="none", stroke="#ffffff", stroke_width=3.2, stroke_linejoin="round")
    fg = rng("forks")
    for i in (3, 7, 11):
        if i >= len(main):
            continue
        x0, y0 = main[i]
        fork = _bolt(fg, x0, y0, y0 + fg.uniform(180, 320), 40, (30, 60))
        s.path(_polyline(fork), fill="none", stroke="#dfe9ff", stroke_width=1.8, stroke_opacity=0.85,
               stroke_linejoin="round")
    # where it strikes: the altar's split top and the flash on the ground
    bx, by = main[-1]
    s.ellipse(bx, by + 30, 300, 70, fill="#cfe0ff", fill_opacity=0.35, filter=pt.blur(s, 30))
    s.rect(0, by + 40, w, H - by - 40, fill=s.lin(0, by + 40, 0, H, [(0, "#05070a", 0.2), (1, "#010203", 0.95)]))
    slab_l = f"M{fmt(bx - 260)},{fmt(by + 70)} L{fmt(bx - 12)},{fmt(by + 52)} L{fmt(bx - 30)},{fmt(by + 140)} L{fmt(bx - 250)},{fmt(by + 150)}Z"
    slab_r = f"M{fmt(bx + 14)},{fmt(by + 48)} L{fmt(bx + 262)},{fmt(by + 66)} L{fmt(bx + 252)},{fmt(by + 152)} L{fmt(bx + 34)},{fmt(by + 146)}Z"
    for d in (slab_l, slab_r):
        s.path(d, fill="#0d1014")
        s.path(d, fill=s.lin(0, by + 48, 0, by + 152, [(0, "#a9bcd8", 0.35), (0.3, "#a9bcd8", 0), (1, "#000", 0.3)]))
    return pt.finish(s, grain=0.08, wash=0.12, seed="curtain")


def _altar(s, ax, ay):
    """The witch's altar split in two by the bolt, seen from the yard: each
    half a block of black stone with its wet top catching the sky, its front
    carved with trigram bars, the halves leaning apart over the crack; the
    toppled lamp, and a red cotton sleeve caught under the left half."""
    halves = (
        # top face, front face (each a list of points), the lean of the half
        ([(ax - 250, ay + 6), (ax - 30, ay - 14), (ax - 8, ay + 18), (ax - 236, ay + 40)],
         [(ax - 236, ay + 40), (ax - 8, ay + 18), (ax - 28, ay + 130), (ax - 244, ay + 150)]),
        ([(ax + 22, ay - 22), (ax + 250, ay - 2), (ax + 238, ay + 32), (ax + 12, ay + 12)],
         [(ax + 12, ay + 12), (ax + 238, ay + 32), (ax + 250, ay + 146), (ax + 34, ay + 128)]),
    )

    def poly(pts):
        return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + "Z"
    s.ellipse(ax, ay + 150, 300, 26, fill="#000", fill_opacity=0.7, filter=pt.blur(s, 10))
    for i, (top, front) in enumerate(halves):
        x0 = min(x for x, _ in top + front)
        x1 = max(x for x, _ in top + front)
        s.path(poly(front), fill="#0a0c10")
        s.begin(clip_path=pt.clip(s, poly(front)))
        pt.mottle(s, x0, ay - 30, x1 - x0, 190, f"altar{i}", "#56606e", 0.3, 0.03)
        s.rect(x0, ay, x1 - x0, 160, fill=s.lin(0, ay + 10, 0, ay + 150, [(0, "#000", 0), (1, "#000", 0.7)]))
        for k in range(3):  # the carved bars, yin or yang by the row
            y = ay + 56 + k * 24 + (i * -14)
            cx = (x0 + x1) / 2
            segs = ((cx - 70, cx + 70),) if (k + i) % 2 == 0 else ((cx - 70, cx - 12), (cx + 12, cx + 70))
            for a, b in segs:
                s.path(f"M{fmt(a)},{fmt(y)} H{fmt(b)}", stroke="#020304", stroke_width=6, stroke_opacity=0.9)
                s.path(f"M{fmt(a)},{fmt(y + 4)} H{fmt(b)}", stroke="#7d90ad", stroke_width=1, stroke_opacity=0.3)
        s.end()
        s.path(poly(top), fill=s.lin(0, ay - 20, 0, ay + 40, [(0, "#4b5a70"), (1, "#161b22")]))
        s.path(poly(top), fill="none", stroke="#a9bcd8", stroke_width=1.5, stroke_opacity=0.45)
        a, b = top[0], top[1]  # the rim nearest the sky, wet
        s.path(f"M{fmt(a[0])},{fmt(a[1])} L{fmt(b[0])},{fmt(b[1])}", stroke="#c9d6e6", stroke_width=2.2, stroke_opacity=0.55)
    # the crack between the halves, and stone chips in it
    s.path(f"M{ax - 22},{ay - 18} L{ax - 4},{ay + 30} L{ax - 22},{ay + 74} L{ax - 8},{ay + 104} L{ax - 26},{ay + 140} "
           f"L{ax + 30},{ay + 132} L{ax + 14},{ay + 96} L{ax + 28},{ay + 60} L{ax + 12},{ay + 20} L{ax + 20},{ay - 24}Z",
           fill="#000")
    g = rng("chips")
    for _ in range(9):
        s.path(blob(g, ax + g.uniform(-60, 60), ay + 150 + g.uniform(-6, 10), g.uniform(4, 10), g.uniform(3, 6), 0.3, 6),
               fill="#1c222b")
    # the ever-burning lamp, toppled and out: a bronze cup on its side, a wisp of smoke
    lx, ly = ax + 150, ay - 16
    s.path(f"M{lx - 22},{ly - 6} Q{lx},{ly - 16} {lx + 22},{ly - 6} L{lx + 16},{ly + 8} Q{lx},{ly + 14} {lx - 16},{ly + 8}Z",
           fill="#3a2e1c")
    s.path(f"M{lx - 22},{ly - 6} Q{lx},{ly - 16} {lx + 22},{ly - 6}", fill="none", stroke="#b08a4a", stroke_width=1.4,
           stroke_opacity=0.6)
    s.path(f"M{lx - 24},{ly - 2} q-14,-30 4,-58 q14,-24 -2,-56", fill="none", stroke="#9aa3ad", stroke_width=5,
           stroke_opacity=0.18, filter=pt.blur(s, 4))
    # the sleeve: red padded cotton, quilted, soaked dark, caught under the stone
    sx, sy = ax - 170, ay + 150
    sleeve = smooth_closed([(sx - 60, sy - 6), (sx - 10, sy - 16), (sx + 50, sy - 10), (sx + 70, sy + 4),
                            (sx + 40, sy + 22), (sx - 20, sy + 24), (sx - 66, sy + 12)])
    s.path(sleeve, fill=s.lin(sx - 60, 0, sx + 70, 0, [(0, "#7a1a14"), (0.6, ui.VERM), (1, "#4a0e0a")]))
    for k in (-34, -4, 26):
        s.path(f"M{sx + k},{sy - 12} q6,16 0,32", fill="none", stroke=ui.BLOOD, stroke_width=2, stroke_opacity=0.7)
    s.path(f"M{sx - 56},{sy - 4} Q{sx},{sy - 14} {sx + 50},{sy - 8}", fill="none", stroke="#fff", stroke_width=1.5,
           stroke_opacity=0.22)


def ending_bg():
    """After the storm: rain over the broken altar, the far mountain with the
    temple on its top in the last flash; the upper half kept quiet for the
    closing lines, the middle for the card."""
    s = Svg(W, H, "e2")
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H, [(0, "#05070b"), (0.42, "#101722"), (0.6, "#1a2330"), (1, "#030405")]))
    # the last flash, far behind the mountain
    s.rect(0, 0, W, H, fill=s.rad(470, 900, 520, [(0, "#6f85a6", 0.45), (0.5, "#2a3548", 0.25), (1, "#000", 0)]))
    fb = _bolt(rng("farbolt"), 540, 620, 900, 16, (20, 40))
    s.path(_polyline(fb), fill="none", stroke="#cfdcf2", stroke_width=1.6, stroke_opacity=0.55, filter=pt.blur(s, 1))
    ui.ink_wash(s, "aftercloud", -40, 420, W + 40, 760, "#2a3444", 22, (0.08, 0.2), (120, 260), 0.35)
    # the toad mountain: a low crouching hump with two eye-knobs, the temple on top
    ridge = [(-30, 1110), (80, 1060), (200, 1000), (300, 960), (360, 926), (410, 918), (450, 908), (500, 918),
             (560, 960), (650, 1020), (760, 1070)]
    d = smooth_open(ridge) + " L760,1300 L-30,1300Z"
    s.path(d, fill="#0c1118")
    s.path(d, fill=s.lin(0, 900, 0, 1100, [(0, "#7f93b2", 0.22), (0.25, "#7f93b2", 0), (1, "#000", 0.3)]))
    for ex in (392, 470):  # the two rocks that give it its name
        s.path(blob(rng(f"eye{ex}"), ex, 914, 16, 10, 0.25, 8), fill="#0c1118")
    # the ruined temple: roof with upturned eaves, a broken wall, no light
    tx, ty = 430, 900
    s.path(f"M{tx - 46},{ty - 20} Q{tx},{ty - 40} {tx + 46},{ty - 20} L{tx + 54},{ty - 26} L{tx + 40},{ty - 12} "
           f"L{tx - 40},{ty - 12} L{tx - 54},{ty - 26}Z", fill="#05070a")
    s.path(f"M{tx - 34},{ty - 12} h68 v22 h-20 l-6,-8 l-8,8 h-34Z", fill="#06080b")
    s.path(f"M{tx - 46},{ty - 20} Q{tx},{ty - 40} {tx + 46},{ty - 20}", fill="none", stroke="#9fb1cc",
           stroke_width=1.4, stroke_opacity=0.5)
    ui.mountains(s, W, 1120, 26, "#080b10", 1, "e2near", 70)
    # the rain-black yard and the split altar
    s.rect(0, 1180, W, 420, fill=s.lin(0, 1180, 0, H, [(0, "#0b0f14"), (1, "#020304")]))
    g = rng("puddles")
    for _ in range(18):
        y = g.uniform(1230, 1560)
        x = g.uniform(0, W)
        ln = g.uniform(40, 150)
        s.path(f"M{fmt(x)},{fmt(y)} h{fmt(ln)}", stroke="#9fb1cc", stroke_width=1.4, stroke_opacity=fmt(g.uniform(0.06, 0.18)))
    _altar(s, 360, 1330)
    # rain over everything
    g = rng("afterrain")
    for _ in range(260):
        x = g.uniform(-20, W + 20)
        y = g.uniform(-40, H)
        ln = g.uniform(30, 110)
        s.path(f"M{fmt(x)},{fmt(y)} l{fmt(-ln * 0.08)},{fmt(ln)}", stroke="#c9d6e6", stroke_width=fmt(g.uniform(0.7, 1.5)),
               stroke_opacity=fmt(g.uniform(0.05, 0.16)), stroke_linecap="round")
    pt.seal(s, 640, 1500, 54, "幽河", op=0.75, seed="closing2")
    return pt.finish(s, grain=0.09, wash=0.18, vignette=0.35, seed="ending2")


def chapter02():
    """The card that closes the chapter, as chapter one's: a torn slip of
    rice paper, the chapter's name brushed on it, its number, a red seal
    (600 x 300, on nothing)."""
    w, h = 600, 300
    s = Svg(w, h, "c2")
    slip = smooth_closed([(58, 74), (300, 62), (550, 70), (558, 152), (546, 232), (300, 238), (50, 226), (42, 148)])
    s.path(slip, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 10), transform="translate(6 10)")
    s.begin(clip_path=pt.clip(s, slip))
    pt.paper(s, 30, 50, 540, 200, "chapter02", base="#ddd0ae", edge=0.5, stain=0.35)
    s.end()
    s.path(slip, fill="none", stroke="#8a7654", stroke_width=2, stroke_opacity=0.5, filter=pt.rough(s, 3, 0.1, 3))
    pt.vtext(s, 112, 84, "第二章", 36, pt.INK, pt.BRUSH, gap=1.05, ink=True)
    pt.text(s, 310, 182, "冯家坳", 96, pt.INK, pt.BRUSH, ink=True)
    s.path(brush([(196, 206), (300, 200), (430, 208)], 5, (0.4, 1, 0.7, 0.1)), fill=pt.INK, fill_opacity=0.6)
    pt.text(s, 310, 228, "收　岁", 20, pt.INK, pt.HAND, op=0.75)
    pt.seal(s, 494, 186, 50, "终", seed="chapter2end")
    return s


SPRITES = {
    "curtain": curtain,
    "ending_bg": ending_bg,
    "chapter02": chapter02,
}


def template():
    line = {"type": "Text", "text": "", "fontSize": 48, "alignment": "MiddleCenter", "color": "#ECE2C8",
            "richText": True}

    def btn(name, x, sprite, label):
        return pk.node(name, pos=(x, -420), size=(280, 96), active=False,
                       comps=[pk.image("UI/" + sprite), pk.button()],
                       children=[pk.node("Text", size=(260, 80), comps=[pk.text(label, 34)])])

    tree = pk.node("Ending2Obj", size=(W, H), comps=[
        pk.image(color="#00000000"),  # takes every tap meant for the map below
        {"type": "Ending2"},
    ], children=[
        pk.node("Mask", size=(CURTAIN_W // CURTAIN_SCALE, H),
                comps=[pk.image("Ending2/curtain", raycast=False)]),
        pk.node("EndingBg", size=(W, H), active=False,
                comps=[pk.image("Ending2/ending_bg", color="#FFFFFF00", raycast=False)]),
        pk.node("EndingText", pos=(0, 520), size=(640, 90), comps=[dict(line)]),
        pk.node("EndingText1", pos=(0, 420), size=(640, 90), comps=[dict(line)]),
        pk.node("Chapter02", pos=(0, 180), size=(600, 300),
                comps=[pk.image("Ending2/chapter02", color="#FFFFFF00", raycast=False)]),
        btn("ReturnBtn", -160, "button_normal", "返回标题"),
        btn("NextBtn", 160, "button_confirm", "继续第三章"),
    ])
    pk.write_template("Ending2Obj", tree)
    print("wrote assets/templates/Ending2Obj.json")


def main():
    if "--template" in sys.argv[1:]:
        template()
        return 0
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

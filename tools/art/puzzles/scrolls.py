#!/usr/bin/env python3
"""The scroll room's wall of hanging scrolls and the vase stand before it:

    python3 tools/art/puzzles/scrolls.py             # writes assets/sprites/Scrolls/
    python3 tools/art/puzzles/scrolls.py --template  # writes assets/templates/HangingPicturesGame.json

Two pages of four scrolls. Each scroll (`scroll<p><k>`, 150 x 1500) is
painted in three lengths of 500, one above the other; the wall shows one
length at a time through the gap between the lintel (`lintel`) and the
wainscot (`wainscot`), which are drawn over the scrolls, and a tap slides
the scroll to its next length. On the first page each scroll has one length
where its plum has opened: one, nine, eight and seven blossoms, the year
一九八七 (the calculator's clue); its other lengths hold buds and a line of
verse. The second page's four are the four seasons of one mountain road.
Each scroll's paper tag under the lintel (`tag<p><k>`) shows its line.
`stand` is the vase stand, `vase` the white vase on it, `vase_flowers` the
vase with the dried flowers. Deterministic.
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

ATLAS = "Scrolls"
PAGE_POS = (0, 100)
XS = [-255, -85, 85, 255]
SW, SEG = 150, 500           # a scroll's width and one painted length
SH = 3 * SEG
WIN_TOP, WIN_BOTTOM = 440, -60   # the gap in page coordinates (y up)
WIN_C = (WIN_TOP + WIN_BOTTOM) / 2
LINTEL_H, WAINSCOT_H = 360, 960
# page 1: the length (0 to 2, top to bottom) where each plum is open, its
# blossom count, the tag's title and the lengths' verse
BLOSSOMS = [1, 9, 8, 7]
OPEN_AT = [2, 0, 1, 2]
START = [0, 1, 2, 1]         # the length each scroll shows when the panel opens
TITLES = [["早梅", "红梅", "寒梅", "落梅"], ["春山", "夏雨", "秋径", "冬雪"]]
VERSE = ["梅开无人见", "香冷入衣襟", "年年花似旧", "岁岁人不同"]
# the tags' dialogue groups, page by page (docs/story.md section 14)
GROUPS = [[1158, 1159, 1160, 1161], [1163, 1164, 1165, 1166]]
PAPER = "#d8c9a6"


def _mount(s, seed):
    """The silk mount and the paper of a hanging scroll, the full length."""
    s.rect(0, 0, SW, SH, fill="#3a2e22")
    s.rect(6, 0, SW - 12, SH, fill="#5a4a36")
    pt.paper(s, 16, 0, SW - 32, SH, seed, base=PAPER, edge=0.25, stain=0.4)
    for k in range(1, 3):
        s.path(f"M16,{k * SEG} H{SW - 16}", stroke="#8a7654", stroke_width=1.5, stroke_opacity=0.4)


def _branch(s, x0, y0, seed, length=300):
    g = rng(seed)
    pts = [(x0, y0)]
    x, y = x0, y0
    for _ in range(5):
        x += g.uniform(-22, 22)
        y -= length / 5
        pts.append((x, y))
    s.path(brush(pts, 10, (0.9, 0.7, 0.5, 0.3)), fill="#2a2119", fill_opacity=0.85)
    return pts


def _plum(s, x, y, r, open_):
    if open_:
        for p in range(5):
            a = 2 * math.pi * p / 5 - math.pi / 2
            s.circle(x + r * 0.55 * math.cos(a), y + r * 0.55 * math.sin(a), r * 0.52, fill=pt.VERM, fill_opacity=0.85)
        s.circle(x, y, r * 0.3, fill=pt.GLOW)
    else:  # a closed bud: small, dark, plainly not a flower
        s.ellipse(x, y, r * 0.22, r * 0.32, fill="#4a3a2e", fill_opacity=0.8)


def plum_scroll(k):
    s = Svg(SW, SH, f"sp{k}")
    _mount(s, f"scrollplum{k}")
    g = rng(f"plumspots{k}")
    for seg in range(3):
        top = seg * SEG
        if seg == OPEN_AT[k]:
            pts = _branch(s, SW / 2 + 10, top + SEG - 50, f"plumbranch{k}{seg}", 380)
            n = BLOSSOMS[k]
            # the open blossoms strung along the branch, each clear to count
            for b in range(n):
                t = (b + 0.5) / n
                i = min(int(t * (len(pts) - 1)), len(pts) - 2)
                f = t * (len(pts) - 1) - i
                x = pts[i][0] + (pts[i + 1][0] - pts[i][0]) * f + (16 if b % 2 else -16)
                y = pts[i][1] + (pts[i + 1][1] - pts[i][1]) * f
                _plum(s, x, y, 15, True)
        elif (seg + k) % 2:
            pts = _branch(s, SW / 2 - 10, top + SEG - 60, f"plumbud{k}{seg}", 360)
            for b in range(6):
                x, y = pts[1 + b % 4]
                _plum(s, x + g.uniform(-18, 18), y + g.uniform(-20, 20), 14, False)
        else:
            verse = VERSE[k] if seg < OPEN_AT[k] else VERSE[(k + 2) % 4]
            pt.vtext(s, SW / 2, top + 140, verse, 40, pt.INK_BROWN, pt.BRUSH, gap=1.35, ink=True)
            pt.seal(s, SW / 2 + 30, top + SEG - 40, 30, "娣", seed=f"plumseal{k}{seg}")
    pt.grain(s, 0, 0, SW, SH, f"scrollgrain{k}", 0.08)
    return s


def season_scroll(k):
    s = Svg(SW, SH, f"ss{k}")
    _mount(s, f"scrollseason{k}")
    g = rng(f"season{k}")
    ink = "#2a2119"
    # length 0: sky (moon, geese or snow); 1: the mountain road; 2: water and the house
    moon_y = 160 + k * 30
    s.circle(SW / 2 + 20, moon_y, 34, fill="none", stroke=ink, stroke_width=2, stroke_opacity=0.6)
    if k == 3:
        for _ in range(40):
            s.circle(g.uniform(20, SW - 20), g.uniform(20, SEG - 20), g.uniform(1.5, 3), fill="#fff", fill_opacity=0.8)
    else:
        for b in range(3 + k):
            x, y = 40 + b * 18, 300 + b * 14
            s.path(f"M{x},{y} l8,-6 l8,6", fill="none", stroke=ink, stroke_width=2, stroke_opacity=0.6)
    for m in range(3):  # mountains laid on in washes, far and pale to near and dark
        base = SEG + 200 + m * 110
        p1, p2 = base - 150 - g.uniform(0, 60), base - 190 - g.uniform(0, 50)
        d = (f"M16,{fmt(base)} Q{fmt(30 + m * 10)},{fmt(p1)} {fmt(55 + m * 8)},{fmt(p1 + 10)} "
             f"Q{fmt(SW / 2)},{fmt(base - 70)} {fmt(SW - 40)},{fmt(p2)} Q{fmt(SW - 20)},{fmt(p2 + 40)} {SW - 16},{fmt(base)}Z")
        pt.wash(s, d, ink, 0.12 + m * 0.12, std=2.5, seed=k * 3 + m + 1)
    s.path(f"M{SW / 2},{SEG + 480} C{SW / 2 - 40},{SEG + 380} {SW / 2 + 40},{SEG + 300} {SW / 2 - 10},{SEG + 120}",
           fill="none", stroke=ink, stroke_width=3, stroke_dasharray="6 6", stroke_opacity=0.6)
    for r in range(5):
        y = 2 * SEG + 260 + r * 40
        s.path(f"M20,{y} q30,-8 60,0 t60,0", fill="none", stroke=ink, stroke_width=2, stroke_opacity=0.45)
    s.rect(SW / 2 - 30, 2 * SEG + 120, 60, 50, fill=ink, fill_opacity=0.7)
    s.path(f"M{SW / 2 - 40},{2 * SEG + 122} L{SW / 2},{2 * SEG + 90} L{SW / 2 + 40},{2 * SEG + 122}Z", fill=ink,
           fill_opacity=0.8)
    if k == 3:
        s.rect(SW / 2 - 8, 2 * SEG + 145, 16, 25, fill=pt.VERM, fill_opacity=0.7)  # one red door, in the snow
    pt.vtext(s, 34, 2 * SEG + 20, TITLES[1][k], 30, ink, pt.BRUSH, op=0.8)
    pt.grain(s, 0, 0, SW, SH, f"seasongrain{k}", 0.08)
    return s


def tag(page, k):
    s = Svg(96, 120, f"st{page}{k}")
    s.path("M48,0 V22", stroke="#0b0806", stroke_width=2)
    s.rect(12, 22, 72, 94, rx=4, fill="#e8dcc0", stroke="#6f5a36", stroke_width=2)
    pt.mottle(s, 12, 22, 72, 94, f"tag{page}{k}", "#7a5a2a", 0.3, 0.05)
    pt.vtext(s, 48, 30, TITLES[page][k], 32, pt.INK, pt.BRUSH, gap=1.1)
    return s


def lintel():
    w, h = 720, LINTEL_H
    s = Svg(w, h, "sl")
    s.rect(0, 0, w, h, fill=s.lin(0, 0, 0, h, [(0, "#0b0c0f"), (0.7, "#1e1814"), (1, "#2e1f14")]))
    s.rect(0, h - 60, w, 60, fill=s.lin(0, h - 60, 0, h, [(0, "#4a3220"), (1, "#2a1c12")]))
    pt.wood_grain(s, 0, h - 60, w, 60, "scrolllintel", "#000", 0.5)
    for x in XS:  # the hooks and the scroll rods' ends
        cx = w / 2 + x
        s.rect(cx - SW / 2 - 6, h - 14, SW + 12, 14, rx=7, fill="#2a1c12", stroke="#0b0806", stroke_width=2)
        s.circle(cx, h - 44, 6, fill="#a88a55")
    pt.text(s, w / 2, h - 20, "书 画 间", 26, "#c9b27c", pt.PRINT, op=0.45, spacing=10)
    pt.grain(s, 0, 0, w, h, "lintelgrain", 0.12)
    return s


def wainscot():
    w, h = 720, WAINSCOT_H
    s = Svg(w, h, "sw")
    s.rect(0, 0, w, 40, fill=s.lin(0, 0, 0, 40, [(0, "#4a3220"), (1, "#2a1c12")]))
    s.rect(0, 40, w, h - 40, fill=s.lin(0, 40, 0, h, [(0, "#221a14"), (1, "#0e0b08")]))
    for x in range(0, w, 120):
        s.rect(x + 10, 70, 100, 300, rx=6, fill="none", stroke="#000", stroke_width=3, stroke_opacity=0.5)
    pt.wood_grain(s, 0, 0, w, h, "scrollwainscot", "#000", 0.4, vertical=True)
    pt.glow(s, w / 2, 200, 600, ui.AMBER, 0.12)
    pt.grain(s, 0, 0, w, h, "wainscotgrain", 0.12)
    return s


def wall():
    w, h = 720, 1200
    s = Svg(w, h, "swl")
    s.rect(0, 0, w, h, fill=s.lin(0, 0, 0, h, [(0, "#1a1c20"), (1, "#2a2824")]))
    pt.mottle(s, 0, 0, w, h, "scrollwall", "#3b3530", 0.4, 0.01)
    pt.glow(s, w / 2, h / 2, 900, "#d8c9a6", 0.06)
    pt.vignette(s, w, h, 0.5)
    return s


def stand():
    s = Svg(260, 120, "sst")
    s.ellipse(130, 100, 120, 14, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 5))
    s.path("M30,40 H230 L214,60 H46Z", fill="#3e2a1a", stroke="#1a110a", stroke_width=2)
    s.rect(40, 60, 180, 14, fill="#2a1c12")
    for x in (56, 196):
        s.path(f"M{x},74 q-8,20 -4,34 h14 q-2,-14 6,-34Z", fill="#2a1c12")
    pt.wood_grain(s, 30, 40, 200, 40, "standgrain", "#000", 0.4)
    s.ellipse(130, 40, 60, 8, fill="#1a110a", fill_opacity=0.6)
    return s


def _vase(s, cx, base):
    d = (f"M{cx - 26},{base - 230} C{cx - 30},{base - 200} {cx - 70},{base - 150} {cx - 66},{base - 90} "
         f"C{cx - 62},{base - 30} {cx - 40},{base} {cx},{base} C{cx + 40},{base} {cx + 62},{base - 30} {cx + 66},{base - 90} "
         f"C{cx + 70},{base - 150} {cx + 30},{base - 200} {cx + 26},{base - 230}Z")
    s.path(d, fill=s.lin(cx - 70, 0, cx + 70, 0, [(0, "#9a9488"), (0.4, "#f4f0e6"), (1, "#8a8478")]),
           stroke="#4a4640", stroke_width=2)
    s.ellipse(cx, base - 230, 28, 7, fill="#3a3834")
    s.path(f"M{cx - 30},{base - 120} q30,16 60,0", fill="none", stroke="#3b4553", stroke_width=3, stroke_opacity=0.5)


def vase():
    s = Svg(200, 460, "svs")
    _vase(s, 100, 440)
    pt.grain(s, 0, 0, 200, 460, "vasegrain", 0.08)
    return s


def vase_flowers():
    s = Svg(200, 460, "svf")
    g = rng("vaseflowers")
    for k in range(7):  # dried stems fanning out of the neck
        a = math.radians(-60 + k * 20 + g.uniform(-6, 6))
        x1, y1 = 100 + 170 * math.sin(a), 210 - 170 * math.cos(a)
        s.path(f"M100,214 Q{fmt(100 + 60 * math.sin(a))},{fmt(150)} {fmt(x1)},{fmt(y1)}", fill="none",
               stroke="#5a4a30", stroke_width=3)
        for b in range(3):
            t = 0.6 + b * 0.2
            bx, by = 100 + (x1 - 100) * t, 214 + (y1 - 214) * t
            s.circle(bx, by, 7 - b, fill="#c9b27c" if (k + b) % 3 else pt.VERM2, fill_opacity=0.9)
    _vase(s, 100, 440)
    pt.grain(s, 0, 0, 200, 460, "vasefgrain", 0.08)
    return s


SPRITES = {"wall": wall, "lintel": lintel, "wainscot": wainscot, "stand": stand, "vase": vase,
           "vase_flowers": vase_flowers}
for _k in range(4):
    SPRITES[f"scroll0{_k}"] = (lambda k=_k: plum_scroll(k))
    SPRITES[f"scroll1{_k}"] = (lambda k=_k: season_scroll(k))
    for _p in range(2):
        SPRITES[f"tag{_p}{_k}"] = (lambda p=_p, k=_k: tag(p, k))


def _height(length):
    """The picture's y (page coordinates) that shows painted length 0..2 in the gap."""
    return WIN_C - (SH / 2 - SEG / 2 - length * SEG)


def template():
    import panelkit as pk
    img = lambda name, **kw: pk.image(f"{ATLAS}/{name}", **kw)  # noqa: E731

    def page(p):
        scrolls = []
        for k in range(4):
            # page 1 starts each scroll where the template says; page 2 at its sky
            start = START[k] if p == 0 else 0
            heights = [pk.node(f"Pos{n}", pos=(0, _height(n)), size=(4, 4)) for n in range(3)]
            scrolls.append(pk.node(f"Scroll{k}", pos=(XS[k], 0), size=(SW, 1200), comps=[
                {"type": "FlowerPicture", "selfNum": p * 4 + k, "curDialogIndex": GROUPS[p][k], "index": start}],
                children=[
                pk.node("Picture", pos=(0, _height(start)), size=(SW, SH), comps=[img(f"scroll{p}{k}", raycast=False)]),
                pk.node("Heights", size=(4, 4), children=heights),
                pk.node("SlideBtn", pos=(0, (WIN_TOP - 120 + WIN_BOTTOM) / 2), size=(SW, WIN_TOP - 120 - WIN_BOTTOM),
                        comps=[pk.hit_area(), pk.button()]),
                pk.node("SealBtn", pos=(0, WIN_TOP - 60), size=(96, 120), comps=[img(f"tag{p}{k}"), pk.button()]),
            ]))
        return pk.node("Page01" if p == 0 else "Page02", pos=PAGE_POS, size=(720, 1200), active=p == 0,
                       children=scrolls)

    stand_y = -330
    tree = pk.node("HangingPicturesGame", size=(720, 1600),
                   comps=[pk.image(color="#000000E6"), {"type": "HangingPicturesGame"}], children=[
        pk.node("Wall", pos=PAGE_POS, size=(720, 1200), comps=[img("wall", raycast=False)]),
        page(0),
        page(1),
        pk.node("Lintel", pos=(0, PAGE_POS[1] + WIN_TOP + LINTEL_H / 2), size=(720, LINTEL_H),
                comps=[img("lintel", raycast=False)]),
        pk.node("Wainscot", pos=(0, PAGE_POS[1] + WIN_BOTTOM - WAINSCOT_H / 2), size=(720, WAINSCOT_H),
                comps=[img("wainscot", raycast=False)]),
        pk.node("Stand", pos=(0, stand_y), size=(260, 500), children=[
            pk.node("StandPicture", pos=(0, -190), size=(260, 120), comps=[img("stand", raycast=False)]),
            # Where the vase is to stand, above the name plate of the item in
            # hand (which sits low over the stand's foot).
            pk.node("PutBottleBtn", pos=(0, 20), size=(260, 460), comps=[pk.hit_area(), pk.button()]),
            pk.node("EmptyBottle", pos=(0, 20), size=(200, 460), active=False,
                    comps=[img("vase", color="#FFFFFF00"), pk.button()]),
            pk.node("FlowerBottle", pos=(0, 20), size=(200, 460), active=False,
                    comps=[img("vase_flowers", color="#FFFFFF00", raycast=False)]),
        ]),
        pk.node("PreBtn", pos=(-250, -540), size=(120, 120), active=False,
                comps=[pk.image("UI/page_prev"), pk.button()]),
        pk.node("NextBtn", pos=(250, -540), size=(120, 120), comps=[pk.image("UI/page_next"), pk.button()]),
        pk.close_button(),
    ])
    pk.write_template("HangingPicturesGame", tree)


def main():
    if "--template" in sys.argv[1:]:
        template()
        return 0
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The machine room's box of eight push keys:

    python3 tools/art/puzzles/exhaustion.py             # writes assets/sprites/Exhaustion/
    python3 tools/art/puzzles/exhaustion.py --template  # writes assets/templates/ExhaustionGameObj.json

`box` (680 x 760) is the iron-bound wooden box face with two slots, the
upper and the lower, each with four keys; `lip_top` and `lip_bottom` are the
slots' brass lips, drawn over the keys so a pressed key slides in under them
(upper keys are pushed up into the box, lower keys down). `key<i>` is key i,
carved with its numeral (KEYS, key 0 = 一): the eight small pictures over
the scroll room's ledger desk carry the same numerals in the order to press.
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
from svgkit import Svg, rng  # noqa: E402

ATLAS = "Exhaustion"
BW, BH = 680, 760
BOX_POS = (0, 40)
KEYS_POS = (0, -150)          # the keys' container in the panel; key y below are inside it
KW, KH = 124, 170
XS = [-240, -80, 80, 240]
UP_REL, UP_PRESS, LOW_REL, LOW_PRESS = 315, 380, 65, 0
UP_LIP_Y, LOW_LIP_Y = 380, 0  # the lips' inner edges (container y)
# key i's numeral (docs/story.md section 14). Pressed in the order
# 5, 1, 7, 2, 4, 0, 6, 3 they read 六 二 八 三 五 一 七 四.
KEYS = ["一", "二", "三", "四", "五", "六", "七", "八"]
LIP_H = 90


def _to_box(y):  # container y -> box picture y (y down)
    return BH / 2 - (y + KEYS_POS[1] - BOX_POS[1])


def box():
    s = Svg(BW, BH, "eb")
    s.rect(0, 0, BW, BH, rx=18, fill=s.lin(0, 0, 0, BH, [(0, "#3a2818"), (0.5, "#2a1c12"), (1, "#1a110a")]))
    pt.wood_grain(s, 0, 0, BW, BH, "exhbox", "#000", 0.5)
    # iron bands and their rivets
    for y in (24, BH - 48):
        s.rect(0, y, BW, 24, fill="#2a2a2c", stroke="#000", stroke_width=2)
        for x in range(30, BW, 80):
            s.circle(x, y + 12, 5, fill="#6b7480", fill_opacity=0.7)
    # the two slots the keys run in (dark hollows behind them)
    for top in (True, False):
        y_in = _to_box(UP_LIP_Y if top else LOW_LIP_Y)
        y_out = _to_box(UP_REL - KH / 2 - 12 if top else LOW_REL + KH / 2 + 12)
        y0, y1 = min(y_in, y_out), max(y_in, y_out)
        s.rect(50, y0, BW - 100, y1 - y0, rx=8, fill="#0b0806", stroke="#000", stroke_width=3)
        s.rect(50, y0, BW - 100, y1 - y0, rx=8, fill="none", stroke=ui.GOLD2, stroke_width=2, stroke_opacity=0.5)
    # the name carved in the middle rail between the rows
    mid = (_to_box(UP_REL - KH / 2) + _to_box(LOW_REL + KH / 2)) / 2
    pt.text(s, BW / 2, mid + 16, "八 音 匣", 44, "#c9b27c", pt.PRINT, op=0.7, weight="bold", spacing=6)
    pt.seal(s, BW - 90, mid, 44, "冯", seed="exhseal")
    pt.glow(s, BW * 0.4, BH * 0.3, 700, ui.AMBER, 0.12)
    pt.grain(s, 0, 0, BW, BH, "exhgrain", 0.14)
    pt.vignette(s, BW, BH, 0.45)
    return s


def lip(top):
    s = Svg(BW - 60, LIP_H, "elt" if top else "elb")
    w, h = BW - 60, LIP_H
    s.rect(0, 0, w, h, rx=10, fill=s.lin(0, 0, 0, h, [(0, "#7a6036"), (0.5, "#5a4526"), (1, "#3a2c18")]))
    edge = h - 6 if top else 6
    s.rect(10, edge - 3, w - 20, 6, fill="#000", fill_opacity=0.6)
    for x in range(40, w, 100):
        s.circle(x, h / 2, 6, fill="#a88a55", stroke="#241a0e", stroke_width=2)
    pt.grain(s, 0, 0, w, h, "exhlip" + str(top), 0.12)
    return s


def key(i):
    s = Svg(KW, KH, f"ek{i}")
    g = rng(f"exhkey{i}")
    s.rect(4, 4, KW - 8, KH - 8, rx=14, fill=s.lin(0, 0, KW, 0, [(0, "#8a7654"), (0.4, ui.BONE), (1, "#9a8660")]),
           stroke="#3a2c18", stroke_width=3)
    s.rect(16, 16, KW - 32, KH - 32, rx=10, fill="none", stroke="#6f5a36", stroke_width=2)
    pt.text(s, KW / 2, KH / 2 + 26, KEYS[i], 72, "#2a2119", pt.PRINT, weight="bold", op=0.9)
    for _ in range(5):  # wear where fingers pressed it
        s.circle(KW / 2 + g.uniform(-30, 30), KH / 2 + g.uniform(-50, 50), g.uniform(4, 10), fill="#5a4a30",
                 fill_opacity=0.12)
    pt.grain(s, 0, 0, KW, KH, f"exhkeygrain{i}", 0.12)
    return s


SPRITES = {"box": box, "lip_top": lambda: lip(True), "lip_bottom": lambda: lip(False)}
SPRITES.update({f"key{i}": (lambda i=i: key(i)) for i in range(8)})


def template():
    import panelkit as pk
    img = lambda name, **kw: pk.image(f"{ATLAS}/{name}", **kw)  # noqa: E731
    keys = []
    for i in range(8):
        x = XS[i % 4]
        y = UP_REL if i < 4 else LOW_REL
        keys.append(pk.node(f"Key{i}", pos=(x, y), size=(KW, KH), comps=[img(f"key{i}"), pk.button()]))
    lips = [
        pk.node("LipTop", pos=(0, UP_LIP_Y + LIP_H / 2), size=(BW - 60, LIP_H), comps=[img("lip_top", raycast=False)]),
        pk.node("LipBottom", pos=(0, LOW_LIP_Y - LIP_H / 2), size=(BW - 60, LIP_H),
                comps=[img("lip_bottom", raycast=False)]),
    ]
    skip = pk.node("SkipBtn", pos=(0, -560), size=(280, 96), comps=[pk.image("UI/button_normal"), pk.button()],
                   children=[pk.node("Label", size=(280, 96), comps=[pk.text("跳过谜题", 34)])])
    tree = pk.node("ExhaustionGameObj", size=(720, 1600),
                   comps=[pk.image(color="#000000E6"), {"type": "ExhaustionGame"}], children=[
        pk.node("Box", pos=BOX_POS, size=(BW, BH), comps=[img("box", raycast=False)]),
        pk.node("Keys", pos=KEYS_POS, size=(720, 700), children=keys),
        pk.node("Lips", pos=KEYS_POS, size=(720, 700), children=lips),
        pk.close_button(),
        skip,
        pk.node("SkipContainer", size=(720, 1600), active=False),
    ])
    pk.write_template("ExhaustionGameObj", tree)


def main():
    if "--template" in sys.argv[1:]:
        template()
        return 0
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The calculator on the ledger desk in the scroll room:

    python3 tools/art/puzzles/calculator.py             # writes assets/sprites/Calculator/
    python3 tools/art/puzzles/calculator.py --template  # writes assets/templates/CalculatorGame.json

`desk` (720 x 1120) is the ledger desk seen from above by a lamp: the
account book, an abacus pushed aside, and the drawer front under the
calculator. `body` (520 x 820) is an old plastic desk calculator with its
grey window (the display is the game's text over it). `key0` ... `key9` are
its keys, 130 x 100. `drawer` (560 x 230) is the drawer pulled open, `pin`
(320 x 110) the hairpin lying in it. Deterministic.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
from svgkit import Svg, fmt, rng, rounded_rect  # noqa: E402

ATLAS = "Calculator"
DESK_W, DESK_H = 720, 1120
BODY_W, BODY_H = 520, 820
KEY_W, KEY_H = 130, 100
DRAWER_W, DRAWER_H = 560, 230
PIN_W, PIN_H = 320, 110
# key layout, calculator-local (centre origin, y up)
KEY_X = (-145, 0, 145)
KEY_ROWS = ((7, 8, 9), (4, 5, 6), (1, 2, 3))
KEY_Y = (120, 0, -120)
ZERO = (0, -240)
DISPLAY = (0, 300, 430, 120)  # centre x, centre y, width, height
BODY_POS = (0, 170)
DRAWER_POS = (0, -445)
DESK_Y = -40
PLASTIC, PLASTIC2, PLASTIC3 = "#3a3530", "#27231f", "#15130f"


def desk():
    s = Svg(DESK_W, DESK_H, "cd")
    s.rect(0, 0, DESK_W, DESK_H, fill=s.lin(0, 0, 0, DESK_H, [(0, "#1d140c"), (1, "#100b07")]))
    pt.wood_grain(s, 0, 0, DESK_W, DESK_H, "calcdesk", "#000", 0.5)
    pt.mottle(s, 0, 0, DESK_W, DESK_H, "calcdeskstain", "#3a2810", 0.3, 0.01)
    # the lamp's pool of light, warm, round the calculator
    pt.glow(s, 300, 420, 760, ui.AMBER, 0.13)
    # the ledger under it, open: lines of figures in a brush hand
    s.begin(transform="rotate(-4 360 470)")
    pt.paper(s, 70, 70, 580, 760, "calcledger", edge=0.5, r=4)
    s.path("M360,78 V822", stroke="#6f5a36", stroke_width=2, stroke_opacity=0.6)
    rows = ["正月  香油  三钱", "二月  纸钱  五十", "三月  收  冯家  一", "五月  收  周家  一"]
    pt.lines(s, 96, 140, rows, 26, "#2a2218", pt.BRUSH, gap=1.9, op=0.7, jitter=3, seed="ledgerl")
    pt.lines(s, 386, 140, ["七月  还愿  二", "九月  收  李家  一", "腊月  （空）"], 26, "#2a2218", pt.BRUSH,
             gap=1.9, op=0.7, jitter=3, seed="ledgerr")
    s.end()
    # the drawer front under the calculator, with its brass pull
    dy = DESK_H / 2 - (DRAWER_POS[1] - DESK_Y)
    s.rect(70, dy - 100, 580, 200, rx=6, fill=s.lin(0, dy - 100, 0, dy + 100, [(0, "#2a1c12"), (1, "#140d08")]),
           stroke="#000", stroke_width=3)
    pt.wood_grain(s, 70, dy - 100, 580, 200, "calcdrawer", "#000", 0.4)
    s.rect(76, dy - 94, 568, 188, rx=4, fill="none", stroke=ui.GOLD2, stroke_width=2, stroke_opacity=0.6)
    s.ellipse(360, dy, 44, 14, fill="#6f5a36", stroke="#2a2016", stroke_width=2)
    pt.grain(s, 0, 0, DESK_W, DESK_H, "calcdeskgrain", 0.12)
    pt.vignette(s, DESK_W, DESK_H, 0.65)
    return s


def body():
    s = Svg(BODY_W, BODY_H, "cb")
    s.path(rounded_rect(10, 18, BODY_W - 12, BODY_H - 16, 36), fill="#000", fill_opacity=0.5, filter=pt.blur(s, 10))
    s.path(rounded_rect(4, 4, BODY_W - 12, BODY_H - 14, 34),
           fill=s.lin(0, 0, BODY_W, BODY_H, [(0, PLASTIC), (0.6, PLASTIC2), (1, PLASTIC3)]))
    pt.mottle(s, 4, 4, BODY_W - 12, BODY_H - 14, "calcgrime", "#0b0906", 0.35, 0.02)
    s.path(rounded_rect(16, 16, BODY_W - 36, BODY_H - 38, 26), fill="none", stroke="#5a5248", stroke_width=2,
           stroke_opacity=0.7)
    # the window: a grey-olive cell, sunk in a black bezel
    cx, cy, w, h = DISPLAY
    x0, y0 = BODY_W / 2 + cx - w / 2, BODY_H / 2 - cy - h / 2
    s.rect(x0 - 14, y0 - 14, w + 28, h + 28, rx=10, fill="#0b0c0f")
    s.rect(x0, y0, w, h, rx=4, fill=s.lin(0, y0, 0, y0 + h, [(0, "#8e9483"), (1, "#6e7464")]))
    s.rect(x0, y0, w, 18, fill="#000", fill_opacity=0.18)
    # the maker's plate and a strip of solar cells
    pt.text(s, 56, 214, "红星牌", 26, "#b9a57d", pt.PRINT, anchor="start", op=0.8, weight="bold")
    pt.text(s, 160, 212, "电子计算器  JS-8", 16, "#8a7654", pt.PRINT, anchor="start", op=0.8)
    for k in range(4):
        s.rect(BODY_W - 200 + k * 38, 192, 32, 30, fill="#2a1e1a", stroke="#5a4a3a", stroke_width=1)
    # the dead keys printed on the case round the digits: only the digits still work
    labels = [("÷", -145, -360), ("×", 0, -360), ("−", 145, -360)]
    for t, x, y in labels:
        px, py = BODY_W / 2 + x, BODY_H / 2 - y
        s.rect(px - 56, py - 24, 112, 48, rx=8, fill="#1a1714", stroke="#000", stroke_width=1.5)
        pt.text(s, px, py + 11, t, 30, "#6b7480", pt.SANS, op=0.7)
    pt.text(s, BODY_W - 44, BODY_H - 20, "1979", 14, "#6b7480", pt.PRINT, anchor="end", op=0.5)
    pt.grain(s, 0, 0, BODY_W, BODY_H, "calcbody", 0.12)
    return s


def key(digit):
    s = Svg(KEY_W, KEY_H, "ck")
    s.path(rounded_rect(6, 10, KEY_W - 10, KEY_H - 12, 14), fill="#000", fill_opacity=0.6)
    s.path(rounded_rect(4, 4, KEY_W - 10, KEY_H - 14, 14),
           fill=s.lin(0, 4, 0, KEY_H - 10, [(0, "#d8cfbc"), (0.55, "#b8ad96"), (1, "#8a7f6a")]))
    pt.mottle(s, 4, 4, KEY_W - 10, KEY_H - 14, f"calckey{digit}", "#3a2e20", 0.3, 0.05)
    s.path(rounded_rect(10, 8, KEY_W - 22, 20, 8), fill="#fff", fill_opacity=0.18)
    pt.text(s, KEY_W / 2 - 1, KEY_H / 2 + 16, str(digit), 46, "#15181d", pt.SANS, weight="bold")
    # a thumb's worn patch on the keys the witch pressed most
    if digit in (1, 9, 8, 7):
        s.ellipse(KEY_W / 2 + 8, KEY_H / 2 + 4, 26, 16, fill="#3a2e20", fill_opacity=0.18, filter=pt.blur(s, 4))
    return s


def drawer():
    s = Svg(DRAWER_W, DRAWER_H, "cdr")
    s.rect(0, 0, DRAWER_W, DRAWER_H, rx=6, fill="#2a1c12", stroke="#000", stroke_width=3)
    s.rect(22, 16, DRAWER_W - 44, DRAWER_H - 60, fill=s.lin(0, 16, 0, DRAWER_H - 44, [(0, "#050403"), (1, "#1a120b")]))
    pt.wood_grain(s, 22, 16, DRAWER_W - 44, DRAWER_H - 60, "calcdrawerin", "#000", 0.4)
    # a folded red paper lining where the pin lies
    s.path(f"M60,40 L{DRAWER_W - 60},34 L{DRAWER_W - 80},{DRAWER_H - 56} L72,{DRAWER_H - 50}Z", fill="#4a1c18",
           fill_opacity=0.7)
    s.rect(0, DRAWER_H - 44, DRAWER_W, 44, fill=s.lin(0, DRAWER_H - 44, 0, DRAWER_H, [(0, "#3e2a1a"), (1, "#1a110a")]))
    s.ellipse(DRAWER_W / 2, DRAWER_H - 22, 44, 12, fill="#6f5a36", stroke="#2a2016", stroke_width=2)
    pt.grain(s, 0, 0, DRAWER_W, DRAWER_H, "calcdrawergrain", 0.12)
    return s


def hairpin():
    s = Svg(PIN_W, PIN_H, "cp")
    pt.glow(s, PIN_W / 2, PIN_H / 2, 300, "#d8d0b4", 0.2, 0.4)
    s.path(f"M30,{PIN_H / 2 + 6} C120,{PIN_H / 2 - 6} 200,{PIN_H / 2 - 2} 262,{PIN_H / 2 - 10}", fill="none",
           stroke="#b9b2a0", stroke_width=6, stroke_linecap="round")
    s.path(f"M30,{PIN_H / 2 + 6} C120,{PIN_H / 2 - 6} 200,{PIN_H / 2 - 2} 262,{PIN_H / 2 - 10}", fill="none",
           stroke="#ece2c8", stroke_width=2, stroke_linecap="round", stroke_opacity=0.7)
    # the head: a silver plum blossom with a red glass bead
    hx, hy = 268, PIN_H / 2 - 12
    g = rng("hairpin")
    for k in range(5):
        import math
        a = math.radians(k * 72 - 90)
        s.circle(hx + 16 * math.cos(a), hy + 16 * math.sin(a), 12 + g.uniform(-1, 1), fill="#c9c2b0", stroke="#6b6458",
                 stroke_width=1.5)
    s.circle(hx, hy, 9, fill=ui.VERM, stroke=ui.VERM2, stroke_width=2)
    s.circle(hx - 3, hy - 3, 3, fill="#fff", fill_opacity=0.6)
    return s


SPRITES = {"desk": desk, "body": body, "drawer": drawer, "pin": hairpin}
for _d in range(10):
    SPRITES[f"key{_d}"] = (lambda d=_d: key(d))


def template():
    import panelkit as pk
    img = lambda name, **kw: pk.image(f"{ATLAS}/{name}", **kw)  # noqa: E731
    keys = []
    for row, y in zip(KEY_ROWS, KEY_Y):
        for d, x in zip(row, KEY_X):
            keys.append((d, x, y))
    keys.append((0, ZERO[0], ZERO[1]))
    key_nodes = [pk.node(f"Key{d}", pos=(x, y), size=(KEY_W, KEY_H),
                         comps=[img(f"key{d}"), pk.button(), {"type": "CalculatorInputBtn", "inputNum": d}])
                 for d, x, y in keys]
    cx, cy, w, h = DISPLAY
    display = pk.node("Display", pos=(cx, cy), size=(w - 40, h),
                      comps=[pk.text("", 76, "#15181d", "MiddleRight")])
    calc = pk.node("Calculator", pos=BODY_POS, size=(BODY_W, BODY_H), comps=[img("body")],
                   children=[display] + key_nodes)
    drawer_node = pk.node("Drawer", pos=DRAWER_POS, size=(DRAWER_W, DRAWER_H), active=False,
                          comps=[img("drawer", color="#FFFFFF00")], children=[
        pk.node("Item", pos=(0, 24), size=(PIN_W, PIN_H), comps=[img("pin", color="#FFFFFF00"), pk.button(False)]),
    ])
    tree = pk.node("CalculatorGame", size=(720, 1600),
                   comps=[pk.image(color="#000000E0"), {"type": "CalculatorGame"}], children=[
        pk.node("Desk", pos=(0, DESK_Y), size=(DESK_W, DESK_H), comps=[img("desk")]),
        calc,
        drawer_node,
        pk.close_button(),
    ])
    pk.write_template("CalculatorGame", tree)


def main():
    if "--template" in sys.argv[1:]:
        template()
        return 0
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

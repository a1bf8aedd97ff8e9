#!/usr/bin/env python3
"""冯招娣's diary in the witch's bedroom: the cheap exercise book shut, its
four pages in her hand, the tears that fall on page 1, the page-turn cover,
and the panel's template:

    python3 tools/art/puzzles/daughterdiary.py
        # assets/sprites/DaughterDiary/, assets/templates/DaughterDiaryObj.json

The book lies at design (0, 60): the cover (560 x 780) shut, the open page
(640 x 900, opaque paper) faded in over it. The pages carry, word for word,
what the diary's first reading says (dialogue 1188-1192), dated from the
spring she was nine (1996; she was born in 1987, the calculator's code) to
the spring she turned sixteen, where the writing stops. Deterministic.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
from panelkit import button, close_button, image, node, write_template  # noqa: E402
from svgkit import Svg, blob, brush, rng, rounded_rect  # noqa: E402

ATLAS = "DaughterDiary"
BOOK_POS = (0, 60)
PAGE = (640, 900)
COVER = (560, 780)
TEAR = (72, 72)
PENCIL = "#3a3530"
INKW = "#1f2a3a"   # blue-black school ink
CHILD = "#2c2a3a"

# The pages, line by line; a date starts with #. Dialogue 1188-1192 quotes
# the lines marked with a star word for word.
PAGES = [
    ["#一九九六年 三月",
     "*我叫冯招娣，一九八七年生。",
     "今年九岁，上三年级。",
     "",
     "#四月初二",
     "*妈说我的命不好，",
     "*要替人还。",
     "我问替谁。",
     "妈不说。"],
    ["#一九九八年 冬",
     "*今天又有人来找妈，",
     "*是个男人，",
     "*抱着一个男孩。",
     "男孩一直咳。",
     "妈让我在门外站着。",
     "他们走了以后，",
     "妈剪了我一缕头发，",
     "装进一只白瓷瓶里。"],
    ["#二〇〇〇年 秋",
     "*妈把我的年岁卖了。",
     "*先卖的是我。",
     "",
     "我老是累，",
     "头发一把一把地掉。",
     "",
     "堂屋里的瓶子",
     "又多了三只。"],
    ["#二〇〇三年 春",
     "*我快十六了。",
     "*妈说，十六岁一过，",
     "*就没有了。",
     "",
     "镜子里的人像四十岁。",
     "我的那只瓶子，",
     "她藏起来了。",
     "我找不到"],
]
# Where each tear falls on page 1 (page coordinates, y down), in order.
TEARS = [(236, 330), (300, 472), (420, 404), (190, 566), (352, 640)]


def cover():
    """The shut exercise book: a printed school cover gone soft and grey,
    日记本 in print, the owner's name on the label in a child's hand, a
    corner chewed by damp."""
    w, h = COVER
    s = Svg(w, h, "ddc")
    s.path(rounded_rect(8, 10, w - 8, h - 10, 8), fill="#000", fill_opacity=0.55, filter=pt.blur(s, 8))
    body = rounded_rect(0, 0, w - 10, h - 10, 8)
    s.path(body, fill=s.lin(0, 0, w, h, [(0, "#6e7a70"), (0.55, "#55605a"), (1, "#343c39")]))
    s.begin(clip_path=pt.clip(s, body))
    pt.fibres(s, 0, 0, w, h, "ddcover", "#1c211f", 0.45)
    pt.mottle(s, 0, 0, w, h, "ddcoverdamp", "#1a1e1c", 0.55, 0.012)
    pt.mottle(s, 0, 0, w, h, "ddcoverwear", "#a8b0a0", 0.22, 0.03)
    # the printed frame and the heading
    s.rect(40, 40, w - 90, h - 90, fill="none", stroke="#c8c0a8", stroke_width=3, stroke_opacity=0.55)
    s.rect(50, 50, w - 110, h - 110, fill="none", stroke="#c8c0a8", stroke_width=1.2, stroke_opacity=0.45)
    pt.text(s, (w - 10) / 2, 200, "日 记 本", 86, "#e3dcc6", pt.PRINT, op=0.85, weight="bold")
    pt.text(s, (w - 10) / 2, 256, "红 星 文 具 厂", 24, "#e3dcc6", pt.PRINT, op=0.55)
    # the name label
    s.rect(128, 428, 300, 150, fill="#000", fill_opacity=0.35, filter=pt.blur(s, 3))
    pt.paper(s, 124, 420, 300, 150, "ddlabel", base="#d9d0b6", edge=0.4, stain=0.45)
    pt.text(s, 150, 468, "姓名", 26, "#4a4a48", pt.PRINT, anchor="start", op=0.8)
    s.path("M210,476 H400", stroke="#4a4a48", stroke_width=1.5, stroke_opacity=0.6)
    pt.text(s, 306, 468, "冯招娣", 46, CHILD, pt.HAND, ink=True)
    pt.text(s, 150, 540, "班级", 26, "#4a4a48", pt.PRINT, anchor="start", op=0.8)
    s.path("M210,548 H400", stroke="#4a4a48", stroke_width=1.5, stroke_opacity=0.6)
    pt.text(s, 306, 540, "三年级", 34, CHILD, pt.HAND, ink=True, op=0.85)
    # damp eating the lower corner, a rusted staple on the spine
    g = rng("ddcorner")
    pt.wash(s, blob(g, 470, 700, 120, 90, 0.3, 11, 0.5), "#1a1410", 0.55, 8, 14, 4)
    for y in (180, h - 190):
        s.rect(4, y, 10, 40, fill="#5a3f1c", rx=2)
    s.end()
    s.path(body, fill=s.rad(w / 2, h / 2, 560, [(0, "#000", 0), (0.7, "#000", 0.10), (1, "#000", 0.5)]))
    pt.glow(s, 200, 240, 560, pt.AMBER, 0.08)
    return s


def page(n):
    """Page n: ruled school paper with her writing, opaque (it covers the
    shut book when it fades in)."""
    w, h = PAGE
    s = Svg(w, h, "ddp%d" % n)
    s.path(rounded_rect(0, 0, w, h, 6), fill="#221c16")
    pt.paper(s, 10, 10, w - 20, h - 20, "ddpage%d" % n, base="#ddd3b8", edge=0.45, stain=0.32, r=4)
    # printed rules and the red margin of an exercise book
    for y in range(150, h - 50, 62):
        s.path(f"M30,{y} H{w - 30}", stroke="#5a6a80", stroke_width=1.2, stroke_opacity=0.32)
    s.path(f"M92,30 V{h - 30}", stroke=pt.VERM, stroke_width=1.5, stroke_opacity=0.35)
    rows = PAGES[n]
    y = 138
    g = rng("ddhand%d" % n)
    for i, row in enumerate(rows):
        t = row.lstrip("*#")
        if t:
            dated = row.startswith("#")
            size = 34 if dated else 40
            col = INKW if not dated else "#3a3a48"
            x = 108 + g.uniform(-3, 3)
            # the last page's hand gets weak towards its end
            op = 1.0
            if n == len(PAGES) - 1 and i >= 6:
                op = 0.8 - (i - 6) * 0.14
            pt.text(s, x, y + g.uniform(-2, 2), t, size, col, pt.HAND, anchor="start", op=op, ink=True,
                    rotate=g.uniform(-0.8, 0.8))
        y += 62
    if n == len(PAGES) - 1:
        # the pen dragged off the last word, then nothing
        s.path(brush([(276, y - 72), (320, y - 68), (376, y - 60)], 3, (0.9, 0.7, 0.4, 0.05)), fill=INKW,
               fill_opacity=0.55)
    if n == 1:
        # a pencil drawing of the white bottle under the writing
        s.begin(transform="translate(-20,420)")
        s.path("M520,250 q-6,-30 10,-36 h20 q16,6 10,36 q26,22 26,64 v70 h-92 v-70 q0,-42 26,-64z", fill="none",
               stroke=PENCIL, stroke_width=2.4, stroke_opacity=0.6)
        s.path("M530,214 h20", stroke=PENCIL, stroke_width=3, stroke_opacity=0.6)
        pt.text(s, 534, 420, "我", 30, PENCIL, pt.HAND, op=0.6)
        s.end()
    if n == 0:
        # a child's drawing: mother and daughter holding hands
        s.begin(transform="translate(30,84)")
        for cx, hh in ((470, 150), (540, 110)):
            s.circle(cx, 780 - hh, 16, fill="none", stroke=PENCIL, stroke_width=2.2, stroke_opacity=0.55)
            s.path(f"M{cx},{796 - hh} V{800 - hh * 0.35} M{cx},{800 - hh * 0.35} l-18,40 M{cx},{800 - hh * 0.35} l18,40",
                   fill="none", stroke=PENCIL, stroke_width=2.2, stroke_opacity=0.55)
        s.path("M470,680 Q505,700 540,700", fill="none", stroke=PENCIL, stroke_width=2.2, stroke_opacity=0.55)
        s.path("M530,668 h22", stroke=pt.VERM, stroke_width=4, stroke_opacity=0.6)
        s.end()
    s.path(rounded_rect(0, 0, w, h, 6), fill=s.rad(w * 0.45, h * 0.4, 620,
                                                   [(0, "#000", 0), (0.75, "#000", 0.08), (1, "#2a1a0a", 0.4)]))
    return s


def tear():
    """One tear fallen on the page: a wet round blot that darkens the paper,
    its rim a little darker, the ink under it run, a bead of water still on
    it catching the lamp."""
    w, h = TEAR
    s = Svg(w, h, "ddt")
    g = rng("ddtear")
    cx, cy = w / 2, h / 2
    s.path(blob(g, cx, cy, 26, 24, 0.12, 10), fill="#4a3a20", fill_opacity=0.30, filter=pt.blur(s, 2.2))
    s.path(blob(g, cx, cy, 25, 23, 0.12, 10), fill="none", stroke="#3a2a14", stroke_width=2.2,
           stroke_opacity=0.35, filter=pt.blur(s, 1.0))
    s.path(blob(g, cx - 2, cy + 2, 14, 12, 0.2, 8), fill=INKW, fill_opacity=0.18, filter=pt.blur(s, 3))
    s.ellipse(cx - 4, cy - 6, 9, 7, fill="#f6f0dc", fill_opacity=0.45, filter=pt.blur(s, 1.6))
    s.ellipse(cx - 6, cy - 8, 3, 2, fill="#fff", fill_opacity=0.8)
    return s


def turn():
    """The page-turn cover: a leaf lifting off the page, its underside in
    shadow, over the whole open page."""
    w, h = PAGE
    s = Svg(w, h, "ddturn")
    s.rect(0, 0, w, h, fill="#000", fill_opacity=0.4, rx=6)
    s.path(f"M{w},0 C{w * 0.6},30 {w * 0.3},20 {w * 0.1},60 L{w * 0.16},{h - 40} C{w * 0.36},{h - 70} "
           f"{w * 0.66},{h - 40} {w},{h}Z", fill=s.lin(w * 0.1, 0, w, 0, [(0, "#7f7864"), (0.5, "#c9c0a6"), (1, "#ded5ba")]))
    for y in range(150, h - 50, 62):
        s.path(f"M{w * 0.16},{y} Q{w * 0.5},{y + 12} {w},{y + 4}", fill="none", stroke="#5a6a80", stroke_width=1,
               stroke_opacity=0.2)
    s.path(f"M{w * 0.1},60 L{w * 0.16},{h - 40}", stroke="#4a4232", stroke_width=2, stroke_opacity=0.6)
    return s


def backdrop():
    """Behind the book: the witch's bedside table in lamp light, dark wood
    with the lamp's warm pool where the book lies."""
    s = Svg(720, 1600, "ddbg")
    s.rect(0, 0, 720, 1600, fill="#0d0c0b")
    pt.wood_grain(s, 0, 0, 720, 1600, "ddtable", "#000", 0.5)
    pt.mottle(s, 0, 0, 720, 1600, "ddtablewash", "#2a1c10", 0.45, 0.006)
    pt.glow(s, 360, 680, 1100, pt.AMBER, 0.16)
    pt.glow(s, 300, 560, 520, "#fff0c8", 0.07)
    pt.vignette(s, 720, 1600, 0.85)
    return s


def page_to_design(x, y):
    """A point of the page picture (y down) in the panel's design space."""
    return (BOOK_POS[0] - PAGE[0] / 2 + x, BOOK_POS[1] + PAGE[1] / 2 - y)


def template():
    tears = [node("Tear%d" % i, pos=page_to_design(x, y), size=TEAR,
                  comps=[image(f"{ATLAS}/tear", raycast=False)])
             for i, (x, y) in enumerate(TEARS)]
    return node("DaughterDiaryObj", size=(720, 1600),
                comps=[image(f"{ATLAS}/backdrop"),
                       {"type": "DaughterDiaryGame", "pageSprite": [f"{ATLAS}/page{i}" for i in range(len(PAGES))],
                        "cutPageNum": -1}],
                children=[
                    node("CloseObj", pos=BOOK_POS, size=COVER, comps=[image(f"{ATLAS}/cover", raycast=False)]),
                    node("OpenObj", pos=BOOK_POS, size=PAGE, children=[
                        node("PageImage", size=PAGE, comps=[image(f"{ATLAS}/page0", color="#FFFFFF00", raycast=False)]),
                    ]),
                    node("Tears", active=False, size=(720, 1600), children=tears),
                    node("ChangePage", pos=BOOK_POS, size=PAGE,
                         comps=[image(f"{ATLAS}/turn", color="#FFFFFF00", raycast=False)]),
                    node("PreBtn", active=False, pos=(-230, -540), size=(120, 120),
                         comps=[image("UI/page_prev"), button()]),
                    node("NextBtn", pos=(230, -540), size=(120, 120), comps=[image("UI/page_next"), button()]),
                    close_button(),
                ])


SPRITES = {
    (ATLAS, "cover"): cover,
    (ATLAS, "tear"): tear,
    (ATLAS, "turn"): turn,
    (ATLAS, "backdrop"): backdrop,
}
for _i in range(len(PAGES)):
    SPRITES[(ATLAS, "page%d" % _i)] = (lambda i: lambda: page(i))(_i)


def main():
    write_template("DaughterDiaryObj", template())
    if "--template" in sys.argv:
        print("wrote assets/templates/DaughterDiaryObj.json")
        return 0
    for (atlas, name), fn in SPRITES.items():
        ui.write(atlas, name, fn())
    print(f"wrote {len(SPRITES)} sprites under assets/sprites/{ATLAS} and the template")
    return 0


if __name__ == "__main__":
    sys.exit(main())

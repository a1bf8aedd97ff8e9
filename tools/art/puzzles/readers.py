#!/usr/bin/env python3
"""The projectionist's log (the camera diary), its pictures and template:

    python3 tools/art/puzzles/readers.py
        # assets/sprites/CameraDiary/, assets/templates/CameraDiary.json

The projectionist's log lies open at design (0, 60): the spread (680 x 960)
with its three pages of handwriting stacked on it (640 x 900, transparent
ground, so a turn only changes the writing). What the pages say is told by
the game's dialogue when a page is tapped; the pages carry those entries in
the keeper's pen hand among the night's other notes, a pasted ticket and
pencil sketches.

The magazine, the other reader, is drawn by magazine.py. Deterministic.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import lockparts as lp  # noqa: E402
import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
from panelkit import button, close_button, image, node, write_template  # noqa: E402
from svgkit import Svg, blob, brush, fmt, rng, rounded_rect  # noqa: E402

LOG = "CameraDiary"
BOOK_POS = (0, 60)
SPREAD = (680, 960)
PAGE = (640, 900)
COVER = (560, 780)
PENCIL = "#4a4238"
INKW = "#2a2119"


# --- the projectionist's log ---------------------------------------------

def log_spread():
    """The open log book: a worn oilcloth cover round two leaves of ruled
    account paper, the stitched gutter in the middle."""
    w, h = SPREAD
    s = Svg(w, h, "cls")
    s.path(rounded_rect(0, 0, w, h, 14), fill=s.lin(0, 0, w, h, [(0, "#2b3a33"), (0.5, "#1d2824"), (1, "#111815")]))
    ui.ink_wash(s, "logcover", 0, 0, w, h, "#000000", 14, (0.08, 0.2), (30, 90))
    ui.paper(s, 22, 22, 314, 916, "logleft", count=70, edge=0.45)
    ui.paper(s, 344, 22, 314, 916, "logright", count=70, edge=0.45)
    # the account book's printed rules: a red margin and faint blue lines
    for x0 in (22, 344):
        s.path(f"M{x0 + 46},40 V920", stroke=ui.VERM2, stroke_width=1.4, stroke_opacity=0.45)
        for y in range(120, 900, 44):
            s.path(f"M{x0 + 14},{y} H{x0 + 300}", stroke=ui.MIST, stroke_width=1, stroke_opacity=0.35)
    s.rect(318, 22, 44, 916, fill=s.lin(318, 0, 362, 0, [(0, "#000", 0), (0.5, "#000", 0.45), (1, "#000", 0)]))
    for y in range(90, 900, 160):
        s.path(f"M340,{y} v22", stroke=ui.PAPER2, stroke_width=2.2, stroke_linecap="round", stroke_opacity=0.8)
    # a ring left by a tea mug on the right leaf
    s.circle(560, 820, 46, fill="none", stroke="#6a4a2a", stroke_width=5, stroke_opacity=0.22, filter=pt.blur(s, 1.5))
    for x0 in (22, 344):
        pt.mottle(s, x0, 22, 314, 916, f"logstain{x0}", "#7a5a2a", 0.3, 0.01)
        pt.grain(s, x0, 22, 314, 916, f"loggrain{x0}", 0.08, 1.1, 0.3)
    pt.glow(s, 260, 320, 720, "#fff0c8", 0.14)
    return s


# The log, entry by entry: each page's lines sit on the book's ruled lines
# (page y 90 + 44 k). The entries the dialogue quotes are here word for word
# (page 0: dialogue 1078, page 1: 1079, page 2: 1080).
LOG_PAGES = {
    0: ([(0, "庚寅年 腊月初六 雪", True), (1, "腊月初六，晚八点半"), (2, "开映，全村来了一百"), (3, "多人。板凳不够，"),
         (4, "后排都站着。"), (9, "片子是《雪夜渡口》"), (10, "胶片旧了，第三本"), (11, "断了一次，接上。")],
        [(0, "放映前", True), (1, "机器热得慢，"), (2, "德海来帮了把手。"), (9, "场内灯灭时八点"), (10, "二十七分。"),
         (12, "收票一百一十三张。")]),
    1: ([(0, "同日", True), (1, "德海带了儿子来，"), (2, "没带闺女。问他，"), (3, "他说闺女在家睡了。"), (5, "小远坐在他腿上，"),
         (6, "看得直笑。德海一"), (7, "晚上没看银幕，老"), (8, "回头看门。")],
        [(0, "九点四十", True), (1, "外面雪下大了。"), (12, "有人说门外有孩子"), (13, "在哭。出去看，"), (14, "没人。")]),
    2: ([(0, "散场", True), (1, "散场时雪已经没过"), (2, "脚踝。德海走得很"), (3, "慢。")],
        [(0, "腊月初七", True), (1, "早上听说，"), (2, "周家的闺女……"), (4, "今天不放了。")]),
}


def log_writing(s, x, rows, seed):
    g = rng("logw:" + seed)
    for entry in rows:
        k, row = entry[0], entry[1]
        head = len(entry) > 2
        y = 82 + k * 44 + g.uniform(-1.5, 1.5)
        pt.text(s, x + (-34 if head else 0) + g.uniform(-2, 2), y, row, 22 if head else 25, INKW, pt.HAND, "start",
                op=0.8 if head else 0.9, rotate=g.uniform(-0.7, 0.7), ink=True)


def ticket(s, x, y, seed):
    """A cinema ticket stub pasted in, its torn edge and a red stamp."""
    g = rng("ticket:" + seed)
    tilt = f"rotate(-4 {x + 75} {y + 40})"
    pts = [(x, y), (x + 150, y)]
    for i in range(9):
        pts.append((x + 150 + g.uniform(-3, 5), y + i * 9))
    pts += [(x + 150, y + 80), (x, y + 80)]
    s.path("M" + " L".join(f"{fmt(px)},{fmt(py)}" for px, py in pts) + "Z", fill="#c9b98e", transform=tilt)
    s.begin(transform=tilt)
    pt.text(s, x + 10, y + 20, "周家湾放映厅", 14, "#3a2a1a", pt.PRINT, "start", weight="bold")
    pt.text(s, x + 10, y + 40, "腊月初六 20:30", 11, "#3a2a1a", pt.PRINT, "start")
    pt.text(s, x + 10, y + 58, "《雪夜渡口》", 11, "#3a2a1a", pt.PRINT, "start")
    pt.text(s, x + 10, y + 74, "票价 贰角", 10, "#3a2a1a", pt.PRINT, "start", op=0.8)
    s.end()
    s.circle(x + 118, y + 52, 17, fill="none", stroke=ui.VERM, stroke_width=3, stroke_opacity=0.7, transform=tilt)
    s.circle(x + 118, y + 52, 6, fill=ui.VERM, fill_opacity=0.55, transform=tilt)


def crowd_sketch(s, x, y, w, h):
    """Pencil: the open-air screen on its poles and rows of heads before it."""
    s.rect(x, y, w, h, fill="none", stroke=PENCIL, stroke_width=1.4, stroke_opacity=0.5)
    sx, sw = x + w * 0.2, w * 0.6
    s.rect(sx, y + 16, sw, h * 0.38, fill=ui.BONE, fill_opacity=0.5, stroke=PENCIL, stroke_width=2, stroke_opacity=0.7)
    s.path(f"M{fmt(sx)},{y + 12} V{y + h - 10} M{fmt(sx + sw)},{y + 12} V{y + h - 10}", stroke=PENCIL,
           stroke_width=2.4, stroke_opacity=0.7)
    g = rng("crowd")
    for row in range(4):
        cy = y + h * 0.62 + row * 16
        n = 9 + row * 2
        for i in range(n):
            cx = x + 10 + (i + g.uniform(0.1, 0.9)) * (w - 20) / n
            r = 5 + row * 0.8
            s.path(f"M{fmt(cx - r * 1.4)},{fmt(cy + r * 2)} Q{fmt(cx)},{fmt(cy + r * 0.6)} {fmt(cx + r * 1.4)},{fmt(cy + r * 2)}",
                   fill="none", stroke=PENCIL, stroke_width=1.3, stroke_opacity=0.6)
            s.circle(cx, cy, r, fill=PENCIL, fill_opacity=0.35 + row * 0.08)


def father_and_son(s, x, y):
    """Pencil: a tall man leading a small boy by the hand, both seen from
    behind, and beside them the space where a second child is not."""
    def figure(cx, base, height, seed):
        g = rng("fig:" + seed)
        head = height * 0.095
        s.circle(cx, base - height + head, head, fill=PENCIL, fill_opacity=0.55)
        body = (f"M{fmt(cx - height * 0.16)},{fmt(base - height * 0.28)} "
                f"L{fmt(cx - height * 0.12)},{fmt(base - height * 0.74)} "
                f"Q{fmt(cx)},{fmt(base - height * 0.8)} {fmt(cx + height * 0.12)},{fmt(base - height * 0.74)} "
                f"L{fmt(cx + height * 0.16)},{fmt(base - height * 0.28)}Z")
        s.path(body, fill=PENCIL, fill_opacity=0.45, stroke=PENCIL, stroke_width=1.2, stroke_opacity=0.6)
        for dx in (-0.06, 0.06):
            s.path(f"M{fmt(cx + height * dx)},{fmt(base - height * 0.3)} l{fmt(g.uniform(-2, 2))},{fmt(height * 0.3)}",
                   stroke=PENCIL, stroke_width=max(2, height * 0.05), stroke_linecap="round", stroke_opacity=0.6)
    figure(x, y, 190, "father")
    figure(x + 70, y, 100, "son")
    s.path(f"M{x + 26},{y - 100} Q{x + 44},{y - 78} {x + 58},{y - 60}", fill="none", stroke=PENCIL, stroke_width=3,
           stroke_linecap="round", stroke_opacity=0.6)
    # the place at the father's other side, only a few hesitant lines
    s.path(f"M{x - 78},{y - 70} q6,-22 0,-34", fill="none", stroke=PENCIL, stroke_width=1, stroke_opacity=0.3,
           stroke_dasharray="3 4")
    s.path(f"M{x - 92},{y} h40", stroke=PENCIL, stroke_width=1, stroke_opacity=0.3, stroke_dasharray="3 4")


def snow_and_tracks(s, x, y, w, h):
    """Pencil: snow falling over a lane and one line of slow, close
    footprints leading away."""
    g = rng("snow")
    s.path(f"M{x},{y + h * 0.55} Q{x + w / 2},{y + h * 0.45} {x + w},{y + h * 0.5}", fill="none", stroke=PENCIL,
           stroke_width=1.4, stroke_opacity=0.5)
    for _ in range(40):
        s.circle(x + g.uniform(0, w), y + g.uniform(0, h * 0.5), g.uniform(1.5, 3.2), fill=PENCIL,
                 fill_opacity=fmt(g.uniform(0.2, 0.45)))
    for i in range(9):
        t = i / 8
        px = x + 30 + t * (w - 80)
        py = y + h - 20 - t * h * 0.38
        side = -6 if i % 2 else 6
        s.ellipse(px, py + side, 8 - t * 4, 4 - t * 2, fill=PENCIL, fill_opacity=0.5)


def log_page(n):
    """Page n of the log, writing only, on a transparent ground."""
    w, h = PAGE
    s = Svg(w, h, "clp%d" % n)
    # leaves sit at x 2..316 and 322..636 of the page (the spread minus its
    # cover rim); writing starts right of the red margin
    left, right = 70, 392
    if n == 0:
        log_writing(s, left, LOG_PAGES[0][0], "0l")
        ticket(s, 66, 282, "log0")
        log_writing(s, right, LOG_PAGES[0][1], "0r")
        crowd_sketch(s, 344, 196, 266, 200)
    elif n == 1:
        log_writing(s, left, LOG_PAGES[1][0], "1l")
        log_writing(s, right, LOG_PAGES[1][1], "1r")
        father_and_son(s, 480, 560)
    else:
        log_writing(s, left, LOG_PAGES[2][0], "2l")
        snow_and_tracks(s, 40, 300, 260, 240)
        log_writing(s, right, LOG_PAGES[2][1], "2r")
        # the writing stops there; a blot where the pen rested
        s.path(brush([(400, 300), (470, 308), (520, 304)], 3, (0.8, 1, 0.5, 0.1)), fill=INKW, fill_opacity=0.5)
        s.circle(524, 304, 5, fill=INKW, fill_opacity=0.7, filter=pt.blur(s, 1))
    return s


def log_turn():
    """The page-turn cover over the spread: a leaf in mid-air over the right
    side, its underside shaded, casting a soft shadow."""
    w, h = SPREAD
    s = Svg(w, h, "clt")
    s.path("M340,22 C470,60 580,64 620,44 L628,930 C580,952 470,950 340,938Z", fill="#000", fill_opacity=0.3)
    s.path("M340,22 C440,44 520,84 540,64 L550,932 C520,952 440,934 340,938Z",
           fill=s.lin(340, 0, 550, 0, [(0, ui.PAPER3), (0.6, ui.PAPER), (1, ui.BONE)]))
    for y in range(120, 900, 44):
        s.path(f"M352,{y} Q450,{y + 10} 536,{y + 2}", fill="none", stroke=ui.MIST, stroke_width=1, stroke_opacity=0.25)
    s.path("M540,64 L550,932", stroke=ui.GOLD2, stroke_width=2, stroke_opacity=0.7)
    return s


def log_template():
    pages = [node("Page%d" % i, size=PAGE,
                  comps=[image(f"{LOG}/page{i}", color="#FFFFFFFF" if i == 0 else "#FFFFFF00"), button()])
             for i in range(3)]
    return node("CameraDiary", size=(720, 1600),
                comps=[image(color="#000000D8"), {"type": "CameraDiaryGame", "cutPageNum": 0}],
                children=[
                    node("Book", pos=BOOK_POS, size=SPREAD, comps=[image(f"{LOG}/spread", raycast=False)]),
                    node("Pages", pos=BOOK_POS, size=PAGE, children=pages),
                    node("ChangePage", pos=BOOK_POS, size=SPREAD,
                         comps=[image(f"{LOG}/turn", color="#FFFFFF00", raycast=False)]),
                    node("PreBtn", pos=(-230, -540), size=(120, 120), comps=[image("UI/page_prev"), button()]),
                    node("NextBtn", pos=(230, -540), size=(120, 120), comps=[image("UI/page_next"), button()]),
                    close_button(),
                ])


SPRITES = {
    (LOG, "spread"): log_spread,
    (LOG, "page0"): lambda: log_page(0),
    (LOG, "page1"): lambda: log_page(1),
    (LOG, "page2"): lambda: log_page(2),
    (LOG, "turn"): log_turn,
}


def main():
    for (atlas, name), fn in SPRITES.items():
        ui.write(atlas, name, fn())
    write_template("CameraDiary", log_template())
    print(f"wrote {len(SPRITES)} sprites under assets/sprites/{LOG}, and its template")
    return 0


if __name__ == "__main__":
    sys.exit(main())

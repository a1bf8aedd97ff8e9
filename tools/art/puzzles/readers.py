#!/usr/bin/env python3
"""The two page readers, their pictures and their templates:

    python3 tools/art/puzzles/readers.py
        # assets/sprites/CameraDiary/, assets/sprites/Magazine/,
        # assets/templates/CameraDiary.json, MagazineObj.json

The projectionist's log lies open at design (0, 60): the spread (680 x 960)
with its three pages of handwriting stacked on it (640 x 900, transparent
ground, so a turn only changes the writing). What the pages say is told by
the game's dialogue when a page is tapped; the pages carry those entries in
the keeper's pen hand among the night's other notes, a pasted ticket and
pencil sketches.

The magazine lies at the same place: its cover (560 x 780) shut, and the
open page (640 x 900) faded in over it. Its last page is a calendar whose
numbers are drawn strokes, one date ringed in red. Deterministic.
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
MAG = "Magazine"
BOOK_POS = (0, 60)
SPREAD = (680, 960)
PAGE = (640, 900)
COVER = (560, 780)
PENCIL = "#4a4238"
INKW = "#2a2119"
# The calendar on the magazine's last page: which month it shows and the
# day ringed in red (the peephole's code is the two together).
CAL_MONTH = 11
CAL_DAY = 29
MAG_PAGES = 4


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


# --- the magazine ----------------------------------------------------------

# Print digits as stroke spines on a 10 x 16 box (y down).
DIGITS = {
    0: [(5, 0), (1, 3), (0, 8), (1, 13), (5, 16), (9, 13), (10, 8), (9, 3), (5, 0)],
    1: [(2, 3), (5, 0), (5, 16)],
    2: [(1, 4), (3, 1), (7, 1), (9, 4), (8, 7), (1, 16), (9.5, 16)],
    3: [(1, 2), (4, 0), (8, 1), (8.5, 5), (4, 7.5), (8.5, 10), (9, 14), (5, 16), (1, 14)],
    4: [(7, 16), (7, 0), (0, 11), (10, 11)],
    5: [(9, 0), (2, 0), (1, 7), (5, 6), (9, 9), (9, 13), (5, 16), (1, 14)],
    6: [(8, 1), (4, 0), (1, 5), (1, 12), (4, 16), (8, 14), (9, 10), (5, 8), (1, 11)],
    7: [(0, 0), (10, 0), (4, 16)],
    8: [(5, 8), (1.5, 5), (2, 1), (5, 0), (8, 1), (8.5, 5), (5, 8), (1, 11), (2, 15), (5, 16), (8, 15), (9, 11), (5, 8)],
    9: [(9, 5), (5, 8), (1, 5), (2, 1), (5, 0), (8, 1), (9, 5), (9, 11), (6, 16), (2, 15)],
}


def number(s, value, x, y, height, col, width=None, op=1.0):
    """Writes `value` in print digits, top-left at (x, y)."""
    k = height / 16
    for i, ch in enumerate(str(value)):
        ox = x + i * 13 * k
        pts = " ".join(f"{fmt(ox + px * k)},{fmt(y + py * k)}" for px, py in DIGITS[int(ch)])
        s.add(f'<polyline points="{pts}" fill="none" stroke="{col}" stroke-width="{fmt(width or k * 2)}" '
              f'stroke-linecap="round" stroke-linejoin="round" stroke-opacity="{fmt(op)}"/>')


def print_lines(s, x, y, w, rows, seed, gap=16, op=0.45):
    """Columns of print too small to read: grey bars of word-like runs."""
    g = rng("print:" + seed)
    for r in range(rows):
        xx, end = x, x + w - (g.uniform(20, w * 0.5) if r == rows - 1 else 0)
        while xx < end - 8:
            run = min(g.uniform(14, 46), end - xx)
            s.rect(xx, y + r * gap, run, 6, fill=ui.INK3, fill_opacity=fmt(op * g.uniform(0.7, 1)))
            xx += run + g.uniform(4, 8)


def glossy(s, seed):
    """Magazine paper: a cool pale ground gone yellow at the edges, with a
    crease across it."""
    w, h = PAGE
    ui.paper(s, 0, 0, w, h, seed, base="#ddd6c4", fibre="#9a8f76", count=50, edge=0.35, r=6)
    s.path(f"M0,{h * 0.62} Q{w / 2},{h * 0.6} {w},{h * 0.64}", fill="none", stroke="#fff", stroke_width=2, stroke_opacity=0.35)
    s.path(f"M0,{h * 0.62 + 3} Q{w / 2},{h * 0.6 + 3} {w},{h * 0.64 + 3}", fill="none", stroke="#000", stroke_width=1.5,
           stroke_opacity=0.12)


def photo_frame(s, x, y, w, h, top, bottom):
    s.rect(x, y, w, h, fill=s.lin(0, y, 0, y + h, [(0, top), (1, bottom)]))
    s.rect(x, y, w, h, fill="none", stroke="#fff", stroke_width=3, stroke_opacity=0.5)


def mag_cover():
    """The shut magazine: a masthead band, a portrait photo of a smiling
    woman in a headscarf, cover lines as blocks, the corner dog-eared."""
    w, h = COVER
    s = Svg(w, h, "cmc")
    s.path(rounded_rect(0, 0, w, h, 6), fill="#cfc6b0")
    photo_frame(s, 24, 120, w - 48, h - 200, "#6b7480", "#2b2f36")
    # the portrait: shoulders, a head in a scarf, seen in faded colour
    s.rect(w / 2 - 24, 440, 48, 70, fill="#9a8068")
    s.path(f"M110,{h - 80} Q{w / 2},{h - 560} {w - 110},{h - 80}Z", fill="#5a4a3e")
    s.ellipse(w / 2, 380, 70, 86, fill="#b89c80")
    s.path(f"M{w / 2 - 88},396 Q{w / 2 - 80},270 {w / 2},266 Q{w / 2 + 80},270 {w / 2 + 88},396 "
           f"Q{w / 2 + 60},330 {w / 2},324 Q{w / 2 - 60},330 {w / 2 - 88},396Z", fill=ui.VERM2, fill_opacity=0.85)
    s.path(f"M{w / 2 - 24},420 Q{w / 2},436 {w / 2 + 24},420", fill="none", stroke="#5a2a20", stroke_width=3)
    for dx in (-26, 26):
        s.ellipse(w / 2 + dx, 378, 7, 4, fill="#3a2a22")
    # masthead and cover lines
    s.rect(0, 0, w, 104, fill=ui.VERM, rx=6)
    for i, bw in enumerate((80, 70, 90, 76)):
        s.rect(40 + i * 104, 26, bw, 52, fill=ui.BONE, fill_opacity=0.9, rx=6)
    for i in range(3):
        s.rect(40, 150 + i * 30, 120 - i * 20, 14, fill=ui.BONE, fill_opacity=0.8)
    s.rect(w - 190, h - 150, 150, 18, fill=ui.BONE, fill_opacity=0.85)
    s.rect(w - 160, h - 122, 120, 12, fill=ui.BONE, fill_opacity=0.7)
    s.rect(0, h - 60, w, 60, fill="#cfc6b0")
    print_lines(s, 30, h - 44, w - 60, 2, "coverfoot", gap=18, op=0.5)
    # wear: a folded corner and a ring stain
    s.path(f"M{w - 70},{h} L{w},{h - 70} L{w},{h}Z", fill="#8a7654", fill_opacity=0.8)
    s.path(f"M{w - 70},{h} L{w},{h - 70} L{w - 60},{h - 60}Z", fill="#e8e0cc")
    s.circle(150, 620, 60, fill="none", stroke="#6a4a2a", stroke_width=6, stroke_opacity=0.15)
    s.rect(0, 0, w, h, fill=s.rad(w / 2, h / 2, 520, [(0, "#000", 0), (0.75, "#000", 0.06), (1, "#3a2a16", 0.35)]))
    return s


def mag_page(n):
    w, h = PAGE
    s = Svg(w, h, "cmp%d" % n)
    glossy(s, "magpage%d" % n)
    s.rect(40, 40, 200, 16, fill=ui.VERM, fill_opacity=0.8)  # the section band at the top
    if n == 0:
        # a town street photo across the top, two columns of print below
        photo_frame(s, 40, 80, w - 80, 320, "#7b8490", "#3b4553")
        for i, (bx, bh) in enumerate(((60, 180), (150, 240), (250, 160), (330, 260), (440, 200), (520, 150))):
            s.rect(bx, 400 - bh, 80, bh, fill=ui.INK3, fill_opacity=0.75)
            for wy in range(400 - bh + 20, 390, 34):
                s.rect(bx + 14, wy, 16, 14, fill=ui.GLOW, fill_opacity=0.35)
        print_lines(s, 40, 440, 260, 24, "mag0a")
        print_lines(s, 340, 440, 260, 24, "mag0b")
    elif n == 1:
        # a schoolgirl's portrait beside a long article
        photo_frame(s, 40, 90, 240, 300, "#9a9080", "#4a4438")
        s.path("M70,390 Q160,250 250,390Z", fill="#2e3540")
        s.ellipse(160, 220, 46, 58, fill="#b89c80")
        s.path("M112,226 Q110,150 160,148 Q210,150 208,226 Q190,180 160,178 Q130,180 112,226Z", fill="#1b1c1f")
        s.path("M140,300 L160,330 L180,300", fill="none", stroke=ui.VERM, stroke_width=6)
        print_lines(s, 310, 100, 290, 18, "mag1a")
        print_lines(s, 40, 430, 560, 26, "mag1b")
    elif n == 2:
        # advertisements: a radio, a bottle of tonic, boxes of small print
        s.rect(40, 90, 270, 300, fill="none", stroke=ui.INK3, stroke_width=3, stroke_opacity=0.6)
        s.path(rounded_rect(80, 170, 190, 130, 16), fill="#5a4a3e")
        s.circle(130, 235, 40, fill="#2b2118")
        for r in (10, 22, 34):
            s.circle(130, 235, r, fill="none", stroke="#8a7654", stroke_width=2)
        s.rect(190, 200, 60, 10, fill=ui.GOLD)
        s.rect(190, 230, 60, 10, fill=ui.GOLD)
        s.rect(330, 90, 270, 300, fill="none", stroke=ui.INK3, stroke_width=3, stroke_opacity=0.6)
        s.path("M440,160 h50 v30 q30,20 30,60 v110 h-110 v-110 q0,-40 30,-60z", fill=ui.VERM2)
        s.rect(430, 260, 70, 50, fill=ui.BONE, fill_opacity=0.85)
        for i in range(2):
            for j in range(2):
                bx, by = 40 + j * 290, 420 + i * 220
                s.rect(bx, by, 270, 200, fill="none", stroke=ui.INK3, stroke_width=2, stroke_opacity=0.5)
                print_lines(s, bx + 16, by + 20, 238, 9, "mag2:%d%d" % (i, j), gap=18)
    else:
        calendar(s)
    return s


def calendar(s):
    """The last page: a month's calendar under a photo of a river, the
    month written large and one day ringed in red ink by hand."""
    w, h = PAGE
    photo_frame(s, 40, 76, w - 80, 220, "#5b6470", "#1b2a2f")
    s.path("M40,230 Q300,200 600,240 V296 H40Z", fill=ui.WATER)
    s.path("M40,200 Q200,150 330,190 T600,170 V210 Q300,220 40,236Z", fill="#2b3a33")
    number(s, CAL_MONTH, 48, 330, 64, ui.INK3, width=7)
    s.rect(140, 356, 220, 12, fill=ui.INK3, fill_opacity=0.5)
    s.rect(140, 378, 150, 8, fill=ui.INK3, fill_opacity=0.35)
    cols, cw, ch = 7, (w - 80) / 7, 86
    top = 430
    for c in range(cols):
        s.rect(40 + c * cw + 18, top, cw - 36, 10, fill=ui.VERM if c == 0 else ui.INK3, fill_opacity=0.6)
    s.path(f"M40,{top + 24} H{w - 40}", stroke=ui.INK3, stroke_width=2, stroke_opacity=0.6)
    first = 3  # the weekday the month begins on
    for day in range(1, 31):
        cell = first + day - 1
        r, c = divmod(cell, cols)
        x = 40 + c * cw + 16
        y = top + 44 + r * ch
        number(s, day, x, y, 28, ui.VERM if c == 0 else ui.INK3, op=0.85)
        if day == CAL_DAY:
            cx, cy = x + 12 + (6 if day >= 10 else 0), y + 14
            ring = brush([(cx + 30, cy - 18), (cx + 8, cy - 30), (cx - 30, cy - 16), (cx - 34, cy + 14),
                          (cx - 6, cy + 32), (cx + 32, cy + 20), (cx + 36, cy - 8), (cx + 20, cy - 30)], 6,
                         (0.5, 1, 0.9, 0.8, 0.3))
            s.path(ring, fill=ui.VERM, fill_opacity=0.9)
    s.path(f"M40,{top + 44 + 5 * ch - 16} H{w - 40}", stroke=ui.INK3, stroke_width=1, stroke_opacity=0.4)


def mag_turn():
    """The page-turn cover: a leaf lifting off the page, its underside in
    shadow, over the whole open page."""
    w, h = PAGE
    s = Svg(w, h, "cmt")
    s.rect(0, 0, w, h, fill="#000", fill_opacity=0.35, rx=6)
    s.path(f"M{w},0 C{w * 0.6},30 {w * 0.3},20 {w * 0.1},60 L{w * 0.16},{h - 40} C{w * 0.36},{h - 70} "
           f"{w * 0.66},{h - 40} {w},{h}Z", fill=s.lin(w * 0.1, 0, w, 0, [(0, "#8f8672"), (0.5, "#cfc6b0"), (1, "#e6dfcc")]))
    s.path(f"M{w * 0.1},60 L{w * 0.16},{h - 40}", stroke="#5a5242", stroke_width=2, stroke_opacity=0.6)
    return s


def mag_template():
    return node("MagazineObj", size=(720, 1600),
                comps=[image(color="#000000D8"),
                       {"type": "MagazineGame", "pageSprite": [f"{MAG}/page{i}" for i in range(MAG_PAGES)],
                        "cutPageNum": -1}],
                children=[
                    node("CloseObj", pos=BOOK_POS, size=COVER, comps=[image(f"{MAG}/cover", raycast=False)]),
                    node("OpenObj", pos=BOOK_POS, size=PAGE, children=[
                        node("PageImage", size=PAGE, comps=[image(f"{MAG}/page0", color="#FFFFFF00", raycast=False)]),
                    ]),
                    node("ChangePage", pos=BOOK_POS, size=PAGE,
                         comps=[image(f"{MAG}/turn", color="#FFFFFF00", raycast=False)]),
                    node("PreBtn", active=False, pos=(-230, -540), size=(120, 120),
                         comps=[image("UI/page_prev"), button()]),
                    node("NextBtn", pos=(230, -540), size=(120, 120), comps=[image("UI/page_next"), button()]),
                    close_button(),
                ])


SPRITES = {
    (LOG, "spread"): log_spread,
    (LOG, "page0"): lambda: log_page(0),
    (LOG, "page1"): lambda: log_page(1),
    (LOG, "page2"): lambda: log_page(2),
    (LOG, "turn"): log_turn,
    (MAG, "cover"): mag_cover,
    (MAG, "turn"): mag_turn,
}
for _i in range(MAG_PAGES):
    SPRITES[(MAG, "page%d" % _i)] = (lambda i: lambda: mag_page(i))(_i)


def main():
    for (atlas, name), fn in SPRITES.items():
        ui.write(atlas, name, fn())
    write_template("CameraDiary", log_template())
    write_template("MagazineObj", mag_template())
    print(f"wrote {len(SPRITES)} sprites under assets/sprites/{LOG} and {MAG}, and the two templates")
    return 0


if __name__ == "__main__":
    sys.exit(main())

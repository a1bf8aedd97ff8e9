#!/usr/bin/env python3
"""The mother's diary: the thread-bound book shut with its clasp lock, the
open spread, its pages, the photo, the child's hand print and the lock panel:

    python3 tools/art/puzzles/diary.py      # writes assets/sprites/Diary/

Sizes are the ones DiaryObj lays out. Deterministic.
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
from svgkit import Svg, blob, brush, fmt, rng, rounded_rect, smooth_closed  # noqa: E402

ATLAS = "Diary"
COVER = "#3a1f1a"
COVER_DARK = "#1c0f0c"


def closed():
    """The shut book, 560 x 820: a faded cloth cover, the binding thread on
    the left, a paper label with the owner's name left blank for the game's
    text, and the clasp strap on the right where the lock sits."""
    s = Svg(560, 820, "dc")
    s.path(rounded_rect(26, 18, 520, 800, 10), fill="#000", fill_opacity=0.6, filter=pt.blur(s, 8))
    cover = rounded_rect(20, 10, 520, 800, 10)
    s.path(cover, fill=s.lin(20, 10, 540, 810, [(0, "#5a3328"), (0.6, COVER), (1, COVER_DARK)]))
    s.begin(clip_path=pt.clip(s, cover))
    pt.fibres(s, 20, 10, 520, 800, "diarycloth", "#000000", 0.5)
    pt.mottle(s, 20, 10, 520, 800, "diarycover", "#0b0604", 0.6, 0.01)
    pt.mottle(s, 20, 10, 520, 800, "diarywear", "#8a5a40", 0.3, 0.03)
    # worn corners and the rub of a hand along the fore-edge
    for cx, cy in ((20, 10), (540, 10), (20, 810), (540, 810)):
        s.circle(cx, cy, 40, fill="#a07860", fill_opacity=0.35, filter=pt.blur(s, 10))
    s.end()
    # page edges showing at the fore-edge and bottom
    for i in range(5):
        s.path(f"M{540 - i * 2},{24 + i * 3} V{800 - i * 3}", stroke=ui.PAPER3,
               stroke_width=1.2, stroke_opacity=0.5)
    # thread binding
    s.rect(20, 10, 70, 800, fill="#000000", fill_opacity=0.25)
    for y in range(70, 800, 110):
        s.circle(58, y, 4, fill="#0b0c0f")
        s.path(f"M20,{y} H58", stroke=ui.PAPER, stroke_width=2.4, stroke_opacity=0.75, stroke_linecap="round")
        s.path(f"M58,{y} V{y + 110 if y + 110 < 800 else y}", stroke=ui.PAPER, stroke_width=2.4, stroke_opacity=0.6)
    # the title label, the owner's name in her own hand
    s.rect(144, 96, 110, 330, fill="#000", fill_opacity=0.4, filter=pt.blur(s, 3))
    pt.paper(s, 140, 90, 110, 330, "diarylabel", base="#d8cba8", edge=0.45, stain=0.4)
    s.rect(148, 98, 94, 314, fill="none", stroke="#6f5a36", stroke_width=1.5, stroke_opacity=0.7)
    pt.vtext(s, 195, 130, "秀兰", 76, "#231a14", pt.HAND, gap=1.2, ink=True)
    # clasp strap across the fore-edge
    s.path(rounded_rect(420, 330, 140, 160, 12), fill=s.lin(420, 0, 560, 0, [(0, "#2a1612"), (1, "#120807")]))
    s.path(rounded_rect(428, 338, 124, 144, 9), fill="none", stroke=ui.GOLD, stroke_width=1.6, stroke_opacity=0.6, stroke_dasharray="6 4")
    # a dark stain, as if something wet once lay on it
    g = rng("diarystain")
    pt.wash(s, blob(g, 330, 640, 70, 40, 0.35, 10, 0.4), ui.BLOOD, 0.35, 6, 14, 7)
    s.rect(20, 10, 520, 800, fill=s.rad(280, 360, 560, [(0, "#000", 0), (0.7, "#000", 0.12), (1, "#000", 0.55)]), rx=10)
    pt.glow(s, 200, 260, 520, pt.AMBER, 0.10)
    return s


def clasp():
    """The three-wheel lock on the clasp, 120 x 180, with three small
    windows; tapping it opens the lock panel."""
    s = Svg(120, 180, "dl")
    lp.brass_plate(s, 6, 6, 108, 168, "diaryclasp", r=14)
    for i in range(3):
        y = 40 + i * 40
        s.rect(30, y, 60, 28, fill="#0b0c0f", rx=4)
        s.rect(34, y + 4, 52, 20, fill=s.lin(0, y + 4, 0, y + 24, [(0, "#3b3427"), (0.5, "#b9a57d"), (1, "#3b3427")]), rx=3)
    s.circle(60, 160, 5, fill=lp.BRASS_DARK)
    return s


def open_book():
    """The open spread, 680 x 960: two leaves of aged paper with the gutter
    in the middle and the cloth cover showing round the edges."""
    s = Svg(680, 960, "do")
    s.path(rounded_rect(0, 0, 680, 960, 12), fill=COVER_DARK)
    pt.fibres(s, 0, 0, 680, 960, "diaryopencloth", "#000000", 0.5)
    s.rect(24, 26, 316, 920, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 5))
    s.rect(344, 26, 316, 920, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 5))
    pt.paper(s, 20, 20, 316, 920, "diaryleft", base="#ddd0ae", edge=0.5, stain=0.3)
    pt.paper(s, 344, 20, 316, 920, "diaryright", base="#ddd0ae", edge=0.5, stain=0.3)
    s.rect(300, 20, 80, 920, fill=s.lin(300, 0, 380, 0, [(0, "#000", 0), (0.5, "#000", 0.45), (1, "#000", 0)]))
    # faint printed rules of a cheap exercise book
    for x0 in (20, 344):
        for y in range(148, 900, 52):
            s.path(f"M{x0 + 20},{y} H{x0 + 296}", stroke="#5a6a80", stroke_width=1, stroke_opacity=0.22)
    pt.glow(s, 240, 300, 700, "#fff0c8", 0.16)
    return s


# What the mother wrote, leaf by leaf, line by line, on the book's rules.
# The lines the game's dialogue quotes when a page is tapped are here word
# for word (page 0: dialogue 27, page 1: dialogue 28).
PAGES = {
    0: (["冬月廿八", "小远又咳了一夜。", "他爸抱着他去镇上，", "回来时脸色很难看。", "",
         "腊月初一", "小满又在门口站了", "一下午。她爸不让她", "进堂屋。"],
        ["腊月初三", "给小满绣了个肚兜，", "绣的是长命百岁。", "她爸看见了，", "扔进火盆里。",
         "我又捡了出来。", "", "她不哭。", "她只问我，弟弟", "是不是要死了。"]),
    1: (["腊月初四", "他爸去了娘娘庙。", "回来一句话也不说。", "夜里他才告诉我，", "那个女先生说，",
         "小满是来讨债的。", "讨的是小远的命。"],
        ["腊月初五", "他说初六晚上", "带小远去看电影。", "我问小满呢。", "他不说话。", "",
         "我把门闩藏了。", "他又找出来了。"]),
}
DATE_LINES = {"冬月廿八", "腊月初一", "腊月初三", "腊月初四", "腊月初五"}


def page(n):
    """Page n's writing, 600 x 860, on a transparent ground so it lies on
    the open spread: the mother's pen hand, line by line on the rules."""
    s = Svg(600, 860, "dp%d" % n)
    g = rng("diarypage%d" % n)
    ink = "#1f2433"
    for leaf, x0 in ((0, 30), (1, 350)):
        for i, row in enumerate(PAGES[n][leaf]):
            if not row:
                continue
            y = 108 + i * 52 + g.uniform(-2, 2)
            date = row in DATE_LINES
            pt.text(s, x0 + g.uniform(-3, 3) + (0 if date else 6), y, row, 22 if date else 26, ink, pt.HAND, "start",
                    op=0.75 if date else 0.9, rotate=g.uniform(-0.8, 0.8), ink=True)
            if date:
                s.path(brush([(x0, y + 8), (x0 + 96, y + 6)], 2, (0.6, 1, 0.8, 0.3)), fill=ink, fill_opacity=0.5)
    if n == 1:
        # under the hand print the ink has run where the page got wet
        s.rect(360, 380, 220, 340, fill="#3a2a20", fill_opacity=0.12, filter=pt.blur(s, 20))
    return s


def photo():
    """The photo glued onto the last page, 400 x 300: a girl in a red coat in
    a snowy yard, her face torn away with the paper under it."""
    s = Svg(400, 300, "dph")
    s.rect(0, 0, 400, 300, fill="#ece2c8")
    s.rect(14, 14, 372, 272, fill=s.lin(0, 14, 0, 286, [(0, "#6e6a60"), (0.6, "#a49c8a"), (1, "#d8d0bc")]))
    # the yard wall, the door and the snow
    s.rect(14, 60, 372, 120, fill="#4a463e", fill_opacity=0.8)
    s.rect(250, 80, 80, 100, fill="#25221e")
    s.path("M14,180 Q200,160 386,185 V286 H14Z", fill="#e6e0d2")
    # the girl
    s.path("M168,270 L176,170 Q200,150 224,170 L232,270Z", fill=ui.VERM2)
    s.path("M178,265 L184,180 Q200,168 216,180 L222,265Z", fill=ui.VERM, fill_opacity=0.5)
    s.path("M184,270 v14 M216,270 v14", stroke="#25221e", stroke_width=7, stroke_linecap="round")
    # the torn face: a ragged hole showing the page's paper
    g = rng("phototear")
    pts = []

    for i in range(16):
        a = 2 * math.pi * i / 16
        r = 26 * (1 + g.uniform(-0.25, 0.25))
        pts.append((200 + math.cos(a) * r, 140 + math.sin(a) * r * 1.1))
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + "Z"
    s.path(d, fill="#d8c9a6", stroke="#fff", stroke_width=2, stroke_opacity=0.8)
    s.path(d, fill="none", stroke="#8a7654", stroke_width=1, stroke_opacity=0.6, transform="translate(1.5,1.5)")
    # age: a yellowed vignette and glue marks at the corners
    s.rect(14, 14, 372, 272, fill=s.rad(200, 150, 250, [(0, "#5a4520", 0), (0.7, "#5a4520", 0.1), (1, "#5a4520", 0.45)]))
    for cx, cy in ((10, 10), (390, 10), (10, 290), (390, 290)):
        s.circle(cx, cy, 14, fill="#b9a57d", fill_opacity=0.5)
    return s


def child_hand(s, cx, cy, k, col, op, seed):
    """A small child's hand pressed flat, fingers a little spread: the palm
    narrowing to the wrist, four fingers of real lengths, the thumb set low
    and angled out, the creases left pale; smears and drips below."""
    g = rng("childhand:" + seed)
    palm = [(-30, 30), (-34, 0), (-30, -26), (-14, -34), (6, -35), (24, -30), (32, -8), (30, 18), (20, 44), (-14, 48)]
    s.path(smooth_closed([(cx + x * k, cy + y * k) for x, y in palm]), fill=col, fill_opacity=fmt(op))
    for base_x, ang, ln, wd in ((-22, -102, 32, 12), (-6, -93, 40, 13), (10, -84, 38, 12.5), (25, -72, 29, 11)):
        a = math.radians(ang + g.uniform(-3, 3))
        x0, y0 = cx + base_x * k, cy - 28 * k
        x1, y1 = x0 + math.cos(a) * ln * k, y0 + math.sin(a) * ln * k
        s.path(brush([(x0, y0), ((x0 + x1) / 2, (y0 + y1) / 2), (x1, y1)], wd * k, (1, 0.9, 0.85, 0.7), 10), fill=col,
               fill_opacity=fmt(op))
        s.circle(x1, y1, wd * k * 0.36, fill=col, fill_opacity=fmt(op))
    s.path(brush([(cx - 28 * k, cy + 16 * k), (cx - 48 * k, cy - 4 * k), (cx - 60 * k, cy - 20 * k)], 12 * k, (1, 0.95, 0.8, 0.7), 10),
           fill=col, fill_opacity=fmt(op))
    for d in ("M-24,20 Q0,6 26,10", "M-20,-8 Q2,-2 28,-14"):  # the palm's creases, where the paper stayed clean
        s.path(d, fill="none", stroke="#d8c9a6", stroke_width=fmt(1.6 * k), stroke_opacity=0.28, transform=f"translate({fmt(cx)} {fmt(cy)}) scale({fmt(k)})")
    for _ in range(4):
        x0 = cx + g.uniform(-20, 20) * k
        y0 = cy + 40 * k
        ln = g.uniform(24, 70) * k
        s.path(brush([(x0, y0), (x0 + g.uniform(-2, 2), y0 + ln)], g.uniform(3, 5) * k, (1, 0.7, 0.5, 0.9)), fill=col,
               fill_opacity=fmt(op * 0.85))
        s.circle(x0, y0 + ln + 2 * k, g.uniform(2.2, 3.4) * k, fill=col, fill_opacity=fmt(op * 0.9))
    s.path(blob(g, cx + 30 * k, cy + 56 * k, 34 * k, 8 * k, 0.4, 8, 0.4), fill=col, fill_opacity=fmt(op * 0.35))  # the drag of it


def hand():
    """The bloody hand print over page 1, 300 x 360."""
    s = Svg(300, 360, "dh")
    s.begin(filter=pt.pressed(s, "diaryhand", 7))
    child_hand(s, 150, 200, 1.9, "#5e100c", 0.92, "diary")
    s.end()
    return s


def turn():
    """The page-turn overlay, 680 x 960: a leaf in mid-air over the right
    side, its underside shaded, casting a soft shadow."""
    s = Svg(680, 960, "dt")
    s.path("M340,20 C460,60 560,60 600,40 L610,930 C560,950 460,950 340,940Z", fill="#000", fill_opacity=0.3)
    s.path("M340,20 C430,40 500,80 520,60 L530,930 C500,950 430,930 340,940Z",
           fill=s.lin(340, 0, 530, 0, [(0, "#8a7654"), (0.6, "#d8c9a6"), (1, "#ece2c8")]))
    s.path("M520,60 L530,930", stroke="#6f5a36", stroke_width=2, stroke_opacity=0.7)
    return s


def smear():
    """The faint smudge under the last line, 460 x 110: dirty fingers dragged
    across the paper before the child wrote."""
    s = Svg(460, 110, "ds")
    g = rng("diarysmear")
    for _ in range(14):
        cx, cy = g.uniform(30, 430), g.uniform(30, 80)
        s.path(blob(g, cx, cy, g.uniform(20, 60), g.uniform(8, 20), 0.3, 8, g.uniform(-0.2, 0.2)), fill=ui.BLOOD,
               fill_opacity=fmt(g.uniform(0.05, 0.14)))
    return s


def lock_panel():
    """The lock seen close, 520 x 600: a brass plate with three wheel slots
    (the wheels are laid over it) and a keyhole-shaped ornament."""
    s = Svg(520, 600, "dlp")
    ui.lacquer(s, 0, 0, 520, 600, "diarylockpanel")
    lp.brass_plate(s, 60, 90, 400, 340, "diarylockplate")
    for i in range(3):
        x = 260 + (i - 1) * 120 - 56
        s.rect(x, 106, 112, 308, fill="#0b0c0f", rx=12)
    s.path("M260,455 m-10,0 a10,10 0 1 1 20,0 l6,26 h-32z", fill=lp.BRASS_DARK)
    return s


SPRITES = {
    "closed": closed,
    "clasp": clasp,
    "open": open_book,
    "page0": lambda: page(0),
    "page1": lambda: page(1),
    "photo": photo,
    "hand": hand,
    "turn": turn,
    "smear": smear,
    "lockpanel": lock_panel,
    "wheel": lambda: lp.wheel(100, 300, "diary"),
}


def main():
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

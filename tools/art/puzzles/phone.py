#!/usr/bin/env python3
"""The father's phone: its lock screen and the three messages of chapter
one, each as the phone shows it when the message arrives (520 x 920, the
window of UI/phone_frame).

The words are the phone messages of the story (docs/story.md, section 11),
set in the screen face; the second message's screen runs with river water,
the third frosts over from the corners.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import paint as pt  # noqa: E402
from svgkit import Svg, brush, fmt, rng, rounded_rect  # noqa: E402

ATLAS = "PhoneImage"
W, H = 520, 920
SCREEN_INK = "#e6e9ea"

# picture: (sender, message lines, time it arrives)
MESSAGES = {
    1002: ("爸", ["门没锁。", "饭在桌上。", "——爸"], "00:07"),
    1003: ("爸", ["你姐姐的脸，", "在爸的抽屉里。"], "00:41"),
    1004: ("爸", ["下雪了。", "你姐姐说她冷。", "回家，给她开门。"], "02:13"),
}


def status_bar(s, clock):
    s.rect(0, 0, W, 44, fill="#000", fill_opacity=0.35)
    pt.text(s, 26, 30, clock, 20, SCREEN_INK, pt.SCREEN, "start", weight="bold")
    for k in range(4):  # one bar of signal
        s.rect(352 + k * 9, 30 - k * 5, 6, 6 + k * 5, rx=1, fill=SCREEN_INK if k == 0 else "#4a5258")
    s.path(rounded_rect(430, 16, 40, 18, 4), fill="none", stroke=SCREEN_INK, stroke_width=2, stroke_opacity=0.8)
    s.rect(472, 21, 4, 8, fill=SCREEN_INK, fill_opacity=0.8)
    s.rect(433, 19, 6, 12, fill=pt.VERM)  # the battery almost out
    pt.text(s, 424, 31, "3%", 15, pt.VERM, pt.SCREEN, "end")


def avatar(s, cx, cy, r):
    """The father's contact picture: an old photo of a man by a projector,
    too small to make out."""
    s.circle(cx, cy, r, fill=s.rad(cx, cy - r * 0.3, r * 1.2, [(0, "#6a6458"), (1, "#24221e")]))
    s.ellipse(cx, cy - r * 0.15, r * 0.32, r * 0.38, fill="#191816")
    s.path(f"M{fmt(cx - r * 0.75)},{fmt(cy + r * 0.9)} Q{fmt(cx)},{fmt(cy + r * 0.1)} {fmt(cx + r * 0.75)},{fmt(cy + r * 0.9)}Z",
           fill="#191816")
    s.circle(cx, cy, r, fill="none", stroke="#000", stroke_opacity=0.6, stroke_width=2)


def wallpaper(s, seed):
    """Night river behind everything, darkened so writing reads over it."""
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H, [(0, "#0d1316"), (0.55, "#15232a"), (1, "#05080a")]))
    pt.fog(s, 0, 300, W, 400, seed, "#4a5a64", 0.25, 0.008)
    pt.glow(s, 380, 260, 120, "#cfd6d2", 0.18)
    s.circle(380, 260, 26, fill="#d9dcd2", fill_opacity=0.75, filter=pt.blur(s, 1.5))
    s.path("M0,560 C80,520 140,540 220,510 C300,480 380,530 520,500 V620 H0Z", fill="#070b0d")
    for i in range(9):  # the moon's road on the water
        y = 600 + i * 20
        s.path(f"M{fmt(380 - 50 + i * 3)},{fmt(y)} h{fmt(100 - i * 7)}", stroke="#d9dcd2", stroke_width=2,
               stroke_opacity=fmt(0.3 - i * 0.03), stroke_linecap="round", filter=pt.blur(s, 1))


def lock_screen():
    """The phone as he first holds it: locked, just after midnight, nothing
    new yet."""
    s = Svg(W, H, "h1001")
    wallpaper(s, "home")
    status_bar(s, "00:06")
    pt.text(s, W / 2, 230, "00:06", 118, SCREEN_INK, pt.SCREEN, weight="300", op=0.92)
    pt.text(s, W / 2, 282, "星期四", 24, SCREEN_INK, pt.SCREEN, op=0.75)
    s.path(rounded_rect(W / 2 - 70, 880, 140, 6, 3), fill=SCREEN_INK, fill_opacity=0.5)
    pt.text(s, W / 2, 850, "向上滑动解锁", 20, SCREEN_INK, pt.SCREEN, op=0.5)
    pt.grain(s, 0, 0, W, H, "home", 0.06, 1.2, 0.3)
    return s


def home_screen():
    """The phone open on its home screen, under the menu the game lays over
    its foot (消息 相机 返回): the river wallpaper, the date of the night, and
    a dark dock so the buttons sit on something. Opaque: the map never shows
    through the glass."""
    s = Svg(W, H, "hhome")
    wallpaper(s, "home")
    s.rect(0, 0, W, 44, fill="#000", fill_opacity=0.35)
    for k in range(4):
        s.rect(352 + k * 9, 30 - k * 5, 6, 6 + k * 5, rx=1, fill=SCREEN_INK if k == 0 else "#4a5258")
    s.path(rounded_rect(430, 16, 40, 18, 4), fill="none", stroke=SCREEN_INK, stroke_width=2, stroke_opacity=0.8)
    s.rect(472, 21, 4, 8, fill=SCREEN_INK, fill_opacity=0.8)
    s.rect(433, 19, 6, 12, fill=pt.VERM)
    pt.text(s, 424, 31, "3%", 15, pt.VERM, pt.SCREEN, "end")
    pt.text(s, 26, 30, "无服务", 17, SCREEN_INK, pt.SCREEN, "start", op=0.7)
    pt.text(s, 40, 130, "腊月初六", 40, SCREEN_INK, pt.SCREEN, "start", weight="300", op=0.9)
    pt.text(s, 42, 170, "星期四　周家湾　小雪", 20, SCREEN_INK, pt.SCREEN, "start", op=0.6)
    # the one notification left on the screen, from a week ago
    top = 390
    s.path(rounded_rect(30, top, 460, 92, 18), fill="#0c1114", fill_opacity=0.86, stroke="#2a3338", stroke_width=1.2)
    avatar(s, 72, top + 46, 22)
    pt.text(s, 108, top + 36, "爸", 20, SCREEN_INK, pt.SCREEN, "start", weight="bold", op=0.9)
    pt.text(s, 470, top + 36, "七天前", 15, "#7d878d", pt.SCREEN, "end")
    pt.text(s, 108, top + 68, "已读：爸，这周不回去了。", 18, "#9aa4a9", pt.SCREEN, "start")
    # the dock under the game's three buttons
    s.rect(0, 700, W, 220, fill=s.lin(0, 700, 0, 920, [(0, "#05080a", 0), (0.35, "#05080a", 0.72), (1, "#030506", 0.9)]))
    s.path(rounded_rect(14, 740, W - 28, 128, 30), fill="#101619", fill_opacity=0.55, stroke="#2a3338", stroke_width=1)
    s.path(rounded_rect(W / 2 - 70, 892, 140, 6, 3), fill=SCREEN_INK, fill_opacity=0.4)
    pt.grain(s, 0, 0, W, H, "homescreen", 0.06, 1.2, 0.3)
    return s


def water(s, g):
    """River water running down the glass: drops, and the trails they leave."""
    for _ in range(34):
        x, y = g.uniform(10, 510), g.uniform(120, 860)
        r = g.uniform(4, 13)
        if g.random() < 0.45:
            s.path(brush([(x, y - g.uniform(40, 140)), (x + g.uniform(-3, 3), y)], r * 0.9, (0.2, 0.5, 1)), fill="#a9c0c6",
                   fill_opacity=0.10)
        s.ellipse(x, y, r, r * 1.12, fill="#0a1013", fill_opacity=0.35)
        s.ellipse(x, y, r * 0.9, r, fill="none", stroke="#c9dade", stroke_opacity=0.35, stroke_width=1.4)
        s.circle(x - r * 0.35, y - r * 0.4, r * 0.22, fill="#fff", fill_opacity=0.55)


def frost(s, g):
    """Frost growing in from the corners and the edges."""
    for corner in ((0, 44), (W, 44), (0, H), (W, H)):
        s.circle(corner[0], corner[1], 230, fill=s.rad(corner[0], corner[1], 230, [(0, "#e8eef2", 0.5), (0.45, "#e8eef2", 0.22),
                                                                                     (1, "#e8eef2", 0)]), filter=pt.blur(s, 18))
    s.begin(filter=pt.blur(s, 0.6))
    for _ in range(160):
        cx, cy = g.choice(((0, 44), (W, 44), (0, H), (W, H)))
        a = g.uniform(0, 2 * math.pi)
        d = g.uniform(6, 170) * g.uniform(0.5, 1)
        x, y = cx + math.cos(a) * d, cy + math.sin(a) * d
        ln = g.uniform(6, 20) * (1.2 - d / 200)
        for k in range(3):
            b = a + (k - 1) * 0.7
            s.path(f"M{fmt(x)},{fmt(y)} l{fmt(math.cos(b) * ln)},{fmt(math.sin(b) * ln)}", stroke="#f3f7f9",
                   stroke_width=1, stroke_opacity=fmt(g.uniform(0.2, 0.55) * (1.1 - d / 200)), stroke_linecap="round")
    s.end()


def message(n):
    who, rows, clock = MESSAGES[n]
    s = Svg(W, H, f"h{n}")
    g = rng(f"phone{n}")
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H, [(0, "#101517"), (1, "#07090a")]))
    status_bar(s, clock)
    # the conversation's header
    s.rect(0, 44, W, 80, fill="#141a1d")
    s.path("M34,68 l-14,16 l14,16", fill="none", stroke=SCREEN_INK, stroke_width=3, stroke_linecap="round",
           stroke_linejoin="round", stroke_opacity=0.8)
    avatar(s, 84, 84, 24)
    pt.text(s, 122, 94, who, 28, SCREEN_INK, pt.SCREEN, "start", weight="bold")
    pt.text(s, 160, 93, "手机", 17, "#8a949a", pt.SCREEN, "start")
    s.path("M0,124 H520", stroke="#2a3036", stroke_width=1.5)
    # what he sent before: nothing for seven days; the last word was the son's
    pt.text(s, W / 2, 172, "七天前", 17, "#6a747a", pt.SCREEN)
    s.path(rounded_rect(W - 40 - 236, 190, 236, 60, 18), fill="#2c4b3c")
    pt.text(s, W - 58, 229, "爸，这周不回去了。", 20, SCREEN_INK, pt.SCREEN, "end", op=0.85)
    pt.text(s, W - 44, 272, "已读", 15, "#6a747a", pt.SCREEN, "end")
    pt.text(s, W / 2, 324, "今天 " + clock, 17, "#6a747a", pt.SCREEN)
    # the message
    size = 30
    bw = max(len(r) for r in rows) * size + 52
    bh = len(rows) * size * 1.5 + 34
    top = 346
    avatar(s, 58, top + 26, 22)
    s.path(rounded_rect(92, top, bw, bh, 18), fill="#262e33", stroke="#343d43", stroke_width=1.5)
    s.path(f"M92,{top + 20} l-12,10 l12,6Z", fill="#262e33")
    for i, r in enumerate(rows):
        pt.text(s, 118, top + 22 + size * 0.92 + i * size * 1.5, r, size, SCREEN_INK, pt.SCREEN, "start")
    # the reply field, empty, its cursor waiting
    s.path(rounded_rect(24, 842, 400, 52, 26), fill="#161b1e", stroke="#2a3036", stroke_width=1.5)
    s.path("M52,856 V880", stroke=SCREEN_INK, stroke_width=2, stroke_opacity=0.6)
    s.circle(466, 868, 24, fill="#1e2428", stroke=pt.GOLD, stroke_width=1.5)
    s.path("M456,868 l18,-8 l-6,18Z", fill=pt.GOLD, fill_opacity=0.8)
    if n == 1003:
        water(s, g)
    if n == 1004:
        frost(s, g)
    pt.grain(s, 0, 0, W, H, f"phone{n}", 0.05, 1.2, 0.3)
    return s


SPRITES = {"1001": lock_screen, "home": home_screen}
for _n in MESSAGES:
    SPRITES[str(_n)] = (lambda n=_n: message(n))

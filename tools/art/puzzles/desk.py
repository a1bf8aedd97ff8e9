#!/usr/bin/env python3
"""The father's desk and its photo wall:

    python3 tools/art/puzzles/desk.py     # writes assets/sprites/Desk/

The background (720 x 1600) carries the wall with four frames (centres at
(220, 360), (500, 360), (220, 680), (500, 680), 220 x 270, photo recess
180 x 230) and the desk top from y 930 down; the bottom 180 px stay calm for
the item bar. Everything the player takes or moves is its own sprite, sized
as the template places it. The old photos are sepia; the girl's red coat is
the only colour in them. Deterministic.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import make_ui as ui  # noqa: E402
from svgkit import Svg, blob, brush, fmt, rng, rounded_rect, smooth_closed  # noqa: E402

ATLAS = "Desk"
SEPIA = "#c8b48a"
SEPIA2 = "#8f7a55"
SEPIA3 = "#4a3b26"
SEPIA4 = "#2a2016"
WOOD = "#2b2118"
WOOD2 = "#3a2c1f"
FRAMES = [(220, 360), (500, 360), (220, 680), (500, 680)]
PW, PH = 180, 230


def wood(s, x, y, w, h, seed, base=WOOD, grain=18):
    s.rect(x, y, w, h, fill=s.lin(x, y, x, y + h, [(0, base), (1, "#1a140e")]))
    g = rng("wood:" + seed)
    for _ in range(grain):
        y0 = g.uniform(y + 4, y + h - 4)
        s.path(f"M{fmt(x)},{fmt(y0)} C{fmt(x + w * 0.3)},{fmt(y0 + g.uniform(-8, 8))} {fmt(x + w * 0.6)},"
               f"{fmt(y0 + g.uniform(-8, 8))} {fmt(x + w)},{fmt(y0 + g.uniform(-6, 6))}", fill="none",
               stroke="#120d09", stroke_width=fmt(g.uniform(0.8, 2.2)), stroke_opacity=0.5)


def background():
    s = Svg(720, 1600, "dbg")
    # the wall: cold plaster in the dark, a lamp's warmth from the left
    s.rect(0, 0, 720, 960, fill=s.lin(0, 0, 0, 960, [(0, "#14171b"), (1, "#1f2226")]))
    ui.ink_wash(s, "deskwall", 0, 0, 720, 930, ui.MIST, 22, op=(0.05, 0.14), size=(60, 200))
    s.rect(0, 0, 720, 960, fill=s.rad(80, 880, 700, [(0, ui.AMBER, 0.10), (1, ui.AMBER, 0)]))
    s.rect(0, 820, 720, 110, fill="#121416")
    s.rect(0, 820, 720, 4, fill=ui.GOLD2, fill_opacity=0.5)
    for cx, cy in FRAMES:
        x, y = cx - 110, cy - 135
        s.rect(x + 6, y + 10, 220, 270, fill="#000", fill_opacity=0.45)
        s.path(rounded_rect(x, y, 220, 270, 6), fill=s.lin(x, y, x + 220, y + 270, [(0, "#2c231a"), (1, "#140f0b")]),
               stroke=ui.INK, stroke_width=3)
        s.rect(x + 12, y + 12, 196, 246, fill="none", stroke=ui.GOLD, stroke_width=1.6, stroke_opacity=0.7)
        s.rect(cx - PW / 2 - 2, cy - PH / 2 - 2, PW + 4, PH + 4, fill="#07080a")
        s.path(f"M{fmt(cx)},{fmt(y - 40)} L{fmt(x + 40)},{fmt(y)} M{fmt(cx)},{fmt(y - 40)} L{fmt(x + 180)},{fmt(y)}",
               fill="none", stroke=ui.FOG, stroke_width=1.2, stroke_opacity=0.5)
        s.circle(cx, y - 40, 3, fill=ui.GOLD2)
    # the desk top and its front edge
    wood(s, 0, 930, 720, 670, "desktop", grain=26)
    s.rect(0, 930, 720, 16, fill=WOOD2)
    s.rect(0, 944, 720, 3, fill=ui.AMBER, fill_opacity=0.18)
    s.rect(0, 1400, 720, 200, fill=s.lin(0, 1400, 0, 1600, [(0, "#0b0c0f", 0.2), (1, "#0b0c0f", 0.9)]))
    s.rect(0, 0, 720, 1600, fill=s.rad(360, 700, 980, [(0, ui.INK, 0), (0.7, ui.INK, 0.2), (1, ui.INK, 0.75)]))
    return s


def photo_base(s, seed):
    s.rect(0, 0, PW, PH, fill=s.lin(0, 0, 0, PH, [(0, "#a8956c"), (0.6, SEPIA), (1, SEPIA2)]))
    s.rect(0, 0, PW, 120, fill=SEPIA3, fill_opacity=0.3)


def photo_age(s, seed):
    g = rng("age:" + seed)
    for _ in range(12):
        cx, cy = g.uniform(0, PW), g.uniform(0, PH)
        r = g.uniform(3, 12)
        s.path(blob(g, cx, cy, r, r * g.uniform(0.4, 1), 0.3, 8, g.uniform(0, 3)),
               fill=ui.BONE if g.random() < 0.5 else SEPIA4, fill_opacity=fmt(g.uniform(0.04, 0.1)))
    s.rect(0, 0, PW, PH, fill=s.rad(PW / 2, PH / 2, 150, [(0, SEPIA4, 0), (0.7, SEPIA4, 0.12), (1, SEPIA4, 0.7)]))
    s.rect(2, 2, PW - 4, PH - 4, fill="none", stroke="#efe4c8", stroke_width=3, stroke_opacity=0.45)


def figure(s, cx, base, h, col, head=None, coat=None):
    """A standing figure: a body silhouette `h` tall on `base`."""
    w = h * 0.32
    body = [(cx - w * 0.5, base), (cx - w * 0.45, base - h * 0.55), (cx - w * 0.3, base - h * 0.78),
            (cx + w * 0.3, base - h * 0.78), (cx + w * 0.45, base - h * 0.55), (cx + w * 0.5, base)]
    s.path(smooth_closed(body), fill=coat or col)
    s.ellipse(cx, base - h * 0.87, w * 0.3, h * 0.12, fill=head or col)


def photo_wedding():
    s = Svg(PW, PH, "dpw")
    photo_base(s, "wed")
    figure(s, 62, 210, 150, SEPIA4)
    figure(s, 118, 210, 136, SEPIA3)
    s.path("M96,118 q22,-10 44,0 l-6,14 q-16,-6 -32,0z", fill=ui.BONE, fill_opacity=0.45)  # the bride's veil
    s.circle(90, 150, 7, fill=ui.BONE, fill_opacity=0.5)  # the flower held between them
    photo_age(s, "wed")
    return s


def photo_boy():
    s = Svg(PW, PH, "dpb")
    photo_base(s, "boy")
    s.rect(0, 170, PW, 60, fill=SEPIA2, fill_opacity=0.6)
    figure(s, 90, 205, 130, SEPIA4)
    s.path(brush([(70, 150), (60, 175)], 8, (1, 0.8)), fill=SEPIA4)
    photo_age(s, "boy")
    return s


def photo_girl():
    s = Svg(PW, PH, "dpg")
    photo_base(s, "girl")
    s.rect(0, 170, PW, 60, fill=ui.BONE, fill_opacity=0.35)  # snow
    figure(s, 90, 208, 120, SEPIA4, coat=ui.VERM2)
    s.path(smooth_closed([(74, 204), (76, 150), (90, 126), (104, 150), (106, 204)]), fill=ui.VERM, fill_opacity=0.5)
    photo_age(s, "girl")
    return s


def photo_family():
    s = Svg(PW, PH, "dpf")
    photo_base(s, "fam")
    s.path("M20,120 L90,70 L160,120 V175 H20z", fill=SEPIA3, fill_opacity=0.8)  # this house behind them
    s.rect(78, 130, 24, 45, fill=SEPIA4)
    figure(s, 40, 215, 120, SEPIA4)
    figure(s, 140, 215, 112, SEPIA3)
    figure(s, 72, 215, 70, SEPIA4)
    figure(s, 106, 215, 64, SEPIA4, coat=ui.VERM2)
    # her eyes, open too wide
    s.circle(102, 154, 2.2, fill=ui.BONE)
    s.circle(110, 154, 2.2, fill=ui.BONE)
    photo_age(s, "fam")
    return s


def frame_empty():
    s = Svg(PW, PH, "dfe")
    s.rect(0, 0, PW, PH, fill="#17120d")
    wood(s, 0, 0, PW, PH, "frameback", base="#1c1610", grain=8)
    s.rect(16, 20, PW - 32, PH - 40, fill=ui.PAPER3, fill_opacity=0.12)  # where a photo kept the light off
    s.circle(PW / 2, 14, 3, fill=ui.GOLD2)
    return s


def tape():
    s = Svg(220, 270, "dtp")
    g = rng("tape")
    for (x0, y0, x1, y1) in ((-10, 30, 230, 240), (230, 30, -10, 240), (-10, 130, 230, 150)):
        ang = math.atan2(y1 - y0, x1 - x0)
        nx, ny = -math.sin(ang) * 17, math.cos(ang) * 17
        pts = [(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]
        s.path("M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + "Z", fill="#101114", stroke="#000",
               stroke_width=1.5, fill_opacity=0.96)
        s.path(f"M{fmt(x0 + nx * 0.5)},{fmt(y0 + ny * 0.5)} L{fmt(x1 + nx * 0.5)},{fmt(y1 + ny * 0.5)}", fill="none",
               stroke=ui.FOG, stroke_width=2, stroke_opacity=0.35)
        for _ in range(3):
            t = g.uniform(0.1, 0.9)
            s.path(blob(g, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 8, 4, 0.4, 7, ang), fill=ui.FOG, fill_opacity=0.15)
    return s


def text_lines(s, x, y, w, h, seed, step=14, op=0.55):
    g = rng("lines:" + seed)
    yy = y
    while yy < y + h:
        s.rect(x, yy, w * g.uniform(0.75, 1.0), 4, fill=ui.INK2, fill_opacity=op)
        yy += step


def newspaper(broken):
    s = Svg(300, 200, "dnb" if broken else "dnp")
    s.path("M6,10 L292,2 L296,192 L4,198Z", fill="#000", fill_opacity=0.4)
    ui.paper(s, 0, 0, 292, 190, "newspaper", base="#c4b690", count=10, edge=0.4)
    s.rect(14, 12, 264, 22, fill=ui.INK2, fill_opacity=0.75)
    text_lines(s, 14, 46, 150, 134, "np1", 12)
    if broken:
        s.path("M176,44 L276,44 L274,156 L178,158Z", fill="#0f0c09", stroke=ui.PAPER3, stroke_width=2)
    else:
        s.rect(176, 44, 100, 114, fill=ui.FOG)
        s.rect(210, 90, 30, 60, fill=ui.INK2)
        s.rect(176, 140, 100, 18, fill=ui.BONE, fill_opacity=0.6)
    s.path("M146,0 V190", stroke=ui.PAPER3, stroke_width=1.5, stroke_opacity=0.5)
    return s


def newspaper_page():
    s = Svg(640, 900, "dnpg")
    ui.paper(s, 0, 0, 640, 900, "newspage", base="#c9bb95", count=40, edge=0.5)
    s.rect(40, 40, 560, 70, fill=ui.INK2, fill_opacity=0.85)
    s.rect(40, 122, 560, 3, fill=ui.INK2, fill_opacity=0.7)
    s.rect(40, 150, 310, 26, fill=ui.INK2, fill_opacity=0.8)
    text_lines(s, 40, 196, 310, 640, "page1", 20, 0.5)
    s.rect(380, 180, 200, 240, fill="#0f0c09", stroke=ui.PAPER3, stroke_width=3)  # behind the cut-out
    text_lines(s, 380, 450, 200, 390, "page2", 20, 0.5)
    return s


def newspaper_photo():
    s = Svg(200, 240, "dnph")
    s.rect(0, 0, 200, 240, fill=s.lin(0, 0, 0, 240, [(0, "#5b636b"), (1, "#9aa1a6")]))
    s.rect(60, 40, 80, 150, fill=ui.INK2)  # the doorway
    s.rect(64, 44, 72, 146, fill="#2a2f35")
    s.path("M0,190 Q100,170 200,195 V240 H0z", fill=ui.BONE, fill_opacity=0.8)  # snow
    s.ellipse(100, 192, 22, 8, fill=ui.INK2, fill_opacity=0.8)  # a small shape at the threshold
    g = rng("halftone")
    for _ in range(60):
        s.circle(g.uniform(0, 200), g.uniform(0, 240), g.uniform(0.8, 1.8), fill=ui.INK, fill_opacity=0.2)
    s.rect(2, 2, 196, 236, fill="none", stroke=ui.PAPER3, stroke_width=3)
    return s


def rock():
    s = Svg(130, 100, "drk")
    s.ellipse(68, 86, 56, 10, fill="#000", fill_opacity=0.5)
    s.path(smooth_closed([(12, 70), (24, 34), (60, 18), (104, 26), (122, 58), (104, 84), (40, 88)]),
           fill=s.lin(0, 18, 0, 88, [(0, "#6d7377"), (1, "#2c3034")]), stroke=ui.INK, stroke_width=2)
    s.path("M36,40 Q60,26 90,32", fill="none", stroke=ui.BONE, stroke_width=3, stroke_opacity=0.3, stroke_linecap="round")
    return s


def hell_money():
    s = Svg(170, 100, "dhm")
    for i, (dx, dy, a) in enumerate(((10, 20, -6), (18, 14, 3), (6, 10, -2))):
        s.begin(transform=f"rotate({a},85,50)")
        s.rect(dx, dy, 150, 70, fill="#c9a866" if i < 2 else "#d6b977", stroke=ui.PAPER3, stroke_width=1.5)
        s.rect(dx + 8, dy + 8, 134, 54, fill="none", stroke=ui.VERM2, stroke_width=2, stroke_opacity=0.8)
        s.end()
    s.circle(81, 45, 16, fill="none", stroke=ui.VERM2, stroke_width=3)
    ui.seal(s, 81, 45, 18, "hellmoney", col=ui.VERM, op=0.8)
    return s


def drawer(opened):
    w, h = (600, 230) if opened else (560, 150)
    s = Svg(w, h, "ddo" if opened else "ddc")
    if opened:
        s.rect(10, 0, w - 20, 150, fill="#0e0b08", stroke=ui.INK, stroke_width=3)
        wood(s, 20, 6, w - 40, 138, "drawerin", base="#1a140e", grain=6)
        ui.paper(s, 60, 24, 220, 110, "receipt", base="#d2c6a4", count=6, edge=0.3)  # the note on a receipt
        text_lines(s, 74, 40, 180, 80, "receipt", 14, 0.6)
        ui.paper(s, 320, 18, 220, 120, "drawing", base="#e0d6bc", count=6, edge=0.3)  # the children's drawing
        figure(s, 400, 128, 80, ui.INK2)
        figure(s, 450, 128, 60, ui.INK2, coat=ui.VERM2)
        s.path("M410,92 Q426,100 442,96", fill="none", stroke=ui.INK2, stroke_width=3, stroke_linecap="round")  # hands held
        s.path(brush([(372, 60), (420, 110), (392, 84), (430, 62)], 9, (1, 1, 0.8)), fill=ui.INK, fill_opacity=0.85)
        y0 = 150
    else:
        y0 = 0
    fh = h - y0
    s.path(rounded_rect(0, y0, w, fh, 6), fill=s.lin(0, y0, 0, y0 + fh, [(0, WOOD2), (1, "#1c150f")]), stroke=ui.INK,
           stroke_width=3)
    s.rect(10, y0 + 8, w - 20, fh - 16, fill="none", stroke=ui.GOLD2, stroke_width=1.5, stroke_opacity=0.8)
    s.path(f"M{w / 2 - 150},{y0 + fh / 2} h60 M{w / 2 + 90},{y0 + fh / 2} h60", stroke=ui.GOLD, stroke_width=8,
           stroke_linecap="round")
    return s


def padlock():
    s = Svg(110, 120, "dpl")
    s.path("M30,56 V36 a25,25 0 0 1 50,0 V56", fill="none", stroke=ui.INK, stroke_width=13)
    s.path("M30,56 V36 a25,25 0 0 1 50,0 V56", fill="none", stroke="#7d6a45", stroke_width=8)
    s.path(rounded_rect(12, 52, 86, 62, 12), fill=s.lin(0, 52, 0, 114, [(0, ui.GOLD), (1, ui.GOLD2)]), stroke=ui.INK,
           stroke_width=3)
    s.path("M55,72 a8,8 0 1 1 0.1,0 M51,80 h8 l-2,20 h-4z", fill=ui.INK)
    return s


def key():
    s = Svg(60, 130, "dky")
    s.circle(30, 24, 20, fill="none", stroke=ui.GOLD, stroke_width=8)
    s.rect(26, 42, 8, 80, fill=ui.GOLD, stroke=ui.GOLD2, stroke_width=1.5)
    s.rect(34, 98, 14, 7, fill=ui.GOLD)
    s.rect(34, 112, 10, 7, fill=ui.GOLD)
    return s


def knife():
    s = Svg(80, 220, "dkn")
    s.rect(28, 10, 24, 80, rx=6, fill=s.lin(28, 0, 52, 0, [(0, "#2a2a2e"), (1, "#4a4a52")]), stroke=ui.INK,
           stroke_width=2)
    s.path("M30,92 L50,92 L46,210 L40,216 L34,210Z", fill=s.lin(30, 0, 50, 0, [(0, "#9aa2a8"), (1, "#d8dde0")]),
           stroke=ui.INK, stroke_width=1.5)
    s.path("M42,96 L42,206", stroke=ui.BONE, stroke_width=1.5, stroke_opacity=0.7)
    return s


SPRITES = {
    "desk_bg": background, "frame_empty": frame_empty, "photo_wedding": photo_wedding, "photo_boy": photo_boy,
    "photo_girl": photo_girl, "photo_family": photo_family, "tape": tape,
    "newspaper": lambda: newspaper(False), "newspaper_broken": lambda: newspaper(True),
    "newspaper_page": newspaper_page, "newspaper_photo": newspaper_photo, "rock": rock, "hell_money": hell_money,
    "drawer_closed": lambda: drawer(False), "drawer_open": lambda: drawer(True), "padlock": padlock, "key": key,
    "knife": knife,
}


def main():
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

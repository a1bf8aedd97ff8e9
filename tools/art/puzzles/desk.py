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
sys.path.insert(0, HERE)

import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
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
    """A plank: its colour falling into shadow, grain along it."""
    s.rect(x, y, w, h, fill=s.lin(x, y, x, y + h, [(0, base), (1, "#1a140e")]))
    s.begin(clip_path=pt.clip_rect(s, x, y, w, h))
    pt.wood_grain(s, x, y, w, h, "wood:" + seed, "#0a0604", 0.55, freq=0.06 + grain / 400)
    pt.mottle(s, x, y, w, h, "woodlight:" + seed, "#6a4a2a", 0.25, 0.01)
    s.end()


def background():
    s = Svg(720, 1600, "dbg")
    # the wall: cold lime plaster, damp-stained, warmed from the left by
    # the desk lamp
    s.rect(0, 0, 720, 960, fill=s.lin(0, 0, 0, 960, [(0, "#23272b"), (1, "#34352f")]))
    pt.mottle(s, 0, 0, 720, 960, "deskwall", "#0b0d10", 0.55, 0.006)
    pt.mottle(s, 0, 0, 720, 960, "deskwall2", "#5a5a50", 0.25, 0.02)
    pt.glow(s, 60, 860, 900, pt.AMBER, 0.20)
    pt.glow(s, 360, 520, 700, "#d8d0b4", 0.10)
    # the wainscot rail
    s.rect(0, 820, 720, 110, fill=s.lin(0, 820, 0, 930, [(0, "#1d1712"), (1, "#100c09")]))
    s.rect(0, 820, 720, 4, fill=ui.GOLD2, fill_opacity=0.6)
    for cx, cy in FRAMES:
        x, y = cx - 110, cy - 135
        # nail and string, then the frame's shadow thrown right by the lamp
        s.path(f"M{fmt(cx)},{fmt(y - 40)} L{fmt(x + 40)},{fmt(y)} M{fmt(cx)},{fmt(y - 40)} L{fmt(x + 180)},{fmt(y)}",
               fill="none", stroke="#8a8478", stroke_width=1.4, stroke_opacity=0.6)
        s.circle(cx, y - 40, 3.5, fill=ui.GOLD)
        s.rect(x + 16, y + 14, 220, 270, fill="#000", fill_opacity=0.6, filter=pt.blur(s, 9))
        s.path(rounded_rect(x, y, 220, 270, 6), fill=s.lin(x, y, x + 220, y + 270, [(0, "#4a3826"), (0.5, "#2c2119"), (1, "#140f0b")]),
               stroke="#0b0806", stroke_width=3)
        s.begin(clip_path=pt.clip_rect(s, x, y, 220, 270, 6))
        pt.wood_grain(s, x, y, 220, 270, f"frame{cx}{cy}", "#000", 0.4, vertical=True, freq=0.1)
        s.end()
        s.rect(x + 12, y + 12, 196, 246, fill="none", stroke=ui.GOLD, stroke_width=1.8, stroke_opacity=0.8)
        s.path(f"M{x + 3},{y + 266} V{y + 4} H{x + 216}", fill="none", stroke="#d8a860", stroke_width=2, stroke_opacity=0.35)
        s.rect(cx - PW / 2 - 2, cy - PH / 2 - 2, PW + 4, PH + 4, fill="#07080a")
    # the desk top and its front edge, a pool of lamp light on it
    wood(s, 0, 930, 720, 670, "desktop", base="#3a2a1c", grain=26)
    pt.glow(s, 180, 1120, 700, pt.AMBER, 0.22, squash=0.5)
    s.rect(0, 930, 720, 16, fill="#4a3624")
    s.rect(0, 944, 720, 3, fill=pt.GLOW, fill_opacity=0.3)
    s.rect(0, 946, 720, 40, fill=s.lin(0, 946, 0, 986, [(0, "#000", 0.45), (1, "#000", 0)]))
    s.rect(0, 1400, 720, 200, fill=s.lin(0, 1400, 0, 1600, [(0, "#0b0c0f", 0.2), (1, "#0b0c0f", 0.9)]))
    pt.vignette(s, 720, 1600, 0.75)
    pt.grain(s, 0, 0, 720, 1600, "deskgrain", 0.08)
    return s


def photo_base(s, seed):
    s.rect(0, 0, PW, PH, fill=s.lin(0, 0, 0, PH, [(0, "#a8956c"), (0.6, SEPIA), (1, SEPIA2)]))
    s.rect(0, 0, PW, 120, fill=SEPIA3, fill_opacity=0.3)


def photo_age(s, seed):
    """Silver gone brown: a soft focus, grain, foxing, a dark rim and the
    white border worn."""
    pt.mottle(s, 0, 0, PW, PH, "age:" + seed, "#3a2a14", 0.45, 0.03)
    pt.grain(s, 0, 0, PW, PH, "photograin:" + seed, 0.22, 1.3, 0.6)
    s.rect(0, 0, PW, PH, fill=s.rad(PW / 2, PH / 2, 150, [(0, SEPIA4, 0), (0.7, SEPIA4, 0.12), (1, SEPIA4, 0.7)]))
    s.rect(2, 2, PW - 4, PH - 4, fill="none", stroke="#efe4c8", stroke_width=5, stroke_opacity=0.6)


def figure(s, cx, base, h, col, head=None, coat=None, face=True):
    """A standing figure in an old photo: coat, arms at the sides, legs, a
    lit face with dark hair; `h` tall on `base`."""
    w = h * 0.32
    body = [(cx - w * 0.52, base - h * 0.18), (cx - w * 0.46, base - h * 0.55), (cx - w * 0.34, base - h * 0.76),
            (cx, base - h * 0.79), (cx + w * 0.34, base - h * 0.76), (cx + w * 0.46, base - h * 0.55),
            (cx + w * 0.52, base - h * 0.18)]
    for dx in (-0.18, 0.18):  # legs
        s.path(brush([(cx + w * dx, base - h * 0.2), (cx + w * dx * 1.1, base)], w * 0.26, (1, 0.9, 0.9)), fill=col)
    s.path(smooth_closed(body), fill=coat or col)
    s.path(smooth_closed(body), fill=s.lin(cx - w * 0.5, 0, cx + w * 0.5, 0, [(0, "#fff", 0.18), (0.5, "#fff", 0), (1, "#000", 0.3)]))
    hx, hy, hr = cx, base - h * 0.88, h * 0.095
    s.rect(cx - hr * 0.4, hy + hr * 0.6, hr * 0.8, hr * 0.8, fill=head or "#b8a27a")
    s.ellipse(hx, hy, hr * 0.95, hr * 1.15, fill=head or "#c8b48a")
    s.path(f"M{fmt(hx - hr)},{fmt(hy)} Q{fmt(hx - hr)},{fmt(hy - hr * 1.4)} {fmt(hx)},{fmt(hy - hr * 1.3)} "
           f"Q{fmt(hx + hr)},{fmt(hy - hr * 1.4)} {fmt(hx + hr)},{fmt(hy)} Q{fmt(hx)},{fmt(hy - hr * 0.7)} {fmt(hx - hr)},{fmt(hy)}Z",
           fill=SEPIA4)
    if face:
        for ex in (-0.38, 0.38):
            s.circle(hx + hr * ex, hy + hr * 0.05, max(0.8, hr * 0.12), fill=SEPIA4)
        s.path(f"M{fmt(hx - hr * 0.3)},{fmt(hy + hr * 0.55)} h{fmt(hr * 0.6)}", stroke=SEPIA4, stroke_width=max(0.6, hr * 0.08),
               stroke_opacity=0.7)
    return hx, hy, hr


def photo_wedding():
    s = Svg(PW, PH, "dpw")
    photo_base(s, "wed")
    s.rect(0, 0, PW, 150, fill="#6a5a40", fill_opacity=0.5)  # a studio's painted backdrop
    s.path("M0,150 Q90,120 180,150 V230 H0Z", fill=SEPIA2, fill_opacity=0.5)
    figure(s, 62, 212, 150, SEPIA4)
    figure(s, 118, 212, 136, "#6a5a44")
    s.path("M100,96 q18,-10 36,0 l8,60 q-26,6 -52,0z", fill=ui.BONE, fill_opacity=0.3)  # the bride's veil
    s.circle(90, 150, 7, fill=ui.BONE, fill_opacity=0.6)  # the flower held between them
    photo_age(s, "wed")
    return s


def photo_boy():
    s = Svg(PW, PH, "dpb")
    photo_base(s, "boy")
    s.rect(0, 170, PW, 60, fill=SEPIA2, fill_opacity=0.6)
    figure(s, 90, 208, 130, "#3a3a3c")
    photo_age(s, "boy")
    return s


def photo_girl():
    s = Svg(PW, PH, "dpg")
    photo_base(s, "girl")
    s.rect(0, 40, PW, 130, fill="#5a4a34", fill_opacity=0.5)  # the yard wall
    s.rect(0, 170, PW, 60, fill=ui.BONE, fill_opacity=0.45)  # snow
    hx, hy, hr = figure(s, 90, 210, 120, SEPIA4, coat=ui.VERM2)
    s.path(smooth_closed([(76, 196), (78, 150), (90, 128), (102, 150), (104, 196)]), fill=ui.VERM, fill_opacity=0.45)
    for dx in (-1, 1):  # two plaits
        s.path(brush([(hx + dx * hr * 0.9, hy), (hx + dx * hr * 1.3, hy + hr * 2.6)], hr * 0.5, (1, 0.8, 0.4)), fill=SEPIA4)
    photo_age(s, "girl")
    return s


def photo_family():
    s = Svg(PW, PH, "dpf")
    photo_base(s, "fam")
    s.path("M14,122 L90,72 L166,122 V178 H14z", fill=SEPIA3, fill_opacity=0.8)  # this house behind them
    s.path("M8,124 L90,66 L172,124", fill="none", stroke=SEPIA4, stroke_width=5)
    s.rect(76, 128, 28, 50, fill=SEPIA4)
    figure(s, 40, 216, 124, SEPIA4)
    figure(s, 140, 216, 114, "#5a4a38")
    figure(s, 72, 216, 70, "#3a3a3c")
    hx, hy, hr = figure(s, 106, 216, 66, SEPIA4, coat=ui.VERM2, face=False)
    # her eyes, open too wide
    for ex in (-0.4, 0.4):
        s.circle(hx + hr * ex, hy, hr * 0.3, fill="#efe4c8")
        s.circle(hx + hr * ex, hy, hr * 0.13, fill="#000")
    photo_age(s, "fam")
    return s


def frame_empty():
    s = Svg(PW, PH, "dfe")
    s.rect(0, 0, PW, PH, fill="#17120d")
    wood(s, 0, 0, PW, PH, "frameback", base="#2a2016", grain=8)
    s.rect(16, 20, PW - 32, PH - 40, fill=ui.PAPER3, fill_opacity=0.16, filter=pt.blur(s, 3))  # where a photo kept the light off
    s.circle(PW / 2, 14, 3, fill=ui.GOLD2)
    return s


def tape():
    s = Svg(220, 270, "dtp")
    g = rng("tape")
    for (x0, y0, x1, y1) in ((-10, 30, 230, 240), (230, 30, -10, 240), (-10, 130, 230, 150)):
        ang = math.atan2(y1 - y0, x1 - x0)
        nx, ny = -math.sin(ang) * 17, math.cos(ang) * 17
        pts = [(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]
        d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + "Z"
        s.path(d, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 3), transform="translate(3 4)")
        s.path(d, fill=s.lin(x0 + nx, y0 + ny, x0 - nx, y0 - ny, [(0, "#2a2c30"), (0.3, "#121316"), (1, "#08090a")]),
               stroke="#000", stroke_width=1.5)
        s.path(f"M{fmt(x0 + nx * 0.6)},{fmt(y0 + ny * 0.6)} L{fmt(x1 + nx * 0.6)},{fmt(y1 + ny * 0.6)}", fill="none",
               stroke="#9aa0a8", stroke_width=1.5, stroke_opacity=0.35)
        for _ in range(3):  # wrinkles and trapped air
            t = g.uniform(0.1, 0.9)
            s.path(blob(g, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 8, 3, 0.4, 7, ang), fill="#9aa0a8", fill_opacity=0.15)
    return s


# The newspaper: the county evening paper of the winter she died.
PAPER_NAME = "幽河晚报"
PAPER_DATE = "庚寅年腊月初八"
HEADLINE = "周家湾一女童雪夜冻亡于自家门口"
STORY = ("本报讯　腊月初六夜，本县普降大雪。次日清晨，周家湾村民发现一名九岁女童坐靠在自家院门前，"
         "已无生命体征。当晚村放映厅放映电影，全村百余人前往观看。女童之父周某称，孩子当晚在家睡下，"
         "不知何时走出门外。院门从里面闩着。村民说，那一夜有人听见孩子在门外喊了很久，以为是猫。"
         "本报提醒：雪天夜寒，请看护好家中儿童。")
OTHER = ("渡口水泥路年前通车　县交通局消息，幽河渡口至周家湾的水泥路已完成路基，预计年前通车，"
         "届时村民进城不必再绕行山路。冬季防火　入冬以来，各村柴房、灶间用火增多，请村民睡前熄灭火盆，"
         "切勿将火种带入柴堆。放映队下乡　县电影放映队本月将在沿河各村巡回放映，片目以当地放映点张贴为准。")


def column(s, x, y, w, body, size, gap=1.45, rows=None, col=pt.INK, op=0.85):
    """Sets `body` in lines of a column w wide, with a printer's justify of
    whole characters; stops after `rows` lines."""
    per = max(1, int(w // size))
    lines = [body[i:i + per] for i in range(0, len(body), per)]
    if rows:
        lines = lines[:rows]
    for i, ln in enumerate(lines):
        pt.text(s, x, y + i * size * gap, ln, size, col, pt.PRINT, "start", op=op)
    return y + len(lines) * size * gap


def newspaper(broken):
    s = Svg(300, 200, "dnb" if broken else "dnp")
    s.path("M6,10 L292,2 L296,192 L4,198Z", fill="#000", fill_opacity=0.5, filter=pt.blur(s, 4))
    pt.paper(s, 0, 0, 292, 190, "newspaper", base="#cfc3a0", edge=0.4, stain=0.3)
    pt.text(s, 18, 32, PAPER_NAME, 22, pt.INK, pt.PRINT, "start", weight="bold")
    pt.text(s, 276, 30, PAPER_DATE, 10, pt.INK, pt.PRINT, "end", op=0.8)
    s.rect(14, 38, 264, 1.5, fill=pt.INK, fill_opacity=0.8)
    pt.text(s, 18, 56, "周家湾女童雪夜冻亡", 14, pt.INK, pt.PRINT, "start", weight="bold")
    column(s, 18, 74, 144, STORY, 8, 1.5, rows=14, op=0.75)
    if broken:
        s.path("M176,50 L276,50 L274,162 L178,164Z", fill="#0f0c09", stroke=ui.PAPER3, stroke_width=2)
        s.path("M176,50 L276,50 L274,162 L178,164Z", fill="none", stroke="#fff", stroke_width=1, stroke_opacity=0.3,
               transform="translate(1 1)")
    else:
        s.add(f'<g transform="translate(176 50) scale(0.5 0.47)">{newspaper_photo().inner()}</g>')
    column(s, 176, 176, 100, "本报记者摄", 8, rows=1, op=0.7)
    s.path("M168,44 V186", stroke=pt.INK, stroke_width=0.8, stroke_opacity=0.5)
    return s


def newspaper_page():
    s = Svg(640, 900, "dnpg")
    pt.paper(s, 0, 0, 640, 900, "newspage", base="#d2c6a2", edge=0.5, stain=0.35)
    pt.text(s, 320, 100, PAPER_NAME, 76, pt.INK, pt.PRINT, weight="900", spacing=12)
    s.rect(40, 116, 560, 3, fill=pt.INK, fill_opacity=0.85)
    s.rect(40, 122, 560, 1, fill=pt.INK, fill_opacity=0.85)
    pt.text(s, 42, 142, PAPER_DATE, 17, pt.INK, pt.PRINT, "start", op=0.85)
    pt.text(s, 598, 142, "第三版　社会", 17, pt.INK, pt.PRINT, "end", op=0.85)
    # the story, its headline over the left column and the cut photo
    pt.text(s, 42, 196, "周家湾一女童", 38, pt.INK, pt.PRINT, "start", weight="bold")
    pt.text(s, 42, 244, "雪夜冻亡于自家门口", 38, pt.INK, pt.PRINT, "start", weight="bold")
    y = column(s, 42, 292, 312, STORY, 19, 1.55, col=pt.INK, op=0.88)
    s.rect(380, 180, 200, 240, fill="#0f0c09", stroke=ui.PAPER3, stroke_width=3)  # behind the cut-out
    s.rect(380, 180, 200, 240, fill="none", stroke="#fff", stroke_width=1.5, stroke_opacity=0.25, transform="translate(2 2)")
    pt.text(s, 480, 446, "事发院门　本报记者摄", 15, pt.INK, pt.PRINT, op=0.8)
    s.rect(372, 470, 1, 380, fill=pt.INK, fill_opacity=0.5)
    column(s, 388, 500, 210, OTHER, 17, 1.55, rows=19, op=0.8)
    s.rect(40, y + 10, 312, 1.5, fill=pt.INK, fill_opacity=0.6)
    column(s, 42, y + 46, 312, "寻物启事　本人于腊月初五在渡口遗失红棉袄一件，童装，有拾到者请送周家湾，必有酬谢。", 17,
           1.55, op=0.8)
    pt.vignette(s, 640, 900, 0.3)
    return s


def newspaper_photo():
    s = Svg(200, 240, "dnph")
    s.rect(0, 0, 200, 240, fill=s.lin(0, 0, 0, 240, [(0, "#4b535b"), (1, "#9aa1a6")]))
    s.path("M0,30 L40,20 H160 L200,30 V60 H0Z", fill="#2a2f35")  # the gate's roof
    s.rect(44, 56, 112, 140, fill="#3a4046")
    s.rect(60, 70, 80, 126, fill=ui.INK2)  # the doorway
    s.rect(64, 74, 72, 122, fill="#22272d")
    s.path("M100,74 V196", stroke="#0b0c0f", stroke_width=2)
    s.path("M0,190 Q100,172 200,195 V240 H0z", fill="#e8e6e0", fill_opacity=0.9)  # snow
    s.path("M84,196 q4,-26 16,-26 q12,0 16,26Z", fill=ui.INK2, fill_opacity=0.85)  # a small shape at the threshold
    pt.grain(s, 0, 0, 200, 240, "halftone", 0.4, 1.4, 0.6)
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
    pt.text(s, 84, 30, "天地银行", 12, ui.VERM2, pt.PRINT, weight="bold", spacing=2)
    pt.text(s, 84, 70, "壹亿圆", 20, "#3a2a10", pt.PRINT, weight="bold")
    s.circle(34, 50, 11, fill=ui.VERM, fill_opacity=0.7)
    s.circle(134, 50, 11, fill=ui.VERM, fill_opacity=0.7)
    return s


def drawer(opened):
    w, h = (600, 230) if opened else (560, 150)
    s = Svg(w, h, "ddo" if opened else "ddc")
    if opened:
        s.rect(10, 0, w - 20, 150, fill="#0e0b08", stroke=ui.INK, stroke_width=3)
        wood(s, 20, 6, w - 40, 138, "drawerin", base="#1a140e", grain=6)
        s.rect(20, 6, w - 40, 30, fill=s.lin(0, 6, 0, 36, [(0, "#000", 0.6), (1, "#000", 0)]))
        # the father's note on a hospital receipt
        s.begin(transform="rotate(-3 170 80)")
        s.rect(64, 30, 220, 112, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 4))
        pt.paper(s, 60, 22, 220, 112, "receipt", base="#ddd3b4", edge=0.3, stain=0.25)
        pt.text(s, 170, 40, "幽河县人民医院　收费收据", 11, "#9a3a30", pt.PRINT, op=0.8)
        s.rect(70, 45, 200, 1, fill="#9a3a30", fill_opacity=0.6)
        pt.text(s, 74, 62, "姓名：周远　　科别：儿科", 10, "#6a5a48", pt.PRINT, "start", op=0.8)
        pt.text(s, 80, 94, "腊月初六　戌时", 24, "#1a1c2a", pt.HAND, "start", ink=True)
        pt.text(s, 94, 126, "八点半开映", 26, "#1a1c2a", pt.HAND, "start", ink=True)
        s.end()
        # the children's drawing: two holding hands, the taller scribbled out
        s.begin(transform="rotate(4 430 80)")
        s.rect(324, 26, 220, 120, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 4))
        pt.paper(s, 320, 18, 220, 120, "drawing", base="#e6ddc4", edge=0.25, stain=0.2)
        s.path("M330,128 Q430,120 530,128", fill="none", stroke="#3a6a2a", stroke_width=3, stroke_opacity=0.6)
        s.circle(512, 40, 12, fill="#d8a020", fill_opacity=0.7)
        for cx, hh, col in ((400, 80, "#2a3a6a"), (452, 58, ui.VERM)):
            s.circle(cx, 128 - hh, hh * 0.14, fill="none", stroke=col, stroke_width=2.5)
            s.path(f"M{cx},{128 - hh * 0.86} V{128 - hh * 0.3} M{cx},{128 - hh * 0.3} l-10,{hh * 0.3} "
                   f"M{cx},{128 - hh * 0.3} l10,{hh * 0.3} M{cx - 14},{128 - hh * 0.65} H{cx + 14}",
                   fill="none", stroke=col, stroke_width=2.5, stroke_linecap="round")
        s.path("M414,66 Q426,72 438,68", fill="none", stroke="#2a3a6a", stroke_width=2.5)  # hands held
        g = rng("scribble")
        pts = [(380 + g.uniform(0, 40), 40 + g.uniform(0, 90)) for _ in range(14)]
        s.path("M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts), fill="none", stroke="#0b0b0d", stroke_width=5,
               stroke_linejoin="round", stroke_opacity=0.9)
        pt.text(s, 470, 40, "姐姐", 14, ui.VERM, pt.HAND, op=0.8)
        s.end()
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

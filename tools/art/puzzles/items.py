#!/usr/bin/env python3
"""Chapter one's item icons, 128 x 128 (shown at 96 in the item bar and at
full size in the item popup): each object lit from the upper left by a warm
lamp, with its own soft shadow and a faint amber halo behind it. Paper items
carry the words the story gives them (tools/content/chapter1.py's item
texts), large enough to read in the popup.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import paint as pt  # noqa: E402
from svgkit import Svg, blob, brush, fmt, rng, smooth_closed  # noqa: E402

ATLAS = "ItemIcon"
S = 128
BRASS = [(0, "#f0d28a"), (0.35, "#c89a4c"), (0.75, "#7c5a26"), (1, "#3e2a10")]
IRON = [(0, "#b8bcbc"), (0.4, "#6e7274"), (1, "#26282a")]


def base(n):
    s = Svg(S, S, f"i{n}")
    s.circle(64, 66, 62, fill=s.rad(64, 66, 62, [(0, pt.AMBER, 0.26), (0.55, pt.AMBER, 0.1), (1, pt.AMBER, 0)]))
    return s


def shadow(s, cx=66, cy=104, rx=40, ry=8, op=0.55):
    s.ellipse(cx, cy, rx, ry, fill="#000", fill_opacity=fmt(op), filter=pt.blur(s, 4))


def heart_d(cx, cy, r):
    return (f"M{fmt(cx)},{fmt(cy + r * 0.9)} C{fmt(cx - r * 1.3)},{fmt(cy + r * 0.1)} {fmt(cx - r * 0.9)},{fmt(cy - r * 0.9)} "
            f"{fmt(cx)},{fmt(cy - r * 0.35)} C{fmt(cx + r * 0.9)},{fmt(cy - r * 0.9)} {fmt(cx + r * 1.3)},{fmt(cy + r * 0.1)} "
            f"{fmt(cx)},{fmt(cy + r * 0.9)}Z")


def key(n, heart=None):
    """An old brass key; a coloured enamel heart set in the bow."""
    s = base(n)
    shadow(s, 70, 96, 46, 7)
    s.begin(transform="rotate(-28 64 64)")
    metal = s.lin(20, 40, 60, 90, BRASS)
    s.path("M56,58 H108 V70 H56Z M92,70 V86 H100 V70 M78,70 V80 H85 V70", fill=metal, stroke="#2a1c0a", stroke_width=1.5)
    s.path("M58,59.5 H106", stroke="#fff3c8", stroke_width=1.5, stroke_opacity=0.6)
    s.circle(38, 64, 24, fill=metal, stroke="#2a1c0a", stroke_width=1.5)
    s.circle(38, 64, 15, fill="#2a1c0a" if heart is None else "#3e2a10")
    if heart:
        s.path(heart_d(38, 64, 13), fill=s.rad(34, 58, 18, [(0, heart[0]), (1, heart[1])]), stroke="#1a0e04", stroke_width=1)
        s.ellipse(33, 58, 4, 2.5, fill="#fff", fill_opacity=0.55, transform="rotate(-30 33 58)")
    s.path("M22,52 A22,22 0 0 1 50,44", fill="none", stroke="#fff3c8", stroke_width=2, stroke_opacity=0.55, stroke_linecap="round")
    s.end()
    return s


def photo(n, kind):
    """An old photograph, curled a little, its edge white."""
    s = base(n)
    shadow(s, 66, 108, 42, 6)
    s.begin(transform="rotate(-7 64 64)")
    s.rect(22, 18, 84, 96, fill="#efe6cf", stroke="#6a5a40", stroke_width=1)
    s.rect(29, 25, 70, 70, fill=s.lin(0, 25, 0, 95, [(0, "#8c8576"), (1, "#4c473e")]))
    s.rect(29, 25, 70, 32, fill="#6a655a")  # the yard wall behind
    s.rect(29, 72, 70, 23, fill="#bdb6a4", fill_opacity=0.7)  # snow underfoot
    if kind == "girl" or kind == "torn":
        s.path("M54,94 L58,62 Q64,56 70,62 L74,94Z", fill=pt.VERM2)
        s.path("M58,92 L61,64 Q64,60 67,64 L70,92Z", fill=pt.VERM, fill_opacity=0.7)
        if kind == "torn":
            g = rng("torn")
            pts = [(64 + math.cos(a) * 9 * g.uniform(0.8, 1.25), 50 + math.sin(a) * 10 * g.uniform(0.8, 1.25))
                   for a in [i * math.pi / 6 for i in range(12)]]
            s.path("M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + "Z", fill="#f4ecd8", stroke="#fff", stroke_width=1)
        else:
            s.ellipse(64, 51, 6.5, 7.5, fill="#d8cdb2")
            s.path("M57,49 Q64,40 71,49 Q71,44 64,42 Q57,44 57,49Z", fill="#1a1714")
            s.circle(61.5, 51, 1.1, fill="#111")
            s.circle(66.5, 51, 1.1, fill="#111")
    elif kind == "boy":
        s.path("M56,94 L59,64 Q64,58 69,64 L72,94Z", fill="#36404a")
        s.ellipse(64, 54, 6, 7, fill="#d8cdb2")
        s.path("M58,51 Q64,44 70,51 Q69,47 64,46 Q59,47 58,51Z", fill="#1a1714")
    elif kind == "family":
        for k, (x, h, col) in enumerate(((40, 50, "#1e1c1a"), (54, 44, "#4a4038"), (73, 30, "#36404a"), (88, 34, pt.VERM))):
            top = 95 - h
            s.path(f"M{x - 7},95 L{x - 5},{top + 12} Q{x},{top + 7} {x + 5},{top + 12} L{x + 7},95Z", fill=col)
            s.ellipse(x, top + 5, 4.5, 5.2, fill="#d8cdb2")
        for ex in (86.5, 89.5):  # her eyes, too wide
            s.circle(ex, 66, 1.3, fill="#000")
    elif kind == "corner":
        pass
    s.rect(29, 25, 70, 70, fill=s.rad(64, 60, 55, [(0, "#6a4a1a", 0), (1, "#6a4a1a", 0.45)]))
    s.path("M22,18 H106 V40", fill="none", stroke="#fff", stroke_width=1.5, stroke_opacity=0.5)
    s.end()
    if kind == "corner":
        # only a torn corner: a child's hand at its edge
        s = base(n)
        shadow(s, 62, 104, 34, 6)
        d = "M30,24 L104,30 L98,62 L84,70 L88,84 L66,90 L60,104 L26,100Z"
        s.path(d, fill="#efe6cf", stroke="#6a5a40", stroke_width=1)
        s.path("M36,31 L97,36 L92,58 L80,64 L82,78 L62,84 L57,95 L33,92Z", fill=s.lin(0, 30, 0, 95, [(0, "#8c8576"), (1, "#4c473e")]))
        s.path("M40,70 q6,-8 14,-4 l10,2 q4,2 0,5 l-8,0 q-2,6 -10,6 q-6,0 -6,-9Z", fill="#d8cdb2")  # a small hand
        s.path("M30,60 Q40,54 42,70", fill="none", stroke=pt.VERM2, stroke_width=9)
    return s


def paper_slip(n, rows, size, font, w=80, h=96, rot=-5, ink=pt.INK_BROWN, dark=False):
    s = base(n)
    shadow(s, 66, 110, 40, 6)
    x, y = 64 - w / 2, 64 - h / 2
    s.begin(transform=f"rotate({rot} 64 64)")
    if dark:
        s.rect(x, y, w, h, fill="#17181a", stroke="#000", stroke_width=1)
        s.begin(clip_path=pt.clip_rect(s, x, y, w, h))
        pt.mottle(s, x, y, w, h, f"rub{n}", "#4a4c50", 0.7, 0.05)
        s.end()
    else:
        pt.paper(s, x, y, w, h, f"slip{n}", edge=0.5, stain=0.3)
    gap = (h - 14) / len(rows)
    for i, r in enumerate(rows):
        pt.text(s, 64, y + 8 + gap * (i + 0.5) + size * 0.36, r, size, ink, font, ink=not dark)
    s.end()
    return s


def flower(n, col, dark):
    """A paper flower folded from one sheet, its petals creased."""
    s = base(n)
    shadow(s, 64, 104, 34, 6)
    g = rng(f"flower{n}")
    for ring, (r, k) in enumerate(((30, 8), (19, 6))):
        for i in range(k):
            a = i * 2 * math.pi / k + ring * 0.4
            px, py = 64 + math.cos(a) * r * 0.62, 60 + math.sin(a) * r * 0.62
            d = blob(g, px, py, r * 0.55, r * 0.34, 0.12, 7, a)
            s.path(d, fill=s.rad(64, 60, r * 1.2, [(0, dark), (0.4, col), (1, col)]), stroke=dark, stroke_width=0.8)
            s.path(f"M64,60 L{fmt(64 + math.cos(a) * r)},{fmt(60 + math.sin(a) * r)}", stroke=dark, stroke_width=0.8,
                   stroke_opacity=0.5)
    s.circle(64, 60, 6, fill=dark)
    s.path("M64,66 Q60,90 66,112", fill="none", stroke="#3a4a2a", stroke_width=3, stroke_linecap="round")
    return s


def coin(n):
    s = base(n)
    shadow(s, 66, 100, 36, 6)
    s.path("M64,34 C50,16 30,22 26,8", fill="none", stroke=pt.VERM2, stroke_width=4, stroke_linecap="round")
    s.path("M64,34 C50,16 30,22 26,8", fill="none", stroke=pt.VERM, stroke_width=2, stroke_linecap="round")
    s.path("M34,64 a30,30 0 1 1 60,0 a30,30 0 1 1 -60,0Z M56,56 h16 v16 h-16Z", fill=s.lin(36, 36, 92, 92, BRASS),
           fill_rule="evenodd", stroke="#3a2a10", stroke_width=1.5)
    s.path("M40,64 a24,24 0 1 1 48,0 a24,24 0 1 1 -48,0Z", fill="none", stroke="#3a2a10", stroke_width=1, stroke_opacity=0.6)
    for ch, (x, y) in zip("长命百岁", ((64, 50), (64, 86), (79, 69), (49, 69))):
        pt.text(s, x, y, ch, 13, "#3a2a10", pt.PRINT, op=0.8, weight="bold")
    s.path("M40,52 A28,28 0 0 1 60,36", fill="none", stroke="#fff3c8", stroke_width=2, stroke_opacity=0.6)
    s.begin(clip_path=pt.clip(s, "M34,64 a30,30 0 1 1 60,0 a30,30 0 1 1 -60,0Z"))
    pt.mottle(s, 30, 30, 68, 68, "verdigris", "#2a4a3a", 0.5, 0.08)
    s.end()
    return s


def band(n):
    """The child's red belly band: a diamond on a neck string, 长命百岁 in
    gold thread."""
    s = base(n)
    shadow(s, 64, 112, 40, 6)
    s.path("M44,28 Q64,6 84,28", fill="none", stroke=pt.GLOW, stroke_width=2)
    d = "M44,28 H84 L112,62 L64,114 L16,62Z"
    s.path(d, fill=s.lin(30, 20, 100, 110, [(0, "#d04a3a"), (0.5, pt.VERM), (1, "#4a100c")]), stroke="#2a0a08", stroke_width=1.5)
    s.path("M44,28 H84 L110,60", fill="none", stroke="#ff9a80", stroke_width=1.5, stroke_opacity=0.5)
    s.path("M24,62 L64,104 L104,62 L80,34 H48Z", fill="none", stroke=pt.GLOW, stroke_width=1, stroke_dasharray="3 2",
           stroke_opacity=0.8)
    pt.text(s, 64, 64, "长命", 20, pt.GLOW, pt.BRUSH, weight="bold")
    pt.text(s, 64, 88, "百岁", 20, pt.GLOW, pt.BRUSH, weight="bold")
    return s


def hell_money(n):
    s = base(n)
    shadow(s, 64, 104, 44, 7)
    for k in range(3):
        rot = -8 + k * 6
        s.begin(transform=f"rotate({rot} 64 64)")
        x, y = 18 + k * 3, 36 + k * 6
        s.rect(x, y, 92, 52, fill=s.lin(x, y, x + 92, y + 52, [(0, "#e0c27a"), (1, "#a8803a")]), stroke="#5a4010",
               stroke_width=1)
        s.rect(x + 4, y + 4, 84, 44, fill="none", stroke=pt.VERM2, stroke_width=1.2)
        if k == 2:
            pt.text(s, x + 46, y + 17, "天地银行", 11, pt.VERM2, pt.PRINT, weight="bold", spacing=1)
            pt.text(s, x + 46, y + 42, "壹亿圆", 17, "#3a2a10", pt.PRINT, weight="bold")
            s.circle(x + 14, y + 30, 7, fill=pt.VERM, fill_opacity=0.8)
            s.circle(x + 78, y + 30, 7, fill=pt.VERM, fill_opacity=0.8)
        s.end()
    return s


def clipping(n):
    """The photo cut from the old paper: the gate with a dark shape at its
    foot, and a line of the caption under it."""
    s = base(n)
    shadow(s, 66, 108, 40, 6)
    s.begin(transform="rotate(-4 64 64)")
    pt.paper(s, 22, 20, 84, 90, "clip", base="#cfc6ae", edge=0.35, stain=0.4)
    s.rect(30, 28, 68, 52, fill="#5a5850")
    s.rect(52, 36, 24, 44, fill="#2a2824")
    s.path("M30,80 Q64,72 98,80 V80 H30Z", fill="#d8d4c8")
    s.ellipse(64, 78, 8, 4, fill="#0b0b0b")
    s.path("M59,78 q5,-12 10,0Z", fill="#0b0b0b")
    pt.grain(s, 30, 28, 68, 52, "clipdots", 0.35, 1.6, 0.5)
    pt.text(s, 64, 94, "周家湾女童", 11, pt.INK, pt.PRINT, weight="bold")
    pt.text(s, 64, 106, "雪夜冻亡", 11, pt.INK, pt.PRINT, weight="bold")
    s.end()
    return s


def pliers(n):
    s = base(n)
    shadow(s, 66, 100, 46, 7)
    s.begin(transform="rotate(-35 64 64)")
    iron = s.lin(0, 50, 0, 78, IRON)
    s.path("M8,58 Q40,54 64,60 L64,66 Q40,66 8,68Z", fill="#7a2a1e", stroke="#1a0806", stroke_width=1)
    s.path("M8,74 Q40,70 64,66 L64,72 Q40,78 8,84Z", fill="#7a2a1e", stroke="#1a0806", stroke_width=1)
    s.path("M60,58 L100,52 Q118,58 120,64 L100,66 L64,66Z", fill=iron, stroke="#111", stroke_width=1)
    s.path("M60,72 L100,76 Q118,70 120,64 L100,66 L64,66Z", fill=iron, stroke="#111", stroke_width=1)
    s.circle(64, 65, 5, fill="#3a3c3e", stroke="#111", stroke_width=1)
    s.path("M100,53.5 Q114,58 119,63", fill="none", stroke="#fff", stroke_width=1.5, stroke_opacity=0.7)  # the new edge
    s.end()
    return s


def ladle(n):
    s = base(n)
    shadow(s, 60, 96, 40, 6)
    s.path("M86,62 L118,30", stroke="#5a3a1a", stroke_width=8, stroke_linecap="round")
    s.path("M88,60 L116,32", stroke="#a07a4a", stroke_width=2, stroke_linecap="round")
    s.path("M22,62 Q24,94 58,94 Q92,94 94,62Z", fill=s.lin(0, 62, 0, 94, [(0, "#8a6a3a"), (1, "#3a2810")]), stroke="#2a1c0c",
           stroke_width=1.5)
    s.ellipse(58, 62, 36, 10, fill=s.lin(22, 0, 94, 0, [(0, "#9ec4cc"), (0.5, "#d8eef0"), (1, "#6a9aa4")]), stroke="#3a2810",
              stroke_width=1.5)
    s.ellipse(46, 60, 10, 2.5, fill="#fff", fill_opacity=0.6)
    return s


def knife(n):
    s = base(n)
    shadow(s, 64, 98, 46, 6)
    s.path("M18,84 L92,42 L100,52 L28,94Z", fill=s.lin(18, 84, 100, 50, [(0, "#e8ecec"), (0.5, "#9aa0a2"), (1, "#d0d4d4")]),
           stroke="#3a3a36", stroke_width=1.2)
    s.path("M20,86 L94,44", stroke="#fff", stroke_width=1.2, stroke_opacity=0.8)
    s.path("M88,38 L112,26 L120,38 L96,52Z", fill=s.lin(88, 26, 120, 52, [(0, "#7a4a24"), (1, "#2e1a0a")]), stroke="#1a0c04",
           stroke_width=1.2)
    return s


def hook(n):
    s = base(n)
    shadow(s, 54, 108, 28, 5)
    s.path("M64,18 V70 A18,18 0 1 1 40,86", fill="none", stroke="#26282a", stroke_width=8, stroke_linecap="round")
    s.path("M62,20 V70 A16,16 0 1 1 41,84", fill="none", stroke="#8a8e90", stroke_width=3, stroke_linecap="round", stroke_opacity=0.8)
    s.path("M40,86 l-4,-10 l9,4Z", fill="#26282a")
    s.path("M64,18 q12,-8 18,4 q4,10 -6,16", fill="none", stroke=pt.VERM, stroke_width=1.5)  # a thread of red on it
    return s


def stone(n):
    s = base(n)
    shadow(s, 66, 98, 44, 8, 0.7)
    d = blob(rng("stone"), 64, 72, 42, 26, 0.12, 10)
    s.path(d, fill=s.rad(50, 58, 60, [(0, "#9aa0a8"), (0.6, "#5a5e66"), (1, "#23252a")]), stroke="#15161a", stroke_width=1.2)
    s.begin(clip_path=pt.clip(s, d))
    pt.mottle(s, 22, 46, 84, 52, "stonespots", "#1a1c20", 0.6, 0.12)
    s.end()
    s.path("M36,62 Q50,50 72,52", fill="none", stroke="#e8ecf0", stroke_width=2, stroke_opacity=0.35, stroke_linecap="round")
    return s


def lens(n):
    s = base(n)
    shadow(s, 64, 102, 34, 6)
    s.circle(64, 64, 34, fill=s.rad(52, 50, 44, [(0, "#f4fafa", 0.95), (0.5, "#9ab4ba", 0.7), (1, "#2a3a40", 0.9)]),
             stroke="#3a3a36", stroke_width=5)
    s.circle(64, 64, 34, fill="none", stroke="#c8a060", stroke_width=1.5)
    s.path("M42,52 A26,26 0 0 1 62,36", fill="none", stroke="#fff", stroke_width=4, stroke_opacity=0.8, stroke_linecap="round")
    s.circle(80, 80, 4, fill="#fff", fill_opacity=0.5)
    return s


def rag(n):
    s = base(n)
    shadow(s, 64, 100, 44, 7)
    g = rng("rag")
    d = blob(g, 64, 72, 44, 24, 0.25, 11)
    s.path(d, fill=s.rad(54, 62, 56, [(0, "#9a9282"), (1, "#403a30")]), stroke="#2a2620", stroke_width=1.2)
    for k in range(5):
        y = 58 + k * 6
        s.path(f"M{26 + k * 3},{y} Q64,{y + g.uniform(-8, 8)} {102 - k * 3},{y}", fill="none", stroke="#2a2620", stroke_width=1.2,
               stroke_opacity=0.5)
    s.path("M60,92 q2,8 -1,14", stroke="#9ab4c0", stroke_width=3, stroke_linecap="round", stroke_opacity=0.6)  # it is wet
    return s


def ash_key(n):
    """The small brass padlock key from the ashes, still scorched."""
    s = key(n)
    s.ellipse(50, 70, 26, 14, fill="#1a1410", fill_opacity=0.35, filter=pt.blur(s, 5))
    return s


ICONS = {
    2: pliers,
    7: ladle,
    10: lambda: photo(10, "torn"),
    17: band,
    100: lambda: ash_key(100),
    102: coin,
    104: knife,
    110: lambda: photo(110, "family"),
    111: hook,
    113: clipping,
    114: stone,
    115: hell_money,
    116: lens,
    120: lambda: photo(120, "corner"),
    121: rag,
    122: lambda: key(122, ("#e8584a", "#6a100c")),
    123: lambda: key(123, ("#f2cf5a", "#8a6410")),
    124: lambda: key(124, ("#5a8ad0", "#142a5a")),
    125: lambda: photo(125, "girl"),
    126: lambda: photo(126, "boy"),
    127: lambda: paper_slip(127, ["二〇一〇", "一二六"], 22, pt.PRINT, 92, 76, -4, "#e8e4d8", dark=True),
    128: lambda: paper_slip(128, ["右三十", "左十五", "右四十五"], 17, pt.HAND, 80, 100, -6),
    212: lambda: flower(212, "#d8b040", "#6a4a10"),
    213: lambda: flower(213, "#ece6d4", "#7a7262"),
    214: lambda: flower(214, pt.VERM, "#4a0c08"),
}

SPRITES = {str(k): (lambda f=f, k=k: f(k) if f.__code__.co_argcount else f()) for k, f in ICONS.items()}

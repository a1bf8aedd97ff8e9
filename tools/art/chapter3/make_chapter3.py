#!/usr/bin/env python3
"""Draw chapter three's content sprites (蟾山, the ruined temple):

    python3 tools/art/make_art.py MapImage/30   # through the art driver

Maps 3000-3006 and their light overlays, event icons, the shrine's close-up
(small map 40), item icons 300-318 and the hint pages, in the finish of
chapters one and two (tools/art/chapter1: the same settings, light pools,
fog, grain and vignette). Object positions and sizes come from
tools/content/chapter3.py, so a map's furniture sits where its event
objects are. Writing that belongs to the place (the plaque, the stone, the
recipe, the tablets, the keeper's verse) is real text in the house
typefaces and says what the story says it does.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
ROOT = os.path.normpath(os.path.join(ART, "..", ".."))
for p in (HERE, ART, os.path.join(ART, "chapter1"), os.path.join(ART, "chapter2"), os.path.join(ART, "puzzles"),
          os.path.join(ROOT, "tools", "content")):
    if p not in sys.path:
        sys.path.insert(0, p)

from make_ui import AMBER, BONE, GLOW, INK, VERM, VERM2, lantern  # noqa: E402
from svgkit import Svg, blob, brush, fmt, poly, rng, rounded_rect, smooth_closed, smooth_open  # noqa: E402

import chapter3  # noqa: E402
import make_chapter1 as ch1  # noqa: E402
import make_chapter2 as ch2  # noqa: E402
import mapfinish as paint  # noqa: E402
import paint as pt  # noqa: E402
import scenes as sc  # noqa: E402
from mapfinish import CANDLE, EMBER, MOON, VERMILION, Look  # noqa: E402

W, H = 720, 1600
MOSS = "#2c3a2a"
TOADSKIN = ("#6a7048", "#2a2e1c")
STONE = ("#5a5c5a", "#232422")


def content():
    import build_data
    return build_data.build(everything=True)


# --- objects of chapter three ---------------------------------------------------

def _stone(s, d, top=STONE[0], bottom=STONE[1], y0=0, y1=100):
    s.path(d, fill=s.lin(0, y0, 0, y1, [(0, top), (1, bottom)]), stroke="#0a0a09", stroke_width=2)


def stump(s, g, x0, y0, w, h, cx, cy, knife=False):
    """A cut stump, moss on its side; with the wood knife driven into it."""
    top_y = y0 + h * 0.42
    s.path(f"M{fmt(x0 + w * 0.12)},{fmt(top_y)} L{fmt(x0 + w * 0.08)},{fmt(y0 + h * 0.92)} Q{fmt(cx)},{fmt(y0 + h * 1.0)} "
           f"{fmt(x0 + w * 0.92)},{fmt(y0 + h * 0.92)} L{fmt(x0 + w * 0.88)},{fmt(top_y)}Z",
           fill=s.lin(x0, 0, x0 + w, 0, [(0, "#2a1e14"), (0.45, "#5a4028"), (1, "#1a120c")]), stroke="#0a0706", stroke_width=2)
    for k in range(5):
        x = x0 + w * (0.18 + k * 0.16)
        s.path(f"M{fmt(x)},{fmt(top_y + 10)} q{fmt(g.uniform(-6, 6))},{fmt(h * 0.25)} 0,{fmt(h * 0.44)}", fill="none",
               stroke="#120c08", stroke_width=2, stroke_opacity=0.7)
    s.ellipse(cx, top_y, w * 0.38, h * 0.11, fill=s.rad(cx, top_y, w * 0.38, [(0, "#b89a70"), (0.7, "#8a6a44"), (1, "#4a3420")]),
              stroke="#2a1a0e", stroke_width=2)
    for r in (0.1, 0.18, 0.26, 0.33):
        s.ellipse(cx + 3, top_y, w * r, h * r * 0.29, fill="none", stroke="#5a4028", stroke_width=1.4, stroke_opacity=0.8)
    s.path(blob(g, x0 + w * 0.2, y0 + h * 0.8, w * 0.16, h * 0.1, 0.4, 9), fill=MOSS, fill_opacity=0.9)
    if knife:
        # the blade driven in slantwise, rust along the edge, the wooden grip up
        s.path(poly([(cx - 10, top_y + 2), (cx + 46, top_y - 48), (cx + 70, top_y - 34), (cx + 20, top_y + 8)]),
               fill=s.lin(cx, top_y - 48, cx + 40, top_y, [(0, "#b8bcbc"), (1, "#5a5e60")]), stroke="#1a1c1c", stroke_width=1.5)
        s.path(f"M{fmt(cx - 6)},{fmt(top_y + 4)} L{fmt(cx + 22)},{fmt(top_y + 8)} L{fmt(cx + 66)},{fmt(top_y - 30)}", fill="none",
               stroke="#7a2a18", stroke_width=4, stroke_opacity=0.85)
        s.path(f"M{fmt(cx + 58)},{fmt(top_y - 42)} L{fmt(cx + 96)},{fmt(top_y - 86)}", stroke="#3a2414", stroke_width=14,
               stroke_linecap="round")
        s.path(f"M{fmt(cx + 60)},{fmt(top_y - 44)} L{fmt(cx + 94)},{fmt(top_y - 84)}", stroke="#7a5230", stroke_width=4,
               stroke_linecap="round", stroke_opacity=0.7)
    else:
        s.path(f"M{fmt(cx - 8)},{fmt(top_y + 2)} L{fmt(cx + 22)},{fmt(top_y - 4)}", stroke="#1a0e08", stroke_width=4)


def bag(s, g, x0, y0, w, h, cx, cy, opened=False):
    """A canvas travelling bag on the path, bound shut by vines; opened, it
    sags empty."""
    top = y0 + h * (0.34 if not opened else 0.46)
    s.path(smooth_closed([(x0 + w * 0.08, y0 + h * 0.92), (x0 + w * 0.05, top + 30), (x0 + w * 0.2, top), (x0 + w * 0.8, top),
                          (x0 + w * 0.95, top + 30), (x0 + w * 0.92, y0 + h * 0.92)]),
           fill=s.lin(0, top, 0, y0 + h, [(0, "#6a6048"), (1, "#2a261c")]), stroke="#0c0b08", stroke_width=2)
    pt.wood_grain(s, x0 + w * 0.1, top, w * 0.8, h * 0.5, "bagcloth", "#000", 0.25, freq=0.3)
    # the strap and the cloth tag sewn on it
    s.path(f"M{fmt(x0 + w * 0.3)},{fmt(top + 4)} Q{fmt(cx)},{fmt(y0 + 6)} {fmt(x0 + w * 0.7)},{fmt(top + 4)}", fill="none",
           stroke="#3a3224", stroke_width=8)
    s.rect(x0 + w * 0.56, top + 14, 34, 22, fill="#c8bc9a", stroke="#4a4030", stroke_width=1)
    if opened:
        s.ellipse(cx, top + 6, w * 0.3, 10, fill="#0c0b08")
        s.path(f"M{fmt(x0 + w * 0.22)},{fmt(top + 2)} q{fmt(w * 0.1)},-26 {fmt(w * 0.2)},-10", fill="#5a5040", stroke="#0c0b08",
               stroke_width=1.5)
        return
    s.path(f"M{fmt(x0 + w * 0.15)},{fmt(top + 34)} H{fmt(x0 + w * 0.85)}", stroke="#2a2218", stroke_width=3)
    s.rect(cx - 14, top + 26, 28, 22, fill="#8a7a50", stroke="#2a2010", stroke_width=1.5)
    for k in range(4):
        a = x0 + w * (0.1 + k * 0.26)
        s.path(brush([(a, y0 + h * 0.95), (a + w * 0.12, top + 40), (a + w * 0.2, top - 2), (a + w * 0.32, top + 30)], 4,
                     (0.5, 1, 0.8, 0.3)), fill="#1e2a1a")
        for j in range(3):
            s.path(blob(g, a + w * (0.06 + j * 0.09), top + 20 + j * 18, 7, 4, 0.3, 7), fill="#2e4a2a")


def stele3(s, g, x0, y0, w, h, cx, cy):
    ch2.stele(s, g, x0, y0, w, h, cx, cy, words="蟾山")
    for k in range(3):
        px = x0 + 20 + k * 30
        s.rect(px, y0 + h - 30 - k * 3, 26, 16, fill="#c8b070", fill_opacity=0.75, transform=f"rotate({-12 + k * 9} {fmt(px)} {fmt(y0 + h - 20)})")


def steps_up(s, g, x0, y0, w, h, cx, cy):
    for k in range(5):
        t = k / 5
        ww = w * (1 - t * 0.55)
        yy = y0 + h * (0.85 - t * 0.8)
        s.path(rounded_rect(cx - ww / 2, yy, ww, h * 0.14, 3), fill=s.lin(0, yy, 0, yy + h * 0.14, [(0, "#56585a"), (1, "#252625")]),
               stroke="#0a0a0a", stroke_width=1.5)
        s.path(blob(g, cx - ww * 0.4 + g.uniform(0, ww * 0.5), yy + 4, 14, 4, 0.3, 7), fill=MOSS, fill_opacity=0.8)


def mulberry(s, g, x0, y0, w, h, cx, cy, bare=False):
    """A mulberry tree in winter, bare twigs heavy with black-purple fruit."""
    s.path(brush([(cx + 10, y0 + h), (cx - 6, y0 + h * 0.7), (cx + 4, y0 + h * 0.45), (cx - 10, y0 + h * 0.3)], 24,
                 (1, 0.9, 0.7, 0.5)), fill="#1c1610")
    for k in range(9):
        a = -2.6 + k * 0.52 + g.uniform(-0.12, 0.12)
        L = g.uniform(0.28, 0.45) * w
        sx, sy = cx + g.uniform(-10, 10), y0 + h * g.uniform(0.3, 0.55)
        ex, ey = sx + math.cos(a) * L, sy + math.sin(a) * L * 0.8
        s.path(brush([(sx, sy), ((sx + ex) / 2, (sy + ey) / 2 - 10), (ex, ey)], 6, (1, 0.6, 0.1)), fill="#1c1610")
        if not bare:
            for j in range(6):
                t = g.uniform(0.35, 1.0)
                bx, by = sx + (ex - sx) * t + g.uniform(-8, 8), sy + (ey - sy) * t + g.uniform(2, 12)
                s.ellipse(bx, by, 6, 9, fill=s.rad(bx - 2, by - 3, 9, [(0, "#8a3a5a"), (0.6, "#4a1430"), (1, "#1c0814")]))
    if bare:
        s.ellipse(cx, y0 + h - 8, w * 0.4, 12, fill="#3a1024", fill_opacity=0.8)
    else:
        # the broken bowl under the tree
        s.path(f"M{fmt(cx + 50)},{fmt(y0 + h - 24)} q30,22 60,0z", fill="#b8b09a", stroke="#3a3630", stroke_width=1.5)


def beenest(s, g, x0, y0, w, h, cx, cy, empty=False):
    s.path(f"M{fmt(cx)},{fmt(y0)} V{fmt(y0 + h * 0.14)}", stroke="#1a1410", stroke_width=6)
    body = smooth_closed([(cx, y0 + h * 0.1), (x0 + w * 0.88, y0 + h * 0.4), (x0 + w * 0.8, y0 + h * 0.86), (cx, y0 + h * 0.98),
                          (x0 + w * 0.2, y0 + h * 0.86), (x0 + w * 0.12, y0 + h * 0.4)])
    s.path(body, fill=s.lin(0, y0, 0, y0 + h, [(0, "#8a7a5a"), (1, "#3a3224")]), stroke="#15120c", stroke_width=2)
    for k in range(6):
        yy = y0 + h * (0.22 + k * 0.12)
        s.path(f"M{fmt(x0 + w * 0.16)},{fmt(yy)} Q{fmt(cx)},{fmt(yy + 14)} {fmt(x0 + w * 0.84)},{fmt(yy)}", fill="none",
               stroke="#2a241a", stroke_width=2, stroke_opacity=0.8)
    s.ellipse(cx, y0 + h * 0.86, w * 0.1, h * 0.05, fill="#0a0806")
    if empty:
        s.path(poly([(cx - 20, y0 + h * 0.5), (cx + 24, y0 + h * 0.46), (cx + 16, y0 + h * 0.72), (cx - 14, y0 + h * 0.76)]),
               fill="#0c0a06")
        return
    for _ in range(9):
        bx, by = g.uniform(x0, x0 + w), g.uniform(y0 + h * 0.3, y0 + h)
        s.ellipse(bx, by, 3.5, 2.5, fill="#d8b050")
        s.path(f"M{fmt(bx - 4)},{fmt(by - 3)} l3,3 M{fmt(bx + 4)},{fmt(by - 3)} l-3,3", stroke="#e8e0c8", stroke_width=1,
               stroke_opacity=0.6)


def plaque(s, g, x0, y0, w, h, cx, cy):
    """The temple's name board, split in two; 蟾宫 still red on it."""
    for side in (-1, 1):
        dx = side * 8
        rot = side * 4
        piece = poly([(cx + dx, y0 + 6), (cx + dx + side * (w / 2 - 10), y0 + 6 + side * 2),
                      (cx + dx + side * (w / 2 - 10), y0 + h - 6), (cx + dx, y0 + h - 4)])
        s.add(f'<g transform="rotate({rot} {fmt(cx)} {fmt(cy)})">')
        s.path(piece, fill=s.lin(0, y0, 0, y0 + h, [(0, "#3a2a1e"), (1, "#1a120c")]), stroke="#a88a55", stroke_width=2,
               stroke_opacity=0.5)
        pt.text(s, cx + side * w * 0.22, y0 + h * 0.72, "蟾" if side < 0 else "宫", h * 0.6, VERM, pt.BRUSH, op=0.85)
        s.add("</g>")


def bowls_row(s, g, x0, y0, w, h, cx, cy):
    for k in range(5):
        bx = x0 + w * (0.1 + k * 0.2)
        by = y0 + h * 0.6 + g.uniform(-4, 4)
        s.path(f"M{fmt(bx - 24)},{fmt(by)} Q{fmt(bx)},{fmt(by + 34)} {fmt(bx + 24)},{fmt(by)}Z", fill="#b8b09a", stroke="#3a3630",
               stroke_width=1.5)
        s.ellipse(bx, by, 24, 6, fill="#3a3630")
        s.ellipse(bx, by, 16, 3, fill="#8a8a84", fill_opacity=0.7)
        if k % 2:
            s.path(f"M{fmt(bx + 6)},{fmt(by + 2)} l4,12 l-3,8", fill="none", stroke="#2a2620", stroke_width=1.2)


def treebark(s, g, x0, y0, w, h, cx, cy, state="stained"):
    """The stretch of the old trunk the tree panel works on: hexagonal
    carvings under dark stains; washed, the carving shows pale in the
    grooves; slid aside, a dark seam where the slab went into the trunk."""
    outline = smooth_closed([(x0 + w * 0.1, y0 + h), (x0 + w * 0.04, y0 + h * 0.5), (x0 + w * 0.14, y0), (x0 + w * 0.86, y0),
                             (x0 + w * 0.96, y0 + h * 0.5), (x0 + w * 0.9, y0 + h)])
    s.path(outline, fill=s.lin(x0, 0, x0 + w, 0, [(0, "#1c1610", 0.2), (0.3, "#4a3a2a"), (0.7, "#3a2c20"), (1, "#140f0a", 0.2)]),
           filter=pt.soft_rough(s, 3, 10, 0.05, 3))
    if state == "open":
        s.path(f"M{fmt(x0 + w * 0.2)},{fmt(y0 + h * 0.12)} Q{fmt(x0 + w * 0.12)},{fmt(cy)} {fmt(x0 + w * 0.2)},{fmt(y0 + h * 0.9)}",
               fill="none", stroke="#050403", stroke_width=10, stroke_linecap="round")
        pt.wood_grain(s, x0 + w * 0.2, y0 + h * 0.1, w * 0.6, h * 0.8, "barkopen", "#000", 0.35, vertical=True)
        return
    r = w * 0.085
    lit = state == "carved"
    for row in range(5):
        for col in range(4):
            hx = x0 + w * 0.22 + col * r * 1.75 + (row % 2) * r * 0.87
            hy = y0 + h * 0.2 + row * r * 1.5
            pts = [(hx + r * math.cos(math.pi / 3 * k + math.pi / 6), hy + r * math.sin(math.pi / 3 * k + math.pi / 6)) for k in range(6)]
            s.path(poly(pts), fill="#5a4632" if lit else "none", fill_opacity=0.5, stroke="#c8b088" if lit else "#8a7654",
                   stroke_width=2.2 if lit else 1.8, stroke_opacity=0.8 if lit else 0.55)
            if lit:
                a = g.uniform(0, math.pi)
                s.path(f"M{fmt(hx - r * 0.6 * math.cos(a))},{fmt(hy - r * 0.6 * math.sin(a))} "
                       f"L{fmt(hx + r * 0.6 * math.cos(a))},{fmt(hy + r * 0.6 * math.sin(a))}", stroke="#e0cca0",
                       stroke_width=2, stroke_opacity=0.7)
    if lit:
        return
    for _ in range(7):
        s.path(blob(g, g.uniform(x0 + w * 0.2, x0 + w * 0.8), g.uniform(y0 + h * 0.2, y0 + h * 0.85), g.uniform(24, 50),
                    g.uniform(18, 40), 0.45, 10), fill="#0c0a08", fill_opacity=0.7)


def coldmist(s, g, x0, y0, w, h, cx, cy):
    for k in range(6):
        s.ellipse(g.uniform(x0 + w * 0.2, x0 + w * 0.8), g.uniform(y0 + h * 0.3, y0 + h * 0.7), g.uniform(w * 0.2, w * 0.38),
                  g.uniform(h * 0.2, h * 0.4), fill="#b8c4cc", fill_opacity=0.12, filter=pt.blur(s, 10))


def niche(s, g, x0, y0, w, h, cx, cy):
    """The hollow the bark slid off: a small shrine burnt black inside."""
    s.path(smooth_closed([(cx, y0 + 4), (x0 + w - 8, y0 + h * 0.3), (x0 + w - 12, y0 + h - 6), (x0 + 12, y0 + h - 6),
                          (x0 + 8, y0 + h * 0.3)]), fill="#080605", stroke="#4a3a2a", stroke_width=5)
    s.path(poly([(cx - w * 0.28, y0 + h * 0.86), (cx - w * 0.28, y0 + h * 0.42), (cx, y0 + h * 0.26), (cx + w * 0.28, y0 + h * 0.42),
                 (cx + w * 0.28, y0 + h * 0.86)]), fill="#1a1410", stroke="#3a2c20", stroke_width=2)
    pt.vtext(s, cx, y0 + h * 0.4, "先见骨", h * 0.12, "#b8a880", pt.BRUSH, op=0.7)


def redcloth(s, g, x0, y0, w, h, cx, cy):
    for k in range(4):
        yy = y0 + h * (0.12 + k * 0.22)
        s.path(f"M{fmt(x0)},{fmt(yy)} Q{fmt(cx)},{fmt(yy + 12)} {fmt(x0 + w)},{fmt(yy)}", fill="none", stroke="#d8d0bc",
               stroke_width=8, stroke_opacity=0.7)
        s.circle(cx + g.uniform(-10, 10), yy + 6, 7, fill=VERM)
        s.path(brush([(cx, yy + 8), (cx + 6, yy + 36), (cx - 2, yy + 56)], 4, (1, 0.6, 0.2)), fill="#c8c0ac", fill_opacity=0.7)


def verse(s, g, x0, y0, w, h, cx, cy):
    """The keeper's four phrases on the shrine's burnt wall, brushed in a
    column each, read from the right."""
    s.path(rounded_rect(x0 + 6, y0 + 6, w - 12, h - 12, 10), fill=s.lin(0, y0, 0, y0 + h, [(0, "#3a3026"), (1, "#1e1812")]),
           stroke="#0c0a08", stroke_width=3)
    pt.mottle(s, x0 + 6, y0 + 6, w - 12, h - 12, "versewall", "#000", 0.4)
    for k, col in enumerate(("先见骨，", "再见水，", "蟾出水，", "月照火。")):
        pt.vtext(s, x0 + w * (0.82 - k * 0.2), y0 + 26, col, 46, "#e8dcc0", pt.BRUSH, gap=1.08, op=0.92, ink=True)


def boxslot(s, g, x0, y0, w, h, cx, cy, opened=False):
    s.path(poly([(x0 + 20, y0 + h * 0.3), (x0 + w - 20, y0 + h * 0.3), (x0 + w - 4, y0 + h - 10), (x0 + 4, y0 + h - 10)]),
           fill=s.lin(0, y0, 0, y0 + h, [(0, "#4a3e32"), (1, "#221c16")]), stroke="#0a0806", stroke_width=2)
    s.path(poly([(x0 + 60, y0 + h * 0.42), (x0 + w - 60, y0 + h * 0.42), (x0 + w - 48, y0 + h * 0.82), (x0 + 48, y0 + h * 0.82)]),
           fill="#0a0806")
    if opened:
        s.path(poly([(x0 + 62, y0 + h * 0.44), (x0 + w - 62, y0 + h * 0.44), (x0 + w - 52, y0 + h * 0.8), (x0 + 52, y0 + h * 0.8)]),
               fill=s.lin(0, y0, 0, y0 + h, [(0, "#5a5e60"), (1, "#2a2c2e")]), stroke="#15161a", stroke_width=2)
        s.path(poly([(x0 + 62, y0 + h * 0.44), (x0 + w - 62, y0 + h * 0.44), (x0 + w - 72, y0 + h * 0.06), (x0 + 72, y0 + h * 0.06)]),
               fill=s.lin(0, y0, 0, y0 + h * 0.44, [(0, "#3a3c3e"), (1, "#6a6e70")]), stroke="#15161a", stroke_width=2)
        toad_mark(s, cx, y0 + h * 0.25, 20, "#15161a")
        s.circle(cx, y0 + h * 0.29, 2.5, fill="#e8e0c8")


def toad_mark(s, cx, cy, r, col):
    s.path(smooth_closed([(cx, cy - r * 0.8), (cx + r, cy - r * 0.1), (cx + r * 0.8, cy + r * 0.7), (cx - r * 0.8, cy + r * 0.7),
                          (cx - r, cy - r * 0.1)]), fill="none", stroke=col, stroke_width=2)
    for dx in (-1, 1):
        s.circle(cx + dx * r * 0.45, cy - r * 0.55, r * 0.2, fill="none", stroke=col, stroke_width=1.5)
        s.path(f"M{fmt(cx + dx * r * 0.8)},{fmt(cy + r * 0.5)} l{fmt(dx * r * 0.4)},{fmt(r * 0.4)}", stroke=col, stroke_width=2)


def stovepot(s, g, x0, y0, w, h, cx, cy, cold=False):
    """A clay stove with an iron pot; three small bowls and a big bowl on
    the stove top, the fire mouth dead."""
    top = y0 + h * 0.46
    s.path(rounded_rect(x0 + 10, top, w - 20, h * 0.52, 10), fill=s.lin(0, top, 0, y0 + h, [(0, "#6a5a48"), (1, "#2a2218")]),
           stroke="#0c0a08", stroke_width=2)
    pt.mottle(s, x0 + 10, top, w - 20, h * 0.52, "stove", "#000", 0.35)
    s.path(f"M{fmt(cx - 50)},{fmt(y0 + h - 10)} V{fmt(top + h * 0.3)} Q{fmt(cx)},{fmt(top + h * 0.18)} {fmt(cx + 50)},{fmt(top + h * 0.3)} "
           f"V{fmt(y0 + h - 10)}Z", fill="#080605")
    if not cold:
        for k in range(4):
            s.path(blob(g, cx - 30 + k * 20, y0 + h - 20, 10, 5, 0.3, 7), fill="#3a2a20")
    # the pot
    s.ellipse(cx, top, w * 0.3, h * 0.07, fill="#151515", stroke="#3a3a38", stroke_width=2)
    s.path(f"M{fmt(cx - w * 0.3)},{fmt(top)} Q{fmt(cx)},{fmt(top + h * 0.2)} {fmt(cx + w * 0.3)},{fmt(top)}", fill="#1c1c1c")
    s.ellipse(cx, top, w * 0.25, h * 0.045, fill="#2a241e" if not cold else "#0a0806")
    # the bowls along the front edge
    for k in range(3):
        bx = x0 + w * (0.18 + k * 0.12)
        s.path(f"M{fmt(bx - 16)},{fmt(top + h * 0.1)} q16,18 32,0z", fill="#c8c0aa", stroke="#3a3630", stroke_width=1.2)
    s.path(f"M{fmt(x0 + w * 0.68)},{fmt(top + h * 0.1)} q{fmt(w * 0.1)},26 {fmt(w * 0.2)},0z", fill="#b8b09a", stroke="#3a3630",
           stroke_width=1.5)


def recipe(s, g, x0, y0, w, h, cx, cy):
    pt.paper(s, x0 + 6, y0 + 6, w - 12, h - 12, "recipe", base="#b8a06a", edge=0.55, stain=0.4)
    pt.text(s, cx, y0 + 40, "蟾药方", 26, VERM2, pt.BRUSH, ink=True)
    size = min(24, (h - 100) / 3.3)
    for k, col in enumerate(("清水二", "蜂蜜一", "蟾浆三")):
        pt.vtext(s, x0 + w * (0.78 - k * 0.28), y0 + 56, col, size, pt.INK_BROWN, pt.BRUSH, ink=True)
    pt.text(s, cx, y0 + h - 20, "火石引火", 20, pt.INK_BROWN, pt.BRUSH, ink=True)


def bottleshelf(s, g, x0, y0, w, h, cx, cy):
    ch2._board(s, x0, y0 + h * 0.78, w, h * 0.12, "bshelf")
    for k, (bw, bh) in enumerate(((50, 110), (36, 76))):
        bx = x0 + w * (0.32 + k * 0.38)
        by = y0 + h * 0.78
        s.path(smooth_closed([(bx - bw * 0.2, by - bh), (bx - bw * 0.5, by - bh * 0.6), (bx - bw * 0.5, by), (bx + bw * 0.5, by),
                              (bx + bw * 0.5, by - bh * 0.6), (bx + bw * 0.2, by - bh)]),
               fill=s.lin(bx - bw / 2, 0, bx + bw / 2, 0, [(0, "#5a6a66", 0.7), (0.4, "#c8d4d0", 0.6), (1, "#3a4a46", 0.7)]),
               stroke="#1a2220", stroke_width=1.5)
        for j in range(1, 5 - k):
            yy = by - bh * 0.55 * j / (4 - k)
            s.path(f"M{fmt(bx - bw * 0.4)},{fmt(yy)} h{fmt(bw * 0.25)}", stroke="#e8e0c8", stroke_width=1.5, stroke_opacity=0.7)


def toad(s, g, x0, y0, w, h, cx, cy):
    """The great toad on its stone in the black pool: warty, bellied, its
    throat swelling, eyes like two coals."""
    s.path(smooth_closed([(x0 + 10, y0 + h * 0.96), (x0 + w * 0.2, y0 + h * 0.72), (x0 + w * 0.8, y0 + h * 0.7), (x0 + w - 10, y0 + h * 0.96)]),
           fill=s.lin(0, y0 + h * 0.7, 0, y0 + h, [(0, "#4a4c4a"), (1, "#151615")]), stroke="#050505", stroke_width=2)
    body = smooth_closed([(x0 + w * 0.14, y0 + h * 0.8), (x0 + w * 0.1, y0 + h * 0.5), (x0 + w * 0.28, y0 + h * 0.22),
                          (cx, y0 + h * 0.12), (x0 + w * 0.72, y0 + h * 0.22), (x0 + w * 0.9, y0 + h * 0.5), (x0 + w * 0.86, y0 + h * 0.8)])
    s.path(body, fill=s.rad(cx, y0 + h * 0.3, w * 0.5, [(0, TOADSKIN[0]), (0.7, "#3a3e26"), (1, TOADSKIN[1])]), stroke="#0a0c06",
           stroke_width=2.5)
    # the pale belly and the throat
    s.ellipse(cx, y0 + h * 0.64, w * 0.26, h * 0.16, fill=s.rad(cx, y0 + h * 0.6, w * 0.26, [(0, "#c8c0a0"), (1, "#6a6448")]),
              fill_opacity=0.9)
    for _ in range(26):
        wx, wy = g.uniform(x0 + w * 0.16, x0 + w * 0.84), g.uniform(y0 + h * 0.2, y0 + h * 0.58)
        s.circle(wx, wy, g.uniform(3, 7), fill="#2a2e1a", stroke="#7a8050", stroke_width=1, stroke_opacity=0.5)
    for dx in (-1, 1):
        ex = cx + dx * w * 0.2
        s.ellipse(ex, y0 + h * 0.2, 22, 16, fill="#2a2e1a", stroke="#0a0c06", stroke_width=2)
        s.circle(ex, y0 + h * 0.2, 9, fill=s.rad(ex, y0 + h * 0.2, 9, [(0, GLOW), (0.5, AMBER), (1, VERM2)]))
        s.path(f"M{fmt(ex)},{fmt(y0 + h * 0.2 - 8)} v16", stroke="#0a0806", stroke_width=2.5)
        # the forelegs
        s.path(brush([(cx + dx * w * 0.3, y0 + h * 0.5), (cx + dx * w * 0.36, y0 + h * 0.7), (cx + dx * w * 0.32, y0 + h * 0.82)], 14,
                     (1, 0.8, 0.6)), fill=TOADSKIN[1])
    s.path(f"M{fmt(cx - w * 0.3)},{fmt(y0 + h * 0.36)} Q{fmt(cx)},{fmt(y0 + h * 0.46)} {fmt(cx + w * 0.3)},{fmt(y0 + h * 0.36)}",
           fill="none", stroke="#0a0c06", stroke_width=3)


def tallystone(s, g, x0, y0, w, h, cx, cy):
    _stone(s, blob(g, cx, cy, w * 0.46, h * 0.42, 0.2, 10), y0=y0, y1=y0 + h)
    for k in range(14):
        x = x0 + w * 0.16 + k * w * 0.05
        s.path(f"M{fmt(x)},{fmt(y0 + h * 0.3)} l4,{fmt(h * 0.36)}", stroke="#0c0c0b", stroke_width=2.5)
        if k % 5 == 4:
            s.path(f"M{fmt(x - w * 0.2)},{fmt(y0 + h * 0.36)} L{fmt(x + 4)},{fmt(y0 + h * 0.6)}", stroke="#0c0c0b", stroke_width=2)


def stonetoad(s, g, x0, y0, w, h, cx, cy, opened=False):
    """The stone toad on the altar, a bowl set before it; fed, its mouth
    stands open and empty."""
    s.rect(x0 + 6, y0 + h * 0.74, w - 12, h * 0.26, fill=s.lin(0, y0 + h * 0.74, 0, y0 + h, [(0, "#4a2a1e"), (1, "#1e100a")]),
           stroke="#0a0604", stroke_width=2)
    s.path(smooth_closed([(x0 + w * 0.14, y0 + h * 0.76), (x0 + w * 0.12, y0 + h * 0.46), (cx, y0 + h * 0.14),
                          (x0 + w * 0.88, y0 + h * 0.46), (x0 + w * 0.86, y0 + h * 0.76)]),
           fill=s.rad(cx - 20, y0 + h * 0.3, w * 0.55, [(0, "#8a8c86"), (0.6, "#4a4c48"), (1, "#222320")]), stroke="#0a0a09",
           stroke_width=2)
    for _ in range(14):
        s.circle(g.uniform(x0 + w * 0.2, x0 + w * 0.8), g.uniform(y0 + h * 0.3, y0 + h * 0.66), g.uniform(3, 6), fill="#3a3c38")
    for dx in (-1, 1):
        s.circle(cx + dx * w * 0.18, y0 + h * 0.3, 11, fill="#5a5c58", stroke="#0a0a09", stroke_width=1.5)
        s.circle(cx + dx * w * 0.18, y0 + h * 0.3, 4, fill="#0a0a09")
    # a toad's mouth: a wide flat seam, its corners turned down
    mx, my = w * 0.3, y0 + h * 0.47
    if opened:
        s.path(f"M{fmt(cx - mx)},{fmt(my + 8)} L{fmt(cx - mx * 0.8)},{fmt(my)} H{fmt(cx + mx * 0.8)} L{fmt(cx + mx)},{fmt(my + 8)} "
               f"Q{fmt(cx)},{fmt(my + h * 0.2)} {fmt(cx - mx)},{fmt(my + 8)}Z", fill="#080808", stroke="#0a0a09", stroke_width=2)
    else:
        s.path(f"M{fmt(cx - mx)},{fmt(my + 8)} L{fmt(cx - mx * 0.8)},{fmt(my)} H{fmt(cx + mx * 0.8)} L{fmt(cx + mx)},{fmt(my + 8)}",
               fill="none", stroke="#0a0a09", stroke_width=3.5, stroke_linejoin="round")
    s.path(f"M{fmt(cx - 30)},{fmt(y0 + h * 0.78)} q30,22 60,0z", fill="#c8c0aa", stroke="#3a3630", stroke_width=1.5)
    s.ellipse(cx, y0 + h * 0.78, 30, 6, fill="#2a2620" if not opened else "#1a0e08")


def toaddoor(s, g, x0, y0, w, h, cx, cy):
    """The double door behind the altar, a bronze toad across the seam, its
    mouth open on an empty socket."""
    s.path(f"M{fmt(x0 + 6)},{fmt(y0 + h)} V{fmt(y0 + 40)} Q{fmt(cx)},{fmt(y0 - 6)} {fmt(x0 + w - 6)},{fmt(y0 + 40)} V{fmt(y0 + h)}Z",
           fill="#1a100c", stroke="#5a3a22", stroke_width=6)
    for side in (-1, 1):
        lx = cx + side * (w / 4 - 4)
        s.rect(lx - w / 4 + 10, y0 + 50, w / 2 - 20, h - 60, fill=s.lin(0, y0, 0, y0 + h, [(0, "#4a1e16"), (1, "#200c08")]),
               stroke="#0a0504", stroke_width=2)
        for k in range(5):
            for j in range(3):
                s.circle(lx - w / 8 + j * w / 8, y0 + 90 + k * (h - 140) / 4, 5, fill="#a88a55", fill_opacity=0.7)
    s.path(f"M{fmt(cx)},{fmt(y0 + 46)} V{fmt(y0 + h)}", stroke="#050202", stroke_width=4)
    ty = y0 + h * 0.42
    s.path(smooth_closed([(cx, ty - 48), (cx + 62, ty - 10), (cx + 56, ty + 40), (cx - 56, ty + 40), (cx - 62, ty - 10)]),
           fill=s.rad(cx - 10, ty - 10, 70, [(0, "#c8a060"), (0.6, "#7a5a2a"), (1, "#3a2810")]), stroke="#1a1008", stroke_width=2)
    for dx in (-1, 1):
        s.circle(cx + dx * 26, ty - 30, 9, fill="#3a2810", stroke="#1a1008", stroke_width=1.5)
    s.ellipse(cx, ty + 14, 22, 14, fill="#0a0604")
    s.circle(cx, ty + 14, 7, fill="none", stroke="#a88a55", stroke_width=1.5, stroke_dasharray="3 3")


def tablets(s, g, x0, y0, w, h, cx, cy):
    ch2._board(s, x0, y0 + h * 0.8, w, h * 0.14, "tabs")
    dates = ("丁卯正月", "甲子三月", "壬申冬月", "己巳六月", "庚午腊月")
    for k, d in enumerate(dates):
        tx = x0 + w * (0.12 + k * 0.19)
        th = h * (0.64 if k < 4 else 0.72)
        ty = y0 + h * 0.8 - th
        s.path(f"M{fmt(tx - 17)},{fmt(y0 + h * 0.8)} V{fmt(ty + 10)} Q{fmt(tx)},{fmt(ty - 4)} {fmt(tx + 17)},{fmt(ty + 10)} "
               f"V{fmt(y0 + h * 0.8)}Z", fill="#1e1410" if k < 4 else "#3a2418", stroke="#a88a55" if k == 4 else "#4a3a2a",
               stroke_width=1.5)
        pt.vtext(s, tx, ty + 12, d, 13 if k < 4 else 14, "#c8b88a" if k < 4 else "#f0d8a0", pt.SERIF, gap=1.05,
                 op=0.65 if k < 4 else 0.95)


def deadlamp(s, g, x0, y0, w, h, cx, cy):
    s.path(f"M{fmt(cx - 30)},{fmt(y0 + h)} H{fmt(cx + 30)} L{fmt(cx + 14)},{fmt(y0 + h * 0.6)} H{fmt(cx - 14)}Z", fill="#4a3a26",
           stroke="#150f08", stroke_width=2)
    s.path(f"M{fmt(cx - 40)},{fmt(y0 + h * 0.6)} Q{fmt(cx)},{fmt(y0 + h * 0.74)} {fmt(cx + 40)},{fmt(y0 + h * 0.6)}Z",
           fill="#5a4a30", stroke="#150f08", stroke_width=2)
    s.path(f"M{fmt(cx)},{fmt(y0 + h * 0.58)} v-16", stroke="#0a0a0a", stroke_width=3)
    s.path(f"M{fmt(cx - 16)},{fmt(y0 + h * 0.8)} q16,12 32,0 q-6,18 -20,34", fill="none", stroke=VERM, stroke_width=3)
    s.path(brush([(cx, y0 + h * 0.5), (cx - 8, y0 + h * 0.3), (cx + 4, y0 + h * 0.08)], 5, (0.6, 0.4, 0.05)), fill="#8a8a88",
           fill_opacity=0.25)


KINDS = {
    "stump_knife": lambda s, g, *a: stump(s, g, *a, knife=True), "stump": stump,
    "bag": bag, "bag_open": lambda s, g, *a: bag(s, g, *a, opened=True), "stele3": stele3, "steps": steps_up,
    "mulberry": mulberry, "mulberry_bare": lambda s, g, *a: mulberry(s, g, *a, bare=True),
    "beenest": beenest, "beenest_empty": lambda s, g, *a: beenest(s, g, *a, empty=True), "plaque": plaque,
    "bowls_row": bowls_row, "treebark": treebark,
    "treebark_carved": lambda s, g, *a: treebark(s, g, *a, state="carved"),
    "treebark_open": lambda s, g, *a: treebark(s, g, *a, state="open"), "coldmist": coldmist, "niche": niche, "redcloth": redcloth,
    "verse": verse, "boxslot": boxslot, "box_open": lambda s, g, *a: boxslot(s, g, *a, opened=True),
    "stovepot": stovepot, "stovepot_cold": lambda s, g, *a: stovepot(s, g, *a, cold=True), "recipe": recipe,
    "bottleshelf": bottleshelf, "toad": toad, "tallystone": tallystone, "stonetoad": stonetoad,
    "stonetoad_open": lambda s, g, *a: stonetoad(s, g, *a, opened=True), "toaddoor": toaddoor, "tablets": tablets,
    "deadlamp": deadlamp,
}


def prop(s, kind, cx, cy, w, h, seed, glow=False):
    fn = KINDS[kind]
    if glow:
        s.ellipse(cx, cy, w * 0.62, h * 0.62, fill=s.rad(cx, cy, max(w, h) * 0.62, [(0, AMBER, 0.16), (1, AMBER, 0)]))
    fn(s, rng("ch3:" + kind + seed), cx - w / 2, cy - h / 2, w, h, cx, cy)


# --- settings -------------------------------------------------------------------

def _mountain_layers(s, seed, y, layers=3):
    g = rng("mtn" + seed)
    for k in range(layers):
        base = y + k * 110
        col = ("#1e262e", "#151b21", "#0d1115")[k]
        pts = [(-40, base + 140)]
        x = -40
        while x < 760:
            x += g.uniform(60, 140)
            pts.append((x, base - g.uniform(0, 140 - k * 30)))
        pts.append((760, base + 140))
        s.path(smooth_open(pts) + f" L760,{fmt(base + 500)} L-40,{fmt(base + 500)}Z", fill=col)
        sc.mist(s, f"{seed}m{k}", base + 40, base + 160, 8, (0.05, 0.1))


def _pines(s, seed, xs, base, col="#07090a"):
    g = rng("pine" + seed)
    for x in xs:
        hgt = g.uniform(260, 420)
        s.path(f"M{fmt(x)},{fmt(base)} V{fmt(base - hgt)}", stroke=col, stroke_width=fmt(g.uniform(8, 14)))
        for k in range(7):
            yy = base - hgt + k * hgt * 0.11
            span = 20 + k * 14
            s.path(f"M{fmt(x)},{fmt(yy - 10)} L{fmt(x - span)},{fmt(yy + 26)} Q{fmt(x)},{fmt(yy + 14)} {fmt(x + span)},{fmt(yy + 26)}Z",
                   fill=col)


def temple_far(s, x, y, scale=1.0):
    """The ruined temple's roof far up the mountain, its ridge broken."""
    w = 180 * scale
    sc.roof_ridge(s, "far", y, x - w / 2, x + w / 2, rise=50 * scale, col="#0a0c0e")
    s.rect(x - w * 0.38, y, w * 0.76, 60 * scale, fill="#0c0e10")
    s.rect(x - 8 * scale, y + 20 * scale, 16 * scale, 40 * scale, fill="#3a2a18", fill_opacity=0.7)


def path_back(s):
    sc.sky(s, "3000", (540, 200), 620)
    _mountain_layers(s, "3000", 520)
    temple_far(s, 380, 470, 0.9)
    # the slope the path is cut into: earth and moss under the steps
    s.path("M-20,1040 C160,980 560,1000 740,1060 L740,1600 L-20,1600Z",
           fill=s.lin(0, 1000, 0, 1600, [(0, "#1e221e"), (1, "#121412")]))
    sc.stains(s, "3000slope", 0, 1040, W, 1580, 16, MOSS, (0.15, 0.3), (40, 120))
    # the stone steps climbing the slope to it
    g = rng("climb")
    for k in range(22):
        t = k / 22
        y = 1500 - t * 960
        cx = 360 + math.sin(t * 5.0) * 120 * (1 - t)
        ww = 300 * (1 - t * 0.85)
        s.path(rounded_rect(cx - ww / 2, y, ww, 36 * (1 - t * 0.7), 3),
               fill=s.lin(0, y, 0, y + 36, [(0, "#4a4c4c"), (1, "#1e1f1f")]), stroke="#080808", stroke_width=1.2)
        if k % 2 == 0:
            s.path(blob(g, cx - ww * 0.3 + g.uniform(0, ww * 0.4), y + 4, 16 * (1 - t), 5, 0.3, 7), fill=MOSS, fill_opacity=0.8)
    s.path("M-20,1160 C120,1100 200,1180 260,1600 L-20,1600Z", fill="#101210")
    s.path("M740,1120 C600,1060 520,1200 470,1600 L740,1600Z", fill="#0e100e")
    _pines(s, "3000", (40, 110, 640, 690), 1260)
    sc.stains(s, "3000g", 0, 1200, W, 1560, 10, "#000", (0.1, 0.2), (30, 90))


def gate_back(s):
    sc.sky(s, "3001", (160, 180), 560)
    _mountain_layers(s, "3001", 440, 2)
    # the collapsed gate and the broken wall of the temple
    sc.white_wall(s, "3001w", -20, 560, 740, 980, grime=0.9, shade=1.3)
    s.rect(-20, 560, 740, 420, fill="#0a0b0d", fill_opacity=0.45)
    sc.roof_eave(s, "3001", 560, -20, 300)
    s.path("M300,560 L420,600 L460,700 L380,760 Z", fill="#0b0c0f")  # the fallen half of the roof
    s.path("M380,640 L740,600 L740,680 L420,700Z", fill="#101216")
    sc.doorway(s, 270, 700, 180, 280, lit=0.06)
    sc.floor(s, "3001", 980, "stone", "#1a1a18")
    for k in range(8):
        g = rng("rubble" + str(k))
        s.path(blob(g, g.uniform(300, 700), g.uniform(990, 1100), g.uniform(16, 34), g.uniform(8, 16), 0.35, 8), fill="#2a2a28")


def tree_back(s):
    sc.sky(s, "3002", (560, 220), 560)
    _mountain_layers(s, "3002", 460, 2)
    sc.floor(s, "3002", 1060, "earth", "#161410")
    # the old tree: a trunk wider than a door, roots like hands
    s.path("M150,1280 C190,1060 170,820 210,560 C230,420 180,300 120,180 L220,210 C280,320 320,430 360,420 "
           "C400,330 470,230 560,160 L600,220 C520,300 490,420 500,560 C530,820 520,1060 580,1280Z",
           fill=s.lin(150, 0, 600, 0, [(0, "#120e0a"), (0.35, "#2e241a"), (0.6, "#241c14"), (1, "#0c0a08")]))
    g = rng("roots")
    for k in range(6):
        x = 170 + k * 80
        s.path(brush([(x, 1200), (x + g.uniform(-80, 80), 1300), (x + g.uniform(-160, 160), 1420)], 26, (1, 0.7, 0.2)),
               fill="#15110c")
    for k in range(5):
        sc.tree_branch(s, f"b{k}", 220 + k * 80, 360 - k * 20, 220)
    pt.wood_grain(s, 200, 560, 340, 700, "bark3002", "#000", 0.4, vertical=True)


def kitchen_back(s):
    sc.back_wall(s, "3003", 220, 960, base="#2a241e", posts=(20, 700))
    sc.lattice_window(s, 520, 330, 150, 130, "3003w", 0.35)
    s.path("M0,220 L720,220 L720,260 L0,260Z", fill="#0c0a08")
    sc.floor(s, "3003", 960, "earth", "#1a1612")
    sc.stains(s, "3003s", 40, 260, 680, 900, 12, "#000", (0.1, 0.25), (30, 100))


def pool_back(s):
    sc.sky(s, "3004", (470, 170), 520)
    s.path("M-20,420 C120,360 200,520 240,700 L-20,760Z", fill="#0c0e10")
    s.path("M740,400 C600,380 520,520 500,700 L740,760Z", fill="#0a0c0e")
    _pines(s, "3004", (20, 690), 760)
    s.rect(0, 700, W, 700, fill=s.lin(0, 700, 0, 1400, [(0, "#1a262a"), (0.5, "#101a1c"), (1, "#080c0e")]))
    g = rng("pool")
    for i in range(14):
        y = 720 + i * 18 + g.uniform(-4, 4)
        ww = 44 - i * 2
        s.path(f"M{fmt(470 - ww)},{fmt(y)} h{fmt(2 * ww)}", stroke="#d8d0b4", stroke_width=1.8, stroke_opacity=fmt(0.3 - i * 0.018),
               stroke_linecap="round")
    s.path("M-20,1300 C200,1240 500,1260 740,1300 L740,1600 L-20,1600Z", fill="#121312")
    sc.stains(s, "3004s", 0, 1300, W, 1560, 10, "#000", (0.1, 0.2), (30, 90))
    sc.mist(s, "3004m", 700, 1000, 10, (0.06, 0.12))


def hall_back(s):
    sc.back_wall(s, "3005", 200, 960, base="#261c18", posts=(40, 680))
    for x in (40, 680):
        s.rect(x - 24, 200, 48, 760, fill=s.lin(x - 24, 0, x + 24, 0, [(0, "#3a1410"), (0.5, "#6a2418"), (1, "#2a0e0a")]))
    s.path("M0,200 Q360,250 720,200 L720,240 Q360,290 0,240Z", fill="#140c08")
    # the altar table the stone toad sits on
    s.rect(40, 900, 640, 60, fill=s.lin(0, 900, 0, 960, [(0, "#3a2418"), (1, "#1a0e08")]))
    sc.floor(s, "3005", 960, "stone", "#1a1614")


def _grave(s, x, y, r, seed, stone=True, lit=0.25):
    """An old grave on the slope: an earth mound, a small arched stone
    before it whose top catches the dawn."""
    s.path(f"M{fmt(x - r)},{fmt(y)} Q{fmt(x - r * 0.7)},{fmt(y - r * 0.62)} {fmt(x)},{fmt(y - r * 0.66)} "
           f"Q{fmt(x + r * 0.7)},{fmt(y - r * 0.62)} {fmt(x + r)},{fmt(y)}Z",
           fill=s.lin(0, y - r * 0.66, 0, y, [(0, "#4a4236"), (1, "#1e1a14")]))
    s.path(f"M{fmt(x - r * 0.6)},{fmt(y - r * 0.5)} Q{fmt(x)},{fmt(y - r * 0.72)} {fmt(x + r * 0.6)},{fmt(y - r * 0.5)}", fill="none",
           stroke="#d8b48a", stroke_width=fmt(max(1.5, r * 0.04)), stroke_opacity=fmt(lit))
    if stone:
        sw, sh = r * 0.34, r * 0.5
        s.path(f"M{fmt(x - sw / 2)},{fmt(y + r * 0.05)} V{fmt(y - sh + sw / 2)} Q{fmt(x)},{fmt(y - sh - sw * 0.1)} "
               f"{fmt(x + sw / 2)},{fmt(y - sh + sw / 2)} V{fmt(y + r * 0.05)}Z", fill="#3a3c3a", stroke="#121312", stroke_width=1.5)
        s.path(f"M{fmt(x - sw / 2 + 2)},{fmt(y - sh + sw / 2)} Q{fmt(x)},{fmt(y - sh)} {fmt(x + sw / 2 - 2)},{fmt(y - sh + sw / 2)}",
               fill="none", stroke="#e8c8a0", stroke_width=1.5, stroke_opacity=fmt(lit + 0.2))


def slope_back(s):
    """Dawn on the grave slope below the temple: the sky greying to a warm
    band over the far hills, old graves in rows down the hillside, and at
    the front a small new grave brushed 小满 with a red paper flower on it."""
    s.rect(0, 0, W, 1000, fill=s.lin(0, 0, 0, 1000, [(0, "#18202c"), (0.42, "#48505c"), (0.7, "#9a8878"), (0.82, "#d0ae86"),
                                                       (1, "#8a7460")]))
    pt.glow(s, 470, 800, 320, "#ffdcaa", 0.45, 0.42)
    g = rng("dawnhills")
    for k, (y, col) in enumerate(((800, "#5a5a62"), (860, "#3c3e46"))):
        pts = [(-40, y + 60)]
        x = -40
        while x < 760:
            x += g.uniform(80, 160)
            pts.append((x, y - g.uniform(10, 90 - k * 30)))
        pts.append((760, y + 60))
        s.path(smooth_open(pts) + f" L760,{fmt(y + 400)} L-40,{fmt(y + 400)}Z", fill=col)
    sc.mist(s, "3006far", 820, 960, 10, (0.1, 0.18))
    s.path("M-20,930 C200,900 520,960 740,1010 L740,1600 L-20,1600Z",
           fill=s.lin(0, 900, 0, 1600, [(0, "#3e3a30"), (0.5, "#26231c"), (1, "#0e0d0a")]))
    sc.stains(s, "3006slope", 0, 960, W, 1560, 16, "#000", (0.1, 0.2), (30, 90))
    g = rng("slopegraves")
    for row, (y, r, n) in enumerate(((975, 30, 7), (1040, 44, 6), (1130, 62, 4))):
        xs = sorted(g.uniform(10, 710) for _ in range(n))
        for x in xs:
            if row == 2 and 240 < x < 480:
                continue  # the new grave's place stays clear
            _grave(s, x, y + (x / 720) * 40, r, f"g{row}{int(x)}", lit=0.3 - row * 0.05)
    for k in range(5):
        bx = 60 + k * 150 + g.uniform(-20, 20)
        s.path(brush([(bx, 1240), (bx + 6, 1150), (bx - 4, 1090)], 3, (1, 0.6, 0.1)), fill="#0c0b08")
    # the new grave: fresh earth, a plain board, white paper strips, a red paper flower
    s.path("M200,1330 Q260,1200 360,1196 Q460,1200 520,1330Z", fill=s.lin(0, 1196, 0, 1330, [(0, "#6a5640"), (1, "#2e261a")]))
    s.path("M240,1250 Q360,1180 480,1250", fill="none", stroke="#f0cc9a", stroke_width=3, stroke_opacity=0.5)
    s.rect(344, 1080, 32, 150, fill=s.lin(344, 0, 376, 0, [(0, "#8a765a"), (1, "#5a4a36")]), stroke="#1a140c", stroke_width=2)
    pt.vtext(s, 360, 1094, "小满", 26, "#1a140c", pt.BRUSH, op=0.9, ink=True)
    for k, dx in enumerate((-70, 64, -30)):
        s.path(f"M{fmt(360 + dx)},{fmt(1240 + k * 14)} l6,44 l10,-2 l-6,-44z", fill="#e8e2d0", fill_opacity=0.75)
    fx, fy = 360, 1262
    for k in range(8):
        a = k * math.pi / 4
        px, py = fx + math.cos(a) * 13, fy + math.sin(a) * 9
        s.ellipse(px, py, 12, 7, fill=VERM, stroke="#7a1e19", stroke_width=1, transform=f"rotate({k * 45} {fmt(px)} {fmt(py)})")
    s.circle(fx, fy, 6, fill="#f4cb72")
    s.path(f"M{fmt(fx)},{fmt(fy + 8)} q-4,20 2,34", fill="none", stroke="#3a4a2a", stroke_width=2.5)
    sc.mist(s, "3006m", 1000, 1200, 10, (0.08, 0.14))


BACK = {3000: path_back, 3001: gate_back, 3002: tree_back, 3003: kitchen_back, 3004: pool_back, 3005: hall_back,
        3006: slope_back}

LOOKS = {
    3000: Look(lift=0.62, accent=CANDLE, seed=300, object_light="#c0c4c8", pool=0.9, ambient="#3e4a58",
               fog=[(800, 300, 0.1), (1150, 240, 0.08)], falls=[(540, 420, 300, 240, MOON, 0.5), (300, 1180, 300, 240, MOON, 0.45)],
               lights=[(380, 500, 60, CANDLE, 0.35, 1.0)]),
    3001: Look(lift=0.62, accent=CANDLE, seed=301, object_light="#c4c0b4", pool=0.9, ambient="#3c4654",
               fog=[(1000, 260, 0.08)], falls=[(220, 900, 300, 380, MOON, 0.5), (480, 1100, 260, 200, MOON, 0.4)]),
    3002: Look(lift=0.62, accent=EMBER, seed=302, object_light="#c0c4c0", pool=0.92, ambient="#3a4450",
               fog=[(1250, 240, 0.1)], falls=[(330, 860, 280, 420, MOON, 0.55)], lights=[(575, 470, 90, EMBER, 0.2, 1.0)]),
    3003: Look(lift=0.62, accent=EMBER, seed=303, object_light="#c8b8a0", pool=0.9, ambient="#3a3e46",
               fog=[(1050, 240, 0.06)], falls=[(400, 820, 320, 260, CANDLE, 0.6), (595, 395, 120, 110, MOON, 0.5)],
               lights=[(400, 900, 160, EMBER, 0.22, 0.7)]),
    3004: Look(lift=0.62, accent=CANDLE, seed=304, object_light="#bcc8c4", pool=0.92, ambient="#38444e",
               fog=[(1000, 300, 0.12)], falls=[(360, 780, 340, 260, MOON, 0.55), (470, 760, 80, 200, MOON, 0.4)]),
    3005: Look(lift=0.62, accent=VERMILION, seed=305, object_light="#c8b8a0", pool=0.9, ambient="#3a3a44",
               fog=[(1100, 240, 0.07)], falls=[(470, 600, 260, 320, CANDLE, 0.7), (190, 920, 220, 200, CANDLE, 0.5)],
               lights=[(470, 560, 180, VERMILION, 0.18, 0.8)]),
    3006: Look(lift=0.72, accent=CANDLE, seed=306, object_light="#e0d0b8", pool=0.6, ambient="#6a6a70",
               fog=[(1000, 260, 0.06)], falls=[(470, 820, 380, 240, CANDLE, 0.55), (360, 1230, 240, 160, CANDLE, 0.6)]),
}

# Objects drawn into the map picture; the rest come as icons.
FIXED_IN_MAP = {"stele3", "steps", "plaque", "bowls_row", "redcloth", "recipe", "bottleshelf", "tallystone", "tablets",
                "deadlamp"}


def icons_of_map(c, index):
    m = c.maps[index]
    for n in ([int(x) for x in m["normalEvent"].split("|")] if m["normalEvent"] else []):
        icon = chapter3.ICONS.get(n)
        if icon:
            kind, w, h = icon
            x, y = c.map_events[n]["showPos"].split(",")
            yield (kind, 360 + float(x), 800 - float(y), w, h)


def map_picture(c, index):
    lk = LOOKS[index]
    s = Svg(W, H, f"M{index}")
    s.rect(0, 0, W, H, fill=INK)
    paint.scene_begin(s, lk)
    BACK[index](s)
    drawn = set()
    for kind, x, y, w, h in icons_of_map(c, index):
        if kind in FIXED_IN_MAP and (kind, x, y) not in drawn:
            drawn.add((kind, x, y))
            prop(s, kind, x, y, w, h, str(index))
    paint.scene_end(s)
    pools = []
    for kind, x, y, w, h in icons_of_map(c, index):
        if any(abs(x - p[0]) < 1 and abs(y - p[1]) < 1 for p in pools):
            continue
        pools.append((x, y, w * 0.62 + 18, h * 0.62 + 18, lk.object_light, lk.pool))
    paint.light_map(s, lk, pools)
    paint.shafts_in_air(s, lk)
    paint.key_lights(s, lk)
    paint.fog(s, lk)
    paint.wash(s, lk)
    paint.grain(s, lk)
    paint.vignette(s)
    sc.item_bar_calm(s)
    return s


def light_picture(c, index):
    s = Svg(W, H, f"L{index}")
    for x, y, r, col, op, squash in LOOKS[index].lights:
        s.ellipse(x, y, r, r * squash, fill=s.rad(x, y, r, [(0, col, op), (0.5, col, op * 0.4), (1, col, 0)]))
    return s


def icon_picture(c, n):
    kind, w, h = chapter3.ICONS[n]
    pad = ch1.ICON_PAD
    s = Svg(w + pad * 2, h + pad * 2, f"E{n}")
    cx, cy = w / 2 + pad, h / 2 + pad
    if kind in FIXED_IN_MAP:
        s.ellipse(cx, cy, w * 0.55, h * 0.55, fill=s.rad(cx, cy, max(w, h) * 0.55, [(0, BONE, 0.12), (0.7, BONE, 0.05), (1, BONE, 0)]))
    else:
        prop(s, kind, cx, cy, w, h, str(n), glow=True)
    return s


# --- the shrine's close-up (small map 40) ----------------------------------------

def shrine_close():
    """Inside the burnt shrine in the tree: charred boards, the keeper's
    verse on the back wall, a square recess in the floor of the niche."""
    s = Svg(640, 960, "S40")
    s.rect(0, 0, 640, 960, fill=s.lin(0, 0, 0, 960, [(0, "#2e241a"), (1, "#141009")]))
    pt.wood_grain(s, 0, 0, 640, 960, "shrinewood", "#000", 0.5, vertical=True)
    pt.mottle(s, 0, 0, 640, 960, "char", "#000", 0.55)
    s.path("M40,960 L40,120 Q320,-10 600,120 L600,960Z", fill="none", stroke="#3a2c20", stroke_width=18)
    pt.glow(s, 320, 420, 380, "#e8b070", 0.32)
    pt.glow(s, 320, 800, 240, "#f4cb72", 0.16)
    s.rect(60, 700, 520, 240, fill=s.lin(0, 700, 0, 940, [(0, "#2a2018"), (1, "#0c0906")]))
    for k in range(9):
        g = rng("ash" + str(k))
        s.path(blob(g, g.uniform(80, 560), g.uniform(720, 920), g.uniform(10, 30), g.uniform(4, 10), 0.4, 8), fill="#3a3632",
               fill_opacity=0.7)
    pt.vignette(s, 640, 960, 0.7)
    pt.grain(s, 0, 0, 640, 960, "shrinegrain", 0.08)
    return s


# --- items ------------------------------------------------------------------------

def item_picture(n):
    s = ch2.item_base(n)
    g = rng(f"i3{n}")
    if n in (300, 317):  # a bowl of mulberry juice; with the toad's white in it
        ch1.prop(s, "bowl_empty", 64, 72, 96, 70, f"i{n}")
        s.ellipse(64, 66, 38, 9, fill="#4a1030")
        if n == 317:
            s.path("M44,66 q10,-6 20,0 q10,6 20,-2", fill="none", stroke="#e8e4d8", stroke_width=4, stroke_linecap="round")
    elif n == 302:  # the iron box
        s.path("M28,58 L100,58 L100,102 L28,102Z", fill=s.lin(0, 58, 0, 102, [(0, "#6a6e70"), (1, "#2a2c2e")]), stroke="#15161a",
               stroke_width=2)
        s.path("M24,46 L104,46 L100,60 L28,60Z", fill="#7a7e80", stroke="#15161a", stroke_width=2)
        toad_mark(s, 64, 80, 14, "#1a1c1e")
        s.ellipse(64, 108, 36, 5, fill="#3a3632", fill_opacity=0.6)
    elif n == 306:  # flint
        s.path(blob(g, 64, 70, 30, 22, 0.35, 9), fill=s.lin(40, 50, 90, 90, [(0, "#8a8c8a"), (1, "#2a2c2a")]), stroke="#111", stroke_width=2)
        s.path("M48,62 l14,6 l10,-4", fill="none", stroke="#d8d8d0", stroke_width=1.5)
        s.circle(94, 44, 4, fill=GLOW)
    elif n == 307:  # the wood knife
        s.path("M30,92 L82,40 Q100,30 104,46 L58,98Z", fill=s.lin(30, 40, 100, 100, [(0, "#c8cccc"), (1, "#5a5e60")]), stroke="#1a1c1c",
               stroke_width=1.5)
        s.path("M58,98 L84,42", stroke="#7a2a18", stroke_width=3, stroke_opacity=0.8)
        s.path("M34,90 L14,112", stroke="#3a2414", stroke_width=14, stroke_linecap="round")
    elif n == 308:  # the bee-smoke incense
        for k in range(5):
            s.path(f"M{fmt(50 + k * 7)},104 L{fmt(56 + k * 4)},30", stroke="#6a4a2a", stroke_width=4, stroke_linecap="round")
        s.rect(46, 76, 40, 12, fill=VERM2)
    elif n == 311:  # the toad medicine
        ch1.prop(s, "bowl_empty", 64, 74, 100, 70, f"i{n}")
        s.ellipse(64, 68, 40, 10, fill="#1a1c10")
        for k in range(3):
            s.path(brush([(50 + k * 14, 60), (44 + k * 14, 40), (52 + k * 14, 20)], 4, (0.2, 0.8, 0.3)), fill=BONE, fill_opacity=0.3)
    elif n == 312:  # the jade knob
        s.circle(64, 64, 30, fill=s.rad(54, 54, 36, [(0, "#d8f0d0"), (0.6, "#6aa07a"), (1, "#2a5a3a")]), stroke="#1a3a22", stroke_width=2)
        toad_mark(s, 64, 66, 14, "#1a3a22")
    elif n in (313, 314):  # a bottle of water; rainwater from the hollow
        s.path(smooth_closed([(56, 20), (56, 40), (40, 58), (42, 104), (86, 104), (88, 58), (72, 40), (72, 20)]),
               fill=s.lin(40, 0, 88, 0, [(0, "#5a7a86", 0.8), (0.4, "#c8dce0", 0.7), (1, "#4a6a76", 0.8)]), stroke="#1a2a30", stroke_width=1.5)
        s.rect(54, 14, 20, 10, fill="#3a2a1a" if n == 313 else "#2a3a2a")
        if n == 314:
            s.path("M46,70 q18,-8 36,0", fill="none", stroke="#e8f4f4", stroke_width=2)
            s.path(blob(g, 64, 90, 14, 6, 0.3, 7), fill="#3a5a3a", fill_opacity=0.5)
    elif n == 315:  # the fire-starter tube
        s.path("M40,96 L84,36 L96,44 L52,104Z", fill=s.lin(40, 40, 96, 104, [(0, "#8a6a40"), (1, "#3a2a14")]), stroke="#1a1008", stroke_width=1.5)
        s.circle(90, 38, 12, fill=s.rad(90, 36, 12, [(0, GLOW), (1, AMBER, 0)]))
    elif n == 316:  # honeycomb, the honey black
        s.path(blob(g, 64, 68, 36, 28, 0.2, 10), fill="#5a3a10", stroke="#1a0e04", stroke_width=2)
        for k in range(7):
            hx, hy = 44 + (k % 4) * 13 + (k // 4) * 6, 58 + (k // 4) * 16
            s.path(poly([(hx + 6 * math.cos(a * math.pi / 3), hy + 6 * math.sin(a * math.pi / 3)) for a in range(6)]), fill="#1a0e04",
                   stroke="#c89a4c", stroke_width=1)
        s.path("M70,92 q2,10 -2,16", fill="none", stroke="#2a1404", stroke_width=5, stroke_linecap="round")
    elif n == 318:  # the silver needle
        s.path("M24,104 L104,24", stroke="#e0e4e4", stroke_width=3, stroke_linecap="round")
        s.circle(27, 101, 5, fill="none", stroke="#e0e4e4", stroke_width=2)
    return s


ITEMS = (300, 302, 306, 307, 308, 311, 312, 313, 314, 315, 316, 317, 318)


# --- hint pages -------------------------------------------------------------------

PAGES = {  # page -> (object kind as the map draws it, item to bring or None, caption)
    620: ("steps", None, ["上山的路只有一条。", "庙里的东西，都要用上。"]),
    630: ("stump_knife", None, ["树桩上插着一把柴刀。"]),
    640: ("bag", 307, ["包被藤蔓缠住了，", "用柴刀割开。"]),
    641: ("bag", None, ["转动环，", "让每个图案回到自己的位置。"]),
    650: ("bag_open", None, ["包旁边有一瓶水，", "别忘了拿。"]),
    651: ("treebark", 313, ["老树皮上的污渍，", "用水洗掉。"]),
    660: ("treebark_carved", None, ["六角刻痕转得动。", "拼回蟾蜍的背。"]),
    670: ("stovepot", None, ["庙厨的锅里，", "先翻一翻。"]),
    680: ("treebark_open", 315, ["火折子，在老树根下的", "石圈里生火。"]),
    690: ("treebark_open", None, ["火要烧一阵。", "出去走走再回来。"]),
    700: ("treebark_open", None, ["火烧完了，", "灰里埋着东西。"]),
    710: ("niche", 302, ["铁盒放进树洞神龛的", "凹槽里。"]),
    720: ("toad", 318, ["先用银针扎蟾蜍耳后，", "再拿桑葚汁接住白浆。"]),
    721: ("mulberry", None, ["破庙门口的桑树，", "结着冬天的桑葚。"]),
    730: ("recipe", None, ["药方：清水二，蜂蜜一，", "蟾浆三。火石引火。"]),
    731: ("beenest", 308, ["檐下的蜂窝，", "插上驱蜂香。"]),
    740: ("stonetoad", 311, ["蟾药倒进", "石蟾蜍面前的碗。"]),
    750: ("toaddoor", 312, ["玉钮放进", "门上蟾蜍的嘴里。"]),
    751: ("verse", None, ["先见骨，再见水，", "蟾出水，月照火。"]),
    800: ("treebark", 313, ["树皮上的污渍，", "用水洗洗看。"]),
    801: ("treebark_carved", None, ["每块刻片点一下转六分之一圈，", "让刻痕连成一幅画。"]),
    802: ("treebark_carved", None, ["画里一只蟾蜍蹲在水波上，", "头朝上，月亮在它头顶。"]),
    810: ("stovepot", 314, ["先把清水、蜂蜜、", "桑葚汁倒进三只小碗。"]),
    811: ("bottleshelf", None, ["只有三和五两只瓶能量。", "按住瓶子两秒能倒掉。"]),
    812: ("bottleshelf", None, ["五倒满三，五里剩二；", "三倒进五两次，三里剩一。"]),
    813: ("stovepot", 306, ["配好了倒进锅里，", "再用火石点火。"]),
    820: ("bag", 307, ["藤蔓得先砍开。"]),
    821: ("bag", None, ["转动两个铜环，让每块字牌", "落在刻着同一个字的位置。"]),
    822: ("bag", None, ["中间那个孔，", "两个环都会转到。"]),
}


def hint_page(n):
    kind, item, caption = PAGES[n]
    s = Svg(560, 700, f"k{n}")
    pt.paper(s, 0, 0, 560, 700, f"hint{n}", edge=0.5, stain=0.3)
    pt.wash(s, "M60,140 C120,60 400,50 470,120 C530,200 520,430 450,500 C360,560 130,560 70,480 C20,400 20,220 60,140Z",
            "#2a2c2e", 0.32, 10, 30, n % 50 + 1)
    pt.glow(s, 250, 260, 330, "#fff3d0", 0.35)
    s.ellipse(240, 452, 150, 22, fill="#000", fill_opacity=0.35, filter=pt.blur(s, 8))
    icon = next((ic for ev, ic in chapter3.ICONS.items() if ic[0] == kind), (kind, 270, 320))
    w, h = icon[1], icon[2]
    k = min(320 / w, 330 / h)
    prop(s, kind, 240, 290, w * k, h * k, f"h{n}")
    pt.grain(s, 0, 0, 560, 700, f"hintgrain{n}", 0.06, 1.0, 0.3)
    if item is not None:
        s.circle(436, 420, 84, fill=BONE, fill_opacity=0.85, filter=pt.blur(s, 3))
        s.add(f'<g transform="translate(372 356)">{item_picture(item).inner()}</g>')
        s.circle(436, 420, 80, fill="none", stroke=VERM, stroke_width=4, stroke_dasharray="16 7", filter=pt.rough(s, 2, 0.2, 4))
    top = 600 if len(caption) > 1 else 630
    size = 34 if max(len(c) for c in caption) <= 11 else 28
    for i, row in enumerate(caption):
        pt.text(s, 262, top + i * size * 1.4, row, size, INK, pt.HAND, ink=True)
    pt.seal(s, 514, 654, 38, "蟾", seed=f"hseal{n}")
    return s


# --- assembly -------------------------------------------------------------------------

def sprites():
    import make_art
    c = content()
    for index in sorted(m for m in c.maps if 3000 <= m < 4000):
        yield make_art.sprite("MapImage", str(index), lambda i=index: map_picture(c, i))
        yield make_art.sprite("LightImage", str(index), lambda i=index: light_picture(c, i))
    for n in sorted(chapter3.ICONS):
        yield make_art.sprite("EventIcon", str(n), lambda n=n: icon_picture(c, n))
    yield make_art.sprite("SmallMapImage", "40", shrine_close)
    for n in ITEMS:
        yield make_art.sprite("ItemIcon", str(n), lambda n=n: item_picture(n))
    for n in sorted(PAGES):
        yield make_art.sprite("TipsImage", str(n), lambda n=n: hint_page(n))


if __name__ == "__main__":
    import make_art
    sys.exit(make_art.main(["make_art.py", "MapImage/30", "LightImage/30", "EventIcon/30", "SmallMapImage/40", "ItemIcon/3",
                            "TipsImage/"]))

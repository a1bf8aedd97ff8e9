#!/usr/bin/env python3
"""Draw chapter two's content sprites (冯家坳, the witch's house):

    python3 tools/art/make_art.py MapImage/20   # through the art driver

Maps and their light overlays, event icons, item icons 221-244 and the hint
pages, in chapter one's finish (tools/art/chapter1: the same settings,
furniture, light pools, fog, grain and vignette). Object positions and
sizes come from tools/content/chapter2.py, so a map's furniture sits where
its event objects are. Writing that belongs to the place (the feeding
board, the corridor's verse, the altar's carving, the ledger) is real text
in the house typefaces and says what the story says it does.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
ROOT = os.path.normpath(os.path.join(ART, "..", ".."))
for p in (HERE, ART, os.path.join(ART, "chapter1"), os.path.join(ART, "puzzles"), os.path.join(ROOT, "tools", "content")):
    if p not in sys.path:
        sys.path.insert(0, p)

from make_ui import AMBER, BONE, GLOW, GOLD, INK, PAPER3, VERM, VERM2, lantern  # noqa: E402
from svgkit import Svg, blob, brush, fmt, poly, rng, rounded_rect, smooth_closed, smooth_open  # noqa: E402

import chapter2  # noqa: E402
import make_chapter1 as ch1  # noqa: E402
import mapfinish as paint  # noqa: E402
import maps as ch1maps  # noqa: E402
import paint as pt  # noqa: E402
import pipeline  # noqa: E402
import scenes as sc  # noqa: E402
from mapfinish import CANDLE, EMBER, MOON, VERMILION, Look  # noqa: E402

W, H = 720, 1600
GREEN = "#9ad0a0"  # the soul lamp's flame: the one light that is not warm


def content():
    import build_data
    return build_data.build(everything=True)


# --- objects of chapter two ---------------------------------------------------

def _board(s, x0, y0, w, h, seed, col="#5a4630"):
    s.path(rounded_rect(x0, y0, w, h, 6), fill=s.lin(0, y0, 0, y0 + h, [(0, col), (1, "#2a1e14")]), stroke="#120c08",
           stroke_width=2)
    pt.wood_grain(s, x0, y0, w, h, seed, "#000", 0.35)


def _paper_card(s, x0, y0, w, h, seed):
    # old paper in a dark room: dimmer than a page under a lamp
    pt.paper(s, x0, y0, w, h, seed, base="#a8946c", edge=0.5, stain=0.35)


def fudoor(s, g, x0, y0, w, h, cx, cy):
    """The black double gate with a great red 福 cut in four rings."""
    s.rect(x0 + 4, y0 + 4, w - 8, h - 8, fill=s.lin(0, y0, 0, y0 + h, [(0, "#1e1814"), (1, "#0a0807")]), stroke="#3a2a1a",
           stroke_width=6)
    s.path(f"M{fmt(cx)},{fmt(y0 + 8)} V{fmt(y0 + h - 8)}", stroke="#050404", stroke_width=5)
    for k in range(4):
        for side in (-1, 1):
            for j in range(5):
                s.circle(cx + side * (30 + j * 30), y0 + 40 + k * (h - 80) / 3, 4, fill="#4a3a26")
    r0 = min(w, h) * 0.38
    for k, r in enumerate((r0, r0 * 0.76, r0 * 0.52, r0 * 0.3)):
        s.circle(cx, cy, r, fill="none", stroke=GOLD, stroke_width=2.5, stroke_opacity=0.8)
    s.circle(cx, cy, r0, fill=VERM2, fill_opacity=0.75)
    pt.text(s, cx, cy + r0 * 0.5, "福", r0 * 1.45, "#f0d8a0", pt.BRUSH, op=0.92, ink=True)
    for r in (r0 * 0.76, r0 * 0.52, r0 * 0.3):
        s.circle(cx, cy, r, fill="none", stroke="#2a0a08", stroke_width=3, stroke_opacity=0.7)


def chickens(s, g, x0, y0, w, h, cx, cy):
    """A shelf of four painted wooden chickens."""
    _board(s, x0, y0 + h * 0.72, w, h * 0.14, "shelf")
    cols = [("#c8402e", "#e8c070"), ("#2a2622", "#a83a2a"), ("#8a7a5a", "#c8402e"), ("#e0d8c4", "#c8402e")]
    for i, (body, comb) in enumerate(cols):
        bx = x0 + w * (0.14 + 0.24 * i)
        by = y0 + h * 0.5
        s.path(smooth_closed([(bx - 28, by + 18), (bx - 30, by - 4), (bx - 10, by - 20), (bx + 14, by - 30), (bx + 26, by - 12),
                              (bx + 22, by + 18)]), fill=body, stroke="#0c0a08", stroke_width=2)
        s.circle(bx + 18, by - 34, 12, fill=body, stroke="#0c0a08", stroke_width=2)
        s.path(f"M{fmt(bx + 12)},{fmt(by - 46)} q6,-10 12,0 q4,-8 8,2", fill=comb, stroke="#0c0a08", stroke_width=1)
        s.path(f"M{fmt(bx + 29)},{fmt(by - 36)} l9,3 l-9,3z", fill="#e8c070")
        s.circle(bx + 21, by - 37, 2.2, fill="#050505")
        s.rect(bx - 3, by + 18, 6, h * 0.72 - (by + 18 - y0), fill="#3a2a1a")


def feedboard(s, g, x0, y0, w, h, cx, cy):
    _board(s, x0, y0, w, h, "feed", "#7a6040")
    rows = ["头一只啄六口", "第二只啄两口", "第三只啄五口", "末一只啄四口"]
    for i, r in enumerate(rows):
        pt.text(s, cx, y0 + 36 + i * (h - 30) / 4, r, 24, "#f0e4c8", pt.BRUSH, ink=True)


def wallverse(s, g, x0, y0, w, h, cx, cy):
    _paper_card(s, x0, y0, w, h, "verse")
    pt.text(s, cx, y0 + h * 0.42, "冯家的灯，死在先，葬随后，", 22, pt.INK_BROWN, pt.BRUSH, ink=True)
    pt.text(s, cx, y0 + h * 0.82, "再生，再病，再老。", 22, pt.INK_BROWN, pt.BRUSH, ink=True)


def carving(s, g, x0, y0, w, h, cx, cy):
    s.path(rounded_rect(x0, y0, w, h, 8), fill="#4a4036", stroke="#15120e", stroke_width=2)
    pt.text(s, cx, y0 + h * 0.62, "本位一推 逆一再推 逆三又推", 17, "#e8dcc0", pt.PRINT, weight="bold",
            stroke="#15120e", stroke_width=1)


def ledger(s, g, x0, y0, w, h, cx, cy):
    _paper_card(s, x0, y0, w, h, "ledger")
    s.path(f"M{fmt(cx)},{fmt(y0 + 4)} V{fmt(y0 + h - 4)}", stroke="#6a5a40", stroke_width=2)
    pt.vtext(s, x0 + w * 0.85, y0 + 6, "渡口四步", 14, pt.INK_BROWN, pt.HAND, ink=True)
    pt.vtext(s, x0 + w * 0.7, y0 + 6, "坟三步", 14, pt.INK_BROWN, pt.HAND, ink=True)
    pt.vtext(s, x0 + w * 0.56, y0 + 6, "井一步", 14, pt.INK_BROWN, pt.HAND, ink=True)
    pt.vtext(s, x0 + w * 0.3, y0 + 6, "三圈相交", 14, pt.INK_BROWN, pt.HAND, ink=True)
    pt.vtext(s, x0 + w * 0.15, y0 + 6, "是庙", 14, pt.INK_BROWN, pt.HAND, ink=True)


def wiringcard(s, g, x0, y0, w, h, cx, cy):
    """The wiring card inside the fuse-room door: each element to its
    direction, in the box's own characters (docs/story.md section 14)."""
    _paper_card(s, x0, y0, w, h, "wiring")
    pt.text(s, cx, y0 + 28, "接线", 20, pt.INK_BROWN, pt.PRINT, weight="bold")
    for k, pair in enumerate(("火南", "木东", "水北", "金西", "土中")):
        y = y0 + 54 + k * (h - 62) / 5
        pt.text(s, x0 + 30, y + 8, pair[0], 19, VERM2, pt.BRUSH)
        s.path(f"M{fmt(x0 + 44)},{fmt(y + 2)} H{fmt(x0 + w - 44)}", stroke=pt.INK_BROWN, stroke_width=2)
        pt.text(s, x0 + w - 30, y + 8, pair[1], 19, pt.INK_BROWN, pt.BRUSH)


def smallpictures(s, g, x0, y0, w, h, cx, cy):
    for k in range(8):
        px = x0 + 6 + k * (w - 12) / 8
        pw = (w - 12) / 8 - 8
        s.rect(px, y0 + 4, pw, h - 8, fill="#d8c9a6", stroke="#3a2a1a", stroke_width=3)
        s.circle(px + pw / 2, y0 + h / 2, pw * 0.26, fill="none", stroke=pt.INK_BROWN, stroke_width=2)
        # the keys in the order they are pressed (keys 5, 1, 7, 2, 4, 0, 6, 3
        # of the box, lettered 一 to 八 on it)
        pt.text(s, px + pw / 2, y0 + h / 2 + 7, "六二八三五一七四"[k], 18, pt.INK_BROWN, pt.BRUSH)


def lantern_pole(s, g, x0, y0, w, h, cx, cy):
    s.path(f"M{fmt(cx)},{fmt(y0 + h)} V{fmt(y0 + 20)} h34", fill="none", stroke="#1a1410", stroke_width=8)
    lantern(s, cx + 34, y0 + h * 0.3, h * 0.18, True, "pole")
    pt.text(s, cx + 34, y0 + h * 0.33, "冯", 26, INK, pt.BRUSH, op=0.85)


def stele(s, g, x0, y0, w, h, cx, cy, words="冯家坳"):
    s.path(smooth_closed([(x0 + 10, y0 + h), (x0 + 6, y0 + 30), (cx, y0 + 4), (x0 + w - 6, y0 + 30), (x0 + w - 10, y0 + h)]),
           fill=s.lin(0, y0, 0, y0 + h, [(0, "#5a5a56"), (1, "#22221f")]), stroke="#0c0c0b", stroke_width=2)
    pt.vtext(s, cx, y0 + 30, words, min(w * 0.42, (h - 50) / max(1, len(words)) / 1.1), "#15140f", pt.PRINT, gap=1.1,
             weight="bold")


def paperman(s, g, x0, y0, w, h, cx, cy):
    """A paper funeral figure: white paper over a bamboo frame, painted cheeks."""
    s.path(smooth_closed([(cx - w * 0.36, y0 + h), (cx - w * 0.3, y0 + h * 0.42), (cx, y0 + h * 0.32),
                          (cx + w * 0.3, y0 + h * 0.42), (cx + w * 0.36, y0 + h)]),
           fill=s.lin(0, y0, 0, y0 + h, [(0, "#c8c2b2"), (1, "#7a766a")]), stroke="#4a463c", stroke_width=1.5)
    s.path(f"M{fmt(cx - w * 0.3)},{fmt(y0 + h * 0.55)} H{fmt(cx + w * 0.3)}", stroke=VERM2, stroke_width=5)
    s.ellipse(cx, y0 + h * 0.2, w * 0.22, h * 0.13, fill="#d0cabc", stroke="#4a463c", stroke_width=1.5)
    for dx in (-1, 1):
        s.ellipse(cx + dx * w * 0.1, y0 + h * 0.24, 6, 4, fill=VERM, fill_opacity=0.7)
        s.path(f"M{fmt(cx + dx * w * 0.12 - 6)},{fmt(y0 + h * 0.17)} h12", stroke="#111", stroke_width=2.5)
    s.path(f"M{fmt(cx - 6)},{fmt(y0 + h * 0.29)} h12", stroke=VERM2, stroke_width=3)


def vase_row(s, g, x0, y0, w, h, cx, cy):
    _board(s, x0, y0 + h * 0.8, w, h * 0.12, "vrow")
    for k in range(6):
        vx = x0 + w * (0.1 + k * 0.16)
        if k == 3:
            s.ellipse(vx, y0 + h * 0.8, 20, 5, fill="#000", fill_opacity=0.5)
            continue
        s.path(smooth_closed([(vx - 10, y0 + h * 0.18), (vx - 24, y0 + h * 0.5), (vx - 18, y0 + h * 0.8), (vx + 18, y0 + h * 0.8),
                              (vx + 24, y0 + h * 0.5), (vx + 10, y0 + h * 0.18)]),
               fill=s.lin(vx - 24, 0, vx + 24, 0, [(0, "#9a968a"), (0.4, "#f0ece0"), (1, "#8a867a")]), stroke="#3a3a36",
               stroke_width=1.2)
        s.path(f"M{fmt(vx - 14)},{fmt(y0 + h * 0.5)} q14,-12 28,0", fill="none", stroke="#3a5a8a", stroke_width=2)


def lanternrow(s, g, x0, y0, w, h, cx, cy):
    s.path(f"M{fmt(x0)},{fmt(y0 + 10)} H{fmt(x0 + w)}", stroke="#1a1410", stroke_width=6)
    # as the corridor is found: lanterns 0 to 3 lit in their own order, the
    # fifth (葬, lantern 4) dark; the verse on the wall gives the order
    for k, ch in enumerate("生老病死葬"):
        lx = x0 + w * (0.1 + k * 0.2)
        lit = k != 4
        s.path(f"M{fmt(lx)},{fmt(y0 + 10)} V{fmt(y0 + 40)}", stroke="#1a1410", stroke_width=3)
        s.ellipse(lx, y0 + h * 0.55, 34, 48, fill=s.rad(lx, y0 + h * 0.5, 50, [(0, GLOW if lit else "#5a5448"),
                                                                                 (0.7, VERM if lit else "#3a3630"),
                                                                                 (1, VERM2 if lit else "#221f1b")]))
        pt.text(s, lx, y0 + h * 0.62, ch, 24, INK, pt.BRUSH, op=0.8)


def gravegate(s, g, x0, y0, w, h, cx, cy):
    for x in (x0 + 20, x0 + w - 20):
        s.rect(x - 14, y0 + 40, 28, h - 40, fill="#1a1612", stroke="#050404", stroke_width=2)
    s.path(f"M{fmt(x0)},{fmt(y0 + 50)} Q{fmt(cx)},{fmt(y0 - 10)} {fmt(x0 + w)},{fmt(y0 + 50)}", fill="none", stroke="#1a1612",
           stroke_width=22)
    for k in range(6):
        bx = x0 + 50 + k * (w - 100) / 5
        s.path(f"M{fmt(bx)},{fmt(y0 + 42 - abs(bx - cx) * 0.2)} v26", stroke="#3a3024", stroke_width=2)
        s.path(f"M{fmt(bx - 8)},{fmt(y0 + 80 - abs(bx - cx) * 0.2)} q8,-20 16,0z", fill="#a88a55")
    s.rect(x0 + 34, y0 + 70, w - 68, h - 70, fill=s.lin(0, y0, 0, y0 + h, [(0, "#6b7480", 0.25), (1, "#0a0b0d", 0.1)]))
    pt.text(s, cx, y0 + 38, "冯氏坟茔", 24, "#d8c9a6", pt.PRINT, weight="bold", op=0.8)


def lion(s, g, x0, y0, w, h, cx, cy):
    """A stone lion on its plinth, its head knocked off, the break red."""
    s.rect(x0 + 10, y0 + h * 0.72, w - 20, h * 0.28, fill=s.lin(0, y0, 0, y0 + h, [(0, "#5a5c5e"), (1, "#1e1f20")]),
           stroke="#0a0a0b", stroke_width=2)
    s.path(smooth_closed([(x0 + 24, y0 + h * 0.72), (x0 + 20, y0 + h * 0.42), (cx - 10, y0 + h * 0.28), (cx + 30, y0 + h * 0.3),
                          (x0 + w - 26, y0 + h * 0.5), (x0 + w - 22, y0 + h * 0.72)]),
           fill=s.lin(0, y0, 0, y0 + h, [(0, "#6a6c6e"), (1, "#2a2b2c")]), stroke="#0a0a0b", stroke_width=2)
    s.path(f"M{fmt(cx - 24)},{fmt(y0 + h * 0.3)} q20,-12 46,2", fill="none", stroke=VERM, stroke_width=7, stroke_opacity=0.85)
    for k in range(4):
        s.path(f"M{fmt(x0 + 30 + k * 10)},{fmt(y0 + h * 0.46 + k * 6)} q8,6 0,14", fill="none", stroke="#1a1b1c", stroke_width=2)


def washing(s, g, x0, y0, w, h, cx, cy):
    """A line of small children's clothes, bleached white by years."""
    s.path(f"M{fmt(x0)},{fmt(y0 + 14)} Q{fmt(cx)},{fmt(y0 + 40)} {fmt(x0 + w)},{fmt(y0 + 14)}", fill="none", stroke="#2a2620",
           stroke_width=3)
    for k in range(4):
        px = x0 + w * (0.14 + k * 0.24)
        py = y0 + 24 + 14 * (1 - abs(px - cx) / (w / 2))
        sw = 46 + (k % 2) * 10
        s.path(poly([(px - sw / 2, py), (px + sw / 2, py), (px + sw / 2 + 8, py + 26), (px + sw / 2 - 6, py + 26),
                     (px + sw / 2 - 6, py + h * 0.7), (px - sw / 2 + 6, py + h * 0.7), (px - sw / 2 + 6, py + 26),
                     (px - sw / 2 - 8, py + 26)]), fill="#d8d4c8", fill_opacity=0.78, stroke="#6a6658", stroke_width=1.2)
        s.path(f"M{fmt(px)},{fmt(py)} v{fmt(h * 0.6)}", stroke="#8a8676", stroke_width=1, stroke_opacity=0.6)


def red_lanterns(s, g, x0, y0, w, h, cx, cy):
    """A row of red paper lanterns under the eave, lettered 冯."""
    s.path(f"M{fmt(x0)},{fmt(y0 + 8)} H{fmt(x0 + w)}", stroke="#120d0a", stroke_width=6)
    for k in range(4):
        lx = x0 + w * (0.12 + k * 0.25)
        s.path(f"M{fmt(lx)},{fmt(y0 + 8)} V{fmt(y0 + 30)}", stroke="#120d0a", stroke_width=3)
        lantern(s, lx, y0 + h * 0.55, h * 0.3, True, f"rl{k}")
        pt.text(s, lx, y0 + h * 0.62, "冯", h * 0.22, INK, pt.BRUSH, op=0.8)


def bells(s, g, x0, y0, w, h, cx, cy):
    s.path(f"M{fmt(x0 + 10)},{fmt(y0 + 12)} Q{fmt(cx)},{fmt(y0 + 40)} {fmt(x0 + w - 10)},{fmt(y0 + 12)}", fill="none",
           stroke="#3a3024", stroke_width=3)
    for k in range(5):
        bx = x0 + 20 + k * (w - 40) / 4
        by = y0 + 30 + 18 * (1 - abs(bx - cx) / (w / 2)) + (k % 2) * 16
        s.path(f"M{fmt(bx)},{fmt(by - 20)} V{fmt(by)}", stroke="#3a3024", stroke_width=2)
        s.path(f"M{fmt(bx - 14)},{fmt(by + 24)} Q{fmt(bx - 12)},{fmt(by)} {fmt(bx)},{fmt(by)} Q{fmt(bx + 12)},{fmt(by)} "
               f"{fmt(bx + 14)},{fmt(by + 24)}Z", fill=s.lin(bx - 14, 0, bx + 14, 0, [(0, "#6a5a30"), (0.4, "#d8b870"), (1, "#5a4420")]))
        s.circle(bx, by + 26, 4, fill="#2a2010")


def charms(s, g, x0, y0, w, h, cx, cy):
    """Yellow paper strips down the post, each a birth date in red ink."""
    for k, words in enumerate(("庚午腊月", "丁卯正月")):
        sx = x0 + 12 + k * (w / 2)
        s.rect(sx, y0 + 10 + k * 30, w / 2 - 16, h - 50, fill="#c8a850", fill_opacity=0.9, stroke="#6a5420", stroke_width=1)
        pt.vtext(s, sx + (w / 2 - 16) / 2, y0 + 24 + k * 30, words, (w / 2 - 16) * 0.62, VERM2, pt.BRUSH, gap=1.15)


def shards(s, g, x0, y0, w, h, cx, cy):
    _board(s, x0, y0 + h * 0.55, w, h * 0.3, "shardtable", "#3a2a1e")
    for k in range(11):
        px, py = g.uniform(x0 + 30, x0 + w - 30), g.uniform(y0 + h * 0.35, y0 + h * 0.62)
        r = g.uniform(10, 24)
        pts = [(px + r * g.uniform(0.5, 1.2) * c, py + r * g.uniform(0.3, 0.8) * d) for c, d in ((-1, 0), (0, -1), (1, 0.2), (0.2, 1))]
        s.path(poly(pts), fill=s.lin(px - r, 0, px + r, 0, [(0, "#a8a498"), (0.5, "#f4f0e4"), (1, "#8a867a")]), stroke="#3a3a36",
               stroke_width=1)
        if k % 3 == 0:
            s.path(f"M{fmt(px - r * 0.4)},{fmt(py)} q{fmt(r * 0.4)},-6 {fmt(r * 0.8)},0", fill="none", stroke="#3a5a8a", stroke_width=2)


def plate(s, g, x0, y0, w, h, cx, cy, socket=False):
    r = min(w, h) * 0.42
    s.ellipse(cx, cy, r * 1.2, r * 0.8, fill=s.lin(0, cy - r, 0, cy + r, [(0, "#5a5048"), (1, "#1a1816")]),
              stroke="#0a0908", stroke_width=2)
    s.ellipse(cx, cy, r * 0.95, r * 0.6, fill=s.lin(0, cy - r, 0, cy + r, [(0, "#d8b880"), (1, "#6a4a20")]) if not socket else "#0a0908",
              stroke="#3a2a10", stroke_width=2)
    for k in range(8):
        import math
        a = k * math.pi / 4
        pt.text(s, cx + math.cos(a) * r * 0.72, cy + math.sin(a) * r * 0.46 + 6, "☰☱☲☳☴☵☶☷"[k], 16,
                "#1a1410" if not socket else "#8a7654", pt.SERIF)
    s.ellipse(cx, cy, r * 0.25, r * 0.16, fill="none", stroke="#1a1410" if not socket else "#8a7654", stroke_width=2)


def toadidol(s, g, x0, y0, w, h, cx, cy):
    s.rect(x0 + 10, y0 + h * 0.7, w - 20, h * 0.3, fill="#2a1e16", stroke="#0a0706", stroke_width=2)
    s.path(smooth_closed([(x0 + 26, y0 + h * 0.72), (x0 + 20, y0 + h * 0.45), (cx, y0 + h * 0.22), (x0 + w - 20, y0 + h * 0.45),
                          (x0 + w - 26, y0 + h * 0.72)]), fill=s.rad(cx, y0 + h * 0.4, w * 0.5, [(0, "#9ad0a8"), (1, "#1e4a34")]),
           stroke="#0a1a12", stroke_width=2)
    for dx in (-1, 1):
        s.circle(cx + dx * w * 0.17, y0 + h * 0.3, 9, fill="#2a4a38", stroke="#0a1a12", stroke_width=1.5)
        s.circle(cx + dx * w * 0.17, y0 + h * 0.3, 5, fill=VERM)
    s.path(f"M{fmt(cx - w * 0.22)},{fmt(y0 + h * 0.5)} Q{fmt(cx)},{fmt(y0 + h * 0.58)} {fmt(cx + w * 0.22)},{fmt(y0 + h * 0.5)}",
           fill="none", stroke="#0a1a12", stroke_width=3)
    for k in range(5):
        s.circle(g.uniform(x0 + 40, x0 + w - 40), g.uniform(y0 + h * 0.4, y0 + h * 0.66), 3, fill="#4a7a5a")


def television(s, g, x0, y0, w, h, cx, cy):
    _board(s, x0 + 10, y0 + h * 0.78, w - 20, h * 0.22, "tvcab", "#3a2a1e")
    s.path(rounded_rect(x0 + 20, y0 + 10, w - 40, h * 0.68, 18), fill="#2a2624", stroke="#0a0908", stroke_width=3)
    s.path(rounded_rect(x0 + 40, y0 + 30, w - 130, h * 0.56, 26), fill=s.rad(x0 + w * 0.4, y0 + h * 0.34, w * 0.4,
                                                                         [(0, "#4a5660"), (1, "#0e1214")]))
    for k in range(2):
        s.circle(x0 + w - 60, y0 + 60 + k * 50, 12, fill="#5a5248", stroke="#0a0908", stroke_width=2)
    s.path(f"M{fmt(cx - 20)},{fmt(y0 + 10)} L{fmt(cx - 60)},{fmt(y0 - 30)} M{fmt(cx + 10)},{fmt(y0 + 10)} L{fmt(cx + 50)},{fmt(y0 - 34)}",
           stroke="#3a3a36", stroke_width=3)


def chessboard(s, g, x0, y0, w, h, cx, cy):
    s.path(poly([(x0 + 30, y0 + 30), (x0 + w - 30, y0 + 30), (x0 + w, y0 + h - 20), (x0, y0 + h - 20)]),
           fill=s.lin(0, y0, 0, y0 + h, [(0, "#a07a48"), (1, "#5a3c1c")]), stroke="#2a1a0a", stroke_width=3)
    for i in range(3):
        for j in range(3):
            t = j / 2
            px = x0 + 30 - 30 * t + (w - 60 + 60 * t) * (0.15 + i * 0.35)
            py = y0 + 30 + (h - 50) * (0.15 + j * 0.35)
            if (i, j) in ((0, 0), (2, 0), (0, 2), (2, 2)):
                col = VERM2 if j == 0 else "#1a1a1a"
                s.ellipse(px, py, 22, 14, fill="#e0c890", stroke=col, stroke_width=3)
                pt.text(s, px, py + 6, {(0, 0): "", (2, 0): "仕", (0, 2): "将", (2, 2): "士"}[(i, j)], 15, col, pt.PRINT,
                        weight="bold")
            else:
                s.circle(px, py, 5, fill="#2a1a0a")


def carpet(s, g, x0, y0, w, h, cx, cy):
    s.path(poly([(x0 + 30, y0 + 10), (x0 + w - 30, y0 + 10), (x0 + w, y0 + h - 10), (x0, y0 + h - 10)]),
           fill=s.lin(0, y0, 0, y0 + h, [(0, "#7a2a22"), (1, "#3a100c")]), stroke="#c8a060", stroke_width=3)
    s.path(poly([(x0 + 50, y0 + 24), (x0 + w - 50, y0 + 24), (x0 + w - 24, y0 + h - 24), (x0 + 24, y0 + h - 24)]), fill="none",
           stroke="#c8a060", stroke_width=2, stroke_dasharray="10 6")
    s.ellipse(cx, cy, w * 0.18, h * 0.22, fill="none", stroke="#d8b870", stroke_width=3)


def scrollwall(s, g, x0, y0, w, h, cx, cy):
    """Hanging scrolls of ink flowers, their blossoms still closed."""
    for k in range(4):
        sx = x0 + 10 + k * (w - 20) / 4
        sw = (w - 20) / 4 - 14
        s.rect(sx, y0 + 14, sw, h - 30, fill="#a89c82", stroke="#5a4630", stroke_width=2)
        s.rect(sx - 4, y0 + 6, sw + 8, 10, fill="#3a2a1a")
        s.rect(sx - 4, y0 + h - 20, sw + 8, 10, fill="#3a2a1a")
        stem = [(sx + sw * 0.5, y0 + h - 40), (sx + sw * 0.4, y0 + h * 0.6), (sx + sw * 0.55, y0 + h * 0.35)]
        s.path(brush(stem, 3, (0.6, 1, 0.4)), fill="#2a2a26")
        for j in range(3):
            bx, by = sx + sw * (0.3 + 0.2 * j), y0 + h * (0.3 + 0.12 * ((j + k) % 3))
            s.circle(bx, by, 6, fill="#6a5a50", fill_opacity=0.7)


def compasses(s, g, x0, y0, w, h, cx, cy):
    s.path(f"M{fmt(cx)},{fmt(y0 + 8)} L{fmt(x0 + 14)},{fmt(y0 + h - 6)} M{fmt(cx)},{fmt(y0 + 8)} L{fmt(x0 + w - 14)},{fmt(y0 + h - 6)}",
           stroke="#c89a4c", stroke_width=5, stroke_linecap="round")
    s.circle(cx, y0 + 10, 7, fill="#7c5a26")


def fusebox(s, g, x0, y0, w, h, cx, cy, done=False):
    """A grey iron distribution box on the wall, its cables bound with red charms."""
    for k in range(3):
        x = cx - 50 + k * 50
        s.path(f"M{fmt(x)},{fmt(y0)} V{fmt(y0 + 40)}", stroke="#111", stroke_width=8)
        s.rect(x - 9, y0 + 8, 18, 26, fill="#c8a850", stroke="#6a5420", stroke_width=1)
        pt.text(s, x, y0 + 27, "敕", 14, VERM2, pt.BRUSH)
    s.path(rounded_rect(x0 + 16, y0 + 40, w - 32, h - 60, 8), fill=s.lin(x0, 0, x0 + w, 0, [(0, "#4a4e50"), (0.5, "#6a6e70"),
                                                                                      (1, "#2a2c2e")]),
           stroke="#111", stroke_width=3)
    s.path(rounded_rect(x0 + 32, y0 + 60, w - 64, h - 100, 6), fill="none", stroke="#1a1c1e", stroke_width=2)
    s.path(f"M{fmt(cx + 6)},{fmt(y0 + h * 0.3)} l-24,{fmt(h * 0.16)} h20 l-14,{fmt(h * 0.16)} l32,-{fmt(h * 0.2)} h-20 l14,-{fmt(h * 0.12)}Z",
           fill="#c8a850" if not done else "#6a6a60", stroke="#2a2410", stroke_width=1.5)
    s.rect(x0 + w - 60, y0 + h * 0.45, 12, 40, fill="#1a1a1a")


KINDS = {
    "fusebox": fusebox, "fusebox_done": lambda s, g, *a: fusebox(s, g, *a, done=True),
    "scrollwall": scrollwall, "compasses": compasses,
    "lanterns_night": red_lanterns, "bells": bells, "strips": charms, "shards": shards,
    "trigramplate": plate, "trigramdisc": lambda s, g, *a: plate(s, g, *a, socket=True), "toadidol": toadidol,
    "television": television, "chessboard": chessboard, "carpet": carpet,
    "lion": lion, "washing": washing, "stone": lambda s, g, *a: stele(s, g, *a, words="冯家坳"),
    "fudoor": fudoor, "chickens": chickens, "feedboard": feedboard, "wallverse": wallverse, "carving": carving,
    "ledger": ledger, "wiringcard": wiringcard, "smallpictures": smallpictures, "lantern_pole": lantern_pole,
    "stele": lambda s, g, *a: stele(s, g, *a, words=""), "paperman": paperman, "vaserow": vase_row,
    "lanternrow": lanternrow, "gravegate": gravegate,
}
ALIASES = {"well_open": "well", "censer": "censer", "shards": "smallbowl", "table_ring": "block", "redbed": "bed",
           "dresser": "cabinet", "trunk": "ricebin", "trunk_open": "ricebin", "drum": "waterjar",
           "chessboard": "desk", "television": "cabinet", "keybox": "safe", "keybox_done": "safe",
           "maptable": "table", "maptable_map": "table", "everlamp": "candle", "toadidol": "goddess",
           "altar_storm": "fortunetable", "facelessportrait": "portrait_back", "shrine": "kitchengod",
           "vaseshelf": "bookshelf", "mirror_cracked": "mirror", "post": "pole", "lanterns_night": "lanterns",
           "fusebox": "cabinet", "fusebox_done": "cabinet", "dressingdoor": "blackdoor",
           "peepdoor": "door_locked", "carpet": "schoolbag", "diary_pillow": "logbook", "magazine": "logbook",
           "brazier": "basin_smoke", "niche": "rathole", "scrollwall": "couplet", "calculator": "safe",
           "compasses": "pliers", "bells": "lanterns", "trigramplate": "smallbowl", "trigramdisc": "basin",
           "stagekey": "candy", "shoes": "hopscotch", "chairs": "chair", "strips": "strips", "boat": "boat",
           "well": "well"}


def prop(s, kind, cx, cy, w, h, seed, glow=False):
    fn = KINDS.get(kind)
    if fn is None:
        ch1.prop(s, ALIASES.get(kind, kind), cx, cy, w, h, seed, glow)
        return
    if glow:
        s.ellipse(cx, cy, w * 0.62, h * 0.62, fill=s.rad(cx, cy, max(w, h) * 0.62, [(0, AMBER, 0.16), (1, AMBER, 0)]))
    fn(s, rng("ch2:" + kind + seed), cx - w / 2, cy - h / 2, w, h, cx, cy)


# --- settings -------------------------------------------------------------------

def bank_back(s):
    sc.sky(s, "2020", (520, 220), 700)
    sc.far_shore(s, "2020", 560)
    sc.mist(s, "2020a", 460, 660, 10, (0.06, 0.12))
    s.path(smooth_open([(-20, 660), (200, 640), (360, 650), (520, 630), (740, 660)]) + " L740,1120 L-20,1120Z",
           fill=s.lin(0, 630, 0, 1120, [(0, "#11110f"), (1, "#181712")]))
    sc.stains(s, "bank2020", 0, 680, W, 1100, 14, "#2a261f", (0.1, 0.22), (40, 120))
    s.path("M300,1100 C330,930 380,790 352,640 L372,640 C420,790 470,930 520,1100Z", fill="#26241f", fill_opacity=0.6)
    # the rotten jetty the boat lies against
    for k in range(6):
        x = 60 + k * 48
        s.rect(x, 1080 + k * 6, 14, 120, fill="#0c0a08")
    s.path("M40,1090 L330,1120 L330,1136 L40,1106Z", fill="#2a2018")
    sc.river(s, "2020", 1100, 1600, moon_x=520)
    sc.reeds(s, "2020", 18, [(0, 120), (600, 720)])


def gate_back(s):
    """The 冯 gate: the same kind of house front as the old house, but red
    lanterns lettered 冯 hang at the eave and charms are pasted on the posts."""
    ch1maps._facade(s, "2021")
    for x in (150, 570):
        s.path(f"M{fmt(x)},{fmt(470)} V{fmt(500)}", stroke=INK, stroke_width=3)
        lantern(s, x, 530, 46, True, "gate" + str(x))
        pt.text(s, x, 546, "冯", 34, INK, pt.BRUSH, op=0.85)


def court_back(s, night=False):
    ch1maps.court_back(s)
    if night:
        s.rect(0, 0, W, H, fill="#05070c", fill_opacity=0.35)


def hall_back(seed, base="#2a2420", floor_kind="stone", window=None):
    def draw(s):
        sc.back_wall(s, seed, 220, 900, base=base, posts=(20, 700))
        if window:
            sc.lattice_window(s, window[0], window[1], 160, 130, seed + "w", 0.4)
        sc.floor(s, seed, 900, floor_kind, "#1c1813")
    return draw


def stage_back(s):
    sc.back_wall(s, "2025", 200, 760, base="#2a1e1a", posts=(20, 700))
    s.path("M40,200 Q360,320 680,200 L680,240 Q360,360 40,240Z", fill=VERM2, fill_opacity=0.7)
    for x in (70, 650):
        s.rect(x - 20, 200, 40, 560, fill=VERM2, fill_opacity=0.6)
    s.rect(0, 760, W, 90, fill=s.lin(0, 760, 0, 850, [(0, "#4a3424"), (1, "#1a120c")]))
    sc.floor(s, "2025", 850, "planks", "#241a14")


def grave_back(seed):
    def draw(s):
        sc.sky(s, seed, (360, 200), 760)
        sc.mist(s, seed + "m", 500, 900, 14, (0.06, 0.12))
        g = rng("graves" + seed)
        for row in range(4):
            y = 760 + row * 120
            for _ in range(5 + row):
                x = g.uniform(-20, 740)
                r = 40 + row * 22
                s.path(f"M{fmt(x - r)},{fmt(y)} Q{fmt(x)},{fmt(y - r * 0.9)} {fmt(x + r)},{fmt(y)}Z",
                       fill="#0c0d0f" if row % 2 else "#121416")
        s.rect(0, 1200, W, 400, fill=s.lin(0, 1200, 0, 1600, [(0, "#15140f"), (1, "#060605")]))
        sc.stains(s, seed + "e", 0, 1200, W, 1580, 12, "#000", (0.1, 0.2), (30, 80))
    return draw


BACK = {
    2020: bank_back, 2021: gate_back, 2022: court_back, 2023: hall_back("2023", window=(470, 300)),
    2024: hall_back("2024", "#262a2c"), 2025: stage_back, 2026: hall_back("2026", "#222020", "earth"),
    2027: hall_back("2027", "#24201c", "planks"), 2028: hall_back("2028", "#26221e", "planks", (280, 280)),
    2029: hall_back("2029", "#2c2222", "planks", (470, 300)), 2030: hall_back("2030", "#231e1a", "stone"),
    2031: hall_back("2031", "#2a2620", "planks"), 2032: lambda s: court_back(s, night=True),
    2033: grave_back("2033"), 2034: hall_back("2034", "#222426", "stone"), 2035: hall_back("2035", "#241c18", "stone"),
    2036: grave_back("2036"),
}

# Each map's one warm light and where it falls (screen coordinates).
LOOKS = {
    2020: Look(lift=0.64, accent=CANDLE, seed=20, object_light="#c0c4c4", pool=0.85, ambient="#44505e",
               fog=[(900, 300, 0.1), (1200, 240, 0.08)], falls=[(520, 500, 320, 300, MOON, 0.5), (570, 800, 200, 260, CANDLE, 0.6)],
               lights=[(604, 760, 120, CANDLE, 0.3, 1.0)]),
    2021: Look(lift=0.64, accent=VERMILION, seed=21, object_light="#c8b8a0", pool=0.85, ambient="#424a56",
               fog=[(1150, 240, 0.07)], falls=[(360, 780, 330, 380, CANDLE, 0.7)], lights=[(360, 560, 160, CANDLE, 0.2, 1.0)]),
    2032: Look(lift=0.6, accent=VERMILION, seed=32, object_light="#c8b8a0", pool=0.9, ambient="#343c4c",
               fog=[(1000, 300, 0.1)], falls=[(360, 420, 360, 160, CANDLE, 0.8), (360, 1000, 360, 400, MOON, 0.35)],
               lights=[(360, 380, 260, VERMILION, 0.25, 0.5)]),
    2030: Look(lift=0.62, accent=VERMILION, seed=30, object_light="#c8b8a0", pool=0.9, ambient="#343a46",
               fog=[(1100, 240, 0.07)], falls=[(360, 580, 320, 180, CANDLE, 0.85), (580, 1060, 200, 160, EMBER, 0.7)],
               lights=[(360, 560, 260, VERMILION, 0.25, 0.6)]),
    2035: Look(lift=0.62, accent=CANDLE, seed=35, object_light="#c0b8a8", pool=0.9, ambient="#343a46",
               fog=[(1100, 240, 0.07)], falls=[(420, 700, 360, 300, CANDLE, 0.8)], lights=[(560, 740, 150, GREEN, 0.2, 1.0)]),
}


def look(index):
    if index in LOOKS:
        return LOOKS[index]
    return Look(lift=0.64, accent=CANDLE, seed=index % 97, object_light="#c0b8a4", pool=0.85, ambient="#3c4450",
                falls=[(360, 800, 380, 420, CANDLE, 0.6)], fog=[(1050, 240, 0.07)])


# Objects drawn into the map picture; the rest come as icons.
FIXED_IN_MAP = {"stone", "boat", "lantern_pole", "post", "lion", "strips", "well", "washing", "feedboard", "censer",
                "facelessportrait", "shrine", "vaseshelf", "drum", "chairs", "shoes", "carving", "toadidol", "redbed",
                "dresser", "wallverse", "ledger", "smallpictures", "bells", "stele", "well_open", "lanterns_night",
                "wiringcard"}


def icons_of_map(c, index):
    m = c.maps[index]
    for n in ([int(x) for x in m["normalEvent"].split("|")] if m["normalEvent"] else []):
        icon = chapter2.ICONS.get(n)
        if icon:
            kind, w, h = icon
            x, y = c.map_events[n]["showPos"].split(",")
            yield (kind, 360 + float(x), 800 - float(y), w, h)


def map_picture(c, index):
    lk = look(index)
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
    for x, y, r, col, op, squash in [li for li in look(index).lights]:
        s.ellipse(x, y, r, r * squash, fill=s.rad(x, y, r, [(0, col, op), (0.5, col, op * 0.4), (1, col, 0)]))
    return s


def icon_picture(c, n):
    kind, w, h = chapter2.ICONS[n]
    pad = ch1.ICON_PAD
    s = Svg(w + pad * 2, h + pad * 2, f"E{n}")
    cx, cy = w / 2 + pad, h / 2 + pad
    if kind in FIXED_IN_MAP:
        s.ellipse(cx, cy, w * 0.55, h * 0.55, fill=s.rad(cx, cy, max(w, h) * 0.55, [(0, BONE, 0.12), (0.7, BONE, 0.05),
                                                                                     (1, BONE, 0)]))
    else:
        prop(s, kind, cx, cy, w, h, str(n), glow=True)
    return s


# --- items ------------------------------------------------------------------------

def item_base(n):
    s = Svg(128, 128, f"i{n}")
    s.circle(64, 66, 62, fill=s.rad(64, 66, 62, [(0, AMBER, 0.26), (0.55, AMBER, 0.1), (1, AMBER, 0)]))
    s.ellipse(66, 104, 40, 8, fill="#000", fill_opacity=0.55, filter=pt.blur(s, 4))
    return s


ITEM_DRAW = {  # item -> (object kind drawn in its box, words on it or None)
    221: ("jade", None), 222: ("key", None), 224: ("bowl_empty", None), 225: ("soup", None), 226: ("ash", None),
    227: ("bottle", "井水"), 230: ("piece", "帅"), 231: ("key", None), 232: ("lamp_unlit", None),
    233: ("vase", None), 234: ("glass", None), 235: ("compasses", None), 236: ("lamp_lit", None),
    237: ("paper", "冯家坳"), 238: ("hairpin", None), 239: ("paper", "庚午腊月"), 240: ("vase", None),
    241: ("flowers", None), 242: ("plate", "☰"), 243: ("candle_lit", None), 244: ("candle", None),
}


def item_picture(n):
    kind, words = ITEM_DRAW[n]
    s = item_base(n)
    if kind in ("bowl_empty", "soup"):
        ch1.prop(s, "bowl_empty", 64, 70, 96, 70, f"i{n}")
        if kind == "soup":
            s.ellipse(64, 64, 36, 9, fill="#6a100c")
    elif kind == "ash":
        s.path(blob(rng("ash"), 64, 76, 40, 18, 0.3, 11), fill="#8a8a86")
        s.path(blob(rng("ash2"), 60, 70, 24, 10, 0.3, 9), fill="#b8b8b2")
    elif kind in ("vase", "bottle"):
        s.path(smooth_closed([(54, 20), (38, 60), (44, 100), (84, 100), (90, 60), (74, 20)]),
               fill=s.lin(38, 0, 90, 0, [(0, "#8a867a"), (0.4, "#f4f0e4"), (1, "#7a766a")]), stroke="#2a2a26", stroke_width=1.5)
        if words:
            s.rect(48, 52, 32, 34, fill="#d8c9a6")
            pt.vtext(s, 64, 52, words, 15, pt.INK_BROWN, pt.BRUSH, gap=1.0)
        else:
            s.path("M50,60 q14,-12 28,0", fill="none", stroke="#3a5a8a", stroke_width=3)
            s.path("M48,78 l10,8 l6,-10 l8,12", fill="none", stroke="#3a3a36", stroke_width=1.2)
    elif kind == "key":
        s.path("M40,64 H106 V74 H40Z M92,74 V88 H100 V74", fill=s.lin(0, 40, 0, 90, [(0, "#f0d28a"), (1, "#7c5a26")]),
               stroke="#2a1c0a", stroke_width=1.5)
        s.circle(34, 68, 20, fill="none", stroke="#c89a4c", stroke_width=9)
        if n == 231:
            s.circle(34, 68, 7, fill=VERM)
    elif kind == "jade":
        s.path(smooth_closed([(64, 30), (94, 56), (88, 92), (40, 92), (34, 56)]), fill=s.rad(56, 52, 60, [(0, "#c8ecc8"),
                                                                                                        (1, "#2a6a4a")]))
        for dx in (-12, 12):
            s.circle(64 + dx, 50, 5, fill="#7a1e19")
        s.path("M64,10 V30", stroke=VERM2, stroke_width=3)
    elif kind == "piece":
        s.circle(64, 66, 34, fill="#d8b880", stroke="#5a3a1a", stroke_width=4)
        s.circle(64, 66, 26, fill="none", stroke=VERM2, stroke_width=2)
        pt.text(s, 64, 78, words, 34, VERM2, pt.PRINT, weight="bold")
    elif kind in ("lamp_unlit", "lamp_lit"):
        s.path("M50,96 H78 L74,84 H54Z", fill="#3a2a1a")
        s.path(smooth_closed([(64, 30), (86, 52), (82, 84), (46, 84), (42, 52)]),
               fill="#d8d0bc" if kind == "lamp_unlit" else s.rad(64, 60, 40, [(0, "#e8fff0"), (1, GREEN)]),
               fill_opacity=0.9, stroke="#5a5448", stroke_width=1.5)
        if kind == "lamp_lit":
            s.path("M64,44 q10,14 0,26 q-10,-12 0,-26z", fill="#2a8a4a")
    elif kind == "glass":
        s.circle(56, 56, 30, fill="#b8d4dc", fill_opacity=0.45, stroke="#a88a55", stroke_width=7)
        s.path("M76,78 L104,106", stroke="#3a2a1a", stroke_width=12, stroke_linecap="round")
    elif kind == "compasses":
        s.path("M64,22 L40,104 M64,22 L90,104", stroke="#c89a4c", stroke_width=6, stroke_linecap="round")
        s.circle(64, 24, 8, fill="#7c5a26")
        s.path("M48,76 Q64,70 82,76", fill="none", stroke="#c89a4c", stroke_width=3)
    elif kind == "paper":
        pt.paper(s, 26, 26, 76, 76, f"ip{n}", base="#c8402e" if n == 239 else pt.PAPER, edge=0.4, stain=0.2)
        pt.vtext(s, 64, 30, words, 66 / max(1, len(words)) / 1.05, "#1a1410", pt.BRUSH, gap=1.0)
    elif kind == "hairpin":
        s.path("M30,100 L94,30", stroke="#c8c8c0", stroke_width=5, stroke_linecap="round")
        s.circle(94, 30, 10, fill="#d8d8d0", stroke="#6a6a66", stroke_width=2)
        pt.text(s, 52, 70, "招娣", 16, "#3a3a36", pt.PRINT, rotate=-47)
    elif kind == "flowers":
        for k, (dx, col) in enumerate(((-16, "#b8a070"), (0, "#a85a3a"), (16, "#c8b890"))):
            s.path(f"M64,104 Q{fmt(64 + dx)},70 {fmt(64 + dx * 1.6)},40", fill="none", stroke="#4a5a30", stroke_width=3)
            s.circle(64 + dx * 1.6, 38, 10, fill=col)
        s.rect(56, 84, 16, 10, fill=VERM2)
    elif kind == "plate":
        s.circle(64, 66, 40, fill=s.lin(0, 26, 0, 106, [(0, "#d8b880"), (1, "#6a4a20")]), stroke="#3a2a10", stroke_width=3)
        s.circle(64, 66, 14, fill="none", stroke="#1a1410", stroke_width=2)
        for k in range(8):
            pt.text(s, 64, 36, "☰☱☲☳☴☵☶☷"[k], 12, "#1a1410", pt.SERIF, rotate=k * 45)
    elif kind in ("candle", "candle_lit"):
        s.rect(52, 46, 24, 56, fill=s.lin(52, 0, 76, 0, [(0, VERM2), (0.5, VERM), (1, "#5a1513")]))
        s.path("M64,46 V38", stroke="#111", stroke_width=2)
        if kind == "candle_lit":
            s.circle(64, 34, 22, fill=s.rad(64, 30, 22, [(0, GLOW, 0.9), (1, AMBER, 0)]))
            s.path("M64,20 q8,10 0,18 q-8,-8 0,-18z", fill="#fff0b0")
    return s


# --- hint pages -------------------------------------------------------------------

PAGES = {  # page -> (object kind as the map draws it, item to bring or None, caption)
    360: ("boat", None, ["手机亮了。", "先看看是谁发来的。"]),
    370: ("fudoor", None, ["福字分成四圈。", "把四圈都转正。"]),
    400: ("fudoor", 224, ["阿婆要三样东西：", "鸡血、香灰、井水。"]),
    401: ("shards", None, ["偏厅桌上的碎片，", "拼回一只花瓶。"]),
    402: ("chickens", 224, ["按木牌上的数啄。", "用空碗接鸡血。"]),
    403: ("vaserow", 233, ["花瓶放回中间。", "照卡片摆好。"]),
    410: ("fusebox", None, ["配电房的门后，", "贴着接线图。"]),
    411: ("trunk", 231, ["戏子给的钥匙，", "开戏台上的戏箱。"]),
    412: ("chessboard", 230, ["电视里掉出的棋子，", "放回棋盘。"]),
    420: ("everlamp", 232, ["祭坛的长明灯，", "点亮引魂灯。"]),
    430: ("brazier", 244, ["红烛在火盆里点着。"]),
    431: ("lanternrow", 243, ["最后一盏灯没点。", "墙上写着灯的顺序。"]),
    440: ("gravegate", 236, ["拿着点亮的引魂灯，", "进坟地。"]),
    441: ("peepdoor", None, ["杂志最后一页，", "圈着一个日子。"]),
    442: ("trigramplate", None, ["走出坟地的那扇门，", "给了你八卦盘。"]),
    443: ("trigramdisc", 242, ["祭台刻着：本位一推，", "逆一再推，逆三又推。"]),
    450: ("scrollwall", 240, ["书画间的架子空着。"]),
    451: ("scrollwall", 241, ["花插进瓶里，", "画里的花就开了。"]),
    452: ("calculator", None, ["招娣的生年，", "一九八七。"]),
    453: ("vaserow", 238, ["发簪、生辰、玉，", "放在佛龛前的碟子里。"]),
    460: ("mirror_cracked", None, ["镜子裂了。", "电视又能放了。"]),
    461: ("maptable", 237, ["电视炸开后留下地图。", "拿去机关房的地图桌。"]),
    470: ("keybox", None, ["八个按键的顺序，", "是书画间的八幅小画。"]),
    480: ("maptable", 234, ["用放大镜找出三处地方。"]),
    481: ("maptable", 235, ["渡口四步，坟三步，", "井一步。"]),
    490: ("altar_storm", None, ["地图上的三个圈，", "交在山上。回祭坛。"]),
    510: ("fudoor", None, ["拖动一圈，另一圈也跟着转。", "四圈都正，门就开了。"]),
    520: ("feedboard", None, ["六、二、五、四，", "从左数起。"]),
    521: ("chickens", 224, ["掉下来的鸡头下有血。", "用空碗接住。"]),
    530: ("shards", None, ["碎片拖到瓶身上，", "赶在香烧完之前。"]),
    540: ("vaserow", None, ["每只瓶子的位置和花样，", "都照卡片。"]),
    541: ("vaserow", 238, ["碟子里放她的三样东西。"]),
    550: ("wiringcard", None, ["照门后的接线图接。"]),
    560: ("chessboard", None, ["将帅易位，", "各归其位。"]),
    570: ("wallverse", None, ["死、葬、生、病、老，", "从左到右。"]),
    580: ("gravegate", None, ["铃响了，", "就别往那边走。"]),
    590: ("carving", None, ["推一次，逆转一格再推，", "再逆转三格推。"]),
    600: ("smallpictures", None, ["按小画的顺序，", "一个一个按下去。"]),
    610: ("maptable", 234, ["放大镜停在地方上，", "慢慢就显出来。"]),
    611: ("ledger", 235, ["圈的大小：", "四、三、一。"]),
}


def hint_page(n):
    kind, item, caption = PAGES[n]
    s = Svg(560, 700, f"k{n}")
    pt.paper(s, 0, 0, 560, 700, f"hint{n}", edge=0.5, stain=0.3)
    pt.wash(s, "M60,140 C120,60 400,50 470,120 C530,200 520,430 450,500 C360,560 130,560 70,480 C20,400 20,220 60,140Z",
            "#2a2c2e", 0.32, 10, 30, n % 50 + 1)
    pt.glow(s, 250, 260, 330, "#fff3d0", 0.35)
    s.ellipse(240, 452, 150, 22, fill="#000", fill_opacity=0.35, filter=pt.blur(s, 8))
    icon = next((ic for ev, ic in chapter2.ICONS.items() if ic[0] == kind), (kind, 270, 320))
    w, h = icon[1], icon[2]
    k = min(300 / w, 320 / h)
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
    pt.seal(s, 514, 654, 38, "冯", seed=f"hseal{n}")
    return s


# --- assembly -------------------------------------------------------------------------

def sprites():
    import make_art
    c = content()
    for index in sorted(m for m in c.maps if 2000 <= m < 3000):
        yield make_art.sprite("MapImage", str(index), lambda i=index: map_picture(c, i))
        yield make_art.sprite("LightImage", str(index), lambda i=index: light_picture(c, i))
    for n in sorted(chapter2.ICONS):
        yield make_art.sprite("EventIcon", str(n), lambda n=n: icon_picture(c, n))
    for n in sorted(ITEM_DRAW):
        yield make_art.sprite("ItemIcon", str(n), lambda n=n: item_picture(n))
    for n in sorted(PAGES):
        yield make_art.sprite("TipsImage", str(n), lambda n=n: hint_page(n))
    # The chapter's three messages, on the phone screen chapter one's are drawn on.
    import phone
    for n, msg in PHONE.items():
        phone.MESSAGES.setdefault(n, msg)
        yield make_art.sprite("PhoneImage", str(n), lambda n=n: phone.message(n))


# picture: (sender, lines, the time it arrives): the father's number still
PHONE = {
    1005: ("爸", ["冯家坳。", "她的东西都还在。"], "03:02"),
    1006: ("爸", ["有人在院子里，", "数你的年岁。"], "03:48"),
    1007: ("爸", ["山上的破庙。", "别回头。"], "04:51"),
}


if __name__ == "__main__":
    import make_art
    sys.exit(make_art.main(["make_art.py", "MapImage/20", "LightImage/20", "EventIcon/2", "ItemIcon/2", "TipsImage/"]))

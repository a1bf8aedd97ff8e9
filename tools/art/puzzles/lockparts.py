"""Pieces the lock panels share: the drum behind a combination wheel, the
brass plate a lock is mounted on, and handwriting scribbles for pages.

Imported by diary.py, passwordbox.py and strongbox.py; writes nothing itself.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import make_ui as ui  # noqa: E402
from svgkit import Svg, blob, brush, fmt, rng, rounded_rect, smooth_closed  # noqa: E402

BRASS = "#8a6d3b"
BRASS_LIGHT = "#c9a866"
BRASS_DARK = "#3d2d14"


def wheel(w, h, seed):
    """A combination wheel seen edge-on: a bone drum lit in the middle and
    falling into shadow at top and bottom, ridged at its sides. The digits
    are drawn over it by the game."""
    s = Svg(w, h, "w" + seed)
    s.path(rounded_rect(0, 0, w, h, 10), fill=s.lin(0, 0, 0, h, [
        (0, "#0b0c0f"), (0.22, "#5c5443"), (0.5, "#b9a57d"), (0.78, "#5c5443"), (1, "#0b0c0f")]))
    for x in (5, w - 5):
        for i in range(24):
            y = 8 + i * (h - 16) / 23
            s.path(f"M{fmt(x - 3)},{fmt(y)} H{fmt(x + 3)}", stroke="#1d1a16", stroke_width=1.6, stroke_opacity=0.6)
    # the window's frame: where the chosen digit rests
    s.rect(2, h / 2 - 52, w - 4, 104, fill="none", stroke=BRASS_LIGHT, stroke_width=3, stroke_opacity=0.9)
    s.rect(0, 0, w, h, fill="none", stroke=BRASS_DARK, stroke_width=4, rx=10)
    return s


def brass_plate(s, x, y, w, h, seed, r=18):
    """Tarnished brass with rivets and a worn bright rim."""
    s.path(rounded_rect(x, y, w, h, r), fill=s.lin(x, y, x + w, y + h, [(0, BRASS_LIGHT), (0.45, BRASS), (1, BRASS_DARK)]))
    g = rng("brass:" + seed)
    for _ in range(int(w * h / 7000) + 6):
        cx, cy = x + g.uniform(0.05, 0.95) * w, y + g.uniform(0.05, 0.95) * h
        rx = g.uniform(10, 50)
        s.path(blob(g, cx, cy, rx, rx * 0.6, 0.3, 8, g.uniform(0, 3)), fill="#2a3a2a", fill_opacity=fmt(g.uniform(0.05, 0.15)))
    s.path(rounded_rect(x + 6, y + 6, w - 12, h - 12, max(2, r - 6)), fill="none", stroke=BRASS_LIGHT, stroke_width=2, stroke_opacity=0.6)
    for cx, cy in ((x + 22, y + 22), (x + w - 22, y + 22), (x + 22, y + h - 22), (x + w - 22, y + h - 22)):
        s.circle(cx, cy, 7, fill=BRASS_DARK)
        s.circle(cx - 2, cy - 2, 3, fill=BRASS_LIGHT, fill_opacity=0.7)


def scribble_lines(s, x, y, w, lines, gap, seed, col="#2a2119", op=0.75):
    """Lines of brush handwriting too small to read: runs of little strokes
    of varying weight, as a hand writes characters."""
    g = rng("hand:" + seed)
    for li in range(lines):
        yy = y + li * gap
        xx = x + g.uniform(0, 12)
        end = x + w - g.uniform(0, w * 0.35 if li == lines - 1 else 30)
        while xx < end:
            cw = g.uniform(14, 24)
            for _ in range(g.randint(2, 4)):
                x0, y0 = xx + g.uniform(0, cw * 0.6), yy + g.uniform(-10, 8)
                pts = [(x0, y0), (x0 + g.uniform(-6, 12), y0 + g.uniform(-4, 14))]
                s.path(brush(pts, g.uniform(2.2, 3.6), (0.7, 1, 0.6), 6), fill=col, fill_opacity=fmt(op * g.uniform(0.7, 1)))
            xx += cw + g.uniform(4, 9)


def hand_print(s, cx, cy, size, seed, col=ui.BLOOD, op=0.9):
    """A small child's hand, pressed flat: a palm and five fingers with the
    smears and drips a wet hand leaves."""
    g = rng("handprint:" + seed)
    k = size / 100
    s.path(blob(g, cx, cy + 14 * k, 30 * k, 34 * k, 0.12, 10), fill=col, fill_opacity=fmt(op))
    fingers = [(-38, -6, 9, 20, -35), (-20, -40, 8, 24, -12), (0, -48, 8, 26, 0), (19, -42, 8, 24, 10), (35, -22, 7, 19, 30)]
    for fx, fy, rx, ry, rot in fingers:
        px, py = cx + fx * k, cy + fy * k
        pts = []
        for i in range(10):
            a = 2 * math.pi * i / 10
            ex, ey = math.cos(a) * rx * k * g.uniform(0.9, 1.1), math.sin(a) * ry * k * g.uniform(0.9, 1.1)
            r = math.radians(rot)
            pts.append((px + ex * math.cos(r) - ey * math.sin(r), py + ex * math.sin(r) + ey * math.cos(r)))
        s.path(smooth_closed(pts), fill=col, fill_opacity=fmt(op))
    for _ in range(4):
        x0 = cx + g.uniform(-26, 26) * k
        y0 = cy + 40 * k
        ln = g.uniform(20, 60) * k
        s.path(brush([(x0, y0), (x0 + g.uniform(-2, 2), y0 + ln)], g.uniform(3, 6) * k, (1, 0.8, 0.6, 0.9)), fill=col, fill_opacity=fmt(op * 0.9))
        s.circle(x0, y0 + ln + 2 * k, g.uniform(2.5, 4) * k, fill=col, fill_opacity=fmt(op * 0.9))
    for _ in range(10):
        s.circle(cx + g.uniform(-60, 60) * k, cy + g.uniform(-60, 70) * k, g.uniform(0.8, 2.6) * k, fill=col, fill_opacity=fmt(op * 0.7))

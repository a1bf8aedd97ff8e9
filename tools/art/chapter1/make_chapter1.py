#!/usr/bin/env python3
"""Draw chapter one's content sprites:

    python3 tools/art/chapter1/make_chapter1.py

Maps, light overlays, event icons, the small map, story pictures, phone
messages, portraits, hint pages and item icons, in the style of docs/art.md
(ink darks, one warm accent, paper for hints). Object positions and sizes come
from the chapter's data script (tools/content/chapter1.py), so a map's
furniture sits where its event objects are. Deterministic: the same files on
every run. The loader draws no text, so the phone messages show the bubble
with brush lines; the dialogue after each message quotes its words.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
ROOT = os.path.normpath(os.path.join(ART, "..", ".."))
sys.path.insert(0, HERE)
sys.path.insert(0, ART)
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

import make_ui as ui  # noqa: E402
from make_ui import mountains  # noqa: E402
from make_ui import (AMBER, BLOOD, BONE, FOG, GLOW, GOLD, INK, INK2, INK3, MIST, PAPER2, PAPER3, VERM,  # noqa: E402
                     VERM2, WATER, ink_wash, lantern, mountains, night_sky, paper, seal)
from svgkit import Svg, blob, brush, fmt, poly, rng, rounded_rect, smooth_closed  # noqa: E402

import build_data  # noqa: E402
import chapter1  # noqa: E402
import furniture  # noqa: E402
import looks  # noqa: E402
import maps  # noqa: E402
import mapfinish as paint  # noqa: E402
import pipeline  # noqa: E402
import stills  # noqa: E402
import scenes  # noqa: E402

W, H = 720, 1600


def to_screen(pos):
    return 360 + pos[0], 800 - pos[1]


# --- props: one small drawing per kind, at any size ------------------------------

RED_KINDS = {"ribbon", "shoeprint", "redshoe", "mitten", "handprint", "goddess_band", "papercut"}
LIT_KINDS = {"lamp", "lanterns", "lanterns_snow", "candle", "lanelamp", "oil_lamp", "desklamp", "projector",
             "basin_smoke"}


# Kinds drawn by prop() itself rather than by furniture.py.
PROP_OWN = {"footprints", "snowprints", "ribbon", "redshoe", "handprint"}


def has_drawing(kind):
    """Whether `kind` has a drawing of its own (else prop() falls back to a
    plain dark block, the safe stand-in for a kind nobody drew yet)."""
    return kind in furniture.DRAW or kind in PROP_OWN


def prop(s, kind, cx, cy, w, h, seed, glow=False):
    """Draws object `kind` centred at (cx, cy) in a w x h box."""
    g = rng("prop:" + kind + seed)
    x0, y0 = cx - w / 2, cy - h / 2
    if glow:
        s.ellipse(cx, cy, w * 0.62, h * 0.62, fill=s.rad(cx, cy, max(w, h) * 0.62, [(0, AMBER, 0.16), (1, AMBER, 0)]))
    body = s.lin(0, y0, 0, y0 + h, [(0, "#2b2a27"), (1, "#121214")])
    rim = dict(stroke="#6f6a5c", stroke_width=1.6, stroke_opacity=0.55)
    if furniture.draw(s, kind, cx, cy, w, h, seed):
        return
    if kind in ("lamp", "lanelamp", "oil_lamp"):
        s.path(f"M{fmt(cx)},{fmt(y0 + h)} V{fmt(y0 + h * 0.35)}", stroke=INK, stroke_width=fmt(w * 0.08))
        lantern(s, cx, y0 + h * 0.3, h * 0.32, True, seed)
    elif kind in ("lanterns", "lanterns_snow"):
        for i in range(2):
            lx = x0 + w * (0.2 + 0.6 * i)
            s.path(f"M{fmt(lx)},{fmt(y0)} V{fmt(y0 + h * 0.2)}", stroke=INK, stroke_width=3)
            s.ellipse(lx, y0 + h * 0.55, h * 0.28, h * 0.34, fill=s.rad(lx, y0 + h * 0.5, h * 0.4,
                                                                            [(0, BONE), (0.7, "#b9b3a0"), (1, "#6b6a62")]))
            if kind == "lanterns_snow":
                s.path(f"M{fmt(lx - h * 0.28)},{fmt(y0 + h * 0.3)} q{fmt(h * 0.28)},-14 {fmt(h * 0.56)},0", fill="none",
                       stroke="#f0f0ea", stroke_width=6, stroke_linecap="round")
    elif kind in ("soup", "bowl_empty", "ricebowl", "smallbowl"):
        s.ellipse(cx, cy + h * 0.1, w * 0.45, h * 0.28, fill="#cfc8b4", **rim)
        s.ellipse(cx, cy - h * 0.05, w * 0.42, h * 0.14, fill="#5a4a30" if kind == "soup" else "#3b3a36")
        if kind == "soup":
            for k in range(3):
                s.path(brush([(cx - 20 + k * 20, cy - h * 0.15), (cx - 26 + k * 20, cy - h * 0.45), (cx - 18 + k * 20, cy - h * 0.7)],
                             4, (0.2, 0.8, 0.3)), fill=BONE, fill_opacity=0.25)
        if kind == "ricebowl":
            s.ellipse(cx, cy - h * 0.12, w * 0.36, h * 0.18, fill=BONE)
            for dx in (-8, 8):
                s.path(f"M{fmt(cx + dx)},{fmt(cy - h * 0.1)} L{fmt(cx + dx * 1.6)},{fmt(y0)}", stroke="#6a4a2a", stroke_width=5,
                       stroke_linecap="round")
    elif kind in ("portrait", "portrait_back"):
        s.rect(x0 + 8, y0 + 8, w - 16, h - 16, fill=INK, stroke=GOLD, stroke_width=4)
        if kind == "portrait":
            s.rect(x0 + 22, y0 + 22, w - 44, h - 44, fill="#bdb6a2")
            s.ellipse(cx, cy - h * 0.08, w * 0.2, h * 0.2, fill="#5a5448")
            s.path(f"M{fmt(x0 + 30)},{fmt(y0 + h - 22)} Q{fmt(cx)},{fmt(cy + h * 0.05)} {fmt(x0 + w - 30)},{fmt(y0 + h - 22)}Z", fill="#2a2824")
            s.path(f"M{fmt(x0)},{fmt(y0 + 20)} L{fmt(cx)},{fmt(y0 - 10)} L{fmt(x0 + w)},{fmt(y0 + 20)}", fill="none", stroke=INK,
                   stroke_width=10)
        else:
            s.rect(x0 + 22, y0 + 22, w - 44, h - 44, fill="#4a3a26")
            s.path(f"M{fmt(cx)},{fmt(y0 + 30)} q-10,40 6,90 q-14,30 -4,60", fill="none", stroke="#050505", stroke_width=2)
    elif kind.startswith("incense"):
        n = int(kind[7:] or 0)
        s.ellipse(cx, cy + h * 0.22, w * 0.4, h * 0.16, fill="#4a3f2a", **rim)
        s.rect(cx - w * 0.36, cy + h * 0.05, w * 0.72, h * 0.18, fill="#3a3122")
        for k in range(max(n, 0)):
            sx = cx - (n - 1) * 10 + k * 20
            s.path(f"M{fmt(sx)},{fmt(cy + h * 0.05)} V{fmt(y0 + h * 0.2)}", stroke="#8a5a2a", stroke_width=3)
            s.circle(sx, y0 + h * 0.2, 3, fill=AMBER)
            s.path(brush([(sx, y0 + h * 0.18), (sx - 8, y0 + h * 0.08), (sx + 4, y0)], 4, (0.3, 0.9, 0.1)), fill=BONE,
                   fill_opacity=0.2)
    elif kind.startswith("tablet"):
        s.path(rounded_rect(x0 + w * 0.15, y0, w * 0.7, h, 14), fill="#2a1a12", stroke=GOLD, stroke_width=3)
        if kind == "tablet":
            s.path(poly([(x0 + w * 0.1, y0 + 10), (x0 + w * 0.9, y0 + 10), (x0 + w * 0.95, y0 + h * 0.9),
                         (x0 + w * 0.05, y0 + h * 0.92)]), fill="#0b0b0c")
        else:
            for k in range(6):
                s.path(brush([(cx, y0 + 30 + k * 28), (cx + 2, y0 + 46 + k * 28)], 8, (0.6, 1, 0.4)), fill=GOLD)
    elif kind.startswith("pighead"):
        s.ellipse(cx, cy + h * 0.3, w * 0.5, h * 0.12, fill="#3a2a1a")
        s.path(smooth_closed([(x0 + w * 0.15, cy + h * 0.25), (x0 + w * 0.1, cy - h * 0.1), (cx, y0 + h * 0.1),
                              (x0 + w * 0.9, cy - h * 0.1), (x0 + w * 0.85, cy + h * 0.25)]),
               fill="#9a8a78" if kind == "pighead_clean" else "#6b6558")
        s.ellipse(cx, cy + h * 0.08, w * 0.14, h * 0.1, fill="#5a4a40")
        if kind != "pighead_clean":
            ink_wash(s, "dust" + seed, x0, y0, x0 + w, cy + h * 0.2, "#b0a890", 8, (0.1, 0.25), (10, 30), 0.4)
    elif kind.startswith("clock"):
        s.path(rounded_rect(x0 + 10, y0, w - 20, h, 18), fill="#3a2616", stroke=GOLD, stroke_width=3)
        if kind == "clock":
            s.circle(cx, y0 + h * 0.32, w * 0.32, fill="#d8d0b8", stroke="#1a1410", stroke_width=3)
            s.path(f"M{fmt(cx)},{fmt(y0 + h * 0.32)} V{fmt(y0 + h * 0.14)} M{fmt(cx)},{fmt(y0 + h * 0.32)} l-14,-10",
                   stroke=INK, stroke_width=4, stroke_linecap="round")
        else:
            s.rect(cx - w * 0.2, y0 + h * 0.2, w * 0.4, h * 0.3, fill="#050505")
    elif kind in ("tank", "tank_open"):
        s.path(poly([(x0 + 10, y0 + h * 0.2), (x0 + w - 10, y0 + h * 0.2), (x0 + w - 30, y0 + h), (x0 + 30, y0 + h)]),
               fill=s.lin(0, y0, 0, y0 + h, [(0, "#4a3a2c"), (1, "#1a140e")]), **rim)
        s.ellipse(cx, y0 + h * 0.2, w / 2 - 10, h * 0.1, fill=WATER if kind == "tank_open" else "#2a2018")
        if kind == "tank":
            for k in range(9):
                s.ellipse(x0 + 20 + k * (w - 40) / 8, y0 + h * 0.22 + (k % 2) * 6, 12, 7, fill="none", stroke="#7a746a",
                          stroke_width=4)
    elif kind in ("tap", "tap_wet"):
        s.path(f"M{fmt(cx - w * 0.2)},{fmt(y0 + h)} V{fmt(y0 + h * 0.3)} H{fmt(cx + w * 0.3)} V{fmt(y0 + h * 0.45)}",
               fill="none", stroke="#5a5a58", stroke_width=10, stroke_linejoin="round")
        s.rect(cx - w * 0.3, y0 + h * 0.15, w * 0.3, h * 0.1, fill="#6a6a66")
        if kind == "tap_wet":
            s.ellipse(cx + w * 0.3, y0 + h * 0.6, 4, 8, fill="#a8c0c8", fill_opacity=0.7)
    elif kind.startswith("basin"):
        s.ellipse(cx, cy + h * 0.15, w * 0.48, h * 0.3, fill="#2a2420", **rim)
        s.ellipse(cx, cy, w * 0.42, h * 0.16, fill="#4a4640")
        if kind == "basin_smoke":
            s.ellipse(cx, cy, w * 0.3, h * 0.1, fill="#7aa0a0", fill_opacity=0.5)
            for k in range(3):
                s.path(brush([(cx - 30 + k * 30, cy), (cx - 40 + k * 30, cy - h * 0.3), (cx - 20 + k * 30, y0)], 6, (0.3, 1, 0.1)),
                       fill="#9ab", fill_opacity=0.25)
    elif kind in ("heartlock", "wall", "gate", "snowgate", "door_locked", "blackdoor"):
        s.rect(x0 + 6, y0 + 6, w - 12, h - 12, fill="#1a1612" if kind != "blackdoor" else "#050505", **rim)
        if kind == "wall":
            for k in range(int(h // 30)):
                s.path(f"M{fmt(x0 + 6)},{fmt(y0 + 20 + k * 30)} H{fmt(x0 + w - 6)}", stroke="#2e2a24", stroke_width=2)
        if kind in ("gate", "snowgate"):
            s.path(f"M{fmt(cx)},{fmt(y0 + 6)} V{fmt(y0 + h - 6)}", stroke="#050505", stroke_width=4)
            for dx in (-24, 24):
                s.circle(cx + dx, cy, 8, fill="none", stroke=GOLD, stroke_width=3)
            if kind == "snowgate":
                s.path(f"M{fmt(x0)},{fmt(y0 + 8)} q{fmt(w / 2)},-20 {fmt(w)},0", fill="none", stroke="#eeeeea", stroke_width=10,
                       stroke_linecap="round")
                s.path(smooth_closed([(cx - 30, y0 + h), (cx - 26, y0 + h - 60), (cx, y0 + h - 90), (cx + 26, y0 + h - 60),
                                      (cx + 30, y0 + h)]), fill=VERM2, fill_opacity=0.8)
        if kind == "heartlock":
            for k, col in enumerate((VERM, "#c9a23a", "#3a5a8a")):
                hx, hy = cx + (-40, 40, 0)[k], cy + (-10, -10, 50)[k]
                s.path(ui.heart_path(hx, hy, 34), fill=col, fill_opacity=0.85)
        if kind == "door_locked":
            s.rect(cx + w * 0.15, cy, 14, 20, fill="#6a5030")
            s.rect(cx + w * 0.15 + 3, cy + 14, 8, 8, fill=VERM)
    elif kind in ("footprints", "snowprints"):
        for k in range(5):
            fx = x0 + 20 + k * (w - 40) / 4
            fy = cy + (8 if k % 2 else -8)
            s.ellipse(fx, fy, 9, 14, fill="#a8c0c8" if kind == "footprints" else "#8a8a90", fill_opacity=0.45,
                      transform=f"rotate(-70 {fmt(fx)} {fmt(fy)})")
    elif kind in RED_KINDS:
        if kind == "ribbon":
            s.path(brush([(cx, y0), (cx + 8, cy), (cx - 6, y0 + h)], 6, (0.8, 1, 0.4)), fill=VERM)
        elif kind == "redshoe":
            redshoe(s, x0, y0, w, h, cx, cy)
        elif kind == "handprint":
            s.path(blob(g, cx, cy + 6, w * 0.25, h * 0.22, 0.2, 8), fill=BLOOD, fill_opacity=0.5)
            for k in range(5):
                a = -2.5 + k * 0.45
                s.ellipse(cx + math.cos(a) * w * 0.38, cy + 6 + math.sin(a) * h * 0.4, 5, 9, fill=BLOOD, fill_opacity=0.5)
        else:
            s.path(blob(g, cx, cy, w * 0.4, h * 0.35, 0.2, 8), fill=VERM, fill_opacity=0.75)
    elif kind in ("goddess", "goddess_band"):
        s.path(smooth_closed([(cx, y0 + 10), (cx + w * 0.18, y0 + h * 0.18), (cx + w * 0.45, y0 + h), (cx - w * 0.45, y0 + h),
                              (cx - w * 0.18, y0 + h * 0.18)]), fill=s.lin(0, y0, 0, y0 + h, [(0, "#8a2a22"), (1, "#3a100e")]))
        s.ellipse(cx, y0 + h * 0.16, w * 0.14, h * 0.1, fill="#c8bca0")
        for dx in (-10, 10):
            s.circle(cx + dx, y0 + h * 0.15, 3.5, fill=INK)
        if kind == "goddess_band":
            s.path(poly([(cx - 30, y0 + h * 0.82), (cx + 30, y0 + h * 0.82), (cx, y0 + h * 0.95)]), fill=VERM, stroke=GLOW,
                   stroke_width=2)
    else:
        # generic furniture: a dark block with a rim of light and a wash
        s.path(rounded_rect(x0 + 6, y0 + 6, w - 12, h - 12, min(w, h) * 0.12), fill=body, **rim)
        ink_wash(s, "f" + kind + seed, x0 + 10, y0 + 10, x0 + w - 10, y0 + h - 10, "#4a4640", 4, (0.1, 0.2), (10, 40), 0.5)
        if kind in LIT_KINDS:
            s.circle(cx, y0 + h * 0.3, min(w, h) * 0.12, fill=GLOW, fill_opacity=0.7)


def redshoe(s, x0, y0, w, h, cx, cy):
    """A child's padded cotton shoe, red, lying on its side, toe to the
    right: a thick white cloth sole, the quilted upper, a darker toe cap with
    a little flower stitched on it, the opening black; still wet."""
    k = w / 80
    def P(x, y):
        return (x0 + x * k, y0 + y * k)
    s.ellipse(cx + 2 * k, y0 + 52 * k, 36 * k, 6 * k, fill="#000", fill_opacity=0.5, filter=s.blur(2.5 * k))
    sole = smooth_closed([P(6, 44), P(40, 47), P(72, 44), P(78, 38), P(74, 40), P(40, 42), P(8, 39)])
    s.path(sole, fill="#d8cfbc", stroke="#5a5040", stroke_width=1)
    for i in range(9):  # the sole's stitching
        x, y = P(10 + i * 7.5, 43.5)
        s.circle(x, y, 0.7 * k, fill="#5a5040")
    upper = smooth_closed([P(8, 40), P(6, 24), P(16, 12), P(34, 10), P(48, 16), P(66, 22), P(77, 32), P(72, 40), P(40, 41)])
    s.path(upper, fill=s.lin(0, y0 + 8 * k, 0, y0 + 42 * k, [(0, "#d8473a"), (0.55, VERM), (1, "#5a1410")]))
    for i in range(4):  # the quilting
        a1, a2 = P(12 + i * 10, 14), P(16 + i * 12, 40)
        s.path(f"M{fmt(a1[0])},{fmt(a1[1])} L{fmt(a2[0])},{fmt(a2[1])}", stroke="#5a1410", stroke_width=1.1 * k, stroke_opacity=0.55)
    cap = smooth_closed([P(50, 18), P(66, 22), P(77, 32), P(72, 40), P(54, 40), P(48, 30)])
    s.path(cap, fill="#8a2018")
    fx, fy = P(62, 31)
    for i in range(5):  # the stitched flower
        a = i * 1.2566
        s.circle(fx + math.cos(a) * 3.2 * k, fy + math.sin(a) * 3.2 * k, 1.9 * k, fill="#e8c070", fill_opacity=0.85)
    s.circle(fx, fy, 1.4 * k, fill="#2a6a4a")
    op = smooth_closed([P(10, 20), P(18, 13), P(32, 12), P(40, 17), P(30, 20), P(16, 23)])
    s.path(op, fill="#120606")  # the opening
    s.path(f"M{fmt(P(10, 20)[0])},{fmt(P(10, 20)[1])} Q{fmt(P(24, 8)[0])},{fmt(P(24, 8)[1])} {fmt(P(40, 17)[0])},{fmt(P(40, 17)[1])}",
           fill="none", stroke="#f0b0a0", stroke_width=1.2 * k, stroke_opacity=0.5)  # the binding caught by the light
    s.ellipse(cx - 10 * k, y0 + 22 * k, 14 * k, 5 * k, fill="#fff", fill_opacity=0.18, filter=s.blur(2 * k))  # wet sheen
    s.ellipse(cx + 4 * k, y0 + 50 * k, 30 * k, 3.5 * k, fill="#a8c0c8", fill_opacity=0.22, filter=s.blur(1.2 * k))  # the wet it left
    s.path(f"M{fmt(P(30, 49.5)[0])},{fmt(P(30, 49.5)[1])} h{fmt(14 * k)}", stroke="#dfe8ec", stroke_width=0.8 * k, stroke_opacity=0.5)


def events_of_map(c, index):
    m = c.maps[index]
    return [int(n) for n in m["normalEvent"].split("|")] if m["normalEvent"] else []


def icons_of_map(c, index):
    """(kind, x, y, w, h) of each drawn object of the map, in event order,
    at its place on the screen."""
    for n in events_of_map(c, index):
        icon = chapter1.ICONS.get(n)
        if icon:
            kind, w, h = icon
            x, y = to_screen(_pos(c, n))
            yield kind, x, y, w, h


# --- maps -----------------------------------------------------------------------

def map_picture(c, index):
    look = looks.look(index, ROOM_LIGHT.get(index, []))
    s = Svg(W, H, f"M{index}")
    s.rect(0, 0, W, H, fill=INK)
    paint.scene_begin(s, look)
    maps.BACK[index](s)
    drawn = []
    for kind, x, y, w, h in icons_of_map(c, index):
        # the furniture itself lives in the map; changing objects come as
        # icons. Several events may share one piece (one per story step):
        # it is drawn once.
        if kind in FIXED_IN_MAP and (kind, x, y) not in [d[:3] for d in drawn]:
            drawn.append((kind, x, y, w, h))
            prop(s, kind, x, y, w, h, str(index))
    if index in maps.FRONT:
        maps.FRONT[index](s)
    paint.scene_end(s)
    # light falls on each thing the player may touch, furniture or not
    pools = []
    for kind, x, y, w, h in icons_of_map(c, index):
        if any(abs(x - p[0]) < 1 and abs(y - p[1]) < 1 for p in pools):
            continue
        pools.append((x, y, w * 0.62 + 18, h * 0.62 + 18, look.accent if kind in LIT_KINDS else look.object_light, look.pool))
    paint.light_map(s, look, pools)
    paint.shafts_in_air(s, look)
    paint.key_lights(s, look)
    paint.fog(s, look)
    paint.wash(s, look)
    paint.grain(s, look)
    paint.vignette(s)
    scenes.item_bar_calm(s)
    return s


# Objects drawn into the map picture (their icon is only a faint highlight).
FIXED_IN_MAP = {"stone", "boat", "strips", "well", "woodpile", "block", "oil_lamp", "bookshelf", "reels", "coat",
                "desk", "cabinet", "safe", "stove", "apron", "kitchengod", "waterjar", "window_paper", "ricebin",
                "cupboard", "benches", "posters", "lanelamp", "fortunetable", "censer", "plaque", "couplet", "chair",
                "wardrobe", "schoolbag", "mirror", "bed", "dollcase", "calendar", "doorframe", "photowall", "desklamp",
                "lamp", "candle", "logbook"}


def _pos(c, n):
    x, y = c.map_events[n]["showPos"].split(",")
    return float(x), float(y)


# Where a lit object's light comes from, as fractions of its box from the
# centre, and the glow's radius in pixels. Only objects lit on every visit
# belong here: the overlay does not change with the story.
LIGHT_SPOTS = {
    "lamp": [(0, 0, 260, 0.4)], "lanterns": [(-0.3, 0.05, 170, 0.22), (0.3, 0.05, 170, 0.22)],
    "lanterns_snow": [(-0.3, 0.05, 170, 0.2), (0.3, 0.05, 170, 0.2)], "candle": [(0, -0.4, 200, 0.35)],
    "lanelamp": [(0, -0.35, 240, 0.35)], "oil_lamp": [(0, 0.12, 200, 0.3)], "desklamp": [(0, 0, 230, 0.3)],
}
# Light that belongs to the room rather than to an object: (x, y, radius,
# colour, strength, vertical squash).
ROOM_LIGHT = {
    1001: [(170, 1180, 160, "#d8d0b4", 0.06, 2.0)],
    1002: [(360, 1120, 260, AMBER, 0.08, 0.3)],
    1003: [(360, 540, 110, AMBER, 0.12, 1.0), (360, 800, 420, "#d8d0b4", 0.05, 1.4)],
    1004: [(360, 760, 300, AMBER, 0.1, 1.0)],
    1005: [(320, 470, 200, "#d8d0b4", 0.12, 1.0), (320, 900, 220, "#d8d0b4", 0.05, 0.4)],
    1006: [(130, 560, 260, AMBER, 0.06, 1.5)],
    1007: [(360, 330, 170, "#d8d0b4", 0.1, 1.0), (490, 880, 260, AMBER, 0.08, 0.5)],
    1008: [(400, 550, 220, "#d8d0b4", 0.12, 1.0), (400, 880, 260, "#d8d0b4", 0.04, 0.4)],
    1009: [(360, 560, 200, "#d8d0b4", 0.08, 0.8)],
    1010: [(360, 680, 300, "#d8d0b4", 0.1, 0.8)],
    1011: [(360, 620, 300, AMBER, 0.12, 1.2)],
    1012: [(360, 1200, 380, "#e8ecee", 0.06, 0.5), (360, 860, 200, AMBER, 0.05, 1.0)],
}


def light_picture(c, index):
    s = Svg(W, H, f"L{index}")
    for x, y, r, col, op, squash in ROOM_LIGHT.get(index, []):
        s.ellipse(x, y, r, r * squash, fill=s.rad(x, y, r, [(0, col, op), (0.5, col, op * 0.4), (1, col, 0)]))
    for kind, x, y, w, h in icons_of_map(c, index):
        for fx, fy, r, op in LIGHT_SPOTS.get(kind, ()):
            lx, ly = x + fx * w, y + fy * h
            s.circle(lx, ly, r, fill=s.rad(lx, ly, r, [(0, GLOW, op), (0.3, AMBER, op * 0.45), (1, AMBER, 0)]))
    return s


# Margin round an event icon for its glow; the icon's canvas is the
# object's tap area, so this and the data's sizes fix it.
ICON_PAD = 24


def icon_picture(c, n):
    kind, w, h = chapter1.ICONS[n]
    pad = ICON_PAD
    s = Svg(w + pad * 2, h + pad * 2, f"E{n}")
    cx, cy = w / 2 + pad, h / 2 + pad
    if kind in FIXED_IN_MAP:
        # a faint sheen over furniture the map already shows: the tap target
        s.ellipse(cx, cy, w * 0.55, h * 0.55, fill=s.rad(cx, cy, max(w, h) * 0.55, [(0, BONE, 0.1), (0.7, BONE, 0.04),
                                                                                     (1, BONE, 0)]))
    else:
        prop(s, kind, cx, cy, w, h, str(n), glow=True)
    return s


# --- story pictures, the small map, portraits, phone ----------------------------

def story_picture(n):
    if n in stills.STILLS:
        return stills.STILLS[n]()
    # a still with no drawing of its own yet: a dark wash, never a blank
    s = Svg(W, H, f"S{n}")
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H, [(0, "#0c0e10"), (0.5, "#262b30"), (1, "#060708")]))
    scenes.vignette(s, 0.85)
    return s


def small_map_water():
    return stills.water_surface()


# --- assembly ------------------------------------------------------------------

# Every speaker's portrait of chapter one; the portraits are painted by
# tools/art/story/painted_portraits.py (the living, the ferryman and the
# washerwoman) and figure_portraits.py (cut from the figures the player meets).
NPCS = [("周远", 1), ("周远", 2), ("小满", 1), ("小满", 2), ("老艄公", 1), ("洗衣婆", 1), ("无脸孩子", 1)]


def sprites(c):
    """Every chapter-one sprite as (atlas, name, draw), draw() giving the
    Svg. The riverside map, its light, the ferry lamp and item 1 are the
    style examples drawn by make_ui.py and are not listed."""
    for index in sorted(c.maps):
        if index == 1000 or not 1000 <= index < 2000:  # the later chapters draw their own
            continue
        yield "MapImage", str(index), lambda i=index: map_picture(c, i)
        yield "LightImage", str(index), lambda i=index: light_picture(c, i)
    for n in sorted(chapter1.ICONS):
        if n == 1001:
            continue
        yield "EventIcon", str(n), lambda n=n: icon_picture(c, n)
    # Item icons, hint pages and the phone's pictures are drawn by
    # tools/art/puzzles/items.py, hints.py and phone.py.
    for n in sorted({r["showImage"] for r in c.auto_events.values() if r["showImage"] != -1}):
        yield "StoryImage", str(n), lambda n=n: story_picture(n)
    # Small map 1 (the drowned face under the flowers) is drawn by tools/art/story/drowned.py.


def main():
    import make_art
    import pipeline
    chosen = [make_art.sprite(atlas, name, draw) for atlas, name, draw in sprites(build_data.build())]
    written, unchanged, removed = pipeline.write(chosen)
    print(f"{len(chosen)} chapter-one sprites: {written} written, {unchanged} unchanged")
    return 0


if __name__ == "__main__":
    sys.exit(main())

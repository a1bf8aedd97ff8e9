"""Chapter one's furniture and fixed objects, each drawn as what it is.

`draw(s, kind, cx, cy, w, h, seed)` draws object `kind` filling a w x h box
centred at (cx, cy) and returns True, or returns False for a kind it does
not know (the caller then draws its own). Objects are dark silhouettes first:
a body in ink-brown wood, one edge caught by cold paper light from above,
and only lamps and candles carry the warm accent.
"""

import math

from make_ui import AMBER, BONE, GLOW, GOLD, INK, PAPER, PAPER2, PAPER3, VERM, VERM2, WATER, lantern
from svgkit import blob, brush, fmt, poly, rng, rounded_rect, smooth_closed

from pipeline import BRUSH, KAI, SERIF

WOOD = "#241a13"
WOOD_D = "#120d0a"
EDGE = "#8a7654"
STONE = "#3a3d40"


def letters(s, x, y, text, family, size, col=INK, op=0.9, vertical=True, blur=0, anchor="middle", weight=None):
    """Real lettering in an installed typeface: top to bottom from (x, y)
    when vertical (x is the column's centre), else a line centred on x.
    `blur` softens it (rain-washed ink, a carving seen in the dark)."""
    kw = {"fill_opacity": fmt(op)}
    if blur:
        kw["filter"] = s.blur(blur)
    if vertical:
        # a vertical column: one character under the other, centred on x
        for k, ch in enumerate(text):
            s.lettering(x, y + size * (k + 0.88) * 1.08, ch, family, size, col, anchor="middle", weight=weight, **kw)
        return
    s.lettering(x, y + size * 0.88, text, family, size, col, anchor=anchor, weight=weight, **kw)


def _wood(s, x, y, w, h, r=3, top=WOOD, bottom=WOOD_D, edge=0.35):
    s.path(rounded_rect(x, y, w, h, min(r, w / 2, h / 2)), fill=s.lin(0, y, 0, y + h, [(0, top), (1, bottom)]),
           stroke="#050403", stroke_width=1.5)
    if edge:
        s.path(f"M{fmt(x + r)},{fmt(y + 1.5)} H{fmt(x + w - r)}", stroke=EDGE, stroke_width=1.6, stroke_opacity=fmt(edge),
               stroke_linecap="round")


def _grain(s, g, x, y, w, h, n=4, op=0.25):
    for _ in range(n):
        yy = y + g.uniform(0.1, 0.9) * h
        s.path(f"M{fmt(x + w * 0.05)},{fmt(yy)} q{fmt(w * 0.3)},{fmt(g.uniform(-3, 3))} {fmt(w * 0.9)},{fmt(g.uniform(-2, 2))}",
               fill="none", stroke="#3e2e22", stroke_width=1, stroke_opacity=fmt(op))


def _shadow(s, cx, y, w):
    s.ellipse(cx, y, w * 0.55, max(6, w * 0.06), fill=s.rad(cx, y, w * 0.55, [(0, "#000", 0.55), (1, "#000", 0)]))


def _legs(s, x0, x1, y, h, wdt=7):
    for x in (x0, x1):
        s.rect(x, y, wdt, h, fill=WOOD_D, stroke="#050403", stroke_width=1)


def table(s, g, x0, y0, w, h, cx, cy, top_y=None):
    """A square offering or kitchen table: thick top, apron, four legs."""
    ty = y0 + h * 0.2 if top_y is None else top_y
    _shadow(s, cx, y0 + h, w)
    _legs(s, x0 + w * 0.06, x0 + w * 0.94 - 9, ty + 12, y0 + h - ty - 12, 9)
    _legs(s, x0 + w * 0.16, x0 + w * 0.84 - 7, ty + 12, (y0 + h - ty - 12) * 0.9, 7)
    s.rect(x0 + w * 0.06, ty + 10, w * 0.88, h * 0.08, fill="#1a120d")
    _wood(s, x0, ty, w, 14, 2, "#3a2a1e", "#1c140e", 0.45)
    _grain(s, g, x0, ty, w, 12, 2)


def desk(s, g, x0, y0, w, h, cx, cy):
    _shadow(s, cx, y0 + h, w)
    ty = y0 + h * 0.12
    # two drawer pedestals and a top
    for px in (x0 + w * 0.04, x0 + w * 0.7):
        _wood(s, px, ty + 16, w * 0.26, h * 0.82, 2)
        for k in range(3):
            yy = ty + 26 + k * h * 0.26
            s.rect(px + 8, yy, w * 0.26 - 16, h * 0.2, fill="none", stroke="#4a3626", stroke_width=1.5, stroke_opacity=0.7)
            s.rect(px + w * 0.13 - 8, yy + h * 0.09, 16, 5, fill="#6f5a36")
    s.rect(x0 + w * 0.3, ty + 16, w * 0.4, h * 0.2, fill="#1a120d")
    s.rect(x0 + w * 0.46, ty + 28, w * 0.08, 10, fill="#6f5a36")
    _wood(s, x0, ty, w, 18, 3, "#3e2c1f", "#1c140e", 0.5)
    # papers and an ink stone on the top
    s.path(poly([(cx - w * 0.3, ty + 2), (cx - w * 0.12, ty - 2), (cx - w * 0.1, ty + 6), (cx - w * 0.28, ty + 9)]), fill=PAPER2,
           fill_opacity=0.5)
    s.rect(cx + w * 0.08, ty - 8, w * 0.1, 8, fill="#101214", rx=2)


def cabinet(s, g, x0, y0, w, h, cx, cy, doors=2):
    """A tall cabinet: top drawers, paired doors with round brass pulls."""
    _shadow(s, cx, y0 + h, w)
    _wood(s, x0 + 4, y0 + 10, w - 8, h - 16, 3)
    s.rect(x0, y0 + 4, w, 12, fill="#3a2a1e", stroke="#050403", stroke_width=1.5)
    s.path(f"M{fmt(x0 + 2)},{fmt(y0 + 5)} H{fmt(x0 + w - 2)}", stroke=EDGE, stroke_width=1.5, stroke_opacity=0.45)
    dy = y0 + 24
    s.rect(x0 + 14, dy, w - 28, h * 0.12, fill="none", stroke="#4a3626", stroke_width=1.6)
    s.circle(cx, dy + h * 0.06, 4, fill="#6f5a36")
    top = dy + h * 0.16
    bot = y0 + h - 22
    dw = (w - 28) / doors
    for k in range(doors):
        x = x0 + 14 + k * dw
        s.rect(x + 2, top, dw - 4, bot - top, fill="#1a130e", stroke="#4a3626", stroke_width=1.6)
        s.rect(x + 10, top + 10, dw - 20, bot - top - 20, fill="none", stroke="#33261b", stroke_width=1.2)
        s.circle(x + (dw - 10 if k == 0 else 10), (top + bot) / 2, 5, fill="none", stroke=GOLD, stroke_width=2, stroke_opacity=0.7)
    for x in (x0 + 8, x0 + w - 16):
        s.rect(x, y0 + h - 10, 8, 10, fill=WOOD_D)


def bookshelf(s, g, x0, y0, w, h, cx, cy):
    _shadow(s, cx, y0 + h, w)
    _wood(s, x0, y0, w, h, 2)
    rows = 5
    rh = (h - 24) / rows
    for r in range(rows):
        y = y0 + 12 + r * rh
        s.rect(x0 + 8, y, w - 16, rh - 6, fill="#0b0807")
        x = x0 + 10
        while x < x0 + w - 20:
            bw = g.uniform(8, 16)
            bh = rh - 8 - g.uniform(0, 14)
            col = g.choice(("#2e2a24", "#3a3226", "#26221c", "#4a3a28", "#2a2e30"))
            if g.random() < 0.12:
                s.path(poly([(x, y + rh - 7), (x + bw, y + rh - 7), (x + bw + bh * 0.35, y + rh - 7 - bh), (x + bh * 0.35, y + rh - 7 - bh)]),
                       fill=col)
                x += bw + bh * 0.35
            else:
                s.rect(x, y + rh - 7 - bh, bw, bh, fill=col, stroke="#0b0807", stroke_width=0.8)
                x += bw + 1
        s.path(f"M{fmt(x0 + 8)},{fmt(y + rh - 6)} H{fmt(x0 + w - 8)}", stroke=EDGE, stroke_width=1.2, stroke_opacity=0.3)


def bed(s, g, x0, y0, w, h, cx, cy):
    """A canopy bed: posts, a dark valance, curtains tied back, a quilt."""
    _shadow(s, cx, y0 + h, w)
    base = y0 + h * 0.62
    s.rect(x0 + 4, y0, 12, h, fill=WOOD_D)
    s.rect(x0 + w - 16, y0, 12, h, fill=WOOD_D)
    s.rect(x0, y0, w, 18, fill="#2a1e16", stroke="#050403", stroke_width=1.5)
    s.path(f"M{fmt(x0)},{fmt(y0 + 1)} H{fmt(x0 + w)}", stroke=EDGE, stroke_width=1.5, stroke_opacity=0.4)
    # valance with a scalloped hem
    d = f"M{fmt(x0 + 8)},{fmt(y0 + 18)} H{fmt(x0 + w - 8)} V{fmt(y0 + 36)}"
    n = 7
    for k in range(n):
        xa = x0 + w - 8 - (k + 0.5) * (w - 16) / n
        xb = x0 + w - 8 - (k + 1) * (w - 16) / n
        d += f" Q{fmt(xa)},{fmt(y0 + 48)} {fmt(xb)},{fmt(y0 + 36)}"
    s.path(d + "Z", fill="#3a1a16")
    # back panel and the sleeping space
    s.rect(x0 + 16, y0 + 36, w - 32, base - y0 - 36, fill=s.lin(0, y0, 0, base, [(0, "#1a0e0c"), (1, "#2a1a14")]))
    for k in range(4):
        s.path(f"M{fmt(x0 + 30 + k * (w - 60) / 3)},{fmt(y0 + 50)} v{fmt(base - y0 - 60)}", stroke="#120a08", stroke_width=2)
    # curtains, gathered to the posts
    for side in (0, 1):
        xp = x0 + 16 if side == 0 else x0 + w - 16
        sx = 1 if side == 0 else -1
        s.path(f"M{fmt(xp)},{fmt(y0 + 30)} L{fmt(xp + sx * w * 0.26)},{fmt(y0 + 34)} Q{fmt(xp + sx * w * 0.12)},{fmt(y0 + h * 0.3)} "
               f"{fmt(xp + sx * 12)},{fmt(base - 14)} L{fmt(xp)},{fmt(base)} Z", fill="#8a8272", fill_opacity=0.5)
        s.path(f"M{fmt(xp + sx * w * 0.1)},{fmt(y0 + 40)} Q{fmt(xp + sx * w * 0.07)},{fmt(y0 + h * 0.3)} {fmt(xp + sx * 6)},{fmt(base - 20)}",
               fill="none", stroke="#4a4438", stroke_width=1.5, stroke_opacity=0.6)
        s.path(f"M{fmt(xp + sx * 4)},{fmt(base - h * 0.18)} q{fmt(sx * 10)},6 {fmt(sx * 2)},14", fill="none", stroke=VERM2,
               stroke_width=3)
    # pillow, folded quilt, bed frame
    s.path(rounded_rect(x0 + 24, base - 26, w * 0.22, 22, 8), fill="#8a8270", fill_opacity=0.8)
    s.path(rounded_rect(x0 + w * 0.5, base - 30, w * 0.36, 28, 6), fill="#4a3a30")
    s.path(f"M{fmt(x0 + w * 0.5)},{fmt(base - 16)} H{fmt(x0 + w * 0.86)}", stroke="#2a201a", stroke_width=2)
    _wood(s, x0, base, w, h * 0.14, 2, "#33251b", "#1a120d", 0.45)
    s.rect(x0 + 8, base + h * 0.14, w - 16, h * 0.22, fill="#100c09")
    for k in range(5):
        s.rect(x0 + 20 + k * (w - 40) / 5 + 4, base + h * 0.17, (w - 40) / 5 - 8, h * 0.14, fill="none", stroke="#2e2118",
               stroke_width=1.4)


def wardrobe(s, g, x0, y0, w, h, cx, cy):
    cabinet(s, g, x0, y0, w, h, cx, cy)
    # the door left ajar: a thin red sleeve in the gap
    s.path(f"M{fmt(cx - 2)},{fmt(y0 + h * 0.3)} L{fmt(cx + 5)},{fmt(y0 + h * 0.3)} L{fmt(cx + 5)},{fmt(y0 + h * 0.8)} "
           f"L{fmt(cx - 2)},{fmt(y0 + h * 0.8)}Z", fill="#050404")
    s.path(f"M{fmt(cx)},{fmt(y0 + h * 0.42)} q4,30 0,60", fill="none", stroke=VERM2, stroke_width=3)


def dollcase(s, g, x0, y0, w, h, cx, cy, open_=False):
    """A glass-fronted case of nesting dolls, a clay money box on top."""
    _shadow(s, cx, y0 + h, w)
    top = y0 + h * 0.22
    # clay money pot on top, slot sealed with red paper
    s.path(smooth_closed([(cx - 30, top), (cx - 34, top - 26), (cx - 14, top - 50), (cx + 14, top - 50), (cx + 34, top - 26),
                          (cx + 30, top)]), fill="#5a4030", stroke="#1a100a", stroke_width=1.5)
    s.rect(cx - 10, top - 50, 20, 5, fill=VERM)
    _wood(s, x0, top, w, h - (top - y0), 3)
    gx, gy, gw, gh = x0 + 12, top + 14, w - 24, h - (top - y0) - 40
    s.rect(gx, gy, gw, gh, fill="#0c0f11")
    for r in range(2):
        yy = gy + gh * (0.48 + r * 0.5) - 4
        s.path(f"M{fmt(gx)},{fmt(yy)} H{fmt(gx + gw)}", stroke="#3a2a1e", stroke_width=4)
        for k in range(3):
            dx = gx + gw * (0.2 + k * 0.3)
            sz = 1 - k * 0.2
            s.ellipse(dx, yy - 26 * sz, 12 * sz, 26 * sz, fill="#6a2a22" if (r + k) % 2 else "#5a4a3a")
            s.circle(dx, yy - 46 * sz, 7 * sz, fill="#8a7a66")
    if open_:
        s.path(poly([(gx, gy), (gx - 16, gy + 10), (gx - 16, gy + gh - 10), (gx, gy + gh)]), fill="#6b7a80", fill_opacity=0.25,
               stroke=EDGE, stroke_width=1.2, stroke_opacity=0.5)
    else:
        s.path(f"M{fmt(gx + 10)},{fmt(gy + 10)} L{fmt(gx + gw * 0.4)},{fmt(gy + gh * 0.5)}", stroke=BONE, stroke_width=2,
               stroke_opacity=0.18)
        s.path(f"M{fmt(cx)},{fmt(gy)} V{fmt(gy + gh)}", stroke="#2a1e16", stroke_width=3)


def cupboard(s, g, x0, y0, w, h, cx, cy):
    """The dish cupboard: open shelves of stacked bowls over shut doors."""
    _shadow(s, cx, y0 + h, w)
    _wood(s, x0, y0, w, h, 3)
    s.rect(x0 - 6, y0, w + 12, 12, fill="#3a2a1e", stroke="#050403", stroke_width=1.5)
    sh = h * 0.5
    s.rect(x0 + 12, y0 + 18, w - 24, sh, fill="#0b0807")
    for r in range(2):
        yy = y0 + 18 + sh * (r + 1) / 2 - 4
        s.path(f"M{fmt(x0 + 12)},{fmt(yy)} H{fmt(x0 + w - 12)}", stroke="#3a2a1e", stroke_width=5)
        for k in range(3):
            bx = x0 + 30 + k * (w - 60) / 2.4
            for j in range(3 - (k + r) % 2):
                s.ellipse(bx + 18, yy - 6 - j * 9, 22, 5, fill="#b8b0a0" if j % 2 == 0 else "#8a8478", stroke="#2a2620",
                          stroke_width=1)
    cabinet_doors = y0 + 26 + sh
    dw = (w - 24) / 2
    for k in range(2):
        x = x0 + 12 + k * dw
        s.rect(x + 2, cabinet_doors, dw - 4, y0 + h - cabinet_doors - 12, fill="#1a130e", stroke="#4a3626", stroke_width=1.5)
        s.circle(x + (dw - 12 if k == 0 else 12), cabinet_doors + 40, 4, fill="#6f5a36")


def safe(s, g, x0, y0, w, h, cx, cy):
    _shadow(s, cx, y0 + h, w)
    s.path(rounded_rect(x0 + 6, y0 + 10, w - 12, h - 16, 6), fill=s.lin(x0, 0, x0 + w, 0, [(0, "#2e3236"), (1, "#14171a")]),
           stroke="#050505", stroke_width=2)
    s.path(rounded_rect(x0 + 16, y0 + 20, w - 32, h - 38, 4), fill="none", stroke="#4a5056", stroke_width=2)
    s.circle(cx + 6, cy - 6, min(w, h) * 0.16, fill="#1a1c1e", stroke="#7a7a72", stroke_width=3)
    for k in range(12):
        a = k * math.pi / 6
        r = min(w, h) * 0.16
        s.path(f"M{fmt(cx + 6 + math.cos(a) * r * 0.7)},{fmt(cy - 6 + math.sin(a) * r * 0.7)} L{fmt(cx + 6 + math.cos(a) * r)},"
               f"{fmt(cy - 6 + math.sin(a) * r)}", stroke="#9a968a", stroke_width=1)
    s.rect(x0 + w - 34, cy + 14, 8, 30, fill="#6a6a62", rx=3)
    s.path(f"M{fmt(x0 + 10)},{fmt(y0 + 12)} H{fmt(x0 + w - 10)}", stroke=BONE, stroke_width=1.5, stroke_opacity=0.3)


def stove(s, g, x0, y0, w, h, cx, cy):
    """A brick and plaster kitchen range: two wok holes, a firebox mouth."""
    _shadow(s, cx, y0 + h, w)
    top = y0 + h * 0.25
    s.path(poly([(x0, top), (x0 + w, top), (x0 + w - 6, y0 + h), (x0 + 6, y0 + h)]), fill=s.lin(0, top, 0, y0 + h, [(0, "#4a4640"), (1, "#1c1a18")]),
           stroke="#0a0908", stroke_width=1.5)
    for k in range(4):
        yy = top + 20 + k * (h * 0.18)
        s.path(f"M{fmt(x0 + 8)},{fmt(yy)} H{fmt(x0 + w - 8)}", stroke="#2a2622", stroke_width=1.5, stroke_opacity=0.6)
    s.rect(x0 - 4, top - 10, w + 8, 14, fill="#5a5650", stroke="#0a0908", stroke_width=1.5)
    for k in range(2):
        wx = x0 + w * (0.3 + k * 0.42)
        s.ellipse(wx, top - 10, w * 0.17, 10, fill="#0a0a0a")
        s.path(f"M{fmt(wx - w * 0.16)},{fmt(top - 12)} A{fmt(w * 0.16)},{fmt(w * 0.08)} 0 0 1 {fmt(wx + w * 0.16)},{fmt(top - 12)}",
               fill="#1e1e20", stroke="#3a3a3a", stroke_width=1.5)
        s.rect(wx - 5, top - 14 - w * 0.08, 10, 6, fill="#3a2a1e")
    mx, my = x0 + w * 0.3, y0 + h * 0.74
    s.path(f"M{fmt(mx - 26)},{fmt(y0 + h - 6)} V{fmt(my)} A26,26 0 0 1 {fmt(mx + 26)},{fmt(my)} V{fmt(y0 + h - 6)}Z", fill="#050404")
    s.ellipse(mx, y0 + h - 12, 18, 6, fill=AMBER, fill_opacity=0.12)


def kitchengod(s, g, x0, y0, w, h, cx, cy):
    """The stove god's print: paper on the wall, a smoke-black face, a red
    mouth; a small shelf beneath with a cup."""
    s.rect(x0 + 10, y0 + 6, w - 20, h - 34, fill=PAPER3, fill_opacity=0.7, stroke="#1a140e", stroke_width=2)
    s.rect(x0 + 18, y0 + 14, w - 36, h - 50, fill=s.lin(0, y0, 0, y0 + h, [(0, "#1a1612"), (1, "#4a3a2a")]))
    s.ellipse(cx, y0 + h * 0.34, w * 0.16, h * 0.13, fill="#0b0a09")
    s.ellipse(cx, y0 + h * 0.4, 5, 3, fill=VERM)
    s.path(f"M{fmt(cx - w * 0.24)},{fmt(y0 + h - 36)} Q{fmt(cx)},{fmt(y0 + h * 0.45)} {fmt(cx + w * 0.24)},{fmt(y0 + h - 36)}Z",
           fill="#5a1a16", fill_opacity=0.8)
    for dx in (-1, 1):
        s.rect(cx + dx * (w / 2 - 6) - 4, y0 + 2, 8, h - 34, fill=VERM2, fill_opacity=0.7)
    _wood(s, x0, y0 + h - 26, w, 10, 2)
    s.rect(cx - 8, y0 + h - 40, 16, 14, fill="#8a8478", rx=3)


def waterjar(s, g, x0, y0, w, h, cx, cy):
    _shadow(s, cx, y0 + h, w)
    s.path(smooth_closed([(x0 + w * 0.22, y0 + h * 0.12), (x0 + w * 0.02, y0 + h * 0.45), (x0 + w * 0.18, y0 + h * 0.95),
                          (x0 + w * 0.82, y0 + h * 0.95), (x0 + w * 0.98, y0 + h * 0.45), (x0 + w * 0.78, y0 + h * 0.12)]),
           fill=s.rad(x0 + w * 0.35, y0 + h * 0.35, w * 0.7, [(0, "#4a3a2c"), (1, "#120d0a")]), stroke="#050403", stroke_width=1.5)
    s.ellipse(cx, y0 + h * 0.13, w * 0.3, h * 0.06, fill=WATER, stroke="#5a4a3a", stroke_width=3)
    # a gourd ladle floating
    s.ellipse(cx + 8, y0 + h * 0.12, 10, 4, fill="#8a7a50")
    s.path(f"M{fmt(cx + 16)},{fmt(y0 + h * 0.12)} l26,-14", stroke="#8a7a50", stroke_width=3, stroke_linecap="round")
    s.path(f"M{fmt(x0 + w * 0.15)},{fmt(y0 + h * 0.5)} q{fmt(w * 0.35)},10 {fmt(w * 0.7)},0", fill="none", stroke="#6a5a40",
           stroke_width=1.5, stroke_opacity=0.5)


def ricebin(s, g, x0, y0, w, h, cx, cy):
    _shadow(s, cx, y0 + h, w)
    s.path(poly([(x0 + w * 0.1, y0 + h * 0.2), (x0 + w * 0.9, y0 + h * 0.2), (x0 + w * 0.84, y0 + h), (x0 + w * 0.16, y0 + h)]),
           fill=s.lin(0, y0, 0, y0 + h, [(0, "#3a2a1e"), (1, "#120d0a")]), stroke="#050403", stroke_width=1.5)
    for k in range(3):
        yy = y0 + h * (0.4 + k * 0.2)
        s.path(f"M{fmt(x0 + w * 0.12)},{fmt(yy)} H{fmt(x0 + w * 0.88)}", stroke="#6f5a36", stroke_width=3, stroke_opacity=0.6)
    s.path(rounded_rect(x0 + w * 0.04, y0 + h * 0.12, w * 0.92, h * 0.1, 4), fill="#2e2218", stroke=EDGE, stroke_width=1,
           stroke_opacity=0.4)
    s.path(f"M{fmt(cx - 10)},{fmt(y0 + h * 0.12)} h20", stroke="#4a3626", stroke_width=6, stroke_linecap="round")


def apron(s, g, x0, y0, w, h, cx, cy):
    s.circle(cx, y0 + 8, 4, fill="#6a6a62")
    s.path(f"M{fmt(cx - 18)},{fmt(y0 + 40)} L{fmt(cx)},{fmt(y0 + 10)} L{fmt(cx + 18)},{fmt(y0 + 40)}", fill="none", stroke="#5a5448",
           stroke_width=3)
    s.path(smooth_closed([(cx - w * 0.28, y0 + 40), (cx + w * 0.28, y0 + 40), (cx + w * 0.4, y0 + h * 0.6), (cx + w * 0.36, y0 + h),
                          (cx - w * 0.36, y0 + h), (cx - w * 0.4, y0 + h * 0.6)]), fill="#2a2c34", fill_opacity=0.95)
    s.rect(cx - w * 0.2, y0 + h * 0.55, w * 0.4, h * 0.16, fill="#22242a", stroke="#15161a", stroke_width=1.5)
    for sx in (-1, 1):
        s.path(f"M{fmt(cx + sx * w * 0.36)},{fmt(y0 + h * 0.42)} q{fmt(sx * 10)},20 {fmt(sx * 4)},60", fill="none", stroke="#2a2c34",
               stroke_width=3)
    for k in range(3):
        s.path(f"M{fmt(cx - w * 0.3 + k * w * 0.3)},{fmt(y0 + 50)} q4,{fmt(h * 0.4)} -2,{fmt(h * 0.7)}", fill="none", stroke="#2a2a30",
               stroke_width=2, stroke_opacity=0.6)


def window_paper(s, g, x0, y0, w, h, cx, cy, torn=True, frost=False, lit=True):
    """A lattice window with paper panes; moonlight comes through."""
    s.rect(x0, y0, w, h, fill=WOOD_D, stroke="#050403", stroke_width=2)
    ix, iy, iw, ih = x0 + 10, y0 + 10, w - 20, h - 20
    pane = s.lin(0, iy, 0, iy + ih, [(0, "#8a857a" if lit else "#2e343a"), (1, "#4a4842" if lit else "#15181c")])
    s.rect(ix, iy, iw, ih, fill=pane)
    if frost:
        # frost grows in from the frame's edges, feathered
        for _ in range(14):
            side = g.random()
            fx = ix + (g.uniform(0, iw * 0.2) if side < 0.25 else iw - g.uniform(0, iw * 0.2) if side < 0.5 else g.uniform(0, iw))
            fy = iy + (g.uniform(0, ih) if side < 0.5 else g.uniform(0, ih * 0.18) if side < 0.75 else ih - g.uniform(0, ih * 0.18))
            a = g.uniform(0, 6.28)
            ln = g.uniform(8, 22)
            s.path(brush([(fx, fy), (fx + math.cos(a) * ln, fy + math.sin(a) * ln)], 3, (1, 0.6, 0.1), 6), fill="#e8eef2",
                   fill_opacity=fmt(g.uniform(0.25, 0.5)))
        s.rect(ix, iy, iw, ih, fill=s.rad(ix + iw / 2, iy + ih / 2, max(iw, ih) * 0.7, [(0, "#e8eef2", 0), (0.7, "#e8eef2", 0.08),
                                                                                      (1, "#e8eef2", 0.3)]))
    cols, rows = 4, 4
    for k in range(1, cols):
        x = ix + iw * k / cols
        s.path(f"M{fmt(x)},{fmt(iy)} V{fmt(iy + ih)}", stroke="#1a130e", stroke_width=3.5)
    for k in range(1, rows):
        y = iy + ih * k / rows
        s.path(f"M{fmt(ix)},{fmt(y)} H{fmt(ix + iw)}", stroke="#1a130e", stroke_width=3.5)
    if torn:
        hx, hy = ix + iw * 0.62, iy + ih * 0.62
        s.path(blob(g, hx, hy, iw * 0.09, ih * 0.08, 0.35, 8), fill="#050505")
    s.path(f"M{fmt(x0)},{fmt(y0 + h)} H{fmt(x0 + w)}", stroke=EDGE, stroke_width=3, stroke_opacity=0.35)


def doorframe(s, g, x0, y0, w, h, cx, cy):
    """A door post with height marks cut into it, the last at nine."""
    s.rect(x0 + w * 0.2, y0, w * 0.6, h, fill=s.lin(x0, 0, x0 + w, 0, [(0, "#3a2a1e"), (1, "#17110c")]), stroke="#050403",
           stroke_width=1.5)
    s.path(f"M{fmt(x0 + w * 0.22)},{fmt(y0)} V{fmt(y0 + h)}", stroke=EDGE, stroke_width=1.5, stroke_opacity=0.4)
    for k in range(7):
        yy = y0 + h * (0.92 - k * 0.08)
        s.path(f"M{fmt(x0 + w * 0.22)},{fmt(yy)} h{fmt(w * 0.3 + (k % 2) * 6)}", stroke=BONE, stroke_width=2, stroke_opacity=0.55)
        if k % 2 == 0:
            age = ["三岁", "五岁", "七岁", "九岁"][k // 2]
            letters(s, x0 + w * 0.58, yy - 14, age, KAI, 11, BONE, 0.6, vertical=False, anchor="start")


def calendar(s, g, x0, y0, w, h, cx, cy):
    s.circle(cx, y0 + 6, 3, fill="#6a6a62")
    s.path(f"M{fmt(cx)},{fmt(y0 + 6)} L{fmt(x0 + 16)},{fmt(y0 + 24)} M{fmt(cx)},{fmt(y0 + 6)} L{fmt(x0 + w - 16)},{fmt(y0 + 24)}",
           stroke="#4a4640", stroke_width=1.5)
    s.rect(x0 + 10, y0 + 22, w - 20, h - 28, fill=PAPER2, stroke="#3a3020", stroke_width=1.5)
    s.rect(x0 + 10, y0 + 22, w - 20, 30, fill=VERM, fill_opacity=0.85)
    # a tear-off day calendar stopped at the day she died
    letters(s, cx, y0 + 27, "二〇一〇 庚寅年", SERIF, min(16, (w - 30) / 8), BONE, 0.95, vertical=False)
    letters(s, cx, y0 + 58, "腊月", KAI, min(20, w * 0.16), INK, 0.8, vertical=False)
    letters(s, cx, y0 + 84, "初六", SERIF, min(46, (w - 30) / 2.1), VERM2, 0.95, vertical=False, weight="bold")
    letters(s, cx, y0 + h - 30, "宜 祭祀 忌 出行", KAI, min(12, (w - 30) / 8), INK, 0.6, vertical=False)
    # torn stubs of the pages after
    for k in range(4):
        s.path(f"M{fmt(x0 + 12 + k * (w - 24) / 4)},{fmt(y0 + 22)} l8,-6 l8,6", fill=PAPER3, fill_opacity=0.7)


def photowall(s, g, x0, y0, w, h, cx, cy):
    """Four frames in a row on the wall; the last one empty."""
    fw = (w - 30) / 4
    for k in range(4):
        x = x0 + 6 + k * (fw + 6)
        s.rect(x, y0 + 12, fw, h - 24, fill="#0c0a09", stroke=GOLD, stroke_width=2.5, stroke_opacity=0.8)
        s.rect(x + 8, y0 + 20, fw - 16, h - 40, fill="#5a5448" if k < 3 else "#1a1816")
        if k < 3:
            for j in range(1 + (k != 1)):
                fx = x + fw / 2 + (j - (k != 1) * 0.5) * 16
                s.ellipse(fx, y0 + h - 40, 7, 16, fill="#1a1816")
                s.circle(fx, y0 + h * 0.42, 6, fill="#b8ae98")


def desklamp(s, g, x0, y0, w, h, cx, cy):
    s.ellipse(cx, y0 + h - 8, w * 0.3, 7, fill="#1a1816", stroke="#3a3632", stroke_width=1.5)
    s.path(f"M{fmt(cx)},{fmt(y0 + h - 10)} V{fmt(y0 + h * 0.45)}", stroke="#3a3632", stroke_width=5)
    s.path(poly([(cx - w * 0.4, y0 + h * 0.5), (cx - w * 0.2, y0 + 10), (cx + w * 0.2, y0 + 10), (cx + w * 0.4, y0 + h * 0.5)]),
           fill=s.lin(0, y0, 0, y0 + h * 0.5, [(0, "#c9b890"), (1, GLOW)]), stroke="#3a3020", stroke_width=1.5)
    s.circle(cx + w * 0.1, y0 + h * 0.3, 5, fill="#1a1410")
    s.ellipse(cx, y0 + h * 0.5, w * 0.36, 5, fill=GLOW, fill_opacity=0.9)


def candle(s, g, x0, y0, w, h, cx, cy):
    """A white candle on a pricket stand, the drips running upward."""
    s.path(poly([(cx - w * 0.4, y0 + h), (cx + w * 0.4, y0 + h), (cx + w * 0.12, y0 + h * 0.82), (cx - w * 0.12, y0 + h * 0.82)]),
           fill="#4a3a22", stroke="#1a120a", stroke_width=1.5)
    s.rect(cx - 4, y0 + h * 0.55, 8, h * 0.28, fill="#4a3a22")
    s.ellipse(cx, y0 + h * 0.55, w * 0.34, 5, fill="#6f5a36")
    s.rect(cx - w * 0.16, y0 + h * 0.2, w * 0.32, h * 0.35, fill=s.lin(cx - w * 0.16, 0, cx + w * 0.16, 0, [(0, BONE), (1, "#8a8472")]))
    for k in (-1, 1):
        s.path(f"M{fmt(cx + k * w * 0.1)},{fmt(y0 + h * 0.34)} q2,-10 0,-14", fill="none", stroke=BONE, stroke_width=3,
               stroke_linecap="round")
    s.path(f"M{fmt(cx)},{fmt(y0 + h * 0.2)} v-6", stroke=INK, stroke_width=1.5)
    s.path(f"M{fmt(cx)},{fmt(y0 + h * 0.02)} C{fmt(cx + 7)},{fmt(y0 + h * 0.1)} {fmt(cx + 5)},{fmt(y0 + h * 0.17)} {fmt(cx)},"
           f"{fmt(y0 + h * 0.18)} C{fmt(cx - 5)},{fmt(y0 + h * 0.17)} {fmt(cx - 7)},{fmt(y0 + h * 0.1)} {fmt(cx)},{fmt(y0 + h * 0.02)}Z",
           fill=s.rad(cx, y0 + h * 0.14, 10, [(0, "#fff6d8"), (0.5, GLOW), (1, AMBER)]))


def couplet(s, g, x0, y0, w, h, cx, cy):
    """A white mourning scroll hung on the wall, written top to bottom."""
    s.path(f"M{fmt(x0 + 6)},{fmt(y0 + 4)} H{fmt(x0 + w - 6)}", stroke="#2a1e16", stroke_width=6, stroke_linecap="round")
    s.rect(x0 + 12, y0 + 8, w - 24, h - 20, fill="#cfc8b4", fill_opacity=0.8)
    # the father's mourning scroll: a projectionist's life of lights and shadows
    letters(s, cx, y0 + 28, "一生光影照乡邻", BRUSH, min(w * 0.56, (h - 70) / 7.6), INK, 0.88)
    s.path(f"M{fmt(x0 + 8)},{fmt(y0 + h - 10)} H{fmt(x0 + w - 8)}", stroke="#2a1e16", stroke_width=5, stroke_linecap="round")


def chair(s, g, x0, y0, w, h, cx, cy):
    """The father's rattan armchair: a high woven back, rolled arms, a seat
    worn into a hollow."""
    _shadow(s, cx, y0 + h, w)
    seat = y0 + h * 0.56
    bx0, bx1 = x0 + w * 0.22, x0 + w * 0.78
    s.path(f"M{fmt(bx0)},{fmt(seat)} L{fmt(bx0 - 4)},{fmt(y0 + h * 0.14)} Q{fmt(cx)},{fmt(y0 + 2)} {fmt(bx1 + 4)},{fmt(y0 + h * 0.14)} "
           f"L{fmt(bx1)},{fmt(seat)}Z", fill="#2e2418", stroke="#120d08", stroke_width=2)
    for k in range(7):
        yy = y0 + h * 0.14 + k * h * 0.058
        s.path(f"M{fmt(bx0)},{fmt(yy)} Q{fmt(cx)},{fmt(yy - 6)} {fmt(bx1)},{fmt(yy)}", fill="none", stroke="#4a3a24", stroke_width=1.5,
               stroke_opacity=0.7)
    for k in range(4):
        xx = bx0 + (k + 1) * (bx1 - bx0) / 5
        s.path(f"M{fmt(xx)},{fmt(y0 + h * 0.1)} V{fmt(seat)}", stroke="#1e160e", stroke_width=1.2, stroke_opacity=0.7)
    for sx in (0, 1):
        ax0 = x0 + (w * 0.06 if sx == 0 else w * 0.94)
        ax_in = bx0 if sx == 0 else bx1
        s.path(f"M{fmt(ax_in)},{fmt(y0 + h * 0.34)} Q{fmt(ax0)},{fmt(y0 + h * 0.32)} {fmt(ax0)},{fmt(seat + 10)}", fill="none",
               stroke="#3e301e", stroke_width=10, stroke_linecap="round")
        s.path(f"M{fmt(ax_in)},{fmt(y0 + h * 0.33)} Q{fmt(ax0)},{fmt(y0 + h * 0.31)} {fmt(ax0)},{fmt(seat + 6)}", fill="none",
               stroke=EDGE, stroke_width=1.2, stroke_opacity=0.35)
    s.path(poly([(x0 + w * 0.06, seat), (x0 + w * 0.94, seat), (x0 + w * 0.9, seat + 20), (x0 + w * 0.1, seat + 20)]), fill="#4a3a26",
           stroke="#120d08", stroke_width=1.5)
    s.ellipse(cx, seat + 7, w * 0.22, 5, fill="#0a0c0e", fill_opacity=0.85)  # the damp hollow
    for x in (x0 + w * 0.12, x0 + w * 0.82):
        s.rect(x, seat + 20, 9, y0 + h - seat - 20, fill="#2a2014")
    s.path(f"M{fmt(x0 + w * 0.14)},{fmt(y0 + h - 24)} H{fmt(x0 + w * 0.86)}", stroke="#2a2014", stroke_width=5)


def shoeprint(s, g, x0, y0, w, h, cx, cy):
    """Half a small shoe's print in red on the threshold: the toe and ball,
    the heel missing."""
    s.path(f"M{fmt(x0 + w * 0.1)},{fmt(cy + h * 0.1)} Q{fmt(x0 + w * 0.12)},{fmt(y0 + h * 0.12)} {fmt(x0 + w * 0.5)},{fmt(y0 + h * 0.14)} "
           f"Q{fmt(x0 + w * 0.9)},{fmt(y0 + h * 0.2)} {fmt(x0 + w * 0.9)},{fmt(cy)} Q{fmt(x0 + w * 0.86)},{fmt(y0 + h * 0.82)} "
           f"{fmt(x0 + w * 0.5)},{fmt(y0 + h * 0.84)} L{fmt(x0 + w * 0.56)},{fmt(cy + 4)}Z", fill=VERM2, fill_opacity=0.75)
    for k in range(4):
        s.path(f"M{fmt(x0 + w * (0.3 + k * 0.14))},{fmt(y0 + h * 0.3)} v{fmt(h * 0.4)}", stroke="#2a0a08", stroke_width=2, stroke_opacity=0.5)


def stool(s, g, x0, y0, w, h, cx, cy):
    _shadow(s, cx, y0 + h, w)
    _wood(s, x0 + 4, y0 + h * 0.2, w - 8, 12, 2, "#3a2a1e", "#1c140e", 0.5)
    for x, dx in ((x0 + 14, -6), (x0 + w - 20, 6)):
        s.path(f"M{fmt(x + 3)},{fmt(y0 + h * 0.2 + 10)} L{fmt(x + 3 + dx)},{fmt(y0 + h)}", stroke=WOOD, stroke_width=7)
    s.path(f"M{fmt(x0 + 14)},{fmt(y0 + h * 0.7)} H{fmt(x0 + w - 14)}", stroke=WOOD_D, stroke_width=4)


def mirror(s, g, x0, y0, w, h, cx, cy):
    """A small dressing mirror on a wooden easel stand."""
    s.path(f"M{fmt(cx - w * 0.3)},{fmt(y0 + h)} L{fmt(cx)},{fmt(y0 + h * 0.3)} L{fmt(cx + w * 0.3)},{fmt(y0 + h)}", fill="none",
           stroke="#2a1e16", stroke_width=4)
    rx, ry = w * 0.32, h * 0.36
    my = y0 + ry + 4
    s.ellipse(cx, my, rx + 5, ry + 5, fill="#3a2a1e", stroke=GOLD, stroke_width=1.2, stroke_opacity=0.5)
    s.ellipse(cx, my, rx, ry, fill=s.lin(cx - rx, my - ry, cx + rx, my + ry, [(0, "#5a666c"), (0.5, "#2a3236"), (1, "#15191c")]))
    s.path(f"M{fmt(cx - rx * 0.6)},{fmt(my - ry * 0.3)} L{fmt(cx - rx * 0.1)},{fmt(my - ry * 0.75)}", stroke=BONE, stroke_width=2,
           stroke_opacity=0.3, stroke_linecap="round")
    # the bed in the glass: a hump under the quilt
    s.path(f"M{fmt(cx - rx * 0.7)},{fmt(my + ry * 0.5)} Q{fmt(cx)},{fmt(my + ry * 0.1)} {fmt(cx + rx * 0.7)},{fmt(my + ry * 0.5)}Z",
           fill="#1a1210", fill_opacity=0.7)


def papercut(s, g, x0, y0, w, h, cx, cy):
    """A red paper-cut of two children holding hands; the shorter one's head
    has been cut away."""
    col = VERM2
    for k, (fx, tall) in enumerate(((cx - w * 0.2, 1.0), (cx + w * 0.2, 0.8))):
        top = y0 + h * (0.12 if tall == 1.0 else 0.3)
        if k == 0:
            s.circle(fx, top + h * 0.08, h * 0.09, fill=col, fill_opacity=0.85)
        s.path(poly([(fx, top + h * 0.16), (fx + w * 0.16, y0 + h * 0.86), (fx - w * 0.16, y0 + h * 0.86)]), fill=col, fill_opacity=0.85)
        for dx in (-w * 0.06, w * 0.06):
            s.path(f"M{fmt(fx + dx)},{fmt(y0 + h * 0.86)} v{fmt(h * 0.1)}", stroke=col, stroke_width=4, stroke_opacity=0.85)
    s.path(f"M{fmt(cx - w * 0.12)},{fmt(y0 + h * 0.5)} L{fmt(cx + w * 0.12)},{fmt(y0 + h * 0.56)}", stroke=col, stroke_width=4,
           stroke_opacity=0.85)
    for k in range(3):
        s.path(poly([(cx - w * 0.2 - 4, y0 + h * (0.5 + k * 0.1)), (cx - w * 0.2 + 4, y0 + h * (0.5 + k * 0.1)),
                     (cx - w * 0.2, y0 + h * (0.55 + k * 0.1))]), fill="#0b0a09")
    s.path(f"M{fmt(cx + w * 0.08)},{fmt(y0 + h * 0.26)} l{fmt(w * 0.24)},-4", stroke="#0b0a09", stroke_width=1.5, stroke_dasharray="3 2")


def schoolbag(s, g, x0, y0, w, h, cx, cy):
    _shadow(s, cx, y0 + h, w)
    s.path(f"M{fmt(cx - 20)},{fmt(y0 + 20)} Q{fmt(cx)},{fmt(y0 - 4)} {fmt(cx + 20)},{fmt(y0 + 20)}", fill="none", stroke="#3a4a40",
           stroke_width=5)
    s.path(rounded_rect(x0 + 8, y0 + 18, w - 16, h - 22, 12), fill="#2e3a34", stroke="#0a0e0c", stroke_width=1.5)
    s.path(f"M{fmt(x0 + 8)},{fmt(y0 + 44)} Q{fmt(cx)},{fmt(y0 + 64)} {fmt(x0 + w - 8)},{fmt(y0 + 44)}", fill="#24302a",
           stroke="#0a0e0c", stroke_width=1.5)
    s.rect(cx - 6, y0 + 52, 12, 10, fill="#8a7a50")
    s.path(poly([(x0 + w - 26, y0 + 30), (x0 + w - 4, y0 + 24), (x0 + w - 2, y0 + 50), (x0 + w - 24, y0 + 54)]), fill=PAPER2,
           fill_opacity=0.7)


def woodpile(s, g, x0, y0, w, h, cx, cy):
    """Split logs stacked end-out against the wall."""
    _shadow(s, cx, y0 + h, w)
    r = 15
    rows = int((h - 10) // (r * 1.8))
    for row in range(rows):
        y = y0 + h - r - 4 - row * r * 1.75
        n = int((w - 10) // (r * 2.05))
        off = (row % 2) * r
        for k in range(n - (row % 2)):
            x = x0 + r + 6 + off + k * r * 2.05
            rr = r * g.uniform(0.85, 1.05)
            rot = g.uniform(-0.4, 0.4)
            rotten = row == 0
            s.path(blob(g, x, y, rr, rr * 0.95, 0.12, 7, rot), fill="#1e170f" if rotten else "#3e3022", stroke="#0c0805",
                   stroke_width=1.5)
            if not rotten:
                s.circle(x, y, rr * 0.45, fill="none", stroke="#2a1e14", stroke_width=1.2)
    s.path(f"M{fmt(x0)},{fmt(y0 + h)} H{fmt(x0 + w)}", stroke="#0a0806", stroke_width=5)


def block(s, g, x0, y0, w, h, cx, cy):
    """The chopping block: a fat stump, axe cuts across its top."""
    _shadow(s, cx, y0 + h, w)
    top = y0 + h * 0.32
    s.path(f"M{fmt(x0 + w * 0.12)},{fmt(top)} L{fmt(x0 + w * 0.08)},{fmt(y0 + h - 12)} Q{fmt(cx)},{fmt(y0 + h + 8)} "
           f"{fmt(x0 + w * 0.92)},{fmt(y0 + h - 12)} L{fmt(x0 + w * 0.88)},{fmt(top)}Z",
           fill=s.lin(x0, 0, x0 + w, 0, [(0, "#4a3826"), (1, "#1a120c")]), stroke="#0a0806", stroke_width=1.5)
    for k in range(4):
        xx = x0 + w * (0.2 + k * 0.18)
        s.path(f"M{fmt(xx)},{fmt(top + 20)} q4,{fmt(h * 0.25)} -2,{fmt(h * 0.5)}", fill="none", stroke="#2a1e14", stroke_width=1.5)
    s.ellipse(cx, top, w * 0.38, h * 0.14, fill="#8a7254", stroke="#2a1e14", stroke_width=1.5)
    for k in range(3):
        s.ellipse(cx, top, w * 0.38 * (0.3 + k * 0.22), h * 0.14 * (0.3 + k * 0.22), fill="none", stroke="#6a5438", stroke_width=1)
    for k in range(5):
        a = g.uniform(-0.6, 0.6)
        px = cx + g.uniform(-w * 0.22, w * 0.22)
        py = top + g.uniform(-h * 0.06, h * 0.06)
        s.path(f"M{fmt(px - math.cos(a) * 18)},{fmt(py - math.sin(a) * 5)} L{fmt(px + math.cos(a) * 18)},{fmt(py + math.sin(a) * 5)}",
               stroke="#2a1e14", stroke_width=2)


def oil_lamp(s, g, x0, y0, w, h, cx, cy):
    """A hurricane lamp on a wall nail: wire handle, glass chimney, a stub
    of candle burning low."""
    s.circle(cx, y0 + 4, 3, fill="#6a6a62")
    s.path(f"M{fmt(cx - w * 0.3)},{fmt(y0 + h * 0.35)} Q{fmt(cx)},{fmt(y0 - 4)} {fmt(cx + w * 0.3)},{fmt(y0 + h * 0.35)}",
           fill="none", stroke="#4a4a44", stroke_width=2.5)
    s.rect(cx - w * 0.3, y0 + h * 0.3, w * 0.6, 10, fill="#2a2a28", rx=3)
    s.path(smooth_closed([(cx - w * 0.22, y0 + h * 0.38), (cx - w * 0.34, y0 + h * 0.6), (cx - w * 0.24, y0 + h * 0.8),
                          (cx + w * 0.24, y0 + h * 0.8), (cx + w * 0.34, y0 + h * 0.6), (cx + w * 0.22, y0 + h * 0.38)]),
           fill=s.rad(cx, y0 + h * 0.62, w * 0.4, [(0, GLOW, 0.95), (0.5, AMBER, 0.6), (1, "#5a3a1a", 0.5)]),
           stroke="#3a3630", stroke_width=1.5)
    for dx in (-w * 0.2, 0, w * 0.2):
        s.path(f"M{fmt(cx + dx)},{fmt(y0 + h * 0.4)} V{fmt(y0 + h * 0.8)}", stroke="#2a2a28", stroke_width=1.5)
    s.path(poly([(cx - w * 0.36, y0 + h * 0.8), (cx + w * 0.36, y0 + h * 0.8), (cx + w * 0.4, y0 + h), (cx - w * 0.4, y0 + h)]),
           fill="#2a2a28", stroke="#0a0a0a", stroke_width=1.5)


def reels(s, g, x0, y0, w, h, cx, cy):
    """Round film cans stacked in the corner, one without a label."""
    _shadow(s, cx, y0 + h, w)
    n = 4
    ch = (h - 10) / n
    for k in range(n):
        y = y0 + h - (k + 1) * ch
        dx = g.uniform(-8, 8)
        s.path(f"M{fmt(x0 + 8 + dx)},{fmt(y + ch * 0.3)} V{fmt(y + ch * 0.8)} A{fmt(w / 2 - 8)},{fmt(ch * 0.3)} 0 0 0 "
               f"{fmt(x0 + w - 8 + dx)},{fmt(y + ch * 0.8)} V{fmt(y + ch * 0.3)}Z", fill="#2a2c2e", stroke="#0a0a0a", stroke_width=1.2)
        s.ellipse(cx + dx, y + ch * 0.3, w / 2 - 8, ch * 0.3, fill="#4a4c4e", stroke="#1a1a1a", stroke_width=1.2)
        if k != 2:
            s.rect(cx + dx - 14, y + ch * 0.22, 28, 9, fill=PAPER2, fill_opacity=0.7)


def coat(s, g, x0, y0, w, h, cx, cy):
    """A wooden chair with the father's padded coat thrown over its back:
    collar, a sleeve hanging to the floor."""
    _shadow(s, cx, y0 + h, w)
    seat = y0 + h * 0.55
    for x in (x0 + w * 0.2, x0 + w * 0.72):
        s.rect(x, y0 + 8, 10, h - 8, fill="#2a1e16", stroke="#0a0705", stroke_width=1)
    s.rect(x0 + w * 0.14, seat, w * 0.72, 12, fill="#3a2a1e", stroke="#050403", stroke_width=1.5)
    s.path(f"M{fmt(x0 + w * 0.14)},{fmt(seat + 1)} h{fmt(w * 0.72)}", stroke=EDGE, stroke_width=1.2, stroke_opacity=0.4)
    s.path(smooth_closed([(x0 + w * 0.16, y0 + 16), (cx, y0 + 8), (x0 + w * 0.84, y0 + 16), (x0 + w * 0.88, y0 + h * 0.42),
                          (x0 + w * 0.76, y0 + h * 0.6), (x0 + w * 0.26, y0 + h * 0.62), (x0 + w * 0.12, y0 + h * 0.42)]),
           fill="#1e2226", stroke="#0a0c0e", stroke_width=1.5)
    s.path(f"M{fmt(x0 + w * 0.3)},{fmt(y0 + 14)} Q{fmt(cx)},{fmt(y0 + 34)} {fmt(x0 + w * 0.7)},{fmt(y0 + 14)}", fill="none", stroke="#3a4046",
           stroke_width=6, stroke_linecap="round")
    for k in range(3):
        s.path(f"M{fmt(x0 + w * 0.16)},{fmt(y0 + 44 + k * h * 0.1)} Q{fmt(cx)},{fmt(y0 + 54 + k * h * 0.1)} "
               f"{fmt(x0 + w * 0.86)},{fmt(y0 + 44 + k * h * 0.1)}", fill="none", stroke="#2c3238", stroke_width=1.5)
    # a sleeve hanging down past the seat
    s.path(f"M{fmt(x0 + w * 0.8)},{fmt(y0 + h * 0.3)} Q{fmt(x0 + w * 0.98)},{fmt(y0 + h * 0.6)} {fmt(x0 + w * 0.92)},{fmt(y0 + h * 0.9)} "
           f"L{fmt(x0 + w * 0.8)},{fmt(y0 + h * 0.88)} Q{fmt(x0 + w * 0.84)},{fmt(y0 + h * 0.6)} {fmt(x0 + w * 0.72)},{fmt(y0 + h * 0.45)}Z",
           fill="#1a1e22", stroke="#0a0c0e", stroke_width=1.5)
    s.path(f"M{fmt(x0 + w * 0.2)},{fmt(y0 + h - 26)} H{fmt(x0 + w * 0.74)}", stroke="#2a1e16", stroke_width=4)


def bench_row(s, cx, by, bw, k):
    """One long bench seen from behind: back rail, seat, legs."""
    bx = cx - bw / 2
    s.rect(bx, by, bw, 12 * k, fill="#2a1e16", stroke="#050403", stroke_width=1)
    s.path(f"M{fmt(bx)},{fmt(by + 1)} h{fmt(bw)}", stroke=EDGE, stroke_width=1.2, stroke_opacity=0.3)
    sy = by + 26 * k
    s.rect(bx - 6 * k, sy, bw + 12 * k, 16 * k, fill="#3a2a1e", stroke="#050403", stroke_width=1.5)
    s.path(f"M{fmt(cx - bw * 0.25)},{fmt(sy + 1)} H{fmt(cx + bw * 0.25)}", stroke=EDGE, stroke_width=2, stroke_opacity=0.45)
    for x in (bx + 10 * k, cx - 4 * k, bx + bw - 18 * k):
        s.rect(x, by + 12 * k, 7 * k, 14 * k, fill=WOOD_D)
        s.rect(x, sy + 16 * k, 8 * k, 20 * k, fill=WOOD_D)


def benches(s, g, x0, y0, w, h, cx, cy):
    """Rows of long benches, seen from behind, the far row smaller; the
    seats worn pale in the middle."""
    for r in range(3):
        k = 0.75 + r * 0.12
        bench_row(s, cx, y0 + r * h * 0.33, w * k, k)


def mitten(s, g, x0, y0, w, h, cx, cy):
    """A child's red knitted mitten, a plum blossom stitched on its back."""
    s.path(f"M{fmt(x0 + w * 0.2)},{fmt(y0 + h * 0.9)} L{fmt(x0 + w * 0.16)},{fmt(y0 + h * 0.4)} Q{fmt(x0 + w * 0.2)},{fmt(y0 + 4)} "
           f"{fmt(x0 + w * 0.55)},{fmt(y0 + 6)} Q{fmt(x0 + w * 0.84)},{fmt(y0 + 10)} {fmt(x0 + w * 0.8)},{fmt(y0 + h * 0.5)} "
           f"Q{fmt(x0 + w * 0.98)},{fmt(y0 + h * 0.36)} {fmt(x0 + w * 0.94)},{fmt(y0 + h * 0.6)} L{fmt(x0 + w * 0.76)},{fmt(y0 + h * 0.9)}Z",
           fill=VERM2, stroke="#2a0a08", stroke_width=1.5)
    s.rect(x0 + w * 0.18, y0 + h * 0.8, w * 0.6, h * 0.14, fill=VERM, rx=3)
    for k in range(5):
        a = k * 1.2566
        s.circle(x0 + w * 0.45 + math.cos(a) * 4, y0 + h * 0.42 + math.sin(a) * 4, 2.5, fill=BONE, fill_opacity=0.8)


def posters(s, g, x0, y0, w, h, cx, cy):
    """Old film posters pasted over each other on a brick wall."""
    spots = [(0.05, 0.05, 0.55, 0.5, -3), (0.45, 0.1, 0.5, 0.45, 4), (0.12, 0.5, 0.6, 0.45, 2)]
    for i, (fx, fy, fw, fh, rot) in enumerate(spots):
        x, y, pw, ph = x0 + w * fx, y0 + h * fy, w * fw, h * fh
        tr = f"rotate({rot} {fmt(x + pw / 2)} {fmt(y + ph / 2)})"
        s.rect(x, y, pw, ph, fill=PAPER3 if i != 2 else PAPER2, fill_opacity=0.75, transform=tr)
        s.rect(x + 8, y + 8, pw - 16, ph * 0.55, fill="#3a2e24", fill_opacity=0.8, transform=tr)
        s.ellipse(x + pw * 0.5, y + ph * 0.4, pw * 0.14, ph * 0.16, fill="#1a1410", transform=tr)
        title, line = [("露天电影", "周家湾放映队"), ("今晚开映", "腊月初六"), ("渡口", "晚八点半")][i]
        s.begin(transform=tr)
        if i == 2:
            s.rect(x + 8, y + ph * 0.66, pw - 16, 16, fill=VERM, fill_opacity=0.8)
        letters(s, x + pw / 2, y + ph * 0.66 - (0 if i == 2 else 2), title, SERIF, min(15, (pw - 16) / len(title)),
                BONE if i == 2 else INK, 0.85, vertical=False, weight="bold")
        letters(s, x + pw / 2, y + ph * 0.66 + 20, line, KAI, min(11, (pw - 16) / len(line)), INK, 0.6, vertical=False)
        s.end()
    s.path(poly([(x0 + w * 0.6, y0 + h * 0.55), (x0 + w * 0.9, y0 + h * 0.6), (x0 + w * 0.8, y0 + h * 0.72)]), fill=PAPER3,
           fill_opacity=0.5)


def lanelamp(s, g, x0, y0, w, h, cx, cy):
    """An iron street lamp on a bracket, a bare bulb under a tin shade."""
    s.path(f"M{fmt(cx + w * 0.3)},{fmt(y0 + h)} V{fmt(y0 + 14)} Q{fmt(cx + w * 0.3)},{fmt(y0 + 2)} {fmt(cx)},{fmt(y0 + 8)}",
           fill="none", stroke="#0a0a0c", stroke_width=7)
    s.path(poly([(cx - w * 0.32, y0 + 34), (cx + w * 0.32, y0 + 34), (cx + w * 0.1, y0 + 14), (cx - w * 0.1, y0 + 14)]),
           fill="#2a2e30", stroke="#0a0a0a", stroke_width=1.5)
    s.circle(cx, y0 + 40, 8, fill=GLOW)


def lamp(s, g, x0, y0, w, h, cx, cy):
    """The ferry's lamp post; the lantern hanging from it is its own
    picture, so the map shows only the post and the bracket."""
    px = cx - w * 0.35
    s.path(f"M{fmt(px)},{fmt(y0 + h + 90)} V{fmt(y0 - 10)}", stroke="#0a0908", stroke_width=10)
    s.path(f"M{fmt(px)},{fmt(y0)} H{fmt(cx + 4)} M{fmt(px + 20)},{fmt(y0)} L{fmt(px)},{fmt(y0 + 24)}", stroke="#0a0908", stroke_width=6)
    s.path(f"M{fmt(cx)},{fmt(y0)} V{fmt(y0 + 24)}", stroke="#0a0908", stroke_width=2)
    s.ellipse(px, y0 + h + 90, 30, 6, fill="#000", fill_opacity=0.5)


def logbook(s, g, x0, y0, w, h, cx, cy):
    s.path(poly([(x0 + 10, y0 + h * 0.35), (cx, y0 + h * 0.25), (x0 + w - 10, y0 + h * 0.35), (x0 + w - 10, y0 + h * 0.8),
                 (cx, y0 + h * 0.7), (x0 + 10, y0 + h * 0.8)]), fill=PAPER3, stroke="#3a2a18", stroke_width=1.5)
    s.path(f"M{fmt(cx)},{fmt(y0 + h * 0.25)} V{fmt(y0 + h * 0.7)}", stroke="#3a2a18", stroke_width=2)
    for k in range(3):
        yy = y0 + h * (0.42 + k * 0.1)
        s.path(f"M{fmt(x0 + 18)},{fmt(yy)} L{fmt(cx - 8)},{fmt(yy - 4)} M{fmt(cx + 8)},{fmt(yy - 4)} L{fmt(x0 + w - 18)},{fmt(yy)}",
               stroke=INK, stroke_width=1.5, stroke_opacity=0.6)


def fortunetable(s, g, x0, y0, w, h, cx, cy):
    """The fortune-teller's small table: a red cloth, a tube with one stick."""
    _shadow(s, cx, y0 + h, w)
    top = y0 + h * 0.35
    _legs(s, x0 + 16, x0 + w - 26, top + 10, y0 + h - top - 10, 10)
    s.path(poly([(x0 + 4, top), (x0 + w - 4, top), (x0 + w - 14, top + h * 0.3), (x0 + 14, top + h * 0.3)]), fill="#4a1410",
           stroke="#2a0a08", stroke_width=1.5)
    s.path(f"M{fmt(x0 + 4)},{fmt(top)} H{fmt(x0 + w - 4)}", stroke=EDGE, stroke_width=1.5, stroke_opacity=0.4)
    s.rect(cx - 16, top - 46, 32, 46, fill="#3a2a1a", stroke="#120d08", stroke_width=1.5, rx=4)
    s.path(f"M{fmt(cx + 4)},{fmt(top - 46)} l6,-30", stroke="#b8a070", stroke_width=4, stroke_linecap="round")
    s.path(rounded_rect(x0 + w * 0.62, top - 10, 40, 10, 3), fill=PAPER3, fill_opacity=0.7)


def censer(s, g, x0, y0, w, h, cx, cy):
    """A three-legged bronze censer stuck with broken incense sticks."""
    _shadow(s, cx, y0 + h, w)
    top = y0 + h * 0.4
    s.path(f"M{fmt(x0 + w * 0.12)},{fmt(top)} Q{fmt(x0 + w * 0.1)},{fmt(y0 + h * 0.85)} {fmt(cx)},{fmt(y0 + h * 0.86)} "
           f"Q{fmt(x0 + w * 0.9)},{fmt(y0 + h * 0.85)} {fmt(x0 + w * 0.88)},{fmt(top)}Z",
           fill=s.lin(x0, 0, x0 + w, 0, [(0, "#5a4a2a"), (1, "#1e180e")]), stroke="#0a0806", stroke_width=1.5)
    s.ellipse(cx, top, w * 0.39, h * 0.07, fill="#2a2218", stroke=GOLD, stroke_width=2, stroke_opacity=0.6)
    for dx in (-w * 0.3, 0, w * 0.3):
        s.path(f"M{fmt(cx + dx)},{fmt(y0 + h * 0.82)} l{fmt(dx * 0.1)},{fmt(h * 0.16)}", stroke="#2a2214", stroke_width=6,
               stroke_linecap="round")
    for k in range(7):
        x = cx - w * 0.28 + k * w * 0.09
        top_y = top - g.uniform(8, 30)
        s.path(f"M{fmt(x)},{fmt(top)} L{fmt(x + g.uniform(-3, 3))},{fmt(top_y)}", stroke="#8a4a2a", stroke_width=2)
        if k % 2:
            s.path(f"M{fmt(x)},{fmt(top_y)} l{fmt(g.uniform(4, 10))},{fmt(g.uniform(2, 8))}", stroke="#8a4a2a", stroke_width=2)


def plaque(s, g, x0, y0, w, h, cx, cy):
    s.path(rounded_rect(x0 + 4, y0 + 8, w - 8, h - 16, 6), fill="#1e140e", stroke=GOLD, stroke_width=3, stroke_opacity=0.8)
    s.rect(x0 + 16, y0 + 18, w - 32, h - 36, fill="#3a1a14")
    size = h - 44
    letters(s, cx + 1, y0 + 23, "娘娘庙", SERIF, size, "#000", 0.6, vertical=False, weight="bold")
    letters(s, cx, y0 + 22, "娘娘庙", SERIF, size, GOLD, 0.95, vertical=False, weight="bold")


def strips(s, g, x0, y0, w, h, cx, cy):
    """White mourning paper strips pasted down the door boards."""
    s.rect(x0 + w * 0.3, y0, w * 0.4, h, fill="#d8d2c0", fill_opacity=0.75)
    s.path(poly([(x0 + w * 0.3, y0 + h), (x0 + w * 0.5, y0 + h - 14), (x0 + w * 0.7, y0 + h)]), fill="#0b0a09")
    # rain has run the ink: only 奠 can still be read
    letters(s, cx, y0 + h * 0.08, "奠", BRUSH, w * 0.34, INK, 0.85)
    letters(s, cx + 2, y0 + h * 0.08 + w * 0.4, "魂兮归来", BRUSH, w * 0.3, INK, 0.4, blur=2.2)
    for _ in range(5):
        s.path(blob(g, cx + g.uniform(-w * 0.15, w * 0.15), y0 + g.uniform(0.5, 0.9) * h, g.uniform(4, 10), g.uniform(10, 24), 0.3, 7),
               fill="#6a6458", fill_opacity=0.35)


def stone(s, g, x0, y0, w, h, cx, cy):
    """The village boundary stone, carved with the bay's name."""
    _shadow(s, cx, y0 + h, w * 1.3)
    s.path(poly([(x0 + w * 0.12, y0 + h), (x0 + w * 0.08, y0 + h * 0.12), (x0 + w * 0.3, y0 + 4), (x0 + w * 0.72, y0 + 2),
                 (x0 + w * 0.9, y0 + h * 0.1), (x0 + w * 0.88, y0 + h)]),
           fill=s.lin(x0, 0, x0 + w, 0, [(0, "#3e4246"), (0.4, "#2a2d30"), (1, "#101214")]), stroke="#08090a", stroke_width=2)
    ink_blots(s, g, x0 + w * 0.15, y0 + 10, x0 + w * 0.85, y0 + h - 10, 6)
    # carved: a lit lower lip under each cut
    letters(s, cx + 1.5, y0 + h * 0.17 + 1.5, "周家湾", SERIF, w * 0.3, BONE, 0.22, weight="bold")
    letters(s, cx, y0 + h * 0.17, "周家湾", SERIF, w * 0.3, "#08090a", 0.9, weight="bold")
    s.path(f"M{fmt(x0 + w * 0.3)},{fmt(y0 + 5)} L{fmt(x0 + w * 0.72)},{fmt(y0 + 3)}", stroke=BONE, stroke_width=2, stroke_opacity=0.3)
    for k in range(6):
        x = x0 + g.uniform(-10, w + 10)
        s.path(brush([(x, y0 + h + 4), (x + g.uniform(-8, 8), y0 + h - g.uniform(20, 50))], 4, (1, 0.6, 0.1)), fill="#050606")


def ink_blots(s, g, x0, y0, x1, y1, n, col="#1a1c1e"):
    for _ in range(n):
        s.path(blob(g, g.uniform(x0, x1), g.uniform(y0, y1), g.uniform(6, 18), g.uniform(4, 12), 0.35, 7), fill=col,
               fill_opacity=fmt(g.uniform(0.2, 0.45)))


def boat(s, g, x0, y0, w, h, cx, cy):
    """A small wooden boat moored at the steps, a woven canopy amidships."""
    wl = y0 + h * 0.7
    s.ellipse(cx, wl + 8, w * 0.55, 12, fill="#000", fill_opacity=0.35)
    hull = (f"M{fmt(x0)},{fmt(y0 + h * 0.42)} Q{fmt(x0 + w * 0.2)},{fmt(y0 + h * 0.9)} {fmt(cx)},{fmt(y0 + h * 0.88)} "
            f"Q{fmt(x0 + w * 0.85)},{fmt(y0 + h * 0.9)} {fmt(x0 + w)},{fmt(y0 + h * 0.38)} "
            f"Q{fmt(cx)},{fmt(y0 + h * 0.56)} {fmt(x0)},{fmt(y0 + h * 0.42)}Z")
    s.path(hull, fill=s.lin(0, y0 + h * 0.4, 0, y0 + h * 0.9, [(0, "#3a2c20"), (1, "#0c0a08")]), stroke="#050404", stroke_width=2)
    s.path(f"M{fmt(x0 + 4)},{fmt(y0 + h * 0.43)} Q{fmt(cx)},{fmt(y0 + h * 0.57)} {fmt(x0 + w - 4)},{fmt(y0 + h * 0.39)}", fill="none",
           stroke=EDGE, stroke_width=2, stroke_opacity=0.45)
    # the canopy: a half barrel of matting
    s.path(f"M{fmt(x0 + w * 0.32)},{fmt(y0 + h * 0.52)} Q{fmt(x0 + w * 0.32)},{fmt(y0 + 4)} {fmt(cx)},{fmt(y0 + 4)} "
           f"Q{fmt(x0 + w * 0.68)},{fmt(y0 + 4)} {fmt(x0 + w * 0.68)},{fmt(y0 + h * 0.5)}Z", fill="#1c1a16", stroke="#050404",
           stroke_width=1.5)
    for k in range(5):
        xx = x0 + w * (0.36 + k * 0.07)
        s.path(f"M{fmt(xx)},{fmt(y0 + 10)} V{fmt(y0 + h * 0.5)}", stroke="#2e2a22", stroke_width=1.5)
    # the mooring rope to the steps, and a drowned shoe in the bilge
    s.path(f"M{fmt(x0 + w * 0.94)},{fmt(y0 + h * 0.4)} Q{fmt(x0 + w + 20)},{fmt(y0 + h * 0.8)} {fmt(x0 + w + 50)},{fmt(y0 + h * 0.1)}",
           fill="none", stroke="#8a8270", stroke_width=2.5, stroke_opacity=0.7)
    for k in range(3):
        s.path(f"M{fmt(x0 + w * 0.1 + k * 90)},{fmt(wl + 16 + k * 5)} h{fmt(70 - k * 10)}", stroke="#8a949c", stroke_width=1.5,
               stroke_opacity=0.3, stroke_linecap="round")


def well(s, g, x0, y0, w, h, cx, cy):
    """A stone well head capped by a millstone."""
    _shadow(s, cx, y0 + h, w * 1.2)
    s.path(f"M{fmt(x0 + 6)},{fmt(y0 + h * 0.4)} V{fmt(y0 + h * 0.85)} A{fmt(w / 2 - 6)},{fmt(h * 0.18)} 0 0 0 {fmt(x0 + w - 6)},"
           f"{fmt(y0 + h * 0.85)} V{fmt(y0 + h * 0.4)}Z", fill=s.lin(x0, 0, x0 + w, 0, [(0, "#4a4c4e"), (1, "#1a1c1e")]),
           stroke="#08090a", stroke_width=1.5)
    for k in range(3):
        xx = x0 + w * (0.25 + k * 0.25)
        s.path(f"M{fmt(xx)},{fmt(y0 + h * 0.52)} v{fmt(h * 0.38)}", stroke="#15171a", stroke_width=1.5)
    s.ellipse(cx, y0 + h * 0.4, w / 2 - 6, h * 0.18, fill="#2a2c2e", stroke="#08090a", stroke_width=1.5)
    s.ellipse(cx, y0 + h * 0.3, w * 0.38, h * 0.16, fill="#44443f", stroke="#1a1a1a", stroke_width=1.5)
    s.path(f"M{fmt(cx - w * 0.38)},{fmt(y0 + h * 0.3)} V{fmt(y0 + h * 0.38)} A{fmt(w * 0.38)},{fmt(h * 0.16)} 0 0 0 {fmt(cx + w * 0.38)},"
           f"{fmt(y0 + h * 0.38)} V{fmt(y0 + h * 0.3)}", fill="#3a3a3a")
    s.ellipse(cx, y0 + h * 0.3, w * 0.38, h * 0.16, fill="#44443f")
    s.ellipse(cx, y0 + h * 0.3, 8, 4, fill="#111")
    s.path(f"M{fmt(cx - w * 0.3)},{fmt(y0 + h * 0.24)} q{fmt(w * 0.2)},-8 {fmt(w * 0.4)},-4", fill="none", stroke=BONE,
           stroke_width=1.5, stroke_opacity=0.3)


# --- objects that change (their pictures are event icons) -------------------

def pliers(s, g, x0, y0, w, h, cx, cy):
    s.path(brush([(x0 + 8, cy + 10), (cx - 6, cy + 2), (cx + 10, cy - 6), (x0 + w - 10, cy - 18)], 9, (0.9, 1, 0.8, 0.6)), fill="#4a4a48")
    s.path(brush([(x0 + 8, cy - 12), (cx - 6, cy - 2), (cx + 10, cy + 4), (x0 + w - 8, cy + 6)], 9, (0.9, 1, 0.8, 0.6)), fill="#5a5a58")
    s.circle(cx + 4, cy, 5, fill="#8a8a86")
    s.path(f"M{fmt(x0 + w - 30)},{fmt(cy - 10)} l18,-10", stroke=BONE, stroke_width=1.5, stroke_opacity=0.6)
    for x in (x0 + 10, x0 + 30):
        s.path(f"M{fmt(x)},{fmt(cy + 8)} l12,-2 M{fmt(x)},{fmt(cy - 10)} l12,3", stroke=VERM2, stroke_width=4)


def rathole(s, g, x0, y0, w, h, cx, cy, sealed=False):
    """A hole low in the mud wall, ragged round its mouth."""
    s.path(blob(g, cx, cy + h * 0.05, w * 0.46, h * 0.4, 0.18, 10), fill="#3a3026", fill_opacity=0.8)
    if sealed:
        s.path(blob(g, cx, cy + h * 0.1, w * 0.32, h * 0.28, 0.15, 9), fill="#5a4a38", stroke="#2a2018", stroke_width=1.5)
        for k in range(4):
            s.path(f"M{fmt(cx - w * 0.2 + k * w * 0.12)},{fmt(cy)} q6,8 12,0", fill="none", stroke="#7a6a50", stroke_width=1.5)
        return
    s.path(f"M{fmt(cx - w * 0.3)},{fmt(cy + h * 0.38)} Q{fmt(cx - w * 0.32)},{fmt(cy - h * 0.3)} {fmt(cx)},{fmt(cy - h * 0.3)} "
           f"Q{fmt(cx + w * 0.34)},{fmt(cy - h * 0.3)} {fmt(cx + w * 0.3)},{fmt(cy + h * 0.38)}Z",
           fill=s.rad(cx, cy + h * 0.2, w * 0.4, [(0, "#000"), (0.8, "#050404"), (1, "#1a1410")]))
    for _ in range(6):
        a = g.uniform(math.pi, 2 * math.pi)
        s.path(f"M{fmt(cx + math.cos(a) * w * 0.3)},{fmt(cy + math.sin(a) * h * 0.3)} l{fmt(math.cos(a) * 8)},{fmt(math.sin(a) * 8)}",
               stroke="#1a140e", stroke_width=2)
    s.ellipse(cx, cy + h * 0.38, w * 0.36, 5, fill="#2a2018")


def hook(s, g, x0, y0, w, h, cx, cy):
    s.path(f"M{fmt(cx)},{fmt(y0)} V{fmt(y0 + h * 0.35)}", stroke="#6a6a62", stroke_width=3)
    s.path(f"M{fmt(cx)},{fmt(y0 + h * 0.35)} V{fmt(y0 + h * 0.7)} A{fmt(w * 0.22)},{fmt(w * 0.22)} 0 1 1 {fmt(cx - w * 0.38)},"
           f"{fmt(y0 + h * 0.6)}", fill="none", stroke="#7a7a72", stroke_width=6, stroke_linecap="round")
    s.path(f"M{fmt(cx - w * 0.38)},{fmt(y0 + h * 0.6)} q-2,14 6,22", fill="none", stroke=VERM, stroke_width=1.5)


def beam_mark(s, g, x0, y0, w, h, cx, cy):
    s.ellipse(cx, y0 + 12, w * 0.3, 6, fill="none", stroke="#4a3a2a", stroke_width=3, stroke_opacity=0.8)


def rag(s, g, x0, y0, w, h, cx, cy):
    s.path(smooth_closed([(x0 + 10, cy - 6), (cx - 10, y0 + 14), (x0 + w - 12, cy - 10), (x0 + w - 6, cy + 16), (cx + 8, y0 + h - 10),
                          (x0 + 14, cy + 18)]), fill="#4e4a42", stroke="#1a1814", stroke_width=1.5)
    for k in range(3):
        s.path(f"M{fmt(x0 + 20 + k * 26)},{fmt(cy - 8)} q8,14 0,24", fill="none", stroke="#4a463e", stroke_width=1.5)
    s.ellipse(cx, y0 + h - 6, w * 0.3, 4, fill=WATER, fill_opacity=0.6)


def scratches(s, g, x0, y0, w, h, cx, cy):
    for k in range(7):
        x = x0 + 14 + k * (w - 28) / 6 + g.uniform(-4, 4)
        s.path(brush([(x, y0 + h - 10 - g.uniform(0, 20)), (x + g.uniform(-6, 6), cy), (x + g.uniform(-8, 8), y0 + 10 + g.uniform(0, 30))],
                     3.5, (1, 0.8, 0.2)), fill="#8a7a60", fill_opacity=0.55)


def breath(s, g, x0, y0, w, h, cx, cy):
    """A small framed mirror clouded by breath at a child's height."""
    s.rect(x0 + 10, y0 + 10, w - 20, h - 20, fill="#2a2018", stroke=GOLD, stroke_width=2, stroke_opacity=0.6)
    s.rect(x0 + 18, y0 + 18, w - 36, h - 36, fill="#4a5458")
    s.ellipse(cx, cy + 8, w * 0.24, h * 0.18, fill="#e8ecee", fill_opacity=0.35)


def chopsticks(s, g, x0, y0, w, h, cx, cy):
    s.path(rounded_rect(x0 + w * 0.2, y0 + h * 0.4, w * 0.6, h * 0.58, 6), fill="#3a4a3a", stroke="#0a0e0a", stroke_width=1.5)
    for k in range(5):
        x = x0 + w * 0.28 + k * w * 0.1
        s.path(f"M{fmt(x)},{fmt(y0 + h * 0.45)} L{fmt(x + (k - 2) * 3)},{fmt(y0 + 4 + (k == 4) * h * 0.18)}",
               stroke="#c8b890" if k < 4 else VERM2, stroke_width=3, stroke_linecap="round")


def puddle(s, g, x0, y0, w, h, cx, cy):
    s.path(blob(g, cx, cy, w * 0.46, h * 0.34, 0.15, 10), fill=s.lin(0, y0, 0, y0 + h, [(0, "#2a3a42"), (1, "#0e1418")]))
    s.path(f"M{fmt(cx - w * 0.3)},{fmt(cy - 4)} h{fmt(w * 0.4)}", stroke="#aab4b8", stroke_width=1.5, stroke_opacity=0.4)
    # the little figure under an umbrella, upside down in the water
    fx = cx + w * 0.12
    s.path(f"M{fmt(fx - 18)},{fmt(cy + 8)} Q{fmt(fx)},{fmt(cy + 24)} {fmt(fx + 18)},{fmt(cy + 8)}Z", fill="#050606", fill_opacity=0.8)
    s.path(f"M{fmt(fx)},{fmt(cy + 8)} V{fmt(cy - 14)}", stroke="#050606", stroke_width=6, stroke_opacity=0.7)


def hopscotch(s, g, x0, y0, w, h, cx, cy):
    """Chalk squares on the flagstones, numbered to nine, the tenth empty."""
    cells = [(0.1, 0.55), (0.26, 0.55), (0.42, 0.3), (0.42, 0.8), (0.58, 0.55), (0.74, 0.3), (0.74, 0.8), (0.9, 0.55)]
    cw, chh = w * 0.15, h * 0.42
    for k, (fx, fy) in enumerate(cells):
        x, y = x0 + w * fx - cw / 2, y0 + h * fy - chh / 2
        s.path(f"M{fmt(x)},{fmt(y)} h{fmt(cw)} v{fmt(chh)} h{fmt(-cw)}Z", fill="none", stroke="#cfc8b4", stroke_width=2.2,
               stroke_opacity=fmt(0.35 + 0.1 * (k % 2)), stroke_linejoin="round")
        if k < 7:
            s.path(f"M{fmt(x + cw * 0.4)},{fmt(y + chh * 0.3)} l{fmt(cw * 0.2)},{fmt(chh * 0.4)}", stroke="#cfc8b4", stroke_width=1.5,
                   stroke_opacity=0.35)


def screen_money(s, g, x0, y0, w, h, cx, cy):
    """The white screen, paper money drifting down in front of it."""
    s.rect(x0, y0, w, 10, fill="#1a1410")
    s.rect(x0 + 8, y0 + 10, w - 16, h - 20, fill=s.lin(0, y0, 0, y0 + h, [(0, "#8a867a"), (1, "#4a4842")]))
    for k in range(3):
        s.path(f"M{fmt(x0 + 8 + (k + 1) * (w - 16) / 4)},{fmt(y0 + 12)} v{fmt(h - 24)}", stroke="#3a3832", stroke_width=1,
               stroke_opacity=0.4)
    s.rect(x0, y0 + h - 10, w, 10, fill="#1a1410")
    for _ in range(10):
        x, y = g.uniform(x0 + 20, x0 + w - 20), g.uniform(y0 + 20, y0 + h - 10)
        s.rect(x, y, 14, 10, fill="#c9a23a", fill_opacity=0.8, transform=f"rotate({fmt(g.uniform(-40, 40))} {fmt(x + 7)} {fmt(y + 5)})")


def screen_hand(s, g, x0, y0, w, h, cx, cy):
    s.path(blob(g, cx, cy + 6, w * 0.2, h * 0.2, 0.2, 8), fill="#3a302a", fill_opacity=0.5)
    for k in range(5):
        a = -2.5 + k * 0.45
        s.ellipse(cx + math.cos(a) * w * 0.3, cy + 6 + math.sin(a) * h * 0.32, 3.5, 6, fill="#3a302a", fill_opacity=0.5)


def templephoto(s, g, x0, y0, w, h, cx, cy, whole=False):
    s.rect(x0 + 6, y0 + 6, w - 12, h - 12, fill="#1a120c", stroke=GOLD, stroke_width=3, stroke_opacity=0.8)
    ix, iy, iw, ih = x0 + 18, y0 + 18, w - 36, h - 36
    s.rect(ix, iy, iw, ih, fill="#5a5448")
    s.ellipse(cx - 10, cy + 14, 12, 26, fill="#1a1816")
    s.circle(cx - 10, cy - 18, 9, fill="#b8ae98")
    s.ellipse(cx + 22, cy + 22, 8, 16, fill=VERM2)
    for k in (1, 2):
        s.path(f"M{fmt(ix + iw * k / 3)},{fmt(iy)} V{fmt(iy + ih)} M{fmt(ix)},{fmt(iy + ih * k / 3)} H{fmt(ix + iw)}",
               stroke="#0b0a09", stroke_width=1.5 if whole else 3)
    if not whole:
        s.rect(ix + iw * 2 / 3, iy + ih * 2 / 3, iw / 3, ih / 3, fill="#0b0a09")


def window_frame(s, g, x0, y0, w, h, cx, cy, frost=True):
    window_paper(s, g, x0, y0, w, h, cx, cy, torn=False, frost=frost, lit=False)
    if not frost:
        for k in range(7):
            s.path(brush([(x0 + 24 + k * (w - 48) / 7, y0 + h * 0.5 - 8), (x0 + 30 + k * (w - 48) / 7, y0 + h * 0.5 + 8)], 5,
                         (0.7, 1, 0.4)), fill=INK)


def dollcase_open(s, g, x0, y0, w, h, cx, cy):
    dollcase(s, g, x0, y0, w, h, cx, cy, open_=True)


def pole(s, g, x0, y0, w, h, cx, cy):
    s.path(f"M{fmt(cx)},{fmt(y0 + h)} L{fmt(cx + 4)},{fmt(y0)}", stroke="#2a2418", stroke_width=6)
    s.path(f"M{fmt(cx + 4)},{fmt(y0 + 8)} q10,30 -2,70", fill="none", stroke=BONE, stroke_width=8, stroke_opacity=0.8)


def gate(s, g, x0, y0, w, h, cx, cy, snowy=False):
    """The house's double gate: heavy planks, rows of iron studs, bronze
    rings on lion plates, a stone threshold."""
    dx0, dy0, dw, dh = x0 + 8, y0 + 8, w - 16, h - 30
    for k in range(2):
        x = dx0 + k * dw / 2
        s.rect(x, dy0, dw / 2, dh, fill=s.lin(x, 0, x + dw / 2, 0, [(0, "#2a1c14" if k == 0 else "#1c130d"), (1, "#140e0a" if k == 0 else "#261a12")]),
               stroke="#050403", stroke_width=2)
        for j in range(1, 4):
            px = x + j * dw / 8
            s.path(f"M{fmt(px)},{fmt(dy0 + 4)} V{fmt(dy0 + dh - 4)}", stroke="#0e0906", stroke_width=1.5, stroke_opacity=0.8)
        for r in range(5):
            for j in range(3):
                sx, sy = x + dw / 2 * (0.25 + j * 0.25), dy0 + dh * (0.1 + r * 0.2)
                s.circle(sx, sy, 3.2, fill="#3a2e22", stroke="#0a0604", stroke_width=0.8)
        rx = x + (dw / 2 - 22 if k == 0 else 22)
        s.circle(rx, dy0 + dh * 0.5, 13, fill="#4a3a22", stroke="#120d08", stroke_width=1.5)
        s.circle(rx, dy0 + dh * 0.5 + 16, 11, fill="none", stroke=GOLD, stroke_width=3.5, stroke_opacity=0.85)
    s.path(f"M{fmt(cx)},{fmt(dy0)} V{fmt(dy0 + dh)}", stroke="#030202", stroke_width=4)
    s.path(f"M{fmt(dx0)},{fmt(dy0 + 1)} H{fmt(dx0 + dw)}", stroke=EDGE, stroke_width=1.5, stroke_opacity=0.4)
    s.rect(x0, y0 + h - 22, w, 22, fill="#2a2b2c", stroke="#08090a", stroke_width=2)
    s.path(f"M{fmt(x0)},{fmt(y0 + h - 21)} H{fmt(x0 + w)}", stroke=BONE, stroke_width=1.2, stroke_opacity=0.2)
    if snowy:
        s.path(f"M{fmt(x0 - 4)},{fmt(y0 + 10)} q{fmt(w / 2)},-16 {fmt(w + 8)},0", fill="none", stroke="#eeeeea", stroke_width=10,
               stroke_linecap="round")
        s.path(f"M{fmt(x0)},{fmt(y0 + h - 20)} Q{fmt(cx)},{fmt(y0 + h - 46)} {fmt(x0 + w)},{fmt(y0 + h - 20)}Z", fill="#c8ced2",
               fill_opacity=0.8)
        # the small shape sitting against the door, in her red coat
        s.path(smooth_closed([(cx - 34, y0 + h - 24), (cx - 30, y0 + h - 70), (cx - 14, y0 + h - 96), (cx + 14, y0 + h - 96),
                              (cx + 30, y0 + h - 70), (cx + 34, y0 + h - 24)]), fill=VERM2, fill_opacity=0.9)
        s.circle(cx, y0 + h - 108, 16, fill="#0b0a0a")
        s.path(f"M{fmt(cx - 16)},{fmt(y0 + h - 112)} q16,-14 32,0", fill="none", stroke="#eeeeea", stroke_width=4, stroke_opacity=0.8)


def tank(s, g, x0, y0, w, h, cx, cy, open_=False):
    """The courtyard's big glazed water vat; shut, its wooden lid is bound
    with a chain and padlock."""
    _shadow(s, cx, y0 + h, w)
    rim = y0 + h * 0.22
    s.path(f"M{fmt(x0 + w * 0.06)},{fmt(rim)} C{fmt(x0 - w * 0.04)},{fmt(y0 + h * 0.6)} {fmt(x0 + w * 0.12)},{fmt(y0 + h * 0.98)} "
           f"{fmt(cx)},{fmt(y0 + h * 0.98)} C{fmt(x0 + w * 0.88)},{fmt(y0 + h * 0.98)} {fmt(x0 + w * 1.04)},{fmt(y0 + h * 0.6)} "
           f"{fmt(x0 + w * 0.94)},{fmt(rim)}Z",
           fill=s.rad(x0 + w * 0.32, y0 + h * 0.4, w * 0.8, [(0, "#4a3c2e"), (0.5, "#2a1f16"), (1, "#0c0907")]), stroke="#050403",
           stroke_width=2)
    s.path(f"M{fmt(x0 + w * 0.14)},{fmt(y0 + h * 0.34)} Q{fmt(x0 + w * 0.08)},{fmt(y0 + h * 0.6)} {fmt(x0 + w * 0.2)},{fmt(y0 + h * 0.82)}",
           fill="none", stroke=BONE, stroke_width=3, stroke_opacity=0.15, stroke_linecap="round")
    for k in range(2):
        yy = y0 + h * (0.45 + k * 0.25)
        s.path(f"M{fmt(x0 + w * 0.03)},{fmt(yy)} Q{fmt(cx)},{fmt(yy + 14)} {fmt(x0 + w * 0.97)},{fmt(yy)}", fill="none", stroke="#120d0a",
               stroke_width=2)
    s.ellipse(cx, rim, w * 0.44, h * 0.08, fill="#3a2c20", stroke="#050403", stroke_width=1.5)
    if open_:
        s.ellipse(cx, rim + 2, w * 0.39, h * 0.06, fill=WATER)
        s.ellipse(cx - w * 0.1, rim, w * 0.12, h * 0.015, fill="#8a949c", fill_opacity=0.4)
        ink_blots(s, g, cx - w * 0.3, rim - 4, cx + w * 0.3, rim + 6, 4, "#5a5a58")
        return
    # the lid of boards and the chain across it
    s.ellipse(cx, rim - 6, w * 0.42, h * 0.075, fill="#4a3826", stroke="#120d08", stroke_width=1.5)
    for k in range(-2, 3):
        s.path(f"M{fmt(cx + k * w * 0.14)},{fmt(rim - 6 - h * 0.07)} V{fmt(rim - 6 + h * 0.07)}", stroke="#241a10", stroke_width=1.5)
    for k in range(10):
        t = k / 9
        lx = x0 + w * (0.08 + 0.84 * t)
        ly = rim - 6 + math.sin(t * math.pi) * h * 0.12
        s.ellipse(lx, ly, 10, 6, fill="none", stroke="#7a766a", stroke_width=3.5, transform=f"rotate({(k % 2) * 70} {fmt(lx)} {fmt(ly)})")
    s.rect(cx - 12, rim + h * 0.08, 24, 22, fill="#5a5650", stroke="#1a1a1a", stroke_width=1.5, rx=3)
    s.path(f"M{fmt(cx - 7)},{fmt(rim + h * 0.08)} a7,9 0 0 1 14,0", fill="none", stroke="#7a766a", stroke_width=3)


def door_locked(s, g, x0, y0, w, h, cx, cy):
    """The west room's door: two plank leaves, a brass hasp and lock with
    a wad of red paper in the keyhole."""
    s.rect(x0 + 2, y0 + 2, w - 4, h - 4, fill="#120d0a", stroke="#2a1e16", stroke_width=4)
    for k in range(2):
        x = x0 + 8 + k * (w - 16) / 2
        s.rect(x, y0 + 10, (w - 16) / 2, h - 20, fill=s.lin(x, 0, x + (w - 16) / 2, 0, [(0, "#2a1c14"), (1, "#150f0b")]),
               stroke="#050403", stroke_width=1.5)
        for j in range(3):
            s.rect(x + 6, y0 + 24 + j * (h - 50) / 3, (w - 16) / 2 - 12, (h - 50) / 3 - 12, fill="none", stroke="#33251a", stroke_width=1.5)
    s.rect(cx - 16, cy - 6, 32, 8, fill="#6f5a36")
    s.rect(cx - 10, cy, 20, 24, fill="#8a6e3e", stroke="#2a1c0c", stroke_width=1.5, rx=3)
    s.circle(cx, cy + 12, 3.5, fill=VERM)
    s.path(f"M{fmt(cx)},{fmt(cy + 14)} l4,10 l-6,4", fill="none", stroke=VERM, stroke_width=2)


def basin(s, g, x0, y0, w, h, cx, cy, state="cold"):
    """The iron fire basin on three feet; cold ash, smoke, or spent ash."""
    base = y0 + h
    rim = y0 + h * (0.45 if state == "smoke" else 0.3)
    bh = base - rim
    _shadow(s, cx, base, w)
    for dx in (-w * 0.32, 0, w * 0.32):
        s.path(f"M{fmt(cx + dx)},{fmt(rim + bh * 0.6)} L{fmt(cx + dx * 1.1)},{fmt(base - 2)}", stroke="#1a1816", stroke_width=7,
               stroke_linecap="round")
    s.path(f"M{fmt(x0 + w * 0.04)},{fmt(rim)} Q{fmt(x0 + w * 0.1)},{fmt(rim + bh * 0.8)} {fmt(cx)},{fmt(rim + bh * 0.78)} "
           f"Q{fmt(x0 + w * 0.9)},{fmt(rim + bh * 0.8)} {fmt(x0 + w * 0.96)},{fmt(rim)}Z",
           fill=s.lin(x0, 0, x0 + w, 0, [(0, "#3a3834"), (1, "#121110")]), stroke="#050505", stroke_width=1.5)
    s.ellipse(cx, rim, w * 0.46, bh * 0.22, fill="#2a2826", stroke="#5a5650", stroke_width=2)
    s.ellipse(cx, rim + 2, w * 0.4, bh * 0.16, fill="#6a6660" if state != "smoke" else "#4a4440")
    for _ in range(5):
        s.path(blob(g, cx + g.uniform(-w * 0.3, w * 0.3), rim + g.uniform(-3, 4), g.uniform(5, 12), g.uniform(2, 4), 0.4, 6),
               fill="#1a1816", fill_opacity=0.7)
    if state == "smoke":
        s.ellipse(cx, rim + 2, w * 0.2, bh * 0.08, fill=AMBER, fill_opacity=0.35)
        for k in range(3):
            x = cx - 30 + k * 30
            s.path(brush([(x, rim - 2), (x - 14, rim - h * 0.2), (x + 10, rim - h * 0.32), (x - 4, y0 + 4)], 9, (0.3, 1, 0.6, 0.1)),
                   fill="#8a949c", fill_opacity=0.22)
    if state == "ash":
        s.ellipse(cx, rim + 2, w * 0.16, bh * 0.06, fill=AMBER, fill_opacity=0.15)


def heartlock(s, g, x0, y0, w, h, cx, cy, wall_only=False):
    """The bricked-up back door; once it shows, an iron door with a round
    lock plate and three heart-shaped keyholes."""
    s.rect(x0 + 4, y0 + 4, w - 8, h - 8, fill="#1a1b1c", stroke="#2a1e16", stroke_width=5)
    if wall_only:
        for r in range(int((h - 12) / 22)):
            yy = y0 + 8 + r * 22
            s.path(f"M{fmt(x0 + 6)},{fmt(yy)} H{fmt(x0 + w - 6)}", stroke="#0a0a0b", stroke_width=2)
            off = (r % 2) * 22
            for k in range(int(w / 44) + 1):
                xx = x0 + 6 + off + k * 44
                if xx < x0 + w - 8:
                    s.path(f"M{fmt(xx)},{fmt(yy)} v22", stroke="#0a0a0b", stroke_width=2)
        s.path(f"M{fmt(x0 + 12)},{fmt(y0 + h - 8)} V{fmt(y0 + 16)} H{fmt(x0 + w - 12)} V{fmt(y0 + h - 8)}", fill="none",
               stroke="#3a3026", stroke_width=3, stroke_opacity=0.6)
        return
    s.rect(x0 + 12, y0 + 12, w - 24, h - 20, fill=s.lin(x0, 0, x0 + w, 0, [(0, "#2a2624"), (1, "#141211")]), stroke="#050505",
           stroke_width=2)
    s.circle(cx, cy, min(w, h) * 0.32, fill="#4a3a22", stroke=GOLD, stroke_width=3)
    for k, col in enumerate((VERM, "#c9a23a", "#3a5a8a")):
        a = -math.pi / 2 + k * 2 * math.pi / 3 + math.pi
        hx, hy = cx + math.cos(a) * w * 0.15, cy + math.sin(a) * h * 0.15
        s.path(_heart(hx, hy, 26), fill=col, fill_opacity=0.9, stroke="#0a0604", stroke_width=1.5)
    s.circle(cx, cy, 5, fill="#0a0604")


def _heart(cx, cy, size):
    from make_ui import heart_path
    return heart_path(cx, cy, size)


def clock(s, g, x0, y0, w, h, cx, cy, hole=False):
    """A wall pendulum clock in a dark case, hands stopped at eleven."""
    if hole:
        s.rect(x0 + 14, y0 + 20, w - 28, h - 40, fill="#050404", stroke="#2a2420", stroke_width=3)
        s.rect(x0 + 10, y0 + 16, w - 20, h - 32, fill="none", stroke="#3a342c", stroke_width=2, stroke_opacity=0.5,
               stroke_dasharray="6 4")
        return
    s.path(f"M{fmt(x0 + 12)},{fmt(y0 + 30)} Q{fmt(cx)},{fmt(y0 - 6)} {fmt(x0 + w - 12)},{fmt(y0 + 30)} V{fmt(y0 + h - 10)} "
           f"L{fmt(cx)},{fmt(y0 + h)} L{fmt(x0 + 12)},{fmt(y0 + h - 10)}Z", fill=s.lin(x0, 0, x0 + w, 0, [(0, "#3a2616"), (1, "#1a1008")]),
           stroke="#050403", stroke_width=2)
    r = w * 0.3
    fy = y0 + r + 22
    s.circle(cx, fy, r + 4, fill="#6f5a36")
    s.circle(cx, fy, r, fill="#cfc6ac")
    for k in range(12):
        a = k * math.pi / 6
        s.path(f"M{fmt(cx + math.cos(a) * r * 0.78)},{fmt(fy + math.sin(a) * r * 0.78)} L{fmt(cx + math.cos(a) * r * 0.92)},"
               f"{fmt(fy + math.sin(a) * r * 0.92)}", stroke=INK, stroke_width=1.5)
    # eleven o'clock: hour hand toward 11, minute hand up
    a = math.radians(-120)
    s.path(f"M{fmt(cx)},{fmt(fy)} L{fmt(cx + math.cos(a) * r * 0.5)},{fmt(fy + math.sin(a) * r * 0.5)}", stroke=INK, stroke_width=3.5,
           stroke_linecap="round")
    s.path(f"M{fmt(cx)},{fmt(fy)} V{fmt(fy - r * 0.75)}", stroke=INK, stroke_width=2, stroke_linecap="round")
    s.circle(cx, fy, 3, fill=INK)
    # the pendulum window
    wy = fy + r + 14
    s.rect(cx - w * 0.22, wy, w * 0.44, y0 + h - wy - 22, fill="#0c0a09", stroke=GOLD, stroke_width=1.5, stroke_opacity=0.6)
    s.path(f"M{fmt(cx)},{fmt(wy + 4)} V{fmt(y0 + h - 44)}", stroke="#6f5a36", stroke_width=2)
    s.circle(cx, y0 + h - 40, 9, fill="#8a6e3e")


def portrait(s, g, x0, y0, w, h, cx, cy, back=False):
    """The father's funeral portrait: black frame, a knot of black silk on
    top, a grey photograph of a man who rarely smiled."""
    if back:
        s.rect(x0 + 10, y0 + 14, w - 20, h - 24, fill="#3a2a1a", stroke="#1a120a", stroke_width=3)
        for k in range(3):
            s.path(f"M{fmt(x0 + 14)},{fmt(y0 + 40 + k * (h - 70) / 2)} H{fmt(x0 + w - 14)}", stroke="#2a1e12", stroke_width=4)
        s.circle(cx, y0 + 30, 4, fill="#6a6a62")
        s.path(f"M{fmt(cx)},{fmt(y0 + 32)} q-12,30 4,64 q-14,26 -2,52", fill="none", stroke="#050505", stroke_width=1.5)
        return
    s.rect(x0 + 10, y0 + 14, w - 20, h - 24, fill="#080808", stroke="#2a2826", stroke_width=3)
    px, py, pw, ph = x0 + 26, y0 + 30, w - 52, h - 56
    s.rect(px, py, pw, ph, fill=s.lin(0, py, 0, py + ph, [(0, "#8a867a"), (1, "#4a4842")]))
    s.path(f"M{fmt(px + 6)},{fmt(py + ph)} Q{fmt(px + 10)},{fmt(py + ph * 0.66)} {fmt(cx)},{fmt(py + ph * 0.64)} "
           f"Q{fmt(px + pw - 10)},{fmt(py + ph * 0.66)} {fmt(px + pw - 6)},{fmt(py + ph)}Z", fill="#1e1e20")
    s.path(f"M{fmt(cx - 10)},{fmt(py + ph * 0.66)} L{fmt(cx)},{fmt(py + ph * 0.8)} L{fmt(cx + 10)},{fmt(py + ph * 0.66)}", fill="#b8b2a2")
    s.ellipse(cx, py + ph * 0.42, pw * 0.2, ph * 0.22, fill="#bdb5a0")
    s.path(f"M{fmt(cx - pw * 0.2)},{fmt(py + ph * 0.36)} Q{fmt(cx)},{fmt(py + ph * 0.12)} {fmt(cx + pw * 0.2)},{fmt(py + ph * 0.36)} "
           f"Q{fmt(cx)},{fmt(py + ph * 0.26)} {fmt(cx - pw * 0.2)},{fmt(py + ph * 0.36)}Z", fill="#2a2a2a")
    for dx in (-pw * 0.08, pw * 0.08):
        s.path(f"M{fmt(cx + dx - 6)},{fmt(py + ph * 0.42)} h12", stroke="#2a2622", stroke_width=2.5, stroke_linecap="round")
    s.path(f"M{fmt(cx - 8)},{fmt(py + ph * 0.54)} q8,2 16,0", fill="none", stroke="#4a3a30", stroke_width=2)
    # black silk rosette and sashes
    s.path(f"M{fmt(x0 + 12)},{fmt(y0 + 18)} L{fmt(cx)},{fmt(y0 + 40)} L{fmt(x0 + w - 12)},{fmt(y0 + 18)}", fill="none", stroke="#050505",
           stroke_width=8)
    s.circle(cx, y0 + 30, 18, fill="#0b0b0b", stroke="#2a2a2a", stroke_width=1.5)


def tablet(s, g, x0, y0, w, h, cx, cy, open_=False):
    """An ancestral tablet on its base; covered, a black cloth hangs over it
    with a cut newspaper under its corner."""
    s.path(poly([(x0 + w * 0.1, y0 + h), (x0 + w * 0.9, y0 + h), (x0 + w * 0.84, y0 + h * 0.86), (x0 + w * 0.16, y0 + h * 0.86)]),
           fill="#3a2a1a", stroke="#120d08", stroke_width=1.5)
    s.path(f"M{fmt(x0 + w * 0.2)},{fmt(y0 + h * 0.86)} V{fmt(y0 + h * 0.16)} Q{fmt(cx)},{fmt(y0)} {fmt(x0 + w * 0.8)},{fmt(y0 + h * 0.16)} "
           f"V{fmt(y0 + h * 0.86)}Z", fill="#2a1610", stroke=GOLD, stroke_width=2.5)
    if open_:
        s.rect(cx - w * 0.2, y0 + h * 0.2, w * 0.4, h * 0.6, fill="#1a0d09")
        letters(s, cx, y0 + h * 0.22, "周小满之灵位", SERIF, min(w * 0.24, h * 0.56 / 6.6), GOLD, 0.95)
        return
    s.path(f"M{fmt(x0 + w * 0.06)},{fmt(y0 + h * 0.92)} Q{fmt(x0 + w * 0.12)},{fmt(y0 + 4)} {fmt(cx)},{fmt(y0 + 2)} "
           f"Q{fmt(x0 + w * 0.88)},{fmt(y0 + 4)} {fmt(x0 + w * 0.94)},{fmt(y0 + h * 0.9)} L{fmt(x0 + w * 0.7)},{fmt(y0 + h * 0.84)} "
           f"L{fmt(x0 + w * 0.5)},{fmt(y0 + h * 0.92)} L{fmt(x0 + w * 0.3)},{fmt(y0 + h * 0.84)}Z", fill="#070708")
    s.path(f"M{fmt(cx - 4)},{fmt(y0 + 10)} q-10,{fmt(h * 0.4)} -20,{fmt(h * 0.8)}", fill="none", stroke="#2a2a2e", stroke_width=1.5)
    s.path(poly([(x0 + w * 0.62, y0 + h * 0.84), (x0 + w * 0.98, y0 + h * 0.8), (x0 + w, y0 + h * 0.95), (x0 + w * 0.66, y0 + h)]),
           fill=PAPER3, fill_opacity=0.75)


def incense(s, g, x0, y0, w, h, cx, cy, n=0):
    """A bronze incense burner; n sticks burning in it."""
    top = y0 + h * 0.6
    s.path(f"M{fmt(x0 + w * 0.14)},{fmt(top)} Q{fmt(x0 + w * 0.14)},{fmt(y0 + h * 0.92)} {fmt(cx)},{fmt(y0 + h * 0.92)} "
           f"Q{fmt(x0 + w * 0.86)},{fmt(y0 + h * 0.92)} {fmt(x0 + w * 0.86)},{fmt(top)}Z",
           fill=s.lin(x0, 0, x0 + w, 0, [(0, "#6a5430"), (0.5, "#3a2e1a"), (1, "#1a140c")]), stroke="#0a0806", stroke_width=1.5)
    s.ellipse(cx, top, w * 0.36, h * 0.06, fill="#2a2218", stroke=GOLD, stroke_width=2, stroke_opacity=0.7)
    s.ellipse(cx, top + 1, w * 0.3, h * 0.035, fill="#8a8478")
    for dx in (-w * 0.24, w * 0.24):
        s.path(f"M{fmt(cx + dx)},{fmt(y0 + h * 0.88)} l{fmt(dx * 0.15)},{fmt(h * 0.1)}", stroke="#2a2214", stroke_width=5,
               stroke_linecap="round")
    for dx in (-1, 1):
        s.path(f"M{fmt(cx + dx * w * 0.36)},{fmt(top + 4)} q{fmt(dx * 14)},-2 {fmt(dx * 12)},14", fill="none", stroke="#4a3a22",
               stroke_width=4)
    for k in range(n):
        sx = cx + (k - (n - 1) / 2) * 14
        tip = y0 + h * 0.18 + (k % 2) * 6
        s.path(f"M{fmt(sx)},{fmt(top)} L{fmt(sx + (k - (n - 1) / 2) * 2)},{fmt(tip)}", stroke="#7a3a20", stroke_width=2.5)
        s.circle(sx + (k - (n - 1) / 2) * 2, tip, 2.8, fill=GLOW)
        s.path(brush([(sx, tip - 2), (sx - 6, tip - 20), (sx + 8, tip - 34), (sx + 2, y0)], 4, (0.3, 1, 0.6, 0.1)), fill=BONE,
               fill_opacity=0.22)


def pighead(s, g, x0, y0, w, h, cx, cy, clean=False):
    """The pig's head offering: the hall panel's own painting
    (tools/art/puzzles/pighead.py) at the map's size, under its dust until
    it is wiped."""
    import os
    import sys
    puzzles = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "puzzles")
    if puzzles not in sys.path:
        sys.path.insert(0, puzzles)
    import pighead as ph
    key = f"ph{int(x0)}{int(y0)}"
    k = min(w / 520, h / 440)
    ox, oy = cx - 260 * k, cy - 220 * k
    parts = [ph.pig_drawing()] + ([] if clean else [ph.dust_drawing()])
    for i, part in enumerate(parts):
        body = part.inner().replace('id="' + part.prefix, f'id="{key}{i}_').replace("url(#" + part.prefix, f"url(#{key}{i}_")
        dx, dy = (0, 0) if i == 0 else (10, 50)
        s.add(f'<g transform="translate({fmt(ox + dx * k)} {fmt(oy + dy * k)}) scale({k:.4f})">{body}</g>')


def bowl(s, g, x0, y0, w, h, cx, cy, fill_="soup"):
    """A coarse white bowl, seen a little from above."""
    by = y0 + h * 0.45
    s.ellipse(cx, y0 + h * 0.9, w * 0.3, h * 0.06, fill="#000", fill_opacity=0.4)
    s.path(f"M{fmt(x0 + w * 0.06)},{fmt(by)} Q{fmt(x0 + w * 0.1)},{fmt(y0 + h * 0.86)} {fmt(cx)},{fmt(y0 + h * 0.86)} "
           f"Q{fmt(x0 + w * 0.9)},{fmt(y0 + h * 0.86)} {fmt(x0 + w * 0.94)},{fmt(by)}Z",
           fill=s.lin(x0, 0, x0 + w, 0, [(0, "#d8d0bc"), (1, "#7a7466")]), stroke="#2a2620", stroke_width=1.5)
    s.path(f"M{fmt(x0 + w * 0.14)},{fmt(by + h * 0.16)} Q{fmt(cx)},{fmt(by + h * 0.26)} {fmt(x0 + w * 0.86)},{fmt(by + h * 0.16)}",
           fill="none", stroke="#3a5a7a", stroke_width=2, stroke_opacity=0.6)
    s.ellipse(cx, by, w * 0.44, h * 0.13, fill="#e4dccb", stroke="#2a2620", stroke_width=1.5)
    inner = {"soup": "#6a5230", "empty": "#3a3732", "rice": BONE}[fill_]
    s.ellipse(cx, by + 1, w * 0.38, h * 0.1, fill=inner)
    if fill_ == "soup":
        s.ellipse(cx - w * 0.1, by - 1, w * 0.1, h * 0.025, fill=GLOW, fill_opacity=0.3)
        for k in range(3):
            x = cx - w * 0.18 + k * w * 0.18
            s.path(brush([(x, by - 4), (x - 8, by - h * 0.3), (x + 6, by - h * 0.45), (x, y0)], 5, (0.2, 0.8, 0.4, 0.1)), fill=BONE,
                   fill_opacity=0.22)
    if fill_ == "rice":
        s.path(smooth_closed([(x0 + w * 0.1, by), (cx - w * 0.2, by - h * 0.2), (cx + w * 0.2, by - h * 0.2), (x0 + w * 0.9, by)]),
               fill=BONE, stroke="#b8b0a0", stroke_width=1)
        for dx in (-6, 6):
            s.path(f"M{fmt(cx + dx)},{fmt(by - h * 0.1)} L{fmt(cx + dx * 1.4)},{fmt(y0 - 4)}", stroke="#6a4a2a", stroke_width=5,
                   stroke_linecap="round")


def projector(s, g, x0, y0, w, h, cx, cy):
    """The film projector: two reel arms over the body, the lens barrel."""
    body_y = y0 + h * 0.45
    s.rect(x0 + w * 0.18, body_y, w * 0.56, h * 0.34, fill=s.lin(0, body_y, 0, body_y + h * 0.34, [(0, "#3a3a38"), (1, "#161616")]),
           stroke="#050505", stroke_width=1.5, rx=6)
    s.rect(x0 + w * 0.74, body_y + h * 0.08, w * 0.2, h * 0.14, fill="#2a2a2a", stroke="#050505", stroke_width=1.5)
    s.circle(x0 + w * 0.95, body_y + h * 0.15, h * 0.07, fill="#0a0a0a", stroke="#6a6a62", stroke_width=1.5)
    for k, (rx, ry) in enumerate(((x0 + w * 0.3, y0 + h * 0.24), (x0 + w * 0.62, y0 + h * 0.2))):
        s.path(f"M{fmt(rx)},{fmt(ry)} L{fmt(rx + 10)},{fmt(body_y)}", stroke="#2a2a2a", stroke_width=5)
        s.circle(rx, ry, h * 0.2, fill="none", stroke="#4a4a48", stroke_width=4)
        s.circle(rx, ry, h * 0.2 - 8, fill="#1a1a1a", fill_opacity=0.8)
        for a in range(3):
            ang = a * 2 * math.pi / 3 + k
            s.path(f"M{fmt(rx)},{fmt(ry)} L{fmt(rx + math.cos(ang) * h * 0.16)},{fmt(ry + math.sin(ang) * h * 0.16)}", stroke="#4a4a48",
                   stroke_width=3)
    for x in (x0 + w * 0.26, x0 + w * 0.66):
        s.path(f"M{fmt(x)},{fmt(body_y + h * 0.34)} L{fmt(x + (x - cx) * 0.2)},{fmt(y0 + h)}", stroke="#1a1a1a", stroke_width=6)
    s.circle(x0 + w * 0.36, body_y + h * 0.17, 5, fill=GLOW, fill_opacity=0.8)


def candy(s, g, x0, y0, w, h, cx, cy):
    s.path(f"M{fmt(x0 + 6)},{fmt(cy - 12)} L{fmt(cx - 12)},{fmt(cy)} L{fmt(x0 + 6)},{fmt(cy + 12)}Z M{fmt(x0 + w - 6)},{fmt(cy - 12)} "
           f"L{fmt(cx + 12)},{fmt(cy)} L{fmt(x0 + w - 6)},{fmt(cy + 12)}Z", fill=VERM, fill_opacity=0.85)
    s.ellipse(cx, cy, 14, 10, fill=AMBER, stroke=VERM2, stroke_width=1.5)
    s.path(f"M{fmt(cx - 6)},{fmt(cy - 4)} q6,-4 12,0", fill="none", stroke=GLOW, stroke_width=1.5)


def goddess(s, g, x0, y0, w, h, cx, cy, band=False):
    """The goddess statue: the painting of tools/art/story/goddess.py (a
    carved figure in a lit red cloak, peeled face, painted eyes, empty
    palms held out) at the map's size."""
    import os
    import sys
    story = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "story")
    if story not in sys.path:
        sys.path.insert(0, story)
    import goddess as gd
    part = gd.drawing(band)
    key = f"gd{int(x0)}{int(y0)}{int(band)}"
    k = min(w / gd.W, h / gd.H)
    ox, oy = cx - gd.W / 2 * k, cy - gd.H / 2 * k
    body = part.inner().replace('id="' + part.prefix, f'id="{key}_').replace("url(#" + part.prefix, f"url(#{key}_")
    s.add(f'<g transform="translate({fmt(ox)} {fmt(oy)}) scale({k:.4f})">{body}</g>')


def blackdoor(s, g, x0, y0, w, h, cx, cy):
    """A small black door, light flickering at its seams."""
    s.rect(x0 + 4, y0 + 4, w - 8, h - 8, fill="#1a1612", stroke="#2a2420", stroke_width=4)
    s.rect(x0 + 14, y0 + 14, w - 28, h - 22, fill="#040404")
    for y, op in ((y0 + 14, 0.35), (y0 + h - 9, 0.5)):
        s.path(f"M{fmt(x0 + 16)},{fmt(y)} H{fmt(x0 + w - 16)}", stroke=BONE, stroke_width=2, stroke_opacity=op)
    s.path(f"M{fmt(x0 + w - 15)},{fmt(y0 + 16)} V{fmt(y0 + h - 10)}", stroke=BONE, stroke_width=1.5, stroke_opacity=0.3)
    s.circle(x0 + w - 30, cy, 4, fill="#4a4640")


def lanterns(s, g, x0, y0, w, h, cx, cy, snowy=False):
    """A pair of white funeral lanterns on cords from the eave, each with a
    black character band."""
    for i in range(2):
        lx = x0 + w * (0.2 + 0.6 * i)
        s.path(f"M{fmt(lx)},{fmt(y0)} V{fmt(y0 + h * 0.22)}", stroke=INK, stroke_width=3)
        ry = h * 0.34
        ly = y0 + h * 0.55
        s.rect(lx - ry * 0.5, y0 + h * 0.2, ry, h * 0.06, fill="#1a1410")
        s.ellipse(lx, ly, ry * 0.85, ry, fill=s.rad(lx - 10, ly - 10, ry * 1.2, [(0, BONE), (0.7, "#b9b3a0"), (1, "#5a5a54")]))
        for f in (-0.5, 0, 0.5):
            if f == 0:
                s.path(f"M{fmt(lx)},{fmt(ly - ry)} V{fmt(ly + ry)}", stroke="#6a6a62", stroke_width=1, stroke_opacity=0.6)
            else:
                s.path(f"M{fmt(lx)},{fmt(ly - ry)} A{fmt(abs(f) * ry * 0.85)},{fmt(ry)} 0 0 {1 if f > 0 else 0} {fmt(lx)},{fmt(ly + ry)}",
                       fill="none", stroke="#6a6a62", stroke_width=1, stroke_opacity=0.6)
        letters(s, lx, ly - ry * 0.52, "周" if i == 0 else "奠", BRUSH, ry * 0.82, INK, 0.85)
        s.rect(lx - ry * 0.5, ly + ry - 4, ry, h * 0.05, fill="#1a1410")
        for k in range(5):
            x = lx - 8 + k * 4
            s.path(f"M{fmt(x)},{fmt(ly + ry + h * 0.05)} V{fmt(y0 + h - 4)}", stroke=BONE, stroke_width=1.5, stroke_opacity=0.6)
        if snowy:
            s.path(f"M{fmt(lx - ry * 0.8)},{fmt(ly - ry * 0.55)} q{fmt(ry * 0.8)},{fmt(-ry * 0.5)} {fmt(ry * 1.6)},0", fill="#f0f0ea",
                   stroke="#f0f0ea", stroke_width=5, stroke_linecap="round")


def tap(s, g, x0, y0, w, h, cx, cy, wet=False):
    """A standpipe rising from the flagstones, a brass tap at its head."""
    s.ellipse(cx - w * 0.15, y0 + h - 4, w * 0.3, 5, fill="#000", fill_opacity=0.5)
    s.rect(cx - w * 0.2, y0 + h * 0.25, 12, h * 0.75, fill=s.lin(cx - w * 0.2, 0, cx - w * 0.2 + 12, 0, [(0, "#6a6a66"), (1, "#2a2a28")]))
    s.path(f"M{fmt(cx - w * 0.14)},{fmt(y0 + h * 0.3)} H{fmt(cx + w * 0.26)} V{fmt(y0 + h * 0.42)}", fill="none", stroke="#5a5a56",
           stroke_width=9, stroke_linejoin="round")
    s.rect(cx - w * 0.3, y0 + h * 0.14, w * 0.3, 8, fill="#8a6e3e", rx=3)
    s.path(f"M{fmt(cx - w * 0.15)},{fmt(y0 + h * 0.14)} v-10", stroke="#8a6e3e", stroke_width=5)
    if wet:
        s.path(f"M{fmt(cx + w * 0.26)},{fmt(y0 + h * 0.46)} l-3,8 a3,3 0 0 0 6,0Z", fill="#a8c0c8", fill_opacity=0.8)
        s.ellipse(cx + w * 0.26, y0 + h - 6, w * 0.2, 4, fill="#6a8088", fill_opacity=0.35)


DRAW = {
    "desk": desk, "cabinet": cabinet, "bookshelf": bookshelf, "bed": bed, "wardrobe": wardrobe, "dollcase": dollcase,
    "dollcase_open": dollcase_open, "cupboard": cupboard, "safe": safe, "stove": stove, "kitchengod": kitchengod,
    "waterjar": waterjar, "ricebin": ricebin, "apron": apron, "window_paper": window_paper, "doorframe": doorframe,
    "calendar": calendar, "photowall": photowall, "desklamp": desklamp, "candle": candle, "couplet": couplet,
    "chair": chair, "stool": stool, "mirror": mirror, "schoolbag": schoolbag, "woodpile": woodpile, "block": block,
    "oil_lamp": oil_lamp, "reels": reels, "coat": coat, "benches": benches, "posters": posters, "lanelamp": lanelamp,
    "lamp": lamp, "logbook": logbook, "fortunetable": fortunetable, "censer": censer, "plaque": plaque, "strips": strips,
    "stone": stone, "boat": boat, "well": well, "pliers": pliers, "rathole": rathole,
    "rathole_sealed": lambda s, g, *a: rathole(s, g, *a, sealed=True), "hook": hook, "beam_mark": beam_mark, "rag": rag,
    "scratches": scratches, "breath": breath, "chopsticks": chopsticks, "puddle": puddle, "hopscotch": hopscotch,
    "screen_money": screen_money, "screen_hand": screen_hand, "templephoto": templephoto,
    "templephoto_done": lambda s, g, *a: templephoto(s, g, *a, whole=True),
    "window_frost": lambda s, g, *a: window_frame(s, g, *a, frost=True),
    "window_panes": lambda s, g, *a: window_frame(s, g, *a, frost=False), "table": table, "pole": pole,
    "shoeprint": shoeprint, "mitten": mitten, "papercut": papercut, "gate": gate, "snowgate": lambda s, g, *a: gate(s, g, *a, snowy=True), "tank": tank,
    "tank_open": lambda s, g, *a: tank(s, g, *a, open_=True), "door_locked": door_locked, "basin": basin,
    "basin_smoke": lambda s, g, *a: basin(s, g, *a, state="smoke"), "basin_ash": lambda s, g, *a: basin(s, g, *a, state="ash"),
    "heartlock": heartlock, "wall": lambda s, g, *a: heartlock(s, g, *a, wall_only=True), "clock": clock,
    "clock_hole": lambda s, g, *a: clock(s, g, *a, hole=True), "portrait": portrait,
    "portrait_back": lambda s, g, *a: portrait(s, g, *a, back=True), "tablet": tablet,
    "tablet_open": lambda s, g, *a: tablet(s, g, *a, open_=True), "pighead": pighead,
    "pighead_clean": lambda s, g, *a: pighead(s, g, *a, clean=True), "soup": bowl,
    "bowl_empty": lambda s, g, *a: bowl(s, g, *a, fill_="empty"), "smallbowl": bowl,
    "ricebowl": lambda s, g, *a: bowl(s, g, *a, fill_="rice"), "projector": projector, "candy": candy, "goddess": goddess,
    "goddess_band": lambda s, g, *a: goddess(s, g, *a, band=True), "blackdoor": blackdoor, "lanterns": lanterns,
    "lanterns_snow": lambda s, g, *a: lanterns(s, g, *a, snowy=True), "tap": tap, "tap_wet": lambda s, g, *a: tap(s, g, *a, wet=True),
}


for _n in range(6):
    DRAW["incense" + ("" if _n == 0 else str(_n))] = (lambda n: lambda s, g, *a: incense(s, g, *a, n=n))(_n)


def draw(s, kind, cx, cy, w, h, seed):
    fn = DRAW.get(kind)
    if fn is None:
        return False
    g = rng("furn:" + kind + seed)
    fn(s, g, cx - w / 2, cy - h / 2, w, h, cx, cy)
    return True

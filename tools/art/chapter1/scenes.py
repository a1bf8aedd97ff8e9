"""The settings of chapter one's maps: rooms, walls, roofs, floors, water.

Each function lays one layer of a 720 x 1600 map picture. Rooms are seen
straight on: a back wall of plaster between timber posts, a beam under the
dark roof, a floor that runs toward the viewer and the calm item-bar strip
at the bottom. The lit places are washes of paper light (moon through a
window or a doorway) and one lantern's amber; everything else is ink.
"""

import math

from make_ui import AMBER, BONE, GLOW, INK, PAPER2, PAPER3, VERM, VERM2, WATER, ink_wash, mountains, night_sky
from svgkit import blob, brush, fmt, poly, rng, smooth_open

W, H = 720, 1600


def glow(s, cx, cy, r, col=AMBER, op=0.25, squash=1.0):
    s.ellipse(cx, cy, r, r * squash, fill=s.rad(cx, cy, r, [(0, col, op), (0.5, col, op * 0.35), (1, col, 0)]))


def paper_light(s, cx, cy, rx, ry, op=0.14):
    s.ellipse(cx, cy, rx, ry, fill=s.rad(cx, cy, max(rx, ry), [(0, "#d8d0b4", op), (1, "#d8d0b4", 0)]))


def stains(s, seed, x0, y0, x1, y1, n, col="#000", op=(0.08, 0.2), size=(20, 70)):
    g = rng("stain:" + seed)
    for _ in range(n):
        cx, cy = g.uniform(x0, x1), g.uniform(y0, y1)
        r = g.uniform(*size)
        s.path(blob(g, cx, cy, r * g.uniform(0.4, 0.9), r, 0.3, 9, g.uniform(0, 3)), fill=col, fill_opacity=fmt(g.uniform(*op)))


def drips(s, seed, x0, x1, y, n, col="#000", op=0.25, ln=(40, 160)):
    """Damp running down a wall from its top."""
    g = rng("drip:" + seed)
    for _ in range(n):
        x = g.uniform(x0, x1)
        d = g.uniform(*ln)
        s.path(brush([(x, y), (x + g.uniform(-3, 3), y + d * 0.5), (x + g.uniform(-4, 4), y + d)], g.uniform(6, 16), (1, 0.7, 0.2)),
               fill=col, fill_opacity=fmt(op * g.uniform(0.5, 1)))


def back_wall(s, seed, top, bottom, base="#2a2620", dark="#100e0c", posts=(0, 700), panel_cols=3):
    """Plaster between timber posts with a dado rail, a beam over it."""
    s.rect(0, top, W, bottom - top, fill=s.lin(0, top, 0, bottom, [(0, dark), (0.45, base), (1, dark)]))
    stains(s, seed + "w", 0, top + 40, W, bottom - 40, 14, "#000", (0.08, 0.22), (30, 110))
    stains(s, seed + "l", 60, top + 60, W - 60, bottom - 80, 6, PAPER3, (0.03, 0.06), (40, 120))
    drips(s, seed, 30, W - 30, top + 30, 8, "#000", 0.3)
    # wainscot
    s.rect(0, bottom - 150, W, 150, fill=s.lin(0, bottom - 150, 0, bottom, [(0, "#1a140f"), (1, "#0a0807")]))
    s.path(f"M0,{bottom - 150} H{W}", stroke="#3a2c20", stroke_width=6)
    s.path(f"M0,{bottom - 153} H{W}", stroke=PAPER3, stroke_width=1.2, stroke_opacity=0.18)
    for k in range(1, 7):
        s.path(f"M{k * W / 7:.1f},{bottom - 145} V{bottom - 6}", stroke="#050404", stroke_width=3, stroke_opacity=0.7)
    for x in posts:
        s.rect(x - 22, top - 20, 44, bottom - top + 20, fill=s.lin(x - 22, 0, x + 22, 0, [(0, "#1c140e"), (0.4, "#2e2218"), (1, "#0c0907")]))
    # the beam and the dark under the roof
    s.rect(0, 0, W, top, fill="#060505")
    for k in range(9):
        x = 20 + k * 85
        s.path(poly([(x, 0), (x + 26, 0), (x + 30, top - 40), (x + 6, top - 40)]), fill="#0e0b09")
    s.rect(0, top - 46, W, 50, fill=s.lin(0, top - 46, 0, top + 4, [(0, "#2a1f16"), (1, "#120d0a")]))
    s.path(f"M0,{top - 45} H{W}", stroke="#8a7654", stroke_width=1.5, stroke_opacity=0.3)


def floor(s, seed, top, kind="planks", base="#1a1512"):
    """A floor from the wall's foot to the screen's bottom, boards or
    flagstones running toward the viewer."""
    s.rect(0, top, W, H - top, fill=s.lin(0, top, 0, H, [(0, base), (0.6, "#0c0a09"), (1, "#050404")]))
    vx = W / 2
    if kind == "planks":
        for k in range(-6, 15):
            x = k * 60
            s.path(f"M{fmt(vx + (x - vx) * 0.55)},{top} L{fmt(vx + (x - vx) * 2.2)},{H}", stroke="#050404", stroke_width=2,
                   stroke_opacity=0.7)
        g = rng("planks" + seed)
        for _ in range(10):
            y = g.uniform(top + 20, top + 380)
            s.path(f"M{fmt(g.uniform(0, 600))},{fmt(y)} h{fmt(g.uniform(30, 90))}", stroke="#2a2118", stroke_width=1.2, stroke_opacity=0.5)
    elif kind == "stone":
        y, row = top, 0
        hgt = 34
        while y < H:
            s.path(f"M0,{fmt(y)} H{W}", stroke="#050505", stroke_width=2.5, stroke_opacity=0.75)
            k = 1 + (y - top) / 260
            off = (row % 2) * 0.5
            for j in range(-3, 6):
                x = vx + (j + off - 1) * 150 * k
                s.path(f"M{fmt(x)},{fmt(y)} v{fmt(hgt)}", stroke="#050505", stroke_width=2.5, stroke_opacity=0.7)
            y += hgt
            hgt *= 1.28
            row += 1
        stains(s, seed + "fl", 0, top, W, H - 200, 10, "#000", (0.1, 0.25), (30, 90))
    else:  # beaten earth
        stains(s, seed + "earth", 0, top, W, H, 16, "#2e271e", (0.05, 0.12), (30, 100))
        stains(s, seed + "earth2", 0, top, W, H, 10, "#000", (0.1, 0.2), (20, 80))
    s.rect(0, top, W, 30, fill=s.lin(0, top, 0, top + 30, [(0, "#000", 0.6), (1, "#000", 0)]))


def doorway(s, x, top, w, h, lit=0.1, sill=True):
    """A dark open doorway in the wall, a little moonlight on its sill."""
    s.rect(x - 14, top - 14, w + 28, h + 14, fill="#1e150f")
    s.rect(x, top, w, h, fill="#040404")
    if lit:
        s.rect(x, top + h * 0.5, w, h * 0.5, fill=s.lin(0, top + h * 0.5, 0, top + h, [(0, "#6b7480", 0), (1, "#6b7480", lit)]))
    if sill:
        s.rect(x - 18, top + h - 6, w + 36, 14, fill="#2a2018")
        s.path(f"M{fmt(x - 18)},{fmt(top + h - 6)} h{fmt(w + 36)}", stroke=PAPER3, stroke_width=1.2, stroke_opacity=0.25)


def roof_eave(s, seed, y, x0=-20, x1=W + 20, depth=70, tile=26):
    """A row of grey roof tiles seen from below: the eave's ink edge with
    round tile ends, a dark underside."""
    s.path(f"M{fmt(x0)},{fmt(y - depth)} L{fmt(x1)},{fmt(y - depth)} L{fmt(x1)},{fmt(y)} L{fmt(x0)},{fmt(y)}Z", fill="#0a0b0d")
    g = rng("eave" + seed)
    x = x0
    while x < x1:
        s.path(f"M{fmt(x)},{fmt(y - depth)} L{fmt(x + tile * 0.5)},{fmt(y - 6)}", stroke="#1a1d21", stroke_width=fmt(tile * 0.42))
        s.circle(x + tile * 0.5, y - 2, tile * 0.33, fill="#23272c", stroke="#050506", stroke_width=1.5)
        s.circle(x + tile * 0.5, y - 2, tile * 0.15, fill="none", stroke="#3a4048", stroke_width=1, stroke_opacity=0.6)
        x += tile + g.uniform(-0.5, 0.5)
    s.path(f"M{fmt(x0)},{fmt(y - depth)} H{fmt(x1)}", stroke="#3b4553", stroke_width=2, stroke_opacity=0.6)
    s.rect(x0, y + 4, x1 - x0, 18, fill=s.lin(0, y + 4, 0, y + 22, [(0, "#000", 0.6), (1, "#000", 0)]))


def roof_ridge(s, seed, y, x0, x1, rise=120, col="#0b0c0f", curl=True):
    """A gable roof against the sky, its ends curling up."""
    mid = (x0 + x1) / 2
    s.path(f"M{fmt(x0 - 40)},{fmt(y + 10)} Q{fmt(x0 + 40)},{fmt(y)} {fmt(x0 + 100)},{fmt(y - rise * 0.6)} L{fmt(mid)},{fmt(y - rise)} "
           f"L{fmt(x1 - 100)},{fmt(y - rise * 0.6)} Q{fmt(x1 - 40)},{fmt(y)} {fmt(x1 + 40)},{fmt(y + 10)}Z", fill=col)
    if curl:
        s.path(f"M{fmt(x0 - 40)},{fmt(y + 10)} Q{fmt(x0 - 10)},{fmt(y - 4)} {fmt(x0 - 50)},{fmt(y - 26)}", fill="none", stroke=col,
               stroke_width=8, stroke_linecap="round")
        s.path(f"M{fmt(x1 + 40)},{fmt(y + 10)} Q{fmt(x1 + 10)},{fmt(y - 4)} {fmt(x1 + 50)},{fmt(y - 26)}", fill="none", stroke=col,
               stroke_width=8, stroke_linecap="round")
    g = rng("ridge" + seed)
    for k in range(int((x1 - x0) / 30)):
        x = x0 + 20 + k * 30
        top = y - rise * max(0.0, 1 - abs(x - mid) / (mid - x0 + 1)) * 0.9
        s.path(f"M{fmt(x)},{fmt(top + 6)} L{fmt(x + g.uniform(-6, 6))},{fmt(y - 4)}", stroke="#181b20", stroke_width=2, stroke_opacity=0.7)


def white_wall(s, seed, x0, y0, x1, y1, grime=0.6, shade=1.0):
    """The house's outer wall: whitewash gone grey, stained from the eave.
    `shade` below 1 puts it further into the night."""
    def tone(hexcol):
        v = [int(hexcol[i:i + 2], 16) for i in (1, 3, 5)]
        return "#" + "".join(f"{int(c * shade):02x}" for c in v)
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=s.lin(0, y0, 0, y1, [(0, tone("#2e3032")), (0.5, tone("#1f2021")), (1, tone("#0e0f0f"))]))
    stains(s, seed + "ww", x0, y0, x1, y1, 12, "#000", (0.1 * grime, 0.3 * grime), (30, 120))
    drips(s, seed + "wd", x0 + 10, x1 - 10, y0, 12, "#000", 0.35 * grime, (60, 260))
    s.rect(x0, y1 - 70, x1 - x0, 70, fill="#1a1b1c")
    for k in range(int((x1 - x0) / 60) + 1):
        s.path(f"M{fmt(x0 + k * 60)},{fmt(y1 - 70)} v70", stroke="#0a0a0b", stroke_width=2)
    s.path(f"M{fmt(x0)},{fmt(y1 - 70)} H{fmt(x1)} M{fmt(x0)},{fmt(y1 - 35)} H{fmt(x1)}", stroke="#0a0a0b", stroke_width=2)


def steps(s, x0, x1, y, n=3, rise=18, run=14):
    for k in range(n):
        yy = y + k * rise
        s.rect(x0 - k * run, yy, x1 - x0 + 2 * k * run, rise, fill="#2a2b2c" if k % 2 == 0 else "#222324", stroke="#0a0a0b",
               stroke_width=1.5)
        s.path(f"M{fmt(x0 - k * run)},{fmt(yy + 1)} h{fmt(x1 - x0 + 2 * k * run)}", stroke=BONE, stroke_width=1.2, stroke_opacity=0.18)


def sky(s, seed, moon, bottom=700):
    night_sky(s, W, bottom + 200, seed, moon)


def river(s, seed, top, bottom, moon_x=None):
    s.rect(0, top, W, bottom - top, fill=s.lin(0, top, 0, bottom, [(0, "#223239"), (0.6, WATER), (1, "#0b1215")]))
    g = rng("river" + seed)
    if moon_x is not None:
        for i in range(16):
            y = top + 10 + i * 16 + g.uniform(-4, 4)
            ww = 50 - i * 2 + g.uniform(-8, 8)
            s.path(f"M{fmt(moon_x - ww)},{fmt(y)} h{fmt(2 * ww)}", stroke="#d8d0b4", stroke_width=fmt(2.4 - i * 0.08),
                   stroke_opacity=fmt(0.38 - i * 0.02), stroke_linecap="round")
    for _ in range(30):
        y = g.uniform(top + 5, bottom - 5)
        s.path(f"M{fmt(g.uniform(-20, 700))},{fmt(y)} h{fmt(g.uniform(20, 100))}", stroke="#6a7a82", stroke_width=1.1,
               stroke_opacity=fmt(g.uniform(0.08, 0.22)), stroke_linecap="round")


def far_shore(s, seed, y):
    mountains(s, W, y - 100, 60, "#141b22", 0.95, seed, 90)
    g = rng("shore" + seed)
    for i in range(18):
        x = -20 + i * 44 + g.uniform(-10, 10)
        th = g.uniform(30, 90)
        s.path(blob(g, x, y - th * 0.5, g.uniform(14, 28), th * 0.6, 0.25, 9), fill="#0c1116")
    s.rect(0, y - 10, W, 20, fill="#0c1116")
    s.rect(0, y - 30, W, 80, fill=s.lin(0, y - 30, 0, y + 50, [(0, "#3a444e", 0), (0.6, "#3a444e", 0.45), (1, "#3a444e", 0)]))


def reeds(s, seed, n, x_ranges, y_bottom=1610, top=(1300, 1480), col="#030404"):
    g = rng("reeds" + seed)
    for i in range(n):
        a, b = x_ranges[i % len(x_ranges)]
        x = g.uniform(a, b)
        tp = g.uniform(*top)
        bend = g.uniform(-40, 30)
        s.path(brush([(x, y_bottom), (x + bend * 0.4, (tp + y_bottom) / 2), (x + bend, tp)], g.uniform(4, 9), (1, 0.8, 0.5, 0.1)), fill=col)


def mist(s, seed, y0, y1, n=10, op=(0.03, 0.08)):
    op = (op[0] * 0.7, op[1] * 0.7)  # kept faint: on a dark floor a wash reads as a stain
    ink_wash(s, "mist" + seed, -40, y0, 760, y1, "#6b7480", n, op, (90, 220), 0.3)


def vignette(s, strength=0.7):
    s.rect(0, 0, W, H, fill=s.rad(360, 800, 900, [(0, "#000", 0), (0.7, "#000", 0.2), (1, "#000", strength)]))


def item_bar_calm(s):
    """The strip under the item bar: kept dark and quiet."""
    s.rect(0, 1380, W, 220, fill=s.lin(0, 1380, 0, 1600, [(0, "#000", 0), (0.4, "#000", 0.45), (1, "#000", 0.75)]))


def snow(s, seed, n, y0=0, y1=H, size=(1, 4)):
    g = rng("snow" + seed)
    for _ in range(n):
        s.circle(g.uniform(0, W), g.uniform(y0, y1), g.uniform(*size), fill="#f0f0ea", fill_opacity=fmt(g.uniform(0.25, 0.75)))


def snow_cap(s, x0, x1, y, thick=10, seed="cap"):
    g = rng("cap" + seed)
    pts = [(x0, y)]
    x = x0
    while x < x1:
        x += g.uniform(20, 50)
        pts.append((min(x, x1), y - thick * g.uniform(0.6, 1.2)))
    d = smooth_open(pts) + f" L{fmt(x1)},{fmt(y + 3)} L{fmt(x0)},{fmt(y + 3)}Z"
    s.path(d, fill="#e4e8ea", fill_opacity=0.85)


def funeral_drape(s, x0, x1, y, depth=60):
    """White mourning cloth looped under a beam, a paper flower at each loop."""
    n = 3
    seg = (x1 - x0) / n
    d = f"M{fmt(x0)},{fmt(y)}"
    for k in range(n):
        d += f" Q{fmt(x0 + seg * (k + 0.5))},{fmt(y + depth)} {fmt(x0 + seg * (k + 1))},{fmt(y)}"
    d += f" L{fmt(x1)},{fmt(y - 10)} L{fmt(x0)},{fmt(y - 10)}Z"
    s.path(d, fill="#cfc9b8", fill_opacity=0.55)
    for k in range(n + 1):
        x = x0 + seg * k
        s.circle(x, y - 2, 16, fill="#e4ddc8", fill_opacity=0.8)
        s.circle(x, y - 2, 6, fill="#8a8472", fill_opacity=0.8)
    s.path(f"M{fmt(x0)},{fmt(y + 4)} L{fmt(x0)},{fmt(y + 140)} M{fmt(x1)},{fmt(y + 4)} L{fmt(x1)},{fmt(y + 140)}", stroke="#cfc9b8",
           stroke_width=10, stroke_opacity=0.4)


def lattice_window(s, x, y, w, h, seed, lit=0.8):
    """A wall window of paper panes in a square lattice, moon behind."""
    s.rect(x - 12, y - 12, w + 24, h + 24, fill="#1c140e")
    s.rect(x, y, w, h, fill=s.lin(0, y, 0, y + h, [(0, "#8a8a84", lit), (1, "#3a3e42", lit)]))
    g = rng("lat" + seed)
    for _ in range(5):
        s.path(blob(g, x + g.uniform(0, w), y + g.uniform(0, h), g.uniform(10, 30), g.uniform(8, 20), 0.3, 7), fill="#000",
               fill_opacity=fmt(g.uniform(0.1, 0.25)))
    n = 5
    for k in range(1, n):
        s.path(f"M{fmt(x + w * k / n)},{fmt(y)} V{fmt(y + h)}", stroke="#120d0a", stroke_width=4)
        s.path(f"M{fmt(x)},{fmt(y + h * k / n)} H{fmt(x + w)}", stroke="#120d0a", stroke_width=4)
    s.path(f"M{fmt(x - 12)},{fmt(y + h + 12)} h{fmt(w + 24)}", stroke="#8a7654", stroke_width=2, stroke_opacity=0.35)


def tree_branch(s, seed, x, y, length, col="#050607"):
    g = rng("branch" + seed)
    s.path(brush([(x, y), (x + length * 0.4, y + g.uniform(10, 40)), (x + length, y + g.uniform(20, 80))], 14, (1, 0.7, 0.2)), fill=col)
    for k in range(5):
        t = g.uniform(0.2, 0.9)
        bx, by = x + length * t, y + 40 * t
        s.path(brush([(bx, by), (bx + g.uniform(20, 60), by + g.uniform(-60, 30))], 5, (1, 0.5, 0.1)), fill=col)

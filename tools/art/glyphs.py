"""Brush-written characters as stroke spines on a 100 x 100 grid.

The game's SVG loader ignores <text>, so lettering that must be part of a
picture (the title, the chapter numerals) is written here stroke by stroke
and drawn with svgkit.brush. Each stroke is (spine points, width, pressure).
"""

from svgkit import brush, blob, rng

HEAVY = (0.7, 1.0, 0.9, 0.45)      # lands hard, lifts thin
DOT = (0.4, 1.0, 0.8, 0.2)
TICK = (1.0, 0.8, 0.5, 0.15)       # rising stroke: heavy start, sharp end
LEVEL = (0.8, 0.7, 0.75, 1.0)      # horizontal: heavier press at the stop

GLYPHS = {
    # 幽: the mountain frame with two small threads inside
    "you": [
        ([(50, 6), (50, 50), (51, 92)], 9, (0.7, 1.0, 0.95, 0.7)),
        ([(14, 36), (13, 64), (14, 88)], 8, HEAVY),
        ([(12, 88), (50, 89), (90, 87)], 8, LEVEL),
        ([(87, 34), (87, 70), (88, 96)], 8, (0.8, 1.0, 0.9, 0.4)),
        ([(34, 14), (25, 30), (37, 36)], 6, DOT),
        ([(39, 28), (24, 58), (43, 55)], 6, (0.6, 0.9, 0.8, 0.4)),
        ([(37, 50), (44, 66)], 6, DOT),
        ([(69, 14), (60, 30), (72, 36)], 6, DOT),
        ([(74, 28), (59, 58), (78, 55)], 6, (0.6, 0.9, 0.8, 0.4)),
        ([(72, 50), (79, 66)], 6, DOT),
    ],
    # 河: three drops of water and the shape of the bank
    "he": [
        ([(11, 14), (20, 24)], 8, DOT),
        ([(6, 38), (16, 47)], 8, DOT),
        ([(7, 86), (14, 74), (23, 60)], 7, TICK),
        ([(30, 17), (62, 15), (94, 16)], 8, LEVEL),
        ([(40, 34), (40, 47), (41, 62)], 6, HEAVY),
        ([(40, 34), (64, 32), (64, 46), (63, 58)], 6, (0.6, 0.9, 0.9, 0.6)),
        ([(41, 59), (63, 58)], 6, LEVEL),
        ([(81, 16), (81, 60), (80, 88), (70, 80)], 8, (0.9, 1.0, 0.9, 0.2)),
    ],
    "1": [([(8, 52), (50, 48), (92, 52)], 12, LEVEL)],
    "2": [([(24, 34), (50, 31), (76, 33)], 10, LEVEL),
          ([(8, 70), (50, 67), (92, 70)], 12, LEVEL)],
    "3": [([(24, 22), (50, 20), (76, 22)], 9, LEVEL),
          ([(30, 49), (50, 47), (70, 49)], 8, LEVEL),
          ([(8, 78), (50, 75), (92, 78)], 12, LEVEL)],
}


def draw(svg, key, x, y, size, fill, seed, dry=True, splatter=3):
    """Write a glyph with its top-left at (x, y), `size` pixels square.

    A second, fainter pass offset by a hair gives the dry-brush edge that a
    single flat outline lacks.
    """
    r = rng("glyph:" + key + seed)
    k = size / 100.0
    for spine, w, press in GLYPHS[key]:
        pts = [(x + px * k, y + py * k) for px, py in spine]
        svg.path(brush(pts, w * k, press), fill=fill)
        if dry:
            off = [(px + r.uniform(-0.6, 0.6) * k, py + r.uniform(0.4, 1.2) * k) for px, py in pts]
            svg.path(brush(off, w * k * 1.12, press), fill=fill, fill_opacity=0.35)
    for _ in range(splatter):
        cx = x + r.uniform(5, 95) * k
        cy = y + r.uniform(5, 95) * k
        rr = r.uniform(0.6, 1.6) * k
        svg.path(blob(r, cx, cy, rr, rr, 0.3, 7), fill=fill, fill_opacity=0.7)

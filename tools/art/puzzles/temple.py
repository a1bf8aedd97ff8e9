#!/usr/bin/env python3
"""The temple's framed photo in nine squares:

    python3 tools/art/puzzles/temple.py     # writes assets/sprites/Temple/

The photo is drawn once (600 x 600) and every square is the same drawing
seen through a 200 x 200 viewBox, so the squares join exactly. Square n is
row n // 3, column n % 3, row 0 at the top; square 8 is the torn corner.
Deterministic.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
from svgkit import Svg, blob, brush, fmt, rng, smooth_closed  # noqa: E402

ATLAS = "Temple"
PHOTO = 600
PIECE = 200
SEPIA = "#c8b48a"
SEPIA2 = "#8f7a55"
SEPIA3 = "#4a3b26"
SEPIA4 = "#2a2016"


def photo(s):
    """An old sepia photo: a young man kneeling at the fortune-teller's
    table, a woman standing behind with a toad-shaped jade at her throat,
    her hand on the head of a small girl in a red coat."""
    s.rect(0, 0, PHOTO, PHOTO, fill=s.lin(0, 0, 0, PHOTO, [(0, "#a8956c"), (0.55, SEPIA), (1, SEPIA2)]))
    # temple wall, a hanging scroll and the incense smoke
    s.rect(0, 0, PHOTO, 330, fill=SEPIA3, fill_opacity=0.35)
    s.rect(250, 30, 100, 210, fill=SEPIA, fill_opacity=0.7, stroke=SEPIA4, stroke_width=2, stroke_opacity=0.6)
    pt.vtext(s, 300, 50, "有求必应", 40, SEPIA4, pt.BRUSH, gap=1.1, op=0.75)
    s.path("M470,330 C440,280 500,240 470,190 C450,150 490,120 480,80", fill="none", stroke="#efe4c8", stroke_width=6,
           stroke_opacity=0.25, stroke_linecap="round")
    # the table with its cloth
    s.path("M330,330 L590,330 L600,460 L320,460Z", fill=SEPIA4, fill_opacity=0.85)
    s.path("M330,330 L590,330 L585,350 L335,350Z", fill=SEPIA2)
    s.rect(455, 300, 16, 32, fill=SEPIA4)
    s.ellipse(463, 298, 10, 4, fill="#efe4c8", fill_opacity=0.6)
    # the kneeling man (left), seen from the side, head bowed toward the table
    man = [(90, 560), (96, 470), (120, 400), (160, 360), (205, 350), (240, 372), (250, 420), (232, 470), (260, 520),
           (270, 560)]
    s.path(smooth_closed(man), fill=SEPIA4, fill_opacity=0.92)
    s.ellipse(236, 330, 28, 32, fill=SEPIA4, fill_opacity=0.95)
    s.path("M246,318 Q262,330 258,352", fill="none", stroke="#8a7654", stroke_width=3, stroke_opacity=0.6)  # light on his brow
    s.path(brush([(236, 300), (250, 296), (262, 304)], 5, (1, 0.8)), fill="#6a5a40", fill_opacity=0.6)
    s.path(brush([(250, 390), (300, 400), (330, 380)], 16, (0.9, 1, 0.7)), fill=SEPIA4, fill_opacity=0.9)
    # the woman (right, standing behind the table) with the jade toad
    woman = [(400, 330), (392, 230), (402, 170), (430, 140), (470, 140), (496, 170), (506, 230), (498, 330)]
    s.path(smooth_closed(woman), fill=SEPIA3, fill_opacity=0.95)
    s.ellipse(450, 112, 30, 36, fill=s.rad(440, 106, 36, [(0, "#b8a480"), (1, SEPIA3)]))
    s.path("M418,96 Q450,60 484,96 Q470,84 450,86 Q430,84 418,96Z", fill=SEPIA4)
    s.path("M420,100 Q414,140 424,170 M480,100 Q488,140 478,170", fill="none", stroke=SEPIA4, stroke_width=8)  # hair drawn back
    for ex in (439, 461):  # narrow eyes looking straight out of the photo
        s.path(f"M{ex - 7},110 Q{ex},106 {ex + 7},110", fill="none", stroke=SEPIA4, stroke_width=2.4)
        s.circle(ex, 111, 1.6, fill=SEPIA4)
    s.path("M444,132 Q450,135 458,131", fill="none", stroke=SEPIA4, stroke_width=2)  # a thin smile
    s.path("M450,114 L447,124 L452,125", fill="none", stroke=SEPIA4, stroke_width=1.4, stroke_opacity=0.7)
    s.ellipse(450, 168, 11, 8, fill="#9fb59a", fill_opacity=0.85, stroke=SEPIA4, stroke_width=1.5)
    s.circle(444, 165, 1.8, fill=SEPIA4)
    s.circle(456, 165, 1.8, fill=SEPIA4)
    s.path(brush([(410, 200), (380, 260), (360, 300)], 18, (1, 0.9, 0.6)), fill=SEPIA3)
    # the small girl in red (bottom right, the torn corner): the only colour left in the photo
    s.ellipse(350, 334, 22, 25, fill=s.rad(346, 330, 26, [(0, "#b8a480"), (1, SEPIA3)]))
    s.path("M328,326 Q350,300 372,326 Q362,316 350,316 Q338,316 328,326Z", fill=SEPIA4)
    for ex in (342, 358):
        s.circle(ex, 336, 1.8, fill=SEPIA4)
    girl = [(318, 560), (322, 470), (330, 400), (350, 362), (372, 400), (382, 470), (388, 560)]
    s.path(smooth_closed(girl), fill=ui.VERM2)
    s.path(smooth_closed([(326, 520), (332, 430), (350, 380), (368, 430), (374, 520)]), fill=ui.VERM, fill_opacity=0.55)
    # age: stains, scratches, a silvered edge, a vignette
    g = rng("templephoto")
    for _ in range(40):
        cx, cy = g.uniform(0, PHOTO), g.uniform(0, PHOTO)
        rx = g.uniform(4, 20)
        s.path(blob(g, cx, cy, rx, rx * g.uniform(0.4, 1), 0.3, 8, g.uniform(0, 3)),
               fill=ui.BONE if g.random() < 0.5 else SEPIA4, fill_opacity=fmt(g.uniform(0.03, 0.08)))
    for _ in range(14):
        x0, y0 = g.uniform(0, PHOTO), g.uniform(0, PHOTO)
        s.path(f"M{fmt(x0)},{fmt(y0)} l{fmt(g.uniform(-60, 60))},{fmt(g.uniform(-90, 90))}", stroke="#efe4c8",
               stroke_width=fmt(g.uniform(0.6, 1.4)), stroke_opacity=0.3)
    pt.mottle(s, 0, 0, PHOTO, PHOTO, "templeage", "#3a2a14", 0.45, 0.015)
    pt.grain(s, 0, 0, PHOTO, PHOTO, "templegrain", 0.2, 1.2, 0.5)
    s.rect(0, 0, PHOTO, PHOTO, fill=s.rad(300, 300, 430, [(0, SEPIA4, 0), (0.65, SEPIA4, 0.12), (1, SEPIA4, 0.75)]))


def whole():
    s = Svg(PHOTO, PHOTO, "tp")
    photo(s)
    s.rect(2, 2, PHOTO - 4, PHOTO - 4, fill="none", stroke="#efe4c8", stroke_width=4, stroke_opacity=0.5)
    return s


class Crop(Svg):
    """The photo seen through one square's window (viewBox offset)."""

    def __init__(self, n):
        super().__init__(PIECE, PIECE, "t%d" % n)
        self.ox, self.oy = (n % 3) * PIECE, (n // 3) * PIECE

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{PIECE}" height="{PIECE}" '
                f'viewBox="{self.ox} {self.oy} {PIECE} {PIECE}">\n{self.inner()}\n</svg>\n')


def piece(n):
    s = Crop(n)
    photo(s)
    # the cut edge of the square: a thin dark seam and a light bevel
    x, y = s.ox, s.oy
    s.rect(x + 1.5, y + 1.5, PIECE - 3, PIECE - 3, fill="none", stroke=SEPIA4, stroke_width=3, stroke_opacity=0.7)
    s.path(f"M{x + 4},{y + PIECE - 4} V{y + 4} H{x + PIECE - 4}", fill="none", stroke="#efe4c8", stroke_width=1.5, stroke_opacity=0.45)
    return s


def frame():
    """The frame on the temple wall, 680 x 680: black lacquer with gold
    lines round a 600 x 600 recess."""
    s = Svg(680, 680, "tf")
    ui.lacquer(s, 0, 0, 680, 680, "templeframe")
    s.rect(40, 40, 600, 600, fill="#0b0908")
    s.rect(36, 36, 608, 608, fill="none", stroke=ui.GOLD, stroke_width=2, stroke_opacity=0.8)
    return s


SPRITES = {"photo": whole, "frame": frame}
for _n in range(9):
    SPRITES["piece%d" % _n] = (lambda n=_n: piece(n))


def main():
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())

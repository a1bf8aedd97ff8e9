"""The goddess of the village temple (map 1011), the statue the player must
find and give the belly band to. Painted at her box on the map (260 x 420):
a carved figure under a vermilion cloak lit from the altar candles below and
in front, its folds catching the light, gilt trim along its edges, a gilt
crown; the face's white lacquer peeled back to the wood so that only the
painted eyes are whole, and they look at whoever stands before her; the
hands held out from the sleeves, palms up, empty (dialogue 1152). A cold rim
of moonlight from the left keeps her silhouette off the dark shrine; a warm
bloom behind her shoulders fades inside the canvas.

`drawing(band)` gives the Svg at 260 x 420; with `band` the belly band lies
in her hands, its 长命百岁 brushed in gold.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
for p in (ART, os.path.join(ART, "puzzles")):
    if p not in sys.path:
        sys.path.insert(0, p)

import paint as pt  # noqa: E402
from svgkit import Svg, fmt, rng, smooth_closed  # noqa: E402

W, H = 260, 420
CX = 130
CLOAK_HI = "#d8473a"
CLOAK = "#a52a22"
CLOAK_LO = "#4a0f0c"
WOOD = "#6a4c34"
LACQUER = "#e6dcc4"


def _cloak():
    return smooth_closed([(CX, 104), (CX + 44, 118), (CX + 70, 146), (CX + 80, 210), (CX + 96, 300), (CX + 112, 392),
                          (CX + 60, 402), (CX, 404), (CX - 60, 402), (CX - 112, 392), (CX - 96, 300), (CX - 80, 210),
                          (CX - 70, 146), (CX - 44, 118)])


def _robe():
    """The robe under the cloak, seen where the cloak parts in front."""
    return (f"M{CX - 14},120 Q{CX},132 {CX + 14},120 L{CX + 20},230 Q{CX + 28},320 {CX + 34},402 "
            f"L{CX - 34},402 Q{CX - 28},320 {CX - 20},230Z")


def _hand(s, side):
    """One hand out of its sleeve, palm up and a little cupped, the fingers
    towards the other hand."""
    k = side
    wx = CX + 20 * k  # the wrist, at the cuff
    palm = (f"M{fmt(wx)},240 Q{fmt(wx - 6 * k)},236 {fmt(wx - 14 * k)},238 Q{fmt(wx - 19 * k)},240 {fmt(wx - 18 * k)},245 "
            f"Q{fmt(wx - 12 * k)},252 {fmt(wx - 2 * k)},252 Q{fmt(wx + 6 * k)},250 {fmt(wx + 6 * k)},246Z")
    s.path(palm, fill=s.lin(0, 236, 0, 252, [(0, "#e9dcc0"), (1, "#9a8468")]), stroke="#3a2a1e", stroke_width=0.9)
    for j in range(4):  # the fingers' ends, curled up at the palm's edge
        fx = wx - (8 + j * 3) * k
        s.path(f"M{fmt(fx)},{fmt(238 - (1 if j in (1, 2) else 0))} q{fmt(-1.5 * k)},-3 {fmt(-3 * k)},0", fill="none",
               stroke="#5a4634", stroke_width=0.8)
    s.path(f"M{fmt(wx - 2 * k)},244 Q{fmt(wx - 8 * k)},247 {fmt(wx - 14 * k)},244", fill="none", stroke="#7a6450",
           stroke_width=0.7, stroke_opacity=0.7)  # the palm's line
    s.path(f"M{fmt(wx + 4 * k)},241 q{fmt(-4 * k)},-6 {fmt(-10 * k)},-5", fill="none", stroke="#7a6450", stroke_width=1,
           stroke_opacity=0.8)  # the thumb, laid along the palm


def drawing(band=False):
    s = Svg(W, H, "gd" + ("b" if band else ""))
    g = rng("goddess")
    # warm bloom from the altar behind her shoulders, fading inside the canvas
    pt.glow(s, CX, 190, 250, pt.AMBER, 0.10, 1.3)
    pt.glow(s, CX, 386, 160, pt.GLOW, 0.10, 0.4)
    # her shadow thrown on the niche behind by the candles below: it holds
    # the wall dark round her so the lit figure stands off it
    cloak = _cloak()
    s.path(cloak, fill="#000", fill_opacity=0.55, filter=pt.blur(s, 9), transform="translate(10 -6) scale(1.0 1.0)")
    s.ellipse(CX + 8, 52, 44, 52, fill="#000", fill_opacity=0.45, filter=pt.blur(s, 9))
    # the cloak, modelled: base, the folds, candle light from below in front
    s.path(cloak, fill=s.lin(0, 104, 0, 404, [(0, CLOAK), (0.6, CLOAK), (1, CLOAK_LO)]))
    s.begin(clip_path=pt.clip(s, cloak))
    s.path(cloak, fill=s.lin(CX - 112, 0, CX + 112, 0, [(0, "#000", 0.05), (0.3, "#fff", 0.0), (0.75, "#000", 0.3),
                                                       (1, "#000", 0.6)]))
    for k in range(7):  # the folds fall from the shoulders and spread at the hem
        t = (k - 3) / 3
        x_top, x_hem = CX + t * 58, CX + t * 104
        dark = (f"M{fmt(x_top)},150 Q{fmt(x_top + t * 12)},280 {fmt(x_hem)},404")
        s.path(dark, fill="none", stroke=CLOAK_LO, stroke_width=fmt(9 - abs(t) * 2), stroke_opacity=0.55,
               filter=pt.blur(s, 3))
        s.path(f"M{fmt(x_top + 7)},158 Q{fmt(x_top + 7 + t * 12)},285 {fmt(x_hem + 9)},404", fill="none", stroke=CLOAK_HI,
               stroke_width=fmt(5 - abs(t)), stroke_opacity=fmt(0.5 - abs(t) * 0.18), filter=pt.blur(s, 2.5))
    pt.glow(s, CX - 30, 360, 170, "#f0a060", 0.35, 0.6)  # the candles' light on the hem
    pt.glow(s, CX - 40, 170, 110, "#f3c890", 0.18)        # and on the near shoulder
    pt.mottle(s, 0, 100, W, 310, "goddess-cloth", "#2a0806", 0.35, 0.03)
    pt.grain(s, 0, 100, W, 310, "goddess-grain", 0.12, 1.1, 0.3)
    s.end()
    # gilt trim down the cloak's edges and round its hem
    for k in (-1, 1):
        s.path(f"M{CX + 14 * k},120 L{CX + 20 * k},230 Q{CX + 28 * k},320 {CX + 34 * k},402", fill="none", stroke=pt.GOLD,
               stroke_width=3.5, stroke_opacity=0.9)
    s.path(f"M{CX - 112},392 Q{CX},412 {CX + 112},392", fill="none", stroke=pt.GOLD, stroke_width=3, stroke_opacity=0.8)
    # the robe in the cloak's opening: faded bone-white silk with a dark sash
    robe = _robe()
    s.path(robe, fill=s.lin(0, 120, 0, 402, [(0, "#a89c84"), (0.45, "#6a604e"), (1, "#221e18")]))
    s.begin(clip_path=pt.clip(s, robe))
    s.path(robe, fill=s.lin(CX - 34, 0, CX + 34, 0, [(0, "#000", 0.45), (0.35, "#000", 0), (0.7, "#000", 0.1), (1, "#000", 0.6)]))
    s.rect(CX - 50, 276, 100, 12, fill="#2a1410")
    s.path(f"M{CX - 5},288 q-3,40 -8,80 M{CX + 5},288 q3,40 8,80", fill="none", stroke="#2a1410", stroke_width=4)
    for k in range(3):  # the silk's folds
        x = CX - 14 + k * 14
        s.path(f"M{x},140 q{-4 + k * 4},60 {-6 + k * 6},130", fill="none", stroke="#1a1612", stroke_width=3, stroke_opacity=0.4,
               filter=pt.blur(s, 2))
    pt.grain(s, CX - 50, 110, 100, 300, "goddess-robe", 0.14, 1.1, 0.3)
    s.end()
    # the wide sleeves: the arms bend forward under the cloak and the sleeves
    # hang from the wrists in deep folds, their cuffs lined in gold
    for k in (-1, 1):
        sleeve = smooth_closed([(CX + 62 * k, 156), (CX + 76 * k, 204), (CX + 70 * k, 250), (CX + 66 * k, 310),
                                (CX + 52 * k, 340), (CX + 30 * k, 334), (CX + 18 * k, 296), (CX + 15 * k, 246), (CX + 38 * k, 194)])
        s.path(sleeve, fill="#000", fill_opacity=0.35, filter=pt.blur(s, 3), transform=f"translate({3 * k} 3)")
        s.path(sleeve, fill=s.lin(CX + 76 * k, 0, CX + 15 * k, 0, [(0, CLOAK_LO), (0.5, CLOAK), (1, "#c23a2e")]))
        s.begin(clip_path=pt.clip(s, sleeve))
        for j in range(3):
            x = CX + (26 + j * 12) * k
            s.path(f"M{x},250 q{-2 * k},44 {4 * k},88", fill="none", stroke=CLOAK_LO, stroke_width=5, stroke_opacity=0.6,
                   filter=pt.blur(s, 2))
            s.path(f"M{x + 5 * k},252 q{-2 * k},40 {2 * k},80", fill="none", stroke=CLOAK_HI, stroke_width=2.5, stroke_opacity=0.4,
                   filter=pt.blur(s, 1.5))
        pt.glow(s, CX + 30 * k, 300, 60, "#f0a060", 0.25)
        s.end()
        s.path(f"M{CX + 16 * k},246 Q{CX + 28 * k},256 {CX + 52 * k},250", fill="none", stroke=pt.GOLD, stroke_width=3.2)
    for k in (-1, 1):
        _hand(s, k)
    if band:
        bx, by = CX, 236
        s.path(f"M{bx - 26},{by - 14} L{bx + 26},{by - 14} L{bx + 20},{by + 10} L{bx},{by + 20} L{bx - 20},{by + 10}Z",
               fill=pt.VERM, stroke=pt.GLOW, stroke_width=1.2)
        pt.text(s, bx, by + 2, "长命", 11, pt.GLOW, pt.BRUSH, op=0.9)
        pt.text(s, bx, by + 13, "百岁", 9, pt.GLOW, pt.BRUSH, op=0.9)
    # neck and head: wood where the lacquer has gone
    s.path(f"M{CX - 12},98 L{CX + 12},98 L{CX + 16},122 Q{CX},130 {CX - 16},122Z", fill="#4a3424")
    face = smooth_closed([(CX, 40), (CX + 24, 50), (CX + 29, 76), (CX + 22, 100), (CX, 112), (CX - 22, 100), (CX - 29, 76),
                          (CX - 24, 50)])
    s.path(face, fill=s.rad(CX - 4, 82, 40, [(0, "#9a7654"), (0.6, "#7a5a40"), (1, "#3a2818")]))
    s.begin(clip_path=pt.clip(s, face))
    # the carving: shadow at the temples and under the brows, the nose's ridge
    for k in (-1, 1):
        s.ellipse(CX + 26 * k, 74, 10, 26, fill="#1a100a", fill_opacity=0.5, filter=pt.blur(s, 4))
    s.ellipse(CX, 64, 20, 4, fill="#2a1a10", fill_opacity=0.45, filter=pt.blur(s, 2))
    s.path(f"M{CX},70 L{CX - 1},86 Q{CX},89 {CX + 3},87", fill="none", stroke="#c8a882", stroke_width=1.6, stroke_opacity=0.6)
    s.path(f"M{CX + 1},72 L{CX + 3},86", fill="none", stroke="#2a1a10", stroke_width=1.2, stroke_opacity=0.5)
    # what is left of the white lacquer: flakes at the edges of the peeling
    for _ in range(9):
        fx, fy = g.uniform(CX - 24, CX + 24), g.uniform(46, 108)
        if abs(fy - 72) < 9 and abs(fx - CX) < 20:
            continue
        r = g.uniform(2.5, 6)
        pts = [(fx + g.uniform(-r, r), fy + g.uniform(-r * 0.7, r * 0.7)) for _ in range(5)]
        s.path(smooth_closed(pts), fill=LACQUER, fill_opacity=fmt(g.uniform(0.55, 0.85)))
    # the paint round the eyes, whole, its edge torn
    s.path(smooth_closed([(CX - 22, 71), (CX - 14, 66), (CX - 4, 68), (CX, 66), (CX + 5, 68), (CX + 15, 65), (CX + 22, 71),
                          (CX + 15, 78), (CX + 4, 76), (CX - 2, 79), (CX - 13, 77)]), fill=LACQUER, fill_opacity=0.8)
    pt.mottle(s, CX - 30, 40, 60, 74, "goddess-face", "#2a1a10", 0.4, 0.07)
    for k in range(4):  # cracks
        x = CX - 18 + k * 12
        s.path(f"M{fmt(x)},{fmt(80 + k * 3)} l{fmt(g.uniform(-5, 5))},{fmt(g.uniform(8, 18))} l{fmt(g.uniform(-4, 4))},"
               f"{fmt(g.uniform(4, 10))}", fill="none", stroke="#1e140c", stroke_width=0.8, stroke_opacity=0.7)
    pt.glow(s, CX - 4, 108, 48, "#f4c890", 0.4)  # candle light from below: chin, lips, the nose's tip
    s.end()
    # the eyes: painted, whole, looking out
    for k in (-1, 1):
        ex = CX + 10 * k
        s.path(f"M{ex - 7 * k},72.5 Q{ex},67.5 {ex + 7 * k},71 Q{ex + 1 * k},75 {ex - 7 * k},72.5Z", fill="#f1ead8",
               stroke="#1a100a", stroke_width=1.0)
        s.circle(ex - 0.8 * k, 71.8, 2.7, fill="#0a0605")
        s.circle(ex - 1.6 * k, 70.9, 0.7, fill="#fff", fill_opacity=0.85)
        s.path(f"M{ex - 8 * k},{fmt(66.5)} Q{ex},62.5 {ex + 8 * k},65", fill="none", stroke="#120c08", stroke_width=1.6)
    s.path(f"M{CX - 5},96 Q{CX},98 {CX + 5},96", fill="none", stroke="#5a1a14", stroke_width=2.2, stroke_opacity=0.7)
    # black hair drawn up, and the gilt crown
    s.path(f"M{CX - 27},66 Q{CX - 30},36 {CX},30 Q{CX + 30},36 {CX + 27},66 Q{CX + 18},44 {CX},44 Q{CX - 18},44 {CX - 27},66Z",
           fill="#0b0908")
    crown = (f"M{CX - 34},40 L{CX - 26},14 L{CX - 14},30 L{CX - 6},6 L{CX},22 L{CX + 6},6 L{CX + 14},30 L{CX + 26},14 "
             f"L{CX + 34},40 Q{CX},32 {CX - 34},40Z")
    s.path(crown, fill=s.lin(0, 6, 0, 40, [(0, "#e0c07a"), (0.5, "#a88a55"), (1, "#5a4424")]), stroke="#3a2a14",
           stroke_width=1.2)
    for dx in (-14, 0, 14):
        s.circle(CX + dx, 34, 2.6, fill=pt.VERM, stroke=pt.GLOW, stroke_width=0.6)
    # cold moonlight along her left edge, keeping her off the dark wall
    s.path(f"M{CX - 44},118 Q{CX - 70},140 {CX - 80},210 Q{CX - 96},300 {CX - 112},392", fill="none", stroke="#cfd6dc",
           stroke_width=2.4, stroke_opacity=0.45, filter=pt.blur(s, 1.6))
    s.path(f"M{CX - 27},66 Q{CX - 30},36 {CX},30", fill="none", stroke="#cfd6dc", stroke_width=1.6, stroke_opacity=0.4,
           filter=pt.blur(s, 1))
    # the pedestal
    s.path(f"M{CX - 120},402 L{CX + 120},402 L{CX + 112},420 L{CX - 112},420Z",
           fill=s.lin(0, 402, 0, 420, [(0, "#4a3424"), (1, "#1a120c")]))
    s.path(f"M{CX - 120},402.5 H{CX + 120}", stroke=pt.GOLD, stroke_width=1.5, stroke_opacity=0.7)
    return s


if __name__ == "__main__":
    import pipeline
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/goddess.svg"
    with open(out, "w", encoding="utf-8") as f:
        f.write(drawing(len(sys.argv) > 2).text())
    print(out, pipeline.__name__)

#!/usr/bin/env python3
"""The pig's-head offering on the hall altar and its panel template:

    python3 tools/art/puzzles/pighead.py   # assets/sprites/PigHead/, templates/PigHeadObj.json

The pig's head sits on its plate at design (0, 40); the grey dust (its own
sprite, so it can fade away) lies over the head and the red belly band tucked
under its chin at design (0, -120). The rag wipes along four points over the
dust. Deterministic.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
from panelkit import button, close_button, image, node, write_template  # noqa: E402
from svgkit import Svg, blob, brush, fmt, rng, smooth_closed, smooth_open  # noqa: E402

ATLAS = "PigHead"


def altar():
    """The hall's altar seen close: black lacquer, a red cloth with a gold
    border, two tall candles whose light falls on the offering between
    them, the father's portrait's frame in the dark above."""
    s = Svg(720, 1600, "pbg")
    s.rect(0, 0, 720, 1600, fill=s.lin(0, 0, 0, 1600, [(0, "#17120f"), (0.6, "#231a15"), (1, "#100c0a")]))
    pt.mottle(s, 0, 0, 720, 1600, "altarwall", "#000", 0.5, 0.006)
    # the portrait's frame above, black ribbon on it, its photo out of sight
    s.rect(190, 120, 340, 440, fill="#0b0908", stroke="#3a2c1c", stroke_width=10)
    s.rect(214, 144, 292, 392, fill="#1a1714")
    s.path("M190,120 L360,250 L530,120", fill="none", stroke="#050505", stroke_width=26)
    s.circle(360, 250, 26, fill="#050505")
    # candle light on the wall and the table
    for x in (120, 600):
        pt.glow(s, x, 790, 520, pt.AMBER, 0.28)
    pt.glow(s, 360, 900, 560, pt.AMBER, 0.22, squash=0.6)
    # the altar table and the red cloth hanging from it
    s.rect(30, 980, 660, 44, fill=s.lin(0, 980, 0, 1024, [(0, "#4a3626"), (1, "#1c140e")]))
    s.rect(30, 978, 660, 3, fill=pt.GLOW, fill_opacity=0.35)
    s.rect(40, 1024, 640, 380, fill="#1a130e")
    cloth = "M110,1024 H610 V1300 L360,1370 L110,1300Z"
    s.path(cloth, fill=s.lin(0, 1024, 0, 1370, [(0, "#8a2620"), (1, "#4a100c")]))
    s.begin(clip_path=pt.clip(s, cloth))
    pt.fibres(s, 110, 1024, 500, 346, "altarcloth", "#000", 0.4)
    s.end()
    s.path("M130,1044 H590 V1290 L360,1350 L130,1290Z", fill="none", stroke=pt.GOLD, stroke_width=3, stroke_opacity=0.7)
    pt.text(s, 360, 1190, "奠", 120, "#d8b060", pt.BRUSH, op=0.8)
    # two candles, their wax run down
    for x in (120, 600):
        s.rect(x - 16, 820, 32, 160, fill=s.lin(x - 16, 0, x + 16, 0, [(0, "#9a2a22"), (0.5, "#c84036"), (1, "#5a1410")]))
        s.path(f"M{x - 16},826 q6,30 2,60 q-4,10 -2,30 M{x + 10},826 q4,20 0,40", fill="none", stroke="#d85a4a", stroke_width=5,
               stroke_opacity=0.6, stroke_linecap="round")
        s.ellipse(x, 822, 16, 5, fill="#5a1410")
        s.path(f"M{x},816 v-8", stroke="#111", stroke_width=2)
        s.ellipse(x, 796, 9, 22, fill=pt.GLOW, filter=pt.blur(s, 2))
        s.ellipse(x, 800, 4, 10, fill="#fff8e0")
        pt.glow(s, x, 796, 120, pt.GLOW, 0.5)
    pt.vignette(s, 720, 1600, 0.8)
    pt.grain(s, 0, 0, 720, 1600, "altargrain", 0.08)
    return s


def pig():
    """The pig's head on its plate, seen from a little above: waxy grey-pink
    skin gone slack, ears flopped over half-shut eyes, the long snout and a
    mouth not quite closed, the dark cut of the neck on the plate. Candles
    light it from both sides."""
    s = Svg(520, 440, "pph")
    g = rng("pig")
    skin_hi, skin, skin_lo, cut = "#d8b8a8", "#b08878", "#5a3838", "#3a0c0a"
    # the plate, and the blood gone brown in it
    s.ellipse(260, 402, 250, 34, fill=s.lin(0, 370, 0, 436, [(0, "#e0dacb"), (1, "#8a8478")]))
    s.ellipse(260, 398, 222, 24, fill="#cdc6b6")
    s.ellipse(250, 400, 170, 16, fill="#4a1410", fill_opacity=0.75, filter=pt.blur(s, 3))
    # jowls and the neck's cut edge sitting on the plate
    s.path("M80,360 C90,400 430,400 440,360 C400,380 120,380 80,360Z", fill=cut)
    head = smooth_closed([(78, 356), (58, 270), (80, 170), (150, 104), (260, 86), (370, 104), (440, 170), (462, 270),
                          (442, 356), (350, 388), (170, 388)])
    s.path(head, fill=s.rad(250, 210, 270, [(0, skin_hi), (0.55, skin), (1, skin_lo)]))
    s.begin(clip_path=pt.clip(s, head))
    pt.mottle(s, 40, 80, 440, 320, "pigskin", "#5a3a48", 0.5, 0.03)
    pt.mottle(s, 40, 80, 440, 320, "pigskin2", "#e8d0c0", 0.25, 0.06)
    # modelling: the brow's ridge, cheeks hanging, the sides falling away
    for x, y, rx, ry, col, op, b in ((260, 150, 120, 30, skin_hi, 0.45, 14), (120, 300, 70, 60, skin_lo, 0.55, 22),
                                     (400, 300, 70, 60, skin_lo, 0.6, 22), (260, 370, 190, 30, skin_lo, 0.6, 14),
                                     (70, 220, 30, 110, "#2a1414", 0.6, 18), (450, 220, 30, 110, "#2a1414", 0.7, 18)):
        s.ellipse(x, y, rx, ry, fill=col, fill_opacity=op, filter=pt.blur(s, b))
    for k in range(6):  # the wrinkles of the brow between the eyes
        y = 170 + k * 11
        s.path(f"M{215 + k * 2},{y} Q260,{y - 8 + g.uniform(-3, 3)} {305 - k * 2},{y}", fill="none", stroke="#5a3434",
               stroke_width=2.2, stroke_opacity=0.55, filter=pt.blur(s, 0.8))
    # bristles, pale, catching the light
    for _ in range(160):
        x, y = g.uniform(80, 440), g.uniform(100, 340)
        a = math.atan2(y - 60, x - 260) + g.uniform(-0.3, 0.3)
        ln = g.uniform(4, 10)
        s.path(f"M{fmt(x)},{fmt(y)} l{fmt(math.cos(a) * ln)},{fmt(math.sin(a) * ln)}", stroke="#f0e0d0", stroke_width=0.8,
               stroke_opacity=fmt(g.uniform(0.2, 0.5)))
    pt.grain(s, 40, 80, 440, 320, "piggrain", 0.15, 1.3, 0.4)
    s.end()
    # the eyes: small, sunk, the lids nearly shut on a wet dark line
    for sx in (-1, 1):
        ex, ey = 260 + sx * 92, 214
        s.ellipse(ex, ey, 40, 24, fill="#1a0a0a", fill_opacity=0.75, filter=pt.blur(s, 7))
        s.path(f"M{ex - 22},{ey} Q{ex},{ey - 9} {ex + 22},{ey + 1} Q{ex},{ey + 6} {ex - 22},{ey}Z", fill="#0e0606")
        s.path(f"M{ex - 20},{ey + 1} Q{ex},{ey + 4} {ex + 20},{ey + 2}", fill="none", stroke="#c8d0d8", stroke_width=1.4,
               stroke_opacity=0.7)  # the wet of the eye under the lid
        s.path(f"M{ex - 24},{ey - 2} Q{ex},{ey - 16} {ex + 24},{ey}", fill="none", stroke="#4a2828", stroke_width=4, stroke_opacity=0.7)
        for k in range(7):  # pale lashes
            x = ex - 18 + k * 6
            s.path(f"M{x},{ey - 6} l{sx * 1.5},6", stroke="#f0e4d8", stroke_width=1, stroke_opacity=0.7)
    # the ears, large and soft, flopped forward over the eyes
    for sx in (-1, 1):
        ear = smooth_closed([(260 + sx * 70, 118), (260 + sx * 150, 96), (260 + sx * 214, 150), (260 + sx * 200, 230),
                             (260 + sx * 150, 256), (260 + sx * 118, 214), (260 + sx * 96, 160)])
        s.path(ear, fill="#000", fill_opacity=0.45, filter=pt.blur(s, 8), transform="translate(0 14)")
        s.path(ear, fill=s.lin(260 + sx * 80, 100, 260 + sx * 200, 250, [(0, skin), (0.6, "#9a6a5c"), (1, "#5a3030")]))
        s.path(smooth_open([(260 + sx * 100, 150), (260 + sx * 150, 170), (260 + sx * 180, 224)]), fill="none", stroke="#4a2424",
               stroke_width=3, stroke_opacity=0.5, filter=pt.blur(s, 1.5))
        s.path(smooth_open([(260 + sx * 120, 104), (260 + sx * 190, 140)]), fill="none", stroke=skin_hi, stroke_width=3,
               stroke_opacity=0.6, filter=pt.blur(s, 2))
    # the snout: a long wrinkled tube ending in the wet disc, nostrils black
    snout = "M206,226 C186,280 176,320 186,352 C220,366 300,366 334,352 C344,320 334,280 314,226 C290,214 230,214 206,226Z"
    s.path(snout, fill=s.lin(180, 0, 340, 0, [(0, skin_lo), (0.42, skin_hi), (1, skin_lo)]), filter=pt.blur(s, 1.2))
    s.ellipse(260, 232, 70, 20, fill=skin, fill_opacity=0.8, filter=pt.blur(s, 8))
    for k in range(4):
        y = 262 + k * 18
        s.path(f"M{200 - k},{y} Q260,{y + 10} {320 + k},{y}", fill="none", stroke="#5a3434", stroke_width=2, stroke_opacity=0.45)
    s.ellipse(260, 350, 78, 40, fill=s.rad(250, 338, 80, [(0, "#e0b4a4"), (0.7, "#b07868"), (1, "#6a3a34")]))
    s.ellipse(260, 350, 78, 40, fill="none", stroke="#4a2020", stroke_width=2, stroke_opacity=0.6)
    for sx in (-1, 1):
        s.ellipse(260 + sx * 26, 352, 11, 17, fill="#120606", transform=f"rotate({sx * 12} {260 + sx * 26} 352)")
    s.ellipse(244, 336, 22, 7, fill="#fff", fill_opacity=0.3, filter=pt.blur(s, 3))
    # the mouth, not quite shut: a line of teeth in the dark of it
    s.path("M150,372 Q260,400 370,372 Q260,388 150,372Z", fill="#1a0808")
    for k in range(9):
        x = 190 + k * 17
        s.path(f"M{x},{380 + (4 if 2 < k < 6 else 0)} l4,7 l4,-7Z", fill="#d8ccb0", fill_opacity=0.8)
    # candle light on the two cheeks
    for x in (110, 410):
        s.ellipse(x, 250, 40, 70, fill=pt.AMBER, fill_opacity=0.25, filter=pt.blur(s, 18))
    return s


def dust():
    """Fourteen years of dust over the head: grey felt, cobweb threads."""
    s = Svg(500, 380, "pdu")
    g = rng("dust")
    d = "M40,330 C20,220 60,100 150,70 C220,40 300,40 360,70 C450,110 490,220 460,330 C380,370 120,370 40,330Z"
    s.path(d, fill="#8a8880", fill_opacity=0.78, filter=pt.soft_rough(s, 10, 40, 0.03, 3))
    s.begin(clip_path=pt.clip(s, d))
    pt.mottle(s, 0, 0, 500, 380, "dustfelt", "#5a5a56", 0.7, 0.05)
    s.end()
    for _ in range(40):
        cx, cy = g.uniform(60, 440), g.uniform(60, 330)
        r = g.uniform(10, 40)
        s.path(blob(g, cx, cy, r, r * g.uniform(0.5, 1), 0.3, 9), fill=g.choice(["#b0aca0", "#6a6a64", "#9a968c"]),
               fill_opacity=fmt(g.uniform(0.2, 0.4)), filter=pt.blur(s, 4))
    for _ in range(14):  # cobweb threads
        x0, y0 = g.uniform(40, 460), g.uniform(40, 200)
        s.path(f"M{fmt(x0)},{fmt(y0)} Q{fmt(x0 + g.uniform(-60, 60))},{fmt(y0 + 60)} {fmt(x0 + g.uniform(-120, 120))},"
               f"{fmt(y0 + g.uniform(40, 160))}", fill="none", stroke="#e0dcd0", stroke_width=0.8, stroke_opacity=0.4)
    return s


def belly_band():
    """The child's red belly band: a diamond of red cotton on its neck
    string, 长命百岁 in gold thread, the edge bound in gold."""
    s = Svg(260, 260, "pbb")
    s.path("M136,18 L254,136 L136,254 L18,136Z", fill="#000", fill_opacity=0.5, filter=pt.blur(s, 6))
    band = "M130,10 L250,130 L130,250 L10,130Z"
    s.path(band, fill=s.lin(40, 20, 220, 240, [(0, "#d0483a"), (0.5, pt.VERM), (1, "#4a100c")]))
    s.begin(clip_path=pt.clip(s, band))
    pt.fibres(s, 0, 0, 260, 260, "bandcloth", "#000", 0.45)
    pt.mottle(s, 0, 0, 260, 260, "bandfade", "#e8c0a0", 0.25, 0.03)
    s.end()
    s.path("M130,26 L234,130 L130,234 L26,130Z", fill="none", stroke=pt.GLOW, stroke_width=2.5, stroke_opacity=0.85,
           stroke_dasharray="5 3")
    pt.text(s, 130, 124, "长命", 44, pt.GLOW, pt.BRUSH, weight="bold")
    pt.text(s, 130, 176, "百岁", 44, pt.GLOW, pt.BRUSH, weight="bold")
    s.path("M10,130 C-10,90 -10,60 20,40 M250,130 C270,90 270,60 240,40", fill="none", stroke=pt.VERM2, stroke_width=5)
    return s


def rag():
    s = Svg(160, 120, "prg")
    s.path(smooth_closed([(20, 30), (80, 10), (150, 30), (140, 100), (70, 112), (10, 90)]), fill="#7a746a")
    for y in (40, 60, 80):
        s.path(f"M24,{y} Q80,{y - 10} 136,{y}", fill="none", stroke="#4d4a44", stroke_width=3, stroke_opacity=0.7)
    return s


SPRITES = {"altar": altar, "pig": pig, "dust": dust, "belly_band": belly_band, "rag": rag}
# The map's offering is this same head (tools/art/chapter1/furniture.py).
pig_drawing, dust_drawing = pig, dust


def template():
    points = [(-150, 120), (140, 60), (-120, -40), (150, -140)]
    return node("PigHeadObj", size=(720, 1600), comps=[image(f"{ATLAS}/altar"), {"type": "PigHead"}], children=[
        node("Pig", pos=(0, 40), size=(520, 440), comps=[image(f"{ATLAS}/pig")]),
        node("BellyBand", pos=(0, -120), size=(260, 260), comps=[image(f"{ATLAS}/belly_band"), button(False)]),
        node("DustImg", pos=(0, 20), size=(500, 380), comps=[image(f"{ATLAS}/dust"), button()]),
        node("RagPoints", children=[node("Point%d" % i, pos=p, size=(10, 10)) for i, p in enumerate(points)]),
        node("RagObj", active=False, size=(720, 1600), children=[
            node("Rag", pos=(-260, 200), size=(160, 120), comps=[image(f"{ATLAS}/rag", color="#FFFFFF00", raycast=False)]),
        ]),
        close_button(),
    ])


def main():
    ui.write_atlas(ATLAS, SPRITES)
    write_template("PigHeadObj", template())
    print(f"wrote {len(SPRITES)} sprites under assets/sprites/{ATLAS} and the template")
    return 0


if __name__ == "__main__":
    sys.exit(main())

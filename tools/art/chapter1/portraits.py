"""Chapter one's portraits (NpcImage, 240 x 280, arched top under
UI/portrait_frame), in the ink-and-wash manner of the river's old woman:
a paper wash behind the head, the face modelled by one radial gradient,
features drawn as a few brush lines, clothes as dark shapes.
"""

from make_ui import BONE, INK, PAPER2, VERM, VERM2
from svgkit import Svg, blob, brush, fmt, rng, smooth_closed

W, H = 240, 280
ARCH = "M0,280 V62 A62,62 0 0 1 62,0 H178 A62,62 0 0 1 240,62 V280Z"


def _ground(s, tint=PAPER2, op=0.22):
    s.path(ARCH, fill=s.lin(0, 0, 0, H, [(0, "#3a342a"), (1, "#0c0b0a")]))
    s.path(ARCH, fill=s.rad(120, 110, 160, [(0, tint, op), (1, tint, 0)]))


def _finish(s):
    s.path(ARCH, fill=s.rad(120, 130, 170, [(0, "#000", 0), (1, "#000", 0.6)]))


def _face(s, pts, light, mid, dark, cx=112, cy=112, r=110):
    s.path(smooth_closed(pts), fill=s.rad(cx, cy, r, [(0, light), (0.7, mid), (1, dark)]))


def _eyes(s, y, xs=(103, 137), mood="calm", size=1.0, col=INK):
    for x in xs:
        if mood == "wide":
            s.ellipse(x, y, 10 * size, 6.5 * size, fill="#d8d2c2", stroke=col, stroke_width=2)
            s.circle(x, y, 3 * size, fill=col)
        elif mood == "shut":
            s.path(f"M{fmt(x - 11 * size)},{fmt(y)} q{fmt(11 * size)},{fmt(6 * size)} {fmt(22 * size)},0", fill="none", stroke=col,
                   stroke_width=fmt(2.6 * size), stroke_linecap="round")
        elif mood == "dark":
            s.ellipse(x, y, 7 * size, 7.5 * size, fill="#050505")
            s.circle(x + 2, y - 2, 1.4, fill=BONE, fill_opacity=0.7)
        else:
            s.path(f"M{fmt(x - 12 * size)},{fmt(y - 1)} q{fmt(12 * size)},{fmt(-5 * size)} {fmt(24 * size)},0", fill="none", stroke=col,
                   stroke_width=fmt(2.8 * size), stroke_linecap="round")
            s.circle(x, y + 1.5, 3.4 * size, fill=col)


def _brows(s, y, xs=(103, 137), knit=0.0, col=INK, w=3.0):
    for k, x in enumerate(xs):
        sgn = -1 if k == 0 else 1
        s.path(brush([(x - sgn * 13, y + knit * 4), (x + sgn * 12, y - 3 - knit * 2)], w, (0.9, 1, 0.5)), fill=col, fill_opacity=0.85)


def zhou_yuan(n):
    """The player: twenty-four, a city jacket, hair cut short; 2 is shaken."""
    s = Svg(W, H, f"P{n}")
    _ground(s)
    shaken = n == 2
    # jacket with a raised collar and a zip, hood of a grey top beneath
    s.path("M22,290 Q30,214 92,198 L120,232 L148,198 Q210,214 218,290Z", fill="#14171c")
    s.path("M92,198 Q120,214 148,198 L140,230 Q120,240 100,230Z", fill="#3a3f46")
    s.path("M120,234 V290", stroke="#5a6068", stroke_width=2)
    s.path("M82,202 L100,260 M158,202 L140,260", stroke="#23272d", stroke_width=5, stroke_linecap="round")
    s.rect(104, 178, 32, 26, fill="#8d8470")
    pale = ("#cbc2ac", "#938a74", "#4a463c") if not shaken else ("#c4c2b6", "#8c8a80", "#45443e")
    _face(s, [(120, 66), (154, 80), (162, 120), (154, 160), (136, 184), (120, 188), (104, 184), (86, 160), (78, 120), (86, 80)], *pale)
    # short black hair with a side part
    s.path("M78,112 Q72,58 120,52 Q168,56 164,110 Q158,84 140,78 Q128,90 96,86 Q84,96 78,112Z", fill="#0b0b0c")
    s.path("M96,86 Q112,74 136,76", fill="none", stroke="#2a2a2e", stroke_width=2)
    for x in (78, 162):
        s.ellipse(x, 128, 6, 12, fill=pale[1])
    _brows(s, 104, knit=1.0 if shaken else 0.0)
    _eyes(s, 122, mood="wide" if shaken else "calm")
    s.path("M120,128 q-5,18 1,24 q4,2 7,-1", fill="none", stroke="#4a3e30", stroke_width=2, stroke_opacity=0.8)
    if shaken:
        s.ellipse(120, 166, 9, 5, fill="#2a1a14")
        s.path("M150,100 q4,10 0,16 a3,3 0 0 0 5,0 q0,-8 -5,-16Z", fill="#d8e0e4", fill_opacity=0.5)
    else:
        s.path("M106,166 q14,3 28,0", fill="none", stroke="#3a2418", stroke_width=2.5, stroke_linecap="round")
    _finish(s)
    return s


def xiao_man(n):
    """The sister. 1: nine years old, bob and bangs, red padded coat with
    frog buttons, eyes too dark. 2: the woman she would have been, long hair
    parted down the middle, frost on her lashes."""
    s = Svg(W, H, f"P{n}")
    _ground(s, "#8a949c", 0.2)
    if n == 1:
        s.path("M40,290 Q44,216 120,206 Q196,216 200,290Z", fill=s.lin(0, 206, 0, 290, [(0, "#8a2a22"), (1, "#4a1410")]))
        s.path("M96,210 Q120,222 144,210 L142,228 Q120,236 98,228Z", fill="#6a1c16")
        for y in (238, 256, 274):
            s.path(f"M112,{y} h16 M120,{y - 4} v8", stroke="#d8c9a6", stroke_width=2.5, stroke_linecap="round", stroke_opacity=0.8)
        s.rect(108, 186, 24, 24, fill="#8a8676")
        _face(s, [(120, 92), (150, 102), (158, 134), (150, 168), (134, 188), (120, 192), (106, 188), (90, 168), (82, 134), (90, 102)],
              "#d0cabc", "#9a968a", "#4e4c46", 114, 138, 90)
        # bob with straight bangs and two small tufts tied in red
        s.path("M78,170 Q70,86 120,80 Q170,86 162,170 L152,170 Q156,128 150,118 L90,118 Q84,128 88,170Z", fill="#080808")
        s.path("M88,118 Q92,100 120,98 Q148,100 152,118Z", fill="#0b0b0b")
        for x in (80, 160):
            s.path(blob(rng("tuft" + str(x)), x + (-8 if x < 120 else 8), 96, 12, 10, 0.2, 7), fill="#080808")
            s.circle(x + (-2 if x < 120 else 2), 104, 4, fill=VERM)
        _eyes(s, 140, (106, 134), "dark", 1.0)
        s.path("M114,170 q6,2 12,0", fill="none", stroke="#5a2a24", stroke_width=2.2, stroke_linecap="round")
    else:
        s.path("M26,290 Q34,212 120,204 Q206,212 214,290Z", fill=s.lin(0, 204, 0, 290, [(0, "#7a2620"), (1, "#3a100e")]))
        s.path("M94,206 Q120,220 146,206 L144,226 Q120,234 96,226Z", fill="#5a1814")
        s.rect(106, 180, 28, 28, fill="#9aa2a4")
        _face(s, [(120, 66), (152, 80), (158, 118), (150, 158), (134, 182), (120, 186), (106, 182), (90, 158), (82, 118), (88, 80)],
              "#d4d8d6", "#98a0a2", "#4a5052", 114, 112, 100)
        # long hair parted in the middle, falling over the shoulders
        s.path("M120,56 Q74,58 72,120 Q70,190 56,250 L84,244 Q92,180 92,128 Q96,84 120,70Z", fill="#070707")
        s.path("M120,56 Q166,58 168,120 Q170,190 184,250 L156,244 Q148,180 148,128 Q144,84 120,70Z", fill="#070707")
        _brows(s, 106, col="#1a1a1a", w=2.2)
        _eyes(s, 124, mood="shut", size=0.95)
        for x in (103, 137):
            for k in range(4):
                s.path(f"M{x - 8 + k * 5},{127} l-1,6", stroke="#eef2f4", stroke_width=1.4, stroke_opacity=0.9)
        s.path("M109,164 q11,3 22,0", fill="none", stroke="#6a6a70", stroke_width=2.2, stroke_linecap="round")
        g = rng("frost-hair")
        for _ in range(12):
            x, y = g.uniform(70, 170), g.uniform(60, 240)
            if 86 < x < 154 and 70 < y < 190:
                continue
            s.circle(x, y, g.uniform(1, 2.4), fill="#eef2f4", fill_opacity=fmt(g.uniform(0.4, 0.9)))
    _finish(s)
    return s


def ferryman():
    """The old ferryman of the river: a bamboo hat shading his eyes, grey
    stubble, a straw rain cape shedding water."""
    s = Svg(W, H, "PF")
    _ground(s, "#8a949c", 0.18)
    s.path("M14,290 Q24,200 120,190 Q216,200 226,290Z", fill="#2a261c")
    g = rng("cape")
    for k in range(22):
        x = 24 + k * 9
        s.path(brush([(x, 206 + abs(x - 120) * 0.3), (x + g.uniform(-4, 4), 290)], 4, (1, 0.8, 0.3)), fill="#171510",
               fill_opacity=0.8)
    s.rect(104, 172, 32, 26, fill="#7a7462")
    _face(s, [(120, 78), (152, 90), (160, 126), (152, 162), (134, 184), (120, 188), (106, 184), (88, 162), (80, 126), (88, 90)],
          "#aaa290", "#7a7462", "#3a3830")
    # stubble and lines
    for _ in range(40):
        x, y = g.uniform(92, 148), g.uniform(150, 186)
        s.circle(x, y, 0.9, fill="#d8d2c2", fill_opacity=0.5)
    for y in (142, 150):
        s.path(f"M88,{y} q10,6 14,14 M152,{y} q-10,6 -14,14", fill="none", stroke="#3a3428", stroke_width=1.2, stroke_opacity=0.6)
    s.path("M120,128 q-6,18 2,24", fill="none", stroke="#3a3428", stroke_width=2)
    s.path("M104,168 q16,-4 32,0", fill="none", stroke="#2a2018", stroke_width=2.5, stroke_linecap="round")
    # the hat: a wide shallow cone, eyes lost in its shade
    s.path("M120,126 L220,116 Q170,128 120,130 Q70,128 20,116Z", fill="#000", fill_opacity=0.45)
    s.path("M14,112 L120,46 L226,112 Q120,130 14,112Z", fill=s.lin(0, 46, 0, 126, [(0, "#5a4e34"), (1, "#2a2416")]), stroke="#120f0a",
           stroke_width=2)
    for k in range(9):
        a = -0.9 + k * 0.225
        s.path(f"M120,48 L{fmt(120 + 110 * a)},{fmt(112 + abs(a) * 2)}", stroke="#1e1a10", stroke_width=1.2, stroke_opacity=0.7)
    s.circle(120, 48, 5, fill="#2a2416")
    for x in (103, 137):
        s.circle(x, 132, 2.2, fill=BONE, fill_opacity=0.55)
    for k in range(5):
        x = 30 + k * 45
        s.path(f"M{x},{114 + (k % 2) * 4} l-1,{10 + k % 3 * 4}", stroke="#8a949c", stroke_width=1.5, stroke_opacity=0.6,
               stroke_linecap="round")
    _finish(s)
    return s


def washerwoman():
    """The washerwoman: hair under a dark headscarf, wet strands at her
    cheek, sleeves rolled, a twisted cloth wrung in her hands."""
    s = Svg(W, H, "PW")
    _ground(s, "#8a949c", 0.18)
    s.path("M24,290 Q32,206 120,196 Q208,206 216,290Z", fill="#22242a")
    s.path("M98,200 L120,240 L142,200", fill="none", stroke="#3a3e46", stroke_width=4)
    s.rect(106, 176, 28, 26, fill="#7e8278")
    _face(s, [(120, 70), (152, 84), (160, 122), (152, 160), (134, 182), (120, 186), (106, 182), (88, 160), (80, 122), (88, 84)],
          "#b4b6aa", "#7e8278", "#3e423c")
    s.path("M74,120 Q66,50 120,44 Q174,50 166,120 Q160,80 120,76 Q80,80 74,120Z", fill="#1a1c22")
    s.path("M120,44 Q150,40 164,60 Q176,46 186,60 Q172,66 166,80Z", fill="#1a1c22")
    for x, sgn in ((84, -1), (156, 1)):
        s.path(f"M{x},{110} q{sgn * 6},30 {sgn * 2},64", fill="none", stroke="#0a0a0a", stroke_width=3, stroke_linecap="round")
    _brows(s, 106, knit=-0.5, col="#2a2a28", w=2.4)
    _eyes(s, 124, mood="shut")
    s.path("M118,130 q-4,18 2,24", fill="none", stroke="#3e3a30", stroke_width=2)
    s.path("M106,168 q14,-6 28,0", fill="none", stroke="#2a2018", stroke_width=2.4, stroke_linecap="round")
    for y in (96, 104):
        s.path(f"M98,{y} q22,-3 44,0", fill="none", stroke="#3e3a30", stroke_width=1, stroke_opacity=0.5)
    # the hands wringing a cloth, water dripping
    s.path(brush([(48, 262), (90, 250), (120, 258), (152, 248), (196, 258)], 22, (0.8, 1, 0.7, 1, 0.8)), fill="#8a8a80")
    for k in range(6):
        x = 70 + k * 20
        s.path(f"M{x},{246} q6,8 0,18", fill="none", stroke="#4a4a44", stroke_width=1.5)
    for x in (60, 180):
        s.ellipse(x, 256, 18, 13, fill="#7e8278", stroke="#3e423c", stroke_width=1.5)
    for x in (100, 132, 160):
        s.path(f"M{x},270 l-2,8 a2.5,2.5 0 0 0 5,0Z", fill="#a8c0c8", fill_opacity=0.6)
    _finish(s)
    return s


def faceless_child():
    """The child with no face: a small round head with nothing on it but
    shading, short hair, a red paper flower held up in its fist."""
    s = Svg(W, H, "PC")
    _ground(s, "#8a949c", 0.2)
    s.path("M52,290 Q58,222 120,214 Q182,222 188,290Z", fill="#1a1818")
    s.rect(110, 192, 20, 24, fill="#9a968c")
    _face(s, [(120, 96), (148, 106), (156, 136), (148, 168), (132, 190), (120, 194), (108, 190), (92, 168), (84, 136), (92, 106)],
          "#dcd8cc", "#a8a498", "#5a5850", 116, 136, 80)
    s.path("M84,142 Q78,90 120,86 Q162,90 156,142 Q150,110 120,108 Q90,110 84,142Z", fill="#0a0a0a")
    # where a face should be: only a faint hollow
    s.ellipse(120, 150, 22, 26, fill=s.rad(120, 150, 26, [(0, "#6a665c", 0.25), (1, "#6a665c", 0)]))
    # the fist with the red flower
    s.ellipse(164, 252, 14, 12, fill="#a8a498", stroke="#4a4840", stroke_width=1.5)
    for k in range(6):
        import math
        a = k * math.pi / 3
        s.ellipse(166 + math.cos(a) * 12, 226 + math.sin(a) * 12, 10, 6, fill=VERM, fill_opacity=0.9,
                  transform=f"rotate({fmt(math.degrees(a))} {fmt(166 + math.cos(a) * 12)} {fmt(226 + math.sin(a) * 12)})")
    s.circle(166, 226, 6, fill=VERM2)
    s.path("M166,232 V244", stroke="#2a3a20", stroke_width=3)
    _finish(s)
    return s


def portrait(name, n):
    if name == "周远":
        return zhou_yuan(n)
    if name == "小满":
        return xiao_man(n)
    if name == "老艄公":
        return ferryman()
    if name == "洗衣婆":
        return washerwoman()
    return faceless_child()

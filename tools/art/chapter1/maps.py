"""Chapter one's map pictures, one setting per map.

`BACK[index](s)` lays the setting under a map's objects (walls, floor,
roof, water and the fixed furniture that no event names, such as the altar
table); `FRONT[index](s)` lays what stands in front of them (reeds, falling
snow). The furniture that events name is drawn between the two by the
caller, at the places the chapter's data gives. Screen coordinates: the
data's (x, y) is at (360 + x, 800 - y).
"""

from make_ui import AMBER, BONE, GLOW, GOLD, INK, PAPER2, PAPER3, VERM, VERM2, ink_wash, lantern
from svgkit import blob, brush, fmt, poly, rng, smooth_open

import furniture as fu
import scenes as sc

W, H = 720, 1600


def _village(s, seed, y):
    """Roofs of the village on the rise beyond the bank, one window lit cold."""
    g = rng("village" + seed)
    x = -40
    while x < W + 40:
        w = g.uniform(110, 170)
        top = y - g.uniform(40, 90)
        s.path(f"M{fmt(x)},{fmt(y + 40)} V{fmt(top + 30)} L{fmt(x + 12)},{fmt(top + 20)} Q{fmt(x + w / 2)},{fmt(top - 10)} "
               f"{fmt(x + w - 12)},{fmt(top + 20)} L{fmt(x + w)},{fmt(top + 30)} V{fmt(y + 40)}Z", fill="#0a0c0f")
        s.path(f"M{fmt(x - 8)},{fmt(top + 34)} Q{fmt(x + w / 2)},{fmt(top + 4)} {fmt(x + w + 8)},{fmt(top + 34)}", fill="none",
               stroke="#1e242b", stroke_width=2)
        if g.random() < 0.3:
            s.rect(x + w * 0.4, top + 52, 8, 12, fill="#6b7480", fill_opacity=0.22)
        x += w - g.uniform(0, 30)


def ferry_back(s):
    sc.sky(s, "1001", (170, 230), 700)
    _village(s, "1001", 560)
    sc.mist(s, "1001a", 480, 640, 8, (0.05, 0.1))
    # the bank rising from the water to the path
    s.path(smooth_open([(-20, 620), (200, 600), (360, 590), (520, 600), (740, 620)]) + " L740,1060 L-20,1060Z",
           fill=s.lin(0, 590, 0, 1060, [(0, "#0c0c0b"), (1, "#141310")]))
    sc.stains(s, "bank1001", 0, 640, W, 1000, 14, "#26231d", (0.1, 0.22), (40, 120))
    # the path up into the village, fading into mist
    s.path("M300,1040 C330,900 380,760 352,600 L372,600 C420,760 470,900 520,1040Z", fill="#22211d", fill_opacity=0.6)
    for k in range(7):
        y = 640 + k * 60
        s.path(f"M{fmt(350 - k * 12)},{fmt(y)} h{fmt(24 + k * 18)}", stroke="#0b0a08", stroke_width=2, stroke_opacity=0.6)
    # the willow on the left leaning over the stone
    s.path(brush([(30, 1060), (40, 800), (10, 600), (60, 380)], 40, (1.0, 0.8, 0.6, 0.3)), fill="#07080a")
    g = rng("willow1001")
    for _ in range(22):
        x0 = g.uniform(20, 300)
        y0 = g.uniform(360, 460)
        ln = g.uniform(160, 420)
        s.path(brush([(x0, y0), (x0 + g.uniform(-8, 8), y0 + ln * 0.5), (x0 + g.uniform(-20, 20), y0 + ln)], g.uniform(3, 5),
                     (1, 0.9, 0.5, 0.1)), fill="#06080a", fill_opacity=fmt(g.uniform(0.7, 1)))
    s.path(brush([(50, 440), (160, 380), (300, 370)], 14, (1.0, 0.7, 0.3)), fill="#07080a")
    # the river at the foot of the bank
    sc.river(s, "1001", 1040, 1600, moon_x=170)
    s.path(smooth_open([(-20, 1046), (200, 1036), (420, 1044), (740, 1034)]) + " L740,1060 L-20,1060Z", fill="#0c0d0d")
    # stone steps from the landing down into the water
    for k in range(7):
        y = 960 + k * 34
        x0, x1 = 400 + k * 6, 700 - k * 2
        s.path(poly([(x0, y), (x1, y), (x1 + 8, y + 30), (x0 - 10, y + 30)]), fill="#2c2d2e" if k % 2 == 0 else "#242526",
               stroke="#08090a", stroke_width=2)
        s.path(f"M{fmt(x0)},{fmt(y + 1)} H{fmt(x1)}", stroke=BONE, stroke_width=1.2, stroke_opacity=fmt(0.22 - k * 0.025))
    s.rect(380, 940, 340, 24, fill="#303234", stroke="#08090a", stroke_width=2)
    for k in range(3):
        s.path(f"M{fmt(390 + k * 110)},{fmt(1180 + k * 20)} h{fmt(90)}", stroke="#8a949c", stroke_width=1.5, stroke_opacity=0.25,
               stroke_linecap="round")
    # mooring posts
    for x in (410, 690):
        s.path(f"M{x},{950} V{1010}", stroke="#0a0908", stroke_width=12, stroke_linecap="round")


def ferry_front(s):
    sc.reeds(s, "1001", 36, [(-10, 160), (600, 730)], 1610, (1280, 1460))
    sc.mist(s, "1001b", 1100, 1300, 6, (0.03, 0.06))


def _facade(s, seed, snowy=False):
    """The front of the old house: sky, roof, whitewashed wall, the gate's
    recess with its jambs and the stone threshold."""
    sc.sky(s, seed, (150, 200), 500)
    sc.roof_ridge(s, seed, 300, 40, 680, 120)
    sc.white_wall(s, seed, 0, 300, W, 1070, 0.8)
    sc.roof_eave(s, seed + "e", 390, 20, 700, 90, 28)
    if snowy:
        sc.snow_cap(s, 30, 690, 300, 14, seed + "r")
        sc.snow_cap(s, 20, 700, 300 + 12, 6, seed + "r2")
    # the gate's recess: a dark frame, side panels, a lintel
    s.rect(90, 560, 540, 500, fill="#0c0a09")
    s.rect(80, 560, 560, 34, fill="#2a1e16", stroke="#050403", stroke_width=2)
    s.path("M80,561 H640", stroke=PAPER3, stroke_width=1.5, stroke_opacity=0.3)
    for x in (90, 510):
        s.rect(x, 594, 120, 466, fill=s.lin(x, 0, x + 120, 0, [(0, "#1e1610"), (1, "#140f0b")]), stroke="#050403", stroke_width=2)
        for k in range(3):
            s.rect(x + 14, 620 + k * 140, 92, 120, fill="none", stroke="#2e2218", stroke_width=2)
    for x in (60, 630):
        s.rect(x, 540, 30, 530, fill=s.lin(x, 0, x + 30, 0, [(0, "#2e2218"), (1, "#120d0a")]))
    # stone drum blocks either side and the threshold
    for x in (150, 570):
        s.ellipse(x, 1020, 34, 40, fill=s.rad(x - 10, 1010, 44, [(0, "#4a4c4e"), (1, "#1a1b1c")]), stroke="#08090a", stroke_width=1.5)
    s.rect(180, 1048, 360, 22, fill="#2a2b2c", stroke="#08090a", stroke_width=2)
    sc.steps(s, 160, 560, 1070, 3, 20, 24)
    # wet stone ground
    s.rect(0, 1130, W, 470, fill=s.lin(0, 1130, 0, 1600, [(0, "#1a1b1c" if not snowy else "#4a5056"), (1, "#050505")]))
    if not snowy:
        for k in range(8):
            y = 1150 + k * k * 6
            s.path(f"M0,{fmt(y)} H{W}", stroke="#050505", stroke_width=2, stroke_opacity=0.6)
        sc.paper_light(s, 360, 1180, 220, 40, 0.06)


def gate_back(s):
    _facade(s, "1002")
    # a mourning couplet strip on the right jamb too, matching the left
    fu.strips(s, rng("strips-right"), 510, 610, 120, 300, 570, 760)
    sc.funeral_drape(s, 150, 570, 600, 40)


def gate_front(s):
    sc.mist(s, "1002", 1100, 1400, 6, (0.03, 0.07))


def snowgate_back(s):
    _facade(s, "1012", snowy=True)
    fu.strips(s, rng("strips-snow"), 90, 610, 120, 300, 150, 760)
    fu.strips(s, rng("strips-snow2"), 510, 610, 120, 300, 570, 760)
    # drifts against the wall and the gate
    for x0, x1, y in ((-20, 300, 1060), (420, 740, 1056)):
        s.path(smooth_open([(x0, y + 30), ((x0 + x1) / 2, y - 14), (x1, y + 30)]) + f" L{x1},{y + 40} L{x0},{y + 40}Z", fill="#8a9298",
               fill_opacity=0.6)
    s.rect(0, 1130, W, 470, fill=s.lin(0, 1130, 0, 1600, [(0, "#5a6268", 0.3), (1, "#2a3036", 0.2)]))


def snowgate_front(s):
    sc.snow(s, "1012a", 100, 0, 1400, (1, 3))
    sc.snow(s, "1012b", 30, 0, 1400, (3, 6))


def court_back(s):
    """The courtyard from the gate: the hall across the flagstones, the
    kitchen and woodshed on the left, the study and the west room on the
    right, the back wall's door up in the right corner."""
    sc.sky(s, "1003", (380, -100), 240)
    # the hall across the yard
    sc.roof_ridge(s, "1003h", 250, 60, 470, 90)
    s.rect(60, 250, 410, 400, fill=s.lin(0, 250, 0, 620, [(0, "#1a1612"), (1, "#0c0a08")]))
    sc.roof_eave(s, "1003he", 300, 40, 490, 60, 24)
    for x in (80, 450):
        s.rect(x - 12, 300, 24, 320, fill="#2a1e16")
    sc.doorway(s, 300, 420, 120, 190, 0.12)
    sc.lattice_window(s, 130, 430, 110, 110, "c1", 0.35)
    # the back wall to the right, higher, its top capped with tiles
    sc.white_wall(s, "1003b", 470, 200, W, 650, 0.7, 0.7)
    sc.roof_eave(s, "1003be", 210, 460, 740, 30, 20)
    # side buildings in perspective
    for side in (0, 1):
        x_out = 0 if side == 0 else W
        x_in = 120 if side == 0 else W - 120
        s.path(poly([(x_out, 150), (x_in, 330), (x_in, 640), (x_out, 1330)]), fill=s.lin(x_out, 0, x_in, 0, [(0, "#0a0908"), (1, "#1e1a16")]))
        s.path(poly([(x_out, 90), (x_in + (20 if side == 0 else -20), 300), (x_in, 330), (x_out, 150)]), fill="#0a0b0d")
        for k in range(5):
            t = k / 4
            yy = 150 + (330 - 150) * t
            xx = x_out + (x_in - x_out) * t
            s.path(f"M{fmt(xx)},{fmt(yy)} l0,{fmt(-(60 - t * 30))}", stroke="#1a1d21", stroke_width=3)
    # the flagstones
    s.path(poly([(120, 640), (600, 640), (720, 1330), (720, 1600), (0, 1600), (0, 1330)]), fill=s.lin(0, 620, 0, 1600, [(0, "#24231f"), (1, "#0a0908")]))
    y, hgt = 640, 40
    while y < 1600:
        s.path(f"M0,{fmt(y)} H{W}", stroke="#080807", stroke_width=2.5, stroke_opacity=0.7)
        y += hgt
        hgt *= 1.22
    for k in range(-4, 5):
        s.path(f"M{fmt(360 + k * 60)},640 L{fmt(360 + k * 190)},1600", stroke="#080807", stroke_width=2.5, stroke_opacity=0.6)
    sc.stains(s, "1003f", 100, 660, 620, 1300, 10, "#1b2a2f", (0.08, 0.18), (30, 80))
    # the doorways in the side walls, where the arrows lead: nearer ones
    # taller, their tops sloping with the wall
    for x, y, h in ((40, 650, 180), (40, 930, 230), (W - 40, 650, 180), (W - 40, 930, 230)):
        slope = -20 if x < 360 else 20
        s.path(poly([(x - 35, y - slope / 2), (x + 35, y + slope / 2), (x + 35, y + h + slope / 2), (x - 35, y + h - slope / 2)]),
               fill="#040404", stroke="#2a1e16", stroke_width=6)
    # the drain under the tank and a wet trail
    s.path("M240,1070 Q300,1110 420,1090 Q520,1080 560,1200", fill="none", stroke="#1b2a2f", stroke_width=14, stroke_opacity=0.7)
    s.path("M240,1066 Q300,1106 420,1086", fill="none", stroke="#8a949c", stroke_width=1.2, stroke_opacity=0.3)


def court_front(s):
    sc.mist(s, "1003", 900, 1300, 6, (0.03, 0.06))


def hall_back(s):
    """The hall: the altar of the new dead, a beam hung with white cloth."""
    sc.back_wall(s, "1004", 200, 1000, base="#2a2420", posts=(20, 700))
    sc.funeral_drape(s, 30, 690, 200, 70)
    # the black-framed mourning banner behind the portrait
    s.rect(250, 300, 220, 420, fill="#0c0b0a")
    s.rect(262, 312, 196, 396, fill="none", stroke="#cfc9b8", stroke_width=2, stroke_opacity=0.25)
    sc.glow(s, 360, 700, 300, AMBER, 0.06)
    # the upper altar shelf for the portrait and the tablet
    fu._wood(s, 140, 690, 340, 16, 2, "#3a2a1e", "#1c140e", 0.45)
    s.rect(150, 706, 320, 60, fill="#130e0b")
    # the long altar table
    fu._shadow(s, 370, 1000, 520)
    for x in (150, 580):
        s.rect(x, 820, 16, 180, fill="#120d0a")
    s.rect(140, 820, 460, 54, fill="#1a120d")
    s.rect(130, 800, 480, 24, fill="#3a2a1e", stroke="#050403", stroke_width=1.5)
    s.path("M130,801 H610", stroke="#8a7654", stroke_width=1.5, stroke_opacity=0.45)
    # the white altar cloth with a red band
    s.path("M170,824 H570 L560,930 Q370,944 180,930Z", fill="#d8d2c0", fill_opacity=0.55)
    s.path("M186,860 H556", stroke=VERM2, stroke_width=8, stroke_opacity=0.8)
    # the candle stand at the left
    s.rect(70, 740, 40, 260, fill="#140f0b")
    fu._wood(s, 60, 736, 60, 12, 2)
    sc.floor(s, "1004", 1000, "stone", "#1e1a16")
    # the threshold at the bottom
    s.rect(0, 1330, W, 26, fill="#2a1e16")


def kitchen_back(s):
    sc.back_wall(s, "1005", 300, 850, base="#24201a", posts=(0, 720))
    sc.stains(s, "1005soot", 420, 300, 720, 800, 8, "#000", (0.2, 0.35), (40, 120))  # soot over the stove
    s.rect(0, 250, W, 40, fill="#2a1f16")  # the beam the hook hangs from
    s.path("M0,251 H720", stroke="#8a7654", stroke_width=1.5, stroke_opacity=0.3)
    sc.paper_light(s, 320, 470, 150, 160, 0.12)
    sc.floor(s, "1005", 850, "earth", "#1a1612")
    # a flue pipe rising from the stove
    s.rect(600, 280, 40, 560, fill=s.lin(600, 0, 640, 0, [(0, "#1a1816"), (1, "#0a0a09")]))
    # the table the soup waits on
    fu.table(s, rng("kt"), 180, 985, 320, 200, 340, 1085, top_y=985)


def woodshed_back(s):
    sc.back_wall(s, "1006", 260, 880, base="#201c16", posts=(0, 720))
    sc.floor(s, "1006", 880, "earth", "#1a1510")
    # the low mud wall in front, where the hole is
    s.path("M380,1070 Q420,1050 720,1040 L720,1210 L380,1210Z", fill=s.lin(0, 1040, 0, 1210, [(0, "#3a3024"), (1, "#15110c")]))
    sc.stains(s, "1006mud", 400, 1060, 720, 1200, 8, "#000", (0.15, 0.3), (15, 40))
    s.path("M380,1070 Q420,1050 720,1040", fill="none", stroke=PAPER3, stroke_width=1.5, stroke_opacity=0.25)
    # straw on the floor
    g = rng("straw")
    for _ in range(26):
        x, y = g.uniform(40, 680), g.uniform(900, 1320)
        a = g.uniform(-0.5, 0.5)
        s.path(f"M{fmt(x)},{fmt(y)} l{fmt(30 * (1 + a))},{fmt(8 * a)}", stroke="#6a5a3a", stroke_width=1.5, stroke_opacity=0.4)
    # an axe leaning at the pile
    s.path("M400,870 L440,660", stroke="#241a10", stroke_width=6, stroke_linecap="round")
    s.path("M424,668 l36,-10 l-5,32Z", fill="#2e2e2c")


def study_back(s):
    sc.back_wall(s, "1007", 220, 760, base="#28231d", posts=(0, 720))
    sc.lattice_window(s, 280, 260, 160, 120, "1007w", 0.4)
    sc.paper_light(s, 360, 520, 260, 300, 0.06)
    sc.floor(s, "1007", 760, "planks", "#1c1712")
    sc.glow(s, 490, 720, 220, AMBER, 0.07)


def west_back(s):
    """The sister's room: faded paper on the walls, a rag rug, a low table."""
    sc.back_wall(s, "1008", 250, 720, base="#2a2622", posts=(0, 720))
    g = rng("1008paper")
    for k in range(7):
        x = 40 + k * 100
        s.path(f"M{fmt(x)},260 V570", stroke="#3a342c", stroke_width=1, stroke_opacity=0.35)
        for j in range(2):
            s.circle(x + 35, 330 + j * 140 + (k % 2) * 60, 4, fill="#5a4a40", fill_opacity=0.3)
    sc.floor(s, "1008", 720, "planks", "#1c1814")
    # the rag rug by the bed
    s.path(poly([(140, 1200), (560, 1190), (620, 1320), (90, 1330)]), fill="#3a1a16", fill_opacity=0.5)
    for k in range(4):
        s.path(f"M{fmt(120 + k * 8)},{fmt(1225 + k * 24)} L{fmt(580 + k * 10)},{fmt(1215 + k * 24)}", stroke="#5a3a2a", stroke_width=2,
               stroke_opacity=0.4)
    # the low table the mirror stands on
    fu.table(s, g, 240, 790, 130, 90, 305, 835, top_y=790)
    # the left wall's door post stands on the threshold
    s.rect(60, 830, 90, 14, fill="#2a1e16")


def lane_back(s):
    """The back lane: wet flagstones between high walls. Near the far end
    an alley opens in each wall: left toward the screening hall, whose gable
    rises over the wall, right toward the temple's curled roof."""
    sc.sky(s, "1009", (330, 250), 300)
    sc.roof_ridge(s, "1009c", 330, 20, 250, 120, curl=False)
    s.rect(20, 330, 230, 200, fill="#0c0d0f")
    sc.roof_ridge(s, "1009t", 350, 470, 700, 90, "#0d0c0d", curl=False)
    s.path("M560,250 l8,-30 l8,30Z", fill="#0d0c0d")
    sc.mist(s, "1009far", 420, 640, 6, (0.04, 0.08))
    # the far end of the lane
    s.rect(240, 520, 240, 120, fill="#111214")
    sc.roof_eave(s, "1009fe", 540, 230, 490, 24, 16)
    for side in (0, 1):
        xo = 0 if side == 0 else W
        xi = 240 if side == 0 else W - 240
        s.path(poly([(xo, 200), (xi, 560), (xi, 640), (xo, 1340)]), fill=s.lin(xo, 0, xi, 0, [(0, "#0a0a0b"), (1, "#1a1b1c")]))
        for k in range(8):
            tt = k / 7
            y0 = 200 + (560 - 200) * tt
            y1 = 1340 + (640 - 1340) * tt
            x = xo + (xi - xo) * tt
            s.path(f"M{fmt(x)},{fmt(y0)} V{fmt(y1)}", stroke="#060606", stroke_width=fmt(3 - 2 * tt), stroke_opacity=0.7)
        s.path(poly([(xo, 170), (xi, 545), (xi, 560), (xo, 200)]), fill="#2a2d30")
        # the alley mouth near the far end, dark, a faint cold light deep in it
        xa, xb = (110, 215) if side == 0 else (W - 110, W - 215)
        fa = 1340 + (640 - 1340) * (abs(xa - xo) / 240)
        fb = 1340 + (640 - 1340) * (abs(xb - xo) / 240)
        ya = fa - 0.62 * (fa - (200 + (560 - 200) * (abs(xa - xo) / 240)))
        yb = fb - 0.62 * (fb - (200 + (560 - 200) * (abs(xb - xo) / 240)))
        s.path(poly([(xa, ya), (xb, yb), (xb, fb), (xa, fa)]), fill="#030303", stroke="#2a2d30", stroke_width=3)
        s.path(poly([(xa + (8 if side == 0 else -8), fa - 80), (xb, fb - 50), (xb, fb), (xa, fa)]),
               fill=s.lin(0, fa - 80, 0, fa, [(0, "#6b7480", 0), (1, "#6b7480", 0.12)]))
    # flagstones, wet
    s.path(poly([(240, 640), (480, 640), (720, 1340), (720, 1600), (0, 1600), (0, 1340)]),
           fill=s.lin(0, 640, 0, 1600, [(0, "#1e2022"), (1, "#070708")]))
    y, hgt = 640, 24
    while y < 1600:
        s.path(f"M0,{fmt(y)} H{W}", stroke="#050505", stroke_width=2, stroke_opacity=0.7)
        y += hgt
        hgt *= 1.25
    for k in range(-3, 4):
        s.path(f"M{fmt(360 + k * 40)},640 L{fmt(360 + k * 200)},1600", stroke="#050505", stroke_width=2, stroke_opacity=0.6)
    for k in range(5):
        sc.paper_light(s, 360 + (k - 2) * 60, 900 + k * 90, 120, 14, 0.08)


def lane_front(s):
    sc.mist(s, "1009", 1000, 1350, 6, (0.03, 0.06))


def cinema_back(s):
    """The screening hall: a high dark wall, the screen's frame, a gallery
    ledge at each side under the roof trusses."""
    sc.back_wall(s, "1010", 200, 1020, base="#1a1a1c", dark="#0a0a0b", posts=(0, 720))
    for k in range(3):
        x = 120 + k * 240
        s.path(f"M{x - 100},200 L{x},120 L{x + 100},200", fill="none", stroke="#1a1714", stroke_width=10)
    for x0, x1 in ((20, 260), (440, 700)):
        fu._wood(s, x0, 540, x1 - x0, 20, 2, "#2e2218", "#120d0a", 0.35)
        for x in range(x0 + 20, x1, 40):
            s.path(f"M{x},{560} V{600}", stroke="#120d0a", stroke_width=4)
    # the screen: an old cloth hung from the truss, its hem gone grey, a
    # black border; the beam from the booth lands on it
    s.path("M160,600 H560", stroke="#0c0a09", stroke_width=8)
    s.rect(176, 606, 368, 228, fill=s.lin(0, 606, 0, 834, [(0, "#cfcabb"), (1, "#8e8a80")]), stroke="#0a0909", stroke_width=10)
    sc.stains(s, "1010screen", 190, 620, 530, 820, 7, "#3a3630", (0.08, 0.18), (20, 60))
    s.path("M184,826 Q360,842 536,826", fill="none", stroke="#5a564e", stroke_width=4, stroke_opacity=0.6)
    s.path("M540,480 L176,610 L176,830 Z", fill=s.lin(540, 0, 176, 0, [(0, BONE, 0.1), (1, BONE, 0.02)]))
    sc.floor(s, "1010", 1020, "planks", "#141312")
    # the rows nearer the viewer, empty
    fu.bench_row(s, 400, 1200, 560, 1.1)
    fu.bench_row(s, 380, 1290, 680, 1.25)


def temple_back(s):
    """The goddess temple: dark red pillars, a hung curtain, the altar
    platform the goddess stands on."""
    sc.back_wall(s, "1011", 300, 960, base="#2a1a16", dark="#0e0807", posts=(40, 680))
    for x in (40, 680):
        s.rect(x - 24, 280, 48, 700, fill=s.lin(x - 24, 0, x + 24, 0, [(0, "#2a0e0c"), (0.4, "#4a1a16"), (1, "#120605")]))
    # curtain swags behind the statue
    s.path("M150,300 Q360,380 570,300 L570,340 Q360,430 150,340Z", fill=VERM2, fill_opacity=0.45)
    for x in (170, 550):
        s.path(f"M{x},320 Q{x + (20 if x < 360 else -20)},600 {x},900", fill="none", stroke="#3a1210", stroke_width=26)
    sc.glow(s, 360, 640, 320, AMBER, 0.07)
    # the altar platform
    s.rect(170, 850, 380, 60, fill="#1e1410", stroke="#050403", stroke_width=2)
    s.path("M170,851 H550", stroke="#8a7654", stroke_width=1.5, stroke_opacity=0.45)
    s.rect(190, 910, 340, 50, fill="#120c09")
    sc.floor(s, "1011", 960, "stone", "#1e1814")


def temple_front(s):
    sc.mist(s, "1011", 1000, 1300, 5, (0.03, 0.06))


BACK = {1001: ferry_back, 1002: gate_back, 1003: court_back, 1004: hall_back, 1005: kitchen_back, 1006: woodshed_back,
        1007: study_back, 1008: west_back, 1009: lane_back, 1010: cinema_back, 1011: temple_back, 1012: snowgate_back}
FRONT = {1001: ferry_front, 1002: gate_front, 1003: court_front, 1009: lane_front, 1011: temple_front, 1012: snowgate_front}

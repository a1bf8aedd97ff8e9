#!/usr/bin/env python3
"""The map table in the machine room: the hand-drawn map, the same map
seen through the magnifier (where the three places the witch drew in fine
ink show), the places once found, the five circles of every opening, the
meeting point, the magnifier, the compasses with their scale, and the
panel's template:

    python3 tools/art/puzzles/mapdraw.py
        # assets/sprites/MapDraw/, assets/templates/MapGameObj.json

The places and the circles fit the ledger's rule (docs/story.md section
14): circle four (四步) round the ferry, three round the graves, one round
the well, and the three meet on 蟾山 at the ruined temple. One 步 on the
compasses' scale is STEP design pixels. Deterministic.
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
from panelkit import button, close_button, hit_area, image, node, write_template  # noqa: E402
from svgkit import Svg, blob, brush, rng, rounded_rect  # noqa: E402

ATLAS = "MapDraw"
MAP = (600, 800)
MAP_POS = (0, 170)
STEP = 40
# radius of each opening of the compasses: 半步, 一步 ... 四步
RADII = [STEP // 2, STEP, 2 * STEP, 3 * STEP, 4 * STEP]
OPENING_NAMES = ["半", "一", "二", "三", "四"]
MEET = (60, 160)  # map-local, y up: the temple on 蟾山
SOLUTION = [4, 3, 1]
PLACE_NAMES = ["渡口", "坟", "井"]
PLACE_DIRS = [(-0.6, -0.8), (0.8, -0.6), (-1.0, 0.0)]
PLACES = [(round(MEET[0] + RADII[s] * d[0]), round(MEET[1] + RADII[s] * d[1])) for s, d in zip(SOLUTION, PLACE_DIRS)]
PLACE_SIZE = 96
GLASS = (230, 180)
LENS = (190, 140)
MULTIPLES = 2
HINGE = (170, -300)
LEG = (40, 230)
SCALE_R = 170
ANGLES = [-20 + 12.5 * i for i in range(5)]  # the leg's angle over each opening's mark
SCALE = (440, 260)
SLIP_POS = (-200, -390)


def map_canvas(x, y):
    """A map-local point (centre origin, y up) on the map picture."""
    return MAP[0] / 2 + x, MAP[1] / 2 - y


def draw_map(s, zoom):
    w, h = MAP
    pt.paper(s, 0, 0, w, h, "mdpaper", base="#d8c9a6", edge=0.55, stain=0.5)
    for x in (w / 3, 2 * w / 3):
        s.path(f"M{x},0 V{h}", stroke="#6f5a36", stroke_width=1.5, stroke_opacity=0.35)
    s.path(f"M0,{h / 2} H{w}", stroke="#6f5a36", stroke_width=1.5, stroke_opacity=0.3)
    ink = pt.INK
    # the river along the bottom, the bank road, the far bank's hills
    rx, ry = map_canvas(-300, -10)
    s.path(f"M{rx},{ry + 40} C120,{ry + 10} 220,{ry + 80} 330,{ry + 50} S520,{ry} 600,{ry + 30}", fill="none",
           stroke="#3b4a5a", stroke_width=16, stroke_opacity=0.55)
    pt.text(s, 470, ry + 110, "幽 河", 34, "#3b4a5a", pt.BRUSH, op=0.85)
    # 蟾山: the mountain round the meeting point
    mx, my = map_canvas(*MEET)
    s.path(f"M{mx - 170},{my + 150} L{mx - 60},{my + 20} L{mx},{my - 30} L{mx + 70},{my + 30} L{mx + 190},{my + 150}",
           fill="none", stroke=ink, stroke_width=3.5, stroke_linejoin="round", stroke_opacity=0.85)
    s.path(f"M{mx - 120},{my + 150} L{mx - 30},{my + 60} L{mx + 40},{my + 100} L{mx + 120},{my + 150}", fill="none",
           stroke=ink, stroke_width=2, stroke_opacity=0.6)
    pt.text(s, mx + 110, my - 10, "蟾 山", 30, ink, pt.BRUSH, op=0.85)
    # the village and the paths
    vx, vy = map_canvas(-180, -180)
    for i, (dx, dy) in enumerate(((0, 0), (40, 14), (-30, 30), (22, 50))):
        s.path(f"M{vx + dx - 16},{vy + dy} l16,-14 l16,14 v16 h-32z", fill="none", stroke=ink, stroke_width=2)
    pt.text(s, vx + 10, vy + 96, "冯家坳", 28, ink, pt.HAND, op=0.85)
    s.path(f"M{vx + 30},{vy - 20} C{vx + 80},{vy - 120} {mx - 120},{my + 200} {mx - 40},{my + 60}", fill="none",
           stroke=ink, stroke_width=2, stroke_dasharray="6 6", stroke_opacity=0.7)
    # a compass rose and the scale of steps
    cx, cy = 80, 90
    s.path(f"M{cx},{cy - 40} L{cx + 8},{cy} L{cx},{cy + 40} L{cx - 8},{cy}Z", fill=ink, fill_opacity=0.7)
    pt.text(s, cx, cy - 48, "北", 22, ink, pt.HAND)
    bx, by = 60, h - 50
    s.path(f"M{bx},{by} h{STEP} m0,-8 v16 m-{STEP},-16 v16", stroke=ink, stroke_width=2.5)
    pt.text(s, bx + STEP + 14, by + 8, "一步", 22, ink, pt.HAND, anchor="start")
    if zoom:
        # what only the glass shows: the witch's fine marks at the places
        for (px, py), name in zip(PLACES, PLACE_NAMES):
            qx, qy = map_canvas(px, py)
            s.circle(qx, qy, 4, fill=pt.VERM, fill_opacity=0.85)
            s.circle(qx, qy, 9, fill="none", stroke=pt.VERM, stroke_width=1.2, stroke_opacity=0.8)
            pt.text(s, qx + 12, qy - 8, name, 13, pt.VERM2, pt.HAND, anchor="start", op=0.9)
    pt.glow(s, w * 0.45, h * 0.4, 900, "#fff0c8", 0.12)


def map_picture(zoom):
    s = Svg(MAP[0], MAP[1], "mdmap%d" % zoom)
    draw_map(s, zoom)
    return s


def place(i):
    """A found place drawn out in ink and named."""
    n = PLACE_SIZE
    s = Svg(n, n, "mdplace%d" % i)
    c = n / 2
    if i == 0:  # the ferry steps
        for k in range(3):
            s.rect(c - 22 + k * 6, c + 4 - k * 10, 44 - k * 12, 8, fill=pt.INK, fill_opacity=0.8)
    elif i == 1:  # a grave mound and its stone
        s.path(f"M{c - 24},{c + 12} Q{c},{c - 22} {c + 24},{c + 12}Z", fill=pt.INK, fill_opacity=0.75)
        s.rect(c - 5, c - 20, 10, 18, fill=pt.INK)
    else:  # the well
        s.ellipse(c, c + 2, 18, 8, fill="none", stroke=pt.INK, stroke_width=3)
        s.path(f"M{c - 18},{c + 2} v12 a18,8 0 0 0 36,0 v-12", fill="none", stroke=pt.INK, stroke_width=3)
    s.circle(c, c, 4, fill=pt.VERM)
    pt.text(s, c, n - 6, PLACE_NAMES[i], 22, pt.VERM2, pt.HAND)
    return s


def ring(i):
    r = RADII[i]
    n = 2 * r + 12
    s = Svg(n, n, "mdring%d" % i)
    s.circle(n / 2, n / 2, r, fill="none", stroke=pt.INK, stroke_width=3, stroke_opacity=0.85)
    return s


def meet():
    s = Svg(90, 90, "mdmeet")
    pt.seal(s, 45, 45, 62, "庙", seed="mdmeetseal")
    return s


def glass():
    """The reading glass: a brass frame round a clear lens (the lens is
    left open; the magnified map shows through it)."""
    w, h = GLASS
    s = Svg(w, h, "mdglass")
    lx, ly = (w - LENS[0]) / 2, (h - LENS[1]) / 2
    s.path(f"{rounded_rect(0, 0, w, h, 22)} {rounded_rect(lx, ly, LENS[0], LENS[1], 14)}",
           fill=s.lin(0, 0, w, h, [(0, "#e0c488"), (0.5, "#a8803e"), (1, "#5a4018")]), fill_rule="evenodd")
    s.path(rounded_rect(lx, ly, LENS[0], LENS[1], 14), fill="#fff", fill_opacity=0.06)
    s.path(f"M{lx + 16},{ly + 30} q40,-26 90,-20", fill="none", stroke="#fff", stroke_width=4, stroke_opacity=0.4)
    return s


def handle():
    s = Svg(120, 120, "mdhandle")
    s.path("M14,14 L96,96", stroke="#000", stroke_width=30, stroke_opacity=0.4, stroke_linecap="round",
           filter=pt.blur(s, 4))
    s.path("M10,10 L92,92", stroke="#5a3a22", stroke_width=26, stroke_linecap="round")
    s.path("M10,10 L92,92", stroke="#8a5a32", stroke_width=8, stroke_linecap="round", stroke_opacity=0.7)
    s.circle(12, 12, 14, fill="#a8803e")
    return s


def compass_head():
    s = Svg(120, 120, "mdhead")
    s.circle(60, 62, 40, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 5))
    s.circle(60, 60, 38, fill=s.rad(48, 46, 50, [(0, "#e0c488"), (0.6, "#a8803e"), (1, "#4a3414")]))
    s.rect(52, 2, 16, 30, fill="#a8803e", rx=6)
    s.circle(60, 60, 10, fill="#2a1c0a")
    return s


def leg(moving):
    w, h = LEG
    s = Svg(w, h, "mdleg%d" % moving)
    s.path(f"M{w / 2 - 8},0 L{w / 2 + 8},0 L{w / 2 + 4},{h - 30} L{w / 2},{h} L{w / 2 - 4},{h - 30}Z",
           fill=s.lin(0, 0, w, 0, [(0, "#5a5e64"), (0.5, "#c8ccd2"), (1, "#4a4e54")]))
    if moving:
        s.path(f"M{w / 2 - 6},{h - 40} L{w / 2 + 6},{h - 40} L{w / 2},{h}Z", fill=pt.INK)
    return s


def scale():
    """The opening scale under the hinge: five marks, 半 to 四 步."""
    w, h = SCALE
    s = Svg(w, h, "mdscale")
    hx, hy = w / 2, 0
    a0, a1 = math.radians(ANGLES[0] - 6), math.radians(ANGLES[-1] + 6)
    s.path(f"M{hx + math.sin(a0) * SCALE_R:.1f},{hy + math.cos(a0) * SCALE_R:.1f} "
           f"A{SCALE_R},{SCALE_R} 0 0 0 {hx + math.sin(a1) * SCALE_R:.1f},{hy + math.cos(a1) * SCALE_R:.1f}",
           fill="none", stroke="#a88a55", stroke_width=3, stroke_opacity=0.8)
    for a, name in zip(ANGLES, OPENING_NAMES):
        r = math.radians(a)
        x0, y0 = hx + math.sin(r) * (SCALE_R - 12), hy + math.cos(r) * (SCALE_R - 12)
        x1, y1 = hx + math.sin(r) * (SCALE_R + 12), hy + math.cos(r) * (SCALE_R + 12)
        s.path(f"M{x0:.1f},{y0:.1f} L{x1:.1f},{y1:.1f}", stroke="#e8d8a8", stroke_width=3)
        tx, ty = hx + math.sin(r) * (SCALE_R + 40), hy + math.cos(r) * (SCALE_R + 40)
        pt.text(s, tx, ty + 10, name, 28, "#e8d8a8", pt.SERIF)
    return s


def tick():
    s = Svg(60, 60, "mdtick")
    s.path(brush([(10, 30), (24, 46), (52, 12)], 7, (0.6, 1, 0.9, 0.3)), fill=pt.VERM)
    return s


def backdrop():
    """The machine room's map table in lamp light, the ledger slip that
    ticks off what the glass has found."""
    s = Svg(720, 1600, "mdbg")
    s.rect(0, 0, 720, 1600, fill="#120c08")
    pt.wood_grain(s, 0, 0, 720, 1600, "mdtable", "#000", 0.55)
    pt.mottle(s, 0, 0, 720, 1600, "mdtablewash", "#3a2414", 0.5, 0.006)
    mx, my = 360 + MAP_POS[0] - MAP[0] / 2, 800 - MAP_POS[1] - MAP[1] / 2
    s.rect(mx + 8, my + 12, MAP[0], MAP[1], fill="#000", fill_opacity=0.6, filter=pt.blur(s, 12))
    sx, sy = 360 + SLIP_POS[0] - 130, 800 - SLIP_POS[1] - 100
    pt.paper(s, sx, sy, 260, 200, "mdslip", base="#d8c9a6", edge=0.4, stain=0.4)
    for k, name in enumerate(PLACE_NAMES):
        pt.text(s, sx + 110, sy + 60 + k * 60, name, 34, pt.INK, pt.HAND, anchor="start")
    pt.glow(s, 360, 600, 1200, pt.AMBER, 0.2)
    pt.vignette(s, 720, 1600, 0.8)
    return s


def template():
    places = []
    for i, (px, py) in enumerate(PLACES):
        circles = [node("Circle%d" % k, size=(2 * r + 12, 2 * r + 12),
                        comps=[{"type": "Image", "sprite": f"{ATLAS}/ring{k}", "raycastTarget": False,
                                "fillMethod": "Radial360", "fillAmount": 0, "fillOrigin": 2}])
                   for k, r in enumerate(RADII)]
        places.append(node("Place%d" % i, pos=(px, py), size=(PLACE_SIZE, PLACE_SIZE), active=False,
                           comps=[image(f"{ATLAS}/place{i}"), button()], children=circles))
    places.append(node("MeetPoint", pos=MEET, size=(90, 90), active=False, comps=[image(f"{ATLAS}/meet", raycast=False)]))
    markers = [node("Marker%d" % i, pos=(round(SCALE_R * math.sin(math.radians(a)), 1),
                                         round(-SCALE_R * math.cos(math.radians(a)), 1)), size=(4, 4))
               for i, a in enumerate(ANGLES)]
    # the moving leg's outline, in its pivot space (pivot at the hinge, y up)
    outline = [-6, 0, 6, 0, 14, -150, 4, -230, -4, -230, -14, -150]
    compasses = node("Compasses", pos=HINGE, size=(4, 4), active=False, children=[
        node("Scale", pos=(0, -SCALE[1] / 2), size=SCALE, comps=[image(f"{ATLAS}/scale", raycast=False)]),
        node("FixedLeg", size=LEG, pivot=(0.5, 1), rotation=-42, comps=[image(f"{ATLAS}/leg_fixed", raycast=False)]),
        node("Leg", size=LEG, pivot=(0.5, 1), rotation=ANGLES[0] - 4,
             comps=[image(f"{ATLAS}/leg", raycast=False), {"type": "PolygonArea", "outline": outline}]),
        node("Head", size=(120, 120), comps=[image(f"{ATLAS}/head"), {"type": "MapDragRelay", "kind": 2}],
             children=[node("Markers", size=(4, 4), children=markers)]),
    ])
    glass_node = node("Glass", pos=MAP_POS, size=GLASS, active=False, children=[
        node("Lens", size=LENS, comps=[{"type": "RectMask"}], children=[
            node("Tint", size=LENS, comps=[image(color="#00000000", raycast=False)]),
            node("Zoom", size=MAP, comps=[image(f"{ATLAS}/map_zoom", raycast=False)]),
        ]),
        node("Handle", pos=(100, -100), size=(120, 120), comps=[image(f"{ATLAS}/handle"),
                                                               {"type": "MapDragRelay", "kind": 1}]),
        node("Frame", size=GLASS, comps=[image(f"{ATLAS}/glass", raycast=False)]),
    ])
    marks = [node("Mark%d" % k, pos=(SLIP_POS[0] - 70, SLIP_POS[1] + 60 - k * 60), size=(60, 60), active=False,
                  comps=[image(f"{ATLAS}/tick", raycast=False)]) for k in range(3)]
    tree = node("MapGameObj", size=(720, 1600),
                comps=[image(f"{ATLAS}/backdrop"), {"type": "MapGame", "multiples": MULTIPLES}],
                children=[
                    node("Table", size=(720, 1600), comps=[hit_area(), button()]),
                    node("Map", pos=MAP_POS, size=MAP, comps=[image(f"{ATLAS}/map", raycast=False)], children=places),
                    node("MapMark", size=(720, 1600), children=marks),
                    compasses,
                    glass_node,
                    close_button(),
                ])
    write_template("MapGameObj", tree)


def sprites():
    import make_art
    yield make_art.sprite(ATLAS, "backdrop", backdrop)
    yield make_art.sprite(ATLAS, "map", lambda: map_picture(False))
    yield make_art.sprite(ATLAS, "map_zoom", lambda: map_picture(True), scale=2)
    for i in range(3):
        yield make_art.sprite(ATLAS, "place%d" % i, (lambda k: lambda: place(k))(i))
    for i in range(len(RADII)):
        yield make_art.sprite(ATLAS, "ring%d" % i, (lambda k: lambda: ring(k))(i))
    yield make_art.sprite(ATLAS, "meet", meet)
    yield make_art.sprite(ATLAS, "glass", glass)
    yield make_art.sprite(ATLAS, "handle", handle)
    yield make_art.sprite(ATLAS, "head", compass_head)
    yield make_art.sprite(ATLAS, "leg", lambda: leg(True))
    yield make_art.sprite(ATLAS, "leg_fixed", lambda: leg(False))
    yield make_art.sprite(ATLAS, "scale", scale)
    yield make_art.sprite(ATLAS, "tick", tick)


def main():
    template()
    if "--template" in sys.argv[1:]:
        return 0
    import pipeline
    pipeline.need_pil()
    pipeline.write(list(sprites()))
    print(f"wrote the sprites under assets/sprites/{ATLAS} and the template")
    return 0


if __name__ == "__main__":
    sys.exit(main())

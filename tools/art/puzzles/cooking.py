#!/usr/bin/env python3
"""The temple kitchen's cooking pots (map 3003): the soot-black kitchen
with its brick stove and the iron pot, the recipe slip pinned beside it,
the big mixing bowl, the two measuring bottles (three and five measures,
lettered 三 and 五 with a tick per measure), the three small bowls and what
fills them, the fire, and the panel's template:

    python3 tools/art/puzzles/cooking.py             # assets/sprites/BottleGame/ and the template
    python3 tools/art/puzzles/cooking.py --template  # assets/templates/BottleGameObj.json only

The recipe (RECIPE, docs/story.md section 14): clear water two, honey one,
toad-milk juice three. With bottles of CAPACITY three and five: three juice
is a small bottle; two water is a big bottle poured into the small one;
one honey is the small bottle poured twice into the big one. check() proves
the mixture can be measured by a search over the bottles' states.
Deterministic.
"""

import os
import sys
from collections import deque

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
from panelkit import button, close_button, hit_area, image, node, text, write_template  # noqa: E402
from svgkit import Svg, rng, rounded_rect  # noqa: E402

ATLAS = "BottleGame"
RECIPE = (2, 1, 3)                        # water, honey, juice
CAPACITY = {"SmallBottle": 3, "BigBottle": 5}
BOWL_VARS = {"Bowl01": 104, "Bowl02": 105, "Bowl03": 106}
COLOURS = {
    "waterColor": "#8aa4b0", "honeyColor": "#c98a2e", "mulberryColor": "#5a1a40",
    "waterHoneyColor": "#b39a62", "honeyMulberryColor": "#8a3a2a", "mulberryWaterColor": "#6a4a6a",
    "allFixColor": "#6a2e24",
}
POT = (70, 420)
POT_SIZE = (340, 230)
FIRE = (70, 250)
FIRE_SIZE = (260, 130)
SLIP = (-250, 400)
SLIP_SIZE = (150, 300)
BIG_BOWL = (0, 70)
BIG_BOWL_SIZE = (400, 190)
BOTTLES = {"SmallBottle": ((-160, -250), (140, 260), 180), "BigBottle": ((150, -235), (170, 320), 250)}
BOWLS_Y = -530
BOWLS_X = (-220, 0, 220)
BOWL_SIZE = (180, 120)
SKIP = (0, 640)


def heights(name):
    _, _, full = BOTTLES[name]
    n = CAPACITY[name]
    return [round(full * k / n) for k in range(n + 1)]


def check():
    """Whether the bottles can measure the recipe into the big bowl: each
    amount is poured as the contents of one bottle, so every amount must be
    a bottle state reachable by filling, pouring and emptying."""
    a, b = CAPACITY["SmallBottle"], CAPACITY["BigBottle"]
    seen = {(0, 0)}
    q = deque([(0, 0)])
    while q:
        x, y = q.popleft()
        moves = [(a, y), (x, b), (0, y), (x, 0)]
        t = min(x, b - y)
        moves.append((x - t, y + t))
        t = min(y, a - x)
        moves.append((x + t, y - t))
        for m in moves:
            if m not in seen:
                seen.add(m)
                q.append(m)
    amounts = {x for x, _ in seen} | {y for _, y in seen}
    return all(v in amounts for v in RECIPE)


def to_canvas(x, y):
    return 360 + x, 800 - y


# --- the kitchen ------------------------------------------------------------

def backdrop():
    """Soot-black plaster, the brick stove with its iron ring, a shelf of
    cracked bowls, the slip with the recipe, the worktable below."""
    s = Svg(720, 1600, "bkbg")
    s.rect(0, 0, 720, 1600, fill="#16181c")
    pt.mottle(s, 0, 0, 720, 1600, "bkwall", "#3a342c", 0.6, 0.008)
    pt.mottle(s, 0, 0, 720, 900, "bksoot", "#050506", 0.55, 0.02)
    # the shelf at the top right, out of the way of the buttons
    s.rect(430, 330, 290, 18, fill="#2a1c12")
    for x in (470, 540, 610, 680):
        s.path(f"M{x - 26},330 Q{x},300 {x + 26},330Z", fill="#3b4553", fill_opacity=0.8)
    # the stove
    cx, cy = to_canvas(*POT)
    s.rect(cx - 220, cy + 20, 440, 470, fill="#3a2a22", rx=10)
    g = rng("bkbricks")
    for row in range(12):
        y = cy + 30 + row * 38
        off = 0 if row % 2 else 40
        for col in range(-1, 6):
            x = cx - 220 + off + col * 80
            s.rect(max(cx - 216, x + 2), y, 76, 34, fill="#4a3226" if g.random() > 0.4 else "#3e2a20",
                   fill_opacity=0.9)
    pt.grain(s, cx - 220, cy + 20, 440, 470, "bkstovegrain", 0.2)
    # the stove's mouth, where the fire burns
    fx, fy = to_canvas(*FIRE)
    s.path(f"M{fx - 140},{fy + 70} L{fx - 140},{fy - 20} Q{fx},{fy - 90} {fx + 140},{fy - 20} L{fx + 140},{fy + 70}Z",
           fill="#070607")
    s.path(f"M{fx - 110},{fy + 64} Q{fx},{fy + 30} {fx + 110},{fy + 64}Z", fill="#1a1210")
    for i in range(9):
        x = fx - 90 + i * 22
        s.path(f"M{x},{fy + 60} l14,-18 l10,18Z", fill="#2a2119")
    # the iron ring the pot sits on
    s.ellipse(cx, cy + 40, 190, 34, fill="#101014", stroke="#3a3a40", stroke_width=6)
    # the recipe slip, pinned on the wall beside the stove
    sx, sy = to_canvas(SLIP[0] - SLIP_SIZE[0] / 2, SLIP[1] + SLIP_SIZE[1] / 2)
    pt.paper(s, sx, sy, SLIP_SIZE[0], SLIP_SIZE[1], "bkslip", base="#c9b48a", edge=0.5, stain=0.45, burn="#3a2a14")
    s.circle(sx + SLIP_SIZE[0] / 2, sy + 14, 6, fill="#6f5a36")
    pt.text(s, sx + SLIP_SIZE[0] / 2, sy + 58, "蟾药方", 30, pt.INK_BROWN, pt.BRUSH, weight="bold")
    pt.vtext(s, sx + 108, sy + 82, "清水二", 30, pt.INK_BROWN, pt.BRUSH, ink=True)
    pt.vtext(s, sx + 75, sy + 82, "蜂蜜一", 30, pt.INK_BROWN, pt.BRUSH, ink=True)
    pt.vtext(s, sx + 42, sy + 82, "蟾浆三", 30, pt.INK_BROWN, pt.BRUSH, ink=True)
    pt.seal(s, sx + 40, sy + SLIP_SIZE[1] - 34, 34, "庙", seed="bkseal")
    # the worktable
    s.path("M0,960 L720,960 L720,1600 L0,1600Z", fill=s.lin(0, 960, 0, 1600, [(0, "#3a2818"), (1, "#1a110a")]))
    pt.wood_grain(s, 0, 960, 720, 640, "bktable", "#000", 0.5)
    s.rect(0, 956, 720, 10, fill="#4a3420")
    pt.glow(s, 360, 760, 460, "#d8d0b4", 0.12)
    pt.glow(s, 360, 1250, 420, "#f4cb72", 0.07)
    pt.vignette(s, 720, 1600, 0.65)
    return pt.finish(s, seed="bkbg")


def pot():
    """The iron pot: a heavy round belly, two ear handles, soot on the
    rim, the dark inside seen from above."""
    w, h = POT_SIZE
    s = Svg(w, h, "bkpot")
    s.path(f"M20,70 Q20,{h - 10} {w / 2},{h - 10} Q{w - 20},{h - 10} {w - 20},70Z",
           fill=s.lin(0, 70, 0, h, [(0, "#3a3a40"), (1, "#101014")]))
    pt.grain(s, 20, 70, w - 40, h - 80, "bkpotgrain", 0.2)
    s.ellipse(w / 2, 70, w / 2 - 16, 44, fill="#070709", stroke="#4a4a52", stroke_width=8)
    for x in (8, w - 8):
        s.path(f"M{x},60 q{(-1 if x < w / 2 else 1) * 16},12 0,30", stroke="#2a2a30", stroke_width=10, fill="none")
    s.path(f"M40,80 Q{w / 2},{h - 20} {w - 60},90", stroke="#fff", stroke_width=3, stroke_opacity=0.08, fill="none")
    return s


def pot_liquid():
    """The mixture's surface inside the pot: drawn pale, tinted in the game."""
    s = Svg(300, 80, "bkpotliq")
    s.ellipse(150, 40, 146, 36, fill=s.rad(120, 30, 160, [(0, "#ffffff"), (1, "#b0b0b0")]))
    s.ellipse(110, 30, 50, 8, fill="#fff", fill_opacity=0.35)
    return s


def fire():
    """Flames in the stove's mouth, amber at the root and vermilion above."""
    w, h = FIRE_SIZE
    s = Svg(w, h, "bkfire")
    pt.glow(s, w / 2, h - 30, 130, "#e8993d", 0.5, squash=0.6)
    g = rng("bkflames")
    for i in range(9):
        x = 40 + i * (w - 80) / 8
        top = g.uniform(10, 50)
        s.path(f"M{x - 22},{h - 10} Q{x - 10},{top + 40} {x + g.uniform(-6, 6)},{top} Q{x + 12},{top + 40} {x + 22},{h - 10}Z",
               fill="#b8322a", fill_opacity=0.85, filter=pt.blur(s, 2))
        s.path(f"M{x - 12},{h - 10} Q{x - 4},{top + 60} {x},{top + 30} Q{x + 6},{top + 60} {x + 12},{h - 10}Z",
               fill="#f4cb72", fill_opacity=0.9)
    return s


def big_bowl():
    """The big earthenware mixing bowl, glazed dark, a chip in its rim."""
    w, h = BIG_BOWL_SIZE
    s = Svg(w, h, "bkbowl")
    s.ellipse(w / 2, h - 14, w / 2 - 30, 16, fill="#000", fill_opacity=0.6, filter=pt.blur(s, 6))
    s.path(f"M10,60 Q30,{h - 12} {w / 2},{h - 12} Q{w - 30},{h - 12} {w - 10},60Z",
           fill=s.lin(0, 60, 0, h, [(0, "#5a3a26"), (1, "#2a1a10")]))
    pt.grain(s, 10, 60, w - 20, h - 70, "bkbowlgrain", 0.18)
    s.ellipse(w / 2, 60, w / 2 - 10, 46, fill="#140e0a", stroke="#7a5a3a", stroke_width=6)
    s.path(f"M{w - 80},20 l14,6 l-8,10Z", fill="#140e0a")
    return s


def bowl_liquid():
    s = Svg(320, 76, "bkbowlliq")
    s.ellipse(160, 38, 156, 34, fill=s.rad(130, 28, 170, [(0, "#ffffff"), (1, "#a8a8a8")]))
    s.ellipse(110, 28, 60, 8, fill="#fff", fill_opacity=0.35)
    return s


def ring():
    """The hold ring: an amber circle that runs down while held."""
    s = Svg(150, 150, "bkring")
    s.circle(75, 75, 62, fill="none", stroke="#000", stroke_width=14, stroke_opacity=0.5)
    s.circle(75, 75, 62, fill="none", stroke="#f4cb72", stroke_width=9)
    return s


def bottle_back(name):
    """The bottle's glass seen from the front, its far wall dark."""
    (_, _), (w, h), _ = BOTTLES[name]
    s = Svg(w, h, "bkbb" + name)
    s.ellipse(w / 2, h - 6, w / 2 - 4, 8, fill="#000", fill_opacity=0.55, filter=pt.blur(s, 4))
    s.path(_bottle_path(w, h), fill="#1b2a2f", fill_opacity=0.75)
    return s


def _bottle_path(w, h):
    neck = w * 0.22
    return (f"M{w / 2 - neck},6 L{w / 2 + neck},6 L{w / 2 + neck},{h * 0.18} Q{w - 6},{h * 0.24} {w - 6},{h * 0.34} "
            f"L{w - 6},{h - 20} Q{w - 6},{h - 8} {w - 20},{h - 8} L20,{h - 8} Q6,{h - 8} 6,{h - 20} L6,{h * 0.34} "
            f"Q6,{h * 0.24} {w / 2 - neck},{h * 0.18}Z")


def bottle_glass(name):
    """The glass over the liquid: the outline, the shine, a tick for each
    measure and the capacity cut into the side."""
    (_, _), (w, h), full = BOTTLES[name]
    n = CAPACITY[name]
    s = Svg(w, h, "bkbg" + name)
    s.path(_bottle_path(w, h), fill="none", stroke="#a8c0c8", stroke_width=4, stroke_opacity=0.75)
    s.path(f"M18,{h * 0.36} L18,{h - 30}", stroke="#ece2c8", stroke_width=6, stroke_opacity=0.3, stroke_linecap="round")
    bottom = h - 8 - _inner_bottom_gap(h)
    for k in range(1, n + 1):
        y = bottom - full * k / n
        s.path(f"M{w - 34},{y:.1f} h22", stroke="#ece2c8", stroke_width=3, stroke_opacity=0.8)
    pt.text(s, w / 2, h * 0.62, "三五"[n == 5], 46, "#ece2c8", pt.SERIF, weight="bold", op=0.8)
    s.rect(w / 2 - 20, 0, 40, 14, rx=4, fill="#6f5a36")
    return s


def _inner_bottom_gap(h):
    return 12


def liquid():
    """The liquid column, pale; the game tints and stretches it."""
    s = Svg(100, 100, "bkliq")
    s.rect(0, 0, 100, 100, fill=s.lin(0, 0, 100, 0, [(0, "#b8b8b8"), (0.3, "#ffffff"), (1, "#a0a0a0")]))
    s.rect(0, 0, 100, 6, fill="#fff", fill_opacity=0.6)
    return s


def liquid_bottom():
    s = Svg(110, 24, "bkliqb")
    s.ellipse(55, 12, 54, 11, fill="#d0d0d0")
    return s


def select_glow(w, h, key):
    """The amber glow that marks what is chosen."""
    s = Svg(w, h, key)
    s.path(rounded_rect(8, 8, w - 16, h - 16, 30), fill="none", stroke="#f4cb72", stroke_width=6, stroke_opacity=0.9,
           filter=pt.blur(s, 3))
    s.path(rounded_rect(8, 8, w - 16, h - 16, 30), fill="none", stroke="#e8993d", stroke_width=3)
    return s


def small_bowl():
    """A small coarse bowl, the inside glaze worn."""
    w, h = BOWL_SIZE
    s = Svg(w, h, "bksb")
    s.ellipse(w / 2, h - 10, w / 2 - 14, 10, fill="#000", fill_opacity=0.6, filter=pt.blur(s, 5))
    s.path(f"M8,44 Q20,{h - 8} {w / 2},{h - 8} Q{w - 20},{h - 8} {w - 8},44Z",
           fill=s.lin(0, 44, 0, h, [(0, "#8a7654"), (1, "#3a2a18")]))
    s.ellipse(w / 2, 44, w / 2 - 8, 32, fill="#241a10", stroke="#b9a57d", stroke_width=4)
    return s


def bowl_content(colour, key, shine=0.35):
    """What a filled small bowl shows: its liquid, in its own colour."""
    s = Svg(150, 50, key)
    s.ellipse(75, 25, 72, 22, fill=colour)
    s.ellipse(55, 18, 26, 5, fill="#fff", fill_opacity=shine)
    return s


def template():
    def bottle(name):
        (x, y), (w, h), full = BOTTLES[name]
        bottom = -h / 2 + 8 + _inner_bottom_gap(h)
        inner = w - 30
        return node(name, pos=(x, y), size=(w, h),
                    comps=[image(f"{ATLAS}/{name}_back"), button(), {"type": "HoldButton"},
                           {"type": "BottleObj", "maxValue": CAPACITY[name], "scaleList": heights(name)}],
                    children=[
                        node("Select", size=(w + 40, h + 40), active=False,
                             comps=[image(f"{ATLAS}/select_{name}", raycast=False)]),
                        node("WaterObj", size=(w, h), active=False, children=[
                            node("Water", pos=(0, bottom), size=(inner, 0), pivot=(0.5, 0),
                                 comps=[image(f"{ATLAS}/liquid", raycast=False)]),
                            node("BottomWater", pos=(0, bottom), size=(inner + 6, 22),
                                 comps=[image(f"{ATLAS}/liquid_bottom", raycast=False)]),
                        ]),
                        node("Glass", size=(w, h), comps=[image(f"{ATLAS}/{name}_glass", raycast=False)]),
                        node("PressIcon", size=(130, 130), active=False,
                             comps=[{"type": "Image", "sprite": f"{ATLAS}/ring", "raycastTarget": False,
                                     "fillMethod": "Radial360", "fillAmount": 1}]),
                    ])

    def bowl(name, x):
        return node(name, pos=(x, BOWLS_Y), size=BOWL_SIZE,
                    comps=[image(f"{ATLAS}/bowl"), button(), {"type": "BowlObj", "selfVarIndex": BOWL_VARS[name]}],
                    children=[
                        node("Select", size=(BOWL_SIZE[0] + 30, BOWL_SIZE[1] + 30), active=False,
                             comps=[image(f"{ATLAS}/select_bowl", raycast=False)]),
                        node("Content", pos=(0, 16), size=(150, 50), active=False,
                             comps=[image(f"{ATLAS}/bowl_water", raycast=False)]),
                    ])

    panel = {"type": "BottleGameObj", "waterSprite": f"{ATLAS}/bowl_water", "honeySprite": f"{ATLAS}/bowl_honey",
             "mulberrySprite": f"{ATLAS}/bowl_juice"}
    panel.update(COLOURS)
    skip = node("SkipBtn", pos=SKIP, size=(240, 96), active=False,
                comps=[image("UI/button_normal"), button()],
                children=[node("Label", size=(240, 96), comps=[text("跳过谜题", 34)])])
    tree = node("BottleGameObj", size=(720, 1600),
                comps=[image(f"{ATLAS}/backdrop"), panel],
                children=[
                    node("BurningPotObj", pos=FIRE, size=FIRE_SIZE, active=False,
                         comps=[image(f"{ATLAS}/fire", raycast=False)]),
                    node("PotObj", pos=POT, size=POT_SIZE, comps=[image(f"{ATLAS}/pot", raycast=False)], children=[
                        node("PotWater", pos=(0, POT_SIZE[1] / 2 - 70), size=(300, 80),
                             comps=[image(f"{ATLAS}/pot_liquid", color="#FFFFFF00", raycast=False)]),
                    ]),
                    node("PotBtn", pos=POT, size=POT_SIZE, comps=[hit_area(), button()]),
                    node("BigBowl", pos=BIG_BOWL, size=BIG_BOWL_SIZE,
                         comps=[image(f"{ATLAS}/big_bowl"), button(), {"type": "HoldButton"}],
                         children=[
                             node("BigBowlWater", pos=(0, BIG_BOWL_SIZE[1] / 2 - 60), size=(320, 76), active=False,
                                  comps=[image(f"{ATLAS}/bowl_liquid", raycast=False)]),
                             node("PressIcon", size=(150, 150), active=False,
                                  comps=[{"type": "Image", "sprite": f"{ATLAS}/ring", "raycastTarget": False,
                                          "fillMethod": "Radial360", "fillAmount": 1}]),
                         ]),
                    bottle("SmallBottle"),
                    bottle("BigBottle"),
                    bowl("Bowl01", BOWLS_X[0]),
                    bowl("Bowl02", BOWLS_X[1]),
                    bowl("Bowl03", BOWLS_X[2]),
                    close_button(),
                    skip,
                    node("SkipContainer", size=(720, 1600), active=False),
                ])
    write_template("BottleGameObj", tree)


SPRITES = {
    (ATLAS, "backdrop"): backdrop,
    (ATLAS, "pot"): pot,
    (ATLAS, "pot_liquid"): pot_liquid,
    (ATLAS, "fire"): fire,
    (ATLAS, "big_bowl"): big_bowl,
    (ATLAS, "bowl_liquid"): bowl_liquid,
    (ATLAS, "ring"): ring,
    (ATLAS, "liquid"): liquid,
    (ATLAS, "liquid_bottom"): liquid_bottom,
    (ATLAS, "bowl"): small_bowl,
    (ATLAS, "select_bowl"): lambda: select_glow(BOWL_SIZE[0] + 30, BOWL_SIZE[1] + 30, "bkselbowl"),
    (ATLAS, "bowl_water"): lambda: bowl_content(COLOURS["waterColor"], "bkcw", 0.5),
    (ATLAS, "bowl_honey"): lambda: bowl_content(COLOURS["honeyColor"], "bkch"),
    (ATLAS, "bowl_juice"): lambda: bowl_content(COLOURS["mulberryColor"], "bkcj", 0.25),
}
for _name in BOTTLES:
    SPRITES[(ATLAS, _name + "_back")] = (lambda n: lambda: bottle_back(n))(_name)
    SPRITES[(ATLAS, _name + "_glass")] = (lambda n: lambda: bottle_glass(n))(_name)
    _w, _h = BOTTLES[_name][1]
    SPRITES[(ATLAS, "select_" + _name)] = (lambda w, h, n: lambda: select_glow(w + 40, h + 40, "bksel" + n))(_w, _h, _name)


def main():
    if not check():
        raise SystemExit("the bottles cannot measure the recipe")
    template()
    if "--template" in sys.argv[1:]:
        return 0
    for (atlas, name), fn in SPRITES.items():
        ui.write(atlas, name, fn())
    print(f"wrote {len(SPRITES)} sprites under assets/sprites/{ATLAS} and the template")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The door with the peephole in the witch's bedroom, from inside: the
door with its brass peephole and combination lock, the opened lock, the
lock close-up with its four wheels, the peephole view (the lens's black
frame, the lit corridor outside once the lanterns burn), the eye that
fills the lens and its iris, and the panel's template:

    python3 tools/art/puzzles/cateye.py
        # assets/sprites/CatEye/, assets/templates/CatEyeObj.json

The code (1129) is the date circled on the magazine's last page; the
wheels show their digits as the game's own text. Deterministic.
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
from panelkit import button, close_button, hit_area, image, node, text, write_template  # noqa: E402
from svgkit import Svg, blob, brush, rng, rounded_rect  # noqa: E402

ATLAS = "CatEye"
PEEP_POS = (0, 330)
LOCK_POS = (150, -60)
LOCK = (200, 260)
LENS_POS = (0, 160)
LENS_R = 290
VIEW = (600, 600)
IRIS = 190
WHEEL = (110, 170)
WHEELS_X = (-195, -65, 65, 195)
WHEELS_Y = 60
LOOKS = [(-150, 70), (160, 90), (120, -130), (-110, -150)]
PASSWORD = 1129


def to_canvas(x, y):
    return 360 + x, 800 - y


def door():
    """The bedroom door from inside: dark planks, a faded red talisman
    pasted high, the brass peephole at eye height and the hasp with its
    lock at the handle."""
    s = Svg(720, 1600, "cedoor")
    s.rect(0, 0, 720, 1600, fill="#0c0b0a")
    s.rect(70, 40, 580, 1460, fill="#2a1a10")
    for i in range(5):
        x = 80 + i * 114
        s.rect(x, 50, 110, 1440, fill=s.lin(x, 0, x + 110, 0, [(0, "#3e2616"), (1, "#2a180c")]))
        pt.wood_grain(s, x, 50, 110, 1440, "cedoorplank%d" % i, "#000", 0.55, vertical=True)
    for y in (180, 760, 1340):
        s.rect(80, y, 560, 46, fill="#3a2212")
        pt.wood_grain(s, 80, y, 560, 46, "cedoorbar%d" % y, "#000", 0.4)
    # the talisman
    s.begin(transform="rotate(-4 190 700)")
    pt.paper(s, 130, 560, 120, 300, "cetalisman", base="#a8322a", edge=0.4, stain=0.5, burn="#3a0a08")
    pt.vtext(s, 190, 582, "镇宅", 70, "#f4cb72", pt.BRUSH, gap=1.15, op=0.7)
    s.end()
    px, py = to_canvas(*PEEP_POS)
    s.circle(px, py, 80, fill="#000", fill_opacity=0.4, filter=pt.blur(s, 10))
    lx, ly = to_canvas(*LOCK_POS)
    s.rect(lx - 150, ly - 30, 130, 60, fill="#2a2a2e", rx=8)
    s.rect(lx - 150, ly - 24, 130, 8, fill="#fff", fill_opacity=0.08)
    # the handle
    s.path(f"M{lx - 250},{ly - 10} h-30 v20 h30", fill="none", stroke="#6b6b70", stroke_width=10)
    pt.glow(s, 360, 500, 900, pt.AMBER, 0.14)
    pt.vignette(s, 720, 1600, 0.85)
    return s


def peephole():
    w = h = 120
    s = Svg(w, h, "cepeep")
    s.circle(60, 62, 50, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 4))
    s.circle(60, 60, 48, fill=s.rad(46, 44, 60, [(0, "#e0c488"), (0.6, "#a8803e"), (1, "#4a3414")]))
    s.circle(60, 60, 22, fill=s.rad(54, 54, 24, [(0, "#3b4553"), (1, "#050607")]))
    s.ellipse(52, 52, 7, 4, fill="#fff", fill_opacity=0.5)
    return s


def lock(opened):
    """The brass combination lock on the hasp, four little windows; opened,
    its shackle springs up and it hangs crooked."""
    w, h = LOCK
    s = Svg(w, h, "celock%d" % opened)
    lift = 40 if opened else 0
    rot = 12 if opened else 0
    s.begin(transform=f"rotate({rot} {w / 2} 90)")
    s.path(f"M{w / 2 - 50},{110 - lift} V{70 - lift} A50,50 0 0 1 {w / 2 + 50},{70 - lift} V{110 - lift * (0 if opened else 1)}",
           fill="none", stroke="#9a9aa0", stroke_width=16)
    s.path(rounded_rect(20, 100, w - 40, 150, 18), fill=s.lin(0, 100, 0, 250, [(0, "#d8b46a"), (1, "#6a4a1c")]))
    for i in range(4):
        x = 36 + i * 34
        s.rect(x, 150, 26, 40, fill="#1a1410", rx=4)
        s.rect(x + 3, 156, 20, 28, fill=s.lin(0, 156, 0, 184, [(0, "#3b3427"), (0.5, "#d8c9a6"), (1, "#3b3427")]), rx=3)
    s.circle(w / 2, 222, 6, fill="#3a2a10")
    s.end()
    return s


def lock_panel():
    """The lock seen close: a brass body with four drums behind windows
    and the 开 plate below."""
    s = Svg(720, 1600, "celockpanel")
    s.rect(0, 0, 720, 1600, fill="#000", fill_opacity=0.82)
    cx, cy = to_canvas(0, WHEELS_Y)
    s.path(f"M{cx - 170},{cy - 220} V{cy - 330} A170,170 0 0 1 {cx + 170},{cy - 330} V{cy - 220}", fill="none",
           stroke="#9a9aa0", stroke_width=46)
    s.path(rounded_rect(cx - 290, cy - 230, 580, 560, 46),
           fill=s.lin(0, cy - 230, 0, cy + 330, [(0, "#e0c07a"), (0.5, "#a8803e"), (1, "#5a3e16")]))
    pt.grain(s, cx - 290, cy - 230, 580, 560, "celockgrain", 0.12, 1.0, 0.4)
    s.path(rounded_rect(cx - 270, cy - 210, 540, 520, 36), fill="none", stroke="#4a3414", stroke_width=3)
    for x in WHEELS_X:
        wx, wy = to_canvas(x, WHEELS_Y)
        s.rect(wx - 62, wy - 92, 124, 184, fill="#120e0a", rx=10)
    pt.text(s, cx, cy + 270, "冯 记", 40, "#4a3414", pt.SERIF, weight="bold", op=0.7)
    pt.glow(s, cx - 100, cy - 100, 700, "#fff4d0", 0.12)
    return s


def wheel():
    w, h = WHEEL
    s = Svg(w, h, "cewheel")
    s.rect(0, 0, w, h, rx=8, fill=s.lin(0, 0, 0, h, [(0, "#2a2418"), (0.2, "#b9a57d"), (0.5, "#ece2c8"),
                                                      (0.8, "#b9a57d"), (1, "#2a2418")]))
    for y in (10, h - 14):
        s.rect(6, y, w - 12, 4, fill="#000", fill_opacity=0.25)
    return s


def check_plate():
    w, h = 200, 110
    s = Svg(w, h, "cecheck")
    s.path(rounded_rect(4, 6, w - 8, h - 10, 16), fill="#000", fill_opacity=0.5, filter=pt.blur(s, 4))
    s.path(rounded_rect(0, 0, w - 8, h - 10, 16), fill=s.lin(0, 0, 0, h, [(0, pt.VERM), (1, pt.VERM2)]))
    pt.text(s, (w - 8) / 2, 68, "开 锁", 44, pt.GLOW, pt.BRUSH)
    return s


def lens_frame():
    """The peephole from close up: black all round, the brass rim of the
    lens, the glass's edge bending the light."""
    s = Svg(720, 1600, "celens")
    cx, cy = to_canvas(*LENS_POS)
    s.path(f"M0,0 H720 V1600 H0Z M{cx - LENS_R},{cy} a{LENS_R},{LENS_R} 0 1 0 {2 * LENS_R},0 "
           f"a{LENS_R},{LENS_R} 0 1 0 {-2 * LENS_R},0Z", fill="#050505", fill_rule="evenodd")
    s.circle(cx, cy, LENS_R + 10, fill="none", stroke="#6f5a36", stroke_width=22)
    s.circle(cx, cy, LENS_R + 20, fill="none", stroke="#1a1410", stroke_width=6)
    s.circle(cx, cy, LENS_R - 8, fill="none", stroke="#000", stroke_width=40, stroke_opacity=0.55,
             filter=pt.blur(s, 14))
    s.ellipse(cx - 110, cy - 150, 90, 36, fill="#fff", fill_opacity=0.07, filter=pt.blur(s, 10))
    return s


def corridor():
    """What the lens shows outside once the lanterns are lit: the corridor
    bent round by the glass, paper lanterns glowing down it, nobody there."""
    w, h = VIEW
    s = Svg(w, h, "cecorr")
    s.rect(0, 0, w, h, fill="#120c08")
    s.path(f"M0,{h} Q{w / 2},{h * 0.45} {w},{h} Z", fill="#2a1c12")
    for k in range(6):
        y = h * 0.55 + k * 40
        s.path(f"M0,{y + 60} Q{w / 2},{y - 30} {w},{y + 60}", fill="none", stroke="#000", stroke_width=3,
               stroke_opacity=0.5)
    for x, y, r in ((170, 210, 46), (430, 210, 46), (240, 260, 28), (360, 260, 28), (290, 285, 16)):
        pt.glow(s, x, y, r * 5, pt.AMBER, 0.45)
        s.ellipse(x, y, r * 0.7, r, fill=pt.VERM)
        pt.text(s, x, y + r * 0.3, "冯", r * 0.8, pt.GLOW, pt.BRUSH, op=0.7)
    s.rect(w / 2 - 40, h * 0.42, 80, 120, fill="#050403", fill_opacity=0.8)
    s.circle(w / 2, h / 2, w / 2, fill="none", stroke="#000", stroke_width=120, stroke_opacity=0.6,
             filter=pt.blur(s, 30))
    return s


def eye():
    """The eye outside, so close it fills the lens: wet lids, a bloodshot
    white, no iris (the iris is its own picture and moves)."""
    w, h = VIEW
    s = Svg(w, h, "ceeye")
    cx, cy = w / 2, h / 2
    s.circle(cx, cy, w / 2, fill="#3a2418")
    pt.mottle(s, 0, 0, w, h, "ceeyeskin", "#1a0c06", 0.6, 0.02)
    white = f"M{cx - 280},{cy} C{cx - 180},{cy - 250} {cx + 180},{cy - 250} {cx + 280},{cy} C{cx + 180},{cy + 250} " \
            f"{cx - 180},{cy + 250} {cx - 280},{cy}Z"
    s.path(white, fill=s.rad(cx, cy, 280, [(0, "#efe6d4"), (0.7, "#d8c8b0"), (1, "#8a5a4a")]))
    s.begin(clip_path=pt.clip(s, white))
    g = rng("ceveins")
    for i in range(26):
        a = g.uniform(0, 2 * math.pi)
        r0, r1 = g.uniform(190, 280), g.uniform(90, 150)
        x0, y0 = cx + math.cos(a) * r0, cy + math.sin(a) * r0 * 0.8
        x1, y1 = cx + math.cos(a + g.uniform(-0.3, 0.3)) * r1, cy + math.sin(a) * r1 * 0.8
        s.path(f"M{x0:.1f},{y0:.1f} Q{(x0 + x1) / 2 + g.uniform(-20, 20):.1f},{(y0 + y1) / 2 + g.uniform(-20, 20):.1f} "
               f"{x1:.1f},{y1:.1f}", fill="none", stroke="#a8201a", stroke_width=g.uniform(1.2, 3.2),
               stroke_opacity=0.75)
    s.path(white, fill="none", stroke="#5a2a1a", stroke_width=40, stroke_opacity=0.5, filter=pt.blur(s, 16))
    s.end()
    # the lids' wet rims and lashes
    s.path(f"M{cx - 280},{cy} C{cx - 180},{cy - 250} {cx + 180},{cy - 250} {cx + 280},{cy}", fill="none",
           stroke="#1a0c06", stroke_width=16)
    for i in range(22):
        t = i / 21
        x = cx - 260 + t * 520
        y = cy - 235 * math.sin(math.pi * t) * 0.82
        s.path(f"M{x:.1f},{y:.1f} l{(t - 0.5) * 30:.1f},-34", stroke="#0b0604", stroke_width=3)
    s.path(f"M{cx - 280},{cy} C{cx - 180},{cy + 250} {cx + 180},{cy + 250} {cx + 280},{cy}", fill="none",
           stroke="#6a3a2a", stroke_width=10, stroke_opacity=0.8)
    return s


def iris():
    """The iris and pupil, wet, catching the lantern light."""
    s = Svg(IRIS, IRIS, "ceiris")
    c = IRIS / 2
    s.circle(c, c, c - 4, fill=s.rad(c, c, c, [(0, "#2a1a0a"), (0.45, "#5a3a1a"), (0.85, "#3a2410"), (1, "#0b0604")]))
    g = rng("ceirislines")
    for i in range(60):
        a = i / 60 * 2 * math.pi + g.uniform(-0.03, 0.03)
        s.path(f"M{c + math.cos(a) * 34:.1f},{c + math.sin(a) * 34:.1f} L{c + math.cos(a) * (c - 10):.1f},"
               f"{c + math.sin(a) * (c - 10):.1f}", stroke="#8a6a3a", stroke_width=1.2, stroke_opacity=0.4)
    s.circle(c, c, 34, fill="#020101")
    s.ellipse(c - 26, c - 30, 16, 10, fill="#fff", fill_opacity=0.8)
    s.ellipse(c + 30, c + 26, 6, 4, fill=pt.AMBER, fill_opacity=0.6)
    return s


def template():
    view_node = node("View", pos=LENS_POS, size=VIEW, comps=[{"type": "RectMask"}], children=[
        node("CatEyeBg", size=VIEW, active=False, comps=[image(f"{ATLAS}/corridor", raycast=False)]),
        node("Eye", pos=(700, 0), size=VIEW, comps=[image(f"{ATLAS}/eye", raycast=False)], children=[
            node("EyeBallParent", size=(4, 4), children=[
                node("EyeBall", size=(IRIS, IRIS), comps=[image(f"{ATLAS}/iris", raycast=False),
                                                         {"type": "EyeBallFixRotate"}]),
                node("Looks", size=(4, 4), children=[node("Look%d" % i, pos=p, size=(4, 4))
                                                     for i, p in enumerate(LOOKS)]),
            ]),
        ]),
    ])
    cat_eye = node("CatEyeObj", size=(720, 1600), active=False, comps=[image(color="#050505FF")], children=[
        view_node,
        node("Lens", size=(720, 1600), comps=[image(f"{ATLAS}/lens", raycast=False)]),
        node("DarkCatEyeBtn", pos=LENS_POS, size=(2 * LENS_R - 40, 2 * LENS_R - 40), comps=[hit_area(), button()]),
        close_button("CatEyeExitBtn"),
    ])
    digits = [PASSWORD // 1000 % 10, PASSWORD // 100 % 10, PASSWORD // 10 % 10, PASSWORD % 10]
    start = [0, 0, 0, 0]
    assert start != digits
    wheels = [node("Num%d" % (i + 1), pos=(x, WHEELS_Y), size=WHEEL,
                   comps=[image(f"{ATLAS}/wheel"), button(), {"type": "CatEyePassword", "selfValue": start[i]}],
                   children=[node("Digit", size=WHEEL, comps=[text(str(start[i]), 96, "#15181d")])])
              for i, x in enumerate(WHEELS_X)]
    lock_obj = node("LockedObj", size=(720, 1600), active=False, comps=[image(f"{ATLAS}/lock_panel")], children=[
        node("Wheels", size=(720, 1600), children=wheels),
        node("CheckPassword", pos=(0, -300), size=(200, 110), comps=[image(f"{ATLAS}/check"), button()]),
        close_button("LockExitBtn"),
    ])
    tree = node("CatEyeObj", size=(720, 1600),
                comps=[image(f"{ATLAS}/door"), {"type": "CatEyeGame", "password": PASSWORD, "eyeBallStartPosY": 151}],
                children=[
                    node("CatEyeBtn", pos=PEEP_POS, size=(120, 120), comps=[image(f"{ATLAS}/peephole"), button()]),
                    node("LockedBtn", pos=LOCK_POS, size=LOCK, comps=[image(f"{ATLAS}/lock"), button()]),
                    node("UnlockedItem", pos=LOCK_POS, size=LOCK, active=False,
                         comps=[image(f"{ATLAS}/lock_open", raycast=False)]),
                    close_button(),
                    lock_obj,
                    cat_eye,
                ])
    write_template("CatEyeObj", tree)


SPRITES = {
    (ATLAS, "door"): door,
    (ATLAS, "peephole"): peephole,
    (ATLAS, "lock"): lambda: lock(False),
    (ATLAS, "lock_open"): lambda: lock(True),
    (ATLAS, "lock_panel"): lock_panel,
    (ATLAS, "wheel"): wheel,
    (ATLAS, "check"): check_plate,
    (ATLAS, "lens"): lens_frame,
    (ATLAS, "corridor"): corridor,
    (ATLAS, "eye"): eye,
    (ATLAS, "iris"): iris,
}


def main():
    template()
    if "--template" in sys.argv[1:]:
        return 0
    for (atlas, name), fn in SPRITES.items():
        ui.write(atlas, name, fn())
    print(f"wrote {len(SPRITES)} sprites under assets/sprites/{ATLAS} and the template")
    return 0


if __name__ == "__main__":
    sys.exit(main())

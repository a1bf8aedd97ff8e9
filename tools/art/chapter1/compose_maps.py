#!/usr/bin/env python3
"""Compose chapter-one map screens for judging the art (not game assets):

    python3 tools/art/chapter1/compose_maps.py OUT_DIR [MAP ...]

For each map: the map picture, the icon of the first event at every place
(the state the player meets first; arrows rotated as the game turns them),
the light overlay and the main panel (hearts, buttons, item bar). Then run
tools/art/preview.py on the written SVGs and look at the PNGs.
"""

import os
import re
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
ROOT = os.path.normpath(os.path.join(ART, "..", ".."))
sys.path.insert(0, ART)
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

import build_data  # noqa: E402

SPRITES = os.path.join(ROOT, "assets", "sprites")
SIZE = re.compile(r'<svg[^>]*width="([\d.]+)"[^>]*height="([\d.]+)"')


def load(atlas, name):
    path = os.path.join(SPRITES, atlas, f"{name}.svg")
    if not os.path.exists(path):
        return None
    text = open(path, encoding="utf-8").read()
    m = SIZE.search(text)
    body = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    return float(m.group(1)), float(m.group(2)), body


def place(parts, n, item, x, y, rot=0):
    w, h, body = item
    tag = f"c{n}_"
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{tag}{m.group(1)}"', body)
    body = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{tag}{m.group(1)})", body)
    tr = f"translate({x:.1f},{y:.1f})"
    if rot:
        tr += f" rotate({-rot} {w / 2:.1f} {h / 2:.1f})"
    parts.append(f'<g transform="{tr}">{body}</g>')


def screen(c, index):
    m = c.maps[index]
    parts = []
    n = 0
    pic = load("MapImage", index)
    if pic:
        place(parts, n, pic, 0, 0)
        n += 1
    seen = set()
    events = [int(e) for e in m["normalEvent"].split("|")] if m["normalEvent"] else []
    for e in events:
        rec = c.map_events[e]
        x, y = (float(v) for v in rec["showPos"].split(","))
        if (x, y) in seen:
            continue
        seen.add((x, y))
        arrow = rec.get("isMoveEvent")
        item = load("EventIcon", "arrow" if arrow else e)
        if not item:
            continue
        place(parts, n, item, 360 + x - item[0] / 2, 800 - y - item[1] / 2, float(rec.get("showRotate", 0) or 0))
        n += 1
    light = load("LightImage", m.get("lightImg", index))
    if light:
        place(parts, n, light, 0, 0)
        n += 1
    ui = [("item_bar", 0, 1420)] + [("item_slot", 18 + i * 122, 1470) for i in range(5)]
    ui += [("heart_full", 24 + i * 60, 40) for i in range(5)]
    ui += [("setting_button", 600, 30), ("phone_button", 580, 150), ("hint_button", 580, 290)]
    for name, x, y in ui:
        item = load("UI", name)
        if item:
            place(parts, n, item, x, y)
            n += 1
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1600" viewBox="0 0 720 1600">\n'
            + "\n".join(parts) + "\n</svg>\n")


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip())
        return 2
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    c = build_data.build()
    wanted = [int(a) for a in argv[2:]] or sorted(i for i in c.maps if i != 1000)
    cells = []
    for k, index in enumerate(wanted):
        one = screen(c, index)
        with open(os.path.join(out, f"map{index}.svg"), "w", encoding="utf-8") as f:
            f.write(one)
        inner = one[one.index(">") + 1:one.rindex("</svg>")]
        inner = re.sub(r'id="([^"]+)"', lambda m: f'id="s{k}{m.group(1)}"', inner)
        inner = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#s{k}{m.group(1)})", inner)
        cells.append(f'<g transform="translate({(k % 6) * 300},{(k // 6) * 666}) scale(0.4166)">{inner}</g>')
    cols, rows = min(6, len(wanted)), (len(wanted) + 5) // 6
    with open(os.path.join(out, "sheet.svg"), "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{cols * 300}" height="{rows * 666}" '
                f'viewBox="0 0 {cols * 300} {rows * 666}">\n' + "\n".join(cells) + "\n</svg>\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

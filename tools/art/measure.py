"""Measures of a map's shot as the player sees it: its mean brightness and
how its tappable objects stand out from their surroundings. The bounds are
the ones docs/art.md sets (Measured checks); test_maps.py holds every
chapter-one map to them.

    python3 tools/art/measure.py [--tool youhe-tool] [--maps 1004,1005]

prints, for each map, its brightness and each object's contrast.
"""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import first_sight  # noqa: E402

# A map's shot averages at least this (0-255): about 10 %, a dark room that
# still reads on a phone at arm's length.
MIN_BRIGHTNESS = 25
# An object's contrast against what is around it (see contrast()): at least
# MIN_CONTRAST to be found, at most MAX_CONTRAST so that a thing in a dark
# room is lit, not a cut-out pasted on it.
MIN_CONTRAST = 0.2
MAX_CONTRAST = 3.0
# Exits are the interface's bone chevron over the map: they must be plain
# to see, so their floor is higher and their ceiling is the chevron's own.
MIN_ARROW_CONTRAST = 1.0
MAX_ARROW_CONTRAST = 9.0
# The band round an object that counts as its surroundings, in design pixels.
RING = 36
# An event icon's canvas carries 24 design pixels of glow margin round the
# object (make_chapter1.ICON_PAD); the object itself is inside it.
PAD = 24


def _luma(im):
    return im.convert("L")


def _mean(img, box):
    from PIL import ImageStat
    x0, y0, x1, y1 = [int(round(v)) for v in box]
    x0, y0 = max(0, x0), max(0, y0)
    x1, y1 = min(img.size[0], x1), min(img.size[1], y1)
    if x1 <= x0 or y1 <= y0:
        return None, 0
    st = ImageStat.Stat(img.crop((x0, y0, x1, y1)))
    return st.mean[0], (x1 - x0) * (y1 - y0)


def contrast(img, rect, scale):
    """How an object stands out: the larger of its lightness difference
    from its surroundings (Weber: |Lo - Lr| / max(Lr, 12)) and its own
    detail against them (the spread of lightness inside it over the
    surroundings' level), so a thing as bright as its wall but drawn with
    clear edges and light on it counts as well as a lit thing on a dark
    wall. `rect` is (x, y, w, h) in design pixels; `scale` is pixels per
    design pixel of `img` (a luma image)."""
    from PIL import ImageStat
    x, y, w, h = rect
    inner = (x + PAD, y + PAD, x + w - PAD, y + h - PAD) if w > 2 * PAD + 8 and h > 2 * PAD + 8 else (x, y, x + w, y + h)
    ox0, oy0, ox1, oy1 = [v * scale for v in inner]
    r = RING * scale
    lo, area_o = _mean(img, (ox0, oy0, ox1, oy1))
    big, area_b = _mean(img, (ox0 - r, oy0 - r, ox1 + r, oy1 + r))
    if lo is None or big is None or area_b <= area_o:
        return 0.0
    lr = (big * area_b - lo * area_o) / (area_b - area_o)
    base = max(lr, 12.0)
    box = [int(round(v)) for v in (max(0, ox0), max(0, oy0), min(img.size[0], ox1), min(img.size[1], oy1))]
    spread = ImageStat.Stat(img.crop(box)).stddev[0]
    return max(abs(lo - lr) / base, spread / base)


def objects(tool, assets, index, save):
    """[(event, is_arrow, (x, y, w, h))] the shot tool lists for the map."""
    out = []
    p = subprocess.run([tool, "shot", "--map", str(index), "--save", save, "--assets", assets, "--objects", "--out",
                        os.path.join(tempfile.gettempdir(), f"youhe_objects_{os.getpid()}_{index}.png")],
                       capture_output=True, text=True, env=first_sight._env())
    if p.returncode != 0:
        raise RuntimeError(f"shot --objects of map {index} failed: {p.stderr.strip()}")
    for line in p.stdout.splitlines():
        parts = line.split()
        if len(parts) == 7 and parts[0] == "object":
            out.append((int(parts[1]), parts[2] == "arrow", tuple(float(v) for v in parts[3:])))
    return out


def measure_map(tool, assets, index, save, out_png, size=(360, 800)):
    """(brightness, [(event, arrow, contrast)]) of map `index` in state `save`."""
    from PIL import Image, ImageStat
    first_sight.shot(tool, assets, index, save, out_png, f"{size[0]}x{size[1]}")
    with Image.open(out_png) as im:
        luma = _luma(im)
    brightness = ImageStat.Stat(luma).mean[0]
    scale = size[0] / 720
    found = [(n, arrow, contrast(luma, rect, scale)) for n, arrow, rect in objects(tool, assets, index, save)]
    return brightness, found


def main(argv):
    args = argv[1:]
    tool = os.path.join(first_sight.ROOT, "build", "release", "app", "youhe-tool")
    maps = set()
    cache = ""
    while args:
        a = args.pop(0)
        if a == "--tool" and args:
            tool = args.pop(0)
        elif a == "--maps" and args:
            maps = {int(m) for m in args.pop(0).split(",")}
        elif a == "--cache" and args:
            cache = args.pop(0)
        else:
            print(__doc__, file=sys.stderr)
            return 2
    import json
    saves = {}
    if cache and os.path.exists(cache):
        with open(cache, encoding="utf-8") as f:
            saves = json.load(f)
    assets = os.path.join(first_sight.ROOT, "assets")
    for index, lines in first_sight.first_arrivals().items():
        if index >= 2000 or (maps and index not in maps):
            continue
        save = saves.get(str(index)) or first_sight.save_at(tool, assets, lines)
        b, found = measure_map(tool, assets, index, save, os.path.join(tempfile.gettempdir(), f"youhe_measure_{index}.png"))
        print(f"{index} brightness {b:.1f} " + " ".join(f"{n}{'>' if a else ''}:{c:.2f}" for n, a, c in found), flush=True)
    return 0


if __name__ == "__main__":
    import pipeline
    pipeline.need_pil()
    sys.exit(main(sys.argv))

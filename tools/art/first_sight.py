#!/usr/bin/env python3
"""Shots of every map as the player first sees it.

    python3 tools/art/first_sight.py OUT_DIR [--tool youhe-tool] [--assets DIR]
                                     [--size WxH] [--maps 1004,1005] [--cache FILE]

The chapter playthrough (tests/play/chapter1.play) is cut after the line
where it first arrives on each map, played with `youhe-tool play`, and the
state it leaves is what `youhe-tool shot --map N --save ...` draws: the
story's switches, variables and items as they stand when the player walks
in. Writes OUT_DIR/<map>.png and prints one line per map with its mean
brightness (0-255). --cache keeps the save strings in FILE between runs
(while only pictures change, the states stay the same).
"""

import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
PLAY = os.path.join(ROOT, "tests", "play", "chapter1.play")
EXPECT_MAP = re.compile(r"^\s*expect map (\d+)\s*(#.*)?$")


def first_arrivals(play_path=PLAY):
    """{map: number of script lines up to and including its first
    `expect map` line}, in the order the player meets the maps."""
    out = {}
    with open(play_path, encoding="utf-8") as f:
        for i, line in enumerate(f, 1):
            m = EXPECT_MAP.match(line)
            if m and int(m.group(1)) not in out:
                out[int(m.group(1))] = i
    return out


def _env():
    env = dict(os.environ)
    env.setdefault("SDL_VIDEODRIVER", "dummy")
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    env.pop("DISPLAY", None)
    return env


def save_at(tool, assets, lines, play_path=PLAY):
    """The save string of the state the playthrough leaves after `lines` lines."""
    with open(play_path, encoding="utf-8") as f:
        head = f.readlines()[:lines]
    with tempfile.NamedTemporaryFile("w", suffix=".play", delete=False, encoding="utf-8") as t:
        t.writelines(head)
    try:
        p = subprocess.run([tool, "play", t.name, "--assets", assets], capture_output=True, text=True, env=_env())
    finally:
        os.unlink(t.name)
    if p.returncode != 0:
        raise RuntimeError(f"play up to line {lines} failed ({p.returncode}): {p.stderr.strip()[-400:]}")
    state = p.stdout.strip().splitlines()[-1]
    json.loads(state)
    e = subprocess.run([tool, "save", "encode"], input=state, capture_output=True, text=True, env=_env())
    if e.returncode != 0:
        raise RuntimeError(f"save encode failed: {e.stderr.strip()}")
    return e.stdout.strip()


def shot(tool, assets, index, save, out, size="360x800"):
    p = subprocess.run([tool, "shot", "--map", str(index), "--save", save, "--assets", assets, "--size", size,
                        "--out", out], capture_output=True, text=True, env=_env())
    if p.returncode != 0:
        raise RuntimeError(f"shot of map {index} failed ({p.returncode}): {p.stderr.strip()}")
    return p.stderr


def mean_brightness(path):
    from PIL import Image, ImageStat
    with Image.open(path) as im:
        return ImageStat.Stat(im.convert("L")).mean[0]


def main(argv):
    args = argv[1:]
    opts = {"--tool": os.path.join(ROOT, "build", "release", "app", "youhe-tool"),
            "--assets": os.path.join(ROOT, "assets"), "--size": "360x800", "--maps": "", "--cache": ""}
    rest = []
    while args:
        a = args.pop(0)
        if a in opts and args:
            opts[a] = args.pop(0)
        else:
            rest.append(a)
    if len(rest) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    out_dir = rest[0]
    os.makedirs(out_dir, exist_ok=True)
    want = {int(m) for m in opts["--maps"].split(",") if m}
    cache = {}
    if opts["--cache"] and os.path.exists(opts["--cache"]):
        with open(opts["--cache"], encoding="utf-8") as f:
            cache = json.load(f)
    for index, lines in first_arrivals().items():
        if index >= 2000 or (want and index not in want):
            continue
        save = cache.get(str(index)) or save_at(opts["--tool"], opts["--assets"], lines)
        cache[str(index)] = save
        path = os.path.join(out_dir, f"{index}.png")
        shot(opts["--tool"], opts["--assets"], index, save, path, opts["--size"])
        print(f"{index} {mean_brightness(path):.1f}", flush=True)
    if opts["--cache"]:
        with open(opts["--cache"], "w", encoding="utf-8") as f:
            json.dump(cache, f, indent=1)
    return 0


if __name__ == "__main__":
    if "PIL" not in sys.modules:
        sys.path.insert(0, HERE)
        import pipeline
        pipeline.need_pil()
    sys.exit(main(sys.argv))

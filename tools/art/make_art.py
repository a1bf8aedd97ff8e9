#!/usr/bin/env python3
"""Draws every sprite of the game: the interface, the chapters, the puzzles
and the story scenes.

    python3 tools/art/make_art.py                 # draw, render and write all
    python3 tools/art/make_art.py MapImage/1004   # only sprites whose key
                                                  # (Atlas/name) starts so
    python3 tools/art/make_art.py --list          # what would be drawn
    python3 tools/art/make_art.py --check         # compare with what is committed
    python3 tools/art/make_art.py --sources DIR   # also keep the SVG sources

See docs/art.md for the pipeline: sources are SVG, rendered with
rsvg-convert into PNG under assets/sprites/<Atlas>/, except the interface
atlas, which stays vector.
"""

import importlib
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
for p in (HERE, os.path.join(HERE, "chapter1"), os.path.join(HERE, "chapter2"), os.path.join(HERE, "chapter3"), os.path.join(HERE, "puzzles"), os.path.join(HERE, "story"),
          os.path.join(ROOT, "tools", "content")):
    if p not in sys.path:
        sys.path.insert(0, p)

import pipeline  # noqa: E402
from pipeline import Sprite  # noqa: E402

# Atlases the game keeps as vector art (drawn by its own SVG reader at any
# size). Everything else is rendered.
VECTOR_ATLASES = {"UI"}

# Generator modules, each drawing one part of the game. A module gives its
# sprites through `sprites()` (yielding pipeline.Sprite); older modules give
# ATLAS and a SPRITES table of name -> drawing function (or (atlas, name) ->
# drawing function), which _legacy() reads.
MODULES = [
    "make_ui",
    "make_chapter1",
    "make_chapter2",
    "make_chapter3",
    "clock", "desk", "diary", "dolls", "hanoi", "passwordbox", "pighead", "projector", "rathole", "readers",
    "screening", "strongbox", "temple", "turntable", "waterpipe", "window",
    "trigrams",
    "search", "lantern", "chicken", "exhaustion", "scrolls", "magazine",
    "chess",
    "daughterdiary",
    "calculator", "blessing", "vases", "vasepicture",
    "faces",
    "television",
    "distribox",
    "cateye",
    "maze",
    "mapdraw",
    "toad", "toaddoor", "treeholes",
    "bag", "cooking",
    "prologue", "ending", "ending2",
    "items", "hints", "phone", "cards", "drowned", "figure_portraits", "painted_portraits",
]


def sprite(atlas, name, draw, scale=1):
    return Sprite(atlas, name, draw, vector=atlas in VECTOR_ATLASES, scale=scale)


def _legacy(mod):
    table = getattr(mod, "SPRITES", {})
    atlas = getattr(mod, "ATLAS", None)
    for key, fn in table.items():
        if isinstance(key, tuple):
            yield sprite(key[0], key[1], fn)
        else:
            yield sprite(atlas, key, fn)
    # Extras those modules' main() wrote beside their table.
    if mod.__name__ == "dolls":
        yield sprite("DollImage", "10", mod.torn_photo)
        yield sprite("DollImage", "110", mod.family_photo)
    if mod.__name__ == "prologue":
        for name, tile in mod.bank_tiles().items():
            yield sprite(atlas, name, lambda t=tile: t)


def _module_sprites(name):
    mod = importlib.import_module(name)
    if name == "make_ui":
        for n, fn in mod.UI.items():
            yield sprite("UI", n, fn)
        for atlas, n, fn in mod.EXAMPLES:
            yield sprite(atlas, n, fn)
        return
    if name == "make_chapter1":
        import build_data
        for atlas, n, fn in mod.sprites(build_data.build()):
            yield sprite(atlas, n, fn)
        return
    if hasattr(mod, "sprites"):
        yield from mod.sprites()
        return
    yield from _legacy(mod)


def all_sprites():
    """Every sprite the game's art generators draw, each once."""
    seen = {}
    for name in MODULES:
        for s in _module_sprites(name):
            if s.key in seen:
                raise SystemExit(f"{s.key} is drawn by both {seen[s.key]} and {name}")
            seen[s.key] = name
            yield s


def main(argv):
    pipeline.need_pil()
    args = argv[1:]
    check = "--check" in args
    listing = "--list" in args
    sources = None
    if "--sources" in args:
        i = args.index("--sources")
        if i + 1 >= len(args):
            print("--sources needs a folder", file=sys.stderr)
            return 2
        sources = args[i + 1]
        del args[i:i + 2]
    prefixes = [a for a in args if not a.startswith("--")]
    unknown = [a for a in args if a.startswith("--") and a not in ("--check", "--list")]
    if unknown:
        print(f"unknown option {unknown[0]}\n{__doc__}", file=sys.stderr)
        return 2
    chosen = [s for s in all_sprites() if not prefixes or any(s.key.startswith(p) for p in prefixes)]
    if prefixes and not chosen:
        print(f"no sprite matches {' '.join(prefixes)}", file=sys.stderr)
        return 1
    if listing:
        for s in chosen:
            print(os.path.relpath(s.path(), ROOT))
        return 0
    missing = pipeline.renderer_missing()
    if missing:
        print(missing, file=sys.stderr)
        return 1
    if sources:
        for s in chosen:
            os.makedirs(os.path.join(sources, s.atlas), exist_ok=True)
            svg = s.draw()
            with open(os.path.join(sources, s.atlas, s.name + ".svg"), "w", encoding="utf-8") as f:
                f.write(svg.text())
    if check:
        made = pipeline.make_all(chosen)
        bad = 0
        for s in chosen:
            path = s.path()
            if not os.path.exists(path):
                print(f"{s.key}: {os.path.relpath(path, ROOT)} is missing")
                bad += 1
                continue
            with open(path, "rb") as f:
                have = f.read()
            why = (None if have == made[s.key] else "differs") if s.vector else pipeline.compare(have, made[s.key])
            if why:
                print(f"{s.key}: {why}")
                bad += 1
        print(f"checked {len(chosen)} sprites, {bad} stale")
        return 1 if bad else 0
    written, unchanged, removed = pipeline.write(chosen)
    print(f"{len(chosen)} sprites: {written} written, {unchanged} unchanged, {removed} stale forms removed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

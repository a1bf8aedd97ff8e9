#!/usr/bin/env python3
"""Regenerate assets/data/*.json from the chapter scripts:

    python3 tools/content/build_data.py

The chapter scripts are the modules chapterN.py beside this file, each with
a `build(c)` that adds its records to one `model.Content`; they are run in
chapter order, so a new chapter is a new chapterN.py and nothing else here.

    python3 tools/content/build_data.py --all DIR

A chapter script may hold `SHIP = False`: its chapter is written only by
--all (into DIR), not into assets/data, until its panels, art and maze have
landed and the shipped data can check clean with it (youhe-tool check).

Both also write the languages' string tables into lang/ beside the data
(lang_tables.py: the interface's Chinese source, and each translation in
tools/content/lang/ turned into the tables the game reads).

Deterministic: running it twice gives identical files.
"""

import importlib
import importlib.util
import os
import re
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from model import Content  # noqa: E402
import lang_tables  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CHAPTER = re.compile(r"^chapter([1-9][0-9]*)\.py$")


def chapter_scripts(folder=HERE):
    """The chapter scripts in `folder` as (number, path), in chapter order;
    a gap in the numbers is an error (a chapter left out by a misnamed file)."""
    found = sorted((int(m.group(1)), os.path.join(folder, name))
                   for name in os.listdir(folder) if (m := CHAPTER.match(name)))
    if not found:
        raise SystemExit(f"build_data: no chapter scripts (chapterN.py) in {folder}")
    numbers = [n for n, _ in found]
    if numbers != list(range(1, len(numbers) + 1)):
        raise SystemExit(f"build_data: chapter scripts {numbers} in {folder} leave a gap")
    return found


def load(number, path):
    """The chapter script as a module: the shipped ones by their own name
    (chapter1, ... : the art scripts import the same modules), any other
    folder's apart from them."""
    if os.path.dirname(os.path.abspath(path)) == HERE:
        module = importlib.import_module(f"chapter{number}")
    else:
        found = importlib.util.spec_from_file_location(f"chapter{number}", path)
        module = importlib.util.module_from_spec(found)
        found.loader.exec_module(module)
    if not callable(getattr(module, "build", None)):
        raise SystemExit(f"build_data: {path} has no build(c)")
    return module


def build(folder=HERE, everything=False):
    """The content of every chapter script in order; a script that does not
    ship yet (`SHIP = False`) only with `everything`, and a shipped chapter
    after one that does not is an error (its start would follow a gap)."""
    c = Content()
    held = None
    for number, path in chapter_scripts(folder):
        module = load(number, path)
        if not everything and not getattr(module, "SHIP", True):
            held = held or number
            continue
        if held and not everything:
            raise SystemExit(f"build_data: chapter {number} ships but chapter {held} before it does not")
        module.build(c)
    return c


def main(argv=None):
    argv = sys.argv[1:] if argv is None else argv
    if argv and (argv[0] != "--all" or len(argv) != 2):
        raise SystemExit("usage: build_data.py [--all DIR]")
    everything = bool(argv)
    c = build(everything=everything)
    out = argv[1] if everything else os.path.join(ROOT, "assets", "data")
    c.write(out)
    langs = lang_tables.write(out)
    print(f"wrote {len(c.map_events)} map events, {len(c.auto_events)} automatic events, "
          f"{len(c.phone_events)} phone messages, {len(c.maps)} maps, {len(c.groups)} dialogue groups, "
          f"{len(c.items)} items, {len(c.tips)} hint records; string tables: {', '.join(['zh'] + langs)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

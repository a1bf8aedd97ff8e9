#!/usr/bin/env python3
"""Regenerate assets/data/*.json from the chapter scripts:

    python3 tools/content/build_data.py

Deterministic: running it twice gives identical files.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import chapter1  # noqa: E402
from model import Content  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def build():
    c = Content()
    chapter1.build(c)
    return c


def main():
    c = build()
    c.write(os.path.join(ROOT, "assets", "data"))
    print(f"wrote {len(c.map_events)} map events, {len(c.auto_events)} automatic events, "
          f"{len(c.phone_events)} phone messages, {len(c.maps)} maps, {len(c.groups)} dialogue groups, "
          f"{len(c.items)} items, {len(c.tips)} hint records")
    return 0


if __name__ == "__main__":
    sys.exit(main())

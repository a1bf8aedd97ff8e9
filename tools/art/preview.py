#!/usr/bin/env python3
"""Rasterise SVG files with the same SDL2_image loader the game uses.

    python3 tools/art/preview.py OUT_DIR file.svg [file.svg ...]

Writes OUT_DIR/<name>.png for each file. A browser or rsvg draws more than
the game's loader (text, clip paths, filters...), so judge art with this.
Dev-only: needs libSDL2_image at run time, nothing else.
"""

import ctypes
import ctypes.util
import os
import sys


def _lib(name, fallback):
    path = ctypes.util.find_library(name) or fallback
    return ctypes.CDLL(path)


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip())
        return 2
    out_dir = argv[1]
    os.makedirs(out_dir, exist_ok=True)
    sdl = _lib("SDL2-2.0", "libSDL2-2.0.so.0")
    img = _lib("SDL2_image-2.0", "libSDL2_image-2.0.so.0")
    img.IMG_Load.restype = ctypes.c_void_p
    img.IMG_Load.argtypes = [ctypes.c_char_p]
    img.IMG_SavePNG.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
    sdl.SDL_GetError.restype = ctypes.c_char_p
    bad = 0
    for f in argv[2:]:
        surf = img.IMG_Load(f.encode())
        if not surf:
            print(f"{f}: {sdl.SDL_GetError().decode()}", file=sys.stderr)
            bad += 1
            continue
        name = os.path.splitext(os.path.basename(f))[0]
        atlas = os.path.basename(os.path.dirname(os.path.abspath(f)))
        out = os.path.join(out_dir, f"{atlas}_{name}.png")
        img.IMG_SavePNG(surf, out.encode())
        sdl.SDL_FreeSurface(surf)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

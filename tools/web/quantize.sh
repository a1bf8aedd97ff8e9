#!/usr/bin/env bash
# Shrinks PNG pictures in place for the web build: pngquant's palette with
# dithering at a quality a player cannot tell from the original (the painted
# grain of the art makes lossless PNGs large), each result kept in CACHE by
# the original's hash so a rebuild quantizes only what changed. A picture
# pngquant cannot bring inside the quality range stays as it was.
#   tools/web/quantize.sh CACHE FILE...
set -uo pipefail
cache=$1; shift
for f in "$@"; do
  h=$(sha1sum "$f" | cut -c1-40)
  out="$cache/$h.png"
  if [ ! -f "$out" ]; then
    if pngquant --quality=65-90 --speed 3 --strip --output "$out.tmp" -- "$f" 2>/dev/null; then
      mv "$out.tmp" "$out"
    else
      rm -f "$out.tmp"
      cp "$f" "$out"
    fi
  fi
  cp "$out" "$f"
done

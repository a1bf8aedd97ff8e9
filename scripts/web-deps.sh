#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, SDL2_image, SDL2_ttf,
# SDL2_mixer, freetype, zlib, SQLite) from Debian's own source packages with
# Debian's emscripten, into a per-user cache outside the checkout:
#   ${YOUHE_WEB_CACHE:-~/.cache/youhe-web}/<key>/prefix
# The key is made of the compiler's version, this script and the source
# packages' versions, so a second run (and CI on the same machine) finds the
# prefix and returns at once. Prints the prefix on its last line.
#
# emscripten's own library ports download their sources, which a machine
# without the internet cannot do; Debian's source packages can be fetched
# from the configured archive like any other package.
set -euo pipefail
cd "$(dirname "$0")/.."
here=$(pwd)

SOURCES=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype zlib sqlite3)
# Raise when the way the libraries are built below changes: a new number is a
# new cache entry.
RECIPE=1
cache_root=${YOUHE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/youhe-web}
jobs=$(nproc 2>/dev/null || echo 2)

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

# --- the compiler and tools -------------------------------------------------
need=()
for p in emscripten binaryen dpkg-dev tcl gzip pngquant python3-fonttools; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  echo "web: installing ${need[*]}" >&2
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${need[@]}" >&2
fi
# emcc runs its helpers with node and looks for its modules where Debian puts them.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
export EM_CACHE=${EM_CACHE:-$cache_root/em-cache}
mkdir -p "$EM_CACHE"
[ -d "$EM_CACHE/sysroot" ] || cp -r /usr/share/emscripten/cache/. "$EM_CACHE/" 2>/dev/null || true

# --- which source versions the archive has ----------------------------------
have_src() {
  apt-cache showsrc "$1" 2>/dev/null | grep -q '^Version:'
}
if ! have_src libsdl2; then
  # No deb-src entry: add one for the archive the machine already uses.
  src_list=/etc/apt/sources.list.d/youhe-src.sources
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | "${sudo_cmd[@]}" tee "$src_list" >/dev/null
  else
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/youhe-src.list >/dev/null
  fi
  "${sudo_cmd[@]}" apt-get update >&2
fi
versions=""
for p in "${SOURCES[@]}"; do
  v=$(apt-cache showsrc "$p" | awk '/^Version:/ {print $2; exit}')
  [ -n "$v" ] || { echo "web: no source package $p in the archive" >&2; exit 1; }
  versions+="$p=$v "
done
key=$( { emcc --version 2>/dev/null | head -n 1; echo "recipe $RECIPE"; echo "$versions"; } | sha256sum | cut -c1-16)
prefix="$cache_root/$key/prefix"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# Everything is built with threads: the game's services keep a worker
# thread each (the rewarded-video stand-in, the statistics writer), and a
# wasm module's threads need every object compiled for shared memory.
export CFLAGS="-O2 -pthread" CXXFLAGS="-O2 -pthread" LDFLAGS="-pthread"

work="$cache_root/$key/work"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
cd "$work"
echo "web: building the web libraries into $prefix (once per version)" >&2

# One at a time: one missing version would abort a call naming several.
# A version the archive lists may still be missing from its pool (a security
# update not mirrored): then the other versions it lists, newest first.
fetch() {
  apt-get source -q "$1" >/dev/null 2>&1 && return 0
  local v
  for v in $(apt-cache showsrc "$1" | awk '/^Version:/ {print $2}' | sort -urV); do
    rm -rf "$work"/"$1"-[0-9]* "$work"/"$1"_*
    apt-get source -q "$1=$v" >/dev/null 2>&1 && return 0
  done
  return 1
}
for p in "${SOURCES[@]}"; do
  fetch "$p" || { echo "web: apt-get source $p failed for every version the archive lists" >&2; exit 1; }
done
src() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

cm() {  # cm SOURCE_DIR [cmake args...]: configure, build and install with emcmake
  local s=$1; shift
  emcmake cmake -S "$s" -B "$s/_web" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >&2
  cmake --build "$s/_web" -j "$jobs" >&2
  cmake --install "$s/_web" >&2
}

# zlib: its trimmed tarball builds with its own configure, not its CMake.
( cd "$(src zlib)" && emconfigure ./configure --static --prefix="$prefix" >&2 && emmake make -j "$jobs" libz.a >&2 &&
  emmake make install >&2 )

# freetype against that zlib (its bundled copy would duplicate inflate*).
cm "$(src freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON \
  -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

cm "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=ON -DSDL_THREADS=ON

# Pictures: PNG through the built-in stb decoder, SVG through the built-in nanosvg.
cm "$(src libsdl2-image)" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

cm "$(src libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"

# Sound: Ogg Vorbis through the built-in stb decoder, WAV; nothing else.
cm "$(src libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF

# SQLite: the amalgamation is generated from the source tree (needs tcl).
( cd "$(src sqlite3)" && ./configure >&2 && make sqlite3.c >&2 &&
  emcc -O2 -pthread -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL \
    -DSQLITE_DEFAULT_MEMSTATUS=0 >&2 &&
  emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h "$prefix/include/" )

rm -rf "$work"
touch "$prefix/.complete"
cd "$here"
echo "$prefix"

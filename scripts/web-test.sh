#!/usr/bin/env bash
# The web build's browser test (./test runs it after the desktop builds):
# builds the game for the web (./web --build-only), makes the desktop
# renderer's pictures of the same states with youhe-tool, and plays the page
# by touch in headless Chromium (tests/web/browser_test.mjs).
#   scripts/web-test.sh [YOUHE_TOOL]    (default: build/release/app/youhe-tool)
# Chromium, npm and ImageMagick come from Debian; puppeteer-core from the npm
# registry into the per-user web cache, like the web libraries.
set -euo pipefail
cd "$(dirname "$0")/.."
tool=${1:-build/release/app/youhe-tool}
[ -x "$tool" ] || { echo "web test: no $tool (build the release preset first)" >&2; exit 1; }
cache=${YOUHE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/youhe-web}
PUPPETEER_VERSION=24.43.1

need=()
for p in chromium imagemagick; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
# The machine's own npm (some Node.js packages carry one), else Debian's.
command -v npm >/dev/null 2>&1 || need+=(npm)
if [ ${#need[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "web test: installing ${need[*]}" >&2
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${need[@]}" >&2
fi
modules="$cache/node-puppeteer-$PUPPETEER_VERSION"
if [ ! -f "$modules/node_modules/puppeteer-core/package.json" ]; then
  mkdir -p "$modules"
  (cd "$modules" && npm install --no-audit --no-fund --loglevel=error "puppeteer-core@$PUPPETEER_VERSION" >&2)
fi

./web --build-only

out=build/web/test
rm -rf "$out"
mkdir -p "$out/ref"
# The desktop's pictures of the states the browser will reach.
"$tool" shot --template Splash --size 720x1600 --out "$out/ref/agreement.png" >/dev/null
"$tool" shot --template Title --size 720x1600 --out "$out/ref/title.png" >/dev/null
"$tool" shot --map 1000 --size 720x1600 --out "$out/ref/prologue.png" >/dev/null
YOUHE_NODE_MODULES="$modules/node_modules" node tests/web/browser_test.mjs build/web/site "$out" "$out/ref"

"""The art pipeline: from a generator's SVG source to the file the game loads.

A generator draws each sprite as an SVG document (svgkit.Svg). A sprite is
either

- *rendered* (the default): the source may use everything librsvg draws
  (Gaussian blur and other filters, masks, clip paths, blend modes, real
  <text> in an installed font); `rsvg-convert` renders it here, at build
  time, into `assets/sprites/<Atlas>/<name>.png` at its design size, or into
  `<name>@2x.png` at twice that size for a sprite marked `scale=2`. The
  source itself is not committed; the game never sees it.
- *vector*: the SVG itself is committed as `<name>.svg` and the game
  rasterises it at whatever size it draws it (the interface). Such a source
  must stay inside what the game's own SVG reader draws (check_svg.py).

The asset loader prefers `<name>.png`, then `<name>@2x.png`, then
`<name>.svg`, so a rendered picture always wins; `write()` removes the
other forms of a sprite anyway, so the folder says what the game shows.

Deterministic: the same source renders to the same bytes with one renderer
version. `compare()` allows a small tolerance for another version.
"""

import concurrent.futures
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")

RENDERER = "rsvg-convert"

# Typefaces for lettering inside pictures (all from Debian packages that
# scripts/install-deps.sh installs). Brush regular script for what a hand
# wrote with a brush (couplets, funeral strips, lanterns, talismans), the
# serif for what was carved or printed (plaques, tablets, newspapers), the
# sans for screens (the phone).
BRUSH = "AR PL UKai CN"
KAI = "LXGW WenKai"
SERIF = "Noto Serif CJK SC"
SANS = "Noto Sans CJK SC"


class Sprite:
    """One sprite a generator draws: where it goes and how it is made."""

    __slots__ = ("atlas", "name", "draw", "vector", "scale")

    def __init__(self, atlas, name, draw, vector=False, scale=1):
        if scale not in (1, 2):
            raise ValueError(f"{atlas}/{name}: scale must be 1 or 2, not {scale!r}")
        self.atlas, self.name, self.draw, self.vector, self.scale = atlas, name, draw, vector, scale

    @property
    def key(self):
        return f"{self.atlas}/{self.name}"

    def file_name(self):
        if self.vector:
            return self.name + ".svg"
        return self.name + (".png" if self.scale == 1 else "@2x.png")

    def path(self, root=SPRITES):
        return os.path.join(root, self.atlas, self.file_name())

    def other_forms(self, root=SPRITES):
        """The sprite's files in the forms it is not made in (stale)."""
        mine = self.file_name()
        names = (self.name + ".svg", self.name + ".png", self.name + "@2x.png")
        return [os.path.join(root, self.atlas, n) for n in names if n != mine]


class RenderError(RuntimeError):
    pass


def renderer_missing():
    """None when the renderer is installed, else what to do about it."""
    if shutil.which(RENDERER):
        return None
    return f"{RENDERER} is not installed: run scripts/install-deps.sh (Debian package librsvg2-bin)"


def render(svg_text, scale=1, what="sprite"):
    """PNG bytes of an SVG document rendered at `scale` times its size."""
    cmd = [RENDERER, "--format=png"]
    if scale != 1:
        cmd.append(f"--zoom={scale}")
    try:
        p = subprocess.run(cmd, input=svg_text.encode("utf-8"), capture_output=True, check=False)
    except FileNotFoundError:
        raise RenderError(renderer_missing()) from None
    if p.returncode != 0 or not p.stdout.startswith(b"\x89PNG"):
        raise RenderError(f"{what}: {RENDERER} failed ({p.returncode}): {p.stderr.decode('utf-8', 'replace').strip()}")
    return p.stdout


def make(sprite):
    """The bytes of the file a sprite is committed as."""
    svg = sprite.draw()
    text = svg.text() if hasattr(svg, "text") else svg
    if sprite.vector:
        return text.encode("utf-8")
    return render(text, sprite.scale, sprite.key)


def make_all(sprites, jobs=None):
    """{key: bytes} for every sprite, rendering in parallel (the renderer is
    a separate process, so threads are enough)."""
    sprites = list(sprites)
    jobs = jobs or min(6, os.cpu_count() or 2)
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        return dict(zip((s.key for s in sprites), pool.map(make, sprites)))


def write(sprites, root=SPRITES, jobs=None):
    """Draws, renders and writes every sprite; a file that would not change
    is left alone. Returns (written, unchanged, removed) counts."""
    sprites = list(sprites)
    made = make_all(sprites, jobs)
    written = unchanged = removed = 0
    for s in sprites:
        path = s.path(root)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        data = made[s.key]
        if os.path.exists(path):
            with open(path, "rb") as f:
                if f.read() == data:
                    unchanged += 1
                    data = None
        if data is not None:
            with open(path, "wb") as f:
                f.write(data)
            written += 1
        for other in s.other_forms(root):
            if os.path.exists(other):
                os.remove(other)
                removed += 1
    return written, unchanged, removed


# --- comparing pictures --------------------------------------------------------

# A committed picture matches a fresh rendering when both have the same size
# and the per-channel difference is small: at most MEAN_TOLERANCE on average
# over all channels of all pixels, and no more than OUTLIER_SHARE of the
# pixels differ by more than PIXEL_TOLERANCE in any channel. With the
# renderer version the project installs the bytes are identical; the
# tolerance is for another librsvg or font build that moves an antialiased
# edge or rounds a blur differently, and is far below any real change to a
# drawing (moving an object, changing a colour, a different seed of grain).
MEAN_TOLERANCE = 1.0
PIXEL_TOLERANCE = 24
OUTLIER_SHARE = 0.002


def _image(data):
    import io
    from PIL import Image
    im = Image.open(io.BytesIO(data))
    im.load()
    return im.convert("RGBA")


def compare(a, b):
    """None when PNG bytes a and b match within the tolerance, else why not."""
    if a == b:
        return None
    from PIL import ImageChops
    ia, ib = _image(a), _image(b)
    if ia.size != ib.size:
        return f"size {ia.size[0]}x{ia.size[1]} != {ib.size[0]}x{ib.size[1]}"
    diff = ImageChops.difference(ia, ib)
    n = ia.size[0] * ia.size[1]
    total = 0
    for band in diff.split():
        hist = band.histogram()
        total += sum(i * c for i, c in enumerate(hist))
    mean = total / (4 * n)
    # A pixel is an outlier when its largest channel difference is over the bound.
    worst = diff.split()
    peak = ImageChops.lighter(ImageChops.lighter(worst[0], worst[1]), ImageChops.lighter(worst[2], worst[3]))
    outliers = sum(peak.histogram()[PIXEL_TOLERANCE + 1:])
    if mean <= MEAN_TOLERANCE and outliers <= OUTLIER_SHARE * n:
        return None
    return f"differs: mean {mean:.2f}/255 per channel, {outliers} of {n} pixels off by more than {PIXEL_TOLERANCE}"


def need_pil():
    """Re-runs this script under Debian's Python when the current one lacks
    PIL or fontTools (python3-pil and python3-fonttools are installed there
    by scripts/install-deps.sh)."""
    try:
        import PIL  # noqa: F401
        import fontTools  # noqa: F401
        return
    except ImportError:
        pass
    system = "/usr/bin/python3"
    if os.path.exists(system) and os.path.realpath(sys.executable) != os.path.realpath(system):
        os.execv(system, [system] + sys.argv)
    sys.exit("this needs PIL and fontTools: run scripts/install-deps.sh (Debian packages python3-pil, python3-fonttools)")

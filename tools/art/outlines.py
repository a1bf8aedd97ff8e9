"""Lettering as outlines: the glyphs of an installed typeface turned into SVG
paths, for vector sprites (the interface), which the game's own SVG reader
draws without any <text>. Rendered sprites use <text> (svgkit.lettering).

    d = outlines.path("幽河", outlines.BRUSH_FILE, 240, x, y, vertical=True)
    s.path(d, fill=BONE)

Needs fontTools (Debian python3-fonttools, installed by
scripts/install-deps.sh for Debian's /usr/bin/python3).
"""

import functools
import threading

from svgkit import fmt

# (file, face index) of the typefaces pipeline.py names.
BRUSH_FILE = ("/usr/share/fonts/truetype/arphic/ukai.ttc", 0)          # AR PL UKai CN
SERIF_BOLD_FILE = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 2)  # Noto Serif CJK SC Bold


# The fonts decode glyphs lazily and are not safe to share between the
# pipeline's drawing threads.
_LOCK = threading.RLock()


@functools.lru_cache(maxsize=None)
def _font(face):
    from fontTools.ttLib import TTFont
    path, index = face
    f = TTFont(path, fontNumber=index, lazy=True)
    return f, f.getGlyphSet(), f.getBestCmap(), f["head"].unitsPerEm


class _Collect:
    """A pen that writes SVG path commands, transformed to the page."""

    def __init__(self, x, y, k):
        self.x, self.y, self.k, self.out = x, y, k, []

    def _p(self, pt):
        return f"{fmt(self.x + pt[0] * self.k)},{fmt(self.y - pt[1] * self.k)}"

    def moveTo(self, p):
        self.out.append("M" + self._p(p))

    def lineTo(self, p):
        self.out.append("L" + self._p(p))

    def curveTo(self, *pts):
        while len(pts) > 3:  # a TrueType run with several off-curve points: split as cubics
            pts = pts[:3]
        self.out.append("C" + " ".join(self._p(p) for p in pts))

    def qCurveTo(self, *pts):
        # implied on-curve points between consecutive off-curve ones
        pts = list(pts)
        if pts[-1] is None:
            pts.pop()
        for i in range(len(pts) - 1):
            c = pts[i]
            end = pts[i + 1] if i == len(pts) - 2 else ((pts[i][0] + pts[i + 1][0]) / 2, (pts[i][1] + pts[i + 1][1]) / 2)
            self.out.append("Q" + self._p(c) + " " + self._p(end))

    def closePath(self):
        self.out.append("Z")

    def endPath(self):
        pass

    def addComponent(self, name, transform):
        raise NotImplementedError  # drawn through a decomposing pen below


def path(text, face, size, x, y, vertical=False, spacing=1.0):
    """SVG path data of `text` set at `size` design pixels. Horizontal: (x, y)
    is the start of the baseline. Vertical: x is the column's centre and y
    the top of the first character."""
    with _LOCK:
        return _path(text, face, size, x, y, vertical, spacing)


def _path(text, face, size, x, y, vertical, spacing):
    from fontTools.pens.recordingPen import DecomposingRecordingPen
    font, glyphs, cmap, upm = _font(face)
    k = size / upm
    out = []
    pen_x, pen_y = x, y
    for ch in text:
        name = cmap.get(ord(ch))
        if name is None:
            raise ValueError(f"{face[0]} has no glyph for {ch!r}")
        g = glyphs[name]
        rec = DecomposingRecordingPen(glyphs)
        g.draw(rec)
        if vertical:
            ox, oy = pen_x - g.width * k / 2, pen_y + size * 0.88
        else:
            ox, oy = pen_x, pen_y
        c = _Collect(ox, oy, k)
        rec.replay(c)
        out.extend(c.out)
        if vertical:
            pen_y += size * spacing
        else:
            pen_x += g.width * k * spacing
    return "".join(out)


def width(text, face, size):
    with _LOCK:
        font, glyphs, cmap, upm = _font(face)
        return sum(glyphs[cmap[ord(ch)]].width for ch in text) * size / upm

"""Small SVG writer for the game's art generators.

A rendered sprite's source may use everything librsvg draws (filters, masks,
clip paths, blend modes, <text>): `filter`, `blur`, `grain` and `lettering`
below write the common pieces. A vector sprite (the interface, drawn by the
game's own SVG reader) must keep to paths, rects, circles, ellipses,
polylines, strokes with caps/joins/dashes, fill and stop opacity, radial
gradients and user-space linear gradients, even-odd fill and transforms;
check_svg.py refuses the rest. See docs/art.md.

Output is deterministic: coordinates are rounded, random choices come from a
generator seeded by a string, and attribute order is fixed.
"""

import math
import random


def fmt(v):
    """Shortest stable text for a coordinate (one decimal place)."""
    r = round(float(v), 1)
    if r == int(r):
        return str(int(r))
    return f"{r:.1f}"


def rng(seed):
    # String seeds hash the same way in every Python 3 process.
    return random.Random("youhe:" + seed)


def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = fmt(v)
        out.append(f'{name}="{v}"')
    return (" " + " ".join(out)) if out else ""


class Svg:
    """One sprite: a canvas size, gradient definitions and a body.

    `prefix` keeps gradient ids unique when several sprites are composed into
    one preview file.
    """

    def __init__(self, w, h, prefix="g"):
        self.w, self.h = w, h
        self.prefix = prefix
        self.defs = []
        self.body = []
        self._n = 0

    def _id(self):
        self._n += 1
        return f"{self.prefix}{self._n}"

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            out.append(f'<stop offset="{fmt(off * 100)}%" stop-color="{col}" stop-opacity="{fmt(op) if op != 1 else 1}"/>')
        return "".join(out)

    def lin(self, x1, y1, x2, y2, stops):
        """Linear gradient in user space (the only form the loader honours)."""
        i = self._id()
        self.defs.append(
            f'<linearGradient id="{i}" gradientUnits="userSpaceOnUse" x1="{fmt(x1)}" y1="{fmt(y1)}" '
            f'x2="{fmt(x2)}" y2="{fmt(y2)}">{self._stops(stops)}</linearGradient>')
        return f"url(#{i})"

    def rad(self, cx, cy, r, stops, fx=None, fy=None):
        i = self._id()
        fxy = ""
        if fx is not None:
            fxy = f' fx="{fmt(fx)}" fy="{fmt(fy)}"'
        self.defs.append(
            f'<radialGradient id="{i}" gradientUnits="userSpaceOnUse" cx="{fmt(cx)}" cy="{fmt(cy)}" '
            f'r="{fmt(r)}"{fxy}>{self._stops(stops)}</radialGradient>')
        return f"url(#{i})"

    # --- filters and lettering (rendered sprites only) ---------------------
    def filter(self, body, region=(-0.5, -0.5, 2, 2), user_space=False):
        """Defines a <filter> with the given primitives; returns its url().
        `region` is (x, y, w, h), in fractions of the element's box, or in
        user space when `user_space`."""
        i = self._id()
        x, y, w, h = region
        units = ' filterUnits="userSpaceOnUse"' if user_space else ""
        self.defs.append(f'<filter id="{i}"{units} x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" '
                         f'color-interpolation-filters="sRGB">{body}</filter>')
        return f"url(#{i})"

    def blur(self, std):
        """A Gaussian blur of `std` design pixels (soft light, fog, shadow)."""
        return self.filter(f'<feGaussianBlur stdDeviation="{fmt(std)}"/>', (-1, -1, 3, 3))

    def grain(self, seed, frequency=0.9, octaves=2, strength=0.08, x=0, y=0, w=None, h=None, blend="overlay"):
        """Film grain over a region (default the whole canvas): fractal noise
        laid on with a blend mode at `strength`. `seed` is an integer."""
        w = self.w if w is None else w
        h = self.h if h is None else h
        f = self.filter(f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="{octaves}" '
                        f'seed="{int(seed)}" stitchTiles="stitch"/>'
                        '<feColorMatrix type="saturate" values="0"/>', (x, y, w, h), user_space=True)
        self.add(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" filter="{f}" '
                 f'opacity="{fmt(strength) if strength < 1 else 1}" style="mix-blend-mode:{blend}"/>')

    def lettering(self, x, y, text, family, size, fill="#15181d", vertical=False, anchor="middle", weight=None,
                  spacing=None, **kw):
        """Real text, set in an installed font (pipeline.BRUSH, KAI, SERIF,
        SANS). `vertical` writes top to bottom from (x, y)."""
        esc = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
        extra = dict(kw)
        if vertical:
            extra["writing_mode"] = "tb"
            extra["glyph_orientation_vertical"] = "0"
        if weight:
            extra["font_weight"] = weight
        if spacing is not None:
            extra["letter_spacing"] = fmt(spacing)
        self.add(f'<text x="{fmt(x)}" y="{fmt(y)}" font-family="{family}" font-size="{fmt(size)}" fill="{fill}" '
                 f'text-anchor="{anchor}"{_attrs(extra)}>{esc}</text>')

    # --- elements -------------------------------------------------------
    def add(self, s):
        self.body.append(s)

    def path(self, d, **kw):
        self.add(f'<path d="{d}"{_attrs(kw)}/>')

    def rect(self, x, y, w, h, **kw):
        self.add(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{_attrs(kw)}/>')

    def circle(self, cx, cy, r, **kw):
        self.add(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"{_attrs(kw)}/>')

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}"{_attrs(kw)}/>')

    def polyline(self, pts, **kw):
        p = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
        self.add(f'<polyline points="{p}"{_attrs(kw)}/>')

    def begin(self, **kw):
        self.add(f"<g{_attrs(kw)}>")

    def end(self):
        self.add("</g>")

    def inner(self):
        """Defs and body, for composing into another file."""
        d = ("<defs>" + "".join(self.defs) + "</defs>\n") if self.defs else ""
        return d + "\n".join(self.body)

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n{self.inner()}\n</svg>\n')


# --- path helpers -------------------------------------------------------

def smooth_closed(pts):
    """Closed Catmull-Rom curve through pts as cubic Beziers."""
    n = len(pts)
    d = [f"M{fmt(pts[0][0])},{fmt(pts[0][1])}"]
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{fmt(c1[0])},{fmt(c1[1])} {fmt(c2[0])},{fmt(c2[1])} {fmt(p2[0])},{fmt(p2[1])}")
    return "".join(d) + "Z"


def smooth_open(pts):
    n = len(pts)
    d = [f"M{fmt(pts[0][0])},{fmt(pts[0][1])}"]
    for i in range(n - 1):
        p0 = pts[i - 1] if i > 0 else pts[i]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[i + 2] if i + 2 < n else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{fmt(c1[0])},{fmt(c1[1])} {fmt(c2[0])},{fmt(c2[1])} {fmt(p2[0])},{fmt(p2[1])}")
    return "".join(d)


def blob(r, cx, cy, rx, ry, jitter=0.18, n=9, rot=0.0):
    """Irregular soft shape: the unit of ink wash and paper fibre."""
    pts = []
    for i in range(n):
        a = rot + 2 * math.pi * i / n
        k = 1 + r.uniform(-jitter, jitter)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return smooth_closed(pts)


def poly(pts, close=True):
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
    return d + ("Z" if close else "")


def rounded_rect(x, y, w, h, r):
    return (f"M{fmt(x + r)},{fmt(y)} H{fmt(x + w - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w)},{fmt(y + r)} "
            f"V{fmt(y + h - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w - r)},{fmt(y + h)} H{fmt(x + r)} "
            f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x)},{fmt(y + h - r)} V{fmt(y + r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + r)},{fmt(y)}Z")


def _interp(pts, steps):
    """Sample a Catmull-Rom spine through pts."""
    if len(pts) == 2:
        (x0, y0), (x1, y1) = pts
        return [(x0 + (x1 - x0) * t / steps, y0 + (y1 - y0) * t / steps) for t in range(steps + 1)]
    out = []
    n = len(pts)
    seg = max(2, steps // (n - 1))
    for i in range(n - 1):
        p0 = pts[i - 1] if i > 0 else pts[i]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[i + 2] if i + 2 < n else p2
        for s in range(seg):
            t = s / seg
            t2, t3 = t * t, t * t * t
            x = 0.5 * (2 * p1[0] + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2
                       + (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * (2 * p1[1] + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2
                       + (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append((x, y))
    out.append(pts[-1])
    return out


def brush(pts, width, press=(0.55, 1.0, 0.8, 0.35), steps=24):
    """A tapered brush stroke along a spine, as one filled outline.

    `press` is the stroke's width profile from start to end (fractions of
    `width`), so a stroke can land heavy and lift off thin like a real brush.
    """
    sp = _interp(pts, steps)
    m = len(sp)
    left, right = [], []
    for i, (x, y) in enumerate(sp):
        a = sp[max(0, i - 1)]
        b = sp[min(m - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        t = i / (m - 1)
        # piecewise-linear width profile
        k = t * (len(press) - 1)
        j = min(int(k), len(press) - 2)
        w = (press[j] + (press[j + 1] - press[j]) * (k - j)) * width / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    outline = left + right[::-1]
    return smooth_closed(outline)


def star_points(cx, cy, r_out, r_in, n, rot=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = rot + math.pi * i / n
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts

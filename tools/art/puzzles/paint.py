"""Painted finish for the rendered sprites: real lettering in an installed
typeface, soft light, blur, paper, wood and plaster texture, grain, ragged
ink edges and vignettes.

Everything here writes SVG that the art pipeline renders at build time
(filters, <text> and masks are fine there); none of it is for the game's own
SVG reader. Each helper takes the sprite's svgkit.Svg and adds to it; the
filters a sprite uses are defined once per sprite.

    import paint as pt
    pt.paper(s, 20, 20, 300, 400, "note")
    pt.text(s, 170, 120, "八点半开映", 30, pt.INK, font=pt.HAND)
    pt.glow(s, 200, 300, 120, pt.AMBER, 0.5)
    pt.grain(s, 0, 0, s.w, s.h, "note")
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
if ART not in sys.path:
    sys.path.insert(0, ART)

from svgkit import fmt, rng  # noqa: E402

try:  # the pipeline names the typefaces it installs; fall back to the same names
    from pipeline import BRUSH, KAI, SANS, SERIF  # noqa: E402
except ImportError:  # pragma: no cover - before the pipeline module exists
    BRUSH, KAI, SERIF, SANS = "AR PL UKai CN", "LXGW WenKai", "Noto Serif CJK SC", "Noto Sans CJK SC"

# What each kind of writing is set in: a brush for what was painted with one
# (couplets, labels, the sister's scrawl), the mother's and father's pen hand,
# print for newspapers and tablets, the phone's screen face.
HAND = KAI
PRINT = SERIF
SCREEN = SANS

INK = "#15181d"
INK_BROWN = "#2a2119"
BONE = "#ece2c8"
PAPER = "#d8c9a6"
PAPER2 = "#b9a57d"
PAPER3 = "#8a7654"
GOLD = "#a88a55"
VERM = "#b8322a"
VERM2 = "#7a1e19"
AMBER = "#e8993d"
GLOW = "#f4cb72"
BLOOD = "#5a1513"


def _rgb(color):
    """(r, g, b) in 0..1 of a #rgb or #rrggbb colour."""
    c = color.lstrip("#")
    if len(c) == 3:
        c = "".join(ch * 2 for ch in c)
    return tuple(int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))


def _cache(s):
    c = getattr(s, "_paint", None)
    if c is None:
        c = {}
        s._paint = c
    return c


def _esc(t):
    return t.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def define(s, key, make):
    """Adds a definition once per sprite; `make(id)` gives its markup."""
    c = _cache(s)
    if key not in c:
        i = s._id()
        s.defs.append(make(i))
        c[key] = i
    return c[key]


def filt(s, key, body, region=(-0.3, -0.3, 1.6, 1.6)):
    """A filter made of `body` primitives; returns its url()."""
    x, y, w, h = region
    i = define(s, "f:" + key, lambda i: (f'<filter id="{i}" x="{x}" y="{y}" width="{w}" height="{h}" '
                                         f'color-interpolation-filters="sRGB">{body}</filter>'))
    return f"url(#{i})"


def blur(s, std):
    """A Gaussian blur of `std` pixels."""
    return filt(s, f"blur{std}", f'<feGaussianBlur stdDeviation="{fmt(std)}"/>', (-1, -1, 3, 3))


def rough(s, scale=6, freq=0.04, seed=1):
    """Ragged edges: the shape is pushed about by noise, as ink bleeds into
    paper or a plaster wall crumbles."""
    return filt(s, f"rough{scale}:{freq}:{seed}",
                f'<feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="3" seed="{seed}" result="n"/>'
                f'<feDisplacementMap in="SourceGraphic" in2="n" scale="{fmt(scale)}" xChannelSelector="R" '
                f'yChannelSelector="G"/>')


def soft_rough(s, std=2, scale=8, freq=0.05, seed=1):
    """A wet-ink edge: ragged, then softened."""
    return filt(s, f"softrough{std}:{scale}:{freq}:{seed}",
                f'<feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="3" seed="{seed}" result="n"/>'
                f'<feDisplacementMap in="SourceGraphic" in2="n" scale="{fmt(scale)}" xChannelSelector="R" '
                f'yChannelSelector="G" result="d"/><feGaussianBlur in="d" stdDeviation="{fmt(std)}"/>')


def _noise_rect(s, x, y, w, h, key, body, opacity=1.0, blend=None):
    f = filt(s, key, body, (0, 0, 1, 1))
    style = f' style="mix-blend-mode:{blend}"' if blend else ""
    s.add(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" fill="#000" filter="{f}" '
          f'opacity="{fmt(opacity)}"{style}/>')


def _seed(seed):
    return rng(str(seed)).randint(1, 9999)


def grain(s, x, y, w, h, seed, amount=0.12, freq=0.9, light=0.5):
    """Film and paper grain: dark and light specks over the area."""
    n = _seed(seed)
    # dark specks
    _noise_rect(s, x, y, w, h, f"grain{n}:{freq}",
                f'<feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="2" seed="{n}"/>'
                f'<feColorMatrix type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  -2.2 0 0 0 1.25"/>'
                f'<feComposite operator="in" in2="SourceGraphic"/>', amount)
    if light:
        _noise_rect(s, x, y, w, h, f"grainl{n}:{freq}",
                    f'<feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="2" seed="{n + 7}"/>'
                    f'<feColorMatrix type="matrix" values="0 0 0 0 1  0 0 0 0 0.96  0 0 0 0 0.88  2.2 0 0 0 -1.25"/>'
                    f'<feComposite operator="in" in2="SourceGraphic"/>', amount * light)


def mottle(s, x, y, w, h, seed, color="#3a2a14", amount=0.3, freq=0.012, octaves=3, key=""):
    """Large soft stains: water marks on paper, damp on plaster, the wash
    of an ink painting."""
    n = _seed(seed)
    r, g, b = _rgb(color)
    _noise_rect(s, x, y, w, h, f"mottle{n}:{freq}:{color}{key}",
                f'<feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="{octaves}" seed="{n}"/>'
                f'<feColorMatrix type="matrix" values="0 0 0 0 {r:.3f}  0 0 0 0 {g:.3f}  0 0 0 0 {b:.3f}  '
                f'2.6 0 0 0 -1.1"/>', amount)


def fibres(s, x, y, w, h, seed, color="#6f5a36", amount=0.35):
    """Long paper fibres: noise stretched along the sheet."""
    n = _seed(seed)
    r, g, b = _rgb(color)
    _noise_rect(s, x, y, w, h, f"fibre{n}:{color}",
                f'<feTurbulence type="fractalNoise" baseFrequency="0.02 0.35" numOctaves="2" seed="{n}"/>'
                f'<feColorMatrix type="matrix" values="0 0 0 0 {r:.3f}  0 0 0 0 {g:.3f}  0 0 0 0 {b:.3f}  '
                f'0 3.2 0 0 -1.9"/>', amount)


def wood_grain(s, x, y, w, h, seed, color="#000", amount=0.45, vertical=False, freq=0.12):
    """Grain of a plank: dark lines running along it."""
    n = _seed(seed)
    r, g, b = _rgb(color)
    bf = f"{freq} 0.006" if vertical else f"0.006 {freq}"
    _noise_rect(s, x, y, w, h, f"wood{n}:{vertical}:{color}:{freq}",
                f'<feTurbulence type="fractalNoise" baseFrequency="{bf}" numOctaves="3" seed="{n}"/>'
                f'<feColorMatrix type="matrix" values="0 0 0 0 {r:.3f}  0 0 0 0 {g:.3f}  0 0 0 0 {b:.3f}  '
                f'3.4 0 0 0 -1.5"/>', amount)


def clip(s, d):
    """A clip path from path data; returns its url() for clip-path=."""
    i = define(s, "clip:" + d, lambda i: f'<clipPath id="{i}"><path d="{d}"/></clipPath>')
    return f"url(#{i})"


def clip_rect(s, x, y, w, h, r=0):
    d = (f"M{fmt(x + r)},{fmt(y)} H{fmt(x + w - r)} Q{fmt(x + w)},{fmt(y)} {fmt(x + w)},{fmt(y + r)} V{fmt(y + h - r)} "
         f"Q{fmt(x + w)},{fmt(y + h)} {fmt(x + w - r)},{fmt(y + h)} H{fmt(x + r)} Q{fmt(x)},{fmt(y + h)} {fmt(x)},{fmt(y + h - r)} "
         f"V{fmt(y + r)} Q{fmt(x)},{fmt(y)} {fmt(x + r)},{fmt(y)}Z")
    return clip(s, d)


def paper(s, x, y, w, h, seed, base=PAPER, edge=0.55, stain=0.35, r=0, burn="#5a3f1c"):
    """A sheet of old paper: a warm ground lit in the middle, water stains,
    fibres, grain and edges browned with age."""
    s.begin(clip_path=clip_rect(s, x, y, w, h, r))
    s.rect(x, y, w, h, fill=s.rad(x + w * 0.45, y + h * 0.4, max(w, h) * 0.75,
                                  [(0, base), (0.7, base), (1, PAPER2)]))
    mottle(s, x, y, w, h, f"{seed}:stain", "#7a5a2a", stain, 0.008 + 2.0 / max(w, h))
    fibres(s, x, y, w, h, f"{seed}:fibre", "#8a7654", 0.25)
    grain(s, x, y, w, h, f"{seed}:grain", 0.10, 1.1, 0.4)
    if edge:
        sw = max(6, min(w, h) * 0.08)
        s.rect(x, y, w, h, fill="none", stroke=burn, stroke_width=fmt(sw * 2), stroke_opacity=fmt(edge),
               filter=soft_rough(s, sw * 0.45, sw * 0.8, 0.05, _seed(seed) % 90 + 1))
    s.end()


def glow(s, cx, cy, r, color=AMBER, op=0.5, squash=1.0):
    """Soft light: a blurred disc, no hard edge anywhere."""
    s.ellipse(cx, cy, r * 0.55, r * 0.55 * squash, fill=color, fill_opacity=fmt(op), filter=blur(s, r * 0.28))


def light_cone(s, x0, y0, x1, y1, spread0, spread1, color="#d8d0b4", op=0.15, soft=20):
    """A beam from (x0, y0) widening to (x1, y1): window light, a lamp on a
    table, the projector's throw."""
    ang = math.atan2(y1 - y0, x1 - x0) + math.pi / 2
    cx, cy = math.cos(ang), math.sin(ang)
    pts = [(x0 + cx * spread0, y0 + cy * spread0), (x1 + cx * spread1, y1 + cy * spread1),
           (x1 - cx * spread1, y1 - cy * spread1), (x0 - cx * spread0, y0 - cy * spread0)]
    d = "M" + " L".join(f"{fmt(a)},{fmt(b)}" for a, b in pts) + "Z"
    s.path(d, fill=s.lin(x0, y0, x1, y1, [(0, color, op), (1, color, 0)]), filter=blur(s, soft))


def vignette(s, w, h, strength=0.7, color="#000", x=0, y=0, inner=0.45):
    s.rect(x, y, w, h, fill=s.rad(x + w / 2, y + h / 2, math.hypot(w, h) / 2,
                                  [(0, color, 0), (inner, color, 0), (1, color, strength)]))


def shade(s, d, top=0.0, bottom=0.45, y0=0, y1=100, color="#000", left=None):
    """Darkens a shape from top to bottom (or left to right) to model it."""
    if left is None:
        s.path(d, fill=s.lin(0, y0, 0, y1, [(0, color, top), (1, color, bottom)]))
    else:
        s.path(d, fill=s.lin(y0, 0, y1, 0, [(0, color, top), (1, color, bottom)]))


def text(s, x, y, t, size, fill=INK, font=HAND, anchor="middle", op=1.0, weight=None, spacing=0, rotate=0,
         soft=0, stroke=None, stroke_width=0, ink=False):
    """One line of real lettering with its baseline at y.

    `ink` lets the letters bleed a little into paper (a hand with a wet
    pen); `soft` blurs them (writing seen through fog or frost)."""
    attrs = [f'x="{fmt(x)}"', f'y="{fmt(y)}"', f'font-family="{font}"', f'font-size="{fmt(size)}"',
             f'fill="{fill}"', f'text-anchor="{anchor}"']
    if op != 1:
        attrs.append(f'fill-opacity="{fmt(op)}"')
    if weight:
        attrs.append(f'font-weight="{weight}"')
    if spacing:
        attrs.append(f'letter-spacing="{fmt(spacing)}"')
    if rotate:
        attrs.append(f'transform="rotate({fmt(rotate)} {fmt(x)} {fmt(y)})"')
    if stroke:
        attrs.append(f'stroke="{stroke}" stroke-width="{fmt(stroke_width)}" paint-order="stroke"')
    if soft:
        attrs.append(f'filter="{blur(s, soft)}"')
    elif ink:
        attrs.append(f'filter="{rough(s, max(1.2, size * 0.05), 0.35, 3)}"')
    s.add(f'<text {" ".join(attrs)}>{_esc(t)}</text>')


def vtext(s, x, y, t, size, fill=INK, font=HAND, gap=1.08, op=1.0, ink=False, soft=0, weight=None):
    """A column of characters read top to bottom, centred on x, the first
    character's top at y. Punctuation sits at the upper right as in
    vertical writing."""
    yy = y + size * 0.88
    for ch in t:
        if ch in "，。、":
            text(s, x + size * 0.32, yy - size * 0.55, ch, size, fill, font, "middle", op, weight, ink=ink, soft=soft)
            yy += size * 0.5
            continue
        text(s, x, yy, ch, size, fill, font, "middle", op, weight, ink=ink, soft=soft)
        yy += size * gap


def lines(s, x, y, rows, size, fill=INK, font=HAND, gap=1.6, anchor="start", op=1.0, ink=False, jitter=0, seed="l",
          rotate=0):
    """Several lines of writing, the first baseline at y; a hand's lines
    wander by up to `jitter` pixels."""
    g = rng("lines:" + seed)
    for i, row in enumerate(rows):
        dx = g.uniform(-jitter, jitter) if jitter else 0
        dy = g.uniform(-jitter * 0.4, jitter * 0.4) if jitter else 0
        rr = rotate + (g.uniform(-0.6, 0.6) if jitter else 0)
        text(s, x + dx, y + i * size * gap + dy, row, size, fill, font, anchor, op, ink=ink, rotate=rr)


def seal(s, cx, cy, size, chars, color=VERM, op=0.85, seed="seal"):
    """A square red seal carved with real characters (two or four)."""
    s.begin(filter=rough(s, 2.5, 0.18, _seed(seed) % 50 + 1), opacity=fmt(op))
    h = size / 2
    s.rect(cx - h, cy - h, size, size, rx=fmt(size * 0.08), fill=color)
    s.rect(cx - h + size * 0.07, cy - h + size * 0.07, size * 0.86, size * 0.86, rx=fmt(size * 0.05), fill="none",
           stroke=BONE, stroke_width=fmt(size * 0.035), stroke_opacity=0.85)
    if len(chars) == 1:
        text(s, cx, cy + size * 0.27, chars, size * 0.66, BONE, PRINT, weight="bold")
    elif len(chars) == 2:
        vtext(s, cx, cy - h + size * 0.09, chars, size * 0.40, BONE, PRINT, gap=1.0, weight="bold")
    else:
        q = size * 0.40
        vtext(s, cx + q * 0.52, cy - h + size * 0.08, chars[:2], q, BONE, PRINT, gap=1.0, weight="bold")
        vtext(s, cx - q * 0.52, cy - h + size * 0.08, chars[2:4], q, BONE, PRINT, gap=1.0, weight="bold")
    s.end()


def wash(s, d, color, op=0.5, std=6, rough_scale=10, seed=1):
    """A shape laid on as an ink wash: ragged and soft at its edge."""
    s.path(d, fill=color, fill_opacity=fmt(op), filter=soft_rough(s, std, rough_scale, 0.03, seed))


def fog(s, x, y, w, h, seed, color="#6b7480", amount=0.35, freq=0.006):
    """Drifting mist: large soft noise, lighter than the ground."""
    mottle(s, x, y, w, h, f"{seed}:fog", color, amount, freq, 4, key="fog")


def pressed(s, seed=5, scale=10):
    """A print pressed onto paper by a wet hand or a stamp: ragged at the
    edge and patchy inside where the paper took less."""
    n = _seed(seed)
    return filt(s, f"pressed{n}:{scale}",
                f'<feTurbulence type="fractalNoise" baseFrequency="0.06" numOctaves="3" seed="{n}" result="n"/>'
                f'<feDisplacementMap in="SourceGraphic" in2="n" scale="{fmt(scale)}" xChannelSelector="R" '
                f'yChannelSelector="G" result="d"/>'
                f'<feTurbulence type="fractalNoise" baseFrequency="0.07" numOctaves="4" seed="{n + 3}" result="m"/>'
                f'<feColorMatrix in="m" type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 -1.9 1.75" result="ma"/>'
                f'<feComposite in="d" in2="ma" operator="in"/>')


def finish(s, grain=0.10, wash=0.22, lights=(), vignette=0.0, seed="finish"):
    """Gives a whole sprite the painted finish, after it is drawn: lamp
    light laid over it (`lights`: (x, y, radius, colour, strength)), then
    film grain and a mottled wash of ink, both only where the sprite is
    opaque (a cut-out prop gets texture on itself, never a box round it),
    and for a full picture a vignette."""
    for x, y, r, col, op in lights:
        glow(s, x, y, r, col, op)
    if vignette:
        vignette_(s, vignette)
    n = _seed(seed)
    f = filt(s, f"finish{n}:{grain}:{wash}",
             f'<feTurbulence type="fractalNoise" baseFrequency="0.9" numOctaves="2" seed="{n}" result="n"/>'
             f'<feColorMatrix in="n" type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  {-2.2 * grain * 4:.3f} 0 0 0 {1.25 * grain * 4:.3f}" result="dk"/>'
             f'<feComposite in="dk" in2="SourceAlpha" operator="in" result="dkin"/>'
             f'<feTurbulence type="fractalNoise" baseFrequency="0.012" numOctaves="3" seed="{n + 1}" result="m"/>'
             f'<feColorMatrix in="m" type="matrix" values="0 0 0 0 0.05  0 0 0 0 0.04  0 0 0 0 0.03  {2.6 * wash:.3f} 0 0 0 {-1.1 * wash:.3f}" result="mt"/>'
             f'<feComposite in="mt" in2="SourceAlpha" operator="in" result="mtin"/>'
             f'<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="mtin"/><feMergeNode in="dkin"/></feMerge>',
             (0, 0, 1, 1))
    s.body.insert(0, f'<g filter="{f}">')
    s.body.append("</g>")
    return s


def vignette_(s, strength):
    vignette(s, s.w, s.h, strength)


def finished(draw, **kw):
    """`draw` with finish(**kw) applied to what it returns."""
    def made():
        return finish(draw(), **kw)
    return made

"""The painted finish of chapter one's maps and light layers.

A map's setting and furniture (maps.py, furniture.py) are laid as flat ink
shapes; this module turns them into a painting through the renderer's
filters:

- `scene_begin/scene_end` wrap the whole setting: a slow turbulence pushes
  every edge a few pixels (a brush, not a ruler), and a tone curve lifts the
  blacks into blue-grey ink so the dark still has depth and reads on a
  phone (the room's `lift`).
- `wash` lays paper-and-ink texture over it (mottled washes and fibre),
  `fog` drifting blurred mist, `grain` film grain and `vignette` a soft burnt
  edge.
- `light_pool` is light falling on something: a blurred pool of the room's
  light, brightest on the object and fading over its surroundings, with a
  soft dark ring of shadow beyond, so a tappable thing stands out from what
  is around it.

Each room has one warm accent (LOOKS), the colour of its one real light.
"""

from make_ui import AMBER, GLOW
from svgkit import fmt, rng

W, H = 720, 1600

MOON = "#b8c4cc"      # cold paper light of the moon
PAPER_LIGHT = "#d8d0b4"

EMBER = "#e07a3a"
CANDLE = "#f0b25a"
VERMILION = "#c8402e"


class Look:
    """A room's finish: how much its blacks lift, its accent, its fog and
    its key lights as (x, y, radius, colour, strength, squash)."""

    def __init__(self, lift=0.68, tint=(1.0, 1.0, 1.08), accent=AMBER, fog=(), lights=(), wash=0.22, seed=1,
                 object_light=PAPER_LIGHT, pool=0.18, shade=0.4, ambient="#4a525e", falls=(), shafts=()):
        self.lift, self.tint, self.accent, self.fog, self.lights, self.wash, self.seed = lift, tint, accent, fog, lights, wash, seed
        self.object_light, self.pool, self.shade = object_light, pool, shade
        # The light map: the room's ambient colour (how much of the painted
        # setting shows in the dark) and where light falls, as (x, y, rx, ry,
        # colour, strength).
        self.ambient, self.falls = ambient, list(falls)
        # Shafts of light through a window or from a lamp, as four corners,
        # a colour and a strength: they light what they cross and show faintly
        # in the air.
        self.shafts = list(shafts)


def scene_begin(s, look, displace=5.0):
    """Starts the group everything of the setting is drawn in."""
    r, g, b = look.tint
    e = look.lift
    body = (f'<feTurbulence type="fractalNoise" baseFrequency="0.011 0.017" numOctaves="3" seed="{look.seed}" result="t"/>'
            f'<feDisplacementMap in="SourceGraphic" in2="t" scale="{fmt(displace)}" xChannelSelector="R" yChannelSelector="G" '
            'result="d"/>'
            '<feComponentTransfer in="d">'
            f'<feFuncR type="gamma" amplitude="{fmt(r)}" exponent="{e:.2f}" offset="0.012"/>'
            f'<feFuncG type="gamma" amplitude="{fmt(g)}" exponent="{e:.2f}" offset="0.014"/>'
            f'<feFuncB type="gamma" amplitude="{fmt(b)}" exponent="{e * 0.94:.2f}" offset="0.022"/>'
            '</feComponentTransfer>')
    s.begin(filter=s.filter(body, (0, 0, W, H), user_space=True))


def scene_end(s):
    s.end()


def wash(s, look):
    """Paper and ink texture over the whole picture: broad mottled washes
    (darker and lighter clouds of ink) and a fine fibre."""
    seed = look.seed
    f = s.filter(f'<feTurbulence type="fractalNoise" baseFrequency="0.004 0.006" numOctaves="4" seed="{seed + 11}"/>'
                 '<feColorMatrix type="matrix" values="0 0 0 0 0.5  0 0 0 0 0.52  0 0 0 0 0.56  2.2 0 0 0 -0.9"/>',
                 (0, 0, W, H), user_space=True)
    s.add(f'<rect width="{W}" height="{H}" filter="{f}" opacity="{fmt(look.wash)}" style="mix-blend-mode:soft-light"/>')
    f2 = s.filter(f'<feTurbulence type="fractalNoise" baseFrequency="0.02 0.09" numOctaves="2" seed="{seed + 23}"/>'
                  '<feColorMatrix type="saturate" values="0"/>', (0, 0, W, H), user_space=True)
    s.add(f'<rect width="{W}" height="{H}" filter="{f2}" opacity="0.16" style="mix-blend-mode:overlay"/>')


def grain(s, look, strength=0.22):
    s.grain(look.seed + 31, frequency=0.85, octaves=2, strength=strength, blend="overlay")


def fog(s, look):
    """Drifting mist: wide blurred shapes broken up by turbulence."""
    for k, (y, height, op) in enumerate(look.fog):
        g = rng(f"fog{look.seed}:{k}")
        f = s.filter(f'<feTurbulence type="fractalNoise" baseFrequency="0.006 0.03" numOctaves="3" seed="{look.seed + 40 + k}" '
                     'result="t"/>'
                     '<feColorMatrix in="t" type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1.6 -0.55" result="m"/>'
                     '<feComposite in="SourceGraphic" in2="m" operator="in" result="c"/>'
                     f'<feGaussianBlur in="c" stdDeviation="{fmt(height * 0.12)}"/>', (-0.2, -0.5, 1.4, 2))
        s.ellipse(360 + g.uniform(-60, 60), y, 520, height / 2, fill=MOON, fill_opacity=fmt(op), filter=f)


def light_pool(s, x, y, rx, ry, col, strength, shadow=0.45, blend="screen"):
    """Light falling on a thing at (x, y): a dark ring of shade around it,
    then a soft pool of `col` on it."""
    if shadow:
        f = s.blur(max(rx, ry) * 0.22)
        s.ellipse(x, y + ry * 0.1, rx * 1.5, ry * 1.45, fill="none", stroke="#000", stroke_width=fmt(max(rx, ry) * 0.5),
                  stroke_opacity=fmt(shadow), filter=f)
    f = s.blur(max(rx, ry) * 0.35)
    s.add(f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{col}" fill-opacity="{fmt(strength)}" '
          f'filter="{f}" style="mix-blend-mode:{blend}"/>')


def light_map(s, look, extra=()):
    """Multiplies the picture by its light: the ambient colour everywhere,
    and soft pools of light where it falls (the room's own `falls` and
    `extra`, the pools on the things to touch), so the dark stays dark and
    what is lit shows its colours."""
    s.add('<g style="mix-blend-mode:multiply;isolation:isolate">')
    s.rect(0, 0, W, H, fill=look.ambient)
    for x, y, rx, ry, col, op in list(look.falls) + list(extra):
        f = s.blur(max(rx, ry) * 0.3)
        s.add(f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{col}" fill-opacity="{fmt(op)}" '
              f'filter="{f}" style="mix-blend-mode:screen"/>')
    for *corners, col, op in look.shafts:
        s.path(_quad(corners), fill=col, fill_opacity=fmt(op), filter=s.blur(22), style="mix-blend-mode:screen")
    s.add("</g>")


def _quad(corners):
    return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in corners) + "Z"


def shafts_in_air(s, look):
    """The shafts as light seen in dusty air: faint, soft, fading toward
    where they land."""
    for k, (*corners, col, op) in enumerate(look.shafts):
        (x0, y0), (x1, y1), (x2, y2), (x3, y3) = corners
        top, bottom = min(y0, y1), max(y2, y3)
        grad = s.lin(0, top, 0, bottom, [(0, col, op * 0.5), (1, col, 0)])
        s.path(_quad(corners), fill=grad, filter=s.blur(14), style="mix-blend-mode:screen")


def key_lights(s, look):
    """The room's own light sources: a bright soft core and a wide spill."""
    for x, y, r, col, op, squash in look.lights:
        f = s.blur(r * 0.3)
        s.add(f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(r)}" ry="{fmt(r * squash)}" fill="{col}" '
              f'fill-opacity="{fmt(op)}" filter="{f}" style="mix-blend-mode:screen"/>')


def vignette(s, strength=0.62, inner=0.55):
    f = s.blur(90)
    s.add(f'<rect x="-120" y="-120" width="{W + 240}" height="{H + 240}" fill="none" stroke="#000" stroke-width="300" '
          f'stroke-opacity="{fmt(strength)}" filter="{f}"/>')
    s.rect(0, 0, W, H, fill=s.rad(360, 760, 980, [(0, "#000", 0), (inner, "#000", 0), (1, "#000", strength * 0.6)]))


def glow_dot(s, x, y, r, col=GLOW, op=0.9):
    """A small bright flame or bulb with its halo."""
    s.circle(x, y, r * 3.2, fill=col, fill_opacity=fmt(op * 0.35), filter=s.blur(r * 1.6))
    s.circle(x, y, r, fill=col, fill_opacity=fmt(op))

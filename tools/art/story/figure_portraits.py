"""Dialogue portraits of chapter one's dead (NpcImage, 240 x 280, arched
top under UI/portrait_frame), cut from the very figures the player meets, so
the face in the dialogue box is the face on the bank or at the gate: the
faceless child of the opening, and the sister as the woman she would be.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
for p in (ART, os.path.join(ART, "puzzles"), HERE):
    if p not in sys.path:
        sys.path.insert(0, p)

import ghosts  # noqa: E402
import paint as pt  # noqa: E402
import woman  # noqa: E402
from svgkit import Svg  # noqa: E402

ATLAS = "NpcImage"
W, H = 240, 280
ARCH = "M0,280 V62 A62,62 0 0 1 62,0 H178 A62,62 0 0 1 240,62 V280Z"


def _portrait(key, figure, scale, fx, fy, ground):
    """The figure drawn at `scale` with its point (fx, fy) at the portrait's
    face position, inside the arch, over a dark ground."""
    s = Svg(W, H, "np" + key)
    s.path(ARCH, fill=s.lin(0, 0, 0, H, [(0, ground), (1, "#07080a")]))
    inner = figure()
    # keep the figure's definitions apart from the portrait's own
    body = inner.inner().replace('id="' + inner.prefix, f'id="{key}_').replace("url(#" + inner.prefix, f"url(#{key}_")
    s.begin(clip_path=pt.clip(s, ARCH))
    s.add(f'<g transform="translate({120 - fx * scale:.1f} {112 - fy * scale:.1f}) scale({scale})">{body}</g>')
    pt.vignette(s, W, H, 0.55)
    s.end()
    return s


def xiaoman_woman():
    return _portrait("xm2", woman.woman, 0.42, 360, 470, "#1a222a")


def faceless_child():
    return _portrait("fc", ghosts.child, 2.5, 60, 70, "#1c242a")


SPRITES = {"小满2": xiaoman_woman, "无脸孩子1": faceless_child}

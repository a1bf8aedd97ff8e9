"""The mix: which class each clip belongs to, the loudness it is made at and
the range the check holds it to. Read by make_sounds.py (targets) and
loudness.py (ranges); docs/sound.md explains the numbers.

Music sits at about -20 LUFS so a scare has some 10 dB of headroom above
it; ambiences sit well under the music; ordinary effects sit about as loud
as the music's loud moments; scares are the loudest thing in any scene.
"""

TRUE_PEAK_MAX = -1.0  # dBTP, every clip

CLASSES = {
    #            measure              target   range (LUFS)
    "music":    {"measure": "integrated", "target": -20.0, "range": (-21.5, -18.5)},
    "ambience": {"measure": "integrated", "target": -30.0, "range": (-32.5, -27.0)},
    "effect":   {"measure": "momentary", "target": -18.0, "range": (-25.0, -14.5)},
    "scare":    {"measure": "momentary", "target": -10.0, "range": (-12.0, -8.0)},
    "voice":    {"measure": "momentary", "target": -17.0, "range": (-20.0, -14.5)},
}

MUSIC = {"titleBgm", "sceneBgm", "mazeBgm", "chapter03Bgm", "BGM01", "BGM02", "BGM03"}

# The jump scares and the few crashes that are meant to make the player jump.
SCARES = {"怪物突脸", "惊吓音效", "爆炸", "砸门"}

# Effects deliberately made softer than the class target (a page, a click):
# still inside the class's range.
EFFECT_TARGETS = {
    "翻页声": -22.0, "象棋": -21.0, "移动": -22.0, "保险箱密码": -21.0, "照相机": -20.0,
    "镜子碎裂": -16.0,  # glass broken on purpose: loud, but not a scare
    "走路": -21.0, "走楼梯": -21.0, "福字转动": -21.0, "小广告": -20.0,
}


def class_of(clip):
    """The class of a clip by its name ("BGM01", "开门音效_audio", "AmbRiver", "1234_audio")."""
    base = clip[:-len("_audio")] if clip.endswith("_audio") else clip
    if base in MUSIC:
        return "music"
    if base.startswith("Amb"):
        return "ambience"
    if base.lstrip("-").isdigit():
        return "voice"
    if base in SCARES:
        return "scare"
    return "effect"


def target_of(clip):
    base = clip[:-len("_audio")] if clip.endswith("_audio") else clip
    cls = class_of(clip)
    if cls == "effect" and base in EFFECT_TARGETS:
        return EFFECT_TARGETS[base]
    return CLASSES[cls]["target"]

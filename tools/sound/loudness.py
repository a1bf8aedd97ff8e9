#!/usr/bin/env python3
"""Loudness of the game's clips, measured the broadcast way (ITU-R BS.1770
K-weighted loudness, EBU R128 gating, 4x oversampled true peak) by ffmpeg's
ebur128 filter, and the mix each class of clip must sit in.

    python3 tools/sound/loudness.py            # every shipped clip: a table, exit 1 if one is off
    python3 tools/sound/loudness.py FILE ...   # just these files

Long clips (music, ambiences) are judged by their integrated loudness; short
ones (effects, scares, voices) by their loudest 400 ms (the maximum
momentary loudness), since a one-second creak has almost nothing for the
integrated measure's gates to hold on to. The class of a clip comes from
tools/sound/mix.py, which the generator also reads.
"""

import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mix  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
AUDIO = os.path.join(ROOT, "assets", "audio")

_M = re.compile(r"\bM:\s*(-?[\d.]+)")
_I = re.compile(r"^\s*I:\s*(-?[\d.]+) LUFS", re.M)
_TP = re.compile(r"True peak:\s*\n\s*Peak:\s*(-?[\d.]+|-inf)", re.M)


class Measure:
    def __init__(self, integrated, momentary_max, true_peak, seconds):
        self.integrated = integrated        # LUFS
        self.momentary_max = momentary_max  # LUFS, loudest 400 ms
        self.true_peak = true_peak          # dBTP
        self.seconds = seconds

    def __repr__(self):
        return f"I={self.integrated:.1f} M={self.momentary_max:.1f} TP={self.true_peak:.1f} ({self.seconds:.2f}s)"


def have_meter():
    return shutil.which("ffmpeg") is not None


def measure(path):
    """Loudness of one audio file (any format ffmpeg decodes)."""
    # Padding with silence lets a clip shorter than one 400 ms block be measured.
    out = subprocess.run(
        ["ffmpeg", "-hide_banner", "-nostats", "-nostdin", "-i", path,
         "-af", "apad=pad_dur=0.4,ebur128=peak=true", "-f", "null", "-"],
        capture_output=True, text=True, check=True).stderr
    summary = out[out.rfind("Summary:"):]
    moments = [float(v) for v in _M.findall(out[:out.rfind("Summary:")])]
    i = float(_I.search(summary).group(1))
    tp_text = _TP.search(summary).group(1)
    tp = -120.0 if tp_text == "-inf" else float(tp_text)
    dur = re.search(r"Duration: (\d+):(\d+):([\d.]+)", out)
    seconds = int(dur.group(1)) * 3600 + int(dur.group(2)) * 60 + float(dur.group(3)) if dur else 0.0
    return Measure(i, max(moments) if moments else -120.0, tp, seconds)


def judge(name, m):
    """What is wrong with clip `name` measured as `m`: a list of texts, empty when it is in its range."""
    cls = mix.class_of(name)
    rule = mix.CLASSES[cls]
    value = m.integrated if rule["measure"] == "integrated" else m.momentary_max
    problems = []
    lo, hi = rule["range"]
    if not lo <= value <= hi:
        problems.append(f"{cls}: {rule['measure']} loudness {value:.1f} LUFS outside {lo}..{hi}")
    if m.true_peak > mix.TRUE_PEAK_MAX:
        problems.append(f"true peak {m.true_peak:.1f} dBTP above {mix.TRUE_PEAK_MAX}")
    return problems


def shipped():
    return sorted(os.path.join(AUDIO, f) for f in os.listdir(AUDIO) if f.endswith(".ogg"))


def clip_name(path):
    return os.path.splitext(os.path.basename(path))[0]


def main(argv):
    if not have_meter():
        print("ffmpeg is missing (scripts/install-deps.sh installs it)", file=sys.stderr)
        return 2
    files = argv[1:] or shipped()
    bad = 0
    for f in files:
        name = clip_name(f)
        m = measure(f)
        problems = judge(name, m)
        bad += bool(problems)
        mark = "  " if not problems else "!!"
        print(f"{mark} {mix.class_of(name):8} {name:20} {m!r}" + ("  " + "; ".join(problems) if problems else ""))
    print(f"{len(files) - bad} of {len(files)} clips inside their range")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Synthesise every sound effect and music loop of the game with sox.

    python3 tools/sound/make_sounds.py [NAME ...]   # all, or only the named ones

Writes assets/audio/<effect>_audio.ogg and assets/audio/<track>.ogg (mono,
22.05 kHz Vorbis). Nothing is recorded or sampled: every sound is built from
sox's oscillators and noise and shaped with its filters. sox runs with -R
(repeatable random numbers), so regenerating gives byte-identical files.
A dev tool: needs `sox` and `libsox-fmt-all`; the game and its tests never
run it. docs/sound.md lists what each sound is.
"""

import os
import random
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import loudness  # noqa: E402
import mix  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "audio")
SR = 22050
FX_QUALITY = "1"      # Vorbis quality for effects
MUSIC_QUALITY = "0"   # music loops: long, so a notch lower
# Peak control, gentlest first: none; a look-ahead limiter (unity below
# -8 dBFS, then about 4:1 to a -2.5 dBFS ceiling); a harder one that also
# squeezes from -20 dBFS, for the crashes whose shards and hits are all peak.
# 1 ms attack and look-ahead, so transients stay under the true-peak ceiling
# once encoded.
LIMITERS = ["",
            "compand 0.001,0.08 -90,-90,-8,-8,0,-2.5 0 -90 0.001",
            "compand 0.001,0.12 -90,-90,-20,-20,-10,-9,0,-3 0 -90 0.001"]


class Job:
    """Scratch space and sox helpers for one sound."""

    def __init__(self, tmp, name):
        self.tmp = tmp
        self.name = name
        self.n = 0

    def _file(self):
        self.n += 1
        return os.path.join(self.tmp, f"{self.n}.wav")

    @staticmethod
    def sox(*args):
        subprocess.run(["sox", "-R", "-V1"] + [str(a) for a in args], check=True)

    def tone(self, dur, synth_args, fx="", at=0.0, gain=1.0):
        """One layer: `synth dur synth_args`, then effects, placed `at` seconds in."""
        f = self._file()
        args = ["-n", "-r", SR, "-c", "1", "-b", "16", f, "synth", dur] + synth_args.split() + fx.split()
        if at > 0:
            args += ["pad", f"{at:.3f}"]
        self.sox(*args)
        return (f, gain)

    def mix(self, layers, fx=""):
        """Sum layers (sox -m scales by the count; `norm` afterwards restores level)."""
        f = self._file()
        if len(layers) == 1:
            src, g = layers[0]
            self.sox("-v", g, src, f, *fx.split())
            return (f, 1.0)
        args = ["-m"]
        for src, g in layers:
            args += ["-v", f"{g:.3f}", src]
        self.sox(*(args + [f] + fx.split()))
        return (f, 1.0)

    def cat(self, layers, fx=""):
        f = self._file()
        self.sox(*([s for s, _ in layers] + [f] + fx.split()))
        return (f, 1.0)

    def fx(self, layer, fx):
        f = self._file()
        self.sox(layer[0], f, *fx.split())
        return (f, layer[1])

    def loop_fold(self, layer, length):
        """Make a seamless loop: cut at `length` and fold the ringing tail
        back onto the start, so the end flows into the beginning."""
        main, tail = self._file(), self._file()
        self.sox(layer[0], main, "trim", "0", f"{length:.3f}")
        self.sox(layer[0], tail, "trim", f"{length:.3f}")
        f = self._file()
        self.sox("-m", "-v", "1", main, "-v", "1", tail, f, "trim", "0", f"{length:.3f}")
        return (f, 1.0)

    def write(self, layer, out_name, quality):
        """Encode at the loudness of the clip's class (tools/sound/mix.py):
        measure, set the gain, and where the peaks would pass the ceiling run
        a fast look-ahead limiter; then measure the encoded file and correct,
        since Vorbis moves both the loudness and the peaks a little."""
        path = os.path.join(OUT, out_name + ".ogg")
        target = mix.target_of(out_name)
        by_integrated = mix.CLASSES[mix.class_of(out_name)]["measure"] == "integrated"
        base = self._file()
        self.sox(layer[0], base, "norm", "-6")
        def level(m):
            return m.integrated if by_integrated else m.momentary_max
        gain = target - level(loudness.measure(base))
        ceiling = mix.TRUE_PEAK_MAX - 0.3
        limit = 0
        best = None  # (distance from target, gain, limit) of the best result under the ceiling
        for _ in range(10):
            self._encode(base, path, quality, gain, limit)
            m = loudness.measure(path)
            off = target - level(m)
            if m.true_peak > ceiling:
                if limit + 1 < len(LIMITERS):
                    limit += 1
                else:
                    gain -= m.true_peak - ceiling + 0.2
                continue
            if best is None or abs(off) < best[0]:
                best = (abs(off), gain, limit)
            if abs(off) < 0.4:
                break
            gain += off
        if best is None:
            raise SystemExit(f"{out_name}: cannot bring the true peak under {mix.TRUE_PEAK_MAX} dBTP")
        self._encode(base, path, quality, best[1], best[2])

    def _encode(self, base, path, quality, gain, limit):
        staged = self._file()
        self.sox(base, staged, "gain", f"{gain:.2f}", *LIMITERS[limit].split())
        self.sox(staged, "-C", quality, path)


# --- building blocks ----------------------------------------------------------

def knock(j, at, freq=180, dur=0.18, bright=1200, gain=1.0):
    """A hit on wood: a dull sine thump plus a band of noise."""
    a = j.tone(dur, f"sine {freq}:{freq * 0.6:.0f}", f"fade l 0.002 {dur} {dur - 0.004:.3f}", at, gain)
    b = j.tone(dur * 0.5, "brownnoise", f"bandpass {bright} 600 fade l 0.001 {dur * 0.5:.3f} {dur * 0.5 - 0.002:.3f}", at, gain * 0.8)
    return [a, b]


def click(j, at, freq=2500, gain=1.0, dur=0.03):
    a = j.tone(dur, "whitenoise", f"highpass {freq} fade l 0 {dur} {dur - 0.002:.3f}", at, gain)
    b = j.tone(dur, f"square {freq}", f"fade l 0 {dur} {dur - 0.002:.3f}", at, gain * 0.3)
    return [a, b]


def ring(j, at, freqs, dur, gain=1.0):
    """A struck metal: inharmonic partials, each fading on its own."""
    out = []
    for i, fr in enumerate(freqs):
        d = dur / (1 + i * 0.5)
        out.append(j.tone(d, f"sine {fr}", f"fade l 0.002 {d:.3f} {d - 0.005:.3f}", at, gain / (1 + i * 0.7)))
    return out


def swish(j, at, dur, lo, hi, noise="pinknoise", gain=1.0):
    mid = (lo + hi) / 2
    return [j.tone(dur, noise, f"bandpass {mid:.0f} {hi - lo:.0f} fade q {dur * 0.4:.3f} {dur} {dur * 0.55:.3f}", at, gain)]


def splash(j, at, size=1.0):
    d = 0.5 + 0.6 * size
    return [j.tone(d, "brownnoise", f"lowpass {1800 + 600 * size:.0f} fade l 0.005 {d:.3f} {d - 0.05:.3f}", at, 1.0),
            j.tone(d * 0.7, "whitenoise", f"bandpass 3500 2500 fade l 0.002 {d * 0.7:.3f} {d * 0.65:.3f}", at + 0.02, 0.5),
            j.tone(0.12, f"sine {600 / size:.0f}:{160 / size:.0f}", "fade l 0 0.12 0.1", at, 0.9)]


def drop(j, at, f0=1400, gain=1.0):
    """A water drop: a fast upward blip."""
    return [j.tone(0.09, f"sine {f0}:{f0 * 2.2:.0f}", "fade l 0.001 0.09 0.07", at, gain)]


def footstep(j, at, hard=1.0):
    return knock(j, at, 90, 0.14, 700, hard) + [j.tone(0.08, "pinknoise", "bandpass 2500 1500 fade l 0 0.08 0.07", at + 0.01, 0.25 * hard)]


def voice(j, at, dur, f0, f1, formants=(800, 1200), gain=1.0, breath=0.3):
    """A sung or spoken vowel: a buzzing source through two formant bands."""
    src = j.tone(dur, f"sawtooth {f0}:{f1}", f"fade q {min(0.05, dur / 4):.3f} {dur} {dur / 3:.3f}", at)
    a = j.fx(src, f"bandpass {formants[0]} {formants[0] * 0.4:.0f}")
    b = j.fx(src, f"bandpass {formants[1]} {formants[1] * 0.3:.0f}")
    n = j.tone(dur, "pinknoise", f"bandpass {formants[1]} 800 fade q {dur / 3:.3f} {dur} {dur / 2:.3f}", at)
    return [(a[0], gain), (b[0], gain * 0.7), (n[0], gain * breath)]


def stinger(j, freqs, dur, boom=True):
    out = []
    for fr in freqs:
        out.append(j.tone(dur, f"sawtooth {fr}:{fr * 1.02:.0f}", f"fade l 0.005 {dur} {dur * 0.9:.3f}", 0, 0.5))
    out.append(j.tone(dur * 0.6, "whitenoise", f"highpass 1500 fade l 0.002 {dur * 0.6:.3f} {dur * 0.55:.3f}", 0, 0.6))
    if boom:
        out.append(j.tone(dur, "sine 70:35", f"fade l 0.005 {dur} {dur * 0.9:.3f}", 0, 1.2))
    return out


# --- the effects --------------------------------------------------------------
# Each takes a Job and returns (final layer). Names are the game's effect names.

def fx_water_throw(j):  # 丢水里
    return j.mix([j.tone(0.25, "pinknoise", "bandpass 1200 800 fade q 0.15 0.25 0.1", 0, 0.3)] + splash(j, 0.22, 0.7),
                 "reverb 30 50 40 fade 0 1.4 0.3")


def fx_safe_code(j):  # 保险箱密码
    return j.mix(click(j, 0, 3000, 0.8) + [j.tone(0.12, "sine 1320", "fade l 0.003 0.12 0.1", 0.01, 0.6)], "reverb 10")


def fx_door_close(j):  # 关门
    creak = j.tone(0.35, "sawtooth 130:95", "tremolo 38 70 bandpass 900 500 fade q 0.05 0.35 0.2", 0, 0.35)
    return j.mix([creak] + knock(j, 0.3, 70, 0.5, 400, 1.2) + click(j, 0.34, 1800, 0.4), "reverb 40 50 60 fade 0 1.6 0.6")


def fx_writing(j):  # 写字
    layers = []
    for i, (t, d) in enumerate([(0, 0.18), (0.22, 0.12), (0.38, 0.25), (0.7, 0.1), (0.85, 0.2)]):
        layers.append(j.tone(d, "pinknoise", f"bandpass {2600 + i * 150} 1800 tremolo 25 40 fade q 0.03 {d} 0.06", t, 0.8))
    return j.mix(layers, "highpass 600")


def fx_shush(j):  # 嘘声
    return j.mix([j.tone(1.6, "pinknoise", "highpass 1800 bandpass 4200 2500 tremolo 5 25 fade q 0.4 1.6 0.9", 0, 1.0)],
                 "reverb 60 40 80 fade 0 1.9 0.4")


def fx_doll(j):  # 套娃
    twist = j.tone(0.35, "brownnoise", "bandpass 900 500 tremolo 30 80 fade q 0.05 0.35 0.15", 0, 0.5)
    return j.mix([twist] + knock(j, 0.36, 420, 0.1, 2200, 0.8) + knock(j, 0.48, 520, 0.1, 2600, 0.6), "reverb 20")


def fx_girl_laugh(j):  # 女孩笑
    layers = []
    r = random.Random("laugh")
    for i in range(6):
        t = i * 0.16 + r.uniform(0, 0.02)
        f0 = 520 - i * 18 + r.uniform(-10, 10)
        layers += voice(j, t, 0.11, f0, f0 * 0.86, (950, 1500), 1.0 - i * 0.08, 0.5)
    return j.mix(layers, "pitch 150 reverb 70 50 90 20 echo 0.8 0.6 180 0.25 fade 0 2.0 0.6")


def fx_small_ad(j):  # 小广告
    notes = [(0, 1047), (0.14, 1319), (0.28, 1568), (0.42, 2093)]
    layers = [j.tone(0.35, f"square {f}", "lowpass 3000 fade l 0.005 0.35 0.3", t, 0.5) for t, f in notes]
    return j.mix(layers, "reverb 20 fade 0 1.0 0.2")


def fx_chick_peck(j):  # 小鸡啄米
    r = random.Random("peck")
    layers = []
    t = 0
    for _ in range(7):
        layers += click(j, t, 2200 + r.uniform(-300, 300), 0.8, 0.02)
        t += r.uniform(0.07, 0.16)
    layers.append(j.tone(0.12, "sine 2600:3400", "fade l 0.01 0.12 0.08", t + 0.05, 0.3))
    return j.mix(layers)


def fx_sigh(j):  # 开局叹息
    breath = j.tone(2.2, "pinknoise", "lowpass 1400 bandpass 700 900 fade q 0.5 2.2 1.4", 0, 1.0)
    hum = voice(j, 0.15, 1.6, 150, 118, (500, 900), 0.5, 0.0)
    return j.mix([breath] + hum, "reverb 50 60 70 fade 0 2.6 0.5")


def fx_unlock(j):  # 开锁
    return j.mix(click(j, 0, 3200, 0.7) + click(j, 0.16, 2800, 0.8) + knock(j, 0.3, 300, 0.12, 1800, 0.9)
                 + ring(j, 0.3, [1800, 2700], 0.3, 0.2), "reverb 15")


def fx_door_open(j):  # 开门音效
    latch = click(j, 0, 1800, 0.6) + knock(j, 0.04, 260, 0.1, 1500, 0.5)
    creak = j.tone(1.3, "sawtooth 85:150", "tremolo 24 80 bandpass 1000 600 fade q 0.2 1.3 0.5", 0.12, 0.7)
    creak2 = j.tone(0.9, "sawtooth 170:120", "tremolo 31 70 bandpass 1600 700 fade q 0.2 0.9 0.4", 0.5, 0.35)
    return j.mix(latch + [creak, creak2], "reverb 40 50 60 fade 0 1.9 0.4")


def fx_monster_face(j):  # 怪物突脸
    return j.mix(stinger(j, [233, 247, 330, 349, 466], 1.4), "overdrive 12 20 reverb 40 fade 0 1.6 0.8")


def fx_scare(j):  # 惊吓音效
    screech = [j.tone(1.2, f"sine {f}:{f * 1.15:.0f}", "tremolo 11 60 fade l 0.01 1.2 1.0", 0, 0.5) for f in (1760, 1865, 2490)]
    return j.mix(screech + stinger(j, [110, 117], 1.2), "reverb 50 fade 0 1.6 0.6")


def fx_drawer(j):  # 抽屉
    slide = j.tone(0.55, "brownnoise", "bandpass 600 400 tremolo 18 60 fade q 0.08 0.55 0.15", 0, 1.0)
    return j.mix([slide] + knock(j, 0.52, 140, 0.2, 900, 1.0), "reverb 20")


def fx_fall(j):  # 掉落
    return j.mix(knock(j, 0, 110, 0.35, 600, 1.2) + knock(j, 0.22, 160, 0.12, 1200, 0.4) + knock(j, 0.33, 190, 0.08, 1500, 0.2),
                 "reverb 30")


def fx_wipe(j):  # 擦东西
    layers = [j.tone(0.28, "pinknoise", "bandpass 2200 1600 fade q 0.1 0.28 0.15", t, 0.8) for t in (0, 0.3, 0.6, 0.9)]
    return j.mix(layers)


def fx_projector(j):  # 放映机
    clatter = j.tone(1.8, "square 24", "highpass 1200 lowpass 5000 fade q 0.1 1.8 0.3", 0, 0.5)
    motor = j.tone(1.8, "sawtooth 120", "lowpass 400 tremolo 3 15 fade q 0.2 1.8 0.3", 0, 0.4)
    hiss = j.tone(1.8, "pinknoise", "highpass 3000 fade q 0.2 1.8 0.3", 0, 0.15)
    return j.mix([clatter, motor, hiss])


def fx_effect2(j):  # 效果音2
    layers = [j.tone(1.2, f"sine {f}:{f * 1.5:.0f}", "tremolo 7 40 fade q 0.1 1.2 0.8", i * 0.06, 0.5) for i, f in enumerate((523, 659, 784))]
    return j.mix(layers, "reverb 60 fade 0 1.6 0.4")


def fx_effect5(j):  # 效果音5
    whoosh = j.tone(1.3, "brownnoise", "lowpass 700 fade q 0.5 1.3 0.7", 0, 1.0)
    low = j.tone(1.3, "sine 55:40", "fade q 0.3 1.3 0.8", 0, 0.8)
    return j.mix([whoosh, low], "reverb 60 fade 0 1.7 0.4")


def fx_rotate(j):  # 旋转
    layers = []
    t = 0
    step = 0.09
    for _ in range(9):
        layers += click(j, t, 1600, 0.5, 0.025)
        t += step
        step *= 0.9
    layers.append(j.tone(t + 0.1, "brownnoise", f"bandpass 800 500 fade q 0.05 {t + 0.1:.3f} 0.1", 0, 0.4))
    return j.mix(layers, "reverb 15")


def fx_diary_debt(j):  # 日记债字
    swell = j.tone(1.2, "pinknoise", "bandpass 500 400 fade q 1.0 1.2 0.1", 0, 0.6)
    bell = ring(j, 1.15, [196, 523, 812], 1.6, 1.0)
    whisper = j.tone(0.8, "pinknoise", "highpass 2500 tremolo 9 50 fade q 0.3 0.8 0.4", 1.1, 0.3)
    return j.mix([swell] + bell + [whisper], "reverb 70 50 90 fade 0 2.0 0.5")


def fx_pipes_done(j):  # 水管游戏结束
    flow = j.tone(1.0, "brownnoise", "bandpass 700 500 tremolo 9 60 fade q 0.2 1.0 0.3", 0, 0.8)
    gurgle = [j.tone(0.06, f"sine {f}:{f * 1.8:.0f}", "fade l 0 0.06 0.05", t, 0.4) for t, f in ((0.2, 400), (0.35, 520), (0.5, 450), (0.7, 610))]
    chime = ring(j, 0.9, [784, 1175], 0.8, 0.6)
    return j.mix([flow] + gurgle + chime, "reverb 30 fade 0 1.8 0.4")


def fx_tears(j):  # 泪水
    return j.mix(drop(j, 0, 1300) + drop(j, 0.55, 1500, 0.8) + drop(j, 0.95, 1200, 0.6), "reverb 60 50 60 fade 0 1.6 0.4")


def fx_flicker(j):  # 灯闪烁
    buzz = j.tone(1.0, "square 100", "lowpass 2500 tremolo 13 100 fade 0 1.0 0.1", 0, 0.6)
    pops = click(j, 0.12, 3000, 0.5) + click(j, 0.47, 3000, 0.4) + click(j, 0.8, 3000, 0.5)
    return j.mix([buzz] + pops)


def fx_fire(j):  # 烧火
    r = random.Random("fire")
    roar = j.tone(1.8, "brownnoise", "lowpass 500 tremolo 2 30 fade q 0.3 1.8 0.4", 0, 1.0)
    pops = []
    for _ in range(14):
        pops += click(j, r.uniform(0.05, 1.6), r.uniform(1500, 4000), r.uniform(0.2, 0.7), 0.015)
    return j.mix([roar] + pops)


def fx_camera(j):  # 照相机
    return j.mix(click(j, 0, 2000, 1.0, 0.04) + knock(j, 0.02, 400, 0.06, 3000, 0.6) + click(j, 0.11, 1500, 0.8, 0.05)
                 + [j.tone(0.3, "sine 3200:2800", "fade l 0.01 0.3 0.25", 0.2, 0.08)], "reverb 10")


def fx_explosion(j):  # 爆炸
    boom = j.tone(1.8, "brownnoise", "lowpass 400 fade l 0.005 1.8 1.7", 0, 1.2)
    crack = j.tone(0.4, "whitenoise", "lowpass 3000 fade l 0.001 0.4 0.38", 0, 0.7)
    sub = j.tone(1.2, "sine 60:28", "fade l 0.005 1.2 1.1", 0, 1.0)
    return j.mix([boom, crack, sub], "overdrive 8 reverb 40 fade 0 2.0 0.5")


def fx_coin(j):  # 硬币
    return j.mix(click(j, 0, 4000, 0.4, 0.01) + ring(j, 0, [2093, 3140, 4700], 0.9, 0.8) + ring(j, 0.18, [2150, 3230], 0.5, 0.4), "reverb 20")


def fx_fu_turn(j):  # 福字转动
    scrape = j.tone(0.6, "brownnoise", "bandpass 1200 700 tremolo 14 50 fade q 0.1 0.6 0.2", 0, 0.8)
    return j.mix([scrape] + knock(j, 0.58, 300, 0.1, 2000, 0.6), "reverb 25")


def fx_move(j):  # 移动
    return j.mix(swish(j, 0, 0.35, 500, 1800), "reverb 15")


def fx_ethereal(j):  # 空灵声
    layers = [j.tone(2.0, f"sine {f}", "tremolo 0.8 30 fade q 0.6 2.0 1.0", i * 0.1, 0.4) for i, f in enumerate((440, 660, 990, 1320))]
    air = j.tone(2.0, "pinknoise", "highpass 3000 fade q 0.8 2.0 0.9", 0, 0.12)
    return j.mix(layers + [air], "chorus 0.6 0.8 50 0.4 0.25 2 -t reverb 80 40 100 fade 0 2.4 0.6")


def fx_page(j):  # 翻页声
    return j.mix(swish(j, 0, 0.3, 1500, 5000, "whitenoise", 0.8) + click(j, 0.22, 2500, 0.3, 0.03))


def fx_opera_mask(j):  # 脸谱
    clapper = knock(j, 0, 900, 0.06, 3500, 1.0) + knock(j, 0.12, 950, 0.06, 3600, 0.9)
    gong = ring(j, 0.3, [330, 377, 496, 604], 1.4, 0.9)
    return j.mix(clapper + gong, "reverb 40 fade 0 1.9 0.6")


def fx_get_item(j):  # 获得道具
    notes = [(0, 784), (0.1, 988), (0.2, 1175), (0.3, 1568)]
    layers = []
    for t, f in notes:
        layers.append(j.tone(0.6, f"pluck {f}", "fade l 0 0.6 0.55", t, 0.7))
    return j.mix(layers, "reverb 40 fade 0 1.2 0.3")


def fx_fall_water(j):  # 落水
    return j.mix(splash(j, 0, 1.6) + [j.tone(1.2, "brownnoise", "lowpass 300 tremolo 4 60 fade q 0.2 1.2 0.8", 0.5, 0.6)],
                 "reverb 40 fade 0 1.9 0.5")


def fx_chess(j):  # 象棋
    return j.mix(knock(j, 0, 600, 0.08, 3000, 1.0) + knock(j, 0.05, 650, 0.05, 3300, 0.3), "pad 0 0.2 reverb 15")


def fx_walk(j):  # 走路
    return j.mix(footstep(j, 0) + footstep(j, 0.45, 0.8) + footstep(j, 0.9, 0.9) + footstep(j, 1.35, 0.7), "reverb 30")


def fx_bell_loop(j):  # 铃铛 (loop)
    layers = []
    for k, t in enumerate((0, 0.5, 1.0, 1.5)):
        layers += ring(j, t, [2349 + (k % 2) * 40, 3520, 5010], 0.7, 0.6)
    return j.loop_fold(j.mix(layers, "reverb 30"), 2.0)


def fx_chains(j):  # 锁链
    r = random.Random("chain")
    layers = []
    for _ in range(12):
        t = r.uniform(0, 0.9)
        layers += ring(j, t, [r.uniform(2500, 4200), r.uniform(5000, 6500)], 0.15, r.uniform(0.3, 0.8))
    layers.append(j.tone(1.0, "pinknoise", "bandpass 3000 2000 tremolo 20 80 fade q 0.1 1.0 0.4", 0, 0.25))
    return j.mix(layers, "reverb 20")


def fx_mirror(j):  # 镜子碎裂
    r = random.Random("glass")
    layers = [j.tone(0.5, "whitenoise", "highpass 2500 fade l 0.001 0.5 0.48", 0, 1.0)] + knock(j, 0, 250, 0.15, 2000, 0.6)
    # the body of the crash: a wide burst and the frame's thud under the shards
    layers += [j.tone(0.9, "pinknoise", "highpass 400 fade l 0.002 0.9 0.85", 0, 1.2),
               j.tone(0.6, "sine 70:40", "fade l 0.002 0.6 0.55", 0, 1.0)]
    for _ in range(16):
        layers += ring(j, r.uniform(0.05, 1.2), [r.uniform(3000, 7000)], 0.2, r.uniform(0.2, 0.5))
    return j.mix(layers, "reverb 40 fade 0 1.8 0.4")


def fx_tv_snow_loop(j):  # 雪花屏 (loop)
    hiss = j.tone(2.0, "whitenoise", "highpass 900 lowpass 7000", 0, 0.8)
    hum = j.tone(2.0, "sawtooth 50", "lowpass 300", 0, 0.15)
    whine = j.tone(2.0, "sine 7800", "", 0, 0.03)
    return j.mix([hiss, hum, whine])


def fx_scissors(j):  # 剪刀
    return j.mix(swish(j, 0, 0.12, 3000, 7000, "whitenoise", 0.6) + click(j, 0.1, 3500, 0.8)
                 + swish(j, 0.35, 0.12, 3000, 7000, "whitenoise", 0.6) + click(j, 0.45, 3600, 0.8))


def fx_code_box(j):  # 密码箱
    layers = []
    for i in range(5):
        layers += click(j, i * 0.11, 2600, 0.5, 0.02)
    layers += knock(j, 0.65, 350, 0.12, 2000, 0.8)
    return j.mix(layers, "reverb 10")


def fx_phone_buzz(j):  # 手机振动
    layers = [j.tone(0.4, "square 150", "lowpass 600 tremolo 40 30 fade 0.02 0.4 0.05", t, 0.8) for t in (0, 0.6)]
    return j.mix(layers)


def fx_push_table(j):  # 推桌子
    grind = j.tone(1.0, "brownnoise", "bandpass 300 250 tremolo 11 70 fade q 0.1 1.0 0.2", 0, 1.0)
    squeal = j.tone(0.5, "sawtooth 210:260", "bandpass 1100 500 tremolo 30 60 fade q 0.1 0.5 0.2", 0.3, 0.2)
    return j.mix([grind, squeal], "reverb 20")


def fx_ladder(j):  # 梯子
    layers = []
    for i, t in enumerate((0, 0.5, 1.0)):
        layers += knock(j, t, 160 + i * 10, 0.15, 900, 0.8)
        layers.append(j.tone(0.3, "sawtooth 120:140", "tremolo 30 70 bandpass 800 400 fade q 0.05 0.3 0.15", t + 0.05, 0.25))
    return j.mix(layers, "reverb 30")


def fx_water_splash(j):  # 泼水声
    return j.mix([j.tone(0.5, "whitenoise", "bandpass 2500 2000 fade q 0.05 0.5 0.4", 0, 1.0)] + splash(j, 0.2, 0.6), "reverb 30")


def fx_match(j):  # 火柴
    strike = j.tone(0.18, "whitenoise", "bandpass 3500 2500 fade q 0.02 0.18 0.1", 0, 1.0)
    flare = j.tone(0.9, "brownnoise", "lowpass 1200 fade q 0.05 0.9 0.6", 0.15, 0.7)
    return j.mix([strike, flare], "reverb 20")


def fx_lamp_mark(j):  # 灯印记
    hum = [j.tone(1.5, f"sine {f}", "tremolo 4 40 fade q 0.4 1.5 0.8", 0, 0.5) for f in (220, 330, 440.5)]
    sparkle = ring(j, 0.3, [2637, 3951], 0.9, 0.3)
    return j.mix(hum + sparkle, "reverb 60 fade 0 1.9 0.4")


def fx_ball_roll(j):  # 球滚动
    roll = j.tone(1.6, "brownnoise", "lowpass 400 tremolo 7 70 fade q 0.2 1.6 0.5", 0, 1.0)
    return j.mix([roll] + knock(j, 1.55, 200, 0.15, 800, 0.5), "reverb 25")


def fx_current(j):  # 电流
    buzz = j.tone(1.2, "sawtooth 60", "overdrive 20 highpass 200 lowpass 3500 tremolo 17 50 fade q 0.05 1.2 0.3", 0, 0.8)
    r = random.Random("spark")
    zaps = []
    for _ in range(8):
        zaps += click(j, r.uniform(0, 1.1), r.uniform(2000, 5000), 0.6, 0.02)
    return j.mix([buzz] + zaps)


def fx_bang_door(j):  # 砸门
    layers = []
    for t in (0, 0.45, 0.8):
        layers += knock(j, t, 65, 0.4, 350, 1.2)
        layers += click(j, t + 0.01, 1200, 0.3, 0.04)
    return j.mix(layers, "overdrive 6 reverb 45 fade 0 1.8 0.5")


def fx_chant(j):  # 诵经
    layers = []
    syl = [(0, 0.45, 110, (600, 1000)), (0.5, 0.45, 110, (400, 800)), (1.0, 0.7, 104, (500, 850)), (1.8, 0.45, 110, (600, 1000)),
           (2.3, 0.45, 110, (400, 800)), (2.8, 0.9, 98, (500, 850))]
    for t, d, f, fm in syl:
        layers += voice(j, t, d, f, f * 0.99, fm, 0.9, 0.15)
        layers += voice(j, t + 0.02, d, f * 1.5, f * 1.49, fm, 0.3, 0.0)
    for t in (0, 0.5, 1.0, 1.8, 2.3, 2.8):
        layers += knock(j, t, 520, 0.12, 1400, 0.6)  # the wooden fish keeping time
    return j.mix(layers, "reverb 70 40 90 fade 0 3.8 0.6")


def fx_stairs(j):  # 走楼梯
    layers = []
    for i, t in enumerate((0, 0.4, 0.8, 1.2)):
        layers += footstep(j, t, 0.9)
        if i % 2:
            layers.append(j.tone(0.25, "sawtooth 150:180", "tremolo 35 70 bandpass 900 400 fade q 0.05 0.25 0.15", t + 0.05, 0.25))
    return j.mix(layers, "reverb 40")


EFFECTS = {
    "丢水里": fx_water_throw, "保险箱密码": fx_safe_code, "关门": fx_door_close, "写字": fx_writing, "嘘声": fx_shush,
    "套娃": fx_doll, "女孩笑": fx_girl_laugh, "小广告": fx_small_ad, "小鸡啄米": fx_chick_peck, "开局叹息": fx_sigh,
    "开锁": fx_unlock, "开门音效": fx_door_open, "怪物突脸": fx_monster_face, "惊吓音效": fx_scare, "抽屉": fx_drawer,
    "掉落": fx_fall, "擦东西": fx_wipe, "放映机": fx_projector, "效果音2": fx_effect2, "效果音5": fx_effect5,
    "旋转": fx_rotate, "日记债字": fx_diary_debt, "水管游戏结束": fx_pipes_done, "泪水": fx_tears, "灯闪烁": fx_flicker,
    "烧火": fx_fire, "照相机": fx_camera, "爆炸": fx_explosion, "硬币": fx_coin, "福字转动": fx_fu_turn,
    "移动": fx_move, "空灵声": fx_ethereal, "翻页声": fx_page, "脸谱": fx_opera_mask, "获得道具": fx_get_item,
    "落水": fx_fall_water, "象棋": fx_chess, "走路": fx_walk, "铃铛": fx_bell_loop, "锁链": fx_chains,
    "镜子碎裂": fx_mirror, "雪花屏": fx_tv_snow_loop,
    # packaged for the content's own sound cues
    "剪刀": fx_scissors, "密码箱": fx_code_box, "手机振动": fx_phone_buzz, "推桌子": fx_push_table, "梯子": fx_ladder,
    "泼水声": fx_water_splash, "火柴": fx_match, "灯印记": fx_lamp_mark, "球滚动": fx_ball_roll, "电流": fx_current,
    "砸门": fx_bang_door, "诵经": fx_chant, "走楼梯": fx_stairs,
}


# --- music ----------------------------------------------------------------------

# Pentatonic scales in Hz, low to high. Minor-ish (yu mode) for the dread.
YU = [110.0, 130.8, 146.8, 164.8, 196.0, 220.0, 261.6, 293.7, 329.6, 392.0, 440.0, 523.3, 587.3, 659.3]


def drone(j, length, freqs, fx="", gain=0.5):
    return [j.tone(length, f"sine {f}", f"tremolo {0.07 + i * 0.03:.2f} 40 {fx}", 0, gain / (1 + i * 0.4)) for i, f in enumerate(freqs)]


def plucks(j, notes, dur=2.5, gain=0.8, kind="pluck", fx=""):
    # plucked strings are dulled like silk strings, not steel
    tone = "lowpass 2400 " if kind == "pluck" else ""
    return [j.tone(dur, f"{kind} {f:.1f}", f"{tone}fade l 0 {dur} {dur * 0.9:.2f} {fx}", t, gain * g) for t, f, g in notes]


def melody(seed, length, step, lo, hi, density=0.6, start=0.0):
    """A slow, wandering line on the pentatonic scale: small steps, rests."""
    r = random.Random(seed)
    out = []
    i = (lo + hi) // 2
    t = start
    while t < length - 1.0:
        if r.random() < density:
            out.append((t, YU[i], r.uniform(0.6, 1.0)))
        i = max(lo, min(hi, i + r.choice([-2, -1, -1, 0, 1, 1, 2])))
        t += step * r.choice([1, 1, 1, 2, 0.5])
    return out


# Each piece runs one to two minutes in sections: the drone and the room stay,
# while the line, its instrument and the small events over it change from
# section to section, so an hour in one room does not hear the same bar
# every half minute. Every piece still ends where it began (loop_fold).

def sectioned(j, seed, sections, step, lo, hi, density, kind="pluck", dur=3.0, gain=0.8, dense_delta=0.25):
    """The line of a sectioned piece: one melody per section, each with its own
    seed, density and register; some sections rest entirely."""
    out = []
    r = random.Random(seed)
    t0 = 0.0
    for k, (length, mood) in enumerate(sections):
        if mood != "rest":
            shift = {"low": -2, "high": 2}.get(mood, 0)
            d = density + (dense_delta if mood == "busy" else 0) - (dense_delta if mood == "sparse" else 0)
            line = melody(f"{seed}{k}", length, step * r.choice([1, 1, 1.5]), max(0, lo + shift), min(len(YU) - 1, hi + shift),
                          max(0.15, min(0.95, d)), 0.5)
            out += plucks(j, [(t0 + t, f, g) for t, f, g in line], dur, gain, kind)
        t0 += length
    return out, t0


def bells(j, seed, length, count, freqs=(523.3, 784, 1046.5), gain=0.25):
    """A few far-off temple bells at seeded moments."""
    r = random.Random(seed)
    out = []
    for _ in range(count):
        out += ring(j, r.uniform(2, length - 6), [f * r.choice([1, 1.5, 0.75]) for f in freqs], 5.0, gain)
    return out


def m_title(j):
    sections = [(16, "sparse"), (16, "normal"), (16, "high"), (16, "rest"), (16, "busy"), (16, "low")]
    line, L = sectioned(j, "title", sections, 0.8, 5, 12, 0.7, dur=3.0, gain=0.9)
    layers = drone(j, L + 4, [55, 82.4, 110], gain=0.6) + line + bells(j, "title-bells", L, 4)
    wind = j.tone(L + 4, "pinknoise", "lowpass 700 tremolo 0.1 60", 0, 0.12)
    return j.loop_fold(j.mix(layers + [wind], "reverb 70 50 100"), L)


def m_scene(j):
    sections = [(24, "sparse"), (24, "normal"), (24, "rest"), (24, "low"), (24, "normal")]
    line, L = sectioned(j, "scene", sections, 2.0, 2, 9, 0.5, dur=3.5, gain=0.7)
    layers = drone(j, L + 4, [73.4, 110, 146.8], gain=0.55) + line
    # a second voice on the bowed side enters in the middle sections only
    swell = [j.tone(14.0, f"sawtooth {f}", "lowpass 700 tremolo 5 10 fade q 5 14 6", t, 0.18) for t, f in ((30, 146.8), (58, 138.6), (84, 130.8))]
    wind = j.tone(L + 4, "brownnoise", "lowpass 400 tremolo 0.06 70", 0, 0.25)
    return j.loop_fold(j.mix(layers + swell + [wind] + bells(j, "scene-bells", L, 3, (392, 587.3), 0.2), "reverb 80 50 100"), L)


def m_maze(j):
    L = 72.0
    beats = []
    t = 0.0
    period = 1.2
    while t < L:
        beats += knock(j, t, 55, 0.25, 200, 1.0) + knock(j, t + 0.28, 50, 0.2, 180, 0.6)  # a heartbeat
        # it quickens through the middle and settles again
        period = 1.2 - 0.35 * (1 - abs(2 * t / L - 1))
        t += period
    high = [j.tone(L + 3, f"sine {f}", "tremolo 5 30", 0, 0.12) for f in (880, 932.3)]  # a beating minor second
    line, _ = sectioned(j, "maze", [(18, "sparse"), (18, "normal"), (18, "busy"), (18, "sparse")], 0.6, 0, 6, 0.4, dur=1.2, gain=0.5)
    return j.loop_fold(j.mix(beats + high + line, "reverb 50 50 80"), L)


def m_chapter3(j):
    # Chapter three's own colour: low bronze bells and a chanted line in a
    # temple-sized room, no plucked strings at all.
    L = 108.0
    layers = []
    for k, t in enumerate(x * 9.0 for x in range(12)):
        base = (98, 92.5, 103.8, 98)[k % 4]
        layers += ring(j, t, [base, base * 2.02, base * 3.17, base * 4.75], 7.0, 0.8 if k % 3 else 0.5)
        if k % 3 != 2:
            f = (98, 110, 92.5)[k % 3]
            layers += voice(j, t + 1.0, 6.0, f, f * 0.99, (500, 850) if k % 2 == 0 else (600, 1000), 0.35, 0.1)
    layers += drone(j, L + 5, [49, 73.4], gain=0.5)
    return j.loop_fold(j.mix(layers, "reverb 85 40 100"), L)


def m_bgm01(j):  # the river at night
    sections = [(20, "sparse"), (20, "normal"), (20, "rest"), (20, "high"), (20, "normal")]
    line, L = sectioned(j, "bgm01", sections, 1.5, 3, 10, 0.55, dur=3.0, gain=0.7)
    water = j.tone(L + 4, "brownnoise", "lowpass 900 tremolo 0.3 40", 0, 0.5)
    r = random.Random("river")
    drips = []
    for _ in range(30):
        drips += drop(j, r.uniform(0.5, L - 1), r.uniform(900, 1600), 0.2)
    return j.loop_fold(j.mix([water] + drips + line + drone(j, L + 4, [65.4], gain=0.4), "reverb 70 50 100"), L)


def m_bgm02(j):  # a music box that has lost its tune
    L = 0.0
    box = []
    for k, (length, detune) in enumerate(((14, 0.006), (14, 0.01), (14, 0.004), (14, 0.018), (14, 0.008))):
        line = melody(f"bgm02{k}", length, 0.5 * (1 + 0.1 * k), 8, 13, 0.8 - 0.08 * k)
        box += plucks(j, [(L + t, f * 2 * (1.0 + detune * ((i % 3) - 1)), g) for i, (t, f, g) in enumerate(line)], 1.4, 0.6, "sine", "")
        L += length
    return j.loop_fold(j.mix(box + drone(j, L + 3, [110, 116.5], gain=0.3), "reverb 60 50 90"), L)


def m_bgm03(j):  # suspense: swelling strings
    layers = []
    chords = [(110, 130.8, 164.8), (103.8, 123.5, 155.6), (98, 116.5, 146.8), (103.8, 130.8, 155.6),
              (110, 138.6, 164.8), (92.5, 116.5, 138.6), (98, 123.5, 146.8), (103.8, 130.8, 155.6),
              (87.3, 110, 130.8), (98, 116.5, 146.8), (103.8, 123.5, 155.6), (110, 130.8, 164.8)]
    L = len(chords) * 8.0
    for k, ch in enumerate(chords):
        t = k * 8.0
        for f in ch:
            layers.append(j.tone(9.0, f"sawtooth {f}", "lowpass 900 tremolo 5.5 12 fade q 3.5 9.0 4.0", t, 0.35))
    layers.append(j.tone(L + 4, "pinknoise", "lowpass 300", 0, 0.1))
    return j.loop_fold(j.mix(layers, "chorus 0.6 0.9 55 0.4 0.25 2 -t reverb 70 50 100"), L)


# --- room ambiences -------------------------------------------------------------
# Long, quiet beds that loop seamlessly; the audio controller crossfades them
# as the player changes maps (assets/audio/Ambience.json says which map has which).

AMB_LEN = 40.0


def a_river(j):
    L = AMB_LEN
    flow = j.tone(L + 4, "brownnoise", "lowpass 700 tremolo 0.17 35", 0, 0.9)
    lap = j.tone(L + 4, "pinknoise", "bandpass 1200 900 tremolo 0.45 60", 0, 0.25)
    r = random.Random("amb-river")
    drips = []
    for _ in range(18):
        drips += drop(j, r.uniform(0.5, L - 1), r.uniform(700, 1300), 0.25)
    return j.loop_fold(j.mix([flow, lap] + drips, "reverb 60"), L)


def a_wind(j):
    L = AMB_LEN
    low = j.tone(L + 4, "brownnoise", "lowpass 500 tremolo 0.08 70", 0, 0.9)
    gust = j.tone(L + 4, "pinknoise", "bandpass 900 600 tremolo 0.13 85", 0, 0.35)
    whistle = j.tone(L + 4, "sine 620", "tremolo 0.21 90", 0, 0.02)
    return j.loop_fold(j.mix([low, gust, whistle], "reverb 50"), L)


def a_house(j):
    L = AMB_LEN
    room = j.tone(L + 4, "brownnoise", "lowpass 250", 0, 0.6)
    r = random.Random("amb-house")
    creaks = []
    for _ in range(6):
        t = r.uniform(1, L - 3)
        f = r.uniform(140, 260)
        creaks.append(j.tone(0.9, f"sawtooth {f:.0f}:{f * 1.15:.0f}", "tremolo 28 70 bandpass 900 400 fade q 0.2 0.9 0.4", t, 0.18))
    ticks = []
    for _ in range(4):
        ticks += knock(j, r.uniform(1, L - 1), 300, 0.06, 1500, 0.2)
    return j.loop_fold(j.mix([room] + creaks + ticks, "reverb 40"), L)


def a_stove(j):
    L = AMB_LEN
    roar = j.tone(L + 4, "brownnoise", "lowpass 350 tremolo 0.5 30", 0, 0.8)
    r = random.Random("amb-stove")
    crackle = []
    for _ in range(60):
        crackle += click(j, r.uniform(0.2, L - 0.2), r.uniform(1500, 4000), r.uniform(0.1, 0.35), 0.015)
    return j.loop_fold(j.mix([roar] + crackle, "reverb 25"), L)


def a_snow(j):
    L = AMB_LEN
    hush = j.tone(L + 4, "pinknoise", "lowpass 1500 highpass 200 tremolo 0.06 50", 0, 0.5)
    wind = j.tone(L + 4, "brownnoise", "lowpass 300 tremolo 0.05 80", 0, 0.6)
    return j.loop_fold(j.mix([hush, wind], "reverb 80"), L)


def a_temple(j):
    L = AMB_LEN
    air = j.tone(L + 4, "brownnoise", "lowpass 200", 0, 0.5)
    hum = drone(j, L + 4, [65.4, 98.0], gain=0.12)
    return j.loop_fold(j.mix([air] + hum + bells(j, "amb-temple", L, 2, (392, 523.3), 0.08), "reverb 90 50 100"), L)


def a_hall(j):  # a big empty room with an old projector somewhere in it
    L = AMB_LEN
    air = j.tone(L + 4, "brownnoise", "lowpass 220 tremolo 0.07 40", 0, 0.6)
    hum = j.tone(L + 4, "sawtooth 50", "lowpass 160", 0, 0.05)
    return j.loop_fold(j.mix([air, hum], "reverb 90 60 100"), L)


def croak(j, at, f=95.0, gain=1.0):
    """A toad somewhere far off: a short rasping burst, low and throaty."""
    return [j.tone(0.45, f"sawtooth {f:.0f}:{f * 0.9:.0f}", "tremolo 26 90 bandpass 420 300 fade q 0.04 0.45 0.2", at, 0.9 * gain),
            j.tone(0.45, f"square {f * 2:.0f}:{f * 1.8:.0f}", "tremolo 26 90 lowpass 700 fade q 0.04 0.45 0.2", at, 0.25 * gain)]


def a_mountain(j):  # the mountain at night: wind in the pines, and far off, now and then, a toad
    # The beds run the loop's length exactly, so that only the reverb's ring
    # folds back onto the start and the loop point keeps its level.
    L = AMB_LEN
    low = j.tone(L, "brownnoise", "lowpass 380 tremolo 0.06 75", 0, 0.85)
    pines = j.tone(L, "pinknoise", "bandpass 1600 1200 tremolo 0.09 80", 0, 0.18)
    r = random.Random("amb-mountain")
    calls = []
    for _ in range(5):
        t = r.uniform(2, L - 4)
        f = r.uniform(82, 104)
        for k in range(r.choice((2, 3))):
            calls += croak(j, t + k * 0.62, f, 0.55 - k * 0.08)
    return j.loop_fold(j.mix([low, pines] + calls, "reverb 85 50 100"), L)


def a_pool(j):  # the black pool behind the temple: still water, slow drips, something breathing in it
    L = AMB_LEN
    still = j.tone(L, "brownnoise", "lowpass 260", 0, 0.5)
    breath = j.tone(L, "brownnoise", "lowpass 140 tremolo 0.16 95", 0, 0.7)
    r = random.Random("amb-pool")
    drips = []
    for _ in range(9):
        drips += drop(j, r.uniform(0.5, L - 1), r.uniform(500, 900), 0.22)
    calls = []
    for _ in range(2):
        calls += croak(j, r.uniform(4, L - 4), r.uniform(70, 80), 0.7)
    return j.loop_fold(j.mix([still, breath] + drips + calls, "reverb 75 50 100"), L)


AMBIENCES = {
    "AmbRiver": a_river, "AmbWind": a_wind, "AmbHouse": a_house, "AmbStove": a_stove,
    "AmbSnow": a_snow, "AmbTemple": a_temple, "AmbHall": a_hall, "AmbMountain": a_mountain, "AmbPool": a_pool,
}


MUSIC = {
    "titleBgm": m_title, "sceneBgm": m_scene, "mazeBgm": m_maze, "chapter03Bgm": m_chapter3,
    "BGM01": m_bgm01, "BGM02": m_bgm02, "BGM03": m_bgm03,
}


# --- voices ----------------------------------------------------------------------
# Every dialogue line the content marks as voiced (hasDubbing) gets a clip
# named by its line number. The words come from espeak-ng's Mandarin voice and
# are then taken far from it: pitched, whispered, smeared with a reversed
# reverb that arrives before the word does, and put in a room.

DIALOG = os.path.join(ROOT, "assets", "data", "DialogData.json")


def speak(j, text, variant, pitch=50, speed=120):
    f = j._file()
    subprocess.run(["espeak-ng", "-v", f"cmn+{variant}", "-p", str(pitch), "-s", str(speed), "-w", f, text], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    g = j._file()
    j.sox(f, "-r", SR, "-c", "1", "-b", "16", g)
    return (g, 1.0)


def pre_echo(j, layer, room="reverb 90 50 100"):
    """The word's own reverb played backwards, so it swells in before the word."""
    rev = j._file()
    j.sox(layer[0], rev, "reverse", "pad", "0", "1.2", *room.split(), "reverse")
    return (rev, 1.0)


def v_child(j, text):  # 童声: a small girl counting, somewhere close and nowhere
    w = speak(j, text, "f5", pitch=90, speed=95)
    w = j.fx(w, "pitch 350 highpass 250 lowpass 6000 tremolo 5 15")
    ghost = pre_echo(j, w)
    dry = j.fx(w, "pad 1.2 0")
    return j.mix([(ghost[0], 0.6), (dry[0], 1.0)], "reverb 55 50 80 fade 0 -0 0.3")


def v_girl(j, text):  # 小满: a whisper with too much room around it
    w = speak(j, text, "whisperf", pitch=70, speed=115)
    w = j.fx(w, "pitch 180 highpass 300")
    ghost = pre_echo(j, w)
    dry = j.fx(w, "pad 1.2 0")
    double = j.fx(w, "pitch -40 pad 1.23 0")
    wet = j.fx(j.mix([(ghost[0], 0.5), (dry[0], 1.0), (double[0], 0.45)]), "chorus 0.6 0.8 40 0.4 0.3 1.5 -t reverb 70 50 90")
    return j.fx(wet, "fade 0 -0 0.3")


def v_ghost(j, text):  # ？？？: a low breath that has words in it
    w = speak(j, text, "whisper", pitch=10, speed=85)
    w = j.fx(w, "pitch -450 lowpass 2800 highpass 90")
    dur = float(subprocess.run(["soxi", "-D", w[0]], capture_output=True, text=True, check=True).stdout) + 1.6
    breath = j.tone(dur, "brownnoise", f"bandpass 700 500 tremolo 0.7 80 fade q 0.3 {dur:.2f} 0.8", 0, 0.35)
    dry = j.fx(w, "pad 0.4 0")
    return j.mix([breath, (dry[0], 1.0)], "reverb 80 60 100 fade 0 -0 0.4")


VOICE_STYLES = {"童声": v_child, "小满": v_girl, "？？？": v_ghost}


def voiced_lines():
    """{clip name: (style, text)} for every voiced line of the shipped dialogue."""
    import json
    with open(DIALOG, encoding="utf-8") as f:
        lines = json.load(f)
    out = {}
    for number, line in lines.items():
        if int(line.get("hasDubbing", 0)) == 1:
            style = VOICE_STYLES.get(line.get("talkName", ""))
            if style is None:
                raise SystemExit(f"line {number} is voiced but speaker {line.get('talkName')!r} has no voice style")
            out[f"{number}_audio"] = (style, line["dialogText"])
    return out


def main(argv):
    if not shutil.which("sox") or not shutil.which("espeak-ng") or not loudness.have_meter():
        print("sox or ffmpeg is missing: YOUHE_DEV_TOOLS=1 scripts/install-deps.sh", file=sys.stderr)
        return 1
    wanted = set(argv[1:])
    lines = voiced_lines()
    unknown = wanted - set(EFFECTS) - set(MUSIC) - set(AMBIENCES) - set(lines)
    if unknown:
        print("unknown sound names: " + ", ".join(sorted(unknown)), file=sys.stderr)
        return 2
    os.makedirs(OUT, exist_ok=True)
    made = 0
    for table, suffix, quality in ((EFFECTS, "_audio", FX_QUALITY), (MUSIC, "", MUSIC_QUALITY),
                                   (AMBIENCES, "", MUSIC_QUALITY)):
        for name, fn in table.items():
            if wanted and name not in wanted:
                continue
            with tempfile.TemporaryDirectory(prefix="youhe-snd-") as tmp:
                j = Job(tmp, name)
                j.write(fn(j), name + suffix, quality)
            made += 1
    for name, (style, text) in lines.items():
        if wanted and name not in wanted:
            continue
        with tempfile.TemporaryDirectory(prefix="youhe-snd-") as tmp:
            j = Job(tmp, name)
            j.write(style(j, text), name, FX_QUALITY)
        made += 1
    print(f"wrote {made} sounds to {os.path.relpath(OUT, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

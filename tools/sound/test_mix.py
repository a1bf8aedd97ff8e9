"""The mix holds: every shipped clip sits inside its class's loudness range
with its true peak under the ceiling, every voiced line has its clip, every
room named by the audio controller has its bed, and the music does not loop
every half minute. Needs ffmpeg (scripts/install-deps.sh installs it)."""

import json
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import loudness  # noqa: E402
import mix  # noqa: E402

ROOT = loudness.ROOT


def controller_fields():
    """The AudioController components of the templates that carry one."""
    out = []
    for name in ("Title", "AudioController"):
        with open(os.path.join(ROOT, "assets", "templates", name + ".json"), encoding="utf-8") as f:
            text = f.read()
        for m in re.finditer(r'"type"\s*:\s*"AudioController"', text):
            start = text.rfind("{", 0, m.start())
            depth, end = 0, start
            for end in range(start, len(text)):
                depth += {"{": 1, "}": -1}.get(text[end], 0)
                if depth == 0:
                    break
            out.append((name, json.loads(text[start:end + 1])))
    return out


class ClassesTest(unittest.TestCase):
    def test_names_map_to_their_class(self):
        cases = [("BGM01", "music"), ("titleBgm", "music"), ("AmbRiver", "ambience"), ("101202_audio", "voice"),
                 ("怪物突脸_audio", "scare"), ("开门音效_audio", "effect"), ("镜子碎裂_audio", "effect")]
        for clip, cls in cases:
            with self.subTest(clip=clip):
                self.assertEqual(mix.class_of(clip), cls)

    def test_a_scare_is_louder_than_any_effect_can_be(self):
        self.assertGreater(mix.CLASSES["scare"]["range"][0], mix.CLASSES["effect"]["range"][1])
        self.assertGreater(mix.CLASSES["scare"]["range"][0], mix.CLASSES["voice"]["range"][1])

    def test_every_target_is_inside_its_range(self):
        names = list(mix.EFFECT_TARGETS) + ["BGM01", "AmbRiver", "1_audio", "怪物突脸"]
        for name in names:
            lo, hi = mix.CLASSES[mix.class_of(name)]["range"]
            with self.subTest(name=name):
                self.assertTrue(lo <= mix.target_of(name) <= hi)


class ShippedClipsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not loudness.have_meter():
            raise AssertionError("ffmpeg is missing: scripts/install-deps.sh installs it")
        cls.measures = {loudness.clip_name(p): loudness.measure(p) for p in loudness.shipped()}

    def test_every_clip_is_inside_its_range(self):
        bad = {name: loudness.judge(name, m) for name, m in self.measures.items()}
        bad = {k: v for k, v in bad.items() if v}
        self.assertEqual(bad, {}, "clips outside the mix (python3 tools/sound/loudness.py shows all)")

    def test_music_runs_a_minute_or_more_before_it_repeats(self):
        for name in mix.MUSIC:
            with self.subTest(track=name):
                self.assertIn(name, self.measures)
                self.assertGreaterEqual(self.measures[name].seconds, 60.0)

    def test_every_voiced_line_has_its_clip(self):
        with open(os.path.join(ROOT, "assets", "data", "DialogData.json"), encoding="utf-8") as f:
            lines = json.load(f)
        voiced = [n for n, line in lines.items() if int(line.get("hasDubbing", 0)) == 1]
        self.assertTrue(voiced, "no line is voiced")
        missing = [n for n in voiced if f"{n}_audio" not in self.measures]
        self.assertEqual(missing, [])

    def test_every_room_the_controller_names_has_its_bed(self):
        fields = controller_fields()
        self.assertTrue(fields)
        for template, c in fields:
            table = c.get("ambience", "")
            with self.subTest(template=template):
                self.assertTrue(table, "no ambience table")
                for entry in table.split("|"):
                    clip = entry.split(":", 1)[1]
                    self.assertIn(clip, self.measures)
                    self.assertEqual(mix.class_of(clip), "ambience")


if __name__ == "__main__":
    unittest.main()

"""Record builders for the game's ten data files.

The chapter scripts describe events with Python values (dicts of switches,
variable conditions as tuples); this module packs them into the text shapes
the game's readers expect ("n,v|n,v", condition triples, flags where 0 means
yes) and writes the files deterministically: records in number order, keys
in the readers' order, UTF-8, two-space indent.
"""

import json
import os

# Comparison and assignment codes of a variable entry.
EQ, GT, LT, GE, LE = 0, 1, 2, 3, 4
SET, ADD = 0, 1


def _num(v):
    if isinstance(v, float) and v == int(v):
        return str(int(v))
    return str(v)


def numbers(xs):
    return "|".join(_num(x) for x in xs)


def switch_map(d):
    """{switch: True/False} -> "n,0|m,1" (0 = on)."""
    return "|".join(f"{n},{0 if on else 1}" for n, on in d.items())


def count_map(d):
    return "|".join(f"{n},{c}" for n, c in d.items())


def var_map(d):
    """{var: (value, type)} -> "n,value,type"."""
    return "|".join(f"{n},{v},{t}" for n, (v, t) in d.items())


def move_map(d):
    return "|".join(f"{n},{_num(t)},{_num(x)},{_num(y)}" for n, (t, x, y) in d.items())


def tips_ptr(p):
    return "" if p is None else f"{p[0]}|{p[1]}"


def flag1(b):
    """Flags read 1 as yes."""
    return 1 if b else 0


def flag0(b):
    """Flags read 0 as yes."""
    return 0 if b else 1


class Content:
    """Collects records of all ten files for one or more chapters."""

    def __init__(self):
        self.map_events = {}
        self.auto_events = {}
        self.phone_events = {}
        self.panels = {}
        self.maps = {}
        self.lines = {}
        self.groups = {}
        self.items = {}
        self.tips = {}
        self.maze = {}
        self.voiced = set()  # speakers whose every line has a voice clip

    # --- dialogue -------------------------------------------------------
    def voice_speakers(self, *speakers):
        """Every line of these speakers is voiced: hasDubbing 1, and the sound
        pipeline (tools/sound/make_sounds.py) makes its clip "<line>_audio"."""
        self.voiced.update(speakers)

    def group(self, index, lines, se=""):
        """lines: list of (speaker, text) or plain text for narration.
        A speaker may carry a portrait number: ("周远", "...", 2)."""
        assert index not in self.groups, f"group {index} twice"
        self.groups[index] = (list(lines), se)
        return index

    def renumber_groups(self, mapping):
        """Moves groups to their final numbers and follows every reference."""
        self.groups = {mapping.get(k, k): v for k, v in self.groups.items()}
        for rec in self.map_events.values():
            for key in ("normalText", "activationText"):
                rec[key] = mapping.get(rec[key], rec[key])
        for rec in self.auto_events.values():
            rec["dialogGroupIndex"] = mapping.get(rec["dialogGroupIndex"], rec["dialogGroupIndex"])

    def _dialogue(self):
        """Line number = group * 100 + position (group -1: lines 1, 2, ...)."""
        lines, groups = {}, {}
        for index in sorted(self.groups):
            body, se = self.groups[index]
            base = index * 100 if index > 0 else 1
            nums = []
            for i, ln in enumerate(body):
                if isinstance(ln, str):
                    who, text, face = "", ln, 0
                else:
                    who, text = ln[0], ln[1]
                    face = ln[2] if len(ln) > 2 else 1
                n = base + i
                assert n not in lines, f"line {n} twice"
                lines[n] = {"talkName": who, "dialogText": text, "personImage": face, "showPos": 1,
                            "hasDubbing": 1 if who in self.voiced else 0, "canSkip": 1}
                nums.append(n)
            groups[index] = {"dialogList": numbers(nums), "playSe": se}
        return lines, groups

    # --- events -----------------------------------------------------------
    def map_event(self, index, pos, text=0, act=None, sw=(), var=None, arrow=False, item=False, fade=True, rot=0,
                  small=-1, to=-1, eye=False, get=None, lost=None, set_sw=None, set_var=None, moves=None, tips=None,
                  panel=-1):
        """A tappable object. `text` is the plain outcome's group and, unless
        `act` is given, the activation's too."""
        assert index not in self.map_events, f"map event {index} twice"
        self.map_events[index] = {
            "showSwitch": numbers(sw), "showVar": var_map(var or {}), "isMoveEvent": flag1(arrow),
            "useItem": flag1(item), "fadeShow": flag1(fade), "fadeHide": flag1(fade), "showRotate": rot,
            "showPos": f"{_num(pos[0])},{_num(pos[1])}", "normalText": text,
            "activationText": text if act is None else act, "showEventPanel": small, "targetMapIndex": to,
            "isCloseEye": flag0(eye), "getItem": count_map(get or {}), "lostItem": count_map(lost or {}),
            "activationSwitch": switch_map(set_sw or {}), "activationVariable": var_map(set_var or {}),
            "eventDotweenList": move_map(moves or {}), "finishTipsIndex": tips_ptr(tips), "itemStartPos": "",
            "showSpecialPanel": panel,
        }
        return index

    def auto_event(self, index, group, sw=(), var=None, set_sw=None, set_var=None, image=-1, phone=-1, mask=False,
                   eye=False, to=-1, wait=0, bgm="", get=None, lost=None, moves=None, tips=None, empty=False):
        assert index not in self.auto_events, f"auto event {index} twice"
        self.auto_events[index] = {
            "isEmpty": flag1(empty), "dialogGroupIndex": group, "showPhoneImage": phone, "showMask": flag0(mask),
            "isOpenEye": flag0(eye), "showImage": image, "targetMapIndex": to, "waitTime": wait, "playBgm": bgm,
            "showSwitch": numbers(sw), "showVar": var_map(var or {}), "getItem": count_map(get or {}),
            "lostItem": count_map(lost or {}), "activationSwitch": switch_map(set_sw or {}),
            "activationVariable": var_map(set_var or {}), "eventDotweenList": move_map(moves or {}), "showPanel": -1,
            "finishTipsIndex": tips_ptr(tips),
        }
        return index

    def phone_event(self, index, picture, sw=(), var=None, set_sw=None, set_var=None, own=False):
        self.phone_events[index] = {
            "IsSelf": flag0(own), "IsEmpty": 0, "ShowImg": picture, "showPanel": -1, "showSwitch": numbers(sw),
            "showVar": var_map(var or {}), "activationSwitch": switch_map(set_sw or {}),
            "activationVariable": var_map(set_var or {}),
        }

    def small_map(self, index, autos=(), events=(), exits=()):
        self.panels[index] = {"autoEvent": numbers(autos), "normalEvent": numbers(events),
                              "exitAutoEvent": numbers(exits)}

    def map(self, index, autos=(), events=(), light=-1, twinkle=None, shadow=False):
        self.maps[index] = {
            "autoEvent": numbers(autos), "normalEvent": numbers(events), "cameraShowSwitch": "",
            "cameraShowVar": "", "cameraActivationSwitch": "", "cameraActivationVariable": "", "lightImg": light,
            "useTwincle": flag1(twinkle is not None), "twincleValue": numbers(twinkle) if twinkle else "",
            "showShadow": flag1(shadow),
        }

    def item(self, index, name, desc, tips, targets):
        assert targets, f"item {index} needs a target"
        self.items[index] = {"name": name, "description": desc, "tips": tips, "targetIndex": numbers(targets)}

    def hint(self, index, pages, titles, var=None, sw=None, game=False):
        assert len(pages) == len(titles)
        self.tips[index] = {"showSwitch": switch_map(sw or {}), "showVar": var_map(var or {}),
                            "tipsList": ",".join(str(p) for p in pages), "title": "|".join(titles),
                            "isGamePanel": flag1(game)}

    # --- output -----------------------------------------------------------
    FILES = {
        "MapEvent": "map_events", "AutoEvent": "auto_events", "PhoneEvent": "phone_events",
        "EventPanelData": "panels", "MapData": "maps", "DialogData": "lines", "DialogGroup": "groups",
        "Item": "items", "Tips": "tips", "MazeData": "maze",
    }

    def write(self, out_dir):
        os.makedirs(out_dir, exist_ok=True)
        self.lines, groups = self._dialogue()
        for name, attr in self.FILES.items():
            recs = groups if attr == "groups" else getattr(self, attr)
            data = {str(k): recs[k] for k in sorted(recs)}
            with open(os.path.join(out_dir, name + ".json"), "w", encoding="utf-8") as f:
                json.dump(data, f, ensure_ascii=False, indent=2)
                f.write("\n")

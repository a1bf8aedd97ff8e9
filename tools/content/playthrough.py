"""A small stand-in of the game's event rules, to play the data files through
without the game: visibility (as the write messages leave it, see
`Game.live`), the automatic-event search (phone messages, then the open small
map, then the map, each list from last to first), item use on objects, the
writes of the puzzle panels as the code makes them, and where a tap lands
(an object drawn over the one tapped takes the tap; tap areas are the
pictures' sizes from assets/sprites/EventIcon).

It reads the generated JSON (not the Python sources), so it tests what the
game will read. It is not the game: panel logic is reduced to the writes a
solved panel makes, in the order the player would solve it.
"""

import json
import os
import re

FILES = ("MapEvent", "AutoEvent", "PhoneEvent", "EventPanelData", "MapData", "DialogGroup", "Item", "Tips")


def _split(text, sep="|"):
    return [p for p in str(text).split(sep)] if str(text) != "" else []


def _ints(text):
    return [int(p) for p in _split(text)]


def _switches(text):
    return [(int(n), int(v) == 0) for n, v in (e.split(",") for e in _split(text))]


def _vars(text):
    return [(int(n), int(v), int(t)) for n, v, t in (e.split(",") for e in _split(text))]


def _counts(text):
    return [(int(n), int(c)) for n, c in (e.split(",") for e in _split(text))]


def holds(v, value, kind):
    return {0: v == value, 1: v > value, 2: v < value, 3: v >= value, 4: v <= value}.get(kind, True)


class StuckError(AssertionError):
    pass


class _Switches(dict):
    """The switch table; every write reaches the live objects, as the game's
    switch message does."""

    def __init__(self, on_write):
        super().__init__()
        self._on_write = on_write

    def __setitem__(self, n, value):
        super().__setitem__(n, value)
        self._on_write(n)


class Game:
    def __init__(self, data_dir):
        self.data = {}
        for name in FILES:
            with open(os.path.join(data_dir, name + ".json"), encoding="utf-8") as f:
                self.data[name] = {int(k): v for k, v in json.load(f).items()}
        self.switches = _Switches(self._switch_written)
        self.variables = {}
        # Whether each object of the current map shows, kept the way the game
        # keeps it: decided in full when the map is shown, then changed only
        # by the write messages, which look at less than the whole condition
        # (a switch turned on checks the switches alone; a variable written
        # shows the object, then hides it only if that one comparison fails).
        self.live = {}
        self.live_map = None
        self.items = {}
        self.map = 1000
        self.small = None
        self.phone = 1001
        self.log = []
        self.tips_unlocked = set()
        self.runs = 0
        self.icons = os.path.join(data_dir, "..", "sprites", "EventIcon")

    # --- state --------------------------------------------------------
    def sw(self, n):
        return self.switches.get(n, False)

    def var(self, n):
        return self.variables.get(n, 0)

    def set_var(self, n, value, kind):
        if kind == 0:
            self.variables[n] = value
        elif kind == 1:
            self.variables[n] = self.var(n) + value
        else:
            return
        for e in self.live:
            for m, v, t in _vars(self.data["MapEvent"][e]["showVar"]):
                if m == n:
                    self.live[e] = holds(self.var(n), v, t)
                    break

    def _switch_written(self, n):
        for e in self.live:
            listed = _ints(self.data["MapEvent"][e]["showSwitch"])
            if n in listed:
                self.live[e] = all(self.sw(m) for m in listed)

    def add_item(self, n, count=1):
        self.items[n] = self.items.get(n, 0) + count

    def remove_item(self, n, count=-1):
        if n not in self.items:
            return
        if count < 0 or self.items[n] <= count:
            del self.items[n]
        else:
            self.items[n] -= count

    def conditions(self, rec):
        if not all(self.sw(n) for n in _ints(rec["showSwitch"])):
            return False
        return all(holds(self.var(n), v, t) for n, v, t in _vars(rec["showVar"]))

    def apply(self, rec, item_keys=("getItem", "lostItem")):
        for n, on in _switches(rec["activationSwitch"]):
            self.switches[n] = on
        for n, v, t in _vars(rec["activationVariable"]):
            self.set_var(n, v, t)
        for n, c in _counts(rec.get(item_keys[0], "")):
            self.add_item(n, c)
        for n, c in _counts(rec.get(item_keys[1], "")):
            self.remove_item(n, c)
        tips = rec.get("finishTipsIndex", "")
        if tips:
            t, p = _ints(tips)
            self.tips_unlocked.add(int(str(self.data["Tips"][t]["tipsList"]).split(",")[p]))

    # --- the search -----------------------------------------------------
    def search(self, exits=None):
        """Runs due events until none is due; raises when one keeps itself due."""
        last = None
        for _ in range(200):
            rec, kind, index = self._next_due(exits)
            if rec is None:
                return
            if (kind, index) == last:
                raise StuckError(f"{kind} {index} is still due after its own activation")
            last = (kind, index)
            self.log.append((kind, index))
            self.runs += 1
            if kind == "phone":
                self.phone = int(rec["ShowImg"])
                self.apply(rec)
                continue
            if kind == "exit":
                exits = None
            self.apply(rec)
            target = int(rec["targetMapIndex"])
            if target != -1:
                self.move(target)
                return
        raise StuckError("the search never ends")

    def _next_due(self, exits):
        if exits is not None:
            for n in reversed(exits):
                rec = self.data["AutoEvent"][n]
                if self.conditions(rec):
                    return rec, "exit", n
        if (self.map == 1000 and self.small is None) or self.map not in self.data["MapData"]:
            return None, None, None  # the prologue's own panel, or a later chapter's map
        for n in sorted(self.data["PhoneEvent"], reverse=True):
            rec = self.data["PhoneEvent"][n]
            if self.conditions(rec):
                if int(rec["IsEmpty"]) == 1:
                    break
                return rec, "phone", n
        if self.small is not None:
            for n in reversed(_ints(self.data["EventPanelData"][self.small]["autoEvent"])):
                rec = self.data["AutoEvent"][n]
                if self.conditions(rec):
                    return rec, "auto", n
        for n in reversed(_ints(self.data["MapData"][self.map]["autoEvent"])):
            rec = self.data["AutoEvent"][n]
            if self.conditions(rec):
                return rec, "auto", n
        return None, None, None

    def move(self, target):
        assert target in self.data["MapData"], f"no map {target}"
        self.map = target
        self.small = None
        self._show_map()
        self.search()

    def _show_map(self):
        self.live = {n: self.conditions(self.data["MapEvent"][n])
                     for n in _ints(self.data["MapData"][self.map]["normalEvent"])}
        self.live_map = self.map

    def open_small(self, index):
        self.small = index
        self.search()

    def close_small(self):
        exits = _ints(self.data["EventPanelData"][self.small]["exitAutoEvent"])
        self.small = None
        self.search(exits)

    # --- taps -----------------------------------------------------------
    def visible_events(self):
        """The objects the player sees now (see `live`)."""
        if self.live_map != self.map:  # a test placed the player on a map: it shows afresh
            self._show_map()
        return [n for n in _ints(self.data["MapData"][self.map]["normalEvent"]) if self.live.get(n, False)]

    def tap_area(self, index):
        """The object's tap rectangle (centre x, y, width, height): its
        picture's size, or the template's 120 x 120 without one."""
        rec = self.data["MapEvent"][index]
        name = "arrow" if int(rec["isMoveEvent"]) == 1 else str(index)
        w = h = 120.0
        path = os.path.join(self.icons, name + ".svg")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                head = f.read(4000)
            w = float(re.search(r'width="([\d.]+)', head).group(1))
            h = float(re.search(r'height="([\d.]+)', head).group(1))
        if abs(int(rec["showRotate"])) % 180 == 90:
            w, h = h, w
        x, y = (float(v) for v in rec["showPos"].split(","))
        return x, y, w, h

    def covering(self, index):
        """The shown object drawn over the centre of `index`, or None. Arrows
        lie in a layer under the other objects; within a layer the map's
        list order is the drawing order."""
        listed = _ints(self.data["MapData"][self.map]["normalEvent"])
        def layer(n):
            return (0 if int(self.data["MapEvent"][n]["isMoveEvent"]) == 1 else 1, listed.index(n))
        x, y, _, _ = self.tap_area(index)
        for n in self.visible_events():
            if layer(n) <= layer(index):
                continue
            cx, cy, w, h = self.tap_area(n)
            if abs(x - cx) <= w / 2 and abs(y - cy) <= h / 2:
                return n
        return None

    def tap(self, index, item=None, panel=None):
        """Taps event `index` on the current map, holding `item`. `panel`,
        when the activation opens one, is a function that plays it."""
        assert index in _ints(self.data["MapData"][self.map]["normalEvent"]), \
            f"event {index} is not on map {self.map}"
        rec = self.data["MapEvent"][index]
        assert index in self.visible_events(), f"event {index} is hidden on map {self.map}"
        over = self.covering(index)
        assert over is None, f"event {index} on map {self.map} lies under event {over}: a tap reaches {over}"
        if item is not None:
            assert item in self.items, f"item {item} is not held for event {index}"
        self.log.append(("tap", index))
        if int(rec["useItem"]) == 1:
            if item is None or index not in _ints(self.data["Item"][item]["targetIndex"]):
                return False  # the plain remark
        self.apply(rec)
        if int(rec["targetMapIndex"]) != -1:
            self.move(int(rec["targetMapIndex"]))
        elif int(rec["showSpecialPanel"]) != -1:
            if panel is not None:
                panel(self)
            self.search()
        else:
            self.search()
        return True

    def walk(self, target):
        """Takes the visible arrow of this map that leads to `target`."""
        for n in self.visible_events():
            rec = self.data["MapEvent"][n]
            if int(rec["isMoveEvent"]) == 1 and int(rec["targetMapIndex"]) == target:
                return self.tap(n)
        raise StuckError(f"no visible way from map {self.map} to {target}")

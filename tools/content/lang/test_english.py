"""The English modules against the Chinese they translate.

    python3 -m unittest discover -s tools/content

Each en_chapterN.py is read against what chapterN.py builds (the same
records build_data.py writes, shipped or not), en_interface.py against the
interface's Chinese table, en_pictures.py against the art scripts that
brush the Chinese. A fault fails: English for an id the source does not
have, English whose Chinese changed since it was written (en_source.json),
a hint record or caption with another count of pages or lines, a lost
placeholder or line break, an empty string, Chinese left in the English,
a clue line that no longer carries its answer in order.

An entry still without English fails nothing, so whoever adds Chinese is
not held up for its English: `youhe-tool check --lang en` lists it, and
test_every_entry_has_english is skipped with the list (it passes when the
game is translated whole). A shipped chapter must have its module; a chapter
that does not ship yet is judged by its English alone until it ships.
"""

import json
import os
import re
import sys
import types
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
ROOT = os.path.normpath(os.path.join(CONTENT, "..", ".."))
sys.path.insert(0, CONTENT)

import build_data  # noqa: E402
from model import Content  # noqa: E402
from lang_tables import load_module  # noqa: E402

# Han characters and the full-width punctuation that comes with them
# (「」。，、？！： and the ideographic space).
CHINESE = re.compile(r"[\u3000-\u303f\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff\uff00-\uffef]")
MODULE = re.compile(r"^en_chapter([1-9][0-9]*)\.py$")


def english_modules(folder=HERE):
    """{chapter number: module} of the en_chapterN.py in `folder`."""
    return {int(m.group(1)): load_module(os.path.join(folder, name))
            for name in sorted(os.listdir(folder)) if (m := MODULE.match(name))}


follow = load_module(os.path.join(HERE, "follow.py"))


class Source:
    """What one chapter script builds, in the shapes the translation keys on."""

    def __init__(self, module):
        c = Content()
        module.build(c)
        lines, _ = c._dialogue()
        self.ship = getattr(module, "SHIP", True)
        self.lines = {n: r["dialogText"] for n, r in lines.items()}
        self.speakers = {r["talkName"] for r in lines.values() if r["talkName"]}
        self.items = {n: (r["name"], r["description"], r["tips"]) for n, r in c.items.items()}
        self.pages = {n: r["title"].split("|") for n, r in c.tips.items()}


def chapter_sources():
    return {n: Source(build_data.load(n, path)) for n, path in build_data.chapter_scripts()}


def text_problems(where, text, source=None):
    if not isinstance(text, str) or not text.strip():
        return [f"{where}: empty"]
    out = []
    if CHINESE.search(text):
        out.append(f"{where}: still has Chinese: {text!r}")
    if source is not None and text.count("\n") != source.count("\n"):
        out.append(f"{where}: {source.count(chr(10))} line breaks in the source, {text.count(chr(10))} here")
    return out


def keyed(where, english, source, module="the English module"):
    """Missing and extra ids of one dict against its source, each saying what
    to write where: whoever adds a Chinese line adds its English beside it."""
    out = [f"{where} {k}: no English (add it to {module}): {source[k]!r}"
           for k in sorted(set(source) - set(english), key=str)]
    out += [f"{where} {k}: not in the source (take it out of {module})"
            for k in sorted(set(english) - set(source), key=str)]
    return out


def faults(found):
    """The lines of `found` that are faults of the English itself. An entry
    with no English yet is not one of them: whoever adds a Chinese line or a
    template text is not held up for its English, which `youhe-tool check
    --lang en` lists and test_every_entry_has_english reports."""
    return [line for line in found if ": no English" not in line]


def untranslated(found):
    return [line for line in found if ": no English" in line]


def problems(module, source, complete=True):
    """Everything wrong with one chapter's English, as readable lines. With
    `complete` False (a chapter still being written) only the English itself
    is judged, each entry's shape and words: how it lines up with a script
    that is still changing is the check tool's report until the chapter ships."""
    dialogue = getattr(module, "DIALOGUE", {})
    items = getattr(module, "ITEMS", {})
    hints = getattr(module, "HINTS", {})
    if not complete:
        source = Source.__new__(Source)
        source.lines, source.items, source.pages = {}, {}, {}
        source.lines = {k: "\n" * (v.count("\n")) for k, v in dialogue.items() if isinstance(v, str)}
        source.items = {k: ("", "", "") for k in items}
        source.pages = {k: [""] * len(v) if isinstance(v, list) else [] for k, v in hints.items()}
    out = []
    if complete:
        name = getattr(module, "__file__", None)
        name = os.path.relpath(name, ROOT) if name else "the English module"
        out += keyed("DIALOGUE", dialogue, source.lines, name)
        out += keyed("ITEMS", items, source.items, name)
        out += keyed("HINTS", hints, source.pages, name)
    for k in sorted(set(dialogue) & set(source.lines)):
        out += text_problems(f"DIALOGUE {k}", dialogue[k], source.lines[k])
    for k in sorted(set(items) & set(source.items)):
        entry = items[k]
        if not (isinstance(entry, tuple) and len(entry) == 3):
            out.append(f"ITEMS {k}: not a (name, description, tips) tuple")
            continue
        for field, text, src in zip(("name", "description", "tips"), entry, source.items[k]):
            out += text_problems(f"ITEMS {k} {field}", text, src)
    for k in sorted(set(hints) & set(source.pages)):
        pages = hints[k]
        if not isinstance(pages, list) or len(pages) != len(source.pages[k]):
            out.append(f"HINTS {k}: {len(source.pages[k])} pages in the source, "
                       f"{len(pages) if isinstance(pages, list) else 'no list'} here")
            continue
        for i, title in enumerate(pages):
            out += text_problems(f"HINTS {k} page {i}", title)
    return out


PLACEHOLDER = re.compile(r"\{[a-z]+\}")


def interface_problems(strings, source):
    """The interface's English against its Chinese table: the same names, and
    each text keeps the source's placeholders ({n}) and line breaks."""
    out = keyed("STRINGS", strings, source, "tools/content/lang/en_interface.py")
    for k in sorted(set(strings) & set(source)):
        out += text_problems(f"STRINGS {k}", strings[k], source[k])
        if sorted(PLACEHOLDER.findall(strings[k])) != sorted(PLACEHOLDER.findall(source[k])):
            out.append(f"STRINGS {k}: placeholders {PLACEHOLDER.findall(source[k])} in the source, "
                       f"{PLACEHOLDER.findall(strings[k])} here")
    return out


def speaker_problems(modules, sources):
    """One speaker map for the game, gathered from every module in chapter order."""
    english = {}
    out = []
    for n in sorted(modules):
        for name, value in getattr(modules[n], "SPEAKERS", {}).items():
            if name in english:
                out.append(f"SPEAKERS {name}: given again in chapter {n}")
            english[name] = value
    needed = set().union(*(sources[n].speakers for n in modules if n in sources and sources[n].ship))
    everyone = set().union(*(s.speakers for s in sources.values()))
    out += [f"SPEAKERS {name}: no English" for name in sorted(needed - set(english))]
    out += [f"SPEAKERS {name}: nobody speaks it" for name in sorted(set(english) - everyone)]
    for name in sorted(set(english)):
        out += text_problems(f"SPEAKERS {name}", english[name])
    return out


class TheGamesEnglish(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.modules = english_modules()
        cls.sources = chapter_sources()

    def test_every_shipped_chapter_has_its_english(self):
        missing = [n for n, s in self.sources.items() if s.ship and n not in self.modules]
        self.assertEqual(missing, [], "shipped chapters without an en_chapterN.py")
        self.assertEqual(sorted(set(self.modules) - set(self.sources)), [],
                         "English for a chapter that has no script")

    def test_each_module_matches_its_chapter(self):
        for n, module in sorted(self.modules.items()):
            with self.subTest(chapter=n):
                self.assertEqual(faults(problems(module, self.sources[n], complete=self.sources[n].ship)), [])

    def test_each_entry_still_translates_the_chinese_it_was_written_from(self):
        record = follow.read_record()
        out = []
        for n, module in sorted(self.modules.items()):
            if not self.sources[n].ship:
                continue
            now = follow.source_tables(self.sources[n])
            for table in follow.TABLES:
                was = record.get(n, {}).get(table, {})
                for k in sorted(set(getattr(module, table, {})) & set(now[table])):
                    if k not in was:
                        out.append(f"chapter {n} {table} {k}: no record of the Chinese it translates "
                                   f"(once the English is right: python3 tools/content/lang/follow.py --record)")
                    elif was[k] != now[table][k]:
                        out.append(f"chapter {n} {table} {k}: translated from {was[k]!r}, the Chinese is now "
                                   f"{now[table][k]!r} (python3 tools/content/lang/follow.py moves English "
                                   f"whose line was renumbered; mend the rest, then follow.py --record)")
        self.assertEqual(out, [])

    def test_every_speaker_has_one_english_name(self):
        self.assertEqual(faults(speaker_problems(self.modules, self.sources)), [])

    def test_the_interface_matches_its_source_table(self):
        table = os.path.join(ROOT, "assets", "data", "lang", "zh", "interface.json")
        if not os.path.exists(table):
            self.skipTest("no interface source table yet")
        with open(table, encoding="utf-8") as f:
            source = json.load(f)
        strings = load_module(os.path.join(HERE, "en_interface.py")).STRINGS
        self.assertEqual(faults(interface_problems(strings, source)), [])

    def test_every_entry_has_english(self):
        """Passes when the game is translated whole; otherwise it is skipped
        with the list, so an untranslated line shows without holding up the
        commit that added its Chinese."""
        found = []
        for n, module in sorted(self.modules.items()):
            if self.sources[n].ship:
                found += untranslated(problems(module, self.sources[n]))
        found += untranslated(speaker_problems(self.modules, self.sources))
        table = os.path.join(ROOT, "assets", "data", "lang", "zh", "interface.json")
        if os.path.exists(table):
            with open(table, encoding="utf-8") as f:
                source = json.load(f)
            found += untranslated(interface_problems(
                load_module(os.path.join(HERE, "en_interface.py")).STRINGS, source))
        if found:
            self.skipTest(f"{len(found)} entries still need English:\n" + "\n".join(found))

    # A puzzle is solved from these lines: what the player reads the answer
    # off must survive any rewording, in the order the puzzle wants it.
    CLUES = [
        # (chapter, table, id, field, what must be there, in this order)
        (1, "DIALOGUE", 15500, None, ["Twelfth Month"]),  # diary 126: the month
        (1, "DIALOGUE", 103201, None, ["Twelfth Month"]),
        (1, "DIALOGUE", 15600, None, ["sixth", "Twelfth Month"]),  # and the day
        (1, "DIALOGUE", 103301, None, ["sixth", "Twelfth Month"]),
        (1, "DIALOGUE", 16000, None, ["2 0 1 0 1 2 6"]),  # the box's seven wheels
        (1, "ITEMS", 127, 1, ["2 0 1 0 1 2 6"]),
        (1, "DIALOGUE", 120800, None, ["0", "6"]),
        (1, "DIALOGUE", 17401, None, ["8:30"]),  # the clock
        (1, "DIALOGUE", 107800, None, ["8:30"]),
        (1, "ITEMS", 128, 1, ["right 30", "left 15", "right 45"]),  # the safe
        (1, "ITEMS", 122, 2, ["left"]),  # the heart lock's sockets
        (1, "ITEMS", 123, 2, ["right"]),
        (1, "ITEMS", 124, 2, ["bottom"]),
        (1, "ITEMS", 125, 2, ["second"]),  # the photo wall's order
        (1, "ITEMS", 126, 2, ["third"]),
        (2, "DIALOGUE", 40701, None, ["six", "two", "five", "four"]),  # the chickens, from the left
        (2, "DIALOGUE", 43801, None, ["Death", "Burial", "Birth", "Sickness", "Age"]),  # the lanterns
        (2, "DIALOGUE", 44001, None, ["Ferry", "four", "Graves", "three", "Well", "one"]),  # the map
        (2, "DIALOGUE", 43201, None, ["one", "three"]),  # the trigrams' pushes
        (2, "DIALOGUE", 118800, None, ["1987"]),  # the calculator
        (2, "DIALOGUE", 118000, None, ["hairpin", "birth paper", "jade"]),  # the altar's dish
        (2, "DIALOGUE", 108303, None, ["chicken blood", "incense ash", "well water"]),  # the three gifts
        (3, "DIALOGUE", 51501, None, ["two", "water", "one", "honey", "three", "toad milk"]),  # the recipe
        (3, "DIALOGUE", 51600, None, ["3", "5"]),  # the measuring bottles
        (3, "DIALOGUE", 124401, None, ["bone", "water", "toad", "moon", "fire"]),  # the toad door's order
    ]

    def test_the_clues_read_in_order(self):
        for chapter, table, key, field, words in self.CLUES:
            module = self.modules.get(chapter)
            if module is None:
                continue
            with self.subTest(chapter=chapter, table=table, id=key):
                entry = getattr(module, table)[key]
                text = (entry if field is None else entry[field]).lower()
                at = 0
                for word in words:
                    found = text.find(word.lower(), at)
                    self.assertNotEqual(found, -1, f"{word!r} missing or out of order in {text!r}")
                    at = found + len(word)


def literal(path, name):
    """The literal dict assigned to `name` at the top of an art script, read
    without running the script (the art scripts need the art's Python)."""
    import ast
    with open(path, encoding="utf-8") as f:
        tree = ast.parse(f.read())
    for node in tree.body:
        if isinstance(node, ast.Assign) and any(getattr(t, "id", None) == name for t in node.targets):
            return ast.literal_eval(node.value)
    raise AssertionError(f"no {name} in {path}")


class TheWritingInPictures(unittest.TestCase):
    """en_pictures.py against the art scripts that brush the Chinese."""

    ART = os.path.join(ROOT, "tools", "art")

    @classmethod
    def setUpClass(cls):
        cls.english = load_module(os.path.join(HERE, "en_pictures.py"))

    # each chapter's hint pages, by the art script that paints them
    PAGE_SCRIPTS = {1: ("puzzles", "hints.py"), 2: ("chapter2", "make_chapter2.py"),
                    3: ("chapter3", "make_chapter3.py")}

    def test_every_hint_page_caption_has_its_lines(self):
        ships = {n: s.ship for n, s in chapter_sources().items()}
        pages, required = {}, set()
        for n, parts in self.PAGE_SCRIPTS.items():
            path = os.path.join(self.ART, *parts)
            if n not in ships or not os.path.exists(path):
                continue
            found = {k: v[2] for k, v in literal(path, "PAGES").items()}
            pages |= found
            if ships[n]:
                required |= set(found)
        # a chapter still being written may add pages: only a shipped
        # chapter's must all have English; English must be for some page
        out = keyed("HINT_CAPTIONS", self.english.HINT_CAPTIONS,
                    {k: v for k, v in pages.items() if k in required or k in self.english.HINT_CAPTIONS},
                    "tools/content/lang/en_pictures.py")
        for n in sorted(set(pages) & set(self.english.HINT_CAPTIONS)):
            lines = self.english.HINT_CAPTIONS[n]
            if n in required and len(lines) != len(pages[n]):
                out.append(f"HINT_CAPTIONS {n}: {len(pages[n])} lines in the picture, {len(lines)} here")
            for i, line in enumerate(lines):
                out += text_problems(f"HINT_CAPTIONS {n} line {i}", line)
        self.assertEqual(faults(out), [])

    def test_every_phone_message_has_its_lines(self):
        messages = literal(os.path.join(self.ART, "puzzles", "phone.py"), "MESSAGES")
        messages |= literal(os.path.join(self.ART, "chapter2", "make_chapter2.py"), "PHONE")
        out = keyed("PHONE", self.english.PHONE, messages, "tools/content/lang/en_pictures.py")
        for n in sorted(set(messages) & set(self.english.PHONE)):
            sender, lines = self.english.PHONE[n]
            if len(lines) != len(messages[n][1]):
                out.append(f"PHONE {n}: {len(messages[n][1])} lines in the picture, {len(lines)} here")
            out += text_problems(f"PHONE {n} sender", sender)
            for i, line in enumerate(lines):
                out += text_problems(f"PHONE {n} line {i}", line)
        self.assertEqual(faults(out), [])

    def test_puzzle_writing_names_a_script_and_reads_in_english(self):
        for (script, what), english in self.english.PUZZLE_WRITING.items():
            with self.subTest(script=script, what=what):
                self.assertTrue(os.path.exists(os.path.join(self.ART, script)), script)
                self.assertEqual(text_problems(what, english), [])


class FollowingRenumberedLines(unittest.TestCase):
    """follow.py on a made-up chapter whose lines moved."""

    def test_the_english_goes_where_its_chinese_went(self):
        cases = [
            ("a group taken out moves the later ones up",
             {100: "门开了。", 101: "灯灭了。", 102: "有人在笑。"}, {100: "门开了。", 101: "有人在笑。"},
             {102: 101}),
            ("a group put in moves the later ones down",
             {100: "门开了。", 101: "灯灭了。"}, {100: "门开了。", 101: "新的一行。", 102: "灯灭了。"},
             {101: 102}),
            ("two lines swapped", {100: "甲。", 101: "乙。"}, {100: "乙。", 101: "甲。"}, {100: 101, 101: 100}),
            ("the same words twice keep their order",
             {100: "不对。", 101: "甲。", 102: "不对。"}, {100: "甲。", 101: "不对。", 102: "乙。", 103: "不对。"},
             {100: 101, 101: 100, 102: 103}),
            ("a reworded line stays for the translator", {100: "门开了。"}, {100: "门又开了。"}, {}),
            ("nothing moved", {100: "门开了。"}, {100: "门开了。"}, {}),
        ]
        for name, recorded, current, expected in cases:
            with self.subTest(name):
                self.assertEqual(follow.moves(recorded, current), expected)

    def test_the_module_is_renumbered_in_place(self):
        text = ('SPEAKERS = {\n    "周远": "Zhou Yuan",\n}\n\nDIALOGUE = {\n    # the gate\n'
                '    100: "The door opens.",\n    101: "The lamp goes out.",\n    102: "Someone laughs.",\n}\n\n'
                'HINTS = {\n    101: ["Going home"],\n}\n')
        out = follow.rekey(text, "DIALOGUE", {102: 101}, drop={101})
        self.assertIn('    101: "Someone laughs.",', out)
        self.assertNotIn("The lamp goes out", out)
        self.assertIn('    101: ["Going home"],', out)  # another table keeps its numbers
        self.assertIn("# the gate", out)
        namespace = {}
        exec(out, namespace)
        self.assertEqual(namespace["DIALOGUE"], {100: "The door opens.", 101: "Someone laughs."})


class TheChecksCatchFaults(unittest.TestCase):
    """The checks above on a made-up chapter with one fault of each kind."""

    def source(self):
        s = Source.__new__(Source)
        s.ship = True
        s.lines = {100: "门开了。", 101: "第一行\n第二行", 102: "不对。"}
        s.speakers = {"周远"}
        s.items = {2: ("铁钳", "爸的铁钳。", "绞断铁链。")}
        s.pages = {1: ["回家"], 2: ["铁钳", "汤"]}
        return s

    def module(self, **tables):
        return types.SimpleNamespace(**tables)

    def test_a_clean_translation_passes(self):
        m = self.module(DIALOGUE={100: "The door opens.", 101: "One line\nanother", 102: "Wrong."},
                        ITEMS={2: ("Pliers", "Dad's pliers.", "Cut the chain.")},
                        HINTS={1: ["Going home"], 2: ["The pliers", "The soup"]})
        self.assertEqual(problems(m, self.source()), [])

    def test_each_fault_is_named(self):
        cases = [
            ("missing line", dict(DIALOGUE={100: "a", 101: "b\nc"}), "DIALOGUE 102: no English"),
            ("extra line", dict(DIALOGUE={100: "a", 101: "b\nc", 102: "d", 999: "e"}),
             "DIALOGUE 999: not in the source"),
            ("empty line", dict(DIALOGUE={100: " ", 101: "b\nc", 102: "d"}), "DIALOGUE 100: empty"),
            ("Chinese left", dict(DIALOGUE={100: "The door 开了", 101: "b\nc", 102: "d"}),
             "DIALOGUE 100: still has Chinese"),
            ("full-width stop", dict(DIALOGUE={100: "Open。", 101: "b\nc", 102: "d"}),
             "DIALOGUE 100: still has Chinese"),
            ("line break lost", dict(DIALOGUE={100: "a", 101: "b c", 102: "d"}),
             "DIALOGUE 101: 1 line breaks in the source, 0 here"),
            ("item not a triple", dict(ITEMS={2: ("Pliers", "Dad's pliers.")}),
             "ITEMS 2: not a (name, description, tips) tuple"),
            ("item field empty", dict(ITEMS={2: ("Pliers", "", "Cut.")}), "ITEMS 2 description: empty"),
            ("page lost", dict(HINTS={1: ["Home"], 2: ["The pliers and the soup"]}),
             "HINTS 2: 2 pages in the source, 1 here"),
            ("titles joined", dict(HINTS={1: ["Home"], 2: "The pliers|The soup"}),
             "HINTS 2: 2 pages in the source, no list here"),
        ]
        for name, tables, expected in cases:
            with self.subTest(name):
                found = problems(self.module(**tables), self.source())
                self.assertTrue(any(line.startswith(expected) for line in found), found)

    def test_interface_faults_are_named(self):
        source = {"ad.closeIn": "{n} 秒后可关闭", "quit.question": "要离开吗？", "a.b": "一\n二"}
        good = {"ad.closeIn": "Close in {n} s", "quit.question": "Leave?", "a.b": "One\ntwo"}
        self.assertEqual(interface_problems(good, source), [])
        cases = [
            ("placeholder lost", good | {"ad.closeIn": "Close soon"}, "STRINGS ad.closeIn: placeholders"),
            ("placeholder renamed", good | {"ad.closeIn": "Close in {s} s"}, "STRINGS ad.closeIn: placeholders"),
            ("name missing", {k: v for k, v in good.items() if k != "quit.question"},
             "STRINGS quit.question: no English"),
            ("name not in the table", good | {"quit.ask": "Leave?"}, "STRINGS quit.ask: not in the source"),
            ("line break lost", good | {"a.b": "One two"}, "STRINGS a.b: 1 line breaks in the source, 0 here"),
            ("Chinese left", good | {"quit.question": "Leave 幽河?"}, "STRINGS quit.question: still has Chinese"),
        ]
        for name, strings, expected in cases:
            with self.subTest(name):
                found = interface_problems(strings, source)
                self.assertTrue(any(line.startswith(expected) for line in found), found)

    def test_a_chapter_still_being_written_is_judged_by_its_english_alone(self):
        partial = self.module(DIALOGUE={100: "The door opens.", 555: "A line the script lost.", 556: "门"},
                              ITEMS={2: ("Pliers", "")}, HINTS={2: ["The pliers"]})
        found = problems(partial, self.source(), complete=False)
        self.assertEqual(found, ["DIALOGUE 556: still has Chinese: '门'",
                                 "ITEMS 2: not a (name, description, tips) tuple"])
        self.assertTrue(any(line.startswith("DIALOGUE 101: no English")
                            for line in problems(partial, self.source())))

    def test_speakers_are_one_map_over_the_chapters(self):
        one, two = self.source(), self.source()
        two.speakers = {"周远", "阿婆"}
        sources = {1: one, 2: two}
        cases = [
            ("all named", {1: dict(SPEAKERS={"周远": "Zhou Yuan"}), 2: dict(SPEAKERS={"阿婆": "Granny"})}, None),
            ("later chapter's name missing", {1: dict(SPEAKERS={"周远": "Zhou Yuan"}), 2: dict()},
             "SPEAKERS 阿婆: no English"),
            ("named twice", {1: dict(SPEAKERS={"周远": "Zhou Yuan"}),
                             2: dict(SPEAKERS={"周远": "Yuan", "阿婆": "Granny"})},
             "SPEAKERS 周远: given again in chapter 2"),
            ("nobody speaks it", {1: dict(SPEAKERS={"周远": "Zhou Yuan", "路人": "Passer-by"}),
                                  2: dict(SPEAKERS={"阿婆": "Granny"})}, "SPEAKERS 路人: nobody speaks it"),
        ]
        for name, tables, expected in cases:
            with self.subTest(name):
                found = speaker_problems({n: self.module(**t) for n, t in tables.items()}, sources)
                if expected is None:
                    self.assertEqual(found, [])
                else:
                    self.assertIn(expected, found)


if __name__ == "__main__":
    unittest.main()

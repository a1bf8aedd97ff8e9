"""The string tables: the interface's Chinese source gathered from the
templates and the code, and a translation's modules turned into the tables
the game reads.

    python3 -m unittest discover -s tools/content
"""

import json
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import lang_tables  # noqa: E402

TEMPLATE = {"name": "TitleRoot", "children": [
    {"name": "Start", "children": [{"name": "Label", "components": [{"type": "Text", "text": "开始游戏"}]}]},
    {"name": "Percent", "components": [{"type": "Text", "text": "0%"}]},
    {"name": "Logo", "components": [{"type": "Text", "text": "幽河"}, {"type": "Image"}]}]}

CODE = '''
constexpr const char* kQuit = "要离开吗？";
void F() {
  Toast(UiText("ad.loading", "广告正在加载"));
  Show(UiText("quit.question", kQuit));
  Log::Info("log.lines", "不是界面");  // an id beside Chinese counts wherever it stands
  Warn({3, "女孩笑", "ghost.behindYou", "它就在你身后了。"});
  Other("not.chinese", "ok");
}
'''


class Tables(unittest.TestCase):
    def tree(self, files):
        d = tempfile.TemporaryDirectory()
        self.addCleanup(d.cleanup)
        for name, text in files.items():
            path = os.path.join(d.name, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text if isinstance(text, str) else json.dumps(text, ensure_ascii=False))
        return d.name

    def test_the_source_holds_every_chinese_template_text_and_code_string(self):
        root = self.tree({"assets/templates/Title.json": TEMPLATE, "src/ui/A.cpp": CODE, "app/B.h": ""})
        self.assertEqual(lang_tables.interface_source(root), {
            "Title/Start/Label": "开始游戏", "Title/Logo": "幽河",
            "ad.loading": "广告正在加载", "quit.question": "要离开吗？", "log.lines": "不是界面",
            "ghost.behindYou": "它就在你身后了。"})

    def test_one_id_with_two_texts_is_refused(self):
        for files in ({"src/a.cpp": 'UiText("a.b", "一")', "src/b.cpp": 'UiText("a.b", "二")'},
                      {"src/a.cpp": 'UiText("Title/Start/Label", "一")'},
                      {"src/a.cpp": 'UiText("a.b", kMissing)'}):
            root = self.tree({"assets/templates/Title.json": TEMPLATE, **files})
            if "Title/Start/Label" in files.get("src/a.cpp", ""):
                # a slash is no code id: the template's own text stands
                self.assertEqual(lang_tables.interface_source(root)["Title/Start/Label"], "开始游戏")
                continue
            with self.assertRaises(SystemExit, msg=files):
                lang_tables.interface_source(root)

    def test_a_language_is_written_from_its_modules(self):
        lang = self.tree({
            "en_interface.py": 'STRINGS = {"ad.loading": "Loading the video"}\n',
            "en_chapter1.py": 'SPEAKERS = {"周远": "Zhou Yuan"}\nDIALOGUE = {1300: "Dad\'s phone."}\n'
                              'ITEMS = {2: ("Pliers", "Dad\'s pliers.", "Cut the chain.")}\n'
                              'HINTS = {2: ["The pliers", "The soup"]}\nMAPEVENT_TEXT = {5: "A door"}\n_NOTE = {1: "x"}\n',
            "en_chapter2.py": 'DIALOGUE = {2100: "Later."}\n',
            "notes.txt": "", "zh_interface.py": "STRINGS = {}\n"})
        root = self.tree({"assets/templates/Title.json": TEMPLATE})
        out = self.tree({})
        self.assertEqual(lang_tables.write(out, root, lang), ["en"])
        with open(os.path.join(out, "lang", "en", "content.json"), encoding="utf-8") as f:
            content = json.load(f)
        self.assertEqual(content, {
            "DialogData": {"1300": ["Dad's phone."], "2100": ["Later."]},
            "Item": {"2": ["Pliers", "Dad's pliers.", "Cut the chain."]},
            "MAPEVENT_TEXT": {"5": ["A door"]},
            "Tips": {"2": ["The pliers", "The soup"]},
            "speakers": {"周远": ["Zhou Yuan"]}})
        with open(os.path.join(out, "lang", "en", "interface.json"), encoding="utf-8") as f:
            self.assertEqual(json.load(f), {"ad.loading": "Loading the video"})
        with open(os.path.join(out, "lang", "zh", "interface.json"), encoding="utf-8") as f:
            self.assertEqual(json.load(f), {"Title/Start/Label": "开始游戏", "Title/Logo": "幽河"})

    def test_a_chapter_not_shipped_keeps_its_translation_out_of_the_tables(self):
        lang = self.tree({"en_chapter1.py": 'SPEAKERS = {"周远": "Zhou Yuan", "德海": "Dehai"}\n'
                                            'DIALOGUE = {1300: "Dad\'s phone.", 2100: "Later."}\nITEMS = {2: ("a", "b", "c"), 40: ("x", "y", "z")}\n'})
        out = self.tree({"DialogData.json": {"1300": {"talkName": "周远", "dialogText": "……爸的手机。"}},
                         "Item.json": {"2": {"name": "铁钳"}}})
        lang_tables.write(out, self.tree({}), lang)
        with open(os.path.join(out, "lang", "en", "content.json"), encoding="utf-8") as f:
            content = json.load(f)
        self.assertEqual(content["DialogData"], {"1300": ["Dad's phone."]})
        self.assertEqual(content["speakers"], {"周远": ["Zhou Yuan"]})
        self.assertEqual(content["Item"], {"2": ["a", "b", "c"]})

    def test_two_chapters_that_translate_one_record_differently_are_refused(self):
        lang = self.tree({"en_chapter1.py": 'DIALOGUE = {1: "a"}\n', "en_chapter2.py": 'DIALOGUE = {1: "b"}\n'})
        with self.assertRaises(SystemExit):
            lang_tables.translation("en", lang)


if __name__ == "__main__":
    unittest.main()

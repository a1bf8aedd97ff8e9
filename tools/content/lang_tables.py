"""The string tables of the languages, for the game to read at run time.

    assets/data/lang/zh/interface.json   the interface's Chinese source, by id
    assets/data/lang/<xx>/interface.json  its translation (tools/content/lang/<xx>_interface.py)
    assets/data/lang/<xx>/content.json    the content's translation (tools/content/lang/<xx>_chapterN.py)

The Chinese source of the interface is collected, not written by hand:
  - every text with Chinese in a template (assets/templates/<Name>.json),
    by the id "<Name>/<node path below the root>" the game gives it;
  - every text the code makes, written as an id beside its Chinese:
    UiText("title.lockedChapter02", "通关第一章后解锁"), or in a table row
    {..., "ghost.watching", "好像有什么在看着你……"}; a constant named in
    their place (UiText("quit.question", kQuitText)) is looked up by name.

A translation module holds dicts (see docs/content.md): STRINGS (interface
ids), SPEAKERS (Chinese name -> name), DIALOGUE (line number -> text),
ITEMS (number -> (name, description, tips)), HINTS (number -> [page, ...])
and any other dict of a data file's field, kept under its own name.
"""

import glob
import importlib.machinery
import json
import os
import re
import types

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
LANG_DIR = os.path.join(HERE, "lang")
SOURCE = "zh"

CJK = re.compile(r"[\u2e80-\u9fff\uf900-\ufaff\uff00-\uffef]")
LITERAL = r'"((?:[^"\\]|\\.)*)"'
ID = r'"([a-z][A-Za-z0-9]*(?:\.[A-Za-z0-9]+)+)"'
ID_AND_TEXT = re.compile(ID + r"\s*,\s*" + LITERAL)
ID_AND_NAME = re.compile(r"UiText\(\s*" + ID + r"\s*,\s*([A-Za-z_][A-Za-z0-9_]*)\s*\)")
CONSTANT = r"\b{}\s*=\s*" + LITERAL

# What the content tables are called at run time, by the dict's name in a module.
CONTENT_TABLES = {"SPEAKERS": "speakers", "DIALOGUE": "DialogData", "ITEMS": "Item", "HINTS": "Tips"}


def _unescape(s):
    return json.loads('"' + s + '"')


def template_strings(folder):
    out = {}
    for path in sorted(glob.glob(os.path.join(folder, "*.json"))):
        name = os.path.splitext(os.path.basename(path))[0]
        with open(path, encoding="utf-8") as f:
            tree = json.load(f)

        def walk(node, below):
            if not isinstance(node, dict):
                return
            for comp in node.get("components", []) or []:
                if isinstance(comp, dict) and comp.get("type") == "Text":
                    text = comp.get("text")
                    if isinstance(text, str) and CJK.search(text) and comp.get("translate", True):
                        out["/".join([name] + below)] = text
            for child in node.get("children", []) or []:
                if isinstance(child, dict):
                    walk(child, below + [child.get("name", "Node")])

        walk(tree, [])
    return out


def code_strings(folders):
    sources = []
    for folder in folders:
        for ext in ("cpp", "h"):
            sources += glob.glob(os.path.join(folder, "**", "*." + ext), recursive=True)
    texts = {}
    for path in sorted(sources):
        with open(path, encoding="utf-8") as f:
            texts[path] = f.read()
    everything = "\n".join(texts.values())
    out, where = {}, {}
    for path, text in texts.items():
        found = [(m.group(1), _unescape(m.group(2))) for m in ID_AND_TEXT.finditer(text)]
        for m in ID_AND_NAME.finditer(text):
            c = re.search(CONSTANT.format(re.escape(m.group(2))), everything)
            if not c:
                raise SystemExit(f"lang_tables: {path}: {m.group(1)} names {m.group(2)}, which holds no text")
            found.append((m.group(1), _unescape(c.group(1))))
        for key, value in found:
            if not CJK.search(value):
                continue
            if key in out and out[key] != value:
                raise SystemExit(f"lang_tables: {key} is given two texts ({where[key]} and {path})")
            out[key], where[key] = value, path
    return out


def interface_source(root=ROOT):
    table = template_strings(os.path.join(root, "assets", "templates"))
    for key, value in code_strings([os.path.join(root, "src"), os.path.join(root, "app")]).items():
        if key in table and table[key] != value:
            raise SystemExit(f"lang_tables: {key} is both a template's text and the code's, with other words")
        table[key] = value
    return dict(sorted(table.items()))


def load_module(path):
    """The Python file at `path`, loaded as a module named after the file."""
    name = os.path.splitext(os.path.basename(path))[0]
    module = types.ModuleType(name)
    module.__file__ = path
    importlib.machinery.SourceFileLoader(name, path).exec_module(module)
    return module


def languages(lang_dir=LANG_DIR):
    found = set()
    for path in glob.glob(os.path.join(lang_dir, "*_*.py")):
        found.add(os.path.basename(path).split("_", 1)[0])
    return sorted(l for l in found if re.fullmatch(r"[a-z]{2}", l) and l != SOURCE)


def translation(lang, lang_dir=LANG_DIR):
    """(interface, content) of one language from its modules."""
    interface, content = {}, {}
    iface = os.path.join(lang_dir, f"{lang}_interface.py")
    if os.path.exists(iface):
        strings = getattr(load_module(iface), "STRINGS", {})
        interface = {str(k): str(v) for k, v in strings.items()}
    chapters = sorted(glob.glob(os.path.join(lang_dir, f"{lang}_chapter*.py")),
                      key=lambda p: int(re.search(r"chapter(\d+)", p).group(1)))
    for path in chapters:
        module = load_module(path)
        for name, value in vars(module).items():
            if name.startswith("_") or not name.isupper() or not isinstance(value, dict):
                continue
            table = content.setdefault(CONTENT_TABLES.get(name, name), {})
            for key, fields in value.items():
                if isinstance(fields, str):
                    fields = [fields]
                fields = [str(x) for x in fields]
                key = str(key)
                if key in table and table[key] != fields:
                    raise SystemExit(f"lang_tables: {path}: {name}[{key}] differs from an earlier chapter's")
                table[key] = fields
    for name in content:
        content[name] = dict(sorted(content[name].items(), key=lambda kv: (len(kv[0]), kv[0])))
    return dict(sorted(interface.items())), dict(sorted(content.items()))


def _write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(value, ensure_ascii=False, indent=2) + "\n"
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def shipped(out_dir):
    """The records of the data files in out_dir that a content table may
    translate: a translation of a chapter not shipped yet stays out."""
    def ids(name):
        path = os.path.join(out_dir, name + ".json")
        if not os.path.exists(path):
            return None
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    lines, items, tips = ids("DialogData"), ids("Item"), ids("Tips")
    keep = {}
    if lines is not None:
        keep["DialogData"] = set(lines)
        keep["speakers"] = {r.get("talkName") for r in lines.values() if r.get("talkName")}
    if items is not None:
        keep["Item"] = set(items)
    if tips is not None:
        keep["Tips"] = set(tips)
    return keep


def write(out_dir, root=ROOT, lang_dir=LANG_DIR):
    """Writes out_dir/lang/...; returns the languages written."""
    base = os.path.join(out_dir, "lang")
    _write(os.path.join(base, SOURCE, "interface.json"), interface_source(root))
    keep = shipped(out_dir)
    written = []
    for lang in languages(lang_dir):
        interface, content = translation(lang, lang_dir)
        for table, ids in keep.items():
            if table in content:
                content[table] = {k: v for k, v in content[table].items() if k in ids}
        _write(os.path.join(base, lang, "interface.json"), interface)
        _write(os.path.join(base, lang, "content.json"), content)
        written.append(lang)
    return written

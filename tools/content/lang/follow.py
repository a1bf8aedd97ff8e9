#!/usr/bin/env python3
"""Keep each English line on the Chinese line it was written for.

A chapter script numbers its dialogue in story order, so adding or taking
out one group moves the numbers of every group after it, and an English
table keyed by number would then show each line's English under another
line. en_source.json records the Chinese every English entry was written
from; test_english.py fails when a line's Chinese is no longer what its
English translates.

    python3 tools/content/lang/follow.py           # after a chapter moved its lines
    python3 tools/content/lang/follow.py --record  # after writing or checking English

Without arguments: every dialogue line whose recorded Chinese now stands
under another number takes its English along (the keys of DIALOGUE in
en_chapterN.py are rewritten in place); lines whose Chinese changed or went
are listed for a translator. --record writes down the Chinese each English
entry now stands for; run it only once the English is right.
"""

import json
import os
import re
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
sys.path.insert(0, CONTENT)
sys.path.insert(0, HERE)

RECORD = os.path.join(HERE, "en_source.json")
TABLES = ("DIALOGUE", "ITEMS", "HINTS")


def source_tables(source):
    """The Chinese of one chapter by table, in the shapes the record keeps."""
    return {"DIALOGUE": dict(source.lines),
            "ITEMS": {n: list(v) for n, v in source.items.items()},
            "HINTS": {n: list(v) for n, v in source.pages.items()}}


def read_record(path=RECORD):
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        raw = json.load(f)
    return {int(ch): {t: {int(k): v for k, v in rows.items()} for t, rows in tables.items()}
            for ch, tables in raw.items()}


def write_record(record, path=RECORD):
    out = {str(ch): {t: {str(k): rows[k] for k in sorted(rows)} for t, rows in sorted(tables.items())}
           for ch, tables in sorted(record.items())}
    with open(path, "w", encoding="utf-8") as f:
        json.dump(out, f, ensure_ascii=False, indent=1)
        f.write("\n")


def moves(recorded, current):
    """{old number: new number} for the lines whose recorded Chinese now
    stands under another number. Lines with the same text are paired in
    order; a line still under its own number does not move."""
    stale = {n: text for n, text in recorded.items() if current.get(n) != text}
    free = {n: text for n, text in current.items() if recorded.get(n) != text}
    out = {}
    for text in sorted(set(stale.values())):
        old = sorted(n for n, t in stale.items() if t == text)
        new = sorted(n for n, t in free.items() if t == text)
        out.update(zip(old, new))
    return out


KEY = re.compile(r"^(\s+)(-?\d+)(\s*:)")


def rekey(text, table, mapping, drop=()):
    """The module's source with the numeric keys of dict `table` renumbered
    by `mapping` (all at once, so a swap is safe) and the one-line entries
    of `drop` taken out."""
    lines = text.split("\n")
    out = []
    inside = done = False
    for line in lines:
        m = KEY.match(line) if inside and not done else None
        if re.match(rf"^{table}\s*=\s*\{{", line):
            inside = True
        elif inside and line.startswith("}"):
            done = True
        elif m and int(m.group(2)) in drop:
            if not line.rstrip().endswith(("\",", "),")):
                raise SystemExit(f"follow: {table}[{m.group(2)}] spans lines; take it out by hand")
            continue
        elif m and int(m.group(2)) in mapping:
            line = f"{m.group(1)}{mapping[int(m.group(2))]}{m.group(3)}{line[m.end():]}"
        out.append(line)
    return "\n".join(out)


def main(argv=None):
    argv = sys.argv[1:] if argv is None else argv
    import test_english as te  # noqa: E402  (the same loaders the test uses)
    if argv not in ([], ["--record"]):
        raise SystemExit("usage: follow.py [--record]")
    modules = te.english_modules()
    sources = te.chapter_sources()
    record = read_record()
    if argv == ["--record"]:
        for n, module in modules.items():
            now = source_tables(sources[n])
            record[n] = {t: {k: now[t][k] for k in getattr(module, t, {}) if k in now[t]} for t in TABLES}
        write_record(record)
        print(f"recorded the Chinese of {sum(len(r) for t in record.values() for r in t.values())} entries")
        return 0
    left = []
    for n, module in sorted(modules.items()):
        now = source_tables(sources[n])
        mine = record.get(n, {}).get("DIALOGUE", {})
        mapping = {old: new for old, new in moves(mine, now["DIALOGUE"]).items()
                   if old in getattr(module, "DIALOGUE", {})}
        # English whose Chinese is gone from the chapter, standing in the way
        # (where a moved line now goes, or under a number the chapter no
        # longer has) is the translation of nothing: it goes.
        gone = {k for k in getattr(module, "DIALOGUE", {})
                if k not in mapping and k in mine and mine[k] not in now["DIALOGUE"].values()
                and (k in set(mapping.values()) or k not in now["DIALOGUE"])}
        blocked = sorted(k for k in set(mapping.values()) & set(getattr(module, "DIALOGUE", {}))
                         if k not in mapping and k not in gone)
        if blocked:
            raise SystemExit(f"follow: chapter {n}: lines {blocked} would be overwritten; sort them by hand")
        if mapping or gone:
            with open(module.__file__, encoding="utf-8") as f:
                text = f.read()
            with open(module.__file__, "w", encoding="utf-8") as f:
                f.write(rekey(text, "DIALOGUE", mapping, gone))
            for k in gone:
                print(f"chapter {n}: dropped the English of a line the chapter no longer has: {k} {mine.get(k)!r}")
                mine.pop(k, None)
        if mapping:
            moved = {new: mine[old] for old, new in mapping.items()}
            for old in mapping:
                mine.pop(old, None)
            mine.update(moved)
            print(f"chapter {n}: {len(mapping)} lines followed their Chinese to new numbers")
        for t in TABLES:
            for k, was in record.get(n, {}).get(t, {}).items():
                if now[t].get(k) != was:
                    left.append(f"chapter {n} {t} {k}: translated from {was!r}, now {now[t].get(k)!r}")
    write_record(record)
    for line in left:
        print(line)
    return 1 if left else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The include scan behind the compiler's layer guard.

Reads what each library may see (the build's layers/layers.txt, written by
src/CMakeLists.txt: one line per library, "name own,dirs view,dirs") and
every quoted include of the libraries' sources and headers, then refuses:

- an include of a folder the including library does not see (an upward or
  sideways include; the compiler refuses it too, but only in the files it
  compiles, and a header nobody includes yet is never compiled);
- an include that climbs with "..";
- a cycle in the folder-level include graph (folders of one library count
  as one node: they build together).

    check_layers.py LAYERS_TXT PROJECT_ROOT
"""
import os
import re
import sys

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)


def read_layers(text):
    """{library: (own folders, visible folders)}; folders as in the project
    ("src/stage", "app/game")."""
    layers = {}
    for line in text.splitlines():
        if not line.strip():
            continue
        name, own, view = line.split()
        layers[name] = (own.split(','), view.split(','))
    return layers


def include_name(folder):
    """How sources name a folder: its path without the first part."""
    return folder.split('/', 1)[1]


def owner(path, layers):
    """The library whose own folder holds path (the deepest one wins, so
    src/engine/sdl belongs to the SDL library, not the engine)."""
    best, depth = None, -1
    for name, (own, _) in layers.items():
        for d in own:
            if (path + '/').startswith(d + '/') and d.count('/') > depth:
                best, depth = (name, d), d.count('/')
    return best


def included_folder(inc, folders):
    """The deepest known folder an include names, or None."""
    best = None
    for f in folders:
        n = include_name(f)
        if inc.startswith(n + '/') and (best is None or len(n) > len(include_name(best))):
            best = f
    return best


def find_cycle(edges):
    """One cycle of the graph {node: set(nodes)} as a list, or None."""
    state, stack = {}, []

    def visit(n):
        state[n] = 1
        stack.append(n)
        for m in sorted(edges.get(n, ())):
            if state.get(m) == 1:
                return stack[stack.index(m):] + [m]
            if m not in state:
                found = visit(m)
                if found:
                    return found
        stack.pop()
        state[n] = 2
        return None

    for n in sorted(edges):
        if n not in state:
            found = visit(n)
            if found:
                return found
    return None


def check(layers, root):
    """The findings, one line each; none when the layers hold."""
    findings = []
    folders = sorted({d for own, _ in layers.values() for d in own})
    edges = {}
    for name, (own, view) in sorted(layers.items()):
        for d in own:
            for dirpath, _, files in os.walk(os.path.join(root, d)):
                for f in sorted(files):
                    if not f.endswith(('.h', '.hpp', '.cpp')):
                        continue
                    path = os.path.relpath(os.path.join(dirpath, f), root).replace(os.sep, '/')
                    lib, _ = owner(path, layers)
                    if lib != name:
                        continue  # a nested library's file (engine/sdl)
                    with open(os.path.join(root, path), encoding='utf-8', errors='replace') as fh:
                        text = fh.read()
                    for m in INCLUDE.finditer(text):
                        inc = m.group(1)
                        line = text.count('\n', 0, m.start()) + 1
                        where = f'{path}:{line}: "{inc}"'
                        if '..' in inc.split('/'):
                            findings.append(f'{where} climbs with "..": name the folder instead')
                            continue
                        target = included_folder(inc, folders)
                        if target is None:
                            if not os.path.exists(os.path.join(dirpath, inc)):
                                findings.append(f'{where} names no folder of src/ and no file beside it')
                            continue
                        tlib, _ = owner(target + '/x', layers)
                        if target not in layers[lib][1]:
                            findings.append(f'{where}: {lib} ({d}) may not include {target} ({tlib}); '
                                            f'it sees {", ".join(layers[lib][1])}')
                        if tlib != lib:
                            edges.setdefault(lib, set()).add(tlib)
    cycle = find_cycle(edges)
    if cycle:
        findings.append('the include graph has a cycle: ' + ' -> '.join(cycle))
    return findings


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    with open(argv[1], encoding='utf-8') as fh:
        layers = read_layers(fh.read())
    findings = check(layers, argv[2])
    for f in findings:
        print(f)
    if findings:
        print(f'{len(findings)} layer finding(s); docs/architecture.md describes the layers')
        return 1
    print(f'{len(layers)} libraries, includes one way only')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))

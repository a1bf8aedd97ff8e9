#!/usr/bin/env python3
"""The include scan behind the compiler's layer guard.

Reads what each library may see (the build's layers/layers.txt, written by
src/CMakeLists.txt: one line per library, "name own,dirs view,dirs") and
every quoted include of the libraries' sources and headers, then refuses:

- an include of a folder the including library does not see (an upward or
  sideways include; the compiler refuses it too, but only in the files it
  compiles, and a header nobody includes yet is never compiled);
- an include that climbs with "..";
- a cycle between libraries (or parts: the engine's folders are parts of
  one library, each with its own include path);
- a cycle in the folder-level include graph at depth 2 ("engine/scene",
  "content/check", "stage"), inside a library too.

With --graph it prints that folder graph and its cycles instead.

    check_layers.py [--graph] LAYERS_TXT PROJECT_ROOT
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


def folder_node(path, depth=2):
    """The folder-graph node of a file named as sources name it
    ("engine/scene/Node.h" -> "engine/scene", "stage/X.h" -> "stage")."""
    parts = path.split('/')[:-1]
    return '/'.join(parts[:depth])


def folder_graph(layers, root, depth=2):
    """{folder: {folder: [file: "include", ...]}} over the libraries' files,
    includes of files beside the includer left out."""
    graph = {}
    for _, (own, _) in sorted(layers.items()):
        for d in own:
            for dirpath, _, files in os.walk(os.path.join(root, d)):
                for f in sorted(files):
                    if not f.endswith(('.h', '.hpp', '.cpp')):
                        continue
                    path = os.path.relpath(os.path.join(dirpath, f), root).replace(os.sep, '/')
                    if owner(path, layers)[1] != d:
                        continue  # counted with its own (deeper) folder
                    a = folder_node(include_name(path), depth)
                    with open(os.path.join(root, path), encoding='utf-8', errors='replace') as fh:
                        text = fh.read()
                    for m in INCLUDE.finditer(text):
                        inc = m.group(1)
                        if '/' not in inc:
                            continue
                        b = folder_node(inc, depth)
                        if b and b != a:
                            graph.setdefault(a, {}).setdefault(b, []).append(f'{path}: "{inc}"')
    return graph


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
    graph = folder_graph(layers, root)
    cycle = find_cycle({a: set(b) for a, b in graph.items()})
    if cycle:
        steps = [f'{a} -> {b} ({graph[a][b][0]})' for a, b in zip(cycle, cycle[1:])]
        findings.append('the folder include graph has a cycle: ' + '; '.join(steps))
    return findings


def print_graph(layers, root):
    graph = folder_graph(layers, root)
    for a in sorted(graph):
        print(f'{a} -> ' + ', '.join(f'{b} ({len(graph[a][b])})' for b in sorted(graph[a])))
    cycle = find_cycle({a: set(b) for a, b in graph.items()})
    print('cycle: ' + ' -> '.join(cycle) if cycle else 'no cycle')


def main(argv):
    graph = argv[1:2] == ['--graph']
    if graph:
        argv = argv[:1] + argv[2:]
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    with open(argv[1], encoding='utf-8') as fh:
        layers = read_layers(fh.read())
    if graph:
        print_graph(layers, argv[2])
        return 0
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

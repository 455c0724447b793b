#!/usr/bin/env python3
"""The include graph keeps its direction.

A component is a header and its .cpp of the same stem. The check fails on
  - a circle of more than one component among the includes of cpp/,
  - an include in cpp-KORVALobjects/ that resolves into engine/,
  - an include from the bottom layer (cpp/platform/, cpp/files/) into any
    other folder of cpp/ (the platform folder may use the file folder).
A quoted include is resolved against the including file's folder first, then
against the include roots of its part of the tree.

    include_graph_check.py SOURCE_DIR
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SOURCES = ('.h', '.cpp')
# The bottom layer: each folder and the folders it may include from.
BOTTOM = {'cpp/platform': ('cpp/platform', 'cpp/files'), 'cpp/files': ('cpp/files',)}


def sources(root, top):
    for folder, _, names in os.walk(os.path.join(root, top)):
        for name in sorted(names):
            if name.endswith(SOURCES):
                yield os.path.relpath(os.path.join(folder, name), root)


def includes(root, path, roots):
    """The tree paths of the files that a source's quoted includes name."""
    with open(os.path.join(root, path), encoding='utf-8', errors='replace') as text:
        for name in INCLUDE.findall(text.read()):
            for base in [os.path.dirname(path)] + roots:
                target = os.path.normpath(os.path.join(base, name))
                if os.path.isfile(os.path.join(root, target)):
                    yield name, target
                    break


def component(path):
    return os.path.splitext(path)[0]


def circles(graph):
    """Each strongly connected set of more than one node (Tarjan, without recursion)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, edges = work[-1]
            for nxt in edges:
                if nxt not in index:
                    index[nxt] = low[nxt] = len(index)
                    stack.append(nxt)
                    on_stack.add(nxt)
                    work.append((nxt, iter(sorted(graph[nxt]))))
                    break
                if nxt in on_stack:
                    low[node] = min(low[node], index[nxt])
            else:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[node])
                if low[node] == index[node]:
                    members = []
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        members.append(member)
                        if member == node:
                            break
                    if len(members) > 1:
                        found.append(sorted(members))
    return found


def one_circle(graph, members):
    """A shortest path from the set's first node back to itself, inside the set."""
    inside = set(members)
    start = members[0]
    came = {start: None}
    queue = [start]
    for node in queue:
        for nxt in sorted(graph[node]):
            if nxt == start:
                path = [node]
                while came[path[-1]] is not None:
                    path.append(came[path[-1]])
                return list(reversed(path)) + [start]
            if nxt in inside and nxt not in came:
                came[nxt] = node
                queue.append(nxt)
    return members


def main():
    root = sys.argv[1]
    failures = []

    graph = {}
    for path in sources(root, 'cpp'):
        node = graph.setdefault(component(path), set())
        for name, target in includes(root, path, ['cpp']):
            if target.startswith('cpp/'):
                graph.setdefault(component(target), set())
                if component(target) != component(path):
                    node.add(component(target))
            folder = os.path.dirname(path)
            if folder in BOTTOM and os.path.dirname(target) not in BOTTOM[folder]:
                failures.append(f'the bottom layer includes from above: {path} includes "{name}"'
                                f' ({target})')
    for members in circles(graph):
        failures.append(f'a circle of includes in cpp/ among {len(members)} components '
                        f'({", ".join(members)}), for one: ' +
                        ' -> '.join(one_circle(graph, members)))

    for path in sources(root, 'cpp-KORVALobjects'):
        for name, target in includes(root, path, ['engine', 'cpp-KORVALobjects', 'cpp']):
            if target.startswith('engine/'):
                failures.append(f'a record includes the engine: {path} includes "{name}"'
                                f' ({target})')

    for failure in failures:
        print('FAIL: ' + failure)
    if not failures:
        print('the includes of cpp/ run one way, the records include nothing of the engine and '
              'the bottom layer includes nothing above it')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())

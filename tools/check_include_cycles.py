#!/usr/bin/env python3
"""Checks that no two folders and no two modules of ROOT/src include each
other, directly or through others. A module is a header with its source
(widget.h and widget.cpp), a folder a feature folder of a layer (src/ui/pairs);
an include counts when it names a file of src by its path from src
("ui/pairs/pattern_set.h"). Prints each cycle with the includes that make it
and exits with 1 when there is one.

usage: tools/check_include_cycles.py ROOT
"""

import collections
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def include_graphs(src):
    """The module graph and the folder graph of src, each edge with the
    include lines that make it."""
    modules = collections.defaultdict(lambda: collections.defaultdict(list))
    folders = collections.defaultdict(lambda: collections.defaultdict(list))
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        name = path.relative_to(src).as_posix()
        for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
            match = INCLUDE.match(line)
            if not match or not (src / match.group(1)).is_file():
                continue
            target = match.group(1)
            why = f"{name} includes {target}"
            module, target_module = name.rsplit(".", 1)[0], target.rsplit(".", 1)[0]
            if module != target_module:
                modules[module][target_module].append(why)
            folder, target_folder = name.rsplit("/", 1)[0], target.rsplit("/", 1)[0]
            if folder != target_folder:
                folders[folder][target_folder].append(why)
    return modules, folders


def cycles(graph):
    """The strongly connected parts of graph with more than one node."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for after in graph.get(node, {}):
            if after not in index:
                visit(after)
                low[node] = min(low[node], low[after])
            elif after in on_stack:
                low[node] = min(low[node], index[after])
        if low[node] == index[node]:
            part = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                part.append(member)
                if member == node:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def main():
    src = pathlib.Path(sys.argv[1]) / "src"
    modules, folders = include_graphs(src)
    broken = False
    for kind, graph in (("modules", modules), ("folders", folders)):
        for part in cycles(graph):
            broken = True
            print(f"these {kind} include each other: {', '.join(part)}")
            for node in part:
                for after, why in sorted(graph[node].items()):
                    if after in part:
                        print(f"  {why[0]}")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())

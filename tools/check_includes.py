#!/usr/bin/env python3
"""Checks the two rules about includes that the compiler cannot.

Folders do not include each other in a circle, and nothing above the platform layer can see a
third-party header.
"""

import graphlib
import re
import sys
from collections import defaultdict
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
INCLUDE = re.compile(r'^#include ([<"])(.+)[>"]', re.MULTILINE)
STANDARD_HEADER = re.compile(r"[a-z_]+")


def read_includes():
    """Maps each source file to its own headers and to the outside ones that are not standard."""
    own, outside = defaultdict(list), defaultdict(list)
    for file in sorted(SOURCES.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        name = file.relative_to(SOURCES)
        for quote, header in INCLUDE.findall(file.read_text()):
            if quote == '"':
                own[name].append(Path(header))
            elif not STANDARD_HEADER.fullmatch(header):
                outside[name].append(header)
    return own, outside


def folder_circle(own):
    folders = defaultdict(dict)
    for file, headers in own.items():
        if file.name == "main.cpp":  # A target of its own, which nothing includes.
            continue
        for header in headers:
            if header.parent != file.parent:
                folders[file.parent][header.parent] = f"{file} includes {header}"
    try:
        graphlib.TopologicalSorter(folders).prepare()
    except graphlib.CycleError as error:
        circle = error.args[1]
        yield "Folders include each other in a circle:"
        for included, including in zip(circle, circle[1:]):
            yield "    " + folders[including][included]


def leaked_headers(own, outside):
    pending = [file for file in {*own, *outside} if file.parts[0] != "platform"]
    seen = set(pending)
    while pending:
        file = pending.pop()
        for header in outside.get(file, []):
            yield f"{file} brings <{header}> above the platform layer"
        fresh = set(own.get(file, [])) - seen
        seen |= fresh
        pending += fresh


def main():
    own, outside = read_includes()
    complaints = [*folder_circle(own), *leaked_headers(own, outside)]
    for complaint in complaints:
        print(complaint, file=sys.stderr)
    return 1 if complaints else 0


if __name__ == "__main__":
    sys.exit(main())

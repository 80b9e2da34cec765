#!/usr/bin/env python3
"""Checks the links of the documents under ROOT: README.md, MANUAL.md and
docs/*.md. Every relative link must name a file that exists, and a link with
a #fragment a heading of the page it names (GitHub's anchors: the heading in
lower case, its punctuation dropped, blanks as hyphens). Prints each broken
link and exits with 1 when there is one.

usage: tools/check_links.py ROOT
"""

import pathlib
import re
import sys

LINK = re.compile(r"\]\(([^)\s]+)\)")
HEADING = re.compile(r"^#{1,6} (.+)$")
FENCE = re.compile(r"^(```|~~~)")


def anchor(heading):
    text = re.sub(r"[^\w\- ]", "", heading.strip().lower())
    return text.replace(" ", "-")


def prose_lines(page):
    """The lines of page outside fenced and indented code blocks."""
    fenced = False
    for line in page.read_text(encoding="utf-8").splitlines():
        if FENCE.match(line):
            fenced = not fenced
            continue
        if not fenced and not line.startswith("    "):
            yield line


def anchors(page):
    return {anchor(m.group(1)) for line in prose_lines(page) if (m := HEADING.match(line))}


def broken_links(root):
    pages = [root / "README.md", root / "MANUAL.md", *sorted((root / "docs").glob("*.md"))]
    for page in (p for p in pages if p.exists()):
        for line in prose_lines(page):
            for target in LINK.findall(line):
                if re.match(r"^[a-z]+:", target):
                    continue  # http:, https:, mailto:
                path, _, fragment = target.partition("#")
                named = (page.parent / path).resolve() if path else page
                if not named.is_file():
                    yield f"{page.relative_to(root)}: {target}: no such file"
                elif fragment and named.suffix == ".md" and fragment not in anchors(named):
                    yield f"{page.relative_to(root)}: {target}: no such heading"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    broken = list(broken_links(pathlib.Path(sys.argv[1]).resolve()))
    for line in broken:
        print(line, file=sys.stderr)
    sys.exit(1 if broken else 0)


if __name__ == "__main__":
    main()

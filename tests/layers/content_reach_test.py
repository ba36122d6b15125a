#!/usr/bin/env python3
"""Room, close-up and page content reaches the game through its play context only: no file
under the content folders may include the main timeline's header, directly or through any
header it includes in turn.

usage: content_reach_test.py SRC_DIR
"""
import re
import sys
from pathlib import Path

CONTENT_DIRS = ("game/rooms", "game/inventory/pages")
FORBIDDEN = "game/shell/main_timeline.h"
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def chain_to_forbidden(src: Path, start: str) -> list[str] | None:
    """The include chain from `start` to the forbidden header, or None when there is none."""
    came_from: dict[str, str | None] = {start: None}
    queue = [start]
    while queue:
        header = queue.pop(0)
        if header == FORBIDDEN:
            chain = [header]
            while came_from[chain[-1]] is not None:
                chain.append(came_from[chain[-1]])
            return chain[::-1]
        path = src / header
        if not path.is_file():
            continue  # a system or third-party header
        for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if included not in came_from:
                came_from[included] = header
                queue.append(included)
    return None


def main() -> int:
    src = Path(sys.argv[1])
    files = sorted(p for d in CONTENT_DIRS for p in (src / d).rglob("*") if p.suffix in (".h", ".cpp"))
    if not files:
        print(f"no content files under {src}", file=sys.stderr)
        return 1
    faults = [chain for f in files if (chain := chain_to_forbidden(src, f.relative_to(src).as_posix()))]
    for chain in faults:
        print("content reaches the main timeline: " + " -> ".join(chain), file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

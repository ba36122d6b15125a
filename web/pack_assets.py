#!/usr/bin/env python3
"""pack_assets.py SRC DST: the game's data as the browser build packs it, the JSON without
its indentation (the clips' layout is read by the game, never by a person, from here)
and the notes left out."""
import json
import shutil
import sys
from pathlib import Path


def main(src: Path, dst: Path) -> None:
    if dst.exists():
        shutil.rmtree(dst)
    for path in sorted(p for p in src.rglob('*') if p.is_file() and p.suffix != '.md'):
        target = dst / path.relative_to(src)
        target.parent.mkdir(parents=True, exist_ok=True)
        if path.suffix == '.json':
            text = json.dumps(json.loads(path.read_text(encoding='utf-8')), ensure_ascii=False, separators=(',', ':'))
            target.write_text(text, encoding='utf-8')
        else:
            shutil.copyfile(path, target)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit('usage: pack_assets.py SRC DST')
    main(Path(sys.argv[1]), Path(sys.argv[2]))

#!/usr/bin/env python3
"""assemble.py BUILD_DIR SITE_DIR: lays out the served site of the browser build.

The page, the compiled game, its fonts, the shipped walkthrough and privacy pages, and the
service worker's list of every file with a version taken from their contents."""
import hashlib
import json
import shutil
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FONTS = Path('/usr/share/fonts/truetype/dejavu')


def main(build: Path, site: Path) -> None:
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    for name in ('index.html', 'manifest.webmanifest', 'sw.js', 'icon.svg', 'test_hook.js'):
        shutil.copy(ROOT / 'web' / name, site / name)
    for name in ('quillbrook.js', 'quillbrook.wasm', 'quillbrook.data'):
        shutil.copy(build / name, site / name)
    (site / 'fonts').mkdir()
    for name in ('DejaVuSans.ttf', 'DejaVuSans-Bold.ttf'):
        shutil.copy(FONTS / name, site / 'fonts' / name)
    for page in ('walkthrough', 'privacy'):
        shutil.copytree(ROOT / 'docs' / page, site / 'docs' / page,
                        ignore=shutil.ignore_patterns('*.py', '*.txt', '*.sh'))

    files = sorted(p.relative_to(site).as_posix() for p in site.rglob('*') if p.is_file() and p.name != 'sw.js')
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode())
        digest.update((site / name).read_bytes())
    listed = ['./'] + files
    (site / 'files.js').write_text(
        '// Written by web/assemble.py: what the service worker keeps.\n'
        f'self.QB_VERSION = {json.dumps(digest.hexdigest()[:16])};\n'
        f'self.QB_FILES = {json.dumps(listed, indent=1)};\n')


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit('usage: assemble.py BUILD_DIR SITE_DIR')
    main(Path(sys.argv[1]), Path(sys.argv[2]))

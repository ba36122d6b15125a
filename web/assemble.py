#!/usr/bin/env python3
"""assemble.py BUILD_DIR SITE_DIR ICONRENDER: lays out the served site of the browser build.

The page with its own loading screen, the compiled game, the two faces cut down to the
characters the game can lay out, the icons rendered from the desktop's one icon, the
shipped walkthrough and privacy pages, the service worker with the list of every file and
a version that is a digest of them all, and gzip and brotli copies beside the files that
compress."""
import base64
import gzip
import hashlib
import json
import re
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FONTS = Path('/usr/share/fonts/truetype/dejavu')
# The faces the game lays out with, and those only a few pictures' words use (italic, mono
# bold): each is fetched when something first needs it.
FACES = {'DejaVuSans.ttf': 'dejavu-sans.woff2', 'DejaVuSans-Bold.ttf': 'dejavu-sans-bold.woff2',
         'DejaVuSans-Oblique.ttf': 'dejavu-sans-oblique.woff2', 'DejaVuSansMono-Bold.ttf': 'dejavu-sans-mono-bold.woff2'}
ICON = ROOT / 'packaging' / 'org.quillbrook.Ward.svg'
# The theme's colour behind the icon where a platform wants it edge to edge.
ICON_BACKGROUND = '#2d3b39'
COMPRESSED = {'.html', '.js', '.wasm', '.data', '.json', '.webmanifest', '.svg', '.css', '.txt'}


def game_characters() -> str:
    """Printable ASCII and every other character in the game's sources, data, pictures and
    page: all a text of the game can hold, so none falls back to a missing glyph."""
    chars = {chr(c) for c in range(0x20, 0x7f)}
    sources = [*(ROOT / 'src').rglob('*.cpp'), *(ROOT / 'src').rglob('*.h'), *(ROOT / 'src').rglob('*.js'),
               *(ROOT / 'assets').rglob('*.json'), *(ROOT / 'assets').rglob('*.svg'), ROOT / 'web' / 'index.html']
    for path in sources:
        chars.update(c for c in path.read_text(encoding='utf-8') if ord(c) > 0x7f and c.isprintable())
    return ''.join(sorted(chars))


def subset_fonts(fonts: Path) -> None:
    fonts.mkdir()
    text = fonts / 'characters.txt'
    text.write_text(game_characters(), encoding='utf-8')
    for source, target in FACES.items():
        subprocess.run(['pyftsubset', str(FONTS / source), f'--text-file={text}', '--flavor=woff2', '--drop-tables+=FFTM',
                       f'--output-file={fonts / target}'], check=True)
    text.unlink()


def edge_to_edge_icon(scale: float) -> str:
    """The icon drawn at `scale` of the square in the middle of a full background: for the
    platforms that cut their own shape out of it."""
    inner = re.sub(r'<\?xml[^>]*\?>', '', ICON.read_text())
    size = 256 * scale
    at = (256 - size) / 2
    inner = re.sub(r'width="256" height="256"', f'x="{at:g}" y="{at:g}" width="{size:g}" height="{size:g}"', inner, count=1)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">'
            f'<rect width="256" height="256" fill="{ICON_BACKGROUND}"/>{inner}</svg>')


def render_icons(site: Path, iconrender: Path) -> None:
    work = site / 'icon-work'
    work.mkdir()
    maskable = work / 'maskable.svg'
    # The mask may cut a circle of 80 % of the side: the whole tile stays inside it.
    maskable.write_text(edge_to_edge_icon(0.68))
    apple = work / 'apple.svg'
    apple.write_text(edge_to_edge_icon(0.94))
    for svg, name, size in ((ICON, 'icon-192.png', 192), (ICON, 'icon-512.png', 512),
                            (maskable, 'icon-maskable-512.png', 512), (apple, 'apple-touch-icon.png', 180)):
        subprocess.run([str(iconrender), str(svg), str(site / name), str(size)], check=True)
    shutil.rmtree(work)


def data_uri(picture: Path) -> str:
    return 'data:image/svg+xml;base64,' + base64.b64encode(picture.read_bytes()).decode()


def write_page(build: Path, site: Path) -> None:
    """index.html with the game's own loader pictures inlined, so the page's loading
    screen is drawn from its first bytes and the game's loader takes over in place."""
    pictures = ROOT / 'assets' / 'pictures' / 'ui'
    page = (ROOT / 'web' / 'index.html').read_text()
    for key, value in {'LOADER_BG': data_uri(pictures / 'loader_bg.svg'),
                       'LOADER_TRACK': data_uri(pictures / 'loader_track.svg'),
                       'LOADER_FILL': data_uri(pictures / 'loader_fill.svg'),
                       'DOWNLOAD_BYTES': str(sum((build / n).stat().st_size
                                                 for n in ('quillbrook.wasm', 'quillbrook.data')))}.items():
        page = page.replace('%' + key + '%', value)
    (site / 'index.html').write_text(page)


def write_service_worker(site: Path) -> None:
    files = sorted(p.relative_to(site).as_posix() for p in site.rglob('*')
                   if p.is_file() and p.name != 'sw.js' and p.suffix not in ('.gz', '.br'))
    worker = (ROOT / 'web' / 'sw.js').read_text()
    digest = hashlib.sha256(worker.encode())
    for name in files:
        digest.update(name.encode())
        digest.update((site / name).read_bytes())
    # The version lives in sw.js itself: the browser compares the worker's own bytes to
    # see a new build.
    worker = worker.replace('%VERSION%', digest.hexdigest()[:16]).replace('%FILES%', json.dumps(['./'] + files, indent=1))
    (site / 'sw.js').write_text(worker)


def precompress(site: Path) -> None:
    for path in sorted(p for p in site.rglob('*') if p.is_file() and p.suffix in COMPRESSED):
        data = path.read_bytes()
        path.with_name(path.name + '.gz').write_bytes(gzip.compress(data, 9, mtime=0))
        subprocess.run(['brotli', '--best', '--force', '--output=' + str(path) + '.br', str(path)], check=True)


def main(build: Path, site: Path, iconrender: Path) -> None:
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    write_page(build, site)
    for name in ('manifest.webmanifest', 'test_hook.js'):
        shutil.copy(ROOT / 'web' / name, site / name)
    for name in ('quillbrook.js', 'quillbrook.wasm', 'quillbrook.data', 'quillbrook-rooms.js', 'quillbrook-rooms.data'):
        shutil.copy(build / name, site / name)
    subset_fonts(site / 'fonts')
    render_icons(site, iconrender)
    for page in ('walkthrough', 'privacy'):
        shutil.copytree(ROOT / 'docs' / page, site / 'docs' / page,
                        ignore=shutil.ignore_patterns('*.py', '*.txt', '*.sh'))
    write_service_worker(site)
    precompress(site)


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit('usage: assemble.py BUILD_DIR SITE_DIR ICONRENDER')
    main(Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3]))

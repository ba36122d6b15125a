#!/usr/bin/env python3
"""The browser build's own drawing of the game's pictures against the browser's drawing of
the same SVGs: every picture in the game's files, both packages loaded, drawn both ways at
twice its size, whole and faded to half, and the share of it drawn differently kept
within a small allowance.
The pictures over it are named, and drawn side by side (ours, the browser's, the differing
pixels in red) into OUT_DIR, by default picture-differences/ beside SITE_DIR.

usage: picture_drawing_test.py SITE_DIR [OUT_DIR]"""
import base64
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from cdp import Browser  # noqa: E402
from harness import check, open_game, run_test  # noqa: E402

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / 'assets'
# Compared 2 x 2 pixels at a time (see picture_drawing.js): a block differs when a channel
# (its colour weighed by its alpha, or the alpha) is off by more than this many levels.
LEVELS = 24
# The share of a picture's blocks that may differ. The edges of small texts, which the two
# drawings antialias a little differently, take up to 0.7 %; texts laid out in user units
# rather than in the pixels they cover take 0.96 %, a group's opacity laid on each of its
# paints 1.7 %, letter spacing or a dash's phase left out 1.3-5 %.
MOST_SHARE_OFF = 0.0085
WORST_SHOWN = 3
# Whole, and faded: a faded picture is laid on whole, its parts not showing through each
# other, as the browser lays on a picture.
ALPHAS = (1, 0.5)


def side_by_side(browser, path, alpha, out_dir):
    url = browser.evaluate(f'qbPictureDrawing.sideBySide({path!r}, {LEVELS}, {alpha})')
    if url:
        name = path.removeprefix('/assets/').replace('/', '_').removesuffix('.svg')
        target = out_dir / (name + ('' if alpha == 1 else f'@{alpha}') + '.png')
        target.write_bytes(base64.b64decode(url.split(',', 1)[1]))


def check_all(browser, base, passed, out_dir):
    open_game(browser, base)
    browser.evaluate((HERE / 'picture_drawing.js').read_text())
    shutil.rmtree(out_dir, ignore_errors=True)
    for alpha in ALPHAS:
        results = browser.evaluate(f'qbPictureDrawing.compare({LEVELS}, {alpha})', timeout=180)
        expected = len(list(ASSETS.rglob('*.svg')))
        check(len(results) == expected, f'{len(results)} pictures in the page, {expected} in assets/')
        unread = [f'{r["path"]} ({r["error"]})' for r in results if 'error' in r]
        check(not unread, 'not drawn: ' + ', '.join(unread))

        results.sort(key=lambda r: -r['share'])
        over = [r for r in results if r['share'] > MOST_SHARE_OFF]
        if over:
            out_dir.mkdir(parents=True, exist_ok=True)
            for r in over:
                side_by_side(browser, r['path'], alpha, out_dir)
        at = '' if alpha == 1 else f' at alpha {alpha}'
        check(not over, f'{len(over)} pictures drawn unlike the browser{at} (side by side in {out_dir}): ' +
              ', '.join(f'{r["path"]} {r["share"]:.2%}' for r in over))
        worst = ', '.join(f'{r["path"].removeprefix("/assets/")} {r["share"]:.2%}' for r in results[:WORST_SHOWN])
        passed.append(f'{len(results)} pictures drawn as the browser draws them{at} (most pixels off: {worst})')


def main(site, out_dir):
    browser = Browser()
    return run_test('picture drawing test', site, lambda base, passed: check_all(browser, base, passed, out_dir),
                    browser)


if __name__ == '__main__':
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    site = Path(sys.argv[1])
    sys.exit(main(site, Path(sys.argv[2]) if len(sys.argv) == 3 else site.resolve().parent / 'picture-differences'))

#!/usr/bin/env python3
"""The browser build on a phone's screen (390 x 844 at device scale 3, touch): frames
painted in part leave the canvas as a whole repaint would, a clock tick paints only the
clock, and the renderer's memory after the whole game stays bounded.

usage: phone_render_test.py SITE_DIR"""
import json
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from cdp import serve  # noqa: E402
from phone import phone_browser, renderer_mib, settle, steps_of  # noqa: E402

WHOLE_GAME = Path(__file__).resolve().parent.parent / 'scripts' / 'whole_game.txt'
# The first steps of the whole game, one tap at a time: walks, close-ups opening and
# closing, items flying to the bar and the clock ticking between them.
STEPS_COMPARED = 12
# What painting in part may leave different from a whole repaint: pixels whose colour is
# off by more than a few levels, a handful at most (antialiasing at a box's edge).
LEVELS = 24
MOST_PIXELS_OFF = 50
# The memory left after the whole game, with room for a busy machine; bitmaps kept without
# a budget had taken it past 450 MiB.
MOST_MIB_AFTER_GAME = 400


INTO_THE_WARD = 'adverts unsupported\nwait 10100\ntap play_btn\ntap next_btn\nwait 3000'


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(browser, script):
    answer = browser.evaluate(f'qbTest.run({json.dumps(script)})', timeout=120)
    if not answer['ok']:
        raise Failure(f'script failed: {answer["error"]}')
    settle(browser)


def part_against_whole(browser):
    """(pixels the last paint covered, the canvas's pixels, pixels a whole repaint changes)."""
    return browser.evaluate(f"""(() => {{
      var canvas = document.getElementById('game');
      var ctx = canvas.getContext('2d');
      var painted = Module.ccall('qb_painted_pixels', 'number', [], []);
      var part = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
      Module.ccall('qb_repaint_whole', null, [], []);
      var whole = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
      var off = 0;
      for (var i = 0; i < part.length; i += 4) {{
        if (Math.abs(part[i] - whole[i]) > {LEVELS} || Math.abs(part[i + 1] - whole[i + 1]) > {LEVELS} ||
            Math.abs(part[i + 2] - whole[i + 2]) > {LEVELS}) off++;
      }}
      return [painted, canvas.width * canvas.height, off];
    }})()""")


def open_game(browser, base):
    browser.navigate(base + '?test')
    browser.evaluate('qbTest.ready()', timeout=60)
    settle(browser)


def device_pixel_ratio(browser):
    return browser.evaluate('devicePixelRatio')


def chunks_of(step):
    """A step cut before each tap."""
    chunks, current = [], []
    for line in step.splitlines():
        if line.startswith('tap ') and current:
            chunks.append('\n'.join(current))
            current = []
        current.append(line)
    chunks.append('\n'.join(current))
    return chunks


def main(site):
    server, base = serve(site)
    browser = phone_browser()
    passed = []
    started = time.monotonic()
    try:
        open_game(browser, base)
        width, height, shown = browser.evaluate(
            "(c => [c.width, c.height, Math.round(c.getBoundingClientRect().width * devicePixelRatio)])"
            "(document.getElementById('game'))")
        check(device_pixel_ratio(browser) == 3 and abs(width - shown) <= 1,
              f'the canvas is {width} x {height} pixels, not the phone\'s device pixels ({shown} wide)')

        steps = steps_of(WHOLE_GAME.read_text())
        compared = 0
        partly = 0
        for step in steps[:STEPS_COMPARED]:
            for chunk in chunks_of(step):
                run(browser, chunk)
                painted, pixels, off = part_against_whole(browser)
                check(off <= MOST_PIXELS_OFF,
                      f'after "{chunk.splitlines()[-1]}" {off} pixels differ from a whole repaint')
                compared += 1
                partly += 0 < painted < pixels
        # A walk or a close-up repaints most of the screen, which is then painted whole.
        check(partly >= 3, f'only {partly} of {compared} frames were painted in part')
        passed.append(f'{compared} frames painted in part equal whole repaints ({partly} painted in part)')

        for step in steps[STEPS_COMPARED:]:
            run(browser, step)
        state = browser.evaluate("qbTest.run('state')")
        check('finalpages' in state['output'], 'the whole game did not reach the end page')
        memory = renderer_mib(browser)
        check(memory <= MOST_MIB_AFTER_GAME, f'the renderer holds {memory:.0f} MiB after the whole game')
        passed.append(f'the whole game played; the renderer holds {memory:.0f} MiB')

        open_game(browser, base)
        run(browser, INTO_THE_WARD)
        run(browser, 'wait 1000')
        painted, pixels, _ = part_against_whole(browser)
        check(0 < painted < pixels / 50, f'a clock tick painted {painted} of {pixels} pixels')
        passed.append(f'a clock tick painted {painted / pixels:.2%} of the canvas')

        errors = [line for line in browser.console if line.startswith('exception')]
        check(not errors, 'the page threw: ' + '; '.join(errors))
    except Failure as failure:
        print('\n'.join(f'ok: {s}' for s in passed))
        print(f'FAILED: {failure}')
        print('console:\n  ' + '\n  '.join(browser.console[-20:]))
        return 1
    finally:
        browser.close()
        server.shutdown()
    print('\n'.join(f'ok: {s}' for s in passed))
    print(f'phone render test passed in {time.monotonic() - started:.1f} s')
    return 0


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))

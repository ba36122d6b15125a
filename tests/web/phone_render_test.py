#!/usr/bin/env python3
"""The browser build on a phone's screen (390 x 844 at device scale 3, touch): frames
painted in part leave the canvas as a whole repaint would, a clock tick paints only the
clock, and the renderer's memory after the whole game stays bounded.

usage: phone_render_test.py SITE_DIR"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import check, cut_before, open_game, run, run_test, settle, steps_of  # noqa: E402
from phone import phone_browser, renderer_mib  # noqa: E402

WHOLE_GAME = Path(__file__).resolve().parent.parent / 'scripts' / 'whole_game.txt'
# The first steps of the whole game, one tap at a time: walks, close-ups opening and
# closing, items flying to the bar and the clock ticking between them.
STEPS_COMPARED = 12
# What painting in part may leave different from a whole repaint: pixels whose colour is
# off by more than a few levels, a handful at most (antialiasing at a box's edge).
LEVELS = 24
MOST_PIXELS_OFF = 50
# The memory left after the whole game, with room for a busy machine (it measures 215-235
# MiB); the browser's own decoding of each picture as an SVG document had held 320-350 MiB,
# and bitmaps kept without a budget had taken it past 450 MiB.
MOST_MIB_AFTER_GAME = 260


INTO_THE_WARD = 'adverts unsupported\nwait 10100\ntap play_btn\ntap next_btn\nwait 3000'


def play(browser, script):
    """A piece of the script, and its frames drawn."""
    run(browser, script, timeout=120)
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


def device_pixel_ratio(browser):
    return browser.evaluate('devicePixelRatio')


def check_all(browser, base, passed):
    open_game(browser, base)
    settle(browser)
    width, height, shown = browser.evaluate(
        "(c => [c.width, c.height, Math.round(c.getBoundingClientRect().width * devicePixelRatio)])"
        "(document.getElementById('game'))")
    check(device_pixel_ratio(browser) == 3 and abs(width - shown) <= 1,
          f'the canvas is {width} x {height} pixels, not the phone\'s device pixels ({shown} wide)')

    steps = steps_of(WHOLE_GAME.read_text())
    compared = 0
    partly = 0
    for step in steps[:STEPS_COMPARED]:
        for chunk in cut_before(step, 'tap '):
            play(browser, chunk)
            painted, pixels, off = part_against_whole(browser)
            check(off <= MOST_PIXELS_OFF,
                  f'after "{chunk.splitlines()[-1]}" {off} pixels differ from a whole repaint')
            compared += 1
            partly += 0 < painted < pixels
    # A walk or a close-up repaints most of the screen, which is then painted whole.
    check(partly >= 3, f'only {partly} of {compared} frames were painted in part')
    passed.append(f'{compared} frames painted in part equal whole repaints ({partly} painted in part)')

    for step in steps[STEPS_COMPARED:]:
        play(browser, step)
    state = browser.evaluate("qbTest.run('state')")
    check('finalpages' in state['output'], 'the whole game did not reach the end page')
    memory = renderer_mib(browser)
    check(memory <= MOST_MIB_AFTER_GAME, f'the renderer holds {memory:.0f} MiB after the whole game')
    passed.append(f'the whole game played; the renderer holds {memory:.0f} MiB')

    open_game(browser, base)
    settle(browser)
    play(browser, INTO_THE_WARD)
    play(browser, 'wait 1000')
    painted, pixels, _ = part_against_whole(browser)
    check(0 < painted < pixels / 50, f'a clock tick painted {painted} of {pixels} pixels')
    passed.append(f'a clock tick painted {painted / pixels:.2%} of the canvas')


def main(site):
    browser = phone_browser()
    return run_test('phone render test', site, lambda base, passed: check_all(browser, base, passed), browser)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))

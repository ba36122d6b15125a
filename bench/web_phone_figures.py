#!/usr/bin/env python3
"""Figures of the browser build on a phone's screen: headless Chromium emulating a
390 x 844 phone at device scale 3, with a phone's viewport rules and touch input.

- the renderer process's resident memory after the whole-game script, played step by step
  through the page's test hook with every step's frame drawn, and again after a rest; and
  how many readings of pictures it took;
- tap to drawn frame over 20 real touch taps walking the rooms (from the touch's pointer
  event to the end of the frame drawn after it, and to the frame that shows it);
- the page's main-thread CPU at rest in a room over 10 s (DevTools TaskDuration);
- the download before the first frame (gzip, as a server sends it).

usage: bench/web_phone_figures.py [SITE_DIR]   (default build-web/site)"""
import statistics
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / 'tests' / 'web'))
sys.path.insert(0, str(ROOT / 'bench'))
import cdp  # noqa: E402
from harness import open_game, run, settle, steps_of, wait_for  # noqa: E402
from phone import phone_browser, renderer_mib  # noqa: E402
from web_figures import FIRST_FRAME, FIRST_FRAME_PATHS, gzip_total, into_first_room, rest_cpu  # noqa: E402

REST_SECONDS = 10
RESTED_SECONDS = 30
# Right through the rooms and back, twice: each tap shows another room.
WALK = (['right'] * 5 + ['left'] * 5) * 2
ARROWS = {'right': (444, 330), 'left': (36, 330)}


def whole_game_memory(base):
    browser = phone_browser()
    try:
        open_game(browser, base)
        settle(browser)
        menu = None
        peak = 0
        for step in steps_of((ROOT / 'tests' / 'scripts' / 'whole_game.txt').read_text()):
            run(browser, step, timeout=120)
            settle(browser)
            now = renderer_mib(browser)
            peak = max(peak, now)
            if menu is None:
                menu = now
        after = renderer_mib(browser)
        reads = browser.evaluate('Module.qbCanvas.reads')
        # The browser collects what the page let go of once it has rested a while.
        time.sleep(RESTED_SECONDS)
        return menu, after, peak, renderer_mib(browser), reads
    finally:
        browser.close()


def stage_to_css(browser, x, y):
    left, top, width, height = browser.evaluate(
        "(r => [r.left, r.top, r.width, r.height])(document.getElementById('game').getBoundingClientRect())")
    return left + x * width / 480, top + y * height / 800


def play_and_rest(base):
    """Into the first room with real touches; its CPU at rest, then the walk's taps."""
    browser = phone_browser()

    def touch(x, y):
        browser.touch_tap(*stage_to_css(browser, x, y))

    try:
        into_first_room(browser, base, touch, (0.5, 0.8, 3))
        rest = rest_cpu(browser, REST_SECONDS)
        browser.evaluate('Module.qbPage.tapLatencies = []; Module.qbPage.tapShown = []')
        for arrow in WALK:
            touch(*ARROWS[arrow])
            time.sleep(0.7)
        drawn = browser.evaluate('Module.qbPage.tapLatencies')
        shown = browser.evaluate('Module.qbPage.tapShown') or []
        return rest, drawn, shown, renderer_mib(browser)
    finally:
        browser.close()


def first_frame_download(base, site):
    browser = phone_browser()
    try:
        browser.navigate(base)
        wait_for(browser, FIRST_FRAME)
        paths = browser.evaluate(FIRST_FRAME_PATHS)
    finally:
        browser.close()
    return gzip_total(site, set(paths))


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(share * (len(ordered) - 1))))]


def describe(name, values):
    if not values:
        return f'{name}: none recorded'
    return (f'{name}: median {statistics.median(values):.1f} ms, p95 {percentile(values, 0.95):.1f} ms, '
            f'most {max(values):.1f} ms (of {len(values)})')


def main(site):
    site = Path(site)
    server, base = cdp.serve(site)
    try:
        download = first_frame_download(base, site)
        menu, after_game, peak, rested, reads = whole_game_memory(base)
        rest, drawn, shown, after_walk = play_and_rest(base)
    finally:
        server.shutdown()
    print('phone: 390 x 844 CSS pixels at device scale 3, mobile, touch')
    print(f'download, first frame needs (gzip): {download / 1024 / 1024:.2f} MiB')
    print(f'renderer memory: menu {menu:.0f} MiB, after the whole game {after_game:.0f} MiB '
          f'({rested:.0f} MiB {RESTED_SECONDS} s later), most between its steps {peak:.0f} MiB; '
          f'after the touch walk {after_walk:.0f} MiB')
    print(f'pictures read in the whole game: {reads}')
    print(f'CPU at rest in a room: page main thread {rest * 100:.2f} % over {REST_SECONDS} s')
    print(describe('tap to drawn frame', drawn))
    print(describe('tap to the frame that shows it', shown))


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'build-web/site')

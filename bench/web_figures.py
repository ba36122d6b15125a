#!/usr/bin/env python3
"""Figures of the browser build in headless Chromium, the site served locally:
download size (gzip, as a server would send it), navigation to the first drawn frame,
CPU of the page at rest on a room view, and how long a tap takes to show.

usage: bench/web_figures.py [SITE_DIR]   (default build-web/site; scripts/build-web.sh makes it)"""
import gzip
import statistics
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'tests' / 'web'))
import cdp  # noqa: E402
from harness import wait_for  # noqa: E402

RUNS = 5
REST_SECONDS = 10
FIRST_FRAME = 'Module.qbPage && Module.qbPage.firstFrameAt'
# The paths the page fetched before its first frame.
FIRST_FRAME_PATHS = ("[location.pathname].concat(performance.getEntriesByType('resource')"
                     ".filter(e => e.responseEnd <= Module.qbPage.firstFrameAt)"
                     ".map(e => new URL(e.name).pathname))")


class CountingHandler(cdp.QuietHandler):
    requested = []

    def do_GET(self):
        CountingHandler.requested.append(self.path.split('?')[0])
        super().do_GET()


def gzip_size(path):
    return len(gzip.compress(path.read_bytes(), compresslevel=6))


def gzip_total(site, paths):
    """The site's files at these paths, gzipped, added up; '/' is the index page, and counts
    again beside '/index.html' as a service worker that keeps both fetches it twice."""
    files = [site / ('index.html' if p == '/' else p.lstrip('/')) for p in paths]
    return sum(gzip_size(f) for f in files if f.is_file())


def into_first_room(browser, base, tap, pauses):
    """A fresh start played into the first room by real taps: `tap(x, y)` takes a stage
    point, `pauses` are the seconds let pass after the advert card's close, Play and Next."""
    browser.navigate(base)
    wait_for(browser, FIRST_FRAME)
    time.sleep(10.3)  # the loader's own pace
    for (x, y), pause in zip([(444, 38), (240, 506), (240, 703)], pauses):
        tap(x, y)
        time.sleep(pause)


def rest_cpu(browser, seconds):
    """The page's main-thread time over `seconds` left alone, as a share of a core."""
    browser.page('Performance.enable')
    before = {m['name']: m['value'] for m in browser.page('Performance.getMetrics')['metrics']}
    time.sleep(seconds)
    after = {m['name']: m['value'] for m in browser.page('Performance.getMetrics')['metrics']}
    return (after['TaskDuration'] - before['TaskDuration']) / (after['Timestamp'] - before['Timestamp'])


def main(site):
    site = Path(site)
    server, base = cdp.serve(site, CountingHandler)

    first_frames = []
    first_load = set()
    for run in range(RUNS):
        browser = cdp.Browser(width=480, height=800)
        try:
            CountingHandler.requested.clear()
            browser.navigate(base)
            first_frames.append(wait_for(browser, FIRST_FRAME))
            if run == 0:
                # Apart from the service worker's filling of its cache.
                first_load = set(browser.evaluate(FIRST_FRAME_PATHS))
                wait_for(browser, 'navigator.serviceWorker.ready.then(() => true)')
                time.sleep(1)
                offline = set(CountingHandler.requested)
        finally:
            browser.close()

    # At 480 x 800 CSS pixels the stage fills the page, one CSS pixel a stage point.
    browser = cdp.Browser(width=480, height=800)
    try:
        into_first_room(browser, base, browser.mouse_tap, (0.3, 0.5, 2))
        rest = rest_cpu(browser, REST_SECONDS)
        browser.evaluate('Module.qbPage.tapLatencies = []')
        for x, y in [(240, 400), (444, 330), (36, 330), (444, 330), (36, 330)]:
            browser.mouse_tap(x, y)
            time.sleep(0.6)
        latencies = browser.evaluate('Module.qbPage.tapLatencies')
    finally:
        browser.close()
        server.shutdown()

    mib = 1024 * 1024
    print(f'download, first frame needs (gzip): {gzip_total(site, first_load) / mib:.2f} MiB '
          f'({", ".join(sorted(first_load))})')
    print(f'download, all kept for offline play (gzip): {gzip_total(site, offline) / mib:.2f} MiB')
    print(f'navigation to first drawn frame: median {statistics.median(first_frames):.0f} ms '
          f'(of {RUNS}: {", ".join(f"{t:.0f}" for t in first_frames)})')
    print(f'CPU at rest on a room view: {rest * 100:.2f} % of a core over {REST_SECONDS} s')
    print(f'tap to drawn frame: median {statistics.median(latencies):.1f} ms, most {max(latencies):.1f} ms '
          f'(of {len(latencies)} frames after a tap)')


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'build-web/site')

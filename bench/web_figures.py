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

RUNS = 5
REST_SECONDS = 10


class CountingHandler(cdp.QuietHandler):
    requested = []

    def do_GET(self):
        CountingHandler.requested.append(self.path.split('?')[0])
        super().do_GET()


def gzip_size(path):
    return len(gzip.compress(path.read_bytes(), compresslevel=6))


def wait_for(browser, expression, timeout=30):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = browser.evaluate(expression)
        if value:
            return value
        time.sleep(0.05)
    raise cdp.BrowserError(f'timed out waiting for {expression}')


def tap(browser, x, y):
    for kind in ('mousePressed', 'mouseReleased'):
        browser.page('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left', clickCount=1)


def main(site):
    site = Path(site)
    import functools
    import http.server
    import threading
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(CountingHandler, directory=str(site)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = f'http://127.0.0.1:{server.server_address[1]}/'

    first_frames = []
    first_load = set()
    for run in range(RUNS):
        browser = cdp.Browser(width=480, height=800)
        try:
            CountingHandler.requested.clear()
            browser.navigate(base)
            first_frames.append(wait_for(browser, 'Module.qbPage && Module.qbPage.firstFrameAt'))
            if run == 0:
                # What the page fetched before its first frame, apart from the service
                # worker's filling of its cache.
                first_load = set(browser.evaluate(
                    "[location.pathname].concat(performance.getEntriesByType('resource')"
                    ".filter(e => e.responseEnd <= Module.qbPage.firstFrameAt)"
                    ".map(e => new URL(e.name).pathname))"))
                wait_for(browser, 'navigator.serviceWorker.ready.then(() => true)')
                time.sleep(1)
                offline = set(CountingHandler.requested)
        finally:
            browser.close()

    def total(paths):
        files = [site / ('index.html' if p == '/' else p.lstrip('/')) for p in paths]
        return sum(gzip_size(f) for f in files if f.is_file())

    browser = cdp.Browser(width=480, height=800)
    try:
        browser.navigate(base)
        wait_for(browser, 'Module.qbPage && Module.qbPage.firstFrameAt')
        time.sleep(10.3)  # the loader's own pace
        tap(browser, 444, 38)  # the loader's interstitial card: its close button
        time.sleep(0.3)
        tap(browser, 240, 506)  # Play
        time.sleep(0.5)
        tap(browser, 240, 703)  # Next: into the first room
        time.sleep(2)
        browser.page('Performance.enable')
        before = {m['name']: m['value'] for m in browser.page('Performance.getMetrics')['metrics']}
        time.sleep(REST_SECONDS)
        after = {m['name']: m['value'] for m in browser.page('Performance.getMetrics')['metrics']}
        rest_cpu = (after['TaskDuration'] - before['TaskDuration']) / (after['Timestamp'] - before['Timestamp'])
        browser.evaluate('Module.qbPage.tapLatencies = []')
        for x, y in [(240, 400), (444, 330), (36, 330), (444, 330), (36, 330)]:
            tap(browser, x, y)
            time.sleep(0.6)
        latencies = browser.evaluate('Module.qbPage.tapLatencies')
    finally:
        browser.close()
        server.shutdown()

    mib = 1024 * 1024
    print(f'download, first frame needs (gzip): {total(first_load) / mib:.2f} MiB ({", ".join(sorted(first_load))})')
    print(f'download, all kept for offline play (gzip): {total(offline) / mib:.2f} MiB')
    print(f'navigation to first drawn frame: median {statistics.median(first_frames):.0f} ms '
          f'(of {RUNS}: {", ".join(f"{t:.0f}" for t in first_frames)})')
    print(f'CPU at rest on a room view: {rest_cpu * 100:.2f} % of a core over {REST_SECONDS} s')
    print(f'tap to drawn frame: median {statistics.median(latencies):.1f} ms, most {max(latencies):.1f} ms '
          f'(of {len(latencies)} frames after a tap)')


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'build-web/site')

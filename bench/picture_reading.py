#!/usr/bin/env python3
"""What reading the game's pictures into drawing steps costs the page: every SVG in the
game's files (both packages in) compiled by Module.qbSvg, several rounds, with the bytes
the page allocated doing it (the collector's sampling, counting what it has since freed),
how much of that the pictures keep, and the time it took; then the same for drawing each
once. Garbage left by a read is what the collector later has to find, and shows in the
page's memory until it does.

usage: bench/picture_reading.py [SITE_DIR]   (default build-web/site; scripts/build-web.sh makes it)"""
import json
import statistics
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'tests' / 'web'))
from cdp import Browser, serve  # noqa: E402
from harness import open_game  # noqa: E402

ROUNDS = 5
SAMPLE_BYTES = 512
TOP_FUNCTIONS = 12

ASSETS = Path(__file__).resolve().parent.parent / 'assets'
# Run in the page with the paths of the pictures in its files (PATHS) once both packages are in.
PAGE_SIDE = r'''
(window.qbPictureReading = (function() {
  var texts = PATHS.map(function(p) { return new TextDecoder().decode(Module.FS.readFile(p)); });
  var pictures = texts.map(function(t) { return Module.qbSvg.compile(t); });
  var canvas = document.createElement('canvas');
  canvas.width = 64;
  canvas.height = 64;
  var ctx = canvas.getContext('2d');
  return {
    count: texts.length,
    keepAll: function() {
      window.qbKeptPictures = texts.map(function(t) { return Module.qbSvg.compile(t); });
    },
    // Milliseconds for one read of every picture.
    compileAll: function() {
      var started = performance.now();
      for (var i = 0; i < texts.length; i++) Module.qbSvg.compile(texts[i]);
      return performance.now() - started;
    },
    drawAll: function() {
      var started = performance.now();
      for (var i = 0; i < pictures.length; i++) Module.qbSvg.draw(ctx, pictures[i], 64, 64);
      return performance.now() - started;
    },
  };
})()).count
'''


def sampled(browser, expression, collected=True):
    """Bytes allocated while `expression` runs, in all and by function; with `collected`
    false, only those still held after it."""
    browser.page('HeapProfiler.collectGarbage')
    browser.page('HeapProfiler.startSampling', samplingInterval=SAMPLE_BYTES,
                 includeObjectsCollectedByMajorGC=collected, includeObjectsCollectedByMinorGC=collected)
    browser.evaluate(expression, timeout=300)
    if not collected:
        browser.page('HeapProfiler.collectGarbage')
    profile = browser.page('HeapProfiler.stopSampling')['profile']
    by_function = {}

    def walk(node):
        frame = node['callFrame']
        name = f'{frame["functionName"] or "(anonymous)"}:{frame["lineNumber"] + 1}'
        by_function[name] = by_function.get(name, 0) + node['selfSize']
        for child in node.get('children', []):
            walk(child)

    walk(profile['head'])
    return sum(by_function.values()), by_function


def main(site):
    browser = Browser()
    server, base = serve(site)
    try:
        open_game(browser, base)
        paths = sorted('/assets/' + str(p.relative_to(ASSETS)) for p in ASSETS.rglob('*.svg'))
        count = browser.evaluate(PAGE_SIDE.replace('PATHS', json.dumps(paths)), timeout=120)
        browser.page('HeapProfiler.enable')
        for what, call in (('reading', 'compileAll'), ('drawing', 'drawAll')):
            browser.evaluate(f'qbPictureReading.{call}()')  # warmed up
            times = [browser.evaluate(f'qbPictureReading.{call}()', timeout=120) for _ in range(ROUNDS)]
            total, by_function = sampled(browser, f'for (var i = 0; i < {ROUNDS}; i++) qbPictureReading.{call}()')
            print(f'{what} all {count} pictures: {total / ROUNDS / 1024:.0f} KiB allocated a round, '
                  f'{statistics.median(times):.1f} ms (median of {ROUNDS})')
            if call == 'compileAll':
                kept, _ = sampled(browser, 'qbPictureReading.keepAll()', collected=False)
                print(f'  of which {kept / 1024:.0f} KiB the pictures keep, {(total / ROUNDS - kept) / 1024:.0f} KiB garbage')
            for name, size in sorted(by_function.items(), key=lambda kv: -kv[1])[:TOP_FUNCTIONS]:
                if size:
                    print(f'  {size / ROUNDS / 1024:8.0f} KiB  {name}')
    finally:
        browser.close()
        server.shutdown()


if __name__ == '__main__':
    if len(sys.argv) > 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1] if len(sys.argv) == 2 else 'build-web/site'))

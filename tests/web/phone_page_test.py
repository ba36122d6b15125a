#!/usr/bin/env python3
"""The browser build as a phone meets it, in headless Chromium emulating a 390 x 844 screen
at scale 3 with touch: what is fetched before the first frame, the loading screen on a slow
link, full screen and sound from the first real touch and sound suspended while nothing is
audible, one history entry across reloads, play going on offline with adverts off, and a
new build picked up by the service worker and announced on the menu.

usage: phone_page_test.py SITE_DIR"""
import contextlib
import shutil
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / 'web'))
import assemble  # noqa: E402
from cdp import serve  # noqa: E402
from harness import check, open_game, run, run_test, wait_until  # noqa: E402
from phone import phone_browser  # noqa: E402

MOST_BYTES_BEFORE_FIRST_FRAME = 1.5 * 1024 * 1024
# 10 Mbit/s down, 100 ms each way.
SLOW_LINK = dict(offline=False, latency=100, downloadThroughput=10_000_000 / 8, uploadThroughput=10_000_000 / 8)
TO_FIRST_ROOM = """
adverts unsupported
wait 10100
expect frame playpage
tap play_btn
tap next_btn
expect frame main
wait 1000
"""


# The registration's worker active with none waiting: the new build has taken over.
TAKEN_OVER = ("navigator.serviceWorker.getRegistration()"
              ".then(r => !!r && !r.waiting && !r.installing && !!r.active && r.active.state === 'activated')")
FIRST_FRAME = "typeof Module !== 'undefined' && Module.qbPage && Module.qbPage.firstFrameAt > 0"


def bytes_before_first_frame(base):
    """Bytes of every response finished before the game's first frame, as sent."""
    browser = phone_browser()
    try:
        browser.navigate(base + '?adverts=off')
        check(wait_until(browser, FIRST_FRAME, 30), 'no first frame')
        return browser.evaluate("""(() => {
            const first = Module.qbPage.firstFrameAt;
            const entries = performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'));
            const before = entries.filter(e => e.responseEnd <= first);
            return {bytes: before.reduce((s, e) => s + e.encodedBodySize, 0), names: before.map(e => e.name)};
        })()""")
    finally:
        browser.close()


def loading_screen_on_a_slow_link(base):
    browser = phone_browser()
    try:
        browser.page('Network.emulateNetworkConditions', **SLOW_LINK)
        browser.page('Page.navigate', url=base + '?adverts=off')
        shares = set()
        painted = None
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            seen = browser.evaluate("""(() => {
                const paint = performance.getEntriesByName('first-contentful-paint')[0];
                const m = typeof Module === 'undefined' ? {} : Module;
                return {paint: paint ? paint.startTime : null, loading: !!document.getElementById('loading'),
                        share: m.qbLoadedShare, drawn: !!(m.qbPage && m.qbPage.firstFrameAt)};
            })()""")
            if seen.get('paint') is not None and painted is None:
                painted = seen.get('paint')
                check(seen['loading'], 'the first paint is not the loading screen')
            if seen.get('share') is not None and not seen['drawn']:
                shares.add(round(seen.get('share'), 3))
            if seen['drawn']:
                break
            time.sleep(0.05)
        check(painted is not None and painted <= 1000, f'the loading screen was painted after {painted} ms')
        check(len([s for s in shares if 0 < s < 1]) >= 2, f'the loading screen showed no progress: {sorted(shares)}')
        return painted, len(shares)
    finally:
        browser.close()


def first_touch_and_sound(base):
    browser = phone_browser()
    try:
        open_game(browser, base)
        run(browser, TO_FIRST_ROOM)
        check(browser.evaluate('Module.qbAudio === undefined'), 'an audio context was made before any gesture')
        check(browser.evaluate('document.fullscreenElement === null'), 'full screen before any gesture')
        length = browser.evaluate('history.length')
        # The clock: a tap there does nothing in the game.
        browser.touch_tap(40, 30)
        check(wait_until(browser, 'document.fullscreenElement !== null', 5), 'the first touch did not go full screen')
        check(wait_until(browser, "Module.qbAudio && Module.qbAudio.state === 'running'", 5),
              'the first touch did not start the sound (the music plays in a room)')
        check(browser.evaluate('history.length') == length + 1, 'the first touch did not set the back key\'s entry')

        run(browser, 'tap mute_btn\nwait 500\ntap mute_bg.bg_snd\ntap mute_bg.e_snd\n')
        check(wait_until(browser, "Module.qbAudio.state === 'suspended'", 5),
              'with music and effects off the audio context still runs')
        run(browser, 'tap mute_bg.bg_snd\n')
        check(wait_until(browser, "Module.qbAudio.state === 'running'", 5), 'music switched on again is not heard')
        browser.evaluate('qbTest.setHidden(true)')
        check(wait_until(browser, "Module.qbAudio.state === 'suspended'", 5), 'a hidden page keeps the sound running')

        # A reload and another touch add no entry.
        length = browser.evaluate('history.length')
        browser.reload()
        browser.evaluate('qbTest.ready()', timeout=60)
        run(browser, TO_FIRST_ROOM)
        # This time the browser refuses full screen at the first touch: the next asks again.
        browser.evaluate("""(() => {
            const ask = Element.prototype.requestFullscreen;
            window.qbRefuseFullscreen = true;
            Element.prototype.requestFullscreen = function(options) {
                if (window.qbRefuseFullscreen) return Promise.reject(new TypeError('refused'));
                return ask.call(this, options);
            };
            return true;
        })()""")
        browser.touch_tap(40, 30)
        check(wait_until(browser, "Module.qbAudio && Module.qbAudio.state === 'running'", 5), 'no sound after a reload')
        check(browser.evaluate('document.fullscreenElement === null'), 'full screen though the browser refused it')
        browser.evaluate('window.qbRefuseFullscreen = false')
        browser.touch_tap(40, 30)
        check(wait_until(browser, 'document.fullscreenElement !== null', 5), 'a refused full screen was not asked again')
        check(browser.evaluate('history.length') == length, 'a reload added a history entry')
    finally:
        browser.close()


def offline_with_adverts_off(base, query=''):
    browser = phone_browser()
    try:
        open_game(browser, base, query)
        run(browser, TO_FIRST_ROOM)
        browser.touch_tap(40, 30)
        browser.set_offline(True)
        check(browser.evaluate('navigator.onLine') is False, 'the page does not know it is offline')
        run(browser, 'network off\nwait 5000\nexpect popUp.visible false\nexpect MyVar.monVal false\n'
                     'expect tmt.timer_txt.text 00:06\ntap Right_btn\nexpect frame f1\n')
        check(wait_until(browser, "Module.qbAudio && Module.qbAudio.state === 'running'", 5), 'the music stopped offline')
    finally:
        browser.close()


@contextlib.contextmanager
def served_copy(site):
    """A copy of the site, served, for a test that changes what the host serves."""
    with tempfile.TemporaryDirectory() as folder:
        copy = Path(folder) / 'site'
        shutil.copytree(site, copy)
        server, base = serve(copy)
        try:
            yield copy, base
        finally:
            server.shutdown()


def settings_added_later_kept_offline(site):
    """A settings.json the host puts beside the page after the build is read from the
    network and kept for a start without one."""
    with served_copy(site) as (copy, base):
        browser = phone_browser()
        try:
            browser.navigate(base)
            check(wait_until(browser, 'navigator.serviceWorker.controller !== null', 30), 'no service worker took the page')
            (copy / 'settings.json').write_text('{"adverts": "off"}')
            browser.reload()
            check(wait_until(browser, FIRST_FRAME, 30), 'no first frame')
            browser.set_offline(True)
            browser.reload()
            check(wait_until(browser, FIRST_FRAME, 30), 'offline, the game did not start')
            kept = browser.evaluate("Module.qbSettingsText")
            check(kept == '{"adverts": "off"}', f'offline the game read the settings {kept!r}')
        finally:
            browser.close()


def new_build_is_picked_up(site):
    with served_copy(site) as (copy, base):
        browser = phone_browser()
        try:
            browser.navigate(base + '?adverts=off')
            check(wait_until(browser, 'navigator.serviceWorker.controller !== null', 30), 'no service worker took the page')
            old = browser.evaluate('caches.keys()')
            # The next build: one page changed, the site assembled again.
            privacy = copy / 'docs' / 'privacy' / 'index.html'
            privacy.write_text(privacy.read_text() + '<!-- the next build -->\n')
            assemble.write_service_worker(copy)
            browser.reload()
            check(wait_until(browser, "!document.getElementById('update').hidden", 40),
                  'the menu does not say a new version is ready')
            text = browser.evaluate("document.getElementById('update').textContent")
            check(text == 'A new version is ready — restart to update', f'the notice reads {text!r}')
            served = browser.evaluate("fetch('docs/privacy/index.html').then(r => r.text())")
            check('the next build' not in served, 'a new file was served under the running game')
            # A restart takes the new version.
            browser.reload()
            check(wait_until(browser, FIRST_FRAME, 30), 'the game did not start on the new version')
            # The waiting build takes over as the page starts, unless the old worker is still
            # busy with the page's first requests: then the game starts on the build it has, the
            # menu still says a new version is ready, and the browser hands over once the old
            # worker has been idle a while (Chromium: about 30 s). Waited for without a fetch,
            # which would keep the old worker busy.
            check(wait_until(browser, TAKEN_OVER, 90), 'the new build never took over')
            if not browser.evaluate("document.getElementById('update').hidden"):
                browser.reload()
                check(wait_until(browser, FIRST_FRAME, 30), 'the game did not start on the new version')
            served = browser.evaluate("fetch('docs/privacy/index.html').then(r => r.text())")
            check('the next build' in served, 'the new build is not served after a restart')
            new = browser.evaluate('caches.keys()')
            check(len(new) == 1 and new != old, f'caches before {old}, after {new}')
            check(browser.evaluate("document.getElementById('update').hidden"), 'the notice stays after the update')
        finally:
            browser.close()


def check_all(site, base, steps):
    sent = bytes_before_first_frame(base)
    check(sent['bytes'] <= MOST_BYTES_BEFORE_FIRST_FRAME,
          f'{sent["bytes"] / 1048576:.2f} MiB before the first frame: {sent["names"]}')
    steps.append(f'{sent["bytes"] / 1048576:.2f} MiB in {len(sent["names"])} requests before the first frame')
    painted, shares = loading_screen_on_a_slow_link(base)
    steps.append(f'on 10 Mbit/s and 100 ms the loading screen is painted at {painted:.0f} ms, {shares} steps of progress')
    first_touch_and_sound(base)
    steps.append('the first touch goes full screen (asked again if refused) and starts the sound; silent means suspended; one history entry')
    offline_with_adverts_off(base, '&adverts=off')
    with served_copy(site) as (copy, copy_base):
        (copy / 'settings.json').write_text('{"adverts": "off"}')
        offline_with_adverts_off(copy_base)
    steps.append('with adverts off, set in the address or in settings.json, the game plays on offline')
    settings_added_later_kept_offline(site)
    steps.append('a settings.json added after the build is kept for a start offline')
    new_build_is_picked_up(site)
    steps.append('a new build is announced on the menu and taken at the next start')


def main(site):
    return run_test('phone page test', site, lambda base, steps: check_all(site, base, steps))


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))

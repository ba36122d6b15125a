#!/usr/bin/env python3
"""The browser build in headless Chromium: the menu, the first steps of a game through the
driver's script language, a screenshot that agrees with the desktop build's, a save when
the page goes out of sight that a reload continues, sound switches that a reload keeps, and
a damaged save set aside.

usage: browser_test.py SITE_DIR DESKTOP_BINARY"""
import base64
import json
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from cdp import Browser  # noqa: E402
from harness import Failure, check, open_game, run, run_test, wait_until  # noqa: E402
import png  # noqa: E402

RECORD_KEY = '/quillbrook/Quillbrook.json'
PREFERENCES_KEY = '/quillbrook/preferences.json'

FIRST_STEPS = """
adverts supported
expect frame loader
wait 10100
expect frame playpage
expect services.interstitialShowing true
advert close
tap play_btn
expect frame instrcutionpage
tap next_btn
expect frame main
expect Ads.once true
wait 3000
expect tmt.timer_txt.text 00:03
tap walk_btn
tap watch_vid.hint_Btn
expect hintCard.frame 1
tap hintCard
tap Clip1.mv1
expect Clip1.mv1.frame 2
shot SHOT
state
"""

CONTINUE = """
wait 10100
advert close
expect loadbtn.visible true
tap loadbtn
wait 900
expect frame main
state
"""

# Music and effects switched off in the continued game.
SWITCHES_OFF = """
tap mute_btn
wait 300
tap mute_bg.bg_snd
tap mute_bg.e_snd
tap mute_bg.cls
wait 900
expect Ads.bg_mut true
expect Ads.ef_mut true
"""

# The third page load: the rating prompt counts launches across reloads, and the sound
# switches are as the last load left them.
THIRD_LAUNCH = """
expect Ads.bg_mut true
expect Ads.ef_mut true
wait 10100
advert close
expect loadbtn.visible false
wait 3000
expect services.ratingPromptsShown 1
"""

# Pictures agree; text may be laid out a pixel or two apart.
MOST_PIXELS_DIFFERING = 0.02


def last_state(output):
    lines = [line for line in output.splitlines() if line.startswith('{')]
    if not lines:
        raise Failure('the script printed no state')
    return json.loads(lines[-1])


def desktop_shot(desktop, script):
    with tempfile.TemporaryDirectory() as data:
        shot = Path(data) / 'desktop.png'
        done = subprocess.run([desktop, '--headless', '--data-dir', data, '--script', '-'],
                              input=script.replace('SHOT', str(shot)), text=True, capture_output=True, timeout=60)
        if done.returncode != 0:
            raise Failure(f'desktop driver failed: {done.stderr.strip()}')
        return shot.read_bytes(), last_state(done.stdout)


def press_key(browser, name, code):
    key = {'key': name, 'code': name, 'windowsVirtualKeyCode': code}
    browser.page('Input.dispatchKeyEvent', type='keyDown', **key)
    browser.page('Input.dispatchKeyEvent', type='keyUp', **key)


def play(browser, base, desktop, steps):
    open_game(browser, base)
    check(last_state(run(browser, 'state'))['label'] == 'loader', 'the game does not start at its loader')
    steps.append('the game started')

    state = last_state(run(browser, FIRST_STEPS.replace('SHOT', '/first-steps.png')))
    check(state['label'] == 'main' and state['closeUp'] is not None, f'not in the first close-up: {state["label"]}')
    steps.append('menu reached, first steps played')

    web_png = base64.b64decode(browser.evaluate('qbTest.readFile("/first-steps.png")'))
    desktop_png, desktop_state = desktop_shot(desktop, FIRST_STEPS)
    check(desktop_state['MyVar'] == state['MyVar'] and desktop_state['Ads'] == state['Ads'],
          'the browser and the desktop reached different states from the same script')
    share = png.difference(web_png, desktop_png)
    if share > MOST_PIXELS_DIFFERING:
        Path('browser-shot.png').write_bytes(web_png)
        raise Failure(f'{share:.1%} of the screenshot differs from the desktop build (kept as browser-shot.png)')
    steps.append(f'screenshot agrees with the desktop ({share:.2%} of pixels differ)')

    browser.evaluate('qbTest.setHidden(true)')
    record = browser.evaluate(f'localStorage.getItem({json.dumps(RECORD_KEY)})')
    check(record is not None, 'going out of sight saved nothing')
    saved = json.loads(record)
    check(saved.get('lastFrame') is not None and saved.get('score') == state['Ads']['score'],
          f'the save does not hold the moment of play: {record[:200]}')
    steps.append('saved on visibilitychange')

    open_game(browser, base)
    resumed = last_state(run(browser, CONTINUE))
    check(resumed['Ads']['score'] >= state['Ads']['score'] and resumed['MyVar'] == state['MyVar'],
          'the reloaded game did not continue the saved one')

    # The page's own keys and pointer: Space held, then a long press of the mouse on a
    # spot of the open close-up that is no hotspot, ring what can be tapped.
    space = {'key': ' ', 'code': 'Space', 'windowsVirtualKeyCode': 32}
    browser.page('Input.dispatchKeyEvent', type='keyDown', **space)
    held = last_state(run(browser, 'state'))['hotspotMarks']
    browser.page('Input.dispatchKeyEvent', type='keyUp', **space)
    gone = last_state(run(browser, 'wait 1500\nstate'))['hotspotMarks']
    check(held > 0 and gone == 0, f'Space held showed {held} rings, and {gone} were left 1.5 s after')
    press = {'x': 60, 'y': 660, 'button': 'left', 'clickCount': 1}
    browser.page('Input.dispatchMouseEvent', type='mousePressed', **press)
    pressed = last_state(run(browser, 'wait 600\nstate'))['hotspotMarks']
    browser.page('Input.dispatchMouseEvent', type='mouseReleased', **press)
    check(pressed == held, f'a long press showed {pressed} rings where Space showed {held}')
    steps.append(f'Space and a long press ring what the close-up offers to tap ({held})')

    steps.append('continued after a reload')

    # The arrow keys are the arrows on screen, by the browser's own key names.
    walked = []
    for name, code in (('ArrowDown', 40), ('ArrowRight', 39), ('ArrowLeft', 37)):
        press_key(browser, name, code)
        walked.append(last_state(run(browser, 'state'))['label'])
    check(walked == ['main', 'f1', 'main'], f'Down, Right and Left led to {walked}')
    check(last_state(run(browser, 'state'))['closeUp'] is None, 'Down did not close the close-up')
    steps.append('the arrow keys close the close-up and walk')

    run(browser, SWITCHES_OFF)
    stored = browser.evaluate(f'localStorage.getItem({json.dumps(PREFERENCES_KEY)})')
    check(stored is not None and json.loads(stored).get('bg_mut') is True,
          f'the sound switches were not kept in the preferences: {stored!r}')
    steps.append('sound switches kept in the preferences')

    # Set from another page of the site: leaving the game saves it again.
    browser.navigate(base + 'manifest.webmanifest')
    browser.evaluate(f'localStorage.setItem({json.dumps(RECORD_KEY)}, "{{not a saved game")')
    # The prompt offers itself only where there is a page to rate on.
    open_game(browser, base, '&ratingUrl=https%3A%2F%2Fexample.org%2Frate')
    run(browser, THIRD_LAUNCH)
    aside = browser.evaluate(f'localStorage.getItem({json.dumps(RECORD_KEY + ".damaged-1")})')
    check(aside == '{not a saved game', f'the damaged save was not kept aside: {aside!r}')
    check(browser.evaluate(f'localStorage.getItem({json.dumps(RECORD_KEY)})') is None,
          'the damaged save is still where the game reads it')
    steps.append('damaged save set aside; the rating prompt counted three launches; the sound switches came back')

    # The pages the game opens are served beside it: each address it hands to
    # window.open is one the site has.
    browser.evaluate('window.qbOpened = []; window.open = (address) => { window.qbOpened.push(address); return {}; }; true')
    run(browser, 'advert close\ntap privacy_btn\ntap rateBtn\n')
    opened = browser.evaluate('window.qbOpened')
    check(opened == ['docs/privacy/index.html', 'https://example.org/rate'], f'the menu opened {opened}')
    for page in ('docs/privacy/index.html', 'docs/walkthrough/index.html'):
        status = browser.evaluate(f"fetch({json.dumps(page)}).then(r => r.status)")
        check(status == 200, f'{page} is not served ({status})')
    steps.append('the shipped pages open from the site')

    # Installed as a player finds it: the service worker keeps every file, then the
    # game starts again with the network gone.
    browser.navigate(base)
    browser.evaluate('navigator.serviceWorker.ready.then(() => true)', timeout=30)
    kept = browser.evaluate("caches.keys().then(k => Promise.all(k.map(n => caches.open(n).then(c => c.keys()))))"
                            ".then(lists => lists.flat().length)")
    listed = browser.evaluate("fetch('sw.js').then(r => r.text()).then(t => t.split('\\n').filter(l => l.startsWith(' \"')).length)")
    check(kept >= listed > 5, f'the service worker kept {kept} of {listed} files')
    browser.set_offline(True)
    browser.navigate(base)
    check(wait_until(browser, 'Module.qbPage && Module.qbPage.firstFrameAt > 0'), 'offline, the game did not start')
    check(browser.evaluate('navigator.onLine') is False, 'the page does not know it is offline')
    browser.set_offline(False)
    steps.append(f'plays offline ({kept} files kept by the service worker)')

    # Escape in full screen leaves full screen and is no back key; out of it, it is (with
    # no advert card in front to close first).
    open_game(browser, base)
    services = last_state(run(browser, 'wait 10100\nexpect frame playpage\nstate'))['services']
    for _ in range(3):
        if not (services['interstitialShowing'] or services['ratingShowing']):
            break
        services = last_state(run(browser, 'advert close\nstate'))['services']
    press_key(browser, 'x', 88)  # a gesture, no key of the game's: the page asks for full screen
    check(wait_until(browser, 'document.fullscreenElement !== null', 5), 'a key did not go full screen')
    press_key(browser, 'Escape', 27)
    check(last_state(run(browser, 'state'))['label'] == 'playpage', 'Escape in full screen closed the game')
    browser.evaluate('document.fullscreenElement ? document.exitFullscreen().then(() => true) : true')
    check(wait_until(browser, 'document.fullscreenElement === null', 5), 'full screen did not end')
    time.sleep(0.6)
    press_key(browser, 'Escape', 27)
    check(last_state(run(browser, 'state'))['label'] == 'loader', 'Escape out of full screen did not close the game')
    steps.append('Escape leaves full screen first; only then it is the back key')


def main(site, desktop):
    browser = Browser(width=480, height=800)
    return run_test('browser test', site, lambda base, steps: play(browser, base, desktop, steps), browser)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))

#!/usr/bin/env python3
"""The stage on other screens than its own, in headless Chromium: a tall phone (390 x 844
CSS pixels at 3 device pixels each, touch) in portrait and turned on its side, with and
without a notch's safe-area insets, a 9 : 16 phone and a 1280 x 720 desktop window. On each
the stage fills the screen's safe area exactly where that stretches it by 7 % at most and
keeps its 3 : 5 shape beyond (the canvas's rectangle, and the title's round badge drawn
round), lies inside the safe area, is drawn at the screen's own pixels, and a finger's tap
on the Play button starts the game while one on a margin does nothing. The phone is also
turned on its side and back while the game runs, and the stage and the taps follow.

usage: phone_fit_test.py SITE_DIR [SHOTS_DIR]
With SHOTS_DIR, each screen's view of the first room is written there as a PNG."""
import base64
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from cdp import Browser  # noqa: E402
from harness import check, next_frame, open_game, run, run_test  # noqa: E402
import png  # noqa: E402

STAGE_W, STAGE_H = 480, 800
# The Play button's centre on the stage, and the box round the title's badge (a white disc
# with a red cross, as wide as it is tall).
PLAY = (240, 505)
BADGE = (200, 8, 80, 70)

NO_INSETS = {'top': 0, 'right': 0, 'bottom': 0, 'left': 0}
SCREENS = [
    # name, CSS width, height, device pixels per CSS pixel, a phone's, safe-area insets, shot
    ('tall phone, portrait', 390, 844, 3, True, NO_INSETS, 'phone-portrait.png'),
    ('tall phone with a notch, portrait', 390, 844, 3, True, {**NO_INSETS, 'top': 47, 'bottom': 34},
     'phone-notch.png'),
    ('tall phone with a notch, landscape', 844, 390, 3, True, {**NO_INSETS, 'left': 47, 'right': 47, 'bottom': 21},
     'phone-landscape.png'),
    ('9 : 16 phone, portrait', 360, 640, 3, True, NO_INSETS, None),
    ('desktop browser', 1280, 720, 1, False, NO_INSETS, None),
]

# For the screenshots only: the phone's notch and home bar drawn in where its insets are,
# so a reader sees what the stage keeps clear of.
SHOW_INSETS = """function(insets) {
  const mark = (css) => { const d = document.createElement('div'); d.style.cssText = 'position:fixed;' + css;
                          document.body.appendChild(d); };
  if (insets.top) mark(`top:0;left:50%;width:150px;height:${insets.top - 10}px;margin-left:-75px;` +
                       'background:#000;border-radius:0 0 18px 18px');
  if (insets.left) mark(`left:0;top:50%;width:${insets.left - 10}px;height:150px;margin-top:-75px;` +
                        'background:#000;border-radius:0 18px 18px 0');
  if (insets.bottom) mark(`bottom:${insets.bottom / 2 - 2}px;left:50%;width:134px;height:5px;margin-left:-67px;` +
                          'background:#f2f4f1;border-radius:3px');
}"""

TO_MENU = """
adverts unsupported
wait 10100
expect frame playpage
"""


def expected_stage(area_w, area_h):
    """Where the stage belongs in an area, in its own units: exactly over it while the
    shapes are within 7 % of each other, else the largest 3 : 5 rectangle, centred."""
    ratio = (area_w / area_h) / (STAGE_W / STAGE_H)
    if max(ratio, 1 / ratio) <= 1.07:
        return 0, 0, area_w, area_h
    scale = min(area_w / STAGE_W, area_h / STAGE_H)
    w, h = STAGE_W * scale, STAGE_H * scale
    return (area_w - w) / 2, (area_h - h) / 2, w, h


def on_screen(stage_rect, x, y):
    """A stage point's place on the page, in CSS pixels."""
    return (stage_rect['left'] + x * stage_rect['width'] / STAGE_W,
            stage_rect['top'] + y * stage_rect['height'] / STAGE_H)


def badge_shape(browser, stage_rect):
    """Width over height of the red cross on the title's badge, as the screen shows it:
    each column and row counts by how far its reddest pixel has gone from the disc's white
    to the cross's red, so pixels the edge cuts count in part."""
    left, top = on_screen(stage_rect, BADGE[0], BADGE[1])
    right, bottom = on_screen(stage_rect, BADGE[0] + BADGE[2], BADGE[1] + BADGE[3])
    # Whole CSS pixels: a clip between pixels is resampled.
    clip = {'x': int(left), 'y': int(top), 'width': int(right - int(left)), 'height': int(bottom - int(top)),
            'scale': 1}
    shot = browser.page('Page.captureScreenshot', format='png', clip=clip)
    width, height, rows = png.read_rgb(base64.b64decode(shot['data']))
    columns, lines = [0.0] * width, [0.0] * height
    for y, row in enumerate(rows):
        for x in range(width):
            # Red over green grows from the disc's white (about 0) to the cross's red (115);
            # the greys and greens round the badge have none.
            red = min(1.0, max(0.0, (row[3 * x] - row[3 * x + 1]) / 115))
            columns[x] = max(columns[x], red)
            lines[y] = max(lines[y], red)
    check(sum(lines) > 5, 'no red cross where the title badge should be')
    return sum(columns) / sum(lines)


def placed_stage(browser, name, width, height, scale, insets):
    """Checks the canvas is where the rule puts the stage inside the safe area, to a device
    pixel, holding the screen's own pixels, with the badge as round as the fit keeps it;
    returns the canvas's rectangle, whether the stage's shape is kept and the badge's shape."""
    next_frame(browser)
    canvas = browser.evaluate("(() => { const c = document.getElementById('game'), r = c.getBoundingClientRect();"
                              " return {left: r.left, top: r.top, width: r.width, height: r.height,"
                              " pixelsWide: c.width, pixelsTall: c.height}; })()")
    area_w = width - insets['left'] - insets['right']
    area_h = height - insets['top'] - insets['bottom']
    x, y, w, h = expected_stage(area_w, area_h)
    want = {'left': insets['left'] + x, 'top': insets['top'] + y, 'width': w, 'height': h}
    for key, value in want.items():
        check(abs(canvas[key] - value) <= 1 / scale + 0.02,
              f'{name}: the stage\'s {key} is {canvas[key]:.2f} CSS pixels, not {value:.2f}')
    check(canvas['left'] >= insets['left'] - 0.02 and canvas['top'] >= insets['top'] - 0.02 and
          canvas['left'] + canvas['width'] <= width - insets['right'] + 0.02 and
          canvas['top'] + canvas['height'] <= height - insets['bottom'] + 0.02,
          f'{name}: the stage reaches outside the safe area: {canvas}')
    check(abs(canvas['pixelsWide'] - canvas['width'] * scale) <= 1 and
          abs(canvas['pixelsTall'] - canvas['height'] * scale) <= 1,
          f'{name}: the canvas holds {canvas["pixelsWide"]} x {canvas["pixelsTall"]} pixels for a rectangle '
          f'of {canvas["width"] * scale:.0f} x {canvas["height"] * scale:.0f} device pixels')
    # Round where the shape is kept; stretched by no more than the rule allows where it is not.
    shape, want_shape = badge_shape(browser, canvas), (w / STAGE_W) / (h / STAGE_H)
    check(abs(shape - want_shape) < 0.02,
          f'{name}: the title badge is drawn {shape:.3f} times as wide as tall, not {want_shape:.3f}')
    return canvas, (w, h) != (area_w, area_h), shape


def open_menu(browser, base, width, height, scale, phone, insets):
    browser.navigate(base + 'manifest.webmanifest')
    browser.evaluate('localStorage.clear(), true')
    browser.emulate(width, height, scale, mobile=phone, touch=phone)
    browser.page('Emulation.setSafeAreaInsetsOverride', insets=insets)
    open_game(browser, base)
    run(browser, TO_MENU)


def check_screen(browser, base, screen, shots):
    name, width, height, scale, phone, insets, shot_name = screen
    open_menu(browser, base, width, height, scale, phone, insets)
    canvas, kept, shape = placed_stage(browser, name, width, height, scale, insets)

    # A finger on a margin reaches nothing; on the Play button it starts the game.
    if kept:
        beside = canvas['left'] > insets['left'] + 1
        margin = (canvas['left'] / 2, height / 2) if beside else (width / 2, (insets['top'] + canvas['top']) / 2)
        tap(browser, phone, *margin)
        run(browser, 'wait 1000\nexpect frame playpage\n')
    tap(browser, phone, *on_screen(canvas, *PLAY))
    run(browser, 'wait 1000\nexpect frame instrcutionpage\n')

    if shots and shot_name:
        run(browser, 'tap next_btn\nwait 3000\nexpect frame main\n')
        browser.evaluate('Module.qbCanvas.allReady().then(() => true)')
        browser.evaluate(f'({SHOW_INSETS})({json.dumps(insets)})')
        next_frame(browser)
        # At one pixel a CSS pixel, the size of the other screenshots.
        picture = browser.page('Page.captureScreenshot', format='png',
                               clip={'x': 0, 'y': 0, 'width': width, 'height': height, 'scale': 1 / scale})
        (Path(shots) / shot_name).write_bytes(base64.b64decode(picture['data']))
    return (f'{name}: the stage at {canvas["width"]:.0f} x {canvas["height"]:.0f} CSS pixels, ' +
            ('kept 3 : 5' if kept else 'filling the screen') + f', the badge {shape:.3f} times as wide as tall, '
            'Play tapped')


def check_turns(browser, base):
    """The phone turned on its side and back while the game runs: the stage follows, and
    the finger's tap with it."""
    _, portrait_w, portrait_h, scale, _, portrait_insets, _ = SCREENS[1]
    _, landscape_w, landscape_h, _, _, landscape_insets, _ = SCREENS[2]
    open_menu(browser, base, portrait_w, portrait_h, scale, True, portrait_insets)
    placed_stage(browser, 'before the turn', portrait_w, portrait_h, scale, portrait_insets)
    for name, (w, h, insets) in (('turned on its side', (landscape_w, landscape_h, landscape_insets)),
                                 ('turned back', (portrait_w, portrait_h, portrait_insets)),
                                 ('turned on its side again', (landscape_w, landscape_h, landscape_insets))):
        browser.emulate(w, h, scale, mobile=True, touch=True)
        browser.page('Emulation.setSafeAreaInsetsOverride', insets=insets)
        canvas, _, _ = placed_stage(browser, name, w, h, scale, insets)
    tap(browser, True, *on_screen(canvas, *PLAY))
    run(browser, 'wait 1000\nexpect frame instrcutionpage\n')
    return 'turned on its side and back without a reload: the stage follows, Play tapped'


def check_scale_setting(browser, base):
    """The address's `scale` reaches the same fit: exact fill on the tall phone, and a bad
    value keeps the rule."""
    _, width, height, scale, _, _, _ = SCREENS[0]
    placed = {}
    for mode in ('exact', 'letterbox', 'sideways'):
        browser.navigate(base + 'manifest.webmanifest')
        browser.evaluate('localStorage.clear(), true')
        browser.emulate(width, height, scale, mobile=True, touch=True)
        browser.page('Emulation.setSafeAreaInsetsOverride', insets=NO_INSETS)
        open_game(browser, base, '&scale=' + mode)
        run(browser, TO_MENU)
        placed[mode] = browser.evaluate("(r => [r.left, r.top, r.width, r.height])"
                                        "(document.getElementById('game').getBoundingClientRect())")
    check(placed['exact'] == [0, 0, width, height], f'?scale=exact placed the stage at {placed["exact"]}')
    check(placed['letterbox'] == placed['sideways'] != placed['exact'],
          f'?scale=letterbox and a bad value placed the stage at {placed["letterbox"]} and {placed["sideways"]}')
    return 'the address\'s scale=exact fills the tall phone; letterbox and a bad value keep its shape'


def tap(browser, phone, x, y):
    """A finger on a phone, the mouse on a desktop."""
    if phone:
        browser.touch_tap(x, y)
    else:
        browser.mouse_tap(x, y)


def check_all(browser, base, shots, steps):
    for screen in SCREENS:
        steps.append(check_screen(browser, base, screen, shots))
    steps.append(check_turns(browser, base))
    steps.append(check_scale_setting(browser, base))


def main(site, shots=None):
    browser = Browser(width=480, height=800)
    return run_test('phone fit test', site, lambda base, steps: check_all(browser, base, shots, steps), browser)


if __name__ == '__main__':
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))

"""What the browser tests and figures share: checks that stop a test, waiting on the page,
driver scripts run through the page's `?test` hook, and the report a test prints."""
import json
import time

from cdp import BrowserError, serve

TWO_FRAMES = 'new Promise(r => requestAnimationFrame(() => requestAnimationFrame(() => r(true))))'


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_until(browser, expression, timeout=20):
    """The expression's first truthy value within `timeout` seconds, else None."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = browser.evaluate(expression)
        if value:
            return value
        time.sleep(0.05)
    return None


def wait_for(browser, expression, timeout=30):
    """As wait_until, for the figures: no value in time is an error, not a finding."""
    value = wait_until(browser, expression, timeout)
    if not value:
        raise BrowserError(f'timed out waiting for {expression}')
    return value


def open_game(browser, base, query=''):
    browser.navigate(base + '?test' + query)
    browser.evaluate('qbTest.ready()', timeout=60)


def run(browser, script, timeout=60):
    """A driver script run in the page; its output."""
    answer = browser.evaluate(f'qbTest.run({json.dumps(script)})', timeout=timeout)
    if not answer['ok']:
        raise Failure(f'script failed in the browser: {answer["error"]}')
    return answer['output']


def next_frame(browser):
    browser.evaluate(TWO_FRAMES)


def settle(browser):
    """Waits until the frames asked for are drawn and every picture is decoded."""
    next_frame(browser)
    browser.evaluate('Module.qbCanvas.allReady().then(() => true)')
    next_frame(browser)


def cut_before(script, prefix):
    """A driver script cut into pieces, each starting at a line that starts with `prefix`."""
    pieces, current = [], []
    for line in script.splitlines():
        if line.startswith(prefix) and current:
            pieces.append('\n'.join(current))
            current = []
        current.append(line)
    pieces.append('\n'.join(current))
    return pieces


def steps_of(script):
    """A driver script cut at its walkthrough steps ("## " lines)."""
    return cut_before(script, '## ')


def report(name, body, browser=None):
    """Runs body(steps), which appends a line to `steps` for each thing found to work, and
    prints them; a Failure prints what failed and, with a browser, its console's last lines.
    With a browser, an exception the page threw fails the test too. Returns the exit code."""
    steps = []
    started = time.monotonic()
    try:
        body(steps)
        if browser:
            errors = [line for line in browser.console if line.startswith('exception')]
            check(not errors, 'the page threw: ' + '; '.join(errors))
    except Failure as failure:
        print('\n'.join(f'ok: {s}' for s in steps))
        print(f'FAILED: {failure}')
        if browser:
            print('console:\n  ' + '\n  '.join(browser.console[-20:]))
        return 1
    print('\n'.join(f'ok: {s}' for s in steps))
    print(f'{name} passed in {time.monotonic() - started:.1f} s')
    return 0


def run_test(name, site, body, browser=None):
    """Serves `site` and reports body(base address, steps) as `report` does, then closes
    `browser`, the one the test ran in where it had one throughout."""
    server, base = serve(site)
    try:
        return report(name, lambda steps: body(base, steps), browser)
    finally:
        if browser:
            browser.close()
        server.shutdown()

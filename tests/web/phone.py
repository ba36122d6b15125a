"""A phone's screen in headless Chromium, and what the phone tests and figures read there."""
import re
from pathlib import Path

from cdp import Browser

# 390 x 844 CSS pixels at device scale 3, a phone's viewport rules and touch input.
PHONE = dict(width=390, height=844, scale=3, mobile=True, touch=True)


def phone_browser():
    browser = Browser(width=PHONE['width'], height=PHONE['height'])
    browser.emulate(**PHONE)
    return browser


def renderer_mib(browser):
    """Resident memory of the largest renderer process this browser started: the page's."""
    largest = 0
    for status in Path('/proc').glob('[0-9]*/status'):
        try:
            text = status.read_text()
            cmdline = (status.parent / 'cmdline').read_bytes().decode(errors='replace')
        except OSError:
            continue
        if '--type=renderer' not in cmdline or browser.profile not in cmdline:
            continue
        found = re.search(r'VmRSS:\s+(\d+) kB', text)
        if found:
            largest = max(largest, int(found.group(1)))
    return largest / 1024


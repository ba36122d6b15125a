"""Headless Chromium driven over the DevTools protocol on a pipe (no sockets, no extra
packages), and the built site served from a thread."""
import fcntl
import functools
import http.server
import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import threading
import time


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
                      '.js': 'text/javascript'}

    def log_message(self, *args):
        pass


class QuietServer(http.server.ThreadingHTTPServer):
    # A page left mid-download drops its connections; that is no fault of the server.
    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def serve(directory, handler=QuietHandler):
    """Serves `directory` on a free local port; returns (server, base address)."""
    server = QuietServer(('127.0.0.1', 0), functools.partial(handler, directory=str(directory)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f'http://127.0.0.1:{server.server_address[1]}/'


class BrowserError(Exception):
    pass


class Browser:
    """One headless Chromium with one page."""

    def __init__(self, width=480, height=800, profile=None):
        self.profile = profile or tempfile.mkdtemp(prefix='qb-chromium-')
        self._own_profile = profile is None
        to_child_r, self._to_child = os.pipe()
        self._from_child, from_child_w = os.pipe()
        # Chromium reads the pipe on fd 3 and writes on fd 4; moved high first so that
        # putting one in place cannot overwrite the other.
        high_r = fcntl.fcntl(to_child_r, fcntl.F_DUPFD, 100)
        high_w = fcntl.fcntl(from_child_w, fcntl.F_DUPFD, 100)
        os.close(to_child_r)
        os.close(from_child_w)

        def wire():
            os.dup2(high_r, 3)
            os.dup2(high_w, 4)

        binary = ('/usr/lib/chromium/chromium' if os.path.exists('/usr/lib/chromium/chromium') else None) or shutil.which('chromium') or shutil.which('chromium-browser') or shutil.which('google-chrome')
        if not binary:
            raise BrowserError('no Chromium found')
        self.process = subprocess.Popen(
            [binary, '--headless=new', '--no-sandbox', '--disable-gpu', '--remote-debugging-pipe',
             '--no-first-run', '--no-default-browser-check', '--disable-extensions',
             '--disable-background-networking', '--disable-renderer-backgrounding',
             '--disable-background-timer-throttling', '--disable-backgrounding-occluded-windows',
             f'--window-size={width},{height}', f'--user-data-dir={self.profile}', 'about:blank'],
            pass_fds=(3, 4, high_r, high_w), preexec_fn=wire,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(high_r)
        os.close(high_w)
        self._buffer = b''
        self._next_id = 0
        self.events = []
        self.console = []
        targets = self.call('Target.getTargets')['targetInfos']
        page = next(t for t in targets if t['type'] == 'page')
        self.session = self.call('Target.attachToTarget', targetId=page['targetId'], flatten=True)['sessionId']
        for domain in ('Page', 'Runtime', 'Network'):
            self.page(f'{domain}.enable')
        # The window's size is not the page's: set the page's exactly, one pixel a CSS pixel.
        self.page('Emulation.setDeviceMetricsOverride', width=width, height=height, deviceScaleFactor=1, mobile=False)

    def emulate(self, width, height, scale=1, mobile=False, touch=False):
        """Gives the page a device's screen: its CSS size, its pixel scale, a phone's
        viewport rules (`mobile`) and touch input."""
        self.page('Emulation.setDeviceMetricsOverride', width=width, height=height,
                  deviceScaleFactor=scale, mobile=mobile,
                  screenWidth=width, screenHeight=height)
        self.page('Emulation.setTouchEmulationEnabled', enabled=touch, maxTouchPoints=5 if touch else 1)

    def touch_tap(self, x, y, hold_ms=40):
        """A finger put down at CSS pixel (x, y) and lifted after `hold_ms`, as real touch
        events (the browser derives the pointer and click events from them)."""
        point = [{'x': x, 'y': y, 'radiusX': 4, 'radiusY': 4, 'force': 1, 'id': 1}]
        self.page('Input.dispatchTouchEvent', type='touchStart', touchPoints=point)
        time.sleep(hold_ms / 1000)
        self.page('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])

    def mouse_tap(self, x, y):
        """A left click at CSS pixel (x, y)."""
        for kind in ('mousePressed', 'mouseReleased'):
            self.page('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left', clickCount=1)

    def set_offline(self, offline):
        """The network gone or back, at full speed."""
        self.page('Network.emulateNetworkConditions', offline=offline, latency=0, downloadThroughput=-1,
                  uploadThroughput=-1)

    def _send(self, method, params, session):
        self._next_id += 1
        message = {'id': self._next_id, 'method': method, 'params': params}
        if session:
            message['sessionId'] = session
        os.write(self._to_child, json.dumps(message).encode() + b'\0')
        return self._next_id

    def _read(self, timeout):
        deadline = time.monotonic() + timeout
        while b'\0' not in self._buffer:
            if time.monotonic() > deadline:
                raise BrowserError('Chromium did not answer in time')
            ready, _, _ = select.select([self._from_child], [], [], 0.5)
            if ready:
                chunk = os.read(self._from_child, 1 << 20)
                if not chunk:
                    raise BrowserError('Chromium went away')
                self._buffer += chunk
        message, self._buffer = self._buffer.split(b'\0', 1)
        return json.loads(message)

    def _note(self, message):
        method = message.get('method')
        if method == 'Runtime.consoleAPICalled':
            self.console.append(' '.join(str(a.get('value', a.get('description', ''))) for a in message['params']['args']))
        elif method == 'Runtime.exceptionThrown':
            self.console.append('exception: ' + json.dumps(message['params']['exceptionDetails'])[:400])
        self.events.append(message)

    def call(self, method, session=None, timeout=60, **params):
        wanted = self._send(method, params, session)
        while True:
            message = self._read(timeout)
            if message.get('id') == wanted:
                if 'error' in message:
                    raise BrowserError(f'{method}: {message["error"]}')
                return message.get('result', {})
            self._note(message)

    def page(self, method, timeout=60, **params):
        return self.call(method, session=self.session, timeout=timeout, **params)

    def wait_event(self, method, timeout=30):
        for i, e in enumerate(self.events):
            if e.get('method') == method:
                return self.events.pop(i)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            message = self._read(deadline - time.monotonic())
            if message.get('method') == method:
                return message
            self._note(message)
        raise BrowserError(f'no {method} in time')

    def evaluate(self, expression, timeout=60):
        """The value of a JavaScript expression; promises are waited for."""
        result = self.page('Runtime.evaluate', timeout=timeout, expression=expression, awaitPromise=True,
                           returnByValue=True)
        if 'exceptionDetails' in result:
            raise BrowserError(f'{expression[:80]}: {json.dumps(result["exceptionDetails"])[:600]}')
        return result['result'].get('value')

    def navigate(self, url, timeout=30):
        self.events.clear()
        self.page('Page.navigate', url=url)
        self.wait_event('Page.loadEventFired', timeout)

    def reload(self, timeout=30):
        self.events.clear()
        self.page('Page.reload')
        self.wait_event('Page.loadEventFired', timeout)

    def close(self):
        try:
            self.call('Browser.close', timeout=5)
        except (BrowserError, OSError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._to_child)
        os.close(self._from_child)
        if self._own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)

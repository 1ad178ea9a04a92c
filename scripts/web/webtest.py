#!/usr/bin/env python3
"""Plays the browser build (build-web/) in headless Chromium and checks it.

Serves build-web on 127.0.0.1, drives Chromium through its DevTools protocol
(over --remote-debugging-pipe, so nothing listens on a port) and:
  1. compares the start screen the page draws with the native build's
     screenshot of the same screen;
  2. runs a script in the page that passes the start screen, opens the trip
     window, starts stage 1-1 and plays its recorded solution;
  3. loads the page again and reads the saved clear count back.
Prints the download sizes and the time to the first frame.

Exit status: 0 passed, 1 failed, 77 skipped (no web build or no Chromium).
"""
import argparse
import fcntl
import functools
import http.server
import json
import os
import queue
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import zlib
import base64

SKIP = 77
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


# --- the page's server ---------------------------------------------------------

class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.data': 'application/octet-stream',
                      '.js': 'text/javascript', '.html': 'text/html'}

    def log_message(self, *args):
        pass


def serve(folder):
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0),
                                             functools.partial(QuietHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


# --- Chromium over the DevTools pipe ----------------------------------------------

def find_chromium(setting):
    for name in ([setting] if setting else []) + [os.environ.get('GRUMO_CHROMIUM', ''), 'chromium',
                                                   'chromium-browser']:
        if name and shutil.which(name):
            return shutil.which(name)
    return None


class Browser:
    def __init__(self, chromium, profile):
        to_chrome_r, self._to_chrome = os.pipe()
        self._from_chrome, from_chrome_w = os.pipe()
        # The child's ends move above 9 so that placing them on 3 and 4 cannot
        # overwrite one another.
        high = [fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, 10) for fd in (to_chrome_r, from_chrome_w)]
        os.close(to_chrome_r)
        os.close(from_chrome_w)
        to_chrome_r, from_chrome_w = high
        flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                 '--user-data-dir=' + profile, '--remote-debugging-pipe']
        if os.geteuid() == 0:
            flags.append('--no-sandbox')
        # The protocol runs on the child's descriptors 3 (in) and 4 (out).
        cmd = ['bash', '-c', 'exec "$0" "$@" 3<&%d 4>&%d %d<&- %d>&-'
               % (to_chrome_r, from_chrome_w, to_chrome_r, from_chrome_w), chromium] + flags + ['about:blank']
        self.log_path = os.path.join(profile + '.log')
        with open(self.log_path, 'w') as log:
            self.proc = subprocess.Popen(cmd, pass_fds=(to_chrome_r, from_chrome_w),
                                         stdout=log, stderr=subprocess.STDOUT)
        os.close(to_chrome_r)
        os.close(from_chrome_w)
        self._next_id = 0
        self._replies = {}
        self._events = queue.Queue()
        self._lock = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()
        self.session = None

    def _read(self):
        buf = b''
        while True:
            chunk = os.read(self._from_chrome, 1 << 16)
            if not chunk:
                self._events.put(None)
                return
            buf += chunk
            while b'\0' in buf:
                raw, buf = buf.split(b'\0', 1)
                msg = json.loads(raw)
                if 'id' in msg:
                    with self._lock:
                        self._replies[msg['id']] = msg
                        self._lock.notify_all()
                else:
                    self._events.put(msg)

    def call(self, method, params=None, timeout=60, session=True):
        self._next_id += 1
        msg = {'id': self._next_id, 'method': method, 'params': params or {}}
        if session and self.session:
            msg['sessionId'] = self.session
        os.write(self._to_chrome, json.dumps(msg).encode() + b'\0')
        deadline = time.monotonic() + timeout
        with self._lock:
            while self._next_id not in self._replies:
                left = deadline - time.monotonic()
                if left <= 0:
                    raise RuntimeError('Chromium did not answer ' + method)
                self._lock.wait(left)
            reply = self._replies.pop(self._next_id)
        if 'error' in reply:
            raise RuntimeError('%s: %s' % (method, reply['error'].get('message')))
        return reply.get('result', {})

    def event(self, timeout):
        try:
            msg = self._events.get(timeout=max(timeout, 0.01))
        except queue.Empty:
            return None
        if msg is None:
            raise RuntimeError('Chromium closed the protocol pipe')
        return msg

    def open_page(self, width, height):
        targets = self.call('Target.getTargets', session=False)['targetInfos']
        page = next(t for t in targets if t['type'] == 'page')
        self.session = self.call('Target.attachToTarget', {'targetId': page['targetId'], 'flatten': True},
                                 session=False)['sessionId']
        self.call('Runtime.enable')
        self.call('Page.enable')
        self.call('Emulation.setDeviceMetricsOverride',
                  {'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': False})

    def close(self):
        try:
            self.call('Browser.close', session=False, timeout=5)
        except Exception:
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


class PageRun:
    """The console of one page load: the game's answers, log and markers."""

    def __init__(self):
        self.answers, self.log, self.errors = [], [], []
        self.exit_status = None
        self.first_frame_ms = None

    def take(self, msg):
        method, params = msg.get('method'), msg.get('params', {})
        if method == 'Runtime.consoleAPICalled':
            text = ' '.join(str(a.get('value', '')) for a in params.get('args', []))
            for prefix, action in (('[grumo:exit] ', lambda v: setattr(self, 'exit_status', int(v))),
                                   ('[grumo:frame] ', lambda v: setattr(self, 'first_frame_ms', int(v))),
                                   ('[grumo:log] ', self.log.append), ('[grumo] ', self.answers.append)):
                if text.startswith(prefix):
                    action(text[len(prefix):])
                    break
        elif method == 'Runtime.exceptionThrown':
            d = params.get('exceptionDetails', {})
            self.errors.append(d.get('exception', {}).get('description') or d.get('text', '?'))


def load(browser, url, until, timeout):
    """Navigates to `url` and collects its console until `until(run)` holds."""
    run = PageRun()
    browser.call('Page.navigate', {'url': url})
    deadline = time.monotonic() + timeout
    while not until(run):
        if run.errors:
            raise RuntimeError('the page threw: ' + run.errors[0])
        left = deadline - time.monotonic()
        if left <= 0:
            raise RuntimeError('timed out after %d s waiting for the page (%s); log tail:\n  %s'
                               % (timeout, url[:80], '\n  '.join(run.log[-15:])))
        msg = browser.event(min(left, 1.0))
        if msg:
            run.take(msg)
    return run


# --- PNG in, pixels out -----------------------------------------------------------

def read_png(data):
    """RGB rows of an 8-bit RGB or RGBA, non-interlaced PNG."""
    assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
    pos, idat, header = 8, b'', None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError('unsupported PNG (depth %d, colour type %d)' % (depth, colour))
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line) if bpp == 3 else bytes(v for k, v in enumerate(line) if k % 4 != 3))
        prev = line
    return width, height, rows


def difference(a, b, block=8):
    """Mean absolute difference (0-255) of two same-sized images, compared as
    blocks of block x block pixels so sub-pixel filtering does not count, and
    the share of blocks that differ by more than 24."""
    (wa, ha, ra), (wb, hb, rb) = a, b
    if (wa, ha) != (wb, hb):
        raise ValueError('sizes differ: %dx%d and %dx%d' % (wa, ha, wb, hb))
    total, off, count = 0.0, 0, 0
    for by in range(0, ha - block + 1, block):
        for bx in range(0, wa - block + 1, block):
            for ch in range(3):
                sa = sb = 0
                for y in range(by, by + block):
                    row_a, row_b = ra[y], rb[y]
                    for x in range(bx, bx + block):
                        sa += row_a[3 * x + ch]
                        sb += row_b[3 * x + ch]
                d = abs(sa - sb) / (block * block)
                total += d
                off += d > 24
                count += 1
    return total / count, off / count


# --- the checks ---------------------------------------------------------------------

START_TO_TRIP = """wait 0.6
tap Canvas/TouchToStart
expect scene Lobby
wait 0.5
tap Canvas/HUD/BottomBar/TripButton
wait 0.5
expect get CMenuSelectManager openWindowName ["trip"]
tap Canvas/TripWindow/Panel/Viewport/Content/Row1/UnLockFrame/StartButton
wait 1.5
expect scene Play
"""


def recorded_solution(path):
    """The commands of a stage scenario after its `load Play`, without its
    runner directives, comments and final quit."""
    lines, playing = [], False
    for line in open(path, encoding='utf-8'):
        line = line.strip()
        if playing and line and not line.startswith('#') and line != 'quit':
            lines.append(line)
        if line == 'load Play':
            playing = True
    if not lines:
        raise ValueError(path + ' has no commands after load Play')
    return '\n'.join(lines) + '\n'


def page_url(base, script=None, **options):
    query = dict(options)
    if script is not None:
        query['script'] = script
    return base + '/grumo.html' + ('?' + urllib.parse.urlencode(query, quote_via=urllib.parse.quote)
                                   if query else '')


def native_screen(grumo, out, before=''):
    """The native build's frame after `before` and two seconds of a fresh run."""
    with tempfile.TemporaryDirectory() as save:
        script = os.path.join(save, 'shot.script')
        with open(script, 'w') as f:
            f.write('%swait 2\nscreenshot %s\nquit\n' % (before, out))
        subprocess.run([grumo, '--headless', '--save-dir', save, '--lang', 'en', '--script', script],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)


def compare_with_native(browser, args, work, name, before, failures):
    """The page's frame now against the native build's after `before`."""
    shot = base64.b64decode(browser.call('Page.captureScreenshot', {'format': 'png'})['data'])
    shot_path = os.path.join(args.keep or work, 'web_%s.png' % name)
    with open(shot_path, 'wb') as f:
        f.write(shot)
    if not args.native:
        return
    native_path = os.path.join(args.keep or work, 'native_%s.png' % name)
    native_screen(args.native, native_path, before)
    mean, share = difference(read_png(shot), read_png(open(native_path, 'rb').read()))
    print('%s screen: mean difference %.2f / 255, %.1f %% of 8x8 blocks off' % (name, mean, 100 * share))
    # Animations run on in real time in the page, so a few blocks differ.
    if mean > 6 or share > 0.06:
        failures.append('the %s screen differs from the native one (%s, %s)' % (name, shot_path, native_path))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--build-web', default=os.path.join(ROOT, 'build-web'))
    ap.add_argument('--native', help='the native grumo binary, for the start screen to compare with')
    ap.add_argument('--chromium', help='Chromium to use (default: chromium on PATH or $GRUMO_CHROMIUM)')
    ap.add_argument('--solution', default=os.path.join(ROOT, 'tests/scenarios/chapter1_stage1.script'))
    ap.add_argument('--keep', help='folder to keep the screenshots in')
    ap.add_argument('--timeout', type=int, default=120, help='seconds per page load')
    args = ap.parse_args()

    page = os.path.join(args.build_web, 'grumo.html')
    if not os.path.exists(page):
        print('SKIP: no web build at %s (scripts/web/build makes it)' % args.build_web)
        return SKIP
    chromium = find_chromium(args.chromium)
    if not chromium:
        print('SKIP: no Chromium found (apt-get install chromium, or set GRUMO_CHROMIUM)')
        return SKIP
    for name in ('grumo.wasm', 'grumo.data', 'grumo.js'):
        print('download %-10s %8.2f MB' % (name, os.path.getsize(os.path.join(args.build_web, name)) / 1e6))

    failures = []
    server = serve(args.build_web)
    base = 'http://127.0.0.1:%d' % server.server_address[1]
    work = tempfile.mkdtemp(prefix='grumo-web-')
    browser = Browser(chromium, os.path.join(work, 'profile'))
    try:
        browser.open_page(720, 1280)

        # 1. The start screen, drawn by the page in real time, against the native one.
        run = load(browser, page_url(base, lang='en'), lambda r: r.first_frame_ms is not None, args.timeout)
        print('first frame %d ms after navigation' % run.first_frame_ms)
        time.sleep(2.5)
        compare_with_native(browser, args, work, 'start', '', failures)
        # A real click of the browser's mouse: the touch-to-start panel opens the
        # lobby, and the sound the browser held back until a gesture starts.
        audio = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
        before = browser.call('Runtime.evaluate', {'expression': audio})['result'].get('value')
        for kind in ('mousePressed', 'mouseReleased'):
            browser.call('Input.dispatchMouseEvent',
                         {'type': kind, 'x': 360, 'y': 640, 'button': 'left', 'clickCount': 1})
            time.sleep(0.1)
        after = browser.call('Runtime.evaluate', {'expression': audio})['result'].get('value')
        print('sound: %s before the first click, %s after it' % (before, after))
        if after != 'running':
            failures.append('the sound did not start with the first click (%s)' % after)
        time.sleep(2.5)
        compare_with_native(browser, args, work, 'lobby', 'wait 0.6\ntap Canvas/TouchToStart\n', failures)

        # 2. Start screen, trip window, stage 1-1 with its recorded solution.
        script = START_TO_TRIP + recorded_solution(args.solution) + 'pref get rdChapterClearCount1\nquit\n'
        t0 = time.monotonic()
        # Headless, as the native scenarios run: game time at full speed, no frame drawn.
        run = load(browser, page_url(base, script, lang='en', seed=1, headless=1),
                   lambda r: r.exit_status is not None, args.timeout)
        print('scripted play: exit %d after %.1f s' % (run.exit_status, time.monotonic() - t0))
        if run.exit_status != 0:
            failures.append('the play script failed: ' + ' | '.join(l for l in run.log if 'script:' in l))
        if not any('state=cleared' in a for a in run.answers):
            failures.append('stage 1-1 was not cleared: ' + ' | '.join(run.answers))
        if 'pref rdChapterClearCount1 = 1' not in run.answers:
            failures.append('the clear was not counted: ' + ' | '.join(run.answers))

        # 3. The page again: the clear survived in the browser's storage.
        run = load(browser, page_url(base, 'pref get rdChapterClearCount1\npref get gdCookMtrlCount1\nquit', headless=1),
                   lambda r: r.exit_status is not None, args.timeout)
        for want in ('pref rdChapterClearCount1 = 1', 'pref gdCookMtrlCount1 = 1'):
            if want not in run.answers:
                failures.append('after the reload the save lacks "%s": %s' % (want, ' | '.join(run.answers)))
    except Exception as e:  # a hung or broken page is a failure with its reason
        failures.append('%s (Chromium\'s log: %s)' % (e, open(browser.log_path).read()[-1500:]))
    finally:
        browser.close()
        server.shutdown()
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)

    for f in failures:
        print('FAIL: ' + f)
    if not failures:
        print('web build: all checks passed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())

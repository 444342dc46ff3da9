#!/usr/bin/python3
"""The demo on a real X server, used with the keyboard alone and read by a screen reader.

Starts its own Xvfb display, session bus and accessibility bus, runs the demo on them, and
drives it with real key presses (XTEST, as a person's keyboard arrives) while it listens to
the accessibility bus as a screen reader does:

- "Create all pages" is reached and pressed with Tab and Space;
- every section is turned to with Ctrl+Tab (and back with Ctrl+Shift+Tab, Ctrl+PgUp/PgDn),
  the page tab list names every tab and says which one is chosen, and the controls of the
  page left behind no longer show;
- on every page (and every page of a tab control inside it) Tab visits every control that
  can be used, in the order of the layout across containers (two stops in a row, or the
  groups, panels and check groups holding them, are in reading order, and a container's
  stops come together), and Shift+Tab visits them in the opposite order;
  every control the focus reaches is named and has a role; walking changes no value; a
  multi-section with no key gets one through its key combo and Add button, so that its
  values can be reached too;
- a value is typed into each kind of control, saved with the "Save and close" button, and
  read back from the file; a value an administrator locked (a system file in
  XDG_CONFIG_DIRS) is shown as locked, described as the administrator's, cannot be reached
  and is not written;
- every section tab is painted on the screen (its pixels grabbed from the X server).

Usage: keyboard_walk.py DEMO_EXECUTABLE
With NORVANE_WALK_VERBOSE set, prints every page's Tab cycle with the controls' places.
Exits 77 (skipped) only where the X server cannot start a display.
"""

import configparser
import os
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
WINDOW_TITLE = "Demonstrating TNorvane capabilities"

# What a person can use; anything else the focus lands on is a fault.
USABLE_ROLES = {"push button", "check box", "radio button", "combo box", "text", "password text",
                "spin button", "list", "page tab list", "page tab", "slider", "toggle button",
                "tree", "tree table", "table", "list item", "menu item"}


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Desktop:
    """Xvfb, a session bus and the accessibility bus, stopped again at the end."""

    def __init__(self, folder):
        self.folder = folder
        self.processes = []
        self.env = dict(os.environ)

    def start(self):
        missing = [t for t in ("Xvfb", "xdotool", "xwd", "dbus-daemon", "dbus-send") if not shutil.which(t)]
        check(not missing, "missing %s: tools/setup.sh installs them (tools/packages.txt)" % ", ".join(missing))
        display = self._start_xvfb()
        if display is None:
            print("SKIPPED: the X server (Xvfb) could not start a display here", flush=True)
            sys.exit(SKIPPED)
        self.env.update(DISPLAY=":%s" % display, XDG_RUNTIME_DIR=self._folder("runtime", 0o700),
                        HOME=self._folder("home"), XDG_CONFIG_HOME=self._folder("config"))
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_session_bus()
        self._start_accessibility_bus()
        os.environ.update({k: self.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "HOME")})

    def _folder(self, name, mode=0o755):
        path = os.path.join(self.folder, name)
        os.makedirs(path, mode=mode, exist_ok=True)
        os.chmod(path, mode)
        return path

    def _read_line(self, fd, seconds):
        got = b""
        end = time.time() + seconds
        while not got.endswith(b"\n") and time.time() < end:
            ready, _, _ = select.select([fd], [], [], max(0.0, end - time.time()))
            if not ready:
                break
            chunk = os.read(fd, 256)
            if not chunk:
                break
            got += chunk
        return got.decode().strip()

    def _spawn(self, args, **kw):
        log = open(os.path.join(self.folder, os.path.basename(args[0]) + ".log"), "ab")
        p = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=log, stderr=log, env=self.env, **kw)
        self.processes.append(p)
        return p

    def _start_xvfb(self):
        r, w = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                     "-noreset"], pass_fds=(w,))
        os.close(w)
        display = self._read_line(r, 20)
        os.close(r)
        return display or None

    def _start_session_bus(self):
        r, w = os.pipe()
        self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=%d" % w], pass_fds=(w,))
        os.close(w)
        address = self._read_line(r, 20)
        os.close(r)
        check(address, "the session bus did not start (dbus-daemon.log)")
        return address

    def _start_accessibility_bus(self):
        launcher = next((p for p in ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
                         if os.access(p, os.X_OK)), None)
        check(launcher, "at-spi-bus-launcher not found: tools/setup.sh installs at-spi2-core")
        self._spawn([launcher, "--launch-immediately"])
        end = time.time() + 20
        while time.time() < end:
            asked = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                    "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True)
            if asked.returncode == 0:
                return
            time.sleep(0.1)
        raise Failure("the accessibility bus did not start (at-spi-bus-launcher.log)")

    def stop(self):
        for p in reversed(self.processes):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()


class ScreenReader:
    """Listens to the accessibility bus and presses keys through the X server."""

    def __init__(self, env):
        import pyatspi
        from gi.repository import GLib
        self.at = pyatspi
        self.env = env
        self.context = GLib.MainContext.default()
        self.focused = None
        self.focus_events = 0
        self.focus_sources = []
        pyatspi.Registry.registerEventListener(self._on_focus, "object:state-changed:focused")

    def _on_focus(self, event):
        if event.detail1:
            self.focused = event.source
            self.focus_events += 1
            self.focus_sources.append(event.source)

    def pump(self, seconds):
        end = time.time() + seconds
        while True:
            while self.context.iteration(False):
                pass
            if time.time() >= end:
                return
            time.sleep(0.005)

    def xdotool(self, *args):
        subprocess.run(["xdotool"] + list(args), env=self.env, check=True)

    def press(self, *keys, moves_focus=True):
        """Presses keys; with moves_focus, waits for the focus event the last one brings."""
        before = self.focus_events
        self.xdotool("key", "--delay", "15", *keys)
        if not moves_focus:
            self.pump(0.15)
            return self.focused
        end = time.time() + 3
        while self.focus_events == before and time.time() < end:
            self.pump(0.01)
        self.pump(0.04)
        return self.focused

    def grab(self):
        return XwdImage(subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True, check=True).stdout)

    def type(self, text):
        self.xdotool("type", "--delay", "20", text)
        self.pump(0.15)

    def application(self, seconds=30):
        end = time.time() + seconds
        while time.time() < end:
            desktop = self.at.Registry.getDesktop(0)
            for app in desktop:
                if app is None:
                    continue
                for i in range(app.childCount):
                    frame = app.getChildAtIndex(i)
                    if frame is not None and frame.name == WINDOW_TITLE:
                        return app, frame
            self.pump(0.1)
        raise Failure("the demo never appeared on the accessibility bus")

    # --- what an object says of itself ---------------------------------------------------

    def state(self, o, which):
        return o.getState().contains(which)

    def showing(self, o):
        return self.state(o, self.at.STATE_SHOWING)

    def role(self, o):
        return o.getRoleName()

    def children(self, o):
        return [o.getChildAtIndex(i) for i in range(o.childCount)]

    def label(self, o):
        """What a screen reader says a control is: its name, else the label tied to it."""
        if o.name:
            return o.name
        for relation in o.getRelationSet():
            if relation.getRelationType() == self.at.RELATION_LABELLED_BY and relation.getNTargets():
                return relation.getTarget(0).name
        return ""

    def names(self, o):
        """Its name and the names of the labels tied to it."""
        out = {o.name}
        for relation in o.getRelationSet():
            if relation.getRelationType() == self.at.RELATION_LABELLED_BY:
                out.update(relation.getTarget(i).name for i in range(relation.getNTargets()))
        return out

    def extents(self, o):
        e = o.queryComponent().getExtents(self.at.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)

    def value(self, o):
        """What the control shows: its text, its checked state, its chosen item."""
        role = self.role(o)
        if role in ("check box", "radio button", "toggle button"):
            return self.state(o, self.at.STATE_CHECKED)
        if role == "combo box":
            return o.name
        if role in ("text", "spin button"):
            text = o.queryText()
            return text.getText(0, text.characterCount)
        if role == "list":
            return [c.name for c in self.children(o) if c is not None and self.state(c, self.at.STATE_SELECTED)]
        return None


def control_of(reader, o):
    """The control a focused object belongs to: a tab's list, a combo's edit's combo."""
    if o is None:
        return None
    parent = o.parent
    role = reader.role(o)
    if role == "page tab" and parent is not None and reader.role(parent) == "page tab list":
        return parent
    if role == "text" and parent is not None and reader.role(parent) == "combo box":
        return parent
    if role == "list item" and parent is not None and reader.role(parent) == "list":
        return parent
    return o


def key_of(o):
    return o.path if o is not None else None


MARKS = ("\u2022", "\u2260")


def check_spoken(reader, o, where):
    """A name and a description as a screen reader says them: no painted marks, no "&"."""
    for what, text in (("name", reader.label(o)), ("description", o.description or "")):
        check(not any(m in text for m in MARKS), "%s: the %s of %s carries a painted mark: '%s'" %
              (where, what, describe(reader, o), text))
        check("&" not in text.replace("&&", ""), "%s: the %s of %s carries an accelerator's '&': '%s'" %
              (where, what, describe(reader, o), text))


def describe(reader, o):
    if o is None:
        return "nothing"
    return "%s '%s'" % (reader.role(o), reader.label(o))


def usable_controls(reader, page):
    """The controls of a shown page a person can use: showing, enabled, able to take the focus."""
    at = reader.at
    found = []

    def visit(o):
        for c in reader.children(o):
            if c is None or not reader.showing(c):
                continue
            role = reader.role(c)
            if role in USABLE_ROLES and role not in ("page tab", "list item", "menu item"):
                if reader.state(c, at.STATE_FOCUSABLE) and reader.state(c, at.STATE_ENABLED):
                    found.append(c)
                    continue
                if role in ("combo box", "list", "page tab list"):
                    continue
            visit(c)

    visit(page)
    return found


def ancestors(o, page):
    """The control and the objects holding it, up to (not including) the page: innermost first."""
    chain = [o]
    parent = o.parent
    while parent is not None and key_of(parent) != key_of(page):
        chain.append(parent)
        parent = parent.parent
    return chain


def holders(chain_a, chain_b):
    """The two objects side by side under the innermost object holding both controls."""
    keys_b = [key_of(o) for o in chain_b]
    for i, o in enumerate(chain_a):
        if key_of(o) in keys_b:
            j = keys_b.index(key_of(o))
            if i == 0 or j == 0:
                return None, None  # one holds the other
            return chain_a[i - 1], chain_b[j - 1]
    return chain_a[-1], chain_b[-1]


def in_reading_order(a, b):
    """b comes after a for a person reading the page: further down the column, further
    along the row, or in a column further on."""
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return by >= ay + ah // 2 or (abs(by - ay) < max(ah, bh) // 2 + 1 and bx > ax) or bx >= ax + aw


def walk_cycle(reader, limit=250, where=""):
    """Tab from the focused control round the window to it again: the controls in order.
    With where, each stop must look different on the screen once it has the focus."""
    start = control_of(reader, reader.focused)
    check(start is not None, "nothing has the focus")
    cycle = [start]
    screen = reader.grab() if where else None
    for _ in range(limit):
        now = control_of(reader, reader.press("Tab"))
        if where:
            # The screen with the focus on the stop before is how this stop looks without it.
            before, screen = screen, reader.grab()
            x, y, w, h = reader.extents(now)
            check(before.differs(screen, x - 3, y - 3, w + 6, h + 6),
                  "%s: %s looks the same with the focus as without it" % (where, describe(reader, now)))
        if key_of(now) == key_of(start):
            return cycle
        cycle.append(now)
    raise Failure("Tab never came back to %s: %s" % (describe(reader, start),
                                                      ", ".join(describe(reader, c) for c in cycle[-12:])))


def focus_on(reader, target, limit=250):
    for _ in range(limit):
        if key_of(control_of(reader, reader.focused)) == key_of(target):
            return
        reader.press("Tab")
    raise Failure("Tab never reached %s" % describe(reader, target))


class Walk:
    def __init__(self, reader, app, frame):
        self.reader = reader
        self.app = app
        self.frame = frame
        self.visited_inner_tabs = set()
        self.pages_walked = 0
        self.controls_seen = set()

    def root_tab_list(self):
        found = []

        def visit(o, depth):
            for c in self.reader.children(o):
                if c is None:
                    continue
                if self.reader.role(c) == "page tab list":
                    found.append(c)
                    return
                if depth < 6 and self.reader.showing(c):
                    visit(c, depth + 1)

        visit(self.frame, 0)
        check(found, "no page tab list in the window after Create all pages")
        return found[0]

    def tabs(self, tab_list):
        return [c for c in self.reader.children(tab_list) if c is not None and self.reader.role(c) == "page tab"]

    def pages(self, tab_list):
        return [c for c in self.reader.children(tab_list) if c is not None and self.reader.role(c) != "page tab"]

    def chosen(self, tab_list):
        tabs = self.tabs(tab_list)
        chosen = [i for i, t in enumerate(tabs) if self.reader.state(t, self.reader.at.STATE_SELECTED)]
        check(len(chosen) == 1, "%d of the %d section tabs are chosen (the list holds %s)" %
              (len(chosen), len(tabs), [describe(self.reader, c) for c in self.reader.children(tab_list)][:12]))
        return chosen[0]

    def shown_page(self, tab_list):
        shown = [p for p in self.pages(tab_list) if self.reader.showing(p)]
        check(len(shown) == 1, "%d section pages show at once (one should)" % len(shown))
        return shown[0]

    def add_keys(self, cycle):
        """A multi-section with no key: type a name in its key combo, Tab to Add, press it."""
        added = False
        for c in cycle:
            if self.reader.role(c) != "combo box" or not self.reader.label(c).endswith(" key"):
                continue
            if c.name and not c.name.endswith(" key"):
                continue  # it has a key already
            bar = c.parent
            add = [b for b in self.reader.children(bar) if b is not None and b.name == "Save key values"]
            if not add or self.reader.state(add[0], self.reader.at.STATE_ENABLED):
                continue
            focus_on(self.reader, c)
            self.reader.type("Walk")
            now = self.reader.press("Tab")
            check(now is not None and now.name == "Save key values",
                  "Tab from a key combo with a new name should reach its Add button, reached %s" % describe(self.reader, now))
            self.reader.press("space", moves_focus=False)
            added = True
        return added

    def check_cycle(self, cycle, page, where):
        r = self.reader
        for c in cycle:
            check(r.showing(c), "%s: the focus reached %s, which does not show" % (where, describe(r, c)))
            check(r.role(c) in USABLE_ROLES, "%s: the focus reached %s, whose role is no control's" % (where, describe(r, c)))
            check(r.label(c), "%s: the focus reached a %s without a name" % (where, r.role(c)))
            check_spoken(r, c, where)
        visited = {key_of(c) for c in cycle}
        usable = usable_controls(r, page)
        # A radio group is one stop: Tab reaches its chosen button, the arrows the others.
        groups = {key_of(c.parent) for c in cycle if r.role(c) == "radio button"}
        missed = [describe(r, c) for c in usable if key_of(c) not in visited and
                  not (r.role(c) == "radio button" and key_of(c.parent) in groups)]
        check(not missed, "%s: Tab never reaches %s" % (where, ", ".join(missed)))
        # Reading order across the whole page: for two stops one after the other, the two
        # controls that hold them side by side (the stops themselves, or the groups, panels
        # and check groups around them) are in reading order; and every container's stops
        # come together, so a group is never left and entered again.
        page_keys = {key_of(u) for u in usable}
        inside = [key_of(c) in page_keys for c in cycle]
        # The cycle starts where the focus was; the page's run starts where Tab enters it.
        entry = next((i for i in range(len(cycle)) if inside[i] and not inside[i - 1]), 0)
        in_page = [c for c in cycle[entry:] + cycle[:entry] if key_of(c) in page_keys]
        chains = [ancestors(c, page) for c in in_page]
        for (a, ca), (b, cb) in zip(zip(in_page, chains), zip(in_page[1:], chains[1:])):
            ha, hb = holders(ca, cb)
            if ha is None:
                continue
            check(in_reading_order(r.extents(ha), r.extents(hb)),
                  "%s: Tab goes from %s to %s, against the layout (%s at %s before %s at %s)" %
                  (where, describe(r, a), describe(r, b), describe(r, ha), r.extents(ha)[:2], describe(r, hb),
                   r.extents(hb)[:2]))
        seen_in = {}
        for index, chain in enumerate(chains):
            for holder in chain[1:]:
                last = seen_in.get(key_of(holder))
                check(last is None or last == index - 1,
                      "%s: Tab leaves %s and comes back to it at %s" % (where, describe(r, holder), describe(r, in_page[index])))
                seen_in[key_of(holder)] = index
        for c in usable:
            self.controls_seen.add(key_of(c))
        return usable

    def walk_page(self, page, where):
        r = self.reader
        cycle = walk_cycle(r, where=where)
        if self.add_keys(cycle):
            cycle = walk_cycle(r, where=where)
        if os.environ.get("NORVANE_WALK_VERBOSE"):
            print("%s:\n  %s" % (where, "\n  ".join("%s at %s" % (describe(r, c), r.extents(c)) for c in cycle)), flush=True)
        usable = self.check_cycle(cycle, page, where)
        values = [(describe(r, c), r.value(c)) for c in usable]
        # Back round with Shift+Tab: the same controls the other way.
        back = [control_of(r, r.focused)]
        for _ in range(len(cycle) - 1):
            back.append(control_of(r, r.press("shift+Tab")))
        expected = [cycle[0]] + list(reversed(cycle[1:]))
        if [key_of(c) for c in back] != [key_of(c) for c in expected]:
            raise Failure("%s: Shift+Tab visits %s; Tab visited the reverse of %s" %
                          (where, [describe(r, c) for c in back], [describe(r, c) for c in expected]))
        check(r.press("shift+Tab") is not None and key_of(control_of(r, r.focused)) == key_of(cycle[0]),
              "%s: Shift+Tab does not come round to where it started" % where)
        after = [(describe(r, c), r.value(c)) for c in usable]
        check(values == after, "%s: walking with Tab changed values: %s" %
              (where, [(a, b) for a, b in zip(values, after) if a != b]))
        self.pages_walked += 1
        print("%s: Tab and Shift+Tab reach %d controls of the page (%d stops in the window)" % (where, len(usable), len(cycle)),
              flush=True)
        # A tab control inside the page: each of its pages, chosen with the arrow keys.
        for c in cycle:
            if r.role(c) != "page tab list" or key_of(c) == key_of(self.root):
                continue
            tabs = self.tabs(c)
            for index, tab in enumerate(tabs):
                mark = (key_of(c), index)
                if mark in self.visited_inner_tabs or not r.state(tab, r.at.STATE_ENABLED):
                    continue
                self.visited_inner_tabs.add(mark)
                if r.state(tab, r.at.STATE_SELECTED):
                    continue
                chosen = next(i for i, t in enumerate(tabs) if r.state(t, r.at.STATE_SELECTED))
                self.choose_inner_tab(c, chosen, index, where)
                self.walk_page(page, "%s, tab '%s'" % (where.split(", tab ")[0], tab.name))
                # Back to the tab it had, so that the lists after this one show again.
                self.choose_inner_tab(c, index, chosen, where)

    def choose_inner_tab(self, tab_list, chosen, index, where):
        r = self.reader
        focus_on(r, tab_list)
        for _ in range(abs(index - chosen)):
            r.press("Right" if index > chosen else "Left", moves_focus=False)
        tab = self.tabs(tab_list)[index]
        check(r.state(tab, r.at.STATE_SELECTED), "%s: the arrow keys did not choose the tab '%s'" % (where, tab.name))

    def run(self):
        r = self.reader
        for _ in range(12):
            if describe(r, control_of(r, r.focused)) == "push button 'Create all pages'":
                break
            r.press("Tab")
        check(describe(r, r.focused) == "push button 'Create all pages'", "Tab never reached Create all pages")
        before = len(r.focus_sources)
        r.press("space")
        # Building every page takes a while on a loaded machine (or under the sanitizers).
        end = time.time() + 60
        while True:
            r.pump(0.2)
            try:
                self.root = self.root_tab_list()
                if len(self.tabs(self.root)) >= 2 and len([p for p in self.pages(self.root) if r.showing(p)]) == 1:
                    break
            except Failure:
                pass
            check(time.time() < end, "Create all pages made no section tabs within a minute")
        r.pump(0.5)
        # Building the pages moves the focus once, to the page shown: a screen reader
        # announces nothing of the pages left hidden.
        moved = [o for o in r.focus_sources[before:] if o is not None]
        hidden = [describe(r, o) for o in moved if not r.showing(o)]
        check(not hidden and len(moved) <= 2, "Create all pages moved the focus %d times, %d to controls of hidden pages: %s" %
              (len(moved), len(hidden), ", ".join(hidden[:10])))
        tabs = self.tabs(self.root)
        names = [t.name for t in tabs]
        check(len(tabs) >= 2 and all(names), "the section tabs are not all named: %s" % names)
        check(self.chosen(self.root) == 0, "the first section is not the chosen one")
        self.check_painted(tabs)
        first_page = None
        for index in range(len(tabs)):
            page = self.shown_page(self.root)
            where = "section '%s'" % names[index]
            if first_page is None:
                first_page = key_of(page)
            else:
                check(key_of(page) != first_page, "%s shows the page of the first section" % where)
            self.walk_page(page, where)
            usable = usable_controls(r, page)
            r.press("ctrl+Tab")
            now = self.chosen(self.root)
            check(now == (index + 1) % len(tabs), "Ctrl+Tab from %s chose '%s'" % (where, names[now]))
            still = [describe(r, c) for c in usable if r.showing(c)]
            check(not still, "after leaving %s its controls still show: %s" % (where, ", ".join(still)))
        # Back the other way, and by pages.
        for keys, step in (("ctrl+shift+Tab", -1), ("ctrl+Next", 1), ("ctrl+Prior", -1), ("ctrl+Prior", -1)):
            before = self.chosen(self.root)
            r.press(keys)
            check(self.chosen(self.root) == (before + step) % len(tabs), "%s did not turn to the %s section" %
                  (keys, "next" if step > 0 else "previous"))
        return names

    def check_painted(self, tabs):
        """Each tab is drawn on the screen: its text leaves dark pixels where the tab is."""
        image = self.reader.grab()
        for t in tabs:
            x, y, w, h = self.reader.extents(t)
            dark = image.count(x + 2, y + 2, w - 4, h - 4, lambda rgb: sum(rgb) < 200)
            check(dark > 5, "the tab '%s' is not drawn on the screen (%d dark pixels at %s)" % (t.name, dark, (x, y, w, h)))


class XwdImage:
    """The pixels of an X window dump (ZPixmap, 24 or 32 bits per pixel)."""

    def __init__(self, data):
        fields = struct.unpack(">25I", data[:100])
        header_size, _, pixmap_format, depth, self.width, self.height = fields[:6]
        byte_order, bits_per_pixel, self.bytes_per_line, ncolors = fields[7], fields[11], fields[12], fields[19]
        check(pixmap_format == 2 and bits_per_pixel in (24, 32), "an X window dump of an unknown kind")
        self.little = byte_order == 0
        self.step = bits_per_pixel // 8
        self.pixels = data[header_size + ncolors * 12:]

    def rgb(self, x, y):
        at = y * self.bytes_per_line + x * self.step
        b = self.pixels[at:at + self.step]
        value = int.from_bytes(b, "little" if self.little else "big")
        return ((value >> 16) & 255, (value >> 8) & 255, value & 255)

    def differs(self, other, x, y, w, h):
        for yy in range(max(0, y), min(self.height, y + h)):
            start = yy * self.bytes_per_line + max(0, x) * self.step
            end = yy * self.bytes_per_line + min(self.width, x + w) * self.step
            if self.pixels[start:end] != other.pixels[start:end]:
                return True
        return False

    def count(self, x, y, w, h, test):
        return sum(1 for yy in range(max(0, y), min(self.height, y + h))
                   for xx in range(max(0, x), min(self.width, x + w)) if test(self.rgb(xx, yy)))


LOCKED_FONT = "Liberation Sans"


def find(reader, root, role, label):
    """The showing control of that role whose name (or label) is the one given."""
    for c in reader.children(root):
        if c is None or not reader.showing(c):
            continue
        if reader.role(c) == role and label in reader.names(c):
            return c
        hit = find(reader, c, role, label)
        if hit is not None:
            return hit
    return None


def type_values(reader, walk, names, store):
    """A value typed into each kind of control of the all-entries section, saved, read back."""
    r = reader
    target = names.index("AllEntries")
    while walk.chosen(walk.root) != target:
        r.press("ctrl+Tab")
    page = walk.shown_page(walk.root)
    # (role, label, keys or text to type, INI key, value expected in the file)
    cases = [
        ("text", "String", ["type:typed by keys"], "String", "typed by keys"),
        ("text", "Float (CaptionStyle=csUp)", ["key:ctrl+a", "type:2.5"], "Float", "2.5"),
        ("spin button", "Integer", ["key:ctrl+a", "type:42"], "Integer", "42"),
        ("check box", "Boolean", ["key:space"], "Boolean", "Yes"),
        ("combo box", "OneOfStrings", ["key:Down"], "OneOfStrings", "Item 2"),
        ("list", "One of strings (list box)", ["key:Down", "key:Down"], "OneOfStrings2", "Item 3"),
        ("check box", "Item 2", ["key:space"], "Many of strings", "010"),
        ("text", "Shortcut", ["key:ctrl+k"], "Shortcut", str(0x4000 | ord("K"))),
        ("text", "Date", ["key:ctrl+a", "type:12/24/2026"], "Date", "2026-12-24"),
    ]
    # The value the administrator locked (the system file main() put in XDG_CONFIG_DIRS): shown,
    # named as locked, described as the administrator's, out of the person's reach.
    locked = find(r, page, "combo box", "Font name (locked)")
    check(locked is not None, "no combo box 'Font name (locked)' on the all-entries page")
    check(not r.state(locked, r.at.STATE_ENABLED), "the locked font name is enabled")
    check(key_of(locked) not in walk.controls_seen, "Tab reached the locked font name")
    check("set by the administrator" in locked.description,
          "the locked font name's description says nothing of the administrator: '%s'" % locked.description)
    check(r.value(locked) == LOCKED_FONT, "the locked font name shows '%s'" % r.value(locked))
    # Tab passes the locked value by; the page's notice, a Tab stop, says why.
    notice = find(r, page, "text", "Locked values")
    check(notice is not None, "no notice of the locked values on the all-entries page")
    check(key_of(notice) in walk.controls_seen, "Tab never reaches the notice of the locked values")
    said = r.value(notice)
    check(said.startswith("1 value on this page is locked: set by the administrator (") and "INIDemo.ini" in said,
          "the notice of the locked values says '%s'" % said)
    # What Qt's own spin box and key sequence edit say: a spin button with its value and
    # limits, and a shortcut field a person can edit.
    speed = find(r, page, "spin button", "Integer")
    check(speed is not None and speed.queryValue() is not None, "the integer field is no spin button with a value")
    shortcut = find(r, page, "text", "Shortcut")
    check(shortcut is not None and not r.state(shortcut, r.at.STATE_READ_ONLY) and r.state(shortcut, r.at.STATE_EDITABLE),
          "the shortcut field is announced as read-only")
    # The calendar opened from the date field with the keys and closed with Escape gives the
    # keyboard back to the field (no window manager here to do it).
    date = find(r, page, "text", "Date")
    focus_on(r, date)
    # Open, it reads as a table of the month's days, the chosen day focused and announced
    # as it moves, as Qt's own date edit's calendar does.
    day = r.press("alt+Down")
    table = day.parent if day is not None else None
    check(day is not None and r.role(day) == "table cell" and table is not None and r.role(table) == "table",
          "the open calendar announces %s, not a day of a table" % describe(r, day))
    if table is not None and r.role(table) == "table":
        weekdays = [table.queryTable().getColumnDescription(i) for i in range(7)]
        check(weekdays[0] == "Sunday" and weekdays[6] == "Saturday", "the calendar's columns are %s" % weekdays)
        check(day.name.split(" ")[0] in weekdays and day.name.endswith(table.name) and r.state(day, r.at.STATE_FOCUSED),
              "the calendar's chosen day reads '%s' in the table '%s'" % (day.name, table.name))
        before = day.name
        day = r.press("Right")
        check(day is not None and r.role(day) == "table cell" and day.name != before and day.name.split(" ")[0] in weekdays,
              "a day further, the calendar announces %s (was '%s')" % (describe(r, day), before))
    r.press("Escape")
    check(key_of(control_of(r, r.focused)) == key_of(date),
          "after Escape from the calendar the focus is on %s, not the date field" % describe(r, r.focused))
    r.press("Tab")
    check(key_of(control_of(r, r.focused)) != key_of(date), "after the calendar closed the window takes no more keys")
    for role, label, actions, _, _ in cases:
        control = find(r, page, role, label)
        check(control is not None, "no %s '%s' on the all-entries page" % (role, label))
        focus_on(r, control)
        for action in actions:
            kind, what = action.split(":", 1)
            if kind == "type":
                r.type(what)
            else:
                r.press(what, moves_focus=False)
        r.press("Tab")
        # Changed from the default now: the mark shows on the screen, the name stays as it was.
        check_spoken(r, control, "the all-entries page after typing into '%s'" % label)
    save = find(r, walk.frame, "push button", "Save and close")
    focus_on(r, save)
    r.press("space", moves_focus=False)
    ini = configparser.RawConfigParser(strict=False, delimiters=("=",), interpolation=None)
    ini.optionxform = str
    path = os.path.join(store, "INIDemo.ini")
    ini.read(path, encoding="utf-8")
    check(ini.has_section("AllEntries"), "no [AllEntries] in %s after Save and close" % path)
    # The store reads a value without one pair of enclosing quotes, as the file may hold it.
    got = {k: v[1:-1] if len(v) >= 2 and v[0] == v[-1] and v[0] in "\"'" else v for k, v in ini.items("AllEntries")}
    wrong = [(key, want, got.get(key)) for _, _, _, key, want in cases if got.get(key) != want]
    check(not wrong, "values typed with the keyboard, read back from the file (key, typed, found): %s" % wrong)
    check(not ini.has_option("AllEntries", "FontName"), "the locked font name was written to the user's file")
    typed = {key for _, _, _, key, _ in cases}
    extra = {k: v for k, v in got.items() if k not in typed}
    check(not extra, "values nobody typed were written to [AllEntries]: %s" % extra)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    demo = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="norvane-keyboard-")
    desktop = Desktop(folder)
    process = None
    try:
        desktop.start()
        store = os.path.join(folder, "store")
        os.makedirs(store)
        reader = ScreenReader(desktop.env)
        env = dict(desktop.env, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LANG="C.UTF-8", LC_ALL="C.UTF-8")
        for k in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"):
            env.pop(k, None)
        log = open(os.path.join(folder, "demo.log"), "wb")
        # What an administrator copies into /etc/xdg: one value locked for everyone.
        system = os.path.join(folder, "xdg", "norvane-demo")
        os.makedirs(system)
        with open(os.path.join(system, "INIDemo.ini"), "w") as f:
            f.write("[AllEntries]\nFontName[$i]=%s\n" % LOCKED_FONT)
        env["XDG_CONFIG_DIRS"] = os.path.join(folder, "xdg")
        process = subprocess.Popen([demo, "--store", store], env=env, stdout=log, stderr=log)
        app, frame = reader.application()
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "^%s$" % WINDOW_TITLE], env=desktop.env,
                                capture_output=True, text=True, timeout=30, check=True).stdout.split()[0]
        reader.xdotool("windowfocus", "--sync", window)
        reader.pump(0.5)
        walk = Walk(reader, app, frame)
        names = walk.run()
        type_values(reader, walk, names, store)
        try:
            process.wait(20)
        except subprocess.TimeoutExpired:
            raise Failure("the demo did not close after Save and close")
        print("walked %d pages of %d sections (%s), %d controls, with the keyboard alone" %
              (walk.pages_walked, len(names), ", ".join(names), len(walk.controls_seen)))
        return 0
    except Failure as failure:
        print("FAILED: %s" % failure, flush=True)
        print("(logs in %s)" % folder)
        folder = None
        return 1
    finally:
        if process is not None and process.poll() is None:
            process.kill()
            process.wait()
        desktop.stop()
        if folder:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())

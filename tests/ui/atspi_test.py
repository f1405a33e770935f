#!/usr/bin/python3
"""What a screen reader receives from the real program over AT-SPI.

Starts an X server, a D-Bus session and the accessibility bus of its own, starts the program with
Qt's accessibility switched on, and reads it through pyatspi, as a screen reader does: the plot's
name and description after changes of mode, scale, component and visibility; what a slider gives
after a key press; and how many events each key press sends. Stops everything it started.

Usage: atspi_test.py PROGRAM [XDOTOOL]
"""

import math
import os
import signal
import subprocess
import sys
import time
import unittest

PROGRAM = sys.argv[1] if len(sys.argv) > 1 else "sinora"
XDOTOOL = sys.argv[2] if len(sys.argv) > 2 else "xdotool"

DEGREES_PER_RADIAN = 57.295779513


def readout(value):
    """The window's readout format, for the values these tests meet (none lies halfway)."""
    return "%.1f" % value


def slider_value(position):
    return 10.0 ** (position * 0.01 - 1.0)


def impedance(r, l, c):
    x = l - 1.0 / c
    return math.sqrt(r * r + x * x), math.atan2(x, r)


class Session:
    """An X server, a D-Bus session bus and the accessibility bus, for this test alone."""

    def __init__(self):
        self.processes = []
        self.env = dict(os.environ)
        try:
            self.launch()
        except BaseException:
            self.stop()
            raise

    def launch(self):
        read_fd, write_fd = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                   pass_fds=(write_fd,))
        os.close(write_fd)
        with os.fdopen(read_fd) as display_pipe:
            display = display_pipe.readline().strip()
        if not display:
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + display

        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        bus.stdout.close()
        if not address:
            raise RuntimeError("dbus-daemon did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.env.pop("AT_SPI_BUS_ADDRESS", None)
        self.env.pop("NO_AT_BRIDGE", None)
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])

    def start(self, argv, env=None, **kwargs):
        process = subprocess.Popen(argv, env=env or self.env, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
        for process in reversed(self.processes):
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()


SESSION = None
pyatspi = None
GLib = None


def setUpModule():
    global SESSION, pyatspi, GLib
    SESSION = Session()
    # pyatspi finds the accessibility bus through the session bus it sees when it is imported.
    os.environ["DISPLAY"] = SESSION.env["DISPLAY"]
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = SESSION.env["DBUS_SESSION_BUS_ADDRESS"]
    import pyatspi as _pyatspi
    from gi.repository import GLib as _GLib
    pyatspi = _pyatspi
    GLib = _GLib


def tearDownModule():
    if SESSION is not None:
        SESSION.stop()


def pump(seconds):
    """Waits, handling what arrives on the bus meanwhile: pyatspi learns of applications coming
    and going, and of changes it caches, only from signals that its main loop handles."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.02)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


class Program:
    """The program, found on the accessibility bus."""

    def __init__(self):
        env = dict(SESSION.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = SESSION.start([PROGRAM], env=env)
        self.app = None
        desktop = pyatspi.Registry.getDesktop(0)
        deadline = time.monotonic() + 30
        while self.app is None and time.monotonic() < deadline:
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.get_process_id() == self.process.pid and self.find("slider", "R (Ohms)", app):
                    self.app = app
            if self.app is None:
                pump(0.2)
        if self.app is None:
            raise RuntimeError("the program did not appear on the accessibility bus")

    def find(self, role, name, root=None):
        for node in descendants(root or self.app):
            if node.getRoleName() == role and node.name == name:
                return node
        return None

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait(timeout=10)

    def window_id(self):
        ids = subprocess.run([XDOTOOL, "search", "--onlyvisible", "--pid", str(self.process.pid)],
                             env=SESSION.env, capture_output=True, text=True).stdout.split()
        return ids[0] if ids else None


class EventLog:
    """The events a screen reader listens for, collected while fn runs inside the event loop.

    Each is (type, role, name, what the object holds then): the description or the value that a
    reader reads back on a property change (Qt sends the object itself as the event's data, not
    the new text), or the text an insertion or deletion carries."""

    TYPES = ["object:property-change:accessible-value", "object:property-change:accessible-description",
             "object:property-change:accessible-name", "object:value-changed", "object:text-changed"]

    def __init__(self):
        self.events = []

    def on_event(self, event):
        try:
            source = event.source
            if event.type.endswith("accessible-description"):
                data = source.description
            elif event.type.endswith("accessible-name"):
                data = source.name
            elif event.type.endswith("accessible-value") or event.type.startswith("object:value-changed"):
                data = source.queryValue().currentValue
            else:
                data = event.any_data
            self.events.append((event.type, source.getRoleName(), source.name, data))
        except Exception as error:  # an object gone by the time the event is read
            self.events.append((event.type, "?", "?", repr(error)))

    def run(self, fn, done, settle_ms=1000, timeout_ms=20000):
        """Runs fn, then collects events until done(events) holds, and settle_ms longer, so that
        a late repeat would be caught too; at most timeout_ms."""
        for event_type in self.TYPES:
            pyatspi.Registry.registerEventListener(self.on_event, event_type)
        deadline = time.monotonic() + timeout_ms / 1000.0

        def act():
            fn()
            GLib.timeout_add(100, poll)
            return False

        def poll():
            if done(self.events) or time.monotonic() > deadline:
                GLib.timeout_add(settle_ms, stop)
                return False
            return True

        def stop():
            pyatspi.Registry.stop()
            return False

        # The program learns of the listeners over the bus; give it a moment before acting.
        GLib.timeout_add(500, act)
        pyatspi.Registry.start()
        for event_type in self.TYPES:
            pyatspi.Registry.deregisterEventListener(self.on_event, event_type)
        return self.events


def wait_until(predicate, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if predicate():
            return True
        pump(0.1)
    return predicate()


class TestScreenReader(unittest.TestCase):
    def setUp(self):
        self.program = Program()

    def tearDown(self):
        self.program.stop()

    def plot(self):
        plot = self.program.find("chart", "Waveform plot")
        self.assertIsNotNone(plot, "the plot is not on the bus as a chart named 'Waveform plot'")
        return plot

    def focus_window(self):
        window = self.program.window_id()
        self.assertIsNotNone(window)
        subprocess.run([XDOTOOL, "windowfocus", "--sync", window], env=SESSION.env, check=True)

    def press(self, role, name, key):
        """Focuses a control as a screen reader does and presses a key on it as its user does."""
        control = self.program.find(role, name)
        self.assertIsNotNone(control, name)
        control.queryComponent().grabFocus()
        self.assertTrue(wait_until(lambda: control.getState().contains(pyatspi.STATE_FOCUSED)), name)
        subprocess.run([XDOTOOL, "key", key], env=SESSION.env, check=True)

    def click(self, role, name):
        # Qt's Toggle action checks a button without the click that the dialog acts on, so the
        # buttons are pressed with the space bar.
        self.press(role, name, "space")

    def test_plot_is_described_after_each_change(self):
        self.focus_window()
        plot = self.plot()
        print("plot at start:", repr(plot.name), repr(plot.description))
        self.assertEqual(plot.description,
                         "Constant V source, scale x1. V (in): peak 1.0 volts, the source. "
                         "I (in): peak 1.0 amperes, in phase with the source. "
                         "V(R): peak 1.0 volts, in phase with the source. "
                         "V(L): peak 1.0 volts, leads the source by 90.0 degrees. "
                         "V(C): peak 1.0 volts, lags the source by 90.0 degrees.")

        # R = 1, L = 10 (position 200), C = 1: Z = 9.1, the current lags the voltage by 83.7 degrees.
        steps = [
            (lambda: self.click("radio button", "Constant I"),
             "Constant I source, scale x1. V (in): peak 1.0 volts, in phase with the source. "
             "I (in): peak 1.0 amperes, the source. V(R): peak 1.0 volts, in phase with the source. "
             "V(L): peak 1.0 volts, leads the source by 90.0 degrees. "
             "V(C): peak 1.0 volts, lags the source by 90.0 degrees."),
            (lambda: self.click("radio button", "Scale x10"),
             "Constant I source, scale x10. V (in): peak 1.0 volts, in phase with the source. "
             "I (in): peak 1.0 amperes, the source. V(R): peak 1.0 volts, in phase with the source. "
             "V(L): peak 1.0 volts, leads the source by 90.0 degrees. "
             "V(C): peak 1.0 volts, lags the source by 90.0 degrees."),
            (lambda: self.press("slider", "L (uH)", "End"),
             "Constant I source, scale x10. V (in): peak 9.1 volts, leads the source by 83.7 degrees. "
             "I (in): peak 1.0 amperes, the source. V(R): peak 1.0 volts, in phase with the source. "
             "V(L): peak 10.0 volts, leads the source by 90.0 degrees. "
             "V(C): peak 1.0 volts, lags the source by 90.0 degrees."),
            (lambda: (self.click("check box", "V(R)"), self.click("check box", "V(C)"), self.click("check box", "I (in)")),
             "Constant I source, scale x10. V (in): peak 9.1 volts, leads the source by 83.7 degrees. "
             "V(L): peak 10.0 volts, leads the source by 90.0 degrees."),
            (lambda: self.click("radio button", "Constant V"),
             "Constant V source, scale x10. V (in): peak 1.0 volts, the source. "
             "V(L): peak 1.1 volts, leads the source by 6.3 degrees."),
        ]
        for change, expected in steps:
            log = EventLog()
            def described(events, expected=expected):
                return any(e[0].endswith("accessible-description") and e[2] == "Waveform plot" and e[3] == expected
                           for e in events)

            events = log.run(change, described)
            heard = [e for e in events if e[0] == "object:property-change:accessible-description" and e[2] == "Waveform plot"]
            print("plot description event:", repr(heard[-1][3]) if heard else None)
            self.assertTrue(heard, "no description change reached the bus")
            self.assertEqual(heard[-1][3], expected)
            self.assertEqual(plot.description, expected)

    def test_slider_key_press_is_heard_once_with_z_and_phase(self):
        self.focus_window()
        slider = self.program.find("slider", "L (uH)")
        slider.queryComponent().grabFocus()
        self.assertTrue(wait_until(lambda: slider.getState().contains(pyatspi.STATE_FOCUSED)))

        # Each press moves L one position up from 1.0; R and C stay 1.0.
        for position in (101, 102):
            log = EventLog()
            value = slider_value(position)
            z, phase = impedance(1.0, value, 1.0)
            expected = "%s microhenries; Z %s ohms, phase %s degrees" % (
                readout(value), readout(z), readout(phase * DEGREES_PER_RADIAN))

            def heard(events):
                return any(e[0].endswith("accessible-value") and e[2] == "L (uH)" for e in events)

            events = log.run(lambda: subprocess.run([XDOTOOL, "key", "Right"], env=SESSION.env, check=True), heard)
            for event in events:
                print("  bus:", event)
            print("slider after key press:", repr(slider.name), slider.queryValue().currentValue, repr(slider.description))

            at_slider = [e for e in events if e[2] == "L (uH)" and e[1] == "slider"]
            descriptions = [e for e in at_slider if e[0] == "object:property-change:accessible-description"]
            values = [e for e in at_slider if e[0] == "object:property-change:accessible-value"]
            self.assertEqual([e[3] for e in descriptions], [expected])
            self.assertEqual(len(values), 1)
            self.assertEqual(slider.description, expected)
            self.assertAlmostEqual(slider.queryValue().currentValue, float(readout(value)))
            # No object hears of the same change twice.
            kinds = [(e[0], e[1], e[2]) for e in events if e[0] != "object:text-changed:delete"]
            for kind in set(kinds):
                self.assertEqual(kinds.count(kind), 1, kind)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])

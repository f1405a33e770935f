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
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_reader  # noqa: E402
from atspi_reader import descendants, pump  # noqa: E402
from desktop_session import Session  # noqa: E402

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


SESSION = None
pyatspi = None
GLib = None


def setUpModule():
    global SESSION, pyatspi, GLib
    SESSION = Session()
    pyatspi, GLib = atspi_reader.connect(SESSION)


def tearDownModule():
    if SESSION is not None:
        SESSION.stop()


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
            (lambda: self.click("radio button", "x10"),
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

    def plot_pixels(self):
        """The plot's pixels on the screen, as raw RGB bytes."""
        x, y, width, height = self.plot().queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (width, height, x, y),
                               "-depth", "8", "rgb:-"], env=SESSION.env, capture_output=True, check=True).stdout

    def test_each_button_action_reaches_the_dialog(self):
        # Switch access and voice control change a button through its AT-SPI action: the plot's
        # description and its pixels must follow as they do after a key press.
        self.focus_window()
        plot = self.plot()
        start_pixels = self.plot_pixels()
        traces = ["V (in): peak 1.0 volts, the source.", "I (in): peak 1.0 amperes, in phase with the source.",
                  "V(R): peak 1.0 volts, in phase with the source.", "V(L): peak 1.0 volts, leads the source by 90.0 degrees.",
                  "V(C): peak 1.0 volts, lags the source by 90.0 degrees."]
        start = "Constant V source, scale x1. " + " ".join(traces)
        self.assertEqual(plot.description, start)
        buttons = [("check box", trace.split(":")[0], "Constant V source, scale x1. " +
                    " ".join(other for other in traces if other != trace)) for trace in traces]
        buttons += [("radio button", "Constant I", "Constant I source, scale x1. V (in): peak 1.0 volts, in phase with "
                     "the source. I (in): peak 1.0 amperes, the source. " + " ".join(traces[2:])),
                    ("radio button", "x10", start.replace("scale x1.", "scale x10."))]
        back = {"Constant I": "Constant V", "x10": "x1"}
        for role, name, expected in buttons:
            with self.subTest(button=name):
                def act(button):
                    control = self.program.find(role, button)
                    self.assertIsNotNone(control, button)
                    self.assertGreater(control.queryAction().nActions, 0, button)
                    control.queryAction().doAction(0)

                def shows(description):
                    self.assertTrue(wait_until(lambda: plot.description == description), (name, plot.description))
                    pump(0.3)
                    return self.plot_pixels()

                act(name)
                acted = shows(expected)
                act(back.get(name, name))
                self.assertEqual(shows(start), start_pixels, name + ": the plot did not come back")
                # The same change by the keyboard shows the same pixels.
                self.click(role, name)
                self.assertEqual(shows(expected), acted, name + ": the action's plot differs from the key's")
                self.click(role, back.get(name, name))
                self.assertEqual(shows(start), start_pixels, name)

    def tree_faults(self, window):
        """What a screen reader would stop on unnamed, and read-only text that calls itself
        editable, under a window of the program: each as (role, name, states)."""
        faults = []
        for node in descendants(window):
            states = node.getState()
            role = node.getRoleName()
            if not node.name.strip():
                faults.append(("unnamed", role, [pyatspi.stateToString(s) for s in states.getStates()]))
            if states.contains(pyatspi.STATE_READ_ONLY) and states.contains(pyatspi.STATE_EDITABLE):
                faults.append(("read-only and editable", role, node.name))
        return faults

    def test_tree_is_clean(self):
        self.focus_window()
        main = self.program.app
        faults = self.tree_faults(main)
        readouts = [node for node in descendants(main) if node.getRoleName() in ("text", "entry")]
        print("readouts:", [(node.name, node.getRoleName(),
                             sorted(pyatspi.stateToString(s) for s in node.getState().getStates())) for node in readouts])
        self.assertEqual(len(readouts), 5)
        for node in readouts:
            self.assertTrue(node.getState().contains(pyatspi.STATE_READ_ONLY), node.name)
            self.assertFalse(node.getState().contains(pyatspi.STATE_EDITABLE), node.name)

        # The About box, opened as its user opens it.
        self.click("push button", "About Sinora...")
        self.assertTrue(wait_until(lambda: self.program.find("dialog", "About Sinora") is not None))
        faults += self.tree_faults(self.program.find("dialog", "About Sinora"))
        subprocess.run([XDOTOOL, "key", "Escape"], env=SESSION.env, check=True)
        self.assertEqual(faults, [])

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

#!/usr/bin/python3
"""What a screen reader receives of the page over AT-SPI, the tree that screen readers read (the
DevTools protocol's tree leaves out a slider's aria-valuetext).

Starts an X server, a D-Bus session and the accessibility bus of its own, starts Debian's Chromium
on the page with its accessibility on, presses keys as a user does, and reads the page through
pyatspi after each: the sliders' values and value texts, the plot's description, the live region's
text and how many times it was given a text, and the About box's name and description. Each text is
compared with what the native engine gives for the same state (composite_reference). Stops
everything it started.

Usage: atspi_page_test.py [--record]
  --record prints the texts read at each step instead of testing them.
"""

import ctypes
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_desktop  # noqa: E402  (also makes tests/ui importable)
import atspi_reader  # noqa: E402
from atspi_reader import descendants, pump  # noqa: E402
from desktop_session import Session  # noqa: E402
from orca_page_test import about_texts  # noqa: E402

RECORD = "--record" in sys.argv
TITLE = "Sinora - Tervane"
SLIDER_IDS = ["c1000", "c1001", "c1002"]

SESSION = None
pyatspi = None


def setUpModule():
    global SESSION, pyatspi
    SESSION = Session()
    pyatspi, _ = atspi_reader.connect(SESSION)


def tearDownModule():
    if SESSION is not None:
        SESSION.stop()


class Page:
    """The page in Chromium, found on the accessibility bus, and the texts the live region was
    given since the last look."""

    def __init__(self):
        self.process, self.profile = page_desktop.start_chromium(SESSION)
        self.document = page_desktop.find_document(pyatspi, pump, TITLE)
        self.region = None
        self.given = []
        pyatspi.Registry.registerEventListener(self.on_event, "object:children-changed:add")

    def stop(self):
        pyatspi.Registry.deregisterEventListener(self.on_event, "object:children-changed:add")
        page_desktop.stop_chromium(self.process, self.profile)

    def on_event(self, event):
        # A text given to the live region adds its text to the region's object.
        try:
            if page_desktop.attributes(event.source).get("id") == "results":
                self.given.append(event.any_data.name if event.any_data is not None else None)
        except Exception:  # an object gone by the time the event is read
            pass

    def by_id(self):
        nodes = {}
        for node in descendants(self.document):
            node.clear_cache()
            element_id = page_desktop.attributes(node).get("id")
            if element_id:
                nodes[element_id] = node
        return nodes

    def key(self, key):
        subprocess.run(["xdotool", "key", key], env=SESSION.env, check=True)
        pump(0.8)

    def focused(self):
        for node in descendants(self.document):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return page_desktop.attributes(node).get("id")
        return None

    def read(self):
        """The texts a screen reader reads now, and the texts the live region was given since the
        last read."""
        nodes = self.by_id()
        if "about" in nodes:
            # The window behind the modal About box is out of the tree.
            self.given = []
            return {"about": (nodes["about"].getRoleName(), nodes["about"].name, nodes["about"].description)}
        region = nodes.get("results")
        plot = nodes["plot"]
        read = {
            "sliders": [(nodes[i].name, nodes[i].queryValue().currentValue,
                         page_desktop.attributes(nodes[i]).get("valuetext")) for i in SLIDER_IDS],
            "plot": (plot.getRoleName(), plot.name, plot.description),
            "region": region.queryText().getText(0, -1) if region is not None else "",
            "given": self.given,
        }
        self.given = []
        return read


# Each step: its name, the keys pressed, the change of state, and what the live region must have
# been given since the last step: "results", "plot" (the description) or nothing.
def steps():
    def at(position):
        def change(state):
            state["positions"][0] = position
        return change

    def same(state):
        pass

    def hide_vl(state):
        state["shown"][3] = False

    def constant_i(state):
        state["mode"] = "I"

    def x10(state):
        state["fullScale"] = page_desktop.MODEL["scales"][1]["fullScale"]

    return [
        ("start", [], same, None),
        # One step right from 1.0 shows 1.0 still, and Z with it; two more show 1.1.
        ("R: Right", ["Right"], at(101), None),
        ("R: Right twice", ["Right", "Right"], at(103), "results"),
        ("R: Left at the minimum", ["Home", "Left"], at(0), "results"),
        ("V(L) off", ["Tab"] * 6 + ["space"], hide_vl, "plot"),
        ("Constant I", ["Tab"] * 7 + ["Down"], constant_i, "plot"),
        ("x10", ["Tab"] * 3 + ["Down"], x10, "plot"),
        ("About box", ["shift+Tab", "shift+Tab", "space"], same, None),
    ]


def walk(page, visit):
    # The window may not have the keys when it opens: Tab round to the R slider first.
    for _ in range(20):
        if page.focused() == SLIDER_IDS[0]:
            break
        page.key("Tab")
    page.read()
    state = page_desktop.start_state()
    for name, keys, change, given in steps():
        for key in keys:
            page.key(key)
        change(state)
        visit(name, state, given, page.read())


class TestTheTreeScreenReadersRead(unittest.TestCase):
    def setUp(self):
        self.page = Page()

    def tearDown(self):
        self.page.stop()

    def test_values_description_announcements_and_about_box(self):
        def visit(name, state, given, read):
            reference = page_desktop.reference(state)
            with self.subTest(step=name):
                if name == "About box":
                    self.assertEqual(read, {"about": ("dialog", "About Sinora", " ".join(about_texts()))})
                    return
                # Chromium holds a value in single precision.
                self.assertEqual(read["sliders"],
                                 [(slider_name, float(ctypes.c_float(float(value)).value), text)
                                  for slider_name, value, text in zip(["R (Ohms)", "L (uH)", "C (uF)"],
                                                                      reference["readouts"][:3],
                                                                      reference["valueTexts"])])
                self.assertEqual(read["plot"], ("image", "Waveform plot", reference["description"]))
                said = {"results": reference["results"], "plot": reference["description"]}
                self.assertEqual(read["given"], [said[given]] if given else [], "announced")
                if given:
                    self.assertEqual(read["region"], said[given])
        walk(self.page, visit)


def record():
    setUpModule()
    page = Page()
    try:
        def show(name, state, given, read):
            print("==", name)
            for key, value in read.items():
                print("  %-8s %r" % (key, value))
        walk(page, show)
    finally:
        page.stop()
        tearDownModule()


if __name__ == "__main__":
    if RECORD:
        record()
    else:
        unittest.main(argv=[sys.argv[0], "-v"])

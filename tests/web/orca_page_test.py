#!/usr/bin/python3
"""What a screen reader user hears of the page: Debian's Orca itself reading the page in Debian's
Chromium, on the desktop of the window's Orca test (tests/ui/orca_test.py: X server, window manager,
D-Bus, accessibility bus, a speech server that speaks into ALSA's null device). Presses keys as a
user does and compares what Orca said once it fell quiet with the texts the native engine gives for
the same state (composite_reference). Stops everything it started.

Usage: orca_page_test.py [--record]
  --record prints what Orca says at each step instead of testing it.
"""

import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_desktop  # noqa: E402  (also makes tests/ui importable)
from orca_test import SESSION_ATTEMPTS, DesktopTimeout, OrcaDesktop, wait_for  # noqa: E402

RECORD = "--record" in sys.argv
TITLE = "Sinora - Tervane"
# The page's tab stops, which a Tab goes round.
TAB_STOPS = 17


def results(state):
    return page_desktop.reference(state)["results"]


def description(state):
    return page_desktop.reference(state)["description"]


def value_text(state, slider=0):
    return page_desktop.reference(state)["valueTexts"][slider]


# Each step: its name, the keys pressed (each heard out before the next), the change of the
# window's state after each key, and what Orca must say after each key as a function of the state
# then: a list of exactly the utterances, or a set of texts each heard in exactly one utterance
# (among others that Orca adds, such as "checked"), or None where only nothing said twice counts.
# The steps follow one another from the page as it opens, with the focus on the R slider.
def scenario():
    def positions(*values):
        def change(state):
            state["positions"][0] = values[0]
        return change

    def shown(trace, visible):
        def change(state):
            state["shown"][trace] = visible
        return change

    def mode(letter):
        def change(state):
            state["mode"] = letter
        return change

    def scale(index):
        def change(state):
            state["fullScale"] = page_desktop.MODEL["scales"][index]["fullScale"]
        return change

    def same(state):
        pass

    slider_moved = lambda state: [value_text(state), results(state)]  # noqa: E731
    value_only = lambda state: [value_text(state)]  # noqa: E731
    nothing = lambda state: []  # noqa: E731
    plot_told = lambda state: {description(state)}  # noqa: E731
    return [
        # The first two steps right from 1.0 still show 1.0, and Z with it; the third shows 1.1.
        # Orca forgets a slider's value when the focus moves, so it says the value after the first
        # step whatever it is; never Z, which did not change.
        ("R slider", ["Right", "Right", "Right", "Home", "Left", "Right"],
         [positions(101), positions(102), positions(103), positions(0), same, positions(1)],
         [value_only, nothing, slider_moved, slider_moved, nothing, nothing]),
        ("V(L) toggled", ["Tab"] * 6 + ["space", "space"],
         [same] * 6 + [shown(3, False), shown(3, True)],
         [None] * 6 + [plot_told, plot_told]),
        # Orca reads a radio group in browse mode: the arrows move its cursor, Space selects.
        ("source", ["Tab"] * 7 + ["Down", "space", "Up", "space"],
         [same] * 8 + [mode("I"), same, mode("V")],
         [None] * 8 + [plot_told, None, plot_told]),
        ("scale", ["Tab", "Tab", "Tab", "Down", "space", "Up", "space"],
         [same] * 4 + [scale(1), same, scale(0)],
         [None] * 4 + [plot_told, None, plot_told]),
        ("About box", ["shift+Tab", "shift+Tab", "space"],
         [same] * 3, [None, None, lambda state: set(about_texts())]),
    ]


def about_texts():
    """The About box's texts, as the page's HTML holds them (written from its dialog template)."""
    with open(os.path.join(page_desktop.PAGE, "index.html")) as page:
        html = page.read()
    about = html[html.index('<dialog'):html.index('</dialog>')]
    return re.findall(r'<span class="text" id="about-s\d+"[^>]*>([^<]*)</span>', about)


class PageReader:
    """The page under Orca: Chromium started on it, and what Orca said as it opened."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.process, self.profile = page_desktop.start_chromium(desktop)
        # Orca tells of the page loaded, or of the slider that the page focuses, whichever it
        # hears of first.
        try:
            wait_for(lambda: any(TITLE in u or "slider" in u for u in desktop.peek()), "Orca to read the page",
                     timeout=60)
        except DesktopTimeout as error:
            raise DesktopTimeout("%s; Orca said %r" % (error, desktop.peek())) from None
        self.opening = desktop.heard()
        # The page focuses the R slider as it starts, but the window may not have the keys yet:
        # Tab round to the slider, which also puts Orca in its focus mode.
        for _ in range(TAB_STOPS + 2):
            if any("R (Ohms)" in u and "slider" in u for u in desktop.key("Tab")[0]):
                break
        else:
            raise RuntimeError("Tab never reached the R slider")

    def stop(self):
        page_desktop.stop_chromium(self.process, self.profile)


def run(check):
    desktop = OrcaDesktop()
    reader = None
    try:
        reader = PageReader(desktop)
        check(reader, "opening", None, reader.opening, None)
        state = page_desktop.start_state()
        for name, keys, changes, wanted in scenario():
            for key, change, want in zip(keys, changes, wanted):
                said = desktop.key(key)[0]
                change(state)
                check(reader, name, key, said, want(state) if want else None)
    finally:
        if reader is not None:
            reader.stop()
        desktop.stop()


def record():
    def show(reader, name, key, said, wanted):
        print("  %-20s %-10s %r" % (name, key, said))
    run(show)


class TestWhatOrcaSaysOfThePage(unittest.TestCase):
    def test_each_value_and_result_is_heard_once_and_unchanged_ones_not_again(self):
        def check(reader, name, key, said, wanted):
            if name == "opening":
                return
            with self.subTest(step=name, key=key):
                self.assertEqual(len(set(said)), len(said), "something said twice: %r" % said)
                if isinstance(wanted, list):
                    self.assertEqual(said, wanted)
                for text in wanted if isinstance(wanted, set) else ():
                    self.assertEqual(sum(text in u for u in said), 1, "%r heard once in %r" % (text, said))
        for attempt in range(1, SESSION_ATTEMPTS + 1):
            try:
                run(check)
                break
            except DesktopTimeout as error:
                if attempt == SESSION_ATTEMPTS:
                    raise
                print("starting the desktop afresh:", error, file=sys.stderr)


if __name__ == "__main__":
    if RECORD:
        record()
    else:
        unittest.main(argv=[sys.argv[0], "-v"])

"""Reading a desktop of the tests' own (desktop_session.Session) over its accessibility bus, as a
screen reader does, through pyatspi: the window's tests and the page's use the same few steps."""

import os
import time

pyatspi = None
GLib = None


def connect(session):
    """pyatspi and GLib for the session's buses. pyatspi finds the accessibility bus through the
    session bus it sees when it is imported, so they are imported here, once the session runs."""
    global pyatspi, GLib
    os.environ["DISPLAY"] = session.env["DISPLAY"]
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = session.env["DBUS_SESSION_BUS_ADDRESS"]
    import pyatspi as _pyatspi
    from gi.repository import GLib as _GLib
    pyatspi = _pyatspi
    GLib = _GLib
    return pyatspi, GLib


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

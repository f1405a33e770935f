#!/usr/bin/python3
"""What a screen reader user hears of the real program: Debian's Orca itself as the client.

Starts a desktop of its own (X server, window manager, D-Bus session, accessibility bus), a speech
server that speaks with espeak-ng into ALSA's null device, Orca with its debug log, and the
program; then presses keys as a user does and reads what Orca said ("SPEECH OUTPUT" lines of its
debug log) once Orca has fallen quiet. Stops everything it started.

Usage: orca_test.py PROGRAM [XDOTOOL] [--record]
  --record prints what Orca says at each step instead of testing it.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import Session  # noqa: E402

ARGS = [a for a in sys.argv[1:] if not a.startswith("--")]
PROGRAM = ARGS[0] if ARGS else "sinora"
XDOTOOL = ARGS[1] if len(ARGS) > 1 else "xdotool"
RECORD = "--record" in sys.argv

# How long Orca's log must stay unchanged for Orca to count as quiet, and the most any one step may
# take to fall quiet: on a loaded machine Qt may wait the whole D-Bus timeout (25 s) for Orca's
# answer to a key before the program gets the key.
QUIET_SECONDS = 0.7
STEP_LIMIT_SECONDS = 60.0

SPEECH_CONF = """LogLevel 1
LogDir "{log_dir}"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "en"
"""


class DesktopTimeout(RuntimeError):
    """A part of the test's desktop (the window manager, the speech server, Orca) did not answer in
    time. On a loaded machine this happens now and then without any fault of the program: Qt then
    logs that Orca's answer to a key event never came ("keyEventError ... NoReply")."""


def wait_for(predicate, what, timeout=STEP_LIMIT_SECONDS):
    deadline = time.monotonic() + timeout
    while not predicate():
        if time.monotonic() > deadline:
            raise DesktopTimeout("gave up waiting for " + what)
        time.sleep(0.05)


class OrcaDesktop(Session):
    """The session, with a window manager (without one the focus is lost when a dialog closes),
    the speech server and Orca, each in a folder of this test's own."""

    def launch(self):
        self.folder = tempfile.mkdtemp(prefix="sinora-orca-")
        try:
            self.launch_in_folder()
        except BaseException:
            shutil.rmtree(self.folder, ignore_errors=True)
            raise

    def launch_in_folder(self):
        super().launch()
        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "run")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        self.env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"), LANG="C.UTF-8", LANGUAGE="")

        # What the window manager says goes to a file of its own, to be shown if it does not come up.
        wm_log = os.path.join(self.folder, "openbox.log")
        with open(wm_log, "w") as wm_output:
            self.window_manager = self.start(["openbox", "--sm-disable"], stdout=wm_output, stderr=wm_output)
        try:
            wait_for(self.window_manager_runs, "the window manager")
        except DesktopTimeout as error:
            with open(wm_log) as wm_output:
                raise DesktopTimeout("{} (exit status {}, display {}): {}".format(
                    error, self.window_manager.poll(), self.env.get("DISPLAY"), wm_output.read())) from None

        speech = os.path.join(self.folder, "speech")
        os.makedirs(os.path.join(speech, "modules"))
        os.makedirs(os.path.join(speech, "log"))
        with open(os.path.join(speech, "speechd.conf"), "w") as conf:
            conf.write(SPEECH_CONF.format(log_dir=os.path.join(speech, "log")))
        open(os.path.join(speech, "modules", "espeak-ng.conf"), "w").close()
        socket = os.path.join(runtime, "speechd.sock")
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", speech,
                    "--communication-method", "unix_socket", "--socket-path", socket,
                    "--pid-file", os.path.join(speech, "pid")],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: os.path.exists(socket), "the speech server")
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket

        self.log_path = os.path.join(self.folder, "orca.log")
        self.start(["/usr/bin/python3", os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_client.py"),
                    self.log_path, os.path.join(self.folder, "orca")],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.read_at = 0
        wait_for(lambda: any("Screen reader on" in u for u in self.peek()), "Orca to start")
        self.heard()

    def window_manager_runs(self):
        root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                              capture_output=True, text=True).stdout
        return "window id" in root

    def stop(self):
        super().stop()
        if getattr(self, "folder", None):
            shutil.rmtree(self.folder, ignore_errors=True)

    def log_size(self):
        try:
            return os.path.getsize(self.log_path)
        except OSError:
            return 0

    def read_log(self, end=None):
        """The log from where the last heard() stopped, to its end or to the byte offset given."""
        try:
            with open(self.log_path, "rb") as log:
                log.seek(self.read_at)
                return log.read(-1 if end is None else max(0, end - self.read_at)).decode(errors="replace")
        except OSError:
            return ""

    def peek(self, text=None):
        """The utterances logged since the last heard() (or in the text given), without taking
        them. Orca's echo of the keys pressed is left out: it says what the user did, not what the
        program showed."""
        utterances = []
        echo = False
        for line in (self.read_log() if text is None else text).splitlines():
            if "DEFAULT: Presenting keyboard event" in line:
                echo = True
            match = re.search(r" - SPEECH OUTPUT: '(.*)' ?(?:\{.*\})?$", line)
            if match:
                if not echo:
                    utterances.append(match.group(1))
                echo = False
        return utterances

    @staticmethod
    def waiting(text):
        """What Orca has still to handle by the log text: the events it queued and neither handled
        nor dropped (when more than 50 wait, Orca counts a flood and drops all but the ones it
        needs, logging only how many), and the keys pressed whose release it has not handled."""
        pruned = sum(int(count) for count in re.findall(r"EVENT MANAGER: (\d+) events pruned", text))
        events = text.count("EVENT MANAGER: Queueing") - text.count("EVENT MANAGER: Dequeued") - pruned
        keys = text.count("PROCESS ATSPI_KEY_PRESSED_EVENT") - text.count("PROCESS ATSPI_KEY_RELEASED_EVENT")
        return events, keys

    def heard(self, releases=0):
        """Waits until Orca has handled the releases of as many keys as given, then until its log has
        not grown for QUIET_SECONDS with nothing left to handle; returns the utterances logged since
        the last call."""
        deadline = time.monotonic() + STEP_LIMIT_SECONDS
        size, since = self.log_size(), time.monotonic()
        while True:
            if time.monotonic() > deadline:
                raise DesktopTimeout(self.why_not_quiet(releases, time.monotonic() - since))
            time.sleep(0.05)
            now = self.log_size()
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= QUIET_SECONDS:
                # Up to the size seen unchanged: what Orca writes after it belongs to the next step.
                text = self.read_log(size)
                if (text.count("^^^^^ PROCESS ATSPI_KEY_RELEASED_EVENT") >= releases and
                        all(count <= 0 for count in self.waiting(text))):
                    break
        self.read_at = size
        return self.peek(text)

    def why_not_quiet(self, releases, still_for):
        """The timeout's message: what Orca was still doing, and the end of its log since the last
        step, so that a failure on a machine nobody watches can be understood from its output."""
        text = self.read_log()
        events, keys = self.waiting(text)
        tail = "\n".join(text.splitlines()[-40:])
        return ("Orca did not fall quiet: its log unchanged for {:.1f} s, {} events and {} keys not handled, "
                "{} of {} key releases handled; the log's last lines:\n{}").format(
                    still_for, events, keys, text.count("^^^^^ PROCESS ATSPI_KEY_RELEASED_EVENT"), releases, tail)

    def key(self, *keys):
        """Presses the keys, one after the other, each heard out before the next; returns what
        Orca said after each."""
        said = []
        for key in keys:
            subprocess.run([XDOTOOL, "key", key], env=self.env, check=True)
            said.append(self.heard(releases=1))
        return said


# The tab stops from the R slider round to it again.
TAB_STOPS = 17


class Reader:
    """The program under the desktop's Orca: keys pressed as a user presses them, and what Orca
    said after each."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.program = start_program(desktop)
        self.opening = desktop.heard()

    def keys(self, *keys):
        return self.desktop.key(*keys)

    def tab_to(self, words):
        """Presses Tab until Orca names the control (its utterances hold the words); returns what it
        said there."""
        for _ in range(TAB_STOPS + 1):
            said = self.desktop.key("Tab")[0]
            if any(words in utterance for utterance in said):
                return said
        raise AssertionError("Tab never reached " + words)


# Each step: what it shows, and how: the keys it presses, each heard out before the next, after a
# Tab to the control that holds the given words. The steps follow one another from the window as it
# opens, with the focus on the R slider.
SCENARIO = [
    ("focus on each control", None, ["Tab"] * TAB_STOPS),
    ("R slider", None, ["Right", "Right", "Prior", "End"]),
    ("V(L) toggled", "V(L) check box", ["space", "space"]),
    ("source", "Constant V", ["Down", "Down"]),
    ("scale", "Scale.", ["Down", "Down"]),
    ("About box", "About Sinora...", ["space", "Escape"]),
]


def start_program(desktop):
    """Starts the program and waits until Orca has announced its window."""
    env = dict(desktop.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = desktop.start([PROGRAM], env=env)
    wait_for(lambda: any("Sinora" in u for u in desktop.peek()), "Orca to announce the window")
    return program


def record():
    desktop = OrcaDesktop()
    try:
        reader = Reader(desktop)
        print("on opening:", reader.opening)
        for name, words, keys in SCENARIO:
            print("==", name)
            if words:
                print("  %-10s %r" % ("Tab", reader.tab_to(words)))
            for key, said in zip(keys, reader.keys(*keys)):
                print("  %-10s %r" % (key, said))
    finally:
        desktop.stop()


# What Orca must say. The dialog's name comes with its own texts, as Orca reads a dialog.
WINDOW = "Sinora - Tervane dialog w = 10^6 Copyright (C) 2026 Tervane."
OPENING = [WINDOW, "R (Ohms) slider 1.0.", "1.0 ohms; Z 1.0 ohms, phase 0.0 degrees."]

# The plot's description with R = 10, L = C = 1: the source, the scale, then the traces shown.
VIN_V = "V (in): peak 1.0 volts, the source."
IIN_V = "I (in): peak 0.1 amperes, in phase with the source."
VR_V = "V(R): peak 1.0 volts, in phase with the source."
VL_V = "V(L): peak 0.1 volts, leads the source by 90.0 degrees."
VC_V = "V(C): peak 0.1 volts, lags the source by 90.0 degrees."
CONSTANT_I = ("Constant I source, scale x1. V (in): peak 10.0 volts, in phase with the source. I (in): peak 1.0 "
              "amperes, the source. V(R): peak 10.0 volts, in phase with the source. V(L): peak 1.0 volts, leads the "
              "source by 90.0 degrees. V(C): peak 1.0 volts, lags the source by 90.0 degrees.")


def plot(source_and_scale, *traces):
    return "notification " + source_and_scale + " " + " ".join(traces)


# Per step of SCENARIO, per key (the Tab that reaches the step's control first), the utterances.
# A readout is heard with its whole value ("1.0."; Qt 6.4's own interface for line edits handed
# Orca the line without its last character, "1.").
EXPECTED = [
    [["L (uH) slider 1.0.", "1.0 microhenries; Z 1.0 ohms, phase 0.0 degrees."],
     ["C (uF) slider 1.0.", "1.0 microfarads; Z 1.0 ohms, phase 0.0 degrees."],
     ["V (in) check box checked."], ["I (in) check box checked."], ["V(R) check box checked."],
     ["V(L) check box checked."], ["V(C) check box checked."],
     ["R (Ohms) read only text.", "1.0."], ["L (uH) read only text.", "1.0."], ["C (uF) read only text.", "1.0."],
     ["Z (Ohms) read only text.", "1.0."], ["Phase (Degrees) read only text.", "0.0."],
     ["Input.", "Constant V.", "selected radio button"],
     ["About Sinora... push button."], ["Close push button."],
     ["Scale.", "x1.", "selected radio button"],
     ["R (Ohms) slider 1.0.", "1.0 ohms; Z 1.0 ohms, phase 0.0 degrees."]],
    # Right twice (the second step leaves the shown value as it was, so only Z and the phase are
    # new), Page Up, End.
    [["1.0", "notification Z 1.0 ohms, phase 0.0 degrees."],
     ["notification Z 1.0 ohms, phase 0.0 degrees."],
     ["1.3", "notification Z 1.3 ohms, phase 0.0 degrees."],
     ["10.0", "notification Z 10.0 ohms, phase 0.0 degrees."]],
    [["V(L) check box checked."],
     ["not checked", plot("Constant V source, scale x1.", VIN_V, IIN_V, VR_V, VC_V)],
     ["checked", plot("Constant V source, scale x1.", VIN_V, IIN_V, VR_V, VL_V, VC_V)]],
    [["Input.", "Constant V.", "selected radio button"],
     ["Input.", "Constant I.", "selected radio button", "notification " + CONSTANT_I],
     ["Input.", "Constant V.", "selected radio button", plot("Constant V source, scale x1.", VIN_V, IIN_V, VR_V, VL_V, VC_V)]],
    [["Scale.", "x1.", "selected radio button"],
     ["Scale.", "x10.", "selected radio button", plot("Constant V source, scale x10.", VIN_V, IIN_V, VR_V, VL_V, VC_V)],
     ["Scale.", "x1.", "selected radio button", plot("Constant V source, scale x1.", VIN_V, IIN_V, VR_V, VL_V, VC_V)]],
    [["About Sinora... push button."],
     ["About Sinora dialog Copyright (C) 2026 Tervane.", "OK push button."],
     [WINDOW, "About Sinora... push button."]],
]


# Sessions started before a desktop that does not answer in time fails the test.
SESSION_ATTEMPTS = 3


def hear_the_scenario():
    """Starts a desktop with Orca and the program and goes through SCENARIO; returns what Orca said
    when the program opened, and for each step what it said after each key."""
    desktop = OrcaDesktop()
    try:
        reader = Reader(desktop)
        steps = [([reader.tab_to(words)] if words else []) + reader.keys(*keys) for _, words, keys in SCENARIO]
        return reader.opening, steps
    finally:
        desktop.stop()


class TestWhatOrcaSays(unittest.TestCase):
    """One user's session, step by step as in SCENARIO, compared with what each key must bring."""

    def test_each_control_and_each_result_is_heard_once(self):
        for attempt in range(1, SESSION_ATTEMPTS + 1):
            try:
                opening, steps = hear_the_scenario()
                break
            except DesktopTimeout as error:
                if attempt == SESSION_ATTEMPTS:
                    raise
                print("starting the desktop afresh:", error, file=sys.stderr)
        self.assertEqual(opening, OPENING)
        for (name, _, _), said, expected in zip(SCENARIO, steps, EXPECTED):
            self.assertEqual(len(said), len(expected), name)
            for index, (heard, wanted) in enumerate(zip(said, expected)):
                with self.subTest(step=name, key=index):
                    self.assertEqual(heard, wanted)
                    self.assertEqual(len(set(heard)), len(heard), "something said twice")


if __name__ == "__main__":
    if RECORD:
        record()
    else:
        unittest.main(argv=[sys.argv[0], "-v"])

"""The page in Debian's Chromium on a desktop of the tests' own (tests/ui/desktop_session.py), read
through the accessibility bus as a screen reader reads it, and what the native engine says for the
same state (composite_reference), which the page's texts are compared with.

The environment gives the page's folder (SINORA_PAGE), the reference tool (SINORA_REFERENCE),
Chromium (SINORA_CHROMIUM), the front model's data as the page gets it (SINORA_MODEL: model.js, which
the page holds inside its one file and the native build keeps on its own as well) and Node.js
(SINORA_NODE), which reads that data.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "ui"))
from atspi_reader import descendants  # noqa: E402

PAGE = os.environ.get("SINORA_PAGE", "")
REFERENCE = os.environ.get("SINORA_REFERENCE", "")
MODEL_SCRIPT = os.environ.get("SINORA_MODEL", "")
CHROMIUM = os.environ.get("SINORA_CHROMIUM", "/usr/bin/chromium")
NODE = os.environ.get("SINORA_NODE", "node")

# The plot's size in CSS pixels at the design's layout, which the window of start() shows at ratio 1.
PLOT_SIZE = (371, 220)


def load_model():
    """The front model's data, as the page's script gets it."""
    with open(MODEL_SCRIPT) as source:
        script = source.read() + "\nprocess.stdout.write(JSON.stringify(kModel));\n"
    return json.loads(subprocess.run([NODE, "-e", script], check=True, capture_output=True, text=True).stdout)


MODEL = load_model() if MODEL_SCRIPT else None


def start_state():
    return {
        "positions": [slider["start"] for slider in MODEL["sliders"]],
        "mode": "V" if MODEL["start"]["constantV"] else "I",
        "shown": [MODEL["start"]["shown"]] * len(MODEL["traces"]),
        "fullScale": next(s["fullScale"] for s in MODEL["scales"] if s["id"] == MODEL["start"]["scaleId"]),
    }


def reference(state):
    """What the native engine shows and says for the state: readouts, value texts, the results
    sentence and the plot's description."""
    argv = [REFERENCE, str(PLOT_SIZE[0]), str(PLOT_SIZE[1]), "1", *map(str, state["positions"]), state["mode"],
            "".join("1" if shown else "0" for shown in state["shown"]), repr(state["fullScale"])]
    output = subprocess.run(argv, check=True, capture_output=True).stdout
    return json.loads(output[:output.index(b"\n")])


def start_chromium(session):
    """Starts Chromium on the page, with its accessibility on from the start, in a window of the
    page's own (no toolbar to take the keys) that fits the design's layout; returns the process and its profile folder (remove it after stopping)."""
    profile = tempfile.mkdtemp(prefix="sinora-chromium-")
    # --test-type keeps the bar that warns of --no-sandbox (which root needs) out of the window.
    argv = [CHROMIUM, "--force-renderer-accessibility", "--no-sandbox", "--test-type", "--disable-gpu", "--disable-quic",
            "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--password-store=basic", "--use-mock-keychain",
            "--user-data-dir=" + profile, "--window-position=0,0", "--window-size=1000,740", "--start-maximized",
            "--app=file://" + os.path.join(os.path.abspath(PAGE), "index.html")]
    process = session.start(argv, env=dict(session.env, GTK_USE_PORTAL="0", ACCESSIBILITY_ENABLED="1"), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    return process, profile


def stop_chromium(process, profile):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    shutil.rmtree(profile, ignore_errors=True)


def attributes(node):
    """The object's attributes (Chromium's "valuetext" among them) as a dictionary."""
    pairs = {}
    for attribute in node.getAttributes() or []:
        name, _, value = attribute.partition(":")
        pairs[name] = value
    return pairs


def find_document(pyatspi, pump, title, timeout=30.0):
    """The page's document on the accessibility bus once its window is ready."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None or "chrom" not in (app.name or "").lower():
                continue
            for node in descendants(app):
                if node.getRoleName() == "document web" and node.name == title:
                    return node
        pump(0.3)
    raise RuntimeError("the page did not appear on the accessibility bus")

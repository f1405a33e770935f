#!/usr/bin/python3
"""Debian's Orca, started as /usr/bin/orca starts it, for a test.

Three things differ from /usr/bin/orca, none of them in what Orca hears or says:
- its process is named sinora-orca: /usr/bin/orca refuses to start beside another Orca of the same
  user, and with --replace kills every one, which on a machine running several tests at once would
  stop or be stopped by another test's reader;
- its debug log is written line by line, so that the test sees each utterance as Orca says it;
- braille is off (no display is there, and looking for one costs half a second per focus change)
  and the keys are not echoed (the test wants what the program says, not what the user typed).

Usage: orca_client.py DEBUG_LOG PREFS_DIR
"""

import ctypes
import sys


def main():
    debug_log, prefs_dir = sys.argv[1:3]
    libc = ctypes.CDLL("libc.so.6")
    pr_set_name = 15
    libc.prctl(pr_set_name, ctypes.c_char_p(b"sinora-orca"), 0, 0, 0)
    sys.argv[0] = "sinora-orca"

    from orca import debug
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(debug_log, "w", buffering=1)

    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(prefs_dir, {"enableBraille": False, "enableBrailleMonitor": False, "enableKeyEcho": False})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())

"""A desktop of the tests' own: an X server, a D-Bus session bus and the accessibility bus, and on
request a window manager, a speech server and a screen reader. Everything it starts runs in a
process group of its own and is stopped by stop(), also when starting fails half-way."""

import os
import signal
import subprocess


class Session:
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
            # What the process group's leader started and left behind goes too.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass

"""A desktop without a desktop: Xvfb, a private D-Bus session, the AT-SPI
bus, Orca and the program, each started here and ended here again.

Nothing is shared with the caller's session: HOME, XDG_RUNTIME_DIR,
XDG_CONFIG_HOME and the session bus are fresh, GSettings lives in memory.
"""

import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))

# Orca's log line of one utterance: "SPEECH OUTPUT: 'text'", then a voice
# name or, for an echoed key, the voice settings.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(?P<text>.*)'(?: voice=\w+)?(?: \{.*\})?\s*$", re.S)


class SetupError(Exception):
    pass


def wait_for(what, test, timeout, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        result = test()
        if result:
            return result
        if time.monotonic() >= deadline:
            raise SetupError(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)


class Speech:
    """What Orca has said so far, read from the file its customization writes."""

    def __init__(self, path):
        self.path = path
        self.utterances = []
        self._pending = ""
        self._offset = 0

    def poll(self):
        try:
            with open(self.path, encoding="utf-8") as f:
                f.seek(self._offset)
                chunk = f.read()
                self._offset = f.tell()
        except FileNotFoundError:
            return self.utterances
        self._pending += chunk
        *lines, self._pending = self._pending.split("\n")
        for line in lines:
            if line:
                match = UTTERANCE.match(json.loads(line))
                if match:
                    self.utterances.append(match.group("text"))
        return self.utterances


class Session:
    def __init__(self, program, out_dir, screen="1024x768x24"):
        self.program = program
        self.out_dir = out_dir
        self.screen = screen
        self.processes = []  # (name, Popen), in the order started
        self.logs = {}  # name: where its output goes
        self.root = tempfile.mkdtemp(prefix="stoikon-orca-")
        self.env = None
        self.orca_log = os.path.join(out_dir, "orca-debug.log")
        self.speech = Speech(os.path.join(self.root, "speech.jsonl"))

    def _dir(self, name, mode=0o755):
        path = os.path.join(self.root, name)
        os.makedirs(path, mode=mode)
        os.chmod(path, mode)
        return path

    def _start(self, name, argv, env=None, **kwargs):
        self.logs[name] = os.path.join(self.out_dir, f"{name}.log")
        with open(self.logs[name], "w") as log:
            # Each in a process group of its own, so that whatever it spawns ends with it.
            process = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL, stdout=log,
                                       stderr=subprocess.STDOUT, start_new_session=True, **kwargs)
        self.processes.append((name, process))
        return process

    @staticmethod
    def _running(process):
        # Asks without reaping: while the leader is not reaped its id, and so
        # its group's, cannot be taken by another process.
        return os.waitid(os.P_PID, process.pid, os.WEXITED | os.WNOWAIT | os.WNOHANG) is None

    def _alive(self, name, process):
        if not self._running(process):
            raise SetupError(f"{name} has exited; see {self.logs[name]}")

    def start(self):
        os.makedirs(self.out_dir, exist_ok=True)
        runtime = self._dir("runtime", 0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "LANG": "C.UTF-8",
            "HOME": self._dir("home"),
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": self._dir("config"),
            "XDG_DATA_HOME": self._dir("data"),
            "XDG_CACHE_HOME": self._dir("cache"),
            "GSETTINGS_BACKEND": "memory",
            "STOIKON_SPEECH_LOG": self.speech.path,
        }
        self._start_x()
        self._start_session_bus(runtime)
        self._start_accessibility_bus()
        self._start_orca()
        self._start_program()

    def _start_x(self):
        read_end, write_end = os.pipe()
        x = self._start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen, "-nolisten", "tcp",
                                 "-noreset"], pass_fds=(write_end,))
        os.close(write_end)
        # Xvfb writes the number of the free display it took once it accepts clients.
        with os.fdopen(read_end) as numbers:
            display = numbers.readline().strip()
        if not display:
            self._alive("xvfb", x)
            raise SetupError("Xvfb gave no display number")
        self.env["DISPLAY"] = ":" + display

    def _start_session_bus(self, runtime):
        socket = os.path.join(runtime, "session-bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + socket
        bus = self._start("dbus", ["dbus-daemon", "--session", "--nofork", "--address=" + self.env["DBUS_SESSION_BUS_ADDRESS"]])
        wait_for("the session bus", lambda: self._alive("dbus", bus) or self._call(
            "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.GetId"), 10)

    def _start_accessibility_bus(self):
        launcher = self._start("at-spi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_for("org.a11y.Bus on the session bus", lambda: self._alive("at-spi", launcher) or self._call(
            "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.GetNameOwner",
            "string:org.a11y.Bus"), 10)
        address = self._call("--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")
        if not address:
            raise SetupError("org.a11y.Bus gave no address")
        wait_for("the AT-SPI registry", lambda: self._call(
            "--dest=org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root", "org.freedesktop.DBus.Peer.Ping",
            bus=address), 10)

    def _call(self, *args, bus=None):
        """One D-Bus call with dbus-send: its reply, or None when it failed."""
        where = "--bus=" + bus if bus else "--session"
        result = subprocess.run(["dbus-send", where, "--print-reply=literal", *args], env=self.env,
                                capture_output=True, text=True, timeout=10)
        return (result.stdout.strip() or "ok") if result.returncode == 0 else None

    def _start_orca(self):
        prefs = self._dir("orca-prefs")
        shutil.copy(os.path.join(HERE, "orca-customizations.py"), prefs)
        orca = self._start("orca", ["orca", "--debug-file=" + self.orca_log, "-u", prefs, "-d", "braille"])
        wait_for("Orca to say \"Screen reader on.\"", lambda: self._alive("orca", orca) or any(
            "Screen reader on." in u for u in self.speech.poll()), 30)

    def _start_program(self):
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.program_process = self._start("stoikon", [self.program], env=env)

    def check_program(self):
        self._alive("stoikon", self.program_process)

    def orca_log_tail(self, lines=40):
        try:
            with open(self.orca_log, errors="replace") as f:
                return "".join(f.readlines()[-lines:])
        except FileNotFoundError:
            return "(no Orca debug file)\n"

    def accessible_tree(self):
        """What a reader finds in the program now, for a failure report."""
        tool = os.path.join(HERE, "..", "read-accessible-tree.py")
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        try:
            result = subprocess.run(["/usr/bin/python3", tool, "--wait", "3"], env=env, capture_output=True, text=True,
                                    timeout=30)
            return result.stdout + result.stderr
        except (OSError, subprocess.TimeoutExpired) as error:
            return f"(could not read the accessible tree: {error})\n"

    def stop(self):
        """Ends everything started, the last started first, also half-started runs."""
        for name, process in reversed(self.processes):
            if self._running(process):
                os.killpg(process.pid, signal.SIGTERM)
        deadline = time.monotonic() + 5
        for name, process in reversed(self.processes):
            wait_for(f"{name} to end", lambda: not self._running(process) or time.monotonic() > deadline, 10)
            # Its group may hold children that outlive their leader.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()
        self.processes = []
        shutil.rmtree(self.root, ignore_errors=True)

"""A display of its own with a real pointer, for driving the real game from outside.

Nothing here waits for a fixed time and hopes: every wait is for something that can be seen.
"""

import json
import mmap
import os
import signal
import struct
import subprocess
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 1136, 640
PATIENCE_SECONDS = 90

# Points of the window, in pixels, each on a plain part of its button.
START = (490, 400)
PAUSE = (8, 30)
BACK = (46, 26)
PLAY_FIRST_PACK = (130, 505)
MOVES_COUNTER = (760, 10, 960, 60)


class Failure(Exception):
    pass


def wait_for(condition, seconds=PATIENCE_SECONDS, interval=0.02):
    """Tells whether the condition came to hold in time."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(interval)
    return True


def is_teal(r, g, b):
    return r < 110 and g > 130 and b > 130 and abs(g - b) < 30


def is_sky_blue(r, g, b):
    return r < 170 and g > 170 and b > 215


def is_leaf_green(r, g, b):
    return g > 210 and r < g - 20 and b < g - 30


def is_coral(r, g, b):
    return r > 215 and g < 160 and b < 160


def is_gold(r, g, b):
    return r > 230 and g > 160 and b < 170


class Desktop:
    """An X server, by default just the size of the game's window, and a home for a player who is
    new."""

    def __init__(self, width=WIDTH, height=HEIGHT):
        self.width, self.height = width, height

    def __enter__(self):
        self._scratch = tempfile.TemporaryDirectory()
        self.home = Path(self._scratch.name)
        (self.home / "tmp").mkdir()
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{self.width}x{self.height}x24", "-fbdir", self.home,
             "-noreset", "-nocursor", "-nolisten", "tcp"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment = {
            "PATH": os.environ["PATH"], "HOME": str(self.home), "TMPDIR": str(self.home / "tmp"),
            "DISPLAY": ":" + self._server.stdout.readline().strip(), "ALSOFT_DRIVERS": "null"}
        with open(self.home / "Xvfb_screen0", "rb") as file:
            self._screen = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
        self.process = None
        return self

    def __exit__(self, *_):
        for process in filter(None, (self.process, self._server)):
            process.terminate() if process is self._server else process.kill()
            process.wait()
        self._scratch.cleanup()

    # The program

    def launch(self, program, *arguments, **variables):
        """As from the desktop's menu: the output goes to a log, not to a terminal."""
        with open(self.home / "log", "w") as log:
            self.process = subprocess.Popen([program, *map(str, arguments)], cwd=self.home,
                                            env={**self.environment, **variables},
                                            stdout=log, stderr=log)

    def start_together(self, program, logs, **variables):
        """One copy for each log, all let go at the same instant."""
        gate, opener = os.pipe()
        copies = []
        for path in logs:
            with open(path, "w") as log:
                copies.append(subprocess.Popen(
                    ["sh", "-c", 'read _; exec "$0" </dev/null', program], stdin=gate,
                    cwd=self.home, env={**self.environment, **variables}, stdout=log, stderr=log))
        os.close(gate)
        os.close(opener)
        return copies

    def launch_twice(self, program):
        """As a double click on the launcher. The copy that goes on is the game; of the other,
        gives the exit status and what it printed."""
        logs = [self.home / f"log-{number}" for number in range(2)]
        copies = self.start_together(program, logs)
        if not wait_for(lambda: any(copy.poll() is not None for copy in copies)):
            self.process, _ = copies
            return "still running", ""
        other = next(number for number, copy in enumerate(copies) if copy.poll() is not None)
        self.process = copies[1 - other]
        os.replace(logs[1 - other], self.home / "log")
        return copies[other].returncode, logs[other].read_text()

    def run_another(self, program):
        """A second copy beside the first, to its end: its exit status and what it printed."""
        try:
            run = subprocess.run([program], cwd=self.home, env=self.environment,
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                 timeout=PATIENCE_SECONDS)
        except subprocess.TimeoutExpired as late:
            return "still running", (late.output or b"").decode()
        return run.returncode, run.stdout

    def kill(self):
        """As a crash would end the game. It leaves its temporary files behind, for the next start
        to clear."""
        self.process.kill()
        self.process.wait(PATIENCE_SECONDS)
        self.process = None
        self.check(any((self.home / "tmp").iterdir()), "the killed copy's temporary files")

    def close(self, how=signal.SIGTERM):
        self.process.send_signal(how)
        self.await_exit()

    def await_exit(self, expected_status=0):
        status = self.process.wait(PATIENCE_SECONDS)
        self.process = None
        self.check(status == expected_status, f"an exit status of {expected_status}, not {status}")
        self.check("stack traceback" not in self.log(), "no unhandled error")
        self.check(not any((self.home / "tmp").iterdir()), "no temporary files left behind")
        self.expect("the window to go", self.is_blank)

    def descriptors_open_to_programs(self):
        """What the game holds open that a program it starts would be given, beside the standard
        three, as "number: what"."""
        closed_on_exec = 0o2000000
        process = Path(f"/proc/{self.process.pid}")
        held = []
        for descriptor in (process / "fd").iterdir():
            try:
                info = (process / "fdinfo" / descriptor.name).read_text()
                what = os.readlink(descriptor)
            except FileNotFoundError:  # closed meanwhile
                continue
            flags = next(int(line.split()[1], 8) for line in info.splitlines()
                         if line.startswith("flags:"))
            if int(descriptor.name) > 2 and not flags & closed_on_exec:
                held.append(f"{descriptor.name}: {what}")
        return held

    def log(self):
        return (self.home / "log").read_text()

    def document(self, name):
        return self.home / ".local/share/tovalo" / name

    def documents(self):
        """Each entry's name, with the bytes and time of change of a file."""
        return {path.name: (path.read_bytes(), path.stat().st_mtime_ns) if path.is_file() else None
                for path in self.document("").iterdir()}

    def settings(self):
        return json.loads(self.document("KWSettingsFile.json").read_text())

    # Looking

    def area(self, left, top, right, bottom):
        header_size, = struct.unpack_from(">I", self._screen, 0)
        colour_count, = struct.unpack_from(">I", self._screen, 76)
        origin = header_size + 12 * colour_count
        return b"".join(self._screen[origin + 4 * (y * self.width + left):origin + 4 * (y * self.width + right)]
                        for y in range(top, bottom))

    def colour(self, point):
        x, y = point
        blue, green, red, _ = self.area(x, y, x + 1, y + 1)
        return red, green, blue

    def shows(self, point, is_colour):
        return is_colour(*self.colour(point))

    def is_blank(self):
        return self.colour((self.width // 2, self.height // 2)) == (0, 0, 0)

    def check(self, holds, what):
        if not holds:
            raise Failure(f"Expected {what}. The game printed:\n{self.log()}")

    def expect(self, what, condition):
        self.check(wait_for(condition), what)

    def expect_colour(self, what, point, is_colour):
        """Also waits until the colour holds still, as it does once a fade is over."""
        def is_steady():
            before = self.colour(point)
            return is_colour(*before) and not wait_for(lambda: self.colour(point) != before, 0.3)

        self.expect(what, is_steady)

    # Touching

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True,
                              stdout=subprocess.PIPE, text=True).stdout

    def windows(self, title):
        """The ids of the windows of that title, which may be none."""
        search = subprocess.run(["xdotool", "search", "--name", f"^{title}$"],
                                env=self.environment, stdout=subprocess.PIPE, text=True)
        return search.stdout.split()

    def drag(self, start, end):
        self.xdotool("mousemove", *start, "mousedown", 1, "mousemove", *end, "mouseup", 1)

    def repeat_until(self, what, action, condition, seconds=10):
        """A screen takes no touches while it comes in, so a player sometimes has to try again."""
        def has_worked():
            action()
            return wait_for(condition, seconds)

        self.expect(what, has_worked)

    def press(self, what, point, is_colour):
        """Presses a button that leads away from its screen."""
        self.expect_colour(what, point, is_colour)
        self.repeat_until(f"{what} to lead on", lambda: self.drag(point, point),
                          lambda: not self.shows(point, is_colour))

    def open_first_pack(self):
        """From the home screen of a player who has seen the tutorial."""
        self.press("START", START, is_sky_blue)
        self.press("the first pack's Play", PLAY_FIRST_PACK, is_leaf_green)
        self.expect_colour("the levels", BACK, is_teal)

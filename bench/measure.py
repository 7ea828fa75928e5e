#!/usr/bin/env python3
"""Measures the real game in a real window, beside a bare window with the same renderer.

    bench/measure.py build/release
"""

import json
import sys
import time
from pathlib import Path
from statistics import median

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests/window"))
from desktop import PAUSE, Desktop, is_teal, wait_for

LAUNCHES = 11
SECONDS_TO_SETTLE = 2
SECONDS_IDLE = 10
FIRST_LEVEL = (246, 170)


def status_field(pid, name):
    lines = Path(f"/proc/{pid}/status").read_text().splitlines()
    return next(int(line.split()[1]) for line in lines if line.startswith(name + ":"))


def cpu_seconds(pid):
    tasks = Path(f"/proc/{pid}/task").iterdir()
    return sum(int((task / "schedstat").read_text().split()[0]) for task in tasks) / 1e9


def launch_cost(desktop, program):
    """Milliseconds until a picture is on the screen, and megabytes resident a little later."""
    start = time.monotonic()
    desktop.launch(program)
    desktop.check(wait_for(lambda: not desktop.is_blank(), interval=0.001), "a picture")
    milliseconds = (time.monotonic() - start) * 1000
    time.sleep(SECONDS_TO_SETTLE)
    megabytes = status_field(desktop.process.pid, "VmRSS") / 1024
    desktop.close()
    return milliseconds, megabytes


def idle_cost(desktop, game, has_music):
    """Percent of a core on an untouched board, and how often the thread that draws woke."""
    settings = desktop.settings() | {"firstPlay": False, "kKWBgmEnabled": has_music}
    desktop.document("KWSettingsFile.json").write_text(json.dumps(settings))
    desktop.launch(game)
    desktop.open_first_pack()
    desktop.repeat_until("the board", lambda: desktop.drag(FIRST_LEVEL, FIRST_LEVEL),
                         lambda: desktop.shows(PAUSE, is_teal))
    time.sleep(3 * SECONDS_TO_SETTLE)

    pid = desktop.process.pid
    cpu, wakes = cpu_seconds(pid), status_field(pid, "voluntary_ctxt_switches")
    time.sleep(SECONDS_IDLE)
    cpu, wakes = cpu_seconds(pid) - cpu, status_field(pid, "voluntary_ctxt_switches") - wakes
    desktop.close()
    return f"{100 * cpu / SECONDS_IDLE:.2f} % of a core, {wakes} wake-ups of the main thread"


def main():
    build = Path(sys.argv[1]).resolve()
    game, bare = build / "tovalo", build / "bare_window"
    with Desktop() as desktop:
        # In turns, so that whatever else the machine is doing weighs on both alike.
        costs = [launch_cost(desktop, bare) + launch_cost(desktop, game) for _ in range(LAUNCHES)]
        bare_time, bare_memory, game_time, game_memory = map(median, zip(*costs))
        print(f"First picture: {game_time:.0f} ms against {bare_time:.0f} ms,",
              f"{game_time / bare_time:.2f} times")
        print(f"Memory at home: {game_memory:.0f} MB against {bare_memory:.0f} MB,",
              f"{game_memory - bare_memory:.0f} MB more")
        print("Untouched board, music on:", idle_cost(desktop, game, True))
        print("Untouched board, music off:", idle_cost(desktop, game, False))


if __name__ == "__main__":
    main()

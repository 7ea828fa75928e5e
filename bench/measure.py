#!/usr/bin/env python3
"""Measures the real game in a real window, beside a bare window with the same renderer.

    bench/measure.py build/release [--screens | --large]

With --screens it measures only the animated screens, with --large only the first picture of the
window at 4 pixels a unit, on a screen that holds it.
"""

import json
import sys
import time
from pathlib import Path
from statistics import median

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests/window"))
from desktop import (PAUSE, PLAY_FIRST_PACK, START, Desktop, is_leaf_green, is_sky_blue, is_teal,
                     wait_for)
from journey import NEXT_PAGE, play_level

LAUNCHES = 11
SECONDS_TO_SETTLE = 2
SECONDS_IDLE = 10
SECONDS_ANIMATED = 10
FIRST_LEVEL = (246, 170)
LARGE_SCREEN = (2560, 1440)
LARGE_WINDOW = (2272, 1280)


def status_field(pid, name):
    lines = Path(f"/proc/{pid}/status").read_text().splitlines()
    return next(int(line.split()[1]) for line in lines if line.startswith(name + ":"))


def cpu_seconds(pid):
    tasks = Path(f"/proc/{pid}/task").iterdir()
    return sum(int((task / "schedstat").read_text().split()[0]) for task in tasks) / 1e9


def launch_cost(desktop, program, *arguments):
    """Milliseconds until a picture is on the screen, and megabytes resident a little later."""
    start = time.monotonic()
    desktop.launch(program, *arguments)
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


def busy_cost(desktop):
    """Percent of a core that the program takes while its screen animates untouched."""
    time.sleep(SECONDS_TO_SETTLE)
    pid = desktop.process.pid
    cpu = cpu_seconds(pid)
    time.sleep(SECONDS_ANIMATED)
    return 100 * (cpu_seconds(pid) - cpu) / SECONDS_ANIMATED


def bare_redrawing_cost(desktop, program):
    desktop.launch(program)
    desktop.check(wait_for(lambda: not desktop.is_blank(), interval=0.001), "a picture")
    cost = busy_cost(desktop)
    desktop.close()
    return cost


def screen_costs(desktop, game, bare):
    """The screens that animate while a new player watches, each after a turn of the bare window
    that redraws all of itself every frame."""
    costs, bare_costs = {}, []

    def measure(name):
        costs[name] = busy_cost(desktop)

    bare_costs.append(bare_redrawing_cost(desktop, bare))
    desktop.launch(game)
    desktop.expect_colour("the home screen", START, is_sky_blue)
    measure("Home screen")
    desktop.press("START", START, is_sky_blue)
    desktop.expect_colour("the tutorial", NEXT_PAGE, is_teal)
    measure("Tutorial")
    desktop.repeat_until("the tutorial to lead to the guided level",
                         lambda: desktop.drag(NEXT_PAGE, NEXT_PAGE),
                         lambda: desktop.shows(PAUSE, is_teal), seconds=1)
    play_level(desktop, 1)
    measure("Level complete")
    desktop.close()

    bare_costs.append(bare_redrawing_cost(desktop, bare))
    desktop.launch(game)
    desktop.press("START", START, is_sky_blue)
    desktop.expect_colour("pack selection", PLAY_FIRST_PACK, is_leaf_green)
    measure("Pack selection")
    desktop.close()
    bare_costs.append(bare_redrawing_cost(desktop, bare))
    return costs, median(bare_costs)


def first_pictures(desktop, game, bare, *bare_size):
    """Medians of launches in turns, so that whatever else the machine is doing weighs on both
    alike."""
    costs = [launch_cost(desktop, bare, *bare_size) + launch_cost(desktop, game)
             for _ in range(LAUNCHES)]
    bare_time, bare_memory, game_time, game_memory = map(median, zip(*costs))
    print(f"First picture: {game_time:.0f} ms against {bare_time:.0f} ms,",
          f"{game_time / bare_time:.2f} times")
    print(f"Memory at home: {game_memory:.0f} MB against {bare_memory:.0f} MB,",
          f"{game_memory - bare_memory:.0f} MB more")


def large_window(game, bare):
    with Desktop(*LARGE_SCREEN) as desktop:
        desktop.launch(game)
        # The game is drawn twice as large in the window, which is centred on the screen.
        desktop.expect_colour("the home screen", [2 * point for point in START], is_sky_blue)
        place, size, _ = desktop.window_geometry()
        desktop.close()
        width, height = LARGE_WINDOW
        centred = tuple((screen - side) // 2 for screen, side in zip(LARGE_SCREEN, LARGE_WINDOW))
        desktop.check(size == LARGE_WINDOW and place == centred,
                      f"the large window, not {size} at {place}")
        print(f"A window of {width} x {height} on a screen of {LARGE_SCREEN[0]} x {LARGE_SCREEN[1]}:")
        first_pictures(desktop, game, bare, width, height)


def main():
    build = Path(sys.argv[1]).resolve()
    game, bare = build / "tovalo", build / "bare_window"
    if "--large" in sys.argv:
        return large_window(game, bare)
    with Desktop() as desktop:
        costs, bare_cost = screen_costs(desktop, game, build / "bare_redrawing_window")
        print(f"A bare window redrawing 60 times a second: {bare_cost:.0f} % of a core")
        for name, cost in costs.items():
            print(f"{name}: {cost:.0f} % of a core, {cost / bare_cost:.2f} times the bare window")
    if "--screens" in sys.argv:
        return
    with Desktop() as desktop:
        first_pictures(desktop, game, bare)
        print("Untouched board, music on:", idle_cost(desktop, game, True))
        print("Untouched board, music off:", idle_cost(desktop, game, False))
    large_window(game, bare)


if __name__ == "__main__":
    main()

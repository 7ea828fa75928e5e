#!/usr/bin/env python3
"""Plays the real game in a real window as a new player would, and finds the stars still there.

    tests/window/journey.py build/release/tovalo [NAME=VALUE ...]

Each NAME=VALUE is set in the game's environment, as a player's setup may have it: for instance
SDL_VIDEO_X11_FORCE_EGL=1, which some players' drivers need, or SDL_VIDEODRIVER=wayland, with which
the game is played as a native client of a Wayland compositor.
"""

import json
import signal
import subprocess
import sys
from pathlib import Path

from desktop import (HEIGHT, MOVES_COUNTER, PAUSE, START, WIDTH, Desktop, Failure, is_coral,
                     is_gold, is_sky_blue, is_teal)

FIRST_PACK = Path(__file__).resolve().parents[2] / "resources/Packs/Pack01"

NEXT_PAGE = (965, 500)
NEXT_LEVEL = (1002, 150)

# A netbook's screen of 1024 x 600 pixels, and points of the window that fits it on plain parts of
# the home screen's START and of the buttons in its two lower corners.
NETBOOK = (1024, 600)
NETBOOK_START = (442, 361)
NETBOOK_CORNERS = [(40, 489), (940, 489)]


def pole(number, count):
    """The row of poles stands in the middle of the window."""
    return round(WIDTH / 2 + (number - (count + 1) / 2) * (WIDTH - 34) / count), HEIGHT - 140


def stars_shown(desktop, level):
    """On the first row of level selection."""
    middle = 246 + (level - 1) * 217
    points = [(middle, 233), (middle - 35, 267), (middle + 35, 267)]
    return sum(desktop.shows(point, is_gold) for point in points)


def play_solution(desktop, level_file, name):
    """Plays the stored solution of the level on the board, move by move."""
    level = json.loads(level_file.read_text())
    poles = len(level["configuration"])
    desktop.expect_colour(f"the board of {name}", PAUSE, is_teal)
    for move in reversed(level["solution"]):
        counter = desktop.area(*MOVES_COUNTER)
        desktop.repeat_until(
            f"the move {move} to count",
            lambda: desktop.drag(pole(move["origin"], poles), pole(move["destination"], poles)),
            lambda: desktop.area(*MOVES_COUNTER) != counter, seconds=20)


def play_level(desktop, number):
    play_solution(desktop, FIRST_PACK / f"Level_{number:02}.json", f"level {number}")
    desktop.expect_colour(f"level {number} to be complete", NEXT_LEVEL, is_coral)


def first_evening(desktop, game):
    desktop.launch(game)
    desktop.expect_colour("the home screen", START, is_sky_blue)
    _, size, title_bar = desktop.window_geometry()
    desktop.check(size == (WIDTH, HEIGHT), f"a window of the usual size, not {size}")
    desktop.check(title_bar >= 20 or not desktop.wayland, f"a title bar, not {title_bar} pixels")
    held = desktop.descriptors_open_to_programs()
    desktop.check(not held, f"nothing held open for the programs that the game starts, not {held}")

    desktop.press("START", START, is_sky_blue)
    desktop.expect_colour("the tutorial", NEXT_PAGE, is_teal)
    desktop.repeat_until("the tutorial to lead to the guided level",
                         lambda: desktop.drag(NEXT_PAGE, NEXT_PAGE),
                         lambda: desktop.shows(PAUSE, is_teal), seconds=1)
    play_level(desktop, 1)
    desktop.press("Next", NEXT_LEVEL, is_coral)
    play_level(desktop, 2)
    desktop.close(signal.SIGTERM)


def second_evening(desktop, game):
    """Started twice by mistake, with a double click and again later, then ended by a crash, before
    the player looks at the stars."""
    status, printed = desktop.launch_twice(game)
    desktop.check(status == 0 and not printed,
                  f"of two copies started at once, one to raise the other and exit, not {status} "
                  f"and {printed!r}")
    desktop.expect_colour("the home screen", START, is_sky_blue)
    before = desktop.documents()
    status, printed = desktop.run_another(game)
    desktop.check(status == 0 and not printed,
                  f"a second copy to raise the first and exit, not {status} and {printed!r}")
    desktop.check(desktop.documents() == before, "the documents as the second copy found them")
    desktop.kill()

    desktop.launch(game)
    desktop.open_first_pack()
    desktop.expect("three stars on levels 1 and 2, and none on 3",
                   lambda: [stars_shown(desktop, level) for level in (1, 2, 3)] == [3, 3, 0])
    desktop.close(signal.SIGINT)

    credits = json.loads(desktop.document("KWCreditsFile.json").read_text())
    desktop.check(credits["kCreditSolutions"] == 3, "the guided level to have cost nothing")


def without_display(desktop, game):
    environment = {name: value for name, value in desktop.environment.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    run = subprocess.run([game], env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         text=True, timeout=60)
    is_clear = run.stdout.startswith("There is no display") and run.stdout.count("\n") == 1
    desktop.check(run.returncode == 1 and is_clear, f"one clear message, not {run.stdout!r}")


def cannot_save(desktop, game):
    """Started from the desktop's menu, the game has no terminal to say why it cannot start."""
    (desktop.home / "file").write_text("")
    desktop.launch(game, XDG_DATA_HOME=str(desktop.home / "file"))
    desktop.expect("a dialog", lambda: desktop.windows("Tovalo"))
    dialog, = desktop.windows("Tovalo")
    first_line = desktop.log().partition("\n")[0]
    desktop.check(first_line.startswith("Cannot save in "), f"one clear line, not {first_line!r}")
    desktop.xdotool("key", "--window", dialog, "Return")
    desktop.await_exit(expected_status=1)


def on_a_netbook(game, setup):
    """The window fits the small screen, and so does every control."""
    with Desktop(*NETBOOK, wayland=is_wayland(setup)) as netbook:
        netbook.environment.update(setup)
        netbook.launch(game)
        netbook.expect_colour("the home screen", NETBOOK_START, is_sky_blue)
        # Weston places the window as it likes.
        place, size = netbook.window_geometry()[:2]
        netbook.check(size == (1024, 577) and (place == (0, 11) or netbook.wayland),
                      f"the window to fill the screen's width, not {size} at {place}")
        for corner in NETBOOK_CORNERS:
            netbook.check(netbook.shows(corner, is_teal), f"a button at {corner}")
        netbook.close()


def is_wayland(setup):
    """Played as a native Wayland client of weston, whose own window on the X server shows it."""
    return setup.get("SDL_VIDEODRIVER") == "wayland"


def main():
    game = Path(sys.argv[1]).resolve()
    setup = dict(word.split("=", 1) for word in sys.argv[2:])
    try:
        with Desktop(wayland=is_wayland(setup)) as desktop:
            desktop.environment.update(setup)
            for chapter in (first_evening, second_evening, without_display, cannot_save):
                chapter(desktop, game)
        on_a_netbook(game, setup)
    except Failure as failure:
        sys.exit(f"The window test failed. {failure}")
    print("A new player finishes two levels in a real window, and keeps the stars.")
    print("A second launch raises the first and touches nothing; after a crash the game starts.")
    print("On a netbook every control is on the screen, and a failure to start shows in a dialog.")
    if setup:
        print("All of it with " + " ".join(sys.argv[2:]) + ".")


if __name__ == "__main__":
    main()

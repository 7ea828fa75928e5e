#!/usr/bin/env python3
"""Starts the game twice at the same instant, as a double click on the launcher does, again and
again, each time for a new player, and tells how the copy that lost the race ended.

    tests/window/double_start.py build/release/tovalo [COUNT]

Every time, one copy should open the window and the other raise it and exit without a word.
"""

import signal
import subprocess
import sys
from collections import Counter
from pathlib import Path

from desktop import Desktop, wait_for

# Long enough for a loaded machine to show a first picture.
PATIENCE_SECONDS = 30


def outcome_of(copy, printed):
    if copy.poll() is None:
        return f"showed the dialog: {printed!r}"
    if copy.returncode == 0 and not printed:
        return "raised the first and exited"
    return f"exited with {copy.returncode}: {printed!r}"


def double_start(desktop, game, data):
    """How the copy that did not become the game ended."""
    logs = [desktop.home / f"log-{number}" for number in range(2)]
    copies = desktop.start_together(game, logs, XDG_DATA_HOME=str(data))
    try:
        def has_ended():
            return any(copy.poll() is not None for copy in copies) or any(
                "already running" in log.read_text() for log in logs)

        if not wait_for(has_ended, PATIENCE_SECONDS):
            return "both still running"
        for copy, log in zip(copies, logs):
            printed = log.read_text().strip()
            if copy.poll() is not None or "already running" in printed:
                return outcome_of(copy, printed)
    finally:
        # A copy that shows the dialog waits for the player, and hears no signal to stop meanwhile.
        for copy, log in zip(copies, logs):
            copy.send_signal(signal.SIGKILL if "already running" in log.read_text() else
                             signal.SIGTERM)
        for copy in copies:
            try:
                copy.wait(PATIENCE_SECONDS)
            except subprocess.TimeoutExpired:
                copy.kill()
                copy.wait()


def main():
    game = Path(sys.argv[1]).resolve()
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    with Desktop() as desktop:
        outcomes = Counter(double_start(desktop, game, desktop.home / f"player-{start}")
                           for start in range(count))
    for outcome, times in outcomes.most_common():
        print(f"{times} of {count}: {outcome}")
    sys.exit(0 if outcomes["raised the first and exited"] == count else 1)


if __name__ == "__main__":
    main()

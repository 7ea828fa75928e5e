#!/usr/bin/env python3
"""Compares screens that hold still with the same screens drawn whole, and counts the pixels that
differ.

    bench/settled.py build/release [--pictures FOLDER] [NAME=VALUE ...]

Pack selection, level selection, the board of the first level and the board after a move, each in
a window of 1136 x 640, 960 x 720 and 1500 x 500 pixels, so with bands above and below or beside.
The window fills the screen from its corner, and each screen is reached by touches from the home
screen; the move is drawn in parts. Once a screen has held still for a second it is read from the
X server's frame buffer; the window is then made another size and given its size back, which draws
the whole frame anew, and the two pictures are compared. A line is printed for each comparison,
and a last one with the sums.

Each NAME=VALUE is set in the game's environment, as in the window journey: for instance
SDL_VIDEO_X11_FORCE_EGL=1, SDL_RENDER_DRIVER=opengles2, or SDL_VIDEODRIVER=wayland, with which the
game is a native client of weston, shown on the X server. There the window is put in weston's
fullscreen over all of its output, and drawn whole by leaving the fullscreen and coming back; the
first size is 1136 x 700, since a window that fits the output exactly opens at that size. With
--pictures the three pictures of each comparison are kept as PNG files in FOLDER: settled, at the
other size, and drawn whole.
"""

import json
import struct
import sys
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests/window"))
from desktop import (BACK, HEIGHT, MOVES_COUNTER, PAUSE, PLAY_FIRST_PACK, START, WIDTH, Desktop,
                     Failure, is_leaf_green, is_sky_blue, is_teal, wait_for)
from journey import FIRST_PACK, is_wayland, pole

SIZES = [(1136, 640), (960, 720), (1500, 500)]
# A window opens as large as fits, so under weston one that fits its output exactly would keep its
# size out of the fullscreen.
WAYLAND_SIZES = [(1136, 700), (960, 720), (1500, 500)]
FIRST_LEVEL = (246, 170)
SECONDS_STILL = 1


def letterboxed(point, size):
    """Where a point of the window at 1136 x 640 lies in a window of `size`: the game is scaled to
    fit and centred between bands."""
    width, height = size
    scale = min(width / WIDTH, height / HEIGHT)
    left, top = (width - round(WIDTH * scale)) // 2, (height - round(HEIGHT * scale)) // 2
    return left + round(point[0] * scale), top + round(point[1] * scale)


def differing_pixels(picture, other):
    """Of two pictures as the X server holds them, four bytes a pixel, the fourth unused."""
    if picture == other:
        return 0
    return sum((one ^ two) & 0xFFFFFF != 0
               for one, two in zip(memoryview(picture).cast("I"), memoryview(other).cast("I")))


def write_png(path, picture, size):
    width, height = size
    rows = bytearray()
    for y in range(height):
        row = picture[4 * width * y:4 * width * (y + 1)]
        rgb = bytearray(3 * width)
        rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
        rows += b"\0" + rgb

    def chunk(kind, data):
        checksum = struct.pack(">I", zlib.crc32(kind + data))
        return struct.pack(">I", len(data)) + kind + data + checksum

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                     chunk(b"IDAT", zlib.compress(bytes(rows))) + chunk(b"IEND", b""))


class Filled(Desktop):
    """A screen just the size of the window, which fills it from its corner: on X it is moved and
    resized there from outside, under weston it is in weston's fullscreen. Weston draws the pointer
    where it was last seen in its output, so there the pointer always leaves by the output's last
    corner, and covers the same few pixels in every picture."""

    def __init__(self, size, setup):
        super().__init__(*size, wayland=is_wayland(setup))
        self.size = size
        self.setup = setup

    def _window_origin(self):
        return 0, 0

    def picture(self):
        return self.area(0, 0, *self.size)

    def rest_pointer(self):
        if self.wayland:
            self.xdotool("mousemove", self.output_width - 1, self.height - 1,
                         "mousemove", self.width - 1, self.height - 1)

    def drag(self, start, end):
        super().drag(start, end)
        self.rest_pointer()

    def key(self, keys):
        """Weston takes keys from the X server while the pointer is over its output."""
        self.xdotool("mousemove", self.output_width // 2, self.height // 2, "key", keys)
        self.rest_pointer()

    def open(self, game):
        # The window's frame is left out under weston: drawn by a plug-in around the window, it
        # moves the window within the fullscreen by its shadow's width every other time.
        self.environment.update(SDL_VIDEO_WAYLAND_ALLOW_LIBDECOR="0", **self.setup)
        self.launch(game)
        if not self.wayland:
            found = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Tovalo$")
            self.window = found.split()[0]
            self.xdotool("windowmove", self.window, 0, 0, "windowsize", self.window, *self.size)
            return
        self.expect("the game's window", lambda: not self.is_blank())
        self.key("super+shift+f")

    def leave_size(self):
        if self.wayland:
            self.key("super+shift+f")
        else:
            width, height = self.size
            self.xdotool("windowsize", self.window, width * 3 // 4, height * 3 // 4)

    def size_back(self):
        if self.wayland:
            self.key("super+shift+f")
        else:
            self.xdotool("windowsize", self.window, *self.size)


def still_picture(desktop):
    """The window's picture once it has held still for a second."""
    pictures = [desktop.picture()]

    def holds_still():
        pictures.append(desktop.picture())
        return not wait_for(lambda: desktop.picture() != pictures[-1], SECONDS_STILL, interval=0.05)

    desktop.expect("the window to hold still", holds_still)
    return pictures[-1]


def compare(desktop, screen, pictures):
    """The pixels of the settled screen that differ once the window was drawn whole."""
    settled = still_picture(desktop)
    desktop.leave_size()
    desktop.expect("the window to change size", lambda: desktop.picture() != settled)
    other = still_picture(desktop)
    desktop.size_back()
    desktop.expect("the window to be drawn again", lambda: desktop.picture() != other)
    redrawn = still_picture(desktop)
    desktop.check(desktop.process.poll() is None, "the game to be running still")
    width, height = desktop.size
    if pictures:
        name = f"{screen.lower().replace(' ', '-')}-{width}x{height}"
        for kind, picture in (("settled", settled), ("other-size", other), ("redrawn", redrawn)):
            write_png(pictures / f"{name}-{kind}.png", picture, desktop.size)
    count = differing_pixels(settled, redrawn)
    print(f"{screen}, {width} x {height}: {count} pixels differ", flush=True)
    return count


def visit(desktop, game, pictures):
    """Each screen compared once it has come in: how many pixels differed in each."""
    def at(point):
        return letterboxed(point, desktop.size)

    # A player who has seen the tutorial goes from START straight to pack selection.
    desktop.document("").mkdir(parents=True)
    desktop.document("KWSettingsFile.json").write_text('{"firstPlay": false}')
    desktop.open(game)
    desktop.press("START", at(START), is_sky_blue)
    desktop.expect_colour("pack selection", at(PLAY_FIRST_PACK), is_leaf_green)
    differing = [compare(desktop, "Pack selection", pictures)]
    desktop.press("the first pack's Play", at(PLAY_FIRST_PACK), is_leaf_green)
    desktop.expect_colour("level selection", at(BACK), is_teal)
    differing.append(compare(desktop, "Level selection", pictures))
    desktop.repeat_until("the board", lambda: desktop.drag(at(FIRST_LEVEL), at(FIRST_LEVEL)),
                         lambda: desktop.shows(at(PAUSE), is_teal))
    desktop.expect_colour("the board", at(PAUSE), is_teal)
    differing.append(compare(desktop, "First level", pictures))
    level = json.loads((FIRST_PACK / "Level_01.json").read_text())
    move, poles = level["solution"][-1], len(level["configuration"])
    counter = (*at(MOVES_COUNTER[:2]), *at(MOVES_COUNTER[2:]))
    before = desktop.area(*counter)
    desktop.repeat_until(
        "the first move to count",
        lambda: desktop.drag(at(pole(move["origin"], poles)), at(pole(move["destination"], poles))),
        lambda: desktop.area(*counter) != before, seconds=20)
    differing.append(compare(desktop, "After a move", pictures))
    desktop.close()
    return differing


def main():
    build = Path(sys.argv[1]).resolve()
    words = sys.argv[2:]
    setup = dict(word.split("=", 1) for word in words if "=" in word)
    pictures = None
    if "--pictures" in words:
        pictures = Path(words[words.index("--pictures") + 1]).resolve()
        pictures.mkdir(parents=True, exist_ok=True)
    differing = []
    try:
        for size in WAYLAND_SIZES if is_wayland(setup) else SIZES:
            with Filled(size, setup) as desktop:
                differing += visit(desktop, build / "tovalo", pictures)
    except Failure as failure:
        sys.exit(f"The comparison failed. {failure}")
    print(f"{len(differing)} comparisons, {sum(differing)} pixels differing in all")


if __name__ == "__main__":
    main()

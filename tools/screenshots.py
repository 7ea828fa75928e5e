#!/usr/bin/env python3
"""Takes the README's pictures from the real game in a real window, for a returning player.

    tools/screenshots.py build/release/tovalo docs/screenshots
"""

import json
import struct
import sys
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/window"))
from desktop import (BACK, PLAY_FIRST_PACK, START, Desktop, is_coral,  # noqa: E402
                     is_leaf_green, is_sky_blue, is_teal, wait_for)
from journey import NEXT_LEVEL, play_solution  # noqa: E402

LEVELS = Path(__file__).resolve().parents[1] / "resources/Packs"
PLAY_LAST_PACK = (987, 515)
FIRST_LEVEL = (180, 210)
PINK_STACK = (148, 135)
BROWN_STACK = (897, 178)

# The stars of the levels played so far in each pack. Packs 2 and 8 are bought.
STARS = {1: [3, 3, 2, 3, 1, 3], 2: [3, 3, 3, 2, 3, 3, 1, 3, 3, 2]}


def returning_player(home):
    settings = {"KWVersionNumber": 1, "firstPlay": False, "kLoggedInstall": True}
    for pack, stars in STARS.items():
        levels = [{"locked": False, "stars": count} for count in stars]
        levels += [{"locked": False}] * (64 - len(levels))
        settings[f"Pack{pack}InfoKey"] = {"currentLevel": len(stars) + 1, "levels": levels,
                                          "stars": sum(stars)}
    total = sum(map(sum, STARS.values()))
    settings["kHighscoresSettingsKey"] = {"kCategoryTotalStars": total}
    settings["kPackManagerKey"] = {"currentLevel": 1, "stars": total,
                                   "levels": [{"locked": pack > 1} for pack in range(1, 9)]}
    credits = {"kCreditPack2": 1, "kCreditPack8": 1, "kCreditSolutions": 3}
    folder = home / ".local/share/tovalo"
    folder.mkdir(parents=True)
    (folder / "KWSettingsFile.json").write_text(json.dumps(settings))
    (folder / "KWCreditsFile.json").write_text(json.dumps(credits))


def frame(desktop):
    """The window's pixels as RGB rows."""
    bgrx = desktop.area(0, 0, desktop.width, desktop.height)
    rgb = bytearray(len(bgrx) // 4 * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = bgrx[2::4], bgrx[1::4], bgrx[0::4]
    return bytes(rgb)


def is_still(desktop):
    before = frame(desktop)
    return not wait_for(lambda: frame(desktop) != before, 1)


def discs_are_home(desktop):
    """The home screen never holds still, but between their drop and their bobbing the two
    stacks of discs rest on their islands."""
    before = [desktop.colour(PINK_STACK), desktop.colour(BROWN_STACK)]
    is_gold, is_white = (lambda r, g, b: r > 150 and b < 90), (lambda r, g, b: g > 180 and b > 200)
    landed = is_gold(*before[0]) and is_white(*before[1])
    return landed and not wait_for(
        lambda: [desktop.colour(PINK_STACK), desktop.colour(BROWN_STACK)] != before, 0.3)


def save(desktop, path, condition=is_still):
    desktop.expect(f"the screen of {path.name} to settle", lambda: condition(desktop))
    pixels, row = frame(desktop), desktop.width * 3
    rows = b"".join(b"\0" + pixels[y * row:(y + 1) * row] for y in range(desktop.height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", desktop.width, desktop.height, 8, 2, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                     chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def scroll_to_last_pack(desktop):
    for _ in range(2):
        desktop.xdotool("mousemove", 1000, 350, "mousedown", 1, *[
            word for x in (800, 600, 300, 100) for word in ("mousemove", x, 350)], "mouseup", 1)


def play_first_level_of_last_pack(desktop):
    play_solution(desktop, LEVELS / "Pack08/Level_01.json", "level 8-1")


def main():
    game, folder = Path(sys.argv[1]).resolve(), Path(sys.argv[2])
    with Desktop() as desktop:
        returning_player(desktop.home)
        desktop.launch(game)
        desktop.expect_colour("the home screen", START, is_sky_blue)
        save(desktop, folder / "home.png", discs_are_home)
        desktop.press("START", START, is_sky_blue)
        desktop.expect_colour("the packs", PLAY_FIRST_PACK, is_leaf_green)
        save(desktop, folder / "packs.png")
        desktop.press("the first pack's Play", PLAY_FIRST_PACK, is_leaf_green)
        desktop.expect_colour("the levels", BACK, is_teal)
        save(desktop, folder / "levels.png")
        desktop.press("Back", BACK, is_teal)
        desktop.expect_colour("the packs", PLAY_FIRST_PACK, is_leaf_green)
        scroll_to_last_pack(desktop)
        desktop.press("the last pack's Play", PLAY_LAST_PACK, is_leaf_green)
        desktop.expect_colour("the levels", BACK, is_teal)
        desktop.press("its first level", FIRST_LEVEL, lambda r, g, b: r > 180 and b < 120)
        play_first_level_of_last_pack(desktop)
        desktop.expect_colour("the level to be complete", NEXT_LEVEL, is_coral)
        save(desktop, folder / "complete.png")


if __name__ == "__main__":
    main()

"""Quits the real program from every screen, in every way, with the computer players at their strongest."""

import os
import signal
import tempfile
import time
from collections import Counter

from display import Display
from driver import (ACCEPT_STAKE, DAILY_REWARD, EXIT, HOME, LAUNCH, PLAY, QUIT, STAKES, TABLE, UNFINISHED_GAME, Game,
                    Place, Save, Screen, shipped_settings)

PREFERENCES = {"13": "5"}
"""The highest difficulty."""
SEARCH_THREADS = 4

VIDEO = Screen("the video's panel", Place(-200, -120), 0x1B1F24)
FREE_CHIPS = Place(-146, -32)
WATCH = Place(0, -70)
MENU = Place(-21, 139, from_right=True)
HOME_SETTINGS = Place(-90, 138, from_right=True)
TABLE_SETTINGS = Place(-53, 141, from_right=True)
TABLE_STAKE = Place(-132, 141)
LUCKY_STAR = Place(-86, 141, from_right=True)

WAYS = {
    "closing the window": lambda game: game.display.close_window("Vesko"),
    "SIGTERM": lambda game: game.process.send_signal(signal.SIGTERM),
    "SIGINT": lambda game: game.process.send_signal(signal.SIGINT),
}


def cover(screen, button):
    """Opens what that button of the screen opens."""
    return lambda game: game.click(button, until=lambda: not game.shows(screen))


def await_turn(game):
    game.play_until(lambda: game.save.awaits_player() and game.shows_hand())


def await_search(game):
    def threads():
        return len(os.listdir(f"/proc/{game.process.pid}/task"))

    await_turn(game)
    at_rest = threads()
    game.play_until(lambda: threads() >= at_rest + SEARCH_THREADS)


def ask_to_continue(game):
    game.back(until=HOME)
    game.click(PLAY, until=UNFINISHED_GAME)


SCREENS = {
    # Each with the screen that it is reached from, and how.
    "launch": (None, lambda game: game.wait(LAUNCH)),
    "reward": (None, lambda game: game.wait(DAILY_REWARD)),
    "home": (None, Game.reach_home),
    "menu": ("home", cover(HOME, MENU)),
    "settings": ("home", cover(HOME, HOME_SETTINGS)),
    "free-chips": ("home", cover(HOME, FREE_CHIPS)),
    "video": ("free-chips", lambda game: game.click(WATCH, until=VIDEO)),
    "exit": ("home", lambda game: game.back(until=EXIT)),
    "stakes": ("home", lambda game: game.click(PLAY, until=STAKES)),
    "fade": ("stakes", cover(STAKES, ACCEPT_STAKE)),
    "dealing": ("stakes", lambda game: game.click(ACCEPT_STAKE, until=TABLE)),
    "turn": ("dealing", await_turn),
    "thinking": ("dealing", await_search),
    "table-menu": ("thinking", cover(TABLE, MENU)),
    "table-settings": ("thinking", cover(TABLE, TABLE_SETTINGS)),
    "table-stakes": ("thinking", cover(TABLE, TABLE_STAKE)),
    "lucky-star": ("thinking", cover(TABLE, LUCKY_STAR)),
    "unfinished": ("turn", ask_to_continue),
    "results": ("turn", lambda game: game.play_until(lambda: not game.save.can_continue())),
}


def add_options(parser):
    parser.add_argument("--only", action="append", choices=SCREENS, help="just this screen, and in one way")
    parser.add_argument("--within", type=float, default=60, metavar="SECONDS", help="the time that quitting may take")


def tasks(options):
    if options.only:
        return [(screen, "closing the window", options.within) for screen in options.only]
    pairs = [(screen, way) for screen in SCREENS for way in WAYS] + [("exit", "its own button")]
    return [(screen, way, options.within) for screen, way in pairs]


def reach(game, screen):
    earlier, step = SCREENS[screen]
    if earlier:
        reach(game, earlier)
    step(game)


def run(program, _seed, task):
    screen, way, limit = task
    with Display() as display, tempfile.TemporaryDirectory() as folder:
        Save(folder, shipped_settings(program)["saveKey"]).write(PREFERENCES)
        with Game(program, display, folder) as game:
            reach(game, screen)
            start = time.monotonic()
            game.wait(game.has_ended, lambda: WAYS[way](game) if way in WAYS else game.tap(QUIT))
            seconds = time.monotonic() - start
            assert game.process.returncode == 0 and not game.problems() and seconds <= limit, (
                f"From {screen} by {way}: exit code {game.process.returncode} after {seconds:.2f} s\n{game.log()}")
    return Counter([("quits", way), ("quits by time", f"under {int(seconds * 10 + 1) / 10} s:")])

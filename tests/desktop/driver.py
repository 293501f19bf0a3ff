"""Plays the real program from the outside, by its window, its log and its save. Nothing waits for a fixed time.

    with Display() as display, Game("build/release/bin/vesko", display, folder) as game:
        game.reach_home()
        game.start_deal()
        game.wait(game.save.awaits_player)
"""

import json
import os
import subprocess
import tempfile
import time
from itertools import cycle
from pathlib import Path
from typing import NamedTuple

PATIENCE = 120
"""Seconds. Only a failure takes that long."""
IVORY = 0xFBF6E9


class Place(NamedTuple):
    """In points from the middle of the window, or of its right edge, with y upward."""

    x: float
    y: float
    from_right: bool = False


class Screen(NamedTuple):
    """Known by its colour at one place. That is the colour of the full picture: a fade or a shade hides the screen."""

    name: str
    place: Place
    colour: int


LAUNCH = Screen("the launch screen's logo", Place(-116, -3), 0xFFF8DC)
DAILY_REWARD = Screen("the daily reward's gift", Place(-90, 11), 0xC8372B)
HOME = Screen("the home screen's free chips", Place(-175, -20), 0x673B93)
STAKES = Screen("the stake dialog's chip of 10K", Place(-30, 32), 0x183F7A)
UNFINISHED_GAME = Screen("the button for a new game", Place(-91, -46), 0xE8C061)
TABLE = Screen("the table's lucky star", Place(-79, 139, from_right=True), 0xB62D24)
EXIT = Screen("the exit dialog's red button", Place(-95, -69), 0xBB2E25)

CLAIM_REWARD = Place(0, -69)
PLAY = Place(0, -45)
SECOND_STAKE = Place(-70, 22)
ACCEPT_STAKE = Place(0, -72)
CONTINUE = Place(58, -45)
QUIT = Place(-58, -68)
HAND = [Place(x, -122) for x in (-10, 10, -40, 40)]
BEAT_OR_GO_ON = Place(190, -60)
GIVE_UP = Place(100, -60)


def shipped_settings(program):
    return json.loads(Path(program).parents[1].joinpath("share/vesko/settings.json").read_text())


class Save:
    """The preferences file, read afresh for every question. The numbers are those of DataIds.hpp."""

    def __init__(self, folder, key):
        self.path = Path(folder, "vesko-p01.sav")
        self._key = key.encode()

    def _mask(self, data):
        masks = (self._key * len(data))[:len(data)]
        return (int.from_bytes(data) ^ int.from_bytes(masks)).to_bytes(len(data))

    def values(self):
        text = self.path.read_text() if self.path.exists() else ""
        if self._key:
            text = self._mask(bytes.fromhex(text))
        return json.loads(text or "{}")

    def write(self, values):
        """Before the game starts."""
        text = json.dumps(values)
        self.path.write_text(self._mask(text.encode()).hex() if self._key else text)

    def is_being_written(self):
        return Path(f"{self.path}.tmp").exists()

    def chips(self):
        """None until they first change."""
        sealed = self.values().get("16___0")
        return sealed and int(sealed.partition("_")[0])

    def stake_level(self):
        return int(self.values().get("15", 0))

    def deal(self):
        """The record of the last deal, finished or not, or None."""
        return json.loads(self.values().get("18") or "null")

    def can_continue(self):
        return self.values().get("17") == "1"

    def awaits_player(self):
        """Whether the deal stands still for the player's move."""
        deal = self.deal()
        return self.can_continue() and deal and deal["state"]["next_player_index"] == "0"


class Game:
    """One run that fills `display`, for a `with` block. It has `folder` for its data, and `settings` over the shipped
    ones. `variables` are added to its environment."""

    def __init__(self, program, display, folder, settings=None, **variables):
        self.display = display
        self._home = tempfile.TemporaryDirectory()
        self._log = Path(self._home.name, "log")
        settings_file = Path(self._home.name, "settings.json")
        settings_file.write_text(json.dumps(settings or {}))
        self.save = Save(folder, (shipped_settings(program) | (settings or {}))["saveKey"])

        environment = {"PATH": os.environ["PATH"], "HOME": self._home.name, "DISPLAY": display.name,
                       "SDL_AUDIODRIVER": "dummy"} | variables
        with self._log.open("w") as log:
            self.process = subprocess.Popen(
                [program, "--size", f"{display.width}x{display.height}", "--data-dir", folder,
                 "--settings", settings_file],
                env=environment, stdout=subprocess.DEVNULL, stderr=log)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()
        self._home.cleanup()

    def log(self):
        return self._log.read_text()

    def problems(self):
        """The lines of the log that are more than notes, whoever wrote them."""
        return [line for line in self.log().splitlines() if not line.startswith(("debug: ", "info: "))]

    def has_ended(self):
        return self.process.poll() is not None

    # Seeing and waiting

    def _pixel(self, place):
        scale = self.display.height / 320
        origin = self.display.width / (1 if place.from_right else 2)
        return round(origin + place.x * scale), round(self.display.height / 2 - place.y * scale)

    def _has_colour(self, place, colour):
        seen = self.display.pixels(*self._pixel(place))
        return all(abs(have - want) <= 12 for have, want in zip(seen, colour.to_bytes(3, "big")))

    def shows(self, screen):
        return self._has_colour(screen.place, screen.colour)

    def shows_hand(self):
        """Whether a card lies face up before the player."""
        return any(self._has_colour(Place(x, -145), IVORY) for x in range(-100, 100, 10))

    def wait(self, goal, action=None):
        """Waits for a screen, or until a function is true. An `action` is done first, and again after a long while:
        the game takes no input in the last moment of a fade, which cannot be seen."""
        reached = (lambda: self.shows(goal)) if isinstance(goal, Screen) else goal
        next_action = start = time.monotonic()
        while True:
            ended = self.has_ended()
            if action and not ended and time.monotonic() >= next_action:
                action()
                next_action = time.monotonic() + 10
            if reached():
                return
            if ended or time.monotonic() > start + PATIENCE:
                picture = Path(tempfile.gettempdir(), f"vesko-{self.process.pid}.png")
                self.display.screenshot(picture)
                raise AssertionError(f"Missed {goal}; see {picture}. Exit code {self.process.poll()}\n{self.log()}")
            time.sleep(0.01)

    # Playing

    def tap(self, place):
        self.display.click(*self._pixel(place))

    def click(self, place, until):
        self.wait(until, lambda: self.tap(place))

    def back(self, until):
        self.wait(until, lambda: self.display.press_key("Escape"))

    def reach_home(self):
        """From the start, past the daily reward without claiming it."""
        self.wait(DAILY_REWARD)
        self.back(until=HOME)

    def start_deal(self):
        """From the home screen with no game to continue, at the second stake."""
        earlier = self.save.deal()
        self.click(PLAY, until=STAKES)
        self.click(SECOND_STAKE, until=lambda: self.save.stake_level() == 1)
        self.click(ACCEPT_STAKE, until=TABLE)
        self.wait(lambda: self.save.deal() != earlier)

    def continue_deal(self):
        """From the home screen."""
        self.click(PLAY, until=UNFINISHED_GAME)
        self.click(CONTINUE, until=TABLE)

    def play_until(self, goal):
        """At the table: tries card after card with both buttons. That makes every move, and starts the next deal too.
        `goal` is asked before each tap, so it sees the end of every deal."""
        taps = cycle([place for card in HAND for place in (card, BEAT_OR_GO_ON, GIVE_UP)])

        def play():
            asked = self.save.awaits_player() or not self.save.can_continue()
            return goal() or asked and self.tap(next(taps))

        self.wait(play)

    def quit(self):
        """From the home screen, as a player does. Gives the exit code."""
        self.back(until=EXIT)
        self.click(QUIT, until=self.has_ended)
        return self.process.returncode

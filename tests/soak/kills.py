"""Plays a match in the real program, and kills it again and again."""

import random
import tempfile
import time
from collections import Counter

from display import Display
from driver import ACCEPT_STAKE, PLAY, STAKES, TABLE, Game, Save, shipped_settings
from ledger import Ledger
from shares import split

KILLS_PER_MATCH = 25
"""Too few for the player to lose all chips."""
PREFERENCES = {"13": "1", "15": "0"}
"""The lowest difficulty, which spares the processor, and the lowest stake."""
LONGEST_PLAY = 14
LAST_MOVE_SECONDS = 0.55, 0.95
"""After the move before it, the last one is made at 0.6 s and paid at 0.75 s, or later on a busy machine."""


def add_options(parser):
    parser.add_argument("count", type=int, help="kills to make")


def tasks(options):
    return split(options.count, KILLS_PER_MATCH)


def sit_down(game, ledger):
    """Up to the table, where the run must show the last one's save and go on from it."""
    left = ledger.last
    game.reach_home()
    # By now the game has written all that it read, to count the start.
    assert ledger.read() == left, "Starting changed the save"
    if left.can_continue:
        game.continue_deal()
    else:
        game.click(PLAY, until=STAKES)
        game.click(ACCEPT_STAKE, until=TABLE)
        game.wait(lambda: ledger.read().dealt() != left.dealt())


def await_write(game, seconds):
    """Until a save is being written, which takes too short a time for any sleep."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not game.save.is_being_written():
        pass


def play_to_a_random_moment(game, ledger):
    """Gives the kind of moment."""
    if random.random() < 0.05:
        time.sleep(random.uniform(0, 0.6))
        return "during the start"

    sit_down(game, ledger)
    deadline = time.monotonic() + random.uniform(0, LONGEST_PLAY)
    game.play_until(lambda: ledger.read().awaits_last_move() or time.monotonic() > deadline)
    at_end = ledger.last.awaits_last_move()
    roll = random.random()
    if roll < 0.25:
        await_write(game, 2)
    elif at_end and roll < 0.6:
        game.wait(lambda: ledger.read().is_over())
        time.sleep(random.uniform(0, 0.1))
    elif at_end:
        time.sleep(random.uniform(*LAST_MOVE_SECONDS))
    return "at a deal's last move" if at_end else "elsewhere in play"


def run(program, _seed, count):
    figures = Counter()
    with Display() as display, tempfile.TemporaryDirectory() as folder:
        save = Save(folder, shipped_settings(program)["saveKey"])
        save.write(PREFERENCES)
        ledger = Ledger(save)
        for _ in range(count):
            with Game(program, display, folder) as game:
                moment = play_to_a_random_moment(game, ledger)
                assert not game.has_ended() and not game.problems(), game.log()
            # Leaving the block has killed it.
            figures["kills", moment] += 1
            figures["of these", "in the middle of a write"] += save.is_being_written()
            paid = ledger.read().is_over()
            if moment == "at a deal's last move":
                figures["of these", f"just {'after' if paid else 'before'} the payment"] += 1

        with Game(program, display, folder) as game:
            sit_down(game, ledger)
        figures["deals", "paid once"] = ledger.deals_paid
    return figures

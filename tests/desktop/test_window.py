"""The real program in a real window, played with the mouse and the keyboard."""

import os
import shutil
import socket
import tempfile
import unittest
from pathlib import Path

from display import Display
from driver import CLAIM_REWARD, DAILY_REWARD, HOME, LAUNCH, Game

PROGRAM = Path(os.environ["VESKO_PROGRAM"])


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.display = self.enterContext(Display())
        self.folder = self.enterContext(tempfile.TemporaryDirectory())

    def start(self, settings=None, program=PROGRAM, **variables):
        return self.enterContext(Game(program, self.display, self.folder, settings, **variables))


class Trip(WindowTest):
    def test_a_new_player_leaves_a_deal_and_takes_it_up_in_the_next_run(self):
        game = self.start()
        save = game.save
        game.wait(LAUNCH)
        game.wait(DAILY_REWARD)
        game.click(CLAIM_REWARD, until=HOME)
        self.assertEqual(save.chips(), 150_000)

        while True:
            game.start_deal()
            game.wait(lambda: save.awaits_player() or not save.can_continue())
            if save.can_continue():
                break
            # Now and then a hand wins as it is dealt, and leaves nothing to take up.
            game.back(until=HOME)
        game.wait(game.shows_hand)
        left = save.deal(), save.chips(), save.stake_level()
        game.back(until=HOME)
        self.assertEqual((game.quit(), game.problems()), (0, []))

        game = self.start()
        game.reach_home()
        game.continue_deal()
        game.wait(game.shows_hand)
        # Another deal on the table would now take the place of the saved one.
        game.back(until=HOME)
        self.assertEqual((save.deal(), save.chips(), save.stake_level()), left)
        self.assertEqual((game.quit(), game.problems()), (0, []))


class PoorMachine(WindowTest):
    def test_plays_without_a_network_or_a_sound_device(self):
        with socket.socket() as deaf:
            deaf.bind(("127.0.0.1", 0))
            game = self.start({"serverAddress": "http://%s:%d" % deaf.getsockname()}, SDL_AUDIODRIVER="none")
            game.reach_home()
            self.assertEqual((game.quit(), game.problems()), (0, []))

    def test_neither_the_start_nor_the_end_waits_for_a_server_that_never_answers(self):
        with socket.create_server(("127.0.0.1", 0)) as server:
            game = self.start({"serverAddress": "http://%s:%d" % server.getsockname()})
            game.reach_home()
            game.process.terminate()
            # A game that waited would be held for the minute that a request may take.
            self.assertEqual((game.process.wait(timeout=30), game.problems()), (0, []))

            server.setblocking(False)
            with server.accept()[0] as request:
                self.assertIn(b"GET /trav/verify", request.recv(100))

    def test_no_display_is_one_line(self):
        self.expect_refusal(self.start(DISPLAY=""), "Cannot open a window")

    def test_a_missing_resource_is_one_line(self):
        copy = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(PROGRAM.parents[1] / "share", copy / "share")
        (copy / "bin").mkdir()
        program = shutil.copy(PROGRAM, copy / "bin")
        for name in ("Resources-gen/scenes/game-scene/GameScene.scene", "contents.txt"):
            (copy / "share/vesko" / name).unlink()
            self.expect_refusal(self.start(program=program), f"{name} is missing")

    def expect_refusal(self, game, reason):
        game.wait(game.has_ended)
        self.assertEqual(game.process.returncode, 1)
        self.assertEqual(len(game.problems()), 1, game.log())
        self.assertIn(reason, game.log())

"""The sounds, measured after decoding: none is silent, clips or clicks, and the music loops without a seam."""

import io
import math
import os
import subprocess
import unittest
import wave
from array import array
from pathlib import Path

FOLDER = Path(os.environ["VESKO_SHARE_DIR"], "Resources-main", "sound")
RATE = 44100
FULL_SCALE = 32768


def decode(path):
    """The file's first channel."""
    data = subprocess.run(["lame", "--quiet", "--decode", path, "-"], capture_output=True, check=True).stdout
    with wave.open(io.BytesIO(data)) as file:
        return array("h", file.readframes(len(data)))[::file.getnchannels()]


def peak(samples):
    return max(map(abs, samples)) / FULL_SCALE


def decibels(samples):
    return 20 * math.log10(max(math.hypot(*samples), 1) / math.sqrt(len(samples)) / FULL_SCALE)


def pieces(samples, length):
    return [samples[start:start + length] for start in range(0, len(samples), length)]


class Sounds(unittest.TestCase):
    def test_effects_are_audible_leave_headroom_and_end_in_silence(self):
        effects = [path for path in FOLDER.glob("*.mp3") if path.stem != "background"]
        self.assertEqual(len(effects), 19)
        for path in effects:
            with self.subTest(path.name):
                samples = decode(path)
                self.assertTrue(-38 < max(map(decibels, pieces(samples, RATE // 10))) < -15)
                self.assertLess(peak(samples), 0.6)
                self.assertLess(peak(samples[:16] + samples[-16:]), 0.005)

    def test_a_whole_deal_does_not_clip(self):
        flick = decode(FOLDER / "chia_bai.mp3")
        # The cards leave 10 ms apart but start on frames: at 30 frames a second, four sound at once.
        self.assertLess(4 * sum(map(peak, pieces(flick, RATE // 30))), 0.75)

    def test_music_runs_from_its_end_into_its_start(self):
        music = decode(FOLDER / "background.mp3")
        self.assertGreater(len(music), 45 * RATE)
        self.assertLess(peak(music), 0.6)
        seam = music[-RATE // 10:] + music[:RATE // 10]
        self.assertGreater(min(map(decibels, pieces(seam, RATE // 100))), -50, "a gap")
        self.assertLess(abs(music[0] - music[-1]) / FULL_SCALE, 0.005, "a click")

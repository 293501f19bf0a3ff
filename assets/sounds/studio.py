"""Mixing, filtering and encoding. A sound is an array of samples between -1 and 1."""

import math
import subprocess
import tempfile
import wave
from array import array
from itertools import accumulate, repeat
from operator import add, mul, sub
from pathlib import Path

# Soft sounds need no more, and it halves the work. lame resamples them to the 44.1 kHz of the mixer.
RATE = 22050

# Effects overlap each other and the music, so each leaves room for the rest.
PEAK_LIMIT = 0.5

# The walls of the room: each echoes after its delay in seconds. No delay is near a multiple of another.
WALLS = (0.0371, 0.0437, 0.0533, 0.0619, 0.0731)


def count(seconds):
    return round(seconds * RATE)


def record(samples):
    return array("f", samples)


def silence(seconds):
    return record([0]) * count(seconds)


def scaled(sound, gain):
    """The sound's samples times `gain`, one at a time: a minute of sound is too long to copy at every step."""
    return sound if gain == 1 else map(mul, sound, repeat(gain))


def mix(*parts):
    """Adds up (start in seconds, gain, sound) triples."""
    track = record([0]) * max(count(start) + len(sound) for start, _, sound in parts)
    for start, gain, sound in parts:
        span = slice(count(start), count(start) + len(sound))
        track[span] = record(map(add, track[span], scaled(sound, gain)))
    return track


def faded(sound, rise, fall):
    """Eases the first `rise` seconds in and the last `fall` seconds out, so that neither end clicks."""
    sound = record(sound)
    for i in range(count(rise)):
        sound[i] *= math.sin(math.pi / 2 * i / count(rise)) ** 2
    for i in range(count(fall)):
        sound[-1 - i] *= math.sin(math.pi / 2 * i / count(fall)) ** 2
    return sound


def low_pass(sound, hertz):
    step = 1 - math.exp(-math.tau * hertz / RATE)
    return record(accumulate(sound, lambda level, sample: level + step * (sample - level)))


def band_pass(sound, low, high):
    for _ in range(2):
        sound = low_pass(sound, high)
        sound = record(map(sub, sound, low_pass(sound, low)))
    return sound


def echoes(sound, delay, feedback):
    """The sound's repeats, one every `delay` seconds, each `feedback` times the one before; as long as the sound."""
    step = count(delay)
    result = silence(delay)
    for start in range(0, len(sound), step):
        result.fromlist([new + feedback * old for new, old in zip(sound[start:start + step], result[-step:])])
    return result[:len(sound)]


def reverberation(sound, seconds):
    """What a soft-walled room answers to the sound. It dies away `seconds` after the sound's end."""
    sound = low_pass(sound, 2800) + silence(seconds)
    walls = (echoes(sound, delay, 0.001 ** (delay / seconds)) for delay in WALLS)
    room = record(scaled(map(sum, zip(*walls)), 1 / len(WALLS)))
    # An all-pass filter smears the separate echoes into a wash.
    return record(0.64 * late - 0.6 * now for now, late in zip(room, echoes(room, 0.0071, 0.6)))


def gain_for(sound, decibels):
    """The gain that brings the sound's loudest tenth of a second to that level, or its peak to the limit."""
    window = count(0.1)
    pieces = (sound[start:start + window] for start in range(0, len(sound), window // 2))
    loudest = math.sqrt(max(sum(map(mul, piece, piece)) for piece in pieces) / window)
    return min(10 ** (decibels / 20) / loudest, PEAK_LIMIT / max(map(abs, sound)))


def encode(path, channels, decibels):
    """Writes one or two channels as an MP3 file of the given loudness.

    lame records its delay and padding in the file, so the decoder returns exactly these samples and a loop has no gap.
    """
    gain = 32767 * min(gain_for(channel, decibels) for channel in channels)
    samples = array("h", [0]) * (len(channels) * len(channels[0]))
    for index, channel in enumerate(channels):
        samples[index::len(channels)] = array("h", map(int, scaled(channel, gain)))
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(suffix=".wav") as take:
        with wave.open(take.name, "wb") as file:
            file.setparams((len(channels), 2, RATE, 0, "NONE", ""))
            file.writeframes(samples)
        options = ["--quiet", "--noreplaygain", "--resample", "44.1", "-V", "2"]
        subprocess.run(["lame", *options, take.name, path], check=True)

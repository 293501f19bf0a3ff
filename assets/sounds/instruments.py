"""The band: plucked strings, a bell, a wood block, a drum and the rustle of cards, and a notation to play them by."""

import cmath
import math
import random
import re
from functools import cache
from itertools import accumulate, repeat
from operator import mul

from studio import RATE, band_pass, count, faded, low_pass, mix, record

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# What the left hand does to a ringing string: the pitch's offset in semitones, t seconds after the pluck.
ORNAMENTS = {
    "~": lambda t: 0.22 * min(t / 0.5, 1) * math.sin(math.tau * 5.2 * t),  # a vibrato that blooms
    "/": lambda t: -2 * (1 - ease((t - 0.05) / 0.12)),  # pressed up to the note from a tone below
    ">": lambda t: 2 * (1 - ease((t - 0.08) / 0.2)),  # let down to the note from a tone above
}


def ease(x):
    x = min(max(x, 0), 1)
    return x * x * (3 - 2 * x)


def hertz(pitch):
    """The frequency of a pitch such as "A4" or "F#5"."""
    semitone = SEMITONES[pitch[0]] + pitch.count("#") + 12 * int(pitch[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def ring(partials, attack):
    """A struck or plucked body, from its (frequency, strength, seconds to fall by 60 dB) partials."""
    def wave(frequency, seconds):
        turn = cmath.exp(complex(math.log(0.001) / seconds, math.tau * frequency) / RATE)
        return record(point.imag for point in accumulate(repeat(turn, count(seconds)), mul))

    waves = [(0, strength, wave(frequency, seconds)) for frequency, strength, seconds in partials if frequency < 9500]
    return faded(mix(*waves), attack, 0.01)


def string(pitch, seconds, softness, attack):
    """A string plucked near one end: its higher partials are weaker, a little sharp, and die sooner."""
    return ring([(hertz(pitch) * n * (1 + 0.00008 * (n * n - 1)), math.sin(0.45 * n) / 0.45 / n ** softness,
                  seconds / n ** 0.75) for n in range(1, 13)], attack)


@cache
def zither(pitch):
    """The bright steel strings of the dan tranh."""
    return string(pitch, 4.2 * (440 / hertz(pitch)) ** 0.3, 1.9, 0.002)


@cache
def lute(pitch):
    """The round silk strings of the moon lute."""
    return string(pitch, 2.8, 2.5, 0.005)


@cache
def bass(pitch):
    return string(pitch, 6.5, 2.6, 0.012)


@cache
def bell(pitch):
    return ring([(hertz(pitch), 1, 2.0), (hertz(pitch) * 2, 0.15, 1.0), (hertz(pitch) * 4.02, 0.07, 0.3)], 0.003)


@cache
def block(pitch):
    """A hollow wood block."""
    return ring([(hertz(pitch), 1, 0.11), (hertz(pitch) * 2.57, 0.3, 0.05), (hertz(pitch) * 4.3, 0.1, 0.025)], 0.0008)


@cache
def drum(pitch):
    skin = ring([(hertz(pitch), 1, 0.4), (hertz(pitch) * 1.59, 0.5, 0.2), (hertz(pitch) * 2.3, 0.3, 0.12)], 0.002)
    return bent(skin, lambda t: 5 * math.exp(-t / 0.025))


def rustle(seconds, low, high, swell):
    """Card against card or felt: noise between two frequencies that swells for `swell` seconds and then dies away."""
    noise = random.Random(low * high)
    sound = band_pass(low_pass([noise.uniform(-1, 1) for _ in range(count(seconds))], high), low, high)
    return record(sample * ease(i / count(swell)) * (1 - i / len(sound)) ** 3 for i, sample in enumerate(sound))


def bent(sound, semitones_at):
    """Replays the sound at a changing speed, which moves its pitch by semitones_at(seconds)."""
    result, place, step = [], 0.0, 64
    while place < len(sound) - 2 * step:
        speed = 2 ** (semitones_at(len(result) / RATE) / 12)
        places = (place + speed * i for i in range(step))
        result += [sound[i := int(at)] + (sound[i + 1] - sound[i]) * (at - i) for at in places]
        place += speed * step
    return record(result)


@cache
def note(instrument, pitch, ornament):
    return bent(instrument(pitch), ORNAMENTS[ornament]) if ornament else instrument(pitch)


def play(instrument, score, beat):
    """Plays a score such as "A4 B4:.5 F#5~:2 -:1 |", where a beat lasts `beat` seconds.

    A note is a pitch (or "-" for a rest), an optional ornament and, after a colon, the beats until the next note (one
    if not given). Bar lines are for the reader. Like a person, the player touches short notes more lightly, and no two
    quite alike.
    """
    touch = random.Random(score)
    parts, now = [], 0.0
    for word in score.replace("|", " ").split():
        pitch, ornament, beats = re.fullmatch(r"(-|[A-G]#?\d)([~/>]?):?([\d.]*)", word).groups()
        beats = float(beats or 1)
        if pitch != "-":
            parts.append((now, min(beats, 1.5) ** 0.35 * touch.uniform(0.85, 1), note(instrument, pitch, ornament)))
        now += beats * beat
    return mix(*parts)

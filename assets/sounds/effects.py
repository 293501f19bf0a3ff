"""The sound effects. Usage: effects.py NAME.mp3...

Every pitch is in the music's scale, D pentatonic, so an effect never clashes with the bar that it falls on.
"""

import sys
from pathlib import Path

from instruments import bass, bell, block, drum, lute, play, ring, rustle, zither
from studio import count, encode, faded, mix, reverberation, silence

# Loudness in decibels. The more often a sound is heard, the softer it is.
STING, CUE, TOUCH = -19, -24, -28


def slap(weight):
    """A card lands on the felt: a breath of air, the snap of its face and, with weight, the thud of the table."""
    thud = ring([(135, 1, 0.12), (230, 0.6, 0.07), (410, 0.4, 0.04)], 0.001)
    snap = rustle(0.07, 500 + 500 * weight, 2500 + 2500 * weight, 0.001)
    return mix((0, 0.25, rustle(0.1, 900, 4000, 0.03)), (0.025, 1, snap), (0.025, 0.22 * weight, thud))


def slide(seconds, high):
    """A card slides along another and its edge comes free."""
    return mix((0, 1, rustle(seconds, high // 4, high, seconds / 2)),
               (seconds * 0.55, 0.35, rustle(0.03, 1200, high, 0.001)))


def sting(seconds, beat, *voices):
    """Plays (instrument, gain, score) voices together in a small room, and damps them by `seconds`."""
    dry = mix(*((0, gain, play(instrument, score, beat)) for instrument, gain, score in voices))[:count(seconds)]
    return faded(mix((0, 1, dry), (0, 0.3, reverberation(dry, 1.0)))[:count(seconds)], 0, seconds * 0.4)


EFFECTS = {
    "button_click": (TOUCH, lambda: mix((0, 1, block("A5")), (0, 0.5, block("D5")))),
    # The deal plays this 36 times in a third of a second: one tiny flick, which adds up to a riffle.
    "chia_bai": (TOUCH - 9, lambda: rustle(0.045, 1100, 5000, 0.002)),
    "downcardssoft": (TOUCH, lambda: slap(0.6)),
    "downcardshard": (CUE, lambda: slap(1.4)),
    # A fold is pushed onto the table rather than laid on it.
    "downcards": (TOUCH - 1, lambda: mix((0, 1, rustle(0.2, 500, 2600, 0.06)), (0.06, 0.5, slap(0.3)))),
    "rut_bai_0": (TOUCH - 2, lambda: slide(0.2, 4400)),
    "rut_bai_1": (TOUCH - 2, lambda: slide(0.26, 3400)),

    # The turn passes on. It sounds at nearly every move, so it is a single drop.
    "toi_luot": (TOUCH - 1, lambda: sting(0.4, 1, (bell, 1, "A5"))),
    "win": (STING + 2, lambda: sting(
        2.4, 0.14,
        (zither, 1, "D4:.4 F#4:.4 A4:.4 B4:.4 D5:.4 F#5 A5 F#5 A5:.5 B5:.5 D6~"),
        (lute, 0.7, "-:6 D4:.2 A4:.2 F#5"), (bass, 0.8, "-:6 D3"), (drum, 0.8, "-:2 A2:2 A2:2 D2:2"),
        (bell, 0.3, "-:7 A6 F#6 A6 D7"))),
    # Five players in six lose each deal: a shrug, not a dirge.
    "thua": (STING - 2, lambda: sting(1.8, 0.22, (lute, 1, "B4 A4 F#4 D4>"), (bass, 0.6, "-:3 B2"))),

    # "Pass", "Stop", "Hurry up" and "You are taking for ever".
    "bo_qua": (CUE, lambda: sting(0.6, 0.12, (lute, 1, "A4 E4"))),
    "dung_lai": (CUE, lambda: sting(0.6, 0.13, (block, 1, "B4 E4"), (drum, 0.8, "- B2"))),
    "le_di": (CUE, lambda: sting(0.7, 0.09, (block, 1, "A5 A5 A5 D6"), (zither, 0.3, "-:3 D6"))),
    "lau_ba_co_luon": (CUE, lambda: sting(1.7, 0.24, (block, 1, "A5 E5 A5 E5"), (lute, 0.6, "-:4 A4>"))),

    # The taunts that follow an ace. Each has a note for every syllable, and rises and falls as the words do.
    "chet_may_ne_con": (STING - 1, lambda: sting(
        1.2, 0.13, (zither, 1, "-:.5 B5/:1.5 D5 B4 F#5~"), (drum, 0.7, "-:.5 B2:3.5 F#2"))),
    "chiu_thua_di": (STING - 1, lambda: sting(
        1.2, 0.15, (zither, 1, "-:.5 A4 E5 E5~"), (block, 0.5, "-:1.5 A5 A5"), (bass, 0.5, "-:2.5 A2"))),
    "ho_bao_ha_may": (STING - 1, lambda: sting(
        1.3, 0.14, (zither, 1, "-:.5 B4/ F#5/:1.5 B4 A4>"), (drum, 0.8, "-:.5 D2 D2:2.5 A2"))),
    "may_ha_buoi": (STING - 1, lambda: sting(
        1.2, 0.15, (zither, 1, "-:.5 A4 D5:1.3 B5/"), (lute, 0.6, "-:2.8 B3"), (block, 0.5, "-:.5 D5 D5"))),
    "ngon_do_di": (STING - 1, lambda: sting(
        1.2, 0.13, (zither, 1, "-:.5 E5:1.5 B4> E5:.5 A5~"), (block, 0.5, "-:.5 A5:1.5 E5"), (drum, 0.6, "-:3.5 A2"))),
}

if __name__ == "__main__":
    for path in sys.argv[1:]:
        decibels, make = EFFECTS[Path(path).stem]
        # A moment of silence at each end keeps the encoder's ripple around a sharp attack inside the file.
        encode(path, [silence(0.004) + make() + silence(0.02)], decibels)

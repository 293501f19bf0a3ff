"""The background music: twenty slow bars in D pentatonic for zither, lute and bass. Usage: music.py FILE.mp3"""

import sys

from instruments import bass, bell, lute, play, zither
from studio import count, encode, mix, reverberation

BEAT = 60 / 75

# A question and its answer, a higher strain that comes home again, and four bars of rest in which only bells sound.
MELODY = """
    A4 B4:.5 D5:.5 F#5/:1.5 E5:.5     | D5 B4:.5 A4:.5 B4~:2
    E5 F#5:.5 E5:.5 D5 B4:.5 D5:.5    | E5~:4
    A4 B4:.5 D5:.5 F#5/ A5            | B5 A5:.5 F#5:.5 D5>:2
    E5 F#5:.5 E5:.5 B4 A4:.5 B4:.5    | D5~:3.25 A4:.125 B4:.125 D5:.125 E5:.125 F#5:.125 A5:.125

    B5~:1.5 A5:.5 F#5 A5:.5 B5:.5     | A5~:2 F#5:.5 E5:.5 F#5
    E5:1.5 D5:.5 B4 D5:.5 E5:.5       | F#5/ E5~:3
    F#5:.5 A5:.5 B5 D6 B5:.5 A5:.5    | F#5/ A5:.5 F#5:.5 E5~:1.5 D5:.5
    E5 F#5:.5 E5:.5 B4 A4:.5 B4:.5    | D5~:4
"""
BELLS = "-:64 | - F#5 B5:2 | - A5 F#5:2 | - E5 B5:2 | A5:2 E5:2"

HARMONY = "D Bm Em A  D Bm A D  Bm F#m Em A  Bm D A D  Bm D Em A".split()

# Each chord's bass note and the lute's figure above it, one bar long.
CHORDS = {
    "D": ("D2", "-:.5 A3:.5 D4:.5 E4:.5 F#4 A3"),
    "Bm": ("B2", "-:.5 F#3:.5 B3:.5 D4:.5 F#4 D4"),
    "Em": ("E2", "-:.5 E3:.5 B3:.5 D4:.5 E4 B3"),
    "F#m": ("F#2", "-:.5 F#3:.5 A3:.5 E4:.5 F#4 A3"),
    "A": ("A2", "-:.5 E3:.5 A3:.5 B3:.5 E4 A3"),
}


def looped(sound):
    """Lays whatever still rings after the last bar over the first, so that the end runs into the start.

    The encoder disturbs the few samples at either end, and the first bar's downbeat covers that.
    """
    length = count(len(HARMONY) * 4 * BEAT)
    return mix((0, 1, sound[:length]), (0, 1, sound[length:]))


def background():
    tune = mix((0, 1, play(zither, MELODY, BEAT)), (0, 0.5, play(bell, BELLS, BEAT)))
    figures = play(lute, " ".join(CHORDS[chord][1] for chord in HARMONY), BEAT)
    roots = play(bass, " ".join(CHORDS[chord][0] + ":4" for chord in HARMONY), BEAT)
    room = reverberation(mix((0, 1, tune), (0, 0.5, figures)), 2.2)
    # The zither sits to the right and the lute to the left; the room reaches the right ear a little later.
    left = mix((0, 0.75, tune), (0, 0.62, figures), (0, 0.5, roots), (0, 0.4, room))
    right = mix((0, 1.0, tune), (0, 0.38, figures), (0, 0.5, roots), (0.013, 0.4, room))
    return looped(left), looped(right)


if __name__ == "__main__":
    encode(sys.argv[1], background(), -16)

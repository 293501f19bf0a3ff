"""The round buttons: a gold sign, about 16 points across, on a dark disc."""

from drawing import DEEP_JADE, GOLD, IVORY, around, at, circle, group, lacquer, line, mirrored, path, rect, ring, star
from drawing import svg, text
from props import gold_star


def stroke(d, width=2):
    return line(d, GOLD, width)


SPEAKER = path("M-7-2.3H-4.3L-.5-5.7V5.7L-4.3 2.3H-7Z", stroke=GOLD, stroke_width=1)
PERSON = circle(0, -3.2, 2.7) + path("M-5 6Q-5 .6 0 .6T5 6Z")

SIGNS = {
    "back": stroke("M2-6L-4 0L2 6", 2.4),
    "forward": stroke("M-2-6L4 0L-2 6", 2.4),
    "menu": stroke("M-6-4.7H6M-6 0H6M-6 4.7H6"),
    "settings": ring(4.2, GOLD, 3) + around(8, rect(-1.5, -7.7, 3, 3, 0.7)),
    "sound-on": SPEAKER + stroke("M2.5-2.6Q4.3 0 2.5 2.6M5-5.2Q8.8 0 5 5.2", 1.5),
    "sound-off": SPEAKER + line("M3-2.4l4.8 4.8m0-4.8L3 2.4", "#F0705E", 1.7),
    "music": stroke("M-2.5 4.5V-4.8L5-6.3V3M-2.5-3.2L5-4.7", 1.5) + circle(-4.3, 4.6, 2.5) + circle(3.2, 3.1, 2.5),
    "help": text(0, 6.7, 19, "?"),
    "rate": path("M-7-1H-4.3V6.5H-7Z")
    + path("M-3.2-1.2Q-.5-3.5 0-7.5Q3.5-7.5 2.2-2.3H6Q7.8-2 7.4 0L6.2 5Q5.8 6.5 4.3 6.5H-3.2Z"),
    "leaderboard": rect(-7.5, -1, 4.5, 7, 0.7) + rect(-2.250, -6.5, 4.5, 12.5, 0.7) + rect(3, 1.5, 4.5, 4.5, 0.7),
    "achievement": mirrored(path("M-5.5-7.5H-2L1-2.5H-2.3Z"))
    + circle(0, 2.7, 5.2)
    + at(0, 2.8, star(5, 3.4, 1.5), fill=DEEP_JADE),
    "more-games": around(4, rect(-6.3, -6.3, 5.4, 5.4, 1.4)),
    "social": at(4, 0, PERSON, scale=0.82) + at(-2.5, 0.2, group(PERSON, stroke="#0B3128", stroke_width=2), PERSON),
    "gift": mirrored(rect(0.8, -3.3, 6, 3.2, 0.6), rect(0.8, 0.8, 5, 6, 0.6))
    + mirrored(stroke("M0-4Q2-8.5 4-6.8Q5-4.5 0-4", 1.3)),
    "video": rect(-7.5, -5.5, 15, 11, 2.5) + path("M-2-3L3.2 0L-2 3Z", fill=DEEP_JADE),
}


def disc(fill, sign, gloss=False):
    return svg(30, 30, at(0.25, 0.25, lacquer(29.5, 30, 13.750, fill, gloss=gloss)), at(15, 14.5, sign, fill=GOLD))


def pictures():
    for name, sign in SIGNS.items():
        yield f"btn-{name}.png", disc("url(#dark)", sign)
    yield "btn-close.png", disc("url(#red)", line("M-4.5-4.5l9 9m0-9l-9 9", IVORY, 2.4), gloss=True)
    yield "btn-plus.png", disc("url(#jade)", line("M-5.5 0h11M0-5.5v11", IVORY, 2.8), gloss=True)
    yield "btn-minus.png", disc("url(#red)", line("M-5.5 0h11", IVORY, 2.8), gloss=True)
    yield "btn-lucky-star.png", disc("url(#red)", at(0, 0.5, gold_star(9.5)), gloss=True)

"""What the table says without words: the round, each seat's action, whose turn it is and what to press."""

from cards import pip
from drawing import BRONZE, GOLD, INK, IVORY, at, circle, group, lacquer, line, outlined, path, rect, ring, shadow, svg
from drawing import gradient, text

SUITS = {"co": "heart", "ro": "diamond", "chuon": "club", "bich": "spade"}

PUPIL = circle(0, 0, 2.6, fill=INK) + circle(0.9, -0.9, 0.8, fill=IVORY)
EYE = path("M-6.3 0Q0-7.5 6.3 0Q0 7.5-6.3 0Z", fill=IVORY) + PUPIL
CHEVRONS = line("M-4.3-.3L0-4.3L4.3-.3M-4.3 4.5L0 .5L4.3 4.5", IVORY, 2)
# The two cards of the showdown, sliding apart.
PARTED = group(
    at(-2.3, 0, rect(-3.3, -4.8, 6.6, 9.6, 1.2), turn=-16, fill="#C8362B"),
    at(2.3, 0, rect(-3.3, -4.8, 6.6, 9.6, 1.2), turn=16, fill=IVORY),
    stroke=BRONZE,
    stroke_width=0.7,
)
# Trung shows a card in round 5, cup beats the best one, and xo turns up the last card.
ACTIONS = {"trung": ("jade", EYE), "cup": ("red", CHEVRONS), "xo": ("gold", PARTED)}


def action(paint, sign, suit):
    seal = circle(29.2, 10.250, 7.6, fill=IVORY, stroke=BRONZE, stroke_width=0.4) + pip(29.2, 10.250, 10, suit)
    return svg(40, 22, lacquer(40, 22, 9.750, f"url(#{paint})"), at(12, 10.250, sign), seal)


def round_sign(number, emblem):
    """A disc with the emblem, and one small card for each of the six rounds, lit up to `number`."""

    def card(place):
        paint = IVORY if place == number else GOLD if place < number else "#2E5A4E"
        height = 12 if place == number else 8.5
        return rect(21.6 + place * 6, 12.250 - height / 2, 4.6, height, 1.1, fill=paint)

    disc = circle(13, 12.250, 10, fill="url(#gold)") + at(13, 12.250, emblem, fill="#5A1410")
    return svg(70, 26, lacquer(70, 26, 11.750, "url(#dark)", gloss=False), disc, *map(card, range(1, 7)))


def chequered_flag():
    squares = (rect(-4 + 2.5 * x, -5.5 + 2.5 * y, 2.5, 2.5) for x in range(4) for y in range(3) if (x + y) % 2 == 0)
    cloth = rect(-4, -5.5, 10, 7.5, fill=IVORY, stroke=INK, stroke_width=0.5) + group(*squares, fill=INK)
    return at(0, 0, cloth, line("M-4.4-6V7", "#5A1410", 1.3), turn=8)


def arrow():
    shape = path("M7 2H13V7H17.5L10 15L2.5 7H7Z")
    return svg(20, 18, shadow(shape, 1.2, 0.5), outlined(shape, "url(#gold)", BRONZE, 0.9))


def ace_marker():
    """The pennant that a seat plants by leading an ace in the first round."""
    pennant = path("M4 3H22L18 9.5L22 16H4Z", fill="url(#red)", stroke="url(#rim)", stroke_width=0.9)
    pole = outlined(rect(2.6, 3, 1.8, 26, 0.9) + circle(3.5, 2.7, 1.9), GOLD, BRONZE, 0.5)
    return svg(24, 30, pennant, pole, text(11.3, 13.5, 11.5, "A", fill=IVORY))


def turn_border():
    stops = [(0.72, "#FFD75E", 0), (0.76, "#FFD75E", 0.95), (0.88, "#FFC233", 0.7), (1, "#FFC233", 0)]
    glow = gradient("radialGradient", "glow", stops) + circle(0, 0, 32, fill="url(#glow)")
    return svg(64, 64, at(32, 32, glow, ring(24.6, "#FFE08A", 3.6), ring(24.6, "#FFFBE6", 1.2)))


def pictures():
    for number in range(1, 7):
        yield f"ico-vong{number}.png", round_sign(number, text(0, 6, 17, str(number)))
    yield "ico-ketthuc.png", round_sign(7, chequered_flag())
    for name, (paint, sign) in ACTIONS.items():
        for ending, suit in SUITS.items():
            yield f"ico-{name}{ending}.png", action(paint, sign, suit)
    yield "indicator-arrow.png", arrow()
    yield "ace-marker.png", ace_marker()
    yield "turn-border.png", turn_border()

"""The application's icon: two aces before the drum."""

from drawing import GOLD, INK, VERMILION, at, clipped, inset, rect, shadow, svg, text, use
from drum import medallion


def ace(x, y, turn, suit, colour):
    card = rect(-13, -18, 26, 36, 3)
    signs = text(-8, -9, 9.5, "A") + at(-0.5, 2.5, use(suit), scale=1.55)
    return at(x, y, shadow(card), at(0, 0, card, fill="url(#ivory)"), at(0, 0, signs, fill=colour), turn=turn)


def pictures():
    tile = inset(64, 64, 15, 3.5, fill="url(#jade)")
    yield "icon.png", svg(
        64,
        64,
        inset(64, 64, 15, 2, fill="url(#rim)"),
        tile,
        clipped("tile", tile, at(32, 32, medallion(GOLD), scale=0.36, opacity=0.3)),
        ace(23, 31.5, -15, "spade", INK),
        ace(41, 33.5, 12, "heart", VERMILION),
    )

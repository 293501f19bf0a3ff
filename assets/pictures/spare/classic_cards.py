"""The classic faces: pips in their traditional places, and court figures."""

from cards import HEIGHT, WIDTH, back, deck, index, paper, pip
from courts import court
from drawing import IVORY, around, at, circle, svg
from drum import medallion


def rows(*heights):
    return [(x, y) for y in heights for x in (-6.5, 6.5)]


def middle(*heights):
    return [(0, y) for y in heights]


# Places from the centre of the card. Pips below it stand on their heads.
PIPS = {
    "2": middle(-18, 18),
    "3": middle(-19, 0, 19),
    "4": rows(-18, 18),
    "5": rows(-18, 18) + middle(0),
    "6": rows(-19, 0, 19),
    "7": rows(-20, 0, 20) + middle(-10),
    "8": rows(-20, 0, 20) + middle(-10, 10),
    "9": rows(-23, -8, 8, 23) + middle(0),
    "10": rows(-23.5, -7.5, 7.5, 23.5) + middle(-15.5, 15.5),
}


def centre(rank, suit):
    if rank in PIPS:
        size = 13 if rank in "23" else 8.8 if rank in ("9", "10") else 9.8
        return "".join(pip(x, y, size, suit, 180 if y > 0 else 0) for x, y in PIPS[rank])
    if rank == "A":
        halo = at(0, 0, medallion("#DDB65C"), scale=0.165) + circle(0, 0, 12, fill=IVORY)
        return halo + pip(0, -0.3 if suit != "heart" else 0.8, 17, suit)
    return court(rank, suit)


def face(rank, suit):
    corner = index(-17.1, -19.5, 13.5, rank, suit) + pip(-17.1, -13.2, 7.6, suit)
    return paper() + at(WIDTH / 2, HEIGHT / 2, centre(rank, suit), around(2, corner))


def pictures():
    yield from deck("classic-icon-", face)
    yield "card-back.png", svg(WIDTH, HEIGHT, back(1))

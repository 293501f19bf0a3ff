"""What all cards share: their size, paper and names. Also the plain face and the backs, which other pictures show."""

from drawing import GOLD, INK, VERMILION, around, at, circle, clipped, element, group, inset, line, path, svg, text, use
from drum import medallion

WIDTH, HEIGHT, RADIUS = 48, 66, 4.5
RANKS = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]
SUITS = ["heart", "diamond", "club", "spade"]  # Numbered from 1 in the frames' names.
COLOURS = {"heart": VERMILION, "diamond": VERMILION, "club": INK, "spade": INK}
# The colour of each back, and the motif that is woven into it.
BACKS = [
    ("#1F4380", line("M0 0L4 4M4 0L0 4", "#6F98D8", 0.3)),
    ("#B02A22", path("M2 .8L3.2 2L2 3.2L.8 2Z", fill="#CC4E3E")),
]


def deck(prefix, face):
    """The 52 pictures of one style; `face` draws a rank and a suit."""
    for rank in RANKS:
        for number, suit in enumerate(SUITS, 1):
            yield f"{prefix}{rank}-{number}.png", svg(WIDTH, HEIGHT, face(rank, suit))


def paper():
    """A blank card. Its darkened edge keeps overlapping cards apart."""
    edge = "".join(inset(WIDTH, HEIGHT, RADIUS, by, fill="#000", fill_opacity=0.26) for by in (0, 0.25, 0.5))
    return edge + inset(WIDTH, HEIGHT, RADIUS, 0.75, fill="url(#ivory)")


def pip(x, y, size, suit, turn=0):
    return at(x, y, use(suit), scale=size / 10, turn=turn, fill=COLOURS[suit])


def index(x, y, size, rank, suit):
    """The rank, on the baseline y. The ten is narrowed to the width of the others."""
    shape = text(0, 0, size, rank)
    if rank == "10":
        shape = group(text(-size * 0.23, 0, size, "1"), text(size * 0.2, 0, size, "0"), transform="scale(.82 1)")
    return at(x, y, shape, fill=COLOURS[suit])


def plain_face(rank, suit, large_y=48):
    """One large suit, which starts right of the 18 points that stay in view in a row."""
    sheen = clipped(f"big-{suit}", use(suit), path("M-6-6H6V-3.5Q-1-3-6 3Z", fill="#FFF", fill_opacity=0.1))
    large = pip(0, 0, 10, suit) + sheen
    corner = index(10, 18.5, 20, rank, suit) + pip(10, 28, 12, suit)
    return paper() + corner + at(31.5, large_y, large, scale=2.55)


def back(style):
    field, motif = BACKS[style]
    tile = element("pattern", motif, id=f"weave-{style}", width=4, height=4, y=1, patternUnits="userSpaceOnUse")
    fret = line("M-18.5-22v-5.5h5.5v3.6h-3.6v-1.7h1.7", GOLD, 0.6)
    corners = "".join(group(fret, transform=f"scale({x} {y})") for x in (1, -1) for y in (1, -1))
    finial = at(0, -21.5, path("M0-4Q.8-.8 3.5 0Q.8.8 0 4Q-.8.8-3.5 0Q-.8-.8 0-4Z"), fill=GOLD)
    emblem = circle(0, 0, 15.5, fill=field) + at(0, 0, medallion(GOLD), scale=0.145)
    return (
        paper()
        + tile
        + inset(WIDTH, HEIGHT, RADIUS + 0.8, 2.6, fill=field)
        + inset(WIDTH, HEIGHT, RADIUS + 1, 4.2, fill=f"url(#weave-{style})", stroke=GOLD, stroke_width=0.6)
        + at(WIDTH / 2, HEIGHT / 2, corners, around(2, finial), emblem)
    )

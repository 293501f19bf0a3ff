"""Things that appear in several pictures, each drawn about the origin."""

import math

from cards import HEIGHT, RADIUS, WIDTH, plain_face
from drawing import BRONZE, IVORY, around, at, circle, element, group, inset, outlined, path, ring, sparkle, star
from drum import sun

RED, GREEN, BLUE, PURPLE, BLACK, AMBER = "#D23B2E", "#1E9470", "#2F6CC0", "#7B45AE", "#2B3038", "#E2A52E"


def chip(colour, centre=None):
    """A chip seen from above, 10 in radius. It bears the sun unless `centre` gives a plain colour."""
    edge = math.tau * 8.7 / 16
    spots = ring(8.7, IVORY, 2.2, stroke_dasharray=f"{edge * 0.8:.3f} {edge * 1.2:.3f}", stroke_linecap="butt")
    inlay = circle(0, 0, 6.9, fill=centre or colour, stroke="url(#rim)", stroke_width=0.6)
    emblem = "" if centre else group(sun(5.6), fill="#FFE9A8")
    return circle(0, 0, 10, fill=colour) + spots + ring(9.850, "#000", 0.3, stroke_opacity=0.45) + inlay + emblem


def spot(turn):
    """The outline of one white spot on the side of a chip, as far as it is in view."""
    ends = (math.radians(min(max(angle, 0), 180)) for angle in (turn, turn + 22))
    (x0, y0), (x1, y1) = ((10 * math.cos(angle), 4.5 * math.sin(angle)) for angle in ends)
    return f"M{x0:.2f} {y0:.2f}L{x1:.2f} {y1:.2f}v2.7L{x0:.2f} {y0 + 2.7:.2f}Z"


def stack(x, y, count, colour):
    """Chips seen from the side, 20 wide. The lowest lies at (x, y)."""
    side = path("M-10 0v2.7a10 4.5 0 0 0 20 0V0Z")
    layers = []
    for level in range(count):
        spots = path("".join(spot(turn + 30 * (level % 2) + level * 4) for turn in range(-60, 180, 60)), fill=IVORY)
        shade = group(side, fill="#000", fill_opacity=0.2, stroke="#000", stroke_opacity=0.45, stroke_width=0.35)
        top = group(chip(colour), transform="scale(1 .45)")
        layers.append(at(0.5 * math.sin(level * 2.3 + x), -2.7 * level, group(side, fill=colour), spots, shade, top))
    return at(x, y, element("ellipse", cy=3.6, rx=11, ry=4.8, fill_opacity=0.25), *layers)


def standing_chip(x, y, radius, colour):
    return at(x, y, circle(0.5, 0.9, 10, fill="#000", fill_opacity=0.4), chip(colour), scale=radius / 10, turn=-10)


def few_chips():
    """About 52 x 36."""
    return stack(-12, 5, 4, GREEN) + stack(6, 3, 6, RED) + standing_chip(15, 7, 9.5, AMBER)


def many_chips():
    """About 76 x 54."""
    behind = stack(-11, 5, 8, BLUE) + stack(10, 4, 10, RED) + stack(-25, 14, 5, GREEN) + stack(26, 13, 6, BLACK)
    front = stack(-7, 18, 3, RED) + standing_chip(11, 14, 11, AMBER)
    return behind + front + sparkle(-27, -12, 4.5) + sparkle(27, -17, 3.5)


def fan(cards, spread, reach, large_y):
    """Cards given as (rank, suit), `spread` degrees apart about a point `reach` below the middle one's centre.

    The top card's large suit is lifted to `large_y`, clear of whatever covers the foot of the fan.
    """
    held = []
    for place, card in enumerate(cards):
        shade = "".join(inset(WIDTH, HEIGHT, RADIUS, -by / 2, fill_opacity=0.06) for by in range(1, 4))
        shape = shade + (plain_face(*card, large_y) if card == cards[-1] else plain_face(*card))
        turn = spread * (place - (len(cards) - 1) / 2)
        held.append(at(0, reach, at(-WIDTH / 2, -reach - HEIGHT / 2, shape), turn=turn))
    return "".join(held)


def gold_star(radius):
    shape = star(5, radius, radius * 0.52)
    facets = around(5, path(f"M0 0V{-radius}L{radius * 0.306} {radius * -0.42}Z"))
    return outlined(shape, "url(#gold)", BRONZE, radius / 14) + group(facets, fill="#B9770E", fill_opacity=0.3)

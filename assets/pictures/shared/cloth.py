"""The three table cloths, 720 x 324 (20:9). The narrowest window shows only the middle 486."""

from drawing import GOLD, around, at, circle, element, gradient, line, mirrored, path, rect, ring
from drum import drum

WIDTH, HEIGHT = 720, 324


def lit(centre, middle, edge):
    """A pool of light on the middle of the table."""
    stops = [(0, centre, 1), (0.5, middle, 1), (1, edge, 1)]
    light = gradient("radialGradient", "light", stops, cy=0.48, r=0.66)
    return light + rect(0, 0, WIDTH, HEIGHT, fill="url(#light)")


def woven(width, height, motif, opacity):
    """A repeated motif that fades out towards the middle, where the cards lie."""
    tile = element("pattern", motif, id="weave", width=width, height=height, x=WIDTH / 2, patternUnits="userSpaceOnUse")
    reach = dict(cx=WIDTH / 2, cy=HEIGHT / 2, r=330, gradientUnits="userSpaceOnUse")
    fade = gradient("radialGradient", "fade", [(0.42, "#FFF", 0), (0.8, "#FFF", opacity)], **reach)
    mask = element("mask", rect(0, 0, WIDTH, HEIGHT, fill="url(#fade)"), id="edges")
    return tile + fade + mask + rect(0, 0, WIDTH, HEIGHT, fill="url(#weave)", mask="url(#edges)")


def emblem(shape, opacity):
    return at(WIDTH / 2, HEIGHT / 2 - 8, shape, scale=1.28, opacity=opacity)


def jade():
    coins = "".join(at(x, y, ring(12, GOLD, 0.6)) for x, y in [(0, 0), (24, 0), (0, 24), (24, 24), (12, 12)])
    return lit("#1F8467", "#145C48", "#062A22") + woven(24, 24, coins, 0.085) + emblem(drum(GOLD), 0.13)


def crimson():
    def petals(count, tip, turn):
        petal = f"M0-16C{tip * 0.3} {tip * -0.45} {tip * 0.2} {tip * -0.8} 0 {-tip}"
        half = line(petal, GOLD, 0.9)
        fill = path(petal, fill=GOLD, fill_opacity=0.22)
        return at(0, 0, around(count, fill + mirrored(half)), turn=turn)

    seeds = ring(15, GOLD, 1) + circle(0, 0, 2.4, fill=GOLD) + around(7, circle(0, -8.5, 2.4, fill=GOLD))
    border = ring(91, GOLD, 0.7) + around(72, circle(0, -95, 1.2, fill=GOLD)) + ring(99, GOLD, 1.6)
    lotus = petals(8, 88, 0) + petals(8, 74, 22.5) + petals(8, 48, 0) + seeds + border
    blossom = at(14, 14, around(4, path("M0 0Q3-3 0-6Q-3-3 0 0")), fill=GOLD)
    lattice = line("M0 14L14 0L28 14L14 28Z", GOLD, 0.6) + blossom
    return lit("#7E2226", "#571419", "#25070B") + woven(28, 28, lattice, 0.085) + emblem(lotus, 0.14)


def indigo():
    def wave(x, y):
        return "".join(line(f"M{x - r} {y}q{r} {-r * 1.1} {2 * r} 0", "#BFD9FF", 0.6) for r in (18, 13, 8))

    waves = wave(18, 11) + wave(0, 23) + wave(36, 23)
    return lit("#2A5590", "#1A3765", "#08142D") + woven(36, 24, waves, 0.11) + emblem(drum("#CFE2FF"), 0.11)


CLOTHS = [jade, crimson, indigo]

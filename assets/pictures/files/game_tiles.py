"""The tiles of the games that only the more-games dialog lists."""

from drawing import GOLD, INK, around, at, circle, gradient, line, mirrored, path, rect, ring, sparkle, svg, use
from props import gold_star, many_chips


def tile(light, dark, *emblem):
    """The emblem is drawn about the middle of a square of 100."""
    paint = gradient("radialGradient", "ground", [(0, light, 1), (1, dark, 1)], cy=0.38, r=0.75)
    ground = rect(-48, -48, 96, 96, 20, fill="url(#ground)", stroke="url(#rim)", stroke_width=3.5)
    return svg(56, 56, at(28, 28, paint, ground, *emblem, scale=0.56))


def wheel():
    face = circle(0, 0, 33, fill="url(#ivory)") + around(6, path("M0 0V-33A33 33 0 0 1 16.5-28.6Z", fill="#C8362B"))
    hub = circle(0, 0, 8, fill="url(#gold)", stroke="#7A4E12", stroke_width=1.2)
    pointer = path("M-7-40H7L0-24Z", fill="url(#gold)", stroke="#7A4E12", stroke_width=1.2)
    return at(0, 2, face, ring(33, GOLD, 4), hub, pointer)


def domino(left, right):
    """Each half has one to three spots."""
    steps = {1: [0], 2: [-1, 1], 3: [-1, 0, 1]}
    spots = (circle(x + 8 * i, 8 * i, 3.6, fill=INK) for x, count in ((-17, left), (17, right)) for i in steps[count])
    body = rect(-34, -15, 68, 34, 6, fill="#A8966C") + rect(-34, -16, 68, 32, 6, fill="url(#ivory)")
    return body + line("M0-11V11", "#C8362B", 2) + "".join(spots)


def suits():
    places = [(-17, -17, "spade"), (17, -17, "heart"), (-17, 17, "diamond"), (17, 17, "club")]
    return "".join(at(x, y, use(suit), scale=2.9, fill="url(#gold)" if x == y else "#FBF6E9") for x, y, suit in places)


def pictures():
    dominoes = at(2, -18, domino(3, 1), turn=-10) + at(-2, 18, domino(2, 3), turn=7)
    yield "promote-rovelin.png", tile("#A66BE0", "#43207A", wheel())
    yield "promote-kesp.png", tile("#35B98C", "#0B4F3C", dominoes)
    yield "promote-brinta.png", tile("#F06A9B", "#87184A", at(0, 3, gold_star(34)), mirrored(sparkle(29, -28, 8)))
    yield "promote-quarl.png", tile("#5A6878", "#1B1F24", suits())
    yield "promote-nebit.png", tile("#3CC5D0", "#0C5566", at(0, -1, many_chips(), scale=1.08))

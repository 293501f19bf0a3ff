"""The illustrations of the dialogs that give or ask for something."""

from drawing import BRONZE, IVORY, at, lacquer, mirrored, outlined, path, rect, shadow, sparkle, svg
from props import AMBER, GREEN, few_chips, gold_star, many_chips, stack, standing_chip


def gift():
    box = rect(-21, -6, 42, 31, 2.5)
    lid = rect(-24, -14, 48, 11, 2.5)
    loop = path("M0-14C4-27 17-31 18.5-23C19.5-16 8-14 0-14Z")
    hollow = path("M3-15Q9-24 13.5-22.5Q13-17.5 3-15Z", fill="#A8701C")
    bow = mirrored(outlined(loop, "url(#gold)", BRONZE, 0.6), hollow)
    return (
        shadow(box, 2, 1.5)
        + outlined(box, "url(#red)", "#4C0D0A", 0.6)
        + rect(-4.5, -6, 9, 31, fill="url(#gold)")
        + rect(-21, -3, 42, 3, fill_opacity=0.25)
        + bow
        + outlined(lid, "url(#red)", "#4C0D0A", 0.6)
        + rect(-23, -13, 46, 4, 1.5, fill="url(#gloss)")
        + rect(-5.5, -14, 11, 11, fill="url(#gold)")
        + outlined(rect(-4, -19, 8, 6.5, 2.5), "url(#gold)", BRONZE, 0.6)
        + stack(-24, 22, 3, GREEN)
        + standing_chip(24, 20, 9.5, AMBER)
        + sparkle(-28, -22, 4.5)
        + sparkle(29, -18, 3.5)
    )


def video():
    play = path("M26 14.5L39 22L26 29.5Z", fill=IVORY, stroke=IVORY, stroke_width=2.5)
    holes = "".join(rect(x, y, 4, 3, 0.8, fill="#04140F", fill_opacity=0.6) for x in range(8, 54, 7) for y in (4, 37))
    return lacquer(62, 46, 7, "url(#red)") + holes + play


def pictures():
    yield "gift.png", svg(72, 64, at(36, 31, gift()))
    yield "chips-few.png", svg(52, 38, at(25, 19, few_chips()))
    yield "chips-many.png", svg(76, 56, at(38, 28, many_chips()))
    yield "video.png", svg(62, 46, video())
    yield "star.png", svg(32, 32, at(16, 17.2, gold_star(15)))

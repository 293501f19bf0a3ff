"""How a seat finished the deal, as a medal that needs no words: gold for a win, grey or red for a loss."""

from drawing import BRONZE, INK, IVORY, at, circle, group, line, mirrored, outlined, path, rect, shadow
from drawing import sparkle, star, svg, text
from props import AMBER, standing_chip


def medal(fill, rim, *emblem, behind=""):
    disc = circle(0, 0, 17.5)
    field = circle(0, 0, 15.5, fill=fill, stroke="#000", stroke_opacity=0.4, stroke_width=0.5)
    face = group(disc, fill=f"url(#{rim})") + field
    return svg(60, 54, at(30, 27, behind, shadow(disc, 1.2, 1), face, *emblem, scale=1.15))


def laurel():
    leaf = outlined(path("M0 0Q-3.6-3.5 0-8Q3.6-3.5 0 0Z"), "url(#gold)", BRONZE, 0.4)
    return mirrored(*(at(0, 0, at(0, 17.5, leaf, turn=-122), turn=turn) for turn in range(134, 40, -17)))


def trophy():
    handle = "M-6-7.5H-10.5Q-10.5-.5-4.5 0"
    handles = mirrored(line(handle, BRONZE, 2.8), line(handle, "#F3D27A", 1.6))
    cup = path("M-7.3-10.5H7.3Q7.8 1 1.6 3V6.5Q5 7 5.5 10.5H-5.5Q-5 7-1.6 6.5V3Q-7.8 1-7.3-10.5Z")
    return handles + outlined(cup, "url(#gold)", BRONZE, 0.6) + at(0, -4.5, star(5, 3.8, 1.7), fill="#B02A22")


def crown_and_bolt():
    pearls = mirrored(circle(12.3, -6.5, 1.6)) + circle(0, -10.5, 1.8)
    crown = path("M-10 8L-12.5-6L-5.5-.5L0-10L5.5-.5L12.5-6L10 8Z") + pearls
    bolt = path("M2-4L-4.5 5.5H-.5L-2.2 14L5 3H1L3.5-4Z")
    return outlined(crown, "url(#gold)", BRONZE, 0.6) + outlined(bolt, "#FFF", "#3A1B5E", 0.9)


def thumb_down():
    hand = path("M-3.2 1.2Q-.5 3.5 0 7.5Q3.5 7.5 2.2 2.3H6Q7.8 2 7.4 0L6.2-5Q5.8-6.5 4.3-6.5H-3.2Z")
    return at(0, 0.8, outlined(hand + rect(-7.3, -6.5, 2.9, 7.5, 0.6), "url(#silver)", INK, 0.45), scale=1.3)


def white_flag():
    cloth = path("M-5-10Q-1-12.5 3-10T11.5-10V1Q7 3.5 3 1T-5 1Z")
    pole = rect(-7, -11.5, 1.9, 23.5, 0.9)
    return at(-1.5, 0.5, outlined(cloth, IVORY, INK, 0.6), outlined(pole, "#C8952F", INK, 0.5), turn=8)


def pays_for_all():
    """One seat pays the winner all ten stakes."""
    chips = standing_chip(-7.5, -5.5, 5, AMBER) + standing_chip(7, -5.5, 5, AMBER) + standing_chip(0, -8, 5.5, AMBER)
    return chips + outlined(text(-0.5, 10, 15.5, "−10"), IVORY, "#3E0A08", 1.2)


def pictures():
    yield "Thang.png", medal("url(#red)", "rim", trophy(), sparkle(12, -13, 4.5), behind=laurel())
    yield "Toitrang.png", medal("#6A36A0", "rim", crown_and_bolt(), sparkle(13, -13, 4.5), behind=laurel())
    yield "Thua.png", medal("#46535C", "silver", thumb_down())
    yield "ico-guctung.png", medal("#2B3038", "silver", white_flag())
    yield "ico-denlang.png", medal("#8E1C18", "silver", pays_for_all())

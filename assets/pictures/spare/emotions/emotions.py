"""The nineteen emotions: one round face, and the eyes, mouths and props that give it each mood.

A face is drawn on a grid of 100 about its centre.
"""

from drawing import (INK, IVORY, VERMILION, at, circle, element, gradient, group, line, path, rect, sparkle, star, svg,
                     text, use)

BROWN = "#55260B"
WATER = "#58BDF5"

# The light, the shade and the outline of a face.
SUNNY = ("#FFE97F", "#F5AE2B", "#B9721A")
FURIOUS = ("#FF9A62", "#DB3A28", "#8E1C18")
QUEASY = ("#E6F08C", "#93BE45", "#587E26")


def face(*features, colours=SUNNY):
    light, shade, outline = colours
    skin = gradient("radialGradient", "skin", [(0.3, light, 1), (1, shade, 1)], cx=0.42, cy=0.32, r=0.72)
    head = circle(0, 0, 41, fill="url(#skin)", stroke=outline, stroke_width=2.5)
    shine = line("M-29-19Q-23-31-10-34", "#FFF", 3.5, opacity=0.55)
    return svg(40, 40, skin, at(20, 20.4, head, shine, *features, scale=0.4))


def stroke(d, width=4):
    return line(d, BROWN, width)


def oval(x, y, width, height, **style):
    return element("ellipse", cx=x, cy=y, rx=width / 2, ry=height / 2, **style)


def both(*left):
    """A feature of the left side and its mirror image."""
    return group(*left) + group(*left, transform="scale(-1 1)")


def drop(x, y, scale=1, turn=0):
    water = path("M0-11Q7-1 7 3A7 7 0 0 1-7 3Q-7-1 0-11Z", fill=WATER, stroke="#2379B8", stroke_width=1.5)
    return at(x, y, water, line("M-3.5 2Q-3.5 5.5-1 6.5", "#FFF", 1.5), scale=scale, turn=turn)


def lettering(x, y, size, words, fill):
    return text(x, y, size, words, fill=fill, stroke=BROWN, stroke_width=4, paint_order="stroke")


def staring_eye(x, look=0, pupil=3.5):
    white = circle(x, -6, 10, fill="#FFF", stroke=BROWN, stroke_width=2)
    return white + circle(x + look, -6, pupil, fill=BROWN)


def teeth(width, top):
    gaps = "".join(f"M{x * width / 4} {top}v13" for x in (-1, 0, 1))
    outline = rect(-width / 2, top, width, 13, 6, fill="#FFF", stroke=BROWN, stroke_width=3)
    return outline + stroke(f"{gaps}M{-width / 2} {top + 6.5}h{width}", 1.5)


# Eyes and brows; each is the left one.
EYE = oval(-14, -5, 9, 13, fill=BROWN) + circle(-14, -8, 1.7, fill="#FFF")
PLEADING_EYE = circle(-15, -3, 9.5, fill=BROWN) + circle(-17, -7, 3.6, fill="#FFF") + line("M-21 2Q-15 7-9 2", WATER, 3)
SMILING_EYE = stroke("M-23-5Q-15-17-7-5")
CLOSED_EYE = stroke("M-23-3Q-15 5-7-3")
SQUEEZED_EYE = stroke("M-23-16L-9-9L-23-3")
CROSSED_EYE = stroke("M-21-14L-9-2M-9-14L-21-2")
SPINNING_EYE = stroke("M-15-6a2 2 0 0 1 4 0a4.5 4.5 0 0 1-9 0a7 7 0 0 1 14 0a9.5 9.5 0 0 1-19 0", 2.6)
WORRIED_BROW = stroke("M-26-16Q-16-17-9-24", 3.2)
ANGRY_BROW = stroke("M-26-19L-6-9", 5.5)
BLUSH = oval(-25, 10, 15, 9, fill="#F4564A", opacity=0.55)

# Mouths
SMILE = stroke("M-10 16Q0 25 10 16")
FROWN = stroke("M-12 24Q0 12 12 24")
WOBBLE = stroke("M-16 21q4-6 8 0t8 0t8 0t8 0", 3.5)
LAUGH = group(
    path("M-23 6Q0 10 23 6Q21 32 0 32T-23 6Z", fill=BROWN),
    path("M-19.5 9.5Q0 12.5 19.5 9.5L18 15Q0 19-18 15Z", fill="#FFF"),
    path("M-11 27Q0 17 11 27Q0 33-11 27Z", fill="#F4706A"),
)
WAIL = path("M-14 27Q-15 6 0 6T14 27Q14 32 0 31Q-14 32-14 27Z", fill=BROWN) + oval(0, 25.5, 17, 8, fill="#F4706A")

# Props
STREAM = line("M-23 0Q-26 14-24 34", WATER, 9) + line("M-25 5Q-27 12-26.5 20", "#FFF", 1.8, opacity=0.7)
VEIN = at(29, -31, *(line("M-10-3Q-3-3-3-10M10-3Q3-3 3-10M-10 3Q-3 3-3 10M10 3Q3 3 3 10", *pen)
                     for pen in ((IVORY, 7), (VERMILION, 3.5))), turn=15)
HORN = path("M-33-23Q-45-33-39-47Q-33-37-20-35Z", fill=IVORY, stroke="#8E1C18", stroke_width=2.5)
SUNGLASSES = both(path("M-35-17H1V-12H-4Q-5 4-18 4Q-31 4-32-10L-35-12Z", fill=INK),
                  line("M-25-6L-20-12", "#8FA3B0", 2.5))
WHITE_FLAG = line("M22 42L28-4", BROWN, 3.5) + path(
    "M28-4Q34-7 38-2T47-1L45 18Q40 22 36 17T25 16Z", fill="#FFF", stroke=BROWN, stroke_width=2)
PLASTER = at(17, -26, rect(-16, -6, 32, 12, 5, fill="#F9DDBB", stroke="#B9721A", stroke_width=1.8),
             rect(-5, -4, 10, 8, 1, fill="#E0AE7E"), turn=28)


def gold_star(x, y, size):
    return at(x, y, star(5, size, size / 2, fill="#FFF3A8", stroke="#B9721A", stroke_width=1.8))


EMOTIONS = {
    "ahhh": face(both(staring_eye(-14, pupil=2.5), stroke("M-25-21Q-17-28-8-24", 3)), WAIL),
    "angry": face(both(EYE, ANGRY_BROW), teeth(36, 13), VEIN, colours=FURIOUS),
    "chongmat": face(both(SPINNING_EYE), WOBBLE, gold_star(-33, -35, 10), gold_star(35, -32, 8), colours=QUEASY),
    "cry": face(both(STREAM, stroke("M-29-3Q-19-10-8-4"), WORRIED_BROW), WAIL),
    "cry-2": face(both(SMILING_EYE), LAUGH, both(drop(-34, 4, 1.1, 45))),
    "cry-3": face(both(PLEADING_EYE, WORRIED_BROW), stroke("M-7 22Q0 18 7 22", 3.5), drop(25, 17, 0.9)),
    "gg": face(at(-4, 0, both(CROSSED_EYE), stroke("M-10 20Q0 15 10 20")), WHITE_FLAG),
    "hehe": face(both(SMILING_EYE, BLUSH), LAUGH),
    "hehe-2": face(both(SQUEEZED_EYE), LAUGH, sparkle(37, -35, 11), sparkle(-40, -30, 7)),
    "hehe-3": face(SUNGLASSES, path("M-15 15Q4 18 21 10Q17 28 1 27Q-11 26-15 15Z", fill="#FFF", stroke=BROWN,
                                    stroke_width=3), sparkle(27, 12, 9, "#FFF")),
    "killyou": face(both(HORN, path("M-26-14L-6-6Q-9 3-17 2T-26-14Z", fill="#FFF3A8"), circle(-14, -4, 3, fill=BROWN),
                         ANGRY_BROW), path("M-22 11Q0 19 22 11Q17 31 0 31T-22 11Z", fill=BROWN),
                    both(path("M-16 14L-12 24L-7 16Z", fill="#FFF")), colours=FURIOUS),
    "killyou-2": face(both(path("M-24-9H-6A9 9 0 0 1-24-9Z", fill="#FFF", stroke=BROWN, stroke_width=2),
                           circle(-14, -6, 3.6, fill=BROWN), stroke("M-27-13L-5-9", 5)),
                      stroke("M-10 22Q2 15 13 19"), VEIN),
    "oops": face(staring_eye(-14, 4), staring_eye(14, 4), stroke("M-23-21H-8M8-24Q16-30 24-23", 3), both(BLUSH),
                 oval(0, 20, 11, 13, fill=BROWN)),
    "pokerface": face(both(stroke("M-24-9H-7", 3.5), path("M-20-9a5 6 0 0 0 10 0Z", fill=BROWN)), stroke("M-14 18H14")),
    "pudency": face(both(CLOSED_EYE, BLUSH, BLUSH, line("M-29 12l2-4M-24 12l2-4", "#C23127", 1.5)), SMILE,
                    at(34, -33, use("heart", fill="#F0506A"), scale=2.2, turn=18)),
    "sad": face(at(0, 3, both(EYE, WORRIED_BROW)), FROWN),
    "sleepy": face(both(CLOSED_EYE), oval(0, 20, 10, 12, fill=BROWN), lettering(21, -19, 22, "Z", "#BFE6FF"),
                   lettering(38, -26, 28, "Z", "#BFE6FF")),
    "stick": face(EYE, at(0, 4, group(SQUEEZED_EYE, transform="scale(-1 1)")), FROWN, PLASTER, gold_star(-36, -34, 9)),
    "sweat": face(both(EYE, WORRIED_BROW), teeth(30, 14), drop(33, -21, 1.5)),
}


def pictures():
    return [(f"{name}.png", picture) for name, picture in EMOTIONS.items()]

"""The logo: the name in gold, its O a drum, before a fan of six cards."""

from drawing import GOLD, at, circle, gradient, group, path, shadow, sparkle, svg
from drum import medallion
from props import fan

HAND = [("9", "spade"), ("10", "diamond"), ("J", "club"), ("Q", "diamond"), ("K", "spade"), ("A", "heart")]

# The letters are 44 high and stand on y = 0. Each comes with its left edge.
LETTERS = [
    (0, "M-1-44H17Q14.5-42 15.5-38L22.5-15L29.5-38Q30.5-42 28-44H43Q40-42 38.5-38L25.5 .5H16.5L3.5-38Q2-42-1-44Z"),
    (45, "M0-44H33V-32Q30.5-36 26-36H15V-26.5H23Q26-26.5 27.5-28.5V-16.5Q26-18.5 23-18.5H15V-8H27Q31.5-8 34.5-12.5"
         "L33.5 0H0Q3-2 3-6V-38Q3-42 0-44Z"),
    (83, "M32-43V-30.5Q26.5-37 19-37Q13.5-37 13.5-33Q13.5-29.5 21-27Q35-22.5 35-12.5Q35 .8 17 .8Q8 .8 1.5-2L.5-15"
         "Q7-7.2 16.5-7.2Q23-7.2 23-11.5Q23-15 15-17.8Q1.5-22.3 1.5-32Q1.5-44.8 18.5-44.8Q25.5-44.8 32-43Z"),
    (121, "M0-44H18Q15-42 15-38V-26L25-38Q28-42 26-44H43Q39-42 35.5-38L24.5-26L38-6Q41-2 44 0H28L16.5-18.5L15-17"
          "V-6Q15-2 18 0H0Q3-2 3-6V-38Q3-42 0-44Z"),
]
DRUM = (187, -22, 23.5)


def name():
    letters = "".join(at(left, 0, path(outline)) for left, outline in LETTERS) + circle(*DRUM)
    backing = letters + path("M16-42H180V-2H24Z")  # Closes the gaps between the letters.

    def layer(drop, colour, spread, shape=backing):
        return at(0, drop, shape, fill=colour, stroke=colour, stroke_width=2 * spread)

    stops = [(0, "#FFF8D6", 1), (0.48, "#F5D377", 1), (0.52, "#E2AC3F", 1), (1, "#F3CB66", 1)]
    x, y, radius = DRUM
    return (
        gradient("linearGradient", "leaf", stops, x2=0, y2=1)
        + shadow(group(letters, stroke="#000", stroke_width=12), 4.5, 1.3, 0.55)
        + layer(3, "#9A6B1F", 6.2)
        + layer(0, GOLD, 6.2)
        + layer(2, "#5E100E", 5)
        + layer(0, "#A3231D", 5)
        + layer(2.2, "#4A1206", 1, letters)
        + layer(1.4, "#A8701C", 0.3, letters)
        + group(letters, fill="url(#leaf)", stroke="#FFF3C2", stroke_width=0.5)
        + circle(x, y, radius - 4.5, fill="#8E1C18", stroke="#A8701C", stroke_width=0.8)
        + at(x, y, medallion("#F7D983"), scale=(radius - 6.5) / 100)
    )


def pictures():
    yield "img-vesko.png", svg(
        232,
        120,
        at(116, 37, fan(HAND, 11.5, 100, 21)),
        at(11.5, 105, name()),
        sparkle(20, 62, 6),
        sparkle(215, 67, 5),
    )

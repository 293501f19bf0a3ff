"""The face of a bronze drum, the emblem of the game: a sun in bands of teeth, dots and flying cranes."""

from drawing import around, at, circle, group, line, path, ring, star


def crane(colour):
    """The long-billed bird of the drums, flying to the left. It is about 48 long and 20 across the wings."""
    bill = path("M-25 3.5Q-19 .2-13.5-1.3L-13 .7Q-19 1.5-25 3.5Z")
    head = at(-11.7, -0.6, ring(1.5, colour, 0.9)) + line("M-11-2.3Q-8-6.5-3.5-6M-10-1.8Q-7.5-4.5-4.5-4", colour, 0.7)
    body = path("M-10.3-.9Q-6-.2-3-1.2Q3-3.2 11-.2Q4 3.2-3 1.2Q-6 .6-10.3.3Z")
    wing = line("M-1.5-2Q-.5-8 5-10M1-2.8Q2.5-7 8-8.6M3.5-2.8Q5.5-5.8 10.3-6.6M6.2-2.3Q8-4.2 11.5-4.3", colour, 1.15)
    tail = line("M11-.2Q17-1 23-.3M11-.2Q17 .5 22.5 2.3M11-.2Q16 1.8 20.5 4.5", colour, 0.9)
    return bill + head + body + wing + group(wing, transform="scale(1 -1)") + tail


def sun(radius):
    return star(14, radius, radius * 0.36)


def teeth(count, inner, outer):
    half = 3.1 * inner / count
    return around(count, path(f"M{-half:.2f} {-inner}L0 {-outer}L{half:.2f} {-inner}Z"))


def drum(colour):
    """The whole face, 100 in radius about the origin. Its fine lines want a large picture."""
    eye = at(0, -44, ring(2.3, colour, 0.7), circle(0, 0, 0.8))
    feather = at(0, 0, path("M0-17L3.4-31H-3.4Z", fill="none", stroke=colour, stroke_width=0.6), turn=180 / 14)
    return group(
        sun(33),
        around(14, feather),
        *(ring(radius, colour, 0.7) for radius in (35, 39.5, 48.5, 56, 58, 82, 84, 92.5)),
        around(64, circle(0, -37.2, 0.75)),
        around(36, eye),
        around(96, path("M-.45-50h.9v-4.5h-.9Z")),
        around(8, at(0, -70, crane(colour), scale=0.98)),
        teeth(72, 85, 91.5),
        around(110, circle(0, -95.6, 0.95)),
        ring(99, colour, 1.6),
        fill=colour,
    )


def medallion(colour):
    """A bolder face for small pictures, 100 in radius about the origin."""
    return group(
        sun(50),
        ring(56, colour, 3.5),
        around(24, circle(0, -66, 3.6)),
        ring(76, colour, 3),
        teeth(28, 80, 94),
        ring(98, colour, 4),
        fill=colour,
    )

"""The face of a bronze drum, the emblem of the game: a sun in bands of teeth, dots and flying cranes."""

from drawing import around, at, circle, group, line, path, ring, star


def crane(colour):
    """The long-billed bird of the drums, flying to the left. It is about 50 long and 20 across the wings."""
    head = at(-13, -1.5, ring(1.5, colour, 1), path("M-1-1.5Q-7 0-13 3.5Q-7 1.8-1 1.2Z"))
    crest = line("M-12.5-3.2Q-10-6.5-5.5-6.5M-11.5-2.6Q-9.5-4.6-6.5-4.6", colour, 0.7)
    body = path("M-11.5-1.6Q-8 1.2-4 .4Q3-1.6 11 2Q4 7-3 3.6Q-9 2.6-12-.2Z")
    wing = path("M-3-.5Q-2.5-6 3-8.4Q9-10.4 16-9.2L10.5-7.4L14.5-6.4L9-5.2L12-3.8L7.3-3L9.3-1L6-.6Q1.5-1.6-3-.5Z")
    far_wing = path("M-2 5Q2.5 6.4 7 5L5.6 7L8.6 8L5.4 8.6L7.6 10.4Q0 10-2 5Z")
    legs = line("M10 2Q17 1.4 24 2.8M10 2.4Q16.5 3.4 22.5 6", colour, 0.8)
    return head + crest + body + wing + far_wing + legs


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

"""The face of a bronze drum, the emblem of the game: a sun in bands of teeth, dots and flying cranes."""

from drawing import around, at, circle, group, path, ring, star

CRANE = path(
    "M-23 .9L-11-1.3Q-9.4-2.9-7.6-2Q-3.5-4.6 1-4.9Q-3-3.3-5.8-.9L-.5-1Q1.5-5.6 5-8.3L13-7.3"
    "Q8.5-5 6.5-1L10-.7L22-2.4L20 .7L22 3.8L10 1.1L6.5 1.3Q8.5 5 12 7.6L4.5 8"
    "Q1.5 5.4-.5 1.3L-10 1.2Z"
)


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
        around(8, at(0, -70, CRANE, scale=1.05)),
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

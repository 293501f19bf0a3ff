"""The palette, and the few helpers with which scripts write SVG. Lengths are in points."""

import math

GOLD = "#E9C46A"
VERMILION = "#C8362B"
IVORY = "#FBF6E9"
INK = "#1B1F24"
DEEP_JADE = "#08332A"
BRONZE = "#4A2A06"


def svg(width, height, *parts):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" font-family="Roboto Condensed" '
        f'font-weight="bold" text-anchor="middle" stroke-linecap="round" stroke-linejoin="round">'
        f'{"".join(parts)}</svg>'
    )


def element(tag, *children, **attributes):
    """An underscore in an attribute's name stands for a hyphen."""
    listed = "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return f'<{tag}{listed}>{"".join(children)}</{tag}>'


def group(*children, **style):
    return element("g", *children, **style)


def at(x, y, *children, scale=1, turn=0, **style):
    return group(*children, transform=f"translate({x} {y}) rotate({turn}) scale({scale})", **style)


def path(d, **style):
    return element("path", d=d, **style)


def line(d, colour, width, **style):
    return path(d, fill="none", stroke=colour, stroke_width=width, **style)


def circle(x, y, radius, **style):
    return element("circle", cx=x, cy=y, r=radius, **style)


def ring(radius, colour, width, **style):
    return circle(0, 0, radius, fill="none", stroke=colour, stroke_width=width, **style)


def rect(x, y, width, height, radius=0, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=max(radius, 0), **style)


def inset(width, height, radius, by, **style):
    """The rounded rectangle that lies `by` inside one of the given size and radius."""
    return rect(by, by, width - 2 * by, height - 2 * by, radius - by, **style)


def text(x, y, size, words, **style):
    return element("text", words, x=x, y=y, font_size=size, **style)


def use(name, **style):
    return element("use", href=f"#{name}", **style)


def around(count, shape):
    """Copies of a shape, turned evenly about the origin."""
    return "".join(group(shape, transform=f"rotate({360 * i / count:.3f})") for i in range(count))


def mirrored(*half):
    """A shape and its reflection in the vertical axis."""
    return group(*half) + group(*half, transform="scale(-1 1)")


def star(points, outer, inner, **style):
    corners = [((outer, inner)[i % 2], math.pi * i / points) for i in range(2 * points)]
    return path("M" + " ".join(f"{r * math.sin(a):.2f} {-r * math.cos(a):.2f}" for r, a in corners) + "Z", **style)


def sparkle(x, y, size, fill="#FFF8DC"):
    return at(x, y, path("M0-1Q.14-.14 1 0Q.14.14 0 1Q-.14.14-1 0Q-.14-.14 0-1Z"), scale=size, fill=fill)


def gradient(tag, name, stops, **geometry):
    """`stops` are (offset, colour, opacity)."""
    listed = (element("stop", offset=offset, stop_color=colour, stop_opacity=alpha) for offset, colour, alpha in stops)
    return element(tag, *listed, id=name, **geometry)


def clipped(name, outline, *children):
    return element("clipPath", outline, id=name) + group(*children, clip_path=f"url(#{name})")


def shadow(shape, drop=1, blur=1, opacity=0.5):
    """The soft shadow of a shape that has no fill of its own."""
    name = f"blur-{blur}"
    soften = element("feGaussianBlur", stdDeviation=blur)
    return element("filter", soften, id=name, x=-0.5, y=-0.5, width=2, height=2) + at(
        0, drop, shape, fill="#000", opacity=opacity, filter=f"url(#{name})"
    )


def outlined(shape, fill, outline, width):
    """A shape that has no paint of its own, with an outline that lies wholly outside it."""
    return group(shape, fill=outline, stroke=outline, stroke_width=2 * width) + group(shape, fill=fill)


def lacquer(width, height, radius, fill, rim="url(#rim)", gloss=True):
    """The surface of every button, pill and tile. It leaves 1 point at the sides and 2 below for its shadow."""
    width, height = width - 2, height - 2.5
    shine = rect(2.4, 2, width - 4.8, height * 0.46, min(radius - 2, height * 0.23), fill="url(#gloss)")
    face = inset(width, height, radius, 1.2)
    return at(
        1,
        0.5,
        shadow(inset(width, height, radius, 0.2), 0.9, 0.5),
        inset(width, height, radius, 0, fill=rim),
        group(face, fill=fill, stroke="#000", stroke_opacity=0.28, stroke_width=0.4),
        clipped("face", face, shine) if gloss else "",
    )

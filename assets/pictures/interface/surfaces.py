"""Panels, pills and buttons. All of them stretch as nine-slices."""

from drawing import GOLD, at, circle, gradient, group, inset, lacquer, line, mirrored, path, rect, shadow, svg

PANEL = gradient("linearGradient", "panel", [(0, "#125443", 1), (1, "#072A23", 1)], x2=0, y2=1)


def framed(size, radius, margin, rim):
    """A dark panel in a gold rim, with its shadow in the margin."""
    side = size - 2 * margin
    body = inset(side, side, radius, 0)
    return PANEL + at(
        margin,
        margin,
        shadow(body, margin / 4, margin / 3, 0.6),
        group(body, fill="url(#rim)"),
        inset(side, side, radius, rim, fill="url(#panel)", stroke="#04160F", stroke_width=0.6),
    )


def panel():
    """The corners bear the key pattern of temple doors."""
    corner = line("M0-31H-22v9h-9V0M-25-25v-6h-2q-4 0-4 4v2Z", GOLD, 0.6, stroke_linecap="butt")
    corners = mirrored(corner) + group(mirrored(corner), transform="scale(1 -1)")
    return svg(80, 80, framed(80, 11, 3, 2), at(40, 40, corners, opacity=0.6))


def title():
    """A banner that lies across the top edge of a panel."""
    tail = path("M-50-6H-69L-63 3.5L-69 13H-50Z", fill="#8E1C18", stroke="url(#rim)", stroke_width=1)
    fold = path("M-57 9L-50 13V9Z", fill="#3E0A08")
    return svg(140, 30, at(70, 15, mirrored(tail, fold)), at(12, 0, lacquer(116, 27, 4, "url(#red)")))


def divider():
    fade = gradient("linearGradient", "fade", [(0, GOLD, 0), (1, GOLD, 0.8)])
    half = rect(-60, -0.35, 54, 0.7, fill="url(#fade)") + circle(-5.5, 0, 0.8, fill=GOLD)
    return svg(120, 6, fade, at(60, 3, mirrored(half), path("M0-2.8L2.8 0L0 2.8L-2.8 0Z", fill=GOLD)))


def pictures():
    yield "panel.png", panel()
    yield "panel-small.png", svg(36, 36, framed(36, 9, 2, 1.2))
    yield "title.png", title()
    yield "divider.png", divider()
    hairline = dict(stroke=GOLD, stroke_width=0.6)
    yield "well.png", svg(24, 24, inset(24, 24, 7, 0.3, fill_opacity=0.28, stroke_opacity=0.18, **hairline))
    plate = inset(24, 24, 8, 0.3, fill="#04140F", fill_opacity=0.84, stroke_opacity=0.45, **hairline)
    yield "plate.png", svg(24, 24, plate)
    yield "turn-plate.png", svg(30, 30, inset(30, 30, 10, 1.3, fill="none", stroke="#FFD75E", stroke_width=2.6))
    yield "pill.png", svg(60, 30, lacquer(60, 30, 13.750, "url(#dark)", gloss=False))
    for name in ("gold", "red", "jade"):
        yield f"button-{name}.png", svg(84, 32, lacquer(84, 32, 14.750, f"url(#{name})"))
    yield "button-disabled.png", svg(84, 32, lacquer(84, 32, 14.750, "url(#slate)", rim="#9AA7A2"))

"""The parts of the on/off switch: two tracks that slide behind a mask, and the thumb that rides on their joint."""

from drawing import IVORY, at, circle, gradient, line, rect, ring, shadow, svg

WIDTH, HEIGHT = 46, 24
TRACK = WIDTH - HEIGHT // 2


def track(left, top, bottom, sign):
    """Its outer end is rounded just inside the mask, whose own edge is not smooth."""
    paint = gradient("linearGradient", "track", [(0, top, 1), (0.35, bottom, 1)], x2=0, y2=1)
    return svg(TRACK, HEIGHT, paint, rect(left, 2, WIDTH - 2, HEIGHT - 4, 10, fill="url(#track)"), sign)


def pictures():
    yield "switch-mask.png", svg(WIDTH, HEIGHT, rect(0, 1, WIDTH, HEIGHT - 2, 11, fill="#FFF"))
    yield "switch-on.png", track(1, "#177A56", "#35B583", line("M8.5 12.3l3 3l5.5-6.3", IVORY, 2))
    yield "switch-off.png", track(TRACK - WIDTH + 1, "#26332F", "#4B5C57", line("M18 9l6 6m0-6l-6 6", "#A9B8B3", 2))
    knob = circle(0, 0, 11, fill="url(#rim)") + circle(0, 0, 9.8, fill="url(#gold)") + ring(6, "#C8952F", 0.7)
    yield "switch-button.png", svg(HEIGHT, HEIGHT, at(12, 12, shadow(circle(0, 0, 10.8), 0.3, 0.4), knob))

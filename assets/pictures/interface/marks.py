"""Rings, selection marks, lights and the other small things that several screens show."""

from cloth import CLOTHS, HEIGHT, WIDTH
from drawing import GOLD, around, at, circle, clipped, gradient, inset, line, path, rect, ring
from drawing import star, svg
from drum import sun
from props import RED, chip


def tick(x, y):
    disc = circle(0, 0, 6.5, fill="url(#gold)", stroke="#4A2A06", stroke_width=0.7)
    return at(x, y, disc, line("M-3 .2l2.2 2.3L3.2-2.3", "#12493A", 1.8))


def rays():
    """Turns behind a prize. The long rays fade out before the edge."""
    stops = [(0.2, "#FFF3C2", 1), (0.6, "#FFD75E", 0.6), (1, "#FFC233", 0)]
    light = gradient("radialGradient", "light", stops, cx=0, cy=0, r=48, gradientUnits="userSpaceOnUse")
    beams = around(12, path("M0 0L-6-48H6Z") + at(0, 0, path("M0 0L-1.5-41H1.5Z"), turn=15))
    return svg(96, 96, light, at(48, 48, circle(0, 0, 48, opacity=0.3), beams, fill="url(#light)"))


def light():
    """A soft upright band that sweeps across a button or the logo."""
    across = gradient("radialGradient", "band", [(0, "#FFF", 0.9), (0.45, "#FFF", 0.45), (1, "#FFF", 0)])
    return svg(20, 80, across, rect(0, 0, 20, 80, fill="url(#band)"))


def spinner():
    dots = (at(0, 0, circle(0, -21, 1.6 + i * 0.2), turn=30 * i, opacity=0.12 + i * 0.08) for i in range(12))
    return svg(56, 56, at(28, 28, circle(0, 0, 28, fill="#04140F", fill_opacity=0.75), *dots, sun(13), fill=GOLD))


def framed(width, height, picture):
    """A picture in a thin gold frame with rounded corners."""
    rim = inset(width, height, 5, 0.5, fill="none", stroke="url(#rim)", stroke_width=1)
    return svg(width, height, clipped("frame", inset(width, height, 5, 0.5), picture), rim)


def flag_vi():
    return rect(0, 0, 42, 28, fill="#DA251D") + at(21, 14.7, star(5, 9, 3.440), fill="#FFE600")


def flag_en():
    saltire, cross = "M0 0L42 28M42 0L0 28", "M21 0V28M0 14H42"
    stripes = line(saltire, "#FFF", 5.6) + line(saltire, "#C8102E", 1.9) + line(cross, "#FFF", 9.3)
    return rect(0, 0, 42, 28, fill="#12307A") + stripes + line(cross, "#C8102E", 5.6)


def pictures():
    yield "avatar-ring.png", svg(52, 52, at(26, 26, ring(24.3, "#04140F", 3.2), ring(24.3, "url(#rim)", 1.8)))
    halo = ring(25, "#FFD75E", 6, opacity=0.3) + ring(25, "url(#gold)", 3)
    yield "selected-ring.png", svg(56, 56, at(28, 28, halo), tick(47, 47))
    frame = inset(72, 52, 11, 5, fill="none", stroke="url(#gold)", stroke_width=2.6)
    yield "selected-frame.png", svg(72, 52, frame, tick(64, 44))
    yield "rays.png", rays()
    yield "light.png", light()
    yield "spinner.png", spinner()
    yield "chip.png", svg(22, 22, at(11, 11, ring(10.4, "url(#rim)", 1), chip(RED)))
    yield "flag-vi.png", framed(42, 28, flag_vi())
    yield "flag-en.png", framed(42, 28, flag_en())
    for index, cloth in enumerate(CLOTHS):
        centred = at(-WIDTH / 2, -HEIGHT / 2, cloth())
        yield f"thumbnail-{index}.png", framed(60, 40, at(30, 21, centred, scale=0.135))

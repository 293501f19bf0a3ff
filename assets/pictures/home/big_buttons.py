"""The three large buttons of the home screen, in each language: an illustration over a caption."""

from drawing import GOLD, IVORY, at, clipped, gradient, group, lacquer, line, path, rect, sparkle, svg, text
from drum import drum
from props import AMBER, BLUE, GREEN, RED, fan, many_chips, stack, standing_chip


def tile(width, height, light, dark, picture):
    glow = gradient("radialGradient", "glow", [(0, light, 1), (1, dark, 1)], cy=0.35, r=0.75)
    field = rect(4.5, 4, width - 9, height - 9.5, 9.5)
    ornament = at(width / 2, height * 0.42, drum(GOLD), scale=width / 175, opacity=0.2)
    return (
        glow
        + lacquer(width, height, 13, "url(#glow)", gloss=False)
        + clipped("field", field, ornament, picture)
        + group(field, fill="none", stroke=GOLD, stroke_width=0.5, stroke_opacity=0.7)
    )


def small(light, dark, picture, caption):
    band = rect(0, 58, 104, 30, fill="#04140F", fill_opacity=0.72) + line("M0 58H104", GOLD, 0.5)
    words = text(52, 73, 13.5, caption, fill=IVORY, letter_spacing=0.2)
    return svg(104, 84, tile(104, 84, light, dark, at(52, 31, picture) + band + words))


def stall():
    """A market stall with a striped awning."""
    stripes = "".join(
        path(f"M{x * 0.8} -21h{8}L{x + 10} -9v2a5 4.5 0 0 1-10 0v-2Z", fill=colour, stroke="#4C0D0A", stroke_width=0.4)
        for x, colour in zip(range(-30, 30, 10), [RED, IVORY] * 3)
    )
    inside = rect(-25, -9, 50, 24, fill="#0A1730") + line("M-24.5-8V14M24.5-8V14", "#C8952F", 2.4)
    goods = at(0, 6, stack(-16, 5, 4, GREEN), stack(17, 5, 3, RED), standing_chip(0, 0, 10.5, AMBER), scale=0.72)
    counter = rect(-26, 14, 52, 9, 1, fill="url(#red)") + rect(-29, 12, 58, 4, 1.5, fill="url(#gold)")
    return inside + goods + counter + stripes + rect(-25.5, -23, 51, 3, 1.5, fill="url(#gold)")


def play(caption):
    hand = at(74, 43, fan([("Q", "club"), ("K", "heart"), ("A", "spade")], 19, 56, 34), scale=0.9)
    chips = stack(24, 62, 6, GREEN) + stack(124, 62, 5, BLUE) + sparkle(20, 22, 5) + sparkle(129, 27, 4)
    button = at(10, 67, lacquer(128, 34, 15.750, "url(#gold)"))
    words = text(74, 90.5, 21, caption, fill="#5A1410", letter_spacing=0.6)
    return svg(148, 108, tile(148, 108, "#E2503F", "#7A1512", hand + chips), button, words)


def pictures():
    for language, (to_play, free, shop) in {
        "en": ("PLAY", "FREE CHIPS", "SHOP"),
        "vi": ("CHƠI NGAY", "CHIP MIỄN PHÍ", "CỬA HÀNG"),
    }.items():
        yield f"btn-gameplay-{language}.png", play(to_play)
        yield f"btn-freechip-{language}.png", small("#9259C4", "#3A1B5E", at(0, 0, many_chips(), scale=0.9), free)
        yield f"btn-shop-{language}.png", small("#3A79C9", "#122C5C", stall(), shop)

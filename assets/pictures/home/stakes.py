"""The chips of the stake dialog. Their middles are plain: dark under white amounts, pale under the black ones."""

from drawing import at, circle, shadow, svg
from props import BLACK, BLUE, GREEN, PURPLE, RED, chip

CHIPS = {
    "green": (GREEN, "#0F5A43"),
    "blue": (BLUE, "#183F7A"),
    "red": (RED, "#8E1C18"),
    "purple": (PURPLE, "#46226B"),
    "black": (BLACK, "#14171B"),
    "disabled": ("#66756F", "#93A09B"),
}


def pictures():
    for name, (colour, centre) in CHIPS.items():
        face = at(0, 0, chip(colour, centre), scale=2.05, opacity=0.75 if name == "disabled" else 1)
        yield f"stake-{name}.png", svg(44, 44, at(22, 22, shadow(circle(0, 0, 20), 0.8, 0.5), face))

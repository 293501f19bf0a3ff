"""The table backgrounds. They are scaled to cover the window, so 1920 x 864 pixels serve for any."""

from cloth import CLOTHS, WIDTH
from drawing import at, svg


def pictures():
    for index, cloth in enumerate(CLOTHS):
        yield f"background-{index}.jpg", svg(480, 216, at(0, 0, cloth(), scale=480 / WIDTH))

"""Finds a place for every frame on the smallest sheet whose sides are powers of two."""

import sys

# Frames start on multiples of GRID pixels and lie at least GRID apart, so a clear texel still parts them in the mipmap
# of an eighth of the size.
GRID = 8
SIZES = [(256, 256), (512, 256), (512, 512), (1024, 512), (1024, 1024), (2048, 1024), (2048, 2048)]


def pack(sizes):
    """Given the (width, height) of each frame by name, returns the sheet's size and each frame's top left corner."""
    cells = {name: tuple(-(-side // GRID) + 1 for side in size) for name, size in sizes.items()}
    for width, height in SIZES:
        places = fit(cells, width // GRID - 1, height // GRID - 1)
        if places is not None:
            return (width, height), {name: ((x + 1) * GRID, (y + 1) * GRID) for name, (x, y) in places.items()}
    sys.exit("the pictures do not fit on one sheet of {} x {}".format(*SIZES[-1]))


def fit(cells, columns, rows):
    """Puts the tallest first, each into the highest gap that takes it. Returns None when one is left over."""
    taken = [0] * rows  # One bit for each cell of a row.
    places = {}
    for name in sorted(cells, key=lambda name: (-cells[name][1], -cells[name][0], name)):
        width, height = cells[name]
        place = first_gap(taken, columns, width, height)
        if place is None:
            return None
        x, y = places[name] = place
        for row in range(y, y + height):
            taken[row] |= ((1 << width) - 1) << x
    return places


def first_gap(taken, columns, width, height):
    for y in range(len(taken) - height + 1):
        blocked = 0
        for row in taken[y : y + height]:
            blocked |= row
        x = f"{blocked:0{columns}b}"[::-1].find("0" * width)
        if x >= 0:
            return x, y
    return None

"""Turns picture sources into a sprite sheet or into separate files.

    draw.py sheet PATH SOURCE...    writes PATH.png and PATH.plist
    draw.py files FOLDER SOURCE...  writes each picture into FOLDER under its own name

A source is an SVG file, which gives the picture of its name, or a script whose `pictures()` yields (name, SVG text).
"""

import plistlib
import runpy
import sys
from collections import defaultdict
from pathlib import Path

import packer
import raster

SHARED = Path(__file__).resolve().parent.parent / "shared"


def read_sources(paths):
    """The SVG text of every picture, by name."""
    drawings = {}
    for path in map(Path, paths):
        if path.suffix == ".svg":
            found = [(path.stem + ".png", path.read_text(encoding="utf-8"))]
        else:
            sys.path.insert(0, str(path.parent))
            found = runpy.run_path(str(path)).get("pictures", list)()
        for name, svg in found:
            if name in drawings:
                sys.exit(f"{path}: there is another picture named {name}")
            drawings[name] = svg
    return dict(sorted(drawings.items()))


def render_all(drawings):
    """The image of every picture, by name."""
    names_by_size = defaultdict(list)
    for name, svg in drawings.items():
        try:
            names_by_size[raster.size_of(svg)].append(name)
        except (SyntaxError, KeyError, ValueError) as error:
            sys.exit(f"{name}: not an SVG with a width and a height in whole points: {error}")
    paints = (SHARED / "paints.svg").read_text(encoding="utf-8")
    images = {}
    for size, names in names_by_size.items():
        images.update(zip(names, raster.render([drawings[name] for name in names], size, paints)))
    return images


def write_sheet(path, images):
    size, places = packer.pack({name: (image.width, image.height) for name, image in images.items()})
    sheet = raster.Image.blank(*size)
    frames = {}
    for name, (x, y) in places.items():
        sheet.paste(images[name], x, y)
        frames[name] = {"x": x, "y": y, "width": images[name].width, "height": images[name].height}
    texture = path.with_suffix(".png")
    sheet.save(texture)
    path.with_suffix(".plist").write_bytes(plistlib.dumps({"texture": texture.name, "frames": frames}))


def write_files(folder, images):
    for name, image in images.items():
        image.save(folder / name)


def main(mode, destination, *sources):
    sys.path.insert(0, str(SHARED))
    write = {"sheet": write_sheet, "files": write_files}[mode]
    write(Path(destination), render_all(read_sources(sources)))


if __name__ == "__main__":
    main(*sys.argv[1:])

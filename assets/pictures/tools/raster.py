"""Pixels: drawing an SVG with rsvg-convert, and reading and writing picture files with Netpbm."""

import random
import re
import subprocess
from dataclasses import dataclass
from xml.etree import ElementTree

PIXELS_PER_POINT = 4
SVG = "http://www.w3.org/2000/svg"


def run(data, *commands):
    """Passes `data` through the commands in turn."""
    for command in commands:
        data = subprocess.run(command.split(), input=data, stdout=subprocess.PIPE, check=True).stdout
    return data


@dataclass
class Image:
    """Rows of red, green, blue and straight alpha, from the top."""

    width: int
    height: int
    pixels: bytes | bytearray

    @classmethod
    def blank(cls, width, height):
        return cls(width, height, bytearray(4 * width * height))

    def paste(self, image, x, y):
        length = 4 * image.width
        for row in range(image.height):
            start = 4 * ((y + row) * self.width + x)
            self.pixels[start : start + length] = image.pixels[row * length : (row + 1) * length]

    def save(self, path):
        header = f"P7\nWIDTH {self.width}\nHEIGHT {self.height}\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n"
        if path.suffix == ".jpg":
            data = run(header.encode() + with_grain(self.pixels), "pamtopnm", "pnmtojpeg -quiet -quality=90")
        else:
            data = run(header.encode() + self.pixels, "pamtopng")
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def with_grain(pixels, depth=4):
    """Lightens or darkens each pixel by up to `depth`. It reads as cloth, and hides the steps of wide gradients."""
    shades = random.Random(1).randbytes(len(pixels) // 4).translate(bytes(i % (2 * depth + 1) for i in range(256)))
    grain = bytearray(len(pixels))
    grain[0::4] = grain[1::4] = grain[2::4] = shades
    # With room left in every byte nothing carries over, so one sum of two long numbers adds them all.
    lowered = pixels.translate(bytes(min(max(i - depth, 0), 255 - 2 * depth) for i in range(256)))
    return (int.from_bytes(lowered, "big") + int.from_bytes(grain, "big")).to_bytes(len(pixels), "big")


def size_of(svg):
    """In pixels. The SVG gives its width and height in points."""
    root = ElementTree.fromstring(svg)
    return tuple(int(root.attrib[side]) * PIXELS_PER_POINT for side in ("width", "height"))


def with_own_ids(svg, prefix):
    """Renames the ids that an SVG defines, so that it can share a document with others."""
    own = set(re.findall(r'\bid="([^"]+)"', svg))
    return re.sub(r'(\bid="|href="#|url\(#)([^")]+)', lambda m: m[1] + (prefix if m[2] in own else "") + m[2], svg)


def render(svgs, size, paints):
    """Draws SVGs of one size, as one column: starting rsvg-convert takes longer than drawing a small picture.

    They may refer to the ids of the SVG `paints`.
    """
    width, height = size
    column = "".join(
        f'<g transform="translate(0 {row * height}) scale({PIXELS_PER_POINT})">{with_own_ids(svg, f"row{row}-")}</g>'
        for row, svg in enumerate(svgs)
    )
    column = re.sub(r"<\?xml.*?\?>", "", column)
    document = f'<svg xmlns="{SVG}" width="{width}" height="{len(svgs) * height}">{paints}{column}</svg>'
    pixels = run(document.encode(), "rsvg-convert", "pngtopam -alphapam").split(b"ENDHDR\n", 1)[1]
    length = 4 * width * height
    return [Image(width, height, pixels[start : start + length]) for start in range(0, len(pixels), length)]

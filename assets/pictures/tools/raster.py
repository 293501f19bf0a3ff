"""Pixels: drawing an SVG with rsvg-convert, and reading and writing picture files with Netpbm."""

import random
import re
import subprocess
from dataclasses import dataclass
from xml.etree import ElementTree

PIXELS_PER_POINT = 4
SVG = "http://www.w3.org/2000/svg"


class Error(Exception):
    pass


def run(data, *commands):
    """Passes `data` through the commands in turn."""
    for command in commands:
        result = subprocess.run(command.split(), input=data, capture_output=True, check=False)
        if result.returncode != 0:
            raise Error(f"{command}: {result.stderr.decode().strip()}")
        data = result.stdout
    return data


@dataclass
class Image:
    """Rows of red, green, blue and straight alpha, from the top."""

    width: int
    height: int
    pixels: bytearray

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
            data = run(header.encode() + with_grain(self.pixels), "pamtopnm", "pnmtojpeg -quality=90")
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


def render(svg):
    """Draws an SVG whose width and height are in points."""
    data = run(svg.encode(), f"rsvg-convert --zoom {PIXELS_PER_POINT}", "pngtopam -alphapam")
    header, pixels = data.split(b"ENDHDR\n", 1)
    width, height = re.search(rb"WIDTH (\d+)\nHEIGHT (\d+)", header).groups()
    return Image(int(width), int(height), bytearray(pixels))


class Definitions:
    """The paints and shapes that every picture may refer to by id."""

    def __init__(self, path):
        ElementTree.register_namespace("", SVG)
        self._markup = ElementTree.tostring(ElementTree.parse(path).find(f"{{{SVG}}}defs"), encoding="unicode")

    def added_to(self, svg):
        """They go last, so that a picture's own definition of an id wins."""
        body, end, _ = svg.rpartition("</svg>")
        return body + self._markup + end

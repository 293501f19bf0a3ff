"""A real X display that needs no monitor: its pixels, its mouse and its keyboard."""

import ctypes
import mmap
import os
import struct
import subprocess
import tempfile
from pathlib import Path

# The shape of the server's screen file: a header of 32-bit fields, a colour table, then four bytes to a pixel.
HEADER = struct.Struct(">25I")
HEADER_SIZE, BYTES_PER_ROW, COLOUR_COUNT = 0, 12, 19
COLOUR_SIZE = 12
CLIENT_MESSAGE = struct.Struct("iLiPLLi5l96x")
"""The X event: its type, serial number, whether it was sent, display, window, message type, format and data."""


class Display:
    """A display of its own, for a `with` block. Pixels are counted from the top left."""

    def __init__(self, width=480, height=320):
        self.width, self.height = width, height
        self._folder = tempfile.TemporaryDirectory()
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{width}x{height}x24", "-fbdir", self._folder.name,
             "-nocursor", "-noreset", "-nolisten", "tcp"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        # The server picks a free number, and writes it once it is ready.
        with self._server.stdout as output:
            self.name = f":{int(output.readline())}"

        with open(Path(self._folder.name, "Xvfb_screen0"), "rb") as file:
            self._screen = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
        header = HEADER.unpack_from(self._screen)
        self._start = header[HEADER_SIZE] + header[COLOUR_COUNT] * COLOUR_SIZE
        self._row_size = header[BYTES_PER_ROW]

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._screen.close()
        self._server.terminate()
        self._server.wait()
        self._folder.cleanup()

    def pixels(self, left, top, width=1, height=1):
        """Red, green and blue bytes, row by row."""
        starts = (self._start + y * self._row_size + left * 4 for y in range(top, top + height))
        stored = b"".join(self._screen[start:start + width * 4] for start in starts)
        colours = bytearray(width * height * 3)
        colours[0::3], colours[1::3], colours[2::3] = stored[2::4], stored[1::4], stored[0::4]
        return bytes(colours)

    def screenshot(self, png_file):
        picture = f"P6 {self.width} {self.height} 255\n".encode() + self.pixels(0, 0, self.width, self.height)
        Path(png_file).write_bytes(subprocess.run(["pnmtopng"], input=picture, capture_output=True, check=True).stdout)

    def click(self, x, y):
        self._input("mousemove", x, y, "click", 1)

    def press_key(self, key):
        self._input("key", key)

    def close_window(self, title):
        """Asks the window to close, as a window manager does for its close button."""
        window = int(self._input("search", "--name", title))
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        server = ctypes.c_void_p(xlib.XOpenDisplay(self.name.encode()))
        protocols, delete = (xlib.XInternAtom(server, name, 0) for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
        event = CLIENT_MESSAGE.pack(33, 0, 1, 0, window, protocols, 32, delete, 0, 0, 0, 0)
        xlib.XSendEvent(server, ctypes.c_ulong(window), 0, ctypes.c_long(0), event)
        xlib.XCloseDisplay(server)

    def _input(self, *words):
        return subprocess.check_output(["xdotool", *map(str, words)], env={**os.environ, "DISPLAY": self.name})

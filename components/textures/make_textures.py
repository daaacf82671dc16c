#!/usr/bin/env python3
"""Draws the meter textures of the components plug-in: 8-bit RGB PNGs, linear between colour stops."""
import struct
import sys
import zlib
from pathlib import Path

LENGTH = 112
WIDTH = 5

# (row, colour) from the top (0 dB) to the bottom.
LEVEL_STOPS = [(0, (255, 0, 0)), (6, (255, 0, 0)), (36, (255, 246, 0)), (74, (100, 246, 8)),
               (94, (28, 211, 35)), (110, (0, 0, 255)), (111, (0, 0, 255))]
DISABLED_STOPS = [(0, (183, 183, 183)), (111, (55, 55, 56))]


def colour_at(stops, row):
    for (start, low), (end, high) in zip(stops, stops[1:]):
        if start <= row <= end:
            t = 0.0 if end == start else (row - start) / (end - start)
            return tuple(round(a + (b - a) * t) for a, b in zip(low, high))
    return stops[-1][1]


def png(width, height, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def main(folder):
    out = Path(folder)
    for name, stops in (("meter", LEVEL_STOPS), ("meter_disabled", DISABLED_STOPS)):
        (out / f"{name}.png").write_bytes(png(WIDTH, LENGTH, lambda x, y: colour_at(stops, y)))
        # Horizontal: the same gradient from the left (bottom colour) to the right (top colour).
        horizontal = name.replace("meter", "meter_horizontal")
        (out / f"{horizontal}.png").write_bytes(png(LENGTH, WIDTH, lambda x, y: colour_at(stops, LENGTH - 1 - x)))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent)

#!/usr/bin/env python3
"""Draws the meter gradients and the pan handle images from their colour stops."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
LENGTH, THICKNESS = 112, 5

# (row, colour) along a vertical meter, top to bottom.
ENABLED_STOPS = [(0, 0xFF0000), (6, 0xFF0000), (20, 0xFF8A00), (36, 0xFFF600), (65, 0x8CE01A),
                 (95, 0x15CB2C), (110, 0x0000FF), (111, 0x0000FF)]
DISABLED_VERTICAL = [(0, 0xB7B7B7), (111, 0x3E3E3E)]
DISABLED_HORIZONTAL = [(0, 0x373738), (111, 0xA6A6A6)]


def channels(colour):
    return (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF


def ramp(stops):
    colours = []
    for position in range(LENGTH):
        for (a, ca), (b, cb) in zip(stops, stops[1:]):
            if a <= position <= b:
                t = 0.0 if b == a else (position - a) / (b - a)
                colours.append(tuple(round(x + (y - x) * t) for x, y in zip(channels(ca), channels(cb))))
                break
    return colours


def write_png(name, width, height, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
                  + chunk(b"IEND", b""))


def meter(name, colours, horizontal):
    if horizontal:
        write_png(name, LENGTH, THICKNESS, lambda x, y: colours[x] + (255,))
    else:
        write_png(name, THICKNESS, LENGTH, lambda x, y: colours[y] + (255,))


def handle(name, colour):
    def pixel(x, y):
        inside = abs(x - 3) + abs(y - 3) <= 3
        return channels(colour) + (255,) if inside else (0, 0, 0, 0)
    write_png(name, 7, 7, pixel)


enabled = ramp(ENABLED_STOPS)
meter("meter.png", enabled, False)
meter("meter_horizontal.png", list(reversed(enabled)), True)
meter("meter_disabled.png", ramp(DISABLED_VERTICAL), False)
meter("meter_horizontal_disabled.png", ramp(DISABLED_HORIZONTAL), True)
handle("gainindicatorhandle.png", 0xFFFFFF)
handle("gainindicatorhandle_disabled.png", 0x808080)

"""Writes the program's icons as SVG files; the draw-*.py scripts beside it describe each icon."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
WHITE = "#ffffff"


def write_svg(path, width, height, body, root=HERE):
    """Writes body, SVG elements in a width x height box, to path below root (no extension added)."""
    target = os.path.join(root, path)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as out:
        out.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                  % (width, height, width, height))
        out.write(body.strip() + "\n</svg>\n")


def icon(path, body):
    """A 64 x 64 icon whose body writes W for white."""
    write_svg(path, 64, 64, body.replace("W", WHITE))


def write_png(path, size, lit):
    """Writes a white-on-transparent PNG of size x size pixels; lit(x, y) tells which pixels are white."""
    rows = b"".join(b"\x00" + b"".join(b"\xff\xff\xff\xff" if lit(x, y) else b"\x00\x00\x00\x00"
                                       for x in range(size)) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(os.path.join(HERE, path), "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
                  + chunk(b"IEND", b""))

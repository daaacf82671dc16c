"""Writes the program's icons as SVG files; the draw-*.py scripts beside it describe each icon."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def write_svg(path, width, height, body, root=HERE):
    """Writes body, SVG elements in a width x height box, to path below root (no extension added)."""
    target = os.path.join(root, path)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as out:
        out.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                  % (width, height, width, height))
        out.write(body.strip() + "\n</svg>\n")

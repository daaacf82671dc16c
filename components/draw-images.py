#!/usr/bin/env python3
"""Draws the components' icons into Tervane/components/img/ beside this script."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDER = os.path.join(HERE, "Tervane", "components", "img")
SIZE = 113.387

IMAGES = {
    "checkmark": '<polyline points="14,60 44,90 100,24" fill="none" stroke="#FFFFFF" '
                 'stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>',
    "cross": '<path d="M22,22 L91.387,91.387 M91.387,22 L22,91.387" fill="none" stroke="#FFFFFF" '
             'stroke-width="14" stroke-linecap="round"/>',
    "nav-arrow": '<polygon points="0,91.277 56.698,22.11 113.387,91.277 56.698,82.705" fill="#FFFFFF"/>',
    "compressor-background": '<polygon points="0,113.387 113.387,113.387 113.387,0" fill="#4D4D4F"/>',
}


def write(name, body):
    os.makedirs(FOLDER, exist_ok=True)
    with open(os.path.join(FOLDER, name), "w", encoding="utf-8") as out:
        out.write('<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" '
                  'viewBox="0 0 {0} {0}">\n{1}\n</svg>\n'.format(SIZE, body))


if __name__ == "__main__":
    for image, content in IMAGES.items():
        write(image, content)

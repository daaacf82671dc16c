#!/usr/bin/env python3
"""Draws the icons of the dynamics views."""
from imagekit import icon, write_png, write_svg


def knee(bend):
    """A transfer curve on a 48-pixel square: the diagonal, bent over `bend` pixels at the threshold."""
    corner_x, corner_y = 28, 20

    def height(x):
        diagonal = 47 - x
        flat = corner_y - (x - corner_x) / 4
        if bend == 0 or abs(x - corner_x) >= bend:
            return diagonal if x < corner_x else flat
        t = (x - corner_x + bend) / (2 * bend)
        return (1 - t) ** 2 * (47 - corner_x + bend) + 2 * (1 - t) * t * corner_y + t ** 2 * (corner_y - bend / 4)

    points = [(x / 4, height(x / 4)) for x in range(4, 4 * 44)]
    return lambda x, y: any((x - px) ** 2 + (y - py) ** 2 <= 4 for px, py in points)


write_png("knee-soft.png", 48, knee(12))
write_png("knee-med.png", 48, knee(6))
write_png("knee-hard.png", 48, knee(0))

# A compressor's curve: the diagonal bending flat at the threshold.
icon("dynamics/singleband", """
<path d="M6 58 L36 28 L58 20" fill="none" stroke="W" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
""")

# A ducker: a level that dips while the key signal is present.
icon("dynamics/ducker", """
<path d="M6 16 H20 L26 46 H40 L46 16 H58" fill="none" stroke="W" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
""")

# A side chain: a signal branching off into a key input.
icon("dynamics/sidechain", """
<path d="M6 22 H58 M20 22 V48 H44" fill="none" stroke="W" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M36 40 L44 48 L36 56" fill="none" stroke="W" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
""")

# The grid behind a transfer curve: quarter lines and the unity diagonal.
write_svg("dynamics/compressor-background", 256, 256, """
<rect x="0" y="0" width="256" height="256" fill="#1c1c1c"/>
<path d="M64 0 V256 M128 0 V256 M192 0 V256 M0 64 H256 M0 128 H256 M0 192 H256" stroke="#333333" stroke-width="2"/>
<path d="M0 256 L256 0" stroke="#444444" stroke-width="2" stroke-dasharray="8 8"/>
""")

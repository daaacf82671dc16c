#!/usr/bin/env python3
"""Draws the icons of the software surface window: the pot knob and the button faces only it uses."""
from imagekit import write_svg

WHITE = "#ffffff"

# A knurled knob seen from above with a pointer to the top.
write_svg("common/pot", 64, 64, """
<circle cx="32" cy="32" r="28" fill="#3c3c3c" stroke="#8c8c8c" stroke-width="3"/>
<circle cx="32" cy="32" r="20" fill="#282828"/>
<rect x="29.5" y="6" width="5" height="20" rx="2.5" fill="%s"/>
""" % WHITE)

write_svg("common/headphones", 64, 64, """
<path d="M10 38 V32 A22 22 0 0 1 54 32 V38" fill="none" stroke="%s" stroke-width="5"/>
<rect x="6" y="36" width="12" height="20" rx="4" fill="%s"/>
<rect x="46" y="36" width="12" height="20" rx="4" fill="%s"/>
""" % (WHITE, WHITE, WHITE))

# A speaker with a cross beside it.
write_svg("common/mute", 64, 64, """
<path d="M8 24 H20 L34 10 V54 L20 40 H8 Z" fill="%s"/>
<path d="M42 24 L58 40 M58 24 L42 40" stroke="%s" stroke-width="5" stroke-linecap="round"/>
""" % (WHITE, WHITE))

# Nine channel squares of the overview.
write_svg("common/overview", 64, 64, "\n".join(
    '<rect x="%d" y="%d" width="14" height="14" rx="2" fill="%s"/>' % (6 + 20 * column, 6 + 20 * row, WHITE)
    for row in range(3) for column in range(3)))

# Three stacked layers.
write_svg("indicators/layers", 64, 64, """
<path d="M32 8 L58 20 L32 32 L6 20 Z" fill="%s"/>
<path d="M6 32 L32 44 L58 32" fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round"/>
<path d="M6 44 L32 56 L58 44" fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round"/>
""" % (WHITE, WHITE, WHITE))

#!/usr/bin/env python3
"""Draws the icons of the channel strips: input block states, output block markers, threshold arrows."""
from imagekit import icon, write_png, write_svg


# Input block states, each a white glyph on a transparent square.
icon("inputblock/valvix", """
<path d="M20 54 V26 A12 12 0 0 1 44 26 V54 Z" fill="none" stroke="W" stroke-width="5"/>
<path d="M26 34 H38 M32 34 V48" stroke="W" stroke-width="4"/>
""")
icon("inputblock/inputpad", """
<text x="32" y="44" font-family="sans-serif" font-size="30" font-weight="bold" fill="W"
 text-anchor="middle">P</text>
<rect x="6" y="6" width="52" height="52" rx="8" fill="none" stroke="W" stroke-width="4"/>
""")
icon("inputblock/gaintracking", """
<path d="M8 46 L24 30 L36 40 L56 18" fill="none" stroke="W" stroke-width="5" stroke-linejoin="round"/>
<path d="M44 18 H56 V30" fill="none" stroke="W" stroke-width="5"/>
""")
icon("inputblock/polarity", """
<circle cx="32" cy="32" r="20" fill="none" stroke="W" stroke-width="5"/>
<path d="M12 52 L52 12" stroke="W" stroke-width="5"/>
""")
icon("inputblock/phantompower", """
<text x="32" y="44" font-family="sans-serif" font-size="26" font-weight="bold" fill="W"
 text-anchor="middle">48</text>
""")
icon("inputblock/recording-insert", """
<circle cx="32" cy="32" r="18" fill="W"/>
""")
icon("inputblock/insert-a", """
<text x="32" y="46" font-family="sans-serif" font-size="36" font-weight="bold" fill="W"
 text-anchor="middle">A</text>
""")
icon("inputblock/insert-b", """
<text x="32" y="46" font-family="sans-serif" font-size="36" font-weight="bold" fill="W"
 text-anchor="middle">B</text>
""")

# The threshold arrows beside "common/white-arrow" in the dimmed text colours.
for name, colour in (("meterbackground-arrow", "#2b2b2b"), ("lightgrey-arrow", "#8c8c8c")):
    write_svg("common/" + name, 64, 64, '<path d="M32 8 L56 36 H42 V56 H22 V36 H8 Z" fill="%s"/>' % colour)


# Group assigns: two stacked bars; control group: a ring.
write_png("group-outputblock-icon.png", 16, lambda x, y: 2 <= x <= 13 and (3 <= y <= 6 or 9 <= y <= 12))
write_png("cg-outputblock-icon.png", 16, lambda x, y: 20 <= (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 52)

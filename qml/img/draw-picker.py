#!/usr/bin/env python3
"""Draws the icons of the channel picker, preset, copy and recall-safe views."""
from imagekit import WHITE, icon, write_svg


# An open padlock: the shackle lifted to one side.
icon("common/padlock-open", """
<path d="M40 28 V18 A10 10 0 0 1 60 18 V22" fill="none" stroke="W" stroke-width="5" stroke-linecap="round"/>
<rect x="8" y="28" width="40" height="30" rx="4" fill="W"/>
""")

# A plus sign.
icon("common/plus", """
<path d="M32 10 V54 M10 32 H54" stroke="W" stroke-width="6" stroke-linecap="round"/>
""")

# Two opposed arrows.
icon("common/swap", """
<path d="M10 22 H50 M40 12 L50 22 L40 32" fill="none" stroke="W" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M54 42 H14 M24 32 L14 42 L24 52" fill="none" stroke="W" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
""")

# An arrow into a tray, and out of it.
icon("common/import", """
<path d="M32 6 V36 M20 24 L32 36 L44 24" fill="none" stroke="W" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M8 40 V56 H56 V40" fill="none" stroke="W" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
""")
icon("common/export", """
<path d="M32 36 V6 M20 18 L32 6 L44 18" fill="none" stroke="W" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M8 40 V56 H56 V40" fill="none" stroke="W" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
""")

# A gate: a flat floor that opens into a step.
icon("dynamics/gate", """
<path d="M6 52 H24 V14 H58" fill="none" stroke="W" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
""")

# Corner brackets for a border image with 8-pixel borders.
write_svg("common/corners", 32, 32, """
<path d="M2 10 V2 H10 M22 2 H30 V10 M30 22 V30 H22 M10 30 H2 V22" fill="none" stroke="#ffffff" stroke-width="3"/>
""")

#!/usr/bin/env python3
"""Draws the icons of the console overview and the channel setup view."""
from imagekit import write_svg

WHITE = "#ffffff"
DARK = "#303030"
AMBER = "#f0a020"


def icon(path, body, width=64, height=64):
    # AMBER first: its letters would otherwise be read as colour marks.
    body = body.replace("AMBER", AMBER)
    write_svg(path, width, height, body.replace("W", WHITE).replace("D", DARK))


# Four arrows out of a centre.
icon("common/move", """
<path d="M32 4 L42 16 H35 V29 H48 V22 L60 32 L48 42 V35 H35 V48 H42 L32 60 L22 48 H29 V35 H16 V42 L4 32 L16 22 V29 H29 V16 H22 Z" fill="W"/>
""")

icon("common/star-off", """
<path d="M32 4 L40 24 L61 24 L44 37 L50 58 L32 46 L14 58 L20 37 L3 24 L24 24 Z" fill="none" stroke="W" stroke-width="4" stroke-linejoin="round"/>
""")

LINES = '<path d="M6 14 H40 M6 30 H40 M6 46 H40" stroke="W" stroke-width="6" stroke-linecap="round"/>'

icon("common/edit-list", LINES + """
<path d="M46 58 L48 46 L58 36 L62 40 L52 50 Z" fill="W"/>
""")

icon("common/move-list", LINES + """
<path d="M52 6 L62 18 H56 V42 H62 L52 54 L42 42 H48 V18 H42 Z" fill="W"/>
""")

icon("common/add-list", LINES + """
<path d="M52 36 V60 M40 48 H64" stroke="W" stroke-width="6"/>
""")

icon("common/remove-list", LINES + """
<path d="M40 48 H64" stroke="W" stroke-width="6"/>
""")

# A fan of three strips spilling out of one.
icon("common/spill", """
<rect x="26" y="4" width="12" height="20" rx="2" fill="W"/>
<path d="M32 26 L12 44 M32 26 V44 M32 26 L52 44" stroke="W" stroke-width="4"/>
<rect x="6" y="44" width="12" height="16" rx="2" fill="W"/>
<rect x="26" y="44" width="12" height="16" rx="2" fill="W"/>
<rect x="46" y="44" width="12" height="16" rx="2" fill="W"/>
""")

icon("common/recording", """
<circle cx="32" cy="32" r="26" fill="none" stroke="W" stroke-width="5"/>
<circle cx="32" cy="32" r="14" fill="W"/>
""")

# A microphone connector with three pins.
icon("routing/XLR", """
<circle cx="32" cy="32" r="26" fill="none" stroke="W" stroke-width="5"/>
<circle cx="22" cy="26" r="5" fill="W"/><circle cx="42" cy="26" r="5" fill="W"/><circle cx="32" cy="44" r="5" fill="W"/>
""")

icon("channelsetup/downarrow", """
<path d="M26 4 H38 V40 H52 L32 60 L12 40 H26 Z" fill="W"/>
""")

# Signal arrows: the straight one stretches in its middle, the curved one between its borders.
icon("channelsetup/straightarrow", """
<path d="M0 26 H34 V14 L64 32 L34 50 V38 H0 Z" fill="W"/>
""")

icon("channelsetup/curvedarrow", """
<path d="M0 14 H4 C20 14 20 50 36 50 H40 V38 L64 56 L40 74 V62 H36 C12 62 12 26 4 26 H0 Z" fill="W"/>
""", 64, 96)

icon("channelsetup/routingwarning", """
<path d="M32 4 L62 58 H2 Z" fill="AMBER"/>
<path d="M32 22 V40" stroke="D" stroke-width="6" stroke-linecap="round"/>
<circle cx="32" cy="49" r="4" fill="D"/>
""")

GAUGE = '<path d="M8 44 A24 24 0 0 1 56 44" fill="none" stroke="W" stroke-width="5"/>'

icon("channelsetup/gaintracking-on", GAUGE + """
<path d="M32 44 L46 24" stroke="W" stroke-width="5" stroke-linecap="round"/>
<path d="M10 54 H54" stroke="W" stroke-width="5"/>
""")

icon("channelsetup/gaintracking-off", GAUGE + """
<path d="M32 44 L46 24" stroke="W" stroke-width="5" stroke-linecap="round"/>
<path d="M8 8 L56 56" stroke="W" stroke-width="5"/>
""")

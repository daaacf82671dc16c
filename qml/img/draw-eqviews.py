#!/usr/bin/env python3
"""Draws the icons of the equaliser and input-processing views."""
from imagekit import WHITE, icon, write_svg


def curve(d):
    return '<path d="%s" fill="none" stroke="W" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>' % d


# A power sign, closed and open.
icon("common/on", """
<path d="M20 18 A20 20 0 1 0 44 18" fill="none" stroke="W" stroke-width="5" stroke-linecap="round"/>
<path d="M32 8 V32" stroke="W" stroke-width="5" stroke-linecap="round"/>
""")
icon("common/off", """
<path d="M20 18 A20 20 0 1 0 44 18" fill="none" stroke="W" stroke-width="5" stroke-linecap="round" opacity="0.5"/>
<path d="M32 8 V32" stroke="W" stroke-width="5" stroke-linecap="round" opacity="0.5"/>
""")

# Two overlapping sheets.
icon("common/copy", """
<rect x="8" y="8" width="32" height="36" rx="3" fill="none" stroke="W" stroke-width="4"/>
<rect x="24" y="20" width="32" height="36" rx="3" fill="W"/>
""")

# A curve pressed flat.
icon("common/flatten", curve("M6 40 C18 10 26 10 32 32 S46 54 58 24") + """
<path d="M6 52 H58" stroke="W" stroke-width="5" stroke-linecap="round"/>
""")

# Three bars of differing height over a baseline.
icon("dynamics/multiband", """
<rect x="8" y="30" width="12" height="26" fill="W"/>
<rect x="26" y="14" width="12" height="42" fill="W"/>
<rect x="44" y="24" width="12" height="32" fill="W"/>
""")

# The band shapes: bell, high shelf, low shelf, and the pass band between two filters.
icon("eq/bandpass", curve("M4 48 H16 C24 48 26 12 32 12 C38 12 40 48 48 48 H60"))
icon("eq/highpass", curve("M4 48 H20 C32 48 32 16 44 16 H60"))
icon("eq/lowpass", curve("M4 16 H20 C32 16 32 48 44 48 H60"))
icon("eq/highlowpass", curve("M4 56 C12 56 14 20 22 20 H42 C50 20 52 56 60 56"))

# Two arrows swapping places.
icon("common/eq_dyn_swap", """
<path d="M10 22 H46 M36 12 L46 22 L36 32" fill="none" stroke="W" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M54 42 H18 M28 32 L18 42 L28 52" fill="none" stroke="W" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
""")

# A scale beam tipped between left and right.
icon("channelsetup/balance", """
<path d="M8 40 L56 24" stroke="W" stroke-width="5" stroke-linecap="round"/>
<path d="M32 32 V56 M20 56 H44" stroke="W" stroke-width="5" stroke-linecap="round"/>
<circle cx="10" cy="40" r="6" fill="W"/>
<circle cx="54" cy="24" r="6" fill="W"/>
""")

# Arrows pointing outwards from the centre.
icon("channelsetup/width", """
<path d="M8 32 H56 M18 22 L8 32 L18 42 M46 22 L56 32 L46 42" fill="none" stroke="W" stroke-width="5"
 stroke-linecap="round" stroke-linejoin="round"/>
<path d="M32 14 V50" stroke="W" stroke-width="3"/>
""")

# A valve: the glass bulb with its electrodes and pins.
icon("channelsetup/valvix", """
<path d="M18 46 V22 A14 14 0 0 1 46 22 V46 Z" fill="none" stroke="W" stroke-width="4"/>
<path d="M26 40 V24 M38 40 V24 M24 32 H40" stroke="W" stroke-width="3"/>
<path d="M24 46 V58 M32 46 V58 M40 46 V58" stroke="W" stroke-width="4" stroke-linecap="round"/>
""")

#!/usr/bin/env python3
"""Draws the icons of the macro, aux send, matrix and graphic equaliser views."""
from imagekit import WHITE, icon, write_svg


# A send leaving a channel for a bus line.
icon("channelsetup/auxbus", """
<path d="M8 48 H56" stroke="W" stroke-width="5" stroke-linecap="round"/>
<path d="M16 10 V34 M16 34 L40 34 L40 48" fill="none" stroke="W" stroke-width="5"
 stroke-linecap="round" stroke-linejoin="round"/>
<circle cx="16" cy="10" r="6" fill="W"/>
""")

# A ticked box.
icon("common/checkbox", """
<rect x="8" y="8" width="48" height="48" rx="6" fill="none" stroke="W" stroke-width="5"/>
<path d="M18 32 L28 42 L46 22" fill="none" stroke="W" stroke-width="6" stroke-linecap="round"
 stroke-linejoin="round"/>
""")

# Two chain links.
icon("common/link", """
<rect x="4" y="22" width="32" height="20" rx="10" fill="none" stroke="W" stroke-width="5"/>
<rect x="28" y="22" width="32" height="20" rx="10" fill="none" stroke="W" stroke-width="5"/>
""")

# One ticked box.
icon("common/select-single", """
<rect x="10" y="10" width="44" height="44" rx="4" fill="none" stroke="W" stroke-width="4"/>
<path d="M20 32 L29 41 L44 22" fill="none" stroke="W" stroke-width="5" stroke-linecap="round"
 stroke-linejoin="round"/>
""")

# A finger on a rotary, with and without its ring lit.
icon("common/touchturn-on", """
<circle cx="32" cy="32" r="24" fill="none" stroke="W" stroke-width="5"/>
<circle cx="32" cy="32" r="12" fill="W"/>
""")

icon("common/touchturn-off", """
<circle cx="32" cy="32" r="24" fill="none" stroke="W" stroke-width="3" stroke-dasharray="6 6"/>
<circle cx="32" cy="32" r="12" fill="none" stroke="W" stroke-width="4"/>
""")

# A loudspeaker with sound waves.
icon("common/unmute", """
<path d="M8 24 H20 L34 12 V52 L20 40 H8 Z" fill="W"/>
<path d="M42 22 Q50 32 42 42 M48 16 Q60 32 48 48" fill="none" stroke="W" stroke-width="4"
 stroke-linecap="round"/>
""")

# Strips folding back into one.
icon("common/unspill", """
<rect x="26" y="8" width="12" height="48" rx="3" fill="W"/>
<path d="M6 20 L18 32 L6 44 M58 20 L46 32 L58 44" fill="none" stroke="W" stroke-width="5"
 stroke-linecap="round" stroke-linejoin="round"/>
""")

# A metronome.
icon("fx/globaltap", """
<path d="M22 56 L28 8 H36 L42 56 Z" fill="none" stroke="W" stroke-width="5" stroke-linejoin="round"/>
<path d="M32 46 L48 16" stroke="W" stroke-width="4" stroke-linecap="round"/>
<circle cx="46" cy="20" r="4" fill="W"/>
""")

# A camera frame with a plus.
icon("session/new-snapshot", """
<rect x="6" y="16" width="44" height="36" rx="5" fill="none" stroke="W" stroke-width="5"/>
<path d="M50 8 V24 M42 16 H58" stroke="W" stroke-width="5" stroke-linecap="round"/>
<circle cx="28" cy="34" r="9" fill="W"/>
""")

# Two crossing ramps.
icon("x_fade", """
<path d="M8 52 L56 12 M8 12 L56 52" stroke="W" stroke-width="6" stroke-linecap="round"/>
""")

#!/usr/bin/env python3
"""Draws the icons of the session menu and its snapshot list."""
from imagekit import WHITE, icon, write_svg


# An arrow pointing up; the views turn it where they need it.
icon("common/white-arrow", """
<path d="M32 8 L56 36 H42 V56 H22 V36 H8 Z" fill="W"/>
""")

# Three ticked boxes.
icon("common/select-multiple", """
<rect x="6" y="6" width="16" height="16" rx="2" fill="none" stroke="W" stroke-width="3"/>
<rect x="6" y="26" width="16" height="16" rx="2" fill="none" stroke="W" stroke-width="3"/>
<rect x="6" y="46" width="16" height="12" rx="2" fill="none" stroke="W" stroke-width="3"/>
<path d="M9 14 L13 18 L20 9 M9 34 L13 38 L20 29" fill="none" stroke="W" stroke-width="3"
 stroke-linecap="round" stroke-linejoin="round"/>
<path d="M28 14 H58 M28 34 H58 M28 52 H58" stroke="W" stroke-width="4" stroke-linecap="round"/>
""")

# The output pin with a lit or dark lamp.
icon("gpio/gpo_on", """
<path d="M8 32 H30" stroke="W" stroke-width="5" stroke-linecap="round"/>
<circle cx="44" cy="32" r="14" fill="W"/>
""")

icon("gpio/gpo_off", """
<path d="M8 32 H30" stroke="W" stroke-width="5" stroke-linecap="round"/>
<circle cx="44" cy="32" r="12" fill="none" stroke="W" stroke-width="4"/>
""")

#!/usr/bin/env python3
"""Draws the icons of the card-slot views."""
from imagekit import icon

# Two cards: chained one after the other, or side by side on the same line.
CARD = '<rect x="%d" y="%d" width="20" height="14" rx="2" fill="none" stroke="W" stroke-width="4"/>'

icon("routing/wrexa_operation_mode_cascade", CARD % (6, 10) + CARD % (38, 40) + """
<path d="M16 24 V47 H34 M28 41 L35 47 L28 53" fill="none" stroke="W" stroke-width="4"/>
""")

icon("routing/wrexa_operation_mode_redundant", CARD % (22, 6) + CARD % (22, 44) + """
<path d="M8 32 H56 M14 13 H22 M14 51 H22 M14 13 V51 M42 13 H50 M42 51 H50 M50 13 V51" fill="none"
 stroke="W" stroke-width="4"/>
""")

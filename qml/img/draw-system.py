#!/usr/bin/env python3
"""Draws the icons of the system, diagnostics and developer menus."""
from imagekit import write_svg

WHITE = "#ffffff"
DARK = "#303030"


def icon(path, body):
    write_svg(path, 64, 64, body.replace("W", WHITE).replace("D", DARK))


icon("common/clock", """
<circle cx="32" cy="32" r="26" fill="none" stroke="W" stroke-width="5"/>
<path d="M32 16 V32 L44 40" fill="none" stroke="W" stroke-width="5" stroke-linecap="round"/>
""")

# A floppy disk.
icon("common/save", """
<path d="M8 8 H48 L56 16 V56 H8 Z" fill="W"/>
<rect x="18" y="8" width="24" height="16" fill="D"/>
<rect x="16" y="34" width="32" height="22" rx="2" fill="D"/>
""")

# A broom sweeping.
icon("common/clear", """
<path d="M46 6 L30 32" stroke="W" stroke-width="6" stroke-linecap="round"/>
<path d="M22 28 L40 38 L30 58 L6 46 Z" fill="W"/>
""")

icon("common/usb", """
<path d="M32 6 V52" stroke="W" stroke-width="5" stroke-linecap="round"/>
<path d="M24 14 L32 4 L40 14 Z" fill="W"/>
<path d="M32 40 L16 30 V22 M32 34 L48 24 V18" fill="none" stroke="W" stroke-width="4" stroke-linejoin="round"/>
<circle cx="16" cy="20" r="5" fill="W"/>
<rect x="44" y="12" width="8" height="8" fill="W"/>
<circle cx="32" cy="54" r="6" fill="W"/>
""")

icon("common/star-on", """
<path d="M32 4 L40 24 L61 24 L44 37 L50 58 L32 46 L14 58 L20 37 L3 24 L24 24 Z" fill="W"/>
""")

# The letter Q in a ring, for the Qt version.
icon("common/qt", """
<circle cx="30" cy="30" r="20" fill="none" stroke="W" stroke-width="7"/>
<path d="M38 38 L54 56" stroke="W" stroke-width="8" stroke-linecap="round"/>
""")

# A branch that leaves a line of commits and joins it again.
icon("common/git", """
<path d="M20 8 V56 M20 20 C44 20 44 32 44 32 V38 C44 44 32 44 20 44" fill="none" stroke="W" stroke-width="4"/>
<circle cx="20" cy="12" r="6" fill="W"/>
<circle cx="44" cy="32" r="6" fill="W"/>
<circle cx="20" cy="52" r="6" fill="W"/>
""")

# A bug.
icon("common/debug", """
<ellipse cx="32" cy="36" rx="14" ry="18" fill="W"/>
<circle cx="32" cy="14" r="8" fill="W"/>
<path d="M8 26 L20 32 M8 46 L20 42 M56 26 L44 32 M56 46 L44 42 M24 6 L28 10 M40 6 L36 10" stroke="W"
 stroke-width="4" stroke-linecap="round"/>
<path d="M32 22 V54" stroke="D" stroke-width="3"/>
""")

icon("common/info", """
<circle cx="32" cy="32" r="27" fill="W"/>
<circle cx="32" cy="18" r="5" fill="D"/>
<path d="M32 28 V50" stroke="D" stroke-width="8" stroke-linecap="round"/>
""")

# Three linked computers.
icon("mainmenu/network", """
<rect x="22" y="4" width="20" height="16" rx="2" fill="W"/>
<rect x="4" y="44" width="20" height="16" rx="2" fill="W"/>
<rect x="40" y="44" width="20" height="16" rx="2" fill="W"/>
<path d="M32 20 V32 M14 44 V32 H50 V44" fill="none" stroke="W" stroke-width="4"/>
""")

# A document with a seal.
icon("mainmenu/licences", """
<path d="M10 4 H44 L54 14 V60 H10 Z" fill="W"/>
<path d="M18 18 H44 M18 28 H44 M18 38 H34" stroke="D" stroke-width="4"/>
<circle cx="42" cy="48" r="8" fill="D"/>
""")

# A globe.
icon("mainmenu/language", """
<circle cx="32" cy="32" r="26" fill="none" stroke="W" stroke-width="4"/>
<ellipse cx="32" cy="32" rx="11" ry="26" fill="none" stroke="W" stroke-width="4"/>
<path d="M6 32 H58 M12 18 H52 M12 46 H52" stroke="W" stroke-width="4"/>
""")

# Lines of a log.
icon("mainmenu/log", """
<rect x="8" y="6" width="48" height="52" rx="4" fill="none" stroke="W" stroke-width="4"/>
<path d="M16 18 H48 M16 28 H42 M16 38 H48 M16 48 H34" stroke="W" stroke-width="4" stroke-linecap="round"/>
""")

# A card with its connector pins.
icon("routing/Wrexa", """
<rect x="6" y="10" width="52" height="36" rx="3" fill="W"/>
<rect x="14" y="18" width="16" height="12" fill="D"/>
<path d="M12 46 V56 M22 46 V56 M32 46 V56 M42 46 V56 M52 46 V56" stroke="W" stroke-width="4"/>
""")

# One screen.
icon("geqs/onescreen", """
<rect x="6" y="10" width="52" height="34" rx="3" fill="none" stroke="W" stroke-width="5"/>
<path d="M32 44 V54 M20 56 H44" stroke="W" stroke-width="5" stroke-linecap="round"/>
""")

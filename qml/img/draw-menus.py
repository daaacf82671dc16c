#!/usr/bin/env python3
"""Draws the icons of the top bar, the main menu, the quit menu and the lock screen."""
from imagekit import WHITE, icon, write_svg


# The maker's mark: a T in a ring.
icon("common/tervane", """
<circle cx="32" cy="32" r="27" fill="none" stroke="W" stroke-width="5"/>
<path d="M18 20 H46 M32 20 V48" stroke="W" stroke-width="7" stroke-linecap="round"/>
""")

icon("common/close", """
<path d="M14 14 L50 50 M50 14 L14 50" stroke="W" stroke-width="7" stroke-linecap="round"/>
""")

# Three stacked windows with a cross on the front one.
icon("common/closeall", """
<rect x="18" y="6" width="38" height="30" rx="3" fill="none" stroke="W" stroke-width="3"/>
<rect x="12" y="14" width="38" height="30" rx="3" fill="none" stroke="W" stroke-width="3"/>
<rect x="6" y="22" width="38" height="34" rx="3" fill="W"/>
<path d="M17 31 L33 47 M33 31 L17 47" stroke="#303030" stroke-width="4" stroke-linecap="round"/>
""")

icon("common/checkmark", """
<path d="M10 34 L26 50 L54 16" fill="none" stroke="W" stroke-width="8" stroke-linecap="round"
 stroke-linejoin="round"/>
""")

icon("common/cross", """
<path d="M14 14 L50 50 M50 14 L14 50" stroke="W" stroke-width="8" stroke-linecap="round"/>
""")

icon("common/padlock-closed", """
<path d="M20 30 V20 A12 12 0 0 1 44 20 V30" fill="none" stroke="W" stroke-width="6"/>
<rect x="12" y="28" width="40" height="30" rx="4" fill="W"/>
<circle cx="32" cy="41" r="4" fill="#303030"/>
<rect x="30" y="42" width="4" height="9" fill="#303030"/>
""")

# Three preset cards fanned out.
icon("common/presets", """
<rect x="8" y="14" width="30" height="40" rx="3" fill="none" stroke="W" stroke-width="3"
 transform="rotate(-12 23 34)"/>
<rect x="26" y="10" width="30" height="40" rx="3" fill="W" transform="rotate(8 41 30)"/>
""")

# An S in a circle: the solo button.
icon("indicators/solobutton", """
<circle cx="32" cy="32" r="26" fill="none" stroke="W" stroke-width="4"/>
<path d="M42 22 C38 17 22 17 22 26 C22 35 42 29 42 39 C42 48 26 48 22 42" fill="none" stroke="W"
 stroke-width="5" stroke-linecap="round"/>
""")

# Spread strips with a cross over them.
icon("indicators/close_spill", """
<rect x="6" y="12" width="10" height="40" rx="2" fill="W"/>
<rect x="20" y="12" width="10" height="40" rx="2" fill="W"/>
<rect x="34" y="12" width="10" height="40" rx="2" fill="W"/>
<circle cx="48" cy="44" r="13" fill="#303030"/>
<path d="M42 38 L54 50 M54 38 L42 50" stroke="W" stroke-width="4" stroke-linecap="round"/>
""")

icon("mainmenu/snapshots", """
<rect x="6" y="18" width="52" height="36" rx="4" fill="W"/>
<rect x="22" y="10" width="20" height="10" rx="2" fill="W"/>
<circle cx="32" cy="36" r="11" fill="#303030"/>
<circle cx="32" cy="36" r="6" fill="W"/>
""")

# Three sliders.
icon("mainmenu/preferences", """
<path d="M8 16 H56 M8 32 H56 M8 48 H56" stroke="W" stroke-width="4" stroke-linecap="round"/>
<circle cx="20" cy="16" r="6" fill="W"/>
<circle cx="42" cy="32" r="6" fill="W"/>
<circle cx="28" cy="48" r="6" fill="W"/>
""")

# A clock wave.
icon("mainmenu/sync", """
<path d="M4 44 H14 V20 H26 V44 H38 V20 H50 V44 H60" fill="none" stroke="W" stroke-width="5"
 stroke-linejoin="round"/>
""")

# A play triangle over lines: a recorded sequence.
icon("mainmenu/macros", """
<path d="M8 14 H40 M8 28 H34 M8 42 H28" stroke="W" stroke-width="5" stroke-linecap="round"/>
<path d="M38 34 L58 46 L38 58 Z" fill="W"/>
""")

# A rack unit with knobs.
icon("mainmenu/fx", """
<rect x="4" y="18" width="56" height="28" rx="3" fill="none" stroke="W" stroke-width="4"/>
<circle cx="18" cy="32" r="6" fill="W"/>
<circle cx="32" cy="32" r="6" fill="W"/>
<circle cx="46" cy="32" r="6" fill="W"/>
""")

# Bars of a graphic equaliser.
icon("mainmenu/geqs", "\n".join(
    '<rect x="%d" y="%d" width="6" height="%d" rx="2" fill="W"/>' % (6 + 9 * index, 56 - height, height)
    for index, height in enumerate((20, 34, 46, 30, 40, 24))))

# A grid with crossing points.
icon("mainmenu/matrix", """
<path d="M8 16 H56 M8 32 H56 M8 48 H56 M16 8 V56 M32 8 V56 M48 8 V56" stroke="W" stroke-width="3"/>
<circle cx="16" cy="32" r="5" fill="W"/>
<circle cx="32" cy="48" r="5" fill="W"/>
<circle cx="48" cy="16" r="5" fill="W"/>
""")

# Three microphones' levels joined into one.
icon("mainmenu/automixer", """
<path d="M10 12 V36 C10 44 32 44 32 52 M32 12 V52 M54 12 V36 C54 44 32 44 32 52" fill="none"
 stroke="W" stroke-width="5" stroke-linecap="round"/>
""")

# A gear.
icon("mainmenu/settings", """
<g transform="translate(32 32)">
""" + "\n".join('<rect x="-5" y="-28" width="10" height="14" rx="2" fill="W" transform="rotate(%d)"/>' % angle
               for angle in range(0, 360, 45)) + """
<circle r="17" fill="W"/>
<circle r="7" fill="#303030"/>
</g>
""")

# A heart-beat trace.
icon("mainmenu/diagnostics", """
<path d="M4 34 H18 L24 18 L34 50 L40 30 L44 34 H60" fill="none" stroke="W" stroke-width="5"
 stroke-linecap="round" stroke-linejoin="round"/>
""")

# Waves from a point: remote extensions.
icon("mainmenu/remotes", """
<circle cx="32" cy="48" r="6" fill="W"/>
<path d="M20 36 A17 17 0 0 1 44 36 M12 28 A28 28 0 0 1 52 28" fill="none" stroke="W" stroke-width="5"
 stroke-linecap="round"/>
""")

icon("mainmenu/power", """
<path d="M20 18 A20 20 0 1 0 44 18" fill="none" stroke="W" stroke-width="6" stroke-linecap="round"/>
<path d="M32 8 V32" stroke="W" stroke-width="6" stroke-linecap="round"/>
""")

icon("mainmenu/restart", """
<path d="M50 32 A18 18 0 1 1 40 16" fill="none" stroke="W" stroke-width="6" stroke-linecap="round"/>
<path d="M34 6 L48 14 L36 26 Z" fill="W"/>
""")

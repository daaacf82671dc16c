#!/usr/bin/env python3
"""Draws the icons of the effects rack and its pickers."""
from imagekit import WHITE, icon, write_svg


# A sound fading away in waves.
icon("fx/reverb", """
<path d="M10 32 H18" stroke="W" stroke-width="5" stroke-linecap="round"/>
<path d="M26 18 Q34 32 26 46 M36 12 Q48 32 36 52 M46 6 Q62 32 46 58" fill="none" stroke="W"
 stroke-width="4" stroke-linecap="round" opacity="0.9"/>
""")

# Three repeats growing smaller.
icon("fx/delay", """
<rect x="6" y="14" width="10" height="36" rx="3" fill="W"/>
<rect x="26" y="20" width="10" height="24" rx="3" fill="W" opacity="0.75"/>
<rect x="46" y="26" width="10" height="12" rx="3" fill="W" opacity="0.5"/>
""")

# A wave sweeping up and down.
icon("fx/flanger", """
<path d="M4 32 C12 8 20 8 28 32 S44 56 60 32" fill="none" stroke="W" stroke-width="5"
 stroke-linecap="round"/>
<path d="M4 44 C14 28 22 28 32 44 S50 60 60 44" fill="none" stroke="W" stroke-width="3"
 stroke-linecap="round" opacity="0.6"/>
""")

# Two waves out of step.
icon("fx/phaser", """
<path d="M4 32 C12 12 20 12 28 32 S44 52 52 32" fill="none" stroke="W" stroke-width="5"
 stroke-linecap="round"/>
<path d="M12 32 C20 12 28 12 36 32 S52 52 60 32" fill="none" stroke="W" stroke-width="5"
 stroke-linecap="round" opacity="0.6"/>
""")

# One line widening into two.
icon("fx/stereothicken", """
<path d="M6 32 H24 M24 32 L56 14 M24 32 L56 50" fill="none" stroke="W" stroke-width="5"
 stroke-linecap="round" stroke-linejoin="round"/>
""")

# Three voices singing together.
icon("fx/chorus", """
<circle cx="16" cy="24" r="8" fill="W"/>
<circle cx="32" cy="18" r="8" fill="W"/>
<circle cx="48" cy="24" r="8" fill="W"/>
<path d="M6 52 Q16 36 26 52 M22 46 Q32 30 42 46 M38 52 Q48 36 58 52" fill="none" stroke="W"
 stroke-width="4" stroke-linecap="round"/>
""")

# Echoes rising in level.
icon("fx/ramp_up", """
<path d="M6 56 L58 8 V56 Z" fill="W" opacity="0.35"/>
<path d="M6 56 L58 8" fill="none" stroke="W" stroke-width="4" stroke-linecap="round"/>
""")

# Echoes at one level.
icon("fx/blocks", """
<rect x="6" y="24" width="10" height="32" rx="2" fill="W"/>
<rect x="20" y="24" width="10" height="32" rx="2" fill="W"/>
<rect x="34" y="24" width="10" height="32" rx="2" fill="W"/>
<rect x="48" y="24" width="10" height="32" rx="2" fill="W"/>
""")

# An arrow turning back.
icon("common/undo", """
<path d="M20 24 H40 A14 14 0 0 1 40 52 H24" fill="none" stroke="W" stroke-width="5"
 stroke-linecap="round"/>
<path d="M8 24 L22 12 V36 Z" fill="W"/>
""")

# Sample points along a wave.
icon("common/samples", """
<path d="M4 32 C14 8 22 8 32 32 S50 56 60 32" fill="none" stroke="W" stroke-width="3" opacity="0.6"/>
<circle cx="10" cy="20" r="4" fill="W"/><circle cx="22" cy="12" r="4" fill="W"/>
<circle cx="32" cy="32" r="4" fill="W"/><circle cx="42" cy="52" r="4" fill="W"/>
<circle cx="54" cy="44" r="4" fill="W"/>
""")

# A ruler marked "m".
icon("common/metres", """
<rect x="4" y="36" width="56" height="20" rx="3" fill="none" stroke="W" stroke-width="4"/>
<path d="M14 36 V46 M24 36 V42 M34 36 V46 M44 36 V42 M54 36 V46" stroke="W" stroke-width="3"/>
<path d="M18 28 V12 M18 16 Q25 8 32 16 V28 M32 16 Q39 8 46 16 V28" fill="none" stroke="W" stroke-width="4"
 stroke-linecap="round"/>
""")

# A ruler marked "ft".
icon("common/feet", """
<rect x="4" y="36" width="56" height="20" rx="3" fill="none" stroke="W" stroke-width="4"/>
<path d="M14 36 V46 M24 36 V42 M34 36 V46 M44 36 V42 M54 36 V46" stroke="W" stroke-width="3"/>
<path d="M30 28 V12 Q30 6 36 6 M24 16 H36 M42 8 V28 M36 14 H48" fill="none" stroke="W" stroke-width="4"
 stroke-linecap="round"/>
""")

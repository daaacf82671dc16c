#!/usr/bin/env python3
"""Draws the icons of the console window."""
from imagekit import write_svg

# A warning sign: an exclamation mark in an amber triangle.
write_svg("common/warning", 64, 64, """
<path d="M32 6 L60 56 H4 Z" fill="#f0a020" stroke="#f0a020" stroke-width="4" stroke-linejoin="round"/>
<path d="M32 22 V40" stroke="#202020" stroke-width="6" stroke-linecap="round"/>
<circle cx="32" cy="48" r="3.5" fill="#202020"/>
""")

#!/usr/bin/env python3
"""Draws the images of the faders, rotaries, indicators and scroll bar."""
from imagekit import write_svg


def fader_cap(name, face, edge):
    # 72 x 90: a rounded cap with grip lines and a centre line.
    grips = "\n".join('<rect x="10" y="%d" width="52" height="2" fill="%s"/>' % (y, edge)
                      for y in (22, 30, 38, 50, 58, 66))
    write_svg(name, 72, 90, """
<rect x="4" y="4" width="64" height="82" rx="8" fill="%s" stroke="%s" stroke-width="2"/>
%s
<rect x="6" y="44" width="60" height="2" fill="#000000"/>
""" % (face, edge, grips))


fader_cap("FaderCapWhite.png", "#f2f2f2", "#9a9a9a")
fader_cap("FaderCapGrey.png", "#8c8c8c", "#5a5a5a")

write_svg("common/rotary", 64, 64, """
<circle cx="32" cy="32" r="30" fill="#3a3a3a" stroke="#1c1c1c" stroke-width="2"/>
<circle cx="32" cy="32" r="24" fill="#4d4d4d"/>
<rect x="30" y="6" width="4" height="18" rx="2" fill="#f2f2f2"/>
""")

write_svg("indicators/headphones-black", 64, 64, """
<path d="M10 40 V32 A22 22 0 0 1 54 32 V40" fill="none" stroke="#000000" stroke-width="5"/>
<rect x="6" y="36" width="12" height="20" rx="3" fill="#000000"/>
<rect x="46" y="36" width="12" height="20" rx="3" fill="#000000"/>
""")

write_svg("common/vertical-drag-arrow", 32, 64, """
<path d="M16 4 L28 18 H4 Z" fill="#ffffff"/>
<rect x="6" y="28" width="20" height="2" fill="#ffffff"/>
<rect x="6" y="34" width="20" height="2" fill="#ffffff"/>
<path d="M16 60 L28 46 H4 Z" fill="#ffffff"/>
""")

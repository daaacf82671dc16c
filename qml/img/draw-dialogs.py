#!/usr/bin/env python3
"""Draws the icons of the file browser and pickers and the pictures of the two help views."""
from imagekit import WHITE, icon, write_svg

KEY = "#5a5a5e"
PANEL = "#2b2b2e"


icon("common/nav-arrow", """
<polygon points="0,51.5 32,12.4 64,51.5 32,46.7" fill="W"/>
""")

# A selection frame with a cross over it.
icon("common/clear-selection", """
<rect x="8" y="8" width="48" height="48" rx="4" fill="none" stroke="W" stroke-width="4"
 stroke-dasharray="8 5"/>
<path d="M22 22 L42 42 M42 22 L22 42" stroke="W" stroke-width="6" stroke-linecap="round"/>
""")

FOLDER = '<path d="M6 16 H26 L31 22 H58 V52 H6 Z" fill="W"/>'
icon("common/folder", FOLDER)

icon("common/add-folder", FOLDER + """
<path d="M32 28 V46 M23 37 H41" stroke="#303030" stroke-width="6" stroke-linecap="round"/>
""")

# Three rows of keys and a space bar.
icon("keyboard", """
<rect x="2" y="14" width="60" height="38" rx="5" fill="none" stroke="W" stroke-width="4"/>
""" + "".join('<rect x="%d" y="%d" width="7" height="6" fill="W"/>' % (10 + 10 * c, 21 + 9 * r)
              for r in range(2) for c in range(5)) + """
<rect x="18" y="39" width="28" height="6" fill="W"/>
""")


def keys(row_y, start_x, widths, height=60, gap=8):
    x = start_x
    parts = []
    for w in widths:
        parts.append('<rect x="%d" y="%d" width="%d" height="%d" rx="6" fill="%s"/>' % (x, row_y, w, height, KEY))
        x += w + gap
    return "".join(parts)


# A desktop keyboard, about the size the shortcut texts are placed on.
write_svg("help/keyboard_layout.png", 1200, 520, '<rect width="1200" height="520" rx="20" fill="%s"/>' % PANEL
          + keys(30, 30, [60] + [60] * 12 + [130])
          + keys(110, 30, [90] + [60] * 12 + [100])
          + keys(190, 30, [110] + [60] * 11 + [148])
          + keys(270, 30, [140] + [60] * 10 + [186])
          + keys(350, 30, [90, 90, 90, 432, 90, 90, 90])
          + keys(430, 870, [60, 60, 60], height=50))


def rotary(cx, cy, r=26):
    return ('<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="4"/>'
            '<path d="M%d %d V%d" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
            % (cx, cy, r, KEY, WHITE, cx, cy - r + 6, cy - 8, WHITE))


def block(y, h, label_width=60):
    return ('<rect x="8" y="%d" width="74" height="%d" rx="6" fill="%s"/>'
            '<rect x="16" y="%d" width="%d" height="8" fill="%s"/>' % (y, h, KEY, y + 10, label_width, WHITE))


# A channel strip: filter, dynamics, sends, output and pan blocks from the top.
write_svg("help/channelstripcontrols.png", 90, 700, '<rect width="90" height="700" fill="%s"/>' % PANEL
          + block(100, 70) + block(190, 70) + block(320, 110) + block(540, 70) + block(630, 50, 30))

# The side rotaries with their value boxes.
write_svg("help/rotarycontrols.png", 80, 400, '<rect width="80" height="400" fill="%s"/>' % PANEL
          + rotary(40, 50) + '<rect x="12" y="90" width="56" height="24" rx="4" fill="%s"/>' % KEY
          + rotary(40, 280))

# A small part of the routing matrix.
write_svg("help/matrixcontrols.png", 104, 248, '<rect width="104" height="248" fill="%s"/>' % PANEL
          + "".join('<rect x="%d" y="%d" width="40" height="40" rx="4" fill="%s"/>'
                    % (8 + 48 * c, 8 + 48 * r, WHITE if (r + c) % 2 else KEY) for r in range(5) for c in range(2)))

# The control strip: a pan bar above a gain fader.
write_svg("help/controlstrip.png", 80, 400, '<rect width="80" height="400" fill="%s"/>' % PANEL
          + '<rect x="8" y="40" width="64" height="26" rx="4" fill="%s"/>' % KEY
          + '<rect x="35" y="36" width="10" height="34" fill="%s"/>' % WHITE
          + '<rect x="36" y="200" width="8" height="180" fill="%s"/>' % KEY
          + '<rect x="20" y="260" width="40" height="24" rx="4" fill="%s"/>' % WHITE)

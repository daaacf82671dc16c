#!/usr/bin/env python3
"""Draws the icons of the routing view."""
from imagekit import write_svg

WHITE = "#ffffff"
GREEN = "#40c040"
GREY = "#808080"


def icon(path, body):
    write_svg(path, 64, 64, body)


SOCKETS = "".join('<circle cx="%d" cy="48" r="6" fill="none" stroke="%s" stroke-width="3"/>' % (x, WHITE)
                  for x in (12, 32, 52))

icon("routing/rippleroute", SOCKETS + """
<path d="M12 38 Q22 10 32 38 Q42 10 52 38" fill="none" stroke="%s" stroke-width="4"/>
""" % WHITE)

icon("routing/rippleunroute", SOCKETS + """
<path d="M16 10 L48 34 M48 10 L16 34" stroke="%s" stroke-width="5" stroke-linecap="round"/>
""" % WHITE)

for state, colour in (("on", GREEN), ("off", GREY)):
    icon("routing/send&return-" + state, """
<path d="M6 22 H50 M40 12 L52 22 L40 32" fill="none" stroke="%s" stroke-width="5"/>
<path d="M58 44 H14 M24 34 L12 44 L24 54" fill="none" stroke="%s" stroke-width="5"/>
""" % (colour, colour))

LEG = '<circle cx="%d" cy="32" r="%d" fill="none" stroke="%s" stroke-width="4"/>'
icon("channelsetup/mono", LEG % (32, 18, WHITE))
icon("channelsetup/stereo", LEG % (22, 14, WHITE) + LEG % (42, 14, WHITE))
icon("channelsetup/lcr", LEG % (14, 10, WHITE) + LEG % (32, 10, WHITE) + LEG % (50, 10, WHITE))
icon("channelsetup/lrm", LEG % (14, 10, WHITE) + LEG % (50, 10, WHITE)
     + '<rect x="24" y="22" width="16" height="20" fill="none" stroke="%s" stroke-width="4"/>' % WHITE)

# Port control: both directions, or receiving only.
icon("routing/control_mode_full", """
<path d="M8 22 H48 M38 12 L50 22 L38 32" fill="none" stroke="%s" stroke-width="5"/>
<path d="M56 44 H16 M26 34 L14 44 L26 54" fill="none" stroke="%s" stroke-width="5"/>
""" % (WHITE, WHITE))
icon("routing/control_mode_receive_only", """
<path d="M56 32 H16 M26 22 L14 32 L26 42" fill="none" stroke="%s" stroke-width="5"/>
""" % WHITE)

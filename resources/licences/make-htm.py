#!/usr/bin/env python3
"""Writes the GNU licence texts as the licence view's rich text: one paragraph a line."""
import html
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = {"gpl3.htm": "/usr/share/common-licenses/GPL-3", "lgpl3.htm": "/usr/share/common-licenses/LGPL-3"}


def paragraphs(text):
    block = []
    for line in text.splitlines():
        if line.strip():
            block.append(line.strip())
        elif block:
            yield " ".join(block)
            block = []
    if block:
        yield " ".join(block)


def write(target, source):
    with open(source, encoding="utf-8") as licence:
        parts = list(paragraphs(licence.read()))
    lines = ["<h3>%s</h3>" % html.escape(parts[0])]
    lines += ["<p>%s</p>" % html.escape(part) for part in parts[1:]]
    with open(os.path.join(HERE, target), "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


for name, path in SOURCES.items():
    write(name, path)

#!/usr/bin/env python3
"""Writes a building of N zones made from an example building, for benchmarks.

    tools/make-building.py ZONES OUTPUT [EXAMPLE]   (default: examples/building1.inp)

The objects before the example's first zone (general data, constructions,
glasses, activities, generators, the HVAC system) are kept once. Each zone of
the example, with its walls, windows, doors and thermal bridges up to the next
zone, is a zone block; zone k of the output repeats block k modulo the number
of blocks, every object name followed by " k", every ORIENTATION turned on by
k steps of the eight compass orientations. The floor area of the GENERAL object
becomes the sum of the zones' floor areas.
"""

import re
import sys
from pathlib import Path

COMPASS = ["North", "North-East", "East", "South-East",
           "South", "South-West", "West", "North-West"]
HEADER = re.compile(r'^"(?P<name>[^"]*)"\s*=\s*(?P<cls>\S+)\s*$')
KEYWORD = re.compile(r'^(?P<indent>\s+)(?P<key>[A-Z0-9-]+)(?P<eq>\s*=\s*)(?P<value>.*)$')


def objects(lines):
    """The example's lines cut into objects: (class word or None, lines)."""
    blocks, current, cls = [], [], None
    for line in lines:
        header = HEADER.match(line)
        if header:
            blocks.append((cls, current))
            current, cls = [line], header.group("cls")
        else:
            current.append(line)
    blocks.append((cls, current))
    return blocks


def zone_blocks(blocks):
    """The objects before the first zone, and the zone blocks."""
    first = next(i for i, (cls, _) in enumerate(blocks) if cls == "ZONE")
    zones = []
    for cls, lines in blocks[first:]:
        if cls == "ZONE":
            zones.append([])
        zones[-1].append((cls, lines))
    return blocks[:first], zones


def renamed(block, k):
    """A zone block's lines with names suffixed by k and orientations turned by k."""
    out = []
    for _, lines in block:
        for line in lines:
            header = HEADER.match(line)
            keyword = KEYWORD.match(line)
            if header:
                line = '"%s %d" = %s' % (header.group("name"), k, header.group("cls"))
            elif keyword and keyword.group("key") == "ORIENTATION" \
                    and keyword.group("value") in COMPASS:
                turned = COMPASS[(COMPASS.index(keyword.group("value")) + k) % len(COMPASS)]
                line = keyword.group("indent") + "ORIENTATION" + keyword.group("eq") + turned
            out.append(line)
    return out


def zone_area(block):
    for cls, lines in block:
        if cls == "ZONE":
            for line in lines:
                keyword = KEYWORD.match(line)
                if keyword and keyword.group("key") == "AREA":
                    return float(keyword.group("value"))
    return 0.0


def with_area(head, area):
    """The objects before the zones, the GENERAL object's AREA set to area."""
    out = []
    for cls, lines in head:
        for line in lines:
            keyword = KEYWORD.match(line)
            if cls == "GENERAL" and keyword and keyword.group("key") == "AREA":
                line = keyword.group("indent") + "AREA" + keyword.group("eq") + "%g" % area
            out.append(line)
    return out


def main(argv):
    if len(argv) not in (3, 4) or not argv[1].isdigit() or int(argv[1]) < 1:
        sys.exit("usage: make-building.py ZONES OUTPUT [EXAMPLE]")
    count = int(argv[1])
    example = Path(argv[3]) if len(argv) == 4 else \
        Path(__file__).resolve().parent.parent / "examples" / "building1.inp"
    head, zones = zone_blocks(objects(example.read_text().splitlines()))
    body, area = [], 0.0
    for k in range(1, count + 1):
        block = zones[(k - 1) % len(zones)]
        body += renamed(block, k)
        area += zone_area(block)
    title = ["$ %d zones made from %s by tools/make-building.py" % (count, example.name)]
    # The example's opening comment describes the example, not this building.
    head = [(cls, lines) for cls, lines in head if cls is not None]
    Path(argv[2]).write_text("\n".join(title + with_area(head, area) + body) + "\n")


if __name__ == "__main__":
    main(sys.argv)

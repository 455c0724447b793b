#!/usr/bin/env python3
"""Checks that no two words of a PDF's pages overlap.

    dr_overlap_check.py BBOX.html [--least-height H] [--ignore-within TEXT]

BBOX.html is the output of `pdftotext -bbox`: one <word> element per word with
its box in points. Two words overlap when their boxes share an area wider and
higher than the tolerance; each such pair is printed with its page, and the
exit code is 1 when there is one. With --least-height, a word whose box is
lower than H points (a text drawn too small to read) is printed and fails too.
With --ignore-within, the words that are pieces of TEXT (its blanks left out)
are left out: the pieces of a slanted overlay, which pdftotext cuts into
words whose boxes meet one another.
"""

import re
import sys

WORD = re.compile(r'<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" '
                  r'yMax="([-0-9.]+)">([^<]*)</word>')
# Boxes that share less than this in either direction only touch.
TOLERANCE = 0.5


def pages(text):
    for page in text.split("<page ")[1:]:
        yield [(float(a), float(b), float(c), float(d), w)
               for a, b, c, d, w in WORD.findall(page)]


def overlaps(words):
    found = []
    # Sorted by left edge: a word can only meet those that start before it ends.
    words = sorted(words)
    for i, (x0, y0, x1, y1, w) in enumerate(words):
        for u0, v0, u1, v1, v in words[i + 1:]:
            if u0 >= x1 - TOLERANCE:
                break
            if min(x1, u1) - max(x0, u0) > TOLERANCE and min(y1, v1) - max(y0, v0) > TOLERANCE:
                found.append((w, v))
    return found


def main(argv):
    with open(argv[1], encoding="utf-8", errors="replace") as f:
        text = f.read()
    options = dict(zip(argv[2::2], argv[3::2]))
    least = float(options.get("--least-height", 0))
    overlay = options.get("--ignore-within", "").replace(" ", "")
    bad = 0
    count = 0
    for number, words in enumerate(pages(text), start=1):
        if overlay:
            words = [word for word in words if word[4] not in overlay]
        count += len(words)
        for w, v in overlaps(words):
            print("page %d: \"%s\" overlaps \"%s\"" % (number, w, v))
            bad += 1
        for _, y0, _, y1, w in words:
            if y1 - y0 < least:
                print("page %d: \"%s\" is %.2f high" % (number, w, y1 - y0))
                bad += 1
    if count == 0:
        print("no words found")
        return 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

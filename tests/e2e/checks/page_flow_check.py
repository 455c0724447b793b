#!/usr/bin/env python3
"""Checks that the blocks of a certificate run's reports keep together.

    page_flow_check.py supplementary TEXT BOXES
    page_flow_check.py advisory TEXT
    page_flow_check.py headings TEXT
    page_flow_check.py opens TEXT LINE

TEXT is `pdftotext -raw` of the whole report, its pages separated by form
feeds.

supplementary: every recommendation box (its title, the five labelled lines
"Code:" to "Applicable to:" and its comment) lies on one page, and the report
holds BOXES of them. A title of the fixture's long measures runs from
"Measure NN:" to "when it was done", its comment from "Comments: Comment" to
"season begins"; any other title and comment is one line.

advisory: on every page of section 3 that holds table rows, the rows follow
the header row "Recommendation Potential impact" of their table, and a page
that goes on with a table begins with that table's heading again.

headings (the supplementary report): no page but the last ends with a
category's heading "Recommendations for X", and no page ends with the first
line of a two-line statement ("The overall energy performance of X ..." before
"The overall CO2 performance of X ...", and the same of the average
efficiency).

opens: LINE is the first line of a page (what a fixture relies on to bring a
heading to a page's foot).
"""

import re
import sys

FURNITURE = re.compile(r"^(Page \d+ of \d+|QOR: .*|[A-Z]|ONLY +FOR|ILLUSTRATION)$")
LABELS = ["Code: ", "Energy Impact: ", "CO2 Impact: ", "CO2 Saved per Euro Spent: ",
          "Applicable to: "]


def pages(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    result = []
    for page in text.split("\f"):
        lines = [line.rstrip() for line in page.split("\n")]
        result.append([line for line in lines if line.strip() and not FURNITURE.match(line)])
    return [page for page in result if page] if result else []


def stream(path):
    return [(n, line) for n, page in enumerate(pages(path), start=1) for line in page]


def supplementary(path, expected):
    lines = stream(path)
    bad = []
    boxes = 0
    for i, (page, line) in enumerate(lines):
        if not line.startswith("Code: "):
            continue
        boxes += 1
        first = i - 1
        if first >= 2 and lines[first - 2][1].startswith("Measure "):
            first -= 2
            if not lines[i - 1][1].endswith("when it was done"):
                bad.append("the title before line %d does not end as the fixture's" % i)
        last = i + len(LABELS)
        if last >= len(lines) or not lines[last][1].startswith("Comments:"):
            bad.append("page %d: the box of %r has no comment after its lines" %
                       (page, lines[first][1]))
            continue
        if lines[last][1].startswith("Comments: Comment"):
            last += 1
            if last >= len(lines) or lines[last][1] != "next heating season begins":
                bad.append("page %d: the comment of %r does not go on as the fixture's" %
                           (page, lines[first][1]))
                continue
        for k, label in enumerate(LABELS):
            if not lines[i + k][1].startswith(label):
                bad.append("page %d: %r where %r was due" % (lines[i + k][0], lines[i + k][1],
                                                             label))
        spread = sorted({lines[k][0] for k in range(first, last + 1)})
        if len(spread) > 1:
            bad.append("the box of %r is split over pages %s" % (lines[first][1], spread))
    if boxes != expected:
        bad.append("%d boxes, not %d" % (boxes, expected))
    return bad


HEADING = re.compile(r"^[a-d]\) (Recommendations with a \w+ payback|Other recommendations)$")
HEADER = "Recommendation Potential"


def advisory(path):
    bad = []
    in_section = False
    previous = None  # the last heading of the page before
    for n, page in enumerate(pages(path), start=1):
        if page[0] == "4. Next steps":
            break
        if page[0] == "3. Recommendations":
            in_section = True
        elif in_section and not HEADING.match(page[0]):
            bad.append("page %d goes on with %r, not with a table's heading" % (n, page[0]))
        elif in_section and page[1] == HEADER and page[0] != previous:
            bad.append("page %d goes on with %r under the heading %r" % (n, previous, page[0]))
        if not in_section:
            continue
        for k, line in enumerate(page):
            if not HEADING.match(line):
                continue
            previous = line
            # The heading's introduction, then the header row or the
            # empty-list text; a continued table's header at once.
            follows = page[k + 1:k + 5]
            if not any(f == HEADER or f.startswith("No recommendations ") for f in follows):
                bad.append("page %d: %r has neither a header row nor its empty-list text" %
                           (n, line))
    if not in_section:
        bad.append("no section 3")
    return bad


CATEGORY_HEADING = re.compile(r"^Recommendations for [A-Z-]+$")
PAIR_FIRST = re.compile(r"^The (overall energy performance|average energy efficiency) of ")


def headings(path):
    bad = []
    report = pages(path)
    for n, page in enumerate(report[:-1], start=1):
        last = page[-1].strip()
        if CATEGORY_HEADING.match(last):
            bad.append("page %d ends with the heading %r" % (n, last))
        elif PAIR_FIRST.match(last):
            bad.append("page %d ends with %r, parted from its second line" % (n, last))
    return bad


def main(argv):
    if len(argv) >= 4 and argv[1] == "supplementary":
        bad = supplementary(argv[2], int(argv[3]))
    elif len(argv) >= 3 and argv[1] == "advisory":
        bad = advisory(argv[2])
    elif len(argv) >= 3 and argv[1] == "headings":
        bad = headings(argv[2])
    elif len(argv) >= 4 and argv[1] == "opens":
        opened = [page[0].strip() for page in pages(argv[2])]
        bad = [] if argv[3] in opened else ["no page begins with %r" % argv[3]]
    else:
        print(__doc__)
        return 2
    for line in bad[:10]:
        print(line)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

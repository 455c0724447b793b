#!/usr/bin/env python3
# Cross-checks the two data reflections of one calculated case: the (label,
# value, comment) rows of the page "_dr.htm", read with an HTML5 parser, equal
# those of "_dr.csv" in order, apart from the differences listed below. Also
# checks that every "Construction", "Glazing Type" and "HWS Generator" link
# names an anchor of the page ("HWS Generator" may name an inactive
# generator, whose table the page leaves out).
#   htmdr_triples.py PAGE CSV
import re
import sys

import html5lib

# Page labels that the CSV file words otherwise.
LABELS = {
    "HWS Generator": "HWS",
    "Specific fan power for mechanical supply & extract [W/(l/s)]":
        "Specific fan power for supply & extract [W/(l/s)]",
    "Heat to Power ratio": "Heat to power ratio",
    "Windows/Rooflights": "Windows & Rooflights",
}
# Labels of a generated building's HVAC system section.
GENERATED_LABELS = {
    "Heat generating system seasonal efficiency": "Heating generating system seasonal efficiency",
    "Heat recovery system": "Heat recovery",
}
NS = "{http://www.w3.org/1999/xhtml}"
# A CSV value that holds only marker numbers, alone or as a list: the page shows "-".
MARKER = r"\s*-(5555|6666|1111)(\.0*)?\s*"
MARKERS = re.compile(r"^(%s|\{%s(,%s)*\})$" % (MARKER, MARKER, MARKER))


def text_of(node):
    return "".join(node.itertext())


def page_rows(path):
    with open(path, "rb") as f:
        doc = html5lib.parse(f.read(), transport_encoding="windows-1252")
    rows, links, anchors = [], [], set()
    for a in doc.iter(NS + "a"):
        if a.get("name"):
            anchors.add(a.get("name"))
    for table in doc.iter(NS + "table"):
        title = ""
        for tr in table.iter(NS + "tr"):
            style = tr.get("style") or ""
            if "irow:0" in style:
                title = " ".join(text_of(td).strip() for td in tr.iter(NS + "td"))
                continue
            if "irow:4" in style:
                continue  # sub-titles
            cells = [td for td in tr.iter(NS + "td")]
            texts = [text_of(td) for td in cells]
            while texts and texts[0].strip() in (".", ">"):
                texts.pop(0)
                cells.pop(0)
            if len(texts) < 3 or not texts[0].strip().endswith(":"):
                continue  # the spacer rows
            label = texts[0].strip()[:-1].strip()
            for a in cells[1].iter(NS + "a"):
                links.append((label, a.get("href")))
            rows.append([label, ",".join(t.strip() for t in texts[1:-1]), texts[-1].strip(), title])
    return rows, links, anchors


def csv_rows(path):
    rows = []
    with open(path, "rb") as f:
        for raw in f.read().decode("latin-1").split("\r\n"):
            cells = raw.split(",")
            while cells and cells[0] in (".", ">"):
                cells.pop(0)
            if len(cells) < 3 or cells[1] == "Parameter Value" or cells[1] == "Total Number in Project":
                continue  # titles, sub-titles and empty lines
            if cells[0] == "Date":
                continue  # the page shows the date in its title
            rows.append([cells[0].strip(), ",".join(cells[1:-1]).strip(), cells[-1].strip()])
    return rows


def normalised(rows, generated):
    out = []
    for i, (label, value, comment, title) in enumerate(rows):
        # The page's own row of group A: demand control after the mechanical fan power.
        if (not generated and label == "Demand-controlled ventilation" and i > 0 and
                rows[i - 1][0] == "Specific fan power for mechanical supply & extract [W/(l/s)]"):
            continue
        label = LABELS.get(label, label)
        if generated and "HVAC System" in title:
            label = GENERATED_LABELS.get(label, label)
            if label == "System also uses CHP" and value == "NO":
                value = "No"
        out.append([label, value, comment])
    return out


def main():
    page, csv = sys.argv[1], sys.argv[2]
    rows, links, anchors = page_rows(page)
    generated = "Data Reflection Report - Reference building" in open(page, encoding="latin-1").read()
    expected = csv_rows(csv)
    # Rows without any text stand in the CSV file alone after its date row.
    got = [r for r in normalised(rows, generated) if "".join(r)]
    expected = [r for r in expected if "".join(r)]
    for r in expected:
        if r[0] == "MPRN":
            r[1] = r[1].strip('"')  # the page shows the meter number without its quotes
        if r[0] == "Activity" and len(r[1]) >= 2 and r[1][0] == r[1][-1] == '"':
            # The page shows the activity's name as typed; the CSV cell is
            # quoted where the name holds a comma or a quote.
            r[1] = r[1][1:-1].replace('""', '"')
        if MARKERS.match(r[1]):
            r[1] = "-"
    errors = []
    for i, (g, e) in enumerate(zip(got, expected)):
        if g != e:
            errors.append("row %d: page %r, csv %r" % (i, g, e))
            break
    if len(got) != len(expected):
        errors.append("%d page rows, %d csv rows" % (len(got), len(expected)))
    for label, href in links:
        if label in ("Construction", "Glazing Type") and (href or "")[1:] not in anchors:
            errors.append("%s links %s, no such anchor" % (label, href))
        if label == "HWS Generator" and not (href or "").startswith("#ref"):
            errors.append("HWS Generator links %s" % href)
    if not [l for l in links if l[0] in ("Construction", "Glazing Type")]:
        errors.append("no construction or glazing link")
    for e in errors:
        print("%s: %s" % (page, e))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())

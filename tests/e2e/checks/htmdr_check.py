#!/usr/bin/env python3
# Checks a data-reflection page "_dr.htm" with Python's HTML parser: CR LF line
# ends, every table closed, rows only inside tables and cells only inside
# rows, every "#refN" link with its anchor "refN", and the cells of each row:
# level + 3 for value rows, titles and sub-titles (level + 4 in the object
# summary), four for the spacer row, the level being the number of leading
# indentation cells ("." or ">"). A zone's "HWS Generator" link may name a
# generator that is not active, whose table the page leaves out.
#   htmdr_check.py PAGE...
import sys
from html.parser import HTMLParser


class Page(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.errors = []
        self.tables = 0          # open tables
        self.table_count = 0
        self.rows = []           # (kind, cells) of the current table
        self.row = None          # cells of the open row
        self.row_kind = None
        self.row_links = []      # links of the open row
        self.cell = None         # text of the open cell
        self.anchors = set()
        self.links = []
        self.summary = False     # the open table is the object summary

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "table":
            if self.tables:
                self.errors.append("a table inside a table at line %d" % self.getpos()[0])
            self.tables += 1
            self.table_count += 1
            self.summary = False
        elif tag == "tr":
            if not self.tables:
                self.errors.append("a row outside a table at line %d" % self.getpos()[0])
            if self.row is not None:
                self.errors.append("a row inside a row at line %d" % self.getpos()[0])
            style = a.get("style") or ""
            self.row_kind = "title" if "irow:0" in style else "subtitle" if "irow:4" in style else "row"
            self.row = []
            self.row_links = []
            self.row_line = self.getpos()[0]
        elif tag == "td":
            if self.row is None:
                self.errors.append("a cell outside a row at line %d" % self.getpos()[0])
            self.cell = ""
        elif tag == "a":
            if "name" in a:
                self.anchors.add(a["name"])
            if "href" in a:
                self.row_links.append((a["href"], self.getpos()[0]))

    def handle_endtag(self, tag):
        if tag == "table":
            self.tables -= 1
            if self.tables < 0:
                self.errors.append("a table closed twice at line %d" % self.getpos()[0])
                self.tables = 0
        elif tag == "td":
            if self.row is not None and self.cell is not None:
                self.row.append(self.cell.strip(" \t\r\n"))
            self.cell = None
        elif tag == "tr":
            if self.row is not None:
                self.check_row(self.row_kind, self.row)
                label = next((c for c in self.row if c.endswith(":")), "")
                for href, line in self.row_links:
                    self.links.append((href, line, label == "HWS Generator:"))
            self.row = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data

    def check_row(self, kind, cells):
        if cells and cells[0] == "Object Summary" or (kind == "title" and "Object Summary" in cells):
            self.summary = True
        if kind == "row" and len(cells) == 4 and all(c == "\xa0" for c in cells):
            return  # the spacer row
        mark = ">" if kind == "title" else "."
        level = 0
        while level < len(cells) and cells[level] == mark:
            level += 1
        wide = self.summary and (kind == "row" or cells[level:level + 1] == ["Object Summary"])
        expected = level + (4 if wide else 3)
        if kind == "row" and not (level < len(cells) and cells[level].endswith(":")):
            self.errors.append("row at line %d has no label cell: %r" % (self.row_line, cells))
        if len(cells) != expected:
            self.errors.append("%s at line %d has %d cells, expected %d: %r"
                               % (kind, self.row_line, len(cells), expected, cells[:level + 1]))


def check(path):
    data = open(path, "rb").read()
    errors = []
    if data.count(b"\n") != data.count(b"\r\n"):
        errors.append("a line end without CR")
    if not data.startswith(b"<html>\r\n\r\n<head>\r\n") or not data.endswith(b"</html>\r\n\r\n"):
        errors.append("the page does not open with <html> and close with </html> and an empty line")
    page = Page()
    page.feed(data.decode("latin-1"))
    page.close()
    errors += page.errors
    if page.tables:
        errors.append("%d tables left open" % page.tables)
    for href, line, may_miss in page.links:
        if may_miss and href.startswith("#ref"):
            continue
        if not href.startswith("#ref") or href[1:] not in page.anchors:
            errors.append("link %s at line %d has no anchor" % (href, line))
    for e in errors:
        print("%s: %s" % (path, e))
    if not errors:
        print("%s: OK, %d tables, %d links, %d anchors"
              % (path, page.table_count, len(page.links), len(page.anchors)))
    return not errors


if __name__ == "__main__":
    ok = all([check(p) for p in sys.argv[1:]])
    sys.exit(0 if ok and len(sys.argv) > 1 else 1)

#!/usr/bin/env python3
# Reads data-reflection pages "_dr.htm" with the HTML5 parser and fails on any
# parse error other than the two that the page's own markup makes on purpose:
# no doctype, and the "&nbsp" of the spacer rows without its semicolon. So an
# element left open when its parent closes (a division open at the end of the
# body) is found.
#   htmdr_closed.py PAGE...
import sys

import html5lib

KEPT = {"expected-doctype-but-got-start-tag", "named-entity-without-semicolon"}


def main():
    failed = 0
    for page in sys.argv[1:]:
        parser = html5lib.HTMLParser()
        with open(page, "rb") as f:
            parser.parse(f.read(), transport_encoding="windows-1252")
        for (line, column), code, _ in parser.errors:
            if code not in KEPT:
                print("%s:%d:%d: %s" % (page, line, column, code))
                failed = 1
    return failed


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes a copy of an input file with numbers in place of its numeric values.

    number_mutate.py DEFINITIONS INPUT OUTPUT VALUE [KEYWORD | --skip TEXT]

Every keyword line whose keyword the definitions file gives the type number
(1) or number list (5), in the class of the object it stands in, gets VALUE
(every item of a list). Without KEYWORD, a keyword whose error limits refuse
a finite VALUE is left alone, so that the value reaches the calculation
through every other keyword; with KEYWORD, only that keyword's lines change;
with --skip, keywords whose names hold TEXT are left alone too.
An empty limit field reads as 0, as the store reads it. Prints the number of
lines changed. Line ends stay as they were.
"""
import re
import sys


def numeric_keywords(definitions, value, only, skip):
    chosen = {}
    cls = None
    v = float(value)
    for line in open(definitions, encoding='latin-1'):
        f = line.rstrip('\r\n').split(',')
        if f[0] == 'C':
            cls = f[3]
        elif f[0] == 'K' and f[4] in ('1', '5'):
            low, high = [float(x) if x.strip() else 0.0 for x in (f[6], f[7])]
            refused = (low != -6666 and v < low) or (high != -6666 and v > high)
            if only is not None:
                if f[3] == only:
                    chosen[(cls, f[3])] = f[4]
            elif skip is not None and skip in f[3]:
                pass
            elif not refused or v in (float('inf'), float('-inf')):
                chosen[(cls, f[3])] = f[4]
    return chosen


def main():
    definitions, source, target, value = sys.argv[1:5]
    only = skip = None
    if len(sys.argv) > 6 and sys.argv[5] == '--skip':
        skip = sys.argv[6]
    elif len(sys.argv) > 5:
        only = sys.argv[5]
    chosen = numeric_keywords(definitions, value, only, skip)
    data = open(source, 'rb').read().decode('latin-1')
    end = '\r\n' if '\r\n' in data else '\n'
    out, cls, count = [], None, 0
    for line in data.split(end):
        header = re.match(r'^"[^"]*"\s*=\s*(\S+)', line)
        if header:
            cls = header.group(1)
        m = re.match(r'^(\s*)(\S+)(\s*=\s*)(.*)$', line)
        if m and not line.startswith('$') and (cls, m.group(2)) in chosen:
            if chosen[(cls, m.group(2))] == '1':
                line = m.group(1) + m.group(2) + m.group(3) + value
            else:
                items = m.group(4).strip()[1:-1].split(',')
                line = m.group(1) + m.group(2) + m.group(3) + '{ ' + ', '.join(
                    value for _ in items) + ' }'
            count += 1
        out.append(line)
    open(target, 'wb').write(end.join(out).encode('latin-1'))
    print(count)


main()

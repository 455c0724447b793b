#!/usr/bin/env bash
# Names of 41 characters on every table of the compliance report: building1
# with every zone, wall, window, door, HVAC system and hot-water generator
# renamed to 41 characters in capitals, through the engine and the
# compliance program. On the pages (pdftotext -bbox) each name stands whole
# and ends before the rule on its right: the first page's surfaces with the
# maximum U-value, the titles of the HVAC systems and the hot-water
# generator, the zone tables of fan power, lighting, solar gain and
# overheating, and the technical sheet's building use in its grey row.
#
#   compliance_names_case.sh KORVALIE TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR
set -u
korvalie=$1
tolvek=$2
install=$3
source_dir=$4
dir=$5/readers_compliance_names
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
unset KORVALIE_SETTINGS

fail() {
  echo "FAIL: $*"
  exit 1
}
run() { # program input
  printf '%s\r\n%s\r\n%s\r\n' "$install/" "$2" "" >run.ini
  "$1" /I run.ini >stdout.txt 2>stderr.txt || fail "${1##*/} $2: exit code $?"
}

# The renamed building, and the names one per line. The ground floor gets
# fans of its own (the fan-power table) and the meeting room the assembly
# activity 12, so that the technical sheet draws that use in bold.
python3 - "$source_dir/examples/building1.inp" house.inp names.txt <<'EOF' || fail "no fixture"
import re, sys
text = open(sys.argv[1], encoding="latin-1").read()
filler = " in the east wing of the old mill building"
names, zones = [], []
for name, cls in re.findall(r'^"([^"]*)" = (WALL|WINDOW|DOOR|ZONE|HVAC-SYSTEM|DHW-GENERATOR)\s*$', text, re.M):
    # Capitals, the widest letters a name commonly has.
    new = (name + filler)[:41].upper()
    if new.endswith(" "):
        new = new[:-1] + "S"
    assert len(new) == 41
    text = text.replace('"%s"' % name, '"%s"' % new)
    names.append(new)
    if cls == "ZONE":
        zones.append(new)
text = re.sub(r"^( *BR-TYPE *= *).*$", r"\1NEW-BUILDING", text, flags=re.M)
ground = [n for n in zones if n.startswith("GROUND FLOOR OFFICE")][0]
text = text.replace('"%s" = ZONE\n' % ground, '"%s" = ZONE\n   VENT-ZONE-HVAC = ZONE\n'
                    '   Q-V-TYPE = Mechanical\n   VENT-SFP = 1.2\n' % ground)
room = [n for n in zones if n.startswith("MEETING ROOM ")][0]
text = re.sub(r'("%s" = ZONE\n(?:   .*\n)*?   ACTIVITY = )1' % re.escape(room), r"\g<1>12", text)
open(sys.argv[2], "w", encoding="latin-1").write(text)
open(sys.argv[3], "w").write("".join(("Z " if n in zones else "- ") + n + "\n" for n in names))
EOF
grep -q "ACTIVITY = 12" house.inp || fail "the meeting room's activity is not changed"

run "$korvalie" house.inp
run "$tolvek" house_tolvek.inp
qpdf --check house_tolvek.pdf >/dev/null 2>&1 || fail "house_tolvek.pdf fails qpdf --check"
pdftotext -bbox house_tolvek.pdf words.html || fail "no text in the compliance report"

python3 - words.html names.txt <<'EOF' || fail "a name leaves its room"
import re, sys
pages = open(sys.argv[1], encoding="utf-8", errors="replace").read().split("<page ")[1:]
listed = [line.split(" ", 1) for line in open(sys.argv[2]).read().split("\n") if line]
names = [name for _, name in listed]
zones = [name for kind, name in listed if kind == "Z"]
WORD = re.compile(r'<word xMin="([-0-9.]+)" yMin="[-0-9.]+" xMax="([-0-9.]+)" '
                  r'yMax="([-0-9.]+)">([^<]*)</word>')
# A zone's name in a zone table ends before the rule of its column, which
# is found by the start of the cell after it (points: the virtual page's x
# halved): fan power A at 223.5 (rule 218.5), lighting 291 (286), solar gain
# 286.5 (281.5), overheating 446 (441). A name with nothing after it on its
# line (a surface of the fabric table, an HVAC system's title) ends before
# the tables' right rule at 553.
COLUMNS = {223.5: 218.5, 291: 286, 286.5: 281.5, 446: 441}
RIGHT_RULE = 553
bad, found = [], {}
for number, page in enumerate(pages, start=1):
    # (xMin, yMax, xMax, text): the lower edges of a line's words lie within
    # a point or two of one another, whatever the size of each.
    words = [(float(a), float(c), float(b), w) for a, b, c, w in WORD.findall(page)]
    for name in names:
        parts = name.split()
        for i in range(len(words) - len(parts) + 1):
            if [w[3] for w in words[i:i + len(parts)]] != parts:
                continue
            last = words[i + len(parts) - 1]
            # The next word to the right on the same line, in any order of the
            # page's words.
            right = [w for w in words if abs(w[1] - last[1]) < 3 and w[0] > last[2]]
            after = min(right) if right else None
            if after is not None:
                column = [c for c in COLUMNS if abs(after[0] - c) < 1]
                if not column:
                    bad.append("page %d: %r is followed by %r at x %.1f" % (number, name, after[3],
                                                                       after[0]))
                    continue
                rule = COLUMNS[column[0]]
            else:
                rule = RIGHT_RULE
            found.setdefault(name, set()).add(rule)
            if last[2] > rule:
                bad.append("page %d: %r ends at x %.1f, past its rule at %.1f" % (number, name,
                                                                            last[2], rule))
# Every zone in the lighting, solar-gain and overheating tables, the ground
# floor in the fan-power table too; each system's title and at least one
# surface of the fabric table on the first page.
for zone in zones:
    want = {286, 281.5, 441} | ({218.5} if zone.startswith("GROUND FLOOR OFFICE") else set())
    if not want <= found.get(zone, set()):
        bad.append("%r is not whole in every zone table: %s" % (zone, sorted(found.get(zone, []))))
for system in [n for n in names if re.match(r"(RADIATOR SYSTEM|MEETING ROOM SYSTEM|BOILER HOT WATER) ", n)]:
    if RIGHT_RULE not in found.get(system, set()):
        bad.append("the title of %r is not whole" % system)
first = [w[3] for w in WORD.findall(pages[0])]
surfaces = [n for n in names if n not in zones and RIGHT_RULE in found.get(n, set())
            and " ".join(n.split()) in " ".join(first)]
if len(surfaces) < 4:
    bad.append("the first page shows %d whole surface names, not 4 or more" % len(surfaces))
print("\n".join(bad[:10]))
sys.exit(1 if bad else 0)
EOF

# The technical sheet (landscape): the building use of the meeting room in
# bold, ending before the grey row's right edge at 285 points.
python3 - words.html <<'EOF' || fail "the building use leaves its grey row"
import re, sys
pages = open(sys.argv[1], encoding="utf-8", errors="replace").read().split("<page ")[1:]
words = [(float(c), w) for page in pages for c, w in re.findall(
    r'xMax="([-0-9.]+)" yMax="[-0-9.]+">([^<]*)</word>', page)]
use = "General Assembly and Leisure, Night Clubs and Theatres".split()
ends = [words[i + len(use) - 1][0] for i in range(len(words) - len(use) + 1)
        if [w for _, w in words[i:i + len(use)]] == use]
if len(ends) != 1 or ends[0] > 285:
    print("the building use ends at %s" % ends)
    sys.exit(1)
EOF
echo "PASS: compliance_names"

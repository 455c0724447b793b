#!/usr/bin/env python3
"""The limits walk sees every number keyword of the three definitions files.

    walk_coverage.py CSV_DIR WALKED_CLASS...

A number keyword of korvalie.csv is walked when its class is one of the
walked classes, the building of every class (allclasses.inp) holds an object
of it and the walk takes it (walk_lib.walked_keywords); it is left out only
for a reason: written by the calculation (default NC and no limits), or its
class listed below with the reason. Every class of QORgen.csv and tolvek.csv
is walked by receivers_walk.py on that building's hand-off files, which
fails on a class the files hold no object of; so every class of the
receivers with a number keyword must be one the engine writes (listed here).
"""
import os
import re
import sys

from walk_lib import NOT_GIVEN, number_keyword_lines, walked_keywords

# Classes of the engine's definitions that no user gives, with the reason.
NOT_WALKED = {
    "REC-PROJECT": "made by the engine's recommendation pass, never read from the input",
}
# The classes of each receiver's definitions that the engine writes in its
# hand-off file of the building of every class.
HANDED_ON = {
    "QORgen.csv": {"GENERAL", "QOR", "REC-PROJECT", "RECOMMENDATION", "BUILDING-DATA",
                   "HVAC-SYSTEM-DATA"},
    "tolvek.csv": {"GENERAL", "COMPLIANCE", "CHECK1", "CHECK2", "CHECK2-HVAC", "CHECK3", "CHECK4",
                   "CHECK5", "CHECK6", "CHECK2-DHW", "BUILDING-DATA", "HVAC-SYSTEM-DATA",
                   "CHECK2-ZONE", "CHECK2-CHP"},
}


def building_classes(path):
    with open(path, encoding="latin-1") as f:
        return {m.group(1) for m in re.finditer(r'^"[^"]*" = (\S+)\s*$', f.read(), re.M)}


def main():
    csv_dir, walked = sys.argv[1], set(sys.argv[2:])
    here = os.path.dirname(os.path.abspath(__file__))
    present = building_classes(os.path.join(here, "allclasses.inp"))
    engine = os.path.join(csv_dir, "korvalie.csv")
    faults, counts = [], {"walked": 0, "calculation": 0, "listed": 0}
    taken = {}
    for cls, cells in number_keyword_lines(engine):
        if cls not in taken:
            taken[cls] = {k for k, _, _, _ in walked_keywords(engine, cls)}
        keyword = cells[3]
        if keyword in taken[cls]:
            if cls in NOT_WALKED:
                counts["listed"] += 1
            elif cls not in walked:
                faults.append("korvalie.csv %s %s: its class is not walked" % (cls, keyword))
            elif cls not in present:
                faults.append("korvalie.csv %s %s: allclasses.inp holds no %s" % (
                    cls, keyword, cls))
            else:
                counts["walked"] += 1
        elif float(cells[6]) == NOT_GIVEN and float(cells[7]) == NOT_GIVEN and cells[5] == "NC":
            counts["calculation"] += 1
        else:
            faults.append("korvalie.csv %s %s: neither walked nor listed" % (cls, keyword))
    for name, classes in HANDED_ON.items():
        for cls, cells in number_keyword_lines(os.path.join(csv_dir, name)):
            if cls not in classes:
                faults.append("%s %s %s: a class the hand-off file does not hold" % (
                    name, cls, cells[3]))
            else:
                counts["walked"] += 1
    for fault in faults:
        print("FAIL: " + fault)
    if faults:
        return 1
    print("PASS: walk_coverage (%d walked, %d written by the calculation, %d of classes "
          "no user gives)" % (counts["walked"], counts["calculation"], counts["listed"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())

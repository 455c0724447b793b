"""What the two limits walks share: the judgement of a stop and the tally of
the runs."""
import os
import re
import shutil

NOT_GIVEN = -6666.0
# The words that begin the stop of the check of a calculated building.
CHECK_STOP = "gives a value that no building can have"
# The administrative data the certificate program requires.
ADMINISTRATIVE = [
    ('C-NAME', '"Ann Assessor"'), ('C-ADDRESS', '"2 Assessor Road"'),
    ('C-REG-NUMBER-IR', '"104512"'), ('C-EMP-TRAD-NUMBER', '"230917"'),
    ('C-EMP-TRAD-NAME', '"Sample Energy Ltd"'), ('O-NAME', '"Sample Owner Ltd"'),
    ('O-ADDRESS', '"3 Owner Lane"'), ('MPRN', '{ "010000123456" }'),
    ('B-CONS-DATE', '{ 2010, 6, 1 }')]


def number_keyword_lines(csv_path):
    """(class, cells) of every number and number-list keyword line of a
    definitions file."""
    cls = None
    with open(csv_path, encoding="latin-1") as f:
        for line in f:
            cells = line.rstrip("\r\n").split(",")
            if cells[0] == "C" and len(cells) > 3:
                cls = cells[3]
            elif cells[0] == "K" and cells[4] in ("1", "5"):
                yield cls, cells


def names_keyword(console, error_file, keyword):
    """None when the console or the error file holds an error line naming
    the keyword, else the fault."""
    texts = console
    if os.path.exists(error_file):
        with open(error_file, encoding="latin-1") as f:
            texts += f.read()
    for line in texts.splitlines():
        if ("ERROR" in line or "***" in line) and keyword in line:
            return None
    return "exit 1 without an error line naming " + keyword


class Tally:
    """The runs of a walk: each printed; a run that passes leaves no folder."""

    def __init__(self):
        self.failures, self.runs = [], 0

    def record(self, label, code, fault, run_dir):
        self.runs += 1
        print("%s: %s" % (label, fault or ("refused" if code == 1 else "ran")))
        if fault:
            self.failures.append("%s: %s" % (label, fault))
        else:
            shutil.rmtree(run_dir, ignore_errors=True)

    def finish(self, passed):
        """The exit code; `passed` is the PASS line's text."""
        if self.failures:
            print("FAIL: %d of %d runs:\n  %s" % (len(self.failures), self.runs,
                                                  "\n  ".join(self.failures)))
            return 1
        print("PASS: %s (%d runs)" % (passed, self.runs))
        return 0


def walked_keywords(csv_path, wanted):
    """(keyword, list count or 0, lower, upper) of every number keyword of the
    class that a user may give: one with a default other than NC or with a
    limit. The others are the calculation's own."""
    found = []
    for cls, cells in number_keyword_lines(csv_path):
        if cls != wanted:
            continue
        emin, emax = float(cells[6]), float(cells[7])
        if emin == NOT_GIVEN and emax == NOT_GIVEN and cells[5] == "NC":
            continue
        count = 1
        if cells[4] == "5":
            count = max(2, cells[5].count(",") + 1) if cells[5].startswith("{") else 2
        found.append((cells[3], count if cells[4] == "5" else 0, emin, emax))
    return found


def with_run_codes(lines):
    """The building as a certificate and compliance run with the
    certificate's administrative data."""
    out, general = [], False
    for line in lines:
        key = line.split("=")[0].strip()
        if re.match(r'^".*" = GENERAL\s*$', line):
            general = True
        elif line.strip() == "..":
            if general:
                out.extend("   %s = %s\n" % pair for pair in ADMINISTRATIVE)
            general = False
        if key == "EPC-TYPE":
            line = "   EPC-TYPE = CERTIFICATE\n"
        elif key == "BR-TYPE":
            line = "   BR-TYPE = NEW-BUILDING\n"
        elif general and key in dict(ADMINISTRATIVE):
            continue
        out.append(line)
    return out

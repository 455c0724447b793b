"""What the two limits walks share: the judgement of a stop and the tally of
the runs."""
import os
import shutil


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

#!/usr/bin/env python3
"""Every number keyword of a receiver's definitions at its limits.

    receivers_walk.py KIND KORVALIE RECEIVER HANDOFF_RESEAL INSTALL_DIR SOURCE_DIR WORK_DIR

KIND is "qor" (the certificate hand-off file, QORgen and QORgen.csv) or
"tolvek" (the compliance hand-off file, TOLVEK and tolvek.csv). The engine
writes the hand-off file of the building of every class (allclasses.inp
beside this script, with the certificate's administrative data), which holds
an object of every class of the receiver's definitions. For each number keyword
of the definitions' classes that the file holds, every object of the class
gets the keyword at its lower and upper error limit (the double range where
the definitions set none) and, where 0 is allowed, the smallest positive
number; the file is resealed and the receiver run. Each run either stops with
exit code 1 and an error line naming the keyword, or ends with no "nan" or
"inf" as a number in any text output or PDF text, no energy figure of the
notional or reference building or renewable item below 0 and its rating or
verdict figures numbers.
"""
import os
import re
import shutil
import subprocess
import sys

from walk_lib import Tally, names_keyword, number_keyword_lines, with_run_codes

NOT_GIVEN = -6666.0
LARGEST = "1.7976931348623157e308"
SMALLEST = "4.9e-324"
DEFINITIONS = {"qor": "QORgen.csv", "tolvek": "tolvek.csv"}
PROGRAM = {"qor": "QORgen", "tolvek": "TOLVEK"}
# "nan", "inf" or "infinity" standing as a number; lines of base64 (the
# models a register message carries) are not read.
NON_FINITE = re.compile(r'(?:^|(?<=[][\s=,;:(){}<>"|/]))[-+]?(?:nan|inf|infinity)'
                        r'(?=$|[][\s,;:(){}<>"|%/])', re.I | re.M)
BASE64_LINE = re.compile(r"^\s*[A-Za-z0-9+/=]{40,}\s*$", re.M)
NUMBER = r"(-?\d[\d,]*(?:\.\d+)?(?:[eE][-+]?\d+)?)"


def number_keywords(csv_path):
    """(class, keyword, list?, lower, upper) of every number keyword."""
    found = []
    for cls, cells in number_keyword_lines(csv_path):
        limits = [float(c) if c.strip() else 0.0 for c in cells[6:8]]
        found.append((cls, cells[3], cells[4] == "5", limits[0], limits[1]))
    return found


def text_of(x):
    return repr(x) if x != int(x) else str(int(x))


def values_of(lower, upper):
    low = "-" + LARGEST if lower == NOT_GIVEN else text_of(lower)
    high = LARGEST if upper == NOT_GIVEN else text_of(upper)
    values = [low, high]
    if (lower == NOT_GIVEN or lower <= 0) and (upper == NOT_GIVEN or upper > 0):
        values.append(SMALLEST)
    return values


def objects_of(lines, cls):
    """(head, end) line indices of every object of the class."""
    spans, head = [], None
    for i, line in enumerate(lines):
        m = re.match(r'^"[^"]*" ?= ?(\S+)\s*$', line)
        if m:
            head = i if m.group(1) == cls else None
        elif head is not None and line.strip() == "..":
            spans.append((head, i))
            head = None
    return spans


def list_count(text):
    inner = text.strip()
    return inner.count(",") + 1 if inner.startswith(("{", "(")) else 1


def with_value(lines, cls, keyword, is_list, value):
    out, at = list(lines), 0
    for head, end in objects_of(lines, cls):
        head, end = head + at, end + at
        line_of = None
        for i in range(head + 1, end):
            if out[i].split("=")[0].strip() == keyword:
                line_of = i
        count = list_count(out[line_of].split("=", 1)[1]) if line_of is not None else 1
        text = "{ %s }" % ", ".join([value] * count) if is_list else value
        line = "  %s = %s\r\n" % (keyword, text)
        if line_of is None:
            out.insert(end, line)
            at += 1
        else:
            out[line_of] = line
    return out


def outputs_text(run_dir, input_name):
    texts = {}
    for name in sorted(os.listdir(run_dir)):
        path = os.path.join(run_dir, name)
        if name == input_name or name.endswith("_inpkey.txt") or name == "reseal.txt":
            continue
        if name.endswith(".pdf"):
            done = subprocess.run(["pdftotext", "-layout", path, "-"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            texts[name] = done.stdout.decode("utf-8", "replace")
        else:
            with open(path, encoding="latin-1") as f:
                texts[name] = BASE64_LINE.sub("", f.read())
    return texts


def figure(text):
    return float(text.replace(",", ""))


def certificate_faults(texts, base):
    """The rating rows of the results file: the notional building's kWh/m2 and
    kgCO2/m2 not below 0 (the actual building's are below 0 when it exports
    more than it uses), every figure and ratio a number."""
    csv = texts.get(base + ".csv")
    if csv is None:
        return "no results file %s.csv" % base
    rows = re.findall(r"^(Actual|Notional),([^,\r\n]*),([^,\r\n]*),([^,\r\n]*)", csv, re.M)
    if len(rows) != 4:
        return "%d rating rows in %s.csv, 4 expected" % (len(rows), base)
    for kind, amount, _, ratio in rows:
        for what, text in (("figure", amount), ("ratio", ratio)):
            try:
                x = float(text)
            except ValueError:
                return "%s %s %r in %s.csv is no number" % (kind, what, text, base)
            if what == "figure" and kind == "Notional" and x < 0:
                return "%s figure %s in %s.csv is below 0" % (kind, text, base)
    return None


def compliance_faults(texts, base):
    """The report's reference CO2 and primary energy rates and renewable items
    not below 0 (the actual building's rates are below 0 when it exports more
    than it uses), its coefficients numbers."""
    pdf = texts.get(base + ".pdf")
    if pdf is None:
        return "no report %s.pdf" % base
    for label in ("CO2 emission rate from Reference building",
                  "primary energy consumption rate from Reference building",
                  "Photovoltaic systems", "Wind turbines", "Solar thermal for water heating",
                  "Heat pumps for space and/or water heating",
                  "CHP generators for space and/or water heating",
                  "Total for renewables", "Total for renewables & non-renewables"):
        m = re.search(re.escape(label) + r"\s+" + NUMBER, pdf)
        if m is None:
            return "the report shows no figure for %r" % label
        if figure(m.group(1)) < 0:
            return "the report shows %s for %r" % (m.group(1), label)
    for label in ("(CPC)", "(EPC)", "(RER)"):
        m = re.search(re.escape(label) + r"\s+(\S+)", pdf)
        if m is None or re.fullmatch(NUMBER, m.group(1)) is None:
            return "the report shows no number for %s" % label
    return None


def judge(kind, run_dir, input_name, code, keyword, console):
    base = input_name[:-4]
    if code == 1:
        return names_keyword(console, os.path.join(run_dir, base + ".err"), keyword)
    if code != 0:
        return "exit code %d" % code
    texts = outputs_text(run_dir, input_name)
    for name, text in texts.items():
        m = NON_FINITE.search(text)
        if m:
            return "%s holds %s" % (name, m.group(0).strip())
    if kind == "qor":
        return certificate_faults(texts, base)
    return compliance_faults(texts, base)


def run(command, cwd, timeout=120):
    env = dict(os.environ, TZ="UTC")
    env.pop("KORVALIE_SETTINGS", None)
    done = subprocess.run(command, cwd=cwd, env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, timeout=timeout)
    return done.returncode, done.stdout.decode("latin-1")


def ini(directory, name, install, input_name):
    with open(os.path.join(directory, name), "w") as f:
        f.write("%s/\r\n%s\r\n\r\n" % (install, input_name))


def engine_handoff(korvalie, install, here, work, input_name):
    """The engine's hand-off file of the one-zone building, a certificate and
    compliance run with the administrative data."""
    engine_dir = os.path.join(work, "engine")
    os.makedirs(engine_dir)
    with open(os.path.join(here, "allclasses.inp"), encoding="latin-1") as f:
        out = with_run_codes(f.readlines())
    with open(os.path.join(engine_dir, "allclasses.inp"), "w", encoding="latin-1") as f:
        f.writelines(out)
    ini(engine_dir, "KORVALIE.ini", install, "allclasses.inp")
    code, console = run([korvalie, "/I", "KORVALIE.ini"], engine_dir, 300)
    path = os.path.join(engine_dir, input_name)
    if code != 0 or not os.path.exists(path):
        return None, "the engine ended with %d: %s" % (code, console[-400:])
    with open(path, encoding="latin-1", newline="") as f:
        return f.read().splitlines(True), None


def main():
    kind, korvalie, receiver, reseal, install, source, work = sys.argv[1:8]
    here = os.path.dirname(os.path.abspath(__file__))
    program = PROGRAM[kind]
    input_name = "allclasses_%s.inp" % kind
    work = os.path.join(work, "receivers_walk_" + kind)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    lines, fault = engine_handoff(korvalie, install, here, work, input_name)
    if fault:
        print("FAIL: " + fault)
        return 1
    tally, skipped = Tally(), set()
    # The file as the engine wrote it passes the same judgement.
    engine_dir = os.path.join(work, "engine")
    ini(engine_dir, program + ".ini", install, input_name)
    code, console = run([receiver, "/I", program + ".ini"], engine_dir)
    fault = judge(kind, engine_dir, input_name, code, "", console) if code == 0 else (
        "exit code %d: %s" % (code, console[-400:]))
    if fault:
        print("FAIL: the engine's own file: " + fault)
        return 1
    for cls, keyword, is_list, lower, upper in number_keywords(
            os.path.join(source, "data", "csv", DEFINITIONS[kind])):
        if not objects_of(lines, cls):
            skipped.add(cls)
            continue
        for value in values_of(lower, upper):
            label = "%s %s = %s" % (cls, keyword, value)
            run_dir = os.path.join(work, "%s_%s=%s" % (cls, keyword.replace("/", "_"), value))
            os.makedirs(run_dir)
            with open(os.path.join(run_dir, input_name), "w", encoding="latin-1",
                      newline="") as f:
                f.writelines(with_value(lines, cls, keyword, is_list, value))
            code, text = run([reseal, install, input_name], run_dir)
            if code != 0:
                tally.record(label, code, "the reseal failed: " + text, run_dir)
                continue
            ini(run_dir, program + ".ini", install, input_name)
            code, console = run([receiver, "/I", program + ".ini"], run_dir)
            tally.record(label, code, judge(kind, run_dir, input_name, code, keyword, console),
                         run_dir)
    if skipped:
        # The building of every class gives the receiver every class it reads.
        print("FAIL: classes the file holds no object of: " + " ".join(sorted(skipped)))
        return 1
    return tally.finish("receivers_walk " + kind)


if __name__ == "__main__":
    sys.exit(main())

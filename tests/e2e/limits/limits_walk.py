#!/usr/bin/env python3
"""Every number keyword of one class of the engine's definitions at its limits.

    limits_walk.py CLASS KORVALIE QORGEN TOLVEK INSTALL_DIR DEFINITIONS_CSV WORK_DIR

Takes the building of every class (allclasses.inp beside this script, as a
certificate and compliance run with the certificate's administrative data)
and, for each number keyword of CLASS that the user may give (walk_lib's
walked_keywords), runs the engine with the keyword of the building's first
object of that class at its lower and upper error limit (-1 and 1e9 where the
definitions set none) and, where 0 is allowed, the smallest positive number.
Each run ends in one of three ways:
  refused at reading: exit 1 and an error line naming the keyword;
  stopped by the check of the calculated building: exit 1, the line naming
    the object and the quantity, and no document of the run written;
  complete: every figure of its text outputs finite, no delivered energy
    below 0 in the compliance hand-off file, fuels that cover the end uses,
    and both receivers taking their hand-off file (exit 0).
The runs the check stopped are listed at the end: a bound at reading would
name their keyword earlier.
"""
import os
import re
import shutil
import subprocess
import sys

from walk_lib import (ADMINISTRATIVE, CHECK_STOP, Tally, names_keyword, walked_keywords,
                      with_run_codes)

SMALLEST = "4.9e-324"
NO_LIMIT = -6666.0
FUELS = ("NATGAS LPG BIOGAS OIL COAL ANTHRACITE SMOKELESS DUELFUEL BIOMASS SUPELEC "
         "WASTEHEAT DISTRICT-HEATING").split()
USES = ("HEAT", "COOL", "AUX", "LIGHT", "DHW")
# A number printed as "nan", "-nan", "inf" or "-inf" (not a word part such
# as "Qvent+inf" or "Q50-INF").
NON_FINITE = re.compile(r"(?:^|(?<=[\s,=({;]))[-+]?(?:nan|inf|infinity)(?=$|[\s,)};])",
                        re.I | re.M)
TEXT_OUTPUTS = (".inp", ".sim", ".csv", ".hws", ".ovh", ".htm", ".html", ".rer")
DOCUMENTS = (".sim", "_sim.csv", "_sim.hws", "_sim.ovh", "_sim.rer", "_dr.csv", "_dr.pdf",
             "_korval.pdf", "_qor.inp", "_tolvek.inp")
BASE = "allclasses"
# Runs that stop with exit 1 before any document but name the object the
# stop meets rather than the keyword walked: findings for a bound at
# reading, each with what the stop says.
KNOWN_STOPS = {
    ("WALL", "AREA", "0"): "the air collector on the wall gets a short AIR-FLOW-RATE list",
    ("WALL", "AREA", SMALLEST): "the air collector on the wall gets a short AIR-FLOW-RATE list",
    ("WALL", "SC-AREA", "0"): "the air collector on the wall gets a short AIR-FLOW-RATE list",
    ("WALL", "PITCH", SMALLEST): "the air collector's wall turns horizontal (ORIENTATION 9)",
}


def text_of(x):
    return repr(x) if x != int(x) else str(int(x))


def values_of(emin, emax):
    values = ["-1" if emin == NO_LIMIT else text_of(emin),
              "1e9" if emax == NO_LIMIT else text_of(emax)]
    if (emin == NO_LIMIT or emin <= 0) and (emax == NO_LIMIT or emax > 0):
        values.append(SMALLEST)
    return values


def first_object(lines, cls):
    for i, line in enumerate(lines):
        m = re.match(r'^"([^"]*)" = (\S+)\s*$', line)
        if m and m.group(2) == cls:
            return i
    return -1


def with_value(lines, head, keyword, value, count):
    out = lines[:head + 1]
    i = head + 1
    while not lines[i].strip() == "..":
        if lines[i].split("=")[0].strip() != keyword:
            out.append(lines[i])
        i += 1
    text = "( %s )" % ", ".join([value] * count) if count else value
    out.append("   %s = %s\n" % (keyword, text))
    return out + lines[i:]


def handoff_values(path):
    values, on = {}, False
    with open(path, encoding="latin-1") as f:
        for line in f:
            if line.startswith('"') and line.rstrip().endswith("= BUILDING-DATA"):
                on = True
            elif on and line.strip() == "..":
                break
            elif on:
                parts = line.split("=", 1)
                if len(parts) == 2 and parts[0].strip().startswith("KWH/M2-"):
                    try:
                        values[parts[0].strip()[7:]] = float(parts[1].split()[0])
                    except ValueError:
                        pass
    return values


def run(command, cwd):
    env = dict(os.environ, TZ="UTC")
    env.pop("KORVALIE_SETTINGS", None)
    done = subprocess.run(command, cwd=cwd, env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, timeout=300)
    return done.returncode, done.stdout.decode("latin-1")


def receivers(run_dir, qorgen, tolvek, install):
    """None when both receivers take their file (exit 0); else the fault."""
    codes = {}
    for program, kind in ((qorgen, "qor"), (tolvek, "tolvek")):
        ini = kind + ".ini"
        with open(os.path.join(run_dir, ini), "w") as f:
            f.write("%s/\r\n%s_%s.inp\r\n\r\n" % (install, BASE, kind))
        codes[kind], console = run([program, "/I", ini], run_dir)
        if codes[kind] not in (0, 1):
            return "%s ended with %d" % (os.path.basename(program), codes[kind])
    if codes["qor"] != codes["tolvek"]:
        return "the receivers disagree: QORgen exit %d, TOLVEK exit %d" % (
            codes["qor"], codes["tolvek"])
    if codes["qor"] != 0:
        return "both receivers refuse the engine's files"
    return None


def judge(run_dir, code, keyword, console, programs):
    """(fault, stopped by the check)."""
    if code == 1:
        if CHECK_STOP in console:
            written = [d for d in DOCUMENTS if os.path.exists(os.path.join(run_dir, BASE + d))]
            return ("the check stopped after %s was written" % written[0] if written else None,
                    True)
        return names_keyword(console, os.path.join(run_dir, BASE + ".err"), keyword), False
    if code != 0:
        return "exit code %d" % code, False
    for name in os.listdir(run_dir):
        if name.endswith(TEXT_OUTPUTS) and name != BASE + ".inp":
            with open(os.path.join(run_dir, name), encoding="latin-1") as f:
                m = NON_FINITE.search(f.read())
            if m:
                return "%s holds %s" % (name, m.group(0).strip()), False
    handoff = os.path.join(run_dir, BASE + "_tolvek.inp")
    if not os.path.exists(handoff):
        return "no compliance hand-off file", False
    v = handoff_values(handoff)
    for use in USES + tuple(FUELS):
        if v.get(use, 0) < 0:
            return "KWH/M2-%s is %g, below 0" % (use, v[use]), False
    fuels = sum(v.get(f, 0) for f in FUELS)
    uses = sum(v.get(u, 0) for u in USES)
    if fuels < uses * (1 - 1e-4) - 1e-6:
        return "fuels %g kWh/m2 fall short of the end uses %g" % (fuels, uses), False
    return receivers(run_dir, *programs), False


def main():
    cls, korvalie, qorgen, tolvek, install, csv_path, work = sys.argv[1:8]
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, BASE + ".inp"), encoding="latin-1") as f:
        lines = with_run_codes(f.readlines())
    head = first_object(lines, cls)
    if head < 0:
        print("FAIL: the building of every class has no %s object" % cls)
        return 1
    tally, stops = Tally(), []
    for keyword, kind, emin, emax in walked_keywords(csv_path, cls):  # kind: list count, 0 a number
        for value in values_of(emin, emax):
            run_dir = os.path.join(work, "limits_walk_%s" % cls, "%s=%s" % (
                keyword.replace("/", "_"), value))
            shutil.rmtree(run_dir, ignore_errors=True)
            os.makedirs(run_dir)
            with open(os.path.join(run_dir, BASE + ".inp"), "w", encoding="latin-1") as f:
                f.writelines(with_value(lines, head, keyword, value, kind))
            with open(os.path.join(run_dir, "KORVALIE.ini"), "w") as f:
                f.write("%s/\r\n%s.inp\r\n\r\n" % (install, BASE))
            code, console = run([korvalie, "/I", "KORVALIE.ini"], run_dir)
            fault, stopped = judge(run_dir, code, keyword, console,
                                   (qorgen, tolvek, install))
            label = "%s %s = %s" % (cls, keyword, value)
            known = KNOWN_STOPS.get((cls, keyword, value))
            if known and code == 1 and not any(
                    os.path.exists(os.path.join(run_dir, BASE + d)) for d in DOCUMENTS):
                fault, stopped = None, True
                stops.append("%s: known, %s" % (label, known))
            elif stopped and not fault:
                line = [l for l in console.splitlines() if CHECK_STOP in l]
                stops.append("%s: %s" % (label, line[-1].strip()[:300] if line else ""))
            tally.record(label, code, fault, run_dir)
    for stop in stops:
        print("stopped by the check: " + stop)
    return tally.finish("limits_walk " + cls)


if __name__ == "__main__":
    sys.exit(main())

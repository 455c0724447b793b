#!/usr/bin/env python3
"""Every number keyword of one class of the engine's definitions at its limits.

    limits_walk.py CLASS KORVALIE INSTALL_DIR DEFINITIONS_CSV WORK_DIR

Takes the one-zone building (onezone.inp beside this script) and, for each
number keyword of CLASS that the user may give (a number with a default other
than NC, or a number or list with a limit), runs the engine with the keyword of the building's first object of
that class at its lower error limit, its upper error limit and, where 0 is
allowed, the smallest positive number. Each run either stops with exit code
1 and an error line naming the keyword, or ends with every figure of its
text outputs finite, no delivered energy below 0 in the compliance hand-off
file and fuels that cover the end uses.
"""
import os
import re
import shutil
import subprocess
import sys

from walk_lib import Tally, names_keyword, number_keyword_lines

NOT_GIVEN = -6666.0
SMALLEST = "4.9e-324"
FUELS = ("NATGAS LPG BIOGAS OIL COAL ANTHRACITE SMOKELESS DUELFUEL BIOMASS SUPELEC "
         "WASTEHEAT DISTRICT-HEATING").split()
USES = ("HEAT", "COOL", "AUX", "LIGHT", "DHW")
# A number printed as "nan", "-nan", "inf" or "-inf" (not a word part such
# as "Qvent+inf" or "Q50-INF").
NON_FINITE = re.compile(r"(?:^|(?<=[\s,=({;]))[-+]?(?:nan|inf|infinity)(?=$|[\s,)};])",
                        re.I | re.M)
TEXT_OUTPUTS = (".inp", ".sim", ".csv", ".hws", ".ovh", ".htm", ".html", ".rer")


def keywords_of(csv_path, wanted):
    found = []
    for cls, cells in number_keyword_lines(csv_path):
        if cls != wanted:
            continue
        emin, emax = float(cells[6]), float(cells[7])
        if emin == NOT_GIVEN and emax == NOT_GIVEN and (cells[5] == "NC" or cells[4] == "5"):
            continue  # written by the calculation, or a list of no limits
        count = 1
        if cells[4] == "5":
            count = max(2, cells[5].count(",") + 1) if cells[5].startswith("{") else 2
        found.append((cells[3], count if cells[4] == "5" else 0, emin, emax))
    return found


def values_of(emin, emax):
    values = []
    for limit in (emin, emax):
        if limit != NOT_GIVEN:
            values.append(repr(limit) if limit != int(limit) else str(int(limit)))
    if (emin == NOT_GIVEN or emin <= 0) and (emax == NOT_GIVEN or emax > 0):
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


def judge(run_dir, code, keyword, console):
    if code == 1:
        return names_keyword(console, os.path.join(run_dir, "onezone.err"), keyword)
    if code != 0:
        return "exit code %d" % code
    for name in os.listdir(run_dir):
        if name.endswith(TEXT_OUTPUTS) and name != "onezone.inp":
            with open(os.path.join(run_dir, name), encoding="latin-1") as f:
                m = NON_FINITE.search(f.read())
            if m:
                return "%s holds %s" % (name, m.group(0).strip())
    handoff = os.path.join(run_dir, "onezone_tolvek.inp")
    if not os.path.exists(handoff):
        return "no compliance hand-off file"
    v = handoff_values(handoff)
    for use in USES + tuple(FUELS):
        if v.get(use, 0) < 0:
            return "KWH/M2-%s is %g, below 0" % (use, v[use])
    fuels = sum(v.get(f, 0) for f in FUELS)
    uses = sum(v.get(u, 0) for u in USES)
    if fuels < uses * (1 - 1e-4) - 1e-6:
        return "fuels %g kWh/m2 fall short of the end uses %g" % (fuels, uses)
    return None


def main():
    cls, korvalie, install, csv_path, work = sys.argv[1:6]
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "onezone.inp"), encoding="latin-1") as f:
        lines = f.readlines()
    head = first_object(lines, cls)
    if head < 0:
        print("FAIL: the one-zone building has no %s object" % cls)
        return 1
    tally = Tally()
    for keyword, kind, emin, emax in keywords_of(csv_path, cls):  # kind: list count, 0 a number
        for value in values_of(emin, emax):
            run_dir = os.path.join(work, "limits_walk_%s" % cls, "%s=%s" % (
                keyword.replace("/", "_"), value))
            shutil.rmtree(run_dir, ignore_errors=True)
            os.makedirs(run_dir)
            with open(os.path.join(run_dir, "onezone.inp"), "w", encoding="latin-1") as f:
                f.writelines(with_value(lines, head, keyword, value, kind))
            with open(os.path.join(run_dir, "KORVALIE.ini"), "w") as f:
                f.write("%s/\r\nonezone.inp\r\n\r\n" % install)
            env = dict(os.environ, TZ="UTC")
            env.pop("KORVALIE_SETTINGS", None)
            done = subprocess.run([korvalie, "/I", "KORVALIE.ini"], cwd=run_dir, env=env,
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                  timeout=300)
            console = done.stdout.decode("latin-1")
            fault = judge(run_dir, done.returncode, keyword, console)
            tally.record("%s %s = %s" % (cls, keyword, value), done.returncode, fault, run_dir)
    return tally.finish("limits_walk " + cls)


if __name__ == "__main__":
    sys.exit(main())

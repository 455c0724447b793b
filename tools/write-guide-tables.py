#!/usr/bin/env python3
"""Rewrite the heat-generation, cooling and hot-water guide tables of the
sample compliance-guide library, one table for every combination of code ids
that the sample definitions offer.

Usage: tools/write-guide-tables.py [source-dir]   (default: the current directory)

The guide number of a table is the row of the compliance program's
tCOMP_GUIDE_CHECK that holds the standard of its kind; the rules below pick it.
"""
import itertools
import pathlib
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
DEFINITIONS = ROOT / "data/csv/korvalie.csv"
TABLES = ROOT / "data/LUMBALib/LUMBAIElibraryTab.lib"
GUIDE = ROOT / "data/LUMBALib/LUMBAIElibraryTabHVG.lib"

# Rows of tCOMP_GUIDE_CHECK.
GAS_BOILER, LPG_BOILER, OIL_BOILER = 1, 2, 3
ELECTRIC_AIR_HP, ELECTRIC_GROUND_HP, OTHER_HEAT = 4, 5, 6
DHW_BOILER = {1: 21, 2: 22, 4: 23}  # dedicated hot-water boilers by fuel
DHW_HEATER = {1: 24, 2: 25, 4: 26}  # stand-alone and instantaneous heaters by fuel
DHW_DISTRICT, DHW_OTHER, DHW_HEAT_PUMP = 27, 28, 57
BIOMASS_BOILER = 48
SPLIT_COOLING, OTHER_COOLING, AIR_CHILLER, WATER_CHILLER = 58, 59, 87, 88

# Code ids of the sample lists.
BOILERS = {1, 2, 3}  # LTHW, MTHW, HTHW boiler
ELECTRIC_HEAT_PUMPS = {18: ELECTRIC_AIR_HP, 19: ELECTRIC_GROUND_HP}
FUEL = {"gas": 1, "lpg": 2, "oil": 4, "biomass": 9, "grid": 10, "district": 13}
SPLIT_TYPES = {25, 26, 27, 28}
DHW_DEDICATED_BOILER, DHW_HEAT_PUMP_TYPE = 2, 7


def code_ids(cls, keyword):
    """The code ids of a keyword of a class in the definitions file."""
    ids, inside, found = [], False, False
    for line in DEFINITIONS.read_text().splitlines():
        f = line.split(",")
        if f[0] == "C":
            inside = f[3] == cls
        elif inside and f[0] == "K":
            found = f[3] == keyword
        elif inside and found and f[0] == "W":
            ids.append(int(f[2]))
    return ids


def flagged_types(name):
    """The TYPE ids whose cell of a flag table is 1."""
    for line in TABLES.read_text().splitlines():
        f = line.split()
        if len(f) > 5 and f[0] == "1" and f[2] == name:
            return [i + 1 for i, v in enumerate(f[5:]) if v == "1"]
    sys.exit(f"no table {name} in {TABLES}")


def heat_row(source, fuel):
    if source in BOILERS:
        return {FUEL["gas"]: GAS_BOILER, FUEL["lpg"]: LPG_BOILER, FUEL["oil"]: OIL_BOILER,
                FUEL["biomass"]: BIOMASS_BOILER}.get(fuel, OTHER_HEAT)
    if source in ELECTRIC_HEAT_PUMPS and fuel == FUEL["grid"]:
        return ELECTRIC_HEAT_PUMPS[source]
    return OTHER_HEAT


def cool_row(system_type, chiller, _capacity):
    if chiller == 3:  # absorption
        return OTHER_COOLING
    if system_type in SPLIT_TYPES:
        return SPLIT_COOLING
    return AIR_CHILLER if chiller == 1 else WATER_CHILLER


def dhw_row(generator, fuel):
    if fuel == FUEL["district"]:
        return DHW_DISTRICT
    if generator == DHW_HEAT_PUMP_TYPE:
        return DHW_HEAT_PUMP if fuel == FUEL["grid"] else DHW_OTHER
    rows = DHW_BOILER if generator == DHW_DEDICATED_BOILER else DHW_HEATER
    return rows.get(fuel, DHW_OTHER)


def table_lines(stem, position, row, *id_lists, row_of=lambda *ids: ids):
    """One table line per combination of the ids, from the position given."""
    lines = []
    for ids in itertools.product(*id_lists):
        name = "_".join([stem] + [str(i) for i in ids])
        lines.append(f"1 {position} {name} 1 1 {row(*row_of(*ids))}")
        position += 1
    return lines


def blocks():
    heat = ["$ Heat generation by TYPE, HEAT-SOURCE and FUEL-TYPE code ids, every combination of a heating",
            "$ type (tools/write-guide-tables.py): LTHW, MTHW and HTHW boilers on natural gas, LPG, oil or",
            "$ biomass; electric air and ground source heat pumps (18, 19) on grid electricity as COP; every",
            "$ other combination is an other heat source (6) without a standard."]
    heat += table_lines("tCOMPGUIDE_HEAT", 1000, heat_row,
                        flagged_types("tSYS_HEAT"), code_ids("HVAC-SYSTEM", "HEAT-SOURCE"),
                        code_ids("HVAC-SYSTEM", "FUEL-TYPE"), row_of=lambda t, s, f: (s, f))
    cool = ["$ Cooling by TYPE, CHILLER-TYPE and CHILLER-KW code ids (air-cooled or water-cooled,",
            "$ up to 750 kW or over; split systems 25 to 28 their own row); absorption chillers without a standard."]
    cool += table_lines("tCOMPGUIDE_COOL", 8000, cool_row,
                        flagged_types("tSYS_COOL"), code_ids("HVAC-SYSTEM", "CHILLER-TYPE"),
                        code_ids("HVAC-SYSTEM", "CHILLER-KW"))
    dhw = ["$ Sample values: guide number of a hot-water generator, by its HEAT-GEN-TYPE and FUEL-TYPE code",
           "$ ids (tCOMPGUIDE_DHW_type_fuel), every generator type but the space-heating boiler: boilers and",
           "$ heaters on natural gas, LPG and oil, district heating, a heat pump on grid-supplied electricity;",
           "$ every other combination without a standard (28)."]
    # Generator type 1 (from the space-heating boiler) takes the system's number.
    generators = [g for g in code_ids("DHW-GENERATOR", "HEAT-GEN-TYPE") if g != 1]
    dhw += table_lines("tCOMPGUIDE_DHW", 9000, dhw_row, generators,
                       code_ids("DHW-GENERATOR", "FUEL-TYPE"))
    return {"$ Heat generation by TYPE": heat, "$ Cooling by TYPE": cool,
            "$ Sample values: guide number of a hot-water generator": dhw}


def main():
    lines = GUIDE.read_text().splitlines()
    # A section is its comment lines and the table lines after them.
    out, skipping, in_tables = [], False, False
    replacements = blocks()
    for line in lines:
        start = next((k for k in replacements if line.startswith(k)), None)
        if start:
            out.extend(replacements.pop(start))
            skipping, in_tables = True, False
            continue
        if skipping:
            comment = line.startswith("$")
            if comment and in_tables:
                skipping = False
            else:
                in_tables = in_tables or not comment
                continue
        out.append(line)
    if replacements:
        sys.exit(f"sections not found in {GUIDE}: {list(replacements)}")
    GUIDE.write_text("\n".join(out) + "\n")


if __name__ == "__main__":
    main()

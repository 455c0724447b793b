#!/usr/bin/env bash
# Messages that say what to do: each case changes an example, runs the
# program and looks for the lines that name the object or file, the keyword
# and the fix, where the user reads them (console, error file, listing).
#
#   messages_case.sh KORVALIE QORGEN INSTALL_DIR SOURCE_DIR WORK_DIR
set -u
korvalie=$1
qorgen=$2
install=$3
source_dir=$4
work=$5/readers_messages
rm -rf "$work" && mkdir -p "$work" || exit 1
unset KORVALIE_SETTINGS

failures=0
fail() {
  echo "FAIL: $case_name: $*"
  failures=$((failures + 1))
}
lf() { tr -d '\r' <"$1"; }
count_of() { lf "$1" | sed -n "s/^  \*\*\* $2 *\*\*\* Number of [a-z]*: *//p"; }
ini() { printf '%s\r\n%s\r\n%s\r\n' "$install/" "$1" "${3:-}" >"$2"; }
# Runs the engine on an example changed by sed expressions, in a fresh folder.
engine_case() { # example sed-expressions...
  local example=$1
  shift
  mkdir -p "$work/$case_name" && cd "$work/$case_name" || exit 1
  sed "$@" "$source_dir/examples/$example.inp" >house.inp
  ini house.inp KORVALIE.ini
  "$korvalie" /I KORVALIE.ini >stdout.txt 2>stderr.txt
  code=$?
}
expect_code() { [ "$code" -eq "$1" ] || fail "exit code $code, not $1"; }
# Each file holds the text (lines joined without their ends).
expect_in() { # text files...
  local text=$1 f
  shift
  for f in "$@"; do
    [ -f "$f" ] || { fail "no $f"; continue; }
    lf "$f" | grep -qF -- "$text" || fail "$f has no \"$text\""
  done
}
expect_counts() { # file errors warnings
  [ "$(count_of "$1" ERRORS)" = "$2" ] || fail "$1 counts $(count_of "$1" ERRORS) errors, not $2"
  [ "$(count_of "$1" WARNINGS)" = "$3" ] || fail "$1 counts $(count_of "$1" WARNINGS) warnings, not $3"
}

split=("s/^   TYPE = Central heating using water: radiators$/   TYPE = Split system/")
wheel=('/^"Radiator system" = HVAC-SYSTEM/a\   HEAT-REC-SYSTEM = Thermal wheel')
address=('/^   B-ADDRESS-0 = /i\   B-ADDRESS = "7 Given Street, Dublin"')
no_general=('/^"Example office" = GENERAL/,/^   \.\./d')
height=('0,/^   HEIGHT = 3.2$/s//   HEIGHT = 300/')
no_sc_area=('/^   SC-AREA = 15/d')
compliance_only=('s/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/' 's/^\( *EPC-TYPE *= *\).*/\1NONE/')

alteration=('s/^\( *BR-TYPE *= *\).*/\1MATERIAL-ALTERATION/')
archive_water=('/^"Archive activity" = ACTIVITY/a\   HOT-WATER-USE-USER = 1.5'
  '/^"Office activity" = ACTIVITY/a\   HOT-WATER-USE-USER = 0.5')
near_names=('/^"Radiator system" = HVAC-SYSTEM/a\   HEAT-SSEF = 0.9'
  's/^"Roof wind turbine" = WIND-GENERATOR/"Roof wind turbine" = WIND-TURBINE/')
activity_id=('/^"Office activity" = ACTIVITY/,/^   \.\./s/^   ACTIVITY = 1$/   ACTIVITY = 99/')
three_cm=('0,/^   CM = ( 60, 60 )$/s//   CM = ( 60, 60, 80 )/')
# The one line of the file equal to the text; its count must be 1.
expect_line_once() { # text files...
  local text=$1 f
  shift
  for f in "$@"; do
    [ "$(lf "$f" | grep -cxF -- "$text")" = 1 ] || fail "$f has not one line \"$text\""
  done
}

for case_name in split_type thermal_wheel given_address no_general limit_line \
  collector_area collector_area_compliance log_folder assessor_number no_compliance_pass \
  unapplied_hot_water near_names activity_id three_cm settings_current_folder \
  handoff_no_general listing_refused; do
  case $case_name in
  no_compliance_pass)
    # A certificate run whose BR-TYPE asks for a compliance pass the run does
    # not make: one counted warning, no compliance input.
    engine_case building1 -e "${alteration[0]}"
    expect_code 0
    warning="WARNING: BR-TYPE of COMPLIANCE [Compliance] is MATERIAL-ALTERATION, which runs no compliance pass: this run writes no compliance input file for TOLVEK. Only BR-TYPE NEW-BUILDING runs it; give that value for a compliance report."
    expect_line_once "$warning" stdout.txt KORVALIE.log
    expect_in "$warning" house.err house.bdl
    expect_counts house.err 0 1
    [ -f house_qor.inp ] || fail "the certificate run wrote no house_qor.inp"
    [ ! -e house_tolvek.inp ] || fail "a compliance input was written"
    ;;
  unapplied_hot_water)
    # The store's standard hot-water use is 0: the user's value rescales
    # nothing. The office's (0.25 standard) is applied without a word.
    engine_case building2 -e "${archive_water[0]}" -e "${archive_water[1]}"
    expect_code 0
    warning="WARNING: HOT-WATER-USE-USER of ACTIVITY [Archive activity] is 1.5 but is not applied: it rescales the activity's standard hot-water use, which is 0 for its ACTIVITY 2, so its zones get no hot water. For hot water give the ACTIVITY an id whose standard hot-water use is above 0, or leave HOT-WATER-USE-USER out."
    expect_line_once "$warning" stdout.txt KORVALIE.log
    expect_in "$warning" house.err house.bdl
    expect_counts house.err 0 1
    ! lf stdout.txt | grep -qF "ACTIVITY [Office activity]" || fail "the applied override was warned of"
    ;;
  near_names)
    engine_case building1 -e "${near_names[0]}" -e "${near_names[1]}"
    expect_code 1
    expect_in "HEAT-SSEF is not a keyword of class HVAC-SYSTEM; did you mean HEAT-SSEFF?" stdout.txt house.err house.bdl
    expect_in "WIND-TURBINE is not an object class of the definitions file; did you mean WIND-GENERATOR?" stdout.txt house.err house.bdl
    ;;
  activity_id)
    # Refused where the id is given, not through values the zones never got.
    engine_case building1 -e "${activity_id[0]}"
    expect_code 1
    expect_in "ERROR: Keyword ACTIVITY of ACTIVITY [Office activity] is 99: the activity library holds no activity of that id; give the id of one of its activities" stdout.txt house.err KORVALIE.log
    ! lf stdout.txt | grep -qF -e OCCUPANCY-DENS-USER -e FRESH-AIR-RATE-USER ||
      fail "the stop names overrides the input never gave"
    ;;
  three_cm)
    engine_case building1 -e "${three_cm[0]}"
    expect_code 0
    expect_line_once "WARNING: Keyword CM of CONSTRUCTION [External wall] holds 3 values: the first two are taken, the thermal capacity of the inner and of the outer face, kJ/m2K; the others are left out." stdout.txt
    ! lf stdout.txt | grep -qF "left out. OK" || fail "the progress OK is glued to the warning"
    ;;
  settings_current_folder)
    # /F reads the installation from the current folder, which has none.
    mkdir -p "$work/$case_name" && cd "$work/$case_name" || exit 1
    cp "$source_dir/examples/building1.inp" house.inp
    "$korvalie" /F house.inp >stdout.txt 2>stderr.txt
    code=$?
    expect_code 1
    expect_in "ERROR: Settings file settings.ini: could not be opened: this run reads the installation (LUMBALib/, csv/ and settings.ini) from the current folder, as /F does: run it in the installation folder, link those three into this folder (ln -s INSTALLATION/{LUMBALib,csv,settings.ini} .), or start it with /I and an ini file whose first line names the installation folder" stdout.txt
    ;;
  handoff_no_general)
    # A certificate input without its GENERAL object: the engine writes it.
    engine_case building1 -e ""
    expect_code 0
    awk '/^"/ { drop = / = GENERAL *\r?$/ } !drop { print } /^ *\.\.\r?$/ { drop = 0 }' \
      house_qor.inp >cut.inp && mv cut.inp house_qor.inp
    ini house_qor.inp QORgen.ini
    "$qorgen" /I QORgen.ini >stdout.txt 2>stderr.txt
    code=$?
    expect_code 1
    expect_in "This file is written by the engine, not by hand: run KORVALIE again on the building's own input (with EPC-TYPE = CERTIFICATE) to write it anew, and give QORgen the file that run writes" stdout.txt house_qor.err
    ! lf stdout.txt | grep -qF "Add the one GENERAL object" || fail "told to add GENERAL by hand"
    ;;
  listing_refused)
    # The folder refuses the listing (the system's refusal injected on the
    # rename of its temporary): the stop starts a line of its own, after
    # the progress text, and names the folder and a fix.
    mkdir -p "$work/$case_name" && cd "$work/$case_name" || exit 1
    cp "$source_dir/examples/building1.inp" house.inp
    ini house.inp KORVALIE.ini
    strace -f -o /dev/null -e trace=rename,renameat,renameat2 -e inject=rename,renameat,renameat2:error=EACCES \
      "$korvalie" /I KORVALIE.ini >stdout.txt 2>stderr.txt
    code=$?
    expect_code 1
    lf stdout.txt | tail -n 1 | grep -q "^    Writing BDL\.*$" || fail "the progress text is not ended by its own line end: $(lf stdout.txt | tail -n 1)"
    expect_in "The run writes its files in the folder $work/$case_name, which refused this one: make that folder and the run's files in it writable for you, or copy the input into a folder you may write to and run it there." stderr.txt
    ;;
  split_type)
    engine_case building1 -e "${split[0]}"
    expect_code 1
    expect_in "WARNING: HVAC SYSTEM type [Split system] has been chosen for HVAC system [Radiator system]. This system is no longer used and has been replaced by HVAC system 'Split or multi-split system'" house.err house.bdl
    expect_in "HVAC [Radiator system] was given TYPE Split system, which is no longer offered: it was replaced by 'Split or multi-split system', which makes it a cooling system. Give COOL-SSEER and COOL-GEN-SEER in HVAC [Radiator system], or choose a TYPE that is offered." stdout.txt house.err house.bdl
    # Both slips of the replaced type at once: its COOL-SSEER of 0 and no COOL-GEN-SEER.
    expect_in "ERROR: Keyword COOL-GEN-SEER of HVAC-SYSTEM [Radiator system] is required" stdout.txt house.err house.bdl
    expect_counts house.err 2 1
    ;;
  thermal_wheel)
    engine_case building1 -e "${wheel[0]}"
    expect_code 0
    expect_in "WARNING: Heat Recovery system type [Thermal wheel] has been chosen for HVAC system [Radiator system]. This type is no longer used and has been replaced by type 'Run around coil'" house.err house.bdl
    expect_counts house.err 0 1
    expect_counts house.bdl 0 1
    ;;
  given_address)
    engine_case building1 -e "${address[0]}"
    expect_code 0
    expect_in 'WARNING: B-ADDRESS of GENERAL [Example office] is replaced by the lines B-ADDRESS-0 to B-ADDRESS-3 ("1 Sample Street, Sample Park"): give the building'"'"'s address in B-ADDRESS-0 to B-ADDRESS-2, its county in B-COUNTY and its Eircode in B-POSTCODE, which the certificate shows; B-CITY is shown on no certificate document.' stdout.txt house.err house.bdl
    expect_counts house.err 0 1
    ;;
  no_general)
    engine_case building1 -e "${no_general[0]}"
    expect_code 1
    expect_in 'Add the one GENERAL object: a line "its name" = GENERAL, its keywords one a line (INTERFACE-VERSION, B-TYPE required) and a line ".."' stdout.txt house.err house.bdl
    ;;
  limit_line)
    engine_case building1 -e "${height[0]}"
    expect_code 1
    for f in stdout.txt house.err house.bdl; do
      lf "$f" | grep -A1 -F "HEIGHT = 300" | grep -qxF "           HEIGHT of class ZONE must be from 0 to 100" ||
        fail "$f has not the limits under the line"
    done
    ;;
  collector_area | collector_area_compliance)
    extra=()
    [ $case_name = collector_area_compliance ] && extra=(-e "${compliance_only[0]}" -e "${compliance_only[1]}")
    engine_case building4 -e "${no_sc_area[0]}" "${extra[@]}"
    expect_code 1
    expect_in 'ERROR: SOLAR-COLLECTOR "Corridor air collector", which ZONE "Consulting rooms" takes air from (SC), has no area: no WALL that carries it (SC-SYSTEM = YES, SC = "Corridor air collector") gives SC-AREA above 0' stdout.txt house.err house.bdl
    expect_in 'Give SC-AREA, the collector'"'"'s area on the wall in m2, on each WALL that carries SOLAR-COLLECTOR "Corridor air collector"' stdout.txt house.err
    ;;
  log_folder)
    # The log cannot be created: the system's refusal injected on its open.
    mkdir -p "$work/$case_name/logs" && cd "$work/$case_name" || exit 1
    cp "$source_dir/examples/building1.inp" house.inp
    ini house.inp KORVALIE.ini logs/
    strace -f -o /dev/null -e trace=openat -e inject=openat:error=EACCES -P logs/KORVALIE.log \
      "$korvalie" /I KORVALIE.ini >stdout.txt 2>stderr.txt
    code=$?
    expect_code 1
    expect_in "ERROR: The run log logs/KORVALIE.log cannot be written in the folder $work/$case_name/logs: Permission denied" stderr.txt
    expect_in "The run writes its log in that folder: run it from a folder you may write to, or give a folder you may write to as the log folder (the third line of the ini file given with /I)." stderr.txt
    ;;
  assessor_number)
    engine_case building1 -e 's/^\( *C-REG-NUMBER-IR *= *\).*/\1"1"/'
    expect_code 0
    ini house_qor.inp QORgen.ini
    "$qorgen" /I QORgen.ini >stdout.txt 2>stderr.txt
    code=$?
    expect_code 1
    expect_in 'C-REG-NUMBER-IR of GENERAL is "1": the energy assessor'"'"'s registration number is a text of exactly 6 digits' stdout.txt house_qor.err
    expect_in "Give C-REG-NUMBER-IR in the GENERAL object of the engine's input house.inp and run KORVALIE on it again: it writes the certificate input anew." stdout.txt house_qor.err
    ;;
  esac
done
[ "$failures" -eq 0 ] && echo "PASS: messages"

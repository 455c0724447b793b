#!/usr/bin/env bash
# Slips of a user's building, in the one-zone building (limits/onezone.inp):
# every refusal of one reading named in one run, on the console, in the log
# and in the error file, before any document; an envelope beyond what its
# zone's geometry holds refused naming object, keyword, value and bound; and
# plausible twins run.
#
#   reading_slips_case.sh CASE KORVALIE QORGEN INSTALL_DIR SOURCE_DIR WORK_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../limits/limits_lib.sh"
case_arguments "$@"
dir=$work/reading_slips_$case_name
fresh_dir

office=onezone.inp
cp "$here/../limits/onezone.inp" $office

bridge() { # class after psi length
  add_after "$2" "$(printf '"Junction" = %s\n   PSI = %s\n   L = %s\n   ..' "$1" "$3" "$4")"
}

door() { # area
  add_after "South window" "$(printf '"Entrance" = DOOR\n   CONSTRUCTION = "External wall"\n   AREA = %s\n   ..' "$1")"
}

no_documents() {
  for out in _ref.inp _not.inp _tolvek.inp _qor.inp .sim _sim.csv _korval.pdf _dr.pdf; do
    [ ! -e "onezone$out" ] || fail "onezone$out was written"
  done
}

# Each line of the list on the console, in the log and in the error file.
all_listed() { # line...
  local file line
  for file in engine.txt KORVALIE.log onezone.err; do
    for line in "$@"; do
      lf $file | grep -qF -- "$line" || fail "$file does not hold: $line"
    done
  done
}

error_count() { # count
  lf onezone.err | grep -q "^  \*\*\* ERRORS *\*\*\* Number of errors: *$1\$" ||
    fail "the error file does not count $1 errors: $(lf onezone.err | grep 'Number of errors')"
}

# Refused cases: the object, the keyword, the value as the error gives it and
# the bound's words.
object= keyword= value= bound=
zone="ZONE [Office]"
case $case_name in
three_slips)
  # A wall beyond its zone, a hot-water burner beyond its fuel (checked before the
  # set-up) and a height below the least divisor (checked after it).
  set_key $office "South wall" AREA 1000000
  set_key $office "Boiler hot water" DHW-GEN-SEFF 10
  set_key $office Office HEIGHT 0.001
  engine_run $office
  [ "$code" -eq 1 ] || fail "exit code $code, expected 1: $(tail -n 3 engine.txt)"
  all_listed "Keyword AREA of WALL [South wall] is 1e+006" \
    "Keyword DHW-GEN-SEFF of DHW-GENERATOR [Boiler hot water] is 10" \
    "Keyword HEIGHT of ZONE [Office] is 0.001" \
    "ERROR: 3 values of the input are refused, each named above"
  error_count 3
  no_documents
  echo "PASS: $case_name"
  exit 0
  ;;
refusal_then_stop)
  # A refusal before the set-up, then a stop of the set-up on something else
  # (a door bridge with no door): the refusal is listed first, both counted.
  set_key $office "Boiler hot water" DHW-GEN-SEFF 10
  bridge DOOR-TM-BRIDGE "South window" 0.1 2
  engine_run $office
  [ "$code" -eq 1 ] || fail "exit code $code, expected 1: $(tail -n 3 engine.txt)"
  refusal="Keyword DHW-GEN-SEFF of DHW-GENERATOR [Boiler hot water] is 10"
  stop='DOOR-TM-BRIDGE "Junction" has no DOOR before it to belong to'
  all_listed "$refusal" "$stop"
  for file in engine.txt KORVALIE.log onezone.err; do
    first=$(lf $file | grep -nF -- "$refusal" | head -n 1 | cut -d: -f1)
    second=$(lf $file | grep -nF -- "$stop" | head -n 1 | cut -d: -f1)
    [ "$first" -lt "$second" ] || fail "$file: the refusal does not come before the stop"
  done
  error_count 2
  no_documents
  echo "PASS: $case_name"
  exit 0
  ;;
wall_million)
  # 10 x (2 x 100 + 4 x 3 x sqrt(100)) = 3200 m2.
  set_key $office "South wall" AREA 1000000
  object="WALL [South wall]" keyword=AREA value=1e+006 bound="hold at most 3200 m2"
  ;;
wall_multiplied)
  # 30 m2 two hundred times over (its window's 1600 m2 fit).
  set_key $office "South wall" MULTIPLIER 200
  object="WALL [South wall]" keyword=AREA value=30 bound="with its MULTIPLIER of 200, 6000 m2 in $zone"
  ;;
window_beyond_zone)
  set_key $office "South wall" MULTIPLIER 2
  set_key $office "South window" AREA 2000
  # 2000 x 1 x 2 = 4000 m2 of window, above 3200.
  object="WINDOW [South window]" keyword=AREA value=2000 bound="4000 m2 in $zone, whose AREA of 100 m2 and HEIGHT of 3 m hold at most 3200 m2"
  ;;
door_beyond_zone)
  door 5000
  object="DOOR [Entrance]" keyword=AREA value=5000 bound="hold at most 3200 m2"
  ;;
tall_zone_door)
  # 10 x (200 + 4 x 20 x 10) = 10000 m2 for a zone 20 m high.
  set_key $office Office HEIGHT 20
  door 12000
  object="DOOR [Entrance]" keyword=AREA value=12000 bound="hold at most 10000 m2"
  ;;
bridge_too_long)
  # 10 x 30 + 4 x sqrt(30) = 321.909 m along the 30 m2 wall.
  bridge WALL-TM-BRIDGE "South wall" 0.1 100000
  object="WALL-TM-BRIDGE [Junction]" keyword=L value=100000 bound="takes at most 321.909 m"
  ;;
window_bridge_too_long)
  # 10 x 8 + 4 x sqrt(8) = 91.3137 m around the 8 m2 window.
  bridge WINDOW-TM-BRIDGE "South window" 0.05 100
  object="WINDOW-TM-BRIDGE [Junction]" keyword=L value=100 bound="WINDOW [South window] of 8 m2"
  ;;
bridge_psi_10)
  bridge WALL-TM-BRIDGE "South wall" 10 5
  object="WALL-TM-BRIDGE [Junction]" keyword=PSI value=10 bound="takes from -1 to 3 W/mK"
  ;;
bridge_psi_negative)
  bridge WALL-TM-BRIDGE "South wall" -2 5
  object="WALL-TM-BRIDGE [Junction]" keyword=PSI value=-2 bound="takes from -1 to 3 W/mK"
  ;;
# Plausible twins: run to the hand-off files.
wall_60) set_key $office "South wall" AREA 60 ;;
wall_multiplied_4) set_key $office "South wall" MULTIPLIER 4 ;;
door_2) door 2.1 ;;
tall_zone_wall) set_key $office Office HEIGHT 20 && set_key $office "South wall" AREA 200 ;;
corner_bridge_3_m) bridge WALL-TM-BRIDGE "South wall" 0.06 3 ;;
slab_edge_bridge) bridge WALL-TM-BRIDGE "South wall" 0.9 10 ;;
window_reveals) bridge WINDOW-TM-BRIDGE "South window" 0.05 11.3 ;;
corner_bridge_negative) bridge WALL-TM-BRIDGE "South wall" -0.1 3 ;;
*) fail "unknown case $case_name" ;;
esac

engine_run $office
if [ -n "$keyword" ]; then
  [ "$code" -eq 1 ] || fail "exit code $code, expected 1: $(tail -n 3 engine.txt)"
  for file in engine.txt KORVALIE.log onezone.err; do
    line=$(lf $file | grep -F -- "Keyword $keyword of $object is $value" | grep -F -- "$bound" | head -n 1)
    [ -n "$line" ] || fail "$file: no line naming $object, $keyword = $value and \"$bound\": $(tail -n 4 engine.txt)"
  done
  error_count 1
  no_documents
  echo "refused: $line"
else
  [ "$code" -eq 0 ] || fail "exit code $code: $(tail -n 5 engine.txt)"
  [ -s onezone_tolvek.inp ] || fail "no compliance hand-off file"
  ! lf engine.txt | grep -q "ERROR" || fail "an error on the console"
fi
echo "PASS: $case_name"

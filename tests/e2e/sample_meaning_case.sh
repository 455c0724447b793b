#!/usr/bin/env bash
# What the sample set's defaults, code words and limits make of the examples
# and of buildings no example has, each case in a fresh directory of its own:
#
#   sample_meaning_case.sh CASE KORVALIE TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR
#
# Cases:
#   not_handed_over    building1's compliance report: a value the engine does
#                      not hand over shows "-" (never a "0" or a failing mark)
#   store_loss         building4's loose-jacket store loses between a factory
#                      insulated and an uninsulated store of its size
#   displaced_system   a system, a bivalent source or a hot-water generator on
#   displaced_bivalent "Grid Displaced Electricity" stops the run naming the
#   displaced_dhw      object and keyword; the log and listing are written
#   removed_word       a store insulation word the definitions no longer hold
#                      is "not a code word" of the reader
#   fuels_cover_uses   every example's fuel totals hold its end uses
#   dataref_no_overlap no two words touch on any page of the examples' data
#                      reflection PDFs (pdftotext -bbox)
#   input_limits       building1 with surfaces at the largest area their zone
#                      holds and zones at the largest multiplier the
#                      definitions allow, the
#                      floor area at the certificate program's largest: the
#                      engine reads back every building it generates and ends
#                      with Done!
#   zones_3000         a building of 3000 zones from tools/make-building.py
#                      on its certificate run, to Done!
set -u
case_name=$1
korvalie=$2
tolvek=$3
install=$4
source_dir=$5
work=$6
dir=$work/sample_meaning_$case_name
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
unset KORVALIE_SETTINGS
fail() {
  echo "FAIL: $*"
  exit 1
}
lf() { tr -d '\r' <"$1"; }

# The example (or a given input file) on a compliance run of the engine; its
# exit code goes to $code.
compliance_run() { # input-file
  sed -e 's/^\( *EPC-TYPE *= *\).*/\1NONE/' -e 's/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/' \
    "$1" >compliance.tmp && mv compliance.tmp "$(basename "$1")"
  printf '%s\r\n%s\r\n%s\r\n' "$install/" "$(basename "$1")" "" >KORVALIE.ini
  "$korvalie" /I KORVALIE.ini >engine.txt 2>&1
  code=$?
}

# The lines of one object of a hand-off file, from its head line to its end line.
object_lines() { # file head-line
  lf "$1" | awk -v head="$2" '$0 == head { on = 1 } on { print } on && /^  \.\.$/ { exit }'
}

# The engine stopped with exit code 1 after a message that names the object
# and the keyword, with the log and the listing written and no other output.
expect_refused() { # example object keyword
  [ "$code" -eq 1 ] || fail "exit code $code, expected 1"
  local message="ERROR: Keyword $3 of $2 is \"Grid Displaced Electricity\""
  grep -qF -- "$message" engine.txt || fail "no message \"$message\": $(tail -n 3 engine.txt)"
  lf KORVALIE.log | grep -qF -- "$message" || fail "the log has not the message"
  [ -s "$1.bdl" ] || fail "no listing $1.bdl"
  for out in _ref.inp _not.inp _tolvek.inp _korval.pdf _dr.pdf .sim _sim.csv; do
    [ ! -e "$1$out" ] || fail "$1$out was written"
  done
}

case $case_name in
not_handed_over)
  # building1 with its ground floor office ventilated by its own fans and no
  # heat recovery: the engine hands over its fan power but no heat-recovery
  # efficiency; no zone hands over a lamp or display-lamp efficacy.
  sed '/^"Ground floor office" = ZONE/a\   VENT-ZONE-HVAC = ZONE\n   Q-V-TYPE = Mechanical\n   VENT-SFP = 1.2' \
    "$source_dir/examples/building1.inp" >building1.inp
  compliance_run building1.inp
  [ "$code" -eq 0 ] || fail "the engine ended with $code"
  object_lines building1_tolvek.inp '"Ground floor office" = CHECK2-ZONE' >zone.txt
  grep -q '^  SFP ' zone.txt || fail "the ground floor office hands over no fan power"
  grep -qE 'HEAT-REC-SEFF|LIGHT-EFF-LAMP|LAMP-BALLAST-EFF-DL' zone.txt &&
    fail "the ground floor office hands over $(grep -E 'HEAT-REC|LAMP' zone.txt)"
  printf '%s\r\n%s\r\n%s\r\n' "$install/" building1_tolvek.inp "" >TOLVEK.ini
  "$tolvek" /I TOLVEK.ini >tolvek.txt 2>&1 || fail "TOLVEK ended with $?"
  pdftotext -layout building1_tolvek.pdf report.txt || fail "no report text"
  # The zone's SFP row: its fan power under A, "-" for the heat recovery it
  # has not, beside "N/A" for a standard that does not apply.
  grep -E '^ *Ground floor office +1\.2 .* - +N/A *$' report.txt >/dev/null ||
    fail "the heat recovery is not \"-\": $(grep -E '^ *Ground floor office' report.txt | head -n 1)"
  # The lighting rows: zone name, then luminaire, lamp, display lamp and the
  # general lighting power; the lamp and display lamp are not handed over.
  sed -n '/General lighting and display lighting/,$p' report.txt >lighting.txt
  for zone in "Ground floor office" "First floor office" "Meeting room"; do
    row=$(grep -E "^ *$zone +[0-9-]" lighting.txt | head -n 1)
    [ -n "$row" ] || fail "no lighting row of $zone"
    read -r luminaire lamp display watts <<<"$(sed "s/^ *$zone *//" <<<"$row")"
    [ "$lamp $display" = "- -" ] || fail "$zone: lamp \"$lamp\", display lamp \"$display\": $row"
    for cell in "$luminaire" "$watts"; do
      [ "$cell" != "0" ] && [ "$cell" != "-" ] || fail "$zone shows \"$cell\" for a value handed over: $row"
    done
  done
  ;;
store_loss)
  compliance_run "$source_dir/examples/building4.inp"
  [ "$code" -eq 0 ] || fail "the engine ended with $code"
  grep -q 'STORE-INSULAT-TYPE = LOOSE-JACKET' building4.inp || fail "building4 has no jacket"
  thickness=$(sed -n 's/^ *STORE-INSULAT-THICK *= *//p' building4.inp | head -n 1 | tr -d '\r')
  factor=$(lf building4_tolvek.inp | awk '/= CHECK2-DHW$/ { on = 1 }
    on && $1 == "STORE-LOSS-DAY" { print $3; exit }')
  [ -n "$factor" ] || fail "no STORE-LOSS-DAY handed over"
  # Loss factors kWh per litre and day (the loss of a store of one size goes
  # with its factor): uninsulated 0.1425, factory insulation 0.005 + 0.55 /
  # (4 + t), a loose jacket 0.005 + 1.76 / (12.8 + t).
  awk -v f="$factor" -v t="$thickness" 'BEGIN {
    factory = 0.005 + 0.55 / (4 + t); jacket = 0.005 + 1.76 / (12.8 + t)
    if (!(f > factory && f < 0.1425)) { print "FAIL: factor " f " not between " factory " and 0.1425"; exit 1 }
    if ((f - jacket) ^ 2 > 1e-10) { print "FAIL: factor " f ", a jacket of " t " mm " jacket; exit 1 } }' ||
    fail "the store loss factor"
  # The monthly storage loss of the result file is above 0: the store row
  # under the units line, its fourth cell in MJ a month.
  loss=$(lf building4_sim.hws | awk -F, 'units { print $4; exit } /^yes\/no,ID,Litres/ { units = 1 }')
  awk -v l="$loss" 'BEGIN { exit !(l + 0 > 0) }' || fail "the storage loss is \"$loss\" MJ a month"
  ;;
displaced_system)
  sed '/^"Radiator system" = HVAC-SYSTEM/,/^   \.\./ s/^\(   FUEL-TYPE = \).*/\1Grid Displaced Electricity/' \
    "$source_dir/examples/building1.inp" >displaced.inp
  compliance_run displaced.inp
  expect_refused displaced "HVAC [Radiator system]" FUEL-TYPE
  ;;
displaced_bivalent)
  sed '/^"Radiator system" = HVAC-SYSTEM/,/^   \.\./ s/^\(   FUEL-TYPE = .*\)$/\1\n   BH-HEAT-SOURCE = { "Heat pump (electric): air source" }\n   BH-FUEL-TYPE = { "Grid Displaced Electricity" }\n   BH-LOAD = { 0.3 }\n   BH-HEAT-SSEFF = { 2.5 }\n   BH-HEAT-GEN-SEFF = { 2.8 }/' \
    "$source_dir/examples/building1.inp" >displaced.inp
  grep -q 'BH-FUEL-TYPE = { "Grid Displaced' displaced.inp || fail "the input has no such source"
  compliance_run displaced.inp
  expect_refused displaced "HVAC [Radiator system]" BH-FUEL-TYPE
  ;;
displaced_dhw)
  sed '/^"Boiler hot water" = DHW-GENERATOR/,/^   \.\./ s/^\(   FUEL-TYPE = \).*/\1Grid Displaced Electricity/' \
    "$source_dir/examples/building1.inp" >displaced.inp
  compliance_run displaced.inp
  expect_refused displaced "DHW-GENERATOR [Boiler hot water]" FUEL-TYPE
  ;;
removed_word)
  sed 's/STORE-INSULAT-TYPE = LOOSE-JACKET/STORE-INSULAT-TYPE = SPRAY-FOAM/' \
    "$source_dir/examples/building4.inp" >foam.inp
  compliance_run foam.inp
  [ "$code" -eq 1 ] || fail "exit code $code, expected 1"
  lf foam.err | grep -F 'SPRAY-FOAM' | grep -qi 'code' || fail "foam.err has no code-word error"
  grep -qF '"SPRAY-FOAM" is not a code word of STORE-INSULAT-TYPE of class DHW-GENERATOR; allowed: NONE, FACTORY-INSULATED, LOOSE-JACKET' \
    engine.txt || fail "the console has not the reader's message: $(tail -n 2 engine.txt)"
  [ -s foam.bdl ] && [ -s KORVALIE.log ] || fail "no listing or log"
  [ ! -e foam_ref.inp ] || fail "a reference building was written"
  ;;
fuels_cover_uses)
  # The actual building's audit: fuels per m2 against the end uses the fuels
  # carry (heating, cooling, auxiliary, lighting and hot water; equipment is
  # charged to no fuel). The CHP unit's fuel stands for the heat it supplies,
  # so buildings with CHP are left out.
  for example in building1 building3 building5 building6; do
    compliance_run "$source_dir/examples/$example.inp"
    [ "$code" -eq 0 ] || fail "$example: the engine ended with $code"
    object_lines "${example}_tolvek.inp" '"BUILDING_DATA" = BUILDING-DATA' |
      awk -v ex="$example" '$1 ~ /^KWH\/M2-/ { v[substr($1, 8)] = $3 }
      END {
        split("NATGAS LPG BIOGAS OIL COAL ANTHRACITE SMOKELESS DUELFUEL BIOMASS SUPELEC WASTEHEAT DISTRICT-HEATING", f, " ")
        for (i in f) fuels += v[f[i]]
        uses = v["HEAT"] + v["COOL"] + v["AUX"] + v["LIGHT"] + v["DHW"]
        if (uses <= 0 || fuels < uses * (1 - 1e-4)) {
          printf "FAIL: %s: fuels %g kWh/m2 fall short of the end uses %g\n", ex, fuels, uses; exit 1 } }' ||
      fail "$example's fuel totals"
  done
  ;;
input_limits | zones_3000)
  if [ "$case_name" = input_limits ]; then
    # Every surface at the greatest area its zone holds (10 x (2 x 33 + 4 x
    # 3.2 x sqrt(33)) = 1395.3 m2), every zone 10000 times, the building
    # just within the certificate program's 1000000 m2 (three zones of 33 m2).
    awk '/^"[^"]*" = / { cls = $NF }
      cls == "ZONE" && /^   AREA = / { print "   AREA = 33"; print "   MULTIPLIER = 10000"; next }
      cls == "WALL" && /^   AREA = / { print "   AREA = 1395"; next }
      { print }' "$source_dir/examples/building1.inp" >limits.inp
    input=limits
  else
    python3 "$source_dir/tools/make-building.py" 3000 zones.inp || fail "make-building.py failed"
    input=zones
  fi
  printf '%s\r\n%s\r\n%s\r\n' "$install/" "$input.inp" "" >KORVALIE.ini
  "$korvalie" /I KORVALIE.ini >engine.txt 2>&1
  code=$?
  [ "$code" -eq 0 ] || fail "exit code $code: $(tail -n 5 engine.txt)"
  grep -q '^Done!' engine.txt || fail "the engine did not end with Done!"
  for suffix in _ref _not; do
    [ -f "$input$suffix.err" ] || fail "$input$suffix.inp was not read back"
    lf "$input$suffix.err" | grep -qE 'Number of errors: +0$' || fail "$input$suffix.err has errors"
  done
  # Every value the calculation set fits its keyword: no stop report.
  grep -l 'KORVAL OBJECT STORE' ./*.err 2>/dev/null | head -n 1 >stopped.txt
  [ -s stopped.txt ] && fail "$(cat stopped.txt) holds a stop report: $(grep -a 'ERROR \*\*\*' "$(cat stopped.txt)")"
  ;;
dataref_no_overlap)
  # building1 with names of envelopes, windows and doors past the report's
  # cuts, ten of each: the cut names fill their cells to the last character.
  awk '/^"[^"]*" = / { opening = $NF == "WALL" || $NF == "WINDOW" || $NF == "DOOR" }
    opening && /^"/ { sub(/" = /, " of the long south facade\" = "); print
      print "   MULTIPLIER = 10"; next }
    opening && /^   MULTIPLIER = / { next }
    { print }' "$source_dir/examples/building1.inp" >long_names.inp
  for example in building1 building2 building3 building4 building5 building6 long_names; do
    input=$source_dir/examples/$example.inp
    [ "$example" = long_names ] && input=long_names.inp
    compliance_run "$input"
    [ "$code" -eq 0 ] || fail "$example: the engine ended with $code"
    pdftotext -bbox "${example}_dr.pdf" "${example}_dr.html" || fail "$example: no text"
    python3 "$source_dir/tests/e2e/checks/dr_overlap_check.py" "${example}_dr.html" >"$example.overlaps" ||
      fail "$example: $(head -n 5 "$example.overlaps")"
  done
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "PASS: $case_name"

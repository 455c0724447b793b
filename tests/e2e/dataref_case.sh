#!/usr/bin/env bash
# The CSV data reflections of the example building's certificate run: every
# object of the walk has its section, in the user's building and in the 2017
# reference building.
#
#   dataref_case.sh CASE KORVALIE ZULSEAL INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
#
# Exit code 0 when the case passes; the reason is printed otherwise.
. "$(dirname "$0")/e2e_lib.sh" "$@"

# Objects of a class in an input file.
objects() { # file class
  lf_text "$1" | grep -cE "^\"[^\"]*\" *= *$2 *$"
}

# Section titles of a kind ("n/m" followed by the kind) in a data reflection.
titles() { # file kind
  lf_text "$1" | grep -cE "^(>,)+[0-9]+/[0-9]+ $2,Parameter Value,"
}

# As many sections of each kind as the input holds objects of its class.
expect_walk() { # input data-reflection
  local pair kind class
  for pair in "HVAC System:HVAC-SYSTEM" "Zone:ZONE" "HWS:DHW-GENERATOR" "SE System:SES" \
    "PV System:PVS" "Wind Generator:WIND-GENERATOR" "CHP Generator:CCHP-GENERATOR" \
    "Envelope:WALL" "Window:WINDOW" "Door:DOOR"; do
    kind=${pair%%:*}
    class=${pair#*:}
    [ "$(titles "$2" "$kind")" -eq "$(objects "$1" "$class")" ] ||
      fail "$2: $(titles "$2" "$kind") sections \"$kind\" for $(objects "$1" "$class") $class objects"
  done
  [ "$(lf_text "$2" | wc -l)" -eq "$(grep -c $'\r$' "$2")" ] || fail "$2 has a line without CR LF"
}

# The zone page of the data-reflection PDF whose header names the zone.
zone_page() { # pdf zone
  local n pages
  pages=$(pdfinfo "$1" | awk '/^Pages:/ { print $2 }')
  for n in $(seq 1 "$pages"); do
    pdftotext -layout -f "$n" -l "$n" "$1" - | grep -q "Zone name: $2 " &&
      { pdftotext -layout -f "$n" -l "$n" "$1" -; return 0; }
  done
  fail "$1 has no zone page for $2"
}

# The Activity row of the zone's section in a data-reflection CSV file.
csv_activity() { # csv zone
  lf_text "$1" | awk -v zone="$2" '$0 == ".,.,Name," zone ", " { found = 1; next }
    found && /^\.,\.,Activity,/ { print; exit }'
}

case $case_name in
zone_activity_names)
  # The ground floor names its activity by id 1 and is calculated with the
  # library's activity 1, not with the model's ACTIVITY object "Office" of the
  # same id; the first floor refers to that object; the meeting room names id
  # 2, which a second ACTIVITY object carries unused, under its own name.
  sample_install .
  example_with_codes CERTIFICATE NONE
  sed -i "s/^\(\".*\" = GENERAL\)\r\?$/\1\n   HTML-DR-REPORTS = YES/" "$example.inp"
  awk '/^"Meeting room" = ZONE/ { room = 1 } room && $1 == "ACTIVITY" { sub(/= 1/, "= 2"); room = 0 }
    { print }
    /^"Office activity" = ACTIVITY/ { office = 1 }
    office && $1 == ".." { print "\"Warehouse activity\" = ACTIVITY\n   ACTIVITY = 2\n   ACTIVITY-NAME = \"Distribution warehouse, two shifts\"\n   .."; office = 0 }' \
    "$example.inp" >changed.inp && mv changed.inp "$example.inp"
  grep -A5 '^"Meeting room" = ZONE' "$example.inp" | grep -q 'ACTIVITY = 2' || fail "no meeting room to change"
  [ "$(objects "$example.inp" ACTIVITY)" -eq 2 ] || fail "the model has not two ACTIVITY objects"
  run /F "$example.inp"
  expect_code 0
  # Each shows the text of its name, without the store's quotes.
  for pair in 'Ground floor office:Activity 1' 'First floor office:Office' 'Meeting room:Activity 2'; do
    zone=${pair%%:*}
    name=${pair#*:}
    zone_page "${example}_dr.pdf" "$zone" | grep -qE "Activity: +$name( |\$)" ||
      fail "the PDF zone page of $zone does not show Activity: $name"
    [ "$(csv_activity "${example}_dr.csv" "$zone")" = ".,.,Activity,$name, " ] ||
      fail "${example}_dr.csv: $zone has \"$(csv_activity "${example}_dr.csv" "$zone")\""
  done
  for name in "Activity 1" "Activity 2"; do
    grep -q "$name<o:p>" "${example}_dr.htm" || fail "the HTML page does not name $name"
  done
  grep -q '>Office<o:p>' "${example}_dr.htm" || fail "the HTML page does not name the office activity"
  echo "PASS: $case_name"
  ;;
area_not_provided)
  # The example gives no BUILDING-AREA: the General table says so in the
  # words of the other reflections, and the title block shows the area the
  # engine calculated, the zones' AREA times MULTIPLIER (250 + 250 + 2 x 40).
  sample_install .
  example_with_codes CERTIFICATE NONE
  ! grep -q "BUILDING-AREA" "$example.inp" || fail "the example gives a building area"
  run /F "$example.inp"
  expect_code 0
  pdftotext -layout -f 1 -l 1 "${example}_dr.pdf" page1.txt
  grep -qE "Building area \[m2\] +Not provided" page1.txt || fail "no \"Building area [m2] Not provided\""
  grep -qE "Building area \[m2\]: +580( |\$)" page1.txt || fail "the title block does not show 580"
  ! grep -qE -- '-(5555|6666|1111)' page1.txt || fail "page 1 shows a marker"
  echo "PASS: $case_name"
  ;;
example_walk)
  sample_install .
  example_with_codes CERTIFICATE NONE
  run /F "$example.inp"
  expect_code 0
  masked_log | grep -qxF "Done!" || fail "the log has no Done!"
  expect_walk "$example.inp" "${example}_dr.csv"
  expect_walk "${example}_ref.inp" "${example}_ref_dr.csv"
  [ "$(objects "$example.inp" "HVAC-SYSTEM")" -gt 0 ] || fail "the example has no system"
  # Every named object of the user's building appears by name; the generated
  # systems and hot-water generators are named "Reference".
  for class in HVAC-SYSTEM ZONE DHW-GENERATOR SES PVS WIND-GENERATOR WALL WINDOW DOOR; do
    lf_text "$example.inp" | sed -n "s/^\"\([^\"]*\)\" *= *$class *$/\1/p" | while read -r name; do
      lf_text "${example}_dr.csv" | grep -qE "^(\.,)+Name,$name, $" || fail "no section names $name"
    done || exit 1
  done
  [ "$(lf_text "${example}_ref_dr.csv" | grep -cE '^\.,Name,Reference, $')" -eq \
    $(($(objects "${example}_ref.inp" HVAC-SYSTEM) + $(objects "${example}_ref.inp" DHW-GENERATOR))) ] ||
    fail "generated systems not named Reference"
  echo "PASS: $case_name"
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac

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

case $case_name in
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

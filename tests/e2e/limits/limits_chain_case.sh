#!/usr/bin/env bash
# The limits on examples and generated buildings, each case in a fresh
# directory of its own:
#
#   limits_chain_case.sh CASE KORVALIE QORGEN INSTALL_DIR SOURCE_DIR WORK_DIR
#
# Cases:
#   vanishing_heat_efficiency  building2's CHP unit at HEAT-SEER 4.9e-324:
#                              refused naming the keyword
#   ratio_pass_of_building1    building1 with RER-RUN NUMERATOR and a
#                              denominator of its own: refused naming RER-RUN
#   zones_5554                 tools/make-building.py 5554 (above the
#                              certificate program's floor area): the engine
#                              refuses it naming the limit
#   zones_5000                 5000 zones (below it) run through the engine
#                              and the certificate program
#   pv_peak_of_building1       building1 with its PV peak at 1e9 kW: refused at
#                              reading, naming the peak and the bound its area
#                              gives, before any document of the run is written
#   walk_in_users_build        CI runs the limits walk in its users' build
#                              and leaves it out of the sanitizer build
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/limits_lib.sh"
case_arguments "$@"
fresh_dir

case $case_name in
vanishing_heat_efficiency)
  cp "$source_dir/examples/building2.inp" building2.inp
  set_key building2.inp "Gas CHP" HEAT-SEER 4.9e-324
  engine_run building2.inp
  expect_refused building2 HEAT-SEER
  ;;
ratio_pass_of_building1)
  cp "$source_dir/examples/building1.inp" building1.inp
  set_key building1.inp Compliance RER-RUN NUMERATOR
  set_key building1.inp Compliance RER-KWH-DENOMIN "( 1000, 2000 )"
  engine_run building1.inp
  expect_refused building1 RER-RUN
  grep -q "the calculation sets the later pass itself" engine.txt || fail "no word of who writes it"
  ;;
pv_peak_of_building1)
  cp "$source_dir/examples/building1.inp" building1.inp
  set_key building1.inp "Roof PV array" KW-PK 1e9
  engine_run building1.inp
  [ "$code" -eq 1 ] || fail "exit code $code, expected 1: $(tail -n 3 engine.txt)"
  # 20 m2 at twice the library's largest module peak of 0.15 kW/m2: 6 kW.
  line=$(tr -d '\r' <engine.txt | grep -F "KW-PK of PVS [Roof PV array] is 1e+009 kW" |
    grep -F "at most 6 kW")
  [ -n "$line" ] || fail "no stop naming the array, KW-PK and its bound: $(tail -n 3 engine.txt)"
  grep -qF "KW-PK of PVS [Roof PV array]" building1.err || fail "the stop is not in building1.err"
  for out in .sim _sim.csv _sim.hws _sim.ovh _sim.rer _dr.csv _dr.pdf _korval.pdf _ref.inp \
    _qor.inp _tolvek.inp; do
    [ ! -e "building1$out" ] || fail "building1$out was written"
  done
  ;;
zones_5554)
  python3 "$source_dir/tools/make-building.py" 5554 zones.inp || fail "make-building.py failed"
  engine_run zones.inp
  expect_refused zones "m2 the certificate program takes"
  ;;
zones_5000)
  # Below the limit, the engine's certificate input is the certificate
  # program's.
  python3 "$source_dir/tools/make-building.py" 5000 small.inp || fail "make-building.py failed"
  engine_run small.inp
  [ "$code" -eq 0 ] || fail "5000 zones: exit code $code: $(tail -n 3 engine.txt)"
  printf '%s\r\n%s\r\n%s\r\n' "$install/" small_qor.inp "" >QORgen.ini
  "$qorgen" /I QORgen.ini >qorgen.txt 2>&1
  code=$?
  # The example's certificate lacks no administrative data; any refusal
  # would be of the size.
  [ "$code" -eq 0 ] || fail "QORgen on 5000 zones: exit code $code: $(tail -n 5 qorgen.txt)"
  ;;
walk_in_users_build)
  # The users' build runs every case but those of the unit test binary; the
  # sanitizer build's command leaves the walk's label out.
  grep -E '^ctest --test-dir build .*-LE unit_tests_binary' "$source_dir/.ci/run" | grep -qv limits_walk ||
    fail ".ci/run's users' build does not run the limits walk"
  grep -E '^ctest --test-dir build-test ' "$source_dir/tools/test.sh" | grep -q -- '-LE limits_walk' ||
    fail "tools/test.sh does not leave the limits walk out"
  ;;
*) fail "unknown case $case_name" ;;
esac
echo "PASS: $case_name"

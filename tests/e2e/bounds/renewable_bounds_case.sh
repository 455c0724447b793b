#!/usr/bin/env bash
# Renewable generators and district heat beyond what their kind can give,
# refused at reading naming the object, the keyword, the value and the bound;
# real turbines run, and where the wind through a rotor gives more than its
# rated power in a month, the month is held there with a counted warning.
#
#   renewable_bounds_case.sh CASE KORVALIE QORGEN INSTALL_DIR SOURCE_DIR WORK_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../limits/limits_lib.sh"
case_arguments "$@"
dir=$work/renewable_bounds_$case_name
fresh_dir

base=onezone
cp "$here/../limits/onezone.inp" $base.inp
general="One-zone office"

# A turbine after the photovoltaic array: swept area, rated power, hub height
# and terrain.
turbine() { # area power hub terrain
  awk -v text="$(printf '"Mast turbine" = WIND-GENERATOR\n   AREA = %s\n   POWER = %s\n   HUB-HEIGHT = %s\n   TERRAIN-TYPE = %s\n   ..' "$@")" '
    index($0, "\"Roof PV array\" = ") == 1 { on = 1 }
    { print }
    on && /^ *\.\. *$/ { print text; on = 0 }' $base.inp >$base.tmp && mv $base.tmp $base.inp
}

district() { # DH-PRIMF DH-PRIMF-RENEW
  set_key $base.inp "$general" DH-CO2F 0.2
  set_key $base.inp "$general" DH-PRIMF "$1"
  set_key $base.inp "$general" DH-PRIMF-RENEW "$2"
}

use_building4() {
  base=building4
  rm -f onezone.inp
  cp "$source_dir/examples/building4.inp" $base.inp
}

object= keyword= value= bound= warning= extra=
case $case_name in
collector_temp_coeff_1)
  use_building4
  set_key $base.inp "Corridor air collector" AIR-TEMP-COEFF 1
  object="SOLAR-COLLECTOR [Corridor air collector]" keyword=AIR-TEMP-COEFF value=1
  bound="allowed: from 0 to 0.2"
  ;;
collector_height_100)
  # 1.2 x 1005 x 0.5 m3/s x 0.03 x (1 - exp(-100 x 0.1 / 0.5)) / 15 m2 = 1.206
  # of the sun; 0.8 at most, an AIR-TEMP-COEFF of 0.8 x 15 / 603 = 0.0199005.
  use_building4
  set_key $base.inp "Corridor air collector" COLLECTOR-HEIGHT 100
  object="SOLAR-COLLECTOR [Corridor air collector]" keyword=AIR-TEMP-COEFF value=0.03
  bound="COLLECTOR-HEIGHT of 100 m"
  extra="allowed: from 0 to 0.0199005 with these"
  ;;
district_renew_10)
  district 1 10
  object="GENERAL [$general]" keyword=DH-PRIMF-RENEW value=10 bound="allowed: from 0 to 1"
  ;;
district_renew_without_factor)
  # The library's district-heating factor, 1.2, where DH-PRIMF is not given.
  set_key $base.inp "$general" DH-PRIMF-RENEW 5
  object="GENERAL [$general]" keyword=DH-PRIMF-RENEW value=5 bound="allowed: from 0 to 1.2"
  ;;
# Plausible inputs: run to the hand-off files.
district_renew_half) district 1 0.5 ;;
collector_temp_coeff_0_03) use_building4 ;;
turbine_50kw_21m) turbine 346.361 50 30 "Lakes or flat open country" ;;
turbine_1_7mw_103m) turbine 8332.29 1700 80 "Low vegetation" ;;
turbine_2_5mw_120m) turbine 11309.7 2500 90 "Low vegetation" ;;
turbine_2_5mw_127m) turbine 12667.7 2500 90 "Low vegetation" ;;
turbine_1_5kw_coastal) turbine 15 1.5 10 "Sea or coastal area" ;;
turbine_20m2_per_kw)
  # 1000 m2 for 50 kW: 479059 kWh a year of wind through the rotor, more than
  # 50 kW in every hour in 7 months; held there, 419278 kWh a year.
  turbine 1000 50 30 "Lakes or flat open country"
  warning="WARNING: The wind through the AREA of 1000 m2 of WIND-GENERATOR [Mast turbine] gives 479059 kWh a year, more in 7 months than its POWER of 50 kW delivers in every hour: the electricity is held at that limit, 419278 kWh a year"
  ;;
*) fail "unknown case $case_name" ;;
esac

engine_run $base.inp
if [ -n "$keyword" ]; then
  expect_refused $base "$keyword"
  for file in engine.txt KORVALIE.log $base.err; do
    lf $file | grep -F -- "Keyword $keyword of $object is $value " | grep -qF -- "$bound" ||
      fail "$file: no line naming $object, $keyword = $value and \"$bound\""
    [ -z "$extra" ] || lf $file | grep -qF -- "$extra" || fail "$file: no \"$extra\""
  done
else
  [ "$code" -eq 0 ] || fail "exit code $code: $(tail -n 5 engine.txt)"
  # The compliance hand-off, or the certificate's of a certificate run.
  [ -s ${base}_tolvek.inp ] || [ -s ${base}_qor.inp ] || fail "no hand-off file"
  ! lf engine.txt | grep -q "ERROR" || fail "an error on the console"
  if [ -n "$warning" ]; then
    for file in engine.txt $base.err $base.bdl; do
      lf $file | grep -qF -- "$warning" || fail "$file has no warning: $(grep -i wind $file | head -n 3)"
    done
    lf $base.err | grep -q '^  \*\*\* WARNINGS *\*\*\* Number of warnings: *1$' ||
      fail "the error file does not count one warning"
  elif lf engine.txt | grep -qF "WIND-GENERATOR"; then
    fail "a turbine is named on the console: $(grep -F WIND-GENERATOR engine.txt | head -n 2)"
  fi
fi
echo "PASS: $case_name"

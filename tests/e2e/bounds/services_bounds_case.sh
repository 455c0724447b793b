#!/usr/bin/env bash
# Fans, lighting and pumps beyond what they serve, each in the one-zone
# building (limits/onezone.inp), refused at reading with one error line naming
# the object, the keyword, the value and the bound on the console, in the log
# and in the error file; and the same building with plausible services, run
# to the figures their formulas give.
#
#   services_bounds_case.sh CASE KORVALIE QORGEN INSTALL_DIR SOURCE_DIR WORK_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../limits/limits_lib.sh"
case_arguments "$@"
dir=$work/services_bounds_$case_name
fresh_dir

office=onezone.inp
cp "$here/../limits/onezone.inp" $office
dhw="Boiler hot water"
hvac="Radiator system"

warm_air() { # SFP
  set_key $office "$hvac" TYPE "Central heating with air distribution"
  set_key $office "$hvac" SFP "$1"
}

lamps() { # lamp and ballast efficacy, light output ratio
  set_key $office Office LIGHT-CASE CHOSEN
  set_key $office Office LAMP-BALLAST-EFF "$1"
  set_key $office Office LIGHT-OUTPUT-RATIO "$2"
}

# 4 m2 of solar collectors on the hot-water generator, their loop pump of
# the given W.
solar_pump() { # W
  add_after "$dhw" "$(printf '"Roof collectors" = SES\n   AREA = 4\n   AUX-POWER-KNOWN = YES\n   AUX-POWER = %s\n   ..' "$1")"
}

wattage() { # total W, design lux (empty: the activity's)
  set_key $office Office LIGHT-CASE DESIGN
  set_key $office Office LIGHT-ACT-WATT "$1"
  set_key $office Office LIGHT-LUX-DESIGN "$2"
}

# Field N of the zone's row of the auxiliary-energy details: 11 the air rate
# of the peak load, 12 the fresh air, 17 the fan power.
zone_aux_field() {
  lf onezone.sim | awk -F, -v n="$1" '/REPORT- SV-AE/ { p = 1 } p && /^Office,/ { print $n; exit }'
}

# Field N of the zone's lighting row: 7 the power density, 9 the factor per
# 100 lux.
zone_lighting_field() {
  lf onezone.sim | awk -F, -v n="$1" '/Light Power Dens/ { p = 1 } p && /^,,,,,,/ { print $n; exit }'
}

# The building's delivered auxiliary energy, kWh/m2.
delivered_aux() { lf onezone.sim | awk -F, '/REPORT- PEPS Project/ { p = 1 } p && /^kWh\/m2,/ { print $4; exit }'; }

# The engine runs the building to its end.
runs() {
  engine_run $office
  [ "$code" -eq 0 ] || fail "exit code $code: $(tail -n 5 engine.txt)"
}

# The building as it is, then after COMMAND: both run, and the second's
# auxiliary energy is RISE kWh/m2 more.
expect_aux_rise() { # rise command...
  local rise=$1 base aux
  shift
  runs
  base=$(delivered_aux)
  "$@"
  runs
  aux=$(delivered_aux)
  near "$aux" "$(awk -v b="$base" -v r="$rise" 'BEGIN { print b + r }')" 0.001 ||
    fail "auxiliary energy $aux kWh/m2, expected $base + $rise"
  echo "PASS: $case_name"
  exit 0
}

# |A - B| <= TOL
near() { awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN { d = a - b; exit !(d <= t && -d <= t) }'; }

object= keyword= value= bound=
case $case_name in
# A warm-air system moves its air through ducts: its fans draw power.
ducted_sfp_0)
  warm_air 0
  object="HVAC-SYSTEM [$hvac]" keyword=SFP value=0 bound="takes from 0.1 to 10"
  ;;
ducted_sfp_0_05)
  warm_air 0.05
  object="HVAC-SYSTEM [$hvac]" keyword=SFP value=0.05 bound="takes from 0.1 to 10"
  ;;
lamp_300)
  lamps 300 0.8
  object="ZONE [Office]" keyword=LAMP-BALLAST-EFF value=300 bound="takes from 0 to 250"
  ;;
display_lamp_300)
  set_key $office Office LIGHT-DISPLAY-EFF YES
  set_key $office Office LAMP-BALLAST-EFF-DL 300
  object="ZONE [Office]" keyword=LAMP-BALLAST-EFF-DL value=300 bound="takes from 0 to 250"
  ;;
# 100 m2 at 300 lux is 30000 lm on the floor: 120 W at 250 lm/W.
wattage_1_w)
  wattage 1 300
  object="ZONE [Office]" keyword=LIGHT-ACT-WATT value=1 bound="30000 lm, at least 120 W"
  ;;
# Without a design illuminance the office activity's: 500 lux, taken at 400
# (the library's dLIGHT_ILLUM_RER) when the building is read, 40000 lm on
# 100 m2, so 160 W at 250 lm/W.
wattage_activity)
  wattage 100 ""
  object="ZONE [Office]" keyword=LIGHT-ACT-WATT value=100 bound="to 400 lux (the illuminance its activity takes) takes 40000 lm, at least 160 W"
  ;;
# 50 W typed as 50 kW; 100 m2 served: at most 0.5 kW.
pump_50_kw)
  set_key $office "$dhw" SEC-PUMP-POWER 50
  object="DHW-GENERATOR [$dhw]" keyword=SEC-PUMP-POWER value=50 bound="takes at most 0.5 kW"
  ;;
# Ten offices of 100 m2: 1000 m2 at 5 W/m2 is 5 kW.
pump_on_1000_m2)
  set_key $office Office MULTIPLIER 10
  set_key $office "$dhw" SEC-PUMP-POWER 6
  object="DHW-GENERATOR [$dhw]" keyword=SEC-PUMP-POWER value=6 bound="1000 m2 of the zones it serves: a circulation pump takes at most 5 kW"
  ;;
# 4 m2 of collectors: at most 500 W.
solar_pump_5000_w)
  solar_pump 5000
  object="SES [Roof collectors]" keyword=AUX-POWER value=5000 bound="takes at most 500 W"
  ;;
# Plausible services: each runs to what its formula gives.
ducted_sfp_1_6)
  # The fan power of the system's type is SFP x max(SCR, FAR) per m2, the
  # air rate of the peak load or the fresh air, whichever is larger.
  warm_air 1.6
  runs
  scr=$(zone_aux_field 11) far=$(zone_aux_field 12) fps=$(zone_aux_field 17)
  expected=$(awk -v s="$scr" -v f="$far" 'BEGIN { print 1.6 * (s > f ? s : f) }')
  near "$fps" "$expected" 0.001 || fail "fan power $fps W/m2, expected 1.6 x max($scr, $far) = $expected"
  echo "PASS: $case_name"
  exit 0
  ;;
led_120)
  # Power density of lighting by efficiencies: F x E / 100 x 225 / (LOR x
  # efficacy), F the zone's factor per 100 lux, E the office's 500 lux, 225
  # lm/W the library's reference efficacy: F x 5 x 225 / (0.8 x 120).
  lamps 120 0.8
  runs
  factor=$(zone_lighting_field 9) density=$(zone_lighting_field 7)
  expected=$(awk -v f="$factor" 'BEGIN { print f * 5 * 225 / (0.8 * 120) }')
  near "$density" "$expected" 0.001 || fail "lighting $density W/m2, expected $expected (F $factor)"
  echo "PASS: $case_name"
  exit 0
  ;;
wattage_120_w)
  # Just what 30000 lm takes at 250 lm/W: W / A scaled from 300 to the
  # activity's 500 lux, 120 x 500 / 300 / 100 = 2 W/m2.
  wattage 120 300
  runs
  density=$(zone_lighting_field 7)
  near "$density" 2 0.0001 || fail "lighting $density W/m2, expected 2"
  echo "PASS: $case_name"
  exit 0
  ;;
pump_0_05_kw)
  # Against the library's default pump, (0.25 x 40 m + 25) / 1000 = 0.035
  # kW, 0.015 kW more over the year's 8760 h on 100 m2: 1.314 kWh/m2 more.
  expect_aux_rise 1.314 set_key $office "$dhw" SEC-PUMP-POWER 0.05
  ;;
solar_pump_60_w)
  # The pump runs the library's 2000 h a year: 60 x 2000 / 1000 = 120 kWh,
  # 1.2 kWh/m2 on 100 m2 more than the building without collectors.
  expect_aux_rise 1.2 solar_pump 60
  ;;
*) fail "unknown case $case_name" ;;
esac

engine_run $office
[ "$code" -eq 1 ] || fail "exit code $code, expected 1: $(tail -n 3 engine.txt)"
for file in engine.txt KORVALIE.log onezone.err; do
  line=$(lf $file | grep -F -- "Keyword $keyword of $object is $value " | grep -F -- "$bound" | head -n 1)
  [ -n "$line" ] || fail "$file: no line naming $object, $keyword = $value and \"$bound\": $(tail -n 4 engine.txt)"
done
for out in _ref.inp _not.inp _tolvek.inp _qor.inp .sim _sim.csv _korval.pdf _dr.pdf; do
  [ ! -e "onezone$out" ] || fail "onezone$out was written"
done
echo "refused: $line"
echo "PASS: $case_name"

#!/usr/bin/env bash
# Values of a one-zone building (limits/onezone.inp) that no plant or store
# can have, or that the calculation would divide by, each refused by the
# engine at reading; and the same building at the edges that stay allowed.
#
#   limits_case.sh CASE KORVALIE QORGEN INSTALL_DIR SOURCE_DIR WORK_DIR
#
# A refused case exits 1 with an error line naming the keyword, the listing
# and the log written and no output of the calculation.
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/limits_lib.sh"
case_arguments "$@"
fresh_dir

office=onezone.inp
cp "$here/onezone.inp" $office
dhw="Boiler hot water"
hvac="Radiator system"
chp="Gas CHP"

# A cooling system in place of the radiators.
fan_coils() {
  set_key $office "$hvac" TYPE "Fan coil systems"
  set_key $office "$hvac" COOL-SSEER 2.8
  set_key $office "$hvac" COOL-GEN-SEER 3.2
}

# A second heat source beside the radiators' own: an oil warm-air heater
# taking 0.3 of the load, its efficiencies the arguments.
bivalent_heating() { # seasonal generator
  set_key $office "$hvac" BH-HEAT-SOURCE '{ "Warm air heater" }'
  set_key $office "$hvac" BH-FUEL-TYPE '{ "Oil" }'
  set_key $office "$hvac" BH-HEAT-SSEFF "{ $1 }"
  set_key $office "$hvac" BH-HEAT-GEN-SEFF "{ $2 }"
  set_key $office "$hvac" BH-LOAD '{ 0.3 }'
}
# A second hot-water source beside the boiler: an LPG boiler taking 0.3 of
# the load, its hot-water and space-heating efficiencies the arguments.
bivalent_hot_water() { # dedicated system
  set_key $office "$dhw" BH-HEAT-SOURCE '{ "LTHW boiler" }'
  set_key $office "$dhw" BH-HEAT-GEN-TYPE '{ "Dedicated hot water boiler" }'
  set_key $office "$dhw" BH-FUEL-TYPE '{ "LPG" }'
  set_key $office "$dhw" BH-DHW-GEN-SEFF "{ $1 }"
  set_key $office "$dhw" BH-HVAC-SYSTEM-EFF "{ $2 }"
  set_key $office "$dhw" BH-LOAD '{ 0.3 }'
}

refused=
handoff=
case $case_name in
store_loss) set_key $office "$dhw" STORE-LOSS -2000 && refused=STORE-LOSS ;;
store_volume) set_key $office "$dhw" STORE-VOL -300 && refused=STORE-VOL ;;
loop_length) set_key $office "$dhw" SEC-LOOP-LENGTH -500 && refused=SEC-LOOP-LENGTH ;;
circulation_loss) set_key $office "$dhw" SEC-CIRC-LOSS/M -50 && refused=SEC-CIRC-LOSS/M ;;
pump_power) set_key $office "$dhw" SEC-PUMP-POWER -5 && refused=SEC-PUMP-POWER ;;
pv_peak) set_key $office "Roof PV array" KW-PK -20 && refused=KW-PK ;;
chp_double_output)
  # Heat 2 and electricity 2 from one unit of fuel.
  set_key $office "$chp" HEAT-SEER 2
  set_key $office "$chp" HEAT-POWER-RATIO 1
  refused="HEAT-POWER-RATIO"
  ;;
chp_hundredfold)
  set_key $office "$chp" HEAT-SEER 10
  set_key $office "$chp" HEAT-POWER-RATIO 0.1
  refused="HEAT-POWER-RATIO"
  ;;
chp_displaced_fuel)
  set_key $office "$chp" FUEL-TYPE "Grid Displaced Electricity"
  refused=FUEL-TYPE
  ;;
chp_vanishing_heat) set_key $office "$chp" HEAT-SEER 4.9e-324 && refused=HEAT-SEER ;;
dhw_efficiency_zero) set_key $office "$dhw" DHW-GEN-SEFF 0 && refused=DHW-GEN-SEFF ;;
system_efficiency_zero) set_key $office "$dhw" HVAC-SYSTEM-EFF 0 && refused=HVAC-SYSTEM-EFF ;;
heat_sseff_zero) set_key $office "$hvac" HEAT-SSEFF 0 && refused=HEAT-SSEFF ;;
cool_sseer_zero) fan_coils && set_key $office "$hvac" COOL-SSEER 0 && refused=COOL-SSEER ;;
heat_sseff_vanishing) set_key $office "$hvac" HEAT-SSEFF 4.9e-324 && refused=HEAT-SSEFF ;;
height_vanishing) set_key $office Office HEIGHT 4.9e-324 && refused=HEIGHT ;;
length_vanishing) set_key $office "South wall" LENGTH 4.9e-324 && refused=LENGTH ;;
aspect_vanishing) set_key $office "South window" ASPECT-RATIO 4.9e-324 && refused=ASPECT-RATIO ;;
no_heat_generator) set_key $office "$hvac" HEAT-GEN-SEFF "" && refused=HEAT-GEN-SEFF ;;
no_cool_generator) fan_coils && set_key $office "$hvac" COOL-GEN-SEER "" && refused=COOL-GEN-SEER ;;
no_capacity) set_key $office "External wall" CM "" && refused=CM ;;
one_capacity) set_key $office "External wall" CM "( 60 )" && refused=CM ;;
ratio_pass)
  set_key $office Compliance RER-RUN NUMERATOR
  set_key $office Compliance RER-KWH-DENOMIN "( 1000, 2000 )"
  refused=RER-RUN
  ;;
ratio_denominator) set_key $office Compliance RER-KWH-DENOMIN "( 1000, 2000 )" && refused=RER-KWH-DENOMIN ;;
ratio_numerator) set_key $office Compliance RER-KWH-NUMERAT "( 1000, 2000 )" && refused=RER-KWH-NUMERAT ;;
bivalent_sseff_zero) bivalent_heating 0 0.8 && refused=BH-HEAT-SSEFF ;;
bivalent_gen_seff_zero) bivalent_heating 0.8 0 && refused=BH-HEAT-GEN-SEFF ;;
bivalent_sseff_vanishing) bivalent_heating 4.9e-324 0.8 && refused=BH-HEAT-SSEFF ;;
bivalent_dhw_seff_zero) bivalent_hot_water 0 0.8 && refused=BH-DHW-GEN-SEFF ;;
bivalent_system_eff_zero) bivalent_hot_water 0.8 0 && refused=BH-HVAC-SYSTEM-EFF ;;
bivalent_dhw_seff_negative) bivalent_hot_water -0.8 0.8 && refused=BH-DHW-GEN-SEFF ;;
bivalent_sseff_above) bivalent_heating 25 0.8 && refused=BH-HEAT-SSEFF ;;
handoff_beyond)
  # 3e8 kW of photovoltaics on 100 m2 (10000 arrays of 30000 kW on
  # 100000 m2 each, within the peak an area takes): the primary energy per m2 is
  # beyond what the receivers take; the check of the calculated building
  # stops the run before any of its documents.
  set_key $office Compliance EPC-TYPE CERTIFICATE
  set_key $office "Roof PV array" AREA 100000
  set_key $office "Roof PV array" KW-PK 30000
  set_key $office "Roof PV array" MULTIPLIER 10000
  handoff=KWH-PRIM-ACT/M2
  ;;
as_given) ;;
bivalent_given)
  # Both lists at their least efficiency, a source of no load at 0.
  bivalent_heating 0.01 0.01
  bivalent_hot_water 0.01 0.01
  set_key $office "$hvac" BH-HEAT-SOURCE '{ "Warm air heater", "Room heater" }'
  set_key $office "$hvac" BH-FUEL-TYPE '{ "Oil", "Oil" }'
  set_key $office "$hvac" BH-HEAT-SSEFF '{ 0.01, 0 }'
  set_key $office "$hvac" BH-HEAT-GEN-SEFF '{ 0.01, 0 }'
  set_key $office "$hvac" BH-LOAD '{ 0.3, 0 }'
  ;;
chp_at_bound)
  # Heat 0.5 and electricity 0.5 per unit of fuel: exactly the fuel.
  set_key $office "$chp" HEAT-SEER 0.5
  set_key $office "$chp" HEAT-POWER-RATIO 1
  ;;
chp_no_share) set_key $office "$chp" HEAT-SEER 0 ;;
first_pass_given) set_key $office Compliance RER-RUN DENOMINATOR ;;
*) fail "unknown case $case_name" ;;
esac

engine_run $office
if [ -n "$refused" ]; then
  expect_refused onezone "$refused"
elif [ -n "$handoff" ]; then
  [ "$code" -eq 1 ] || fail "exit code $code, expected 1: $(tail -n 3 engine.txt)"
  line=$(tr -d '\r' <engine.txt | grep -F "$handoff" | grep -F "no report of the run is written")
  [ -n "$line" ] || fail "no stop naming $handoff before the reports: $(tail -n 3 engine.txt)"
  for out in _qor.inp _qor_inpkey.txt _tolvek.inp _tolvek_inpkey.txt .sim _sim.csv _sim.hws \
    _sim.ovh _sim.rer _dr.csv _dr.pdf _korval.pdf _ref.sim; do
    [ ! -e "onezone$out" ] || fail "onezone$out was written"
  done
  echo "stopped: $line"
else
  [ "$code" -eq 0 ] || fail "exit code $code: $(tail -n 5 engine.txt)"
  [ -s onezone_tolvek.inp ] || fail "no compliance hand-off file"
fi
echo "PASS: $case_name"

#!/usr/bin/env bash
# Plant beyond what its kind can do, each in the one-zone building
# (limits/onezone.inp), refused at reading with one error line naming the
# object, the keyword, the value and the bound on the console, in the log and
# in the error file; and the same building with plausible plant, run.
#
#   plant_bounds_case.sh CASE KORVALIE QORGEN INSTALL_DIR SOURCE_DIR WORK_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../limits/limits_lib.sh"
case_arguments "$@"
dir=$work/plant_bounds_$case_name
fresh_dir

office=onezone.inp
cp "$here/../limits/onezone.inp" $office
dhw="Boiler hot water"
hvac="Radiator system"

# The zone's activity through an ACTIVITY object holding one override.
activity_override() { # keyword value
  add_after "Double glazing" "$(printf '"Office activity" = ACTIVITY\n   ACTIVITY = 1\n   %s = %s\n   ..' "$1" "$2")"
  set_key $office Office ACTIVITY ""
  set_key $office Office ACTIVITY-REF '"Office activity"'
}

turbine() { # swept area, rated power
  add_after "Roof PV array" "$(printf '"Mast turbine" = WIND-GENERATOR\n   AREA = %s\n   POWER = %s\n   HUB-HEIGHT = 12\n   ..' "$1" "$2")"
}

corner_bridge() { # psi, length
  add_after "South window" "$(printf '"South corner" = WALL-TM-BRIDGE\n   PSI = %s\n   L = %s\n   ..' "$1" "$2")"
}

heat_pump() { # seasonal system efficiency, generator efficiency
  set_key $office "$hvac" HEAT-SOURCE "Heat pump (electric): air source"
  set_key $office "$hvac" FUEL-TYPE "Grid Supplied Electricity"
  set_key $office "$hvac" CHP NO
  set_key $office "$hvac" HEAT-SSEFF "$1"
  set_key $office "$hvac" HEAT-GEN-SEFF "$2"
}

# The radiator system as another heat source: source word (empty: left
# out), fuel, seasonal system and generator efficiency; no CHP.
heat_source() { # source fuel sseff gen-seff
  set_key $office "$hvac" HEAT-SOURCE "$1"
  set_key $office "$hvac" FUEL-TYPE "$2"
  set_key $office "$hvac" CHP NO
  set_key $office "$hvac" HEAT-SSEFF "$3"
  set_key $office "$hvac" HEAT-GEN-SEFF "$4"
}

# The radiator system as a fan-coil system that cools: system and generator
# seasonal energy efficiency ratios.
fan_coils() { # sseer gen-seer
  set_key $office "$hvac" TYPE "Fan coil systems"
  set_key $office "$hvac" COOL-SSEER "$1"
  set_key $office "$hvac" COOL-GEN-SEER "$2"
}

# Refused cases: the object, the keyword, the value as the error gives it and
# the bound's words.
object= keyword= value= bound=
case $case_name in
gas_boiler_9)
  set_key $office "$hvac" HEAT-SSEFF 9
  object="HVAC-SYSTEM [$hvac]" keyword=HEAT-SSEFF value=9 bound="takes at most 1.11"
  ;;
hot_water_gas_10)
  set_key $office "$dhw" DHW-GEN-SEFF 10
  object="DHW-GENERATOR [$dhw]" keyword=DHW-GEN-SEFF value=10 bound="takes at most 1.11"
  ;;
chp_through_ratio)
  # HEAT-SEER 0.5 x (0.85 / 0.01 + 1 / 1.6) = 0.5 x 85.625 = 42.8125 units
  # of heat and power per unit of fuel.
  set_key $office "$hvac" HEAT-SSEFF 0.85
  set_key $office "$hvac" HEAT-GEN-SEFF 0.01
  object="HVAC-SYSTEM [$hvac]" keyword=HEAT-GEN-SEFF value=0.01 bound="is 42.8125, at most 1"
  ;;
heat_pump_below_one)
  heat_pump 0.35 3.8
  object="HVAC-SYSTEM [$hvac]" keyword=HEAT-SSEFF value=0.35 bound="takes from 1 to 8"
  ;;
occupancy_negative)
  activity_override OCCUPANCY-DENS-USER -1
  object="class ACTIVITY" keyword=OCCUPANCY-DENS-USER value=-1 bound="at least 0"
  ;;
equipment_negative)
  activity_override EQUIPMENT-PW-USER -200
  object="class ACTIVITY" keyword=EQUIPMENT-PW-USER value=-200 bound="at least 0"
  ;;
hot_water_use_negative)
  activity_override HOT-WATER-USE-USER -5
  object="class ACTIVITY" keyword=HOT-WATER-USE-USER value=-5 bound="at least 0"
  ;;
turbine_swept_area)
  # 1 kW sweeps at most 20 m2.
  turbine 100000 1
  object="WIND-GENERATOR [Mast turbine]" keyword=AREA value=100000 bound="here 20 m2"
  ;;
turbine_without_power)
  # No POWER: a small turbine, below the library's 50 kW, sweeps at most
  # 50 x 20 = 1000 m2.
  turbine 5000 0
  set_key $office "Mast turbine" POWER ""
  object="WIND-GENERATOR [Mast turbine]" keyword=AREA value=5000 bound="at most 1000 m2"
  ;;
pv_peak_on_area)
  # 20 m2 x 2 x 0.15 kW/m2 (the library's largest module peak) = 6 kW.
  set_key $office "Roof PV array" AREA 20
  set_key $office "Roof PV array" KW-PK 1000
  object="PVS [Roof PV array]" keyword=KW-PK value=1000 bound="at most 6 kW"
  ;;
empty_store_loss)
  set_key $office "$dhw" STORE-VOL 0
  set_key $office "$dhw" STORE-LOSS 100000
  object="DHW-GENERATOR [$dhw]" keyword=STORE-LOSS value=100000 bound="STORE-VOL of 0 litres"
  ;;
heat_pump_name_on_gas)
  # A heat pump's name on a burnt fuel: a fuel-driven heat pump.
  heat_source "Heat pump (electric): air source" "Natural Gas" 4 4
  object="HVAC-SYSTEM [$hvac]" keyword=HEAT-SSEFF value=4 bound="a fuel-driven heat pump (Heat pump (electric): air source on Natural Gas) takes at most 2.5"
  ;;
heat_pump_name_on_waste_heat)
  heat_source "Heat pump (electric): air source" "Waste Heat" 6 6
  object="HVAC-SYSTEM [$hvac]" keyword=HEAT-SSEFF value=6 bound="heat taken from a network or waste heat (Heat pump (electric): air source on Waste Heat) takes at most 1"
  ;;
other_source_on_gas_20)
  heat_source "Other heat source" "Natural Gas" 20 20
  object="HVAC-SYSTEM [$hvac]" keyword=HEAT-SSEFF value=20 bound="a heat source that burns its fuel (Other heat source on Natural Gas) takes at most 1.11"
  ;;
solar_source_on_gas_20)
  heat_source "Solar thermal" "Natural Gas" 20 20
  object="HVAC-SYSTEM [$hvac]" keyword=HEAT-SSEFF value=20 bound="a heat source that burns its fuel (Solar thermal on Natural Gas) takes at most 1.11"
  ;;
bivalent_other_on_gas_20)
  set_key $office "$hvac" CHP NO
  set_key $office "$hvac" BH-HEAT-SOURCE '{ "Other heat source" }'
  set_key $office "$hvac" BH-FUEL-TYPE '{ "Natural Gas" }'
  set_key $office "$hvac" BH-HEAT-SSEFF '{ 20 }'
  set_key $office "$hvac" BH-HEAT-GEN-SEFF '{ 20 }'
  set_key $office "$hvac" BH-LOAD '{ 0.9 }'
  object="HVAC-SYSTEM [$hvac]" keyword=BH-HEAT-SSEFF value=20 bound="in entry 1: a heat source that burns its fuel (Other heat source on Natural Gas) takes from 0.01 to 1.11"
  ;;
boiler_at_zero)
  # The message gives the kind's range, not the keyword's.
  set_key $office "$hvac" HEAT-SSEFF 0
  object="HVAC-SYSTEM [$hvac]" keyword=HEAT-SSEFF value=0 bound="takes from 0.01 to 1.11 for a heat source that burns its fuel"
  ;;
chiller_eer_30)
  fan_coils 30 5
  object="HVAC-SYSTEM [$hvac]" keyword=COOL-SSEER value=30 bound="a vapour-compression chiller or heat pump on electricity (Grid Supplied Electricity) takes at most 12"
  ;;
system_above_its_chiller)
  # Without free cooling the distribution only loses cold.
  fan_coils 4 3.5
  object="HVAC-SYSTEM [$hvac]" keyword=COOL-SSEER value=4 bound="at most its generator's cold per unit of energy; allowed: at most 3.5"
  ;;
absorption_without_free_cooling)
  set_key $office "$hvac" TYPE "Active chilled beams"
  set_key $office "$hvac" CHILLER-TYPE ABSORPTION
  set_key $office "$hvac" FUEL-TYPE-COOL "Natural Gas"
  set_key $office "$hvac" COOL-SSEER 2.1
  set_key $office "$hvac" COOL-GEN-SEER 2.1
  object="HVAC-SYSTEM [$hvac]" keyword=COOL-GEN-SEER value=2.1 bound="an absorption chiller (CHILLER-TYPE ABSORPTION) takes at most 2"
  ;;
chp_cold_through_system)
  # HEAT-SEER 0.5 x 0.849 / 0.0003 (2830) x COOL-SEER 2 x 3.5 / 3.5: 2830
  # units of cold per unit of fuel; the heat its electricity leaves,
  # 1 - 0.5 / 1.6 = 0.6875, through an absorption chiller of 2 gives 1.375.
  fan_coils 3.5 3.5
  set_key $office "$hvac" HEAT-SSEFF 0.849
  set_key $office "$hvac" HEAT-GEN-SEFF 0.0003
  set_key $office "Gas CHP" BUILD-CHP-SHEAT 0
  set_key $office "Gas CHP" TRIGENERATION YES
  set_key $office "Gas CHP" BUILD-CHP-SCOOL 0.5
  set_key $office "Gas CHP" COOL-SEER 2
  object="CCHP-GENERATOR [Gas CHP]" keyword=COOL-SEER value=2 bound="gives 2830 units of cold per unit of fuel: at most 1.375"
  ;;
store_one_litre)
  # 10 W/m2K x 100 K x 10 x (0.001 m3)^(2/3) m2 = 100 W: 262.8 MJ a month.
  set_key $office "$dhw" STORE-VOL 1
  set_key $office "$dhw" STORE-LOSS 100000
  object="DHW-GENERATOR [$dhw]" keyword=STORE-LOSS value=100000 bound="loses at most 262.8 MJ a month"
  ;;
# Plausible plant: runs to the hand-off files.
condensing_boiler) set_key $office "$hvac" HEAT-SSEFF 0.91 ;;
heat_pump_3_5) heat_pump 3.5 3.8 ;;
pv_20_kwp_on_130)
  set_key $office "Roof PV array" AREA 130
  set_key $office "Roof PV array" KW-PK 20
  ;;
corner_bridge) corner_bridge -0.05 3 ;;
small_turbine) turbine 3.1 1.5 ;;
store_with_loss) set_key $office "$dhw" STORE-LOSS 20 ;;
condensing_boiler_0_95) set_key $office "$hvac" HEAT-SSEFF 0.95 ;;
ground_source_4_8) heat_source "Heat pump (electric): ground or water source" \
  "Grid Supplied Electricity" 4.8 5 ;;
gas_absorption_heat_pump) heat_source "Heat pump (gas/oil): air source" "Natural Gas" 1.4 1.5 ;;
split_without_heat_source)
  # Its TYPE makes it a heat pump: not the default LTHW boiler's bound.
  heat_source "" "Grid Supplied Electricity" 2.6 2.9
  set_key $office "$hvac" TYPE "Split or multi-split system"
  set_key $office "$hvac" COOL-SSEER 3.1
  set_key $office "$hvac" COOL-GEN-SEER 3.5
  ;;
hot_water_from_heat_pump)
  set_key $office "$dhw" HEAT-GEN-TYPE "Using Central Heating boiler"
  set_key $office "$dhw" FUEL-TYPE "Grid Supplied Electricity"
  set_key $office "$dhw" HVAC-SYSTEM-EFF 2.8
  ;;
chiller_eer_5) fan_coils 5 5.5 ;;
store_200_l_100_mj) set_key $office "$dhw" STORE-LOSS 100 ;;
absorption_free_cooling)
  # Chilled beams: free cooling meets part of the cold, so the system's
  # ratio is above its absorption chiller's.
  set_key $office "$hvac" TYPE "Active chilled beams"
  set_key $office "$hvac" FREE-COOLING YES
  set_key $office "$hvac" CHILLER-TYPE ABSORPTION
  set_key $office "$hvac" FUEL-TYPE-COOL "Natural Gas"
  set_key $office "$hvac" COOL-SSEER 2.1
  set_key $office "$hvac" COOL-GEN-SEER 0.7
  ;;
chp_cold_plausible)
  fan_coils 3.2 3.6
  set_key $office "Gas CHP" TRIGENERATION YES
  set_key $office "Gas CHP" BUILD-CHP-SCOOL 0.3
  set_key $office "Gas CHP" COOL-SEER 0.7
  ;;
capacity_three_values)
  # The first two values are the faces' capacities: the run is the one with
  # two values, with one counted warning.
  set_key $office "External wall" CM "( 60, 60, 100 )"
  engine_run $office
  [ "$code" -eq 0 ] || fail "exit code $code: $(tail -n 5 engine.txt)"
  mkdir two && cp "$here/../limits/onezone.inp" two/ && (cd two && engine_run onezone.inp) || exit 1
  for out in .sim _sim.csv _tolvek.inp; do # the hand-off file's date masked
    cmp -s <(grep -v '^\$ Created on' onezone$out) <(grep -v '^\$ Created on' two/onezone$out) ||
      fail "onezone$out differs from the run with two values"
  done
  warning="WARNING: Keyword CM of CONSTRUCTION [External wall] holds 3 values: the first two are taken"
  for file in engine.txt onezone.err onezone.bdl; do
    lf $file | grep -qF -- "$warning" || fail "$file has no warning"
  done
  lf onezone.err | grep -q '^  \*\*\* WARNINGS *\*\*\* Number of warnings: *1$' ||
    fail "the error file does not count one warning"
  echo "PASS: $case_name"
  exit 0
  ;;
*) fail "unknown case $case_name" ;;
esac

engine_run $office
if [ -n "$keyword" ]; then
  [ "$code" -eq 1 ] || fail "exit code $code, expected 1: $(tail -n 3 engine.txt)"
  for file in engine.txt KORVALIE.log onezone.err; do
    # The error file lists a definitions' limit as the line, keyword and
    # value the input gives; the bound follows on the console and in the log.
    if [ "$object" = "class ACTIVITY" ] && [ $file = onezone.err ]; then
      lf $file | grep -F "Keyword out of range" | grep -qF -- "$keyword = $value" ||
        fail "$file does not list $keyword = $value"
      continue
    fi
    line=$(lf $file | grep -F -- "$keyword" | grep -F -- "$object" | grep -F -- "$bound" | head -n 1)
    [ -n "$line" ] || fail "$file: no line naming $object, $keyword and \"$bound\": $(tail -n 4 engine.txt)"
    [ -z "$value" ] || lf $file | grep -qF -- "$keyword = $value" ||
      lf $file | grep -qF -- "$keyword of $object is $value" || fail "$file does not give the value $value"
  done
  for out in _ref.inp _not.inp _tolvek.inp _qor.inp .sim _sim.csv _korval.pdf _dr.pdf; do
    [ ! -e "onezone$out" ] || fail "onezone$out was written"
  done
  echo "refused: $line"
else
  [ "$code" -eq 0 ] || fail "exit code $code: $(tail -n 5 engine.txt)"
  [ -s onezone_tolvek.inp ] || fail "no compliance hand-off file"
  ! lf engine.txt | grep -q "ERROR" || fail "an error on the console"
fi
echo "PASS: $case_name"

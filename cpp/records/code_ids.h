#pragma once

// Code ids that the programs compare, each named beside the class, keyword and
// code word it stands for, one table per class group. A step that compares a
// code id takes its name from here; a new id goes into its group's table, and
// the sample-data tests check every table against its program's definitions file.

struct CodeWord {
  const char *classword;
  const char *keyword;
  const char *word;
  int id;

  constexpr operator int() const { return id; }
};

// ---------------------------------------------------------- GENERAL, COMPLIANCE
inline constexpr CodeWord kNoCertificate{"COMPLIANCE", "EPC-TYPE", "NONE", 1};
inline constexpr CodeWord kCertificateRun{"COMPLIANCE", "EPC-TYPE", "CERTIFICATE", 6};
inline constexpr CodeWord kComplianceRun{"COMPLIANCE", "BR-TYPE", "NEW-BUILDING", 5};
inline constexpr CodeWord kNoCompliance{"COMPLIANCE", "BR-TYPE", "NONE", 1};
// A shell whose services are assumed: SHELL-AND-CORE "YES" with EPC-TYPE
// kNoCertificate at stage "AS-BUILT", for a zone whose SHELL-ASSUMED is "YES".
inline constexpr CodeWord kShellAndCore{"COMPLIANCE", "SHELL-AND-CORE", "YES", 1};
inline constexpr CodeWord kShellStage{"COMPLIANCE", "BR-STAGE", "AS-BUILT", 2};
inline constexpr CodeWord kFirstRatioPass{"COMPLIANCE", "RER-RUN", "DENOMINATOR", 1};
inline constexpr CodeWord kSecondRatioPass{"COMPLIANCE", "RER-RUN", "NUMERATOR", 2};
inline constexpr CodeWord kUserActivityValues{"COMPLIANCE", "GD-TYPE", "USER", 2};
inline constexpr CodeWord kStandardActivityValues{"COMPLIANCE", "GD-TYPE", "STANDARD", 1};
inline constexpr CodeWord kQualifiedForGainLists{"GENERAL", "C-QUALIFICATIONS",
                                                 "CHARTERED-ENGINEER", 3};
inline constexpr CodeWord kCoolNormal{"GENERAL", "COOL-SET-POINT-MODE", "NORMAL", 1};
inline constexpr CodeWord kCoolOverheating{"GENERAL", "COOL-SET-POINT-MODE", "OVERHEATING", 2};
inline constexpr CodeWord kCoolMixedMode{"GENERAL", "COOL-SET-POINT-MODE", "MIXED-MODE", 3};
inline constexpr CodeWord kHeatModeCalc{"GENERAL", "INTERMIT-CALC", "STANDARD", 1};
inline constexpr CodeWord kIntermittentCalc{"GENERAL", "INTERMIT-CALC", "INTERMITTENT", 2};
inline constexpr CodeWord kHtmlReports{"GENERAL", "HTML-DR-REPORTS", "YES", 1};
inline constexpr CodeWord kInterfaceValidation{"GENERAL", "INTERFACE-VAL", "INTERFACE", 2};
// The main renewable source is one the engine does not calculate.
inline constexpr CodeWord kOtherRenewables{"GENERAL", "RENEWABLE-MAIN", "OTHER", 2};
// BUILD-ORIENTATION of a building that is not turned.
inline constexpr CodeWord kBuildingNotTurned{"GENERAL", "BUILD-ORIENTATION", "0", 1};

inline constexpr CodeWord kRunCodeIds[] = {
    kNoCertificate,       kCertificateRun,     kComplianceRun,
    kShellAndCore,        kShellStage,         kFirstRatioPass,
    kSecondRatioPass,     kUserActivityValues, kQualifiedForGainLists,
    kCoolNormal,          kCoolOverheating,    kCoolMixedMode,
    kHeatModeCalc,        kIntermittentCalc,   kHtmlReports,
    kInterfaceValidation, kOtherRenewables,    kStandardActivityValues,
    kNoCompliance,        kBuildingNotTurned};

// ------------------------------------------- WALL, WINDOW, DOOR, CONSTRUCTION
inline constexpr CodeWord kSurfaceWall{"WALL", "TYPE-ENV", "Wall", 1};
inline constexpr CodeWord kSurfaceRoof{"WALL", "TYPE-ENV", "Roof", 2};
inline constexpr CodeWord kSurfaceFloor{"WALL", "TYPE-ENV", "Floor or Ceiling", 3};
inline constexpr CodeWord kAdjacentOutside{"WALL", "TYPE", "EXTERNAL", 1};
inline constexpr CodeWord kAdjacentConditioned{"WALL", "TYPE", "CONDITIONED-ADJOINING", 4};
inline constexpr CodeWord kAdjacentGround{"WALL", "TYPE", "Underground", 5};
inline constexpr CodeWord kAdjacentSameZone{"WALL", "TYPE", "SAME-ZONE", 6};
inline constexpr CodeWord kAdjacentUnconditionedInside{"WALL", "TYPE", "UNCONDITIONED-INSIDE", 7};
// ROOF-PITCH up to this one (pitches below 12.5 degrees) are flat roofs.
inline constexpr CodeWord kLastFlatRoofPitch{"WALL", "ROOF-PITCH", "10", 2};
// FLAT-ROOF up to this one: a sheltered or normal flat roof.
inline constexpr CodeWord kLastNormalFlatRoof{"WALL", "FLAT-ROOF", "NORMAL", 2};
inline constexpr CodeWord kNotRotated{"WALL", "ROTATED", "NO", 2};
// ORIENTATION: the eight compass orientations, then horizontal.
// The compass orientations run from South counter-clockwise, so that a
// clockwise turn of the building by BUILD-ORIENTATION lowers the id.
inline constexpr CodeWord kFirstCompassOrientation{"WALL", "ORIENTATION", "South", 1};
inline constexpr CodeWord kNorth{"WALL", "ORIENTATION", "North", 5};
inline constexpr CodeWord kLastCompassOrientation{"WALL", "ORIENTATION", "South-West", 8};
inline constexpr CodeWord kHorizontal{"WALL", "ORIENTATION", "Horizontal", 9};
// The compass orientations are ids 1 to kCompassOrientations; ids 1 to
// kOrientations are every orientation, horizontal last.
inline constexpr int kCompassOrientations = kLastCompassOrientation.id;
inline constexpr int kOrientations = kHorizontal.id;
static_assert(kFirstCompassOrientation.id == 1 && kOrientations == kCompassOrientations + 1,
              "the compass orientations count from 1, horizontal follows them");
inline constexpr CodeWord kShadingOutside{"WINDOW", "SHADING-POSITION", "OUTSIDE", 1};
inline constexpr CodeWord kShadingInside{"WINDOW", "SHADING-POSITION", "INSIDE", 2};
inline constexpr CodeWord kBriseSoleil{"WINDOW", "BRISE-SOLEIL", "YES", 1};
inline constexpr CodeWord kDisplayWindow{"WINDOW", "DISP-WIND", "YES", 1};
inline constexpr CodeWord kOrdinaryWindow{"WINDOW", "DISP-WIND", "NO", 2};
inline constexpr CodeWord kPersonnelDoor{"DOOR", "TYPE", "Personnel Doors", 1};
inline constexpr CodeWord kVehicleDoor{"DOOR", "TYPE", "Vehicle Access Doors", 2};
inline constexpr CodeWord kHighUsageDoor{"DOOR", "TYPE", "High Usage Entrance Doors", 3};
// The U-value of a floor on the ground is not corrected yet: the engine does it.
inline constexpr CodeWord kGroundNotCorrected{"CONSTRUCTION", "U-VALUE-CORR", "NO", 2};

// The fabric recommendations: a pitched roof's accessible loft, and the wall
// constructions whose cavity can be filled or whose face insulated.
inline constexpr CodeWord kLoftAccessible{"WALL", "LOFT-ACCESS", "YES", 1};
inline constexpr CodeWord kUnfilledCavity{"WALL", "CAVITY-WALL", "UNFILLED", 1};
inline constexpr CodeWord kSolidWall{"WALL", "CAVITY-WALL", "SOLID", 2};

inline constexpr CodeWord kEnvelopeCodeIds[] = {kSurfaceWall,
                                                kSurfaceRoof,
                                                kSurfaceFloor,
                                                kAdjacentOutside,
                                                kAdjacentConditioned,
                                                kAdjacentGround,
                                                kAdjacentSameZone,
                                                kAdjacentUnconditionedInside,
                                                kLastFlatRoofPitch,
                                                kLastNormalFlatRoof,
                                                kNotRotated,
                                                kLastCompassOrientation,
                                                kHorizontal,
                                                kFirstCompassOrientation,
                                                kNorth,
                                                kShadingOutside,
                                                kShadingInside,
                                                kBriseSoleil,
                                                kDisplayWindow,
                                                kPersonnelDoor,
                                                kVehicleDoor,
                                                kHighUsageDoor,
                                                kGroundNotCorrected,
                                                kOrdinaryWindow,
                                                kLoftAccessible,
                                                kUnfilledCavity,
                                                kSolidWall};

// ------------------------------------ HVAC-SYSTEM, DHW-GENERATOR, SOLAR-COLLECTOR
inline constexpr CodeWord kPackagedCabinet{"HVAC-SYSTEM", "TYPE", "Indoor packaged cabinet (VAV)",
                                           14};
inline constexpr CodeWord kFanCoil{"HVAC-SYSTEM", "TYPE", "Fan coil systems", 15};
// No heating or cooling: a system of this type provides no service. Its
// elements stay out of the envelope U-value statistics, the compliance file's
// services objects leave it out, its bivalent lists stay as given and the
// reports show no metering or controls for it.
inline constexpr CodeWord kTypeNoSystem{"HVAC-SYSTEM", "TYPE", "No Heating or Cooling", 1};
inline constexpr CodeWord kSystemChp{"HVAC-SYSTEM", "CHP", "YES", 1};
// System types no longer offered, replaced by kTypeSplit.
inline constexpr CodeWord kTypeObsoleteSplit{"HVAC-SYSTEM", "TYPE", "Split system", 25};
inline constexpr CodeWord kTypeObsoleteMultiSplit{"HVAC-SYSTEM", "TYPE", "Multi-split system", 27};
inline constexpr CodeWord kTypeSplit{"HVAC-SYSTEM", "TYPE", "Split or multi-split system", 28};
inline constexpr CodeWord kHeatSourceDistrict{"HVAC-SYSTEM", "HEAT-SOURCE", "District heating", 15};
// Heat sources of no known bound of heat per unit of energy drawn.
inline constexpr CodeWord kHeatSourceChp{"HVAC-SYSTEM", "HEAT-SOURCE", "CHP", 11};
inline constexpr CodeWord kHeatSourceSolar{"HVAC-SYSTEM", "HEAT-SOURCE", "Solar thermal", 16};
inline constexpr CodeWord kHeatSourceOther{"HVAC-SYSTEM", "HEAT-SOURCE", "Other heat source", 17};
inline constexpr CodeWord kDhwHeatSourceChp{"DHW-GENERATOR", "HEAT-SOURCE", "CHP", 16};
inline constexpr CodeWord kFuelNaturalGas{"HVAC-SYSTEM", "FUEL-TYPE", "Natural Gas", 1};
// Fuel-type ids are also the columns of the fuel tables.
inline constexpr CodeWord kFuelDistrict{"HVAC-SYSTEM", "FUEL-TYPE", "District Heating", 13};
// The electricity the building exports: charged to no fuel, never a user's fuel.
inline constexpr CodeWord kFuelDisplacedElectricity{"HVAC-SYSTEM", "FUEL-TYPE",
                                                    "Grid Displaced Electricity", 11};
inline constexpr CodeWord kSystemNoHeatRecovery{"HVAC-SYSTEM", "HEAT-REC-SYSTEM",
                                                "No Heat Recovery", 1};
// The system's heat-recovery types no longer used: the same ids as the zone's.
inline constexpr CodeWord kSystemObsoleteHeatPipes{"HVAC-SYSTEM", "HEAT-REC-SYSTEM", "Heat pipes",
                                                   3};
inline constexpr CodeWord kSystemObsoleteThermalWheel{"HVAC-SYSTEM", "HEAT-REC-SYSTEM",
                                                      "Thermal wheel", 4};
inline constexpr CodeWord kDhwNotActivated{"DHW-GENERATOR", "ACTIVATED", "NO", 2};
inline constexpr CodeWord kDhwFromSpaceHeatingBoiler{"DHW-GENERATOR", "HEAT-GEN-TYPE",
                                                     "Using Central Heating boiler", 1};
inline constexpr CodeWord kDhwStorage{"DHW-GENERATOR", "STORE-SYSTEM", "YES", 1};
inline constexpr CodeWord kDhwSecondaryCirculation{"DHW-GENERATOR", "SEC-CIRCULATION", "YES", 1};
inline constexpr CodeWord kDhwChp{"DHW-GENERATOR", "CHP", "YES", 1};
inline constexpr CodeWord kDhwActivated{"DHW-GENERATOR", "ACTIVATED", "YES", 1};
inline constexpr CodeWord kDhwHeatSourceDistrict{"DHW-GENERATOR", "HEAT-SOURCE", "District heating",
                                                 15};
inline constexpr CodeWord kDhwHeatPumpType{"DHW-GENERATOR", "HEAT-GEN-TYPE", "Heat pump", 7};
inline constexpr CodeWord kDhwFuelDistrict{"DHW-GENERATOR", "FUEL-TYPE", "District Heating", 13};
// The circulation runs in the served zones' operating hours only.
inline constexpr CodeWord kDhwTimedCirculation{"DHW-GENERATOR", "SEC-CIRC-TS", "YES", 1};
// A circulation without a time switch, which a recommendation proposes to fit.
inline constexpr CodeWord kDhwUntimedCirculation{"DHW-GENERATOR", "SEC-CIRC-TS", "NO", 2};
// Store insulation: the default store's loss factor, then the factory-insulated
// and loose-jacket cylinders of the thickness formulas.
inline constexpr CodeWord kDhwInsulationDefault{"DHW-GENERATOR", "STORE-INSULAT-TYPE", "NONE", 1};
inline constexpr CodeWord kDhwFactoryInsulated{"DHW-GENERATOR", "STORE-INSULAT-TYPE",
                                               "FACTORY-INSULATED", 2};
inline constexpr CodeWord kDhwLooseJacket{"DHW-GENERATOR", "STORE-INSULAT-TYPE", "LOOSE-JACKET", 3};
inline constexpr CodeWord kCollectorOwnFan{"SOLAR-COLLECTOR", "FAN-INDEPENDENT", "YES", 1};
// A perforated collector of the efficiency model; any other kind takes the coefficients.
inline constexpr CodeWord kCollectorTranspired{"SOLAR-COLLECTOR", "TYPE-COLLECTOR", "TRANSPIRED",
                                               1};
// Variable air flow: the efficiency model adjusts the flows towards the set point.
inline constexpr CodeWord kCollectorVariableFlow{"SOLAR-COLLECTOR", "OPERATION-TYPE", "VARIABLE",
                                                 2};

inline constexpr CodeWord kServiceCodeIds[] = {kPackagedCabinet,
                                               kTypeNoSystem,
                                               kFanCoil,
                                               kSystemChp,
                                               kTypeObsoleteSplit,
                                               kTypeObsoleteMultiSplit,
                                               kTypeSplit,
                                               kHeatSourceDistrict,
                                               kFuelNaturalGas,
                                               kFuelDistrict,
                                               kFuelDisplacedElectricity,
                                               kSystemNoHeatRecovery,
                                               kSystemObsoleteHeatPipes,
                                               kSystemObsoleteThermalWheel,
                                               kDhwNotActivated,
                                               kDhwFromSpaceHeatingBoiler,
                                               kDhwStorage,
                                               kDhwSecondaryCirculation,
                                               kDhwChp,
                                               kDhwActivated,
                                               kDhwHeatSourceDistrict,
                                               kDhwFuelDistrict,
                                               kDhwHeatPumpType,
                                               kDhwTimedCirculation,
                                               kDhwUntimedCirculation,
                                               kDhwInsulationDefault,
                                               kDhwFactoryInsulated,
                                               kDhwLooseJacket,
                                               kCollectorOwnFan,
                                               kCollectorTranspired,
                                               kCollectorVariableFlow};

// ------------------------------------------------------------------------ ZONE
inline constexpr CodeWord kVentilatedByZone{"ZONE", "VENT-ZONE-HVAC", "ZONE", 1};
inline constexpr CodeWord kVentilatedBySystem{"ZONE", "VENT-ZONE-HVAC", "HVAC", 2};
inline constexpr CodeWord kMechanicalVentilation{"ZONE", "Q-V-TYPE", "Mechanical", 2};
inline constexpr CodeWord kNoHeatRecovery{"ZONE", "HEAT-REC-SYSTEM", "No Heat Recovery", 1};
// Heat-recovery types no longer used.
inline constexpr CodeWord kObsoleteHeatPipes{"ZONE", "HEAT-REC-SYSTEM", "Heat pipes", 3};
inline constexpr CodeWord kObsoleteThermalWheel{"ZONE", "HEAT-REC-SYSTEM", "Thermal wheel", 4};
inline constexpr CodeWord kRecoveryWhileCooling{"ZONE", "HEAT-REC-VAR-EFF", "NO", 2};
inline constexpr CodeWord kMechanicalExhaust{"ZONE", "VENT-MECH-EXH", "YES", 1};
inline constexpr CodeWord kRemoteExhaust{"ZONE", "VENT-MECH-EXH-ZUL", "REMOTE", 2};
inline constexpr CodeWord kTerminalReheat{"ZONE", "TERMINAL-REHEAT-NOT", "YES", 1};
inline constexpr CodeWord kConditionedActivity{"ZONE", "SERVICE-TYPE", "CONDITIONED", 1};
inline constexpr CodeWord kShellAssumedZone{"ZONE", "SHELL-ASSUMED", "YES", 1};
inline constexpr CodeWord kSolarCheckAsked{"ZONE", "SOLAR-GAIN-CHECK", "YES", 1};
inline constexpr CodeWord kSolarGainOverLimit{"ZONE", "SOLAR-GAIN-OVER-LIMIT", "YES", 1};
inline constexpr CodeWord kNoOverheatingRisk{"ZONE", "OVERHEATING-RISK", "No risk", 1};
inline constexpr CodeWord kDisplayEfficacyGiven{"ZONE", "LIGHT-DISPLAY-EFF", "YES", 1};
inline constexpr CodeWord kSuppliedByCollectors{"ZONE", "SC-SYSTEM", "YES", 1};
inline constexpr CodeWord kLightingByLampType{"ZONE", "LIGHT-CASE", "UNKNOWN", 1};
inline constexpr CodeWord kLightingByWattage{"ZONE", "LIGHT-CASE", "DESIGN", 2};
inline constexpr CodeWord kLightingByEfficacies{"ZONE", "LIGHT-CASE", "CHOSEN", 3};

inline constexpr CodeWord kZoneCodeIds[] = {
    kVentilatedByZone,     kVentilatedBySystem,   kMechanicalVentilation, kNoHeatRecovery,
    kObsoleteHeatPipes,    kObsoleteThermalWheel, kRecoveryWhileCooling,  kMechanicalExhaust,
    kRemoteExhaust,        kTerminalReheat,       kConditionedActivity,   kSolarCheckAsked,
    kDisplayEfficacyGiven, kSuppliedByCollectors, kLightingByLampType,    kLightingByWattage,
    kLightingByEfficacies, kShellAssumedZone,     kNoOverheatingRisk,     kSolarGainOverLimit};

// --------------------------------------------------------------- ZONE lighting
inline constexpr CodeWord kManualSwitching{"ZONE", "LIGHT-CONTROL", "MANUAL", 1};
inline constexpr CodeWord kPhotocell{"ZONE", "LIGHT-CONTROL", "PHOTOELECTRIC", 2};
inline constexpr CodeWord kPhotocellAndManual{"ZONE", "LIGHT-CONTROL", "BOTH", 3};
// No daylight evaluation at all.
inline constexpr CodeWord kNoLightingControl{"ZONE", "LIGHT-CONTROL", "NONE", 4};
inline constexpr CodeWord kDimmingPhotocell{"ZONE", "LIGHT-PHOTO-TYPE", "DIMMING", 2};
// The middle and back parts of the zone have no photocell control.
inline constexpr CodeWord kFrontPhotocellOnly{"ZONE", "LIGHT-PH-BACK", "NO", 2};
// Daylighting classes, in this order; the last is exempt from kFrontPhotocellOnly.
inline constexpr CodeWord kSideLit{"ZONE", "LIGHT-WIN/ROOF", "SIDE", 1};
inline constexpr CodeWord kOtherDaylighting{"ZONE", "LIGHT-WIN/ROOF", "OTHER", 2};
inline constexpr CodeWord kNoDaylightOpenings{"ZONE", "LIGHT-WIN/ROOF", "NONE", 3};
// Occupancy sensors: the two that count where other types do not, and none.
inline constexpr CodeWord kSensorManualOnDimmed{"ZONE", "LIGHT-OCC-SENS-T", "MANUAL-ON-DIMMED", 2};
inline constexpr CodeWord kSensorAutoOnAutoOff{"ZONE", "LIGHT-OCC-SENS-T", "AUTO-ON-AUTO-OFF", 3};
inline constexpr CodeWord kNoOccupancySensor{"ZONE", "LIGHT-OCC-SENS-T", "NONE", 6};
inline constexpr CodeWord kConstantIlluminance{"ZONE", "CONSTANT-ILLUM", "YES", 1};
inline constexpr CodeWord kNoConstantIlluminance{"ZONE", "CONSTANT-ILLUM", "NO", 2};
inline constexpr CodeWord kDisplayTimeSwitch{"ZONE", "LIGHT-TIME-SWITCH", "YES", 1};

inline constexpr CodeWord kLightingCodeIds[] = {kManualSwitching,
                                                kPhotocell,
                                                kPhotocellAndManual,
                                                kNoLightingControl,
                                                kDimmingPhotocell,
                                                kFrontPhotocellOnly,
                                                kSideLit,
                                                kOtherDaylighting,
                                                kNoDaylightOpenings,
                                                kSensorManualOnDimmed,
                                                kSensorAutoOnAutoOff,
                                                kNoOccupancySensor,
                                                kConstantIlluminance,
                                                kNoConstantIlluminance,
                                                kDisplayTimeSwitch};
// ------------------------------------------------- zone and system energy steps
inline constexpr CodeWord kNoDemandControl{"ZONE", "F-CTRL-VENT-DEM", "NONE", 1};
inline constexpr CodeWord kFlowBySpeedControl{"ZONE", "FLOW-REGU-TYPE", "SPEED-CONTROL", 1};
// Constant-speed pumps: the power of the system type's pumps.
inline constexpr CodeWord kConstantSpeedPumps{"HVAC-SYSTEM", "VARIABLE-SPEED-PUMP", "NO", 1};
// The system types whose heat emitters draw fan power per kW of heat: the
// first always, the second when its FANNED-CONVECTORS is kFannedConvectors.
inline constexpr CodeWord kTypeHeaterFans{"HVAC-SYSTEM", "TYPE", "Other local room heater - fanned",
                                          6};
inline constexpr CodeWord kTypeConvectorFansAsked{"HVAC-SYSTEM", "TYPE",
                                                  "Central heating using water: convectors", 3};
inline constexpr CodeWord kFannedConvectors{"HVAC-SYSTEM", "FANNED-CONVECTORS", "YES", 1};

// A fan motor's supply: the two kinds with a power-factor formula.
inline constexpr CodeWord kFanSinglePhase{"FAN", "FAN-TYPE", "SINGLE-PHASE", 2};
inline constexpr CodeWord kFanThreePhase{"FAN", "FAN-TYPE", "THREE-PHASE", 3};

inline constexpr CodeWord kEnergyCodeIds[] = {
    kNoDemandControl,        kFlowBySpeedControl, kConstantSpeedPumps, kTypeHeaterFans,
    kTypeConvectorFansAsked, kFannedConvectors,   kFanSinglePhase,     kFanThreePhase};
// -------------------------------------------------------- heat pumps (fuel split)
// The four heat pumps among an HVAC system's HEAT-SOURCE code ids; the same
// ids that HeatSourceId gives their texts.
inline constexpr CodeWord kHeatPumpGasAir{"HVAC-SYSTEM", "HEAT-SOURCE",
                                          "Heat pump (gas/oil): air source", 12};
inline constexpr CodeWord kHeatPumpGasGround{"HVAC-SYSTEM", "HEAT-SOURCE",
                                             "Heat pump (gas/oil): ground or water source", 13};
inline constexpr CodeWord kHeatPumpElectricAir{"HVAC-SYSTEM", "HEAT-SOURCE",
                                               "Heat pump (electric): air source", 18};
inline constexpr CodeWord kHeatPumpElectricGround{
    "HVAC-SYSTEM", "HEAT-SOURCE", "Heat pump (electric): ground or water source", 19};

inline constexpr CodeWord kHeatPumpCodeIds[] = {kHeatPumpGasAir, kHeatPumpGasGround,
                                                kHeatPumpElectricAir, kHeatPumpElectricGround};
// ------------------------------------------------------------- plant kinds
// The words that tell a plant's kind: what it draws (fuel ids 1 to 9 are
// burnt, kFuelElectricity draws electricity, ids from kFuelWasteHeat on are
// bought or waste heat), the system and generator types that are heat pumps
// or boilers, the chiller that is heat driven, and free cooling.
inline constexpr CodeWord kFuelLastBurnt{"HVAC-SYSTEM", "FUEL-TYPE", "Biomass", 9};
inline constexpr CodeWord kFuelElectricity{"HVAC-SYSTEM", "FUEL-TYPE", "Grid Supplied Electricity",
                                           10};
inline constexpr CodeWord kFuelWasteHeat{"HVAC-SYSTEM", "FUEL-TYPE", "Waste Heat", 12};
inline constexpr CodeWord kTypeWaterLoopHeatPump{"HVAC-SYSTEM", "TYPE", "Water loop heat pump", 24};
inline constexpr CodeWord kDhwDedicatedBoiler{"DHW-GENERATOR", "HEAT-GEN-TYPE",
                                              "Dedicated hot water boiler", 2};
inline constexpr CodeWord kDhwInstantaneous{"DHW-GENERATOR", "HEAT-GEN-TYPE",
                                            "Instantaneous hot water only", 4};
inline constexpr CodeWord kDhwInstantaneousCombi{"DHW-GENERATOR", "HEAT-GEN-TYPE",
                                                 "Instantaneous combi", 5};
inline constexpr CodeWord kAbsorptionChiller{"HVAC-SYSTEM", "CHILLER-TYPE", "ABSORPTION", 3};
inline constexpr CodeWord kSystemFreeCooling{"HVAC-SYSTEM", "FREE-COOLING", "YES", 1};
inline constexpr CodeWord kChpTrigeneration{"CCHP-GENERATOR", "TRIGENERATION", "YES", 1};

inline constexpr CodeWord kPlantKindCodeIds[] = {
    kFuelLastBurnt,      kFuelElectricity,  kFuelWasteHeat,         kTypeWaterLoopHeatPump,
    kDhwDedicatedBoiler, kDhwInstantaneous, kDhwInstantaneousCombi, kAbsorptionChiller,
    kSystemFreeCooling,  kChpTrigeneration};
// ------------------------------------------------- HVAC recommendations
// A control that is not fitted, one keyword each.
inline constexpr CodeWord kNoCentralTimeControl{"HVAC-SYSTEM", "CEN-TIME-CTRL", "NO", 2};
inline constexpr CodeWord kNoRoomTimeControl{"HVAC-SYSTEM", "ROOM-TIME-CTRL", "NO", 2};
inline constexpr CodeWord kNoOptimumStart{"HVAC-SYSTEM", "OPTIMUM-START", "NO", 2};
inline constexpr CodeWord kNoRoomTemperatureControl{"HVAC-SYSTEM", "ROOM-TEMP-CTRL", "NO", 2};
inline constexpr CodeWord kNoWeatherCompensation{"HVAC-SYSTEM", "WEATHER-COMP", "NO", 2};
// A generator efficiency taken from the defaults rather than given.
inline constexpr CodeWord kHeatEfficiencyFromDefaults{"HVAC-SYSTEM", "EFF-DEFAULT-HEAT", "YES", 1};
inline constexpr CodeWord kCoolEfficiencyFromDefaults{"HVAC-SYSTEM", "EFF-DEFAULT-COOL", "YES", 1};
// The fuels of the fuel switches, besides kFuelNaturalGas.
inline constexpr CodeWord kFuelLpg{"HVAC-SYSTEM", "FUEL-TYPE", "LPG", 2};
inline constexpr CodeWord kFuelOil{"HVAC-SYSTEM", "FUEL-TYPE", "Oil", 4};
inline constexpr CodeWord kFuelCoal{"HVAC-SYSTEM", "FUEL-TYPE", "Coal", 5};
// The system types with ducted air distribution, whose leakage can be sealed:
// kTypeSingleDuctVav up to this one.
inline constexpr CodeWord kLastDuctedType{"HVAC-SYSTEM", "TYPE", "Active chilled beams", 23};

inline constexpr CodeWord kHvacRecommendationCodeIds[] = {kNoCentralTimeControl,
                                                          kNoRoomTimeControl,
                                                          kNoOptimumStart,
                                                          kNoRoomTemperatureControl,
                                                          kNoWeatherCompensation,
                                                          kHeatEfficiencyFromDefaults,
                                                          kCoolEfficiencyFromDefaults,
                                                          kFuelNaturalGas,
                                                          kFuelLpg,
                                                          kFuelOil,
                                                          kFuelCoal,
                                                          kLastDuctedType};
// ------------------------------------------------ SES and its hot-water generator
inline constexpr CodeWord kSesSeparateStore{"SES", "SES-PRE-HEAT-TYPE", "Separate solar cylinder",
                                            1};
inline constexpr CodeWord kSesGeneratorStore{"SES", "SES-PRE-HEAT-TYPE", "Combined cylinder", 2};
inline constexpr CodeWord kSesPumpedLoop{"SES", "SES-CIRC-SYS", "ELECTRIC-PUMP", 3};
// STORE-INSULAT-TYPE of a store: the three kinds with a loss factor rule.
inline constexpr CodeWord kStoreLossFixed{"SES", "STORE-INSULAT-TYPE", "NONE", 1};
inline constexpr CodeWord kStoreFactoryInsulated{"SES", "STORE-INSULAT-TYPE", "FACTORY-INSULATED",
                                                 2};
inline constexpr CodeWord kStoreLooseJacket{"SES", "STORE-INSULAT-TYPE", "LOOSE-JACKET", 3};
inline constexpr CodeWord kSesGeneratorActivated{"DHW-GENERATOR", "ACTIVATED", "YES", 1};
inline constexpr CodeWord kSesGeneratorWithoutStore{"DHW-GENERATOR", "STORE-SYSTEM", "NO", 2};

inline constexpr CodeWord kSolarCodeIds[] = {
    kSesSeparateStore,      kSesGeneratorStore, kSesPumpedLoop,         kStoreLossFixed,
    kStoreFactoryInsulated, kStoreLooseJacket,  kSesGeneratorActivated, kSesGeneratorWithoutStore};
// ------------------------------------------------------------ hand-off files
// The code words that the certificate input file hands on as Undefined.
inline constexpr CodeWord kUndefinedMainFuel{"GENERAL", "MAIN-FUEL-TYPE", "Undefined", 14};
inline constexpr CodeWord kUndefinedEnvironment{"GENERAL", "BUILDING-ENVIRONMENT", "Undefined", 6};

// The compliance file's zone lighting lines: efficacies rather than a LENI
// calculation for the lighting criterion.
inline constexpr CodeWord kLightingByEfficacyCheck{"COMPLIANCE", "LENI-CALC-CRIT2", "NO", 2};

inline constexpr CodeWord kHandoffCodeIds[] = {kUndefinedMainFuel, kUndefinedEnvironment,
                                               kLightingByEfficacyCheck};
// ------------------------------------------------------ CSV data reflection
// Demand-controlled ventilation that regulates a flow, the two kinds of it.
inline constexpr CodeWord kDemandByOccupancy{"ZONE", "F-CTRL-VENT-DEM", "OCCUPANCY-SENSING", 2};
inline constexpr CodeWord kDemandByGasSensing{"ZONE", "F-CTRL-VENT-DEM", "GAS-SENSING", 3};
inline constexpr CodeWord kNightCooling{"ZONE", "NIGHT-COOLING", "YES", 1};
// The daylit area is given as a percentage, not found from the facades.
inline constexpr CodeWord kDaylightAreaGiven{"ZONE", "LIGHT-DL-AUT-ZONE", "NO", 2};
// The three radiant heater types, which have a generator radiant efficiency.
inline constexpr CodeWord kTypeUnfluedRadiant{"HVAC-SYSTEM", "TYPE", "Unflued radiant heater", 7};
inline constexpr CodeWord kTypeFluedRadiant{"HVAC-SYSTEM", "TYPE", "Flued radiant heater", 8};
inline constexpr CodeWord kTypeMultiburnerRadiant{"HVAC-SYSTEM", "TYPE",
                                                  "Multiburner radiant heaters", 9};
// The collector's parameters are not known: its type stands for them.
inline constexpr CodeWord kCollectorByType{"SES", "COLLECTOR-PAR-KNOWN", "NO", 2};
inline constexpr CodeWord kHeatExchangerGiven{"SES", "HEAT-EXCH-LOSS-KNOWN", "YES", 1};
inline constexpr CodeWord kLoopLossGiven{"SES", "U-LOOP-P-KNOWN", "YES", 1};
inline constexpr CodeWord kPumpPowerGiven{"SES", "AUX-POWER-KNOWN", "YES", 1};

// The marks of the constructions and glazings that walls, doors and windows use.
inline constexpr CodeWord kConstructionUsed{"CONSTRUCTION", "USED-IN-GEOMETRY", "YES", 1};
inline constexpr CodeWord kConstructionUnmarked{"CONSTRUCTION", "USED-IN-GEOMETRY", "NO", 2};
inline constexpr CodeWord kGlassUsed{"GLASS", "USED-IN-GEOMETRY", "YES", 1};
inline constexpr CodeWord kGlassUnmarked{"GLASS", "USED-IN-GEOMETRY", "NO", 2};

inline constexpr CodeWord kDataReflectionCodeIds[] = {
    kDemandByOccupancy,    kDemandByGasSensing, kNightCooling,           kDaylightAreaGiven,
    kTypeUnfluedRadiant,   kTypeFluedRadiant,   kTypeMultiburnerRadiant, kCollectorByType,
    kHeatExchangerGiven,   kLoopLossGiven,      kPumpPowerGiven,         kConstructionUsed,
    kConstructionUnmarked, kGlassUsed,          kGlassUnmarked};

// ------------------------------------------------------ PDF data reflection
// The HVAC types with heat recovery: warm-air central heating and the air
// systems from single-duct VAV to the split system (ids 12 to 25).
inline constexpr CodeWord kTypeAirDistribution{"HVAC-SYSTEM", "TYPE",
                                               "Central heating with air distribution", 5};
inline constexpr CodeWord kTypeSingleDuctVav{"HVAC-SYSTEM", "TYPE", "Single-duct VAV", 12};

inline constexpr CodeWord kDataReflectionPdfCodeIds[] = {
    kTypeAirDistribution,    kTypeSingleDuctVav,         kTypeObsoleteSplit,    kTypeNoSystem,
    kTypeUnfluedRadiant,     kTypeMultiburnerRadiant,    kSystemNoHeatRecovery, kConstantSpeedPumps,
    kNoCertificate,          kDhwFromSpaceHeatingBoiler, kDhwActivated,         kDhwStorage,
    kDhwSecondaryCirculation};

// ------------------------------------------- PDF data reflection, zone pages
inline constexpr CodeWord kAdjacentStronglyVentilated{"WALL", "TYPE", "STRONGLY-VENTILATED", 2};
inline constexpr CodeWord kAdjacentUnconditionedOutside{"WALL", "TYPE",
                                                        "UNCONDITIONED-FROM-OUTSIDE", 3};
inline constexpr CodeWord kShadingNone{"WINDOW", "SHADING-POSITION", "NONE", 3};
// The demand control the report shows by its own text (sample word).
inline constexpr CodeWord kDemandOwnText{"ZONE", "F-CTRL-VENT-DEM", "OCCUPANCY-AND-GAS", 4};

inline constexpr CodeWord kDataReflectionZoneCodeIds[] = {
    kAdjacentOutside,
    kAdjacentStronglyVentilated,
    kAdjacentUnconditionedOutside,
    kAdjacentConditioned,
    kAdjacentGround,
    kAdjacentSameZone,
    kAdjacentUnconditionedInside,
    kSurfaceRoof,
    kShadingNone,
    kDisplayWindow,
    kOrdinaryWindow,
    kPersonnelDoor,
    kVehicleDoor,
    kShellAndCore,
    kMechanicalVentilation,
    kVentilatedByZone,
    kVentilatedBySystem,
    kNoHeatRecovery,
    kMechanicalExhaust,
    kFanCoil,
    kNoDemandControl,
    kDemandByOccupancy,
    kDemandByGasSensing,
    kDemandOwnText,
    kNightCooling,
    kLightingByLampType,
    kLightingByWattage,
    kLightingByEfficacies,
    kPhotocell,
    kPhotocellAndManual,
    kDaylightAreaGiven,
    kNoOccupancySensor,
    kDisplayEfficacyGiven,
};

// ------------------------------------------ compliance program (csv/tolvek.csv)
// The engine wrote the file: its key file is compared.
inline constexpr CodeWord kTolvekFromEngine{"GENERAL", "CENGINE-VAL", "KORVALIE", 2};
// Lighting energy is assessed in a separate submission.
inline constexpr CodeWord kTolvekLeniSubmitted{"CHECK2", "LENI-CALC-CRIT2", "YES", 1};
// No system: it is described by its type alone.
inline constexpr CodeWord kTolvekTypeNoSystem{"HVAC-SYSTEM-DATA", "TYPE", "No Heating or Cooling",
                                              1};
// The heating and cooling fuels shown as "Electricity".
inline constexpr CodeWord kTolvekHeatingElectricity{"HVAC-SYSTEM-DATA", "FUEL-TYPE",
                                                    "Grid Supplied Electricity", 10};
inline constexpr CodeWord kTolvekCoolingElectricity{"HVAC-SYSTEM-DATA", "FUEL-TYPE-COOL",
                                                    "Grid Supplied Electricity", 5};

inline constexpr CodeWord kTolvekCodeIds[] = {kTolvekFromEngine, kTolvekLeniSubmitted,
                                              kTolvekTypeNoSystem, kTolvekHeatingElectricity,
                                              kTolvekCoolingElectricity};

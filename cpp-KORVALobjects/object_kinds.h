#pragma once

// Class ids of the engine's definitions file that make component records.
// Ids 0, 8, 19 and 23 and any id above 28 make no record.
enum ObjectKind : int {
  kKindHvac = 1,
  kKindConstruction = 2,
  kKindGlass = 3,
  kKindWall = 4,
  kKindWallBridge = 5,
  kKindWindow = 6,
  kKindWindowBridge = 7,
  kKindZone = 9,
  kKindFan = 10,
  kKindColdGenerator = 11,
  kKindDhwGenerator = 12,
  kKindSolarSystem = 13,
  kKindPhotovoltaic = 14,
  kKindGeneral = 15,
  kKindCompliance = 16,
  kKindDoor = 17,
  kKindDoorBridge = 18,
  kKindChpGenerator = 20,
  kKindWindGenerator = 21,
  kKindRecUser = 22,
  kKindRecProject = 23,
  kKindSolarCollector = 24,
  kKindActivity = 25,
  kKindMeteredData = 26,
  kKindMeter = 27,
  kKindImprovementMeasure = 28,
};

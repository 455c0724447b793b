#pragma once

// Heat pumps among the heat sources: the HeatSourceId ids of kHeatPumpCodeIds.
bool IsHeatPumpSource(int heatSource);
// The same for a hot-water source, which is also a heat pump by its generator
// type (GenTypeId 7); the source is tested first.
bool IsHeatPumpSourceOrType(int heatSource, int generatorType);

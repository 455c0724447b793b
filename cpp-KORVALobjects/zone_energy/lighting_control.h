#pragma once
#include "library/PROJECTLibraryDef.h"
#include "store/ruvo.h"

// The lighting controls of one zone as the lighting steps read them.

// Occupancy sensing of the zone: whether its sensor changes the occupancy
// factor and adds its parasitic power. It counts for a sensor type other than
// none when BR-LIGHT-CHECK element [2] is 1 or the zone is smaller than
// LIGHT_CEN_AREA_OCC; then any type applies when element [1] is 0, otherwise
// only the two types kSensorManualOnDimmed and kSensorAutoOnAutoOff. A
// BR-LIGHT-CHECK of fewer than three values stops the run with the store's
// list message.
bool OccupancySensorApplies(const PROJECTDefaults &defaults, const RUVO &ruvo, int zone);

// The factor (0 to 1) by which the installed general lighting is used in one
// lit hour: photocell dimming or switching of the front, middle and back parts
// of the zone, and manual switching by the occupants, the smaller of the two.
class HourlyControl {
public:
  // Reads the zone's controls once, before the hours.
  HourlyControl(const PROJECTDefaults &defaults, const RUVO &ruvo, int zone);
  // The built controls, as they stand in the store.
  HourlyControl(bool photocell, bool dimming, bool frontOnly, bool manual, double illuminance,
                double daylitShare)
      : photocell_(photocell), dimming_(dimming), frontOnly_(frontOnly), manual_(manual),
        E_(illuminance), p_(daylitShare) {}

  // Daylight illuminances (lux) of the hour in the front, middle and back
  // parts and over the whole zone.
  double Factor(double Ef, double Em, double Eb, double Ez) const;

private:
  // Photocell factor of one part of the zone with daylight Ex.
  double PartFactor(double Ex) const;

  bool photocell_; // LIGHT-CONTROL with a photocell
  bool dimming_;   // the photocell dims, else it switches
  bool frontOnly_; // only the front part has the photocell
  bool manual_;    // manual switching counts
  double E_;       // design illuminance LIGHT-ILLUM, lux
  double p_;       // daylit share of the floor area
};

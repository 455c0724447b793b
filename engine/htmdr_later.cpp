// Object sections of the HTML data reflection still to be written: each
// closes the table that the driver opened for it, so the page stays whole.
#include "PROJECT.h"
#include "htmdr_markup.h"

// The parameters are unnamed because the body reads none of them, so the returned text is the same
// for any object. Code added here must still end its text with the table closing, since the driver
// has already written the opening.
std::string PROJECT::Report_HTMdr_envelope_construction(int, int, int, int, PROJECTDefaults &,
                                                        PROJECTTables &) {
  return HtmdrTableClosing();
}

std::string PROJECT::Report_HTMdr_glazing(int, int, int, int, PROJECTDefaults &, PROJECTTables &) {
  return HtmdrTableClosing();
}

std::string PROJECT::Report_HTMdr_dhw_generator(int, int, PROJECTDefaults &, PROJECTTables &) {
  return HtmdrTableClosing();
}

// Returns the same text as the section above it; the separate method keeps its own place in the
// driver's interface.
std::string PROJECT::Report_HTMdr_dhw_generator_not(int, int, PROJECTDefaults &, PROJECTTables &) {
  return HtmdrTableClosing();
}

std::string PROJECT::Report_HTMdr_ses(int, int, PROJECTDefaults &, PROJECTTables &) {
  return HtmdrTableClosing();
}

std::string PROJECT::Report_HTMdr_pvs(int, int, int, int, PROJECTDefaults &, PROJECTTables &) {
  return HtmdrTableClosing();
}

std::string PROJECT::Report_HTMdr_wind_generator(int, int, int, int, PROJECTDefaults &,
                                                 PROJECTTables &) {
  return HtmdrTableClosing();
}

// Takes four integers, like the construction, glazing, pvs and wind sections; the others in these
// sections take two.
std::string PROJECT::Report_HTMdr_chp_generator(int, int, int, int, PROJECTDefaults &,
                                                PROJECTTables &) {
  return HtmdrTableClosing();
}

std::string PROJECT::Report_HTMdr_hvac(int, int, PROJECTDefaults &, PROJECTTables &) {
  return HtmdrTableClosing();
}

std::string PROJECT::Report_HTMdr_hvac_not(int, int, PROJECTDefaults &, PROJECTTables &) {
  return HtmdrTableClosing();
}

// Returns the closing rather than an empty string, because an empty one would leave the driver's
// table open and draw the following sections into it.
std::string PROJECT::Report_HTMdr_zone(int, int, PROJECTDefaults &, PROJECTTables &) {
  return HtmdrTableClosing();
}

std::string PROJECT::Report_HTMdr_envelope(int, int, PROJECTDefaults &, PROJECTTables &) {
  return HtmdrTableClosing();
}

std::string PROJECT::Report_HTMdr_door(int, int, PROJECTDefaults &, PROJECTTables &) {
  return HtmdrTableClosing();
}

std::string PROJECT::Report_HTMdr_window(int, int, PROJECTDefaults &, PROJECTTables &) {
  return HtmdrTableClosing();
}

// Reads no project data, so it cannot fail on an absent or empty object.
std::string PROJECT::Report_HTMdr_thermal_bridge(int, int, PROJECTDefaults &, PROJECTTables &) {
  return HtmdrTableClosing();
}

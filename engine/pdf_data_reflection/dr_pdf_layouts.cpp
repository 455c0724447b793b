// The fixed layouts of the data-reflection tables: widths in points before
// scaling, rows and the labels each table draws itself.
#include <array>

#include "dr_pdf_tables.h"

namespace {

using Labels = std::vector<const char *>;

// Builds the layouts from which the data-reflection tables take their geometry and labels. Four
// small builders, one for each table kind, fill the fields their kind needs and set the others to
// 0, -1, false or empty. MakeLayouts calls them in the order of the DrTable enumerators, and
// DrLayout keeps the finished array and picks an entry by the enumerator's value. Row labels and
// the cell texts queried elsewhere share one order, so a row added or moved here needs the same
// change where the cells are filled.
DrTableLayout LabelValue(int rows, double label, double width, Labels labels, int mergeFirst = -1,
                         int mergeLast = -1) {
  // The width argument is the table's right edge, not the width of the value column: 113 and 376
  // leave 263 points for the values. The merged range includes both its ends, and merged rows keep
  // their places in the labels, so the General table with rows 0 to 5 merged still lists 11
  // labels, five of them empty.
  return {DrTableKind::kLabelValue, rows, {label, width}, 0, 0, mergeFirst, mergeLast, false,
          std::move(labels)};
}

// Labels: the label column's heading, the row labels, then the value
// columns' headings.
DrTableLayout Headed(int rows, std::vector<double> rules, bool countsFirst, Labels labels) {
  // There are as many labels as fixed rows plus value columns. With 13 rows and the rules 132, 197
  // and 300 there are two value columns, 65 and 103 points wide, and 15 labels: the label column's
  // heading, 12 row labels and two value headings.
  return {DrTableKind::kHeadedLabelValue,
          rows,
          std::move(rules),
          0,
          0,
          -1,
          -1,
          countsFirst,
          std::move(labels)};
}

DrTableLayout Columns(int rows, double label, double column, Labels labels) {
  // The rules stay empty because all value columns are equally wide and DrawColumnTable gets their
  // number as its count. Three HVAC systems make a table of 167 + 3 * 325 = 1142 points before
  // scaling.
  return {DrTableKind::kColumns, rows, {}, label, column, -1, -1, false, std::move(labels)};
}

DrTableLayout Rows(std::vector<double> rules, Labels headings) {
  // The row count is 0 because it depends on the records, and DrawRowTable gets it as its count.
  // The last rule is the right edge, so there are as many rules as headings: the constructions
  // have five of each, with the name column from 0 to 160 and the last column from 367 to 414.
  return {DrTableKind::kRows, 0, std::move(rules), 0, 0, -1, -1, false, std::move(headings)};
}

// The size follows kCount, so one entry too many does not compile, while one too few does and
// leaves the last layout without rows, rules or labels.
std::array<DrTableLayout, static_cast<std::size_t>(DrTable::kCount)> MakeLayouts() {
  // Position alone ties a layout to its enumerator: an entry inserted, removed or moved here needs
  // the same step in DrTable, or the tables after it take a neighbour's layout. Some widths are
  // repeated where the bands are drawn, such as the 414 of both row tables in DrConstructions and
  // DrGlazings, and must change together with these.
  return {{
      // General: the address block is rows 0 to 5.
      LabelValue(11, 113, 376,
                 {"Building address", "", "", "", "", "", "Building area [m2]", "Weather",
                  "Building rotation [degrees]", "Special conservation status",
                  "Project complexity"},
                 0, 5),
      LabelValue(10, 90, 376,
                 {"Name", "Telephone number", "Address", "", "", "Assessor number", "Qualification",
                  "Accreditation scheme", "Employer  name", "Employer address"},
                 2, 4),
      LabelValue(5, 80, 376, {"Name", "Telephone number", "Address", "", ""}, 2, 4),
      LabelValue(4, 107, 376,
                 {"Compliance checked with", "Asset rating", "Stage", "Shell & core building"}),
      LabelValue(3, 113, 270, {"KORVALIE version", "Interface to KORVALIE", "Interface version"}),
      Headed(13, {132, 197, 300}, true,
             {"Object type", "Envelope/Door constructions", "Window/Rooflight constructions",
              "HW systems", "SE systems", "PV systems", "Wind generators", "CHP generators",
              "HVAC systems", "Zones", "Envelopes", "Doors", "Windows/Rooflights", "Total number",
              "Total related area [m2]"}),
      LabelValue(4, 209, 300,
                 {"Electric power factor", "Submetering and M&T for lighting systems",
                  "Emission factor for district heating [kgCO2/kWh]",
                  "Primary energy factor for district heating [kWh/kWh]"}),
      Rows({160, 234, 309, 367, 414},
           {"Name", "U-value [W/m2K]", "Adjusted U-value", "Km [kJ/m2K]", "Metal clad"}),
      Rows({170, 244, 329, 414},
           {"Name", "U-value [W/m2K]", "Solar transmittance", "Light transmittance "}),
      Columns(12, 112, 206,
              {"Name", "Generator Type", "Fuel type", "Seasonal efficiency", "Uses CHP",
               "Storage system", "Storage volume [litres]", "Insulation thickness [mm]",
               "Secondary circulation", "Circulation losses [W/m]", "Pump power [kW]",
               "Loop length [m]"}),
      Columns(8, 98, 167,
              {"(Multiplier) Name", "In HWS", "Area [m2]", "Orientation", "Inclination [deg]",
               "Storage volume [litres]", "Pre-heating type", "Circulation system"}),
      Columns(6, 74, 217,
              {"(Multiplier) Name", "Peak power [kWp]", "Orientation", "Inclination [deg]",
               "Overshading", "Ventilation"}),
      LabelValue(8, 146, 335,
                 {"Fuel Type", "Heat efficiency", "Building space heating supplied [%]",
                  "Building hot water supplied [%]", "Heat to power ratio", "Trigeneration",
                  "Chiller efficiency", "Building space cooling supplied [%]"}),
      Columns(5, 97, 172,
              {"(Multiplier) Name", "Terrain Type", "Rotor swept area [m2]", "Hub height [m]",
               "Power [kW]"}),
      Columns(23, 167, 325,
              {"Name",
               "Type",
               "Heat source",
               "Heating fuel type",
               "Heating seasonal efficiency",
               "Uses CHP",
               "Variable speed pumping type",
               "Generator radiant efficiency",
               "Cooling generator type",
               "Cooling fuel type",
               "Cooling seasonal energy efficiency ratio",
               "Cooling nominal energy efficiency ratio",
               "Mixed-mode cooling operation",
               "Heat recovery system",
               "Heat recovery seasonal efficiency",
               "Variable heat recovery efficiency",
               "Specific fan power [W/(l/s)]",
               "Submetering and M&T for this system",
               "Heating - Central time control",
               "Heating - Optimum stop/start control",
               "Heating - Local time control",
               "Heating - Local temperature control",
               "Heating - Weather compensation control"}),
      LabelValue(17, 203, 391,
                 {"Name", "Destratification fans", "Ventilation type",
                  "SFP for local mechanical supply & extract [W/(l/s)]", "Heat Recovery system",
                  "Heat recovery seasonal efficiency", "Variable heat recovery efficiency",
                  "Local mechanical exhaust", "Exhaust air flow rate [l/s.m2]",
                  "SFP for mechanical exhaust [W/(l/s)]", "Exhaust fans location",
                  "SFP for system terminal units [W/(l/s)]", "Demand-controlled ventilation",
                  "Flow regulation type for ventilation control",
                  "Night cooling maximum hours [hours/month]",
                  "Night cooling maximum air flow rate [l/s.m2]",
                  "SFP for night cooling [W/(l/s)]"}),
      LabelValue(13, 179, 507,
                 {"Total wattage [W]", "Design illuminance [Lux]",
                  "Lamp and ballast efficacy [Lumens/W]", "Light output ratio", "Lamp type",
                  "Air-extracting luminaires", "Controls", "Type of photoelectric control",
                  "Different sensor for back of zone",
                  "Photoelectric control parasitic power [W/m2]", "Automatic zoning for daylight",
                  "Occupancy sensing", "Occupancy sensing parasitic power [W/m2]"}),
      LabelValue(3, 113, 231, {"Efficient lamps", "Lumens per circuit wattage", "Time switching"}),
      LabelValue(2, 131, 322, {"Name", "Dead leg length in this zone [m]"}),
      LabelValue(1, 113, 231, {"Shell area for fit-out"}),
      Headed(8, {88, 159, 231}, false,
             {"Junction type", "Roof-wall", "Wall-ground floor", "Wall-wall (corner)",
              "Wall-not ground floor", "Lintel (window/door)", "Sill (window)",
              "Jamb (window/door)", "Metal clad", "Not metal clad"}),
      Columns(6, 92, 105,
              {"(Multiplier) Name", "Type", "Area [m2]", "Orientation", "Adjacent space",
               "Construction name"}),
      Columns(9, 92, 105,
              {"(Multiplier) Name", "In envelope", "Area [m2]", "Glazing name", "Shading position",
               "Shading colour", "Shading translucency", "Transmission factor",
               "Frame / Aspect ratios"}),
      Columns(5, 92, 105,
              {"(Multiplier) Name", "In envelope", "Area [m2]", "Type", "Construction name"}),
  }};
}

} // namespace

const DrTableLayout &DrLayout(const DrTable table) {
  // A local static is built at the first call and only once, even when several threads call, so
  // the returned references stay valid until the program ends.
  static const auto layouts = MakeLayouts();
  // kCount is the array's size and not a table; as an argument it would index one past the last
  // layout.
  return layouts[static_cast<std::size_t>(table)];
}

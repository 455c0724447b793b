#pragma once
// Envelope tests on the sealed sample installation: its definitions and
// libraries, small inputs around one HVAC system, and readers of the results.
#include <cstddef>
#include <deque>
#include <string>

#include "project_test_support.h"
#include "store/valuetext.h"

namespace envelope_test {

using project_test::Object;

inline std::string Installed(const std::string &file) {
  return std::string(KORVAL_BINARY_DIR) + "/install/" + file;
}

// The GENERAL and COMPLIANCE objects, a construction "Wall 0.21" (CM 60 and
// 60), a glazing "Glass 1.4" and the HVAC system.
inline std::string Head(const std::string &generalKeywords = std::string()) {
  return Object("Project", "GENERAL",
                "   INTERFACE-VERSION = \"1.0\"\n   B-TYPE = OFFICES-WORKSHOPS\n" +
                    generalKeywords) +
         Object("Checks", "COMPLIANCE", "   EPC-TYPE = NONE\n   BR-TYPE = NONE\n") +
         Object("Wall 0.21", "CONSTRUCTION", "   U-VALUE = 0.21\n   CM = ( 60, 60 )\n") +
         Object("Glass 1.4", "GLASS",
                "   LIG-SOL-TRANS = 0.7\n   TOT-SOL-TRANS = 0.6\n   U-VALUE = 1.4\n") +
         Object("System", "HVAC-SYSTEM",
                "   TYPE = Central heating using water: radiators\n   HEAT-SSEFF = 0.89\n"
                "   HEAT-GEN-SEFF = 0.89\n");
}

// A zone with the activity keywords that the envelope steps read.
inline std::string Zone(const std::string &name, const std::string &keywords = std::string()) {
  return Object(name, "ZONE",
                "   AREA = 100\n   HEIGHT = 3\n   ACTIVITY = 1\n   Q50-INF = 5\n"
                "   BR-LIGHT-CHECK = ( 1, 0, 0, 0, 1, 0, 0, 2 )\n"
                "   HEAT-SET-POINT = ( 21, 21, 21, 21, 21, 21, -9999, -9999, 21, 21, 21, 21 )\n" +
                    keywords);
}

// Project tests on the sample installation.
class EnvelopeTest : public project_test::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    definitions = Installed("csv/korvalie.csv");
    defaults.Init(Installed("LUMBALib/LUMBAIElibraryDef.lib"), 1);
    tables.Init(Installed("LUMBALib/LUMBAIElibraryTab.lib"), 1);
    activity.Init(Installed("LUMBALib/ACTlibraryTab.lib"), 1);
  }

  void Build(PROJECT &project, const std::string &input) { Read(project, WriteInput(input)); }
  void Calc(PROJECT &project) { project.Calc(defaults, tables, guide); }

  static int Index(const PROJECT &project, const std::string &name) {
    for (std::size_t i = 0; i < project.ruvo.objects.size(); ++i)
      if (project.ruvo.objects[i].name == name)
        return static_cast<int>(i);
    ADD_FAILURE() << "no object " << name;
    return 0;
  }
  static double Num(const PROJECT &project, const std::string &name, const std::string &keyword) {
    return project.ruvo.Vnum(Index(project, name), keyword);
  }
  static std::deque<double> List(const PROJECT &project, const std::string &name,
                                 const std::string &keyword) {
    return project.ruvo.Vlnum(Index(project, name), keyword);
  }
  static std::string Word(const PROJECT &project, const std::string &name,
                          const std::string &keyword) {
    return project.ruvo.Vcod(Index(project, name), keyword);
  }
  static std::string Text(const PROJECT &project, const std::string &name,
                          const std::string &keyword) {
    return project.ruvo.Vtext(Index(project, name), keyword);
  }
  double Default(const std::string &name) const { return defaults.Value(name); }
  double Cell(const std::string &table, int row, int column) const {
    return tables.Value(table, row, column);
  }
};

// Sets a code keyword to the word of the code id.
inline void SetCode(RUVO &ruvo, const int object, const std::string &keyword, const int id) {
  ruvo.ModKey(object, keyword, ruvo.Vcod(object, keyword, id));
}

// Twelve monthly values all equal, as the store's list text.
inline std::string Twelve(const double value) {
  std::deque<double> values(12, value);
  return NumberListText(values);
}

// A stored value against one computed here: equal to six significant digits.
inline void ExpectStored(double stored, double expected, const std::string &what) {
  const double scale = expected < 0 ? -expected : expected;
  EXPECT_NEAR(stored, expected, 2e-5 * (scale > 1e-3 ? scale : 1e-3)) << what;
}

} // namespace envelope_test

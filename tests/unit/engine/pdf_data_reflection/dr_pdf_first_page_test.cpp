// The first page of the data-reflection report: the marks of the used
// constructions and glazings, the title block, the project tables, the
// summary of objects, the services and the two lists, read back with
// pdftotext from the report of small generated buildings.
#include <algorithm>
#include <string>
#include <unistd.h>
#include <vector>

#include "dr_building.h"
#include "library/zuld5.h"
#include "pdf_content.h"
#include "records/code_ids.h"

#include <gtest/gtest.h>

namespace {

using namespace dr_building;

// Page regions (left, top, width, height in points).
struct Area {
  double left, top, width, height;
};
constexpr Area kTitle{25, 818, 1142, 66};
constexpr Area kGeneral{25, 704, 376, 176};
constexpr Area kAssessor{408, 704, 376, 160};
constexpr Area kAnalysis{791, 587, 376, 64};
constexpr Area kSummary{25, 406, 300, 208};
constexpr Area kServices{25, 161, 300, 64};
constexpr Area kConstructionList{332, 509, 414, 484};
constexpr Area kGlazingList{753, 509, 414, 354};
constexpr Area kNotes{753, 146, 414, 121};

class DrFirstPage : public ReportFixture {
protected:
  std::string In(const Area &a) const { return Region(a.left, a.top, a.width, a.height); }

  // The text object that follows the one showing the label on page 1.
  std::string TextAfter(const std::string &label) const {
    const auto texts = pdf_content::Parse(pdf_tools::ContentText(Pdf(), 1)).texts;
    for (std::size_t i = 0; i + 1 < texts.size(); ++i)
      if (texts[i].text == label)
        return texts[i + 1].text;
    ADD_FAILURE() << "no text " << label;
    return std::string();
  }

  // The texts shown between two labels' text objects on page 1, joined.
  std::string TextsBetween(const std::string &first, const std::string &last) const {
    const auto texts = pdf_content::Parse(pdf_tools::ContentText(Pdf(), 1)).texts;
    std::string joined;
    bool inside = false;
    for (const auto &text : texts) {
      if (text.text == last && inside)
        return joined;
      if (inside)
        joined += text.text;
      if (text.text == first)
        inside = true;
    }
    ADD_FAILURE() << "no texts between " << first << " and " << last;
    return joined;
  }
};

TEST_F(DrFirstPage, SummaryCountsAndAreas) {
  const struct Case {
    const char *what;
    Input input;
    std::vector<std::vector<std::string>> rows;
  } cases[] = {
      // Wall 10 x 2 in a zone of 100 x 3: 60; the door 2 x 2 in that wall: 24; the window
      // 2 x 1 in it: 12; the zone 300.
      {"multipliers",
       [] {
         Input in = Building();
         Construction(in, "Door construction");
         in.Set("Zone 1", "MULTIPLIER", "3").Set("Wall 1", "MULTIPLIER", "2");
         Door(in, "Door 1", "Door construction", "2", "2");
         return in;
       }(),
       {{"Envelope/Door constructions", "2", "-"},
        {"Window/Rooflight constructions", "1", "-"},
        {"HVAC systems", "1", "-"},
        {"Zones", "1", "300"},
        {"Envelopes", "1", "60"},
        {"Doors", "1", "24"},
        {"Windows/Rooflights", "1", "12"}}},
      // No system: no zones, no geometry, nothing used.
      {"no HVAC",
       [] {
         Input in = Project();
         Construction(in, "Wall construction");
         Glazing(in, "Clear glass");
         return in;
       }(),
       {{"Envelope/Door constructions", "0", "-"},
        {"Window/Rooflight constructions", "0", "-"},
        {"HVAC systems", "0", "-"},
        {"Zones", "0", "0"},
        {"Envelopes", "0", "0"},
        {"Doors", "0", "0"},
        {"Windows/Rooflights", "0", "0"}}},
      // The generator that is not activated adds neither itself nor its two solar systems
      // (5 m2 each); the active one's system adds 6 x 2; the photovoltaic array 20 x 2.
      {"hot water and renewables",
       [] {
         Input in = Building();
         in.Add("Off", "DHW-GENERATOR", {"ACTIVATED = NO"});
         in.Add("Off solar 1", "SES", {"AREA = 5"});
         in.Add("Off solar 2", "SES", {"AREA = 5"});
         in.Add("On", "DHW-GENERATOR", {"ACTIVATED = YES"});
         in.Add("On solar", "SES", {"AREA = 6", "MULTIPLIER = 2"});
         in.Add("Array", "PVS", {"AREA = 20", "MULTIPLIER = 2"});
         in.Add("Turbine", "WIND-GENERATOR", {"AREA = 3"});
         return in;
       }(),
       {{"HW systems", "1", "-"},
        {"SE systems", "1", "12"},
        {"PV systems", "1", "40"},
        {"Wind generators", "1", "-"},
        {"CHP generators", "0", "-"}}},
      // 50000 m2 x 50 is two and a half million, in a zone of 125000 m2 that holds it;
      // the window 2 x 50.
      {"large area",
       [] {
         Input in = Building();
         in.Set("Zone 1", "AREA", "125000");
         in.Set("Wall 1", "AREA", "50000").Set("Wall 1", "MULTIPLIER", "50");
         return in;
       }(),
       {{"Envelopes", "1", "2.5e+006"}, {"Windows/Rooflights", "1", "100"}}},
  };
  for (const Case &c : cases) {
    Read(c.input);
    Report();
    const std::string text = In(kSummary);
    for (const auto &row : c.rows)
      EXPECT_TRUE(HasLine(text, row)) << c.what << ": " << row[0] << "\n" << text;
  }
}

// A building whose walls use n constructions "C01" to "Cnn" and whose windows
// use m glazings "G01" to "Gmm"; one construction and one glazing are unused.
Input Used(int n, int m) {
  Input in = Project();
  const auto name = [](char kind, int k) {
    return std::string(1, kind) + (k < 10 ? "0" : "") + std::to_string(k);
  };
  for (int k = 1; k <= n; ++k)
    Construction(in, name('C', k));
  Construction(in, "Unused construction");
  for (int k = 1; k <= m; ++k)
    Glazing(in, name('G', k));
  Glazing(in, "Unused glazing");
  System(in, "System");
  Zone(in, "Zone 1");
  for (int k = 1; k <= std::max(n, m); ++k) {
    Wall(in, name('W', k), name('C', std::min(k, n)));
    if (k <= m)
      Window(in, "Window " + name('G', k), name('G', k));
  }
  return in;
}

bool Shows(const std::string &text, const std::string &part) {
  return text.find(part) != std::string::npos;
}

TEST_F(DrFirstPage, ListsShowTheFirstUsedObjectsAndANoteForTheRest) {
  const std::string constructionNote =
      "There are 1 more constructions in this project which could not be displayed";
  const std::string glazingNote =
      "There are 1 more glazings in this project which could not be displayed";
  const struct {
    int constructions, glazings;
    const char *lastShown, *firstLeftOut;
    const char *lastGlazing, *firstGlazingLeftOut;
    bool constructionNote, glazingNote;
  } cases[] = {
      {27, 20, "C27", "C28", "G20", "G21", false, false},
      {28, 21, "C27", "C28", "G20", "G21", true, true},
      {1, 1, "C01", "C02", "G01", "G02", false, false},
  };
  for (const auto &c : cases) {
    Read(Used(c.constructions, c.glazings));
    Report();
    const std::string constructions = In(kConstructionList);
    const std::string glazings = In(kGlazingList);
    const std::string notes = In(kNotes);
    const std::string all = PageText();
    EXPECT_TRUE(HasLine(constructions, {c.lastShown, "0.3", "YES", "80", "NO"}))
        << c.constructions << "\n"
        << constructions;
    EXPECT_FALSE(Shows(constructions, c.firstLeftOut)) << c.constructions;
    EXPECT_FALSE(Shows(constructions, "Unused")) << c.constructions;
    EXPECT_TRUE(HasLine(glazings, {c.lastGlazing, "1.6", "0.4", "0.7"})) << glazings;
    EXPECT_FALSE(Shows(glazings, c.firstGlazingLeftOut)) << c.glazings;
    EXPECT_EQ(Shows(all, constructionNote), c.constructionNote) << c.constructions;
    // The glazing note stands inside the notes box, readable.
    EXPECT_EQ(Shows(notes, glazingNote), c.glazingNote) << c.glazings << "\n" << notes;
    EXPECT_TRUE(Shows(all, "Envelope/Door constructions"));
    EXPECT_TRUE(HasLine(In(kSummary),
                        {"Envelope/Door constructions", std::to_string(c.constructions), "-"}));
  }
}

TEST_F(DrFirstPage, NoUsedConstructionDrawsNoConstructionSection) {
  Input in = Project();
  Construction(in, "Wall construction");
  Glazing(in, "Clear glass");
  Read(in);
  Report();
  const std::string text = In(kConstructionList);
  EXPECT_FALSE(Shows(text, "Envelope/Door constructions")) << text;
  EXPECT_FALSE(Shows(text, "Metal clad")) << text;
  EXPECT_TRUE(Shows(In(kNotes), "Notes"));
}

TEST_F(DrFirstPage, NamesLoseTheirQuotesAndAreCutToFortyCharacters) {
  // Forty narrow letters, then five that must not show.
  const std::string forty(40, 'l');
  Input in = Building();
  Construction(in, forty + "WWWWW");
  Wall(in, "Wall 2", forty + "WWWWW");
  Read(in);
  Report();
  const std::string text = In(kConstructionList);
  EXPECT_TRUE(HasLine(text, {forty, "0.3", "YES", "80", "NO"})) << text;
  EXPECT_FALSE(Shows(text, "lW")) << text;
  EXPECT_FALSE(Shows(text, "\"")) << text;
}

TEST_F(DrFirstPage, MarksTheConstructionsAndGlazingsTheGeometryUses) {
  Input in = Building();
  Construction(in, "Door construction");
  Construction(in, "Unused construction");
  Construction(in, "Marked construction");
  in.Set("Marked construction", "USED-IN-GEOMETRY", "YES");
  Glazing(in, "Unused glazing");
  Door(in, "Door 1", "Door construction");
  Read(in);
  Report();
  const struct {
    const char *object;
    const char *mark;
  } cases[] = {
      {"Wall construction", "YES"},   {"Door construction", "YES"}, {"Unused construction", "NO"},
      {"Marked construction", "YES"}, {"Clear glass", "YES"},       {"Unused glazing", "NO"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Store().Vcod(ObjectNamed(c.object), "USED-IN-GEOMETRY"), c.mark) << c.object;
  // The construction marked in the input counts and shows although nothing uses it.
  EXPECT_TRUE(HasLine(In(kSummary), {"Envelope/Door constructions", "3", "-"}));
  EXPECT_TRUE(HasLine(In(kConstructionList), {"Marked construction", "0.3", "YES", "80", "NO"}));
}

TEST_F(DrFirstPage, TitleBlock) {
  const std::string name48 = "Project name of exactly forty-eight characters..";
  ASSERT_EQ(name48.size(), 48u);
  const struct {
    std::string pName, shown;
    const char *buildingArea; // "" when not given
    const char *areaShown;
  } cases[] = {
      {"\"" + name48 + "X\"", name48, "", "321"},
      {"\"" + name48 + "\"", name48, "400", "400"},
  };
  for (const auto &c : cases) {
    Input in = Building();
    in.Set("Fixture building", "P-NAME", c.pName)
        .Set("Fixture building", "BUILDING-AREA-CALC", "321");
    if (c.buildingArea[0] != '\0')
      in.Set("Fixture building", "BUILDING-AREA", c.buildingArea);
    Read(in);
    Report();
    const std::string title = In(kTitle);
    EXPECT_TRUE(Shows(title, "KORVALIE Data Reflection Report \u2014 Actual Building")) << title;
    EXPECT_TRUE(Shows(title, "Date: Thu Jan 01 10:00:00 2026")) << title;
    EXPECT_TRUE(Shows(title, std::string("Building area [m2]: ") + c.areaShown)) << title;
    // The name in its lines (a long one wraps within its cell, tested below).
    EXPECT_EQ(TextsBetween("Project name:", "Building type:"), c.shown);
    EXPECT_EQ(TextAfter("Building type:"), "Offices and Workshop businesses");
    EXPECT_EQ(TextAfter("KORVALIE Data Reflection Report \x97 Actual Building"), "Date:");
    // The General table shows BUILDING-AREA as the store holds it, and says
    // when it was not given.
    EXPECT_TRUE(HasLine(
        In(kGeneral), {"Building area [m2]", c.buildingArea[0] ? c.buildingArea : "Not provided"}))
        << In(kGeneral);
  }
}

// A project name too wide for its cell (from its label to "Building type:"
// at x 426) wraps within the name band (y 752 to 774 points up): 120
// characters with blanks show their first 48, 48 wide letters without a
// blank break inside the word. No word meets another or the label.
TEST_F(DrFirstPage, ALongProjectNameWrapsWithinItsCell) {
  const std::string long120 =
      "Ballyvolane North Regional Community and Enterprise Centre, Phase Two Extension and "
      "Refurbishment of the Existing Halls.";
  ASSERT_EQ(long120.size(), 120u);
  const std::string wide(48, 'W');
  constexpr double kPageHeight = 841.89;
  for (const std::string &name : {long120, wide}) {
    SCOPED_TRACE(name);
    Input in = Building();
    in.Set("Fixture building", "P-NAME", "\"" + name + "\"");
    Read(in);
    Report();
    const std::string shown = name.substr(0, 48);
    EXPECT_EQ(TextsBetween("Project name:", "Building type:").find(shown.substr(0, 20)), 0u);
    std::string joined, expected;
    for (const char ch : shown)
      if (ch != ' ')
        expected += ch;
    const std::vector<pdf_tools::WordBox> words = pdf_tools::Words(Pdf(), 1);
    std::vector<pdf_tools::WordBox> band;
    for (const pdf_tools::WordBox &w : words)
      if (w.yMax > kPageHeight - 774 && w.yMin < kPageHeight - 752)
        band.push_back(w);
    bool typeLabel = false;
    for (const pdf_tools::WordBox &w : band) {
      EXPECT_GE(w.yMin, kPageHeight - 774) << w.text;
      EXPECT_LE(w.yMax, kPageHeight - 752) << w.text;
      typeLabel = typeLabel || w.text == "type:";
      if (w.xMin < 426 && w.text != "Project" && w.text != "name:") {
        EXPECT_LE(w.xMax, 426) << w.text;
        joined += w.text;
      }
      for (const pdf_tools::WordBox &other : band) {
        if (&other != &w) {
          EXPECT_FALSE(pdf_tools::Overlap(w, other)) << w.text << " meets " << other.text;
        }
      }
    }
    EXPECT_TRUE(typeLabel);
    EXPECT_EQ(joined, expected);
  }
}

TEST_F(DrFirstPage, ProjectTablesFollowTheRunType) {
  const struct {
    const char *epcType;
    const char *complexity, *number, *scheme, *employer, *employerAddress, *stage;
  } cases[] = {
      {"NONE", "-", "-", "-", "-", "-", "-"},
      {"CERTIFICATE", "Level 3", "R-77", "\"Scheme A\"", "Employer Ltd", "4 Employer Way",
       "EXISTING"},
      {"DRAFT", "Level 3", "R-77", "\"Scheme A\"", "Employer Ltd", "4 Employer Way", "-"},
  };
  for (const auto &c : cases) {
    Input in = Building();
    in.Set("Checks", "EPC-TYPE", c.epcType);
    const struct {
      const char *keyword, *value;
    } general[] = {
        {"B-ADDRESS-0", "\"1 Main Street\""},    {"B-COUNTY", "\"Co. Cork\""},
        {"B-POSTCODE", "\"T12 AB34\""},          {"C-NAME", "\"Ann Assessor\""},
        {"C-ADDRESS", "\"2 Assessor Road\""},    {"C-COUNTY", "\"Co. Kerry\""},
        {"C-REG-NUMBER-IR", "\"R-77\""},         {"C-ACCRED-SCHEME", "\"Scheme A\""},
        {"C-EMP-TRAD-NAME", "\"Employer Ltd\""}, {"C-EMP-TRAD-ADDRESS", "\"4 Employer Way\""},
    };
    for (const auto &g : general)
      in.Set("Fixture building", g.keyword, g.value);
    Read(in);
    Report();
    const std::string building = In(kGeneral);
    EXPECT_TRUE(HasLine(building, {"Building address", "1 Main Street"})) << building;
    EXPECT_TRUE(HasLine(building, {"Co. Cork"})) << building;
    EXPECT_TRUE(HasLine(building, {"T12 AB34"})) << building;
    EXPECT_TRUE(HasLine(building, {"Weather", "DUB"})) << building;
    EXPECT_TRUE(HasLine(building, {"Special conservation status", "-"})) << building;
    EXPECT_TRUE(HasLine(building, {"Project complexity", c.complexity})) << building;

    const std::string assessor = In(kAssessor);
    EXPECT_TRUE(HasLine(assessor, {"Name", "Ann Assessor"})) << assessor;
    EXPECT_TRUE(HasLine(assessor, {"Address", "2 Assessor Road"})) << assessor;
    EXPECT_TRUE(HasLine(assessor, {"Co. Kerry"})) << assessor;
    EXPECT_TRUE(HasLine(assessor, {"Assessor number", c.number})) << assessor;
    EXPECT_TRUE(HasLine(assessor, {"Qualification", "-"})) << assessor;
    EXPECT_TRUE(HasLine(assessor, {"Accreditation scheme", c.scheme})) << assessor;
    // pdftotext shows the label's two blanks as one.
    EXPECT_TRUE(HasLine(assessor, {"Employer name", c.employer})) << assessor;
    EXPECT_TRUE(HasLine(assessor, {"Employer address", c.employerAddress})) << assessor;

    const std::string analysis = In(kAnalysis);
    EXPECT_TRUE(HasLine(analysis, {"Compliance checked with", "NONE"})) << analysis;
    EXPECT_TRUE(HasLine(analysis, {"Asset rating", c.epcType})) << analysis;
    EXPECT_TRUE(HasLine(analysis, {"Stage", c.stage})) << analysis;
    EXPECT_TRUE(HasLine(analysis, {"Shell & core building", "-"})) << analysis;
  }
}

TEST_F(DrFirstPage, ServicesShowSubMeteringBelowAFactorOfOne) {
  const struct {
    const char *metering, *shown;
  } cases[] = {{"1", "NO"}, {"0.95", "YES"}, {"0", "YES"}};
  for (const auto &c : cases) {
    Input in = Building();
    in.Set("Fixture building", "LIGHT-METERING", c.metering)
        .Set("Fixture building", "DH-CO2F", "0.25");
    Read(in);
    Report();
    const std::string text = In(kServices);
    EXPECT_TRUE(HasLine(text, {"Submetering and M&T for lighting systems", c.shown}))
        << c.metering << "\n"
        << text;
    EXPECT_TRUE(HasLine(text, {"Emission factor for district heating [kgCO2/kWh]", "0.25"}))
        << text;
  }
}

// The example building: every construction and glazing that it holds is used.
TEST_F(DrFirstPage, TheExampleBuildingsConstructionsAndGlazingsAreMarked) {
  test_files::WriteFile(input, test_files::ReadFile(KORVAL_SOURCE_DIR "/examples/building1.inp"));
  owned = std::make_unique<PROJECT>();
  owned->Init(kInstall + "csv/korvalie.csv", input, 1, defaults, tables, activity, unloaded, guide,
              "NORMAL");
  const char *objects[] = {"External wall", "Flat roof", "Ground floor", "Entrance door",
                           "Double glazing"};
  for (const char *object : objects)
    EXPECT_EQ(Store().Vcod(ObjectNamed(object), "USED-IN-GEOMETRY"), "NO") << object;
  Report();
  for (const char *object : objects)
    EXPECT_EQ(Store().Vcod(ObjectNamed(object), "USED-IN-GEOMETRY"), "YES") << object;
  EXPECT_TRUE(HasLine(In(kSummary), {"Envelope/Door constructions", "4", "-"}));
  EXPECT_TRUE(HasLine(In(kSummary), {"Window/Rooflight constructions", "1", "-"}));
}

// Definitions whose constructions have no word "YES" for the mark: the
// update fails, the store reports it and the glazing is marked all the same.
TEST_F(DrFirstPage, AFailedMarkIsReportedAndTheMarkingGoesOn) {
  std::string definitions = test_files::ReadFile(KORVAL_SOURCE_DIR "/data/csv/korvalie.csv");
  const std::size_t mark = definitions.find("41001,USED-IN-GEOMETRY");
  ASSERT_NE(mark, std::string::npos);
  const std::size_t yes = definitions.find("W,3,1,YES,", mark);
  ASSERT_NE(yes, std::string::npos);
  definitions.replace(yes, 10, "W,3,1,USED,");
  const std::string path = input.substr(0, input.size() - 4) + ".csv";
  test_files::WriteFile(path, definitions);
  ZULD5::flibprotect(path.c_str(), SealSalt());
  test_files::WriteFile(input, Building().Text());
  owned = std::make_unique<PROJECT>();
  owned->Init(path, input, 1, defaults, tables, activity, unloaded, guide, "NORMAL");
  runlog::os.str("");
  testing::internal::CaptureStdout();
  Report();
  const std::string console = testing::internal::GetCapturedStdout();
  // The store keeps the word, with no id of its words, and lists the error.
  EXPECT_NE(Store().Vcodid(ObjectNamed("Wall construction"), "USED-IN-GEOMETRY"),
            kConstructionUsed.id);
  EXPECT_EQ(Store().Vcodid(ObjectNamed("Clear glass"), "USED-IN-GEOMETRY"), kGlassUsed.id);
  EXPECT_TRUE(Shows(test_files::ReadFile(input.substr(0, input.size() - 4) + ".err"),
                    "Code unknown [objeto]-[USED-IN-GEOMETRY] info: YES"));
  EXPECT_TRUE(Shows(console, "USED-IN-GEOMETRY")) << console;
  EXPECT_TRUE(HasLine(In(kSummary), {"Envelope/Door constructions", "0", "-"}));
  EXPECT_TRUE(HasLine(In(kSummary), {"Window/Rooflight constructions", "1", "-"}));
}

// A reference that names no construction or glazing of the store: set in the
// store after reading, as the reader itself refuses unknown names.
TEST_F(DrFirstPage, AReferenceToNoObjectOfItsKindStops) {
  const struct {
    const char *object, *keyword;
    int refid;
    const char *message;
  } cases[] = {
      {"Wall 1", "CONSTRUCTION", -1, "CONSTRUCTION names no construction of the input"},
      {"Wall 1", "CONSTRUCTION", 0, "CONSTRUCTION names no construction of the input"},
      {"Window 1", "GLASS", 100000, "GLASS names no glazing of the input"},
  };
  for (const auto &c : cases) {
    Read(Building());
    BObject &object = Store().ObjectAt(ObjectNamed(c.object));
    object.keys.find(std::string(c.keyword))->second.SetRefId(c.refid);
    EXPECT_EXIT(
        {
          dup2(STDERR_FILENO, STDOUT_FILENO);
          Report();
        },
        testing::ExitedWithCode(1), std::string("\\[\"?") + c.object + "\"?\\] " + c.message)
        << c.object << " " << c.refid;
  }
}

} // namespace

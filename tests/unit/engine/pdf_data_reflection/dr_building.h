#pragma once
// Input texts for the data-reflection tests: a small building whose objects
// a test adds to, changes or leaves out, read into a project with the sample
// installation, and the report it writes read back with pdftotext.
#include <initializer_list>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

// The engine's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "common/runlog.h"
#include "library/settings.h"
#include "pdf_tools.h"
#include "platform/clock.h"
#include "project/PROJECT.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace dr_building {

struct Object {
  std::string name; // without quotes
  std::string classword;
  std::vector<std::string> lines; // "KEYWORD = value"
};

// An input file as a list of objects in input order.
class Input {
public:
  Input &Add(const std::string &name, const std::string &classword,
             std::initializer_list<std::string> lines = {}) {
    objects_.push_back({name, classword, lines});
    return *this;
  }

  // Sets the keyword of the named object, replacing a line it already has.
  Input &Set(const std::string &name, const std::string &keyword, const std::string &value) {
    for (Object &object : objects_) {
      if (object.name != name)
        continue;
      for (std::string &line : object.lines)
        if (line.rfind(keyword + " = ", 0) == 0) {
          line = keyword + " = " + value;
          return *this;
        }
      object.lines.push_back(keyword + " = " + value);
      return *this;
    }
    ADD_FAILURE() << "no object " << name;
    return *this;
  }

  // Leaves out the named object.
  Input &Remove(const std::string &name) {
    for (auto it = objects_.begin(); it != objects_.end(); ++it)
      if (it->name == name) {
        objects_.erase(it);
        return *this;
      }
    ADD_FAILURE() << "no object " << name;
    return *this;
  }

  std::string Text() const {
    std::string text;
    for (const Object &object : objects_) {
      text += "\"" + object.name + "\" = " + object.classword + "\n";
      for (const std::string &line : object.lines)
        text += "   " + line + "\n";
      text += "   ..\n";
    }
    return text;
  }

private:
  std::vector<Object> objects_;
};

inline Input &Construction(Input &in, const std::string &name) {
  return in.Add(name, "CONSTRUCTION", {"U-VALUE = 0.3", "CM = ( 60, 80 )"});
}

inline Input &Glazing(Input &in, const std::string &name) {
  return in.Add(name, "GLASS", {"LIG-SOL-TRANS = 0.7", "TOT-SOL-TRANS = 0.4", "U-VALUE = 1.6"});
}

inline Input &System(Input &in, const std::string &name) {
  return in.Add(name, "HVAC-SYSTEM",
                {"TYPE = Central heating using water: radiators", "HEAT-SOURCE = LTHW boiler",
                 "FUEL-TYPE = Natural Gas", "HEAT-SSEFF = 0.89", "HEAT-GEN-SEFF = 0.91",
                 "COOL-SSEER = 0"});
}

inline Input &Zone(Input &in, const std::string &name, const std::string &area = "100",
                   const std::string &multiplier = "1") {
  return in.Add(name, "ZONE",
                {"AREA = " + area, "MULTIPLIER = " + multiplier, "HEIGHT = 3", "ACTIVITY = 1"});
}

inline Input &Wall(Input &in, const std::string &name, const std::string &construction,
                   const std::string &area = "10", const std::string &multiplier = "1") {
  return in.Add(name, "WALL",
                {"CONSTRUCTION = \"" + construction + "\"", "TYPE = EXTERNAL", "AREA = " + area,
                 "MULTIPLIER = " + multiplier, "ORIENTATION = South", "PITCH = 90"});
}

inline Input &Window(Input &in, const std::string &name, const std::string &glazing,
                     const std::string &area = "2", const std::string &multiplier = "1") {
  return in.Add(name, "WINDOW",
                {"GLASS = \"" + glazing + "\"", "AREA = " + area, "MULTIPLIER = " + multiplier});
}

inline Input &Door(Input &in, const std::string &name, const std::string &construction,
                   const std::string &area = "2", const std::string &multiplier = "1") {
  return in.Add(name, "DOOR",
                {"CONSTRUCTION = \"" + construction + "\"", "TYPE = Personnel Doors",
                 "AREA = " + area, "MULTIPLIER = " + multiplier});
}

// A thermal bridge of the wall, window or door before it (classword
// WALL-TM-BRIDGE, WINDOW-TM-BRIDGE or DOOR-TM-BRIDGE).
inline Input &Bridge(Input &in, const std::string &name, const std::string &classword) {
  return in.Add(name, classword, {"L = 5", "PSI = 0.1"});
}

// The project objects and no geometry.
inline Input Project() {
  Input in;
  in.Add("Fixture building", "GENERAL",
         {"INTERFACE-VERSION = \"1.0\"", "P-NAME = \"Fixture building\"",
          "B-TYPE = OFFICES-WORKSHOPS", "WEATHER = DUB", "BUILD-ORIENTATION = 0"});
  in.Add("Checks", "COMPLIANCE", {"EPC-TYPE = CERTIFICATE", "BR-TYPE = NONE"});
  return in;
}

// The project objects, one construction and one glazing, and one system
// serving one zone (AREA 100) with a wall (AREA 10) holding a window (AREA 2).
inline Input Building() {
  Input in = Project();
  Construction(in, "Wall construction");
  Glazing(in, "Clear glass");
  System(in, "System");
  Zone(in, "Zone 1");
  Wall(in, "Wall 1", "Wall construction");
  Window(in, "Window 1", "Clear glass");
  return in;
}

// The project objects, one construction and one glazing, and one system
// serving "Zone 1" with walls "Wall 1" to "Wall n"; window j (from 0) and
// door j go to wall j mod n, each named by its number from 1.
inline Input Envelope(int walls, int windows, int doors) {
  Input in = Project();
  Construction(in, "Wall construction");
  Glazing(in, "Clear glass");
  System(in, "System");
  Zone(in, "Zone 1");
  for (int w = 0; w < walls; ++w) {
    Wall(in, "Wall " + std::to_string(w + 1), "Wall construction");
    for (int j = w; j < windows; j += walls)
      Window(in, "Window " + std::to_string(j + 1), "Clear glass");
    for (int j = w; j < doors; j += walls)
      Door(in, "Door " + std::to_string(j + 1), "Wall construction");
  }
  return in;
}

inline const std::string kInstall = std::string(KORVAL_BINARY_DIR) + "/install/";

// Thu Jan 01 10:00:00 2026 in UTC (the tests run with TZ=UTC).
constexpr std::time_t kClock = 1767261600;

// Reads an input into a project with the sample installation and writes its
// data-reflection report beside the input.
class ReportFixture : public ::testing::Test {
protected:
  void SetUp() override {
    runlog::os.str("");
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string dir = std::string(KORVAL_BINARY_DIR) + "/dr_pdf_tests";
    ::mkdir(dir.c_str(), 0755);
    input = dir + "/" + info->test_suite_name() + "." + info->name() + ".inp";
    SetFileLog(input.substr(0, input.size() - 4) + ".log");
    LoadSettingsFile(KORVAL_SOURCE_DIR "/data/settings.ini");
    defaults.Init(kInstall + "LUMBALib/LUMBAIElibraryDef.lib", 1);
    tables.Init(kInstall + "LUMBALib/LUMBAIElibraryTab.lib", 1);
    activity.Init(kInstall + "LUMBALib/ACTlibraryTab.lib", 1);
    SetFixedClock(kClock);
  }
  void TearDown() override { ClearFixedClock(); }

  // A fresh project from the input.
  void Read(const Input &in) {
    test_files::WriteFile(input, in.Text());
    owned = std::make_unique<PROJECT>();
    PROJECT &project = *owned;
    project.Init(kInstall + "csv/korvalie.csv", input, 1, defaults, tables, activity, unloaded,
                 guide, "NORMAL");
  }

  // Writes the report; its path.
  std::string Report() {
    owned->PDF_DataReflection(input, defaults, tables);
    return Pdf();
  }

  std::string Pdf() const { return input.substr(0, input.size() - 4) + "_dr.pdf"; }

  // The text of page 1 inside the rectangle (points, y up from the page's
  // lower edge: left, top, width, height), in its layout.
  std::string Region(double left, double top, double width, double height) const {
    constexpr double kPageHeight = 841.89;
    return pdf_tools::RunTool("pdftotext -f 1 -l 1 -layout -x " + std::to_string(int(left)) +
                              " -y " + std::to_string(int(kPageHeight - top)) + " -W " +
                              std::to_string(int(width)) + " -H " + std::to_string(int(height)) +
                              " " + pdf_tools::Quoted(Pdf()) + " -")
        .output;
  }

  std::string PageText() const {
    return pdf_tools::RunTool("pdftotext -f 1 -l 1 -layout " + pdf_tools::Quoted(Pdf()) + " -")
        .output;
  }

  RUVO &Store() { return owned->ruvo; }

  // Sets the keywords of the named object in the store, after the input's
  // set-up, so that the cells see exactly these texts.
  int With(const std::string &name,
           const std::vector<std::pair<std::string, std::string>> &values) {
    const int object = ObjectNamed(name);
    for (const auto &[keyword, text] : values)
      Store().ModKey(object, keyword, text);
    return object;
  }

  int ObjectNamed(const std::string &name) const {
    const RUVO &ruvo = owned->ruvo;
    for (std::size_t i = 0; i < ruvo.objects.size(); ++i)
      if (ruvo.objects[i].name == name || ruvo.objects[i].name == "\"" + name + "\"")
        return static_cast<int>(i);
    ADD_FAILURE() << "no object " << name;
    return 0;
  }

  PROJECTDefaults defaults, unloaded;
  PROJECTTables tables, activity, guide;
  std::unique_ptr<PROJECT> owned;
  std::string input;
};

// The words of a layout line, joined by one blank each.
inline std::string Words(const std::string &line) {
  std::string words;
  std::size_t at = line.find_first_not_of(' ');
  while (at != std::string::npos) {
    const std::size_t end = line.find(' ', at);
    words +=
        (words.empty() ? "" : " ") + line.substr(at, end == std::string::npos ? end : end - at);
    at = end == std::string::npos ? end : line.find_first_not_of(' ', end);
  }
  return words;
}

// True when a line of the layout text holds these cells and nothing else
// (pdftotext may set a cell one blank after a long label).
inline bool HasLine(const std::string &text, const std::vector<std::string> &cells) {
  std::string want;
  for (const std::string &cell : cells)
    want += (want.empty() ? "" : " ") + Words(cell);
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    if (Words(text.substr(start, end == std::string::npos ? end : end - start)) == want)
      return true;
    if (end == std::string::npos)
      break;
    start = end + 1;
  }
  return false;
}

} // namespace dr_building

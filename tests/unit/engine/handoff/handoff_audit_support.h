#pragma once
// Stores for the audit and compliance-file builders, read on the sample
// definitions without a calculation: the results the builders hand on are
// set as the calculation would leave them, so every expected value follows
// from the values set here.
#include <string>
#include <utility>
#include <vector>

#include "envelope_test_support.h"

namespace handoff_audit_test {

using project_test::Object;

using Values = std::vector<std::pair<std::string, std::string>>;

// The GENERAL and COMPLIANCE objects, then the given objects.
inline std::string Building(const std::string &epcType, const std::string &objects) {
  return Object("Project", "GENERAL",
                "   INTERFACE-VERSION = \"1.0\"\n   B-TYPE = OFFICES-WORKSHOPS\n") +
         Object("Checks", "COMPLIANCE", "   EPC-TYPE = " + epcType + "\n   BR-TYPE = NONE\n") +
         Object("Wall 0.21", "CONSTRUCTION", "   U-VALUE = 0.21\n   CM = ( 60, 60 )\n") + objects;
}

inline std::string System(const std::string &name, const std::string &type) {
  return Object(name, "HVAC-SYSTEM", "   TYPE = " + type + "\n");
}

inline std::string Zone(const std::string &name, const std::string &keywords) {
  return Object(name, "ZONE", keywords);
}

inline std::string Surface(const std::string &name, const std::string &type, double area,
                           double multiplier, const std::string &kind = "Wall") {
  return Object(name, "WALL",
                "   CONSTRUCTION = \"Wall 0.21\"\n   TYPE = " + type + "\n   TYPE-ENV = " + kind +
                    "\n   AREA = " + NumberText(area) +
                    "\n   MULTIPLIER = " + NumberText(multiplier) + "\n");
}

inline int IndexOf(const RUVO &store, const std::string &name) {
  for (std::size_t i = 0; i < store.objects.size(); ++i)
    if (store.objects[i].name == name)
      return static_cast<int>(i);
  ADD_FAILURE() << "no object " << name;
  return 0;
}

inline void Set(RUVO &store, const std::string &name, const Values &values) {
  const int object = IndexOf(store, name);
  for (const auto &[keyword, value] : values)
    store.ModKey(object, keyword, value);
}

// The lines of a text, without their LF.
inline std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// The keyword line of an object, "" when absent: the object starts at the
// head line holding `head`.
inline std::string LineIn(const std::string &text, const std::string &head,
                          const std::string &keyword) {
  const std::vector<std::string> lines = Lines(text);
  bool inside = false;
  for (const std::string &line : lines) {
    if (line.rfind("\"", 0) == 0)
      inside = line == head;
    else if (inside && line.rfind("  " + keyword + " ", 0) == 0)
      return line;
  }
  return std::string();
}

// A keyword line padded to the width.
inline std::string Line(const std::string &keyword, std::size_t width, const std::string &value) {
  return "  " + keyword + std::string(width - keyword.size(), ' ') + "= " + value;
}

// The text read back through the store's reader under the test definitions
// of the receivers' classes, from a file of the running test's own.
inline void ReadBack(RUVO &store, const std::string &text) {
  const std::string file = project_test::CurrentTestFile("_readback.inp");
  project_test::WriteFile(file, text);
  store.Init(file, std::string(KORVAL_SOURCE_DIR) + "/tests/fixtures/handoff_audit/receivers.csv");
}

// Every finding of a store as one text: empty when there is none.
inline std::string Findings(const RUVO &store) {
  std::string text;
  for (const auto &e : store.errors.errors)
    text += "error " + std::to_string(e.code) + " " + e.message + " " + e.subject + "\n";
  for (const auto &w : store.errors.warnings)
    text += "warning " + std::to_string(w.code) + " " + w.message + " " + w.subject + "\n";
  for (const auto &w : store.errors.cwarnings)
    text += "cwarning " + std::to_string(w.code) + " " + w.message + " " + w.subject + "\n";
  return text;
}

} // namespace handoff_audit_test

// The REC-PROJECT object and the RECOMMENDATION objects of the certificate
// program's input file: the whole-building ratings, one object per selected
// recommendation code list, one per recommendation in the assessor's words.
#include <deque>
#include <string>

#include "common/fatal.h"
#include "common/truncint.h"
#include "handoff_object.h"
#include "project/PROJECT.h"
#include "store/sentinels.h"

namespace {

constexpr int kLastStatedId = 3; // rating code ids above it are not stated
constexpr int kNotStatedId = 4;  // the "not stated" word of an assessor's rating
constexpr int kStatusExcludedByAssessor = 1;
constexpr int kStatusNotProposed = 2;
constexpr int kStatusIncludedByAssessor = 3;
constexpr std::size_t kAssessorListSize = 6;

// The ratings and shares on the REC-PROJECT object, in their order; true for
// a rating (a code word), false for a share (a number).
constexpr struct {
  const char *keyword;
  bool rating;
} kProjectLines[] = {
    {"PERF-DHW-ENERGY", true},         {"PERF-DHW-CO2", true},
    {"PERF-DHW-SYSTEM-ENERGY", true},  {"PERF-DHW-SYSTEM-CO2", true},
    {"DHW-PERCENT-CO2", false},        {"PERF-HEAT-ENERGY", true},
    {"PERF-HEAT-CO2", true},           {"PERF-HEAT-SYSTEM-ENERGY", true},
    {"PERF-HEAT-SYSTEM-CO2", true},    {"HEAT-PERCENT-CO2", false},
    {"PERF-COOL-ENERGY", true},        {"PERF-COOL-CO2", true},
    {"PERF-COOL-SYSTEM-ENERGY", true}, {"PERF-COOL-SYSTEM-CO2", true},
    {"COOL-PERCENT-CO2", false},       {"PERF-LIGHT-SYSTEM-ENERGY", true},
    {"PERF-LIGHT-SYSTEM-CO2", true},   {"LIGHT-PERCENT-CO2", false},
    {"PERF-AUX-SYSTEM-ENERGY", true},  {"PERF-AUX-SYSTEM-CO2", true},
    {"AUX-PERCENT-CO2", false},        {"CHP-PERCENT-CO2", false},
};

const char *SourceWord(const int status) {
  switch (status) {
  case kStatusExcludedByAssessor:
    return "USER-OUT";
  case kStatusNotProposed:
    return "CALC-OUT";
  case kStatusIncludedByAssessor:
    return "USER-IN";
  default:
    return "CALC-IN";
  }
}

// Impact code 2 MEDIUM, 3 LOW, any other HIGH.
const char *ImpactWord(const int code) { return code == 2 ? "MEDIUM" : code == 3 ? "LOW" : "HIGH"; }

// Grade 2 FAIR, 3 POOR, any other GOOD.
const char *GradeWord(const int code) { return code == 2 ? "FAIR" : code == 3 ? "POOR" : "GOOD"; }

// "USER" when the assessor stated the rating (code id at most 3), else "CALC".
const char *RatingSource(const RUVO &store, const int entry, const char *keyword) {
  return store.Vcodid(entry, keyword) <= kLastStatedId ? "USER" : "CALC";
}

bool FromAssessor(const int status) {
  return status == kStatusExcludedByAssessor || status == kStatusIncludedByAssessor;
}

// A list worth an object: more than four numbers, and proposed or stated.
bool Selected(const std::deque<double> &list) {
  return list.size() > 4 && list[0] != kStatusNotProposed;
}

// An assessor's list must name its REC-USER object in a sixth number; lists
// can come from the input, so a short one or a wrong index stops the run,
// naming the object and the code.
void CheckAssessorList(const RUVO &store, const std::deque<double> &list, const std::string &owner,
                       const std::string &code) {
  if (!FromAssessor(TruncateToInt(list[0])))
    return;
  const std::string where = "\nERROR: [" + owner + "] " + code;
  if (list.size() < kAssessorListSize)
    FatalStop(where + ": an assessor's recommendation list needs six numbers\n", true);
  const int entry = TruncateToInt(list[5]);
  if (entry < 0 || static_cast<std::size_t>(entry) >= store.objects.size() ||
      store.objects[static_cast<std::size_t>(entry)].classname != "REC-USER")
    FatalStop(where + ": its sixth number " + std::to_string(entry) + " is no REC-USER object\n",
              true);
}

// One key table's selected lists on one object: each an object with its
// category, code and shared lines; per-system lists also name the system.
std::string CodeListObjects(PROJECT &project, PROJECTDefaults &defaults, PROJECTTables &tables,
                            RUVO &store, const char *table, const int object, const char *prefix,
                            const bool perSystem) {
  std::string text;
  const std::string &owner = store.ObjectAt(object).name;
  const int rows = tables.nRows(table);
  for (int r = 1; r <= rows; ++r) {
    const std::string code = tables.TValue(table, r, 1);
    const std::deque<double> list = store.Vlnum(object, code);
    if (!Selected(list))
      continue;
    CheckAssessorList(store, list, owner, code);
    HandoffObject out(HandoffFile::Certificate, prefix + code, "RECOMMENDATION");
    out.Text("CATEGORY", tables.TValue(table, r, 2));
    out.Text("CODE", code);
    out.Lines(project.fCORE_ADV(list, defaults, tables, store));
    if (perSystem) {
      out.Text("REF-OBJECT-TYPE", store.ObjectAt(object).classname);
      out.Name("REF-OBJECT", owner);
      out.Text("REF-OBJ-IKORVAL-ID",
               std::to_string(TruncateToInt(store.Vnum(object, "IKORVAL-ID"))));
    }
    text += out.End();
  }
  return text;
}

// A project whose run kind makes no REC-PROJECT object hands on no ratings
// and no whole-building recommendations.
bool HasRecProject(const RUVO &store, const int index) {
  return index > 0 && static_cast<std::size_t>(index) < store.objects.size() &&
         store.objects[static_cast<std::size_t>(index)].classname == "REC-PROJECT";
}

} // namespace

std::string PROJECT::fINIT_ADV_PROJECT(PROJECTDefaults &, PROJECTTables &, RUVO &store) {
  if (!HasRecProject(store, recProjectIndex))
    return std::string();
  HandoffObject out(HandoffFile::Certificate, "EPC-REC-PROJECT", "REC-PROJECT");
  for (const auto &line : kProjectLines) {
    if (line.rating)
      out.Text(line.keyword, store.Vcod(recProjectIndex, line.keyword));
    else
      out.Number(line.keyword, store.Vnum(recProjectIndex, line.keyword));
  }
  return out.End();
}

std::string PROJECT::fINIT_ADV_ZUL(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store) {
  std::string text;
  if (HasRecProject(store, recProjectIndex))
    text = CodeListObjects(*this, defaults, tables, store, "tREC_Key_PROJECT", recProjectIndex,
                           "REC-", false);
  for (const HVAC &hvac : hvacs)
    text += CodeListObjects(*this, defaults, tables, store, "tREC_Key_HVAC", hvac.ObjectIndex(),
                            "REC-HVAC-", true);
  for (const DHW_GENERATOR &generator : dhwGenerators)
    text += CodeListObjects(*this, defaults, tables, store, "tREC_Key_DHW", generator.ObjectIndex(),
                            "REC-", true);
  return text;
}

std::string PROJECT::fCORE_ADV(const std::deque<double> &list, PROJECTDefaults &, PROJECTTables &,
                               RUVO &store) {
  if (list.size() < 5)
    FatalStop("\nERROR: a recommendation list of " + std::to_string(list.size()) +
                  " numbers cannot be handed on: it needs five\n",
              true);
  const int status = TruncateToInt(list[0]);
  if (FromAssessor(status))
    CheckAssessorList(store, list, "RECOMMENDATION", "list");
  // Only its keyword lines are handed back.
  HandoffObject out(HandoffFile::Certificate, "RECOMMENDATION", "RECOMMENDATION");
  out.Text("REC-SOURCE", SourceWord(status));
  out.Text("ENERGY-IMPACT", ImpactWord(TruncateToInt(list[1])));
  out.Text("CO2-IMPACT", ImpactWord(TruncateToInt(list[2])));
  if (list[3] != kMissingValue)
    out.Number("PAY-BACK-NUM", list[3]);
  out.Text("CO2-SAVE-POUND", GradeWord(TruncateToInt(list[4])));
  if (FromAssessor(status)) {
    const int entry = TruncateToInt(list[5]);
    out.Text("REC-COMMENT", HandedOnText(store.Vtext(entry, "REC-COMMENT")));
    out.Text("ENERGY-IMPACT-SC", RatingSource(store, entry, "ENERGY-IMPACT"));
    out.Text("CO2-IMPACT-SC", RatingSource(store, entry, "CO2-IMPACT"));
    out.Text("PAY-BACK-SC", store.Vcod(entry, "PAY-BACK-SC"));
    out.Text("CO2-SAVE-POUND-SC", RatingSource(store, entry, "CO2-SAVE-POUND"));
  } else {
    for (const char *keyword :
         {"ENERGY-IMPACT-SC", "CO2-IMPACT-SC", "PAY-BACK-SC", "CO2-SAVE-POUND-SC"})
      out.Text(keyword, "CALC");
  }
  return out.KeywordLines();
}

std::string PROJECT::fINIT_ADV_USER(PROJECTDefaults &, PROJECTTables &, RUVO &store) {
  std::string text;
  unsigned n = 0;
  for (const REC_USER &record : recUsers) {
    const int entry = record.ObjectIndex();
    const unsigned ordinal = n++;
    if (store.Vcod(entry, "CODE") != "USER")
      continue;
    HandoffObject out(HandoffFile::Certificate, "REC-USER-" + std::to_string(ordinal),
                      "RECOMMENDATION");
    out.Text("CATEGORY", store.Vcod(entry, "CATEGORY"));
    out.Text("CODE", "USER");
    out.Text("REC-SOURCE", "USER-IN");
    out.Text("REC-TEXT", HandedOnText(store.Vtext(entry, "REC-TEXT")));
    out.Text("REC-COMMENT", HandedOnText(store.Vtext(entry, "REC-COMMENT")));
    const auto stated = [&](const char *keyword, const char *forNotStated) {
      return store.Vcodid(entry, keyword) == kNotStatedId ? std::string(forNotStated)
                                                          : store.Vcod(entry, keyword);
    };
    out.Text("ENERGY-IMPACT", stated("ENERGY-IMPACT", "LOW"));
    out.Text("ENERGY-IMPACT-SC", "USER");
    out.Text("CO2-IMPACT", stated("CO2-IMPACT", "LOW"));
    out.Text("CO2-IMPACT-SC", "USER");
    const double payback = store.Vnum(entry, "PAY-BACK-NUM");
    if (payback != kMissingValue)
      out.Number("PAY-BACK-NUM", payback);
    out.Text("PAY-BACK", store.Vcod(entry, "PAY-BACK"));
    out.Text("PAY-BACK-SC", "USER");
    out.Text("CO2-SAVE-POUND", stated("CO2-SAVE-POUND", "POOR"));
    out.Text("CO2-SAVE-POUND-SC", "USER");
    if (store.Vcod(entry, "REF-OBJECT-TYPE") != "WHOLE-BUILDING") {
      out.Text("REF-OBJECT-TYPE", store.Vcod(entry, "REF-OBJECT-TYPE"));
      out.Name("REF-OBJECT", store.ObjectAt(RecUserReference(store, entry)).name);
    }
    text += out.End();
  }
  return text;
}

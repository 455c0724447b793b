// The ten categories of the supplementary report: heading bar, sentences
// and the boxes of their recommendations in input order.
#include <set>
#include <vector>

#include "common/auxiliar.h"
#include "common/runlog.h"
#include "pdf/markertext.h"
#include "pdf_sadv_work.h"
#include "sadv_category.h"

namespace qorgen {

namespace {

constexpr int kUserCode = 1;      // CODE id of the assessor's own recommendation
constexpr int kExcluded = 3;      // REC-SOURCE id of an excluded recommendation
constexpr int kWholeBuilding = 1; // REF-OBJECT-TYPE id of the whole building

constexpr const char *kNote1 = "(If hot water is provided by the HVAC system, then the % of CO2 "
                               "emissions includes hot water provision)";
constexpr const char *kNote2 = "(If hot water is provided by the HVAC system, then hot water "
                               "provision is included in the % of CO2 emissions due to HEATING)";

constexpr double kHeadingSize = 13; // the heading bar and the blank lines around it
constexpr double kNoneSize = 12;    // the line of a category without recommendations
constexpr double kBoxTitleSize = 10;
constexpr const char *kNoneText = "There are no recommendations for ";

enum class Kind { Share, Note1, Note2, OverallEnergy, OverallCo2, AverageEnergy, AverageCo2, Chp };

struct Sentence {
  Kind kind;
  const char *keyword;
};

struct Category {
  const char *name;
  std::vector<Sentence> sentences;
};

const std::vector<Category> &Categories() {
  static const std::vector<Category> list = {
      {"HEATING",
       {{Kind::Share, "HEAT-PERCENT-CO2"},
        {Kind::Note1, "DHW-PERCENT-CO2"},
        {Kind::OverallEnergy, "PERF-HEAT-SYSTEM-ENERGY"},
        {Kind::OverallCo2, "PERF-HEAT-SYSTEM-CO2"},
        {Kind::AverageEnergy, "PERF-HEAT-ENERGY"},
        {Kind::AverageCo2, "PERF-HEAT-CO2"}}},
      {"COOLING",
       {{Kind::Share, "COOL-PERCENT-CO2"},
        {Kind::OverallEnergy, "PERF-COOL-SYSTEM-ENERGY"},
        {Kind::OverallCo2, "PERF-COOL-SYSTEM-CO2"},
        {Kind::AverageEnergy, "PERF-COOL-ENERGY"},
        {Kind::AverageCo2, "PERF-COOL-CO2"}}},
      {"HOT-WATER",
       {{Kind::Share, "DHW-PERCENT-CO2"},
        {Kind::Note2, "DHW-PERCENT-CO2"},
        {Kind::OverallEnergy, "PERF-DHW-SYSTEM-ENERGY"},
        {Kind::OverallCo2, "PERF-DHW-SYSTEM-CO2"},
        {Kind::AverageEnergy, "PERF-DHW-ENERGY"},
        {Kind::AverageCo2, "PERF-DHW-CO2"}}},
      {"LIGHTING",
       {{Kind::Share, "LIGHT-PERCENT-CO2"},
        {Kind::OverallEnergy, "PERF-LIGHT-SYSTEM-ENERGY"},
        {Kind::OverallCo2, "PERF-LIGHT-SYSTEM-CO2"}}},
      {"RENEWABLES", {{Kind::Chp, "CHP-PERCENT-CO2"}}},
      {"OVERHEATING", {}},
      {"ENVELOPE", {}},
      {"FUEL-SWITCHING", {}},
      {"AUXILIARY",
       {{Kind::Share, "AUX-PERCENT-CO2"},
        {Kind::OverallEnergy, "PERF-AUX-SYSTEM-ENERGY"},
        {Kind::OverallCo2, "PERF-AUX-SYSTEM-CO2"}}},
      {"OTHER", {}},
  };
  return list;
}

void Write(SadvWork &work, HPDF_Font font, double size, const std::string &text) {
  work.data.Label.clear();
  work.data.Text = text;
  pHPDF_WriteNext_line(work.doc, font, size, work.data);
}

std::string Performance(const char *opening, const std::string &category, const RUVO &store, int o,
                        const char *keyword) {
  return opening + category + " provision is " + store.Vcod(o, keyword);
}

// One line of a category's statements.
struct FlowLine {
  HPDF_Font font;
  double size;
  std::string text;
};

// The line of one sentence; false when the sentence draws nothing.
bool SentenceLine(const PROJECT &project, const SadvWork &work, const std::string &c,
                  const Sentence &s, FlowLine &line) {
  const RUVO &store = project.store;
  const int o = project.rec_project.object_index;
  switch (s.kind) {
  case Kind::Share: {
    // A share the engine could not give reads "-" in place of the figure.
    const double share = store.Vnum(o, s.keyword);
    line = {work.bold, 10,
            c + " accounts for " + (IsMarkerValue(share) ? "-" : num2string(share, 1) + "%") +
                " of the CO2 emissions"};
    return true;
  }
  case Kind::Note1:
  case Kind::Note2:
    line = {work.regular, 8, s.kind == Kind::Note1 ? kNote1 : kNote2};
    return store.Vnum(o, s.keyword) == 0;
  case Kind::Chp: {
    const double chp = store.Vnum(o, s.keyword);
    line = {work.bold, 10,
            chp > 0 ? " CHP plant accounts for " + num2string(chp, 1) + "% of the CO2 emissions"
                    : std::string(" ")};
    return true;
  }
  case Kind::OverallEnergy:
    line = {work.regular, 10,
            Performance("The overall energy performance of ", c, store, o, s.keyword)};
    return true;
  case Kind::OverallCo2:
    line = {work.regular, 10,
            Performance("The overall CO2 performance of ", c, store, o, s.keyword)};
    return true;
  case Kind::AverageEnergy:
    line = {work.regular, 10,
            Performance("The average energy efficiency of ", c, store, o, s.keyword)};
    return true;
  case Kind::AverageCo2:
    line = {work.regular, 10,
            Performance("The average CO2 efficiency of ", c, store, o, s.keyword)};
    return true;
  }
  return false;
}

// The lines a category draws under its heading before its recommendations:
// its sentences and, after them, a blank line.
std::vector<FlowLine> StatementLines(const PROJECT &project, const SadvWork &work,
                                     const Category &category) {
  std::vector<FlowLine> lines;
  FlowLine line{work.regular, 10, " "};
  for (const Sentence &s : category.sentences)
    if (SentenceLine(project, work, category.name, s, line))
      lines.push_back(line);
  if (!category.sentences.empty())
    lines.push_back({work.regular, 10, " "});
  return lines;
}

void FillBox(const PROJECT &project, int o, DATA &data) {
  const RUVO &store = project.store;
  const int code = store.Vcodid(o, "CODE");
  const int source = store.Vcodid(o, "REC-SOURCE");
  data.Texts = {
      code == kUserCode ? WithoutEnclosingQuotes(store.Vtext(o, "REC-TEXT"))
                        : project.tables.TValue("sRec", code, 2),
      store.Vcod(o, "CODE"),
      store.Vcod(o, "ENERGY-IMPACT"),
      store.Vcod(o, "CO2-IMPACT"),
      store.Vcod(o, "CO2-SAVE-POUND"),
      WithoutEnclosingQuotes(store.Vtext(o, "REC-COMMENT")),
      source == kExcluded ? "This recommendation was excluded by the assessor." : "",
      store.Vcodid(o, "REF-OBJECT-TYPE") == kWholeBuilding ? "Whole building"
                                                           : store.Vtext(o, "REF-OBJECT"),
  };
  data.Codes = {source, store.Vcodid(o, "ENERGY-IMPACT-SC"), store.Vcodid(o, "CO2-IMPACT-SC"),
                store.Vcodid(o, "PAY-BACK-SC"), store.Vcodid(o, "CO2-SAVE-POUND-SC")};
}

// The category of each recommendation, in input order; each word that
// maps to none of the ten is named once in the run log.
std::vector<std::string> RecommendationCategories(const PROJECT &project) {
  std::vector<std::string> categories;
  std::set<std::string> logged;
  for (const RECOMMENDATION &rec : project.recommendations) {
    const std::string word = project.store.Vcod(rec.object_index, "CATEGORY");
    const SadvCategory category = SadvCategoryOf(word);
    if (!category.known && logged.insert(word).second)
      SendLog("WARNING: recommendation category " + word +
              " is not a category of the supplementary report; its recommendations are shown "
              "under " +
              category.name + "\n");
    categories.push_back(category.name);
  }
  return categories;
}

void WriteRecommendations(const PROJECT &project, const std::vector<std::string> &categories,
                          SadvWork &work, const std::string &c) {
  int shown = 0;
  for (std::size_t r = 0; r < categories.size(); ++r) {
    if (categories[r] != c)
      continue;
    ++shown;
    FillBox(project, project.recommendations[r].object_index, work.data);
    pHPDF_write_recommendation(work.doc, 1, 1, work.regular, work.data);
    work.data.Texts.clear();
    work.data.Codes.clear();
  }
  if (shown > 0)
    return;
  work.data.TextColour = {0, 0, 0};
  Write(work, work.regular, kNoneSize, kNoneText + c);
}

// The heading goes to a new page unless its first line fits under it: all its
// statements (so that no pair of them parts), or, without a statement to
// show, its first recommendation's whole box or the line that there is none.
// True when it started a page.
bool KeepHeadingWithFirstLine(const PROJECT &project, const std::vector<std::string> &categories,
                              SadvWork &work, const std::string &c,
                              const std::vector<FlowLine> &statements) {
  // The blank line, the bar and the blank line under it.
  double offset =
      SadvLineAdvance(kHeadingSize) + SadvBarAdvance(kHeadingSize) + SadvLineAdvance(kHeadingSize);
  double last = offset;
  double size = kNoneSize;
  bool shown = false;
  for (const FlowLine &line : statements) {
    if (line.text != " ") {
      shown = true;
      last = offset;
      size = line.size;
    }
    offset += SadvLineAdvance(line.size);
  }
  if (!shown) {
    last = offset;
    size = kNoneSize;
    for (std::size_t r = 0; r < categories.size(); ++r) {
      if (categories[r] != c)
        continue;
      FillBox(project, project.recommendations[r].object_index, work.data);
      last = offset + pRecommendationLastLine(work.doc, 1, work.data);
      size = kBoxTitleSize;
      work.data.Texts.clear();
      work.data.Codes.clear();
      break;
    }
  }
  const std::size_t pages = work.doc.Pages().size();
  pHPDF_keep_together(work.doc, work.regular, size, last, work.data);
  return work.doc.Pages().size() != pages;
}

} // namespace

void SadvCategories(const PROJECT &project, SadvWork &work) {
  const std::vector<std::string> categories = RecommendationCategories(project);
  for (const Category &category : Categories()) {
    const std::string c = category.name;
    const std::vector<FlowLine> statements = StatementLines(project, work, category);
    // On a page of its own the bar stands at the top, as where the bar
    // itself starts a page.
    const bool newPage = KeepHeadingWithFirstLine(project, categories, work, c, statements);
    work.data.TextColour = {0, 0, 0};
    if (!newPage)
      Write(work, work.regular, kHeadingSize, " ");
    work.data.Label.clear();
    work.data.Text = "Recommendations for " + c;
    pHPDF_WriteNext_Cat(work.doc, work.bold, kHeadingSize, work.data);
    Write(work, work.regular, kHeadingSize, " ");
    for (const FlowLine &line : statements)
      Write(work, line.font, line.size, line.text);
    WriteRecommendations(project, categories, work, c);
  }
}

} // namespace qorgen

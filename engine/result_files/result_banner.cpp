/*
 * Builds the opening lines of a result text file and hands them to ResultFile::Write.
 * WriteResultHead joins the banner with the version line, whose ending depends on the sign of two
 * version numbers, and adds the note only when the caller asks for it and the case is a generated
 * building. The text here ends its lines with a bare LF, because ResultFile inserts the CR.
 */
#include "result_banner.h"

#include <array>
#include <iostream>

#include "driver/korval.h"
#include "result_file.h"
#include "result_frame.h"

namespace {

constexpr std::string::size_type kBannerWidth = 70;

// Lines 3 to 7 draw the name, line 9 the title, 11 and 12 the developer.
constexpr std::array<const char *, 14> kBannerText = {
    "",
    "",
    "        *   *   ***   ****   *   *   ***   *      *****  *****",
    "        *  *   *   *  *   *  *   *  *   *  *        *    *",
    "        ***    *   *  ****   *   *  *****  *        *    ****",
    "        *  *   *   *  *  *    * *   *   *  *        *    *",
    "        *   *   ***   *   *    *    *   *  *****  *****  *****",
    "",
    "  Energy Performance of Non-Domestic Buildings (Republic of Ireland)",
    "",
    "                      Calculation engine developed by",
    "                  the maintainers of the KORVALIE engine",
    "",
    ""};

constexpr char kVersionLead[] = "          Version: ";
constexpr char kInvestigative[] = " (using investigative editions of Default values/tables)";
constexpr std::string::size_type kReleasedPad = 19;

// The tables are read only when dVERSION is not negative. Zero counts as released in both, so -1
// marks an investigative edition and 0 does not.
bool InvestigativeEditions(PROJECTDefaults &defaults, PROJECTTables &tables) {
  if (defaults.Value("dVERSION") < 0)
    return true;
  return tables.Value("tVERSION", 1, 1) < 0;
}

} // namespace

std::string ResultBanner() {
  std::string text;
  for (const char *line : kBannerText) {
    std::string padded(line);
    // resize pads a shorter line but would cut a longer one, so a text in kBannerText must stay
    // within 70 characters.
    padded.resize(kBannerWidth, ' ');
    text += padded + "\n";
  }
  return text;
}

std::string VersionLine(PROJECTDefaults &defaults, PROJECTTables &tables) {
  std::string line = std::string(kVersionLead) + kKorvalVersion;
  if (InvestigativeEditions(defaults, tables))
    line += kInvestigative;
  else
    line += std::string(kReleasedPad, ' ');
  return line + "\n";
}

std::string GeneratedBuildingNote() {
  return ",Please remember that for RoI extension '_ref' refers to the Reference building for "
         "compliance and '_not' refers to the Notional building for QORs\n";
}

void WriteResultHead(ResultFile &out, const PROJECT &project, PROJECTDefaults &defaults,
                     PROJECTTables &tables, const ResultHead head) {
  out.Write(ResultBanner() + VersionLine(defaults, tables));
  if (head == ResultHead::kNoteIfNotAct && IsGeneratedCase(project)) {
    out.Write(GeneratedBuildingNote());
    std::cout << '\n';
  }
}

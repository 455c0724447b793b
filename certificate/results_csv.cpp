// The results CSV: banner, version line, rating section and recommendations
// table, every line end written as CR LF.
#include <array>
#include <string>

#include "PROJECT.h"
#include "commandline.h"
#include "common/filestop.h"
#include "common/runlog.h"
#include "files/textfile.h"
#include "files/wholefile.h"

namespace qorgen {

namespace {

constexpr std::size_t kBannerWidth = 70;
constexpr const char *kInvestigativeNote =
    " (using investigative editions of Default values/tables) ";

// Seventeen lines that carry no data, padded to 70 characters.
constexpr std::array<const char *, 17> kBanner = {
    "======================================================================",
    "",
    "  QORgen: results of the energy rating of a non-domestic building",
    "",
    "  The rating compares the primary energy per m2 and year of the",
    "  actual building with that of its notional building; the band",
    "  follows from that ratio, and the CO2 emissions indicator from the",
    "  ratio of the two buildings' CO2 emissions per m2 and year.",
    "",
    "  The tables below give both buildings' figures, the band limits",
    "  with the building's band marked, the building, client, assessor",
    "  and certification details, and the recommendations of the",
    "  calculation and of the energy assessor.",
    "",
    "  Figures are given as the certificate input file holds them.",
    "",
    "======================================================================"};

// Text of 70 characters or more passes unchanged; the test also keeps the unsigned subtraction
// from wrapping.
std::string Padded(const std::string &text) {
  return text.size() < kBannerWidth ? text + std::string(kBannerWidth - text.size(), ' ') : text;
}

// The sections are built with bare LF line ends and get their CRs here, so text written directly
// to the file would lack them.
void WriteLines(WholeFile &out, const std::string &text) { out.Write(InsertCR(text)); }

} // namespace

// Needs at least one QOR object, because Report_QOR_IR reads the first one without a test.
void PROJECT::Results_IR(const std::string &inputFile) {
  const std::string name = DerivedName(inputFile, ".csv");
  WholeFile &out = outputs.Add(name);
  // Checked before any text is built or written.
  if (!out.Good())
    assure_committed(out);

  std::string head;
  for (const char *line : kBanner)
    head += Padded(line) + "\n";
  // A negative version in either the default values or the tables is enough to add the note;
  // otherwise ten blanks stand in its place.
  const bool investigative = defaults.Value("dVERSION") < 0 || tables.Value("tVERSION", 1, 1) < 0;
  head += std::string(10, ' ') + "Version: " + kQorgenVersion +
          (investigative ? kInvestigativeNote : std::string(10, ' ')) + "\n";
  WriteLines(out, head);

  // The order matters: the rating section ends with a lone comma and no line end, and the
  // recommendations text opens with the LF that closes that line.
  WriteLines(out, Report_QOR_IR());
  WriteLines(out, Report_adv());
  WriteLines(out, "\n\n");
  // Called after the last write, as the file is handed back to outputs here.
  outputs.Done(out);
}

} // namespace qorgen

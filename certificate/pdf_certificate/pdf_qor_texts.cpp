// The certificate's texts: tool line, title, lead-in, band, address, the
// labelled details, the two explanatory paragraphs and the notice.
#include <array>

#include "blank_text.h"
#include "pdf/pdfdraw.h"
#include "pdf/pdftextstate.h"
#include "pdf_qor_page.h"
#include "pdf_shared/report_number_fit.h"
#include "qor_bands.h"

namespace qorgen {

namespace {

// The two blanks after each "CO" hold the place of a small "2" that DrawCertTexts draws on its own
// afterwards. The sentence breaks off at "what " and goes on in kParagraphTwo, which is drawn as a
// separate box further down.
const std::string kParagraphOne =
    std::string("The ") + kRatingSchemeName +
    " (QOR) is an indicator of the energy performance of this "
    "building. It covers energy use for space heating and cooling, water heating, ventilation and "
    "lighting, calculated on the basis of standard operating patterns. It is accompanied by a "
    "CO  emissions indicator. These indicators are expressed as respective ratios of primary "
    "energy use and CO  emissions relative to what ";
constexpr const char *kParagraphTwo =
    "would apply for a similar building generally satisfying the Building Regulations 2005. 'A' "
    "rated properties are the most energy efficient and will tend to have the lowest energy bills.";
constexpr const char *kNoticeProvisional =
    "This provisional QOR is calculated on the basis of pre-construction plans and specifications "
    "provided to the QOR assessor, and using the version of the assessment software quoted above. "
    "The QOR assigned to this building on completion may be different, in the event of changes to "
    "those plans or specifications, or to the assessment software.";
constexpr const char *kNotice =
    "This QOR is calculated on the basis of data provided to and by the QOR Assessor, and using "
    "the version of the assessment software quoted above. A future QOR assigned to this building "
    "may be different as a result of changes to the building, its use or the assessment software.";
// The notice starts at the same left edge as the bold "IMPORTANT:", so these blanks push its first
// line clear of that word while later lines wrap back to the edge.
constexpr const char *kNoticeRoom = "                         "; // 25 spaces for "IMPORTANT:"

// A text at a virtual position.
void At(const QORIR &rec, const PdfPage &page, HPDF_Font font, double size, double x, double y,
        const std::string &text) {
  ShowTextAt(page, font, size, rec.vX(x), rec.vY(y), text);
}

// A left-aligned text rectangle after the text matrix (1, 0, 0, 1, 320, 200);
// left, top and right virtual, bottom 0 points.
void BoxAfterMatrix(const QORIR &rec, const PdfPage &page, HPDF_Font font, double size, double left,
                    double top, double right, const std::string &text) {
  // The three virtual edges are converted here, but the bottom stays at 0 points, so the box
  // reaches down to the page's lower edge and the text's own length decides how far it runs.
  page.SetFontAndSize(font, size);
  page.BeginText();
  SetTextMatrix(page, 1, 0, 0, 1, 320, 200);
  page.TextRect(rec.vX(left), rec.vY(top), rec.vX(right), 0, text, HPDF_TALIGN_LEFT);
  page.EndText();
}

// One row of a label and its value. The value is a pointer to a member, so a single static table
// serves every record: the field is read only when a row is drawn, through rec.*d.value.
struct Detail {
  const char *label;
  const std::string QORIR::*value;
  double x;      // label's x; the value's x follows
  double valueX; // value's x
  double y;
};

} // namespace

std::string CertTitle(bool provisional) {
  return std::string(provisional ? "Provisional " : "") + kRatingSchemeName + " (QOR)";
}

// Returns the address lines that hold text, in their stored order and closed up: "1 High Street",
// " ", "Town" gives two lines. The blank test looks at the whole line, before it is cut to
// kAddressLineBytes bytes.
std::vector<std::string> CertAddressLines(const QORIR &rec) {
  std::vector<std::string> lines;
  // The store gives an address keyword the input lacks as one blank: a
  // line of blanks counts as empty, so it leaves no gap either.
  for (const std::string &line : rec.B_ADDRESS)
    if (!IsBlankText(line))
      lines.push_back(line.substr(0, kAddressLineBytes));
  return lines;
}

// Draws the texts from top to bottom in virtual units, where y grows downwards. Fill colour and
// horizontal scaling are page state that carries over from one call to the next, so a text moved
// to another place in this sequence can change colour or width.
void DrawCertTexts(const QORIR &rec, const PdfDoc &doc, const PdfPage &page) {
  const HPDF_Font regular = doc.Regular();
  const HPDF_Font bold = doc.Bold();

  page.SetRGBFill(0, 0, 0);
  TextInRect(page, regular, 10, rec.vX(0), rec.vY(28), rec.vX(1161), 0, rec.TOOL,
             HPDF_TALIGN_RIGHT);
  At(rec, page, bold, 24, 34, 89, CertTitle(rec.Provisional));
  // White serves the lead-in only. The fill goes back to black straight after it, and everything
  // from the band to the notice relies on that.
  page.SetRGBFill(1, 1, 1);
  // The provisional wording needs two lines, at 148 and 175, which lie about evenly round the 162
  // of the single line.
  if (rec.Provisional) {
    At(rec, page, bold, 11.8, 34, 148, "Provisional QOR for the building ");
    At(rec, page, bold, 11.8, 34, 175, "detailed below is: ");
  } else {
    At(rec, page, bold, 11.8, 34, 162, "QOR for the building detailed below is: ");
  }
  page.SetRGBFill(0, 0, 0);
  At(rec, page, bold, 28, 494, 177, rec.QOR_BAND);

  const std::vector<std::string> lines = CertAddressLines(rec);
  // k counts from 1, so the first line stands at 206 + 21.5 = 227.5 and the second at 249. An
  // empty address draws nothing.
  for (std::size_t k = 1; k <= lines.size(); ++k)
    At(rec, page, regular, 9, 54, 206 + 21.5 * static_cast<double>(k), lines[k - 1]);

  // Full width for the details, set explicitly because the scaling in force stays until the next
  // call changes it.
  SetHorizontalScaling(page, 100);
  // The rows are 26 units apart from 360, level with the first four rows of the left column, so a
  // change of step has to be made in both.
  static const std::array<Detail, 5> kRightColumn = {{
      {"Date of Issue: ", &QORIR::ISSUE_DATE, 623, 865, 360},
      {"Valid Until: ", &QORIR::VALID_DATE, 623, 865, 386},
      {"QOR Assessor No.: ", &QORIR::C_REG_NUMBER, 623, 865, 412},
      {"Assessor Company No.: ", &QORIR::C_EMP_TRAD_NUMBER, 623, 865, 438},
      {"Assessor Scheme: ", &QORIR::C_ACCRED_SCHEME, 623, 865, 464},
  }};
  for (const Detail &d : kRightColumn) {
    At(rec, page, bold, 10, d.x, d.y, d.label);
    At(rec, page, bold, 10, d.valueX, d.y, rec.*d.value);
  }
  At(rec, page, bold, 10, 54, 360, "QOR Number: ");
  At(rec, page, bold, 10, kCertificateNumberLeft, 360, rec.RRN_QOR);
  // ShowTextAt returns the point where the text ended. The raised "2" is set back from there by 13
  // points and up by 5, into the blank between "m" and ")". These offsets are points, not virtual
  // units, and depend on the label's last characters and its size.
  const HPDF_Point end =
      ShowTextAt(page, bold, 10, rec.vX(54), rec.vY(386), "Useful Floor Area (m ): ");
  ShowTextAt(page, bold, 5, end.x - 13, end.y + 5, "2");
  At(rec, page, bold, 10, 285, 386, rec.BUILDING_AREA);
  At(rec, page, bold, 10, 54, 412, "Main Heating Fuel: ");
  At(rec, page, bold, 10, 285, 412, rec.MAIN_FUEL_TYPE);
  At(rec, page, bold, 10, 54, 438, "Building Environment: ");
  // The environment gets a box from 285 to 600 instead of a single line, so a long value can wrap.
  // The next row is at 490, two steps of 26 below this one, which leaves space for a second line.
  BoxAfterMatrix(rec, page, bold, 10, 285, 419.8, 600, rec.BUILDING_ENVIRONMENT);
  At(rec, page, bold, 10, 54, 490, "Building Type: ");
  At(rec, page, bold, 10, 285, 490, rec.BUILDING_TYPE);

  // The paragraphs are set at 86 per cent of their normal width. The wrapping inside 622 to 1220
  // depends on this, on size 9 and on the wording.
  SetHorizontalScaling(page, 86);
  BoxAfterMatrix(rec, page, bold, 9, 622, 113, 1220, kParagraphOne);
  BoxAfterMatrix(rec, page, bold, 9, 622, 253, 1220, kParagraphTwo);
  // The two "2"s of "CO2" in kParagraphOne stand at fixed places, not measured ones. Any change to
  // that paragraph's wording, font, size, scaling or box moves the gaps and calls for new
  // positions here.
  At(rec, page, bold, 5, 1092, 204, "2");
  At(rec, page, bold, 5, 888, 251, "2");

  // Back to full width; otherwise the heading and the notice would keep the paragraphs' 86 per
  // cent, and the room made by kNoticeRoom would shrink with it.
  SetHorizontalScaling(page, 100);
  At(rec, page, bold, 11.5, 37, 1569, "IMPORTANT:");
  TextInRect(page, regular, 11.5, rec.vX(37), rec.vY(1549), rec.vX(1100), 0,
             std::string(kNoticeRoom) + (rec.Provisional ? kNoticeProvisional : kNotice),
             HPDF_TALIGN_LEFT);
}

} // namespace qorgen

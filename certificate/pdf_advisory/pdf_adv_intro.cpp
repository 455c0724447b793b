// The advisory report's page starts, its contents page and sections 1 and 2.
#include <string>

#include "pdf/pdfdraw.h"
#include "pdf_adv_texts.h"
#include "pdf_adv_work.h"

namespace qorgen {

namespace {

// Baselines (virtual y) of the five contents lines.
constexpr double kContentsY[5] = {248, 320, 392, 464, 536};
constexpr double kRight = 1012; // right edge of every paragraph (virtual x)

double X(double vx) { return static_cast<double>(vX(vx)); }
double Y(double vy) { return static_cast<double>(vY(vy)); }

} // namespace

PdfPage AdvStartPage(const ADVIR &record, AdvWork &work) {
  const PdfPage page = work.doc.AddPage();
  record.pHPDF_background(work.doc, page, record.BoldFont);
  page.SetRGBFill(0, 0, 0);
  return page;
}

PdfPage AdvOpenSection(const ADVIR &record, AdvWork &work, int section,
                       const std::string &heading) {
  const PdfPage page = AdvStartPage(record, work);
  ShowTextAt(page, record.BoldFont, 16, X(180), Y(180), heading);
  work.sectionPage[static_cast<std::size_t>(section - 1)] = work.doc.Pages().size();
  return page;
}

double AdvBox(const PdfPage &page, HPDF_Font font, double size, double left, double top,
              double right, double bottom, const std::string &text, HPDF_TextAlignment align) {
  HPDF_Point end{0, 0};
  TextInRect(page, font, size, left, top, right, bottom, text, align, &end);
  return end.y;
}

void AdvContentsPage(const ADVIR &record, AdvWork &work) {
  const PdfPage page = AdvStartPage(record, work);
  work.contentsPage = work.doc.Pages().size() - 1;
  ShowTextAt(page, record.BoldFont, 18, X(180), Y(180), "Table of Contents");
  const struct {
    const char *title;
    std::size_t stops;
  } entries[5] = {{"1. Background", 67},
                  {"2. Introduction", 67},
                  {"3. Recommendations", 56},
                  {"4. Next Steps", 69},
                  {"5. Glossary", 72}};
  for (int i = 0; i < 5; ++i)
    ShowTextAt(page, work.regular, 16, X(180), Y(kContentsY[i]),
               entries[i].title + std::string(entries[i].stops, '.'));
}

void AdvBackgroundAndIntroduction(const ADVIR &record, AdvWork &work) {
  const PdfPage page = AdvStartPage(record, work);
  const HPDF_TextAlignment J = HPDF_TALIGN_JUSTIFY;
  const double right = X(kRight);
  ShowTextAt(page, record.BoldFont, 16, X(180), Y(180), "1. Background");
  work.sectionPage[0] = work.doc.Pages().size();

  HPDF_Font body = work.regular;
  double b = AdvBox(page, body, 12, X(180), Y(204), right, Y(315),
                    "Statutory Instrument No. 666 of 2006, European Communities (Energy "
                    "Performance of Buildings), gives effect to certain provisions of Directive "
                    "2002/91/EC of the European Parliament and of the Council of 16 December 2002 "
                    "on the energy performance of buildings.",
                    J);
  b = AdvBox(page, body, 12, X(180), b - 16, right, 0,
             std::string("A ") + kRatingSchemeName +
                 " (QOR) and advisory report is to be supplied by the owner to a prospective "
                 "buyer or tenant when constructed, sold or rented.  The objective of the rating "
                 "is twofold:",
             J);
  b = AdvBox(page, body, 12, X(200), b - 12, right, 0,
             "To give prospective buyers and tenants information about the energy performance "
             "of buildings.",
             J);
  b = AdvBox(page, body, 12, X(200), b - 12, right, 0,
             "To give builders/developers and vendors/landlords, an incentive to upgrade the "
             "energy performance of the building by giving visible credit to superior standards.",
             J);
  b = AdvBox(page, body, 12, X(180), b - 16, right, 0,
             "The QOR must be accompanied by an ''Advisory Report'' setting out recommendations "
             "for cost-effective improvements to the energy performance of the building. However "
             "there will be no legal obligation on vendors or prospective purchasers to carry out "
             "the recommended improvements. This provision of the EPBD has been transposed into "
             "Irish legislation by S.I. No. 666 of 2006.",
             J);
  work.row.Y = b - 16;

  b = ShowTextAt(page, record.BoldFont, 16, X(180), work.row.Y - 32, "2. Introduction").y;
  work.sectionPage[1] = work.doc.Pages().size();
  b = AdvBox(page, body, 12, X(180), b - 16, right, 0,
             "This Advisory Report was produced in line with the approved methodology and is "
             "based on calculation tool " +
                 record.TOOL + ".",
             J);
  b = AdvBox(page, body, 12, X(180), b - 16, right, 0,
             "The QOR and Advisory Report for new buildings is based upon the design drawings and "
             "building specifications taking account of amendments during the construction "
             "phase. The focus of the advisory report for new buildings is to provide occupants "
             "with advice on to assist them with maximising the energy efficiency of their new "
             "building through best use of features and services installed.",
             J);
  AdvBox(page, body, 12, X(180), b - 16, right, 0,
         "For existing buildings the QOR and Advisory Report will also be based on a survey of "
         "the building.",
         J);
}

} // namespace qorgen

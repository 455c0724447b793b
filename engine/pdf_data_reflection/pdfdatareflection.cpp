// The data-reflection report "_dr.pdf": the building model as the engine read it.
#include "dr_pdf_report.h"
#include "pdf_main_output/pdfframe.h"
#include "project/PROJECT.h"

void PROJECT::PDF_DataReflection(const std::string &input, PROJECTDefaults &,
                                 PROJECTTables &tables) {
  PdfDoc doc;
  OpenReport(doc, kDataReflectionFrame, input, ruvo, generalIndex);
  DrReport report{doc, *this, {}};

  // Page 1: title block, project tables, summary, services and the used
  // constructions and glazings.
  DrTitleBlock(report);
  DrProjectTables(report);
  DrMarkUsedInGeometry(*this);
  const DrUsedCounts used = DrSummary(report);
  DrServices(report);
  DrConstructions(report, used.constructions);
  DrFirstPageNotes(report, DrGlazings(report, used.glazings));

  DrSystemsPage(report);
  DrHvacPages(report, tables);
  DrZonePages(report);
  CloseReport(doc, kDataReflectionFrame, ruvo, generalIndex);
}

#pragma once
#include <string>

#include "DATA.h"
#include "pdf/pdfdoc.h"
#include "store/ruvo.h"

namespace tolvek {

// The project name as the cover shows it: P-NAME as read without its first
// character, then its first 25 characters when longer than 25, otherwise
// without its last character; empty for a value of one character or none.
std::string ProjectNameShown(const std::string &pName);

// An address from its three parts: ", " follows the first and the second
// part whenever that part is not empty.
std::string JoinAddress(const std::string &address, const std::string &county,
                        const std::string &postcode);

// The 13 texts of the administrative block from the GENERAL object, quotes
// removed, appended to record.texts.
void FillAdminRecord(const RUVO &store, int generalIndex, DATA &record);

// The administrative block at its fixed places, except that a value whose
// label is wider than the room before it starts right after the label;
// draws nothing unless the record holds exactly 13 texts. The first font serves headings and
// labels, the second the values.
void pHPDF_admin_info(const PdfPage &page, HPDF_Font first, HPDF_Font second, double headingSize,
                      double textSize, DATA &record);

} // namespace tolvek

#pragma once
#include <string>
#include <vector>

#include "pdf/pdfdoc.h"
#include "pdf_shared/pdfresults.h"

namespace qorgen {

// Longest address line the certificate shows, in bytes.
inline constexpr std::size_t kAddressLineBytes = 45;

// The certificate's title: the scheme's full name and "(QOR)", after
// "Provisional " when provisional.
std::string CertTitle(bool provisional);
// The address fields that are neither empty nor blank, in order, each cut
// to its first 45 bytes.
std::vector<std::string> CertAddressLines(const QORIR &rec);

// The certificate page's drawing steps, in virtual-page units through the
// record's vX and vY.
void DrawCertPanels(QORIR &rec, const PdfDoc &doc, const PdfPage &page);
void DrawCertTexts(const QORIR &rec, const PdfDoc &doc, const PdfPage &page);
// Each set overlay in its own saved graphics state: illustration, superseded,
// provisional.
void DrawCertOverlays(const QORIR &rec, const PdfDoc &doc, const PdfPage &page);

} // namespace qorgen

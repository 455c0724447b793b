#pragma once
#include <hpdf.h>

#include <string>

#include "pdf/pdfdoc.h"

namespace qorgen {

// Number of bytes the background text fills with its copies.
inline constexpr std::size_t kBackgroundBytes = 2592;

// The watermark text: 2592 / length copies of the text, each followed by a
// blank; empty for an empty text or one longer than 2592 bytes.
std::string BackgroundTextCopies(const std::string &text);

// Paints the text's copies over the whole page, justified, in green at the
// fill opacity, inside a saved graphics state; nothing at all for an empty
// text. One implementation for every report record.
void PaintBackgroundText(const PdfDoc &doc, const PdfPage &page, HPDF_Font font,
                         const std::string &text, double alpha);

} // namespace qorgen

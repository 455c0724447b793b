#pragma once
#include <hpdf.h>

#include <string>

#include "pdf/pdfdoc.h"
#include "register_message/xml_b64.h"

namespace qorgen {

// The certificate's raster images as base64 texts: the pixel bytes (top row
// first, each row left to right, 8 bits per component) and one 0 byte.
std::string QOR0264(); // CO2 scale strip, colour: 4 x 456 RGB
std::string QOR0364(); // page background, colour: 100 x 100 RGB
std::string QOR0464(); // page background, grey: 100 x 100 grey
std::string QOR0564(); // CO2 scale strip, grey: 4 x 456 grey

// The two images of a certificate, each in colour or in grey.
enum class CertImage { Background, Co2Strip };

// Decodes the image's text (the grey one when provisional) into the decoder
// and loads its pixels into the document as a raw image; nullptr when the
// document has failed.
HPDF_Image LoadCertImage(const PdfDoc &doc, B64 &decoder, CertImage image, bool provisional);

} // namespace qorgen

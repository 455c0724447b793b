/*
 * Turns one of four embedded base64 texts into a PDF image, pairing the text with its pixel size
 * and colour space.
 */
#include "pdf_images.h"

#include "pdf/pdfpaint.h"

namespace qorgen {

namespace {

struct ImageShape {
  unsigned width;
  unsigned height;
};

constexpr ImageShape kBackground{100, 100};
constexpr ImageShape kStrip{4, 456};

} // namespace

HPDF_Image LoadCertImage(const PdfDoc &doc, B64 &decoder, CertImage image, bool provisional) {
  const bool strip = image == CertImage::Co2Strip;
  if (strip)
    decoder.text = provisional ? QOR0564() : QOR0264();
  else
    decoder.text = provisional ? QOR0464() : QOR0364();
  decoder.b64decode();
  const ImageShape shape = strip ? kStrip : kBackground;
  // The strip decodes to 4 x 456 = 1824 pixel bytes in grey and 5472 in RGB.
  return LoadRawImage(doc, decoder.bytes.data(), decoder.bytes.size(), shape.width, shape.height,
                      provisional ? HPDF_CS_DEVICE_GRAY : HPDF_CS_DEVICE_RGB);
}

} // namespace qorgen

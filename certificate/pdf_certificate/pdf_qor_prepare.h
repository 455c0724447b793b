#pragma once
#include "PROJECT.h"
#include "pdf_shared/pdfresults.h"

namespace qorgen {

// Copies into the certificate record every value the page prints, from the
// project's first rating record, its store and its date texts. A printed
// number that is not finite stops the run, naming QOR and the keyword.
void FillCertificateRecord(const PROJECT &project, QORIR &rec);

} // namespace qorgen

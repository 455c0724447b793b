#pragma once
#include <string>

#include "common/outputset.h"
#include "pdf/pdfdoc.h"

namespace qorgen {

// The three PDF reports of the certificate program.
enum class ReportKind { Certificate, Advisory, Supplementary };

// The report's file beside the input: the input name with its last four
// characters replaced by "[qor].pdf", "[adv].pdf" or "[sadv].pdf"; the
// directory part stays and nothing else is cut.
std::string ReportFileName(const std::string &input, ReportKind kind);

// Finishes a document made by PdfDoc::Create (which set the compression of
// all streams first, as the library packs each stream when it is made): the
// information with the run's creation date, the settings' owner password
// with an empty user password, printing as the only permission, revision 3
// with a 16-byte key, then the save with its write and close checked.
// `saved` receives the bytes written; false (saved empty) when any library
// error happened, which the layer's handler has already printed.
// A held output set takes the written file, which then gets its name with
// the run's other outputs.
bool FinishReport(PdfDoc &doc, const PdfDocInfo &info, std::string &saved,
                  OutputSet *outputs = nullptr);

// The keyed digest of a saved report: MD5 of the key text followed by the
// saved bytes, 32 lower-case hexadecimal characters; empty when nothing was
// saved.
std::string ReportDigest(const std::string &key, const std::string &saved);

// The stop of a report that could not be created or saved: on standard
// output a line end, the already-open message and two line ends; the console
// pause when asked for; exit code 1. Nothing goes to the run log.
[[noreturn]] void EndUnsavedReport(bool pause);

// The stop of a report whose save failed: the system's cause and the
// program's own message naming the file, on the console and in the log, when
// its file could not be made or written (as EndUnwrittenReport, with the
// console pause when asked for); the already-open stop above otherwise.
[[noreturn]] void EndUnsavedReport(const PdfDoc &doc, const char *what, bool pause);

} // namespace qorgen

// The hand-off passes: the certificate program's and the compliance
// program's input files.
#include "common/runlog.h"
#include "korval.h"

// Writes the two hand-off files from projects that are already calculated, with audit texts
// describing the buildings. fQORgen must run before fTOLVEK: it needs the defaults, tables and
// both other projects, which fTOLVEK empties at its end. Here only the rating reference is reset,
// after its audit is taken.
void KORVAL::fQORgen(int /*argc*/, char ** /*argv*/) {
  SendLog("\nCreating inputs for QOR generator... ");
  PROJECT &actual = Project(kActual);
  PROJECT &reference2017 = Project(kReference2017);
  PROJECT &ratingReference = Project(kRatingReference);
  audit_ = actual.fTOOLAUDIT(defaults_, tables_, actual.ruvo, "ACTUAL");
  audit_ += reference2017.fTOOLAUDIT(defaults_, tables_, reference2017.ruvo, "REFERENCE");
  audit_ += ratingReference.fTOOLAUDIT(defaults_, tables_, ratingReference.ruvo, "NOTIONAL");
  actual.fWriteQORgenFile(defaults_, tables_, actual.ruvo, certificateFile_, audit_);
  ratingReference.Reset();
  LogStep("OK\n\n\n");
}

void KORVAL::fTOLVEK(int /*argc*/, char ** /*argv*/) {
  LogStep("\nCreating inputs for RoI TGD-L 2017 compliance check... ");
  PROJECT &actual = Project(kActual);
  PROJECT &reference2017 = Project(kReference2017);
  // front() requires the actual project to hold at least one compliance entry.
  COMPLIANCE &compliance = actual.compliances.front();
  compliance.Calc(defaults_, tables_, actual.ruvo, inputFile_);
  const std::string actualAudit = actual.fTOOLAUDIT(defaults_, tables_, actual.ruvo, "ACTUAL");
  const std::string referenceAudit =
      reference2017.fTOOLAUDIT(defaults_, tables_, reference2017.ruvo, "REFERENCE");
  compliance.fWriteInputFile_IR(defaults_, tables_, actual.ruvo, complianceFile_, actualAudit,
                                referenceAudit);
  // Cleared only after the file is written, since the audits and the writer use them.
  defaults_.Clear();
  tables_.Clear();
  guideTables_.Clear();
  actual.Reset();
  reference2017.Reset();
  LogStep("OK\n\n\n");
}

// The register message beside the certificate input: outline, sections and
// the closing keyed digest.
#include <string>
#include <string_view>

#include "PROJECT.h"
#include "common/auxiliar.h"
#include "common/fatal.h"
#include "common/runlog.h"
#include "files/nativepath.h"
#include "files/textfile.h"
#include "library/zuld5.h"
#include "xml_name.h"

namespace qorgen {

namespace {

constexpr int kMessageKey = 1; // of the certificate program's key list

} // namespace

void PROJECT::XML_Report_IR(const std::string &inputFile) {
  if (qors.empty())
    FatalStop("\nERROR: The input has no QOR object: the xml message cannot be generated.\n", true);
  const std::string project = name_clean(StripQuotes(store.Vtext(general_index, "P-NAME")));
  const std::string assessor = StripQuotes(store.Vtext(general_index, "C-REG-NUMBER"));
  const std::string file =
      file_name_version(message_directory(inputFile) + assessor + "." + project, ".xml");
  SendLog("  Producing xml message ...");
  if (store.Vcod(qors.front().object_index, "BUILDING-ENVIRONMENT") == "Undefined") {
    SendLog("\n\n  Building environment is undefined. XML message cannot be generated without a "
            "valid argument for Building Environment.\n");
    return;
  }

  // The message is written as it is made, part after part in its on-disk
  // form (the form under its digest), each section logged as it is made.
  WholeFile &out = outputs.Add(file);
  KeyedDigest digest(keys.keysQORgen[kMessageKey]);
  const auto write = [&](const std::string &onDisk) {
    digest.Add(onDisk);
    out.Write(onDisk);
  };
  std::string onDisk;
  const auto part = [&](const std::string_view text) {
    onDisk.clear();
    AppendInsertingCR(onDisk, text);
    write(onDisk);
  };
  const auto section = [&](const std::string &text) {
    part(text);
    SendLog(".");
  };
  part("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LodgeReport\n"
       "\txmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
       "\txsi:noNamespaceSchemaLocation=\"All_LodgeReport.xsd\"\n>\n"
       "<!-- This XML message is for the Republic of Ireland QOR. -->\n"
       "<Report>\n");
  section(XML_Report_Header(true));
  section(XML_Report_AUDIT());
  section(XML_Report_QOR());
  WriteQorBlob(write, true);
  SendLog(".");
  part("</Report>\n<Report>\n");
  section(XML_Report_Header(false));
  section(XML_Report_ADV());
  part("</Report>\n<!-- System date: " + Ahora() + " -->\n</LodgeReport>\n");
  out.Write("<!-- Removing this line, QOR message secure hash: " + digest.Hex() + " -->");
  outputs.Done(out);
  SendLog(" OK\n");
}

} // namespace qorgen

// The register message beside the certificate input: outline, sections and
// the closing keyed digest.
#include <string>
#include <utility>
#include <vector>

#include "PROJECT.h"
#include "common/auxiliar.h"
#include "common/runlog.h"
#include "library/zuld5.h"
#include "platform/fatal.h"
#include "platform/nativepath.h"
#include "platform/textfile.h"
#include "xml_name.h"

namespace qorgen {

namespace {

constexpr int kMessageKey = 1; // of the certificate program's key list

} // namespace

void PROJECT::XML_Report_IR(const std::string &inputFile) {
  if (qors.empty())
    FatalStop("\n  No QOR object: the xml message cannot be generated.\n", true);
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

  // The parts in message order, each logged as it is made; the message is
  // kept only in its on-disk form, the form under its digest.
  std::vector<std::string> parts;
  parts.emplace_back("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LodgeReport\n"
                     "\txmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
                     "\txsi:noNamespaceSchemaLocation=\"All_LodgeReport.xsd\"\n>\n"
                     "<!-- This XML message is for the Republic of Ireland QOR. -->\n"
                     "<Report>\n");
  const auto section = [&](std::string text) {
    parts.push_back(std::move(text));
    SendLog(".");
  };
  section(XML_Report_Header(true));
  section(XML_Report_AUDIT());
  section(XML_Report_QOR());
  section(XML_Report_QOR_BLOB());
  parts.emplace_back("</Report>\n<Report>\n");
  section(XML_Report_Header(false));
  section(XML_Report_ADV());
  parts.push_back("</Report>\n<!-- System date: " + Ahora() + " -->\n</LodgeReport>\n");

  std::size_t size = 0;
  for (const std::string &part : parts)
    size += part.size();
  std::string onDisk;
  onDisk.reserve(size + size / 8);
  for (const std::string &part : parts)
    AppendInsertingCR(onDisk, part);
  const std::string digest = ZULD5::keyhash(keys.keysQORgen[kMessageKey], onDisk);

  WholeFile &out = outputs.Add(file);
  out.Write(onDisk);
  out.Write("<!-- Removing this line, QOR message secure hash: " + digest + " -->");
  outputs.Done(out);
  SendLog(" OK\n");
}

} // namespace qorgen

// The advisory report's name, finishing, save check and digest.
#include <fstream>
#include <iostream>
#include <iterator>

#include "pdf_adv_work.h"
#include "platform/fatal.h"
#include "platform/nativepath.h"
#include "zuld5.h"

namespace qorgen {

namespace {

constexpr const char *kAlreadyOpen =
    "Unable to create PDF file because it is already open. Please, close all relevant PDF files "
    "related to this project and run the calculation again";

// The report could not be written: the message, then exit code 1; no pause.
[[noreturn]] void AlreadyOpenStop() {
  std::cout << "\n" << kAlreadyOpen << "\n\n" << std::flush;
  ExitProgram(1);
}

// The bytes of the saved file, read back; false when it cannot be read.
bool ReadSaved(const std::string &path, std::string &bytes) {
  std::ifstream in(NativePath(path), std::ios::binary);
  if (!in.is_open())
    return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

} // namespace

std::string AdvReportName(const std::string &inputFile) {
  const std::size_t keep = inputFile.size() < 4 ? 0 : inputFile.size() - 4;
  return inputFile.substr(0, keep) + "[adv].pdf";
}

std::string AdvFinish(const ADVIR &record, AdvWork &work, const std::string &key) {
  PdfDocInfo info;
  info.title = "Advisory Report";
  info.author = "MORVANE";
  info.creator = "QORgen ";
  info.subject = record.C_REG_NUMBER;
  info.keywords = "Advisory Report Energy Performance Certificate";
  work.doc.Seal(info);
  const bool saved = work.doc.SaveFile();
  work.doc.Discard();
  if (!saved)
    AlreadyOpenStop();
  // The digest covers exactly the bytes on disk.
  std::string bytes;
  if (!ReadSaved(work.doc.Output(), bytes) || bytes.empty())
    return std::string();
  return ZULD5::hash(key, bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace qorgen

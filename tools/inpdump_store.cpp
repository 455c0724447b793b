/*
 * Loads one input file with its definitions into an object store and prints the result to standard
 * output as text. The run log is named first, then the store is filled, and only then are the seal
 * verdict, message counts and objects read from it. Each value appears as its raw text and again,
 * in brackets, in the form its type's accessors return.
 */
#include "inpdump_store.h"

#include <iostream>

#include "common/runlog.h"
#include "platform/numtext.h"
#include "store/ruvo.h"

namespace {

std::string LogPath(const std::string &input) {
  // Cuts the last four characters whatever they are: "case.inp" gives "case_inpdump.log", but
  // "a.input" gives "a.i_inpdump.log". The length test keeps the subtraction from wrapping below
  // zero.
  const std::string stem = input.size() < 4 ? input : input.substr(0, input.size() - 4);
  return stem + "_inpdump.log";
}

const char *TypeName(int type) {
  switch (type) {
  case kTypeNUM:
    return "NUM";
  case kTypeTEXT:
    return "TEXT";
  case kTypeREF:
    return "REF";
  case kTypeCOD:
    return "COD";
  case kTypeLNUM:
    return "LNUM";
  case kTypeLREF:
    return "LREF";
  case kTypeLTEXT:
    return "LTEXT";
  default:
    return "-";
  }
}

// The parsed form of a value: what the typed queries return.
std::string Parsed(const KeywordValue &value) {
  std::string out;
  switch (value.Type()) {
  case kTypeNUM:
    return FormatNumber(value.Num());
  case kTypeREF:
    return "\"" + value.Ref() + "\" -> " + std::to_string(value.RefId());
  case kTypeCOD:
    return value.Cod() + " at " + std::to_string(value.CodPos());
  case kTypeLNUM:
    for (const double v : value.Lnum())
      out += (out.empty() ? "" : " | ") + FormatNumber(v);
    return out;
  case kTypeLREF:
    // Names A and B with indices 3 and 7 give "A | B -> 3 7"; an empty list still gives " ->". The
    // separator depends on earlier output, so an empty first name leaves none before the second.
    for (const std::string &name : value.Lref())
      out += (out.empty() ? "" : " | ") + name;
    out += " ->";
    for (const int index : value.LrefId())
      out += " " + std::to_string(index);
    return out;
  case kTypeLTEXT:
    for (const std::string &text : value.Ltext())
      out += (out.empty() ? "" : " | ") + text;
    return out;
  // TEXT and unlisted types have no separate parsed form, so their brackets repeat the raw text.
  default:
    return value.Text();
  }
}

} // namespace

int DumpStore(const std::string &definitions, const std::string &input) {
  SetFileLog(LogPath(input));
  RUVO store;
  store.Init(input, definitions);
  WriteLog();
  std::cout << "\nDefinitions " << definitions << ": seal "
            << (store.IsOriginal() ? "valid" : "NOT valid") << ", digest " << store.defsdigest
            << "\n";
  std::cout << "Listing " << store.bdlfile << ", error file " << store.errfile << ": "
            << store.errors.errors.size() << " errors, " << store.errors.warnings.size()
            << " warnings, " << store.errors.cwarnings.size() << " cwarnings\n";
  for (std::size_t i = 0; i < store.objects.size(); ++i) {
    const BObject &object = store.objects[i];
    std::cout << "[" << i << "] \"" << object.name << "\" = " << object.classname << " (class "
              << object.classindex << ")\n";
    for (const auto &[keyword, value] : object.keys)
      std::cout << "    " << keyword << " " << TypeName(value.Type())
                << (value.Given() ? "" : " default") << " = " << value.Text() << "  ["
                << Parsed(value) << "]\n";
  }
  return 0;
}

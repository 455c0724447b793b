// Developer tool: shows what the reader sees in a definitions file and in an
// input file of the keyword/object text format.
//
//   inpdump DEFINITIONS.csv [INPUT.inp]
//   inpdump --store DEFINITIONS.csv INPUT.inp
//
// Prints the classes with their keywords and code words, then for each input
// line its number, kind, status, object name, class word, keyword and value.
// The store mode reads the input into an object store as the programs do and
// prints the objects with their values.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/runlog.h"
#include "definitions/definitions.h"
#include "files/nativepath.h"
#include "files/textfile.h"
#include "inpdump_store.h"
#include "platform/numtext.h"
#include "textformat/filetext.h"
#include "textformat/linepasses.h"
#include "textformat/sline.h"
#include "textformat/textlines.h"

namespace {

const char *KindName(int kind) {
  switch (kind) {
  case kLineBad:
    return "bad";
  case kLineComment:
    return "comment";
  case kLineHeader:
    return "header";
  case kLineObjectEnd:
    return "end";
  case kLineKeyword:
    return "keyword";
  case kLineContinuation:
    return "continuation";
  case kLineLibraryEntry:
    return "library";
  default:
    return "plain";
  }
}

std::string Limit(double value) { return FormatNumber(value); }

void DumpKeyword(const Propiedad &key) {
  std::cout << "  keyword " << key.id << " " << key.name << " type " << key.type << " default \""
            << key.defval << "\"";
  if (key.type == 1 || key.type == 5)
    std::cout << " error [" << Limit(key.emin) << ", " << Limit(key.emax) << "]";
  else if (!key.refclass.empty())
    std::cout << " refers to " << key.refclass << (key.refbykey ? " (by keyword)" : "");
  std::cout << " warning [" << Limit(key.wmin) << ", " << Limit(key.wmax) << "]"
            << " certification [" << Limit(key.cmin) << ", " << Limit(key.cmax) << "]\n";
  for (const Codigo &code : key.codes)
    std::cout << "    code " << code.id << " " << code.name << "\n";
}

void DumpDefinitions(const std::string &path) {
  std::ifstream in(NativePath(path), std::ios::binary);
  assure(in, path);
  std::vector<CSVLINE> lines;
  ReadDefinitionLines(in, lines);
  std::vector<Objeto> classes;
  GroupDefinitions(lines, classes);
  std::cout << "Definitions " << path << ": " << classes.size() << " classes\n";
  for (const Objeto &cls : classes) {
    std::cout << "class " << cls.id << " " << cls.name << " count [" << cls.mincount << ", "
              << cls.maxcount << "]\n";
    for (const Propiedad &key : cls.props)
      DumpKeyword(key);
  }
}

void DumpInput(const std::string &path) {
  const std::string text = ReadFileText(path); // the lines view it
  std::vector<SLINE> lines;
  TextLines split(text);
  std::string_view raw;
  while (split.Next(raw)) {
    SLINE line;
    line.raw = line.content = raw;
    line.number = static_cast<int>(lines.size()) + 1;
    lines.push_back(line);
  }
  std::vector<int> badLines;
  RunLinePasses(lines, badLines);
  std::cout << "Input " << path << ": " << lines.size() << " lines, " << badLines.size()
            << " with bad syntax\n";
  for (const SLINE &line : lines) {
    std::cout << line.number << " " << KindName(line.kind) << " status " << line.status;
    if (line.kind == kLineHeader)
      std::cout << " object \"" << line.objname << "\" class " << line.classword;
    if (line.kind == kLineKeyword)
      std::cout << " keyword " << line.keyword << " value " << line.value;
    if (line.kind == kLineContinuation)
      std::cout << " fragment" << line.value;
    if (!line.comment.empty() && line.kind != kLineComment)
      std::cout << " comment " << line.comment;
    std::cout << "\n";
  }
}

} // namespace

int main(int argc, char **argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "--store" && argc == 4)
    return DumpStore(argv[2], argv[3]);
  if (argc < 2 || argc > 3 || mode == "--store") {
    std::fprintf(stderr, "usage: inpdump DEFINITIONS.csv [INPUT.inp]\n"
                         "       inpdump --store DEFINITIONS.csv INPUT.inp\n");
    return 1;
  }
  DumpDefinitions(argv[1]);
  if (argc == 3)
    DumpInput(argv[2]);
  return 0;
}

#include "filetext.h"

#include <fstream>

#include "common/filestop.h"
#include "common/runlog.h"
#include "platform/nativepath.h"
#include "platform/openread.h"
#include "platform/textfile.h"
#include "platform/wholefile.h"

std::string ReadFileText(const std::string &path) {
  std::ifstream in;
  OpenToRead(in, path);
  assure(in, path);
  std::string text; // ReadAllText makes room for the whole file at once
  ReadAllText(in, text);
  assure_read(in, path);
  return text;
}

void WriteFileText(const std::string &path, const std::string &text) {
  WholeFile file(path);
  file.Write(text);
  assure_committed(file);
}

void WriteFilePair(const std::string &path, const std::string &text, const std::string &keyPath,
                   const std::string &keyText) {
  WholeFile file(path);
  WholeFile key(keyPath);
  file.Write(text);
  key.Write(keyText);
  assure_committed_all({&file, &key});
}

bool TryWriteFileText(const std::string &path, const std::string &text) {
  WholeFile file(path);
  file.Write(text);
  return file.Commit();
}

#include "filetext.h"

#include "common/filestop.h"
#include "common/runlog.h"
#include "files/openread.h"
#include "files/wholefile.h"

std::string ReadFileText(const std::string &path) {
  std::string text;
  bool opened = false;
  const FileError error = ReadInput(path, text, opened);
  // The cause is named for a file refused for its kind or size; a missing
  // or unreadable one keeps its one line.
  if (error.Failed())
    StopOnFile(opened ? "Could not read file" : "Could not open file", path, error.RefusalCode());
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

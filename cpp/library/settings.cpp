/*
 * Holds the one set of settings of the process and hands out its values by name. A load finds the
 * path, reads the whole file, has ReadSettingsText check it and only then replaces the current
 * set. The accessors go through Value, some by way of ListKey, and the first one called loads the
 * settings if nothing has yet. Failures end in FatalStop, so callers get no error to handle.
 */
#include "settings.h"

#include <cerrno>
#include <cstdlib>

#include "common/fatal.h"
#include "common/runlog.h"
#include "files/filekind.h"
#include "files/nativepath.h"
#include "files/openread.h"
#include "settingstext.h"

namespace {

bool loaded = false;
SettingValues current;

[[noreturn]] void StopOnSettings(const std::string &path, const std::string &problem) {
  FatalStop("ERROR: Settings file " + path + ": " + problem + "\n", LogIsOpen());
}

// What to do when the settings file of an installation in the current folder
// is not there: the run was started where the installation is not.
constexpr const char *kCurrentFolderAdvice =
    ": this run reads the installation (LUMBALib/, csv/ and settings.ini) from the current "
    "folder, as /F does: run it in the installation folder, link those three into this folder "
    "(ln -s INSTALLATION/{LUMBALib,csv,settings.ini} .), or start it with /I and an ini file "
    "whose first line names the installation folder";

const SettingValues &Current() {
  if (!loaded)
    LoadSettings("");
  return current;
}

// The reference points into the current set and holds only until the next load, which discards
// that set.
const std::string &Value(const std::string &name) {
  const SettingValues &values = Current();
  const auto found = values.find(name);
  if (found == values.end())
    FatalStop("\nERROR: No setting " + name + "\n", LogIsOpen());
  return found->second;
}

// KorvalKey(2) looks up "KEY-KORVAL-2", while KorvalKey(1) stops at the range check before any
// look-up.
const std::string &ListKey(const char *list, int position, int first, int last) {
  if (position < first || position > last)
    FatalStop(std::string("\nERROR: No ") + list + " key text at position " +
                  std::to_string(position) + "\n",
              LogIsOpen());
  return Value(std::string("KEY-") + list + "-" + std::to_string(position));
}

} // namespace

std::string SettingsPath(const std::string &installDir) {
  const char *fromEnvironment = std::getenv("KORVALIE_SETTINGS");
  if (fromEnvironment != nullptr && *fromEnvironment != '\0')
    return fromEnvironment;
  return installDir + "settings.ini";
}

void LoadSettings(const std::string &installDir) {
  const char *fromEnvironment = std::getenv("KORVALIE_SETTINGS");
  // The advice fits only when neither a prefix nor the environment variable chose the place of the
  // file.
  const bool fromCurrentFolder =
      installDir.empty() && (fromEnvironment == nullptr || *fromEnvironment == '\0');
  LoadSettingsFile(SettingsPath(installDir), fromCurrentFolder ? kCurrentFolderAdvice : "");
}

void LoadSettingsFile(const std::string &path) { LoadSettingsFile(path, ""); }

void LoadSettingsFile(const std::string &path, const std::string &missingAdvice) {
  std::string text;
  bool opened = false;
  const FileError error = ReadInput(path, text, opened);
  // The particular causes are tested before the general Failed below, which would otherwise hide
  // them behind a vaguer message.
  if (error.Refusing() == FileError::Refusal::kSpecialFile ||
      error.Refusing() == FileError::Refusal::kNotAFile)
    StopOnSettings(path, "is a pipe, socket or device, not a file");
  if (error.Refusing() == FileError::Refusal::kTooLarge)
    StopOnSettings(path, "is " + error.Text());
  if (error.SystemNumber() == EISDIR)
    StopOnSettings(path, "is a directory, not a file");
  // The advice joins only the second text, as + binds tighter than ?:, so a file that opened but
  // failed to read gets none.
  if (error.Failed())
    StopOnSettings(path, opened ? "could not be read" : "could not be opened" + missingAdvice);
  // Read into a local set, so that current never holds a half-checked file.
  SettingValues values;
  std::string problem;
  if (!ReadSettingsText(text, values, problem))
    StopOnSettings(path, problem);
  current.swap(values);
  loaded = true;
}

const std::string &SealSalt() { return Value("SEAL-SALT"); }
const std::string &CertSealPassphrase() { return Value("CERT-SEAL-PASSPHRASE"); }
const std::string &PdfOwnerPassword() { return Value("PDF-OWNER-PASSWORD"); }
const std::string &CommonKey() { return Value("KEY-COMMON"); }
const std::string &TolvekKey(int position) { return ListKey("TOLVEK", position, 1, 5); }
const std::string &QorgenKey(int position) { return ListKey("QORGEN", position, 1, 5); }
const std::string &KorvalKey(int position) { return ListKey("KORVAL", position, 2, 7); }
const std::string &HtmComponentsInstallerPage() { return Value("HTM-COMPONENTS-INSTALLER"); }
const std::string &HtmBrowserPage() { return Value("HTM-BROWSER-PAGE"); }
const std::string &AdvRegisterAddress() { return Value("ADV-REGISTER-ADDRESS"); }

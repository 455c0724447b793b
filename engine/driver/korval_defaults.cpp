#include "common/fatal.h"
#include "common/runlog.h"
#include "korval.h"
#include "platform/numtext.h"

namespace {

// A library that failed its seal: its message on a line of its own, the log
// file written, exit code 1.
[[noreturn]] void StopCorrupted(const std::string &message) {
  FatalStop("\n" + message + "\n", true);
}

// "OK", or the edition number of investigative reference data (below 0).
void LogEdition(double edition) {
  if (edition < 0)
    SendLog("(Investigative Edition " + FormatNumber(edition) + ")... OK\n");
  else
    SendLog("OK\n");
}

} // namespace

void KORVAL::Defaults() {
  SendLog("Initialising Default Values... ");
  defaults_.Init(defaultsPath_, platform_);
  if (!defaults_.IsOriginal())
    StopCorrupted("ERROR: Default Values are corrupted. Please reinstall KORVALIE ");
  LogEdition(defaults_.Value("dVERSION"));
  WriteLog();

  SendLog("Initialising Default Tables... ");
  tables_.Init(tablesPath_, platform_);
  guideTables_.Init(guideTablesPath_, platform_);
  if (!tables_.IsOriginal())
    StopCorrupted("ERROR: Default Tables are corrupted. Please reinstall KORVALIE ");
  if (!guideTables_.IsOriginal())
    StopCorrupted("ERROR: Compliance Guide Tables are corrupted. Please reinstall KORVALIE ");
  LogEdition(tables_.Value("tVERSION", 1, 1));
  WriteLog();

  SendLog("Initialising Standard Activity Settings... ");
  activities_.Init(activityPath_, platform_);
  if (!activities_.IsOriginal())
    StopCorrupted("ERROR: Standard Activity Settings are corrupted. Please reinstall KORVALIE ");
  SendLog("OK\n");
  WriteLog();
}

#include "PROJECT.h"
#include "common/fatal.h"
#include "common/runlog.h"
#include "store/valuetext.h"

namespace tolvek {

namespace {

// Log line end, message, line end, log file rewritten, exit code 1.
[[noreturn]] void Stop(const std::string &message) { FatalStop("\n" + message + "\n", true); }

void LogStep(const std::string &text) {
  SendLog(text);
  WriteLog();
}

// Completes a library's announcement: "OK", or the edition when it is an
// investigative one (below 0).
void LogEdition(const double edition) {
  if (edition < 0)
    LogStep("(Investigative Edition " + NumberText(edition) + ")... OK\n");
  else
    LogStep("OK\n");
}

} // namespace

void PROJECT::Init(const std::string &defaultValuesPath, const std::string &tablePath,
                   const std::string &activityPath, const std::string &definitionsPath,
                   const std::string &inputPath, const int platform) {
  keys.Init();

  LogStep("\n  Initialising Default Values... ");
  defaults.Init(defaultValuesPath, platform);
  if (!defaults.IsOriginal())
    Stop("ERROR: Default Values are corrupted. Please reinstall TOLVEK ");
  LogEdition(defaults.Value("dVERSION"));

  LogStep("  Initialising Default Tables... ");
  tables.Init(tablePath, platform);
  if (!tables.IsOriginal())
    Stop("ERROR: Default Tables are corrupted. Please reinstall TOLVEK ");
  LogEdition(tables.Value("tVERSION", 1, 1));

  LogStep("  Initialising Activity Settings... ");
  activity.Init(activityPath, platform);
  if (!activity.IsOriginal())
    Stop("ERROR: Activity Settings are corrupted. Please reinstall TOLVEK ");
  LogStep("OK\n");

  // The engine writes this file: a missing object is mended by its run.
  store.writtenInputAdvice =
      "This file is written by the engine, not by hand: run KORVALIE again on "
      "the building's own input (with BR-TYPE = NEW-BUILDING) to write it anew, "
      "and give TOLVEK the file that run writes";
  store.Init(inputPath, definitionsPath);
  if (!store.IsOriginal())
    Stop("ERROR: TOLVEK Matrix is corrupted. Please reinstall TOLVEK ");
  store.ReleaseInput(); // the listing is written: nothing reads the input lines again
  // An empty store has no GENERAL object either: the walk stops on that.
  BuildRecords();
}

} // namespace tolvek

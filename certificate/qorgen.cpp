#include "qorgen.h"

#include <string>

#include "PROJECT.h"
#include "commandline.h"
#include "common/commandline_fault.h"
#include "common/fatal.h"
#include "common/folderrecovery.h"
#include "common/heldfolder.h"
#include "common/inilines.h"
#include "common/runlog.h"
#include "library/settings.h"
#include "pdf_shared/report_number_fit.h"
#include "platform/programend.h"
#include "register_message/message.h"
#include "store/stopinerrorfile.h"
#include "textformat/inputowner.h"

namespace qorgen {

namespace {

constexpr const char *kVoidReference = "voidvoidvoid";
constexpr int kCertificateType = 1; // TYPE id that asks for the certificate
constexpr int kPlatform = 1;

// A name whose last four characters cannot be replaced stops the run.
void RequireExtension(const std::string &name) {
  if (!HasExtension(name))
    FatalStop("\nERROR: The file name " + name +
                  " is too short to derive the run's files from: give a name that ends in an "
                  "extension of four characters such as .inp\n",
              false);
}

// The proxy password from argument 3, when it holds "pps".
void ReadPassword(const std::string &argument, RunSettings &run) {
  if (argument.find("pps") == std::string::npos)
    return;
  const std::string password = getpps(argument);
  if (password != NoPassword()) {
    run.password = password;
    run.withPassword = true;
  }
}

// The help, after what is wrong with a command line that cannot be taken;
// the run ends there, and with no file named.
void SendHelpOrStop(const int argc, char **argv) {
  const std::string fault = CommandLineFault(argc, argv, "QORgen", "?FIVX");
  if (!fault.empty()) {
    SendLog(fault + show_help());
    ExitProgram(1);
  }
  SendLog(show_help());
  if (argc - 1 < 2)
    ExitProgram(1);
}

// "/F": the input file as named.
RunSettings FromInputFile(const std::string &option, const std::string &input) {
  RunSettings run;
  run.inputFile = input;
  run.inputNamedBy = option;
  return run;
}

// "/I": the places of the ini file.
RunSettings FromIniFile(const std::string &iniFile) {
  const IniLines lines = ReadIniFileOrStop(iniFile, "LUMBALib\\QORgenlibraryDef.lib", "QORgen.log");
  RunSettings run;
  run.installDirectory = lines.installDirectory;
  run.inputFile = lines.inputFile;
  run.inputNamedBy = "Line 2 of " + iniFile;
  run.logDirectory = lines.logDirectory;
  return run;
}

// The report number of "/X", refused when it holds a password given where
// the number belongs (it would be printed on the reports; not echoed), or
// when the pages cannot draw it as typed.
void RequirePrintableReportNumber(const std::string &number) {
  if (number.find("pps=") != std::string::npos) {
    SendLog("\nERROR: The RRN holds a proxy password setting (pps=) and is refused\n");
    ExitProgram(1);
  }
  const std::string fault = ReportNumberFault(number);
  if (!fault.empty()) {
    SendLog("\nERROR: The RRN given cannot be printed on the reports: " + fault + "\n");
    ExitProgram(1);
  }
}

// A report number that is empty or only spaces and tabs is no number.
bool IsBlank(const std::string &number) {
  return number.find_first_not_of(" \t") == std::string::npos;
}

// "/X": the input re-created beside the xml message, with the report number.
RunSettings FromMessage(const int argc, char **argv) {
  const std::string message = argv[2];
  RequireExtension(message);
  const bool validated = XMLcheck(message);
  if (!validated)
    SendLog("\nERROR: The xml message " + message +
            " failed its check: it is not as QORgen wrote it (changed or cut since, or not a "
            "register message of QORgen), so no documents are made from it. Give /X the "
            "message file exactly as QORgen wrote it.");
  if (!validated || argc - 1 != 3 || IsBlank(argv[3])) {
    SendLog("\n  ERROR: RRN was missing. Please provide RRN to generate non-watermarked PDF "
            "Documents\n");
    ExitProgram(1);
  }
  RequirePrintableReportNumber(argv[3]);
  RunSettings run;
  run.inputFile = DerivedName(message, ".inp");
  // The re-created input would be written over the message it comes from.
  if (run.inputFile == message) {
    SendLog("\nERROR: The xml message " + message + " has the name of the input file " +
            run.inputFile +
            " that is re-created from it, which would be written over the message: give "
            "the message another extension (such as .xml)\n");
    ExitProgram(1);
  }
  // The input is re-created beside the message: not into a held folder.
  SetFileLog(run.logDirectory + "QORgen.log");
  StopWhenInputFolderHeld(run.inputFile);
  std::string why;
  if (!XMLProcess(message, run.inputFile, why)) {
    SendLog("\n  ERROR: No input file could be re-created from the xml message " + message + ": " +
            why + "\n");
    ExitProgram(1);
  }
  run.inputNamedBy = argv[1];
  run.reference = argv[3];
  run.withReference = true;
  return run;
}

} // namespace

RunSettings ReadCommandLine(const int argc, char **argv) {
  SendHelpOrStop(argc, argv);
  const char letter = OptionLetter(argv[1]);
  if (letter == 0 || letter == '?')
    ExitProgram(1);
  if (letter == 'V') {
    XMLcheck(argv[2]);
    ExitProgram(1);
  }
  RunSettings run = letter == 'F'   ? FromInputFile(argv[1], argv[2])
                    : letter == 'I' ? FromIniFile(argv[2])
                                    : FromMessage(argc, argv);
  if (argc - 1 >= 3)
    ReadPassword(argv[3], run);
  RequireExtension(run.inputFile);
  return run;
}

void QORgen(const int argc, char **argv) {
  const RunSettings run = ReadCommandLine(argc, argv);
  PROJECT project;
  Run(run, project);
  // Every file of the run is closed and committed: the run ends here, with
  // its store and libraries left to the system rather than torn down.
  EndCompletedRun(0);
}

void Run(const RunSettings &run, PROJECT &project) {
  SetFileLog(run.logDirectory + "QORgen.log");
  StopWhenInputFolderHeld(run.inputFile);
  WriteLog();
  // The run's results, reports and message take their names together.
  project.outputs.Hold();

  const std::string defaultsLibrary = run.installDirectory + "LUMBALib\\QORgenlibraryDef.lib";
  const std::string tablesLibrary = run.installDirectory + "LUMBALib\\QORgenlibraryTab.lib";
  const std::string definitionsFile = run.installDirectory + "csv\\QORgen.csv";
  const std::string keyFile = DerivedName(run.inputFile, "_inpkey.txt");
  SendLog(std::string("\nRunning QOR generator QORgen ") + kQorgenVersion + " on: " + Ahora() +
          "\nFile: " + run.inputFile + "\n\n");
  RecoverFolderOf(run.inputFile);
  StopOnMissingInput(run.inputNamedBy, run.inputFile);
  // The engine's own input or a compliance input would be listed with false
  // errors over that run's listing.
  StopForOtherProgramsInput(run.inputFile, InputOwner::kCertificate);

  // The key texts and the seal salt, from the installation's settings file.
  LoadSettings(run.installDirectory);
  project.Reset();
  project.interface_database_path = run.installDirectory + "iTARNO\\tarnoproject.mdb";
  // A stop found after the reading stands in the input's error file too.
  KeepStopsOfNextReading();
  project.Init(defaultsLibrary, tablesLibrary, definitionsFile, run.inputFile, kPlatform);
  project.qors.front().with_rrn = run.withReference;
  project.qors.front().input_file = run.inputFile;
  project.INP_Validate(run.inputFile, keyFile);
  project.fDates();

  RUVO &store = project.store;
  const std::string reference = run.withReference ? run.reference : kVoidReference;
  store.ModKey(project.general_index, "RRN-QOR", reference);
  store.ModKey(project.general_index, "RRN-ADV", reference);
  store.ModKey(project.qor_index, "EA-ACTIVATION-CODE", "");
  store.ModKey(project.general_index, "HTTP-PROXY-PASSWORD", run.withPassword ? run.password : "");

  if (store.Vcodid(project.qor_index, "TYPE") == kCertificateType) {
    store.ModKey(project.general_index, "PATH-FILE-QORGEN", run.inputFile);
    project.Calc();
    project.Results_IR(run.inputFile);
    project.PDF_QOR_Report_IR(run.inputFile);
    project.fADV_Report();
    project.PDF_ADV_Report_IR(run.inputFile);
    if (!run.withReference)
      project.PDF_SADV_Report(run.inputFile);
    if (store.Vcod(project.general_index, "PRODUCE-MESSAGES") == "YES" &&
        project.defaults.Value("dVERSION") > 0 && project.tables.Value("tVERSION", 1, 1) > 0)
      project.XML_Report_IR(run.inputFile);
  }
  project.outputs.Commit();
  ForgetKeptStops();
  SendLog("OK\n");
  WriteLog();
}

} // namespace qorgen

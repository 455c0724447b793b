#include "qorgen.h"

#include <fstream>
#include <string>

#include "PROJECT.h"
#include "commandline.h"
#include "common/commandline_fault.h"
#include "common/folderrecovery.h"
#include "common/heldfolder.h"
#include "common/inilines.h"
#include "common/runlog.h"
#include "library/settings.h"
#include "pdf_shared/report_number_fit.h"
#include "platform/fatal.h"
#include "platform/nativepath.h"
#include "platform/openread.h"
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

} // namespace

RunSettings ReadCommandLine(const int argc, char **argv) {
  const int after = argc - 1;
  // A command line that cannot be taken: what is wrong, then the help.
  const std::string fault = CommandLineFault(argc, argv, "QORgen", "?FIVX");
  if (!fault.empty()) {
    SendLog(fault + show_help());
    ExitProgram(1);
  }
  if (after < 2) {
    SendLog(show_help());
    ExitProgram(1);
  }
  SendLog(show_help());
  const char letter = OptionLetter(argv[1]);
  if (letter == 0 || letter == '?')
    ExitProgram(1);
  RunSettings run;
  const std::string source = argv[2];
  if (letter == 'F') {
    run.inputFile = source;
    run.inputNamedBy = argv[1];
  } else if (letter == 'I') {
    std::ifstream in;
    OpenToRead(in, source);
    assure(in, source);
    IniLines lines;
    if (!ReadIniLines(in, lines)) {
      SendLog("ERROR: Wrong ini file\n" + IniLinesExpected(source, lines.count));
      ExitProgram(1);
    }
    if (SendIniLineFaults(source, lines, "LUMBALib\\QORgenlibraryDef.lib"))
      StopOnPlaceFaults(lines.logDirectory + "QORgen.log");
    run.installDirectory = lines.installDirectory;
    run.inputFile = lines.inputFile;
    run.inputNamedBy = "Line 2 of " + source;
    run.logDirectory = lines.logDirectory;
  } else if (letter == 'V') {
    XMLcheck(source);
    ExitProgram(1);
  } else {
    RequireExtension(source);
    if (!XMLcheck(source) || after != 3) {
      SendLog("\n  ERROR: RRN was missing. Please provide RRN to generate non-watermarked PDF "
              "Documents\n");
      ExitProgram(1);
    }
    // A password given where the report number belongs would be printed on
    // the reports: refused without echoing it.
    if (std::string(argv[3]).find("pps=") != std::string::npos) {
      SendLog("\nERROR: The RRN holds a proxy password setting (pps=) and is refused\n");
      ExitProgram(1);
    }
    // The number is printed on the reports exactly as typed: refused only
    // when the pages cannot draw it.
    const std::string fault = ReportNumberFault(argv[3]);
    if (!fault.empty()) {
      SendLog("\nERROR: The RRN given cannot be printed on the reports: " + fault + "\n");
      ExitProgram(1);
    }
    run.inputFile = DerivedName(source, ".inp");
    // The re-created input would be written over the message it comes from.
    if (run.inputFile == source) {
      SendLog("\nERROR: The xml message " + source + " has the name of the input file " +
              run.inputFile +
              " that is re-created from it, which would be written over the message: give "
              "the message another extension (such as .xml)\n");
      ExitProgram(1);
    }
    // The input is re-created beside the message: not into a held folder.
    SetFileLog(run.logDirectory + "QORgen.log");
    StopWhenInputFolderHeld(run.inputFile);
    std::string why;
    if (!XMLProcess(source, run.inputFile, why)) {
      SendLog("\n  ERROR: No input file could be re-created from the xml message " + source + ": " +
              why + "\n");
      ExitProgram(1);
    }
    run.inputNamedBy = argv[1];
    run.reference = argv[3];
    run.withReference = true;
  }
  if (after >= 3)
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

#include <filesystem>
#include <system_error>

#include "common/commandline_fault.h"
#include "common/fatal.h"
#include "common/heldfolder.h"
#include "common/runlog.h"
#include "files/openread.h"
#include "korval.h"
#include "korval_commandline.h"
#include "platform/console.h"
#include "platform/programend.h"
#include "textformat/filetext.h"
#include "textformat/inputowner.h"

namespace {

constexpr const char *kLogName = "KORVALIE.log";
constexpr const char *kIniName = "KORVALIE.ini";

[[noreturn]] void StopShortInputName(const std::string &inputFile) {
  FatalStop("\nERROR: Input file name \"" + inputFile +
                "\" is too short: it must end in an extension of four characters such as "
                ".inp\n",
            false);
}

} // namespace

std::string KORVAL::show_help() {
  return std::string(
             "KORVALIE is a computer program that provides an analysis of a building's energy "
             "consumption for regulatory purposes in the Republic of Ireland. KORVALIE estimates "
             "the monthly energy use and carbon emissions of a building when given a description "
             "of the building's geometry, construction, and its building services equipment. "
             "KORVALIE was originally based on the Dutch methodology NEN 2916:1998, Energy "
             "Performance of Non-Residential Buildings. It has been developed in order to comply "
             "with the emerging CEN standards, where a full description of the methodology "
             "implemented in KORVALIE can be found. The purpose of the program is to aid in the "
             "analysis of energy usage in buildings through a simplified calculation that "
             "maintains simplicity and consistency for the user.\n"
             "\n"
             "KORVALIE /?|/F|/I source                                                \n"
             "\n"
             "  /?      Displays this help                                          \n"
             "  /F      To run an input INP file specified as the second parameter  \n"
             "  /I      To run KORVALIE with the configuration of the KORVALIE.ini file \n"
             "          supplied as the second parameter.                           \n"
             "  source  Specifies the INP file or INI file required by the previous \n"
             "          options.                                                    \n"
             "\n"
             "   e.g. KORVALIE /F inp/test.inp                                 \n"
             "   e.g. KORVALIE /I KORVALIE.ini                                    \n"
             "\n"
             "KORVALIE ") +
         kKorvalVersion + "\n\n";
}

void KORVAL::Init(int argc, char **argv) {
  processedModel_ = false;
  SetFileLog(kLogName);
  SendLog("\n\n");

  defaultsPath_ = "LUMBALib\\LUMBAIElibraryDef.lib";
  tablesPath_ = "LUMBALib\\LUMBAIElibraryTab.lib";
  guideTablesPath_ = "LUMBALib\\LUMBAIElibraryTabHVG.lib";
  activityPath_ = "LUMBALib\\ACTlibraryTab.lib";
  definitionsPath_ = "csv\\korvalie.csv";

  // A command line that cannot be taken: what is wrong, then the help.
  const std::string fault = CommandLineFault(argc, argv, "KORVALIE", kOptionLetters);
  if (!fault.empty()) {
    SendLog(fault + show_help());
    ExitProgram(1);
  }
  SendLog(show_help());
  ReadCommandLine(argc, argv);

  SetFileLog(logDirectory_ + kLogName);
  // Nothing is written, the ini file and the log included, into a folder
  // that another run holds.
  StopWhenInputFolderHeld(inputFile_);
  // A hand-off file listed here would overwrite its program's own listing:
  // the stop is in the log, and nothing else is written.
  StopForOtherProgramsInput(inputFile_, InputOwner::kEngine);
  if (option_ == kOptionFile)
    RewriteIniFile();
  WriteLog();

  SetPaths();

  SendLog(std::string("KORVALIE ") + kKorvalVersion + " RUN on: " + Ahora() + "\n" +
          "File: " + inputFile_ + "\n\n");
  WriteLog();
}

// Option and file name; the usage text is already logged, so a wrong command
// line ends the run with no further message and the log file unwritten.
void KORVAL::ReadCommandLine(int argc, char **argv) {
  if (argc < 3)
    ExitProgram(1);
  option_ = ::OptionIndex(argv[1]);
  if (option_ < 0 || option_ == kOptionHelp)
    ExitProgram(1);

  switch (option_) {
  case kOptionFile:
  case kOptionWrite:
    libraryDirectory_.clear();
    logDirectory_.clear();
    inputFile_ = argv[2];
    inputNamedBy_ = argv[1];
    processedModel_ = option_ == kOptionWrite;
    break;
  case kOptionIni:
    iniFile_ = argv[2];
    ReadIniFile();
    break;
  }
  // Every derived name replaces the input's last four characters.
  if (!HasExtension(inputFile_))
    StopShortInputName(inputFile_);
}

// "KORVALIE.ini" in the current directory: the directory with a backslash,
// that text with the input name as typed, and the first line again.
void KORVAL::RewriteIniFile() const {
  const std::string directory = CurrentDirectory();
  if (directory.empty())
    FatalStop("\nERROR: The current directory could not be read for " + std::string(kIniName) +
                  "\n",
              false);
  if (!ReplaceableIniFile())
    return;
  WriteFileText(kIniName, IniRewriteText(directory, inputFile_));
}

// Only a "KORVALIE.ini" that a "/F" run wrote is replaced; none there is
// written. Any other (the user's own ini file, a link, a folder) is left as
// it was, with a warning; one that cannot be looked at stops the run.
bool KORVAL::ReplaceableIniFile() const {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(kIniName, error);
  if (status.type() == std::filesystem::file_type::not_found)
    return true;
  std::string text;
  bool opened = false;
  if (!error && std::filesystem::is_regular_file(status)) {
    if (ReadInput(kIniName, text, opened).Failed())
      FatalStop("\nERROR: " + std::string(kIniName) +
                    " in the current folder could not be read, so it is not known whether a /F "
                    "run wrote it: the run stops and leaves it as it was. Make it readable, or "
                    "remove it if it is not your own ini file\n",
                false);
    if (IsRewrittenIniText(text))
      return true;
  } else if (error) {
    FatalStop("\nERROR: " + std::string(kIniName) +
                  " in the current folder could not be looked at (" + error.message() +
                  "): the run stops and leaves it as it was\n",
              false);
  }
  SendLog("\nWARNING: " + std::string(kIniName) +
          " in the current folder is not one that a /F run wrote (your own ini file, it seems): "
          "it is left as it was, and this run writes no ini file. Remove or rename it for a /F "
          "run to write its own.\n");
  return false;
}

void KORVAL::ReadIniFile() {
  const IniLines lines = ReadIniFileOrStop(iniFile_, "LUMBALib\\LUMBAIElibraryDef.lib", kLogName);
  libraryDirectory_ = lines.installDirectory;
  inputFile_ = lines.inputFile;
  inputNamedBy_ = "Line 2 of " + iniFile_;
  logDirectory_ = lines.logDirectory;
}

// The library directory before every library and definitions path, and the
// names derived from the input file.
void KORVAL::SetPaths() {
  defaultsPath_ = libraryDirectory_ + defaultsPath_;
  tablesPath_ = libraryDirectory_ + tablesPath_;
  guideTablesPath_ = libraryDirectory_ + guideTablesPath_;
  activityPath_ = libraryDirectory_ + activityPath_;
  definitionsPath_ = libraryDirectory_ + definitionsPath_;

  processedModelFile_ = DerivedFileName(inputFile_, "_BDL.inp");
  referenceFile_ = DerivedFileName(inputFile_, "_ref.inp");
  complianceFile_ = DerivedFileName(inputFile_, "_tolvek.inp");
  notionalFile_ = DerivedFileName(inputFile_, "_not.inp");
  certificateFile_ = DerivedFileName(inputFile_, "_qor.inp");
}

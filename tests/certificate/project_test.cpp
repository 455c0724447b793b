/*
 * Drives the QORgen module end to end: loading an input, checking its key and stamps, dating the
 * certificate and a complete run. Each test builds an input text from a Fixture, writes it with a
 * matching key file into its own work directory, loads it into a PROJECT and then reads the
 * records, the store or the log. Log text is gathered in the process-wide runlog stream, so tests
 * note its length first and look only at what was added. Fatal stops end the process, so they run
 * in a death-test child and are judged by exit code and by the log file left on disk.
 */
#include "PROJECT.h"

#include <cstdlib>
#include <fstream>

#include "common/auxiliar.h"
#include "common/runlog.h"
#include "platform/clock.h"
#include "qorgen.h"
#include "qorgen_fixture.h"
#include "textformat/filetext.h"
#include "gtest/gtest.h"

using namespace qorgen;
using namespace qorgen_test;

namespace {

// The stream keeps growing across tests, so the caller passes the length it had beforehand. A
// start beyond the current length makes substr throw.
std::string LogSince(std::size_t start) { return runlog::os.str().substr(start); }

// Loads and validates the fixture; the log text it wrote.
std::string Validate(PROJECT &project, const std::string &dir, const std::string &file) {
  // Taken before loading, so that the library initialisation messages are part of the returned
  // text as well as the validation verdict.
  const std::size_t start = runlog::os.str().size();
  SetFileLog(dir + "QORgen.log");
  Load(project, file);
  project.INP_Validate(file, KeyFile(dir));
  return LogSince(start);
}

// The run stops with exit code 1 and the message in the log file it wrote.
#define EXPECT_STOP(statement, dir, message)                                                       \
  do {                                                                                             \
    SetFileLog((dir) + "QORgen.log");                                                              \
    EXPECT_EXIT(statement, ::testing::ExitedWithCode(1), "");                                      \
    EXPECT_NE(ReadFileText((dir) + "QORgen.log").find(message), std::string::npos) << message;     \
  } while (false)

// Kept without line ends so the same text can be searched for alone, counted, or wrapped in CR LF
// to check the exact layout.
const char *kStampStop = "ERROR: Either the calculation engine or this module is intended for "
                         "investigative purposes only. ";

} // namespace

// The unspoiled path: WriteFixture's key matches the file and the engine name is KORVALIE, so the
// verdict appears in the log, in the CENGINE-VAL-OK code and in original_hash.
TEST(QorgenValidation, KeyedFileIsValidated) {
  const std::string dir = WorkDir();
  const std::string file = WriteFixture(dir, FixtureText({}));
  PROJECT project;
  const std::string log = Validate(project, dir, file);
  EXPECT_NE(
      log.find("\n  Initialising Default Values... OK\n  Initialising Default Tables... OK\n"),
      std::string::npos);
  EXPECT_NE(log.find("\nInput file validated? YES, Input file from: KORVALIE\n\n"),
            std::string::npos);
  EXPECT_EQ(project.store.Vcod(project.general_index, "CENGINE-VAL-OK"), "YES");
  ZULKEYS keys;
  keys.Init();
  // The expected hash uses the second text of the key list, while the key file was made with the
  // third. Both run over the file's bytes as they are on disk, with CR LF line ends.
  EXPECT_EQ(project.original_hash, ZULD5::keyhash(keys.keysQORgen[1], ReadFileText(file)) +
                                       " // Original file from KORVALIE was correctly validated.");
}

// Each spoils the key check only; the run goes on.
TEST(QorgenValidation, SpoiledKeyGivesNo) {
  enum Spoil { kTrailingBlank, kUpperCase, kNoKeyFile, kOtherEngine, kChangedByte };
  for (const Spoil spoil : {kTrailingBlank, kUpperCase, kNoKeyFile, kOtherEngine, kChangedByte}) {
    const std::string dir = WorkDir();
    Fixture f;
    // Set before the file is written, so the key still matches the bytes and the engine name alone
    // brings the NO.
    if (spoil == kOtherEngine)
      f.engine = "OTHER";
    const std::string file = WriteFixture(dir, FixtureText(f));
    std::string key = ReadFileText(KeyFile(dir));
    if (spoil == kTrailingBlank)
      WriteFileText(KeyFile(dir), key + " ");
    if (spoil == kUpperCase) {
      for (char &c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      WriteFileText(KeyFile(dir), key);
    }
    if (spoil == kNoKeyFile)
      std::filesystem::remove(KeyFile(dir));
    // The replacement has the same nine characters but for one letter's case, so the length and
    // the rated values stay as they were. The key file is left alone and no longer fits the text.
    if (spoil == kChangedByte) {
      std::string text = ReadFileText(file);
      text.replace(text.find("$ fixture"), 9, "$ fixturE");
      WriteFileText(file, text);
    }
    PROJECT project;
    const std::string log = Validate(project, dir, file);
    EXPECT_NE(log.find("\nInput file validated? NO\n\n"), std::string::npos) << spoil;
    EXPECT_EQ(project.store.Vcod(project.general_index, "CENGINE-VAL-OK"), "NO");
    EXPECT_NE(project.original_hash.find(" was NOT validated."), std::string::npos);
  }
}

// Double quotes around both stamps must not count as part of them. Returning from Validate is the
// proof here, since a stamp difference would end the process with code 1.
TEST(QorgenValidation, QuotedStampMatches) {
  const std::string dir = WorkDir();
  Fixture f;
  f.stampQuote = "\"";
  const std::string file = WriteFixture(dir, FixtureText(f));
  PROJECT project;
  Validate(project, dir, file);
  SUCCEED();
}

// Stamps made for other values or editions than the file and the libraries
// hold stop the run, the defaults stamp first.
TEST(QorgenValidationDeathTest, StampDifferenceStops) {
  // FixtureText makes the stamps from co2 but writes co2InFile into the object, so the stamps
  // cover 24.9241 beside a stored 24.924. The key is made over the finished file and still passes.
  Fixture sixthDigit;
  sixthDigit.co2 = "24.9241"; // the file holds 24.924
  sixthDigit.co2InFile = "24.924";
  Fixture defaultsEdition;
  defaultsEdition.defaultsEdition = 2;
  Fixture tablesEdition; // the defaults stamp passes, the tables stamp stops
  tablesEdition.tablesEdition = -1;
  Fixture extraCharacter;
  // Unlike the double quotes in the test above, a single quote counts as a character of the stamp
  // and makes it differ.
  extraCharacter.stampQuote = "'";
  for (const Fixture &f : {sixthDigit, defaultsEdition, tablesEdition, extraCharacter}) {
    const std::string dir = WorkDir();
    const std::string file = WriteFixture(dir, FixtureText(f));
    PROJECT project;
    // Validate runs in the child process, so neither project nor the in-memory log changes here.
    // What the child did can be seen only in the log file.
    EXPECT_STOP(Validate(project, dir, file), dir, kStampStop);
    // The verdict was set and logged before the stop, the message once.
    const std::string log = ReadFileText(dir + "QORgen.log");
    EXPECT_NE(log.find("Input file validated? YES"), std::string::npos);
    // Equal first and last positions mean one occurrence. Both would also be equal if the text
    // were absent, but EXPECT_STOP has already required it.
    EXPECT_EQ(log.find(kStampStop), log.rfind(kStampStop));
    EXPECT_NE(log.find(std::string("\r\n") + kStampStop + "\r\n"), std::string::npos);
  }
}

TEST(QorgenLoading, RecordsByPosition) {
  const std::string dir = WorkDir();
  Fixture f;
  // With no BUILDING-DATA and no REC-PROJECT from the fixture, objectsAfter starts at index 2 and
  // fixes the positions that follow.
  f.buildingData = 0;
  f.performance = false;
  f.objectsAfter = "\"R0\" = RECOMMENDATION\n  ..\n"
                   "\"G2\" = GENERAL\n  B-TYPE = HOTELS\n  BUILDING-AREA = 1\n"
                   "  CHECK-DEFAULTS = x\n  CHECK-TABLES = x\n  ..\n"
                   "\"P1\" = REC-PROJECT\n  ..\n\"P2\" = REC-PROJECT\n  ..\n"
                   "\"B0\" = BUILDING-DATA\n  ..\n\"H0\" = HVAC-SYSTEM-DATA\n  ..\n"
                   "\"H1\" = HVAC-SYSTEM-DATA\n  ..\n\"B1\" = BUILDING-DATA\n  ..\n"
                   "\"B2\" = BUILDING-DATA\n  ..\n\"H2\" = HVAC-SYSTEM-DATA\n  ..\n";
  const std::string file = WriteFixture(dir, FixtureText(f));
  PROJECT project;
  Load(project, file);
  // Store order: 0 GENERAL, 1 QOR, 2 R0, 3 G2, 4 P1, 5 P2, 6 B0, 7 H0, 8 H1, 9 B1, 10 B2, 11 H2.
  ASSERT_EQ(project.generals.size(), 2u);
  // The project keeps the last GENERAL it met, here G2 at 3, whereas a record keeps the GENERAL
  // that preceded it: Q and R0 come before G2 and so hold 0.
  EXPECT_EQ(project.general_index, 3);
  EXPECT_EQ(project.qor_index, 1);
  EXPECT_EQ(project.generals[1].ordinal, 1);
  EXPECT_EQ(project.generals[1].general_index, 3);
  EXPECT_EQ(project.qors[0].general_index, 0);
  EXPECT_EQ(project.recommendations[0].general_index, 0);
  // Of two REC-PROJECT objects the later one stays, P2 at index 5.
  EXPECT_EQ(project.rec_project.object_index, 5);
  EXPECT_EQ(project.rec_project.general_index, 3);
  ASSERT_EQ(project.building_data.size(), 3u);
  // A system belongs to the nearest BUILDING-DATA before it: H0 and H1 go to B0, none to B1, and
  // H2 to B2. Ordinals restart at 0 under each owner.
  const std::size_t sizes[] = {2, 0, 1};
  for (std::size_t b = 0; b < 3; ++b) {
    const BUILDING_DATA &owner = project.building_data[b];
    EXPECT_EQ(owner.ordinal, static_cast<int>(b));
    ASSERT_EQ(owner.hvac_systems.size(), sizes[b]);
    for (std::size_t h = 0; h < owner.hvac_systems.size(); ++h) {
      EXPECT_EQ(owner.hvac_systems[h].ordinal, static_cast<int>(h));
      EXPECT_EQ(owner.hvac_systems[h].parent_index, owner.object_index);
      EXPECT_EQ(owner.hvac_systems[h].parent_ordinal, owner.ordinal);
    }
  }
  EXPECT_EQ(project.building_data[2].hvac_systems[0].object_index, 11);
}

// These texts bypass FixtureText and carry placeholder stamps, which is enough because Load does
// not reach the stamp check. The order of objects is what stops the run.
TEST(QorgenLoadingDeathTest, ObjectsOutOfPlaceStop) {
  const std::string general = "\"G0\" = GENERAL\n  B-TYPE = HOTELS\n  BUILDING-AREA = 1\n"
                              "  CHECK-DEFAULTS = x\n  CHECK-TABLES = x\n  ..\n";
  const std::string qor = "\"Q0\" = QOR\n  TYPE = CERTIFICATE\n  KG-CO2-ACT/M2 = 1\n"
                          "  KG-CO2-REF/M2 = 1\n  KG-CO2-NOT/M2 = 1\n  CPC = 1\n"
                          "  KWH-PRIM-ACT/M2 = 1\n  KWH-PRIM-REF/M2 = 1\n  KWH-PRIM-NOT/M2 = 1\n"
                          "  EPC = 1\n  RER = 1\n  ..\n";
  const std::pair<std::string, const char *> cases[] = {
      {qor + general, "QOR object before any GENERAL object"},
      {general + qor + "\"H\" = HVAC-SYSTEM-DATA\n  ..\n",
       "[H] HVAC-SYSTEM-DATA object before any BUILDING-DATA object"},
  };
  for (const auto &[text, message] : cases) {
    const std::string dir = WorkDir();
    const std::string file = WriteFixture(dir, text);
    PROJECT project;
    EXPECT_STOP(Load(project, file), dir, message);
  }
}

// Default-values libraries of other editions, sealed as the installation's.
TEST(QorgenLoading, EditionTexts) {
  const std::pair<const char *, const char *> cases[] = {
      {"1 0 dVERSION -1", "(Investigative Edition -1)... OK\n"},
      {"1 0 dVERSION -0.5", "(Investigative Edition -0.5)... OK\n"},
      {"1 0 dOTHER 1", "(Investigative Edition -5555)... OK\n"}, // no dVERSION
      {"1 0 dVERSION 0", "OK\n"}};
  for (const auto &[line, text] : cases) {
    const std::string dir = WorkDir();
    const std::string library = dir + "QORgenlibraryDef.lib";
    WriteFileText(library, std::string(line) + "\n");
    // The library text was just written by hand, so it needs a seal before Init reads it; without
    // one the case would test the corruption stop instead of the edition text.
    ASSERT_EQ(std::system((std::string(KORVAL_ZULSEAL) + " " + library).c_str()), 0);
    const std::string file = WriteFixture(dir, FixtureText({}));
    PROJECT project;
    const std::size_t start = runlog::os.str().size();
    // Calls Init directly because Load is tied to the installation's own defaults library. The
    // tables library stays the installed one, so its part of the log is a plain OK.
    project.Init(library, Install() + "LUMBALib\\QORgenlibraryTab.lib",
                 Install() + "csv\\QORgen.csv", file, 1);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the new log text begins with the expected lines.
    EXPECT_EQ(LogSince(start).rfind(std::string("\n  Initialising Default Values... ") + text +
                                        "  Initialising Default Tables... OK\n",
                                    0),
              0u)
        << line;
  }
}

// Validity ends the day before the anniversary, ten years on, or two for NEW-PROVISIONAL. For
// example, 2026-03-01 plus two years is 2028-03-01, and one day less gives 2028-02-29. An issue
// date of 29 Feb 2024 ends on 2034-02-28.
TEST(QorgenDates, IssueAndValidity) {
  struct Case {
    int year, month, day;
    const char *stage;
    const char *issue, *yymmdd, *issueText, *until, *untilText;
  } cases[] = {
      {2024, 3, 7, "EXISTING", "2024-03-07", "240307", "07 Mar 2024", "2034-03-06", "06 Mar 2034"},
      {2024, 3, 7, "NEW-PROVISIONAL", "2024-03-07", "240307", "07 Mar 2024", "2026-03-06",
       "06 Mar 2026"},
      {2024, 3, 1, "EXISTING", "2024-03-01", "240301", "01 Mar 2024", "2034-02-28", "28 Feb 2034"},
      {2026, 3, 1, "NEW-PROVISIONAL", "2026-03-01", "260301", "01 Mar 2026", "2028-02-29",
       "29 Feb 2028"},
      {2024, 2, 29, "NEW-FINAL", "2024-02-29", "240229", "29 Feb 2024", "2034-02-28",
       "28 Feb 2034"},
      {2025, 1, 1, "EXISTING", "2025-01-01", "250101", "01 Jan 2025", "2034-12-31", "31 Dec 2034"},
      {2030, 3, 1, "EXISTING", "2030-03-01", "300301", "01 Mar 2030", "2040-02-29", "29 Feb 2040"},
      {2030, 1, 5, "EXISTING", "2030-01-05", "300105", "05 Jan 2030", "2040-01-04", "04 Jan 2040"},
  };
  for (const Case &c : cases) {
    const std::string dir = WorkDir();
    Fixture f;
    f.stage = c.stage;
    const std::string file = WriteFixture(dir, FixtureText(f));
    PROJECT project;
    Load(project, file);
    for (const int hour : {0, 12, 23}) { // the time of day does not move the dates
      struct tm at {};
      // struct tm counts years from 1900 and months from 0, so March 2024 is 124 and 2.
      at.tm_year = c.year - 1900;
      at.tm_mon = c.month - 1;
      at.tm_mday = c.day;
      at.tm_hour = hour;
      at.tm_min = hour == 0 ? 1 : 0;
      // A negative value lets mktime work out daylight saving for that date; a fixed 0 or 1 could
      // shift the local hour, and near midnight the day.
      at.tm_isdst = -1;
      SetFixedClock(std::mktime(&at));
      // Runs three times on the same project, so each call must replace the earlier dates rather
      // than add to them.
      project.fDates();
      EXPECT_EQ(project.issue_date, c.issue);
      EXPECT_EQ(project.issue_date_yymmdd, c.yymmdd);
      EXPECT_EQ(project.issue_date_text, c.issueText);
      EXPECT_EQ(project.valid_until_date, c.until) << c.issue << " " << c.stage;
      EXPECT_EQ(project.valid_until_text, c.untilText);
    }
  }
  // The fixed clock outlives the test body, so later tests would otherwise see the last case's
  // date.
  ClearFixedClock();
}

TEST(QorgenCalcDeathTest, BuildingDataCountOtherThanThreeStops) {
  for (const int count : {0, 2, 4}) {
    const std::string dir = WorkDir();
    Fixture f;
    f.buildingData = count;
    const std::string file = WriteFixture(dir, FixtureText(f));
    PROJECT project;
    // Must succeed in the test process itself: the count is not checked until Calc, and only that
    // call is expected to exit.
    Validate(project, dir, file);
    EXPECT_STOP(project.Calc(), dir, "\r\nERROR: Number of BUILDING-DATA objects must be 3 \r\n");
  }
}

// The road of a run: the driver's keywords, and TYPE other than 1 stops
// after them with "OK".
TEST(QorgenRun, DriverKeywords) {
  struct Case {
    const char *type;
    bool withReference;
    bool withPassword;
  } cases[] = {
      {"CERTIFICATE", false, false}, {"CERTIFICATE", true, true}, {"ADVISORY", false, true}};
  for (const Case &c : cases) {
    const std::string dir = WorkDir();
    Fixture f;
    f.type = c.type;
    RunSettings run;
    run.installDirectory = Install();
    run.logDirectory = dir;
    run.inputFile = WriteFixture(dir, FixtureText(f));
    run.withReference = c.withReference;
    // Reference and password are filled in for each case, so the with... flags alone decide
    // whether they reach the store; without its flag the reference becomes "voidvoidvoid" and the
    // password stays empty.
    run.reference = "1234-5678";
    run.withPassword = c.withPassword;
    run.password = "Pr0xyWord";
    PROJECT project;
    const std::size_t start = runlog::os.str().size();
    qorgen::Run(run, project);
    const RUVO &store = project.store;
    const int g = project.general_index;
    const std::string reference = c.withReference ? "1234-5678" : "voidvoidvoid";
    EXPECT_EQ(store.Vtext(g, "RRN-QOR"), reference);
    EXPECT_EQ(store.Vtext(g, "RRN-ADV"), reference);
    EXPECT_EQ(store.Vtext(g, "HTTP-PROXY-PASSWORD"), c.withPassword ? "Pr0xyWord" : "");
    const bool certificate = std::string(c.type) == "CERTIFICATE";
    // An ADVISORY run ends before the input path is stored, which leaves the keyword at its single
    // blank.
    EXPECT_EQ(StripQuotes(store.Vtext(g, "PATH-FILE-QORGEN")), certificate ? run.inputFile : " ");
    const std::string log = LogSince(start);
    EXPECT_EQ(log.substr(log.size() - 3), "OK\n");
    // The password reaches no file the run writes.
    for (const auto &entry : std::filesystem::directory_iterator(dir))
      EXPECT_EQ(ReadFileText(entry.path().string()).find("Pr0xyWord"), std::string::npos)
          << entry.path();
    // Only a rating run writes the results CSV.
    EXPECT_EQ(std::filesystem::exists(dir + "case_qor.csv"), certificate);
  }
}

// A changed byte in each sealed file, in the order of the checks: the first
// tampered file names the stop.
TEST(QorgenLoadingDeathTest, TamperedFilesStopInCheckOrder) {
  const char *files[] = {"LUMBALib/QORgenlibraryDef.lib", "LUMBALib/QORgenlibraryTab.lib",
                         "csv/QORgen.csv"};
  const char *messages[] = {"ERROR: Default Values are corrupted. Please reinstall QORgen ",
                            "ERROR: Default Tables are corrupted. Please reinstall QORgen ",
                            "ERROR: QORgen Matrix is corrupted. Please reinstall QORgen "};
  for (int tampered = 0; tampered < 3; ++tampered) {
    const std::string dir = WorkDir();
    // Works on a private copy, since other tests load from the shared installation and would stop
    // on a changed file.
    std::filesystem::copy(Install(), dir + "inst", std::filesystem::copy_options::recursive);
    // All files from this one on are tampered: the earliest check decides.
    for (int later = tampered; later < 3; ++later) {
      const std::string path = dir + "inst/" + files[later];
      std::string text = ReadFileText(path);
      // Changes one byte just after the last '$'. An 'x' becomes 'y' and anything else becomes
      // 'x', so the byte is sure to differ.
      const std::size_t at = text.rfind('$');
      text[at + 1] = text[at + 1] == 'x' ? 'y' : 'x';
      WriteFileText(path, text);
    }
    const std::string file = WriteFixture(dir, FixtureText({}));
    PROJECT project;
    const std::string inst = dir + "inst/";
    EXPECT_STOP(project.Init(inst + "LUMBALib\\QORgenlibraryDef.lib",
                             inst + "LUMBALib\\QORgenlibraryTab.lib", inst + "csv\\QORgen.csv",
                             file, 1),
                dir, std::string("\r\n") + messages[tampered] + "\r\n");
    const std::string log = ReadFileText(dir + "QORgen.log");
    // Later files are spoiled too, so their messages must be missing: with tampered at 1, the
    // tables message appears and the matrix one does not. For the last file there is nothing left
    // to look for.
    for (int other = tampered + 1; other < 3; ++other)
      EXPECT_EQ(log.find(messages[other]), std::string::npos);
  }
}

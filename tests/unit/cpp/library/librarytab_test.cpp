/*
 * Loads table libraries and checks numeric and text cells by name, by position and through a table
 * taken once by name, then in-memory changes, repeated loads, stops and seals. Numeric and text
 * tables have separate names and positions, cells count from 1, and a table or cell that cannot be
 * found reads -5555. Row or column 0 of a table that exists is different: it ends the process, so
 * those cases run in death tests. Most reading cases run over an LF and a CR LF fixture with the
 * same expectations. The sealed files are written by the tests, after the settings that supply the
 * salt are loaded.
 */
#include "test_files.h"
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "common/runlog.h"
#include "files/textfile.h"
#include "library/PROJECTLibraryTab.h"
#include "library/settings.h"
#include "library_seal_support.h"

namespace {

using test_files::LoadDevelopmentSettings;
using test_files::Md5sum;
using test_files::ReadFile;

const std::string kFixtures = std::string(KORVAL_SOURCE_DIR) + "/tests/fixtures/libraries/";

// Death tests match the standard error only; the stops under test write to
// the standard output.
void StdoutToStderr() {
  // Text still buffered here would otherwise come out after the switch, on the standard error, and
  // break patterns anchored with ^ and $.
  std::fflush(stdout);
  // This redirects the descriptor for the whole process, so it is called only inside the statement
  // of a death test, which runs in a child.
  dup2(STDERR_FILENO, STDOUT_FILENO);
}

// Settings come before Init because the seal is judged with the salt. The reader is returned by
// value, so a test may change its cells without touching another test's tables.
PROJECTTables Loaded(const std::string &file) {
  LoadDevelopmentSettings();
  PROJECTTables tables;
  tables.Init(kFixtures + file, 0);
  return tables;
}

// Init adds to what a reader holds, so each case starts from a reader of its own with one file
// loaded.
class TablesFromFile : public ::testing::TestWithParam<const char *> {
protected:
  void SetUp() override {
    LoadDevelopmentSettings();
    tables.Init(kFixtures + GetParam(), 0);
  }
  PROJECTTables tables;
};

INSTANTIATE_TEST_SUITE_P(LfAndCrLf, TablesFromFile,
                         ::testing::Values("tables.lib", "tables_crlf.lib"));

// If both fixtures ended up with the same line endings, the CR LF runs would pass without testing
// anything.
TEST(TablesFixture, CrLfFixtureReallyHasCrLf) {
  const std::string text = ReadFile(kFixtures + "tables_crlf.lib");
  EXPECT_NE(text.find("\r\n"), std::string::npos);
  EXPECT_EQ(ReadFile(kFixtures + "tables.lib").find('\r'), std::string::npos);
}

// Cells lie row after row and only the running cell number is checked against the size. In the 2
// by 3 tGRID, row 1 column 4 is cell 4, the same as row 2 column 1, while row 2 column 4 would be
// cell 7 of 6 and reads -5555. A line with too few numbers repeats its last one, so tSHORT reads
// 7, 8, 8, 8. Negative indices read -5555 and do not stop.
TEST_P(TablesFromFile, NumericCellsByNameRowAndColumn) {
  const struct {
    const char *name;
    int row;
    int column;
    double expected;
  } cases[] = {
      {"tGRID", 1, 1, 1},
      {"tGRID", 2, 3, 6},
      {"tGRID", 2, 1, 4},
      {"tGRID", 1, 4, 4},
      {"tGRID", 1, 6, 6},
      {"tGRID", 3, 1, -5555},
      {"tGRID", 2, 4, -5555},
      {"tGRID", -1, 1, -5555},
      {"tGRID", 1, -1, -5555},
      {"tGRID", -1, -1, -5555},
      {"tgrid", 1, 1, -5555},
      {"tNONE", 1, 1, -5555},
      {"tSHORT", 1, 1, 7},
      {"tSHORT", 1, 2, 8},
      {"tSHORT", 1, 3, 8},
      {"tSHORT", 1, 4, 8},
      {"tSHORT", 1, 5, -5555},
      {"tBAD", 1, 1, 1.5},
      {"tBAD", 1, 2, 0},
      {"tBAD", 1, 3, 0},
      {"tEMPTY", 1, 1, -5555},
      {"tSCI", 1, 1, 1000},
      {"tSCI", 1, 2, -0.025},
      {"tSCI", 1, 3, 4},
      {"tTAB", 1, 1, 5},
      {"tTAB", 1, 2, 6},
      {"tEXTRA", 1, 2, 2},
      {"tEXTRA", 2, 1, -5555},
      {"tHUGE", 1, 1, -5555}, // 1e10 cells, beyond 32 bits: the line is skipped
      {"tHUGE", 100000, 100000, -5555},
      {"tNEGROWS", 1, 1, -5555},
      {"tWORDS", 1, 1, -5555},
      {"tINDENTED", 1, 1, -5555},
      {"tTYPE3", 1, 1, -5555},
      {"tNOTYPE", 1, 1, -5555},
      {"tNEG", 1, 1, -5555},
      {"tHDR", 1, 1, -5555},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(tables.Value(c.name, c.row, c.column), c.expected)
        << c.name << " R " << c.row << " C " << c.column;
    // The table taken once by name reads the same cells.
    EXPECT_EQ(tables.NumericTable(c.name).Value(c.row, c.column), c.expected)
        << c.name << " R " << c.row << " C " << c.column;
  }
}

// Values of either sign lose their fraction toward zero, and a missing cell gives -5555 just as
// Value does.
TEST_P(TablesFromFile, VintTruncatesTowardZero) {
  const struct {
    const char *name;
    int column;
    int expected;
  } cases[] = {
      {"tTRUNC", 1, 2},
      {"tTRUNC", 2, -2},
      {"tTRUNC", 3, -5555},
      {"tNONE", 1, -5555},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(tables.Vint(c.name, 1, c.column), c.expected) << c.name << " C " << c.column;
    EXPECT_EQ(tables.NumericTable(c.name).Vint(1, c.column), c.expected)
        << c.name << " C " << c.column;
  }
  EXPECT_EQ(tables.Vint(4, 1, 1), 2); // tTRUNC by its position
}

// Text cells read on across rows too: tMONTHS has 2 columns, so row 1 column 3 is row 2 column 1,
// "two words". An empty text is a cell that exists, as in tOPEN column 2, while a cell outside the
// table reads "-5555".
TEST_P(TablesFromFile, TextCells) {
  const struct {
    const char *name;
    int row;
    int column;
    const char *expected;
  } cases[] = {
      {"tWORDS", 1, 1, "a b"},        {"tWORDS", 1, 2, ""},      {"tWORDS", 1, 3, " "},
      {"tWORDS", 1, 4, "-5555"},      {"tMONTHS", 1, 1, "Jan"},  {"tMONTHS", 2, 1, "two words"},
      {"tMONTHS", 1, 3, "two words"}, {"tMONTHS", 2, 2, "x"},    {"tMONTHS", 3, 1, "-5555"},
      {"tGRID", 2, 1, "t2"},          {"tOPEN", 1, 1, "closed"}, {"tOPEN", 1, 2, ""},
      {"tTABTEXT", 1, 1, "a b"},      {"tSHORT", 1, 1, "-5555"}, {"tNONE", 1, 1, "-5555"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(tables.TValue(c.name, c.row, c.column), c.expected)
        << c.name << " R " << c.row << " C " << c.column;
    EXPECT_EQ(tables.TextTable(c.name).TValue(c.row, c.column), c.expected)
        << c.name << " R " << c.row << " C " << c.column;
  }
}

TEST_P(TablesFromFile, TablesTakenOnceByName) {
  // A name finds the table of its own kind: tGRID is a numeric and a text table.
  EXPECT_TRUE(tables.NumericTable("tGRID").Found());
  // Found separates an absent table from one whose cell merely reads -5555, which the value alone
  // cannot do.
  EXPECT_TRUE(tables.TextTable("tGRID").Found());
  EXPECT_EQ(tables.NumericTable("tGRID").Value(2, 1), 4);
  EXPECT_EQ(tables.TextTable("tGRID").TValue(2, 1), "t2");
  EXPECT_FALSE(tables.NumericTable("tWORDS").Found());
  EXPECT_FALSE(tables.TextTable("tSHORT").Found());
  EXPECT_FALSE(tables.NumericTable("").Found());
  // The first line of a name, as by name.
  EXPECT_EQ(tables.NumericTable("tDUP").Value(1, 1), 1);
  // An absent table reads -5555 for any cell, row 0 and column 0 included.
  EXPECT_EQ(tables.NumericTable("tNONE").Value(0, 0), -5555);
  EXPECT_EQ(tables.TextTable("tNONE").TValue(0, 1), "-5555");
  EXPECT_EQ(tables.Value("tNONE", 0, 0), -5555);
}

// These positions count text tables only: text position 1 is tMONTHS, while numeric position 1 is
// tSHORT.
TEST_P(TablesFromFile, TextTablesByPosition) {
  const struct {
    int position;
    int row;
    const char *expected;
  } cases[] = {
      {0, 1, "a b"},   {1, 2, "two words"}, {4, 1, "a b"},
      {5, 1, "-5555"}, {12, 1, "-5555"},    {-1, 1, "-5555"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(tables.TValue(c.position, c.row, 1), c.expected) << "position " << c.position;
}

// The numeric tGRID has 2 rows and the text one 3, so the 3 shows which of them is counted. A name
// with only a numeric table gives -5555, so callers cannot size a numeric table this way.
TEST_P(TablesFromFile, RowCountOfTextTablesOnly) {
  EXPECT_EQ(tables.nRows("tMONTHS"), 2);
  EXPECT_EQ(tables.nRows("tGRID"), 3); // the text table of that name
  EXPECT_EQ(tables.nRows("tSHORT"), -5555);
  EXPECT_EQ(tables.nRows("tNONE"), -5555);
}

TEST_P(TablesFromFile, PositionsDuplicatesAndGaps) {
  // The first line of a name decides its position; a later one is reached by position.
  EXPECT_EQ(tables.Value("tDUP", 1, 1), 1);
  EXPECT_EQ(tables.Value(8, 1, 1), 2);
  // The later line at one index replaces the earlier; both names give it.
  EXPECT_EQ(tables.Value("tSAME", 1, 1), 20);
  EXPECT_EQ(tables.Value("tSAME2", 1, 1), 20);
  // Position 2 lies in the gap before tTHREE at 3: a copy of it.
  EXPECT_EQ(tables.Value(2, 1, 1), 33);
  EXPECT_EQ(tables.Value(3, 1, 1), 33);
  EXPECT_EQ(tables.Value(1, 1, 4), 8); // tSHORT replaced the gap copy at 1
  EXPECT_EQ(tables.Value(17, 1, 1), -5555);
  EXPECT_EQ(tables.Value(18, 1, 1), -5555);
  EXPECT_EQ(tables.Value(-1, 1, 1), -5555);
}

// The digest is of the bytes on disk, carriage returns included, so each fixture is compared with
// its own sum.
TEST_P(TablesFromFile, DigestIsTheMd5OfTheFile) {
  EXPECT_EQ(tables.Digest(), Md5sum(kFixtures + GetParam()));
}

// Writes find their cell by the same running number as reads: row 1 column 5 of the 2 by 3 tGRID
// is cell 5, which is row 2 column 2. A write that finds no cell is dropped silently, so a caller
// gets no sign that nothing changed.
TEST(Tables, ValueModChangesOneCellInMemory) {
  PROJECTTables tables = Loaded("tables.lib");
  tables.ValueMod("tGRID", 1, 3, 0.2);
  EXPECT_EQ(tables.Value("tGRID", 1, 3), 0.2);
  tables.ValueMod("tGRID", 1, 5, 0.5); // reads on into row 2
  EXPECT_EQ(tables.Value("tGRID", 2, 2), 0.5);
  tables.ValueMod("tGRID", 3, 1, 9); // outside: nothing
  tables.ValueMod("tGRID", -1, 1, 9);
  tables.ValueMod("tNONE", 1, 1, 9);
  tables.ValueMod("tWORDS", 1, 1, 9); // text table only
  EXPECT_EQ(tables.Value("tGRID", 3, 1), -5555);
  EXPECT_EQ(tables.Value("tNONE", 1, 1), -5555);
  EXPECT_EQ(tables.TValue("tWORDS", 1, 1), "a b");
  // A cell filled by repetition changes alone.
  tables.ValueMod("tSHORT", 1, 3, 9);
  EXPECT_EQ(tables.Value("tSHORT", 1, 2), 8);
  EXPECT_EQ(tables.Value("tSHORT", 1, 3), 9);
  EXPECT_EQ(tables.Value("tSHORT", 1, 4), 8);
  // A gap copy is a table of its own.
  tables.ValueMod(2, 1, 1, 44);
  EXPECT_EQ(tables.Value(2, 1, 1), 44);
  EXPECT_EQ(tables.Value("tTHREE", 1, 1), 33);

  // A table taken before a change reads the changed cell.
  const TableRef grid = tables.NumericTable("tGRID");
  tables.ValueMod("tGRID", 2, 3, 7.5);
  EXPECT_EQ(grid.Value(2, 3), 7.5);

  tables.TValueMod("tMONTHS", 1, 2, "Mar");
  // Text position 1 is tMONTHS with 4 cells; row 3 column 1 would be cell 5, so this write is
  // dropped.
  tables.TValueMod(1, 3, 1, "never");
  tables.TValueMod("tOPEN", 1, 2, "now closed");
  EXPECT_EQ(tables.TValue("tMONTHS", 1, 2), "Mar");
  EXPECT_EQ(tables.TValue("tMONTHS", 3, 1), "-5555");
  EXPECT_EQ(tables.TValue("tOPEN", 1, 2), "now closed");
}

// A name keeps its position across loads. The second file puts tOTHER at position 0, so tGRID now
// reads that table's 99 as well, while tSHORT, which was not overwritten, still reads 7. The
// digest does not accumulate: it is that of the last file.
TEST(Tables, InitAddsToWhatIsHeld) {
  PROJECTTables tables = Loaded("tables.lib");
  tables.Init(kFixtures + "tables_more.lib", 0);
  EXPECT_EQ(tables.Value("tOTHER", 1, 1), 99);
  EXPECT_EQ(tables.Value("tGRID", 1, 1), 99); // position 0 replaced
  EXPECT_EQ(tables.Value("tTHREE", 1, 1), -1);
  EXPECT_EQ(tables.Value("tSHORT", 1, 1), 7);
  EXPECT_EQ(tables.TValue("tLATE", 1, 1), "late");
  EXPECT_EQ(tables.Digest(), Md5sum(kFixtures + "tables_more.lib"));
}

// Tables of both kinds and their names go, but the digest and verdict still describe the file last
// loaded.
TEST(Tables, ClearEmptiesTablesButKeepsDigestAndVerdict) {
  PROJECTTables tables = Loaded("tables.lib");
  const std::string digest = tables.Digest();
  const bool original = tables.IsOriginal();
  tables.Clear();
  EXPECT_EQ(tables.Value("tGRID", 1, 1), -5555);
  EXPECT_EQ(tables.Value(0, 1, 1), -5555);
  EXPECT_EQ(tables.TValue("tWORDS", 1, 1), "-5555");
  EXPECT_EQ(tables.TValue(0, 1, 1), "-5555");
  EXPECT_EQ(tables.nRows("tMONTHS"), -5555);
  EXPECT_EQ(tables.Digest(), digest);
  EXPECT_EQ(tables.IsOriginal(), original);
}

// A reader that was never loaded answers like one without the table. Copying a reader copies its
// cells, so changing the copy leaves the original at 1.
TEST(Tables, EmptyReaderAndCopies) {
  const PROJECTTables empty;
  EXPECT_EQ(empty.Value("tGRID", 1, 1), -5555);
  EXPECT_EQ(empty.nRows("tGRID"), -5555);
  const PROJECTTables original = Loaded("tables.lib");
  PROJECTTables copy = original;
  copy.ValueMod("tGRID", 1, 1, 5);
  EXPECT_EQ(copy.Value("tGRID", 1, 1), 5);
  EXPECT_EQ(original.Value("tGRID", 1, 1), 1);
}

TEST(TablesDeathTest, RowOrColumnZeroStopsWithTheTableAndIndices) {
  // The log is named first and any leftover file removed, so a file found at the end can only come
  // from the stops below.
  SetFileLog("librarytab_wrongindex.log");
  std::remove("librarytab_wrongindex.log");
  PROJECTTables tables = Loaded("tables.lib");
  EXPECT_EXIT(
      {
        StdoutToStderr();
        tables.Value("tGRID", 0, 1);
      },
      testing::ExitedWithCode(1), "^\n\nWrong index in Table: tGRID R: 0 C: 1\n\n$");
  EXPECT_EXIT(
      {
        StdoutToStderr();
        tables.TValue("tMONTHS", 2, 0);
      },
      testing::ExitedWithCode(1), "^\n\nWrong index in Table: tMONTHS R: 2 C: 0\n\n$");
  // tEMPTY has no cell to write, yet index 0 still stops: the zero check comes before the size
  // check that drops other writes outside a table.
  EXPECT_EXIT(
      {
        StdoutToStderr();
        tables.ValueMod("tEMPTY", 0, 0, 1);
      },
      testing::ExitedWithCode(1), "^\n\nWrong index in Table: tEMPTY R: 0 C: 0\n\n$");
  // A table taken by name keeps the zero check and still reports its own name.
  EXPECT_EXIT(
      {
        StdoutToStderr();
        tables.NumericTable("tGRID").Value(1, 0);
      },
      testing::ExitedWithCode(1), "^\n\nWrong index in Table: tGRID R: 1 C: 0\n\n$");
  // Called by position, the stop still names the table: numeric position 1 is tSHORT.
  EXPECT_EXIT(
      {
        StdoutToStderr();
        tables.Vint(1, 0, 3);
      },
      testing::ExitedWithCode(1), "^\n\nWrong index in Table: tSHORT R: 0 C: 3\n\n$");
  // The stop leaves the log file alone.
  EXPECT_FALSE(std::ifstream("librarytab_wrongindex.log").is_open());
  // The log name outlives this test, so it is replaced before other cases run in the same process.
  SetFileLog("");
}

// Init exits with code 1 and repeats the path as it was given, backslashes included.
TEST(TablesDeathTest, MissingFileStopsThroughTheGuard) {
  PROJECTTables tables;
  EXPECT_EXIT(tables.Init("no\\such\\library.lib", 0), testing::ExitedWithCode(1),
              "^Could not open file no\\\\such\\\\library.lib\n$");
}

// The line is dropped whole: neither its name nor its position leads to a table afterwards.
TEST(Tables, PositionFarBeyondAnyTableIsSkipped) {
  PROJECTTables tables = Loaded("tables_farposition.lib");
  EXPECT_EQ(tables.Value("tFAR", 1, 1), -5555);
  EXPECT_EQ(tables.Value(100001, 1, 1), -5555);
}

// A negative, absurd or overflowing index or shape skips its line: no stop, no
// table, no name, and no position wrapped onto another table.
TEST(Tables, LinesWithAbsurdIndexOrShapeAreSkipped) {
  // tLIMIT sits exactly on the accepted size: row 1000 column 1000 is cell 1000000, its last, and
  // column 1001 would be one beyond.
  PROJECTTables tables = Loaded("tables_absurd.lib");
  const struct {
    const char *name;
    int row;
    int column;
    double expected;
  } cases[] = {
      {"tKEEP", 1, 1, 1},
      {"tFARPOS", 1, 1, -5555},
      {"tHUGEPOS", 1, 1, -5555},
      {"tNEGPOS", 1, 1, -5555},
      {"tWRAPPOS", 1, 1, -5555},
      {"tWRAPROWS", 1, 1, -5555},
      {"tWRAPCELLS", 1, 1, -5555},
      {"tMAXSHAPE", 1, 1, -5555},
      {"tNEGCOLS", 1, 1, -5555},
      {"tTOOMANY", 1, 1, -5555},
      {"tLIMIT", 1, 1, 11},
      {"tLIMIT", 1000, 1000, 12},
      {"tLIMIT", 1000, 1001, -5555},
      {"tLAST", 1, 2, 14},
  };
  for (const auto &c : cases)
    EXPECT_EQ(tables.Value(c.name, c.row, c.column), c.expected)
        << c.name << " R " << c.row << " C " << c.column;
  EXPECT_EQ(tables.TValue("tTEXTWRAP", 1, 1), "-5555");
  EXPECT_EQ(tables.TValue("tTEXTHUGE", 1, 1), "-5555");
  EXPECT_EQ(tables.TValue("tLASTTEXT", 1, 1), "last");
  EXPECT_EQ(tables.Value(0, 1, 1), 1) << "a wrapped index must not replace position 0";
  EXPECT_EQ(tables.Value(1, 1, 1), 11) << "the gap copies of tLIMIT";
  EXPECT_EQ(tables.Value(6, 1, 1), 11);
}

// The largest table the reader holds, with a copy of another table in each of
// the 100000 positions below it, loads and changes cell by cell in memory.
TEST(Tables, LargestShapeAndFarthestPositionStayCheap) {
  PROJECTTables tables = Loaded("tables_absurd.lib");
  tables.ValueMod("tLIMIT", 1000, 1000, 5);
  EXPECT_EQ(tables.Value("tLIMIT", 1000, 1000), 5);
  // Row 999 column 1000 is cell 999000, exactly one row before the changed one, and keeps the 12
  // it was filled with.
  EXPECT_EQ(tables.Value("tLIMIT", 999, 1000), 12);
  EXPECT_EQ(tables.Value(99999, 1, 3), -5555) << "a copy of tLAST: 2 cells";
  EXPECT_EQ(tables.Value(99999, 1, 2), 14);
  tables.ValueMod(99999, 1, 2, 7); // one gap copy changes alone
  EXPECT_EQ(tables.Value(99999, 1, 2), 7);
  EXPECT_EQ(tables.Value(99998, 1, 2), 14);
  EXPECT_EQ(tables.Value("tLAST", 1, 2), 14);
}

// The tamper case looks for "5 6" in the sealed text, so these two cells must stay next to each
// other.
constexpr const char *kSealedTablesBody = "$ sealed tables\n1 0 tA 1 2 5 6\n2 0 tT 1 1 \"t\"\n";

// The seal is worked out over LF text and must also hold for the CR LF form, so carriage returns
// do not count for the verdict, though they do for the digest. The added line shows that the seal
// reaches to the end of the file. A failed seal only sets the verdict; the tables are loaded all
// the same.
TEST(TablesSeal, SealedLibraryPassesAndATamperedOneReportsFalse) {
  LoadDevelopmentSettings();
  const std::string dir = library_test::Directory();
  const std::string path = dir + "LUMBAIElibraryTab.lib";
  const std::string sealed = library_test::SealedText("LUMBAIElibraryTab.lib", kSealedTablesBody);
  const struct {
    const char *what;
    std::string bytes;
    bool original;
  } forms[] = {
      {"sealed", sealed, true},
      {"sealed, CR LF", InsertCR(sealed), true},
      {"a cell tampered after sealing", std::string(sealed).replace(sealed.find("5 6"), 3, "5 7"),
       false},
      {"a line added", sealed + "1 1 tB 1 1 1\n", false},
      {"no seal line", kSealedTablesBody, false},
  };
  for (const auto &form : forms) {
    library_test::WriteText(path, form.bytes);
    // The same path is rewritten for each form, and a new reader keeps tables of the previous form
    // from hiding a failed load.
    PROJECTTables tables;
    tables.Init(path, 0);
    EXPECT_EQ(tables.IsOriginal(), form.original) << form.what;
    EXPECT_EQ(tables.Digest(), Md5sum(path)) << form.what;
    EXPECT_EQ(tables.Value("tA", 1, 1), 5) << form.what << ": loaded whatever the verdict";
  }
  // Another name under which the same bytes were not sealed.
  library_test::WriteText(dir + "Renamed.lib", sealed);
  // The file name goes into the seal together with the body, so identical bytes under a new name
  // fail.
  PROJECTTables renamed;
  renamed.Init(dir + "Renamed.lib", 0);
  EXPECT_FALSE(renamed.IsOriginal());
}

// The file is read once: its lines, its digest and its seal come from the same
// bytes: the file is opened once, loads whole and passes its seal.
TEST(TablesSealDeathTest, FileIsReadOnceForLinesDigestAndSeal) {
  LoadDevelopmentSettings();
  const std::string path = library_test::Directory() + "Once.lib";
  const std::string text = library_test::SealedText("Once.lib", kSealedTablesBody);
  // The child exits with 0 only if the load was right and exactly one open was counted. If the
  // file cannot be watched, the count is -1 and the test fails instead of passing unchecked.
  EXPECT_EXIT(
      {
        bool ok = false;
        const int opens = library_test::OpensWhileLoading(path, text, [&](const std::string &file) {
          // The reader lives inside the callback so that the digest and verdict are asked for
          // while opens are still counted; a reader that went back to the file for either would
          // show a second open.
          PROJECTTables tables;
          tables.Init(file, 0);
          ok = tables.IsOriginal() && tables.Digest() == ZULD5::hash(text) &&
               tables.Value("tA", 1, 2) == 6 && tables.TValue("tT", 1, 1) == "t";
        });
        std::exit(ok && opens == 1 ? 0 : 2);
      },
      testing::ExitedWithCode(0), "");
}

} // namespace

/*
 * Runs the line passes over small input files given as lists of texts and checks what each line is
 * taken for, which parts are cut out of it and which lines are reported as bad. MakeLines sets the
 * lines up, RunPasses sends them through RunLinePasses, and a table of cases names the line and
 * the part to compare. What a line means depends on the lines before it, such as an open object or
 * an open list, so most cases start with a header. The last tests call the operations of SLINE
 * directly, without the passes.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "textformat/linepasses.h"
#include "textformat/sline.h"

namespace {

// The lines of a file as the reader creates them.
std::vector<SLINE> MakeLines(const std::vector<std::string> &texts) {
  // The texts are taken by reference and the lines view them, so the caller's strings must live as
  // long as the result. A list written directly in the call would be gone when the lines are read.
  std::vector<SLINE> lines;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SLINE line;
    line.raw = texts[i];
    line.listtext = texts[i];
    line.content = texts[i];
    // Line numbers count from 1, while the vector, the cases below and the list of bad lines count
    // from 0.
    line.number = static_cast<int>(i) + 1;
    lines.push_back(line);
  }
  return lines;
}

// Runs all passes over fresh lines. The indexes of bad lines go to the caller's vector if one is
// given, otherwise to a local one that is dropped.
std::vector<SLINE> RunPasses(const std::vector<std::string> &texts,
                             std::vector<int> *bad = nullptr) {
  std::vector<SLINE> lines = MakeLines(texts);
  std::vector<int> unused;
  RunLinePasses(lines, bad != nullptr ? *bad : unused);
  return lines;
}

// A valid header. Put first in a file it opens an object, so that the lines after it are read as
// keyword lines; without it they would be tried as headers.
const std::string H = "\"Z1\" = ZONE";

// A parsed part of a line, owned or viewed, as a view.
template <auto Member> std::string_view Part(const SLINE &line) { return line.*Member; }

// One line of one small file and what is expected of it after the passes. The other lines only set
// the state in which it is read.
struct LineCase {
  const char *what;
  std::vector<std::string> file;
  std::size_t line; // 0-based line checked
  // As the cases show: 0 comment, 3 object header, 4 object end, 5 keyword line, 6 continuation of
  // a list, 7 library entry, -1 bad line.
  int kind;
  int status;
  // A function and not a member pointer, because the parts differ in type, some being strings and
  // some views; Part brings them all to a view. Null when the case checks kind and status alone.
  std::string_view (*field)(const SLINE &); // optional parsed text checked
  std::string expected;
};

// Two rules explain many of the results. The character before a trailing $ goes with the comment,
// so "A = 5$c" loses its 5 and is bad for want of a value, while "A = 5 $c" loses a blank. A
// continuation is stored as one blank and its trimmed text, and is also appended to the line that
// opened the list: "(1," with " 2," and " 3 )" gives "(1, 2, 3 )".
TEST(LinePasses, ClassifyAndParseEveryLineKind) {
  // 1200 characters with the $, longer than the 1000 kept of a trailing comment. The same text
  // alone on a line is kept whole.
  const std::string longComment = "$" + std::string(1199, 'c');
  const LineCase cases[] = {
      {"empty line is a comment", {""}, 0, 0, 0, &Part<&SLINE::comment>, ""},
      {"comment line", {"   $ note \"x"}, 0, 0, 0, &Part<&SLINE::comment>, "   $ note \"x"},
      {"header name", {H}, 0, 3, 0, &Part<&SLINE::objname>, "Z1"},
      {"header class", {"  x\"Z 1\"y =   ZONE rest"}, 0, 3, 0, &Part<&SLINE::classword>, "ZONE"},
      {"empty header name", {"\"\" = ZONE"}, 0, 3, 0, &Part<&SLINE::objname>, ""},
      {"$ inside quotes of a header", {"\"a$b\" = ZONE"}, 0, 3, 0, &Part<&SLINE::objname>, "a$b"},
      {"header with trailing comment",
       {"\"Z\" = ZONE $ c"},
       0,
       3,
       0,
       &Part<&SLINE::comment>,
       "$ c"},
      {"header without class word", {"\"Z\" =  "}, 0, -1, -1, nullptr, ""},
      {"header without quotes", {"Z = ZONE"}, 0, -1, -1, nullptr, ""},
      {"header with one quote", {"\"Z = ZONE"}, 0, -1, -1, nullptr, ""},
      {"header without =", {"\"Z\" ZONE"}, 0, -1, -1, nullptr, ""},
      {"class word to line end cut",
       {"\"Z\" = " + std::string(150, 'C')},
       0,
       3,
       0,
       &Part<&SLINE::classword>,
       std::string(100, 'C')},
      {"class word before a blank kept",
       {"\"Z\" = " + std::string(150, 'C') + " x"},
       0,
       3,
       0,
       &Part<&SLINE::classword>,
       std::string(150, 'C')},
      {"indented .. ends the object", {H, "  .."}, 1, 4, 0, nullptr, ""},
      {"indented ... ends the object",
       {H, " ... x", "\"Z2\" = WALL"},
       2,
       3,
       0,
       &Part<&SLINE::objname>,
       "Z2"},
      {".. in column 1 is a bad keyword line", {H, ".."}, 1, -1, -1, nullptr, ""},
      {".. in column 1 does not close", {H, "..", "A = 1"}, 2, 5, 0, &Part<&SLINE::keyword>, "A"},
      {"keyword", {H, "  AREA = 5"}, 1, 5, 0, &Part<&SLINE::keyword>, "AREA"},
      {"keyword value", {H, "  AREA = 5"}, 1, 5, 0, &Part<&SLINE::value>, "5"},
      {"no blank before =", {H, "A= 5"}, 1, -1, -1, nullptr, ""},
      {"no blank after =", {H, "A =5"}, 1, 5, 0, &Part<&SLINE::value>, "5"},
      {"no value", {H, "A =   "}, 1, -1, -1, nullptr, ""},
      {"second word before =", {H, "A B = 5"}, 1, 5, 0, &Part<&SLINE::keyword>, "A"},
      {"tab is no blank", {H, "A\t= 5"}, 1, -1, -1, nullptr, ""},
      {"character before $ dropped", {H, "A = 5$c"}, 1, -1, -1, nullptr, ""},
      {"trailing comment", {H, "A = 5 $c"}, 1, 5, 0, &Part<&SLINE::value>, "5"},
      {"trailing comment text", {H, "A = 5 $c \"q"}, 1, 5, 0, &Part<&SLINE::comment>, "$c \"q"},
      {"content without comment", {H, "A = 5  $c"}, 1, 5, 0, &Part<&SLINE::content>, "A = 5 "},
      {"comment cut to 1000",
       {H, "A = 1 " + longComment},
       1,
       5,
       0,
       &Part<&SLINE::comment>,
       longComment.substr(0, 1000)},
      {"comment line not cut", {longComment}, 0, 0, 0, &Part<&SLINE::comment>, longComment},
      {"unclosed quote", {H, "A = \"abc"}, 1, -1, -1, nullptr, ""},
      {"unclosed quote after a closed one", {H, "A = \"a\" \"b"}, 1, -1, -1, nullptr, ""},
      {"two quoted texts", {H, "A = \"a\" \"b\""}, 1, 5, 0, &Part<&SLINE::value>, "\"a\" \"b\""},
      {"unclosed quote before a $", {H, "A = \"a $c"}, 1, -1, -1, nullptr, ""},
      {"$ inside quotes is text", {H, "A = \"x$y\""}, 1, 5, 0, &Part<&SLINE::value>, "\"x$y\""},
      {"trailing blanks dropped",
       {H, "A = (1, 2)   ", "B = 3"},
       2,
       5,
       0,
       &Part<&SLINE::keyword>,
       "B"},
      {"list joined",
       {H, "A = (1,", "   2,", " 3 )  ", "B = 4"},
       1,
       5,
       0,
       &Part<&SLINE::value>,
       "(1, 2, 3 )"},
      {"continuation fragment",
       {H, "A = (1,", "   2,", " 3 )  "},
       2,
       6,
       0,
       &Part<&SLINE::value>,
       " 2,"},
      {"closing continuation",
       {H, "A = (1,", "   2,", " 3 )  "},
       3,
       6,
       0,
       &Part<&SLINE::value>,
       " 3 )"},
      {"line after a closed list",
       {H, "A = (1,", "2)", "B = 4"},
       3,
       5,
       0,
       &Part<&SLINE::keyword>,
       "B"},
      {"keyword-like fragment", {H, "A = (1,", "B = 2)"}, 2, 6, 0, &Part<&SLINE::value>, " B = 2)"},
      {"lone ) is bad", {H, "A = (1,", "   )"}, 2, -1, -1, nullptr, ""},
      {"lone ) appends nothing", {H, "A = (1,", "   )"}, 1, 5, 0, &Part<&SLINE::value>, "(1,"},
      {"line after a bad continuation",
       {H, "A = (1,", ")", "B = 2"},
       3,
       5,
       0,
       &Part<&SLINE::value>,
       "2"},
      {"comment ends an open list", {H, "A = (1,", "$ note", "B = 2"}, 2, 0, 0, nullptr, ""},
      {"keyword after the comment",
       {H, "A = (1,", "$ note", "B = 2"},
       3,
       5,
       0,
       &Part<&SLINE::keyword>,
       "B"},
      {"list left open", {H, "A = (1,", "$ note"}, 1, 5, 0, &Part<&SLINE::value>, "(1,"},
      {"object end ends an open list", {H, "A = (1,", "  .."}, 2, 4, 0, nullptr, ""},
      {"library entry with =", {"LIBRARY-ENTRY X = \"lib\"", H}, 0, 7, 0, nullptr, ""},
      {"library entry without =", {"  LIBRARY-ENTRY \"lib\""}, 0, 7, 0, nullptr, ""},
      {"header after a library entry",
       {"LIBRARY-ENTRY \"lib\"", H},
       1,
       3,
       0,
       &Part<&SLINE::objname>,
       "Z1"},
      {"library entry inside an object", {H, "LIBRARY-ENTRY \"a\"", "  .."}, 2, 4, 0, nullptr, ""},
      {"library entry unquoted", {"LIBRARY-ENTRY X = lib"}, 0, -1, -1, nullptr, ""},
      {"library entry one quote", {"LIBRARY-ENTRY X = \"lib"}, 0, -1, -1, nullptr, ""},
      {"library entry quotes before =", {"LIBRARY-ENTRY \"a\" = b"}, 0, -1, -1, nullptr, ""},
      {"LIBRARY-ENTRY word at line end", {H, "LIBRARY-ENTRY"}, 1, -1, -1, nullptr, ""},
      {"other first word",
       {H, "LIBRARY-ENTRYX = \"a\""},
       1,
       5,
       0,
       &Part<&SLINE::keyword>,
       "LIBRARY-ENTRYX"},
      {"blanks after an object end are a header", {H, "  ..", "   "}, 2, -1, -1, nullptr, ""},
      {"blanks inside an object are a keyword line", {H, "   "}, 1, -1, -1, nullptr, ""},
      {"single blank inside an object", {H, " ", "  .."}, 1, -1, -1, nullptr, ""},
  };
  for (const LineCase &c : cases) {
    const std::vector<SLINE> lines = RunPasses(c.file);
    // Stops the test here, since a wrong index in a case would read past the vector in the next
    // statement.
    ASSERT_LT(c.line, lines.size()) << c.what;
    const SLINE &l = lines[c.line];
    EXPECT_EQ(l.kind, c.kind) << c.what;
    EXPECT_EQ(l.status, c.status) << c.what;
    if (c.field != nullptr) {
      EXPECT_EQ(c.field(l), c.expected) << c.what;
    }
    // Kinds 1 and 2 must not be left on any line once the passes are through, whichever line the
    // case is about.
    for (const SLINE &any : lines)
      EXPECT_TRUE(any.kind != 1 && any.kind != 2) << c.what << ": " << any.raw;
  }
}

// Bad lines are listed in the order in which the passes find them, and by line within one pass.
// Each pass has at least one bad line here, placed so that plain line order would give another
// list.
TEST(LinePasses, BadLinesByPassThenByLine) {
  const std::vector<std::string> file = {
      H,                 // 0
      "A= 5",            // 1 bad in the keyword pass
      "B = (1,",         // 2
      ")",               // 3 bad continuation
      "  ..",            // 4
      "no header",       // 5 bad in the header pass
      "C = \"open",      // 6 bad in the comment pass
      "LIBRARY-ENTRY x", // 7 bad in the library pass
      "D = 1",           // 8
  };
  // The 42 stands for an entry from earlier and has to remain in front.
  std::vector<int> bad = {42}; // appended to, not cleared
  const std::vector<SLINE> lines = RunPasses(file, &bad);
  // The comment pass finds 6, the library pass 7, the header pass 5, the keyword pass 1, and the
  // continuation is found last, as 3.
  EXPECT_EQ(bad, (std::vector<int>{42, 6, 7, 5, 1, 3}));
  EXPECT_EQ(lines[8].kind, 5);
  EXPECT_EQ(lines[8].keyword, "D");
  EXPECT_EQ(lines[2].value, "(1,");
}

TEST(LinePasses, EmptyFileAndLineNumbersKept) {
  std::vector<SLINE> none;
  std::vector<int> bad;
  // No lines at all must pass through every step without an access to a first or last line.
  RunLinePasses(none, bad);
  EXPECT_TRUE(bad.empty());

  // The lines view their texts, which must outlive them.
  const std::vector<std::string> texts = {H, "A = 1", "  .."};
  const std::vector<SLINE> lines = RunPasses(texts);
  EXPECT_EQ(lines[2].number, 3);
  EXPECT_EQ(lines[1].raw, "A = 1");
  EXPECT_EQ(lines[1].listtext, "A = 1");
}

// An object end needs at least one blank in front, then two dots as the first other characters;
// whatever follows is ignored. So " ... x" in the table above ends an object, while ".." in column
// 1 does not.
TEST(Sline, ObjectEndAndUnusedLookup) {
  SLINE line;
  const struct {
    const char *content;
    bool end;
  } cases[] = {{"  ..", true}, {" ...", true}, {" .. x", true}, {"..", false},
               {" .", false},  {"  ", false},  {"", false},     {" x..", false}};
  for (const auto &c : cases) {
    line.content = c.content;
    EXPECT_EQ(line.ObjEnd(), c.end) << "[" << c.content << "]";
  }
  EXPECT_EQ(line.LibFind("any", nullptr), 1);
}

TEST(Sline, OperationsAloneStayInBounds) {
  // Each operation on texts where its positions are missing.
  for (const char *text : {"", " ", "\"", "=", " = ", "\"\"", "\" =", "A ="}) {
    SLINE line;
    line.raw = text;
    line.content = text;
    // All five run one after the other on the same line, even when an earlier one has marked it
    // bad, so each meets whatever content and positions the others left behind. The passes would
    // not bring a line into every one of these states.
    line.pComments();
    line.pLibrary();
    line.pObj();
    line.pKey();
    line.cKey();
    // Which of the two values comes out is left open; the point is that the calls return and set
    // no other status.
    EXPECT_TRUE(line.status == 0 || line.status == -1) << text;
  }
}

} // namespace

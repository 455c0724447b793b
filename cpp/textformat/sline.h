#pragma once
#include <string>
#include <string_view>

// Kinds of a line of the keyword/object text format.
enum SlineKind {
  kLineBad = -1,
  kLineComment = 0,
  kLinePlain = 1,
  kLinePlainWithComment = 2,
  kLineHeader = 3,
  kLineObjectEnd = 4,
  kLineKeyword = 5,
  kLineContinuation = 6,
  kLineLibraryEntry = 7
};

// One line of an input file with everything parsed from it. A blank is the
// space character only. The line and its parts view the text they were read
// from (the store keeps its input text for as long as it keeps its lines);
// only a keyword's value and the listing text of a marked line are owned.
class SLINE {
public:
  int kind = 0;               // SlineKind
  std::string_view raw;       // the line as read, without its line end
  std::string listtext;       // what the input listing prints once a finding marks the line
  std::string_view content;   // the line without its trailing comment
  std::string_view comment;   // the comment from its "$" on; the whole line for a comment line
  std::string_view objname;   // header: object name
  std::string_view classword; // header: class word
  std::string_view keyword;   // keyword line: the keyword
  std::string
      value;       // keyword line: value text with its continuations; continuation: " " + fragment
  int keytype = 0; // keyword line: value type, set when attached to its object
  int codpos = 0;  // keyword line of a code keyword: 1-based code position
  int status = 0;  // 0 parsed; -1 bad syntax
  int number = 0;  // 1-based line number in the file

  // Splits off a trailing comment (works on raw): kind 0, 1, 2 or bad.
  void pComments();
  // Marks a LIBRARY-ENTRY line: kind 7 or bad; other lines are left alone.
  void pLibrary();
  // Whether the content is an indented "..".
  bool ObjEnd() const;
  // Parses a header line: objname and classword, or bad.
  void pObj();
  // Parses a keyword line; true when its list value continues on the next line.
  bool pKey();
  // Parses a continuation line (kind 6), bad when it holds fewer than two
  // non-blank characters; true when the list continues further.
  bool cKey();
  // What the input listing prints for the line: its marked text, else the line.
  std::string_view Listed() const { return listtext.empty() ? raw : std::string_view(listtext); }
  // Always 1; unused.
  int LibFind(std::string, const char *) const;
};

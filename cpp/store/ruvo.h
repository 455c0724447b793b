#pragma once
#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BObject.h"
#include "definitions/cvline.h"
#include "definitions/definitionindex.h"
#include "definitions/definitions.h"
#include "definitions/storedefinitions.h"
#include "keywordvalue.h"
#include "objectnameindex.h"
#include "ruvoerror.h"
#include "textformat/sline.h"

// The object store of one file in the keyword/object text format: the
// program's definitions, the input lines, the objects with their keyword
// values and the finding lists. Objects are addressed by their 0-based store
// index, keywords by name.
class RUVO {
public:
  std::deque<BObject> objects; // input order; position = store index
  ClassList classes;           // definitions-file order; position = class id - 1; shared in a run
  RUVOERROR errors;
  std::string defsdigest;       // MD5 of the definitions file
  std::vector<SLINE> lines;     // every input line; position names a line in messages
  std::deque<CSVLINE> csvlines; // definitions lines while they are read
  std::string inpfile;
  std::string bdlfile = "default.bdl";
  std::string errfile;
  bool sealok = false; // definitions file passed its seal check
  // What to do about a class with too few objects in a file that another
  // program writes (run that program again); empty for a user's own input,
  // who is told what to add.
  std::string writtenInputAdvice;

  RUVO() = default;

  // Reading (one call on a new store). Init reads, checks, completes and lists
  // an input file; with errors it ends the run after the listing. Init_NOT
  // prepares an empty store from the definitions alone for building in code.
  void Init(const std::string &input, const std::string &definitions);
  void Init_NOT(const std::string &definitions);
  // Removes every object; the definitions stay.
  void ClearObjects();
  // Frees the input lines, the input text they view and each object's view of
  // its lines, once the listing and the error file are written: the queries,
  // updates and model writers read none of them. The files on disk keep the
  // lines: a finding listed after this replaces only their findings and counts.
  void ReleaseInput();

  // Steps of the reading.
  void DefProceso();
  void InpProceso();
  void AddObj();
  void AddKey(BObject &object, int &line, int classposition);

  // Checks. ComKey checks the value of an input line, ComKeyExe a value set in
  // code; Require counts objects and required keywords; CODREFid resolves code
  // positions and references over the whole store.
  void ComKey(BObject &object, KeywordValue &value, int line, int classposition, int row);
  void ComKeyExe(const std::string &keyword, KeywordValue &value, int object, int classposition,
                 int row);
  void Require();
  void CODREFid();

  // Default values for every keyword an object lacks: all objects (with
  // progress dots) or one.
  void Fill();
  void FillId(int object);

  // Listing ".bdl" and error file ".err"; BDL and WriteBdl end the run when
  // the store holds an error. Parar writes the stop report of an update: every
  // error in the error file, the latest on the console.
  void BDL();
  void WriteBdl();
  void WriteErr() const;
  void Parar() const;
  // An error file's text with a stop's lines after its store findings and its
  // error count raised by `errors`, the errors the stop names; a text without
  // the counts gets the stop at its end.
  static std::string ErrorFileWithStop(const std::string &errorFile, const std::string &stop,
                                       std::size_t errors = 1);
  // A warning found after the listing was written (an object the set-up
  // leaves out, a value it replaces): added to the store's warnings at once
  // and to both files, counted, by the next ListLateFindings.
  void AddListedWarning(const std::string &message);
  // Writes the warnings added since the listing into both files, once for
  // all of them: every input line stays as listed; the store findings and
  // the counts after them are written anew. A file that no longer ends as the
  // listing left it (a stop report in its place) stays as it is.
  void ListLateFindings();

  // Typed queries by object index and keyword name. An index outside the
  // store or a keyword the object lacks ends the run with a message.
  double Vnum(int object, std::string_view keyword) const;
  int Vint(int object, std::string_view keyword) const;
  std::string Vtext(int object, std::string_view keyword) const;
  std::string Vref(int object, std::string_view keyword) const;
  int Vrefid(int object, std::string_view keyword) const;
  std::string Vcod(int object, std::string_view keyword) const;
  int Vcodid(int object, std::string_view keyword) const;
  std::string Vcod(int object, std::string_view keyword, int n) const;
  std::deque<double> Vlnum(int object, std::string_view keyword) const;
  std::deque<std::string> Vlref(int object, std::string_view keyword) const;
  std::deque<std::string> Vltext(int object, std::string_view keyword) const;
  std::deque<int> Vlrefid(int object, std::string_view keyword) const;
  double V1lnum(int object, std::string_view keyword, int n) const;
  // The number list itself, without a copy; valid until the value changes.
  const ValueList<double> &VlnumView(int object, std::string_view keyword) const;
  int V1lint(int object, std::string_view keyword, int n) const;
  std::string V1lref(int object, std::string_view keyword, int n) const;
  std::string V1ltext(int object, std::string_view keyword, int n) const;
  std::deque<double> Vlnum_Mul(int object, std::string_view keyword, double factor) const;
  std::deque<double> Vlnum_Div(int object, std::string_view keyword, double divisor) const;
  bool IsOriginal() const { return sealok; }

  // Value updates: set or replace one keyword of an object from a value text,
  // checked like an input value; a keyword the class does not define is an
  // error. An update that records a new error writes the stop report; a fault
  // repeated on the same object and keyword is recorded and reported once. The
  // run goes on. ModKeyInp also marks a value it replaces as given.
  void ModKey(int object, const std::string &keyword, const std::string &text);
  void ModKeyInp(int object, const std::string &keyword, const std::string &text);
  // ModKey with the text NumberText gives for the number; a number keyword
  // forms that text only when it is read.
  void ModKeyNumber(int object, const std::string &keyword, double value);
  // ModKey with the text NumberListText gives for the numbers; a number-list
  // keyword takes them without composing and reading back a text.
  void ModKeyNumbers(int object, const std::string &keyword, const double *values,
                     std::size_t count);
  // The same with the numbers of a list.
  void ModKeyNumbers(int object, const std::string &keyword, const std::vector<double> &values) {
    ModKeyNumbers(object, keyword, values.data(), values.size());
  }
  void ModKeyNumbers(int object, const std::string &keyword, const std::deque<double> &values) {
    ModKeyNumbers(object, keyword, std::vector<double>(values.begin(), values.end()));
  }
  template <std::size_t N>
  void ModKeyNumbers(int object, const std::string &keyword, const std::array<double, N> &values) {
    ModKeyNumbers(object, keyword, values.data(), N);
  }

  // Model writers in the keyword/object text format, each line ended by CR LF:
  // every keyword the classes define, or only the given ones. String_INP_MOD
  // is the text of Write_INP_MOD without its date line, with LF line ends.
  void Write_INP(const std::string &path) const;
  void Write_INP_MOD(const std::string &path) const;
  std::string String_INP_MOD() const;

  // The object at a store index; an index outside the store ends the run with
  // a message (the log file rewritten first).
  const BObject &ObjectAt(int object) const {
    if (static_cast<std::size_t>(object) >= objects.size()) // a negative index wraps above
      OutsideStore(object);
    return objects[static_cast<std::size_t>(object)];
  }
  BObject &ObjectAt(int object) {
    if (static_cast<std::size_t>(object) >= objects.size())
      OutsideStore(object);
    return objects[static_cast<std::size_t>(object)];
  }

  // The definition of the object's class and the rows of its keyword
  // definitions named `keyword` (empty for a class the definitions lack).
  const Objeto *ClassOf(const BObject &object) const {
    // Class 0 or a negative one wraps above every class.
    const std::size_t position = static_cast<std::size_t>(object.classindex) - 1;
    return position < classes.size() ? &classes[position] : nullptr;
  }
  const std::vector<int> &KeywordRows(const BObject &object, std::string_view keyword) const;

  // Debug aids that no run calls.
  void KeywordTest(int object, const std::string &keyword) const;
  void TEST();

private:
  std::string ShortListText(const BObject &target, std::string_view keyword, std::size_t held,
                            int n) const;
  // Writes the listing and the error file from the lines and the findings,
  // with the progress dots when asked.
  void WriteListing(bool sendDots);
  // Ends the run for an object index outside the store.
  [[noreturn]] void OutsideStore(int object) const;
  // The value of a keyword of an object; ends the run when it is absent.
  const KeywordValue &Lookup(int object, std::string_view keyword) const;
  // The same, `known` the class's entry of the keyword (null for none).
  const KeywordValue &Lookup(const BObject &object, const DefinitionIndex::Keyword *known,
                             std::string_view keyword) const;
  // The value of a keyword of an object; null when the object lacks it.
  const KeywordValue *Held(const BObject &object, std::string_view keyword) const;
  // The same, `known` the class's entry of the keyword (null for none).
  const KeywordValue *Held(const BObject &object, const DefinitionIndex::Keyword *known,
                           std::string_view keyword) const;
  // The value text of a list element query; ends the run when n is outside the list.
  template <typename List>
  const typename List::value_type &Element(int object, std::string_view keyword, const List &list,
                                           int n) const;
  const DefinitionIndex &Definitions() const { return classes.Index(); }
  // ComKeyExe on an object and a keyword definition the caller has found.
  void CheckUpdate(const std::string &keyword, KeywordValue &value, int object,
                   const Propiedad &definition);
  // Ends the run: the calculation gave the keyword a number that is not finite.
  [[noreturn]] void StopNotFinite(int object, const std::string &keyword);
  void CheckPoint();
  void SyncReadIndex();
  // CODREFid with the objects found through `byName`, an index of the whole store.
  void ResolveCodesAndReferences(const ObjectNameIndex &byName);
  void UpdateKey(int object, const std::string &keyword, const std::string &text, bool markGiven);
  template <typename Set>
  void UpdateWith(int object, const std::string &keyword, bool markGiven, Set set);

  std::shared_ptr<const std::string> inputText; // the input file's text, which the lines view
  ObjectNameIndex readIndex;                    // objects by name and class, for ComKey and
                                                // the reading's own CODREFid
  std::size_t readIndexCount = 0;               // objects already in readIndex
  std::string listedTail;                       // the findings and counts both files end with
  bool unlistedFindings = false;                // warnings added since the files were written
};

/*
 * Answers reads of keyword values from the object store, by object index and keyword name. Each
 * query goes through a Lookup, which has Held find the value and Present turn a missing one into a
 * fatal stop, so the typed getters need no null handling of their own. Single list elements pass
 * through Element as well, which checks the position and stops with an explanation when the list
 * is too short. The queries are const and leave the store as it was; most return copies, while
 * VlnumView and the Lookups return references.
 */
#include "common/fatal.h"
#include "common/truncint.h"
#include "ruvo.h"
#include "sentinels.h"

namespace {

// The three fatal stops of the queries: message to the run log and console,
// log file rewritten, exit code 1.
[[noreturn]] void QueryStop(const BObject &object, const std::string_view keyword,
                            const std::string &what) {
  FatalStop("[" + object.name + "] " + std::string(keyword) + what + "\n", true);
}

// The value a lookup found; a stop when it found none.
const KeywordValue &Present(const BObject &object, const std::string_view keyword,
                            const KeywordValue *const found) {
  // Held reports a missing keyword as a null pointer, and this is where it ends the run. QueryStop
  // is marked noreturn, so the dereference below is reached only with a value.
  if (found == nullptr)
    QueryStop(object, keyword, " is not a keyword of this object");
  return *found;
}

// The definition rows of a class's keyword entry; none for no entry.
const std::vector<int> &RowsOf(const DefinitionIndex::Keyword *const known) {
  // Static because the function returns a reference: an empty vector local to the call would be
  // gone before the caller could read it.
  static const std::vector<int> kNoRows;
  return known == nullptr ? kNoRows : known->rows;
}

} // namespace

const KeywordValue &RUVO::Lookup(const int object, const std::string_view keyword) const {
  const BObject &target = ObjectAt(object);
  return Present(target, keyword, Held(target, keyword));
}

const KeywordValue &RUVO::Lookup(const BObject &target, const DefinitionIndex::Keyword *const known,
                                 const std::string_view keyword) const {
  return Present(target, keyword, Held(target, known, keyword));
}

// A keyword of the object's class by its slot, any other by its name.
const KeywordValue *RUVO::Held(const BObject &object, const std::string_view keyword) const {
  const DefinitionIndex &index = Definitions();
  // classindex counts from 1. An object with classindex 0 gives -1 here, which the cast below
  // turns into a huge number, so one comparison rejects both ends of the range and the search
  // falls back to the name.
  const int classPosition = object.classindex - 1;
  if (static_cast<std::size_t>(classPosition) < index.ClassCount()) {
    const std::shared_ptr<const KeywordSlots> &slots = index.Slots(classPosition);
    if (const DefinitionIndex::Keyword *const known = slots->Find(keyword))
      return object.keys.FindAt(slots, known->slot);
  }
  return Held(object, nullptr, keyword);
}

const KeywordValue *RUVO::Held(const BObject &object, const DefinitionIndex::Keyword *const known,
                               const std::string_view keyword) const {
  // A null entry means the class does not define the keyword, but the object may still carry it
  // under its own name, so the keys are searched directly.
  if (known == nullptr) {
    const auto found = object.keys.find(keyword);
    return found == object.keys.end() ? nullptr : &found->second;
  }
  // The slot has meaning only in the layout of the object's own class, so `known` must come from
  // that class's definitions and not from another's.
  return object.keys.FindAt(Definitions().Slots(object.classindex - 1), known->slot);
}

// The line after a short list's stop: the class, the object, how many values
// the list holds and how many are wanted, and what to give.
std::string RUVO::ShortListText(const BObject &target, const std::string_view keyword,
                                const std::size_t held, const int n) const {
  const std::string name(keyword);
  // Positions count from 0, so reading position n needs n + 1 values: n = 2 on a list of two gives
  // "holds 2 values where the calculation reads at least 3 values". A negative n has no such count
  // and is named as a position.
  const std::string wanted = n < 0 ? "a value at position " + std::to_string(n)
                                   : "at least " + std::to_string(n + 1) + " values";
  const std::string where = "ERROR: " + name + " of " + target.classname + " \"" + target.name +
                            "\" holds " + std::to_string(held) +
                            (held == 1 ? " value" : " values") + " where the calculation reads " +
                            wanted + ": ";
  // Keywords the calculation writes carry no limits of their own.
  bool input = false;
  // One definition row with an error limit, emin or emax, is enough to treat the keyword as input.
  // The choice decides whether the advice is to lengthen the list in the input or to look for the
  // other input it is derived from.
  if (const Objeto *definition = ClassOf(target))
    for (const int row : KeywordRows(target, keyword))
      input = input || definition->props[static_cast<std::size_t>(row)].emin != kNotGiven ||
              definition->props[static_cast<std::size_t>(row)].emax != kNotGiven;
  if (input)
    return where + "give " + name + " = { , } in the input with " +
           (n < 0 ? std::string("the values its class asks for")
                  : std::to_string(n + 1) + (n == 0 ? " value" : " values or more")) +
           ".";
  return where + "the calculation writes " + name +
         " from other input of this object or of the objects it belongs to, which is missing "
         "or shorter than the calculation needs; see the README's input reference.";
}

template <typename List>
const typename List::value_type &RUVO::Element(const int object, const std::string_view keyword,
                                               const List &list, const int n) const {
  // The cast makes a negative n a very large unsigned number, so this one test covers both ends:
  // with three values, 0 to 2 pass, while 3 and -1 stop.
  if (static_cast<unsigned>(n) >= list.size()) {
    const BObject &target = ObjectAt(object);
    QueryStop(target, keyword,
              " has not " + std::to_string(n) + " values in the list\n" +
                  ShortListText(target, keyword, list.size(), n));
  }
  return list[static_cast<std::size_t>(n)];
}

double RUVO::Vnum(const int object, const std::string_view keyword) const {
  return Lookup(object, keyword).Num();
}

int RUVO::Vint(const int object, const std::string_view keyword) const {
  return TruncateToInt(Lookup(object, keyword).Num());
}

std::string RUVO::Vtext(const int object, const std::string_view keyword) const {
  return Lookup(object, keyword).Text();
}

std::string RUVO::Vref(const int object, const std::string_view keyword) const {
  return Lookup(object, keyword).Ref();
}

int RUVO::Vrefid(const int object, const std::string_view keyword) const {
  return Lookup(object, keyword).RefId();
}

std::string RUVO::Vcod(const int object, const std::string_view keyword) const {
  // CheckUpdate reads the class word of a reference through this overload when the class is named
  // by another keyword, so an object without that keyword stops the run there.
  return Lookup(object, keyword).Cod();
}

// The keyword's entry holds the ids of its code words; a name the class
// lacks has none.
int RUVO::Vcodid(const int object, const std::string_view keyword) const {
  const BObject &target = ObjectAt(object);
  const DefinitionIndex::Keyword *const known = Definitions().Find(target.classindex - 1, keyword);
  // The lookup comes before the null test on purpose: a keyword the object does not hold stops the
  // run, and kNoCode is left for one it holds but its class does not define.
  const InternedText &cod = Lookup(target, known, keyword).Cod();
  return known == nullptr ? kNoCode : known->CodeId(cod);
}

// The n-th code word (from 1) of the keyword's first definition; " " when the
// class does not define the keyword or has no such code word.
std::string RUVO::Vcod(const int object, const std::string_view keyword, const int n) const {
  const BObject &target = ObjectAt(object);
  const DefinitionIndex::Keyword *const known = Definitions().Find(target.classindex - 1, keyword);
  // Called only for its stop, the value being unused. Without it, a keyword missing from the
  // object would quietly give " " or a code word from the definition.
  Lookup(target, known, keyword);
  const std::vector<int> &rows = RowsOf(known);
  // This return also protects the next statement, which takes the first row and dereferences the
  // object's class.
  if (rows.empty())
    return " ";
  const std::vector<Codigo> &codes =
      ClassOf(target)->props[static_cast<std::size_t>(rows.front())].codes;
  // Unlike the list positions, n counts from 1 here: with three code words, n = 1 reads codes[0],
  // and n = 0 or n = 4 gives " ".
  if (n < 1 || static_cast<std::size_t>(n) > codes.size())
    return " ";
  return codes[static_cast<std::size_t>(n - 1)].name;
}

std::deque<double> RUVO::Vlnum(const int object, const std::string_view keyword) const {
  return Lookup(object, keyword).Lnum().ToDeque();
}

const ValueList<double> &RUVO::VlnumView(const int object, const std::string_view keyword) const {
  // Returns the stored list itself, which spares the copy Vlnum makes. Don't hold the reference
  // across a change to the object's keywords.
  return Lookup(object, keyword).Lnum();
}

std::deque<std::string> RUVO::Vlref(const int object, const std::string_view keyword) const {
  return Lookup(object, keyword).Lref().ToDeque();
}

std::deque<std::string> RUVO::Vltext(const int object, const std::string_view keyword) const {
  return Lookup(object, keyword).Ltext().ToDeque();
}

std::deque<int> RUVO::Vlrefid(const int object, const std::string_view keyword) const {
  return Lookup(object, keyword).LrefId().ToDeque();
}

double RUVO::V1lnum(const int object, const std::string_view keyword, const int n) const {
  // Lookup runs before the position is checked, so a missing keyword is reported as missing and
  // not as a short list.
  return Element(object, keyword, Lookup(object, keyword).Lnum(), n);
}

int RUVO::V1lint(const int object, const std::string_view keyword, const int n) const {
  return TruncateToInt(Element(object, keyword, Lookup(object, keyword).Lnum(), n));
}

std::string RUVO::V1lref(const int object, const std::string_view keyword, const int n) const {
  return Element(object, keyword, Lookup(object, keyword).Lref(), n);
}

std::string RUVO::V1ltext(const int object, const std::string_view keyword, const int n) const {
  return Element(object, keyword, Lookup(object, keyword).Ltext(), n);
}

std::deque<double> RUVO::Vlnum_Mul(const int object, const std::string_view keyword,
                                   const double factor) const {
  // The factor is applied to a copy, so the stored numbers stay unscaled and repeated calls don't
  // accumulate.
  std::deque<double> list = Lookup(object, keyword).Lnum().ToDeque();
  for (double &v : list)
    v *= factor;
  return list;
}

std::deque<double> RUVO::Vlnum_Div(const int object, const std::string_view keyword,
                                   const double divisor) const {
  // Tested before the lookup, so a zero divisor stops the run even when the list is empty or the
  // keyword is missing. Negative zero compares equal to 0 and stops too.
  if (divisor == 0)
    QueryStop(ObjectAt(object), keyword, " attempt of division by 0");
  std::deque<double> list = Lookup(object, keyword).Lnum().ToDeque();
  for (double &v : list)
    v /= divisor;
  return list;
}

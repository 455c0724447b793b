#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "common/fatal.h"
#include "common/runlog.h"
#include "objectcount.h"
#include "ruvo.h"
#include "sentinels.h"

namespace {

// Appends the findings of one check, all with the same raiser and place.
class Findings {
public:
  Findings(RUVOERROR &lists, int kind, int fromCode, int place, const std::string &subject)
      : lists(lists), kind(kind), fromCode(fromCode), place(place), subject(subject) {}

  void Error(const int code, const std::string &info = std::string()) {
    if (!First(0, code))
      return;
    Serror record;
    record.Init(kind, code, fromCode, place);
    record.subject = subject;
    record.info = info;
    lists.errors.push_back(record);
  }
  void Warning() {
    if (!First(1, -1))
      return;
    Swarn record;
    record.Init(kind, -1, fromCode, place);
    record.subject = subject;
    lists.warnings.push_back(record);
  }
  void CertificationWarning() {
    if (!First(2, 1))
      return;
    Scwarn record;
    record.Init(kind, 1, fromCode, place);
    record.subject = subject;
    lists.cwarnings.push_back(record);
  }

private:
  // An update's finding is recorded once per object and keyword; the line
  // checks record every line.
  bool First(const int list, const int code) {
    return kind != kUpdateFinding || lists.FirstUpdateFinding(list, code, place, subject);
  }

  static constexpr int kUpdateFinding = 5;
  RUVOERROR &lists;
  const int kind;
  const int fromCode;
  const int place;
  const std::string &subject;
};

bool BreaksMinimum(const double limit, const double v) { return limit != kNotGiven && limit > v; }
bool BreaksMaximum(const double limit, const double v) { return limit != kNotGiven && v > limit; }

// The six limits in order; the first one broken gives the one finding. True
// when a limit was broken.
bool LimitTest(const Propiedad &definition, const double v, Findings &findings) {
  if (BreaksMinimum(definition.emin, v) || BreaksMaximum(definition.emax, v)) {
    findings.Error(-5);
    return true;
  }
  if (BreaksMinimum(definition.wmin, v) || BreaksMaximum(definition.wmax, v)) {
    findings.Warning();
    return true;
  }
  if (BreaksMinimum(definition.cmin, v) || BreaksMaximum(definition.cmax, v)) {
    findings.CertificationWarning();
    return true;
  }
  return false;
}

// 1-based place of the code word among the keyword's code words; 0 when none.
int CodePosition(const Propiedad &definition, const std::string &cod) {
  for (std::size_t i = 0; i < definition.codes.size(); ++i)
    if (definition.codes[i].name == cod)
      return static_cast<int>(i) + 1;
  return 0;
}

bool IsReference(const int type) { return type == kTypeREF || type == kTypeLREF; }

// A number read beyond the range of a double (1e400 reads as infinity).
bool HoldsNonFinite(const KeywordValue &value) {
  if (value.Type() == kTypeNUM)
    return !std::isfinite(value.Num());
  if (value.Type() == kTypeLNUM)
    for (const double v : std::as_const(value.Lnum()))
      if (!std::isfinite(v))
        return true;
  return false;
}

// The narrowest range the given limits leave: a value inside it breaks none
// of them, so only a value outside it needs LimitTest.
struct Bounds {
  double low = -HUGE_VAL;
  double high = HUGE_VAL;

  explicit Bounds(const Propiedad &definition) {
    for (const double limit : {definition.emin, definition.wmin, definition.cmin})
      if (limit != kNotGiven && limit > low)
        low = limit;
    for (const double limit : {definition.emax, definition.wmax, definition.cmax})
      if (limit != kNotGiven && limit < high)
        high = limit;
  }
  bool Holds(const double v) const { return v >= low && v <= high; }
};

// A number equal to the keyword's own default (such as -6666, not given)
// stands for that default: no limit applies to it.
bool IsDefaultNumber(const Propiedad &definition, const double v) {
  const char *const text = definition.defval.c_str();
  char *end = nullptr;
  const double number = std::strtod(text, &end);
  return end != text && *end == '\0' && number == v;
}

// The check common to input lines and updates. `firstMatch(name, target)`
// gives the store index of the first object with that name and class word, or
// -1.
template <typename FirstMatch>
void CheckValue(const Propiedad &definition, KeywordValue &value, const std::string &target,
                FirstMatch firstMatch, Findings &findings) {
  switch (value.Type()) {
  case kTypeNUM:
    if (!Bounds(definition).Holds(value.Num()) && !IsDefaultNumber(definition, value.Num()))
      LimitTest(definition, value.Num(), findings);
    break;
  case kTypeLNUM: {
    const Bounds bounds(definition);
    for (const double v : std::as_const(value.Lnum())) // reading leaves shared numbers shared
      if (!bounds.Holds(v) && LimitTest(definition, v, findings))
        break;
    break;
  }
  case kTypeREF: {
    const int index = firstMatch(value.Ref(), target);
    if (index < 0)
      findings.Error(-7);
    else
      value.SetRefId(index);
    break;
  }
  case kTypeLREF:
    for (const std::string &name : value.Lref())
      if (firstMatch(name, target) < 0)
        findings.Error(-7);
    break;
  case kTypeCOD:
    value.SetCodPos(CodePosition(definition, value.Cod()));
    if (value.CodPos() == 0)
      findings.Error(-6, value.Cod());
    break;
  default:
    break;
  }
}

const Propiedad *DefinitionAt(const ClassList &classes, const int classposition, const int row) {
  if (classposition < 0 || static_cast<std::size_t>(classposition) >= classes.size())
    return nullptr;
  const std::vector<Propiedad> &props = classes[static_cast<std::size_t>(classposition)].props;
  if (row < 0 || static_cast<std::size_t>(row) >= props.size())
    return nullptr;
  return &props[static_cast<std::size_t>(row)];
}

} // namespace

void RUVO::SyncReadIndex() {
  if (readIndexCount > objects.size()) { // objects were taken out in code: index afresh
    readIndex.Clear();
    readIndexCount = 0;
  }
  for (; readIndexCount < objects.size(); ++readIndexCount) {
    const BObject &object = objects[readIndexCount];
    readIndex.Add(object.name, object.classname, static_cast<int>(readIndexCount));
  }
}

void RUVO::ComKey(BObject &object, KeywordValue &value, const int line, const int classposition,
                  const int row) {
  const Propiedad *definition = DefinitionAt(classes, classposition, row);
  if (definition == nullptr)
    return;
  static const std::string kNoSubject(kBlankText);
  Findings findings(errors, 1, 1, line, kNoSubject);
  if (HoldsNonFinite(value)) { // out of range whatever the limits
    findings.Error(-5);
    return;
  }
  const std::string *target = &definition->refclass;
  if (IsReference(value.Type()) && definition->refbykey) {
    const auto named = object.keys.find(definition->refclass);
    if (named == object.keys.end())
      findings.Error(-13);
    else
      target = &named->second.Cod().str();
  }
  SyncReadIndex();
  const auto firstMatch = [this](const std::string &name, const std::string &classname) {
    const std::vector<int> &found = readIndex.Find(name, classname);
    return found.empty() ? -1 : found.front();
  };
  CheckValue(*definition, value, *target, firstMatch, findings);
  if (value.Type() == kTypeCOD && line >= 0 && static_cast<std::size_t>(line) < lines.size())
    lines[static_cast<std::size_t>(line)].codpos = value.CodPos();
}

void RUVO::ComKeyExe(const std::string &keyword, KeywordValue &value, const int object,
                     const int classposition, const int row) {
  ObjectAt(object);
  const Propiedad *definition = DefinitionAt(classes, classposition, row);
  if (definition != nullptr)
    CheckUpdate(keyword, value, object, *definition);
}

// No file the run writes may carry what the calculation made of a vanishing
// divisor.
void RUVO::StopNotFinite(const int object, const std::string &keyword) {
  FatalStop("\nERROR: The calculation gave keyword " + keyword + " of " +
                ObjectAt(object).classname + " [" + ObjectAt(object).name +
                "] a value that is not a finite number: an input value it divides by is "
                "too small\n",
            true);
}

// An update may follow any change made to the objects in code, so its
// references are searched over the store as it stands. Numbers inside every
// limit, the common case, need no more than one look at the limits.
void RUVO::CheckUpdate(const std::string &keyword, KeywordValue &value, const int object,
                       const Propiedad &definition) {
  if (value.Type() == kTypeNUM && std::isfinite(value.Num()) &&
      Bounds(definition).Holds(value.Num()))
    return;
  if (value.Type() == kTypeLNUM) {
    const Bounds bounds(definition);
    const ValueList<double> &numbers = value.Lnum();
    if (std::all_of(numbers.begin(), numbers.end(),
                    [&](double v) { return std::isfinite(v) && bounds.Holds(v); }))
      return;
  }
  if (HoldsNonFinite(value))
    StopNotFinite(object, keyword);
  Findings findings(errors, 5, 3, object, keyword);
  std::string named; // the class a reference names through another keyword
  if (IsReference(value.Type()) && definition.refbykey)
    named = Vcod(object, definition.refclass);
  const std::string &target =
      IsReference(value.Type()) && definition.refbykey ? named : definition.refclass;
  const auto firstMatch = [this](const std::string &name, const std::string &classname) {
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (objects[i].name == name && objects[i].classname == classname)
        return static_cast<int>(i);
    return -1;
  };
  CheckValue(definition, value, target, firstMatch, findings);
}

void RUVO::Require() {
  std::vector<int> counts(classes.size(), 0);
  for (const BObject &object : objects)
    if (ClassOf(object) != nullptr)
      ++counts[static_cast<std::size_t>(object.classindex - 1)];
  // The required keywords of each class, in definitions order, found once.
  std::vector<std::vector<const Propiedad *>> required(classes.size());
  for (std::size_t c = 0; c < classes.size(); ++c)
    for (const Propiedad &keyword : classes[c].props)
      if (keyword.defval == "REQ")
        required[c].push_back(&keyword);
  for (std::size_t c = 0; c < classes.size(); ++c) {
    const Objeto &definition = classes[c];
    if (definition.mincount != kNotGiven && counts[c] < definition.mincount) {
      Serror error;
      error.Init(2, -9, 0, 0);
      error.message =
          "       *** ERROR *** " + TooFewObjectsText(definition.mincount, definition.name);
      // The line that says what to add.
      std::string keywords;
      for (const Propiedad *const keyword : required[c])
        keywords += (keywords.empty() ? "" : ", ") + keyword->name;
      const std::string what = definition.maxcount == 1 ? "the one " + definition.name + " object"
                                                        : definition.name + " objects";
      error.info = !writtenInputAdvice.empty()
                       ? writtenInputAdvice
                       : "Add " + what + ": a line \"its name\" = " + definition.name +
                             ", its keywords one a line" +
                             (keywords.empty() ? std::string() : " (" + keywords + " required)") +
                             " and a line \"..\"";
      errors.errors.push_back(error);
    }
    if (definition.maxcount != kNotGiven && counts[c] > definition.maxcount) {
      Serror error;
      error.Init(2, -10, 0, 0);
      error.message = "       *** ERROR *** Number of " + definition.name + " = " +
                      std::to_string(counts[c]) +
                      ". Maximum admisible = " + std::to_string(definition.maxcount);
      errors.errors.push_back(error);
    }
  }
  for (const BObject &object : objects) {
    if (ClassOf(object) == nullptr)
      continue;
    for (const Propiedad *const keyword :
         required[static_cast<std::size_t>(object.classindex - 1)]) {
      if (object.keys.count(keyword->name) != 0)
        continue;
      Serror error;
      error.Init(2, -11, 0, 0);
      error.message = "       *** ERROR *** Keyword " + keyword->name + " in Object [" +
                      object.classname + "] \"" + object.name + "\" is required.";
      errors.errors.push_back(error);
    }
  }
}

void RUVO::CODREFid() {
  ObjectNameIndex byName;
  for (std::size_t i = 0; i < objects.size(); ++i)
    byName.Add(objects[i].name, objects[i].classname, static_cast<int>(i));
  ResolveCodesAndReferences(byName);
}

void RUVO::ResolveCodesAndReferences(const ObjectNameIndex &byName) {
  int counter = 0;
  for (BObject &object : objects) {
    if (counter > 40 && !object.keys.empty()) {
      SendLog(".");
      counter = 0;
    }
    ++counter;
    // Defaults read with their code positions from here on; a default that
    // gains a reference becomes the object's own value.
    object.keys.ResolveCodes();
    const Objeto *definition = ClassOf(object);
    if (definition == nullptr)
      continue; // no keyword of it has a definition
    const std::shared_ptr<const KeywordSlots> &layout = Definitions().Slots(object.classindex - 1);
    for (const std::size_t slot : layout->Resolvable()) {
      const KeywordValue *value = object.keys.FindAt(layout, slot);
      if (value == nullptr)
        continue;
      // Only code positions and references are resolved here (a keyword
      // without code words or a target has none to resolve); the class's
      // shared default of a code word has its position already.
      const bool shared = value == &layout->Default(slot, true);
      if (value->Type() == kTypeCOD ? shared
                                    : value->Type() != kTypeLREF && value->Type() != kTypeREF)
        continue;
      const auto writable = [&]() -> KeywordValue & {
        KeywordValue *const own = object.keys.WritableAt(layout, slot);
        value = own;
        return *own;
      };
      for (const int row : layout->At(slot).rows) {
        const Propiedad &property = definition->props[static_cast<std::size_t>(row)];
        if (value->Type() == kTypeCOD) {
          int codpos = value->CodPos();
          for (std::size_t i = 0; i < property.codes.size(); ++i)
            if (property.codes[i].name == value->Cod())
              codpos = static_cast<int>(i) + 1; // a later equal word wins
          if (codpos != value->CodPos())
            writable().SetCodPos(codpos);
        } else if (value->Type() == kTypeLREF) {
          for (const std::string &name : value->Lref()) // a shared list stays shared
            for (const int index : byName.Find(name, property.refclass))
              writable().AddRefId(index);
        } else if (value->Type() == kTypeREF) {
          const std::vector<int> &found = byName.Find(value->Ref(), property.refclass);
          if (!found.empty() && found.back() != value->RefId())
            writable().SetRefId(found.back()); // the last matching object wins
        }
      }
    }
  }
}

void RUVO::KeywordTest(const int object, const std::string &keyword) const {
  const KeywordValue &value = Lookup(object, keyword);
  std::cout << "Type: " << value.Type() << " Name: " << keyword << " Value: ";
  if (value.Type() != 0)
    std::cout << value.Text() << std::endl;
}

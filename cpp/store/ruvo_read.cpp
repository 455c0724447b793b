#include <algorithm>
#include <memory>
#include <utility>

#include "common/derived_name.h"
#include "common/runlog.h"
#include "files/textfile.h"
#include "ruvo.h"
#include "stopinerrorfile.h"
#include "textformat/filetext.h"
#include "textformat/linepasses.h"
#include "textformat/textlines.h"

namespace {

// The input path with its last four characters (its extension) replaced by the
// suffix; a shorter path gets the suffix appended.
std::string DerivedPath(const std::string &input, const std::string &suffix) {
  return ReplacedExtension(input, suffix, ShortName::kKept);
}

// One "." in the run log after every 41st object.
class ObjectDots {
public:
  void Count() {
    if (++count > 40) {
      SendLog(".");
      count = 0;
    }
  }

private:
  int count = 0;
};

// A reference whose target class another keyword of the object names, met
// before that keyword: checked once all keyword lines of the object are in.
struct LateReference {
  int line;
  int row;
  std::size_t errorsBefore; // errors recorded before its line
  std::string_view keyword; // the value stays in the object under this name
  bool held;                // false: a later line of a held keyword, `value` its own
  KeywordValue value;
};

// The keyword the reference takes its target class from is not in the object yet.
bool WaitsForItsClass(const Propiedad &definition, const KeywordMap &keys) {
  return (definition.type == kTypeREF || definition.type == kTypeLREF) && definition.refbykey &&
         keys.find(definition.refclass) == keys.end();
}

// Checks the late references of a complete object; each one's findings take
// the place among the errors that a check on its own line would have given
// them, so the listing numbers them as before.
void CheckLateReferences(RUVO &store, BObject &object, const int classposition,
                         std::vector<LateReference> &late) {
  std::vector<Serror> &errors = store.errors.errors;
  std::size_t placed = 0; // findings of earlier late references
  for (LateReference &reference : late) {
    KeywordValue &value =
        reference.held ? object.keys.find(reference.keyword)->second : reference.value;
    const std::size_t before = errors.size();
    store.ComKey(object, value, reference.line, classposition, reference.row);
    const auto at = errors.begin() + static_cast<std::ptrdiff_t>(reference.errorsBefore + placed);
    std::rotate(at, errors.begin() + static_cast<std::ptrdiff_t>(before), errors.end());
    placed += errors.size() - before;
  }
}

} // namespace

void RUVO::Init(const std::string &input, const std::string &definitions) {
  errors.Init();
  // The definitions as the run read them: opened, digested and seal-checked
  // by the run's first store that names them.
  std::shared_ptr<const StoreDefinitions> read = LoadStoreDefinitions(definitions, true);
  SendLog("\n  Initializing Matrix...");
  defsdigest = read->digest.Value();
  sealok = read->sealok;
  classes.Use(std::move(read));
  csvlines.clear();
  SendLog(" OK\n  Reading Input file...");

  inputText = std::make_shared<const std::string>(ReadFileText(input));
  const std::string &text = *inputText;
  inpfile = input;
  bdlfile = DerivedPath(input, ".bdl");
  errfile = DerivedPath(input, ".err");
  lines.clear();
  objects.clear();
  readIndex.Clear();
  readIndexCount = 0;
  lines.reserve(CharCount(text, '\n') + 1);
  TextLines split(text);
  std::string_view raw;
  while (split.Next(raw)) {
    SLINE line;
    line.raw = raw;
    line.content = raw;
    line.number = static_cast<int>(lines.size()) + 1;
    lines.push_back(std::move(line));
  }
  SendLog(" OK\n  Processing Input file...\n");
  InpProceso();
  ReadingListed(*this);
  SendLog("  OK!\n");
}

void RUVO::ReleaseInput() {
  for (BObject &object : objects)
    object.lines.clear();
  std::vector<SLINE>().swap(lines);
  inputText.reset();
}

void RUVO::CheckPoint() {
  if (errors.errors.empty() && errors.warnings.empty() && errors.cwarnings.empty())
    return;
  errors.AddEWC();
  BDL();
}

void RUVO::InpProceso() {
  if (!lines.empty()) {
    std::vector<int> badLines;
    RunLinePasses(lines, badLines);
    for (const int line : badLines) {
      Serror error;
      error.Init(0, -1, 1, line);
      errors.errors.push_back(error);
    }
  }
  CheckPoint();
  SendLog("    Adding Objects...");
  AddObj();
  SendLog(" OK\n");
  CheckPoint();
  Require();
  CheckPoint();
  SendLog("\n    Assigning Default values to keywords...");
  Fill();
  SendLog(" OK\n");
  CheckPoint();
  SendLog("\n    Checking Code Keywords...");
  // The objects read since the last check join the reading's index, which
  // then holds the whole store.
  SyncReadIndex();
  ResolveCodesAndReferences(readIndex);
  SendLog(" OK\n");
  SendLog("    Writing BDL...");
  BDL();
  SendLog(" OK\n");
}

void RUVO::AddObj() {
  ObjectDots dots;
  const int count = static_cast<int>(lines.size());
  int line = 0;
  while (line < count) {
    const SLINE &header = lines[static_cast<std::size_t>(line)];
    if (header.kind != kLineHeader) {
      ++line;
      continue;
    }
    const int classposition = Definitions().ClassPosition(header.classword);
    if (classposition < 0) {
      Serror error;
      error.Init(1, -3, 1, line);
      errors.errors.push_back(error);
      ++line;
      continue;
    }
    BObject object;
    object.name = header.objname;
    object.classname = header.classword;
    object.classindex = classes[static_cast<std::size_t>(classposition)].id;
    const int first = line;
    AddKey(object, line, classposition);
    object.lines.View(&lines[static_cast<std::size_t>(first)],
                      static_cast<std::size_t>(line - first), inputText);
    objects.push_back(std::move(object));
    dots.Count();
  }
}

// Takes the lines after the header at `line` up to the first line that is not a
// comment, keyword or continuation line (or the end of the input); `line` is
// left at that line, so the object's lines run from its header to there. A
// reference whose target class another keyword names waits for the object's
// last keyword line when that keyword comes after it.
void RUVO::AddKey(BObject &object, int &line, const int classposition) {
  const int count = static_cast<int>(lines.size());
  const std::vector<Propiedad> &props = classes[static_cast<std::size_t>(classposition)].props;
  std::vector<LateReference> late;
  // The class keywords the object holds a value of, by slot.
  std::vector<bool> held(Definitions().SlotCount(classposition), false);
  for (++line; line < count; ++line) {
    SLINE &input = lines[static_cast<std::size_t>(line)];
    if (input.kind == kLineComment || input.kind == kLineContinuation)
      continue;
    if (input.kind != kLineKeyword)
      break;
    // The class's own entry gives the rows, the slot and the keyword's interned
    // name; input names stand at a new address on every line.
    const DefinitionIndex::Keyword *const known =
        Definitions().Slots(classposition)->FindInTable(input.keyword);
    if (known == nullptr || known->rows.empty()) {
      Serror error;
      error.Init(1, -4, 1, line);
      errors.errors.push_back(error);
      continue;
    }
    for (const int row : known->rows) {
      const Propiedad &definition = props[static_cast<std::size_t>(row)];
      input.keytype = definition.type;
      const bool waits = WaitsForItsClass(definition, object.keys);
      // The first value of a keyword stays; a later one is parsed and checked
      // all the same. A value is checked before it joins the object, as the
      // check looks up the object's other keywords.
      KeywordValue value;
      value.SetGiven(true);
      value.Init(definition.type, input.value);
      if (!waits)
        ComKey(object, value, line, classposition, row);
      value.SetId(definition.id);
      const bool first = !held[known->slot];
      if (first) {
        held[known->slot] = true;
        object.keys.AddRead(known->name, std::move(value));
      }
      if (waits)
        late.push_back({line, row, errors.errors.size(), known->name, first,
                        first ? KeywordValue() : std::move(value)});
    }
  }
  CheckLateReferences(*this, object, classposition, late);
}

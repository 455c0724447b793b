/*
 * Turns the numeric findings of the store into message texts and remembers which update findings
 * were already recorded. Raisers set a record's numbers through Init and append it to a list;
 * AddEWC later walks the three lists and derives the text of the records whose fromCode is
 * nonzero. The others keep the message their raiser composed.
 */
#include "ruvoerror.h"

namespace {

// Message texts of the error codes -1 to -13, by -code - 1.
const char *const kErrorTexts[] = {
    "Bad syntax",
    "No Object class",
    "Object unknown",
    "Keyword unknown",
    "Keyword out of range",
    "Code unknown",
    "Bad reference",
    "Object is not in the library",
    "There are less objects of a kind than what it is needed",
    "There are more objects of a kind than the maximum admisible",
    "Keyword required that it doesn't appear",
    "Object is not in the library",
    "Keyword with type of reference not found when checking reference",
};
// Thirteen texts give -13; the count is cast to int before the minus, since negating an unsigned
// size would wrap.
constexpr int kLastErrorCode = -static_cast<int>(sizeof kErrorTexts / sizeof kErrorTexts[0]);

// Findings of kinds above 2 belong to an object, named by this suffix.
bool NamesObject(const int kind) { return kind > 2; }

std::string ObjectSuffix(const std::string &subject) {
  return std::string(" [") + "objeto" + "]-[" + subject + "]";
}

template <typename Warning> void ApplyWarningText(std::vector<Warning> &records, const char *text) {
  for (Warning &record : records) {
    if (record.fromCode == 0)
      continue;
    if (record.code != 0)
      record.message = text;
    if (NamesObject(record.kind))
      record.message += ObjectSuffix(record.subject);
  }
}

} // namespace

void Serror::Init(const int kind, const int code, const int fromCode, const int place) {
  this->kind = kind;
  this->code = code;
  this->fromCode = fromCode;
  this->place = place;
  info.clear();
}

void Swarn::Init(const int kind, const int code, const int fromCode, const int place) {
  this->kind = kind;
  this->code = code;
  this->fromCode = fromCode;
  this->place = place;
}

void Scwarn::Init(const int kind, const int code, const int fromCode, const int place) {
  this->kind = kind;
  this->code = code;
  this->fromCode = fromCode;
  this->place = place;
}

void RUVOERROR::Init() {
  errors.clear();
  warnings.clear();
  cwarnings.clear();
  // Goes with the lists: a finding still remembered here would keep the same fault from being
  // recorded after a new Init.
  updateFindings.clear();
}

bool RUVOERROR::FirstUpdateFinding(const int list, const int code, const int place,
                                   const std::string &subject) {
  // The insertion itself reports whether the tuple is new, so one call both tests and remembers
  // the finding.
  return updateFindings.emplace(list, code, place, subject).second;
}

void RUVOERROR::AddErrorText() {
  for (Serror &record : errors) {
    if (record.fromCode == 0)
      continue;
    // Code -4 takes entry 3, "Keyword unknown"; -14 or a positive code falls outside the table and
    // gets the general text.
    if (record.code >= kLastErrorCode && record.code < 0)
      record.message = kErrorTexts[-record.code - 1];
    else if (record.code != 0)
      record.message = "Other errors";
    if (NamesObject(record.kind))
      record.message += ObjectSuffix(record.subject) + " info: " + record.info;
  }
}

void RUVOERROR::AddWarnText() { ApplyWarningText(warnings, "Other warnings"); }

void RUVOERROR::AddCwarnText() { ApplyWarningText(cwarnings, "Other certification warnings"); }

void RUVOERROR::AddEWC() {
  AddErrorText();
  AddWarnText();
  AddCwarnText();
}

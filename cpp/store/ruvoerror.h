#pragma once
#include <set>
#include <string>
#include <tuple>
#include <vector>

// Findings of an object store. `kind` says who raised a finding: 0 and 1 the
// input reader and the line checks (place: input line), 2 the store-wide
// checks (place 0), 4 an update naming an undefined keyword and 5 the check of
// an updated value (place: object). `fromCode` is nonzero when `message` is to
// be derived from `code`, 0 when the raiser composed it.

class Serror {
public:
  int kind = 0;
  int fromCode = 0;
  int code = 0; // -1 to -13
  int place = 0;
  std::string subject = " "; // keyword of an update's finding
  std::string message = "Other errors";
  std::string info; // shown after " info: " (the rejected code word)

  // Sets the four numbers and empties `info`.
  void Init(int kind, int code, int fromCode, int place);
};

class Swarn {
public:
  int kind = 0;
  int fromCode = 0;
  int code = 0; // -1
  int place = 0;
  std::string subject = " ";
  std::string message = "Other warnings";

  // Sets the four numbers; the texts keep their values.
  void Init(int kind, int code, int fromCode, int place);
};

class Scwarn {
public:
  int kind = 0;
  int fromCode = 0;
  int code = 0; // 1
  int place = 0;
  std::string subject = " ";
  std::string message = "Other certification warnings";

  // Sets the four numbers; the texts keep their values.
  void Init(int kind, int code, int fromCode, int place);
};

// The store's three finding lists, each in the order its records were appended.
class RUVOERROR {
public:
  std::vector<Serror> errors;
  std::vector<Swarn> warnings;
  std::vector<Scwarn> cwarnings;

  // Empties the three lists.
  void Init();

  // True the first time an update records this finding (list 0 errors, 1
  // warnings, 2 certification warnings; its code; the object and keyword):
  // an update that repeats a fault adds no second record of it.
  bool FirstUpdateFinding(int list, int code, int place, const std::string &subject);

  // Give every record of a list whose fromCode is nonzero its message text
  // from its code; records of kind above 2 get the object suffix
  // " [objeto]-[subject]" (errors also " info: " and info). Running them again
  // gives the same texts, except for a record of code 0, which keeps its text
  // and is extended each time (no raiser makes one).
  void AddErrorText();
  void AddWarnText();
  void AddCwarnText();

  // AddErrorText, AddWarnText and AddCwarnText, in this order.
  void AddEWC();

private:
  std::set<std::tuple<int, int, int, std::string>> updateFindings;
};

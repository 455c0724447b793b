/*
 * Refusals gather in one list for the whole process: recording appends, taking joins them into one
 * text and empties the list, and stopping passes that text with a closing count to
 * StopCountingErrors.
 */
#include "refusals.h"

#include <vector>

#include "fatalnote.h"

namespace {

std::vector<std::string> &Recorded() {
  // Built on the first call, so a refusal recorded during static initialization finds it ready.
  static std::vector<std::string> refusals;
  return refusals;
}

} // namespace

void RecordRefusal(const std::string &text) { Recorded().push_back(text); }

std::size_t RecordedRefusalCount() { return Recorded().size(); }

std::string TakeRecordedRefusals() {
  std::string listed;
  for (const std::string &refusal : Recorded())
    listed += "\n\n" + refusal + "\n";
  Recorded().clear();
  return listed;
}

void StopOnRecordedRefusals() {
  // Counted before TakeRecordedRefusals empties the list.
  const std::size_t count = RecordedRefusalCount();
  if (count == 0)
    return;
  const std::string summary =
      count == 1 ? "ERROR: 1 value of the input is refused, named above: correct it and run the "
                   "building again"
                 : "ERROR: " + std::to_string(count) +
                       " values of the input are refused, each named above: correct them and "
                       "run the building again";
  // The count line closes the list: it is no error of its own.
  StopCountingErrors(TakeRecordedRefusals() + "\n" + summary + "\n", count, true);
}

/*
 * Words the explanations that go with input errors, for the console and for the listing and error
 * file. Both public functions walk the store's error records and pass those that mark an input
 * line to Expected. That finds the class from the nearest header line, looks the keyword up in the
 * definitions and picks a sentence by the error code, or gives an empty text when there is nothing
 * to add. The store is only read, and the class word and known names are handled as views into it,
 * so it must stay unchanged during a call.
 */
#include "inputfindings.h"
#include "nearestname.h"

#include <algorithm>
#include <string_view>

#include "store/ruvo.h"
#include "store/sentinels.h"
#include "store/valuetext.h"

namespace {

constexpr std::size_t kFindingsShown = 5; // errors the console shows
constexpr std::size_t kWordsShown = 30;   // code words named for an unknown one

// The class word of the object whose lines hold the line at `place`: the
// nearest header line above it; empty when there is none.
std::string_view ClassWordAbove(const std::vector<SLINE> &lines, int place) {
  // The search starts at the line itself, so a header line belongs to its own object. The place
  // must be a valid index, which both public functions check before they call Expected.
  for (int j = place; j >= 0; --j)
    if (lines[static_cast<std::size_t>(j)].kind == kLineHeader)
      return lines[static_cast<std::size_t>(j)].classword;
  return {};
}

// "; did you mean NAME?" for the known name nearest to the word; empty when
// none is near.
std::string DidYouMean(const std::string_view word, const std::vector<std::string_view> &names) {
  const std::string nearest = NearestName(word, names);
  return nearest.empty() ? std::string() : "; did you mean " + nearest + "?";
}

std::string NearestClassText(const RUVO &store, const std::string_view word) {
  std::vector<std::string_view> names;
  for (const Objeto &known : store.classes)
    names.push_back(known.name);
  return DidYouMean(word, names);
}

std::string NearestKeywordText(const RUVO &store, const int position, const std::string_view word) {
  // The caller passes the result of ClassPosition on unchecked; a position outside the classes
  // gives no suggestion.
  if (position < 0 || static_cast<std::size_t>(position) >= store.classes.size())
    return {};
  std::vector<std::string_view> names;
  for (const Propiedad &known : store.classes[static_cast<std::size_t>(position)].props)
    names.push_back(known.name);
  return DidYouMean(word, names);
}

// At least one limit must be given: with neither, the last return would print the kNotGiven marker
// as a maximum. Expected leaves before the call in that case. Limits 0 and 1 give "from 0 to 1", a
// minimum of 0 alone "at least 0".
std::string LimitsText(const Propiedad &definition) {
  const bool low = definition.emin != kNotGiven;
  const bool high = definition.emax != kNotGiven;
  if (low && high)
    return "from " + NumberText(definition.emin) + " to " + NumberText(definition.emax);
  if (low)
    return "at least " + NumberText(definition.emin);
  return "at most " + NumberText(definition.emax);
}

std::string CodeWordsText(const Propiedad &definition) {
  std::string out;
  const std::size_t count = definition.codes.size();
  // Of 45 code words the first 30 are named, followed by ", ... (45 words in all)"; a list of
  // exactly 30 is given whole, without that ending.
  for (std::size_t i = 0; i < count && i < kWordsShown; ++i)
    out += (i == 0 ? "" : ", ") + definition.codes[i].name;
  if (count > kWordsShown)
    out += ", ... (" + std::to_string(count) + " words in all)";
  return out;
}

// What the keyword of a line finding takes, as the definitions hold it; empty
// when there is nothing to add.
std::string Expected(const RUVO &store, const Serror &record, const SLINE &line) {
  const std::string keyword(line.keyword);
  // Here the class word itself is unknown, so this is answered before the steps below, which need
  // a class that has definitions.
  if (record.code == -3)
    return std::string(line.classword) + " is not an object class of the definitions file" +
           NearestClassText(store, line.classword);
  const std::string_view classword = ClassWordAbove(store.lines, record.place);
  // A line above the first header belongs to no object, so there is no class to explain it by.
  if (classword.empty())
    return {};
  const std::string owner = std::string(classword);
  const DefinitionIndex &index = store.classes.Index();
  // Has to come before the lookup: an unknown keyword has no definition row, and the test after
  // Find would return an empty text in place of the suggestion.
  if (record.code == -4)
    return keyword + " is not a keyword of class " + owner +
           NearestKeywordText(store, index.ClassPosition(classword), keyword);
  const DefinitionIndex::Keyword *known = index.Find(index.ClassPosition(classword), keyword);
  if (known == nullptr || known->rows.empty())
    return {};
  // The position is used as an index without a check of its own; this relies on Find returning a
  // keyword only for a class that exists. Where a keyword has several rows, the first one supplies
  // the limits, code words and reference class.
  const int position = index.ClassPosition(classword);
  const Propiedad &definition = store.classes[static_cast<std::size_t>(position)]
                                    .props[static_cast<std::size_t>(known->rows.front())];
  switch (record.code) {
  case -5:
    if (definition.emin == kNotGiven && definition.emax == kNotGiven)
      return {};
    return keyword + " of class " + owner + " must be " + LimitsText(definition);
  case -6:
    return "\"" + record.info + "\" is not a code word of " + keyword + " of class " + owner +
           "; allowed: " + CodeWordsText(definition);
  case -7:
    if (definition.refbykey)
      return {};
    return keyword + " of class " + owner + " must name objects of class " + definition.refclass +
           " that stand above it in the input";
  default:
    return {};
  }
}

} // namespace

std::string InputFindingsText(const RUVO &store) {
  const std::vector<Serror> &errors = store.errors.errors;
  const std::size_t shown = errors.size() < kFindingsShown ? errors.size() : kFindingsShown;
  std::string out = "Number of errors: " + std::to_string(errors.size()) + "\n";
  if (shown == 0)
    return out;
  // With 8 errors the heading starts "The first 5 as", with 3 it starts "As", since then none is
  // held back.
  out += (shown == errors.size() ? std::string("As ")
                                 : "The first " + std::to_string(shown) + " as ") +
         store.errfile + " gives them:\n";
  const int width = NumberWidth(store.lines.size());
  for (std::size_t n = 0; n < shown; ++n) {
    const Serror &record = errors[n];
    // Only a record of kind 1 or lower whose place lies within the lines has an input line to
    // quote. Another record is given by its message, followed by its info when it reports too few
    // objects of a class.
    const bool onLine = record.kind <= 1 && record.place >= 0 &&
                        static_cast<std::size_t>(record.place) < store.lines.size();
    if (!onLine) {
      out += record.message + "\n";
      if (record.code == kTooFewObjectsCode && !record.info.empty())
        out += kExplanationIndent + record.info + "\n";
      continue;
    }
    const SLINE &line = store.lines[static_cast<std::size_t>(record.place)];
    out += " * ";
    AppendNumberField(static_cast<std::size_t>(record.place) + 1, width, out);
    // The number counts every record, also those without a line: the third record is ERROR 3 even
    // if the first two mark no line.
    out += "*** ERROR " + std::to_string(n + 1) + " *** : (" + record.message + "): ";
    out.append(line.raw);
    out += "\n";
    const std::string expected = Expected(store, record, line);
    if (!expected.empty())
      out += kExplanationIndent + expected + "\n";
  }
  return out;
}

std::vector<std::pair<std::size_t, std::string>> LineErrorExplanations(const RUVO &store) {
  std::vector<std::pair<std::size_t, std::string>> found; // by place; the last record wins
  for (const Serror &record : store.errors.errors) {
    if (record.kind > 1 || record.place < 0 ||
        static_cast<std::size_t>(record.place) >= store.lines.size())
      continue;
    const std::size_t place = static_cast<std::size_t>(record.place);
    // Empty explanations are kept for now, because the choice of the last record for a line comes
    // first. With records at places 7, 3 and 7, the last of them empty, line place 7 gets no
    // explanation at all, rather than the one of its earlier error.
    found.emplace_back(place, Expected(store, record, store.lines[place]));
  }
  // Stable: of equal places the later record comes last and stays.
  std::stable_sort(found.begin(), found.end(),
                   [](const auto &a, const auto &b) { return a.first < b.first; });
  std::vector<std::pair<std::size_t, std::string>> out;
  for (std::size_t i = 0; i < found.size(); ++i) {
    // The end is tested first, so that the entry after the last is not read. Moving an entry out
    // below does no harm, as later rounds look only at the entries after it.
    const bool lastOfPlace = i + 1 == found.size() || found[i + 1].first != found[i].first;
    if (lastOfPlace && !found[i].second.empty())
      out.push_back(std::move(found[i]));
  }
  return out;
}

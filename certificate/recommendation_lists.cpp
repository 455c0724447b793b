// The whole-building recommendations by payback class, each list also in
// payback order, and the payback categories written back.
#include <cstddef>

#include "PROJECT.h"

namespace qorgen {

namespace {

constexpr int kPaybackToDerive = 4;      // PAY-BACK id that a derived category replaces
constexpr double kShortYears = 3;        // short paybacks are below 3 years
constexpr double kMediumYears = 7;       // medium below 7, long from 7 up
constexpr double kNoPaybackKey = 100000; // sort key of a recommendation without payback

enum class PaybackClass { Short, Medium, Long };

// Class of a payback of zero or more years.
PaybackClass ClassOf(const double years) {
  if (years < kShortYears)
    return PaybackClass::Short;
  if (years < kMediumYears)
    return PaybackClass::Medium;
  return PaybackClass::Long;
}

const char *CategoryOf(const PaybackClass c) {
  switch (c) {
  case PaybackClass::Short:
    return "SHORT";
  case PaybackClass::Medium:
    return "MEDIUM";
  case PaybackClass::Long:
    break;
  }
  return "LONG";
}

// Sort key: the payback, or a large number for none.
double Key(const RUVO &store, const int object) {
  const double years = store.Vnum(object, "PAY-BACK-NUM");
  return years < 0 ? kNoPaybackKey : years;
}

} // namespace

void PROJECT::fADV_Report() {
  for (const RECOMMENDATION &recommendation : recommendations) {
    const int o = recommendation.object_index;
    const double x = store.Vnum(o, "PAY-BACK-NUM");
    const bool derive = store.Vcodid(o, "PAY-BACK") == kPaybackToDerive;
    if (store.Vcod(o, "REF-OBJECT-TYPE") != "WHOLE-BUILDING") {
      if (derive && x >= 0)
        store.ModKey(o, "PAY-BACK", CategoryOf(ClassOf(x)));
      continue;
    }
    const std::string source = store.Vcod(o, "REC-SOURCE");
    if (source == "CALC-IN") {
      // A negative payback keeps the PAY-BACK the input gave.
      if (x < 0) {
        other_recs.push_back(o);
        continue;
      }
      const PaybackClass c = ClassOf(x);
      (c == PaybackClass::Short    ? short_recs
       : c == PaybackClass::Medium ? medium_recs
                                   : long_recs)
          .push_back(o);
      store.ModKey(o, "PAY-BACK", CategoryOf(c));
    } else if (source == "USER-IN") {
      other_recs.push_back(o);
      if (derive)
        store.ModKey(o, "PAY-BACK", x >= 0 ? CategoryOf(ClassOf(x)) : "LONG");
    }
  }
  for (auto [in, out] :
       {std::pair{&short_recs, &short_recs_sorted}, std::pair{&medium_recs, &medium_recs_sorted},
        std::pair{&long_recs, &long_recs_sorted}, std::pair{&other_recs, &other_recs_sorted}})
    if (!in->empty())
      fSORT(*in, *out);
}

// Insertion sort that tries the front and the back first; the tie order
// (front before an equal front, after an equal back, before the first equal
// one in the middle) is the order the register message lists.
void PROJECT::fSORT(std::deque<int> &in, std::deque<int> &out) {
  if (in.empty())
    return;
  out.push_back(in[0]);
  if (in.size() == 1)
    return;
  if (Key(store, out.front()) > Key(store, in[1]))
    out.push_front(in[1]);
  else
    out.push_back(in[1]);
  for (std::size_t h = 2; h < in.size(); ++h) {
    const int e = in[h];
    const double g = Key(store, e);
    if (Key(store, out.front()) >= g) {
      out.push_front(e);
    } else if (g >= Key(store, out.back())) {
      out.push_back(e);
    } else {
      auto f = out.begin() + 1;
      while (Key(store, *f) < g)
        ++f;
      out.insert(f, e);
    }
  }
}

} // namespace qorgen

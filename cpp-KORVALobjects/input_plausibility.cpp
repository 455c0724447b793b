// Checks of a user's building beyond its keywords' limits.
#include "input_plausibility.h"

#include <cstddef>
#include <cstdio>

#include "common/refusals.h"
#include "common/runlog.h"
#include "envelope_bounds.h"
#include "object_kinds.h"
#include "platform/numtext.h"
#include "records/code_ids.h"
#include "store/sentinels.h"

namespace {

// A whole number of square metres, without an exponent.
std::string WholeText(const double x) {
  // "%.0f" rounds to the nearest whole number, so 1234567.8 reads 1234568; snprintf cuts a text
  // longer than 63 characters instead of running past the buffer.
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", x);
  return text;
}

// Keywords of the COMPLIANCE object that the renewable ratio's two passes
// write; the user's input gives none of them.
constexpr const char *kWrittenRatioFigures[] = {"RER-KWH-DENOMIN", "RER-KWH-NUMERAT", "RER-IR",
                                                "RER-ITEMS-KWH-IR"};

void RefuseWritten(const RUVO &ruvo, const int object, const char *keyword) {
  RecordRefusal("ERROR: Keyword " + std::string(keyword) + " of " + ObjectText(ruvo, object) +
                " is given in the input: the calculation writes it in its renewable energy "
                "ratio passes. Leave it out of the input");
}

// Only a pass given in the input is judged, so a default RER-RUN is never refused. The figures
// below are refused for being given at all, whatever their value, each with its own message.
void CheckRatioPass(const RUVO &ruvo, const int compliance) {
  if (GivenInInput(ruvo, compliance, "RER-RUN") &&
      ruvo.Vcodid(compliance, "RER-RUN") != kFirstRatioPass)
    RecordRefusal("ERROR: Keyword RER-RUN of " + ObjectText(ruvo, compliance) + " is " +
                  ruvo.Vcod(compliance, "RER-RUN") +
                  ": the calculation sets the later pass itself; an input takes " +
                  kFirstRatioPass.word + " alone, or leaves the keyword out");
  for (const char *keyword : kWrittenRatioFigures)
    if (GivenInInput(ruvo, compliance, keyword))
      RefuseWritten(ruvo, compliance, keyword);
}

// A value that the calculation divides by unless it is 0, which has a meaning
// of its own (`zeroMeans`): 0 or at least kLeastDivisor.
void CheckZeroOrDivisor(const RUVO &ruvo, const int object, const char *keyword,
                        const char *zeroMeans) {
  const double value = ruvo.Vnum(object, keyword);
  // With the least at 0.01, the values 0 and 0.01 pass and 0.005 is refused. A negative value is
  // below the least too, so it is refused here as well.
  if (value != 0 && value < kLeastDivisor)
    RefuseValue(ObjectText(ruvo, object), keyword, GivenValueText(ruvo, object, keyword),
                std::string("; allowed: 0 (") + zeroMeans + ") or " +
                    AllowedRangeText(ruvo, object, keyword, kLeastDivisor));
}

// The keywords of the envelope whose value, when not 0, divides a length or an
// area: a height, a wall's length along the floor, a window's proportions.
struct EnvelopeDivisor {
  // Compared with an object's classindex, so an entry applies to objects of that class alone.
  int kind;
  const char *keyword;
  // Printed in brackets after the allowed 0 in the refusal, so it has to read as a short phrase.
  const char *zeroMeans;
};
constexpr EnvelopeDivisor kEnvelopeDivisors[] = {
    {kKindZone, "HEIGHT", "the default height"},
    {kKindWall, "LENGTH", "no length"},
    {kKindWindow, "ASPECT-RATIO", "the library's ratio"},
};

// Only what the input gives: the defaults are 0 or a divisor well above the
// least.
void CheckEnvelopeDivisors(const RUVO &ruvo, const int object) {
  // The class is tested before the keyword, so objects of classes outside the table pass through
  // without a message.
  for (const EnvelopeDivisor &divisor : kEnvelopeDivisors)
    if (ruvo.ObjectAt(object).classindex == divisor.kind &&
        GivenInInput(ruvo, object, divisor.keyword))
      CheckZeroOrDivisor(ruvo, object, divisor.keyword, divisor.zeroMeans);
}

// Heat E and electricity E / R per unit of fuel: together no more than 1.
void CheckChpBound(const RUVO &ruvo, const int chp) {
  const double E = ruvo.Vnum(chp, "HEAT-SEER");
  const double R = ruvo.Vnum(chp, "HEAT-POWER-RATIO");
  // HEAT-SEER 0.5 with a ratio of 2 gives 0.5 x 1.5 = 0.75 and passes; 0.6 with a ratio of 1 gives
  // 1.2 and is refused. A zero share or a ratio not above 0 returns first, which keeps 1 / R from
  // dividing by zero.
  if (E == 0 || R <= 0 || E * (1 + 1 / R) <= 1)
    return;
  RecordRefusal("ERROR: Keywords HEAT-SEER (" + GivenValueText(ruvo, chp, "HEAT-SEER") +
                ") and HEAT-POWER-RATIO (" + GivenValueText(ruvo, chp, "HEAT-POWER-RATIO") +
                ") of " + ObjectText(ruvo, chp) +
                " give more heat and electricity than the fuel holds: HEAT-SEER x (1 + 1 / "
                "HEAT-POWER-RATIO) is " +
                FormatNumber(E * (1 + 1 / R)) + ", at most 1 is allowed");
}

void CheckChpUnit(const RUVO &ruvo, const int chp) {
  if (ruvo.Vcodid(chp, "FUEL-TYPE") == kFuelDisplacedElectricity)
    RefuseValue(ObjectText(ruvo, chp), "FUEL-TYPE",
                std::string("\"") + kFuelDisplacedElectricity.word + "\"",
                ", the electricity the building exports, which no CHP unit can burn. Give "
                "the fuel the unit is supplied with");
  // Unlike the envelope's divisors, both ratios are judged whether or not the input gives them. No
  // check here ends the others, so one unit can collect several refusals.
  CheckZeroOrDivisor(ruvo, chp, "HEAT-SEER", "no share");
  CheckZeroOrDivisor(ruvo, chp, "COOL-SEER", "no share");
  CheckChpBound(ruvo, chp);
}

// A BR-TYPE other than NONE that runs no compliance pass: the user asked for
// a regulation assessment the run does not make.
void WarnNoCompliancePass(RUVO &ruvo, const int compliance) {
  const int id = ruvo.Vcodid(compliance, "BR-TYPE");
  // A BR-TYPE that the input leaves out asks for nothing, so its default gives no warning,
  // whatever its id.
  if (id == kComplianceRun || id == kNoCompliance || !GivenInInput(ruvo, compliance, "BR-TYPE"))
    return;
  const std::string warning =
      "WARNING: BR-TYPE of " + ObjectText(ruvo, compliance) + " is " +
      ruvo.Vcod(compliance, "BR-TYPE") +
      ", which runs no compliance pass: this run writes no compliance input file for TOLVEK. "
      "Only BR-TYPE " +
      kComplianceRun.word + " runs it; give that value for a compliance report.";
  // The warning goes to the log at once and also into the store's list of warnings. It is not a
  // refusal, so it does not stop the run.
  SendLog("\n" + warning + "\n");
  ruvo.AddListedWarning(warning);
}

// The thermal capacity of a construction's two faces, inner first. Values
// after the second are not read: the run goes on with a counted warning.
void CheckConstruction(RUVO &ruvo, const int construction) {
  const std::string owner = ObjectText(ruvo, construction);
  // Returning here keeps a missing CM to one refusal; otherwise the count below could add a second
  // one about the same list.
  if (!GivenInInput(ruvo, construction, "CM"))
    return RecordRefusal("ERROR: Keyword CM of " + owner +
                         " is required: the thermal capacity of its two faces, kJ/m2K, as ( "
                         "inner, outer ), each " +
                         AllowedRangeText(ruvo, construction, "CM", 0));
  const std::size_t count = ruvo.Vlnum(construction, "CM").size();
  // The count decides: 0 or 1 is refused, exactly 2 passes silently, and 3 or more gets the
  // warning below.
  if (count < 2)
    RecordRefusal("ERROR: Keyword CM of " + owner + " holds " + std::to_string(count) +
                  (count == 1 ? " value" : " values") +
                  ": it takes two, the thermal capacity of the inner and of the outer face, "
                  "kJ/m2K");
  if (count > 2) {
    const std::string warning = "WARNING: Keyword CM of " + owner + " holds " +
                                std::to_string(count) +
                                " values: the first two are taken, the thermal capacity of the "
                                "inner and of the outer face, kJ/m2K; the others are left out";
    SendLog("\n" + warning + ".\n");
    ruvo.AddListedWarning(warning + ".");
  }
}

} // namespace

std::string ObjectText(const RUVO &ruvo, const int object) {
  const BObject &record = ruvo.ObjectAt(object);
  return record.classname + " [" + record.name + "]";
}

// An entry in keys is not enough, since a declared keyword has one without being given; Given()
// makes the difference. DeclaresKeyword tests the entry alone.
bool GivenInInput(const RUVO &ruvo, const int object, const char *keyword) {
  const auto &keys = ruvo.ObjectAt(object).keys;
  const auto found = keys.find(keyword);
  return found != keys.end() && found->second.Given();
}

bool DeclaresKeyword(const RUVO &ruvo, const int object, const char *keyword) {
  const auto &keys = ruvo.ObjectAt(object).keys;
  return keys.find(keyword) != keys.end();
}

// Formats the stored number anew, so the message can spell it differently from the input. It suits
// number keywords only, as it reads through Vnum.
std::string GivenValueText(const RUVO &ruvo, const int object, const char *keyword) {
  return FormatNumber(ruvo.Vnum(object, keyword));
}

// Starts from kNotGiven, which is returned when the object's class has no definition or the
// keyword has no row. When the keyword has several rows, the last one decides.
double LargestAllowed(const RUVO &ruvo, const int object, const char *keyword) {
  const BObject &record = ruvo.ObjectAt(object);
  double high = kNotGiven;
  const Objeto *definition = ruvo.ClassOf(record);
  if (definition != nullptr)
    for (const int row : ruvo.KeywordRows(record, keyword))
      high = definition->props[static_cast<std::size_t>(row)].emax;
  return high;
}

std::string AllowedRangeText(const RUVO &ruvo, const int object, const char *keyword,
                             const double least) {
  // With a least of 0.01 and an upper limit of 5 the text is "from 0.01 to 5"; without an upper
  // limit it is "at least 0.01". The definitions' own lower limit is not looked up, so the
  // caller's least has to hold by itself.
  const double high = LargestAllowed(ruvo, object, keyword);
  return high == kNotGiven ? "at least " + FormatNumber(least)
                           : "from " + FormatNumber(least) + " to " + FormatNumber(high);
}

void RefuseValue(const std::string &owner, const char *keyword, const std::string &value,
                 const std::string &why) {
  // `why` is joined straight to the value, so the caller supplies the leading space, comma, colon
  // or semicolon.
  RecordRefusal("ERROR: Keyword " + std::string(keyword) + " of " + owner + " is " + value + why);
}

// Goes through the objects once, choosing the checks by class, and judges the envelope as a whole
// at the end. Refusals are recorded rather than thrown here, so a single reading can report many
// of them.
void CheckUsersBuilding(RUVO &ruvo, const double floorArea) {
  // A building without zones is told so by the calculation's set-up.
  bool zoned = false;
  // Zones are looked for before the main loop because a COMPLIANCE object may stand ahead of them
  // in the list.
  for (const BObject &record : ruvo.objects)
    zoned = zoned || record.classindex == kKindZone;
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    const int object = static_cast<int>(i);
    const BObject &record = ruvo.objects[i];
    if (record.classindex == kKindCompliance) {
      WarnNoCompliancePass(ruvo, object);
      CheckRatioPass(ruvo, object);
      // Without zones the area check is skipped, so an empty building is not also refused for its
      // small area. An area of exactly kLeastFloorArea passes.
      if (zoned && floorArea < kLeastFloorArea)
        RecordRefusal("ERROR: The floor area of the building, " + FormatNumber(floorArea) +
                      " m2 (the zones' AREA times their MULTIPLIER), is below the " +
                      WholeText(kLeastFloorArea) + " m2 that its figures per m2 are divided by");
      // The upper limit holds for a certificate run alone, and an area exactly at the limit
      // passes.
      if (ruvo.Vcodid(object, "EPC-TYPE") == kCertificateRun && floorArea > kLargestCertificateArea)
        RecordRefusal("ERROR: The floor area of the building, " + WholeText(floorArea) +
                      " m2 (the zones' AREA times their MULTIPLIER), is above the " +
                      WholeText(kLargestCertificateArea) +
                      " m2 the certificate program takes (EPC-TYPE " + kCertificateRun.word + ")");
    } else if (record.classindex == kKindConstruction) {
      CheckConstruction(ruvo, object);
    } else if (record.classindex == kKindChpGenerator) {
      CheckChpUnit(ruvo, object);
    } else {
      // Every remaining class arrives here; the divisor table picks out zones, walls and windows.
      CheckEnvelopeDivisors(ruvo, object);
    }
  }
  // Called once after the loop because it takes the whole store, not one object.
  CheckEnvelopeGeometry(ruvo);
}

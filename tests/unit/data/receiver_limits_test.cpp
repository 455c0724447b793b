// One set of limits for the figures the engine hands on: both receivers'
// definitions take exactly what the engine's table lets through, so a
// figure one receiver refuses the other refuses too, and the engine (which
// stops on the same table) never writes it.
#include <set>
#include <string>
#include <utility>

// The store's headers come before gtest's.
#include "definition_classes.h"
#include "handoff/receiver_limits.h"

#include <gtest/gtest.h>

namespace {

using definition_classes::DefinitionClasses;

const std::string kCsv = std::string(KORVAL_BINARY_DIR) + "/install/csv/";

// A number keyword of the definitions that bears a limit.
bool HasLimit(const Propiedad &key) {
  return key.emin != kNoReceiverLimit || key.emax != kNoReceiverLimit;
}

bool IsNumber(const Propiedad &key) { return key.type == 1 || key.type == 5; }

// Every entry's limits in the receiver's file, and no limit there that the
// table does not hold.
void ExpectReceiverMatchesTable(const std::string &file, const bool certificate) {
  DefinitionClasses classes(kCsv + file);
  ASSERT_TRUE(classes.opened) << kCsv + file;
  std::set<std::pair<std::string, std::string>> inTable;
  for (const ReceiverLimit *limit = ReceiverLimitsBegin(); limit != ReceiverLimitsEnd(); ++limit) {
    const std::string cls(certificate ? limit->certificateClass : limit->complianceClass);
    if (cls.empty())
      continue;
    inTable.insert({cls, std::string(limit->keyword)});
    const Propiedad *key = classes.Keyword(cls, limit->keyword);
    ASSERT_NE(key, nullptr) << file << " " << cls << " lacks " << limit->keyword;
    EXPECT_EQ(key->emin, limit->least) << file << " " << cls << " " << limit->keyword;
    EXPECT_EQ(key->emax, limit->most) << file << " " << cls << " " << limit->keyword;
  }
  for (const Objeto &cls : classes.classes)
    for (const Propiedad &key : cls.props) {
      if (IsNumber(key) && HasLimit(key)) {
        EXPECT_TRUE(inTable.count({cls.name, key.name}))
            << file << " " << cls.name << " " << key.name << " has limits the table lacks";
      }
    }
}

TEST(ReceiverLimits, TheCertificateProgramsDefinitionsAreTheTable) {
  ExpectReceiverMatchesTable("QORgen.csv", true);
}

TEST(ReceiverLimits, TheComplianceProgramsDefinitionsAreTheTable) {
  ExpectReceiverMatchesTable("tolvek.csv", false);
}

// A keyword both receivers read takes one limit in both: the table holds it
// once, so the two files agree; here the shared classes are named.
TEST(ReceiverLimits, TheAuditClassesAreReadByBothReceivers) {
  int shared = 0;
  for (const ReceiverLimit *limit = ReceiverLimitsBegin(); limit != ReceiverLimitsEnd(); ++limit)
    if (!limit->certificateClass.empty() && !limit->complianceClass.empty())
      ++shared;
  // The actual rating figures, the building audit and the system audit.
  EXPECT_GT(shared, 40);
}

// The assessor's payback, which the engine hands on unchanged, is bounded in
// the engine's own definitions as the certificate program bounds it.
TEST(ReceiverLimits, TheEnginesPaybackIsTheCertificateProgramsLimit) {
  DefinitionClasses engine(kCsv + "korvalie.csv");
  ASSERT_TRUE(engine.opened);
  const Propiedad *payback = engine.Keyword("REC-USER", "PAY-BACK-NUM");
  ASSERT_NE(payback, nullptr);
  const ReceiverLimit *limit = ReceiverLimitOf("RECOMMENDATION", "PAY-BACK-NUM");
  ASSERT_NE(limit, nullptr);
  EXPECT_EQ(payback->emax, limit->most);
}

// The table's own reading: a limit of -6666 is none, the others bind.
TEST(ReceiverLimits, AnAbsentLimitBindsNothing) {
  const ReceiverLimit *equipment = ReceiverLimitOf("BUILDING-DATA", "KWH/M2-EQUP");
  ASSERT_NE(equipment, nullptr);
  const ReceiverLimit *exported = ReceiverLimitOf("BUILDING-DATA", "KWH/M2-DISP");
  ASSERT_NE(exported, nullptr);
  const ReceiverLimit *actual = ReceiverLimitOf("CHECK1", "KWH-PRIM-ACT/M2");
  ASSERT_NE(actual, nullptr);
  struct Case {
    const ReceiverLimit *limit;
    double value;
    bool taken;
  } cases[] = {
      {equipment, -291.2, false}, {equipment, 0, true},        {equipment, 1e300, true},
      {exported, -1e300, true},   {actual, -1e9, true},        {actual, -1.000001e9, false},
      {actual, 1e9, true},        {actual, 1.000001e9, false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(WithinReceiverLimits(*c.limit, c.value), c.taken) << c.value;
}

} // namespace

// Sample values of the hot-water stores as an assessor reads them: a store
// loses less the better it is insulated, an uninsulated one most of all.
#include <string>

// The store's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "hot_water_renewables/store_loss_factor.h"
#include "library/PROJECTLibraryDef.h"
#include "library/settings.h"
#include "records/code_ids.h"

#include <gtest/gtest.h>

namespace {

const std::string kDefaults =
    std::string(KORVAL_BINARY_DIR) + "/install/LUMBALib/LUMBAIElibraryDef.lib";

// Loss factors kWh per litre and day, SAP Table 2: factory insulation
// 0.005 + 0.55 / (t + 4), a loose jacket 0.005 + 1.76 / (t + 12.8); no
// insulation is either rule at t = 0, 0.1425.
TEST(HotWaterSampleData, StoreLossFactorsFallAsTheInsulationGrows) {
  LoadSettingsFile(std::string(KORVAL_SOURCE_DIR) + "/data/settings.ini");
  PROJECTDefaults defaults;
  defaults.Init(kDefaults, 1);
  const int none = kStoreLossFixed.id;
  const int factory = kStoreFactoryInsulated.id;
  const int jacket = kStoreLooseJacket.id;
  EXPECT_NEAR(StoreLossFactor(defaults, none, 0), 0.1425, 1e-12);
  EXPECT_NEAR(StoreLossFactor(defaults, jacket, 12), 0.005 + 1.76 / 24.8, 1e-12);
  EXPECT_NEAR(StoreLossFactor(defaults, factory, 50), 0.005 + 0.55 / 54, 1e-12);
  // Uninsulated is the rules' limit at no thickness, and no insulated store
  // loses more; each rule falls with the thickness.
  EXPECT_NEAR(StoreLossFactor(defaults, factory, 0), StoreLossFactor(defaults, none, 0), 1e-12);
  EXPECT_NEAR(StoreLossFactor(defaults, jacket, 0), StoreLossFactor(defaults, none, 0), 1e-12);
  for (const int type : {factory, jacket})
    for (double t = 5; t <= 100; t += 5) {
      EXPECT_LT(StoreLossFactor(defaults, type, t), StoreLossFactor(defaults, type, t - 5))
          << type << " at " << t << " mm";
      EXPECT_LT(StoreLossFactor(defaults, type, t), StoreLossFactor(defaults, none, 0));
    }
  // Factory insulation keeps heat better than a jacket of the same thickness.
  for (const double t : {12.0, 25.0, 50.0})
    EXPECT_LT(StoreLossFactor(defaults, factory, t), StoreLossFactor(defaults, jacket, t)) << t;
  // The recommendation on the store applies above REC_DEF12 times the
  // default (uninsulated) store: about a 27 mm factory jacket.
  const double threshold = defaults.Value("REC_DEF12") * StoreLossFactor(defaults, none, 0);
  EXPECT_LT(StoreLossFactor(defaults, factory, 28), threshold);
  EXPECT_GT(StoreLossFactor(defaults, factory, 26), threshold);
}

} // namespace

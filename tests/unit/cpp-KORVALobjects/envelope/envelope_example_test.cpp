// The envelope results of the example building against values worked out
// here from the method's formulas, the example's input and the sample
// libraries: a wall with a window, a door and bridges, a ground floor, a flat
// roof with rooflights, a window with an outside blind and a door.
#include <cmath>
#include <string>
#include <vector>

#include "envelope_test_support.h"

namespace {

using envelope_test::EnvelopeTest;
using envelope_test::ExpectStored;

// These ids go to Cell as the orientation argument, as in T010_DUB by month and orientation, while
// the input and the stored results name an orientation by its word. They must agree with the
// ORIENTATION codes of the definitions, or the expected values come from another column.
constexpr int kSouth = 1;      // ORIENTATION code id
constexpr int kHorizontal = 9; // ORIENTATION code id

// Each test repeats the method's arithmetic with Default and Cell for the library values and
// literal areas, lengths and U-values for the example input, then passes a table of expected
// results to Check. Set points, heights and air tightness are read back from the calculated zone,
// so the infiltration figures rest on the zone's results as well.
class ExampleEnvelope : public EnvelopeTest {
protected:
  // The test framework makes a new fixture for every test, so each one builds and calculates its
  // own project and sees no changes from another.
  void SetUp() override {
    EnvelopeTest::SetUp();
    Build(project, project_test::ReadFile(KORVAL_SOURCE_DIR "/examples/building1.inp"));
    Calc(project);
  }

  // One keyword of one object: a number, or twelve monthly values.
  struct Expected {
    std::string object;
    std::string keyword;
    // The number of values picks the way of reading: one value is read with Num, any other count
    // with List. CM, with two values, is therefore compared as a list.
    std::vector<double> values;
  };
  void Check(const std::vector<Expected> &table) const {
    for (const Expected &e : table) {
      const std::string what = e.object + " " + e.keyword;
      if (e.values.size() == 1) {
        ExpectStored(Num(project, e.object, e.keyword), e.values[0], what);
        continue;
      }
      const std::deque<double> stored = List(project, e.object, e.keyword);
      // The lengths must match before the loop indexes both sequences. A failed assertion leaves
      // only Check, so the rest of the table goes unchecked while the calling test runs on.
      ASSERT_EQ(stored.size(), e.values.size()) << what;
      for (std::size_t m = 0; m < stored.size(); ++m)
        ExpectStored(stored[m], e.values[m], what + " [" + std::to_string(m) + "]");
    }
  }

  // D039 x irradiation x U x A, MJ per month.
  std::vector<double> OpaqueGain(const int orientation, const double u, const double area) const {
    // Months count from 1 in the tables and from 0 in the vector: January is row 1 and gain[0].
    std::vector<double> gain;
    for (int m = 1; m <= 12; ++m)
      gain.push_back(Default("D039") * Cell("T010_DUB", m, orientation) * u * area);
    return gain;
  }

  // Wind and stack infiltration coefficients of an external surface of a zone.
  void Infiltration(const std::string &zone, const double cp, std::vector<double> &wind,
                    std::vector<double> &stack, const int orientation) const {
    // The eighth entry of the zone's BR-LIGHT-CHECK, cut to a whole number, is the column of
    // tn50Q4 that scales the zone's Q50-INF.
    const double q = Num(project, zone, "Q50-INF") *
                     Cell("tn50Q4", 1, static_cast<int>(List(project, zone, "BR-LIGHT-CHECK")[7]));
    // The set points the walls saw, before the zone's gradient rise.
    const std::deque<double> heating = List(project, zone, "HEAT-SET-POINT-ORI");
    const double height = Num(project, zone, "HEIGHT");
    for (int m = 1; m <= 12; ++m) {
      const double v = Cell("tVinf_DUB", m, orientation);
      // Values are appended, so the caller has to pass empty vectors to get January at index 0.
      wind.push_back(Default("dU_INF1") * q * std::pow(cp * v * v, Default("dU_INF2")));
      const double h = heating[static_cast<std::size_t>(m - 1)];
      // A set point of -9999 gives a coefficient of 0 for that month instead of a difference of
      // some ten thousand degrees. The absolute difference keeps the base of the power from going
      // negative, which with a fractional exponent would give NaN. T003_DUB takes the month as its
      // second index, unlike the other monthly tables here.
      stack.push_back(h == -9999 ? 0
                                 : Default("dU_INF4") * q *
                                       std::pow(std::fabs(Cell("T003_DUB", 1, m) - h) *
                                                    Default("dU_INF5") * height,
                                                Default("dU_INF6")));
    }
  }

  PROJECT project;
};

TEST_F(ExampleEnvelope, ExternalWallWithWindowDoorAndBridges) {
  // South wall GF: 80 m2 less four windows of 2.4 m2 and a door of 2.2 m2.
  const double net = 80 - 4 * 2.4 - 2.2;
  // The second term is the reveal bridge: 6.4 m x 0.05 = 0.32, counted once for each window.
  const double window = 1 * 2.4 * Default("dDev_Proj_Win") * 1.4 + 6.4 * 0.05;
  const double door = 1 * 2.2 * 1.6 + 6.2 * 0.05;
  // The wall's H-TR includes its openings and their bridges. D011 scales only the net opaque part,
  // 68.2 x 0.21 = 14.322; the corner bridge adds 6.4 x 0.06 = 0.384.
  const double h = Default("D011") * net * 0.21 + 4 * window + 6.4 * 0.06 + door;
  std::vector<double> gain = OpaqueGain(kSouth, 0.21, net);
  const std::vector<double> doorGain = OpaqueGain(kSouth, 1.6, 2.2);
  // The door's gain belongs to the wall's Q-SUN-NT. The windows' gain does not: it is kept in
  // their own Q-SUN-T.
  for (std::size_t m = 0; m < 12; ++m)
    gain[m] += doorGain[m];
  std::vector<double> wind, stack;
  Infiltration("Ground floor office", Cell("tU_INF3", 1, 1), wind, stack, kSouth);
  // U-VALUE-WALL/WIN is the mean over net wall and windows weighted by area, with the door left
  // out: (14.322 + 13.44) / 77.8 = 0.357.
  Check({
      {"South wall GF", "NET-AREA", {net}},
      {"South wall GF", "HEIGHT", {3.2}},
      {"South wall GF", "U-VALUE", {0.21}},
      {"South wall GF", "CM", {60 * net, 60 * net}},
      {"South wall GF", "H-TR", {h}},
      {"South wall GF", "U-VALUE-WALL/WIN", {(net * 0.21 + 1.4 * 9.6) / (net + 9.6)}},
      {"South wall GF", "Q-SUN-NT", gain},
      {"South wall GF", "U-INF-WIND-WALL", wind},
      {"South wall GF", "U-INF-STACK-WALL", stack},
      {"South wall corners GF", "H-TR", {6.4 * 0.06}},
  });
}

TEST_F(ExampleEnvelope, GroundFloorByTheGroundFloorMethod) {
  // Perimeter of the two external walls of 25 m; R_f from the construction's 0.21.
  const double B = 250 / (0.5 * 50);
  const double lambda = Default("Earth_Cond");
  const double d_t = Default("Wall_Width") +
                     lambda * (Default("In_Res_Floor") + 1 / 0.21 + Default("Ex_Res_Floor"));
  // The formula below holds only on this side. Library values that bring d_t under 10 m stop the
  // test here, before it compares with the wrong formula.
  ASSERT_LE(B, d_t); // the well-insulated side of the method
  const double u = lambda / (0.457 * B + d_t);
  const std::vector<double> zeros(12, 0.0);
  // The height of this horizontal surface is the square root of its area, 15.81 m. Its bridge adds
  // 65 x 0.1 = 6.5 to H-TR.
  Check({
      {"Ground floor slab", "U-VALUE", {u}},
      {"Ground floor slab", "CM", {100 * 250, 100 * 250}},
      {"Ground floor slab", "H-TR", {Default("D011") * 250 * u + 65 * 0.1}},
      {"Ground floor slab", "HEIGHT", {std::sqrt(250.0)}},
      {"Ground floor slab", "Q-SUN-NT", zeros},
      {"Ground floor slab", "U-INF-WIND-WALL", zeros},
      {"Ground floor slab", "U-INF-STACK-WALL", zeros},
  });
  EXPECT_EQ(Word(project, "Ground floor slab", "ORIENTATION"), "Horizontal");
  EXPECT_EQ(Word(project, "Ground floor slab", "ROOF-PITCH"), "0");
}

TEST_F(ExampleEnvelope, FlatRoofWithRooflights) {
  const double net = 250 - 6 * 1.5;
  // The correction for the flat position goes into U-VALUE, while U-VALUE-VERT keeps the 1.4 of
  // the vertical glazing.
  const double uRooflight = 1.4 + Default("DWin_Cor_Flat");
  const double rooflight = 1 * 1.5 * Default("dDev_Proj_Roof") * uRooflight;
  std::vector<double> wind, stack;
  Infiltration("First floor office", Cell("tU_INF3", 1, 2), wind, stack, kHorizontal);
  // The roof's H-TR takes the rooflights with dDev_Proj_Roof, but the mean U-value weighs them by
  // their plain 6 x 1.5 = 9 m2.
  Check({
      {"Roof", "U-VALUE", {0.2}},
      {"Roof", "H-TR", {Default("D011") * net * 0.2 + 6 * rooflight + 65 * 0.08}},
      {"Roof", "U-VALUE-WALL/WIN", {(net * 0.2 + uRooflight * 9) / (net + 9)}},
      {"Roof", "Q-SUN-NT", OpaqueGain(kHorizontal, 0.2, net)},
      {"Roof", "U-INF-WIND-WALL", wind},
      {"Roof", "U-INF-STACK-WALL", stack},
      {"Rooflight", "U-VALUE", {uRooflight}},
      {"Rooflight", "U-VALUE-VERT", {1.4}},
      {"Rooflight", "FRAME-FACTOR", {Default("dFrame_Fac_Roof")}},
      {"Rooflight", "H-TR", {rooflight}},
      {"Rooflight", "TOT-SOL-TRANS", {Cell("tG_Value_Adjust", 1, kHorizontal) * 0.45}},
  });
}

TEST_F(ExampleEnvelope, WindowWithAnOutsideBlind) {
  // Translucent-low light blind outside: EN 13363-1 with G1, G2 and the window's U.
  const double tau = Cell("tSHAD_SOLAR_TRANS", 1, 2);
  const double rho = Cell("tSHAD_SOLAR_REFL", 2, 2);
  const double alpha = 1 - tau - rho;
  const double g = 0.45, u = 1.4;
  const double G1 = Default("dSHAD_G1"), G2 = Default("dSHAD_G2");
  const double G = 1 / (1 / u + 1 / G1 + 1 / G2);
  // The three terms are sun let through by blind and glass, heat taken up by the blind, and sun
  // that passes the blind but not the glass.
  const double g_t = tau * g + alpha * G / G2 + tau * (1 - g) * G / G1;
  const double f = Cell("tG_Value_Adjust", 15, kSouth); // pitch class "90"
  const double frame = Default("dFrame_Fac_Win");
  std::vector<double> fSun, gain;
  for (int m = 1; m <= 12; ++m) {
    const double inUse = Cell("tF_shade_DUB", m, kSouth);
    // The factor is 1 in a month without the blind and g_t / g with the blind always in use. With
    // inUse 0.5 and a g_t of 0.09 it would be (0.225 + 0.045) / 0.45 = 0.6.
    fSun.push_back(((1 - inUse) * g + inUse * g_t) / g);
    gain.push_back(Cell("T010_DUB", m, kSouth) * fSun.back() * 1 * f * g * 2.4 * (1 - frame));
  }
  ASSERT_LT(g_t, g);
  // The -ORI keywords keep the glass values before the factor f. AREA-G uses fSun[8], the
  // September value.
  Check({
      {"South window GF", "LIG-SOL-TRANS", {f * 0.71}},
      {"South window GF", "TOT-SOL-TRANS", {f * 0.45}},
      {"South window GF", "LIG-SOL-TRANS-ORI", {0.71}},
      {"South window GF", "TOT-SOL-TRANS-ORI", {0.45}},
      {"South window GF", "FRAME-FACTOR", {frame}},
      {"South window GF", "DEV-PROJ-RATIO", {Default("dDev_Proj_Win")}},
      {"South window GF", "U-VALUE", {1.4}},
      {"South window GF", "H-TR", {2.4 * 1.4 + 6.4 * 0.05}},
      {"South window GF", "F-SUN", fSun},
      {"South window GF", "Q-SUN-T", gain},
      {"South window GF", "AREA-G", {f * g * 2.4 * (1 - frame) * fSun[8]}},
      {"South window reveals GF", "H-TR", {6.4 * 0.05}},
  });
}

TEST_F(ExampleEnvelope, Door) {
  // The frame's 6.2 x 0.05 = 0.31 appears twice: as the bridge's own H-TR and within the door's.
  Check({
      {"Entrance", "U-VALUE", {1.6}},
      {"Entrance", "CM", {10 * 2.2, 10 * 2.2}},
      {"Entrance", "H-TR", {Default("D011") * 2.2 * 1.6 + 6.2 * 0.05}},
      {"Entrance", "Q-SUN-NT", OpaqueGain(kSouth, 1.6, 2.2)},
      {"Entrance frame", "H-TR", {6.2 * 0.05}},
  });
}

} // namespace

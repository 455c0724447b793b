#pragma once
#include <string>
#include <string_view>

class PROJECTDefaults;
class PROJECTTables;

// The edition stamps CHECK-DEFAULTS and CHECK-TABLES of the hand-off files.
// The engine writes them and the certificate and compliance programs rebuild
// them from their own library editions and the file's two per-m2 values, so
// all three programs take the recipe and its constants from here.

// The engine's name in the seed text (and the CENGINE value without quotes).
inline constexpr std::string_view kStampEngineName = "KORVALIE";
// Fixed labels of the defaults stamp (36 characters) and the tables stamp (34).
inline constexpr std::string_view kDefaultsStampLabel = "KORVALIE reference defaults edition:";
inline constexpr std::string_view kTablesStampLabel = "KORVALIE reference tables edition:";
// Chaining steps after the digest of the seed text.
inline constexpr int kStampChainSteps = 10;

static_assert(kDefaultsStampLabel.size() == 36, "the defaults label has 36 characters");
static_assert(kTablesStampLabel.size() == 34, "the tables label has 34 characters");

// The seed: edition, label, engine name, CO2 per m2 and primary energy per
// m2, the numbers in default stream formatting, nothing between them.
std::string StampSeedText(double edition, std::string_view label, double co2PerM2,
                          double primaryPerM2);

// The chain over a seed S: D = MD5(S); then, with T growing and never emptied,
// kStampChainSteps times T += D + S and D = MD5(T). The stamp is the last D,
// 32 lower-case hexadecimal characters.
std::string ChainedStamp(const std::string &seed);

// The two stamps from the editions of the libraries: the default "dVERSION"
// and the table "tVERSION" at row 1, column 1 (-5555 when missing).
std::string DefaultsStamp(const PROJECTDefaults &defaults, double co2PerM2, double primaryPerM2);
std::string TablesStamp(const PROJECTTables &tables, double co2PerM2, double primaryPerM2);

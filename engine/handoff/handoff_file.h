#pragma once
#include <deque>
#include <string>

class RUVO;

// The writing of a hand-off file and its key file, shared by the certificate
// and the compliance input files.

// The four comment lines that open a hand-off text: "$ ", "$ " and the title,
// "$ Created on " and the local date and time (which ends with its own line
// end), "$ ".
std::string HandoffBanner(const std::string &title);

// The key file's name: the hand-off file's name with its last four characters
// (".inp") replaced by "_inpkey.txt".
std::string HandoffKeyFileName(const std::string &file);

// The key of a hand-off file: the third text of the receiver's key list. A
// list without it (the key tables not filled) is a fatal stop.
const std::string &HandoffKey(const std::deque<std::string> &receiverKeys);

// Writes the text (LF line ends) to the file with CR LF line ends, then the
// key file beside it: the 32-character digest of the key followed by the
// file's bytes, with no line end. A file that cannot be opened, written or
// closed ends the run with exit code 1 (the hand-off file stays when only the
// key file fails).
void WriteHandoffFiles(const std::string &file, const std::string &text, const std::string &key);

// The building area that the per-m2 values of both files and their stamps
// divide by: GENERAL's AREA, or 1 when AREA is exactly 0.
double HandoffArea(const RUVO &store, int general);

// The actual building's CO2 (kg/m2) and primary energy (kWh/m2): GENERAL's
// KG-CO2 and KWH-PRIM-IR over HandoffArea. The same two quotients are written
// as KG-CO2-ACT/M2 and KWH-PRIM-ACT/M2 of the named object and digested in
// both stamps; one that is not finite is a fatal stop naming that line.
struct ActualRatesPerM2 {
  double co2;
  double primary;
};
ActualRatesPerM2 ActualRates(const RUVO &store, int general, const std::string &objectName);

#pragma once
#include <string>
#include <string_view>

#include "store/sentinels.h"

// The limits the certificate and compliance programs put on the figures the
// engine hands them: one table for both receivers' definitions and for the
// engine's own stop, so that a figure one receiver refuses the other refuses
// too and the engine never writes it. A test holds the definitions files to
// this table.

// A limit of the table that is absent (the definitions' -6666).
inline constexpr double kNoReceiverLimit = kNotGiven;

struct ReceiverLimit {
  std::string_view certificateClass; // class of QORgen.csv, empty when it has none
  std::string_view complianceClass;  // class of tolvek.csv, empty when it has none
  std::string_view keyword;
  double least; // kNoReceiverLimit: none
  double most;  // kNoReceiverLimit: none
};

// Every entry of the table, in the order of the receivers' files.
const ReceiverLimit *ReceiverLimitsBegin();
const ReceiverLimit *ReceiverLimitsEnd();

// The entry of the keyword in a class of either receiver, or null.
const ReceiverLimit *ReceiverLimitOf(std::string_view classWord, std::string_view keyword);

// The value lies within the entry's limits.
bool WithinReceiverLimits(const ReceiverLimit &limit, double value);

// What the receivers take of the keyword: "from A to B", "at least A" or
// "at most B".
std::string ReceiverRangeText(const ReceiverLimit &limit);

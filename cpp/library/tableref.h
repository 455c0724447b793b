#pragma once
#include <string>

#include "common/truncint.h"
#include "store/sentinels.h"
#include "tabla.h"

// A table of a table library taken once by name, so that a loop reads its
// cells without finding the name again. Its cells read as the library's reads
// by name: an absent table gives -5555 or "-5555" for every cell. It views
// the library's table: valid while no table is loaded, placed or cleared.
class TableRef {
public:
  explicit TableRef(const Tabla *table) : table_(table) {}

  bool Found() const { return table_ != nullptr; }
  double Value(const int row, const int column) const {
    return table_ == nullptr ? kMissingValue : table_->Value(row, column);
  }
  int Vint(const int row, const int column) const { return TruncateToInt(Value(row, column)); }
  std::string TValue(const int row, const int column) const {
    return table_ == nullptr ? std::string(kMissingValueText) : table_->TValue(row, column);
  }

private:
  const Tabla *table_;
};

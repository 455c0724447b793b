#include "DATA.h"

namespace tolvek {

DATA::DATA() = default;
DATA::~DATA() = default;

} // namespace tolvek

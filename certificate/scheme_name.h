#pragma once

namespace qorgen {

// The rating scheme's full name, in the same words on the certificate, the
// advisory report and the results CSV.
inline constexpr const char *kRatingSchemeName = "Qualified Operational Rating";

} // namespace qorgen

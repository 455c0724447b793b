#pragma once

namespace qorgen {

// QOR-STAGE code id of a provisional rating.
inline constexpr int kProvisionalStage = 3;

} // namespace qorgen

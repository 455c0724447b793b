#pragma once

// Code ids of the run-type keywords of the COMPLIANCE object.
inline constexpr int kCertificateRun = 6; // EPC-TYPE: the rating certificate
inline constexpr int kComplianceRun = 5;  // BR-TYPE: the regulation compliance check

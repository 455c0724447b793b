/*
 * Pairs printed labels with the keywords whose text stands beside them, grouped into one array for
 * each block of the general section. The section writes its own titles and conditions and walks an
 * array from first to last, so the order here is the order of the printed lines. A value that
 * needs a number, a code word or a test of its own has no place in these pairs.
 */
#pragma once

// Rows of the GENERAL object that the CSV and HTML data reflections show as
// the keyword's text under the same label.
struct GeneralTextRow {
  const char *label;
  const char *keyword;
};

// The three address lines with a blank label read as a continuation of "Building address", so they
// must stay directly below it and in order.
inline constexpr GeneralTextRow kProjectDetailRows[] = {
    {"Name of the project", "P-NAME"},
    {"Building address", "B-ADDRESS-0"},
    {" ", "B-ADDRESS-1"},
    {" ", "B-ADDRESS-2"},
    {" ", "B-ADDRESS-3"},
    {"County", "B-COUNTY"},
    {"Eircode", "B-POSTCODE"},
    {"Location description", "B-LOC-DESCRIPTION"}};

inline constexpr GeneralTextRow kClientRows[] = {{"Name", "O-NAME"},
                                                 {"Telephone number", "O-TELEPHONE"},
                                                 {"Address", "O-ADDRESS"},
                                                 {"County", "O-COUNTY"},
                                                 {"Eircode", "O-POSTCODE"}};

// The labels match those of the client rows; only the keywords and the title above the block tell
// the two apart.
inline constexpr GeneralTextRow kAssessorRows[] = {{"Name", "C-NAME"},
                                                   {"Telephone number", "C-TELEPHONE"},
                                                   {"Address", "C-ADDRESS"},
                                                   {"County", "C-COUNTY"},
                                                   {"Eircode", "C-POSTCODE"}};

// Only where the run makes a certificate.
inline constexpr GeneralTextRow kAssessorCertificateRows[] = {
    {"Assessor number", "C-REG-NUMBER-IR"},
    {"Accreditation scheme", "C-ACCRED-SCHEME"},
    {"Employer/Trading name", "C-EMP-TRAD-NAME"},
    {"Employer/Trading address", "C-EMP-TRAD-ADDRESS"},
    {"Employer/Trading number", "C-EMP-TRAD-NUMBER"}};

inline constexpr GeneralTextRow kInterfaceRows[] = {
    {"Interface to KORVALIE", "INTERFACE"},
    {"Interface to KORVALIE (version)", "INTERFACE-VERSION"}};

#pragma once
#include <string>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"

class PROJECT;
class ResultFile;

// The lines that open every result text file, each LF text with its line end.

// Fourteen lines of exactly 70 characters: the engine's name in large
// letters, its title and the developer lines.
std::string ResultBanner();

// "          Version: " and the engine's version, then the investigative
// wording when the default values' dVERSION is below 0 or, with dVERSION not
// below 0, the tables' tVERSION is; otherwise 19 blanks.
std::string VersionLine(PROJECTDefaults &defaults, PROJECTTables &tables);

// The note of a generated building's ".sim" and "_sim.csv".
std::string GeneratedBuildingNote();

// Which head a result file takes.
enum class ResultHead {
  kPlain,        // banner and version line
  kNoteIfNotAct, // and, for a generated building, the note with an empty console line
};

// Writes the head of a result file of the project's case.
void WriteResultHead(ResultFile &out, const PROJECT &project, PROJECTDefaults &defaults,
                     PROJECTTables &tables, ResultHead head);

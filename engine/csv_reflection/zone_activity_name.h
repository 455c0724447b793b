#pragma once
#include <string>

#include "project/PROJECT.h"

// The name of a zone's activity as the data reflections show it: the zone's
// own ACTIVITY-NAME without the store's enclosing quotes (copied from its ACTIVITY object when it
// refers to one). A zone that names its activity by id alone holds a blank name; it shows "Activity
// " and the id, the library activity it is calculated with.
std::string ZoneActivityName(const PROJECT &project, int zone);

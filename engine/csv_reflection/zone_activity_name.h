#pragma once
#include <string>

#include "project/PROJECT.h"

// The name of a zone's activity as the data reflections show it: the zone's
// own ACTIVITY-NAME as stored (copied from its ACTIVITY object when it refers
// to one). A zone that names its activity by id alone holds a blank name; it
// shows the name of the model's first ACTIVITY object of the same id text, or
// else "Activity " and the id.
std::string ZoneActivityName(const PROJECT &project, int zone);

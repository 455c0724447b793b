#pragma once

namespace qorgen {

// The console pause after a known error of the administrative checks; the
// platform layer's pause unless a test has put its own in place.
using PauseFunction = void (*)();
void KnownErrorPause();
// Replaces the pause (nullptr puts the platform layer's back).
void SetKnownErrorPause(PauseFunction pause);

} // namespace qorgen

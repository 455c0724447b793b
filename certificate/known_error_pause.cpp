/*
 * Keeps one replaceable pause routine for the whole program; while it is null, the console pause
 * runs.
 */
#include "known_error_pause.h"

#include "platform/console.h"

namespace qorgen {

namespace {
PauseFunction current = nullptr;
} // namespace

void KnownErrorPause() {
  if (current != nullptr)
    current();
  else
    ConsolePause();
}

void SetKnownErrorPause(const PauseFunction pause) { current = pause; }

} // namespace qorgen

#pragma once
#include <string>

class RUVO;

// Asks that the next reading of an input file keep the run's stops: from the
// end of that reading on, a fatal stop of the run is added to the error file
// that the reading wrote, as one more error after the store findings with the
// error count raised by one, so that a stop found after the reading stands
// where the user looks for the input's findings; the listing's counts are
// raised alike, with the stop after its findings. A reading that stops on
// input errors has its own listing and keeps nothing.
void KeepStopsOfNextReading();

// Called by the reading once its listing and error file are written.
void ReadingListed(RUVO &store);

// At the end of a completed run: later stops are the error file's no more.
void ForgetKeptStops();

// A stop that ends the run on its own (after a console pause, say) rather
// than through the fatal stop: its message added to the error file and the
// listing as a kept stop is; nothing when no reading keeps the stops.
void KeepStop(const std::string &message);

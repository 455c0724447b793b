#pragma once
#include <string>

class DirectoryLock;

// What a run does when another process holds a folder it writes in: it says
// so and waits (DirectoryLock's bounded wait), and when the folder stays held
// it stops and writes nothing into it, its own log included where the log
// lies there. The console says it all; a log outside the folder too.

// Ends the run (exit code 1) when the lock found a folder still held after
// its wait: "ERROR: The folder <full path>/ is still held by <holder>; the
// run stops and leaves the folder as it was", with what to do; or when the lock failed:
// "ERROR: <lock file>: <cause>" and "ERROR: The folder <full path>/ could
// not be locked; the run stops and leaves the folder as it was". Nothing
// otherwise.
void StopWhenHeld(const DirectoryLock &lock);

// Called before a run writes anything beside its input file (at the program
// path), its log included: takes the lock of the input's folder and lets it
// go, stopping as StopWhenHeld does when it stays held. From then on every
// wait for a folder is told: "The folder <full path>/ is held by <holder>:
// waiting up to <time>", and a folder without locks once: "The file system
// of the folder <full path>/ has no locks (<cause>): ...".
void StopWhenInputFolderHeld(const std::string &inputPath);

// The wait as the messages give it: "10 seconds", "1 second", "0.2 seconds".
std::string WaitText(int milliseconds);

#pragma once
#include <string>

// The program whose input a file of the keyword/object text format is, as the
// class words of its objects show it.
enum class InputOwner { kUnknown, kEngine, kCertificate, kCompliance };

// Class words that show an input to be that program's: classes of its
// definitions that no other program's definitions hold.
struct MarkerClass {
  const char *word;
  InputOwner owner;
};
inline constexpr MarkerClass kMarkerClasses[] = {
    {"HVAC-SYSTEM", InputOwner::kEngine}, {"ZONE", InputOwner::kEngine},
    {"WALL", InputOwner::kEngine},        {"CONSTRUCTION", InputOwner::kEngine},
    {"GLASS", InputOwner::kEngine},       {"WINDOW", InputOwner::kEngine},
    {"QOR", InputOwner::kCertificate},    {"RECOMMENDATION", InputOwner::kCertificate},
    {"CHECK1", InputOwner::kCompliance},  {"CHECK2", InputOwner::kCompliance},
    {"CHECK3", InputOwner::kCompliance},  {"CHECK6", InputOwner::kCompliance},
};

// Ends the run of program `self` (exit code 1) before anything reads the
// input when its objects show it is another program's input (the first
// object of a class only one program reads decides; none, or a file that
// does not open as an input, decides nothing), with a message that names the
// file, the object and the program that reads it. The certificate and
// compliance programs rewrite their log; the engine, which asks while it
// reads its command line, writes nothing.
void StopForOtherProgramsInput(const std::string &path, InputOwner self);

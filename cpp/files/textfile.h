#pragma once
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

// Line end of every text file the system writes.
inline constexpr const char *kCrLf = "\r\n";

// Reads one line without its line end: LF ends a line and one CR before it is
// dropped. False at the end of the stream when nothing was read.
bool ReadLineDropCR(std::istream &in, std::string &line);

// Every byte left in the stream. The stream catches a failing read and sets
// its bad state (its exceptions are never turned on), so nothing is thrown;
// false when a read failed.
bool ReadAllText(std::istream &in, std::string &text);

// How many times the character occurs in the text (a search by memchr).
std::size_t CharCount(std::string_view text, char c);

// The text with a CR put before every LF (the CR LF form of an LF text).
std::string InsertCR(const std::string &text);
// Appends the CR LF form of the text to out.
void AppendInsertingCR(std::string &out, std::string_view text);

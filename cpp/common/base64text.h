#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Standard base64 (RFC 4648 alphabet, "=" padding) for the values of the
// settings file and the data blobs of the register message.
std::string EncodeBase64Text(const std::string &text);

// Appends the encoding cut into lines of lineLength characters (a multiple of
// four), each ended by the line end (one LF unless given), the last one
// shorter; nothing for no bytes. Room is made once, with some to spare for a
// few short lines after, and at least doubles the text's room when it grows,
// so that appends one after the other copy the text only a few times.
void AppendBase64Lines(std::string &out, const char *bytes, std::size_t length,
                       std::size_t lineLength, std::string_view lineEnd = "\n");

// Strict decoding: a length that is a multiple of four, only alphabet
// characters and at most two "=" at the end. False, and nothing decoded, for
// any other text.
bool DecodeBase64Text(const std::string &encoded, std::string &text);

// Lenient decoding: every character outside the alphabet ("=", line ends,
// blanks, any other byte) is skipped wherever it stands, and a last group of
// k alphabet characters gives k - 1 bytes (none for a lone character).
std::string DecodeBase64Lenient(const std::string &encoded);

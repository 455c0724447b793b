#pragma once
#include <string>

// Standard base64 (RFC 4648 alphabet, "=" padding) for the values of the
// settings file.
std::string EncodeBase64Text(const std::string &text);

// Strict decoding: a length that is a multiple of four, only alphabet
// characters and at most two "=" at the end. False, and nothing decoded, for
// any other text.
bool DecodeBase64Text(const std::string &encoded, std::string &text);

// Lenient decoding: every character outside the alphabet ("=", line ends,
// blanks, any other byte) is skipped wherever it stands, and a last group of
// k alphabet characters gives k - 1 bytes (none for a lone character).
std::string DecodeBase64Lenient(const std::string &encoded);

#pragma once
#include <string>

// Standard base64 (RFC 4648 alphabet, "=" padding) for the values of the
// settings file.
std::string EncodeBase64Text(const std::string &text);

// Strict decoding: a length that is a multiple of four, only alphabet
// characters and at most two "=" at the end. False, and nothing decoded, for
// any other text.
bool DecodeBase64Text(const std::string &encoded, std::string &text);

#pragma once
#include <string>

// A store text or code word as it enters the data-reflection page: "&", "<"
// and ">" become "&amp;", "&lt;" and "&gt;"; every other byte, double quotes
// and line ends included, stays as it is.
std::string HtmlText(const std::string &text);

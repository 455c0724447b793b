/*
 * Hands the line-end conversion to InsertCR, leaving the caller's text unchanged.
 */
#include "LUMBAObject.h"

#include "files/textfile.h"

std::string LUMBAObject::md5ready(const std::string &text) { return InsertCR(text); }

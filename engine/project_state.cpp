/*
 * Empty state operations: a call changes neither records nor members.
 */
#include "PROJECT.h"

void PROJECT::Reset() {}
void PROJECT::SetNotCase(int) {}
void PROJECT::SetCoolSetPointMode(const std::string &) {}
void PROJECT::Create_RecProject() {}
void PROJECT::DtoV() {}

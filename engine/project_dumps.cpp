/*
 * Two const operations with empty bodies: calling them has no effect.
 */
#include "PROJECT.h"

void PROJECT::TEST() const {}
void PROJECT::Names() const {}

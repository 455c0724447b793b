/*
 * Init returns at once and leaves the window's record as it stands.
 */
#include "window.h"

void WINDOW::Init(PROJECTDefaults &, PROJECTTables &, RUVO &) {}

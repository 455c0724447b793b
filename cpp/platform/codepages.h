#pragma once

// Maps every page of the program's own code (the executable load segments of
// the program file) at once, from the page cache, instead of one fault a page
// as the code first runs: on a virtual machine a fault costs far more than
// the call. Advice only (Linux's MADV_POPULATE_READ); a system without it
// faults as before. Call once, first thing in main.
void MapCodePages();

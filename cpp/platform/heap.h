#pragma once

// Prepares the heap of a program that builds large object stores, through
// the allocator's documented settings only (mallopt, madvise): memory it
// frees stays with the program for its next allocations instead of going back
// to the system, and the heap's whole large pages are backed by large pages
// where the system offers them on request, so that the first touch of fresh
// memory faults once per large page rather than once per small one; the
// small pages below the first large page get their memory in one call. Call
// once, first thing in main;
// without the C library's allocator (or under a sanitizer) it does nothing.
void PrepareHeap();

#pragma once

// Tunes the heap of a program that builds large object stores, through the
// allocator's documented settings only (mallopt, madvise). Call once, first
// thing in main. It does nothing without the C library's allocator, under a
// sanitizer, or in a build configured with KORVAL_TUNE_HEAP off.
//
// Two halves that only work together (heap.cpp says why each call is
// there): the heap keeps what it frees and grows once by a large reserve, and
// that reserve is then backed by large pages, its first pages given memory at
// once. Without both, the engine's 100-zone certificate run takes 1.6 to 2.5
// times the processor time and makes about 5,300 page faults instead of 180
// to 500 (paired runs).
void PrepareHeap();

// How the reader's process takes memory from the system and hands it back.
#pragma once

namespace versana {

// Has the C library keep the memory of large buffers freed (the text of a
// long listing, its document, their copies) for the next ones instead of
// returning it to the system at once and faulting fresh pages in again for
// the next long text. Buffers up to 32 MiB come from the heap, and up to
// 32 MiB free at its top stay mapped. Call once, before the windows are
// made; without the GNU C library it does nothing.
void KeepLargeBuffers();

// Has the first megabytes of heap the windows are made in come in large
// pages where the system offers them on request, so that the start-up
// faults them in a few times instead of hundreds. Call right after
// KeepLargeBuffers, which keeps that memory with the heap; without the GNU
// C library it does nothing.
void StartHeapOnLargePages();

}  // namespace versana

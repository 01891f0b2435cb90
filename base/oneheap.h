#pragma once

namespace orvanel {

// Keeps every thread's allocations in the one heap. The C library gives each thread that
// allocates a heap of its own, and the pages a start-up thread has used stay with the process
// after it ends; the program's few threads allocate little at once, so sharing costs nothing.
// Called first in main, before any thread starts.
void UseOneHeap();

} // namespace orvanel

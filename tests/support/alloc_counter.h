// Counts heap allocations of the whole process, for tests and benchmarks
// that show a call allocates nothing.
#pragma once

// Allocations made since the program started (malloc, calloc, realloc and
// everything built on them, operator new included).
long AllocationCount();

#pragma once
#include <cstdint>

// Counts calls of the global operator new in this program, so that cases can show that
// a steady-state frame allocates nothing.
std::uint64_t AllocationCount();

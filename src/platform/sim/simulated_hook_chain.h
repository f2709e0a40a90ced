#pragma once
// The simulated thread's hook chain has no other hook: calling through to the
// next one only counts the call, which tells the simulated desktop that the
// message passed.
#include <cstdint>

extern std::uint64_t nextHookCalls;

#pragma once
// The module the About dialog reads its version and link time from in a test.
// Natively the simulated module, given this link time. Under Wine the test
// program itself: it holds the library's resources (dialog template 101, the
// version resource) and is linked with this time stamp. Either way the About
// text is made afresh at the next showing.
#include <cstdint>
#include <optional>

inline constexpr std::uint32_t testModuleLinkTime = 4294967295; // the largest stamp

void useTestModule();

// How often the version resource was read since useTestModule; none where it cannot be counted (under Wine).
std::optional<unsigned> versionResourceReads();
